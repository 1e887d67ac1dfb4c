// The tavern's chest slider (UIModalChestSlider): how many chests of a kind to open with the keys
// the player owns, from 1 to the key count, opened one amount at a time or all at once. Main
// thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class Button;
class Image;
class Item;
class SceneObject;
class Slider;
class Text;

class UIModalChestSlider final : public Component {
  public:
    Weak<Text> _title;
    Weak<Text> _sliderValue;
    Weak<Text> _openMoreButtonText;
    Weak<Text> _keyAmount;
    Weak<Slider> _slider;
    Weak<Button> _openButton;
    Weak<Button> _openAllButton;
    Weak<Button> _plusButton;
    Weak<Button> _minusButton;
    Weak<Button> _closeButton;
    Weak<Image> _chestImage;
    Weak<Image> _keyIcon;
    Weak<Image> _openButtonKeyIcon;
    Weak<Image> _openAllButtonKeyIcon;
    Weak<Image> _keyBackgroundImage;
    std::shared_ptr<Item> _item;
    // What the window does with the keys: start waiting for the loot of `count` chests, then use
    // them (given by the tavern window that holds the slider).
    std::function<void(const std::shared_ptr<Item>& key, std::int32_t count)> OnOpen;

    void Set(const std::string& title, const std::string& kind, std::int32_t keyNumber,
             std::shared_ptr<Item> item);
    void SetIcons(const std::string& kind);
    void Open();
    void OpenAll();
    void OnSliderValueChanged(float value);
    std::int32_t Value() const;

    static UIModalChestSlider* Build(SceneObject& parent);

  protected:
    void OnEnable() override;
};

}  // namespace bluegray

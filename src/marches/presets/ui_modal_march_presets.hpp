// The march presets panel ("March Presets", UIModalMarchPresets): the ten preset slots with their
// names, locks on the slots research has not unlocked yet; an open slot opens the select-troops
// window to fill or change it, a locked one explains the research and leads to the college.
//
// Points of attention:
// - Redrawn from the player's presets each time it shows and whenever they change while shown.
// - Without a college the locked slot's way ends in the "NoCollegeTitle" toast.
// Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "ui/screens/base_screen.hpp"

namespace bluegray {

class Button;
class SceneObject;
class Text;

class UIMarchPresetItem : public Component {
  public:
    Weak<Text> _text;
    Weak<Button> _button;
    Weak<SceneObject> _lockIcon;
    std::uint8_t _index = 0;
    bool _isAvailable = false;

    void Set(std::uint8_t index, bool isAvailable);
    void OpenSelectTroops();
};

class UIModalMarchPresets : public BaseScreen {
  public:
    static constexpr const char* kScreenName = "March Presets";

    Weak<SceneObject> _group;
    Weak<Button> _closeButton;
    std::vector<Weak<UIMarchPresetItem>> _presetsButtons;

    void Set();
    void SetButton(std::uint8_t index, bool isAvailable);
    void OnShow() override;
    void OnHide() override;

    static SceneObject* Build(SceneObject& parent);

  private:
    Subscription _presetUpdates;
};

}  // namespace bluegray

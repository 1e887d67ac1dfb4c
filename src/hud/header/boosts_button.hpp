// The HUD's boosts button: the player's active boosts one after the other, each with its icon and
// remaining time, an arrow inviting to boost while none is active, and the door to the boosts
// window. Expired boosts are dropped from the model's list as it is read. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class Booster;
class Button;
class Canvas;
class Image;
class Text;

namespace boosts_button {

enum class Kind { SuppliesSlot, CastleSkin, Monument, Expertise, Item };
Kind KindOf(const std::string& boosterName);
// "commander_supplies_{item id}" of the first supply item in the slot of "suppliesSlot1" or
// "suppliesSlot2"; empty without one.
std::string GetSupplyIconName(const std::string& boosterName);

}  // namespace boosts_button

class UIComponentBoostsButton final : public Component {
  public:
    Weak<Text> _label;
    Weak<Button> _button;
    Weak<Canvas> _canvas;
    Weak<Image> _icon;
    Weak<Image> _background;
    float _switchDuration = 4;
    float _animationDuration = 0.3f;

    // Drops the expired boosts from the model and answers the model's list.
    static std::vector<std::shared_ptr<Booster>>& Boosters();
    void CheckBoosters();
    void OpenBoostsWindow();

  protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override { _disposableTimer = {}; }
    void OnDestroy() override { _disposableTimer = {}; }

  private:
    Routine IStart();
    Routine DisplayBoosters();
    void SetIcon(const Booster& booster);
    Subscription _disposableTimer;
};

}  // namespace bluegray

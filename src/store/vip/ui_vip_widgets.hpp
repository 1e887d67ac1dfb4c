// The VIP's widgets of the older widget kit: the status button (its caption for an active or an
// inactive VIP, and the active time left), the screen indicator (the player's VIP level in its
// active or inactive look, with the VIP window's red dot) and a level's marker (available, current,
// active or locked, focused or not). Main thread only.
//
// Points of attention:
// - Whoever holds them calls Set and UpdateInformation: they refresh themselves on nothing.
#pragma once

#include <cstdint>
#include <string>

#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class SceneObject;
class WidgetLabel;

class UIVIPStatusButton final : public Component {
  public:
    // Term keys of the caption.
    std::string buttonLabelActiveKey;
    std::string buttonLabelInactiveKey;
    Weak<WidgetLabel> buttonLabel;
    Weak<WidgetLabel> activeStatusLabel;
    Weak<WidgetLabel> inactiveStatusLabel;

    // The active line with `timeLeft` while VIP is active, else the inactive line; the caption for
    // either.
    void Set(bool activeState, const std::string& timeLeft);
};

class UIVipScreenIndicator final : public Component {
  public:
    Weak<WidgetLabel> levelLabel;
    Weak<WidgetLabel> activeLevelLabel;
    Weak<SceneObject> defaultParent;
    Weak<SceneObject> activeParent;
    Weak<SceneObject> notification;

    // The player's VIP level in both looks, the one of the VIP's state shown, and the red dot.
    void UpdateInformation();
    // The red dot shows exactly when the VIP window exists and has something for the player.
    void SetVIPButtonNotification();
    // The metric "tapVipButton" with the view it was tapped in ("city" or "map").
    void OnClick();
};

// A level's marker: the part of its state shown, its number, and a dimmed look while not focused.
class UIVIPLevelBullet final : public Component {
  public:
    enum class VipLevelState : std::int32_t { Available = 0, Current = 1, Active = 2, Locked = 3 };

    Weak<SceneObject> availableParent;
    Weak<SceneObject> currentParent;
    Weak<SceneObject> activeParent;
    Weak<SceneObject> lockedParent;
    Weak<SceneObject> notFocusedParent;
    Weak<WidgetLabel> levelLabel;
    std::uint8_t Level = 0;
    VipLevelState VipState = VipLevelState::Available;

    void Set(VipLevelState levelState, std::uint8_t level);
    void Focus(bool on);
};

}  // namespace bluegray

// A button's click sound and optional haptic tick: on each click of the button on the same object,
// a selection tick (when enabled and a haptics manager exists), then the effect of `soundType`.
// Main thread only.
#pragma once

#include "platform/scene/component.hpp"

#include <cstdint>

namespace bluegray {

class ButtonSound : public Component {
  public:
    enum class Type : std::int32_t {
        None = 0,
        Tap = 1,
        AttackMarch = 2,
        BuildingPlacement = 3,
        CompleteAction = 4,
        Notification = 5,
        Reward = 6,
        TaskCompletion = 7,
        Scouting = 8,
        SkillPoint = 9,
        Speedup = 10,
        StartBuilding = 11,
        StoreAccess = 12,
        TroopTraining = 13,
        Mail = 14,
        GatherMarch = 15,
        OngoingAttack = 16,
    };

    Type soundType = Type::Tap;
    bool HapticsEnabled = false;

    void OnClick();

  protected:
    // Binds OnClick to the click of the button on this object, as the template does.
    void Awake() override;
};

}  // namespace bluegray

/*
 * Turns a click on a neighbouring button into feedback. Awake hooks a listener onto the Button of
 * the same object, and that listener leads to OnClick, which first gives the haptic tick and then
 * picks one SoundManager call from `soundType`. The two kinds of feedback are independent: a
 * silent button can still tick, and a missing manager drops only its own part.
 */
#include "foundation/engine/button_sound.hpp"

#include "foundation/engine/haptics_manager.hpp"
#include "foundation/engine/sound_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/controls.hpp"

namespace bluegray {

void ButtonSound::Awake() {
    if (auto* button = Object().GetComponent<Button>()) {
        // The listener holds a weak handle because the button may keep it longer than this
        // component lives; once the component is gone, a click finds null and does nothing.
        button->onClick.AddPersistentListener([self = Weak<ButtonSound>(this)] {
            if (ButtonSound* sound = self.Get()) sound->OnClick();
        });
    }
}

void ButtonSound::OnClick() {
    if (HapticsEnabled) {
        if (HapticsManager* haptics = HapticsManager::Existing()) haptics->SelectionHaptics();
    }
    // Tested after the haptics, so a button of type None with HapticsEnabled still ticks, and
    // before Instance(), so a silent button never asks for the sound manager.
    if (soundType == Type::None) return;
    SoundManager* sound = SoundManager::Instance();
    if (sound == nullptr) return;
    switch (soundType) {
        // Already returned above; listed so that the switch names each enumerator. There is no
        // default, so a number outside the enum plays nothing.
        case Type::None:
            break;
        case Type::Tap:
            sound->PlayTapSound();
            break;
        case Type::AttackMarch:
            sound->PlayAttackMarchSound();
            break;
        // The building-placement clip is not used for buttons.
        case Type::BuildingPlacement:
            sound->PlayStartBuildingSound();
            break;
        case Type::CompleteAction:
            sound->PlayCompleteActionSound();
            break;
        case Type::Notification:
            sound->PlayNotificationSound();
            break;
        case Type::Reward:
            sound->PlayRewardSound();
            break;
        case Type::TaskCompletion:
            sound->PlayTaskCompletionSound();
            break;
        case Type::Scouting:
            sound->PlayScoutingSound();
            break;
        case Type::SkillPoint:
            sound->PlaySkillPointSound();
            break;
        case Type::Speedup:
            sound->PlaySpeedupSound();
            break;
        case Type::StartBuilding:
            sound->PlayStartBuildingSound();
            break;
        case Type::StoreAccess:
            sound->PlayStoreAccessSound();
            break;
        case Type::TroopTraining:
            sound->PlayTroopsTrainingSound();
            break;
        case Type::Mail:
            sound->PlayMailSound();
            break;
        case Type::GatherMarch:
            sound->PlayGatherMarchSound();
            break;
        case Type::OngoingAttack:
            sound->PlayOngoingAttackSound();
            break;
    }
}

}  // namespace bluegray

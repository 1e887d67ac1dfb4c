/*
 * Sends each sound or haptic request to the hook set for it, else to the live manager, and drops
 * it when there is neither. The hook is looked at on every call, so setting or clearing one takes
 * effect at once.
 */
#include "ui/core/interface_hooks.hpp"

#include "foundation/engine/haptics_manager.hpp"
#include "foundation/engine/sound_manager.hpp"

namespace bluegray {

InterfaceHooks& InterfaceHooks::Instance() {
    static InterfaceHooks hooks;
    return hooks;
}

void InterfaceHooks::Haptics(HapticKind kind) const {
    if (playHaptics) {
        playHaptics(kind);
        return;
    }
    HapticsManager* haptics = HapticsManager::Existing();
    if (haptics == nullptr) return;
    // There is no default case: a new HapticKind does nothing here until it gets its own case.
    switch (kind) {
        case HapticKind::Error:
            haptics->ErrorHaptics();
            return;
        case HapticKind::Success:
            haptics->SuccessHaptics();
            return;
        case HapticKind::Light:
            haptics->LightHaptics();
            return;
        case HapticKind::Selection:
            haptics->SelectionHaptics();
            return;
    }
}

void InterfaceHooks::NotificationSound() const {
    if (playNotificationSound) {
        playNotificationSound();
    } else if (SoundManager* sound = SoundManager::Existing()) {
        sound->PlayNotificationSound();
    }
}

void InterfaceHooks::TapSound() const {
    if (playTapSound) {
        playTapSound();
    } else if (SoundManager* sound = SoundManager::Existing()) {
        sound->PlayTapSound();
    }
}

}  // namespace bluegray

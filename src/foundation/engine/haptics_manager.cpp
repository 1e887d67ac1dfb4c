/*
 * Plays haptic patterns through the platform's single player and keeps that player's enabled flag
 * in step with a stored setting. Start applies the stored value, and SetAreHapticsEnabled later
 * changes both together. The pattern methods don't test the switch themselves; they rely on the
 * flag in the player.
 */
#include "foundation/engine/haptics_manager.hpp"

#include "foundation/text/bool_setting.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/store/settings.hpp"

namespace bluegray {

void HapticsManager::Awake() {
    ZOLT::Singleton<HapticsManager>::Awake();
    // The first live manager keeps the slot; a later one takes it only once the weak handle has
    // become empty.
    if (existing_.Get() == nullptr) existing_ = this;
}

void HapticsManager::Start() {
    Utils::WriteBoolSettingDefault(Settings::Instance(), HapticsKey, true);
    Settings::Instance().TrySave();
    ToggleHaptics(AreHapticsEnabled());
}

bool HapticsManager::AreHapticsEnabled() const {
    return Utils::ReadBoolSetting(Settings::Instance(), HapticsKey, true);
}

void HapticsManager::SetAreHapticsEnabled(bool value) {
    Utils::WriteBoolSetting(Settings::Instance(), HapticsKey, value);
    Settings::Instance().TrySave();
    ToggleHaptics(value);
}

// Sets the player's flag alone and stores nothing, so a change made here directly is lost at the
// next Start.
void HapticsManager::ToggleHaptics(bool enabled) {
    HapticsPlayer::Instance().SetEnabled(enabled);
}

void HapticsManager::SelectionHaptics() {
    HapticsPlayer::Instance().Play(HapticsPlayer::Pattern::Selection);
}
void HapticsManager::ErrorHaptics() {
    HapticsPlayer::Instance().Play(HapticsPlayer::Pattern::Failure);
}
void HapticsManager::SuccessHaptics() {
    HapticsPlayer::Instance().Play(HapticsPlayer::Pattern::Success);
}
void HapticsManager::LightHaptics() {
    HapticsPlayer::Instance().Play(HapticsPlayer::Pattern::LightImpact);
}

}  // namespace bluegray

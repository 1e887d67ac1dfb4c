/*
 * Reads and writes the music, effects, haptics and snow switches for the options windows. Each of
 * the first three asks for its manager on every call, so the same code works before and after a
 * manager exists; without one, getter and setter meet at the same stored key. Snow takes another
 * path, through GameManager and the components in the scene.
 */
#include "profile/settings/sound_switches.hpp"

#include "core/game/game_manager.hpp"
#include "foundation/engine/haptics_manager.hpp"
#include "foundation/engine/ref_object.hpp"
#include "foundation/engine/sound_manager.hpp"
#include "foundation/text/bool_setting.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/store/settings.hpp"

namespace bluegray::sound_switches {
namespace {

bool StoredSetting(const char* key) {
    // The last argument is the value for a key that was never written.
    return Utils::ReadBoolSetting(Settings::Instance(), key, true);
}

void StoreSetting(const char* key, bool on) {
    Settings& settings = Settings::Instance();
    Utils::WriteBoolSetting(settings, key, on);
    // Saves right after the write, since no manager is there to handle the setting.
    settings.TrySave();
}

}  // namespace

bool MusicOn() {
    const SoundManager* sound = SoundManager::Instance();
    return sound != nullptr ? sound->IsGameMusicOn() : StoredSetting(SoundManager::MusicKey);
}

void SetMusicOn(bool on) {
    if (SoundManager* sound = SoundManager::Instance())
        sound->SetIsGameMusicOn(on);
    else
        StoreSetting(SoundManager::MusicKey, on);
}

bool SoundFxOn() {
    const SoundManager* sound = SoundManager::Instance();
    return sound != nullptr ? sound->IsGameSFXOn() : StoredSetting(SoundManager::SfxKey);
}

void SetSoundFxOn(bool on) {
    if (SoundManager* sound = SoundManager::Instance())
        sound->SetIsGameSFXOn(on);
    else
        StoreSetting(SoundManager::SfxKey, on);
}

bool HapticsOn() {
    const HapticsManager* haptics = HapticsManager::Instance();
    return haptics != nullptr ? haptics->AreHapticsEnabled() : StoredSetting(HapticsManager::HapticsKey);
}

void SetHapticsOn(bool on) {
    if (HapticsManager* haptics = HapticsManager::Instance())
        haptics->SetAreHapticsEnabled(on);
    else
        StoreSetting(HapticsManager::HapticsKey, on);
}

void SetSnowOn(bool on) {
    // Stored before the loop, so a component enabled later reads the new value.
    GameManager::SetIsSnowFXOn(on);
    // A shown snow component reads the switch only when it is enabled: it follows the change now.
    for (SnowFX* snow : FindObjectsOfType<SnowFX>()) {
        // The effect is a weak reference and may be gone, hence the null test. Components that are
        // not active are passed over; they read the switch when next enabled.
        if (SceneObject* fx = snow->snowFx.Get(); fx != nullptr && snow->IsActiveAndEnabled())
            fx->SetActive(on);
    }
}

}  // namespace bluegray::sound_switches

/*
 * Keeps one live sound manager and drives its two audio sources from the stored music and effects
 * switches. Instance() builds the manager when needed; its Awake makes it findable, and its Start
 * writes the default switches, applies them and starts the loading music. The music methods share
 * one source and replace one another's clip on it. Effects go through PlayEffect to the other
 * source, and switching effects off disables that source.
 */
#include "foundation/engine/sound_manager.hpp"

#include "foundation/text/bool_setting.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/store/settings.hpp"

#include <exception>
#include <string_view>

namespace bluegray {

namespace {

// A static inside the function is built on first use, so a template can be registered from any
// point of start-up. Being weak, it reads as none once the template object is destroyed.
Weak<SceneObject>& Template() {
    static Weak<SceneObject> original;
    return original;
}

// Depth first, a parent before its children. An inactive object ends the search of its whole
// subtree.
SceneObject* FindActiveByName(SceneObject& object, std::string_view name) {
    if (!object.ActiveInHierarchy()) return nullptr;
    if (object.Name() == name) return &object;
    for (SceneObject* child : object.Children()) {
        if (SceneObject* found = FindActiveByName(*child, name)) return found;
    }
    return nullptr;
}

// The first active object of that name in the loaded scenes (those kept across loads included).
SceneObject* FindObjectByName(std::string_view name) {
    Engine* engine = Engine::TryCurrent();
    if (engine == nullptr) return nullptr;
    std::vector<Scene*> scenes = engine->Scenes().LoadedScenes();
    // Added last, so an object in a loaded scene wins over one of the same name kept across loads.
    scenes.push_back(&engine->Scenes().DontDestroyOnLoadScene());
    for (Scene* scene : scenes) {
        for (SceneObject* root : scene->GetRootObjects()) {
            if (SceneObject* found = FindActiveByName(*root, name)) return found;
        }
    }
    return nullptr;
}

}  // namespace

SoundManager* SoundManager::Instance() {
    if (SoundManager* live = m_Instance.Get()) return live;
    SceneObject* gameManager = FindObjectByName(GameManagerObjectName);
    const SceneObject* original = Template().Get();
    if (gameManager == nullptr || original == nullptr) {
        log::Warn("no sound manager: {}",
                  gameManager == nullptr ? "no \"_Game Manager\" object" : "no \"_SoundManager\" template");
        return nullptr;
    }
    SceneObject* copy = Instantiate(*original, gameManager);
    copy->SetActive(true);  // templates are kept inactive, outside the game
    // m_Instance is not set here: it follows when the copy's Awake runs.
    SoundManager* made = copy->GetComponent<SoundManager>();
    if (made == nullptr) log::Error("the \"_SoundManager\" template has no sound manager");
    return made;
}

void SoundManager::RegisterTemplate(const SceneObject* original) {
    Template() = const_cast<SceneObject*>(original);
}

void SoundManager::Awake() {
    m_Instance = this;
}

void SoundManager::Start() {
    DontDestroyOnLoad(&Object());
    Settings& settings = Settings::Instance();
    Utils::WriteBoolSettingDefault(settings, MusicKey, true);
    Utils::WriteBoolSettingDefault(settings, SfxKey, true);
    Settings::Instance().TrySave();
    // This plays whatever clip the source holds; PlayLoadingMusic below then sets the loading clip
    // and plays again, so it has to come last.
    SetGameMusicState(IsGameMusicOn());
    SetGameSFXState(IsGameSFXOn());
    PlayLoadingMusic(true);
}

bool SoundManager::IsGameMusicOn() const {
    return Utils::ReadBoolSetting(Settings::Instance(), MusicKey, true);
}

void SoundManager::SetIsGameMusicOn(bool value) {
    Utils::WriteBoolSetting(Settings::Instance(), MusicKey, value);
    Settings::Instance().TrySave();
    // Turning music on plays the clip the source already holds, so a clip put there while music
    // was off is the one heard.
    SetGameMusicState(value);
}

bool SoundManager::IsGameSFXOn() const {
    return Utils::ReadBoolSetting(Settings::Instance(), SfxKey, true);
}

void SoundManager::SetIsGameSFXOn(bool value) {
    Utils::WriteBoolSetting(Settings::Instance(), SfxKey, value);
    Settings::Instance().TrySave();
    SetGameSFXState(value);
}

void SoundManager::SetGameMusicState(bool enabled) {
    AudioSource* music = audioSourceMusic.Get();
    if (music == nullptr) return;
    if (enabled) {
        music->SetEnabled(true);
        music->Play();
    } else {
        music->Stop();
        music->SetEnabled(false);
    }
}

void SoundManager::SetGameSFXState(bool enabled) {
    AudioSource* sfx = audioSourceSFX.Get();
    if (sfx == nullptr) return;
    if (!enabled) sfx->Stop();
    sfx->SetEnabled(enabled);
}

void SoundManager::PlayLoadingMusic(bool isEnabled) {
    AudioSource* music = audioSourceMusic.Get();
    if (music == nullptr) return;
    const bool on = isEnabled && IsGameMusicOn();
    music->SetEnabled(on);
    if (!on) {
        music->Stop();
        return;
    }
    music->clip = loadingGameMusic;
    music->Play();
}

void SoundManager::PlayVeldMusic(bool isEnabled) {
    AudioSource* music = audioSourceMusic.Get();
    if (music == nullptr) return;
    const bool on = isEnabled && IsGameMusicOn();
    music->SetEnabled(on);
    if (on) {
        music->clip = veldInGameMusic;
        music->Play();
    } else {
        // The in-game clip is put in place though nothing plays, so a later
        // SetGameMusicState(true) starts that and not the trail music.
        music->clip = inGameMusic;
        music->Stop();
    }
}

void SoundManager::PlayInGameMusic() {
    if (audioSourceMusic.Get() == nullptr) return;
    StartRoutine(CrossFadeToInGameMusic());
}

Routine SoundManager::CrossFadeToInGameMusic() {
    // The source is read again after every wait: it may have been destroyed meanwhile.
    AudioSource* music = audioSourceMusic.Get();
    if (music == nullptr) co_return;
    // With music switched off the routine ends here, before the volume or the clip is touched.
    music->SetEnabled(IsGameMusicOn());
    if (!music->Enabled()) co_return;
    const float remembered = music->Volume();
    // Lowers the volume step by step: from 0.5 it takes about 25 steps of 0.02, some 0.75 s of
    // waiting, and the climb back takes as long. The test is > and not equality because repeated
    // float steps need not land exactly on 0.
    while ((music = audioSourceMusic.Get()) != nullptr && music->Volume() > 0.0f) {
        music->SetVolume(music->Volume() - FadeStep);
        co_await WaitSeconds{FadeWaitSeconds};
    }
    if ((music = audioSourceMusic.Get()) == nullptr) co_return;
    music->clip = inGameMusic;
    music->Play();
    while ((music = audioSourceMusic.Get()) != nullptr && music->Volume() < remembered) {
        music->SetVolume(music->Volume() + FadeStep);
        co_await WaitSeconds{FadeWaitSeconds};
    }
}

void SoundManager::PlayEffect(const Clip& clip) {
    AudioSource* sfx = audioSourceSFX.Get();
    if (sfx == nullptr || !sfx->IsActiveAndEnabled()) return;
    sfx->PlayOneShot(clip);
}

}  // namespace bluegray

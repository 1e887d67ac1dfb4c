// A sound manager on a "_Game Manager" object with its two sources, over a fresh settings store in a
// temporary data folder; the audio and haptics recorders start empty.
#pragma once

#include "foundation/engine/sound_manager.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/store/settings.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace bluegray::testing {

// The recorder reports clips by name, so the name is what the tests compare.
inline std::shared_ptr<const AudioClip> ClipNamed(std::string name) {
    return std::make_shared<const AudioClip>(AudioClip{std::move(name), 1.0});
}

// The sound manager itself is not made here, so a test can write stored switches first and then
// call MakeSoundManager.
class SoundTest : public ::testing::Test {
  protected:
    SoundTest() {
        // mkdtemp writes the real name over the X characters in place, so it needs a string it may
        // change and not a literal.
        std::string pattern = (std::filesystem::temp_directory_path() / "bluegray-sound-XXXXXX").string();
        // A throw here leaves the destructor unrun, which is fine because nothing shared has been
        // changed yet.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
        folder_ = pattern;
        SetDataFolder(folder_);
        // Done after the folder is switched, so that the next use of the settings reads from the
        // new, empty folder.
        Settings::ResetInstance();
        AudioRecorder::Instance().Clear();
        HapticsPlayer::Instance().Clear();
        // The player is shared by the process, and a test may have left it switched off.
        HapticsPlayer::Instance().SetEnabled(true);
    }
    ~SoundTest() override {
        Settings::ResetInstance();
        SetDataFolder({});
        // With an error code, remove_all reports a failure instead of throwing, and an exception
        // leaving a destructor would end the whole test run.
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    // The sound manager with every clip named after its field; Start runs on the first frame.
    SoundManager* MakeSoundManager() {
        // A root object, so that it can be kept across scene loads.
        SceneObject* holder = SceneObject::Create("_SoundManager");
        // Each source sits on a child of its own, so a test can destroy one without taking the
        // manager with it.
        music_ = SceneObject::Create("Music", holder)->AddComponent<AudioSource>();
        sfx_ = SceneObject::Create("SFX", holder)->AddComponent<AudioSource>();
        SoundManager* sound = holder->AddComponent<SoundManager>();
        sound->audioSourceMusic = music_;
        sound->audioSourceSFX = sfx_;
        sound->loadingGameMusic = ClipNamed("loadingGameMusic");
        sound->inGameMusic = ClipNamed("inGameMusic");
        sound->veldInGameMusic = ClipNamed("veldInGameMusic");
        // Writes each effect clip through a pointer to member, so the fields need not be spelled
        // out a second time.
        for (auto [field, name] : EffectFields()) sound->*field = ClipNamed(name);
        return sound;
    }

    // Pairs each effect field with a clip name equal to the field's name, so a recorded name says
    // which field was played. An effect left out of this list gets no clip from MakeSoundManager.
    static std::vector<std::pair<SoundManager::Clip SoundManager::*, std::string>> EffectFields() {
        return {
            {&SoundManager::tapSound, "tapSound"},
            {&SoundManager::attackMarchSound, "attackMarchSound"},
            {&SoundManager::buildingPlacementSound, "buildingPlacementSound"},
            {&SoundManager::completeActionSound, "completeActionSound"},
            {&SoundManager::notificationSound, "notificationSound"},
            {&SoundManager::rewardSound, "rewardSound"},
            {&SoundManager::taskCompletionSound, "taskCompletionSound"},
            {&SoundManager::scoutingSound, "scoutingSound"},
            {&SoundManager::skillPointSound, "skillPointSound"},
            {&SoundManager::speedupSound, "speedupSound"},
            {&SoundManager::startBuildingSound, "startBuildingSound"},
            {&SoundManager::storeAccessSound, "storeAccessSound"},
            {&SoundManager::troopTrainingSound, "troopTrainingSound"},
            {&SoundManager::gatherMarchSound, "gatherMarchSound"},
            {&SoundManager::mailSound, "mailSound"},
            {&SoundManager::ongoingAttackSound, "ongoingAttackSound"},
            {&SoundManager::wheelSegmentSound, "wheelSegmentSound"},
        };
    }

    // Effects are recorded as one-shots and music as plain plays, so the two can be checked apart.
    // Both lists are in playing order and run on until the recorder is cleared.
    std::vector<std::string> OneShots() const {
        return AudioRecorder::Instance().Clips(AudioRecorder::Kind::PlayOneShot);
    }
    std::vector<std::string> Plays() const {
        return AudioRecorder::Instance().Clips(AudioRecorder::Kind::Play);
    }

    Engine engine_;
    std::filesystem::path folder_;
    // Null until MakeSoundManager has run; a test that destroys the source's object must not use
    // the pointer afterwards.
    AudioSource* music_ = nullptr;
    AudioSource* sfx_ = nullptr;
};

}  // namespace bluegray::testing

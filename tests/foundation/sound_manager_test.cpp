/*
 * Tests the sound manager, the button sounds, the haptics switch and the intro sounds by what
 * reaches the audio and haptics recorders. A test usually makes the manager, steps one frame so
 * that it starts and reads its stored switches, clears the recorder and then looks at what one
 * action adds. Music goes through a source that is faded, switched and stopped, while effects are
 * single shots on another source. Stored switches therefore have to be written before that first
 * frame, and the fade tests depend on the engine's game time.
 */
#include "foundation/engine/sound_manager.hpp"
#include "foundation/engine/button_sound.hpp"
#include "foundation/engine/haptics_manager.hpp"
#include "foundation/engine/sound_manager_intro.hpp"
#include "platform/standins/crash_reporter.hpp"
#include "platform/widgets/controls.hpp"
#include "sound_fixture.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace bluegray::testing {
namespace {

TEST_F(SoundTest, FreshInstallWritesTheDefaultsAndPlaysTheLoadingMusic) {
    SoundManager* sound = MakeSoundManager();
    engine_.Step(0.1);

    Settings& settings = Settings::Instance();
    // The defaults are written in lower case, unlike the "True" and "False" that the setters
    // store; the tests below rely on both spellings being read.
    EXPECT_EQ(settings.GetString(SoundManager::MusicKey), "true");
    EXPECT_EQ(settings.GetString(SoundManager::SfxKey), "true");
    EXPECT_EQ(Plays().back(), "loadingGameMusic");
    EXPECT_TRUE(music_->IsPlaying());
    // The manager moves itself out of the current scene, so it goes on living when another scene
    // is loaded.
    EXPECT_EQ(sound->Object().GetScene(), &engine_.Scenes().DontDestroyOnLoadScene());
}

TEST_F(SoundTest, SwitchesAreStoredCapitalisedAndApplied) {
    SoundManager* sound = MakeSoundManager();
    engine_.Step(0.1);

    // Turning music off does two things to the source: it is disabled, which keeps later plays
    // quiet, and it is no longer playing.
    sound->SetIsGameMusicOn(false);
    EXPECT_EQ(Settings::Instance().GetString(SoundManager::MusicKey), "False");
    EXPECT_FALSE(music_->Enabled());
    EXPECT_FALSE(music_->IsPlaying());

    sound->SetIsGameMusicOn(true);
    EXPECT_EQ(Settings::Instance().GetString(SoundManager::MusicKey), "True");
    EXPECT_TRUE(music_->IsPlaying());

    // Saved at once: a reopened store reads the switch.
    Settings::ResetInstance();
    EXPECT_EQ(Settings::Instance().GetString(SoundManager::MusicKey), "True");
}

TEST_F(SoundTest, StoredSwitchesAreReadInEitherLetterCase) {
    // Written before the manager exists, because the switches are taken over when it starts.
    Settings::Instance().SetString(SoundManager::MusicKey, "FALSE");
    Settings::Instance().SetString(SoundManager::SfxKey, "tRuE");
    SoundManager* sound = MakeSoundManager();
    engine_.Step(0.1);

    EXPECT_FALSE(sound->IsGameMusicOn());
    EXPECT_TRUE(sound->IsGameSFXOn());
    EXPECT_FALSE(music_->Enabled());  // the loading music follows the music switch
    // The loading music is not even begun, as opposed to being begun and then stopped.
    EXPECT_TRUE(Plays().empty());
}

TEST_F(SoundTest, EveryEffectPlaysOnceOnItsClipAndIsSilentWithEffectsOff) {
    SoundManager* sound = MakeSoundManager();
    engine_.Step(0.1);
    // Calls each effect through a pointer to member. The pairs are written out because a method
    // and its clip do not always share a spelling, as with PlayTroopsTrainingSound and
    // "troopTrainingSound".
    const std::vector<std::pair<void (SoundManager::*)(), std::string>> effects = {
        {&SoundManager::PlayTapSound, "tapSound"},
        {&SoundManager::PlayAttackMarchSound, "attackMarchSound"},
        {&SoundManager::PlayBuildingPlacementSound, "buildingPlacementSound"},
        {&SoundManager::PlayCompleteActionSound, "completeActionSound"},
        {&SoundManager::PlayNotificationSound, "notificationSound"},
        {&SoundManager::PlayRewardSound, "rewardSound"},
        {&SoundManager::PlayTaskCompletionSound, "taskCompletionSound"},
        {&SoundManager::PlayScoutingSound, "scoutingSound"},
        {&SoundManager::PlaySkillPointSound, "skillPointSound"},
        {&SoundManager::PlaySpeedupSound, "speedupSound"},
        {&SoundManager::PlayStartBuildingSound, "startBuildingSound"},
        {&SoundManager::PlayStoreAccessSound, "storeAccessSound"},
        {&SoundManager::PlayTroopsTrainingSound, "troopTrainingSound"},
        {&SoundManager::PlayGatherMarchSound, "gatherMarchSound"},
        {&SoundManager::PlayMailSound, "mailSound"},
        {&SoundManager::PlayOngoingAttackSound, "ongoingAttackSound"},
        {&SoundManager::PlayWheelSegmentSound, "wheelSegmentSound"},
    };
    for (const auto& [play, clip] : effects) {
        // Emptied before each call, so the comparison proves exactly one shot and not just that
        // the clip is among them.
        AudioRecorder::Instance().Clear();
        (sound->*play)();
        EXPECT_EQ(OneShots(), std::vector<std::string>{clip});
    }

    sound->SetIsGameSFXOn(false);
    AudioRecorder::Instance().Clear();
    for (const auto& [play, clip] : effects) (sound->*play)();
    EXPECT_TRUE(OneShots().empty());

    // The loading music still follows the music switch alone.
    sound->PlayLoadingMusic(true);
    EXPECT_EQ(Plays(), std::vector<std::string>{"loadingGameMusic"});
}

TEST_F(SoundTest, MissingSourcesMakeEveryOperationANoOp) {
    SoundManager* sound = MakeSoundManager();
    engine_.Step(0.1);
    // From here on music_ and sfx_ point at destroyed components, so the test may only speak to
    // the manager.
    DestroyImmediate(&music_->Object());
    DestroyImmediate(&sfx_->Object());
    AudioRecorder::Instance().Clear();

    sound->PlayInGameMusic();
    sound->PlayLoadingMusic(true);
    sound->PlayVeldMusic(true);
    sound->SetIsGameMusicOn(true);
    sound->SetIsGameSFXOn(true);
    sound->PlayTapSound();
    // A second of frames lets a fade or any other delayed step show itself, should one have been
    // started in spite of the missing source.
    for (int i = 0; i < 10; ++i) engine_.Step(0.1);
    EXPECT_TRUE(AudioRecorder::Instance().Entries().empty());
}

TEST_F(SoundTest, VeldMusicOffLeavesTheInGameMusicSelectedAndStopped) {
    SoundManager* sound = MakeSoundManager();
    engine_.Step(0.1);

    sound->PlayVeldMusic(true);
    EXPECT_EQ(Plays().back(), "veldInGameMusic");

    sound->PlayVeldMusic(false);
    // Turning veld music off puts the in-game clip back on the source but does not play it;
    // SetGameMusicState(true) is what starts it.
    EXPECT_EQ(music_->clip->name, "inGameMusic");
    EXPECT_FALSE(music_->IsPlaying());

    sound->SetGameMusicState(true);
    EXPECT_EQ(Plays().back(), "inGameMusic");
}

// Steps 0.01 s frames until `done` holds or `limit` seconds of game time have passed.
double RunUntil(Engine& engine, const std::function<bool()>& done, double limit) {
    // The result is the game time that passed. If the condition never holds it comes out at about
    // the limit, so with a limit of 10 the comparison with 1.5 below fails instead of the test
    // hanging.
    const double start = engine.Time();
    while (!done() && engine.Time() - start < limit) engine.Step(0.01);
    return engine.Time() - start;
}

TEST_F(SoundTest, InGameMusicFadesOutSwitchesClipAndFadesBackIn) {
    SoundManager* sound = MakeSoundManager();
    engine_.Step(0.1);
    // A full start volume gives the fade its full length, which the timing below counts on.
    music_->SetVolume(1.0f);
    AudioRecorder::Instance().Clear();

    sound->PlayInGameMusic();
    // No frame has been stepped yet: the first step is part of the call itself, 1.0 - 0.02 = 0.98.
    EXPECT_FLOAT_EQ(music_->Volume(), 0.98f);  // the first step is taken at once
    // The new clip starts only once the old one is silent, so the first recorded play marks the
    // end of the fade-out.
    const double fadeOut = RunUntil(
        engine_, [&] { return !Plays().empty(); }, 10);
    // 50 steps of 0.02 at 0.03 s each, give or take a step for the float rounding.
    EXPECT_NEAR(fadeOut, 1.5, 0.1);
    ASSERT_EQ(Plays(), std::vector<std::string>{"inGameMusic"});
    EXPECT_EQ(AudioRecorder::Instance().Entries().back().volume, 0.0f);  // the switch happens in silence

    // The way back up takes the same number of steps of the same length, hence the same 1.5 s.
    const double fadeIn = RunUntil(
        engine_, [&] { return music_->Volume() >= 1.0f; }, 10);
    EXPECT_NEAR(fadeIn, 1.5, 0.1);
    EXPECT_TRUE(music_->IsPlaying());
}

TEST_F(SoundTest, FadeWaitsInScaledGameTime) {
    SoundManager* sound = MakeSoundManager();
    engine_.Step(0.1);
    // With the time scale at zero, game time stands still while frames go on.
    engine_.SetTimeScale(0.0);
    AudioRecorder::Instance().Clear();

    sound->PlayInGameMusic();
    // These are 100 frames of 0.05 s, 5 s in all and far more than the 1.5 s a fade-out takes. The
    // volume must still stop at its first step, as the fade waits for game time.
    for (int i = 0; i < 100; ++i) engine_.Step(0.05);
    EXPECT_FLOAT_EQ(music_->Volume(), 0.98f);
    EXPECT_TRUE(Plays().empty());
}

TEST_F(SoundTest, FadeWithMusicOffEndsAtOnceAndKeepsTheOldClip) {
    SoundManager* sound = MakeSoundManager();
    engine_.Step(0.1);
    sound->SetIsGameMusicOn(false);
    AudioRecorder::Instance().Clear();

    sound->PlayInGameMusic();
    for (int i = 0; i < 10; ++i) engine_.Step(0.1);
    EXPECT_FALSE(music_->Enabled());
    // The clip is switched in the middle of a fade, so a fade that ends at once never gets there
    // and the loading clip stays on the source.
    EXPECT_EQ(music_->clip->name, "loadingGameMusic");
    // Not even the first step of 0.02 is taken when the music is off.
    EXPECT_FLOAT_EQ(music_->Volume(), 1.0f);
    EXPECT_TRUE(AudioRecorder::Instance().Entries().empty());
}

TEST_F(SoundTest, InstanceIsMadeFromTheTemplateUnderTheGameManagerObject) {
    // No template is registered at this point, so the call has to give null and not make an empty
    // manager.
    EXPECT_EQ(SoundManager::Instance(), nullptr);  // nothing to copy yet

    SceneObject* original = SceneObject::Create("_SoundManager");
    original->SetActive(false);  // a template lives outside the game
    original->AddComponent<SoundManager>();
    SoundManager::RegisterTemplate(original);
    // Instance looks for the parent by this name, so the object must exist before the call below.
    SceneObject* gameManager = SceneObject::Create(SoundManager::GameManagerObjectName);

    SoundManager* made = SoundManager::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Object().Parent(), gameManager);
    // A second call gives back the manager already made, not another copy.
    EXPECT_EQ(SoundManager::Instance(), made);
    // The template is kept for the whole process, while the original belongs to this test's
    // engine, so the pointer must not stay behind.
    SoundManager::RegisterTemplate(nullptr);
}

// One button type and the clip its click must play.
struct ButtonCase {
    ButtonSound::Type type;
    const char* clip;  // none for silence
};

TEST_F(SoundTest, ButtonClicksPlayTheirTypesEffect) {
    // The returned pointer is not needed: the buttons find the manager on their own.
    MakeSoundManager();
    engine_.Step(0.1);
    const ButtonCase cases[] = {
        {ButtonSound::Type::None, nullptr},
        {ButtonSound::Type::Tap, "tapSound"},
        {ButtonSound::Type::AttackMarch, "attackMarchSound"},
        {ButtonSound::Type::BuildingPlacement, "startBuildingSound"},
        {ButtonSound::Type::CompleteAction, "completeActionSound"},
        {ButtonSound::Type::Notification, "notificationSound"},
        {ButtonSound::Type::Reward, "rewardSound"},
        {ButtonSound::Type::TaskCompletion, "taskCompletionSound"},
        {ButtonSound::Type::Scouting, "scoutingSound"},
        {ButtonSound::Type::SkillPoint, "skillPointSound"},
        {ButtonSound::Type::Speedup, "speedupSound"},
        {ButtonSound::Type::StartBuilding, "startBuildingSound"},
        {ButtonSound::Type::StoreAccess, "storeAccessSound"},
        {ButtonSound::Type::TroopTraining, "troopTrainingSound"},
        {ButtonSound::Type::Mail, "mailSound"},
        {ButtonSound::Type::GatherMarch, "gatherMarchSound"},
        {ButtonSound::Type::OngoingAttack, "ongoingAttackSound"},
    };
    for (const ButtonCase& c : cases) {
        // A new object for each case, so only one sound type answers the press. BuildingPlacement
        // and StartBuilding are expected to play the same clip.
        SceneObject* object = SceneObject::Create("Button");
        Button* button = object->AddComponent<Button>();
        object->AddComponent<ButtonSound>()->soundType = c.type;
        AudioRecorder::Instance().Clear();
        // No frame passes between adding the component and this press, so the click has to be
        // hooked up as soon as ButtonSound is added.
        button->Press();
        EXPECT_EQ(OneShots(), c.clip ? std::vector<std::string>{c.clip} : std::vector<std::string>{})
            << static_cast<int>(c.type);
    }
}

TEST_F(SoundTest, HapticsSwitchDefaultsOnAndGatesTheButtonTick) {
    SceneObject* holder = SceneObject::Create("Haptics");
    HapticsManager* haptics = holder->AddComponent<HapticsManager>();
    engine_.Step(0.1);
    // The same lower-case default that the sound switches are given.
    EXPECT_EQ(Settings::Instance().GetString(HapticsManager::HapticsKey), "true");

    SceneObject* object = SceneObject::Create("Button");
    Button* button = object->AddComponent<Button>();
    ButtonSound* buttonSound = object->AddComponent<ButtonSound>();
    // With no sound type the press can lead to haptics only, and the test needs no sound manager.
    buttonSound->soundType = ButtonSound::Type::None;
    button->Press();
    EXPECT_TRUE(HapticsPlayer::Instance().Played().empty());  // the button's own flag is off

    buttonSound->HapticsEnabled = true;
    button->Press();
    EXPECT_EQ(HapticsPlayer::Instance().Played(), std::vector{HapticsPlayer::Pattern::Selection});

    // Two switches have to be on for a tick: the button's own flag and this one for the whole
    // game. The button's flag stays on here, so the silence below is due to this one.
    haptics->SetAreHapticsEnabled(false);
    EXPECT_EQ(Settings::Instance().GetString(HapticsManager::HapticsKey), "False");
    HapticsPlayer::Instance().Clear();
    button->Press();
    // Effects asked for directly from the manager are held back in the same way as those from a
    // button.
    haptics->ErrorHaptics();
    EXPECT_TRUE(HapticsPlayer::Instance().Played().empty());
}

TEST_F(SoundTest, StoredHapticsOffIsAppliedAtStart) {
    // Stored before the component starts; the fixture switched the player on, so finding it off
    // shows that the stored value was applied.
    Settings::Instance().SetString(HapticsManager::HapticsKey, "False");
    SceneObject::Create("Haptics")->AddComponent<HapticsManager>();
    engine_.Step(0.1);
    EXPECT_FALSE(HapticsPlayer::Instance().Enabled());
}

TEST_F(SoundTest, ADamagedStoredSwitchIsReportedAndReadAsItsDefault) {
    CrashReporter::Instance().Clear();
    // None of the three stored values is "true" or "false" in any letter case, so each counts as
    // damaged and its switch falls back to on.
    Settings::Instance().SetString(SoundManager::MusicKey, "yes");
    Settings::Instance().SetString(SoundManager::SfxKey, "");
    Settings::Instance().SetString(HapticsManager::HapticsKey, "0");
    SoundManager* sound = MakeSoundManager();
    SceneObject::Create("Haptics")->AddComponent<HapticsManager>();
    engine_.Step(0.1);

    EXPECT_TRUE(sound->IsGameMusicOn());
    EXPECT_TRUE(sound->IsGameSFXOn());
    EXPECT_TRUE(music_->IsPlaying());
    EXPECT_TRUE(HapticsPlayer::Instance().Enabled());
    const auto reports = CrashReporter::Instance().Exceptions();
    for (const char* key : {SoundManager::MusicKey, SoundManager::SfxKey, HapticsManager::HapticsKey}) {
        // Each damaged key must be named in quotes in some report. The order of the reports and
        // any further ones do not matter.
        EXPECT_TRUE(std::any_of(reports.begin(), reports.end(), [&](const std::string& r) {
            return r.find(std::string("\"") + key + "\"") != std::string::npos;
        })) << key;
    }
}

TEST_F(SoundTest, IntroShotsPickAClipOfTheirListAndTheMarchStopsWithTheComponent) {
    SceneObject* holder = SceneObject::Create("Intro");
    AudioSource* sfx = SceneObject::Create("IntroSFX", holder)->AddComponent<AudioSource>();
    AudioSource* longs = SceneObject::Create("IntroLongs", holder)->AddComponent<AudioSource>();
    longs->SetVolume(0.4f);
    SoundManagerIntro* intro = holder->AddComponent<SoundManagerIntro>();
    intro->audioSourceSFX = sfx;
    intro->audioSourceLongs = longs;
    intro->horsesMarchSound = ClipNamed("horses");
    intro->rifleShots = {ClipNamed("rifle1"), ClipNamed("rifle2")};
    // A fixed seed makes the random picks the same on every run.
    intro->Seed(7);

    // Twenty shots, each a separate pick. The count below shows that every one was played, and
    // that the cannon call with its empty list added none.
    for (int i = 0; i < 20; ++i) intro->PlayRifleSound();
    intro->PlayCannonSound();  // no cannon clips: nothing
    for (const std::string& clip : OneShots()) EXPECT_TRUE(clip == "rifle1" || clip == "rifle2") << clip;
    EXPECT_EQ(OneShots().size(), 20u);

    // The march sounds on the source for long clips although it is recorded as a one-shot, and
    // this is why it can be stopped without touching the rifle shots.
    intro->PlayMarchSound();
    EXPECT_EQ(OneShots().back(), "horses");
    // Disabling the component must stop the march by itself; the stop is the last thing recorded
    // and names the long source, not the one for effects.
    intro->SetEnabled(false);
    EXPECT_EQ(AudioRecorder::Instance().Entries().back().kind, AudioRecorder::Kind::Stop);
    EXPECT_EQ(AudioRecorder::Instance().Entries().back().source, "IntroLongs");
}

}  // namespace
}  // namespace bluegray::testing

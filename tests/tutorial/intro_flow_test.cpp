// The intro scene's flow without a server, on fixed frames: a side chosen before skips the window
// and starts the march at once (module key deleted, first step 101, the adviser over a field that
// takes no tap), the camera travels and the field shrinks on their times, the castle opens its
// details only in the castle step (lifted above the tutorial overlay, which points at it), with the
// side's texts, and their Attack is lifted in turn (step 103) and put back when pressed; shots take 0.5 or 8
// off the castle by their lifetime after that lifetime, never below 0; the castle's fall finishes the
// tutorial and writes its key; the next scene asked for starts loading two seconds on.
#include <gtest/gtest.h>

#include "core/start/start_scene_manager.hpp"
#include "foundation/text/constants.hpp"
#include "foundation/text/player_side.hpp"
#include "model/state/texts.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/store/settings.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "platform/widgets/screen.hpp"
#include "support/scene_fixture.hpp"
#include "tutorial/intro/game_intro_manager.hpp"
#include "tutorial/intro/intro_scene.hpp"
#include "tutorial/intro/ui_modal_choose_player_side_fullscreen_intro.hpp"

namespace bluegray::tutorial::intro {
namespace {

class IntroFlowTest : public bluegray::testing::SceneTest {
  protected:
    IntroFlowTest() {
        Screen::SetSize(1080, 1920);
        texts::SetTermLookup([](std::string_view key, bool) { return "<" + std::string(key) + ">"; });
    }
    ~IntroFlowTest() override { texts::SetTermLookup({}); }
    GameIntroManager& Build() {
        BuildIntroScene(*engine.Scenes().ActiveScene());
        Steps(1, 0.02);
        GameIntroManager* manager = GameIntroManager::Instance();
        if (manager == nullptr) throw std::runtime_error("no intro manager");
        return *manager;
    }
    static bool DetailsShown() {
        const SceneObject* details = PlayerInput::Find("Intro Canvas/Tile Details");
        return details != nullptr && details->ActiveInHierarchy();
    }
};

TEST_F(IntroFlowTest, ASideChosenBeforeStartsTheMarchAndTheCameraOnTheirTimes) {
    Settings::Instance().SetString(UIModalChoosePlayerSideFullscreenIntro::kDisplayedSetting, "true");
    Settings::Instance().SetInt(IntroTutorial::kModuleKey, 1);
    GameIntroManager& manager = Build();
    EXPECT_FALSE(PlayerInput::Find("Intro Canvas/Choose Player Side Fullscreen Intro")->ActiveSelf());
    EXPECT_TRUE(manager.CanSkipIntro);
    EXPECT_FALSE(Settings::Instance().HasKey(IntroTutorial::kModuleKey))
        << "every intro starts with module 0";
    EXPECT_EQ(manager.tutorial().GetCurrentStepId(), 101);
    // The march's step: the adviser speaks over the dimmed field, which takes no tap meanwhile.
    Steps(2, 0.02);
    EXPECT_TRUE(PlayerInput::Find("Tutorial Canvas")->ActiveSelf());
    EXPECT_EQ(PlayerInput::Find("Tutorial Canvas/Chat Bubble/Info")->GetComponent<Text>()->text,
              "<IntroMarchStepInfo_North>");
    PlayerInput::Tap(manager.CastleTile->Object());
    EXPECT_FALSE(DetailsShown());
    ASSERT_EQ(manager.marchManager().Marches().size(), 3u);
    EXPECT_EQ(manager.marchManager().Marches()[0]->groupCreator.troopsGrid.at(0).rowObjects[0].tier, 2)
        << "no side known: the south's graphics";

    Steps(250, 0.02);  // 5 s
    EXPECT_EQ(manager.tutorial().CurrentModule(), IntroTutorial::March) << "the armies still march";
    EXPECT_GT(manager.scale, 0.65f);
    EXPECT_LT(manager.camera.position.z, 0);
    Steps(250, 0.02);  // 10 s
    EXPECT_NEAR(manager.scale, 0.65f, 1e-4f);
    EXPECT_NEAR(manager.camera.position.z, manager.cameraFinalPivot.z, 1e-4f);
    EXPECT_TRUE(manager.marchManager().AllHalted());
    Steps(60, 0.02);  // the step's condition is looked at once a second
    EXPECT_EQ(manager.tutorial().CurrentModule(), IntroTutorial::Castle) << "every army halted";
    EXPECT_EQ(manager.tutorial().GetCurrentStepId(), 102);

    // The castle's step lifts it above the tutorial overlay, whose circle and hand point at it.
    Steps(40, 0.02);
    SceneObject& castle = manager.CastleTile->Object();
    EXPECT_EQ(castle.Parent(), PlayerInput::Find("Tutorial Canvas/Interactables"));
    EXPECT_TRUE(PlayerInput::Find("Tutorial Canvas/Mask")->ActiveSelf());
    EXPECT_EQ(PlayerInput::Find("Tutorial Canvas/Chat Bubble/Info")->GetComponent<Text>()->text,
              "<IntroCastleStepInfo_North>");
    ASSERT_TRUE(PlayerInput::Tap(castle));
    ASSERT_TRUE(DetailsShown());
    EXPECT_EQ(castle.Parent(), PlayerInput::Find("Intro Canvas/Field"));
    // The Attack step: the overlay stays, and Attack alone is lifted above it.
    SceneObject& attack = *PlayerInput::Find("Intro Canvas/Tile Details/Attack");
    Steps(40, 0.02);
    EXPECT_EQ(manager.tutorial().GetCurrentStepId(), 103);
    EXPECT_TRUE(PlayerInput::Find("Tutorial Canvas")->ActiveSelf());
    EXPECT_EQ(attack.Parent(), PlayerInput::Find("Tutorial Canvas/Interactables"));
    EXPECT_EQ(PlayerInput::Find("Intro Canvas/Tile Details/Title")->GetComponent<Text>()->text,
              "<OwnerTutorialNorth>");
    EXPECT_EQ(PlayerInput::Find("Intro Canvas/Tile Details/Alliance")->GetComponent<Text>()->text,
              "<b><noparse><</noparse>Alliance>: "
              "</b><color=#121212><noparse><</noparse>AllianceTutorialNorth></color>");
    ASSERT_TRUE(PlayerInput::Tap(attack));
    EXPECT_FALSE(DetailsShown());
    EXPECT_EQ(attack.Parent(), PlayerInput::Find("Intro Canvas/Tile Details")) << "back in its window";
    EXPECT_EQ(manager.tutorial().CurrentModule(), IntroTutorial::Fall);
    EXPECT_EQ(manager.tutorial().GetCurrentStepId(), 104);
    Steps(600, 0.02);  // 12 s: zoomed back, the armies in battle
    EXPECT_NEAR(manager.camera.orthographicSize, 1.1f, 1e-4f);
    EXPECT_NEAR(manager.scale, 1.0f, 1e-4f);
    for (const auto& march : manager.marchManager().Marches())
        EXPECT_EQ(march->MarchState, XMarch::State::Battle);
}

TEST_F(IntroFlowTest, ShotsDamageTheCastleByLifetimeAndItsFallFinishesTheIntro) {
    Settings::Instance().SetString(UIModalChoosePlayerSideFullscreenIntro::kDisplayedSetting, "true");
    GameIntroManager& manager = Build();
    manager.SelectedPlayerSide = PlayerSide::South;
    PlayerInput::Tap(manager.CastleTile->Object());
    EXPECT_FALSE(DetailsShown()) << "no castle before the armies halt";

    const struct {
        float lifetime;
        float health;
    } shots[] = {{0.5f, 99.5f}, {0.51f, 91.5f}};
    for (const auto& shot : shots) {
        const float before = manager.CastleHealth;
        manager.OnProjectileStarted(shot.lifetime);
        Steps(1, shot.lifetime * 0.5);
        EXPECT_FLOAT_EQ(manager.CastleHealth, before) << "the damage waits for the shot's lifetime";
        Steps(1, shot.lifetime);
        EXPECT_FLOAT_EQ(manager.CastleHealth, shot.health) << shot.lifetime;
    }
    manager.CastleHealth = 100;
    for (int i = 0; i < 13; ++i) manager.OnProjectileStarted(1.0f);
    Steps(2, 1.0);
    EXPECT_FLOAT_EQ(manager.CastleHealth, 0) << "thirteen cannon hits: 96, then clamped";
    manager.OnProjectileStarted(1.0f);
    Steps(2, 1.0);
    EXPECT_FLOAT_EQ(manager.CastleHealth, 0);

    // Attack with the castle down: the fall step validates and the intro is finished.
    Steps(600, 0.02);
    PlayerInput::Tap(manager.CastleTile->Object());
    ASSERT_TRUE(DetailsShown());
    EXPECT_EQ(PlayerInput::Find("Intro Canvas/Tile Details/Title")->GetComponent<Text>()->text,
              "<OwnerTutorialSouth>");
    Steps(40, 0.02);  // Attack is lifted above the overlay
    ASSERT_TRUE(PlayerInput::Tap(*PlayerInput::Find("Tutorial Canvas/Interactables/Attack")));
    Steps(5, 0.02);
    EXPECT_FALSE(manager.tutorial().TutorialActive);
    EXPECT_FALSE(PlayerInput::Find("Tutorial Canvas")->ActiveSelf());
    EXPECT_EQ(Settings::Instance().GetInt(IntroTutorial::kFinishedKey), 1);
    EXPECT_TRUE(IntroTutorial::IsIntroCompleted());
}

TEST_F(IntroFlowTest, TheNextScenesLoadingStartsTwoSecondsAfterItIsAskedFor) {
    Settings::Instance().SetString(UIModalChoosePlayerSideFullscreenIntro::kDisplayedSetting, "true");
    GameIntroManager& manager = Build();
    bool loaded = false;
    engine.Scenes().RegisterScene(
        std::string(Constants::MAIN_SCENE), [&loaded](Scene&) { loaded = true; }, 100000);
    StartSceneManager* start = SceneObject::Create("Start Scene")->AddComponent<StartSceneManager>();
    Steps(2, 0.02);
    ASSERT_FALSE(start->MainLoadingInProgress);
    manager.StartRoutine(manager.LoadNextScene());
    Steps(95, 0.02);  // 1.9 s
    EXPECT_FALSE(start->MainLoadingInProgress) << "the loading waits its two seconds";
    // Then the start scene's loading runs its course (its wait for the player, its loading text)
    // and the main scene loads in the background, held back until the scene may be shown.
    Steps(300, 0.02);
    EXPECT_TRUE(start->MainLoadingInProgress);
    EXPECT_FALSE(loaded);
}

}  // namespace
}  // namespace bluegray::tutorial::intro

// The intro battle as a new player plays it against the local server, started the way --intro
// starts the program: the side window (passing the layout check) sends the tapped side once, the
// armies of that side march and halt under the tutorial overlay, which takes every tap but the one
// its step asks (the castle, then Attack in the castle's details) and reports the others as
// blocked; the armies close in and fire until the castle has fallen, and the main scene follows
// with the chosen side; the server stores each step's start and stop. A refused side keeps the
// window; a player whose intro is done goes straight on to the main scene.
#include <gtest/gtest.h>

#include <string>

#include "foundation/text/player_side.hpp"
#include "integration/support/game_root_fixture.hpp"
#include "integration/support/loaded_game_fixture.hpp"
#include "model/config/game_switcher_settings.hpp"
#include "model/state/game.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/store/settings.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "platform/widgets/screen.hpp"
#include "tutorial/intro/game_intro_manager.hpp"
#include "tutorial/intro/intro_scene.hpp"
#include "tutorial/intro/ui_modal_choose_player_side_fullscreen_intro.hpp"
#include "tutorial/onboarding/onboarding_requests.hpp"
#include "ui/core/layout_check.hpp"
#include "ui/core/main_ui_view.hpp"

namespace bluegray::integration {
namespace {

using tutorial::OnboardingRequests;
using tutorial::intro::GameIntroManager;
using tutorial::intro::IntroTutorial;
using tutorial::intro::UIModalChoosePlayerSideFullscreenIntro;

constexpr const char* kSideWindow = "Intro Canvas/Choose Player Side Fullscreen Intro";
constexpr const char* kDetails = "Intro Canvas/Tile Details";
constexpr const char* kCastle = "Intro Canvas/Field/Castle";
constexpr const char* kOverlay = "Tutorial Canvas";
constexpr const char* kMask = "Tutorial Canvas/Mask";
constexpr const char* kHand = "Tutorial Canvas/Hand";
constexpr const char* kInteractables = "Tutorial Canvas/Interactables";
constexpr auto kBattle = std::chrono::seconds(90);

// The active product's staging server for one test.
class ScopedStagingServer {
  public:
    explicit ScopedStagingServer(const std::string& host) : kept_(Data().GameServerStagingURL) {
        Data().GameServerStagingURL = host;
    }
    ~ScopedStagingServer() { Data().GameServerStagingURL = kept_; }
    ScopedStagingServer(const ScopedStagingServer&) = delete;
    ScopedStagingServer& operator=(const ScopedStagingServer&) = delete;

  private:
    static ZOLT::GameSwitcher::GameSwitcherData& Data() {
        auto& build = ZOLT::GameSwitcher::GameSwitcherSettings::Instance();
        return const_cast<ZOLT::GameSwitcher::GameSwitcherData&>(build.ActiveGameData());
    }
    std::string kept_;
};

class IntroBattleTapsTest : public GameRootTest {
  protected:
    void StartIntro() {
        Screen::SetSize(1080, 1920);
        MakeRoot([this](GameRootOptions& options) {
            options.localizationOrigin = LocalizationOrigin();
            options.firstScene = tutorial::intro::kIntroSceneName;
        });
        root->Start();
    }
    // The layout check's findings for what lies under `part`, leaving out what the tutorial's
    // overlay covers on purpose (the overlay takes every touch but the step's target).
    std::string ProblemsUnderTheOverlay(const std::string& part) {
        return SettledLayoutProblems([&part](const LayoutProblem& problem) {
            const std::string line = problem.Line();
            return line.rfind(part, 0) == 0 &&
                   line.find("goes to Tutorial Canvas/Overlay") == std::string::npos;
        });
    }
    static bool Shown(const std::string& path) { return LoadedGame::Shown(path); }
    static SceneObject& Find(const std::string& path) {
        SceneObject* object = PlayerInput::Find(path);
        EXPECT_NE(object, nullptr) << path;
        return *object;
    }
    bool MainSceneLoaded() {
        return Pump(
            [] {
                return Game::Instance().GameLoaded && MainUIView::Find() != nullptr &&
                       LoadedGame::SplashGone();
            },
            std::chrono::seconds(40));
    }
    // A field of the server's tutorial progress (null when absent).
    JsonNode ServerTutorial(const char* key) {
        const auto& state = dev.State();
        const auto* tutorial = state.if_contains("tutorial");
        const auto* value =
            tutorial != nullptr && tutorial->is_object() ? tutorial->as_object().if_contains(key) : nullptr;
        return value != nullptr ? *value : JsonNode();
    }
    // The step ids the server stored, each with its last state.
    JsonObject ServerSteps() {
        const JsonNode steps = ServerTutorial("steps");
        return steps.is_object() ? steps.as_object() : JsonObject{};
    }
    std::int64_t ServerSide() {
        const auto& state = dev.State();
        const auto* tutorial = state.if_contains("tutorial");
        const auto* side = tutorial != nullptr && tutorial->is_object()
                               ? tutorial->as_object().if_contains("side")
                               : nullptr;
        return side != nullptr && side->is_int64() ? side->as_int64() : 0;
    }
};

TEST_F(IntroBattleTapsTest, ANewPlayerPlaysTheIntroBattleByTapsOnToTheMainScene) {
    ScopedFixtureFile newPlayer{"scenarios/new-player.json", "new-player.json"};
    StartIntro();
    ASSERT_TRUE(Pump([] { return Shown(kSideWindow); }, std::chrono::seconds(30)));
    ASSERT_TRUE(Pump([this] { return TermsIn(); }));
    EXPECT_EQ(SettledLayoutProblemsUnder(kSideWindow), "");

    // A tap beside the two sides is reported and chooses nothing.
    ASSERT_TRUE(PlayerInput::Tap(Find(std::string(kSideWindow) + "/Outside")));
    EXPECT_TRUE(Pump([this] {
        return dev.Requests("city.trackingHandler.chooseSideAction") ==
               JsonArray{JsonObject{{"location", "tutorialAnimation"}, {"action", "outside"}}};
    })) << boost::json::serialize(dev.Requests("city.trackingHandler.chooseSideAction"));

    // A double tap sends one choice; the window goes and the south's armies march.
    SceneObject& south = Find(std::string(kSideWindow) + "/South");
    ASSERT_TRUE(PlayerInput::Tap(south));
    PlayerInput::Tap(south);
    ASSERT_TRUE(Pump([this] { return ServerSide() == 2; }));
    ASSERT_TRUE(Pump([] { return !Shown(kSideWindow); }));
    EXPECT_EQ(dev.Requests(OnboardingRequests::SetSideRoute).size(), 1u);
    EXPECT_EQ(Settings::Instance().GetString(UIModalChoosePlayerSideFullscreenIntro::kDisplayedSetting),
              "true");
    // The window's showing, the tap on a side and the accepted side went to the server's metric.
    EXPECT_TRUE(Pump([this] {
        return dev.Requests("city.trackingHandler.showChooseSide") ==
               JsonArray{JsonObject{{"location", "tutorialAnimation"}},
                         JsonObject{{"location", "intro"}, {"state", "TapOnSetPlayerSideSouth"}},
                         JsonObject{{"state", "Successfully changed player side to: 2"}}};
    })) << boost::json::serialize(dev.Requests("city.trackingHandler.showChooseSide"));
    GameIntroManager* manager = GameIntroManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->SelectedPlayerSide, PlayerSide::South);
    ASSERT_EQ(manager->marchManager().Marches().size(), 3u);
    EXPECT_EQ(manager->tutorial().GetCurrentStepId(), 101);

    // While the armies march the adviser speaks over the dimmed field: a tap on the castle lands
    // on the overlay, opens nothing and is counted by the server as a blocked tap.
    ASSERT_TRUE(Pump([] { return Shown(kOverlay) && Shown(std::string(kOverlay) + "/Chat Bubble"); }));
    EXPECT_EQ(Find(std::string(kOverlay) + "/Chat Bubble/Title").GetComponent<Text>()->text,
              "General Pell: on the march");
    EXPECT_EQ(ProblemsUnderTheOverlay(kOverlay), "");
    EXPECT_FALSE(Shown(std::string(kOverlay) + "/Skip")) << "no skip away from the staging server";
    PlayerInput::Tap(Find(kCastle));
    ASSERT_TRUE(Pump([this] { return ServerTutorial("blockers") == JsonNode(1); }));
    EXPECT_FALSE(Shown(kDetails));
    EXPECT_EQ(ServerSteps(), (JsonObject{{"0", "stop"}, {"101", "start"}}));

    // Halted: the tutorial overlay lifts the castle above it with a circle around it, points the
    // hand at it and shows the south's adviser with the step's bubble.
    SceneObject& castle = Find(kCastle);
    ASSERT_TRUE(
        Pump([manager] { return manager->tutorial().CurrentModule() == IntroTutorial::Castle; }, kBattle));
    ASSERT_TRUE(Pump([] { return Shown(kMask) && Shown(kHand); }));
    EXPECT_EQ(castle.Parent(), PlayerInput::Find(kInteractables));
    EXPECT_EQ(Find(std::string(kOverlay) + "/Chat Bubble/Title").GetComponent<Text>()->text,
              "General Pell: the fort ahead");
    EXPECT_EQ(ProblemsUnderTheOverlay(kOverlay), "");
    EXPECT_EQ(ServerSteps(), (JsonObject{{"0", "stop"}, {"101", "stop"}, {"102", "start"}}));

    // A tap beside the castle is blocked: the overlay flashes, the server counts another blocked
    // tap, the castle stays shut.
    PlayerInput::Tap(Find(std::string(kOverlay) + "/Chat Bubble"));
    ASSERT_TRUE(Pump([this] { return ServerTutorial("blockers") == JsonNode(2); }));
    EXPECT_FALSE(Shown(kDetails));

    // The castle's tap opens its details, which show the south's owner; the castle is back on the
    // field, and the next step lifts Attack alone above the overlay, with the hand on it.
    ASSERT_TRUE(Pump([&castle] { return Shown(kDetails) || (PlayerInput::TapIfReached(castle), false); }));
    EXPECT_EQ(castle.Parent(), PlayerInput::Find("Intro Canvas/Field"));
    const auto* title = Find(std::string(kDetails) + "/Title").GetComponent<Text>();
    // The south faces the north's general and army, not its own adviser.
    EXPECT_EQ(title->text, "General Harlan Wade");
    EXPECT_EQ(Find(std::string(kDetails) + "/Alliance").GetComponent<Text>()->text,
              "<b>Alliance: </b><color=#121212>Army of the Potomac</color>");
    EXPECT_EQ(ProblemsUnderTheOverlay(kDetails), "");
    SceneObject& attack = Find(std::string(kDetails) + "/Attack");
    ASSERT_TRUE(Pump([&attack] { return attack.Parent() == PlayerInput::Find(kInteractables); }));
    ASSERT_TRUE(Pump([] { return Shown(kMask) && Shown(kHand); }));
    EXPECT_EQ(Find(std::string(kOverlay) + "/Chat Bubble/Title").GetComponent<Text>()->text,
              "General Pell: the order");
    EXPECT_EQ(ProblemsUnderTheOverlay(kOverlay), "");
    EXPECT_EQ(ServerSteps(), (JsonObject{{"0", "stop"}, {"101", "stop"}, {"102", "stop"}, {"103", "start"}}));
    // The window's other parts lie under the overlay: a tap on its title is blocked.
    PlayerInput::Tap(Find(std::string(kDetails) + "/Title"));
    ASSERT_TRUE(Pump([this] { return ServerTutorial("blockers") == JsonNode(3); }));
    EXPECT_TRUE(Shown(kDetails));

    ASSERT_TRUE(PlayerInput::Tap(attack));
    EXPECT_FALSE(Shown(kDetails));
    EXPECT_EQ(attack.Parent(), PlayerInput::Find(kDetails)) << "Attack is back in its window";
    ASSERT_TRUE(Pump([this] { return ServerSteps().contains("104"); }));
    EXPECT_EQ(
        ServerSteps(),
        (JsonObject{{"0", "stop"}, {"101", "stop"}, {"102", "stop"}, {"103", "stop"}, {"104", "start"}}));
    ASSERT_TRUE(Pump([] { return Shown(std::string(kOverlay) + "/Chat Bubble"); }));
    EXPECT_EQ(Find(std::string(kOverlay) + "/Chat Bubble/Title").GetComponent<Text>()->text,
              "General Pell: fire!");

    // The armies fire until the castle falls; the main scene follows with the chosen side.
    ASSERT_TRUE(Pump([manager] { return manager->CastleHealth < 100; }, kBattle)) << "no shot hit the castle";
    ASSERT_TRUE(MainSceneLoaded());
    EXPECT_TRUE(Settings::Instance().HasKey(IntroTutorial::kFinishedKey));
    EXPECT_EQ(ServerSteps().at("104"), "stop");
    ASSERT_TRUE(Game::Instance().m_User);
    EXPECT_EQ(Game::Instance().m_User->PlayerSide, PlayerSide::South);
    EXPECT_EQ(ServerSide(), 2);
    // The animation's start and finish went to the server's metric.
    EXPECT_TRUE(Pump([this] {
        return dev.Requests("city.trackingHandler.tutorialAnimation") ==
               JsonArray{JsonObject{{"state", "start"}}, JsonObject{{"state", "finish"}}};
    })) << boost::json::serialize(dev.Requests("city.trackingHandler.tutorialAnimation"));
}

TEST_F(IntroBattleTapsTest, TheDevelopersSkipEndsTheIntroAtItsStepAndTheMainSceneFollows) {
    ScopedFixtureFile newPlayer{"scenarios/new-player.json", "new-player.json"};
    // The developers' skip shows in a debug build that plays on the staging server: here the
    // local server stands for it.
    ScopedStagingServer staging{dev.Info().host};
    StartIntro();
    ASSERT_TRUE(Pump([] { return Shown(kSideWindow); }, std::chrono::seconds(30)));
    ASSERT_TRUE(Pump([this] { return TermsIn(); }));
    // The start scene's splash may still lie over the window for a frame or two: the tap comes once
    // the button is in front, as a player's would.
    SceneObject& north = Find(std::string(kSideWindow) + "/North");
    ASSERT_TRUE(Pump([&north] { return PlayerInput::TapIfReached(north); }));
    const std::string skip = std::string(kOverlay) + "/Skip";
    ASSERT_TRUE(Pump([&skip] { return Shown(skip); }));
    EXPECT_EQ(ProblemsUnderTheOverlay(kOverlay), "");
    ASSERT_TRUE(Pump([this] { return ServerSteps().contains("101"); }));
    ASSERT_TRUE(PlayerInput::Tap(Find(skip)));
    ASSERT_TRUE(Pump([this] { return ServerTutorial("skipped") == JsonNode(101); }))
        << boost::json::serialize(ServerTutorial("skipped"));
    ASSERT_TRUE(MainSceneLoaded());
    EXPECT_TRUE(Settings::Instance().HasKey(IntroTutorial::kFinishedKey));
    EXPECT_EQ(Game::Instance().m_User->PlayerSide, PlayerSide::North);
}

TEST_F(IntroBattleTapsTest, ARefusedSideKeepsTheWindow) {
    ScopedFixtureFile newPlayer{"scenarios/new-player.json", "new-player.json"};
    dev.Reply(OnboardingRequests::SetSideRoute, JsonObject{{"code", 500}, {"msg", JsonObject{}}});
    StartIntro();
    ASSERT_TRUE(Pump([] { return Shown(kSideWindow); }, std::chrono::seconds(30)));
    SceneObject& north = Find(std::string(kSideWindow) + "/North");
    // One tap: the refusal makes the button take taps again, and a second tap would meet the server's
    // own answer rather than the scripted refusal.
    ASSERT_TRUE(Pump([&north] { return PlayerInput::TapIfReached(north); }));
    ASSERT_TRUE(Pump([this] { return !dev.Requests(OnboardingRequests::SetSideRoute).empty(); }));
    EXPECT_EQ(dev.Requests(OnboardingRequests::SetSideRoute).size(), 1u);
    ASSERT_TRUE(Pump([] {
        const auto* window = FindObjectOfType<UIModalChoosePlayerSideFullscreenIntro>(true);
        return window != nullptr && !window->IsPending();
    }));
    EXPECT_TRUE(Shown(kSideWindow));
    EXPECT_TRUE(GameIntroManager::Instance()->marchManager().Marches().empty());
    EXPECT_FALSE(Settings::Instance().HasKey(UIModalChoosePlayerSideFullscreenIntro::kDisplayedSetting));
    EXPECT_TRUE(north.GetComponent<Button>()->interactable) << "the player can tap again";
    EXPECT_EQ(ServerSide(), 0);
}

TEST_F(IntroBattleTapsTest, APlayerWhoseIntroIsDoneGoesStraightOnToTheMainScene) {
    Settings::Instance().SetInt(IntroTutorial::kFinishedKey, 1);
    StartIntro();
    ASSERT_TRUE(MainSceneLoaded());
    EXPECT_TRUE(dev.Requests(OnboardingRequests::SetSideRoute).empty());
}

}  // namespace
}  // namespace bluegray::integration

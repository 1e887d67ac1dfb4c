// The side choice and the city tutorial as a new player meets them against the local server: the
// full-screen selector after loading (passing the layout check), a tap on a side sends "setSide"
// once and starts the tutorial with the HUD hidden and the adviser speaking, each tap on the bubble
// where the hand points advances the graph until the tutorial is completed, every step reported to
// the server in order (the monster's step on the map among them: the server places the monster, a
// tap on it opens its popup); a tap on the overlay reports one blocker; a player with a side gets the
// tutorial at once, and the fixture's advanced player none at all.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game/game_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/text/constants.hpp"
#include "hud/quests/recommended_quest.hpp"
#include "hud/queues/ui_component_new_queue_display.hpp"
#include "integration/game_root_fixture.hpp"
#include "integration/hud_game_fixture.hpp"
#include "map/ports/map_view_port.hpp"
#include "model/ports/tutorial_port.hpp"
#include "model/state/game.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/store/settings.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "platform/widgets/screen.hpp"
#include "tutorial/city/game_tutorial.hpp"
#include "tutorial/city/game_tutorial_steps.hpp"
#include "tutorial/onboarding/onboarding_requests.hpp"
#include "tutorial/side/ui_modal_choose_player_side_fullscreen.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/core/layout_check.hpp"
#include "ui/core/main_ui_view.hpp"
#include "ui/ports/map_port.hpp"
#include "ui/screens/screen_manager.hpp"

namespace bluegray::integration {
namespace {

using tutorial::GameTutorial;
using tutorial::OnboardingRequests;
using tutorial::UIModalChoosePlayerSideFullscreen;

class TutorialReachedTest : public GameRootTest {
  protected:
    void StartGame() {
        Screen::SetSize(1080, 1920);
        MakeRoot([this](GameRootOptions& options) { options.localizationOrigin = LocalizationOrigin(); });
        root->Start();
    }
    bool Loaded() {
        return Pump([] {
            const MainUIView* hud = MainUIView::Find();
            return LoadedGame::TakesTaps() && hud != nullptr;
        });
    }
    static std::string Current() {
        const ScreenManager* screens = ScreenManager::Find();
        const BaseScreen* current = screens != nullptr ? screens->Current.Get() : nullptr;
        return current != nullptr ? current->Object().Name() : std::string();
    }
    UIModalChoosePlayerSideFullscreen* ShownSelector() {
        if (!Pump([] {
                const ScreenManager* screens = ScreenManager::Find();
                return Current() == UIModalChoosePlayerSideFullscreen::kScreenName &&
                       !screens->IsChangePending() && !screens->Current.Get()->IsTransitioning();
            }))
            return nullptr;
        return dynamic_cast<UIModalChoosePlayerSideFullscreen*>(ScreenManager::Find()->Current.Get());
    }
    std::vector<std::string> Bodies(const char* route) const {
        std::vector<std::string> lines;
        for (const JsonNode& body : dev.Requests(route)) lines.push_back(boost::json::serialize(body));
        return lines;
    }
    static std::string Step(int step, const char* state) {
        return R"({"onboardingType":6,"onboardingStep":)" + std::to_string(step) + R"(,"state":")" + state +
               "\"}";
    }
    static float Alpha(const char* hudPart) {
        SceneObject* part = PlayerInput::Find(std::string("Interface/Main UI/") + hudPart);
        if (part == nullptr) return -1;
        return CanvasGroup::For(*part).alpha;
    }
    // The bubble has come in and shows the hand: the graph waits for a tap on it.
    bool BubbleWaitsForTap(GameTutorial& tutorial) {
        const bool waits = Pump(
            [&] {
                SceneObject* bubble = tutorial.GetBubbleButton();
                SceneObject* hand = tutorial.CurrentHandIndicator();
                return bubble != nullptr && bubble->ActiveInHierarchy() && tutorial.BubbleIsVisible() &&
                       !tutorial.IsHiding() && hand != nullptr && hand->Parent() == bubble &&
                       tutorial._ownGroup.Get()->alpha >= 1.f;
            },
            std::chrono::seconds(20));
        if (!waits) {
            SceneObject* bubble = tutorial.GetBubbleButton();
            ADD_FAILURE() << "state " << tutorial.Graph().CurrentState() << ", bubble shown "
                          << (bubble != nullptr && bubble->ActiveInHierarchy()) << ", visible "
                          << tutorial.BubbleIsVisible() << ", hiding " << tutorial.IsHiding() << ", hand "
                          << (tutorial.CurrentHandIndicator() != nullptr) << ", alpha "
                          << tutorial._ownGroup.Get()->alpha;
        }
        return waits;
    }
    // Taps the bubble once the step `state` shows its words (they begin with `words`).
    bool TapBubbleFrom(GameTutorial& tutorial, const std::string& state, const std::string& words) {
        if (!BubbleWaitsForTap(tutorial)) return false;
        if (!Pump([&] {
                return tutorial.Graph().CurrentState() == state &&
                       tutorial._chatBubbleBody.Get()->text.rfind(words, 0) == 0;
            })) {
            ADD_FAILURE() << state << " shows: " << tutorial._chatBubbleBody.Get()->text;
            return false;
        }
        return PlayerInput::TapIfReached(*tutorial.GetBubbleButton());
    }
    // The tutorial's own pieces pass the layout check (what they cover is meant to be covered).
    std::string TutorialLayoutProblems() {
        return SettledLayoutProblems([](const LayoutProblem& problem) {
            return problem.Line().rfind("Interface/Game Tutorial/", 0) == 0;
        });
    }
};

TEST_F(TutorialReachedTest, ANewPlayerChoosesASideAndIsLedThroughTheTutorialToItsEnd) {
    ScopedFixtureFile newPlayer{"scenarios/new-player.json", "new-player.json"};
    StartGame();
    ASSERT_TRUE(Loaded());
    UIModalChoosePlayerSideFullscreen* selector = ShownSelector();
    ASSERT_NE(selector, nullptr) << "current: " << Current();
    EXPECT_EQ(SettledLayoutProblemsUnder(UIModalChoosePlayerSideFullscreen::kScreenName), "");
    ASSERT_TRUE(Ports::Get<TutorialPort>().IsTutorialActive())
        << "toasts wait while the tutorial is not done";

    // A double tap sends one choice.
    ASSERT_TRUE(PlayerInput::Tap(selector->_northSideButton.Get()->Object()));
    PlayerInput::Tap(selector->_northSideButton.Get()->Object());
    ASSERT_TRUE(Pump([&] { return dev.State().at("tutorial").at("side").as_int64() == 1; }));
    EXPECT_EQ(Bodies(OnboardingRequests::SetSideRoute), std::vector<std::string>{R"({"side":1})"});
    ASSERT_TRUE(Pump([] { return Game::Instance().m_User->PlayerSide == PlayerSide::North; }));
    EXPECT_EQ(Settings::Instance().GetString(UIModalChoosePlayerSideFullscreen::kDisplayedSetting), "true");

    GameTutorial* tutorial = GameTutorial::Instance();
    ASSERT_NE(tutorial, nullptr);
    ASSERT_TRUE(Pump([&] { return tutorial->IsActive(); }));
    EXPECT_TRUE(GameManager::isOnboardingActive);
    EXPECT_EQ(Alpha("User Header"), 0.f);
    EXPECT_EQ(Alpha("Bottom Menu"), 0.f);
    EXPECT_TRUE(Pump([&] { return tutorial->Graph().CurrentState() == "AdvisorFirstMessage"; }))
        << tutorial->Graph().CurrentState();
    // The HUD's advisers follow the side chosen; the queue display is unfolded for the steps.
    const UIComponentRecommendedQuest* recommended = UIComponentRecommendedQuest::Find();
    ASSERT_TRUE(recommended != nullptr && recommended->_advisor.Get() != nullptr);
    EXPECT_EQ(recommended->_advisor.Get()->spriteName, "1_advisor_circle");
    const UIComponentNewQueueDisplay* queues = UIComponentNewQueueDisplay::Find();
    ASSERT_NE(queues, nullptr);
    EXPECT_FALSE(queues->IsCollapsed());
    ASSERT_TRUE(BubbleWaitsForTap(*tutorial));
    EXPECT_EQ(TutorialLayoutProblems(), "");

    ASSERT_TRUE(TapBubbleFrom(*tutorial, "AdvisorFirstMessage", "Welcome, Commander! The war"));
    // The north's words; the step reveals the resources and the player's header.
    ASSERT_TRUE(TapBubbleFrom(*tutorial, "NextInstructions",
                              "Up top you see our supplies and your portrait. The Union"));
    // Revealed in full, or to 0.9 when the queue display's reveal comes first (the reveal's target
    // follows the part named last).
    EXPECT_TRUE(Pump([] { return Alpha("User Header") >= 0.9f; })) << Alpha("User Header");

    // The monster: its step asks the server for it, the map opens where the server placed it, and
    // the map's touches reach the monster's tile alone; a tap on it opens its popup and the city
    // comes back.
    ASSERT_TRUE(TapBubbleFrom(*tutorial, "AttackMonsterMessage", "A band of marauders camps"));
    ASSERT_TRUE(
        Pump([&] { return tutorial->Graph().CurrentState() == "TapOnMonster"; }, std::chrono::seconds(20)))
        << tutorial->Graph().CurrentState() << ": spawned "
        << tutorial::GameTutorialSteps::HasMonsterSpawned() << ", city shown "
        << GameManager::Instance()->IsCityViewActive() << " in city " << GameManager::inCityView << " view "
        << (GameManager::ActiveView.Get() ? GameManager::ActiveView.Get()->Name() : "none") << ", grid "
        << Ports::Get<MapViewPort>().IsGridLive() << ", at "
        << Game::Instance().ClosestLowLevelMonsterPosition.x << ","
        << Game::Instance().ClosestLowLevelMonsterPosition.y << ", tile "
        << (Ports::Get<MapViewPort>().ClosestLowLevelMonster().tile != nullptr) << ", level "
        << Ports::Get<MapViewPort>().ClosestLowLevelMonster().monsterLevel << ", server "
        << boost::json::serialize(dev.State().at("tutorial"));
    const auto monster = dev.State().at("tutorial").at("monster");
    EXPECT_EQ(Settings::Instance().GetInt("OnboardingMonsterSpanedX"), monster.at("x").as_int64());
    const MapViewPort::MonsterTile tile = Ports::Get<MapViewPort>().ClosestLowLevelMonster();
    ASSERT_NE(tile.tile, nullptr);
    EXPECT_EQ(tile.monsterLevel, 1);
    EXPECT_FALSE(GameManager::inCityView);
    EXPECT_EQ(Ports::Get<MapPort>().ActiveKingdomTile(), tile.tile);
    // The bubble slides away first.
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(*tile.tile); })) << [&] {
        const SceneObject* top = PlayerInput::TopmostAt(PlayerInput::ScreenCenter(*tile.tile));
        return top != nullptr ? top->Path() : std::string("nothing");
    }();
    EXPECT_TRUE(Pump([] { return Current() == "Map Modals"; })) << Current();
    EXPECT_TRUE(Pump([&] { return tutorial->Graph().CurrentState() == "FinalMessage1"; }))
        << tutorial->Graph().CurrentState();
    EXPECT_TRUE(Pump([] { return GameManager::inCityView && Current() != "Map Modals"; }));
    ASSERT_TRUE(TapBubbleFrom(*tutorial, "FinalMessage1", "Below are your buildings"));
    ASSERT_TRUE(
        TapBubbleFrom(*tutorial, "FinalMessage2", "The town is yours now, Commander. For the Union!"));

    ASSERT_TRUE(Pump([&] { return !tutorial->IsActive(); }));
    EXPECT_EQ(Settings::Instance().GetInt(Constants::NEWCITY_TUTORIAL_FINISHED), 1);
    EXPECT_FALSE(GameManager::isOnboardingActive);
    EXPECT_FALSE(Ports::Get<TutorialPort>().IsTutorialActive());
    EXPECT_TRUE(Pump([] { return Alpha("Bottom Menu") == 1.f; }));
    const std::vector<std::string> expected = {
        Step(0, "start"),
        Step(0, "stop"),
        Step(1, "start"),
        Step(1, "stop"),
        Step(19, "start"),
        Step(19, "stop"),
        R"({"onboardingType":6,"onboardingStep":13,"state":"start","spawnMonster":true})",
        Step(13, "stop"),
        Step(14, "start"),
        Step(14, "stop"),
        Step(22, "start"),
        Step(22, "stop"),
        Step(23, "start"),
        Step(23, "stop"),
    };
    EXPECT_TRUE(Pump([&] { return Bodies(OnboardingRequests::OnboardingRoute) == expected; }))
        << boost::json::serialize(dev.Requests(OnboardingRequests::OnboardingRoute));
}

TEST_F(TutorialReachedTest, APlayerWithASideGetsTheTutorialAtOnceAndATapOutsideTheBubbleReportsOneBlocker) {
    ScopedFixtureFile newPlayer{"scenarios/new-player-north.json", "new-player.json"};
    StartGame();
    ASSERT_TRUE(Loaded());
    GameTutorial* tutorial = GameTutorial::Instance();
    ASSERT_NE(tutorial, nullptr);
    ASSERT_TRUE(Pump([&] { return tutorial->IsActive(); }));
    EXPECT_NE(Current(), UIModalChoosePlayerSideFullscreen::kScreenName);
    ASSERT_TRUE(BubbleWaitsForTap(*tutorial));

    // Two quick taps on the hidden HUD land on the dim overlay: one blocker, at the step last
    // reported.
    SceneObject* overlay = tutorial->GetOverlayButton();
    SceneObject* header = PlayerInput::Find("Interface/Main UI/User Header");
    ASSERT_TRUE(overlay != nullptr && header != nullptr);
    ASSERT_EQ(PlayerInput::TopmostAt(PlayerInput::ScreenCenter(*header)), overlay);
    PlayerInput::Tap(*header);
    PlayerInput::Tap(*header);
    const std::string blocker =
        R"({"onboardingType":6,"onboardingStep":1,"userId":1001,"blocker":"blocker"})";
    ASSERT_TRUE(Pump([&] {
        for (const std::string& body : Bodies(OnboardingRequests::OnboardingRoute))
            if (body == blocker) return true;
        return false;
    })) << boost::json::serialize(dev.Requests(OnboardingRequests::OnboardingRoute));
    int blockers = 0;
    for (const std::string& body : Bodies(OnboardingRequests::OnboardingRoute))
        blockers += body == blocker ? 1 : 0;
    EXPECT_EQ(blockers, 1);
    EXPECT_EQ(tutorial->Graph().CurrentState(), "AdvisorFirstMessage") << "a blocked tap leads nowhere";
}

TEST_F(TutorialReachedTest, TheFixturesAdvancedPlayerSeesNoTutorialAndItIsMarkedCompleted) {
    StartGame();
    ASSERT_TRUE(Loaded());
    ASSERT_TRUE(Pump([] { return Settings::Instance().GetInt(Constants::NEWCITY_TUTORIAL_FINISHED) == 1; }));
    GameTutorial* tutorial = GameTutorial::Instance();
    ASSERT_NE(tutorial, nullptr);
    EXPECT_FALSE(tutorial->IsActive());
    EXPECT_NE(Current(), UIModalChoosePlayerSideFullscreen::kScreenName);
    EXPECT_TRUE(dev.Requests(OnboardingRequests::OnboardingRoute).empty());
    EXPECT_TRUE(dev.Requests(OnboardingRequests::SetSideRoute).empty());
}

}  // namespace
}  // namespace bluegray::integration

// The side choice and the city tutorial as a new player meets them against the local server: the
// full-screen selector after loading (passing the layout check), a tap on a side sends "setSide"
// once and starts the tutorial with the HUD hidden and the adviser speaking, each tap on the bubble
// where the hand points advances the graph; the farm and the barracks are built by taps on what the
// tutorial lifts above its overlay (the free tile, the build menu's entry, the construction's
// start), the server puts each up and the step's key is written; the training (the barracks, the
// troop, the train button) and its free speed-up from the queue row follow, then the monster's
// step on the map (the server places the monster, the march beats it) and the chapter book's
// claim, until the tutorial is completed, every step reported to the server in order. A player who
// stops after the farm comes back at the barracks, one who stops with the training running at its
// speed-up, one who leaves before a building's answer came at the step after it, one who leaves while
// the farm or the barracks is being built (in a world where they take an hour) at the wait for it,
// which ends with the server's clock; a tap on the overlay reports one blocker; a player with a
// side gets the tutorial at once, and the fixture's advanced player none at all.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "city/ports/city_screens.hpp"
#include "core/game/game_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/text/constants.hpp"
#include "hud/quests/recommended_quest.hpp"
#include "hud/queues/ui_component_new_queue_display.hpp"
#include "integration/city/city_taps_fixture.hpp"
#include "integration/support/game_root_fixture.hpp"
#include "integration/support/loaded_game_fixture.hpp"
#include "map/ports/map_view_port.hpp"
#include "marches/ports/march_slots_port.hpp"
#include "model/ports/tutorial_port.hpp"
#include "model/state/game.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/store/settings.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/screen.hpp"
#include "tutorial/city/game_tutorial.hpp"
#include "tutorial/city/game_tutorial_steps.hpp"
#include "tutorial/fsm/fsm_graph.hpp"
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
using tutorial::GameTutorialSteps;
using tutorial::NewIntroTutorialStep;
using tutorial::OnboardingRequests;
using tutorial::UIModalChoosePlayerSideFullscreen;

class TutorialReachedTest : public CityTapsTest {
  protected:
    void StartGame() {
        Screen::SetSize(1080, 1920);
        LoadedGameTest::StartGame();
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
    bool InState(GameTutorial& tutorial, const std::string& state) {
        const bool reached = Pump([&] { return tutorial.Graph().CurrentState() == state; });
        if (!reached) ADD_FAILURE() << "in " << tutorial.Graph().CurrentState() << ", not " << state;
        return reached;
    }
    // A tap once the object stands still under the finger and the screens are settled: the city
    // slides to the tile it lifts, and a tap on a moving view is a drag.
    ::testing::AssertionResult TapWhenStill(SceneObject& object) {
        Vector2 last = PlayerInput::ScreenCenter(object);
        int still = 0;
        const bool settled = Pump([&] {
            const Vector2 now = PlayerInput::ScreenCenter(object);
            const bool calm = now.x == last.x && now.y == last.y && !Screens()->IsChangePending();
            still = calm ? still + 1 : 0;
            last = now;
            return still >= 3;
        });
        if (!settled) return ::testing::AssertionFailure() << object.Path() << " never settles";
        if (!OnTop(object) || !PlayerInput::TapIfReached(object))
            return ::testing::AssertionFailure() << "on top of " << object.Path() << ": " << Topmost(object);
        return ::testing::AssertionSuccess() << object.Path();
    }
    static bool ServerHasBuilding(const JsonObject& state, std::int64_t type) {
        for (const JsonNode& entry : state.at("buildings").as_array())
            if (entry.is_array() && entry.as_array().size() >= 2 && entry.as_array()[1] == type) return true;
        return false;
    }
    // A building step by taps: the adviser's words, the free tile lifted with the hand and the
    // small bubble on it, the build menu's entry of the building, the construction's start; the
    // server puts the building up (its clock moved on when the construction is not free) and the
    // step's key is written.
    void BuildByTaps(GameTutorial& tutorial, const std::string& step, const std::string& words,
                     std::int64_t type, const std::string& entry, NewIntroTutorialStep key) {
        StartBuildingByTaps(tutorial, step, words, entry);
        if (HasFatalFailure()) return;
        if (!Pump([&] { return ServerHasBuilding(dev.State(), type); }, std::chrono::seconds(5)))
            dev.AdvanceClock(24 * 3600);
        ASSERT_TRUE(Pump([&] { return GameTutorialSteps::IsDone(key); }))
            << "in " << tutorial.Graph().CurrentState() << ", server "
            << boost::json::serialize(dev.State().at("buildings"));
        EXPECT_TRUE(ServerHasBuilding(dev.State(), type));
        EXPECT_EQ(Settings::Instance().GetInt(GameTutorialSteps::Key(key)), 1);
    }
    // The building step's taps up to the construction's start.
    void StartBuildingByTaps(GameTutorial& tutorial, const std::string& step, const std::string& words,
                             const std::string& entry) {
        ASSERT_TRUE(TapBubbleFrom(tutorial, step + "Message", words));
        ASSERT_TRUE(InState(tutorial, step + "Tile"));
        SceneObject* tile = fsm::AsObject(tutorial.Graph().Variable("tile"));
        ASSERT_NE(tile, nullptr) << "no free tile lifted";
        EXPECT_EQ(
            tutorial.CurrentHandIndicator() != nullptr ? tutorial.CurrentHandIndicator()->Parent() : nullptr,
            tile);
        ASSERT_NE(tutorial.ActiveSmallBubble(), nullptr);
        EXPECT_EQ(tutorial.ActiveSmallBubble()->Parent(), tile);
        // The bubble hangs below a tile in the screen's top quarter and stands above any other.
        const bool topQuarter =
            PlayerInput::ScreenCenter(*tile).y > 0.75f * static_cast<float>(Screen::height());
        EXPECT_EQ(tutorial.ActiveSmallBubble()->GetComponent<RectTransform>()->anchorMin.y,
                  topQuarter ? 0.f : 1.f)
            << "tile at " << PlayerInput::ScreenCenter(*tile).y;
        EXPECT_EQ(TutorialLayoutProblems(), "");
        ASSERT_TRUE(TapWhenStill(*tile));
        ASSERT_TRUE(Showing(city_screens::BuildMenu)) << Current();
        ASSERT_TRUE(InState(tutorial, step + "Item"));
        EXPECT_EQ(tutorial.ActiveSmallBubble(), nullptr) << "the tile's bubble goes with the menu";
        SceneObject* item = fsm::AsObject(tutorial.Graph().Variable("item"));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->Name(), entry);
        ASSERT_TRUE(TapWhenStill(*item));
        ASSERT_TRUE(Showing(city_screens::UpgradeRequirements)) << Current();
        ASSERT_TRUE(InState(tutorial, step + "Start"));
        SceneObject* start = fsm::AsObject(tutorial.Graph().Variable("start"));
        ASSERT_NE(start, nullptr);
        ASSERT_TRUE(Pump([&] {
            const Button* button = start->GetComponent<Button>();
            return button != nullptr && button->interactable;
        }));
        ASSERT_TRUE(TapWhenStill(*start));
    }
    // The training by taps: the barracks' tile, lifted with the small bubble on it, opens the
    // barracks; the first tier's infantry, lifted next, is chosen, and the training panel's train
    // button, lifted in turn, sends the training.
    void TrainByTaps(GameTutorial& tutorial) {
        ASSERT_TRUE(TapBubbleFrom(tutorial, "TrainTroopsMessage", "Barracks stand, Commander"));
        ASSERT_TRUE(InState(tutorial, "TrainTroopsBarracks"));
        SceneObject* barracks = fsm::AsObject(tutorial.Graph().Variable("tile"));
        ASSERT_NE(barracks, nullptr) << "no barracks lifted";
        ASSERT_NE(tutorial.ActiveSmallBubble(), nullptr);
        EXPECT_EQ(tutorial.ActiveSmallBubble()->Parent(), barracks);
        ASSERT_TRUE(TapWhenStill(*barracks));
        ASSERT_TRUE(InState(tutorial, "SelectTroopLifted")) << Current();
        SceneObject* troop = fsm::AsObject(tutorial.Graph().Variable("troop"));
        ASSERT_NE(troop, nullptr);
        EXPECT_EQ(troop->Name(), "Troop 1");
        ASSERT_TRUE(TapWhenStill(*troop));
        ASSERT_TRUE(InState(tutorial, "TapOnTrainButtonLifted"));
        SceneObject* train = fsm::AsObject(tutorial.Graph().Variable("train"));
        ASSERT_NE(train, nullptr);
        ASSERT_TRUE(Pump([&] {
            const Button* button = train->GetComponent<Button>();
            return button != nullptr && button->interactable;
        }));
        ASSERT_TRUE(TapWhenStill(*train));
        ASSERT_TRUE(Pump([&] { return dev.Requests("city.cityHandler.startTrain").size() == 1; }));
        const JsonObject training = dev.Requests("city.cityHandler.startTrain")[0].as_object();
        EXPECT_EQ(training.at("tier"), JsonNode(1));
        EXPECT_EQ(training.at("type"), JsonNode(1));
    }
    // The speed-up window by taps: the adviser's words, then the queue display's training row,
    // whose button, lifted, opens the window, where the tutorial offers the free speed-up.
    void OpenTheFreeSpeedUpByTaps(GameTutorial& tutorial) {
        ASSERT_TRUE(TapBubbleFrom(tutorial, "SpeedUpTrainMessage", "Training takes time"));
        EXPECT_FALSE(GameTutorialSteps::IsDone(NewIntroTutorialStep::TrainTroops));
        ASSERT_TRUE(InState(tutorial, "SpeedUpQueueRowLifted"));
        SceneObject* speedup = fsm::AsObject(tutorial.Graph().Variable("speedup"));
        ASSERT_NE(speedup, nullptr);
        EXPECT_EQ(speedup->Name(), "Action Button");
        ASSERT_TRUE(TapWhenStill(*speedup));
        ASSERT_TRUE(InState(tutorial, "TapOnFreeSpeedUp")) << Current();
        EXPECT_EQ(speedup->Layer(), speedup->Parent()->Layer())
            << "the queue row's button is back in its row";
    }
    // The first steps of a new player of the north by taps: the greeting, the farm, the barracks
    // and the training, which leaves the tutorial at the speed-up's words.
    void UpToTheSpeedUpByTaps(GameTutorial& tutorial) {
        ASSERT_TRUE(TapBubbleFrom(tutorial, "AdvisorFirstMessage", "Welcome, Commander! The war"));
        ASSERT_TRUE(TapBubbleFrom(tutorial, "NextInstructions", "Up top you see our supplies"));
        BuildByTaps(tutorial, "BuildFarm", "Our people need food", 6, "FARM",
                    NewIntroTutorialStep::BuildFarm);
        if (HasFatalFailure()) return;
        BuildByTaps(tutorial, "BuildBarrack", "A town needs soldiers", 10, "BARRACKS",
                    NewIntroTutorialStep::BuildBarrack);
        if (HasFatalFailure()) return;
        TrainByTaps(tutorial);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(InState(tutorial, "SpeedUpTrainMessage"));
    }
    // The speed-up by taps: the windows go, the queue display shows the training, whose row's
    // button, lifted, opens the speed-up window; its free button on the owned ten-minute speed-up
    // uses it, the server finishes the training, and the step's key is written.
    void SpeedUpByTaps(GameTutorial& tutorial) {
        OpenTheFreeSpeedUpByTaps(tutorial);
        if (HasFatalFailure()) return;
        SceneObject* free = fsm::AsObject(tutorial.Graph().Variable("free"));
        ASSERT_NE(free, nullptr);
        ASSERT_TRUE(TapWhenStill(*free));
        ASSERT_TRUE(Pump([&] { return GameTutorialSteps::IsDone(NewIntroTutorialStep::TrainTroops); }))
            << tutorial.Graph().CurrentState();
        const JsonArray used = dev.Requests("city.cityHandler.useItem");
        ASSERT_EQ(used.size(), 1u);
        EXPECT_EQ(boost::json::value_to<std::string>(used[0].as_object().at("speedUpType")), "train")
            << boost::json::serialize(used[0]);
        EXPECT_TRUE(Pump([] { return !GameManager::isTrainingTroopsInProgress; }));
        EXPECT_EQ(Settings::Instance().GetInt("GameTutorialTrainTroops"), 1);
    }
    // The program ends and starts again on the same data folder, as a player who leaves and comes
    // back; the server keeps the player's state.
    void ComeBack(const std::function<void()>& whileAway = {}) {
        EndGame();
        Settings::ResetInstance();
        if (whileAway) whileAway();
        Game::Instance().ResetGameData();
        Game::Instance().m_User = nullptr;
        Game::Instance().GameLoaded = false;
        InterfaceBlocking::Instance().Reset();
        ASSERT_TRUE(dev.EndSessions(std::chrono::seconds(30)));
        engine = std::make_unique<Engine>();
        StartGame();
        ASSERT_TRUE(Loaded());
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
    EXPECT_TRUE(Game::Instance().ChapterBookTaskCounters.empty()) << "no other player's task progress";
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

    BuildByTaps(*tutorial, "BuildFarm", "Our people need food", 6, "FARM", NewIntroTutorialStep::BuildFarm);
    if (HasFatalFailure()) return;
    BuildByTaps(*tutorial, "BuildBarrack", "A town needs soldiers", 10, "BARRACKS",
                NewIntroTutorialStep::BuildBarrack);
    if (HasFatalFailure()) return;

    TrainByTaps(*tutorial);
    if (HasFatalFailure()) return;
    SpeedUpByTaps(*tutorial);
    if (HasFatalFailure()) return;

    // The monster: its step asks the server for it, the map opens where the server placed it, and
    // the mask dims the map around the monster, with the hand and a small bubble at the opening;
    // a tap there opens its popup and the city comes back.
    ASSERT_TRUE(TapBubbleFrom(*tutorial, "AttackMonsterMessage", "A wraith haunts the road"));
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
    SceneObject* opening = tutorial->GetMaskButtonObject();
    ASSERT_NE(opening, nullptr);
    ASSERT_TRUE(Pump([&] { return opening->ActiveInHierarchy(); }));
    ASSERT_NE(tutorial->CurrentHandIndicator(), nullptr);
    EXPECT_EQ(tutorial->CurrentHandIndicator()->Parent(), opening->Parent())
        << "the hand points at the opening";
    ASSERT_NE(tutorial->ActiveSmallBubble(), nullptr);
    EXPECT_EQ(tutorial->ActiveSmallBubble()->Parent(), opening);
    EXPECT_EQ(tutorial->_advisorBubbleText.Get()->text, "Tap the wraith.");
    // The monster lies in the opening, undimmed: a tap on it reaches the opening (or its bubble).
    const SceneObject* top = PlayerInput::TopmostAt(PlayerInput::ScreenCenter(*tile.tile));
    while (top != nullptr && top != opening) top = top->Parent();
    EXPECT_EQ(top, opening);
    EXPECT_EQ(TutorialLayoutProblems(), "");
    // The bubble slides away first.
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(*opening); })) << [&] {
        const SceneObject* top = PlayerInput::TopmostAt(PlayerInput::ScreenCenter(*opening));
        return top != nullptr ? top->Path() : std::string("nothing");
    }();
    // The windows of the building steps have gone: the map takes the tap.
    EXPECT_TRUE(Pump([] { return Current() == "Map Modals"; })) << Current() << ", windows: " << [] {
        std::string names;
        for (const SceneObject* child : ScreenManager::Find()->Object().Children())
            if (child->ActiveInHierarchy()) names += child->Name() + ";";
        return names;
    }();
    // The popup's attack, lifted above the overlay, opens the troops window; its march, lifted
    // next, sends the march.
    ASSERT_TRUE(InState(*tutorial, "TapOnAttackButton"));
    SceneObject* attack = fsm::AsObject(tutorial->Graph().Variable("attack"));
    ASSERT_NE(attack, nullptr);
    ASSERT_TRUE(TapWhenStill(*attack));
    ASSERT_TRUE(InState(*tutorial, "TapOnMarchButton")) << Current() << [] {
        std::string texts;
        const BaseScreen* current = ScreenManager::Find()->Current.Get();
        if (current == nullptr) return texts;
        for (const Text* t : current->Object().GetComponentsInChildren<Text>(false)) texts += " | " + t->text;
        return texts;
    }();
    SceneObject* march = fsm::AsObject(tutorial->Graph().Variable("march"));
    ASSERT_NE(march, nullptr);
    ASSERT_TRUE(Pump([&] {
        const Button* button = march->GetComponent<Button>();
        return button != nullptr && button->interactable;
    }));
    ASSERT_TRUE(TapWhenStill(*march));
    ASSERT_TRUE(Pump([&] { return dev.Requests("city.cityHandler.startMarch").size() == 1; }));
    EXPECT_EQ(dev.Requests("city.cityHandler.startMarch")[0].as_object().at("onboarding"), JsonNode(true));
    ASSERT_TRUE(InState(*tutorial, "WaitForAttackToFinish"));
    EXPECT_FALSE(GameTutorialSteps::IsDone(NewIntroTutorialStep::MonsterAttack));
    // The march reaches the monster (its way out, not yet its way home, as a player waits for
    // it): the server clears its tile, and the step is done.
    const JsonArray out = dev.State().at("marches").at("out").as_array();
    ASSERT_EQ(out.size(), 1u);
    const double way = static_cast<double>(out[0].at("seconds").to_number<std::int64_t>());
    dev.AdvanceClock(way + 1);
    EXPECT_TRUE(Pump([&] { return GameTutorialSteps::IsDone(NewIntroTutorialStep::MonsterAttack); }))
        << tutorial->Graph().CurrentState() << " " << boost::json::serialize(dev.State().at("tutorial"));
    EXPECT_EQ(dev.State().at("marches").at("out").as_array().size(), 1u) << "the march is on its way home";
    // Back in town, the chapter book's widget, lifted, opens the book, whose first task (the farm,
    // which the server counted done when it went up) is claimed by its lifted claim button; the
    // server has the claim and the step's key is written. The march comes home meanwhile.
    ASSERT_TRUE(InState(*tutorial, "TapOnChapterBookLifted"));
    EXPECT_TRUE(Pump([] { return GameManager::inCityView && UnsettledCurrent() != "Map Modals"; }));
    SceneObject* book = fsm::AsObject(tutorial->Graph().Variable("book"));
    ASSERT_NE(book, nullptr);
    // The widget fades in first.
    ASSERT_TRUE(Pump([] { return Alpha("Chapter Book") >= 1.f; })) << Alpha("Chapter Book");
    dev.AdvanceClock(way + 1);
    ASSERT_TRUE(Pump([&] { return dev.State().at("marches").at("out").as_array().empty(); }));
    ASSERT_TRUE(Pump([] { return !Ports::Get<MarchSlotsPort>().HasActiveMarches(); }));
    EXPECT_TRUE(book->ActiveInHierarchy()) << "the lifted book stays shown";
    EXPECT_EQ(TutorialLayoutProblems(), "");
    ASSERT_TRUE(TapWhenStill(*book));
    ASSERT_TRUE(InState(*tutorial, "TapOnCollect")) << Current();
    SceneObject* collect = fsm::AsObject(tutorial->Graph().Variable("collect"));
    ASSERT_NE(collect, nullptr);
    EXPECT_EQ(collect->Parent()->Name(), "ChapterBook-1-Task-1");
    ASSERT_TRUE(TapWhenStill(*collect));
    ASSERT_TRUE(Pump([&] { return dev.Requests("city.chaptersHandler.collectTask").size() == 1; }));
    EXPECT_EQ(boost::json::serialize(dev.Requests("city.chaptersHandler.collectTask")[0]),
              R"({"chapterId":1,"taskId":1})");
    ASSERT_TRUE(Pump([&] { return GameTutorialSteps::IsDone(NewIntroTutorialStep::ChapterBookCollect); }))
        << tutorial->Graph().CurrentState();
    EXPECT_EQ(Settings::Instance().GetInt("GameTutorialChapterBookCollect"), 1);
    EXPECT_TRUE(Pump([&] { return tutorial->Graph().CurrentState() == "FinalMessage1"; }))
        << tutorial->Graph().CurrentState();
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
        Step(2, "start"),
        Step(2, "stop"),
        Step(3, "start"),
        Step(3, "stop"),
        Step(4, "start"),
        Step(4, "stop"),
        Step(5, "start"),
        Step(5, "stop"),
        Step(6, "start"),
        Step(6, "stop"),
        Step(7, "start"),
        Step(7, "stop"),
        Step(8, "start"),
        Step(8, "stop"),
        Step(9, "start"),
        Step(9, "stop"),
        Step(10, "start"),
        Step(10, "stop"),
        Step(11, "start"),
        Step(11, "stop"),
        Step(12, "start"),
        Step(12, "stop"),
        R"({"onboardingType":6,"onboardingStep":13,"state":"start","spawnMonster":true})",
        Step(13, "stop"),
        Step(14, "start"),
        Step(14, "stop"),
        Step(15, "start"),
        Step(15, "stop"),
        Step(16, "start"),
        Step(16, "stop"),
        Step(17, "start"),
        Step(17, "stop"),
        Step(18, "start"),
        Step(18, "stop"),
        Step(20, "start"),
        Step(20, "stop"),
        Step(21, "start"),
        Step(21, "stop"),
        Step(22, "start"),
        Step(22, "stop"),
        Step(23, "start"),
        Step(23, "stop"),
    };
    EXPECT_TRUE(Pump([&] { return Bodies(OnboardingRequests::OnboardingRoute) == expected; }))
        << boost::json::serialize(dev.Requests(OnboardingRequests::OnboardingRoute));
}

TEST_F(TutorialReachedTest, APlayerWithASideGetsTheTutorialAtOnceAndEachTapOutsideTheBubbleReportsABlocker) {
    ScopedFixtureFile newPlayer{"scenarios/new-player-north.json", "new-player.json"};
    StartGame();
    ASSERT_TRUE(Loaded());
    GameTutorial* tutorial = GameTutorial::Instance();
    ASSERT_NE(tutorial, nullptr);
    ASSERT_TRUE(Pump([&] { return tutorial->IsActive(); }));
    EXPECT_NE(UnsettledCurrent(), UIModalChoosePlayerSideFullscreen::kScreenName);
    ASSERT_TRUE(BubbleWaitsForTap(*tutorial));

    // Two quick taps on the hidden HUD land on the dim overlay: a blocker each, at the step last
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
        int seen = 0;
        for (const std::string& body : Bodies(OnboardingRequests::OnboardingRoute)) seen += body == blocker;
        return seen == 2;
    })) << boost::json::serialize(dev.Requests(OnboardingRequests::OnboardingRoute));
    int blockers = 0;
    for (const std::string& body : Bodies(OnboardingRequests::OnboardingRoute))
        blockers += body == blocker ? 1 : 0;
    EXPECT_EQ(blockers, 2);
    EXPECT_EQ(tutorial->Graph().CurrentState(), "AdvisorFirstMessage") << "a blocked tap leads nowhere";
}

TEST_F(TutorialReachedTest, APlayerWhoStopsAfterTheFarmComesBackToTheBarracksStep) {
    ScopedFixtureFile newPlayer{"scenarios/new-player-north.json", "new-player.json"};
    StartGame();
    ASSERT_TRUE(Loaded());
    GameTutorial* tutorial = GameTutorial::Instance();
    ASSERT_NE(tutorial, nullptr);
    ASSERT_TRUE(TapBubbleFrom(*tutorial, "AdvisorFirstMessage", "Welcome, Commander! The war"));
    ASSERT_TRUE(TapBubbleFrom(*tutorial, "NextInstructions", "Up top you see our supplies"));
    BuildByTaps(*tutorial, "BuildFarm", "Our people need food", 6, "FARM", NewIntroTutorialStep::BuildFarm);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(InState(*tutorial, "BuildBarrackMessage"));

    // The program ends with the barracks' words shown; the settings file stays.
    EndGame();
    Settings::ResetInstance();
    Game::Instance().ResetGameData();
    Game::Instance().m_User = nullptr;
    Game::Instance().GameLoaded = false;
    InterfaceBlocking::Instance().Reset();
    ASSERT_TRUE(dev.EndSessions(std::chrono::seconds(30)));
    engine = std::make_unique<Engine>();
    const std::size_t reported = dev.Requests(OnboardingRequests::OnboardingRoute).size();
    StartGame();
    ASSERT_TRUE(Loaded());
    tutorial = GameTutorial::Instance();
    ASSERT_NE(tutorial, nullptr);
    ASSERT_TRUE(Pump([&] { return tutorial->IsActive(); }));
    EXPECT_TRUE(GameTutorialSteps::IsDone(NewIntroTutorialStep::BuildFarm));
    EXPECT_FALSE(GameTutorialSteps::IsDone(NewIntroTutorialStep::BuildBarrack));
    // No greeting again: the barracks' words come at once, the supplies and the header shown.
    ASSERT_TRUE(BubbleWaitsForTap(*tutorial));
    EXPECT_EQ(tutorial->Graph().CurrentState(), "BuildBarrackMessage");
    EXPECT_TRUE(Pump([] { return Alpha("Resources Display") >= 0.9f && Alpha("User Header") >= 0.9f; }))
        << Alpha("Resources Display") << " " << Alpha("User Header");
    const JsonArray after = dev.Requests(OnboardingRequests::OnboardingRoute);
    ASSERT_GT(after.size(), reported);
    EXPECT_EQ(boost::json::serialize(after[reported]), Step(5, "start"));
    BuildByTaps(*tutorial, "BuildBarrack", "A town needs soldiers", 10, "BARRACKS",
                NewIntroTutorialStep::BuildBarrack);
}

// A player who stops with the training running comes back to its speed-up, not to the barracks.
TEST_F(TutorialReachedTest, APlayerWhoStopsWithTheTrainingRunningComesBackToItsSpeedUp) {
    ScopedFixtureFile newPlayer{"scenarios/new-player-north.json", "new-player.json"};
    StartGame();
    ASSERT_TRUE(Loaded());
    GameTutorial* tutorial = GameTutorial::Instance();
    ASSERT_NE(tutorial, nullptr);
    UpToTheSpeedUpByTaps(*tutorial);
    if (HasFatalFailure()) return;

    EndGame();
    Settings::ResetInstance();
    Game::Instance().ResetGameData();
    Game::Instance().m_User = nullptr;
    Game::Instance().GameLoaded = false;
    InterfaceBlocking::Instance().Reset();
    ASSERT_TRUE(dev.EndSessions(std::chrono::seconds(30)));
    engine = std::make_unique<Engine>();
    StartGame();
    ASSERT_TRUE(Loaded());
    tutorial = GameTutorial::Instance();
    ASSERT_NE(tutorial, nullptr);
    ASSERT_TRUE(Pump([&] { return tutorial->IsActive(); }));
    EXPECT_TRUE(GameTutorialSteps::IsDone(NewIntroTutorialStep::BuildBarrack));
    EXPECT_FALSE(GameTutorialSteps::IsDone(NewIntroTutorialStep::TrainTroops));
    SpeedUpByTaps(*tutorial);
    if (HasFatalFailure()) return;
    EXPECT_EQ(dev.Requests("city.cityHandler.startTrain").size(), 1u) << "no second training";
    EXPECT_TRUE(Pump([&] { return tutorial->Graph().CurrentState() == "AttackMonsterMessage"; }))
        << tutorial->Graph().CurrentState();
}

// A training that ends while the free speed-up is offered (the server's clock reaches its end
// before the player's tap) ends the speed-up step too: its "stop" is reported and the tutorial
// goes on to the monster.
TEST_F(TutorialReachedTest, ATrainingThatEndsWhileTheFreeSpeedUpIsOfferedEndsTheStep) {
    ScopedFixtureFile newPlayer{"scenarios/new-player-north.json", "new-player.json"};
    StartGame();
    ASSERT_TRUE(Loaded());
    GameTutorial* tutorial = GameTutorial::Instance();
    ASSERT_NE(tutorial, nullptr);
    UpToTheSpeedUpByTaps(*tutorial);
    if (HasFatalFailure()) return;
    OpenTheFreeSpeedUpByTaps(*tutorial);
    if (HasFatalFailure()) return;

    dev.AdvanceClock(24 * 3600);
    ASSERT_TRUE(Pump([&] { return GameTutorialSteps::IsDone(NewIntroTutorialStep::TrainTroops); }))
        << tutorial->Graph().CurrentState();
    EXPECT_TRUE(dev.Requests("city.cityHandler.useItem").empty()) << "no speed-up was used";
    EXPECT_TRUE(Pump([&] { return tutorial->Graph().CurrentState() == "AttackMonsterMessage"; }))
        << tutorial->Graph().CurrentState();
    const std::vector<std::string> reports = Bodies(OnboardingRequests::OnboardingRoute);
    const auto started = std::find(reports.begin(), reports.end(), Step(12, "start"));
    ASSERT_NE(started, reports.end());
    ASSERT_NE(started + 1, reports.end());
    EXPECT_EQ(*(started + 1), Step(12, "stop"));
}

// A player who leaves right after the tap that puts the farm up, then the barracks, before the
// server's answer has come and before the step's key was written, is neither greeted again nor asked
// to build it again when back: the standing building marks its step done and the next one speaks.
TEST_F(TutorialReachedTest, APlayerWhoLeavesBeforeTheBuildsAnswerComesBackToTheNextStep) {
    ScopedFixtureFile newPlayer{"scenarios/new-player-north.json", "new-player.json"};
    StartGame();
    ASSERT_TRUE(Loaded());
    GameTutorial* tutorial = GameTutorial::Instance();
    ASSERT_NE(tutorial, nullptr);
    ASSERT_TRUE(TapBubbleFrom(*tutorial, "AdvisorFirstMessage", "Welcome, Commander! The war"));
    ASSERT_TRUE(TapBubbleFrom(*tutorial, "NextInstructions", "Up top you see our supplies"));
    struct Row {
        const char* step;
        const char* words;
        std::int64_t type;
        const char* entry;
        NewIntroTutorialStep key;
        const char* next;
        int stepStarted;  // the report of the next step's start
    };
    const Row rows[] = {
        {"BuildFarm", "Our people need food", 6, "FARM", NewIntroTutorialStep::BuildFarm,
         "BuildBarrackMessage", 5},
        {"BuildBarrack", "A town needs soldiers", 10, "BARRACKS", NewIntroTutorialStep::BuildBarrack,
         "TrainTroopsMessage", 8},
    };
    constexpr const char* kBuild = "city.cityHandler.instantBuild";
    for (const Row& row : rows) {
        // The server puts the building up at once and answers a minute later, when the player has gone.
        dev.DelayReplies(kBuild, 60000);
        const std::size_t builds = dev.Requests(kBuild).size();
        StartBuildingByTaps(*tutorial, row.step, row.words, row.entry);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(Pump([&] { return ServerHasBuilding(dev.State(), row.type); })) << row.step;
        EXPECT_EQ(dev.Requests(kBuild).size(), builds + 1);
        const std::size_t reported = dev.Requests(OnboardingRequests::OnboardingRoute).size();
        // The program went before it wrote the step's key (the building's word from the server may
        // have come in first): the stored settings hold no key of the step.
        ComeBack([&row] {
            Settings::Instance().DeleteKey(GameTutorialSteps::Key(row.key));
            Settings::Instance().Save();
        });
        if (HasFatalFailure()) return;
        tutorial = GameTutorial::Instance();
        ASSERT_NE(tutorial, nullptr);
        ASSERT_TRUE(Pump([&] { return tutorial->IsActive(); }));
        ASSERT_TRUE(BubbleWaitsForTap(*tutorial));
        EXPECT_EQ(tutorial->Graph().CurrentState(), row.next);
        EXPECT_TRUE(GameTutorialSteps::IsDone(row.key));
        EXPECT_EQ(dev.Requests(kBuild).size(), builds + 1) << "no second build";
        const JsonArray after = dev.Requests(OnboardingRequests::OnboardingRoute);
        ASSERT_GT(after.size(), reported);
        EXPECT_EQ(boost::json::serialize(after[reported]), Step(row.stepStarted, "start"));
    }
}

// In a world where the farm and the barracks take an hour, longer than the free allowance, a player
// who leaves while the farm, then the barracks, is being built comes back to a tutorial that waits
// for that construction: no greeting again, no second build, the supplies and the header shown;
// when the server's clock reaches the construction's end the step is done and the next one speaks.
TEST_F(TutorialReachedTest, APlayerWhoLeavesWhileABuildingIsBeingBuiltComesBackToItsWait) {
    ScopedFixtureFile newPlayer{"scenarios/new-player-north.json", "new-player.json"};
    std::filesystem::create_directories(std::filesystem::path(DevServer::StateDir()) / "fixtures" /
                                        "queryEntry.d");
    ScopedFixtureFile slowBuilds{"scenarios/tutorial-slow-builds.json",
                                 "queryEntry.d/tutorial-slow-builds.json"};
    StartGame();
    ASSERT_TRUE(Loaded());
    GameTutorial* tutorial = GameTutorial::Instance();
    ASSERT_NE(tutorial, nullptr);
    ASSERT_TRUE(TapBubbleFrom(*tutorial, "AdvisorFirstMessage", "Welcome, Commander! The war"));
    ASSERT_TRUE(TapBubbleFrom(*tutorial, "NextInstructions", "Up top you see our supplies"));
    struct Row {
        const char* step;
        const char* words;
        std::int64_t type;
        const char* entry;
        NewIntroTutorialStep key;
        const char* waiting;  // the state that waits for the construction when the player is back
        const char* next;
        int stepStopped;  // the report of the building step's end
    };
    const Row rows[] = {
        {"BuildFarm", "Our people need food", 6, "FARM", NewIntroTutorialStep::BuildFarm,
         "ResumeFarmUnderway", "BuildBarrackMessage", 4},
        {"BuildBarrack", "A town needs soldiers", 10, "BARRACKS", NewIntroTutorialStep::BuildBarrack,
         "ResumeBarrackUnderway", "TrainTroopsMessage", 7},
    };
    constexpr const char* kUpgrade = "city.cityHandler.startUpgrade";
    for (const Row& row : rows) {
        const std::size_t upgrades = dev.Requests(kUpgrade).size();
        StartBuildingByTaps(*tutorial, row.step, row.words, row.entry);
        if (HasFatalFailure()) return;
        // The construction runs on the server's first builder: nothing stands yet.
        ASSERT_TRUE(Pump([&] { return dev.Requests(kUpgrade).size() == upgrades + 1; })) << row.step;
        ASSERT_TRUE(Pump([&] { return !dev.State().at("builders").at("slots").at("1").is_null(); }))
            << boost::json::serialize(dev.State().at("builders"));
        EXPECT_FALSE(ServerHasBuilding(dev.State(), row.type));
        EXPECT_FALSE(GameTutorialSteps::IsDone(row.key));
        const std::size_t reported = dev.Requests(OnboardingRequests::OnboardingRoute).size();

        ComeBack();
        if (HasFatalFailure()) return;
        tutorial = GameTutorial::Instance();
        ASSERT_NE(tutorial, nullptr);
        ASSERT_TRUE(Pump([&] { return tutorial->IsActive(); }));
        ASSERT_TRUE(InState(*tutorial, row.waiting));
        EXPECT_TRUE(Pump([] { return Alpha("Resources Display") >= 0.9f && Alpha("User Header") >= 0.9f; }))
            << Alpha("Resources Display") << " " << Alpha("User Header");
        EXPECT_FALSE(tutorial->BubbleIsVisible()) << "no words while the construction runs";
        EXPECT_FALSE(GameTutorialSteps::IsDone(row.key));
        EXPECT_EQ(dev.Requests(OnboardingRequests::OnboardingRoute).size(), reported)
            << "no step starts again";

        // The construction ends on the server's clock: the step is done and the next one speaks.
        dev.AdvanceClock(3600);
        ASSERT_TRUE(Pump([&] { return GameTutorialSteps::IsDone(row.key); }))
            << tutorial->Graph().CurrentState();
        EXPECT_TRUE(ServerHasBuilding(dev.State(), row.type));
        ASSERT_TRUE(BubbleWaitsForTap(*tutorial));
        EXPECT_EQ(tutorial->Graph().CurrentState(), row.next);
        EXPECT_EQ(dev.Requests(kUpgrade).size(), upgrades + 1) << "no second build";
        const std::vector<std::string> after = Bodies(OnboardingRequests::OnboardingRoute);
        ASSERT_GE(after.size(), reported + 2);
        EXPECT_EQ(after[reported], Step(row.stepStopped, "stop"));
        EXPECT_EQ(after[reported + 1], Step(row.stepStopped + 1, "start"));
    }
}

TEST_F(TutorialReachedTest, TheFixturesAdvancedPlayerSeesNoTutorialAndItIsMarkedCompleted) {
    StartGame();
    ASSERT_TRUE(Loaded());
    ASSERT_TRUE(Pump([] { return Settings::Instance().GetInt(Constants::NEWCITY_TUTORIAL_FINISHED) == 1; }));
    GameTutorial* tutorial = GameTutorial::Instance();
    ASSERT_NE(tutorial, nullptr);
    EXPECT_FALSE(tutorial->IsActive());
    EXPECT_NE(UnsettledCurrent(), UIModalChoosePlayerSideFullscreen::kScreenName);
    EXPECT_TRUE(dev.Requests(OnboardingRequests::OnboardingRoute).empty());
    EXPECT_TRUE(dev.Requests(OnboardingRequests::SetSideRoute).empty());
}

}  // namespace
}  // namespace bluegray::integration

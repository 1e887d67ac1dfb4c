// The quest guides, the older onboarding panel and the guides' graph actions, in the tutorial's
// test scene (the holder placed beside the HUD): the triple tap's timing, the panels' keys by name,
// the guides' Set and close, the name search's time limit on the game clock, and a guided press
// reaching the graph at frame end. The guides' rules that need no scene are in guide_tables_test.cpp.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/game/game_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "hud/ports/hud_map_port.hpp"
#include "map/ports/map_view_port.hpp"
#include "marches/ports/march_slots_port.hpp"
#include "model/ports/tutorial_port.hpp"
#include "model/state/game.hpp"
#include "model/state/resource.hpp"
#include "platform/loop/engine.hpp"
#include "platform/loop/main_thread_queue.hpp"
#include "platform/standins/crash_reporter.hpp"
#include "platform/store/settings.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgetkit/widget_button.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "support/log_text_capture.hpp"
#include "support/scoped_port.hpp"
#include "tutorial/city/guide_actions.hpp"
#include "tutorial/guides/ui_onboarding.hpp"
#include "tutorial/guides/ui_onboarding_holder.hpp"
#include "tutorial/resource_amount.hpp"
#include "tutorial/tutorial_fixture.hpp"
#include "ui/core/ui_manager.hpp"
#include "ui/ports/research_port.hpp"
#include "ui/widget_layer/scroll_rect_ensure_visible.hpp"
#include "ui/widget_layer/ui_double_drag_scroll_view.hpp"
#include "ui/widget_layer/ui_modal_button.hpp"
#include "ui/widget_layer/ui_window.hpp"

namespace bluegray::testing {
namespace {

using tutorial::SkipOnboarding;
using tutorial::UIOnboarding;
using tutorial::UIOnboardingHolder;
using tutorial::UIQuestGuide;

class GuidesTest : public TutorialTest {
  protected:
    // The guide flag is static and the crash reporter is one shared instance, so both outlive a
    // test. They are reset before the body runs because several tests assert that the flag is down
    // or that no exception was reported.
    GuidesTest() {
        GameManager::isGuideActive = false;
        CrashReporter::Instance().Clear();
    }
    // Lowers the flag again for tests that end with a guide still open, and empties the resource
    // amounts that the panel tests set, so that neither reaches the next test.
    ~GuidesTest() override {
        GameManager::isGuideActive = false;
        ClearResourceAmounts();
    }
    // Throws when the scene has no holder, so a broken scene fails the test with a readable
    // message. Callers can therefore use the reference without a null check of their own.
    static UIOnboardingHolder& Holder() {
        UIOnboardingHolder* holder = UIOnboardingHolder::Instance();
        if (holder == nullptr) throw std::runtime_error("no onboarding holder in the scene");
        return *holder;
    }
};

TEST_F(GuidesTest, ThreePressesEachWithinHalfASecondCloseThePanel) {
    struct Case {
        std::vector<float> presses;
        bool closes;
    };
    // The gap is measured between neighbouring presses and not over the whole series: 0, 0.4 and
    // 0.8 s close the panel although the first and last are 0.8 s apart. Gaps of 0.6 s do not
    // count together, and two quick presses are one too few.
    const Case cases[] = {
        {{0.0f, 0.4f, 0.8f}, true},
        {{0.0f, 0.6f, 1.2f}, false},
        {{0.0f, 0.5f, 1.0f}, true},  // exactly the tap speed apart still counts
        {{0.0f, 0.1f}, false},
    };
    for (const Case& c : cases) {
        UIOnboarding* panel = Holder().currentOnboarding.Get();
        panel->Object().SetActive(true);
        ASSERT_TRUE(Ports::Get<TutorialPort>().IsOnboardingShowing());
        auto* skip = panel->Object().GetComponent<SkipOnboarding>();
        // The same skip component serves all the cases, so its count and last tap are put back by
        // hand. With the last tap at -10 and the clock starting at 100, the first press is 110 s
        // after it and cannot be taken for the continuation of an earlier series.
        skip->clickCount = 0;
        skip->lastTapTime = -10;
        // Frames of 1/30 s from 0 to 1.5 s, a press in the frames the case names.
        const float base = 100;
        for (int frame = 0; frame <= 45; ++frame) {
            bool pressed = false;
            // Times are turned into frame numbers by rounding, since comparing floats for equality
            // could miss a press: 0.4 s becomes frame 12 and 0.8 s frame 24. The half-second case
            // falls on frames 0, 15 and 30, so the measured gap is exactly 15/30 s.
            for (float at : c.presses) pressed = pressed || static_cast<int>(std::lround(at * 30)) == frame;
            skip->Frame(base + static_cast<float>(frame) / 30, pressed);
        }
        EXPECT_EQ(!panel->Object().ActiveSelf(), c.closes) << "presses from " << c.presses.front();
        EXPECT_EQ(Ports::Get<TutorialPort>().IsOnboardingShowing(), !c.closes);
        panel->Object().SetActive(false);
    }
}

TEST_F(GuidesTest, APanelsNameSetsItsCompletionKeyAndTheTutorialType) {
    struct Case {
        const char* name;
        const char* key;
        const char* type;
    };
    // The rows depend on their order. Train and Research set the static type, while the other two
    // names leave it alone, so the last two rows still read the "Research" that the second row
    // left. An unknown name gets a completion key of its own.
    const Case cases[] = {
        {"Train", "onboardingTrainCompleted", "Train"},
        {"Research", "onboardingResearchCompleted", "Research"},
        {"Onboarding Tutorial", "onboardingCompleted", "Research"},  // the type stays as it was
        {"Something Else", "onboardingNoNameCompleted", "Research"},
    };
    UIOnboarding::TutorialType.clear();
    SceneObject* parent = &Holder().Object();
    for (const Case& c : cases) {
        SceneObject* panel = SceneObject::Create(c.name, parent);
        // The object has its name before the component is added, because the component reads the
        // name as it starts. The key and the type are checked right after this line, without
        // stepping a frame, so they must be set by the time AddComponent returns.
        panel->AddComponent<UIOnboarding>();
        EXPECT_EQ(UIOnboarding::onboardingCompletedText, c.key) << c.name;
        EXPECT_EQ(UIOnboarding::TutorialType, c.type) << c.name;
        EXPECT_TRUE(GameManager::isOnboardingActive);
        Destroy(panel);
    }
}

TEST_F(GuidesTest, TheFirstOnboardingPanelCreatesItsStepOnceAndKeepsAnExistingOne) {
    Settings::Instance().DeleteKey(UIOnboarding::kStepKey);
    SceneObject* panel = SceneObject::Create("Onboarding Tutorial", &Holder().Object());
    panel->AddComponent<UIOnboarding>();
    // The default of -1 tells a missing key from a stored 0, so this proves that the panel wrote
    // the key. Switching the panel off and on then runs its start again, and the 4 stored in
    // between must survive: progress is created when absent and not reset.
    EXPECT_EQ(Settings::Instance().GetInt(UIOnboarding::kStepKey, -1), 0);
    Settings::Instance().SetInt(UIOnboarding::kStepKey, 4);
    panel->SetActive(false);
    panel->SetActive(true);
    EXPECT_EQ(Settings::Instance().GetInt(UIOnboarding::kStepKey, -1), 4);
    Settings::Instance().DeleteKey(UIOnboarding::kStepKey);
}

struct PanAndZoom : HudMapPort {
    // Keeps the calls in order, so a test can ask both what was sent and what came last. False
    // means that the map is held, true that it is given back.
    std::vector<bool> calls;
    void SetCameraControllerEnabled(bool enabled) override { calls.push_back(enabled); }
};

TEST_F(GuidesTest, APanelsGraphDimsTheHudAndHoldsTheMapAndItsClosingGivesThemBack) {
    PanAndZoom map;
    ScopedPort<HudMapPort> hud{map};
    // The HUD's two holders, as the interface names them.
    UIManager* manager = UIManager::Instance();
    ASSERT_NE(manager, nullptr);
    UIComponents components;
    UIComponents* before = manager->uiComponents;
    // The manager takes a plain pointer to the local components, which lets the test watch two
    // holders of its own in place of the scene's. The pointer found before is kept so that it can
    // be put back at the end.
    manager->uiComponents = &components;
    SceneObject* overlay = SceneObject::Create("Overlay Holder");
    SceneObject* notifications = SceneObject::Create("Notification Holder");
    components.overlayHolder = Weak<SceneObject>(overlay);
    components.notificationHolder = Weak<SceneObject>(notifications);
    const auto alpha = [](SceneObject* holder) { return holder->AddComponent<CanvasGroup>(); };
    CanvasGroup* overlayAlpha = alpha(overlay);
    CanvasGroup* notificationsAlpha = alpha(notifications);

    struct Case {
        bool shuttingDown;
        float alphaAfter;
        bool mapFreed;
    };
    // An ordinary closing gives everything back: alpha 1, the map freed, the active flag lowered.
    // When the game is shutting down, the closing leaves the holders at alpha 0, the map held and
    // the flag up, because the panel's clean-up is skipped.
    for (const Case c : {Case{false, 1, true}, Case{true, 0, false}}) {
        // The end of the loop body opens and closes the panel once more, which also reaches the
        // map. Without this clearing, the check for exactly one call of false would see those
        // calls in the second case.
        map.calls.clear();
        UIOnboarding* panel = Holder().Panel(UIOnboardingHolder::kGeneralPanel);
        ASSERT_NE(panel, nullptr);
        panel->Object().SetActive(true);
        EXPECT_EQ(overlayAlpha->alpha, 0);
        EXPECT_EQ(notificationsAlpha->alpha, 0);
        EXPECT_EQ(map.calls, std::vector<bool>{false}) << "the graph holds the map";
        EXPECT_TRUE(GameManager::isOnboardingActive);
        GameManager::isShuttingDown = c.shuttingDown;
        panel->Object().SetActive(false);
        GameManager::isShuttingDown = false;
        EXPECT_EQ(overlayAlpha->alpha, c.alphaAfter) << c.shuttingDown;
        EXPECT_EQ(notificationsAlpha->alpha, c.alphaAfter) << c.shuttingDown;
        // The map counts as freed when the last call was true. In the shutdown case the list holds
        // just the false from the opening, so the expression is false, as the row expects.
        EXPECT_EQ(!map.calls.empty() && map.calls.back(), c.mapFreed) << c.shuttingDown;
        EXPECT_EQ(GameManager::isOnboardingActive, c.shuttingDown);
        if (!c.shuttingDown) {
            EXPECT_FALSE(panel->fsm.Enabled()) << "the graph stops, to start afresh";
        }
        // Shown again, the graph starts afresh.
        panel->Object().SetActive(true);
        // The graph must be back in its first state and not where the last showing left it. This
        // holds after the shutdown case too, where the closing did not go through the usual
        // clean-up.
        EXPECT_EQ(panel->fsm.CurrentState(), "Greet");
        panel->Object().SetActive(false);
        Settings::Instance().DeleteKey("onboardingCompleted");
    }
    // The components are a local of this test, so the manager must stop pointing at them before it
    // returns. The two holders are destroyed after that, when the interface no longer names them.
    manager->uiComponents = before;
    Destroy(overlay);
    Destroy(notifications);
    GameManager::isOnboardingActive = false;
}

TEST_F(GuidesTest, ATypedPanelShortOfResourcesSaysSoAndLeavesItsOnboardingOpen) {
    GameManager::isOnboardingTrainAvailable = true;
    GameManager::isOnboardingResearchAvailable = true;
    // Marks the general panel as completed, which moves the choice on to Train, the next in order.
    // Without the key the general panel would come first, and the check on the current panel would
    // fail.
    Settings::Instance().SetInt("onboardingCompleted", 1);
    // Exactly 100 wood is not enough to train; the silver pays for research.
    SetResourceAmount(ResourcesTypes::WOOD, 100);
    SetResourceAmount(ResourcesTypes::IRON, 500);
    SetResourceAmount(ResourcesTypes::FOOD, 500);
    SetResourceAmount(ResourcesTypes::SILVER, 451);
    ASSERT_TRUE(Holder().ShowNextOnboarding());
    UIOnboarding* train = Holder().Panel(UIOnboardingHolder::kTrainPanel);
    ASSERT_EQ(Holder().currentOnboarding.Get(), train);
    // The panel is still shown when resources are short, but its graph takes the "Short" branch
    // instead of "Invite". 100 wood fails the strict limit of 100 although iron and food are
    // plentiful. The label reads as its text key in brackets, which lets the test tell the two
    // branches apart.
    EXPECT_EQ(train->fsm.CurrentState(), "Short");
    EXPECT_EQ(train->Object().Find("Panel/Words")->GetComponent<Text>()->text, "[OnboardingTrainShortText]");
    train->Object().Find("Panel/Continue Button")->GetComponent<Button>()->Press();
    Steps(1);
    EXPECT_FALSE(train->Object().ActiveSelf());
    // Leaving the short panel must not write the completion key, or training would count as done
    // for a player who was never able to start it. The next panel opens by itself in the same
    // frame, and 451 silver is just above what research asks.
    EXPECT_FALSE(Settings::Instance().HasKey("onboardingTrainCompleted"));
    // The research panel follows, inviting.
    UIOnboarding* research = Holder().Panel(UIOnboardingHolder::kResearchPanel);
    ASSERT_EQ(Holder().currentOnboarding.Get(), research);
    EXPECT_TRUE(research->Object().ActiveSelf());
    EXPECT_EQ(research->fsm.CurrentState(), "Invite");
    EXPECT_EQ(research->Object().Find("Panel/Words")->GetComponent<Text>()->text, "[OnboardingResearchText]");
    research->Object().SetActive(false);
    Settings::Instance().DeleteKey("onboardingCompleted");
    GameManager::isOnboardingTrainAvailable = false;
    GameManager::isOnboardingResearchAvailable = false;
}

TEST_F(GuidesTest, SetKeepsWhatAnUnknownWordOrBuildingZeroDoesNotName) {
    UIQuestGuide& guide = *Holder().speedUpGuide.Get();
    SceneObject* tile = SceneObject::Create("Tile");
    guide.Set(tile, "cavalry", 1);
    // The tier and the type are taken separately. "dragons" names no type, so the 3 from "cavalry"
    // stays, while the tier still moves from 1 to 2.
    guide.Set(tile, "dragons", 2);
    EXPECT_EQ(guide.troopTier, 2);
    EXPECT_EQ(guide.troopType, 3);
    guide.Set(tile, 10);
    // Building zero means that no building is named, so both the id 10 and the name derived from
    // it stay. The call still sets the tile and shows the guide, as the checks below confirm.
    guide.Set(tile, 0);
    EXPECT_EQ(guide.buildingId, 10);
    EXPECT_EQ(guide.buildingName, "BARRACKS");
    EXPECT_EQ(guide.targetTile.Get(), tile);
    EXPECT_TRUE(guide.Object().ActiveSelf());
    EXPECT_TRUE(GameManager::isGuideActive);
    guide.CloseGuide();
}

TEST_F(GuidesTest, TheTavernGuideIgnoresTheTileAndBuildingItIsGiven) {
    SceneObject* tile = SceneObject::Create("Tile");
    // Tile and building 7 are passed on purpose: this guide must come up as the current one and
    // still hold no tile and building 0. The later call with the type None then has to leave it
    // current instead of clearing it.
    Holder().SetQuestGuide(UIQuestGuide::GuideType::Tavern, tile, 7);
    UIQuestGuide& tavern = *Holder().tavernGuide.Get();
    EXPECT_EQ(Holder().currentGuide.Get(), &tavern);
    EXPECT_EQ(tavern.targetTile.Get(), nullptr);
    EXPECT_EQ(tavern.buildingId, 0);
    EXPECT_TRUE(tavern.Object().ActiveSelf());
    Holder().SetQuestGuide(UIQuestGuide::GuideType::None, tile, 7);
    EXPECT_EQ(Holder().currentGuide.Get(), &tavern) << "no guide type leaves the current guide";
}

TEST_F(GuidesTest, NoQuestGuideShowsWhileTheKingdomMapIs) {
    SceneObject* kingdom = SceneObject::Create("KingdomView");
    const Weak<SceneObject> before = controller->uiWindows.kingdomView;
    // The kingdom view counts as active through several pieces of shared state: the controller's
    // window entry, the active view and the current window. All three are set here, and the
    // assertion below makes sure that they add up before a guide is asked for.
    controller->uiWindows.kingdomView = Weak<SceneObject>(kingdom);
    GameManager::ActiveView = Weak<SceneObject>(kingdom);
    UIWindow::setCurrent(kingdom);
    ASSERT_TRUE(controller->isKingdomViewActive());
    SceneObject* tile = SceneObject::Create("Tile 3");
    // Both kinds are tried, since the refusal must come before anything is chosen: no current
    // guide, neither object switched on, and the active flag still down. A guide that became
    // current while hidden would later be closed by mistake.
    for (const auto type : {UIQuestGuide::GuideType::SpeedUp, UIQuestGuide::GuideType::Tavern})
        Holder().SetQuestGuide(type, tile, 6);
    EXPECT_EQ(Holder().currentGuide.Get(), nullptr);
    EXPECT_FALSE(Holder().speedUpGuide.Get()->Object().ActiveSelf());
    EXPECT_FALSE(Holder().tavernGuide.Get()->Object().ActiveSelf());
    EXPECT_FALSE(GameManager::isGuideActive);
    // The window, the active view and the controller's entry are shared with the rest of the
    // scene, so they are put back. Left as they are, they would make later guide requests look as
    // if the kingdom map were still open.
    UIWindow::setCurrent(nullptr);
    GameManager::ActiveView = Weak<SceneObject>();
    controller->uiWindows.kingdomView = before;
}

TEST_F(GuidesTest, TheSpeedUpGuidePointsAtItsGoControlWhichTapsTheTileThenCloses) {
    SceneObject* tile = SceneObject::Create("Tile 3");
    int tileTaps = 0;
    tile->AddComponent<WidgetButton>()->onClick.push_back([&] { ++tileTaps; });
    // Goes through the port, as callers outside the tutorial do, and ends in the same holder.
    // Building 6 resolves to the name FARM, and the tile is kept so that the guide's button can
    // press it later.
    Ports::Get<TutorialPort>().ShowSpeedUpGuide(tile, 6);
    UIQuestGuide& guide = *Holder().speedUpGuide.Get();
    EXPECT_EQ(Holder().currentGuide.Get(), &guide);
    EXPECT_EQ(guide.targetTile.Get(), tile);
    EXPECT_EQ(guide.buildingName, "FARM");
    Steps(1);
    SceneObject* arrow = guide.Object().Find("Panel/Arrow");
    ASSERT_TRUE(arrow->ActiveSelf());
    EXPECT_EQ(arrow->GetComponent<Image>()->spriteName, "arrow_up");

    // The tile's click runs inside this press, so the count is 1 at once. The guide itself stays
    // on until the frame ends, which is why it is checked both before and after the step: closing
    // is put off, the tap is not.
    guide.Object().Find("Panel/Go Button")->GetComponent<Button>()->Press();
    EXPECT_EQ(tileTaps, 1);
    EXPECT_TRUE(guide.Object().ActiveSelf()) << "the guide closes at the end of the frame";
    Steps(1);
    EXPECT_FALSE(guide.Object().ActiveSelf());
    EXPECT_FALSE(GameManager::isGuideActive);
}

TEST_F(GuidesTest, TheCloseControlClosesTheCurrentGuideAndTheBackgroundOnlyHidesIt) {
    UIQuestGuide& tavern = *Holder().tavernGuide.Get();
    Button* close = tavern.Object().Find("Panel/Close Button")->GetComponent<Button>();
    close->Press();  // no guide is current yet: nothing happens
    EXPECT_FALSE(tavern.Object().ActiveSelf());

    // A null tile and building -1 are fine here because this guide uses neither. The close control
    // acts on the holder's current guide, so the same press that did nothing before now switches
    // the guide off and lowers the flag.
    Holder().SetQuestGuide(UIQuestGuide::GuideType::Tavern, nullptr, -1);
    Steps(1);
    close->Press();
    EXPECT_FALSE(tavern.Object().ActiveSelf());
    EXPECT_FALSE(GameManager::isGuideActive);

    // Going to the background switches the guide off without closing it: the flag stays.
    Holder().SetQuestGuide(UIQuestGuide::GuideType::Tavern, nullptr, -1);
    // Going to the background and closing are different things. This call switches the object off
    // but leaves the guide current and the flag up. CloseCurrentGuide must then still work on a
    // guide that is already hidden, and it is what lowers the flag.
    Ports::Get<TutorialPort>().DeactivateOnboardingPanels();
    EXPECT_FALSE(tavern.Object().ActiveSelf());
    EXPECT_TRUE(GameManager::isGuideActive);
    // The quests' and the building requirements' close reaches it through the port.
    Ports::Get<TutorialPort>().CloseCurrentGuide();
    EXPECT_FALSE(GameManager::isGuideActive);

    // Closing the onboarding (the games service's sign-in, for a strong enough player) switches
    // the panel off and leaves the guide shown.
    UIOnboarding* panel = Holder().currentOnboarding.Get();
    panel->Object().SetActive(true);
    Holder().SetQuestGuide(UIQuestGuide::GuideType::Tavern, nullptr, -1);
    // The onboarding panel and the quest guide are closed independently. With both showing, this
    // call must take just the panel away; the guide stays visible until its own closing call.
    Ports::Get<TutorialPort>().CloseOnboarding();
    EXPECT_FALSE(panel->Object().ActiveSelf());
    EXPECT_TRUE(tavern.Object().ActiveSelf());
    Ports::Get<TutorialPort>().CloseCurrentGuide();
}

// The name is read from the variable "name", which is not declared in the graph text, so each test
// sets it before entering "Wait". An object that is found goes into "found" and the event leads to
// "Done"; when nothing is found, the state has no other way out.
constexpr const char* kWaitGraph = R"({
  "start": "Wait",
  "variables": {"found": null},
  "states": [
    {"name": "Wait",
     "actions": [{"action": "WaitForSceneObject", "objectName": "$name", "finishEvent": "Found",
                  "store": "found"}],
     "on": {"Found": "Done"}},
    {"name": "Done"}
  ]
})";

TEST_F(GuidesTest, TheNameSearchGivesUpAfterFiveSecondsOfGameTimeWithAReport) {
    fsm::Graph graph;
    tutorial::RegisterGuideActions(graph);
    graph.LoadText(kWaitGraph);
    graph.SetVariable("name", std::string("Never There"));
    // Enabling enters the start state at once and so begins a search. The name is set again and
    // the state entered anew, so that the time limit measured below runs from the SetState call.
    graph.Enable();
    graph.SetVariable("name", std::string("Never There"));
    graph.SetState("Wait");
    // Looks for the object's name in the reports and does not count them, so a report about
    // something else cannot satisfy or break the check.
    const auto reported = [] {
        for (const std::string& e : CrashReporter::Instance().Exceptions())
            if (e.find("Never There") != std::string::npos) return true;
        return false;
    };
    // A step moves the game clock by 0.1 s, so 49 steps make 4.9 s, just inside the five seconds.
    // Three more reach 5.2 s, past the limit with some room for rounding. The graph is a local
    // that no component drives, so the test has to update it by hand after each step.
    for (int frame = 0; frame < 49; ++frame) {
        Steps(1);
        graph.Update();
    }
    EXPECT_FALSE(reported()) << "4.9 s is within the limit";
    for (int frame = 0; frame < 3; ++frame) {
        Steps(1);
        graph.Update();
    }
    EXPECT_TRUE(reported());
    const std::vector<std::string> exceptions = CrashReporter::Instance().Exceptions();
    ASSERT_FALSE(exceptions.empty());
    EXPECT_NE(exceptions.back().find("Timeout reached. Object Never There not found within 5 seconds."),
              std::string::npos)
        << exceptions.back();
    // Giving up sends no event: the graph stays in "Wait". The search is also over for good, as
    // the object created next under the very same name shows by changing nothing.
    EXPECT_EQ(graph.CurrentState(), "Wait");
    // An object coming after the time limit is not picked up any more.
    SceneObject::Create("Never There");
    Steps(1);
    graph.Update();
    EXPECT_EQ(graph.CurrentState(), "Wait");
}

TEST_F(GuidesTest, TheNameSearchStoresAPathFoundLaterAndMovesOn) {
    fsm::Graph graph;
    tutorial::RegisterGuideActions(graph);
    graph.LoadText(kWaitGraph);
    graph.Enable();
    // The name may be a path, matched from a root object down through its children. The first
    // update finds nothing and the graph keeps waiting; after the three nested objects exist, the
    // next one finds the innermost and stores that, not the root.
    graph.SetVariable("name", std::string("Drawer/Content/Item"));
    graph.SetState("Wait");
    Steps(1);
    graph.Update();
    EXPECT_EQ(graph.CurrentState(), "Wait");
    SceneObject* drawer = SceneObject::Create("Drawer");
    SceneObject* item = SceneObject::Create("Item", SceneObject::Create("Content", drawer));
    Steps(1);
    graph.Update();
    EXPECT_EQ(graph.CurrentState(), "Done");
    EXPECT_EQ(fsm::AsObject(graph.Variable("found")), item);
}

TEST_F(GuidesTest, AHighlightedFindSendsItsEventTwoSecondsAfterTheObjectIsFound) {
    fsm::Graph graph;
    tutorial::RegisterGuideActions(graph);
    graph.LoadText(R"({"start": "Wait", "states": [
        {"name": "Wait", "actions": [{"action": "WaitForSceneObject", "objectName": "Upgrade Button",
                                      "highlightWhenFound": true, "finishEvent": "Found"}],
         "on": {"Found": "Done"}},
        {"name": "Done"}]})");
    // The object exists before the graph starts, so the two seconds run from the first look. It
    // needs a RectTransform because the highlight works on its scale.
    SceneObject* found = SceneObject::Create("Upgrade Button");
    auto* rect = found->AddComponent<RectTransform>();
    graph.Enable();
    const auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) {
            Steps(1);
            graph.Update();
        }
    };
    frames(18);  // 1.8 s: the punch (0.5 s on, 0.5 s long) is over, the second's wait is not
    EXPECT_EQ(graph.CurrentState(), "Wait");
    EXPECT_EQ(rect->localScale.x, 1.f);
    // 18 frames made 1.8 s and these four bring the total to 2.2 s, so the event must come between
    // the two. The scale was checked before it, at a moment when the punch had to be back at
    // exactly 1.
    frames(4);
    EXPECT_EQ(graph.CurrentState(), "Done");
}

TEST_F(GuidesTest, AGuidedPressReachesTheGraphAtTheEndOfItsFrameAfterTheButtonsOwnClick) {
    fsm::Graph graph;
    tutorial::RegisterGuideActions(graph);
    graph.LoadText(R"({"start": "Armed", "variables": {"target": null, "hide": null}, "states": [
        {"name": "Armed", "actions": [{"action": "WidgetPressButton", "sceneobj": "$target",
                                       "buttonPressed": "Pressed", "deactivateStateOnPress": "$hide"}],
         "on": {"Pressed": "Done"}},
        {"name": "Done"}]})");
    SceneObject* target = SceneObject::Create("Target");
    auto* button = target->AddComponent<Button>();
    std::vector<std::string> order;
    // Records the graph's state at the moment of the click. "own click in Armed" therefore proves
    // that the button's own handler ran while the graph had not yet moved, so whatever it does
    // happens before the tutorial's next step.
    button->onClick.AddPersistentListener([&] { order.push_back("own click in " + graph.CurrentState()); });
    SceneObject* hide = SceneObject::Create("Step Marker");
    graph.SetVariable("target", Weak<SceneObject>(target));
    graph.SetVariable("hide", Weak<SceneObject>(hide));
    graph.Enable();
    // The variables are set a second time and the state entered again, so that the action picks up
    // this target and this marker when it arms.
    graph.SetVariable("target", Weak<SceneObject>(target));
    graph.SetVariable("hide", Weak<SceneObject>(hide));
    graph.SetState("Armed");

    // The press just notes that it happened. The frame's end then hides the marker and sends the
    // event, so both checks right after this line still see the old picture.
    button->Press();
    EXPECT_EQ(graph.CurrentState(), "Armed") << "not before the frame ends";
    EXPECT_EQ(order, std::vector<std::string>{"own click in Armed"});
    EXPECT_TRUE(hide->ActiveSelf());
    Steps(1);
    EXPECT_EQ(graph.CurrentState(), "Done");
    EXPECT_FALSE(hide->ActiveSelf());
    // The listener is taken off one frame after the event, not together with it. It is a runtime
    // listener, whereas the button's own click is a persistent one, and the two counts show that
    // the removal touches the first kind alone.
    EXPECT_EQ(button->onClick.RuntimeCount(), 1u) << "the listener stays for one more frame";
    Steps(1);
    EXPECT_EQ(button->onClick.RuntimeCount(), 0u);
    EXPECT_EQ(button->onClick.PersistentCount(), 1u) << "the button's own click stays";
}

// A press between two frames, as the window and the terminal deliver them: what its request brings
// back within the next frame (the reply queued after the press) reaches the graph after the press.
TEST_F(GuidesTest, APressBetweenFramesReachesTheGraphBeforeWhatItsRequestBringsBack) {
    fsm::Graph graph;
    tutorial::RegisterGuideActions(graph);
    graph.LoadText(R"({"start": "Armed", "variables": {"target": null}, "states": [
        {"name": "Armed", "actions": [{"action": "WidgetPressButton", "sceneobj": "$target",
                                       "buttonPressed": "Pressed"}],
         "on": {"Pressed": "Done", "Replied": "Skipped"}},
        {"name": "Done"}, {"name": "Skipped"}]})");
    SceneObject* target = SceneObject::Create("Target");
    auto* button = target->AddComponent<Button>();
    graph.Enable();
    graph.SetVariable("target", Weak<SceneObject>(target));
    graph.SetState("Armed");

    // Both the press and the posted reply are handled within the next step, and "Armed" answers
    // either of them. The final state therefore tells which came first: the press leads to "Done",
    // which does not answer "Replied", while the reply coming first would have led to "Skipped".
    button->Press();
    Engine::Current().MainThread().Post([&graph] { graph.SendEvent("Replied"); });
    EXPECT_EQ(graph.CurrentState(), "Armed");
    Steps(1);
    EXPECT_EQ(graph.CurrentState(), "Done") << "the press first, the reply after it";
    EXPECT_EQ(button->onClick.RuntimeCount(), 1u) << "the listener stays for one more frame";
    Steps(1);
    EXPECT_EQ(button->onClick.RuntimeCount(), 0u);
}

// The map tells where the tutorial's monster is; its tile's modal button keeps a plain callback list.
struct MonsterMap : MapViewPort {
    // Left at its default it stands for a map without a monster, which is the first situation
    // tested. The test fills it in later, and the action reads it again when the state is entered
    // anew.
    MonsterTile monster;
    MonsterTile ClosestLowLevelMonster() const override { return monster; }
};

TEST_F(GuidesTest, TheMonsterPressReachesTheGraphAtFrameEndAndLeavesTheTilesCallbacksAsTheyWere) {
    MonsterMap map;
    ScopedPort<MapViewPort> port{map};
    fsm::Graph graph;
    tutorial::RegisterGuideActions(graph);
    graph.LoadText(R"({"start": "Armed", "states": [
        {"name": "Armed", "actions": [{"action": "WidgetPressMonster", "buttonPressed": "Pressed"}],
         "on": {"Pressed": "Done"}},
        {"name": "Done"}]})");
    // No monster on the map: nothing is armed and the state waits.
    graph.Enable();
    EXPECT_EQ(graph.CurrentState(), "Armed");

    // The tile is created after the graph is already in "Armed", so the state has to be entered
    // again below for the action to ask the map once more. The tile's own callback is added first
    // and must still be there at the end.
    SceneObject* tile = SceneObject::Create("Monster Tile");
    auto* button = tile->AddComponent<UIModalButton>();
    int ownClicks = 0;
    button->onClick.emplace_back([&] { ++ownClicks; });
    map.monster = MapViewPort::MonsterTile{tile, nullptr, button, 1};
    graph.SetState("Armed");
    // This button has no separate runtime listeners: its callbacks are one plain list, and arming
    // appends to it. The size is thus the measure here, 2 while armed and 1 after the removal.
    ASSERT_EQ(button->onClick.size(), 2u);
    // Two clicks within one frame run the tile's own callback twice, but the graph does not move
    // until the step. The listener stays in the list through that frame and goes in the following
    // one, and the removal must pick out its own entry and leave the tile's.
    RunWidgetCallbacks(button->onClick);
    RunWidgetCallbacks(button->onClick);
    EXPECT_EQ(ownClicks, 2);
    EXPECT_EQ(graph.CurrentState(), "Armed") << "not before the frame ends";
    Steps(1);
    EXPECT_EQ(graph.CurrentState(), "Done") << "one report for the two clicks";
    EXPECT_EQ(button->onClick.size(), 2u) << "the listener stays for one more frame";
    Steps(1);
    ASSERT_EQ(button->onClick.size(), 1u);
    RunWidgetCallbacks(button->onClick);
    EXPECT_EQ(ownClicks, 3) << "the tile's own callback stays";
}

TEST_F(GuidesTest, TheUpgradeGuidesPressMovesOnByTheUpgradeButtonAndEndsByTheOthers) {
    const char* graphText =
        R"({"start": "Idle", "variables": {"up": null, "free": null, "speed": null, "hide": null},
        "states": [
        {"name": "Idle"},
        {"name": "Armed", "actions": [{"action": "WidgetPressSpecificButton", "upgradeButton": "$up",
                                       "freeButton": "$free", "speedUpButton": "$speed",
                                       "deactivateStateOnPress": "$hide", "NextStep": "Upgraded",
                                       "EndGuide": "Ended"}],
         "on": {"Upgraded": "Next", "Ended": "End"}},
        {"name": "Next"}, {"name": "End"}]})";
    struct Case {
        const char* name;
        bool upgradeShown;
        bool upgradeTakesPresses;
        int pressed;  // 0 upgrade, 1 free, 2 speed-up, -1 none
        const char* stateAtOnce;
        const char* stateAfterTheFrame;
    };
    // The three buttons report at different times. Upgrade moves on at the end of the frame, while
    // free and speed-up end the guide inside the click, so their two expected states are the same.
    // In the last two rows nothing is pressed: the guide ends on entering the state because there
    // is no upgrade button to press.
    const Case cases[] = {
        {"upgrade pressed", true, true, 0, "Armed", "Next"},
        {"free pressed", true, true, 1, "End", "End"},
        {"speed-up pressed", true, true, 2, "End", "End"},
        {"no upgrade button", false, true, -1, "End", "End"},
        // Blockers around a button that takes no press would leave nothing to tap.
        {"upgrade button taking no press", true, false, -1, "End", "End"},
    };
    for (const Case& c : cases) {
        fsm::Graph graph;
        tutorial::RegisterGuideActions(graph);
        graph.LoadText(graphText);
        Button* buttons[3];
        for (int i = 0; i < 3; ++i)
            buttons[i] = SceneObject::Create("Button " + std::to_string(i))->AddComponent<Button>();
        // The upgrade button is made hidden or unpressable before the state is entered, because
        // the action decides on entry whether it can arm at all. The buttons are handed over by
        // reference, so objects of the same name left from an earlier case do not matter.
        buttons[0]->Object().SetActive(c.upgradeShown);
        buttons[0]->interactable = c.upgradeTakesPresses;
        SceneObject* hide = SceneObject::Create("Guide Step");
        graph.Enable();
        graph.SetVariable("up", Weak<SceneObject>(&buttons[0]->Object()));
        graph.SetVariable("free", Weak<SceneObject>(&buttons[1]->Object()));
        graph.SetVariable("speed", Weak<SceneObject>(&buttons[2]->Object()));
        graph.SetVariable("hide", Weak<SceneObject>(hide));
        graph.SetState("Armed");
        // For -1 there is nothing to press, and the array must not be indexed with it. The state
        // is then read straight after entry, which shows that the guide ended without waiting for
        // a frame.
        if (c.pressed >= 0) buttons[c.pressed]->Press();
        EXPECT_EQ(graph.CurrentState(), c.stateAtOnce) << c.name;
        Steps(1);
        EXPECT_EQ(graph.CurrentState(), c.stateAfterTheFrame) << c.name;
        EXPECT_EQ(hide->ActiveSelf(), c.pressed != 0) << c.name << ": hidden only by the upgrade's press";
        Steps(1);
        const std::size_t left = buttons[0]->onClick.RuntimeCount() + buttons[1]->onClick.RuntimeCount() +
                                 buttons[2]->onClick.RuntimeCount();
        const bool armed = c.upgradeShown && c.upgradeTakesPresses;
        // After the upgrade's press all three listeners are gone. After free or speed-up all three
        // are still there, one on each button. When the action never armed, there were none to
        // begin with, so the count is 0 for that reason.
        EXPECT_EQ(left, c.pressed == 0 || !armed ? 0u : 3u)
            << c.name << ": the upgrade's press takes all three listeners off a frame later";
        // Stops the graph before it goes out of scope at the end of the case, while listeners from
        // the free and speed-up rows may still be on their buttons.
        graph.Disable();
    }
}

TEST_F(GuidesTest, TheUpgradeGuidesBlockersComeAroundTheUpgradeButtonAtFrameEndAndGoWithThePress) {
    fsm::Graph graph;
    tutorial::RegisterGuideActions(graph);
    graph.LoadText(R"({"start": "Idle", "variables": {"up": null}, "states": [
        {"name": "Idle"},
        {"name": "Armed", "actions": [{"action": "WidgetPressSpecificButton", "upgradeButton": "$up",
                                       "NextStep": "Upgraded", "EndGuide": "Ended"}],
         "on": {"Upgraded": "Next", "Ended": "Idle"}},
        {"name": "Next"}]})");
    SceneObject* window = SceneObject::Create("Upgrade Requirements");
    window->AddComponent<RectTransform>();
    SceneObject* upgrade = SceneObject::Create("Action Button", window);
    auto* rect = upgrade->AddComponent<RectTransform>();
    // With the centre at (100, -200) and the size 300 by 90, the edges lie at x 100 - 150 = -50
    // and 100 + 150 = 250, and at y -200 - 45 = -245 and -200 + 45 = -155. Each blocker below must
    // touch one of these four values with its near side.
    rect->anchoredPosition = {100, -200};
    rect->sizeDelta = {300, 90};
    auto* button = upgrade->AddComponent<Button>();
    graph.Enable();
    graph.SetVariable("up", Weak<SceneObject>(upgrade));
    graph.SetState("Armed");
    // The blockers belong to the holder and are borrowed by the action, in the order left, right,
    // bottom, top. They are moved under the button's own parent, so that their positions are in
    // the same space as the button's and can be compared directly.
    const auto& blockers = Holder().upgradeGuideBlockers;
    for (const auto& blocker : blockers) ASSERT_NE(blocker.Get(), nullptr);
    EXPECT_FALSE(blockers[0]->Object().ActiveSelf()) << "not before the frame ends";
    Steps(1);
    for (const auto& blocker : blockers) {
        EXPECT_TRUE(blocker->Object().ActiveSelf());
        EXPECT_EQ(blocker->Object().Parent(), window) << "beside the button";
    }
    // Left ends at the button's left edge, right starts at its right edge, bottom and top meet it.
    EXPECT_EQ(blockers[0]->anchoredPosition.x + blockers[0]->sizeDelta.x / 2, -50.f);
    EXPECT_EQ(blockers[1]->anchoredPosition.x - blockers[1]->sizeDelta.x / 2, 250.f);
    EXPECT_EQ(blockers[2]->anchoredPosition.y + blockers[2]->sizeDelta.y / 2, -245.f);
    EXPECT_EQ(blockers[3]->anchoredPosition.y - blockers[3]->sizeDelta.y / 2, -155.f);

    // The blockers have to go with the press, or they would keep covering the window around a
    // button that the guide no longer points at.
    button->Press();
    Steps(1);
    EXPECT_EQ(graph.CurrentState(), "Next");
    for (const auto& blocker : blockers) EXPECT_FALSE(blocker->Object().ActiveSelf()) << "the guide moved on";
}

TEST_F(GuidesTest, TheShowCleanPressReportsInsideTheClickAndLetsGoAtOnce) {
    fsm::Graph graph;
    tutorial::RegisterGuideActions(graph);
    graph.LoadText(R"({"start": "Armed", "variables": {"target": null, "hide": null}, "states": [
        {"name": "Armed", "actions": [{"action": "WidgetPressButtonShowClean", "sceneobj": "$target",
                                       "buttonPressed": "Pressed", "deactivateStateOnPress": "$hide"}],
         "on": {"Pressed": "Done"}},
        {"name": "Done"}]})");
    SceneObject* target = SceneObject::Create("Target");
    auto* button = target->AddComponent<Button>();
    SceneObject* hide = SceneObject::Create("Step Marker");
    graph.Enable();
    graph.SetVariable("target", Weak<SceneObject>(target));
    graph.SetVariable("hide", Weak<SceneObject>(hide));
    graph.SetState("Armed");
    ASSERT_EQ(button->onClick.RuntimeCount(), 1u);
    // In contrast to the plain guided press, everything happens before Press returns: the event is
    // sent, the marker hidden and the listener removed. No frame is stepped here, so any part put
    // off to the frame's end would fail the checks.
    button->Press();
    EXPECT_EQ(graph.CurrentState(), "Done");
    EXPECT_FALSE(hide->ActiveSelf());
    EXPECT_EQ(button->onClick.RuntimeCount(), 0u);
}

// One action in the state "Armed", its event leading to "Done"; "target" and "hide" variables.
std::unique_ptr<fsm::Graph> ArmedGraph(const std::string& action) {
    // Returns the graph enabled, with "target" still null, so callers set it and enter "Armed"
    // again. The text is spliced into the list of actions as it stands, so it may hold several
    // actions separated by commas. "Done" answers "Pressed" by going back to "Armed", so an event
    // sent twice for one press would show as the wrong state.
    auto graph = std::make_unique<fsm::Graph>();
    tutorial::RegisterGuideActions(*graph);
    graph->LoadText(R"({"start": "Armed", "variables": {"target": null}, "states": [
        {"name": "Armed", "actions": [)" +
                    action + R"(], "on": {"Pressed": "Done"}},
        {"name": "Done", "on": {"Pressed": "Armed"}}]})");
    graph->Enable();
    return graph;
}

Button* AddButton(const char* name, SceneObject* parent) {
    return SceneObject::Create(name, parent)->AddComponent<Button>();
}

TEST_F(GuidesTest, TheDynamicPressListensUnderTheObjectOrToTheSpeedUpGuidesTile) {
    SceneObject* holderOfButton = SceneObject::Create("Building Card");
    Button* inner = AddButton("Inner", holderOfButton);
    auto graph = ArmedGraph(
        R"({"action": "WidgetPressDynamicButton", "sceneobj": "$target", "buttonPressed": "Pressed"})");
    // The variable names the card and not the button: the action has to find the button among the
    // object's children.
    graph->SetVariable("target", Weak<SceneObject>(holderOfButton));
    graph->SetState("Armed");
    inner->Press();
    Steps(1);
    EXPECT_EQ(graph->CurrentState(), "Done");

    // While the speed-up guide shows, its tile's button is the one listened to.
    SceneObject* tile = SceneObject::Create("Tile 5");
    Button* tileButton = AddButton("Tile Button", tile);
    // With this guide showing, its tile replaces the object in the variable, although that
    // variable still names the card. The card's button must then have no effect, and the tile's
    // button, again found in a child, moves the graph on.
    Ports::Get<TutorialPort>().ShowSpeedUpGuide(tile, 6);
    graph->SetState("Armed");
    inner->Press();
    Steps(1);
    EXPECT_EQ(graph->CurrentState(), "Armed");
    tileButton->Press();
    Steps(1);
    EXPECT_EQ(graph->CurrentState(), "Done");
    Holder().CloseCurrentGuide();
}

TEST_F(GuidesTest, TheTroopButtonIsArmedOnceTheListHasAnItem) {
    SceneObject* listing = SceneObject::Create("Troop Listing");
    auto graph =
        ArmedGraph(R"({"action": "GetTroopButton", "troopListing": "$target", "buttonPressed": "Pressed"},
                               {"action": "Wait", "seconds": 100})");
    graph->SetVariable("target", Weak<SceneObject>(listing));
    graph->SetState("Armed");
    // The list is empty for these frames, so the action finds nothing and must keep looking
    // instead of giving up. The items appear only after that, and the next update arms the first
    // of them.
    Steps(2);
    graph->Update();
    Button* first = AddButton("Troop 1", listing);
    auto* drag = first->Object().AddComponent<UIDoubleDragScrollView>();
    AddButton("Troop 2", listing);
    graph->Update();
    EXPECT_EQ(first->onClick.RuntimeCount(), 1u);
    EXPECT_FALSE(drag->Enabled()) << "a drag on the guided item no longer scrolls the list";
    first->Press();
    Steps(1);
    EXPECT_EQ(graph->CurrentState(), "Done");
}

TEST_F(GuidesTest, TheCollectQuestPressWaitsForASecondQuestAndReportsInsideTheClick) {
    SceneObject* list = SceneObject::Create("Quest List");
    AddButton("Quest 1", list);
    auto graph = ArmedGraph(
        R"({"action": "WidgetButtonCollectQuest", "questsParent": "$target", "buttonPressed": "Pressed", "showCleanOnCollectQuest": false})");
    graph->SetVariable("target", Weak<SceneObject>(list));
    {
        // Captures the log just around the arming and the first update, where the message is due.
        // One quest is below the two that the action needs, so it says so, names the parent, and
        // goes on waiting.
        testing::LogTextCapture log;
        graph->SetState("Armed");
        graph->Update();
        EXPECT_NE(log.Text().find("not enough children: 1 quest parent name: Quest List"), std::string::npos)
            << log.Text();
    }
    // The button sits below the second quest's object, not on it, so the action has to search that
    // quest's children. The first quest has a button too, but it is the second one that must be
    // listened to. The event arrives inside the click and the listener is gone right after it.
    Button* second = AddButton("Collect", SceneObject::Create("Quest 2", list));
    graph->Update();
    second->Press();
    EXPECT_EQ(graph->CurrentState(), "Done");
    EXPECT_EQ(second->onClick.RuntimeCount(), 0u);
}

TEST_F(GuidesTest, TheClickEventMemberSendsOnEveryClickUntilTheStateIsLeft) {
    Button* button = AddButton("Tab", nullptr);
    auto graph = std::make_unique<fsm::Graph>();
    tutorial::RegisterGuideActions(*graph);
    graph->LoadText(R"({"start": "Listen", "variables": {"target": null, "clicks": 0}, "states": [
        {"name": "Listen", "actions": [{"action": "WidgetUIButtonOnClickEvent", "sceneObject": "$target",
                                        "sendEvent": "Clicked"}], "on": {"Clicked": "Count"}},
        {"name": "Count", "on": {"Back": "Listen"}}]})");
    graph->Enable();
    graph->SetVariable("target", Weak<SceneObject>(&button->Object()));
    graph->SetState("Listen");
    // The event is sent during the click, and it makes the graph leave "Listen", which takes the
    // listener off while that click is still running.
    button->Press();
    EXPECT_EQ(graph->CurrentState(), "Count");
    EXPECT_EQ(button->onClick.RuntimeCount(), 0u) << "leaving the state removes the listener";
    // Entering "Listen" again must add a new listener. If it did not, the second click would go
    // unheard and the graph would stay in "Listen" instead of reaching "Count".
    graph->SendEvent("Back");
    button->Press();
    EXPECT_EQ(graph->CurrentState(), "Count");
}

// A list of two cells in a toggle group, as the training list holds its troops.
struct ToggleList {
    SceneObject* holder = nullptr;
    Toggle* first = nullptr;
    Toggle* second = nullptr;
};
ToggleList MakeToggleList() {
    ToggleList list;
    list.holder = SceneObject::Create("Rows");
    list.holder->AddComponent<RectTransform>();
    auto* group = list.holder->AddComponent<ToggleGroup>();
    // Lets every toggle of the group be off at once. The lists start with nothing chosen, and
    // several tests switch a chosen toggle off again, which a group that insists on one choice
    // would not permit.
    group->allowSwitchOff = true;
    SceneObject* row = SceneObject::Create("Cell 0", list.holder);
    row->AddComponent<RectTransform>();
    for (const char* name : {"Troop 1", "Troop 2"}) {
        SceneObject* cell = SceneObject::Create(name, row);
        auto* rect = cell->AddComponent<RectTransform>();
        rect->sizeDelta = {200, 200};
        // Character 6 of "Troop 1" is its digit. The cells are 200 wide and centred at x -120 and
        // 120, so the first covers -220 to -20 and the second 20 to 220, both at y -400. The troop
        // locating test works out its expected edges from these numbers.
        rect->anchoredPosition = {name[6] == '1' ? -120.f : 120.f, -400};
        auto* toggle = cell->AddComponent<Toggle>();
        toggle->SetGroup(group);
        (name[6] == '1' ? list.first : list.second) = toggle;
    }
    return list;
}

TEST_F(GuidesTest, TheToggleGroupMemberSendsEachChangeWithItsValueUntilTheStateIsLeft) {
    const ToggleList list = MakeToggleList();
    auto graph = std::make_unique<fsm::Graph>();
    tutorial::RegisterGuideActions(*graph);
    graph->LoadText(R"({"start": "Listen", "variables": {"group": null, "on": false}, "states": [
        {"name": "Listen", "actions": [{"action": "UIToggleGroupOnValueChangedEvent",
                                        "sceneObject": "$group", "sendEvent": "Changed", "value": "on"}],
         "on": {"Changed": "Seen"}},
        {"name": "Seen", "on": {"Back": "Listen"}}]})");
    graph->Enable();
    graph->SetVariable("group", Weak<SceneObject>(list.holder));
    graph->SetState("Listen");
    // One toggle is switched, but the listening covers the group: the check on the first toggle
    // shows that listeners are removed from members that did not change as well.
    list.second->SetIsOn(true);
    EXPECT_EQ(graph->CurrentState(), "Seen");
    EXPECT_TRUE(fsm::AsBool(graph->Variable("on")));
    EXPECT_EQ(list.first->onValueChanged.RuntimeCount(), 0u) << "leaving the state stops the listening";

    graph->SendEvent("Back");
    // Turning off counts as a change and sends the event just like turning on, so the variable is
    // what tells them apart. The action writes it before the graph moves, as the state reached can
    // already read it.
    list.second->SetIsOn(false);
    EXPECT_EQ(graph->CurrentState(), "Seen");
    EXPECT_FALSE(fsm::AsBool(graph->Variable("on"))) << "a change to off is sent too";
    graph->SetVariable("on", true);
    list.first->SetIsOn(true);
    EXPECT_EQ(graph->CurrentState(), "Seen") << "left again: nothing heard";
    EXPECT_TRUE(fsm::AsBool(graph->Variable("on")));
}

// A component running a graph of its own, which the event members may name as their target.
struct GraphOwner final : Component, fsm::GraphHost {
    fsm::Graph graph;
    // The event members find a graph on another object through this interface. An object without
    // such a component, like the plain one in the test below, gives them no graph to send to.
    fsm::Graph& HostedGraph() override { return graph; }
};

TEST_F(GuidesTest, TheEventMembersSendToTheGraphOnTheirEventTarget) {
    Button* button = AddButton("Tab", nullptr);
    const ToggleList list = MakeToggleList();
    SceneObject* guideObject = SceneObject::Create("Other Guide");
    fsm::Graph& other = guideObject->AddComponent<GraphOwner>()->graph;
    other.LoadText(R"({"start": "Waiting", "states": [{"name": "Waiting", "on": {"Heard": "Heard"}},
                                                      {"name": "Heard"}]})");
    SceneObject* noGraph = SceneObject::Create("Plain Object");

    struct Case {
        const char* action;
        SceneObject* target;
        bool otherHears;
    };
    const Case cases[] = {
        {"WidgetUIButtonOnClickEvent", guideObject, true},
        {"UIToggleGroupOnValueChangedEvent", guideObject, true},
        {"WidgetUIButtonOnClickEvent", noGraph, false},  // no graph there: nothing armed
        {"UIToggleGroupOnValueChangedEvent", noGraph, false},
    };
    for (const Case& c : cases) {
        const bool toggle = std::string(c.action) == "UIToggleGroupOnValueChangedEvent";
        // The cases share the toggles and the other graph. Both toggles go off before the new
        // graph listens, so that this sends nothing and the later switch is a real change.
        // Enabling the other graph again takes it from "Heard" back to "Waiting".
        list.first->SetIsOn(false);
        list.second->SetIsOn(false);
        other.Enable();
        other.SetEventFlag(false);
        fsm::Graph own;
        tutorial::RegisterGuideActions(own);
        own.LoadText(
            std::string(R"({"start": "Listen", "variables": {"control": null, "to": null, "on": false},
            "states": [{"name": "Listen", "actions": [{"action": ")") +
            c.action + R"(", "sceneObject": "$control", "eventTarget": "$to", "sendEvent": "Heard",
                     "value": "on"}], "on": {"Heard": "Heard"}}, {"name": "Heard"}]})");
        own.Enable();
        own.SetVariable("control", Weak<SceneObject>(toggle ? list.holder : &button->Object()));
        own.SetVariable("to", Weak<SceneObject>(c.target));
        own.SetState("Listen");
        if (toggle) {
            list.second->SetIsOn(true);
        } else {
            button->Press();
        }
        EXPECT_EQ(other.CurrentState(), c.otherHears ? "Heard" : "Waiting") << c.action;
        // The own graph answers "Heard" as well, so an event that also came back to the sender
        // would move it out of "Listen".
        EXPECT_EQ(own.CurrentState(), "Listen") << c.action << ": the event goes to the target only";
        if (toggle) {
            EXPECT_EQ(other.EventFlag(), c.otherHears) << "the new value rides in the target's event data";
            // The own variable is written just when the action is armed. Without a graph on the
            // target it keeps its initial false, although the toggle did change.
            EXPECT_EQ(fsm::AsBool(own.Variable("on")), c.otherHears) << "and in the own flag variable";
        }
    }
}

TEST_F(GuidesTest, LocateTroopWaitsForTheItemPointsAtItAndReportsItsChoiceAtFrameEnd) {
    const ToggleList list = MakeToggleList();
    SceneObject* guide = SceneObject::Create("Guide");
    guide->AddComponent<RectTransform>();
    SceneObject* arrow = SceneObject::Create("Arrow", guide);
    arrow->AddComponent<RectTransform>()->sizeDelta = {41, 126};
    arrow->AddComponent<Image>();
    std::vector<SceneObject*> blockers;
    for (const char* name : {"Left", "Right", "Bottom", "Top"}) {
        blockers.push_back(SceneObject::Create(name, guide));
        blockers.back()->AddComponent<RectTransform>();
        blockers.back()->SetActive(false);
    }
    SceneObject* hide = SceneObject::Create("Step Marker");
    fsm::Graph graph;
    tutorial::RegisterGuideActions(graph);
    graph.LoadText(R"({"start": "Locate", "variables": {"holder": null, "arrow": null, "hide": null,
                       "l": null, "r": null, "b": null, "t": null}, "states": [
        {"name": "Locate", "actions": [{"action": "LocateTroop", "_parentHolder": "$holder",
           "_itemName": "Cell 0/Troop 2", "_arrow": "$arrow", "_leftCollider": "$l", "_rightCollider": "$r",
           "_bottomCollider": "$b", "_topCollider": "$t", "_deactivateStateOnPress": "$hide",
           "_buttonPressedEvent": "Chosen"}],
         "on": {"Chosen": "Done"}},
        {"name": "Done"}]})");
    graph.Enable();
    graph.SetVariable("holder", Weak<SceneObject>(list.holder));
    graph.SetVariable("arrow", Weak<SceneObject>(arrow));
    graph.SetVariable("hide", Weak<SceneObject>(hide));
    // The blockers were created in the order left, right, bottom, top, and the letter at the same
    // index of "lrbt" names the variable that the graph text uses for each.
    for (std::size_t i = 0; i < blockers.size(); ++i)
        graph.SetVariable(std::string(1, "lrbt"[i]), Weak<SceneObject>(blockers[i]));
    SceneObject* item = list.holder->Find("Cell 0/Troop 2");
    // An item that exists but is switched off counts as not there yet: no arrow is shown and no
    // listener is added. The action looks again at the next update.
    item->SetActive(false);  // the list is not shown yet
    graph.SetState("Locate");
    graph.Update();
    Steps(1);
    EXPECT_FALSE(arrow->ActiveSelf());
    EXPECT_EQ(list.second->onValueChanged.RuntimeCount(), 0u);

    item->SetActive(true);
    graph.Update();
    EXPECT_FALSE(arrow->ActiveSelf()) << "shown at the end of the frame";
    Steps(1);
    ASSERT_TRUE(arrow->ActiveSelf());
    // The arrow is moved beside the item, out of the guide it was created in, so that both
    // positions are in the same space and the arrow can take the item's x of 120 as it is.
    EXPECT_EQ(arrow->Parent(), item->Parent());
    // A target at y -400 (lower than -350) has the arrow above it, centred, 200 - 2 * 80 wide.
    const auto* a = arrow->GetComponent<RectTransform>();
    EXPECT_EQ(arrow->GetComponent<Image>()->spriteName, "arrow_down");
    EXPECT_EQ(a->anchoredPosition.x, 120.f);
    EXPECT_GT(a->anchoredPosition.y, -400.f);
    EXPECT_EQ(a->sizeDelta.x, 40.f);
    const auto* left = blockers[0]->GetComponent<RectTransform>();
    const auto* top = blockers[3]->GetComponent<RectTransform>();
    EXPECT_TRUE(blockers[0]->ActiveSelf());
    // The second cell is centred at (120, -400) and is 200 by 200. Its left edge is 120 - 100 =
    // 20, where the left blocker must end, and its top edge is -400 + 100 = -300, where the top
    // blocker must begin.
    EXPECT_EQ(left->anchoredPosition.x + left->sizeDelta.x / 2, 20.f)
        << "the left blocker ends at the target";
    EXPECT_EQ(top->anchoredPosition.y - top->sizeDelta.y / 2, -300.f) << "the top blocker starts above it";

    list.first->SetIsOn(false);  // an item turned off is no choice
    Steps(1);
    EXPECT_EQ(graph.CurrentState(), "Locate");
    // Switching a toggle on is the choice, and it is reported at the end of the frame like a
    // guided press. Here, though, the listeners are already gone after that one step.
    list.second->SetIsOn(true);
    EXPECT_EQ(graph.CurrentState(), "Locate") << "not before the frame ends";
    EXPECT_TRUE(hide->ActiveSelf());
    Steps(1);
    EXPECT_EQ(graph.CurrentState(), "Done");
    EXPECT_FALSE(hide->ActiveSelf());
    EXPECT_EQ(list.second->onValueChanged.RuntimeCount(), 0u);
}

TEST_F(GuidesTest, LocateTroopFollowsAListRebuiltAfterItFoundItsItem) {
    ToggleList list = MakeToggleList();
    fsm::Graph graph;
    tutorial::RegisterGuideActions(graph);
    graph.LoadText(R"({"start": "Locate", "variables": {"holder": null}, "states": [
        {"name": "Locate", "actions": [{"action": "LocateTroop", "_parentHolder": "$holder",
           "_itemName": "Cell 0/Troop 2", "_buttonPressedEvent": "Chosen"}],
         "on": {"Chosen": "Done"}},
        {"name": "Done"}]})");
    graph.Enable();
    graph.SetVariable("holder", Weak<SceneObject>(list.holder));
    graph.SetState("Locate");
    graph.Update();
    // The first toggle is being listened to at this point, so the action has found its item and is
    // no longer searching from scratch. The rebuilding below takes that very item away.
    ASSERT_EQ(list.second->onValueChanged.RuntimeCount(), 1u);

    // The window lays its rows out again: the old items go, new ones of the same names come.
    DestroyImmediate(list.holder->Find("Cell 0"));
    SceneObject* row = SceneObject::Create("Cell 0", list.holder);
    row->AddComponent<RectTransform>();
    Toggle* rebuilt = nullptr;
    for (const char* name : {"Troop 1", "Troop 2"}) {
        SceneObject* cell = SceneObject::Create(name, row);
        cell->AddComponent<RectTransform>()->sizeDelta = {200, 200};
        rebuilt = cell->AddComponent<Toggle>();
        rebuilt->SetGroup(list.holder->GetComponent<ToggleGroup>());
    }
    // A single update, without stepping a frame, has to notice that the old item is gone, look the
    // path up again and listen to the new one. Otherwise the player's choice in the rebuilt list
    // would be lost.
    graph.Update();
    EXPECT_EQ(rebuilt->onValueChanged.RuntimeCount(), 1u) << "the new item is listened to";
    rebuilt->SetIsOn(true);
    Steps(1);
    EXPECT_EQ(graph.CurrentState(), "Done");
}

TEST_F(GuidesTest, TheAdvisersGreetingNamesTheSidesAdviser) {
    // The lookup gives a sentence for one key and echoes any other, so the adviser's own key shows
    // up inside the greeting. That makes the chosen side visible in the label without real texts.
    texts::SetTermLookup([](std::string_view key, bool) -> std::string {
        if (key == "OnboardingStep1Text2_2019") return "I am {NAME}.";
        return std::string(key);
    });
    struct Case {
        PlayerSide side;
        const char* shown;
    };
    const Case cases[] = {{PlayerSide::South, "I am SouthSideAdviserName."},
                          {PlayerSide::North, "I am NorthSideAdviserName."},
                          {PlayerSide::None, "I am NorthSideAdviserName."}};
    for (const Case& c : cases) {
        Game::Instance().m_User->PlayerSide = c.side;
        SceneObject* object = SceneObject::Create("Adviser Name");
        // The object stays off while its label is attached and linked. Switching it on afterwards
        // starts the component with the link in place, which is when it writes the text. A player
        // with no side gets the northern adviser.
        object->SetActive(false);
        auto* label = object->AddComponent<WidgetLabel>();
        object->AddComponent<tutorial::UIOnboardingAdviserName>()->label = Weak<WidgetLabel>(label);
        object->SetActive(true);
        EXPECT_EQ(label->text, c.shown);
        Destroy(object);
    }
    Game::Instance().m_User->PlayerSide = PlayerSide::North;
}

TEST_F(GuidesTest, TwoArrowPlacementsWithinTheirDelayBothRunAndTheLaterWins) {
    UIManager* manager = UIManager::Instance();
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(manager->GuideArrow.Get(), nullptr) << "the interface has the arrow's template";
    SceneObject* root = &Holder().Object();
    SceneObject* first = SceneObject::Create("First", root);
    first->AddComponent<RectTransform>();
    SceneObject* second = SceneObject::Create("Second", root);
    second->AddComponent<RectTransform>();
    manager->AddGuideArrow(first);
    Steps(1);  // 0.1 s: the first placement is still waiting
    manager->AddGuideArrow(second);
    // Four more steps bring the clock to 0.5 s after the first request and 0.4 s after the second,
    // enough for both placements to run. The second request does not cancel the first, but there
    // is one arrow in the end, under the later target.
    Steps(4);
    ASSERT_NE(manager->ActiveGuideArrow(), nullptr);
    EXPECT_EQ(manager->ActiveGuideArrow()->Parent(), second);
    EXPECT_EQ(first->Find("Guide Arrow"), nullptr) << "the first arrow is gone";
}

// Builds the objects of a path under a new root; the last one gets a button in a child.
SceneObject* MakePath(const std::string& path) {
    // Cuts the path at its slashes and hangs each new object under the one before, so
    // "Drawer/Content" makes a root "Drawer" and its child "Content". Returns the deepest object,
    // without components; callers add the ones they need. A new root is made on every call, even
    // if one of that name exists.
    SceneObject* at = nullptr;
    std::size_t from = 0;
    while (from <= path.size()) {
        const std::size_t slash = path.find('/', from);
        const std::string name =
            path.substr(from, slash == std::string::npos ? std::string::npos : slash - from);
        at = SceneObject::Create(name, at);
        if (slash == std::string::npos) break;
        from = slash + 1;
    }
    return at;
}

TEST_F(GuidesTest, ThePathWaitsBuildTheirPathAndStoreWhatTheGraphPressesNext) {
    UIManager* manager = UIManager::Instance();
    ASSERT_NE(manager, nullptr);
    // The waits take no path from the graph text. They build it from what the manager holds, here
    // the building's name, and leave it in the variable "objectName", which is checked below.
    manager->BuildGuideBuildingName = "FARM";
    SceneObject* item = MakePath(tutorial::BuildMenuItemPath("FARM"));
    // The button is in a child of the menu item, and it is this child that has to be stored, since
    // the graph presses what it finds. The free action has no button below it, so that object is
    // stored itself.
    SceneObject* itemButton = SceneObject::Create("Button", item);
    itemButton->AddComponent<Button>();
    SceneObject* action = MakePath(tutorial::kUpgradeActionButtonPath);
    action->SetActive(false);
    SceneObject* freeAction = SceneObject::Create("Free Action Button", action->Parent());

    struct Case {
        const char* action;
        std::string path;
        SceneObject* stored;
    };
    const Case cases[] = {
        {"WaitForBuildMenuItem", "Drawer - Build Menu/Content/Drawer/Scroll View/Viewport/Content/FARM",
         itemButton},
        // The action button is off: the free-action button's path takes its place.
        {"WaitForUpgradeSceneObject", tutorial::kUpgradeFreeActionButtonPath, freeAction},
    };
    for (const Case& c : cases) {
        fsm::Graph graph;
        tutorial::RegisterGuideActions(graph);
        graph.LoadText(std::string(R"({"start": "Wait", "variables": {"found": null, "objectName": ""},
            "states": [{"name": "Wait", "actions": [{"action": ")") +
                       c.action + R"(", "finishEvent": "Found", "store": "found"}], "on": {"Found": "Done"}},
                       {"name": "Done"}]})");
        graph.Enable();
        Steps(1);
        graph.Update();
        EXPECT_EQ(graph.CurrentState(), "Done") << c.action;
        EXPECT_EQ(fsm::AsText(graph.Variable("objectName")), c.path) << c.action;
        EXPECT_EQ(fsm::AsObject(graph.Variable("found")), c.stored) << c.action;
    }
}

TEST_F(GuidesTest, APathWaitWaitsPastTheNameSearchsLimitWithNoReportUntilItsObjectComes) {
    UIManager* manager = UIManager::Instance();
    ASSERT_NE(manager, nullptr);
    manager->BuildGuideBuildingName = "FARM";
    // Tier 3 and cavalry lead to Cell 2 and the suffix (2), which is the path expected in the
    // first row.
    manager->TrainGuideTroopTier = 3;
    manager->TrainGuideTroopType = "cavalry";
    struct Case {
        const char* action;
        std::string path;
    };
    const Case cases[] = {
        {"WaitForSceneObjectTroop", "Container/Cell 2/Troop Item (2)"},
        {"WaitForBuildMenuItem", tutorial::BuildMenuItemPath("FARM")},
        {"WaitForUpgradeSceneObject", tutorial::kUpgradeActionButtonPath},
    };
    for (const Case& c : cases) {
        // The reporter is shared by the rows, so it is emptied first. Further down, only reports
        // beginning with the time limit's message are counted, so other exceptions from a minute
        // of frames do not matter.
        CrashReporter::Instance().Clear();
        fsm::Graph graph;
        tutorial::RegisterGuideActions(graph);
        graph.LoadText(std::string(R"({"start": "Wait", "variables": {"objectName": ""},
            "states": [{"name": "Wait", "actions": [{"action": ")") +
                       c.action + R"(", "finishEvent": "Found"}], "on": {"Found": "Done"}},
                       {"name": "Done"}]})");
        graph.Enable();
        // A minute of game time in frames of 0.1 s: still looking, nothing reported.
        for (int frame = 0; frame < 600; ++frame) {
            Steps(1);
            graph.Update();
        }
        const auto timeouts = [] {
            std::vector<std::string> found;
            for (const std::string& e : CrashReporter::Instance().Exceptions())
                if (e.starts_with("Timeout reached.")) found.push_back(e);
            return found;
        };
        EXPECT_EQ(timeouts(), std::vector<std::string>{}) << c.action;
        EXPECT_EQ(graph.CurrentState(), "Wait") << c.action;
        // The player opens the window at last: the object is found and the graph moves on.
        SceneObject* late = MakePath(c.path);
        Steps(1);
        graph.Update();
        EXPECT_EQ(graph.CurrentState(), "Done") << c.action;
        EXPECT_EQ(timeouts(), std::vector<std::string>{}) << c.action;
        // Climbs to the root, because destroying the deepest object would leave the rest of its
        // path in the scene. The step after it lets the removal take effect before the next row
        // begins to search.
        SceneObject* root = late;
        while (root->Parent() != nullptr) root = root->Parent();
        Destroy(root);
        Steps(1);
    }
}

// A path wait whose state was left sends nothing into the state that followed, even where that
// state answers the same event.
TEST_F(GuidesTest, APathWaitEndsWithItsStateSoALaterStateNeverGetsItsEvent) {
    UIManager* manager = UIManager::Instance();
    ASSERT_NE(manager, nullptr);
    manager->TrainGuideTroopTier = 1;
    manager->TrainGuideTroopType = "infantry";
    fsm::Graph graph;
    tutorial::RegisterGuideActions(graph);
    graph.LoadText(R"({"start": "Wait", "variables": {"objectName": "", "troop": null},
        "states": [{"name": "Wait", "actions": [{"action": "WaitForSceneObjectTroop", "finishEvent": "Found",
                    "store": "troop"}], "on": {"Found": "Done", "Leave": "Later"}},
                   {"name": "Later", "on": {"Found": "Skipped"}}, {"name": "Skipped"}, {"name": "Done"}]})");
    graph.Enable();
    Steps(1);
    graph.Update();
    // The wait has looked once without success when the state is left by another event. The state
    // that follows answers "Found" as well, so a search still running would betray itself by
    // moving the graph to "Skipped" once the object appears.
    graph.SendEvent("Leave");
    ASSERT_EQ(graph.CurrentState(), "Later");
    SceneObject* late = MakePath("Container/Cell 0/Troop Item");
    for (int frame = 0; frame < 5; ++frame) {
        Steps(1);
        graph.Update();
    }
    EXPECT_EQ(graph.CurrentState(), "Later");
    SceneObject* root = late;
    while (root->Parent() != nullptr) root = root->Parent();
    Destroy(root);
    Steps(1);
}

TEST_F(GuidesTest, TheBuildMenuWaitScrollsTheListToItsItemAndMovesOnAtOnce) {
    UIManager* manager = UIManager::Instance();
    ASSERT_NE(manager, nullptr);
    manager->BuildGuideBuildingName = "HOUSE";
    // A list of ten entries, 160 high, in a view 600 high; the house is the seventh.
    SceneObject* view = MakePath(tutorial::kBuildMenuScrollViewPath);
    // All the objects up to the root get a RectTransform, so that the layout below hangs on an
    // unbroken chain of them.
    for (SceneObject* at = view; at != nullptr; at = at->Parent()) at->AddComponent<RectTransform>();
    view->GetComponent<RectTransform>()->sizeDelta = {1000, 600};
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    SceneObject* viewport = SceneObject::Create("Viewport", view);
    viewport->AddComponent<RectTransform>()->Stretch();
    SceneObject* content = SceneObject::Create("Content", viewport);
    auto* contentRect = content->AddComponent<RectTransform>();
    // With anchor and pivot at the top centre, positions are counted down from the list's upper
    // edge. Entry i starts at 160 * i, so the house, at index 6, covers 960 to 1120 and has its
    // middle at 1040.
    contentRect->anchorMin = contentRect->anchorMax = contentRect->pivot = {0.5f, 1};
    contentRect->sizeDelta = {1000, 1600};
    scroll->content = Weak<RectTransform>(contentRect);
    scroll->viewport = Weak<RectTransform>(viewport->GetComponent<RectTransform>());
    view->AddComponent<ScrollRectEnsureVisible>();
    SceneObject* house = nullptr;
    for (int i = 0; i < 10; ++i) {
        SceneObject* entry = SceneObject::Create(i == 6 ? "HOUSE" : "Entry " + std::to_string(i), content);
        auto* rect = entry->AddComponent<RectTransform>();
        rect->anchorMin = rect->anchorMax = rect->pivot = {0.5f, 1};
        rect->anchoredPosition = {0, -160.f * static_cast<float>(i)};
        rect->sizeDelta = {1000, 160};
        entry->AddComponent<Button>();
        if (i == 6) house = entry;
    }
    // Position 1 is the top of the list. There the view shows 0 to 600, so the house is out of
    // sight and the action really has to scroll.
    scroll->SetVerticalNormalizedPosition(1);

    fsm::Graph graph;
    tutorial::RegisterGuideActions(graph);
    graph.LoadText(R"({"start": "Wait", "variables": {"found": null, "objectName": ""},
        "states": [{"name": "Wait", "actions": [{"action": "WaitForBuildMenuItem", "finishEvent": "Found",
                    "store": "found"}], "on": {"Found": "Done"}}, {"name": "Done"}]})");
    graph.Enable();
    Steps(1);
    graph.Update();
    EXPECT_EQ(graph.CurrentState(), "Done") << "the event does not wait for the scroll";
    EXPECT_EQ(fsm::AsObject(graph.Variable("found")), house);
    // Centred: the house's middle (1040 down the list) at the view's (300 down), of the list's
    // 1000 of overhang.
    Steps(10);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.f - (1040.f - 300.f) / 1000.f, 0.01f);
    graph.Disable();
}

// The research subsystem tells where its tree shows a research; the map takes the march follower's
// centring; the marches give their figures.
struct CollegeTree : ResearchPort {
    CollegeTreePaths paths;
    std::vector<std::pair<std::int32_t, std::int32_t>> asked;
    CollegeTreePaths CollegeTreeItemPaths(std::int32_t category, std::int32_t type) const override {
        // The port's method is const, but the test wants to see the questions. The cast is allowed
        // because the tests create this object as non-const.
        const_cast<CollegeTree*>(this)->asked.emplace_back(category, type);
        return paths;
    }
};

TEST_F(GuidesTest, TheResearchWaitStoresTheNodesButtonOnceTheCollegeShowsItAndMovesOn) {
    CollegeTree college;
    ScopedPort<ResearchPort> port{college};
    UIManager* manager = UIManager::Instance();
    ASSERT_NE(manager, nullptr);
    manager->ResearchCategoryTab = 2;
    manager->ResearchType = 17;
    fsm::Graph graph;
    tutorial::RegisterGuideActions(graph);
    graph.LoadText(R"({"start": "Idle", "variables": {"objectName": "", "found": null}, "states": [
        {"name": "Idle"},
        {"name": "Wait", "actions": [{"action": "WaitForResearchItems", "finishEvent": "Found", "store": "found"}],
         "on": {"Found": "Done"}},
        {"name": "Done"}]})");
    graph.Enable();
    graph.SetState("Wait");
    // No college yet: the wait goes on without a path.
    Steps(3);
    graph.Update();
    EXPECT_EQ(graph.CurrentState(), "Wait");
    ASSERT_FALSE(college.asked.empty());
    // The category and the type come from the manager's two fields and have to reach the port in
    // that order. The paths are still empty at this point, which means that there is nothing to
    // look for yet and is no error.
    EXPECT_EQ(college.asked.back(), (std::pair<std::int32_t, std::int32_t>{2, 17}));

    // The college opens on another tree first: its path is known, its node not there yet.
    college.paths = {"College/Scroll/Content/Military/Drill", "College/Scroll", "College/Tabs"};
    SceneObject* content =
        SceneObject::Create("Content", SceneObject::Create("Scroll", SceneObject::Create("College")));
    // The path is asked for again while waiting, so the answer given only now is picked up. It
    // goes into "objectName" as soon as it is known, although the node itself is missing and the
    // graph does not move.
    Steps(1);
    graph.Update();
    EXPECT_EQ(graph.CurrentState(), "Wait");
    EXPECT_EQ(fsm::AsText(graph.Variable("objectName")), "College/Scroll/Content/Military/Drill");

    SceneObject* node = SceneObject::Create("Drill", SceneObject::Create("Military", content));
    SceneObject* button = SceneObject::Create("Button", node);
    button->AddComponent<RectTransform>();
    button->AddComponent<Button>();
    Steps(1);
    graph.Update();
    EXPECT_EQ(graph.CurrentState(), "Done");
    EXPECT_EQ(fsm::AsObject(graph.Variable("found")), button) << "the node's button, not the node";
    EXPECT_TRUE(CrashReporter::Instance().Exceptions().empty());
}

TEST_F(GuidesTest, TheResearchWaitWaitsPastTheNameSearchsLimitWithNoReportUntilTheNodeComes) {
    CollegeTree college;
    college.paths = {"College/Scroll/Content/Economy/Farming", "College/Scroll", "College/Tabs"};
    ScopedPort<ResearchPort> port{college};
    fsm::Graph graph;
    tutorial::RegisterGuideActions(graph);
    graph.LoadText(R"({"start": "Idle", "states": [
        {"name": "Idle"},
        {"name": "Wait", "actions": [{"action": "WaitForResearchItems", "finishEvent": "Found"}],
         "on": {"Found": "Done"}},
        {"name": "Done"}]})");
    graph.Enable();
    graph.SetState("Wait");
    // A minute of game time with the college shut: still waiting, nothing reported.
    for (int frame = 0; frame < 600; ++frame) {
        Steps(1);
        graph.Update();
    }
    EXPECT_EQ(graph.CurrentState(), "Wait");
    EXPECT_TRUE(CrashReporter::Instance().Exceptions().empty());
    // The player opens the college at last.
    SceneObject* economy = SceneObject::Create(
        "Economy",
        SceneObject::Create("Content", SceneObject::Create("Scroll", SceneObject::Create("College"))));
    // This node has no button at all, and the wait still ends. Finding the node is enough for the
    // event; a button below it just changes what is stored.
    SceneObject::Create("Farming", economy);
    Steps(1);
    graph.Update();
    EXPECT_EQ(graph.CurrentState(), "Done");
    EXPECT_TRUE(CrashReporter::Instance().Exceptions().empty());
}

struct MarchMap : MarchSlotsPort, MapViewPort, HudMapPort {
    // One object plays three ports, so a test can change the marches and read the camera from the
    // same place. "centred" collects the views that follow a march, while "castle" keeps the
    // single centring on a grid position, empty if none was asked for.
    std::vector<MarchFigure> figures;
    std::vector<Vector2> centred;
    std::optional<Vector2> castle;
    std::vector<MarchFigure> MarchFigures() const override { return figures; }
    void CenterViewOn(Vector2 at) override { centred.push_back(at); }
    void CenterGridPosition(float x, float y) override { castle = Vector2{x, y}; }
    void CenterGridPosition(std::int32_t, std::int32_t, std::int32_t) override {}
};

constexpr const char* kMarchGraph = R"({"start": "Idle", "states": [
    {"name": "Idle"},
    {"name": "Follow", "actions": [{"action": "OnboardingWaitForMarch"}], "on": {"FINISHED": "Done"}},
    {"name": "Done"}]})";

TEST_F(GuidesTest, TheMarchFollowerGivesUpAfterTwentyLooksWithoutAMarchOfThePlayers) {
    MarchMap map;
    ScopedPort<MarchSlotsPort> marches{map};
    ScopedPort<MapViewPort> view{map};
    ScopedPort<HudMapPort> hud{map};
    Game::Instance().m_User->X = 120;
    Game::Instance().m_User->Y = 340;
    // Another player's march is not followed.
    map.figures = {{7, 2002, {10, 10}, 30}};
    fsm::Graph graph;
    tutorial::RegisterGuideActions(graph);
    graph.LoadText(kMarchGraph);
    graph.Enable();
    graph.SetState("Follow");
    ASSERT_TRUE(map.castle.has_value());
    // On entering the state the view goes to the player's own position first, before any look for
    // a march. That gives the player something sensible to see while the follower is still
    // waiting.
    EXPECT_EQ(*map.castle, (Vector2{120, 340}));
    for (int frame = 0; frame < 18; ++frame) {
        Steps(1);
        graph.Update();
    }
    EXPECT_EQ(graph.CurrentState(), "Follow") << "1.8 s: still looking";
    // The looks are 0.1 s apart, so twenty of them take 2 s. After 18 steps the follower is still
    // looking, and after 22 it has finished without having centred on anything.
    for (int frame = 0; frame < 4; ++frame) {
        Steps(1);
        graph.Update();
    }
    EXPECT_EQ(graph.CurrentState(), "Done");
    EXPECT_TRUE(map.centred.empty());
}

TEST_F(GuidesTest, TheMarchFollowerKeepsThePlayersMarchInTheMiddleUntilItArrives) {
    MarchMap map;
    ScopedPort<MarchSlotsPort> marches{map};
    ScopedPort<MapViewPort> view{map};
    ScopedPort<HudMapPort> hud{map};
    map.figures = {{7, 2002, {10, 10}, 30}};
    fsm::Graph graph;
    tutorial::RegisterGuideActions(graph);
    graph.LoadText(kMarchGraph);
    graph.Enable();
    graph.SetState("Follow");
    // The march the player starts comes onto the map after the follower began.
    map.figures.push_back({8, 1001, {40, 60}, 2});
    for (int frame = 0; frame < 3; ++frame) {
        Steps(1);
        graph.Update();
    }
    ASSERT_FALSE(map.centred.empty());
    EXPECT_EQ(map.centred.back(), (Vector2{40, 60}));
    // The same march is moved and the next update must centre on its new place, so the position is
    // read afresh from the port and not kept from the first look.
    map.figures[1].position = {50, 70};
    Steps(1);
    graph.Update();
    EXPECT_EQ(map.centred.back(), (Vector2{50, 70})) << "the camera follows the moving part";
    EXPECT_EQ(graph.CurrentState(), "Follow");
    // No time left means that the march has arrived. The follower then finishes by itself, which
    // sends the FINISHED event that leads to "Done".
    map.figures[1].timeLeft = 0;
    Steps(2);
    graph.Update();
    EXPECT_EQ(graph.CurrentState(), "Done");
}

TEST_F(GuidesTest, TheMarchFollowerTakesTheMarchThePlayerStartsOverOneOutAlready) {
    // The player (1001) has a gathering march (5) out when the follower begins.
    struct Case {
        const char* name;
        bool newMarchComes;  // the started march (9) comes onto the map at 0.3 s
        int lookedSteps;     // steps of 0.1 s until the map first centres
        Vector2 followed;
    };
    const Case cases[] = {
        {"a march started after the follower began", true, 4, {70, 80}},
        {"no new march: the one out already, at the twentieth look", false, 20, {15, 25}},
    };
    for (const Case& c : cases) {
        MarchMap map;
        ScopedPort<MarchSlotsPort> marches{map};
        ScopedPort<MapViewPort> view{map};
        ScopedPort<HudMapPort> hud{map};
        // Both marches are there when the follower starts. March 5 is the player's own, and so it
        // is the tempting wrong answer: it may be followed only if no newer one turns up in all
        // the twenty looks.
        map.figures = {{5, 1001, {15, 25}, 40}, {7, 2002, {10, 10}, 30}};
        fsm::Graph graph;
        tutorial::RegisterGuideActions(graph);
        graph.LoadText(kMarchGraph);
        graph.Enable();
        graph.SetState("Follow");
        int steps = 0;
        while (map.centred.empty() && steps < 30) {
            // The new march is added when three steps are done, just before the fourth, and that
            // fourth step must already centre on it. Hence 4 in the first row against 20 in the
            // second, where the fallback to march 5 comes with the last look. The bound of 30 ends
            // the loop should nothing ever be centred.
            if (c.newMarchComes && steps == 3) map.figures.push_back({9, 1001, {70, 80}, 20});
            Steps(1);
            graph.Update();
            ++steps;
        }
        ASSERT_FALSE(map.centred.empty()) << c.name;
        EXPECT_EQ(steps, c.lookedSteps) << c.name;
        EXPECT_EQ(map.centred.back(), c.followed) << c.name;
        EXPECT_EQ(graph.CurrentState(), "Follow") << c.name;
    }
}

}  // namespace
}  // namespace bluegray::testing

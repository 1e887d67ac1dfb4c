/*
 * Drives the screen manager through a small canvas scene on a test clock and checks which screen
 * is current and what the queue holds. Screens are added first, then StartManager() registers
 * them. A show enters the queue at once, but the current screen changes on a later tick, so a test
 * makes its requests, steps time and then compares. Queue strings run from the bottom entry to the
 * top one, as in "N1,P1" with P1 on top. Later tests cover transitions, whose progress is measured
 * in frames, and the selection and cancel key.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "canvas_ui_test_scene.hpp"
#include "platform/widgets/animator.hpp"
#include "platform/widgets/player_input.hpp"
#include "platform/widgets/screen.hpp"
#include "ui/core/event_layer_handler.hpp"
#include "ui/screens/instantiated_screen.hpp"
#include "ui/widget_layer/ui_close_window_button.hpp"

namespace bluegray {
namespace {

using testing::CanvasUiTest;
using P = LayerPriority;

// Two screens share the Normal priority so that ties can be tested; Popup, Low and High get one
// each. The order from bottom to top is Low, Normal, Popup, High.
class ScreenManagerTest : public CanvasUiTest {
  protected:
    void SetUp() override {
        for (auto [name, priority] : std::vector<std::pair<std::string, P>>{
                 {"N1", P::Normal}, {"N2", P::Normal}, {"P1", P::Popup}, {"L1", P::Low}, {"H1", P::High}}) {
            AddScreen(name, priority);
        }
        // Has to come after the screens are added: the start-up test expects all five to be
        // registered by this call.
        StartManager();
    }
};

TEST_F(ScreenManagerTest, StartUpRegistersEveryScreenInactive) {
    EXPECT_EQ(manager_->Screens().size(), 5u);
    for (const auto& [name, screen] : manager_->Screens()) {
        // Registration leaves a screen switched off, so nothing is drawn before the first show.
        EXPECT_FALSE(screen->Object().ActiveSelf()) << name;
        EXPECT_EQ(screen->screenManager.Get(), manager_) << name;
    }
    EXPECT_EQ(ServiceLocator::Get<ScreenManager>(), manager_);
    EXPECT_EQ(ScreenManager::Instance(), manager_);
    EXPECT_EQ(CurrentName(), "<none>");
}

TEST_F(ScreenManagerTest, ChangesWaitForTheTickAndANonForcedShowWhilePendingIsDropped) {
    manager_->Show("N1");
    manager_->Show("N2");  // a change is pending: dropped
    // The queue already holds N1 although no screen is current yet. The two answers differ until
    // the tick applies the change.
    EXPECT_EQ(Names(), "N1");
    EXPECT_EQ(CurrentName(), "<none>");
    Frames(1, 0.05);
    EXPECT_EQ(CurrentName(), "<none>");  // the tick is 0.1 s of real time
    engine_.SetTimeScale(0);             // game time stands still; the tick does not
    // The second 0.05 s completes the 0.1 s tick. With the time scale at 0 this passes only if the
    // tick counts real time.
    Frames(1, 0.05);
    EXPECT_EQ(CurrentName(), "N1");
    EXPECT_TRUE(Screen("N1")->Object().ActiveSelf());
    // Nothing is pending any more, so this unforced show is accepted, unlike the one for N2 above.
    manager_->Show("N2");
    Tick();
    EXPECT_EQ(Names(), "N1,N2");
    EXPECT_EQ(CurrentName(), "N2");
    EXPECT_FALSE(Screen("N1")->Object().ActiveSelf());  // hidden below a screen that hides the current
}

TEST_F(ScreenManagerTest, QueueIsOrderedByPriorityAndEqualPrioritiesKeepTheirShowOrder) {
    struct Case {
        std::vector<std::string> shows;  // all forced, within one tick
        std::string queue;
        std::string current;
    };
    // For the first case N1 goes in, P1 lands above it, and N2 is placed after its equal N1 but
    // below P1: "N1,N2,P1", with the last entry current. The last two cases show the same pair in
    // both orders, so a tie is settled by the order of the shows and not by name.
    for (const Case& c : {Case{{"N1", "P1", "N2"}, "N1,N2,P1", "P1"}, Case{{"P1", "N1"}, "N1,P1", "P1"},
                          Case{{"H1", "P1", "N1", "L1"}, "L1,N1,P1,H1", "H1"},
                          Case{{"N2", "N1"}, "N2,N1", "N1"}, Case{{"N1", "N2"}, "N1,N2", "N2"}}) {
        // Forced, because an unforced second show in the same tick would be dropped as a change is
        // already pending.
        for (const auto& name : c.shows) manager_->ShowScreen(name, true);
        Tick();
        EXPECT_EQ(Names(), c.queue);
        EXPECT_EQ(CurrentName(), c.current);
        // The fixture is shared by the cases, so the queue is emptied and ticked before the next
        // one starts.
        manager_->HideAll();
        Tick();
        EXPECT_EQ(CurrentName(), "<none>");
    }
    std::vector<Weak<BaseScreen>> none;
    EXPECT_THROW(ScreenManager::InsertionSort(nullptr), ArgumentNullError);
    // An empty list is valid input and passes without an error; a null list throws.
    ScreenManager::InsertionSort(&none);
    // A screen ranks above null. The result is 1, 0 or -1 for a higher, equal or lower priority,
    // and the 0 for equals is what lets ties keep their show order.
    EXPECT_EQ(ScreenManager::CompareBaseScreens(Screen("N1"), nullptr), 1);
    EXPECT_EQ(ScreenManager::CompareBaseScreens(Screen("N1"), Screen("N2")), 0);
    EXPECT_EQ(ScreenManager::CompareBaseScreens(Screen("N1"), Screen("P1")), -1);
}

TEST_F(ScreenManagerTest, ALowerPriorityScreenWaitsBelowWithoutAChange) {
    manager_->Show("P1");
    Tick();
    // The screen is returned even though it goes in below the popup and does not appear.
    EXPECT_EQ(manager_->Show("N1"), Screen("N1"));
    // The top entry is still P1, so there is nothing for the tick to apply.
    EXPECT_FALSE(manager_->IsChangePending());
    EXPECT_EQ(game_.screenViews,
              (std::vector<std::string>{"P1", "N1"}));  // the view is recorded all the same
    EXPECT_EQ(Names(), "N1,P1");
    Tick();
    EXPECT_EQ(CurrentName(), "P1");
    EXPECT_FALSE(Screen("N1")->Object().ActiveSelf());
    // Removing P1 uncovers the waiting N1, which becomes current without a second show.
    manager_->Hide();
    Tick();
    EXPECT_EQ(CurrentName(), "N1");
}

// A repeated show of the current screen adds no entry and leaves nothing pending. Forcing does not
// get around this; it matters only while another change is pending.
TEST_F(ScreenManagerTest, ShowingTheCurrentScreenChangesNothing) {
    manager_->Show("N1");
    Tick();
    for (bool force : {false, true}) {
        EXPECT_EQ(manager_->ShowScreen("N1", force), Screen("N1"));
        EXPECT_FALSE(manager_->IsChangePending());
        EXPECT_EQ(Names(), "N1");
    }
}

// Only the current screen is protected against a second entry. N1 under P1 can be queued again, so
// the queue counts entries and not distinct screens, and one Hide() need not make a screen
// disappear.
TEST_F(ScreenManagerTest, AScreenQueuedTwiceComesBackWhenTheScreensAboveItClose) {
    manager_->Show("N1");
    Tick();
    manager_->Show("P1");
    Tick();
    manager_->Show("N1");  // already queued lower down: a second entry below the popup
    EXPECT_EQ(Names(), "N1,N1,P1");
    manager_->Hide();
    Tick();
    EXPECT_EQ(CurrentName(), "N1");
    EXPECT_EQ(Names(), "N1,N1");
    manager_->Hide();  // removes only the topmost entry: the screen comes back
    Tick();
    EXPECT_EQ(Names(), "N1");
    EXPECT_EQ(CurrentName(), "N1");
}

TEST_F(ScreenManagerTest, TwoHidesInOneTickHideOnlyTheCurrentScreen) {
    manager_->ShowScreen("N1", true);
    manager_->ShowScreen("N2", true);
    Tick();
    manager_->Hide();
    // N2 stays current until the tick, so both calls aim at the same screen and N1 below is not
    // touched.
    manager_->Hide();
    Tick();
    EXPECT_EQ(CurrentName(), "N1");
    EXPECT_EQ(Names(), "N1");
}

TEST_F(ScreenManagerTest, HideThenShowWithinOneTick) {
    manager_->Show("N1");
    Tick();
    // The hide alone makes a change pending, and that is why the unforced show after it has no
    // effect.
    manager_->Hide();
    manager_->Show("N2");  // not forced: dropped
    Tick();
    EXPECT_EQ(CurrentName(), "<none>");
    EXPECT_EQ(Names(), "");

    manager_->Show("N1");
    Tick();
    manager_->Hide();
    manager_->ShowScreen("N2", true);  // forced: the current closes and the new one shows
    Tick();
    EXPECT_EQ(CurrentName(), "N2");
    EXPECT_EQ(Names(), "N2");

    manager_->Show("N1");  // a show, then a hide: the screen that was current closes
    // The queue is now N2,N1, but N2 is still the current screen. Hide() goes by the current
    // screen and not by the top entry, so N2 leaves and N1 takes over at the tick.
    manager_->Hide();
    Tick();
    EXPECT_EQ(CurrentName(), "N1");
    EXPECT_EQ(Names(), "N1");
}

// The replacement skips the ordering by priority. The queue starts as N1,P1,H1; H1 is removed and
// L1 goes on top, giving N1,P1,L1 although Low ranks below both others.
TEST_F(ScreenManagerTest, HideAndShowPutsTheScreenOnTopWhateverItsPriority) {
    manager_->ShowScreen("N1", true);
    manager_->ShowScreen("H1", true);
    manager_->ShowScreen("P1", true);
    Tick();
    EXPECT_EQ(CurrentName(), "H1");
    EXPECT_EQ(manager_->HideAndShow("L1"), Screen("L1"));
    Tick();
    EXPECT_EQ(Names(), "N1,P1,L1");
    EXPECT_EQ(CurrentName(), "L1");
}

TEST_F(ScreenManagerTest, HideAllAndShowOfTheCurrentScreenKeepsItAndClosesTheRest) {
    for (const char* name : {"N1", "N2", "P1"}) manager_->ShowScreen(name, true);
    Tick();
    EXPECT_EQ(manager_->HideAllAndShow("P1"), Screen("P1"));
    Tick();
    EXPECT_EQ(Names(), "P1");
    EXPECT_EQ(CurrentName(), "P1");
    // Keeping the screen includes keeping its object active; the clearing of the queue must not
    // switch it off on the way.
    EXPECT_TRUE(Screen("P1")->Object().ActiveSelf());
    EXPECT_FALSE(Screen("N1")->Object().ActiveSelf());
    EXPECT_FALSE(Screen("N2")->Object().ActiveSelf());
}

// A forced show after a hide-and-show within one tick ends as it would with a tick between them:
// the screen asked for in the end is queued first and the later show is ordered against it.
TEST_F(ScreenManagerTest, AShowAfterAHideAndShowWithinOneTickIsOrderedWithIt) {
    struct Case {
        // A callable, so that HideAllAndShow and HideAndShow can run through the same steps below.
        std::function<void()> hideAndShow;
        std::string shown;
        std::string queue;
        std::string current;
    };
    // In the last case P1 replaces N1 and the forced N2 is then sorted against it: Normal goes
    // below Popup, so the queue is N2,P1 and P1 stays current although N2 was asked for last.
    const std::vector<Case> cases{
        {[&] { manager_->HideAllAndShow("N1"); }, "P1", "N1,P1", "P1"},
        {[&] { manager_->HideAllAndShow("N1"); }, "N2", "N1,N2", "N2"},
        {[&] { manager_->HideAndShow("N2"); }, "P1", "N2,P1", "P1"},
        {[&] { manager_->HideAllAndShow("P1"); }, "N2", "N2,P1", "P1"},
    };
    for (const Case& c : cases) {
        manager_->ShowScreen("N1", true);
        Tick();
        // Stops here if N1 is not current, because the expected queues below all start from that
        // state.
        ASSERT_EQ(CurrentName(), "N1");
        c.hideAndShow();
        manager_->ShowScreen(c.shown, true);
        Tick();
        EXPECT_EQ(Names(), c.queue) << c.shown;
        EXPECT_EQ(CurrentName(), c.current) << c.shown;
        EXPECT_TRUE(Screen(c.current)->Object().ActiveSelf()) << c.shown;
        manager_->HideAll();
        Tick();
        EXPECT_EQ(CurrentName(), "<none>");
    }
}

TEST_F(ScreenManagerTest, WhenTheLastScreenGoesNoScreenIsCurrentAndTheCanvasLayerIsClosed) {
    // The input layering blocks the widget layer while a canvas screen is current.
    SceneObject* blocker = SceneObject::Create("Widget Blocker");
    // Starts inactive, so finding it active after the show proves that the layering switched it
    // on.
    blocker->SetActive(false);
    auto* layering = SceneObject::Create("Event Layers")->AddComponent<EventLayerHandler>();
    layering->widgetFullWindowBlocker = Weak<SceneObject>(blocker);
    std::vector<std::string> shown;
    std::vector<std::string> hidden;
    auto a = manager_->onScreenShow.Subscribe([&](BaseScreen* s) { shown.push_back(s->Object().Name()); });
    auto b = manager_->onScreenHide.Subscribe([&](BaseScreen* s) { hidden.push_back(s->Object().Name()); });
    manager_->Show("N1");
    Tick();
    EXPECT_TRUE(blocker->ActiveSelf());
    manager_->Hide();
    Tick();
    EXPECT_EQ(CurrentName(), "<none>");
    // The blocker has to go when the last screen does, or the widget layer would stay blocked with
    // no screen in front of it.
    EXPECT_FALSE(blocker->ActiveSelf());
    // One show and one hide give exactly one event each, carrying the screen that changed.
    EXPECT_EQ(shown, (std::vector<std::string>{"N1"}));
    EXPECT_EQ(hidden, (std::vector<std::string>{"N1"}));
}

// Fixes the exact error texts. Show, ShowScreen and ShowPopup share the "Show failed" wording,
// while the two hide-and-show calls put their own name in the message.
TEST_F(ScreenManagerTest, FailureTexts) {
    struct Case {
        std::function<void()> call;
        std::string message;
    };
    const std::string missing = "Window - Nowhere";
    const std::vector<Case> cases{
        {[&] { manager_->Show(missing); },
         "ScreenManager: Show failed. Screen with name 'Window - Nowhere' does not exist."},
        {[&] { manager_->ShowScreen(missing, true); },
         "ScreenManager: Show failed. Screen with name 'Window - Nowhere' does not exist."},
        {[&] { manager_->ShowPopup<BaseScreen>(missing); },
         "ScreenManager: Show failed. Screen with name 'Window - Nowhere' does not exist."},
        {[&] { manager_->HideAllAndShow(missing); },
         "ScreenManager: HideAllAndShow failed. Screen with name 'Window - Nowhere' does not exist."},
        {[&] { manager_->HideAndShow(missing); },
         "ScreenManager: HideAndShow failed. Screen with name 'Window - Nowhere' does not exist."},
    };
    for (const Case& c : cases) {
        try {
            c.call();
            // Reached only when the call returned normally; without this line a missing exception
            // would pass unnoticed.
            ADD_FAILURE() << "no error for: " << c.message;
        } catch (const KeyNotFoundError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
    try {
        // The cast selects the overload that takes a screen pointer, whose null check has its own
        // error type and text.
        manager_->ShowScreen(static_cast<BaseScreen*>(nullptr), true);
        ADD_FAILURE();
    } catch (const ArgumentNullError& e) {
        EXPECT_EQ(std::string(e.what()), "ScreenManager: Show(BaseScreen) failed, screen is Null.");
    }
    // A rejected call must leave nothing pending, since that would make the next unforced show be
    // dropped.
    EXPECT_FALSE(manager_->IsChangePending());
}

TEST_F(ScreenManagerTest, CopiesAreNamedByTheirIdNeverRegisteredAndDestroyedOnceHidden) {
    // The copy exists as soon as the call returns, before the tick that makes it current.
    BaseScreen* copyA = manager_->ShowPopup<BaseScreen>("N1");
    Tick();
    ASSERT_EQ(manager_->Current.Get(), copyA);
    EXPECT_NE(copyA, Screen("N1"));
    // A copy of N1 with the ID 7 would be named "N1 (7)".
    EXPECT_EQ(copyA->Object().Name(), "N1 (" + std::to_string(copyA->ID) + ")");
    EXPECT_TRUE(copyA->isDuplicate);
    // A copy cannot be looked up by name, so whoever needs it has to keep the returned pointer.
    EXPECT_FALSE(manager_->HasScreen(copyA->Object().Name()));

    BaseScreen* copyB = manager_->ShowPopup<BaseScreen>("N1");
    Tick();
    EXPECT_GT(copyB->ID, copyA->ID);
    EXPECT_EQ(manager_->Current.Get(), copyB);
    // The raw pointers dangle once the copies are destroyed. The weak references turn false
    // instead, so the checks below can ask them.
    const Weak<BaseScreen> weakA(copyA);
    const Weak<BaseScreen> weakB(copyB);
    manager_->Hide();
    Tick();
    EXPECT_FALSE(weakB);  // hidden by a kill: gone at the end of that frame
    EXPECT_EQ(manager_->Current.Get(), copyA);
    manager_->HideAll();
    Tick();
    EXPECT_FALSE(weakA);
    EXPECT_TRUE(Screen("N1"));  // the original stays
}

TEST_F(ScreenManagerTest, ACopyHiddenDirectlyWithoutAnimationStaysBehindInactive) {
    BaseScreen* copy = manager_->ShowPopup<BaseScreen>("N2");
    Tick();
    const Weak<BaseScreen> weak(copy);
    manager_->Hide(copy);  // hides at once, unmarked; the kill at the tick marks it too late
    // Three ticks leave ample time for a destruction at the end of a frame, so a copy that is
    // still there really was kept.
    Tick(3);
    ASSERT_TRUE(weak);
    EXPECT_FALSE(copy->Object().ActiveSelf());
    EXPECT_TRUE(copy->canBeDestroyed);
    EXPECT_EQ(CurrentName(), "<none>");
}

TEST_F(ScreenManagerTest, ACopyNeverShownIgnoresDeactivation) {
    manager_->ShowScreen("H1", true);
    Tick();
    BaseScreen* copy = manager_->ShowPopup<BaseScreen>("N2");  // below the high screen: never activated
    const Weak<BaseScreen> weak(copy);
    // The copy waits below H1 and was never active, so hiding it runs no deactivation on it. It is
    // neither initialised nor marked for destruction, and it survives.
    manager_->HideAll();
    Tick(3);
    ASSERT_TRUE(weak);
    EXPECT_FALSE(copy->isInit);
    EXPECT_FALSE(copy->canBeDestroyed);
}

TEST_F(ScreenManagerTest, ACoveredScreenStaysDrawnAndRegainsInputWithoutReplayingItsIntro) {
    BaseScreen* below = Screen("N1");
    BaseScreen* above = Screen("P1");
    // By default the upper screen switches off the one below, as the N1 and N2 test above shows.
    // Clearing this flag leaves the lower screen active.
    above->hideCurrent = false;
    int shows = 0;
    below->onShow = [&](BaseScreen*) { ++shows; };
    manager_->Show(below);
    Tick();
    manager_->Show(above);
    Tick();
    EXPECT_TRUE(below->Object().ActiveSelf());
    EXPECT_TRUE(below->isVisible);
    // Still drawn, but it no longer takes touches while another screen is on top.
    EXPECT_FALSE(below->canvasGroup->blocksRaycasts);
    manager_->Hide();
    Tick();
    EXPECT_EQ(manager_->Current.Get(), below);
    EXPECT_TRUE(below->canvasGroup->blocksRaycasts);
    // Coming back to the top restores input but does not run the show callback again; a second
    // call would mean the intro was replayed.
    EXPECT_EQ(shows, 1);
}

// Disabling stops the tick and not the requests: N1 stays queued through three idle ticks and is
// applied once the manager is enabled again.
TEST_F(ScreenManagerTest, ADisabledManagerAppliesNothingUntilEnabledAgain) {
    manager_->Show("N1");
    manager_->SetEnabled(false);
    Tick(3);
    EXPECT_EQ(CurrentName(), "<none>");
    manager_->SetEnabled(true);
    Tick();
    EXPECT_EQ(CurrentName(), "N1");
}

TEST_F(ScreenManagerTest, ActiveWindowCountAndOverlay) {
    SceneObject* overlayObject = testing::MakeRect("Overlay", canvas_, {}, true);
    overlayObject->AddComponent<Image>();
    manager_->overlay = Weak<CanvasGroup>(overlayObject->AddComponent<CanvasGroup>());
    std::vector<int> counts;
    auto subscription = manager_->ActiveWindows.Subscribe([&](const int& n) { counts.push_back(n); });
    manager_->ShowOverlay();
    EXPECT_TRUE(manager_->overlay->blocksRaycasts);
    EXPECT_FALSE(PlayerInput::Tap(*Screen("N1")->Object().Parent()));  // the overlay catches touches

    manager_->ShowScreen("N1", true);
    manager_->ShowScreen("N2", true);
    Tick();
    // Two screens are queued, but N1 is switched off beneath N2 and does not count.
    EXPECT_EQ(manager_->GetActiveWindows(), 1);
    EXPECT_EQ(manager_->GetActiveWindows(), 1);  // published again even though it did not change
    manager_->Hide();
    Tick();
    manager_->Hide();
    Tick();
    // The 1s come from the two GetActiveWindows() calls and the two Hide() calls. This comparison
    // must stay above the next line, because reading the count publishes it and would add a 0 to
    // the list.
    EXPECT_EQ(counts, (std::vector<int>{0, 1, 1, 1, 1}));  // each Hide() counted before its tick
    EXPECT_EQ(manager_->GetActiveWindows(), 0);
    EXPECT_EQ(counts.back(), 0);
    Tick();  // the count of 0 reaches the overlay through the main-thread queue
    EXPECT_FLOAT_EQ(manager_->overlay->alpha, 0);
    EXPECT_FALSE(manager_->overlay->blocksRaycasts);
}

TEST_F(ScreenManagerTest, TheInputLayeringShowsTheOverlayForPopupScreensThroughTheCanvasLayer) {
    SceneObject::Create("Event Layers")->AddComponent<EventLayerHandler>();
    SceneObject* overlayObject = testing::MakeRect("Overlay", canvas_, {}, true);
    overlayObject->AddComponent<Image>();
    manager_->overlay = Weak<CanvasGroup>(overlayObject->AddComponent<CanvasGroup>());
    EXPECT_EQ(Ports::Get<CanvasLayerPort>().CurrentScreen().exists, false);
    struct Case {
        const char* screen;
        bool overlay;
    };
    // Nothing is hidden between the cases. Each screen ranks above the one before, so it becomes
    // current simply by being shown; another order would break the loop.
    for (const Case& c : {Case{"N1", false}, Case{"P1", true}, Case{"H1", true}}) {
        manager_->ShowScreen(c.screen, true);
        Tick();
        const CanvasScreenInfo info = Ports::Get<CanvasLayerPort>().CurrentScreen();
        EXPECT_TRUE(info.exists);
        // Compared as numbers, so the priority values reported by the port have to match those of
        // the screens.
        EXPECT_EQ(static_cast<int>(info.priority), static_cast<int>(Screen(c.screen)->layerPriority));
        EXPECT_EQ(overlayObject->ActiveSelf(), c.overlay) << c.screen;
        EXPECT_EQ(manager_->overlay->blocksRaycasts, c.overlay) << c.screen;
    }
    Ports::Get<CanvasLayerPort>().HideAll();
    Tick();
    EXPECT_FALSE(overlayObject->ActiveSelf());
    EXPECT_EQ(CurrentName(), "<none>");
}

// ---- transitions, driven by the test clock ----

class TransitionTest : public CanvasUiTest {};

TEST_F(TransitionTest, ASimpleTweenScreenScalesAndFadesInThenTakesTouches) {
    auto* screen = AddScreen<SimpleTweenScreen>("Modal - Welcome Back");
    StartManager();
    int oks = 0;
    screen->Object().Find("Body/Ok")->GetComponent<Button>()->onClick.AddListener([&] { ++oks; });
    manager_->Show("Modal - Welcome Back");
    Tick();  // activated: the transition starts now
    EXPECT_TRUE(screen->isTransitioningIn);
    EXPECT_FLOAT_EQ(screen->canvasGroup->alpha, 0);
    EXPECT_FALSE(PlayerInput::Tap("Canvas/Screens/Modal - Welcome Back/Body/Ok"));
    // Brings the transition to 0.1 s of its 0.2 s. The bounds on the alpha are loose so that the
    // exact easing curve does not matter.
    Frames(2, 0.05);
    EXPECT_GT(screen->canvasGroup->alpha, 0.3f);
    EXPECT_LT(screen->canvasGroup->alpha, 1.0f);
    EXPECT_TRUE(screen->IsTransitioning());
    manager_->Hide();  // nothing else pending, still animating in: ignored
    EXPECT_FALSE(manager_->IsChangePending());
    Frames(2, 0.05);  // 0.2 s of game time since the transition started
    EXPECT_FALSE(screen->isTransitioningIn);
    EXPECT_FLOAT_EQ(screen->canvasGroup->alpha, 1);
    EXPECT_FLOAT_EQ(screen->GetComponent<RectTransform>()->localScale.x, 1);
    EXPECT_TRUE(screen->canvasGroup->blocksRaycasts);
    EXPECT_TRUE(PlayerInput::Tap("Canvas/Screens/Modal - Welcome Back/Body/Ok"));
    EXPECT_EQ(oks, 1);

    manager_->Hide();
    Tick();
    EXPECT_TRUE(screen->isTransitioningOut);
    EXPECT_FALSE(screen->canvasGroup->blocksRaycasts);
    // The way out also takes 0.2 s, four frames of 0.05 s, and the object is switched off only
    // when it ends.
    Frames(4, 0.05);
    EXPECT_FALSE(screen->Object().ActiveSelf());
    EXPECT_FLOAT_EQ(screen->canvasGroup->alpha, 0);
}

TEST_F(TransitionTest, ATopStillAnimatingOutIsRetriedOnTheNextTicks) {
    auto* screen = AddScreen<SimpleTweenScreen>("Window - Speedups");
    StartManager();
    manager_->Show(screen);
    // Four ticks outlast the 0.2 s intro. A Hide() during the intro would be ignored and the test
    // would never reach the way out.
    Tick(4);
    manager_->Hide();
    Tick();  // killed: animating out for 0.2 s
    ASSERT_TRUE(screen->IsTransitioning());
    manager_->Show(screen);
    Tick();
    EXPECT_EQ(CurrentName(), "<none>");
    // The show is kept and not dropped: the screen cannot come in while it is still going out, so
    // the change stays pending until a later tick finds it finished.
    EXPECT_TRUE(manager_->IsChangePending());
    Tick(2);
    EXPECT_EQ(manager_->Current.Get(), screen);
    EXPECT_TRUE(screen->isTransitioningIn);
}

TEST_F(TransitionTest, APopupScalesItsBodyAndShowsItsMessage) {
    auto* popup = AddScreen<Popup>("General Popup", P::Popup);
    // Added before the manager starts and before the popup is copied, so the copy gets a label of
    // its own.
    SceneObject* label = testing::MakeRect("Message", &popup->Object(), {400, 100});
    popup->textMessage = Weak<Text>(label->AddComponent<Text>());
    StartManager();
    auto* copy = manager_->ShowPopup<Popup>("General Popup");
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->textMessage.Get(), popup->textMessage.Get());  // points into the copy
    // Set between the call and the tick, so the text is in place when the popup first appears.
    copy->Message = "Are you sure?";
    Tick();
    EXPECT_EQ(copy->textMessage->text, "Are you sure?");
    EXPECT_EQ(popup->textMessage->text, "");
    // The body is found by its position among the children, so a change in the order in which the
    // scene builds them breaks this line.
    auto* body = copy->Object().GetChild(1)->GetComponent<RectTransform>();
    EXPECT_FLOAT_EQ(body->localScale.x, 0);
    Frames(5, 0.1);
    EXPECT_FLOAT_EQ(body->localScale.x, 1);
    EXPECT_FALSE(copy->isTransitioningIn);
}

TEST_F(TransitionTest, ATweenedScreenTakesInputAfterItsFirstElementArrives) {
    auto* screen = AddScreen<TweenedScreen>("Window - Rewards");
    StartManager();
    manager_->Show(screen);
    Tick();
    EXPECT_TRUE(screen->isTransitioningIn);
    // Waits at most 14 frames, 1.4 s, and stops as soon as input is accepted, so a transition that
    // never ends fails the check below and does not hang the test.
    for (int i = 0; i < 14 && screen->isTransitioningIn; ++i) Frames(1, 0.1);
    EXPECT_FALSE(screen->isTransitioningIn);
    // Input opens while later elements are still arriving; one more second lets them reach full
    // size.
    Frames(10, 0.1);
    for (RectTransform* rect : screen->Object().GetComponentsInChildren<RectTransform>()) {
        EXPECT_FLOAT_EQ(rect->localScale.x, 1) << rect->Object().Name();
    }
}

TEST_F(TransitionTest, AMoveUpScreenSlidesFromBelowTheScreen) {
    // The height given here is the source of the -1920 below: the drawer starts one full screen
    // height down.
    bluegray::Screen::SetSize(1080, 1920);
    auto* drawer = AddScreen<MoveUpTweenScreen>("Drawer - Build Menu");
    auto* rect = drawer->GetComponent<RectTransform>();
    // The resting place must be set before the show. The drawer goes from -1920 to 40 and back to
    // -1920; the hidden position is the screen height itself, not an offset from 40, which would
    // be -1880.
    rect->anchoredPosition = {0, 40};
    StartManager();
    manager_->Show(drawer);
    Tick();
    EXPECT_FLOAT_EQ(rect->anchoredPosition.y, -1920);
    Frames(6, 0.1);
    EXPECT_FLOAT_EQ(rect->anchoredPosition.y, 40);
    manager_->Hide();
    Tick();
    Frames(6, 0.1);
    EXPECT_FLOAT_EQ(rect->anchoredPosition.y, -1920);
    EXPECT_FALSE(drawer->Object().ActiveSelf());
}

TEST_F(TransitionTest, AnAnimatorScreenWaitsForTheLengthOfItsState) {
    auto* screen = AddScreen<AnimatorScreen>("Modal - Chapter Book");
    auto* animator = screen->Object().AddComponent<Animator>();
    animator->AddState("In", 0.5f);
    // The two lengths differ, so the waits below show that the time is taken from the state being
    // played.
    animator->AddState("Out", 0.25f);
    screen->animator = Weak<Animator>(animator);
    screen->animationIn = "In";
    screen->animationOut = "Out";
    StartManager();
    manager_->Show(screen);
    Tick();
    EXPECT_EQ(animator->Played(), (std::vector<std::string>{"In"}));
    Frames(5, 0.1);  // one frame, then 0.5 s
    EXPECT_TRUE(screen->isTransitioningIn);
    Frames(1, 0.1);
    EXPECT_FALSE(screen->isTransitioningIn);
    manager_->Hide();
    Tick();
    // One frame, then three of 0.1 s, which is the first count to cover the 0.25 s of "Out".
    Frames(4, 0.1);
    EXPECT_FALSE(screen->Object().ActiveSelf());
    EXPECT_EQ(animator->Played(), (std::vector<std::string>{"In", "Out"}));
}

TEST_F(ScreenManagerTest, ASelfClosingPanelClosesItselfInsteadOfTheCurrentScreen) {
    manager_->Show("N1");
    Tick();
    // Placed straight on the canvas and never shown through the manager, so it has no entry in the
    // queue.
    SceneObject* panel = testing::MakeRect("Panel", canvas_, {600, 400});
    SceneObject* close = testing::MakeRect("Close", panel, {100, 100});
    close->AddComponent<Image>();
    close->AddComponent<Button>();
    auto* closeButton = close->AddComponent<UICloseWindowButton>();
    panel->AddComponent<InstantiatedScreen>()->_closeButton = Weak<UICloseWindowButton>(closeButton);
    Frames(1, 0.02);  // starts, then wires the button at the end of the frame
    EXPECT_TRUE(PlayerInput::Tap("Canvas/Panel/Close"));
    EXPECT_FALSE(panel->ActiveSelf());
    // A hide of N1 requested by mistake would take effect only at a tick, so one has to pass
    // before the check.
    Tick();
    EXPECT_EQ(CurrentName(), "N1");  // the screen below stays
}

// ---- selection and the cancel key ----

TEST_F(CanvasUiTest, TheCancelKeySelectsTheCancelControlFirstUnlessInstant) {
    for (bool instant : {false, true}) {
        // The flag becomes 0 or 1 in the name, which gives each pass its own screen.
        auto* screen = AddScreen("Modal - Stats " + std::to_string(instant));
        SceneObject* ok = screen->Object().Find("Body/Ok");
        SceneObject* close = screen->Object().Find("Body/Close");
        screen->cancelSelection = Weak<Selectable>(close->GetComponent<Button>());
        ok->AddComponent<CancelTrigger>();
        close->AddComponent<CancelTrigger>();
        int closes = 0;
        close->GetComponent<Button>()->onClick.AddListener([&] { ++closes; });
        auto* manager = StartManager();
        // Touch mode has to be off, because with it on no control gets selected and the cancel key
        // would have nothing to act on.
        manager->touchMode = false;
        manager->instantCancelButton = instant;
        system_->currentInputModule = EventSystem::InputModule::Standalone;
        manager->Show(screen);
        Tick();
        Frames(1, 0.1);  // the selection routine waits for the end of a frame
        EXPECT_EQ(system_->currentSelectedSceneObject(), ok);  // the first enabled control
        PlayerInput::Cancel();
        // With the instant setting the first press already clicks Close. Without it, the first
        // press only moves the selection from Ok to Close and the second one clicks.
        EXPECT_EQ(closes, instant ? 1 : 0);
        if (!instant) {
            EXPECT_EQ(system_->currentSelectedSceneObject(), close);
            PlayerInput::Cancel();
            EXPECT_EQ(closes, 1);
        }
        // The next pass starts its own manager, so this one is removed at once and a new "Screens"
        // parent is made for the next screen.
        DestroyImmediate(&manager->Object());
        screens_ = testing::MakeRect("Screens", canvas_, {}, true);
    }
}

TEST_F(CanvasUiTest, WithAlwaysOnSelectionTheTickKeepsAControlOfTheCurrentScreenSelected) {
    auto* screen = AddScreen("Window - Inventory");
    SceneObject* close = screen->Object().Find("Body/Close");
    // Ok comes first in the body, so selecting Close proves that the default selection wins over
    // the first enabled control.
    screen->defaultSelection = Weak<Selectable>(close->GetComponent<Button>());
    auto* manager = StartManager();
    manager->touchMode = false;
    manager->alwaysOnSelection = true;
    system_->currentInputModule = EventSystem::InputModule::Standalone;
    manager->Show(screen);
    Tick(2);
    EXPECT_EQ(system_->currentSelectedSceneObject(), close);
    system_->SetSelectedSceneObject(nullptr);  // a tap on empty space
    // The repair happens at the tick and not at the moment the selection is lost.
    Tick();
    EXPECT_EQ(system_->currentSelectedSceneObject(), close);
    manager->touchMode = true;  // touch operation: nothing is selected for the player
    system_->SetSelectedSceneObject(nullptr);
    Tick();
    EXPECT_EQ(system_->currentSelectedSceneObject(), nullptr);
}

TEST_F(CanvasUiTest, ShowingCollapsesTheQueueDisplayOnlyAfterTheTutorial) {
    AddScreen("Window - Mail");
    StartManager();
    manager_->Show("Window - Mail");
    Tick();
    EXPECT_EQ(game_.collapses, 0);
    // Needed before the second show: showing the screen that is already current would do nothing
    // and the count could not rise.
    manager_->Hide();
    Tick();
    game_.tutorialCompleted = true;
    manager_->Show("Window - Mail");
    Tick();
    EXPECT_EQ(game_.collapses, 1);
}

}  // namespace
}  // namespace bluegray

/*
 * Exercises the static window stack of UIWindow: which window is active, which ones the way back
 * holds, and which events and canvas calls each operation causes. The open and close events are
 * written to the same call log as the canvas and game entries, so one comparison checks the order
 * across all of them. Take hands over that log and empties it, so each check covers what happened
 * since the previous one. Hiding is deferred to the next frame, so tests step the engine before
 * they expect a left window to be inactive.
 */
#include "ui_fixture.hpp"

#include "ui/core/event_layer_handler.hpp"

namespace bluegray::testing {
namespace {

class UIWindowTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        open_ = UIWindow::OpenWindow.Subscribe([this] { calls_->push_back("event:open"); });
        close_ = UIWindow::CloseWindow.Subscribe([this] { calls_->push_back("event:close"); });
    }
    // The main view as the game manager makes it at start: the first active window.
    SceneObject* MainView() {
        // Created active, because Add registers a window without activating it.
        SceneObject* city = Window("City", true);
        UIWindow::Add(city);
        return city;
    }
    // A null current window becomes a readable name, so tests can compare the state without a
    // window like any other.
    static std::string Active() { return UIWindow::current() ? UIWindow::current()->Name() : "(none)"; }
    static std::vector<std::string> History() { return Names(UIWindow::History()); }

    Subscription open_;
    Subscription close_;
};

// Add fills the active slot only while it is empty. It raises no event and writes no history, but
// the "_UIWindow" instance exists afterwards.
TEST_F(UIWindowTest, AddMakesTheFirstWindowActiveAndNothingElse) {
    SceneObject* city = Window("City");
    UIWindow::Add(city);
    EXPECT_EQ(Active(), "City");
    EXPECT_FALSE(city->ActiveSelf()) << "no activation";
    UIWindow::Add(Window("Map"));
    EXPECT_EQ(Active(), "City") << "a second Add does not replace the active window";
    EXPECT_TRUE(History().empty());
    EXPECT_EQ(Take(), Calls{});
    ASSERT_NE(UIWindow::Instance(), nullptr);
    EXPECT_EQ(UIWindow::Instance()->Object().Name(), "_UIWindow");
}

// The flag of a Show decides the fate of the window being left, not of the one being shown. A is
// left with false and stays visible for good; B is left with true and goes inactive one frame
// later.
TEST_F(UIWindowTest, LeftWindowsFadeAtTheNextFrameOnlyWhenTheShowAskedToHideTheLauncher) {
    SceneObject* a = MainView();
    SceneObject* b = Window("B");
    SceneObject* c = Window("C");
    UIWindow::Show(b, false);
    Steps(1);
    EXPECT_TRUE(a->ActiveSelf()) << "A stays visible beneath B";
    UIWindow::Show(c, true);
    EXPECT_TRUE(b->ActiveSelf()) << "B waits for the fade pass";
    Steps(1);
    EXPECT_FALSE(b->ActiveSelf());
    EXPECT_TRUE(a->ActiveSelf()) << "A left the fading list without a hide";
    EXPECT_EQ(History(), (std::vector<std::string>{"City", "B"}));

    // Going back activates the earlier window immediately but leaves the hiding of C to the frame
    // pass, so both are active for a moment. It raises only a close event.
    UIWindow::GoBack();
    EXPECT_TRUE(b->ActiveSelf()) << "B comes back at once";
    EXPECT_TRUE(c->ActiveSelf()) << "C hides at the next frame";
    Steps(1);
    EXPECT_FALSE(c->ActiveSelf());
    EXPECT_EQ(Active(), "B");
    EXPECT_EQ(Take(), (Calls{"event:open", "event:open", "event:close"})) << "no open event for B";
}

TEST_F(UIWindowTest, HistoryOperationsInOrder) {
    // Each row runs on a city view with Shop over it and Bag over Shop (history: City, Shop).
    struct Case {
        const char* name;
        std::function<void(SceneObject* shop, SceneObject* bag, SceneObject* mail)> act;
        std::string active;
        std::vector<std::string> history;
        Calls calls;
    };
    // Show moves a window instead of duplicating it: with Bag active over City and Shop, showing
    // Shop pushes Bag and removes Shop, which leaves City, Bag. Hiding the active window logs two
    // closes, one from the step back and one from the hide itself, whereas GoBack alone logs one.
    const std::vector<Case> cases = {
        {"show the active window again: nothing",
         [](auto*, auto* bag, auto*) { UIWindow::Show(bag, true); },
         "Bag",
         {"City", "Shop"},
         {}},
        {"show a window from the history takes it out",
         [](auto* shop, auto*, auto*) { UIWindow::Show(shop, true); },
         "Shop",
         {"City", "Bag"},
         {"event:open"}},
        {"go back", [](auto*, auto*, auto*) { UIWindow::GoBack(); }, "Shop", {"City"}, {"event:close"}},
        {"hide the active window goes back, then closes",
         [](auto*, auto* bag, auto*) { UIWindow::Hide(bag); },
         "Shop",
         {"City"},
         {"event:close", "event:close"}},
        {"hide a window that is not active still closes",
         [](auto* shop, auto*, auto*) { UIWindow::Hide(shop); },
         "Bag",
         {"City", "Shop"},
         {"event:close"}},
        {"check-and-hide of a window that is not active: nothing",
         [](auto* shop, auto*, auto*) { UIWindow::CheckAndHideWindow(shop); },
         "Bag",
         {"City", "Shop"},
         {}},
        {"clean show of a new window leaves the main view as the only entry",
         [](auto*, auto*, auto* mail) { UIWindow::ShowClean(mail, true, true); },
         "Mail",
         {"City"},
         {"event:close", "event:close", "event:open", "canvas:hide all"}},
        {"clean show of nothing returns to the bare main view",
         [](auto*, auto*, auto*) { UIWindow::ShowClean(nullptr, false, false); },
         "City",
         {},
         {"event:close", "event:close", "event:open"}},
        {"clear history forgets the way back only",
         [](auto*, auto*, auto*) { UIWindow::ClearHistory(); },
         "Bag",
         {},
         {}},
        {"close forgets the history and leaves no window",
         [](auto*, auto*, auto*) { UIWindow::Close(); },
         "(none)",
         {},
         {"event:close"}},
        {"close all forgets the history",
         [](auto*, auto*, auto*) { UIWindow::CloseAll(); },
         "(none)",
         {},
         {"event:close"}},
        {"force clean show makes the window active without a history",
         [](auto*, auto*, auto* mail) { UIWindow::ForceShowClean(mail, true); },
         "Mail",
         {},
         {"event:close", "event:close", "event:open", "canvas:hide all"}},
        {"a destroyed window in the history is skipped",
         [](auto* shop, auto*, auto*) {
             // Destroyed at once, so the history still has its entry but the object is gone when
             // GoBack runs. Going back from Bag must pass over it and land on City, which leaves
             // the history empty.
             DestroyImmediate(shop);
             UIWindow::GoBack();
         },
         "City",
         {},
         {"event:close"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The window state is static and outlives an engine, so each case needs both a new engine
        // and a reset. The event subscriptions are then made again for the new state.
        Engine fresh;
        UIWindow::ResetState();
        open_ = UIWindow::OpenWindow.Subscribe([this] { calls_->push_back("event:open"); });
        close_ = UIWindow::CloseWindow.Subscribe([this] { calls_->push_back("event:close"); });
        MainView();
        SceneObject* shop = Window("Shop");
        SceneObject* bag = Window("Bag");
        SceneObject* mail = Window("Mail");
        UIWindow::Show(shop, true);
        UIWindow::Show(bag, true);
        // Drops the entries logged by the set-up, so a case compares only the calls of its own
        // action.
        Take();
        c.act(shop, bag, mail);
        EXPECT_EQ(Active(), c.active);
        EXPECT_EQ(History(), c.history);
        EXPECT_EQ(Take(), c.calls);
        // No frame has run since Shop was left for Bag, so Shop is still waiting to be hidden when
        // the action returns to it. This frame runs the pass and shows that a window made active
        // again is not hidden by its old entry.
        fresh.Step(0.1);
        if (UIWindow::current() != nullptr) {
            EXPECT_TRUE(UIWindow::current()->ActiveSelf()) << "the active window shows";
        }
    }
}

// No main view is added here, so there is no active window. Close and GoBack must also stay silent
// in that state, with no close event.
TEST_F(UIWindowTest, CleanShowOfNothingWithoutAnActiveWindowDoesNothingAtAll) {
    UIWindow::ShowClean(nullptr, true, true);
    EXPECT_EQ(Take(), Calls{}) << "not even the canvas screens are hidden";
    UIWindow::Close();
    UIWindow::GoBack();
    EXPECT_EQ(Take(), Calls{});
}

TEST_F(UIWindowTest, CloseAllKeepsTheHistoryWhenNoWindowIsActive) {
    SceneObject* city = MainView();
    UIWindow::Show(Window("Shop"), true);
    // Clears only the active slot and leaves City in the history, a state in which CloseAll and
    // Close differ: CloseAll leaves the history alone, Close empties it.
    UIWindow::setCurrent(nullptr);
    UIWindow::CloseAll();
    EXPECT_EQ(History(), (std::vector<std::string>{"City"}));
    UIWindow::Close();
    EXPECT_TRUE(History().empty()) << "close clears it in every case";
    (void)city;
}

TEST_F(UIWindowTest, UnloadRequestsWithinTheQuietPeriodEndInOneCompletion) {
    MainView();
    UIWindow::CloseAll();  // request at 0 s
    UIWindow* window = UIWindow::Instance();
    ASSERT_TRUE(window->UnloadPending);
    Steps(10);             // 1 s
    // No window is active any more, yet this call still restarts the quiet period. Counted from
    // the first request alone, the unload would be over before the 4 seconds expected below.
    UIWindow::CloseAll();  // request at 1 s
    int frame = 0;
    // The limit of 100 frames, 10 seconds at 0.1 each, turns an unload that never completes into a
    // failed check instead of a hang.
    while (window->UnloadPending && frame < 100) {
        Steps(1);
        ++frame;
    }
    const double ended = engine_.Time();
    // Completion must fall between 4.0 and 4.5 seconds: the last request at 1, three quiet
    // seconds, and up to half a second more. The tiny tolerance absorbs rounding from adding up
    // frame times.
    EXPECT_GE(ended, 1.0 + 3.0 - 1e-9);
    EXPECT_LE(ended, 1.0 + 3.5 + 1e-9);
}

TEST_F(UIWindowTest, MarkersAreReportedOnEveryCheckAndClosedWhenTheWindowHasNone) {
    EventLayerHandler* layers = Layers();
    MainView();
    SceneObject* both = Window("Both");
    // The markers are attached before Show, because showing the window is what makes them take
    // effect.
    both->AddComponent<UIOverCanvasUIHelper>()->IsChatVisible = false;
    both->AddComponent<UIUnderCanvasUIHelper>();
    UIWindow::Show(both, true);
    EXPECT_TRUE(UIWindow::CanvasOverUIBlocked());
    EXPECT_TRUE(UIWindow::CanvasUnderUIBlocked());
    EXPECT_TRUE(layers->WidgetWindowOpened());
    EXPECT_EQ(canvas_.blocking, (BlockingCanvasLayout{true, 0}));
    Take();
    UIWindow::CheckBlockCanvasUI();
    EXPECT_TRUE(canvas_.blocking.active) << "opened again on every check";
    // City carries neither marker, so returning to it has to lift both blocks. Each lift refreshes
    // the buttons on its own, hence the same game entry twice after the close event.
    UIWindow::GoBack();
    EXPECT_FALSE(UIWindow::CanvasOverUIBlocked());
    EXPECT_FALSE(UIWindow::CanvasUnderUIBlocked());
    EXPECT_FALSE(canvas_.blocking.active);
    EXPECT_EQ(Take(), (Calls{"event:close", "game:chapter book shown", "game:chapter book shown"}))
        << "closing over and under both refresh the canvas buttons";
}

}  // namespace
}  // namespace bluegray::testing

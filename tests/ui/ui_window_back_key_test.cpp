/*
 * Sends the back key into a scene of widget modals, widget windows and canvas screens, and checks
 * which layer answers and how often. Window and modal state is reached through static calls, while
 * the canvas and the game are fakes that write what they are asked to do into one shared log. A
 * typical test builds the scene, lets a step run, drains the log with Take, presses the key, then
 * compares the new entries and what is still open. The drain comes before the press, or calls made
 * by the set-up would count as answers.
 */
#include "ui_fixture.hpp"

#include "platform/widgets/controls.hpp"
#include "ui/widget_layer/ui_close_window_button.hpp"

namespace bluegray::testing {
namespace {

class BackKeyTest : public UiTest {
  protected:
    // Gives a name even when no window is current, so tests can compare plain strings without a
    // null check.
    static std::string Active() { return UIWindow::current() ? UIWindow::current()->Name() : "(none)"; }
};

TEST_F(BackKeyTest, OneOrderAcrossBothLayers) {
    struct Case {
        const char* name;
        int modals;   // widget modals open, M0 first
        int windows;  // widget windows over the city view, W0 first
        int screens;  // canvas screens, S0 first
        // Runs on the finished scene just before the press; null where a row needs no extra state.
        std::function<void(FakeGame&, FakeCanvas&)> also;
        Calls calls;
        std::vector<std::string> modalsAfter;
        std::string activeAfter;
        std::vector<std::string> screensAfter;
    };
    // A row lists what is open in each layer and what remains after one press. In the first, M1
    // lies on M0 and goes alone: W0 and S0 stay, and the log is empty because closing a modal
    // calls neither fake. The rows with a flag open one thing per layer, so a press that got past
    // the flag would take M0 away.
    const std::vector<Case> cases = {
        {"the top widget modal first", 2, 1, 1, nullptr, {}, {"M0"}, "W0", {"S0"}},
        {"then the widget history, even under a canvas screen", 0, 2, 1, nullptr, {}, {}, "W0", {"S0"}},
        {"then the current canvas screen, once the widgets are at the main view",
         0,
         0,
         2,
         nullptr,
         {"canvas:hide"},
         {},
         "City",
         {"S0"}},
        {"then the question whether to leave",
         0,
         0,
         0,
         nullptr,
         {"popup:[CloseGameTitlePopUp]/[CloseGameMessagePopUp]"},
         {},
         "City",
         {}},
        {"ignored during the tutorial",
         1,
         1,
         1,
         [](FakeGame& g, FakeCanvas&) { g.tutorial = true; },
         {},
         {"M0"},
         "W0",
         {"S0"}},
        {"ignored during an onboarding step",
         1,
         1,
         1,
         [](FakeGame& g, FakeCanvas&) { g.onboarding = true; },
         {},
         {"M0"},
         "W0",
         {"S0"}},
        {"ignored while the rate prompt shows",
         1,
         1,
         1,
         [](FakeGame&, FakeCanvas& c) { c.rateApp = true; },
         {},
         {"M0"},
         "W0",
         {"S0"}},
        {"the featured pack asks its own question",
         1,
         1,
         1,
         [](FakeGame& g, FakeCanvas&) { g.featuredPack = true; },
         {"featured:notify"},
         {"M0"},
         "W0",
         {"S0"}},
        {"the sign-in overlay goes back in its own view",
         1,
         1,
         1,
         [](FakeGame& g, FakeCanvas&) { g.signIn = true; },
         {"signin:back"},
         {"M0"},
         "W0",
         {"S0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The histories are static, so a row needs its own engine and cleared statics; otherwise
        // it would start with the previous row's windows and modals.
        Engine fresh;
        ResetStatics();
        game_ = FakeGame{};
        // Assigning a new fake also replaces its log pointer. Without this line its calls would
        // miss the log that Take reads.
        game_.calls = calls_;
        canvas_ = FakeCanvas{};
        canvas_.calls = calls_;
        Ticker();
        UIModal* modals = Modals();
        SceneObject* city = Window("City", true);
        UIWindow::Add(city);
        for (int i = 0; i < c.windows; ++i) UIWindow::Show(Window("W" + std::to_string(i)), true);
        for (int i = 0; i < c.screens; ++i) canvas_.screens.push_back("S" + std::to_string(i));
        for (int i = 0; i < c.modals; ++i) modals->Show(ModalView("M" + std::to_string(i)), 0);
        fresh.Step(0.1);
        if (c.also) c.also(game_, canvas_);
        Take();

        PressBack();
        // The key stays down over a whole step before its release. The three steps that follow
        // give a delayed close time to finish and would reveal a second answer.
        fresh.Step(0.1);
        ReleaseBack();
        for (int i = 0; i < 3; ++i) fresh.Step(0.1);

        EXPECT_EQ(Take(), c.calls);
        EXPECT_EQ(Names(UIModal::ModalHistory()), c.modalsAfter);
        EXPECT_EQ(Active(), c.activeAfter);
        EXPECT_EQ(canvas_.screens, c.screensAfter);
    }
}

TEST_F(BackKeyTest, TheQuitQuestionOpensOnceAndASecondPressClosesIt) {
    Ticker();
    Modals();
    UIWindow::Add(Window("City", true));
    // Answers the question with a canvas screen. Show logs the call at once, but the screen
    // becomes current on a later tick, and the second press falls into that gap.
    game_.onPopup = [this](auto, auto) { canvas_.Show("General Popup"); };
    Steps(1, 0.02);
    Take();

    Back(0.02);  // at 0.04 s: the question is asked; the screen manager shows it on its tick at 0.1 s
    EXPECT_EQ(Take(),
              (Calls{"popup:[CloseGameTitlePopUp]/[CloseGameMessagePopUp]", "canvas:show General Popup"}));
    Back(0.02);  // before the popup is current and within 0.5 s: nothing
    EXPECT_EQ(Take(), Calls{});
    // Five steps of 0.02 s add 0.1 s, enough to get past the tick that makes the popup current.
    Steps(5, 0.02);
    ASSERT_EQ(canvas_.screens, (std::vector<std::string>{"General Popup"}));
    Back(0.02);  // the popup is current: it closes
    EXPECT_EQ(Take(), Calls{"canvas:hide"});
    // Thirty steps of 0.02 s make 0.6 s, longer than the 0.5 s in which the question is not
    // repeated.
    Steps(30, 0.02);
    EXPECT_TRUE(canvas_.screens.empty());
    Back(0.02);  // after 0.5 s the question may be asked again
    EXPECT_EQ(Take().size(), 2u);
}

TEST_F(BackKeyTest, ItsOkLeavesTheGameAndItsCancelClosesThePopup) {
    std::function<void()> ok;
    std::function<void()> cancel;
    // Keeps the two callbacks instead of opening a popup, so the test can run both by hand; a
    // player could choose just one.
    game_.onPopup = [&](auto o, auto c) {
        ok = std::move(o);
        cancel = std::move(c);
    };
    UIWindow::Add(Window("City", true));
    Steps(1);
    Back();
    Take();
    ASSERT_TRUE(ok && cancel);
    cancel();
    ok();
    EXPECT_EQ(Take(), (Calls{"canvas:hide", "game:quit"}));
}

// A canvas screen with a close button, as the scene wires it.
SceneObject* ScreenWithCloseButton(const std::string& name) {
    // The object is not added to canvas_.screens; a test that needs a current screen fills that
    // list itself.
    SceneObject* screen = SceneObject::Create(name);
    screen->AddComponent<Button>();
    screen->AddComponent<UICloseWindowButton>();
    return screen;
}

TEST_F(BackKeyTest, HoldingTheKeyOverSeveralFramesAnswersOnceInEachLayer) {
    struct Case {
        const char* name;
        int windows;  // widget windows over the city view; -1: no window manager at all
        Calls calls;
        std::vector<std::string> screensAfter;
        std::string activeAfter;
    };
    // Both layers may answer the same key. In the first row each of them asks for a hide, yet S0
    // survives because both requests concern S1. In the second the widget layer returns from W0 to
    // City without a logged call, so the single hide comes from the close button.
    const std::vector<Case> cases = {
        {"the back key and the screen's close button both hide the current screen: one screen goes",
         0,
         {"canvas:hide", "canvas:hide", "game:switch button"},
         {"S0"},
         "City"},
        {"the widget window goes back and the close button closes the screen above it",
         1,
         {"canvas:hide", "game:switch button"},
         {"S0"},
         "City"},
        {"without the window manager the close button answers, once",
         -1,
         {"canvas:hide", "game:switch button"},
         {"S0"},
         "(none)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine fresh;
        ResetStatics();
        canvas_ = FakeCanvas{};
        canvas_.calls = calls_;
        Ticker();
        if (c.windows >= 0) {
            UIWindow::Add(Window("City", true));
            for (int i = 0; i < c.windows; ++i) UIWindow::Show(Window("W" + std::to_string(i)), true);
        }
        canvas_.screens = {"S0", "S1"};
        // Both screens carry a close button, but one "game:switch button" is expected per row: the
        // button of the covered S0 must stay quiet.
        ScreenWithCloseButton("S0");
        ScreenWithCloseButton("S1");
        fresh.Step(0.1);
        Take();

        PressBack();
        // Six steps with the key down would give several entries if a layer answered per frame and
        // not per press.
        for (int i = 0; i < 6; ++i) fresh.Step(0.1);
        ReleaseBack();
        fresh.Step(0.1);

        EXPECT_EQ(Take(), c.calls);
        EXPECT_EQ(canvas_.screens, c.screensAfter);
        EXPECT_EQ(Active(), c.activeAfter);
    }
}

TEST_F(BackKeyTest, ACloseButtonWithItsOwnActionRunsItOnTheBackKey) {
    SceneObject* screen = ScreenWithCloseButton("Rankings");
    Steps(1);
    // The action replaces the default one: neither "canvas:hide" nor "game:switch button" is in
    // the log. The scene's listener is added later but runs first, which also shows that the key
    // goes through the button's onClick.
    screen->GetComponent<UICloseWindowButton>()->SetAction([this] { calls_->push_back("rankings:close"); });
    screen->GetComponent<Button>()->onClick.AddPersistentListener(
        [this] { calls_->push_back("scene:listener"); });
    Back();
    EXPECT_EQ(Take(), (Calls{"scene:listener", "rankings:close"}));
}

}  // namespace
}  // namespace bluegray::testing

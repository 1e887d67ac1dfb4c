/*
 * Clicks the buttons that open, close and unwind windows, and checks the result in the widget
 * layer and on the canvas. A UIWindowButton click does its work at the end of the frame in a
 * routine run by the game manager's host, so those tests click, step the engine and then look. The
 * outcome is read from the active window, the history below it and the log of calls to the fakes.
 * The canvas twin, close, preloader and back buttons are driven directly through their methods or
 * events where that is simpler.
 */
#include "ui_fixture.hpp"

#include "platform/widgetkit/widget.hpp"
#include "platform/widgetkit/widget_button.hpp"
#include "platform/widgets/controls.hpp"
#include "ui/widget_layer/ui_close_button.hpp"
#include "ui/widget_layer/ui_close_window_button.hpp"
#include "ui/widget_layer/ui_preloader_button.hpp"
#include "ui/widget_layer/ui_window_button.hpp"

namespace bluegray::testing {
namespace {

class WindowButtonTest : public UiTest {
  protected:
    static std::string Active() { return UIWindow::current() ? UIWindow::current()->Name() : "(none)"; }
    // Holds the windows below the active one, oldest first: after City, Shop and Target are shown
    // in turn it reads City, Shop.
    static std::vector<std::string> History() { return Names(UIWindow::History()); }
};

TEST_F(WindowButtonTest, WidgetWindowButtonActions) {
    using A = UIWindowButton::Action;
    struct Case {
        const char* name;
        A action;
        bool withWindow;
        std::string screen;
        bool eraseHistory;
        std::string active;
        std::vector<std::string> history;
        Calls calls;
    };
    // Rows start with Shop active over City, so "Shop" with {"City"} means that the widget layer
    // did not move. Hide with a window set leaves nothing active and does not fall back to City. A
    // clean show of Target keeps City below it but drops Shop, while a plain show keeps both.
    const std::vector<Case> cases = {
        {"show on top", A::Show, true, "", false, "Target", {"City", "Shop"}, {}},
        {"show after erasing the history", A::Show, true, "", true, "Target", {}, {}},
        {"show a screen when no window is set",
         A::Show,
         false,
         "Window - Store",
         false,
         "Shop",
         {"City"},
         {"canvas:show Window - Store"}},
        {"\"<None>\" is no screen", A::Show, false, "<None>", false, "Shop", {"City"}, {}},
        {"hide closes the active window and forgets the history", A::Hide, true, "", false, "(none)", {}, {}},
        {"hide without a window closes the canvas screens",
         A::Hide,
         false,
         "",
         false,
         "Shop",
         {"City"},
         {"canvas:hide all"}},
        {"go back", A::GoBack, false, "", false, "City", {}, {}},
        {"clean show of a window hides the canvas screens too",
         A::ShowClean,
         true,
         "",
         false,
         "Target",
         {"City"},
         {"canvas:hide all"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine fresh;
        ResetStatics();
        // The host runs the click's routine, so it is created anew under the row's own engine.
        game_.host = SceneObject::Create("GameManager")->AddComponent<Host>();
        UIWindow::Add(Window("City", true));
        UIWindow::Show(Window("Shop"), true);
        SceneObject* target = Window("Target");
        auto* button = SceneObject::Create("Button")->AddComponent<UIWindowButton>();
        button->action = c.action;
        if (c.withWindow) button->window = target->GetComponent<WidgetPanel>();
        button->screenName = c.screen;
        button->eraseHistory = c.eraseHistory;
        Take();
        // The click just schedules the action. Shop must still be active right after it, and the
        // step below reaches the end of the frame where the action runs.
        SendWidgetClick(button->Object());
        EXPECT_EQ(Active(), "Shop") << "nothing before the end of the frame";
        fresh.Step(0.1);
        EXPECT_EQ(Active(), c.active);
        EXPECT_EQ(History(), c.history);
        EXPECT_EQ(Take(), c.calls);
    }
}

TEST_F(WindowButtonTest, TheRoutineOutlivesTheButtonAndNeedsTheGameManager) {
    UIWindow::Add(Window("City", true));
    SceneObject* target = Window("Target");
    SceneObject* holder = Window("Holder", true);
    auto* button = SceneObject::Create("Button", holder)->AddComponent<UIWindowButton>();
    button->action = UIWindowButton::Action::Show;
    button->window = target->GetComponent<WidgetPanel>();
    SendWidgetClick(button->Object());
    // The button is a child of the holder and goes with it, after the click but before the end of
    // the frame. Target still opens because the routine belongs to the game manager's host and not
    // to the button.
    DestroyImmediate(holder);
    Steps(1);
    EXPECT_EQ(Active(), "Target");

    game_.host = nullptr;
    auto* orphan = SceneObject::Create("Orphan")->AddComponent<UIWindowButton>();
    // GoBack would make City active if it ran, so Target staying active proves that the click was
    // dropped.
    orphan->action = UIWindowButton::Action::GoBack;
    SendWidgetClick(orphan->Object());
    Steps(1);
    EXPECT_EQ(Active(), "Target") << "no game manager: the click does nothing";
}

// The work is spread over two frames: the first swaps the canvas screens in one combined call, the
// second takes the widget windows back to City. Hiding the canvas screens again in the second
// frame would remove the screen just opened, hence the empty log at the end.
TEST_F(WindowButtonTest, CleanShowWithAScreenReplacesTheScreensThenUnwindsTheWidgets) {
    Ticker();
    UIWindow::Add(Window("City", true));
    UIWindow::Show(Window("Shop"), true);
    canvas_.screens = {"Old"};
    auto* button = SceneObject::Create("Button")->AddComponent<UIWindowButton>();
    button->action = UIWindowButton::Action::ShowClean;
    button->screenName = "Window - Events";
    Take();
    SendWidgetClick(button->Object());
    Steps(1);
    EXPECT_EQ(Take(), Calls{"canvas:hide all and show Window - Events"});
    EXPECT_EQ(Active(), "Shop") << "the widgets wait for the next end of frame";
    Steps(1);
    EXPECT_EQ(Active(), "City");
    EXPECT_TRUE(History().empty());
    EXPECT_EQ(canvas_.screens, std::vector<std::string>{"Window - Events"});
    EXPECT_EQ(Take(), Calls{}) << "the new screen stays";
}

TEST_F(WindowButtonTest, CanvasTwinRegistersItsObjectAsFirstWindowUnlessMarkedAndActsOnWindowsOnly) {
    SceneObject* panel = Window("Panel", true);
    // The twin registers its own object, not the panel around it, so "Twin" is expected to be
    // active after one step. Under the other parent the NotAnActiveWindow mark keeps "Other" from
    // being registered, although it is created later.
    auto* twin = SceneObject::Create("Twin", panel)->AddComponent<CanvasUIWindowButton>();
    SceneObject* marked = Window("Marked", true);
    marked->AddComponent<NotAnActiveWindow>();
    SceneObject::Create("Other", marked)->AddComponent<CanvasUIWindowButton>();
    Steps(1);
    EXPECT_EQ(Active(), "Twin");

    twin->action = CanvasUIWindowButton::Action::Show;
    // With this off OnClick acts at once, which is why the checks below follow without a step.
    twin->executeOnEndOfFrame = false;
    twin->OnClick();
    EXPECT_EQ(Active(), "Twin") << "show without a window does nothing";
    twin->action = CanvasUIWindowButton::Action::ShowClean;
    Take();
    twin->OnClick();
    EXPECT_EQ(Take(), Calls{"canvas:hide all"}) << "a clean show of nothing still hides the canvas screens";
    // Hide closes the active window although the twin's window field is empty. The widget button
    // differs here: without a window its Hide closes the canvas screens.
    twin->action = CanvasUIWindowButton::Action::Hide;
    twin->OnClick();
    EXPECT_EQ(Active(), "(none)");
}

TEST_F(WindowButtonTest, CloseAndPreloaderButtons) {
    SceneObject* view = Window("View", true);
    auto* close = SceneObject::Create("Close")->AddComponent<UICloseButton>();
    close->view = view;
    SendWidgetClick(close->Object());
    EXPECT_FALSE(view->ActiveSelf());
    close->destroyOnClose = true;
    // The raw pointer is of no use once the view is destroyed, so a weak one is taken first to see
    // it go.
    Weak<SceneObject> weak(view);
    close->OnClick();
    Steps(1);
    EXPECT_FALSE(weak);

    auto* label = SceneObject::Create("Label")->AddComponent<WidgetLabel>();
    SceneObject* spinner = SceneObject::Create("Spinner");
    spinner->AddComponent<WidgetSprite>();
    // The spinner starts inactive to show that SetPreloader wakes it. It wakes with alpha 0 and
    // fades in while the label fades out, so it does not flash at full strength.
    spinner->SetActive(false);
    auto* preloader = SceneObject::Create("Send")->AddComponent<UIPreloaderButton>();
    preloader->buttonLabel = label;
    preloader->preloader = spinner;
    preloader->SetPreloader();
    EXPECT_TRUE(spinner->ActiveSelf());
    EXPECT_FLOAT_EQ(spinner->GetComponent<WidgetSprite>()->alpha, 0);
    Steps(2);
    EXPECT_FLOAT_EQ(label->alpha, 0);
    EXPECT_FLOAT_EQ(spinner->GetComponent<WidgetSprite>()->alpha, 1);
    // Reverses the fade through alpha alone: the spinner ends invisible but its object is left
    // active.
    preloader->SetInitialState();
    Steps(2);
    EXPECT_FLOAT_EQ(label->alpha, 1);
    EXPECT_FLOAT_EQ(spinner->GetComponent<WidgetSprite>()->alpha, 0);
    EXPECT_TRUE(spinner->ActiveSelf()) << "the spinner's object stays active";
}

TEST_F(WindowButtonTest, BackButtonsDefaultActionAndItsOptOut) {
    struct Case {
        bool canAddDefault;
        bool hideOverlay;
        Calls calls;
    };
    // The default action hides the current screen and reports the button to the game; the overlay
    // is cleared between the two when asked for. Opting out leaves a click with no effect at all.
    const std::vector<Case> cases = {
        {true, false, {"canvas:hide", "game:switch button"}},
        {true, true, {"canvas:hide", "canvas:overlay cleared", "game:switch button"}},
        {false, false, {}},
    };
    for (const Case& c : cases) {
        SceneObject* object = SceneObject::Create("Back");
        auto* button = object->AddComponent<Button>();
        auto* back = object->AddComponent<UIBackButton>();
        // Both fields are set before the first step, so the choice is in place before a frame
        // runs.
        back->CanAddDefaultAction = c.canAddDefault;
        back->_shouldHideOverlay = c.hideOverlay;
        Steps(1);
        Take();
        // Earlier rows leave their objects in the scene. Invoking this button's own event keeps
        // them out of the result.
        button->onClick.Invoke();
        EXPECT_EQ(Take(), c.calls);
    }
}

}  // namespace
}  // namespace bluegray::testing

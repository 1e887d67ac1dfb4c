// The terminal's commands act on the interface that the main scene builds, as a finger and the
// back key would: taps by path or label through both layers, typing, the back key and the dump;
// and the connection monitor's popups arrive as the general popup, answered from the terminal.
#include "game/terminal_commands.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/game_root.hpp"
#include "platform/input/finger_events.hpp"
#include "platform/localization/localization.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/standins/app_links.hpp"
#include "platform/widgetkit/key_input.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/tree_dump.hpp"
#include "platform/widgets/tween.hpp"
#include "support/main_scene_fixture.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/core/main_interface.hpp"
#include "ui/screens/screen_builders.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widget_layer/ui_modal.hpp"
#include "ui/widget_layer/ui_window.hpp"
#include "ui/widgets/ui_modal_text_input_confirmation.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"

namespace bluegray {
namespace {

// Holds a root and the terminal commands built on it, and checks each command twice: by the lines
// it answers and by what it did to the scene. Run sends a command and steps the engine until the
// answer is complete, since most commands need frames to finish. The interface is not built here
// but by BuildInterface in the tests, so one test can also look at the time before it exists.
// Popups go in through the root, commands through commands_, and both meet in the interface's
// screen manager.
class TerminalCommandsTest : public testing::MainSceneTest {
  protected:
    TerminalCommandsTest() {
        // ReconnectPopupMessage has no entry here, and the test of localised texts depends on
        // that: it expects the interface's built-in text for it. Adding the term would change what
        // that test sees.
        SetTerms({{"CloseGameTitlePopUp", "Leave the game?"},
                  {"Ok", "OK"},
                  {"Cancel", "Cancel"},
                  {"Reconnect", "Reconnect"},
                  {"LostConnection", "Connection lost"}});
    }
    // commands_ was built on a reference to *root_, so it has to go first. Both go before the base
    // fixture is taken down, because the root was given its engine.
    ~TerminalCommandsTest() override {
        commands_.reset();
        root_.reset();
    }
    // Runs the command and steps until it has answered (at most a few seconds of frames).
    std::vector<std::string> Run(const std::string& command) {
        // Without this the answer would still carry the lines of earlier commands, and the
        // comparisons with a whole list would fail.
        lines_.clear();
        commands_->Run(command);
        // At 0.1 s a frame this waits 5 s at most. A command that is still busy then causes no
        // failure here; the caller gets the lines written so far and its own comparison has to
        // notice.
        for (int i = 0; i < 50 && commands_->Busy(); ++i) Steps(1);
        return lines_;
    }

    // A static function, because it is called from a member initialiser below, before the
    // fixture's own constructor body has run.
    static GameRootOptions WithoutModules() {
        GameRootOptions options;
        options.installDomainModules = false;
        return options;
    }
    // The order of these three members matters: commands_ is initialised with *root_ and with a
    // callback that writes to lines_, so both must be declared above it.
    std::unique_ptr<GameRoot> root_ = std::make_unique<GameRoot>(engine, WithoutModules());
    std::vector<std::string> lines_;
    std::unique_ptr<TerminalCommands> commands_ = std::make_unique<TerminalCommands>(
        *root_, [this](const std::string& line) { lines_.push_back(line); });
};

TEST_F(TerminalCommandsTest, TheLostConnectionPopupIsTheGeneralPopupAndTapReconnectAnswersIt) {
    BuildInterface();
    int reconnects = 0;
    root_->Popups().Show(
        NativePopup{"LostConnection", "ReconnectPopupMessage", "Reconnect", [&] { ++reconnects; }});
    // With the interface built the popup goes straight to the screen manager. The waiting list is
    // used only while there is no interface, as a later test shows.
    EXPECT_TRUE(root_->Popups().Waiting().empty());
    // Asked for at once, before the popup has even opened: the tap waits for it.
    const auto lines = Run("tap Reconnect");
    ASSERT_EQ(lines.size(), 1u);
    // The path is checked in two pieces because the shown copy's name goes on after "General Popup
    // (" with a part this test leaves open.
    EXPECT_NE(lines[0].find("[input] tap Reconnect: Interface/Canvas/Safe Area/Screens/General Popup ("),
              std::string::npos)
        << lines[0];
    EXPECT_NE(lines[0].find("/Body/Buttons/Ok"), std::string::npos) << lines[0];
    EXPECT_EQ(reconnects, 1);
    Steps(4);
    EXPECT_EQ(CurrentName(), "<none>") << "the popup closes after its action";
}

TEST_F(TerminalCommandsTest, APopupShownLocalisesItsTextsAndShowsATermThatHasNone) {
    BuildInterface();
    struct Case {
        const char* message;
        const char* shown;
    };
    // The first message has a built-in text although the table lacks it; the second is in neither
    // place and comes back as its own key.
    for (const Case& c : {Case{"ReconnectPopupMessage", "The connection to the game server was lost."},
                          Case{"ServerMovedMessage", "ServerMovedMessage"}}) {
        SCOPED_TRACE(c.message);
        root_->Popups().Show(NativePopup{"LostConnection", c.message, "Reconnect", [] {}});
        Steps(4);
        auto* popup = dynamic_cast<UIWindowGeneralPopup*>(ui->screenManager->Current.Get());
        // The cast gives null for any other screen and also when nothing is shown; stopping here
        // keeps the lines below from reading through a null pointer.
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->header->text, "Connection lost") << "the table's text";
        // Without a table the interface's own terms have built-in texts; any other term is shown as
        // itself, never blank.
        EXPECT_EQ(popup->content->text, c.shown);
        EXPECT_EQ(popup->okText->text, "Reconnect");
        // A NativePopup carries one button and one action, so the general popup's second button
        // has to be switched off.
        EXPECT_FALSE(popup->cancelButton->Object().ActiveSelf());
        // The popup is closed and given frames to go, so that Current in the next round is the new
        // popup and not this one.
        ui->screenManager->Hide();
        Steps(4);
    }
}

TEST_F(TerminalCommandsTest, BeforeTheInterfaceExistsAPopupWaitsAndItsButtonCanStillBePressed) {
    int retries = 0;
    root_->Popups().Show(NativePopup{"NoInternetConnectionTitle", "NoInternetConnectionDescription",
                                     "TryAgain", [&] { ++retries; }});
    ASSERT_EQ(root_->Popups().Waiting().size(), 1u);
    // TryAgain is not among the fixture's terms, so the command has to match the term itself. The
    // answer names the waiting popup instead of a path, as no object shows it yet.
    EXPECT_EQ(Run("tap TryAgain"),
              std::vector<std::string>{"[input] tap TryAgain: the waiting popup's button"});
    EXPECT_EQ(retries, 1);
    EXPECT_TRUE(root_->Popups().Waiting().empty());
    // The first press took the popup off the waiting list, so the same command now finds neither a
    // waiting button nor an object.
    EXPECT_EQ(Run("tap TryAgain"),
              std::vector<std::string>{"[input] tap TryAgain: nothing there or showing that text"});
}

TEST_F(TerminalCommandsTest, BackAsksWhetherToLeaveAndTapOkEndsTheRun) {
    BuildInterface();
    EXPECT_EQ(Run("back"), std::vector<std::string>{"[input] back"});
    Steps(4);
    // rfind with position 0 can match only at the very start, so this asks whether the name begins
    // with the prefix.
    EXPECT_EQ(CurrentName().rfind("General Popup (", 0), 0u) << CurrentName();
    // The back key only asks. The run may end after the answer, which the tap below gives.
    EXPECT_FALSE(engine.IsQuitRequested());
    const auto lines = Run("tap ok");  // letter case aside
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("/Buttons/Ok"), std::string::npos) << lines[0];
    EXPECT_TRUE(engine.IsQuitRequested()) << "the root's application port ends the run";
}

TEST_F(TerminalCommandsTest, TypeFillsTheFocusedFieldAndTapByPathFocusesIt) {
    BuildInterface();
    auto* modal = dynamic_cast<UIModalTextInputConfirmation*>(
        ui->screenManager->Show(UIModalTextInputConfirmation::kScreenName));
    ASSERT_NE(modal, nullptr);
    modal->Set([] {}, "Delete account", "Type your name", nullptr);
    Steps(4);
    // Opening the modal does not focus its field, so typing is refused with a hint. The tap below
    // is what makes the same command work.
    EXPECT_EQ(Run("type Ashborn"),
              std::vector<std::string>{"[input] type: no input field has the focus (tap one first)"});
    const std::string field = "Interface/Canvas/Safe Area/Screens/Modal - Input Confirmation/Body/Input";
    // The answer holds the target as it was typed and then the path of the object that took the
    // touch. With a full path the two are the same.
    EXPECT_EQ(Run("tap " + field), std::vector<std::string>{"[input] tap " + field + ": " + field});
    EXPECT_EQ(Run("type Ashborn"), std::vector<std::string>{"[input] typed into " + field});
    EXPECT_EQ(modal->_inputField->text(), "Ashborn");
    // A second name replaces the first once the field is cleared, as a keyboard deletes it.
    EXPECT_EQ(Run("clear"), std::vector<std::string>{"[input] cleared " + field});
    EXPECT_EQ(modal->_inputField->text(), "");
    // The text mixes letters of one, two and three bytes in UTF-8, so typing that cut the text at
    // single bytes would fail the comparison below.
    EXPECT_EQ(Run("type Brëa北"), std::vector<std::string>{"[input] typed into " + field});
    EXPECT_EQ(modal->_inputField->text(), "Brëa北");
}

TEST_F(TerminalCommandsTest, DumpListsTheShownScreensWithPathsTextsAndFlags) {
    BuildInterface();
    UIWindowGeneralPopup::ShowGeneral([] {}, nullptr, "Demolish", "Are you sure?");
    Steps(4);
    const auto lines = Run("dump");
    // True when at least one line contains the part. Neither the order of the lines nor how often
    // a part occurs is checked.
    const auto has = [&](const std::string& part) {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.find(part) != std::string::npos; });
    };
    EXPECT_TRUE(has("[ui] scene ")) << "headed by the scene";
    EXPECT_TRUE(has("/Body/Header  [on]  rect ")) << "a path, its flag and its rectangle";
    EXPECT_TRUE(has("text \"Demolish\""));
    EXPECT_TRUE(has("/Body/Buttons/Ok  [on]  rect 190,"));
    EXPECT_TRUE(has("button"));
    // The flag follows the name directly here, which keeps the shown copy from matching: its name
    // continues with " (" before any flag.
    EXPECT_TRUE(has("Interface/Canvas/Safe Area/Screens/General Popup  [off]  "))
        << "the template, not shown";
    EXPECT_TRUE(has("Loading Screen  [off]"));
    // Only the first word is read as the command, so "away" does not appear in the answer.
    EXPECT_EQ(Run("fly away"), std::vector<std::string>{
                                   "[input] unknown command \"fly\" (tap, type, clear, drag, scroll, back, "
                                   "link, shortcut, console, video, dump, help)"});
}

TEST_F(TerminalCommandsTest, DragMovesASliderAndPansAListAndScrollTurnsTheWheelOverIt) {
    BuildInterface();
    // A list that scrolls up and down and a slider, on a canvas of their own over the interface.
    SceneObject* root = SceneObject::Create("Test Canvas");
    root->AddComponent<RectTransform>();
    auto* canvas = root->AddComponent<Canvas>();
    canvas->sortingOrder = 900;
    // The expected values below count one pixel of finger movement as one unit of this canvas.
    canvas->FitScreen({1080, 1920});
    root->AddComponent<GraphicRaycaster>();
    auto rect = [](const std::string& name, SceneObject* parent, Vector2 size, Vector2 at) {
        SceneObject* object = SceneObject::Create(name, parent);
        auto* r = object->AddComponent<RectTransform>();
        r->sizeDelta = size;
        r->anchoredPosition = at;
        return object;
    };
    SceneObject* list = rect("List", root, {600, 400}, {0, 300});
    // The picture gives the touch something to land on. The Ghost button in the next test shows
    // what happens when a picture takes no touches.
    list->AddComponent<Image>();
    auto* scroll = list->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    // Measured from the middle, the rows' top edge is at -800 + 2000 / 2 = 200, level with the
    // list's own top edge at 400 / 2. That leaves 2000 - 400 = 1600 to scroll, so the 300 and 120
    // below stay clear of both ends.
    SceneObject* content = rect("Rows", list, {600, 2000}, {0, -800});
    scroll->content = Weak<RectTransform>(content->GetComponent<RectTransform>());
    SceneObject* sliderObject = rect("Amount", root, {800, 80}, {0, -300});
    sliderObject->AddComponent<Image>();
    auto* slider = sliderObject->AddComponent<Slider>();
    slider->maxValue = 100;
    Steps(1);

    // The finger starts at the slider's middle (50) and moves a quarter of its width right.
    auto lines = Run("drag Test Canvas/Amount 200 0");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "[input] drag Test Canvas/Amount: Test Canvas/Amount by 200,0");
    // 200 of the slider's 800 units is a quarter of its range of 100, so 50 becomes 75. The
    // tolerance of 1 allows for rounding to whole pixels.
    EXPECT_NEAR(slider->value(), 75, 1);

    // A reference to the live position, so each later read sees the newest value; before and
    // dragged are copies to measure from.
    auto& position = content->GetComponent<RectTransform>()->anchoredPosition;
    const float before = position.y;
    Run("drag Test Canvas/List 0 300");
    EXPECT_NEAR(position.y - before, 300, 1) << "the rows follow the finger up";
    const float dragged = position.y;
    lines = Run("scroll Test Canvas/List 120");
    EXPECT_EQ(lines, std::vector<std::string>{"[input] scroll Test Canvas/List: Test Canvas/List by 120"});
    EXPECT_NEAR(position.y - dragged, 120, 1) << "further down";

    EXPECT_EQ(
        Run("drag Test Canvas/List 10"),
        std::vector<std::string>{"[input] drag PATH DX DY [SECONDS] (a path or a label, then two numbers of "
                                 "pixels and how long the finger takes)"});
    // A slow swipe: the finger takes the seconds given, frame by frame, and ends where it was sent.
    slider->SetValue(50);
    const std::int64_t framesBefore = engine.FrameCount();
    lines = Run("drag Test Canvas/Amount -200 0 2");
    EXPECT_EQ(lines[0], "[input] drag Test Canvas/Amount: Test Canvas/Amount by -200,0");
    EXPECT_NEAR(slider->value(), 25, 1);
    EXPECT_GE(engine.FrameCount() - framesBefore, 20) << "2 s of 0.1 s frames";
    EXPECT_EQ(Run("scroll Nowhere 10"),
              std::vector<std::string>{"[input] scroll Nowhere: nothing there or showing that text"});
}

// A tap on something covered does not hold up the commands after it, and a touch that would land
// on nothing at all is not made: no finger goes down, so nothing that reads the finger acts on it.
TEST_F(TerminalCommandsTest, ACoveredTapHoldsUpNothingAndATouchOnNothingIsNotMade) {
    BuildInterface();
    SceneObject* root = SceneObject::Create("Test Canvas");
    root->AddComponent<RectTransform>();
    auto* canvas = root->AddComponent<Canvas>();
    canvas->sortingOrder = 900;
    canvas->FitScreen({1080, 1920});
    root->AddComponent<GraphicRaycaster>();
    auto rect = [](const std::string& name, SceneObject* parent, Vector2 size, Vector2 at) {
        SceneObject* object = SceneObject::Create(name, parent);
        auto* r = object->AddComponent<RectTransform>();
        r->sizeDelta = size;
        r->anchoredPosition = at;
        return object;
    };
    int clicks = 0;
    // Covered by a panel that takes touches.
    SceneObject* covered = rect("Covered", root, {200, 100}, {0, 300});
    covered->AddComponent<Image>();
    covered->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    // Panel is created after Covered under the same parent and at the same place, and with 600 x
    // 400 against 200 x 100 it hides the button completely. Being the later sibling, it lies on
    // top and takes the touch.
    rect("Panel", root, {600, 400}, {0, 300})->AddComponent<Image>();
    // A button whose picture takes no touches, with nothing else under it.
    SceneObject* ghost = rect("Ghost", root, {200, 100}, {0, -500});
    ghost->AddComponent<Image>()->raycastTarget = false;
    ghost->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    int fingers = 0;
    Subscription down = FingerEvents::Down().Subscribe([&](Vector2) { ++fingers; });
    int links = 0;
    const std::uint64_t subscription = AppLinks::Instance().Subscribe([&](const std::string&) { ++links; });

    // Both lines arrive together: the link is handled within a few frames, not after the tap's wait.
    lines_.clear();
    // Both commands are sent straight to commands_ because the fixture's Run would step until the
    // first had finished, and the second would never have to wait behind it.
    commands_->Run("tap Test Canvas/Covered");
    commands_->Run("link bluegray://event?PiggyBank");
    for (int i = 0; i < 5 && commands_->Busy(); ++i) Steps(1);
    EXPECT_FALSE(commands_->Busy());
    EXPECT_EQ(links, 1);
    ASSERT_EQ(lines_.size(), 2u);
    EXPECT_EQ(lines_[0],
              "[input] tap Test Canvas/Covered: Test Canvas/Covered is covered; the touch goes to "
              "Test Canvas/Panel");
    EXPECT_EQ(clicks, 0) << "the panel took the touch";
    // A covered tap is still a real touch: one finger went down, on the panel. The Ghost tap below
    // must leave this count at 1.
    EXPECT_EQ(fingers, 1);

    lines_.clear();
    commands_->Run("tap Test Canvas/Ghost");
    commands_->Run("help");
    for (int i = 0; i < 5 && commands_->Busy(); ++i) Steps(1);
    ASSERT_FALSE(lines_.empty());
    EXPECT_EQ(lines_[0],
              "[input] tap Test Canvas/Ghost: Test Canvas/Ghost is covered; the touch goes to nothing");
    EXPECT_EQ(fingers, 1) << "no finger went down";
    EXPECT_EQ(clicks, 0);
    // Both handlers capture local variables by reference, so they have to be taken off before the
    // test returns.
    AppLinks::Instance().Unsubscribe(subscription);
    down.Dispose();
    Destroy(root);
}

// A path typed as the dump prints its end finds the one shown object whose path ends so; when
// several do, nothing is tapped and their paths are listed; a hidden object and a part of a name
// are no match, and a single name is first the button showing that text.
TEST_F(TerminalCommandsTest, TheEndOfAPathTapsTheOneObjectThatEndsSoAndListsSeveral) {
    BuildInterface();
    SceneObject* root = SceneObject::Create("Test Canvas");
    root->AddComponent<RectTransform>();
    auto* canvas = root->AddComponent<Canvas>();
    canvas->sortingOrder = 900;
    canvas->FitScreen({1080, 1920});
    root->AddComponent<GraphicRaycaster>();
    std::vector<std::string> clicked;
    auto button = [&](const std::string& name, SceneObject* parent, Vector2 at) {
        SceneObject* object = SceneObject::Create(name, parent);
        auto* r = object->AddComponent<RectTransform>();
        r->sizeDelta = {160, 80};
        r->anchoredPosition = at;
        object->AddComponent<Image>();
        // The handler takes clicked by reference, which outlives the buttons, but object by value,
        // since the helper's local variable is gone when the click comes.
        object->AddComponent<Button>()->onClick.AddListener(
            [&clicked, object] { clicked.push_back(object->Path()); });
        return object;
    };
    // A holder has no picture, so although it fills the canvas it covers none of the buttons.
    auto holder = [](const std::string& name, SceneObject* parent) {
        SceneObject* object = SceneObject::Create(name, parent);
        object->AddComponent<RectTransform>()->sizeDelta = {1080, 1920};
        return object;
    };
    SceneObject* content = holder("Content", holder("Scroll", root));
    button("Bookmark slots False", holder("Cell 4 to 7", content), {0, 400});
    button("Buy", holder("Cell 0 to 3", content), {0, 200});
    button("Buy", holder("Cell 8 to 11", content), {0, 0});
    SceneObject* hidden = holder("Cell 12 to 15", content);
    button("Bookmark slots False", hidden, {0, -200});
    // This second button of the same name would make the name ambiguous if hidden objects counted.
    // The taps below find exactly one.
    hidden->SetActive(false);
    button("Close", root, {300, -600});
    Steps(1);

    const std::string cell = "Test Canvas/Scroll/Content/Cell 4 to 7/Bookmark slots False";
    EXPECT_EQ(Run("tap Cell 4 to 7/Bookmark slots False"),
              std::vector<std::string>{"[input] tap Cell 4 to 7/Bookmark slots False: " + cell});
    EXPECT_EQ(Run("tap Bookmark slots False"),
              std::vector<std::string>{"[input] tap Bookmark slots False: " + cell})
        << "a name that no text shows: the one shown object of that name";
    EXPECT_EQ(clicked, (std::vector<std::string>{cell, cell}));

    clicked.clear();
    EXPECT_EQ(Run("tap Buy"),
              (std::vector<std::string>{"[input] tap Buy: 2 objects end with that path; type more of it:",
                                        "[input]   Test Canvas/Scroll/Content/Cell 0 to 3/Buy",
                                        "[input]   Test Canvas/Scroll/Content/Cell 8 to 11/Buy"}));
    EXPECT_TRUE(clicked.empty()) << "several match: nothing is tapped";
    EXPECT_EQ(Run("tap Cell 8 to 11/Buy"),
              std::vector<std::string>{
                  "[input] tap Cell 8 to 11/Buy: Test Canvas/Scroll/Content/Cell 8 to 11/Buy"});
    EXPECT_EQ(clicked, std::vector<std::string>{"Test Canvas/Scroll/Content/Cell 8 to 11/Buy"});
    // The full path has a cell's name between Content and Buy, so these two parts never stand next
    // to each other at its end.
    EXPECT_EQ(Run("drag Content/Buy 10 0"),
              std::vector<std::string>{"[input] drag Content/Buy: nothing there or showing that text"})
        << "a path's middle is not its end";
    EXPECT_EQ(Run("tap ots False"),
              std::vector<std::string>{"[input] tap ots False: nothing there or showing that text"})
        << "the end of a name is no path";
    // "10" is split off as the amount, and the rest is looked up as a path. Its first part, "4 to
    // 7", is only the tail of the name "Cell 4 to 7", and the parts of a path must match whole
    // names.
    EXPECT_EQ(Run("scroll 4 to 7/Bookmark slots False 10"),
              std::vector<std::string>{
                  "[input] scroll 4 to 7/Bookmark slots False: nothing there or showing that text"});
    Destroy(root);
}

}  // namespace
}  // namespace bluegray

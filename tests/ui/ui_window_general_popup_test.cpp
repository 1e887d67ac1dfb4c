/*
 * Builds the popup screens in code, opens them through the same static calls the game uses, and
 * taps their buttons as a player would. The fixture sets up terms, settings, the login time and
 * the screens, then starts the screen manager; its destructor takes the shared state down again.
 * Showing is not immediate: a test asks for a popup, calls Open to let the manager show it, taps,
 * and ticks again until it has closed. General popups are fresh copies that are destroyed when
 * hidden, so a pointer to one is good until then. The text input modal is one object that is shown
 * again.
 */
#include "ui/widgets/ui_window_general_popup.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "canvas_ui_test_scene.hpp"
#include "foundation/engine/ports.hpp"
#include "model/state/game.hpp"
#include "model/state/user.hpp"
#include "platform/clock/clock.hpp"
#include "platform/localization/localization.hpp"
#include "platform/store/settings.hpp"
#include "platform/widgets/player_input.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/ports/game_controller_port.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/ui_modal_text_input_confirmation.hpp"

namespace bluegray {
namespace {

using testing::MakeRect;

// A button with a caption, as the popup templates have them.
template <typename B = Button>
B* MakeButton(const std::string& name, SceneObject* parent, Vector2 at) {
    SceneObject* object = MakeRect(name, parent, {300, 100});
    object->GetComponent<RectTransform>()->anchoredPosition = at;
    object->SetActive(false);  // fields first, then wake, as a template does
    object->AddComponent<Image>();
    // The caption is as large as the button, 300 by 100, so it must let taps through to the image
    // behind it.
    MakeRect("Text", object, {300, 100})->AddComponent<Text>()->raycastTarget = false;
    B* button = object->AddComponent<B>();
    button->targetGraphic = Weak<Graphic>(object->GetComponent<Image>());
    object->SetActive(true);
    return button;
}

Text* Caption(Button* button) {
    // Finds the Text that MakeButton puts below the button, so it works for buttons built that
    // way.
    return button->Object().GetComponentInChildren<Text>(true);
}

Text* MakeText(const std::string& name, SceneObject* parent) {
    Text* text = MakeRect(name, parent, {600, 80})->AddComponent<Text>();
    // Labels are not given a position and may lie over one another or over a control; with
    // raycasts off they cannot take a tap meant for it.
    text->raycastTarget = false;
    return text;
}

// Reports the login time a test has put in the field, or no time at all while the field is empty.
struct LoginClock : GameControllerPort {
    std::optional<Clock::TimePoint> loggedIn;
    std::optional<Clock::TimePoint> CurrentUserLoggedInTime() const override { return loggedIn; }
};

// Names a full hour in a fixed year, so expected times do not depend on the day of the run: At(5,
// 2, 22) is 2 May 2026, 22:00.
Clock::TimePoint At(int month, int day, int hour) {
    using namespace std::chrono;
    return Clock::TimePoint(sys_days(year(2026) / month / day) + hours(hour));
}

class PopupTest : public testing::CanvasUiTest {
  protected:
    PopupTest() {
        Localization& terms = Localization::Instance();
        // Leaves just the terms listed below, so expected texts cannot come from terms loaded by
        // another test.
        terms.Clear();
        for (const auto& [key, text] : std::vector<std::pair<const char*, const char*>>{
                 {"Ok", "OK"},
                 {"Cancel", "Cancel"},
                 {"DisablePopup", "Don't show again"},
                 {"NotEnoughGold", "Not enough gold"},
                 {"NotEnoughGoldGoToStoreToPurchase", "Visit the store?"},
                 {"DeleteAccountPopupCheckBox", "I understand"}}) {
            terms.SetTerm(key, "English", text);
        }
        terms.SetLanguage("English");
        // The test's name is part of the folder name, which keeps the settings of different tests
        // apart. Whatever an earlier run left there is removed before use.
        folder_ = std::filesystem::temp_directory_path() /
                  ("bluegray-popups-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                   "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        SetDataFolder(folder_);
        // Drops an instance made under another folder, so the next call to Instance is the first
        // one under this folder.
        Settings::ResetInstance();
        // The port refers to a member of this fixture, so the destructor must withdraw it before
        // services_ is gone.
        Ports::Provide<GameControllerPort>(services_);
        BuildGeneral();
        BuildToggle();
        BuildTimer();
        BuildInput();
        StartManager();
        Tick();
    }
    ~PopupTest() override {
        // Undoes the process-wide state, which would otherwise reach the next test. The folder
        // goes after the settings instance has been dropped and the data folder reset. The user is
        // cleared here even though a single test sets one, so a failed assertion in that test
        // cannot leave it behind.
        Ports::Withdraw<GameControllerPort>(services_);
        Settings::ResetInstance();
        SetDataFolder({});
        std::filesystem::remove_all(folder_);
        Localization::Instance().Clear();
        Game::Instance().m_User.reset();
    }

    // The body of a general popup: header, content, OK and cancel, and the screen's fields set.
    template <typename T>
    T* BuildPopupScreen(const char* name) {
        T* screen = AddScreen<T>(name, LayerPriority::Popup, false);
        SceneObject* body = screen->Object().Find("Body");
        // AddScreen delivers a body with content of its own; it is emptied so that the parts below
        // are the only ones.
        for (SceneObject* child : body->Children()) DestroyImmediate(child);
        screen->header = Weak<Text>(MakeText("Header", body));
        screen->content = Weak<Text>(MakeText("Content", body));
        SceneObject* buttons = MakeRect("Buttons", body, {800, 100});
        // The buttons are 300 wide and their positions 400 apart, which leaves a gap of 100, so a
        // tap on one cannot hit the other.
        Button* ok = MakeButton("Ok", buttons, {-200, -200});
        Button* cancel = MakeButton("Cancel", buttons, {200, -200});
        screen->okButton = Weak<Button>(ok);
        screen->okText = Weak<Text>(Caption(ok));
        screen->cancelButton = Weak<Button>(cancel);
        screen->cancelText = Weak<Text>(Caption(cancel));
        return screen;
    }
    void BuildGeneral() { BuildPopupScreen<UIWindowGeneralPopup>(UIWindowGeneralPopup::kScreenName); }
    void BuildToggle() {
        auto* screen = BuildPopupScreen<UIWindowGeneralPopupToggle>(UIWindowGeneralPopupToggle::kScreenName);
        SceneObject* body = screen->Object().Find("Body");
        // The normal row is the "Buttons" object that BuildPopupScreen has just made, found here
        // by its name.
        screen->_normalButtons = Weak<SceneObject>(body->Find("Buttons"));
        SceneObject* inverse = MakeRect("Inverse Buttons", body, {800, 100});
        // The inverse row uses the same two places with the roles swapped: OK is on the right here
        // and on the left in the normal row. The rows cover each other, so a popup must have just
        // one of them active.
        Button* ok = MakeButton("Ok", inverse, {200, -200});
        Button* cancel = MakeButton("Cancel", inverse, {-200, -200});
        screen->_inverseButtons = Weak<SceneObject>(inverse);
        screen->_inverseOkButton = Weak<Button>(ok);
        screen->_inverseOkText = Weak<Text>(Caption(ok));
        screen->_inverseCancelButton = Weak<Button>(cancel);
        screen->_inverseCancelText = Weak<Text>(Caption(cancel));
        SceneObject* toggleObject = MakeRect("Toggle", body, {80, 80});
        // Placed 400 above the button rows, so a tap on the toggle cannot land on a button.
        toggleObject->GetComponent<RectTransform>()->anchoredPosition = {0, 200};
        toggleObject->AddComponent<Image>();
        screen->_toggle = Weak<Toggle>(toggleObject->AddComponent<Toggle>());
        screen->_toggleText = Weak<Text>(MakeText("Toggle Text", body));
    }
    void BuildTimer() {
        auto* screen = BuildPopupScreen<UIWindowGeneralPopupTimer>(UIWindowGeneralPopupTimer::kScreenName);
        screen->timer = Weak<Text>(MakeText("Timer", screen->Object().Find("Body")));
    }
    // Built inactive, with its fields set before it wakes, as its template is.
    void BuildInput() {
        SceneObject* root = MakeRect(UIModalTextInputConfirmation::kScreenName, screens_, {}, true);
        root->SetActive(false);
        root->AddComponent<CanvasGroup>();
        MakeRect("Background", root, {}, true)->AddComponent<Image>();
        SceneObject* body = MakeRect("Body", root, {800, 600});
        auto* screen = root->AddComponent<UIModalTextInputConfirmation>();
        screen->layerPriority = LayerPriority::Popup;
        screen->hideCurrent = false;
        screen->_title = Weak<Text>(MakeText("Title", body));
        screen->_description = Weak<Text>(MakeText("Description", body));
        // OK is a ScaleButton because the modal shows its state through it; cancel is a plain
        // button.
        screen->_okButton = Weak<ScaleButton>(MakeButton<ScaleButton>("Ok", body, {-200, -200}));
        screen->_cancelButton = Weak<Button>(MakeButton("Cancel", body, {200, -200}));
        SceneObject* input = MakeRect("Input", body, {600, 100});
        input->AddComponent<Image>();
        screen->_inputField = Weak<InputField>(input->AddComponent<InputField>());
    }
    // The screen manager's tick shows the popup; its 0.2 s transition then ends.
    void Open() { Tick(4); }

    std::filesystem::path folder_;
    LoginClock services_;
};

// A null cancel action removes the cancel button, which leaves a popup that can just be confirmed.
TEST_F(PopupTest, ShowGeneralShowsTextsAndOnlyOkWithoutACancelAction) {
    std::vector<std::string> ran;
    UIWindowGeneralPopup* popup =
        UIWindowGeneralPopup::ShowGeneral([&] { ran.push_back("ok"); }, nullptr, "Demolish", "Are you sure?");
    ASSERT_NE(popup, nullptr);
    Open();
    EXPECT_EQ(manager_->Current.Get(), popup);
    EXPECT_EQ(popup->header->text, "Demolish");
    EXPECT_EQ(popup->content->text, "Are you sure?");
    EXPECT_EQ(popup->okText->text, "OK");
    EXPECT_FALSE(popup->cancelButton->Object().ActiveSelf());

    // The tap leads to the popup's destruction, so the weak pointer is taken while the raw one is
    // still good.
    const Weak<UIWindowGeneralPopup> weak(popup);
    EXPECT_TRUE(PlayerInput::Tap(popup->okButton->Object()));
    // The action has run by the time the tap returns; the closing itself needs the ticks that
    // follow.
    EXPECT_EQ(ran, std::vector<std::string>{"ok"});
    Tick(3);
    EXPECT_FALSE(weak);  // the copy is hidden and gone
    EXPECT_EQ(CurrentName(), "<none>");
}

TEST_F(PopupTest, CaptionsAndTheCancelButtonRunTheCallersActionThenClose) {
    const struct {
        const char* ok;
        const char* cancel;
        const char* okShown;
        // An empty caption falls back to the localized term, and a given one is shown as it is. So
        // "Buy" with an empty cancel caption shows "Buy" and "Cancel".
        const char* cancelShown;
    } cases[] = {{"", "", "OK", "Cancel"}, {"Buy", "", "Buy", "Cancel"}, {"Yes", "No", "Yes", "No"}};
    for (const auto& c : cases) {
        std::vector<std::string> ran;
        UIWindowGeneralPopup* popup = UIWindowGeneralPopup::ShowGeneralWithCustomButtons(
            [&] { ran.push_back("ok"); }, [&] { ran.push_back("cancel"); }, "H", "C", c.ok, c.cancel);
        Open();
        EXPECT_EQ(popup->okText->text, c.okShown);
        EXPECT_EQ(popup->cancelText->text, c.cancelShown);
        EXPECT_TRUE(popup->cancelButton->Object().ActiveSelf());
        EXPECT_TRUE(PlayerInput::Tap(popup->cancelButton->Object()));
        // Exactly one entry: cancel must not run the OK action too.
        EXPECT_EQ(ran, std::vector<std::string>{"cancel"});
        Tick(3);
        EXPECT_EQ(CurrentName(), "<none>");
    }
}

// Both popups come from the same template, so two different pointers show that opening makes a
// copy and does not reuse the one on screen.
TEST_F(PopupTest, PopupsStackAsFreshCopiesAndSettingValuesAgainDropsTheOldActions) {
    int first = 0;
    int second = 0;
    UIWindowGeneralPopup* a = UIWindowGeneralPopup::ShowGeneral([&] { ++first; }, nullptr, "A", "");
    Open();
    UIWindowGeneralPopup* b = UIWindowGeneralPopup::ShowGeneral([&] { ++first; }, nullptr, "B", "");
    Open();
    EXPECT_NE(a, b);
    EXPECT_EQ(manager_->Current.Get(), b);
    // The popup already has an OK action from its opening. If SetValues added the new one to it,
    // the tap would raise both counters; first staying at 0 shows that it was replaced.
    b->SetValues([&] { ++second; }, nullptr, "B2", "", "", "");
    PlayerInput::Tap(b->okButton->Object());
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    Tick(3);
    EXPECT_EQ(manager_->Current.Get(), a);  // the one below comes back
}

TEST_F(PopupTest, WithoutAnOkActionTheOkButtonIsDead) {
    UIWindowGeneralPopup* popup = UIWindowGeneralPopup::ShowGeneral(nullptr, nullptr, "H", "C");
    Open();
    // Unlike a missing cancel action, a missing OK action does not hide the button. It stays
    // visible, but a tap neither runs anything nor closes the popup.
    EXPECT_TRUE(popup->okButton->Object().ActiveSelf());
    PlayerInput::Tap(popup->okButton->Object());
    Tick(3);
    EXPECT_EQ(manager_->Current.Get(), popup);
}

TEST_F(PopupTest, GoToStoreOffersTheStoreWithOkAndCancel) {
    UIWindowGeneralPopup* popup = UIWindowGeneralPopup::ShowGoToStore();
    Open();
    EXPECT_EQ(popup->header->text, "Not enough gold");
    EXPECT_EQ(popup->content->text, "Visit the store?");
    EXPECT_EQ(popup->okText->text, "OK");
    EXPECT_EQ(popup->cancelText->text, "Cancel");
    // No caller supplies an action here; the store popup brings its own, and its cancel just
    // closes it.
    PlayerInput::Tap(popup->cancelButton->Object());
    Tick(3);
    EXPECT_EQ(CurrentName(), "<none>");

    // OK hides everything and asks for the store; without a store screen the opening ends quietly.
    popup = UIWindowGeneralPopup::ShowGoToStore();
    Open();
    PlayerInput::Tap(popup->okButton->Object());
    Tick(5);
    EXPECT_EQ(CurrentName(), "<none>");
}

TEST_F(PopupTest, ARequiredToggleHoldsOkUntilTickedAndOkStoresTheKey) {
    int ran = 0;
    UIWindowGeneralPopupToggle* popup = UIWindowGeneralPopupToggle::ShowGeneralToggle(
        [&] { ++ran; }, [] {}, "Delete", "Really?", "showWarFrenzyPopup", "DeleteAccountPopupCheckBox", true);
    Open();
    EXPECT_EQ(popup->_toggleText->text, "I understand");
    EXPECT_TRUE(popup->_normalButtons->ActiveSelf());
    EXPECT_FALSE(popup->_inverseButtons->ActiveSelf());
    EXPECT_FALSE(popup->okButton->interactable);
    // The button is still not interactable, so this tap must neither run the action nor store the
    // key.
    PlayerInput::Tap(popup->okButton->Object());
    EXPECT_EQ(ran, 0);

    EXPECT_TRUE(PlayerInput::Tap(popup->_toggle->Object()));
    EXPECT_TRUE(popup->okButton->interactable);
    EXPECT_TRUE(PlayerInput::Tap(popup->okButton->Object()));
    EXPECT_EQ(ran, 1);
    // The key is stored by OK, with the value 1 for a ticked toggle.
    EXPECT_EQ(Settings::Instance().GetInt("showWarFrenzyPopup"), 1);
    Tick(3);
    EXPECT_EQ(CurrentName(), "<none>");
}

TEST_F(PopupTest, TheToggleKeyIsWrittenOnlyWhenTickedAndNeverOverAValueAlreadyThere) {
    const struct {
        bool tick;
        std::int64_t before;  // 0: no value
        // A key without a value reads as 0. A tick turns that into 1, but an existing 5 stays 5,
        // so OK writes just where nothing is stored yet.
        std::int64_t after;
    } cases[] = {{false, 0, 0}, {true, 0, 1}, {true, 5, 5}};
    for (const auto& c : cases) {
        Settings& settings = Settings::Instance();
        // The settings outlive a round of the loop: the second row leaves 1 behind, which would
        // count as an existing value in the third.
        settings.DeleteKey("askAgain");
        if (c.before != 0) settings.SetInt("askAgain", c.before);
        // With an empty text key the toggle shows the "DisablePopup" term, and with the last
        // argument false OK can be tapped without a tick.
        UIWindowGeneralPopupToggle* popup =
            UIWindowGeneralPopupToggle::ShowGeneralToggle([] {}, nullptr, "H", "C", "askAgain", "", false);
        Open();
        EXPECT_EQ(popup->_toggleText->text, "Don't show again");
        EXPECT_TRUE(popup->okButton->interactable);  // not required
        if (c.tick) PlayerInput::Tap(popup->_toggle->Object());
        PlayerInput::Tap(popup->okButton->Object());
        Tick(3);
        EXPECT_EQ(settings.GetInt("askAgain"), c.after) << c.tick << " " << c.before;
    }
}

TEST_F(PopupTest, TheInverseLayoutUsesItsOwnButtons) {
    int ran = 0;
    UIWindowGeneralPopupToggle* popup = UIWindowGeneralPopupToggle::ShowInverseGeneralToggle(
        [&] { ++ran; }, nullptr, "H", "C", "", "", false);
    Open();
    EXPECT_FALSE(popup->_normalButtons->ActiveSelf());
    EXPECT_TRUE(popup->_inverseButtons->ActiveSelf());
    EXPECT_EQ(popup->_inverseOkText->text, "OK");
    // Taps the button of the inverse row. The caller's action has to be wired there as well, since
    // the normal OK button is inactive in this layout.
    PlayerInput::Tap(popup->_inverseOkButton->Object());
    EXPECT_EQ(ran, 1);
}

TEST_F(PopupTest, TheDayChangeTimerCountsToTheNextDayChangeAfterTheLogin) {
    const struct {
        Clock::TimePoint server;
        const char* text;
    } cases[] = {
        {At(5, 2, 22), "01:59:59"},  // to 3 May 00:00
        {At(5, 3, 5), "18:59:59"},   // the first change has passed: to 4 May 00:00
        {At(5, 4, 1), ""},           // both have passed
    };
    services_.loggedIn = At(5, 2, 9);
    for (const auto& c : cases) {
        // The clock is set before the popup opens, because the first text is worked out during
        // ShowGeneralTimer, and it lasts for this round of the loop.
        ScopedTestClock clock(c.server);
        UIWindowGeneralPopupTimer* popup = UIWindowGeneralPopupTimer::ShowGeneralTimer(
            [] {}, nullptr, "Refresh", "Free spin in", UIWindowGeneralPopupTimer::TimerType::DayChange);
        EXPECT_EQ(popup->timer->text, c.text);  // the first tick comes at once
        Open();
        // Closes the popup so that the next row does not open on top of it.
        manager_->Hide();
        Tick(3);
    }
}

TEST_F(PopupTest, TheTimerTicksEverySecondWhileShownAndStopsWhenHidden) {
    services_.loggedIn = At(5, 2, 9);
    ScopedTestClock clock(At(5, 2, 22));
    UIWindowGeneralPopupTimer* popup = UIWindowGeneralPopupTimer::ShowGeneralTimer(
        [] {}, nullptr, "H", "C", UIWindowGeneralPopupTimer::TimerType::DayChange);
    Open();
    // Moving the clock does not change the label by itself; the ten frames of 0.1 s that follow
    // give the one-second ticker its turn. At 22:00:10 there are 01:59:50 left, shown one second
    // lower as 01:59:49.
    Clock::Advance(std::chrono::seconds(10));
    Frames(10, 0.1);
    EXPECT_EQ(popup->timer->text, "01:59:49");
    EXPECT_TRUE(popup->IsTicking());
    const Weak<UIWindowGeneralPopupTimer> weak(popup);
    PlayerInput::Tap(popup->okButton->Object());
    Tick(3);
    EXPECT_FALSE(weak);  // hidden: disabled, its ticker gone with it
    Clock::Advance(std::chrono::seconds(10));
    // Two more seconds of frames after the popup is gone. There is nothing left to compare; a
    // ticker that still ran would reach for a destroyed label here.
    Frames(20, 0.1);
}

TEST_F(PopupTest, TheGeneralModalOpensAFrameLaterAndOkClosesOnlyIt) {
    BaseScreen* below = manager_->Show(UIWindowGeneralPopupToggle::kScreenName);
    Open();
    // The modal opens a frame later, so the screen below is still current right after the call.
    // The second argument appears nowhere in the popup.
    InterfaceBlocking::Instance().ShowGeneralModal("Title", "unused", "Description", true);
    EXPECT_EQ(manager_->Current.Get(), below);
    Frames(1, 0.01);
    Open();
    auto* popup = dynamic_cast<UIWindowGeneralPopup*>(manager_->Current.Get());
    ASSERT_NE(popup, nullptr);
    // The screen below is a popup too, so the test also makes sure that the current one is a
    // different object.
    EXPECT_NE(popup, below);
    EXPECT_EQ(popup->header->text, "Title");
    EXPECT_EQ(popup->content->text, "Description");
    EXPECT_FALSE(popup->cancelButton->Object().ActiveSelf());
    // Closing must stop at this popup: the one below has to be current again afterwards.
    PlayerInput::Tap(popup->okButton->Object());
    Tick(3);
    EXPECT_EQ(manager_->Current.Get(), below);
}

TEST_F(PopupTest, TheInputModalEnablesOkOnlyForThePlayersExactName) {
    auto user = std::make_shared<User>();
    user->Name = "Ashborn";
    // The modal compares the input with this user's name, so the user is in place before the modal
    // is shown.
    Game::Instance().m_User = user;
    auto* modal = dynamic_cast<UIModalTextInputConfirmation*>(
        manager_->Show(UIModalTextInputConfirmation::kScreenName));
    ASSERT_NE(modal, nullptr);
    int deleted = 0;
    modal->Set([&] { ++deleted; }, "Delete account", "Type your name", nullptr);
    Open();
    EXPECT_EQ(modal->_title->text, "Delete account");
    ScaleButton* ok = modal->_okButton.Get();
    EXPECT_EQ(ok->State(), ScaleButton::ButtonState::Disabled);

    // Three near misses: wrong case, just the beginning, and a space at the end. The comparison
    // neither ignores case nor trims.
    for (const char* typed : {"ashborn", "Ash", "Ashborn "}) {
        // Typing adds to what is in the field, so it is emptied first; otherwise the second round
        // would test "ashbornAsh".
        modal->_inputField->SetText("");
        PlayerInput::Type(modal->_inputField->Object(), typed);
        EXPECT_EQ(ok->State(), ScaleButton::ButtonState::Disabled) << typed;
        PlayerInput::Tap(ok->Object());  // the error toast; the modal stays
        EXPECT_EQ(deleted, 0);
    }
    // Closing takes a few ticks, so the test waits before it states that the modal is still open.
    Tick(3);
    EXPECT_EQ(manager_->Current.Get(), modal);

    modal->_inputField->SetText("");
    PlayerInput::Type(modal->_inputField->Object(), "Ashborn");
    EXPECT_EQ(ok->State(), ScaleButton::ButtonState::Enabled);
    PlayerInput::Tap(ok->Object());
    EXPECT_EQ(deleted, 1);
    Tick(3);
    EXPECT_EQ(CurrentName(), "<none>");

    // Shown again: the text stays, OK is back in its disabled look.
    manager_->Show(UIModalTextInputConfirmation::kScreenName);
    Open();
    EXPECT_EQ(modal->_inputField->text(), "Ashborn");
    EXPECT_EQ(ok->State(), ScaleButton::ButtonState::Disabled);
}

TEST_F(PopupTest, TheInputModalsFirstSetUpGivesCancelTheCallersActionAlone) {
    // The very first use: the modal has never been shown, so its own wiring must already be in
    // place for the caller's action to replace it.
    auto* modal = dynamic_cast<UIModalTextInputConfirmation*>(
        manager_->Show(UIModalTextInputConfirmation::kScreenName));
    ASSERT_NE(modal, nullptr);
    int cancelled = 0;
    // Set follows Show directly, before a tick has brought the modal on screen.
    modal->Set([] {}, "T", "D", [&] { ++cancelled; });
    Open();
    PlayerInput::Tap(modal->_cancelButton->Object());
    Tick(3);
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(manager_->Current.Get(), modal) << "the caller's action alone does not close it";
}

TEST_F(PopupTest, TheInputModalsCancelClosesItOrRunsTheCallersAction) {
    auto* modal = dynamic_cast<UIModalTextInputConfirmation*>(
        manager_->Show(UIModalTextInputConfirmation::kScreenName));
    // Without a cancel action from the caller the modal uses its own, which closes it.
    modal->Set([] {}, "T", "D", nullptr);
    Open();
    PlayerInput::Tap(modal->_cancelButton->Object());
    Tick(3);
    EXPECT_EQ(CurrentName(), "<none>");

    int cancelled = 0;
    manager_->Show(UIModalTextInputConfirmation::kScreenName);
    // The previous Set left cancel closing the modal. This one must replace that behaviour and not
    // add to it, or the modal would be gone at the end.
    modal->Set([] {}, "T", "D", [&] { ++cancelled; });
    Open();
    PlayerInput::Tap(modal->_cancelButton->Object());
    Tick(3);
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(manager_->Current.Get(), modal);  // the caller's action alone does not close it
}

}  // namespace
}  // namespace bluegray

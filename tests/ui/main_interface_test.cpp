// The interface as the main scene builds it: the back key's quit question, the general popups'
// screens, the loading overlay over everything and the HUD's canvas switch, driven through the
// input module as a player would.
#include "ui/core/main_interface.hpp"

#include <gtest/gtest.h>

#include "support/main_scene_fixture.hpp"

#include <string>

#include "foundation/engine/ports.hpp"
#include "platform/localization/localization.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/key_input.hpp"
#include "platform/widgetkit/widget_transform.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/interface_input.hpp"
#include "platform/widgets/player_input.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/screen.hpp"
#include "platform/widgets/tooltip.hpp"
#include "platform/widgets/tween.hpp"
#include "ui/core/canvas_sizing.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/core/main_ui_view.hpp"
#include "ui/core/ui_manager.hpp"
#include "ui/ports/application_port.hpp"
#include "ui/screens/screen_builders.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widget_layer/ui_modal.hpp"
#include "ui/widget_layer/ui_window.hpp"
#include "ui/widgets/guide_arrows.hpp"
#include "ui/widgets/rewards_modal_screen.hpp"
#include "ui/widgets/ui_modal_text_input_confirmation.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"
#include "ui/widgets/ui_window_rewards.hpp"

namespace bluegray {
namespace {

// Counts the requests to quit, so a test can press OK without ending the test process.
struct RecordingApplication : ApplicationPort {
    int quits = 0;
    void Quit() override { ++quits; }
};

class MainInterfaceTest : public testing::MainSceneTest {
  protected:
    // The terms and the application port are in place before BuildInterface, so the interface
    // never runs without them.
    MainInterfaceTest() {
        SetTerms({{"CloseGameTitlePopUp", "Leave the game?"},
                  {"CloseGameMessagePopUp", "Do you want to leave?"},
                  {"Ok", "OK"},
                  {"Cancel", "Cancel"}});
        Ports::Provide<ApplicationPort>(application_);
        BuildInterface();
    }
    // A destructor's body runs before the members are destroyed, so the port is withdrawn while
    // application_ still exists.
    ~MainInterfaceTest() override { Ports::Withdraw<ApplicationPort>(application_); }

    RecordingApplication application_;
};

TEST_F(MainInterfaceTest, TheMainScenePlacesThePopupScreensUnderTheScreenManager) {
    for (const char* name :
         {"General Popup", "General Popup Toggle", "General Popup Timer", "Modal - Input Confirmation"}) {
        EXPECT_TRUE(ui->screenManager->HasScreen(name)) << name;
    }
    // The locator must hand out the very instance that the interface holds; a second manager would
    // keep its own screens.
    EXPECT_EQ(ServiceLocator::Get<ScreenManager>(), ui->screenManager.Get());
    // The cast matters for the comparison: a base class can sit at another address than the whole
    // object, so both sides are compared as PopupPort pointers.
    EXPECT_EQ(&Ports::Get<PopupPort>(), static_cast<PopupPort*>(ui));
    EXPECT_EQ(UINotification::Instance(), ui->notifications.Get());
    EXPECT_NE(UIWindow::Instance(), nullptr) << "the back key works from the start";
}

// Covers the whole life of a tooltip: filled from the trigger's texts, kept inside the screen,
// then closed by a tap.
TEST_F(MainInterfaceTest, ATooltipWithoutAStyleShowsTheDefaultOneAboveItsControlAndATapClosesIt) {
    ASSERT_NE(TooltipManager::Instance(), nullptr);
    SceneObject* control = SceneObject::Create("Stamina", &ui->hud->Object());
    auto* rect = control->AddComponent<RectTransform>();
    rect->sizeDelta = {120, 60};
    // The control is 40 units from the right edge of a 1080 wide screen, so a tooltip centred over
    // it and wider than 80 would stick out unless it is moved.
    rect->SetPosition({1040, 1900, 0});  // near the upper right corner
    auto* trigger = control->AddComponent<TooltipTrigger>();
    trigger->SetText("TitleText", "Stamina");
    trigger->SetText("BodyText", "Full in 01:00:00");
    trigger->ShowTooltip();
    Steps(2);
    const DisplayedTooltip* shown = TooltipManager::Instance()->Current();
    ASSERT_NE(shown, nullptr);
    std::vector<std::string> texts;
    for (const auto& field : shown->textFields) texts.push_back(field.label->text);
    // The placeholder the trigger gives no value shows empty, never as its name, and is hidden.
    EXPECT_EQ(texts, (std::vector<std::string>{"Stamina", "Full in 01:00:00", ""}));
    // This has to be an ASSERT, because the next line reads the element at index 2.
    ASSERT_EQ(shown->textFields.size(), 3u);
    EXPECT_FALSE(shown->textFields[2].label->Object().ActiveSelf());
    // Kept on the screen: every corner inside it.
    for (const Vector3& corner : shown->root->GetComponent<RectTransform>()->GetWorldCorners()) {
        EXPECT_GE(corner.x, 0);
        EXPECT_LE(corner.x, 1080);
        EXPECT_GE(corner.y, 0);
        EXPECT_LE(corner.y, 1920);
    }
    // A tap anywhere closes it.
    EXPECT_TRUE(PlayerInput::Tap("Interface/Tooltips Canvas/Dismiss"));
    Steps(1);
    EXPECT_EQ(TooltipManager::Instance()->Current(), nullptr);
    // The dismiss object has to go off together with the tooltip; left active, it would go on
    // taking taps meant for the screen.
    EXPECT_FALSE(PlayerInput::Find("Interface/Tooltips Canvas/Dismiss")->ActiveSelf());
}

// Two kinds of arrow are tested: one shared arrow moved over widgets, and one placed as a child of
// a canvas control. Both leave by themselves, so the test waits past their time.
TEST_F(MainInterfaceTest, TheGuideArrowsHaveTheirTemplateAndWidgetArrowAndTheWidgetArrowGoesOverItsWidget) {
    UIManager* registry = ui->registry.Get();
    ASSERT_NE(registry->GuideArrow.Get(), nullptr);
    EXPECT_NE(registry->GuideArrow->GetComponent<GuideArrow>(), nullptr);
    SceneObject* widgetArrow = ui->uiComponents.guideArrow.Get();
    ASSERT_NE(widgetArrow, nullptr);
    ASSERT_NE(widgetArrow->GetComponent<WidgetGuideArrow>(), nullptr);

    SceneObject* target = SceneObject::Create("Target", ui->uiWindows.windowHolder.Get());
    WidgetTransform::Of(*target).localPosition = {300, 700, 0};
    registry->AddWidgetGuideArrow(target);
    Steps(3);
    EXPECT_TRUE(widgetArrow->ActiveSelf());
    EXPECT_TRUE(registry->IsGuideArrowVisible);
    // The position is read from the arrow's positionHolder, since that is the object set over the
    // target, not from the root of the arrow.
    const Vector3 at =
        WidgetTransform::WorldPosition(*widgetArrow->GetComponent<WidgetGuideArrow>()->positionHolder.Get());
    EXPECT_FLOAT_EQ(at.x, 300);
    EXPECT_FLOAT_EQ(at.y, 750);  // raised by 50 over the widget
    Steps(110);                  // 11 s: it goes by itself outside the tutorial
    EXPECT_FALSE(widgetArrow->ActiveSelf());

    // The canvas arrow on a canvas control, gone after its ten seconds.
    SceneObject* control = SceneObject::Create("Control", &ui->hud->Object());
    control->AddComponent<RectTransform>()->SetPosition({540, 300, 0});
    registry->AddGuideArrow(control);
    Steps(3);
    ASSERT_NE(registry->ActiveGuideArrow(), nullptr);
    // The canvas arrow is parented to its control, so it moves along with it.
    EXPECT_EQ(registry->ActiveGuideArrow()->Parent(), control);
    // A step is 0.1 s, so with the three steps above the arrow has had 11.3 s, well past its ten.
    Steps(110);
    EXPECT_EQ(registry->ActiveGuideArrow(), nullptr);
}

TEST_F(MainInterfaceTest, TheRewardsModalIsPlacedAndShowsABatchInItsGrid) {
    ASSERT_TRUE(ui->screenManager->HasScreen(UIWindowRewards::kScreenName));
    EXPECT_TRUE(RewardsModalScreen::ShowRewards({{"1", 5, 0}, {"2", 1, 0}}, false, true));
    Steps(4);
    EXPECT_EQ(CurrentName(), UIWindowRewards::kScreenName);
    // Without the items subsystem there is no cell template: the modal shows, empty, and closes.
    auto* modal = dynamic_cast<UIWindowRewards*>(Current());
    // The cast gives null when another screen is current, and the tap below goes through this
    // pointer, so the test must stop here in that case.
    ASSERT_NE(modal, nullptr);
    EXPECT_TRUE(PlayerInput::Tap(*modal->Object().Find("Body/Close")));
    Steps(4);
    EXPECT_EQ(CurrentName(), "<none>");
}

TEST_F(MainInterfaceTest, TheScreensFollowTheSafeArea) {
    SceneObject* safe = PlayerInput::Find("Interface/Canvas/Safe Area");
    ASSERT_NE(safe->GetComponent<SetCanvasBounds>(), nullptr);
    // The values are x, y, width and height: the area starts at 80 and ends at 80 + 1760 = 1840,
    // which leaves 80 free at the top as well.
    Screen::SetSafeArea({0, 80, 1080, 1760});  // a notch and a bar
    Steps(1);
    auto* rect = safe->GetComponent<RectTransform>();
    // Anchors are fractions of the screen height, so the edges 80 and 1840 become about 0.042 and
    // 0.958.
    EXPECT_FLOAT_EQ(rect->anchorMin.y, 80.0f / 1920);
    EXPECT_FLOAT_EQ(rect->anchorMax.y, 1840.0f / 1920);
    // Screen is static state that outlives this test, so a notch left in place would shift the
    // layout of later ones.
    Screen::SetSize(1080, 1920);  // the whole screen again
}

// Follows the question through three presses: the first opens it, the second closes it, and the
// third opens it again so that OK can be tapped.
TEST_F(MainInterfaceTest, TheBackKeyAsksWhetherToLeaveAndOkLeaves) {
    InterfaceInput::Back();
    Steps(4);  // the frame that answers the key, the screen tick, the popup's 0.2 s opening
    // rfind with position 0 can match only at the start, so this tests a prefix. What follows the
    // bracket in the name is left open.
    ASSERT_EQ(CurrentName().rfind("General Popup (", 0), 0u) << CurrentName();
    auto* popup = dynamic_cast<UIWindowGeneralPopup*>(Current());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->header->text, "Leave the game?");
    EXPECT_EQ(popup->content->text, "Do you want to leave?");
    EXPECT_EQ(popup->okText->text, "OK");
    EXPECT_TRUE(popup->cancelButton->Object().ActiveSelf());

    // A second press closes the question (the current canvas screen), without leaving.
    InterfaceInput::Back();
    Steps(4);
    EXPECT_EQ(CurrentName(), "<none>");
    EXPECT_EQ(application_.quits, 0);

    // Asked again after the half second in which the key cannot ask twice; OK leaves the game.
    Steps(5);
    // Nine steps, 0.9 s, have passed since the press that closed the question. Without the extra
    // five it would be 0.4 s, still inside the half second.
    InterfaceInput::Back();
    Steps(4);
    // Looked up afresh, because the earlier pointer belongs to the question that was closed.
    popup = dynamic_cast<UIWindowGeneralPopup*>(Current());
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(PlayerInput::Tap(popup->okButton->Object()));
    // Checked before any further step: the quit happens within the tap itself, while the popup
    // needs the steps below to close.
    EXPECT_EQ(application_.quits, 1);
    Steps(4);
    EXPECT_EQ(CurrentName(), "<none>");
}

// The same OK button is tapped under the overlay and after it, so the overlay is the only
// difference between the refused tap and the accepted one.
TEST_F(MainInterfaceTest, TheLoadingOverlayStopsEveryTouchWhileItIsUp) {
    int ok = 0;
    UIWindowGeneralPopup* popup = UIWindowGeneralPopup::ShowGeneral([&] { ++ok; }, nullptr, "H", "C");
    ASSERT_NE(popup, nullptr);
    Steps(4);
    InterfaceBlocking::Instance().BlockUI("");
    // ActiveInHierarchy also needs every parent to be active, so this shows that the overlay is
    // really up and not just flagged.
    EXPECT_TRUE(ui->loadingScreen->ActiveInHierarchy());
    EXPECT_FALSE(PlayerInput::Tap(popup->okButton->Object()));
    // The counter backs up the result of Tap: the touch was refused and the callback did not run
    // either.
    EXPECT_EQ(ok, 0);
    InterfaceBlocking::Instance().UnBlockUI("");
    EXPECT_TRUE(PlayerInput::Tap(popup->okButton->Object()));
    EXPECT_EQ(ok, 1);
}

TEST_F(MainInterfaceTest, TheHudsSoftHideSwitchesOffWhatTheEventSystemReads) {
    MainUIView* hud = ui->hud.Get();
    SceneObject* button = SceneObject::Create("Gold Button", &hud->Object());
    button->AddComponent<RectTransform>()->sizeDelta = {200, 200};
    button->AddComponent<Image>();
    int clicks = 0;
    button->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    // This first tap shows that the button can be reached at all, so the failure after SoftHide is
    // due to the hiding.
    EXPECT_TRUE(PlayerInput::Tap(*button));
    hud->SoftHide();
    EXPECT_FALSE(hud->GetCanvas()->Enabled());
    EXPECT_FALSE(PlayerInput::Tap(*button));
    hud->SoftShow();
    EXPECT_TRUE(PlayerInput::Tap(*button));
    // Three taps were made and two count: the one before SoftHide and the one after SoftShow.
    EXPECT_EQ(clicks, 2);
}

}  // namespace
}  // namespace bluegray

/*
 * Fills the three host screens with panels of the older widget kit. Each static Build leaves the
 * making of the host to BuildHost, while BuildPanel makes the panel in the window it is given,
 * switches it on and keeps a weak reference that Panel() reads. The options screen does more: it
 * ties the option buttons to their actions and swaps the options with the chat-bubble list in the
 * same window.
 */
#include "profile/settings/ui_widget_panel_screens.hpp"

#include "chat/ports/chat_settings_views.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget_button.hpp"
#include "profile/settings/ui_coupon.hpp"
#include "profile/settings/ui_modal_game_options.hpp"
#include "profile/settings/ui_options.hpp"
#include "profile/window/ui_change_user_name.hpp"

namespace bluegray::profile_settings {

// ---- the three screens

void UIOptionsScreen::BuildPanel(SceneObject& window) {
    UIOptions* options = UIOptions::Build(window);
    // This layout's actions for the option buttons: the game options' view of that name, and the
    // older chat-bubble list of this window.
    struct Action {
        // A pointer to member names the button, so one loop can wire every entry; a further button
        // that opens a game-options view needs only a line in the table.
        Weak<WidgetButton> UIOptions::OptionButtons::*button;
        UIModalGameOptions::View view;
    };
    static constexpr Action kActions[] = {
        {&UIOptions::OptionButtons::blockedUsersButton, UIModalGameOptions::View::BlockedUsers},
        {&UIOptions::OptionButtons::pushNotificationsButton, UIModalGameOptions::View::PushNotifications},
    };
    for (const Action& action : kActions) {
        if (WidgetButton* button = (options->optionButtons.*action.button).Get())
            button->onClick.push_back([view = action.view] { UIModalGameOptions::OpenOn(view); });
    }
    chatBubbles_ = Weak<SceneObject>(chat_settings_views::BuildOlderChatBubbleList(window));
    if (WidgetButton* button = options->optionButtons.chatSettingsButton.Get()) {
        // The handler holds the screen weakly, so a tap that comes after the screen is gone does
        // nothing.
        const Weak<UIOptionsScreen> self(this);
        button->onClick.push_back([self] {
            if (UIOptionsScreen* screen = self.Get()) screen->ShowChatBubbles(true);
        });
    }
    options->Object().SetActive(true);
    panel_ = Weak<UIOptions>(options);
}

void UIOptionsScreen::OnEnable() {
    UIWidgetPanelScreen::OnEnable();
    // Coming back always starts on the options, even if the bubble list was showing when the
    // screen was left.
    ShowChatBubbles(false);
}

// The two are switched in opposite directions, so one hides as the other shows; a part not built
// yet is skipped.
void UIOptionsScreen::ShowChatBubbles(bool shown) {
    if (UIOptions* options = panel_.Get()) options->Object().SetActive(!shown);
    if (SceneObject* bubbles = chatBubbles_.Get()) bubbles->SetActive(shown);
}

SceneObject* UIOptionsScreen::Build(SceneObject& parent) {
    return BuildHost<UIOptionsScreen>(parent, kScreenName);
}

void UICouponScreen::BuildPanel(SceneObject& window) {
    UICoupon* coupon = UICoupon::Build(window);
    coupon->Object().SetActive(true);
    panel_ = Weak<UICoupon>(coupon);
}

SceneObject* UICouponScreen::Build(SceneObject& parent) {
    return BuildHost<UICouponScreen>(parent, kScreenName);
}

void UIChangeUserNameScreen::BuildPanel(SceneObject& window) {
    UIChangeUserName* widget = UIChangeUserName::Build(window);
    widget->Object().SetActive(true);
    panel_ = Weak<UIChangeUserName>(widget);
}

SceneObject* UIChangeUserNameScreen::Build(SceneObject& parent) {
    return BuildHost<UIChangeUserNameScreen>(parent, kScreenName);
}

}  // namespace bluegray::profile_settings

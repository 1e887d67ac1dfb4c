/*
 * Connects the settings to the rest of the game by handing out builder functions: screens and a
 * chat hook go to the domain context, sub-dialogs into the profile window's map. The settings tab
 * is the exception, as its builder is called directly.
 */
#include "profile/settings/profile_settings.hpp"

#include "chat/ports/chat_settings_views.hpp"
#include "core/game/domain_module.hpp"
#include "platform/scene/scene_object.hpp"
#include "profile/referrals/ui_modal_referral.hpp"
#include "profile/settings/ui_drawer_change_language.hpp"
#include "profile/settings/ui_modal_game_options.hpp"
#include "profile/settings/ui_modal_redeem_coupon.hpp"
#include "profile/settings/ui_tab_content_settings.hpp"
#include "profile/settings/ui_widget_panel_screens.hpp"
#include "profile/social/ui_modal_social_links.hpp"
#include "profile/support/ui_modal_support.hpp"

namespace bluegray::profile_settings {

void Install(DomainContext& context) {
    // Each entry pairs a screen's name with the address of its builder. Only the language drawer
    // states a placement; the others take the entry's default.
    context.RegisterScreens({
        {UIDrawerChangeLanguage::kScreenName, &UIDrawerChangeLanguage::Build, ScreenPlacement::MainScene},
        // The older kit's options, coupon and name panels, each in a screen of its own (shown by name).
        {UIOptionsScreen::kScreenName, &UIOptionsScreen::Build},
        {UICouponScreen::kScreenName, &UICouponScreen::Build},
        {UIChangeUserNameScreen::kScreenName, &UIChangeUserNameScreen::Build},
    });
    context.SetHook(chat_settings_views::OpenChatLanguages, &UIDrawerChangeLanguage::ShowChatLanguages);
}

SceneObject* BuildSettingsTab(SceneObject& windowRoot) {
    return UITabContentSettings::Build(windowRoot);
}

void AddProfileModals(
    std::map<PlayerProfileModal, std::function<SceneObject*(SceneObject& parent)>>& templates) {
    // Assigning through operator[] replaces a builder already stored for the same kind and leaves
    // other kinds alone. Storing a function builds nothing; a dialog exists only once its entry is
    // called with a parent. The Faq kind opens the support dialog.
    templates[PlayerProfileModal::Options] = &UIModalGameOptions::Build;
    templates[PlayerProfileModal::RedeemCoupon] = &UIModalRedeemCoupon::Build;
    templates[PlayerProfileModal::SocialLinks] = &social_links::UIModalSocialLinks::Build;
    templates[PlayerProfileModal::About] = &support::UIModalAbout::Build;
    templates[PlayerProfileModal::Faq] = &support::UIModalSupport::Build;
    templates[PlayerProfileModal::Referral] = &referrals::UIModalReferral::Build;
}

}  // namespace bluegray::profile_settings

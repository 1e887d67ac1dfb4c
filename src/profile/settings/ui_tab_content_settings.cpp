/*
 * Runs the settings tab's grid of buttons, whose taps log a metric and lead to a modal of the
 * profile window, another screen or a platform service. Build makes the buttons from one table and
 * records them in grid_, Awake attaches their handlers, and OnEnable decides which optional ones
 * show before LayOutGrid closes the gaps. From OnEnable to OnDisable the tab also listens for
 * achievement changes to keep its red dot current.
 */
#include "profile/settings/ui_tab_content_settings.hpp"

#include "core/accounts/google_play_games.hpp"
#include "core/game/game_manager.hpp"
#include "core/game/game_manager_events.hpp"
#include "core/ports/services_port.hpp"
#include "foundation/engine/ports.hpp"
#include "marches/ports/march_presets_window.hpp"
#include "model/config/game_switcher_settings.hpp"
#include "model/config/remote_config_manager.hpp"
#include "model/state/game.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "profile/rankings/ui_rankings.hpp"
#include "profile/social/social_links.hpp"
#include "profile/window/ui_window_player_profile.hpp"
#include "ui/ports/game_controller_port.hpp"
#include "ui/ports/items_screens.hpp"
#include "ui/ports/quests_port.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/ui_component_red_dot.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray::profile_settings {

// Without a remote config the coupon button stays hidden, the opposite of AchievementsOffered,
// which then says yes.
bool CouponsOffered() {
    const auto* remote = FindObjectOfType<RemoteConfigManager>();
    return ZOLT::GameSwitcher::GameSwitcherSettings::IsBrv() && remote != nullptr && remote->RedeemCoupon;
}

// The flag is tested first, so the services port is not asked while it is off.
bool RateAppOffered() {
    return GameManager::shouldShowRateMyApp && Ports::Get<ServicesPort>().IsRateMyAppOffered("MoreMenu", 0);
}

// Achievements are on by default: only a config that is present and disables them hides the
// button.
bool AchievementsOffered() {
    const auto* remote = FindObjectOfType<RemoteConfigManager>();
    return remote == nullptr || remote->AchievementsEnabled;
}

void UITabContentSettings::Awake() {
    const Weak<UITabContentSettings> self(this);
    // Attaches an action to a button, skipping a button that does not exist. The listener owns its
    // action but holds the tab weakly, so a tap after the tab is gone does nothing. Listeners add
    // up, so running this twice for one button would run its action twice per tap.
    const auto on = [self](const Weak<Button>& button, std::function<void(UITabContentSettings&)> action) {
        if (Button* b = button.Get()) {
            b->onClick.AddListener([self, action = std::move(action)] {
                if (UITabContentSettings* tab = self.Get()) action(*tab);
            });
        }
    };
    on(_optionsButton,
       [](UITabContentSettings& tab) { tab.OpenModal(PlayerProfileModal::Options, "optionsButton"); });
    on(_redeemCouponButton,
       [](UITabContentSettings& tab) { tab.OpenModal(PlayerProfileModal::RedeemCoupon, "redeemCoupon"); });
    on(_buffsButton, [](UITabContentSettings&) {
        Ports::Get<GameControllerPort>().LogMetric("buffsButton", {});
        if (ScreenManager* screens = ScreenManager::Find()) screens->Show(items_screens::PlayerBuffs);
    });
    // The marches' own panel, over the profile window.
    on(_marchPresetsButton, [](UITabContentSettings&) {
        Ports::Get<GameControllerPort>().LogMetric("marchPresetsButton", {});
        marches_windows::OpenMarchPresets();
    });
    // One answer decides both the button's visibility and its handler, so the two cannot disagree.
    const bool achievements = AchievementsOffered();
    views::Show(_achievementsButton, achievements);
    if (achievements) {
        on(_achievementsButton, [](UITabContentSettings&) {
            Ports::Get<GameControllerPort>().LogMetric("gameAchievements", {});
            Ports::Get<GameControllerPort>().LogMetric("tapOnAchievementWindowButton", {});
            Ports::Get<QuestsPort>().OpenAchievements(false, AchievementsScreen::Default, nullptr);
        });
    }
    on(_socialLinksButton, [](UITabContentSettings& tab) {
        tab.OpenModal(PlayerProfileModal::SocialLinks, "socialLinksButton");
    });
    on(_rankingsButton, [](UITabContentSettings&) {
        Ports::Get<GameControllerPort>().LogMetric("tapRankingsButton", {{"location", "settings"}});
        rankings::UIModalRankings::Open();
    });
    on(_aboutButton,
       [](UITabContentSettings& tab) { tab.OpenModal(PlayerProfileModal::About, "aboutButton"); });
    on(_supportButton,
       [](UITabContentSettings& tab) { tab.OpenModal(PlayerProfileModal::Faq, "supportButton"); });
    on(_referralsButton,
       [](UITabContentSettings& tab) { tab.OpenModal(PlayerProfileModal::Referral, "referralsButton"); });
    on(_rateAppButton, [](UITabContentSettings&) {
        // Asked again at the tap, because the flag may have changed since OnEnable showed the
        // button. In that case no metric is logged either.
        if (!GameManager::shouldShowRateMyApp) return;
        Ports::Get<GameControllerPort>().LogMetric("rateApp", {});
        Ports::Get<ServicesPort>().ShowRateMyApp("MoreMenu", 0);
    });
    // Makes one handler per metric name. Only the pointer is captured, so the name must outlive
    // the button, as string literals do.
    const auto leaderboards = [](const char* metric) {
        return [metric](UITabContentSettings&) {
            Ports::Get<GameControllerPort>().LogMetric(metric, {});
            // The metric counts the tap even when the player is not signed in; the sign-in is
            // checked here again because it may have ended since the button was shown.
            if (GooglePlayGames::isSocialAuthenticated()) GooglePlayGames::ShowLeaderboardUI();
        };
    };
    on(_googleLeaderboardsButton, leaderboards("googleLeaderboards"));
    on(_iosLeaderboardsButton, leaderboards("iOSLeaderboards"));
    on(_googleAchievementsButton, [](UITabContentSettings&) {
        Ports::Get<GameControllerPort>().LogMetric("googleAchievements", {});
        if (GooglePlayGames::isSocialAuthenticated()) GooglePlayGames::ShowAchievementsUI();
    });
}

// Availability can change between two showings, so it is worked out on each enable. All the
// buttons must be shown or hidden before LayOutGrid, which gives cells only to active ones.
void UITabContentSettings::OnEnable() {
    views::Show(_redeemCouponButton, CouponsOffered());
    const bool signedIn = GooglePlayGames::isSocialAuthenticated();
    views::Show(_iosLeaderboardsButton, false);
    views::Show(_googleLeaderboardsButton, signedIn);
    views::Show(_googleAchievementsButton, signedIn);
    views::Show(_rateAppButton, RateAppOffered());
    views::Show(_socialLinksNotification, social_links::CanShowSocialLinksNotification());
    LayOutGrid();
    if (AchievementsOffered()) {
        const Weak<UITabContentSettings> self(this);
        // The subscription lasts as long as the stored handle, which OnDisable empties.
        achievementNotifications_ = GameManagerEvents::OnRefreshAchievementNotifications.Subscribe([self] {
            if (UITabContentSettings* tab = self.Get()) tab->RefreshAchievementNotification();
        });
        // The event only reports later changes, so the present state is fetched once here.
        RefreshAchievementNotification();
    }
}

// Fills two columns row by row, counting only shown buttons, so a hidden one leaves no hole. Index
// 0 goes to (-265, 600), 1 to (265, 600), 2 to (-265, 450) and 3 to (265, 450). With buttons of
// 500 by 120, the steps of 530 and 150 leave 30 between neighbours both ways.
void UITabContentSettings::LayOutGrid() {
    int index = 0;
    for (const Weak<Button>& weak : grid_) {
        Button* button = weak.Get();
        // Looks at the button's own active flag, not at its parents', so the call from Build works
        // while the root is still inactive.
        if (button == nullptr || !button->Object().ActiveSelf()) continue;
        auto* rect = button->Object().GetComponent<RectTransform>();
        if (rect == nullptr) continue;
        rect->anchoredPosition = {index % 2 == 0 ? -265.f : 265.f,
                                  600.f - static_cast<float>(index / 2) * 150.f};
        ++index;
    }
}

void UITabContentSettings::OnDisable() {
    // Emptying the handle ends the subscription, so a hidden tab is no longer refreshed.
    achievementNotifications_ = {};
}

// Asks the game for the state each time instead of keeping a copy, so it can be called at any
// moment.
void UITabContentSettings::RefreshAchievementNotification() {
    UIComponentRedDot* badge = _achievementRedDot.Get();
    if (badge == nullptr) return;
    if (Game::Instance().CanShowAchievementNotification())
        badge->Show(std::string());
    else
        badge->Hide();
}

// Logs before looking for the window, so the tap is counted even if none is found. The window is
// searched among the parents, so the tab has to sit inside the profile window for the modal to
// open.
void UITabContentSettings::OpenModal(PlayerProfileModal modal, const std::string& metric) {
    Ports::Get<GameControllerPort>().LogMetric(metric, {});
    if (auto* window = Object().GetComponentInParent<UIWindowPlayerProfile>()) window->OpenModal(modal);
}

SceneObject* UITabContentSettings::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = MakeRect("Settings", &parent, {1080, 1500}, {0, -110});
    root->SetActive(false);
    auto* tab = root->AddComponent<UITabContentSettings>();
    // Ties a button's member to its object name and text term, so that one loop can build them
    // all. A new button needs a row here and a handler in Awake; its row's position sets its place
    // in the grid.
    struct Entry {
        Weak<Button> UITabContentSettings::*field;
        const char* name;
        const char* term;
    };
    // Two columns, in this order; the shown buttons fill them (LayOutGrid).
    static const Entry kEntries[] = {
        {&UITabContentSettings::_rankingsButton, "Rankings", "Rankings"},
        {&UITabContentSettings::_optionsButton, "Options", "GameOptionsMenu"},
        {&UITabContentSettings::_buffsButton, "Buffs", "PlayerBuffs"},
        {&UITabContentSettings::_marchPresetsButton, "March Presets", "MarchPresets"},
        {&UITabContentSettings::_redeemCouponButton, "Redeem Coupon", "RedeemCode"},
        {&UITabContentSettings::_achievementsButton, "Achievements", "Achievements"},
        {&UITabContentSettings::_socialLinksButton, "Social Links", "SocialLinks"},
        {&UITabContentSettings::_supportButton, "Support", "Support"},
        {&UITabContentSettings::_aboutButton, "About", "About"},
        {&UITabContentSettings::_referralsButton, "Referrals", "Referrals"},
        {&UITabContentSettings::_rateAppButton, "Rate App", "RateApp"},
        {&UITabContentSettings::_googleLeaderboardsButton, "Leaderboards", "Leaderboards"},
        {&UITabContentSettings::_googleAchievementsButton, "Platform Achievements", "PlatformAchievements"},
        {&UITabContentSettings::_iosLeaderboardsButton, "Other Leaderboards", "Leaderboards"},
    };
    for (const Entry& entry : kEntries) {
        tab->*entry.field =
            Weak<Button>(MakeButton<ScaleButton>(entry.name, root, {500, 120}, {}, TermKey{entry.term}));
        // The same button is now held by its own field, for handlers and visibility, and by grid_,
        // for the layout.
        tab->grid_.push_back(tab->*entry.field);
    }
    // A first placement only; OnEnable repeats it once the optional buttons have been decided.
    tab->LayOutGrid();
    // The social links' marker, on its button's corner.
    if (Button* social = tab->_socialLinksButton.Get()) {
        // The offset puts the marker flush with the corner: half the button is 250 by 60, less
        // half the marker's 40, which gives 230 and 40. The red dot below uses the same sum.
        SceneObject* marker =
            &Picture("Notification", &social->Object(), {40, 40}, {230, 40}, "red_dot")->Object();
        // Hidden until OnEnable asks whether the social links have something to announce.
        marker->SetActive(false);
        tab->_socialLinksNotification = Weak<SceneObject>(marker);
    }
    // The achievements' badge, on its button's corner.
    if (Button* achievements = tab->_achievementsButton.Get()) {
        SceneObject* object = MakeRect("Red Dot", &achievements->Object(), {40, 40}, {230, 40});
        // Shown by its canvas; a dot without a count, so no label.
        auto* canvas = object->AddComponent<Canvas>();
        object->AddComponent<Image>()->spriteName = "red_dot";
        auto* dot = object->AddComponent<UIComponentRedDot>();
        dot->_rectTransform = Weak<RectTransform>(object->GetComponent<RectTransform>());
        dot->_canvas = Weak<Canvas>(canvas);
        // Starts hidden through the canvas while the object itself stays active;
        // RefreshAchievementNotification then decides.
        canvas->SetEnabled(false);
        tab->_achievementRedDot = Weak<UIComponentRedDot>(dot);
    }
    return root;
}

}  // namespace bluegray::profile_settings

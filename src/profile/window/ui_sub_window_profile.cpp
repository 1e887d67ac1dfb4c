/*
 * Runs the profile hub, a menu screen that sends the player on to the window or screen for each
 * choice. Build creates the screen inactive, fills in the hub's handles and wakes it last; the
 * screen's Awake then gives the hub OpenInProfileWindow as its callback, and Start wires the
 * buttons once. A routed button passes its kind through Route to that callback, which opens a
 * screen or matches the kind by name to a dialog of the profile window. OnEnable refreshes the
 * player's header and the menu on each showing, and OnDisable undoes the fade and the
 * subscription.
 */
#include "profile/window/ui_sub_window_profile.hpp"

#include <string>
#include <utility>

#include "core/accounts/account_manager.hpp"
#include "core/accounts/google_play_games.hpp"
#include "core/game/game_manager.hpp"
#include "core/ports/services_port.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/text/interface_utils.hpp"
#include "foundation/text/rich_text.hpp"
#include "items/ports/attribution_port.hpp"
#include "marches/ports/march_presets_window.hpp"
#include "model/config/remote_config_manager.hpp"
#include "model/state/game.hpp"
#include "model/state/user.hpp"
#include "platform/loop/routine.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/ease.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/widget_tweens.hpp"
#include "profile/country/ui_modal_set_country.hpp"
#include "profile/ports/profile_windows.hpp"
#include "profile/rankings/ui_rankings.hpp"
#include "profile/settings/ui_tab_content_settings.hpp"
#include "profile/social/social_links.hpp"
#include "profile/window/ui_modal_player_profile.hpp"
#include "ui/ports/game_controller_port.hpp"
#include "ui/ports/items_screens.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray::profile {
namespace {

constexpr UserProfileWindowType kKinds[] = {
    UserProfileWindowType::Profile,      UserProfileWindowType::Account,
    UserProfileWindowType::Rankings,     UserProfileWindowType::Options,
    UserProfileWindowType::MarchPresets, UserProfileWindowType::About,
    UserProfileWindowType::PlayerAvatar, UserProfileWindowType::PlayerName,
    UserProfileWindowType::Faq,          UserProfileWindowType::Referral,
    UserProfileWindowType::SocialLinks,  UserProfileWindowType::RedeemCoupon,
};

void HubMetric(const char* name) {
    Ports::Get<GameControllerPort>().LogMetric(name, {});
}

// The host's answer to a routed choice: the profile window's sub-dialog of that name, or what the
// window's settings tab opens for it (the rankings and the marches' presets are screens of their own).
void OpenInProfileWindow(UserProfileWindowType kind) {
    // These two are settled before the user is looked up, so they open even while there is no
    // player record.
    if (kind == UserProfileWindowType::Rankings) {
        rankings::UIModalRankings::Open();
        return;
    }
    if (kind == UserProfileWindowType::MarchPresets) {
        marches_windows::OpenMarchPresets();
        return;
    }
    // The window is opened for the own player's id, so without a record there is nothing to open
    // and the choice is dropped.
    const auto& user = Game::Instance().m_User;
    if (!user) return;
    // The kind Profile has no dialog of its own and passes an empty optional, which asks for the
    // window alone.
    profile_windows::OpenWindowPlayerProfile(user->Id, ProfileModalOf(kind));
}

}  // namespace

std::string_view UserProfileWindowTypeName(UserProfileWindowType kind) {
    // Indexed by the enum's value, so the names must stand in the enum's order. A kind added to
    // the enum needs its name at the same position and the bound 12 below raised, or it reads as
    // unnamed.
    static constexpr std::string_view names[] = {"Profile",      "Account",  "Rankings",     "Options",
                                                 "MarchPresets", "About",    "PlayerAvatar", "PlayerName",
                                                 "Faq",          "Referral", "SocialLinks",  "RedeemCoupon"};
    const auto index = static_cast<std::int32_t>(kind);
    // Both ends are checked because a cast can give the enum a value without a name; such a value
    // yields an empty view, which ProfileModalOf takes as no match.
    return index >= 0 && index < 12 ? names[index] : std::string_view();
}

// Goes by the name and not by the number, because the two enums need not give the same dialog the
// same value. PlayerName becomes the text "PlayerName", and the modal carrying that text is
// returned, whatever its number.
std::optional<PlayerProfileModal> ProfileModalOf(UserProfileWindowType kind) {
    const std::string_view name = UserProfileWindowTypeName(kind);
    if (name.empty() || kind == UserProfileWindowType::Profile) return std::nullopt;
    // RedeemCoupon is the highest value tried, so a modal placed after it in the enum is not found
    // until this bound moves with it.
    for (std::int32_t value = 0; value <= static_cast<std::int32_t>(PlayerProfileModal::RedeemCoupon);
         ++value) {
        const auto modal = static_cast<PlayerProfileModal>(value);
        if (PlayerProfileModalName(modal) == name) return modal;
    }
    return std::nullopt;
}

// ---- the hub

void UISubWindowProfile::Route(UserProfileWindowType kind) const {
    // Without a callback the tap does nothing; the hub itself knows nothing of the windows behind
    // the kinds.
    if (Callback) Callback(kind);
}

void UISubWindowProfile::Start() {
    // Guards against a second run, which would add each listener again and make one tap act twice.
    if (wired_) return;
    wired_ = true;
    const Weak<UISubWindowProfile> self(this);
    const auto on = [](const Weak<Button>& button, std::function<void()> action) {
        if (Button* b = button.Get()) b->onClick.AddListener(std::move(action));
    };
    // Returns a listener for the given kind, so a routed button needs just one line. The kind is
    // copied into the listener, and the hub is looked up weakly when the tap comes.
    const auto route = [self](UserProfileWindowType kind) {
        return [self, kind] {
            if (const UISubWindowProfile* hub = self.Get()) hub->Route(kind);
        };
    };
    // Shared by both leaderboard buttons. The sign-in is asked for again on each tap, because
    // SetMoreMenu sets the buttons' visibility only when the hub is enabled and the state can
    // change while it is open.
    const auto leaderboards = [] {
        if (GooglePlayGames::isSocialAuthenticated()) GooglePlayGames::ShowLeaderboardUI();
    };
    on(_googleLeaderboardsButton, leaderboards);
    on(_iosLeaderboardsButton, leaderboards);
    on(_googleAchievementsButton, [] {
        if (GooglePlayGames::isSocialAuthenticated()) GooglePlayGames::ShowAchievementsUI();
    });
    on(_optionsButton, route(UserProfileWindowType::Options));
    on(_accountButton, route(UserProfileWindowType::Account));
    on(_aboutButton, route(UserProfileWindowType::About));
    on(_supportButton, route(UserProfileWindowType::Faq));
    on(_rateAppButton, [] {
        // Asked at the time of the tap, apart from the check that decides whether the button is
        // shown.
        if (GameManager::shouldShowRateMyApp) Ports::Get<ServicesPort>().ShowRateMyApp("MoreMenu", 0);
    });
    on(_buffsButton, [] {
        if (ScreenManager* screens = ScreenManager::Find()) screens->Show(items_screens::PlayerBuffs);
    });
    on(_referralsButton, route(UserProfileWindowType::Referral));
    on(_rankingsButton, route(UserProfileWindowType::Rankings));
    on(_changeCountryButton, [] {
        // The country modal's opener logs the "changeCountryFlag" metric.
        UIModalSetCountry::OpenForPlayer();
        Ports::Get<AttributionPort>().TrackEvent("changeCountryFlag");
    });
    on(_changeSideButton, [] {
        Ports::Get<GameControllerPort>().LogMetric("showChooseSide",
                                                   {{"location", "oldUserProfile"}, {"type", "modal"}});
        if (ScreenManager* screens = ScreenManager::Find()) screens->Show("Choose Player Side - Modal");
    });
    on(_marchPresetsButton, route(UserProfileWindowType::MarchPresets));
    // The metric is logged even if the hub is gone by then, since it does not depend on it; the
    // avatar button works the same way.
    on(_changeNameButton, [self] {
        if (const UISubWindowProfile* hub = self.Get()) hub->Route(UserProfileWindowType::PlayerName);
        HubMetric("changePlayerName");
    });
    on(_copyButton, [self] {
        HubMetric("_copyNameOnButton");
        if (UISubWindowProfile* hub = self.Get()) hub->CopyUsername();
    });
    on(_changeAvatarButton, [self] {
        if (const UISubWindowProfile* hub = self.Get()) hub->Route(UserProfileWindowType::PlayerAvatar);
        HubMetric("changePlayerAvatar");
    });
    on(_socialLinksButton, route(UserProfileWindowType::SocialLinks));
    on(_nameButton, [self] {
        HubMetric("_copyNameOnNameTap");
        if (UISubWindowProfile* hub = self.Get()) hub->CopyUsername();
    });
    // Decided once, when the hub starts: the button is shown and wired together or neither, so a
    // hidden coupon button has no listener. SetMoreMenu does not touch it.
    const bool coupons = profile_settings::CouponsOffered();
    if (Button* coupon = _couponButton.Get()) {
        coupon->Object().SetActive(coupons);
        if (coupons) on(_couponButton, route(UserProfileWindowType::RedeemCoupon));
    }
}

void UISubWindowProfile::OnEnable() {
    // Read on each enable, so a changed power user flag colours the name and avatar the next time
    // the hub is shown.
    const auto* remote = FindObjectOfType<RemoteConfigManager>();
    const bool power = remote != nullptr && remote->IsPowerUser;
    if (Text* name = _name.Get()) name->color = power ? Color{0, 1, 0, 1} : Utils::HexToColor("FFE288");
    if (Image* avatar = _avatar.Get()) avatar->color = power ? Color{0, 1, 0, 1} : Color::White();
    SetPlayerInfo();
    const Weak<UISubWindowProfile> self(this);
    // Only the header follows the player's record while the hub is open; the menu is worked out
    // again at the next enable.
    refreshUser_ = GameManager::OnRefreshUser.Subscribe([self] {
        if (UISubWindowProfile* hub = self.Get()) hub->SetPlayerInfo();
    });
    // The hub starts invisible and takes no taps until the 0.1 second fade has ended, so a tap
    // during the fade cannot hit a half-shown button.
    if (CanvasGroup* group = _group.Get()) {
        group->alpha = 0;
        group->interactable = false;
        group->blocksRaycasts = false;
        // The fade's end holds the group weakly, as the group may be destroyed while the tween is
        // still running.
        const Weak<CanvasGroup> weak(group);
        Fade(*group, 1, 0.1f)->SetEase(Ease::Linear).OnComplete([weak] {
            if (CanvasGroup* shown = weak.Get()) {
                shown->interactable = true;
                shown->blocksRaycasts = true;
            }
        });
    }
    ResetScrollRectContentPosition();
    SetMoreMenu();
}

void UISubWindowProfile::OnDisable() {
    refreshUser_ = {};
    if (CanvasGroup* group = _group.Get()) {
        // The running fade is stopped before the values are reset; otherwise it would go on
        // raising the alpha of a hub that has just been hidden.
        TweenRunner::Instance().KillTweensOf(group);
        group->alpha = 0;
        group->interactable = false;
        group->blocksRaycasts = false;
    }
}

void UISubWindowProfile::SetPlayerInfo() {
    const auto& user = Game::Instance().m_User;
    // Without a record the header keeps what it showed before; the refresh subscription fills it
    // once a record is pushed.
    if (!user) return;
    // The name is typed by the player, so its markup characters are escaped before they meet the
    // label's rich text.
    views::SetText(_name, Utils::EscapeRichText(user->Name));
    if (Image* avatar = _avatar.Get())
        avatar->spriteName =
            Utils::GetAvatarIconName(static_cast<int>(user->PlayerSide), static_cast<int>(user->Avatar));
    if (Image* flag = _sideFlag.Get())
        flag->spriteName =
            user->PlayerSide == PlayerSide::North ? "union_flag_pack" : "confederate_flag_pack";
}

// Sets the state of the optional entries and the red markers on each enable. The buttons keep
// their places when hidden, so showing one again moves nothing else.
void UISubWindowProfile::SetMoreMenu() {
    const bool signedIn = GooglePlayGames::isSocialAuthenticated();
    views::Show(_iosLeaderboardsButton, false);
    views::Show(_googleAchievementsButton, signedIn);
    views::Show(_googleLeaderboardsButton, signedIn);
    views::Show(_rateAppButton, profile_settings::RateAppOffered());
    views::Show(_accountMarker, !AccountManager::IsLoggedIn());
    views::Show(_socialLinksMarker, social_links::CanShowSocialLinksNotification());
}

void UISubWindowProfile::CopyUsername() {
    const auto& user = Game::Instance().m_User;
    // Passes the record's name and not the label's escaped text.
    if (user) CopyName(_name, user->Name);
}

// Puts the menu back to its top each time the hub is shown. The view is switched off first, so
// that it does not scroll while the content is moved, and comes back on after 0.3 seconds.
void UISubWindowProfile::ResetScrollRectContentPosition() {
    ScrollRect* scroll = _scroller.Get();
    if (scroll == nullptr) return;
    scroll->SetEnabled(false);
    if (scroll->content) scroll->content->anchoredPosition.y = 0;
    // The handle is a parameter and not a capture: the lambda object is gone when this statement
    // ends, while parameters are kept in the coroutine's own frame and are still valid after the
    // wait.
    StartRoutine([](Weak<ScrollRect> held) -> Routine {
        co_await WaitSeconds{0.3};
        if (ScrollRect* view = held.Get()) view->SetEnabled(true);
    }(Weak<ScrollRect>(scroll)));
}

// ---- its screen

void UISubWindowProfileScreen::Awake() {
    // The base class wakes first, then the hub gets its callback. Until that is set, routed taps
    // lead nowhere.
    BaseScreen::Awake();
    if (UISubWindowProfile* hub = _hub.Get()) hub->SetCallback(&OpenInProfileWindow);
    const Weak<UISubWindowProfileScreen> self(this);
    if (Button* close = _closeButton.Get()) {
        close->onClick.AddListener([self] {
            if (ScreenManager* screens = ScreenManager::Find()) screens->Hide(self.Get());
        });
    }
}

SceneObject* UISubWindowProfileScreen::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = SceneObject::Create(kScreenName, &parent);
    // Made inactive, so that its parts are all there when it first wakes.
    root->SetActive(false);
    // Stretched over the whole parent, so the dark picture below covers what lies behind the body.
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<CanvasGroup>();
    auto* screen = root->AddComponent<UISubWindowProfileScreen>();
    root->AddComponent<Image>()->color = Color{0, 0, 0, 0.7f};

    SceneObject* body = MakeRect("Body", root, {1000, 1700});
    body->AddComponent<Image>()->spriteName = "popup_background";
    // The hub fades this group on the body and not the one on the root, so the dark background
    // does not take part in the fade.
    auto* group = body->AddComponent<CanvasGroup>();
    auto* hub = body->AddComponent<UISubWindowProfile>();
    hub->_group = Weak<CanvasGroup>(group);
    screen->_hub = Weak<UISubWindowProfile>(hub);
    screen->_closeButton = Weak<Button>(MakeButton<ScaleButton>("Close", body, {100, 100}, {430, 780}, "X"));

    // The header: avatar, name (a tap copies it), side flag and the four change buttons.
    hub->_avatar = Weak<Image>(Picture("Avatar", body, {200, 200}, {-340, 620}));
    // The name lies on a clear tap area of its own, so the tap that copies it does not tint it.
    SceneObject* nameArea = MakeRect("Name", body, {440, 70}, {20, 680});
    auto* tapArea = nameArea->AddComponent<Image>();
    tapArea->color = Color{1, 1, 1, 0};
    auto* nameButton = nameArea->AddComponent<Button>();
    // The button tints its target graphic on a press. Pointing it at the clear picture, whose
    // alpha is 0, keeps that tint out of sight.
    nameButton->targetGraphic = Weak<Graphic>(tapArea);
    hub->_nameButton = Weak<Button>(nameButton);
    Text* name = Label("Text", nameArea, {440, 70}, {}, 36);
    name->alignment = Text::Alignment::Left;
    hub->_name = Weak<Text>(name);
    hub->_sideFlag = Weak<Image>(Picture("Side Flag", body, {90, 90}, {320, 680}));
    // Each row names the hub's field by a member pointer, so one loop can both build a button and
    // store its handle. The centres lie 220 apart, which leaves 10 units between buttons 210 wide.
    struct Change {
        Weak<Button> UISubWindowProfile::*field;
        const char* name;
        const char* term;
        float x;
    };
    static const Change kChanges[] = {
        {&UISubWindowProfile::_changeNameButton, "Change Name", "ChangeName", -120},
        {&UISubWindowProfile::_changeAvatarButton, "Change Avatar", "ChangeAvatar", 100},
        {&UISubWindowProfile::_changeCountryButton, "Change Country", "ChangeCountry", 320},
    };
    for (const Change& change : kChanges)
        hub->*change.field = Weak<Button>(
            MakeButton<ScaleButton>(change.name, body, {210, 80}, {change.x, 580}, TermKey{change.term}, 24));
    hub->_changeSideButton = Weak<Button>(
        MakeButton<ScaleButton>("Change Side", body, {320, 80}, {-40, 490}, TermKey{"ChangeSide"}, 24));
    hub->_copyButton =
        Weak<Button>(MakeButton<ScaleButton>("Copy", body, {210, 80}, {260, 490}, TermKey{"Copy"}, 24));

    // The menu, two buttons a row; a hidden button leaves its place empty.
    ScrollRect* scroll = MakeVerticalScroll("Menu", body, {960, 1160}, {0, -210}, 940);
    scroll->horizontal = false;
    hub->_scroller = Weak<ScrollRect>(scroll);
    // Same scheme as the change buttons, without a position: the order of the rows below is the
    // order on screen. The entries that can be hidden stand at the end, from the coupon on, so the
    // gaps they leave fall in the lower rows.
    struct Entry {
        Weak<Button> UISubWindowProfile::*field;
        const char* name;
        const char* term;
    };
    static const Entry kEntries[] = {
        {&UISubWindowProfile::_accountButton, "Account", "Account"},
        {&UISubWindowProfile::_rankingsButton, "Rankings", "Rankings"},
        {&UISubWindowProfile::_optionsButton, "Options", "GameOptionsMenu"},
        {&UISubWindowProfile::_buffsButton, "Buffs", "PlayerBuffs"},
        {&UISubWindowProfile::_marchPresetsButton, "March Presets", "MarchPresets"},
        {&UISubWindowProfile::_socialLinksButton, "Social Links", "SocialLinks"},
        {&UISubWindowProfile::_supportButton, "Support", "Support"},
        {&UISubWindowProfile::_aboutButton, "About", "About"},
        {&UISubWindowProfile::_referralsButton, "Referrals", "Referrals"},
        {&UISubWindowProfile::_couponButton, "Redeem Coupon", "RedeemCode"},
        {&UISubWindowProfile::_rateAppButton, "Rate App", "RateApp"},
        {&UISubWindowProfile::_googleLeaderboardsButton, "Leaderboards", "Leaderboards"},
        {&UISubWindowProfile::_googleAchievementsButton, "Platform Achievements", "PlatformAchievements"},
        {&UISubWindowProfile::_iosLeaderboardsButton, "Other Leaderboards", "Leaderboards"},
    };
    SceneObject* content = &scroll->content->Object();
    int index = 0;
    for (const Entry& entry : kEntries) {
        // Even indices go left and odd ones right, and each pair shares a row 150 units high.
        // Index 5, the social links, gets x = 235 and y = -70 - 2 * 150 = -370.
        const float x = index % 2 == 0 ? -235.f : 235.f;
        const float y = -70.f - static_cast<float>(index / 2) * 150.f;
        Button* button =
            MakeButton<ScaleButton>(entry.name, content, {440, 120}, {x, y}, TermKey{entry.term}, 30);
        if (auto* rect = button->Object().GetComponent<RectTransform>()) {
            // Anchored to the middle of the content's top edge, so y counts down from the top and
            // the rows stay put when the content gets its height below. The position is set again
            // because it now refers to the new anchor.
            rect->anchorMin = rect->anchorMax = {0.5f, 1};
            rect->anchoredPosition = {x, y};
        }
        hub->*entry.field = Weak<Button>(button);
        ++index;
    }
    // After the loop index is the number of entries, and adding 1 before halving gives an odd last
    // entry a row of its own. Fourteen entries make 7 rows and a height of 140 + 7 * 150 = 1190, a
    // little more than the 1160 of the view, so the menu scrolls.
    scroll->content->sizeDelta.y = 140.f + static_cast<float>((index + 1) / 2) * 150.f;
    // Reads the button's handle without a null check, so it may be used only after the loop above
    // has built the buttons. SetMoreMenu decides whether the dot shows.
    const auto marker = [](const Weak<Button>& button) {
        Image* dot = Picture("Marker", &button.Get()->Object(), {40, 40}, {190, 40}, "red_dot");
        return Weak<SceneObject>(&dot->Object());
    };
    hub->_accountMarker = marker(hub->_accountButton);
    hub->_socialLinksMarker = marker(hub->_socialLinksButton);
    // Has to stay last: waking the root runs the screen's Awake and the hub's OnEnable, which use
    // the handles stored above.
    root->SetActive(true);
    return root;
}

}  // namespace bluegray::profile

/*
 * Builds the profile window's scene tree and runs it. Set picks the player, directly for the own
 * profile or through a fetch that ends in ShowFetched, and both paths reach LoadData, which turns
 * the first tab on and refills it. A tap on a tab comes in through its toggle's listener to
 * OnTabToggled. Opening, loading and tapping meet in SetActiveTab, which decides what toggles are
 * shown and which content is active. Window and sub-dialog host work on each other: the window
 * closes dialogs through the host, and the host locks the window's tabs while a dialog is open.
 * Callbacks hold weak handles and do nothing once their target is gone.
 */
#include "profile/window/ui_window_player_profile.hpp"

#include <optional>
#include <string>
#include <utility>

#include "core/accounts/ui_modal_account.hpp"
#include "core/game/game_manager_events.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/text/interface_utils.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "profile/record/profile_operations.hpp"
#include "profile/settings/profile_settings.hpp"
#include "profile/settings/ui_tab_content_settings.hpp"
#include "profile/social/social_links.hpp"
#include "profile/vanity/ui_modal_player_avatar.hpp"
#include "profile/vanity/ui_modal_player_avatars_and_frames.hpp"
#include "profile/window/ui_modal_change_player_name.hpp"
#include "profile/window/ui_player_profile_tab.hpp"
#include "profile/window/ui_tab_content_commanders_line_up.hpp"
#include "ui/ports/game_controller_port.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

// From the window's top to the bottom of its row of tabs.
constexpr float kSubModalsTopMargin = 240;

// The account tab shows the account window (the accounts' own) over the profile.
class UIPlayerProfileAccountTab final : public Component {
  protected:
    // Runs when SetActiveTab activates the tab's content, a rect with nothing else in it: the
    // activation itself is what brings up the account window.
    void OnEnable() override { UIModalAccount::Open(); }
};

}  // namespace

// ---- the sub-dialog host

void UIModalsPlayerProfileWrapper::OpenModal(PlayerProfileModal kind) {
    // InstantiateOrEnable takes no argument and reads this field for the lookup, the object's name
    // and the cache key, so it must be set first.
    _currentKind = kind;
    InstantiateOrEnable();
}

namespace {

// On each sub-dialog: tells the host when it opens or closes (it closes by deactivating itself).
class UIProfileSubModalWatch final : public Component {
  public:
    // Empty until InstantiateOrEnable fills it just after adding the component. An OnEnable that
    // runs before that finds no host and does nothing.
    Weak<UIModalsPlayerProfileWrapper> host;

  protected:
    // Opening and closing lead to the same full recount in the host, so the watch keeps no state
    // that could drift.
    void OnEnable() override { Refresh(); }
    void OnDisable() override { Refresh(); }

  private:
    void Refresh() {
        if (UIModalsPlayerProfileWrapper* wrapper = host.Get()) wrapper->RefreshTabs();
    }
};

}  // namespace

// Works the answer out afresh from the cache instead of counting openings and closings. With two
// dialogs cached, closing one while the other is active still leaves the tabs locked. A cached
// object that no longer exists counts as closed.
void UIModalsPlayerProfileWrapper::RefreshTabs() {
    bool open = false;
    for (const auto& [kind, cached] : _cache) {
        const SceneObject* object = cached.Get();
        open = open || (object != nullptr && object->ActiveSelf());
    }
    // A dialog lies over the tabs: they take no tap until it closes.
    if (auto* window = Object().GetComponentInParent<UIWindowPlayerProfile>()) {
        for (const UIWindowPlayerProfile::PlayerProfileTabContent& tab : window->_tabs) {
            // Locking touches only `interactable`; which tab is on and which toggles are shown
            // stay as they were.
            if (bluegray::Toggle* toggle = tab.Toggle.Get()) toggle->interactable = !open;
        }
    }
}

void UIModalsPlayerProfileWrapper::InstantiateOrEnable() {
    // Activating the cached dialog fires its watch, which locks the tabs, so this path needs no
    // RefreshTabs of its own.
    if (SceneObject* cached = Cached(_currentKind)) {
        cached->SetActive(true);
        return;
    }
    // A kind without a template, or with an empty function for one, opens nothing and reports
    // nothing.
    const auto found = _templates.find(_currentKind);
    if (found == _templates.end() || !found->second) return;
    SceneObject* made = found->second(Object());
    if (made == nullptr) return;
    made->SetName(std::string(PlayerProfileModalName(_currentKind)));
    // The cache entry must exist before the dialog is activated, because RefreshTabs sees only
    // cached dialogs; entered later, an open dialog would leave the tabs free.
    _cache[_currentKind] = Weak<SceneObject>(made);
    made->AddComponent<UIProfileSubModalWatch>()->host = Weak<UIModalsPlayerProfileWrapper>(this);
    made->SetActive(true);
    // The template may return an object that is already active. SetActive(true) then changes
    // nothing and the watch may have run before it had its host, so the tabs are brought up to
    // date here.
    RefreshTabs();
}

// Closes whatever is open without asking for its kind, and keeps the objects for reuse. Each
// closing can run RefreshTabs, which walks the same map during this loop, so nothing reached from
// here may add or remove cache entries.
void UIModalsPlayerProfileWrapper::DisableActiveWindow() {
    for (auto& [kind, cached] : _cache) {
        if (SceneObject* object = cached.Get()) object->SetActive(false);
    }
}

// Null means either that the kind was not made yet or that its object is gone; in both cases
// InstantiateOrEnable makes a new one and overwrites the entry.
SceneObject* UIModalsPlayerProfileWrapper::Cached(PlayerProfileModal kind) const {
    const auto found = _cache.find(kind);
    return found != _cache.end() ? found->second.Get() : nullptr;
}

// When a parent is switched off, a dialog's own active flag stays on and it would come back with
// the window, so the flags are cleared here.
void UIModalsPlayerProfileWrapper::OnDisable() {
    DisableActiveWindow();
}

// ---- the window

std::shared_ptr<bluegray::PlayerProfile> UIWindowPlayerProfile::OwnProfile() {
    // The result is the user's own object, not a copy: a later call that refreshes VIP state or
    // power also shows through the static PlayerProfile when that holds the own profile.
    const auto& user = Game::Instance().m_User;
    if (!user) return nullptr;
    if (!user->PlayerProfile) user->PlayerProfile = std::make_shared<bluegray::PlayerProfile>();
    // The VIP state as it stands now: the own profile follows each refresh of it.
    if (const auto& vip = Game::Instance().VipState)
        user->PlayerProfile->VipState = {vip->Level, vip->IsActive};
    // So does the power: a power push changes the player's record alone, and the profile reads the
    // power the HUD reads.
    user->PlayerProfile->Power = user->Power;
    return user->PlayerProfile;
}

void UIWindowPlayerProfile::Awake() {
    BaseScreen::Awake();
    const Weak<UIWindowPlayerProfile> self(this);
    for (PlayerProfileTabContent& tab : _tabs) {
        if (bluegray::Toggle* toggle = tab.Toggle.Get()) {
            // Moving from one tab to another reports "off" for the old toggle and "on" for the new
            // one. Acting on "on" alone handles the change once.
            toggle->onValueChanged.AddListener([self](bool on) {
                UIWindowPlayerProfile* window = self.Get();
                if (window != nullptr && on) window->OnTabToggled();
            });
        }
    }
    if (Button* close = _closeButton.Get()) {
        close->onClick.AddListener([self] {
            UIWindowPlayerProfile* window = self.Get();
            if (ScreenManager* screens = window != nullptr ? window->screenManager.Get() : nullptr)
                screens->Hide();
        });
    }
}

void UIWindowPlayerProfile::OnEnable() {
    // The window opens on its first tab: its toggle too, or the tab left on last time stays marked
    // and takes no tap.
    for (std::size_t key = 0; key < kTabs; ++key) {
        // Set silently, so OnTabToggled does not run for it; the call below does the switching
        // instead.
        if (bluegray::Toggle* toggle = _tabs[key].Toggle.Get()) toggle->SetIsOnWithoutNotify(key == 0);
    }
    // `false` makes the opening log the first tab's section. LoadData passes `true`, so a Set logs
    // nothing more, and later taps log one section apiece.
    SetActiveTab(_tabs[0].Toggle.Get(), false);
    // The settings marker follows the achievements' rewards as they become claimable or are claimed.
    if (profile_settings::AchievementsOffered()) {
        const Weak<UIWindowPlayerProfile> self(this);
        // Kept in a member because the subscription should last only while the window is enabled;
        // OnDisable replaces it with an empty one.
        achievementNotifications_ = GameManagerEvents::OnRefreshAchievementNotifications.Subscribe([self] {
            if (UIWindowPlayerProfile* window = self.Get()) window->RefreshNotifications();
        });
    }
}

void UIWindowPlayerProfile::OnDisable() {
    achievementNotifications_ = {};
    for (PlayerProfileTabContent& tab : _tabs) {
        // Contents are switched off one by one so that the next opening activates just the chosen
        // tab's. Content that acts on activation, like the account tab, would otherwise run again
        // with the window.
        if (SceneObject* content = tab.TabContent.Get()) content->SetActive(false);
    }
    if (UIModalsPlayerProfileWrapper* modals = _modals.Get()) modals->DisableActiveWindow();
}

void UIWindowPlayerProfile::Set(std::uint64_t userId) {
    // Raised for the own profile too, so a guest reply still on its way is outdated by it. From 0,
    // Set(7) makes it 1 and a following Set(0) makes it 2; the reply for 7 carries 1 and is
    // dropped.
    ++generation_;
    // A sub-dialog open for the player shown before closes (the window may already be open).
    if (UIModalsPlayerProfileWrapper* modals = _modals.Get()) modals->DisableActiveWindow();
    const auto& user = Game::Instance().m_User;
    // Before the login there is no user to compare with, so only 0 takes this branch, and
    // OwnProfile then returns null.
    if (userId == 0 || (user && userId == user->Id)) {
        PlayerProfile = OwnProfile();
        IsGuest = false;
        LoadData();
        return;
    }
    IsGuest = true;
    // Copied for the callback: the member may have moved on by the time the reply arrives, and the
    // difference is what ShowFetched tests.
    const std::uint64_t generation = generation_;
    const Weak<UIWindowPlayerProfile> self(this);
    profile::ProfileOperations::GetPublicProfile(
        userId, [self, generation](std::shared_ptr<bluegray::PlayerProfile> fetched) {
            if (UIWindowPlayerProfile* window = self.Get())
                window->ShowFetched(generation, std::move(fetched));
        });
}

void UIWindowPlayerProfile::ShowFetched(std::uint64_t generation,
                                        std::shared_ptr<bluegray::PlayerProfile> fetched) {
    // Tested before the reply's contents, so that a late failure for an earlier player neither
    // shows a toast nor closes the window on the newer one.
    if (generation != generation_) {
        log::Info("[profile] a reply for an earlier profile was dropped");
        return;
    }
    if (!fetched) {
        if (UINotification* toasts = UINotification::Instance())
            toasts->Show(texts::Term("Error"), texts::Term("PleaseTryAgainLater"), "_empty");
        // Hide names no window. If another screen has become current in the meantime, calling it
        // from here would not be meant for that screen.
        if (ScreenManager* screens = screenManager.Get();
            screens != nullptr && screens->Current.Get() == this)
            screens->Hide();
        return;
    }
    // Must come before LoadData, since the tabs read the static while they fill.
    PlayerProfile = std::move(fetched);
    LoadData();
}

void UIWindowPlayerProfile::LoadData() {
    // Every other tab off as well: while the window is still opening its group does not switch
    // them off itself, and two tabs would read as chosen.
    for (std::size_t key = 0; key < kTabs; ++key) {
        if (bluegray::Toggle* toggle = _tabs[key].Toggle.Get()) toggle->SetIsOnWithoutNotify(key == 0);
    }
    SetActiveTab(_tabs[0].Toggle.Get(), true);
    // The tab already showing fills again with the profile now shown.
    if (SceneObject* content = _tabs[0].TabContent.Get()) {
        // SetActive(true) on content that is already active raises no new activation, hence the
        // explicit Fill. While the window is hidden, nothing is filled here.
        if (auto* tab = content->GetComponent<UIPlayerProfileTab>();
            tab != nullptr && content->ActiveInHierarchy())
            tab->Fill();
    }
}

void UIWindowPlayerProfile::OpenModal(PlayerProfileModal kind) {
    if (UIModalsPlayerProfileWrapper* modals = _modals.Get()) modals->OpenModal(kind);
}

void UIWindowPlayerProfile::RefreshNotifications() {
    // The offer is tested first, so the game's achievement state is not asked for when
    // achievements are not offered.
    const bool achievements =
        profile_settings::AchievementsOffered() && Game::Instance().CanShowAchievementNotification();
    views::Show(_settingsMarker, social_links::CanShowSocialLinksNotification() || achievements);
}

void UIWindowPlayerProfile::OnTabToggled() {
    const ToggleGroup* group = _tabGroup.Get();
    // The chosen tab is read from the group rather than passed in, which lets one handler serve
    // every toggle. With none on, nothing changes.
    const bluegray::Toggle* active = group != nullptr ? group->ActiveToggle() : nullptr;
    if (active == nullptr) return;
    // Another tab closes the sub-dialog open over the last one.
    if (UIModalsPlayerProfileWrapper* modals = _modals.Get()) modals->DisableActiveWindow();
    SetActiveTab(active, false);
    Utils::ScaleTarget(active->graphic ? *active->graphic.Get()
                                       : const_cast<bluegray::Toggle*>(active)->Object());
}

// A tab is shown when it has content and, for a guest, is also marked for guests: with the rows
// set in Build, a guest gets keys 0 and 2 while 1 and 3 lose their toggles. A null `toggle`
// selects no tab, because tabs without a toggle of their own are skipped.
void UIWindowPlayerProfile::SetActiveTab(const bluegray::Toggle* toggle, bool firstLaunch) {
    for (std::size_t key = 0; key < kTabs; ++key) {
        PlayerProfileTabContent& tab = _tabs[key];
        bluegray::Toggle* own = tab.Toggle.Get();
        SceneObject* content = tab.TabContent.Get();
        if (own == nullptr) continue;
        const bool visible = content != nullptr && (IsGuest ? tab.VisibleForGuest : true);
        own->Object().SetActive(visible);
        const bool selected = own == toggle;
        if (visible && content != nullptr) content->SetActive(selected);
        if (selected && !firstLaunch) {
            // The section name comes from casting the array index, so the order of _tabs must stay
            // the order of PlayerProfileTab. ActiveTab relies on the same match.
            Ports::Get<GameControllerPort>().LogMetric(
                "playerProfileSection",
                {{"section", std::string(PlayerProfileTabName(static_cast<PlayerProfileTab>(key)))}});
        }
        // The marker is a child of the settings toggle and is hidden along with it, so it needs
        // refreshing only when that tab is shown.
        if (key == static_cast<std::size_t>(PlayerProfileTab::Settings) && visible) RefreshNotifications();
    }
}

std::optional<PlayerProfileTab> UIWindowPlayerProfile::ActiveTab() const {
    for (std::size_t key = 0; key < kTabs; ++key) {
        const bluegray::Toggle* toggle = _tabs[key].Toggle.Get();
        // The hierarchy test leaves out a toggle that is on but hidden, be it for a guest or
        // because the window is closed.
        if (toggle != nullptr && toggle->isOn() && toggle->Object().ActiveInHierarchy())
            return static_cast<PlayerProfileTab>(key);
    }
    return std::nullopt;
}

SceneObject* UIWindowPlayerProfile::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = SceneObject::Create(kScreenName, &parent);
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<CanvasGroup>();
    root->AddComponent<Image>()->spriteName = "window_background";
    auto* window = root->AddComponent<UIWindowPlayerProfile>();
    Localize(Label("Title", root, {760, 80}, {0, 880}, 44), "PlayerProfile");
    window->_closeButton = Weak<Button>(MakeButton<ScaleButton>("Close", root, {100, 100}, {470, 880}, "X"));

    auto* group = root->AddComponent<ToggleGroup>();
    window->_tabGroup = Weak<ToggleGroup>(group);
    struct TabRow {
        const char* name;
        const char* term;
        bool visibleForGuest;
    };
    // Rows are matched to tabs by index alone: the contents assigned further down and the
    // PlayerProfileTab values must follow this order.
    static const TabRow kTabRows[kTabs] = {{"PlayerProfile Tab", "PlayerProfileTab", true},
                                           {"Account Tab", "Account", false},
                                           {"LineUp Tab", "LineUpTab", true},
                                           {"Settings Tab", "Settings", false}};
    for (std::size_t key = 0; key < kTabs; ++key) {
        // Gives centres at -390, -130, 130 and 390. With toggles 250 wide, that leaves gaps of 10
        // and a row centred in the window.
        const float x = -390 + 260 * static_cast<float>(key);
        Toggle* toggle =
            MakeToggle(kTabRows[key].name, root, {250, 100}, {x, 770}, TermKey{kTabRows[key].term});
        toggle->SetGroup(group);
        window->_tabs[key].Toggle = Weak<Toggle>(toggle);
        window->_tabs[key].VisibleForGuest = kTabRows[key].visibleForGuest;
    }
    window->_tabs[0].Toggle.Get()->SetIsOnWithoutNotify(true);
    window->_tabs[0].TabContent = Weak<SceneObject>(&UIPlayerProfileTab::Build(*root)->Object());
    SceneObject* account = MakeRect("Account", root, {1080, 1500}, {0, -110});
    account->AddComponent<UIPlayerProfileAccountTab>();
    account->SetActive(false);
    window->_tabs[1].TabContent = Weak<SceneObject>(account);
    window->_tabs[2].TabContent = Weak<SceneObject>(&UITabContentCommandersLineUp::Build(*root)->Object());
    window->_tabs[3].TabContent = Weak<SceneObject>(profile_settings::BuildSettingsTab(*root));

    Image* marker =
        Picture("Settings Marker", &window->_tabs[3].Toggle.Get()->Object(), {36, 36}, {100, 35}, "red_dot");
    marker->Object().SetActive(false);
    window->_settingsMarker = Weak<SceneObject>(&marker->Object());
    // The sub-dialogs lie over the tabs' contents and leave the row of tabs free to tap.
    SceneObject* host = Stretched("Sub Modals", root);
    if (auto* rect = host->GetComponent<RectTransform>()) {
        // Shrinking by 240 and moving down by 120 lowers the top edge by 240 and leaves the bottom
        // edge in place. In a window 1920 high the top is at 960, so the dialogs start at 720, the
        // lower edge of toggles centred at 770 and 100 high.
        rect->sizeDelta.y = -kSubModalsTopMargin;
        rect->anchoredPosition.y = -kSubModalsTopMargin / 2;
    }
    auto* modals = host->AddComponent<UIModalsPlayerProfileWrapper>();
    // Only the functions are stored; a dialog is built when its kind is first opened.
    modals->_templates[PlayerProfileModal::PlayerAvatar] = &UIModalPlayerAvatar::Build;
    modals->_templates[PlayerProfileModal::PlayerAvatarAndFrames] = &UIModalPlayerAvatarsAndFrames::Build;
    modals->_templates[PlayerProfileModal::PlayerName] = &UIModalChangePlayerName::Build;
    profile_settings::AddProfileModals(modals->_templates);
    window->_modals = Weak<UIModalsPlayerProfileWrapper>(modals);
    return root;
}

}  // namespace bluegray

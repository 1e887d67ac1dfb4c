/*
 * Keeps the badges of the five bottom menu buttons current, opens their windows, and runs the
 * help-all button. Events from GameManager lead to small update methods, which count through the
 * pure functions in hud_badges and hand the result to a red dot. Work that needs loaded data runs
 * as a routine that waits for it frame by frame. Subscriptions are held in two groups, one for the
 * object's whole life and one for the time it is enabled. Help-all reads the request list and the
 * timers from Game and sends through the alliance help port.
 */
#include "hud/menu/bottom_menu.hpp"

#include <algorithm>
#include <climits>

#include "core/accounts/account_manager.hpp"
#include "core/game/game_manager.hpp"
#include "core/ports/commanders_port.hpp"
#include "core/ports/mail_port.hpp"
#include "core/ports/services_port.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/engine/service_locator.hpp"
#include "foundation/format/number_format.hpp"
#include "items/ports/items_windows.hpp"
#include "model/state/game.hpp"
#include "platform/localization/localization.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "ui/core/main_ui_view.hpp"
#include "ui/ports/alliance_help_port.hpp"
#include "ui/ports/alliance_port.hpp"
#include "ui/ports/items_port.hpp"
#include "ui/ports/quests_port.hpp"
#include "ui/screens/base_screen.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widget_layer/ui_window.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/ui_component_red_dot.hpp"
#include "ui/widgets/ui_notification.hpp"

namespace bluegray {
namespace {

// The controller stores no instance of its own on creation: it is found by search.
GameManager* MenuController() {
    return GameManager::Instance();
}

// Leaves the slot alone when another instance has registered in the meantime.
template <typename T>
void UnregisterMenuItem(T* self) {
    if (ServiceLocator::Has<T>() && ServiceLocator::Get<T>() == self) ServiceLocator::Unregister<T>();
}

// Zero or a negative count hides the badge.
void NumberBadge(const Weak<UIComponentRedDot>& badge, std::int32_t count) {
    if (UIComponentRedDot* dot = badge.Get())
        dot->ToggleVisibility(count > 0, hud_badges::NumberText(count), true);
}

// Passes no number: the count only decides whether the dot is visible.
void DotBadge(const Weak<UIComponentRedDot>& badge, std::int32_t count) {
    if (UIComponentRedDot* dot = badge.Get()) dot->ToggleVisibility(count > 0, std::string(), true, true);
}

// Closes the older windows and modals and hides every screen.
void CloseEverything() {
    UIWindow::ShowClean(nullptr, true, true);
    if (ScreenManager* screens = ScreenManager::Find()) screens->HideAll();
}

// Both arguments are localization keys, not finished text. Without a notification instance the
// toast is dropped silently.
void Toast(const std::string& title, const std::string& text) {
    if (UINotification* toasts = UINotification::Instance()) {
        toasts->Show(Localization::Instance().Get(title), Localization::Instance().Get(text), "_empty");
    }
}

}  // namespace

namespace hud_badges {

// Adds tasks and thresholds that can be collected now; null entries count as nothing. Two
// collectable tasks and one reached but uncollected threshold give 3.
std::int32_t MissionsCount(const std::vector<std::shared_ptr<DailyTask>>& tasks,
                           const std::vector<std::shared_ptr<DailyTaskThreshold>>& thresholds) {
    std::int32_t count = 0;
    for (const auto& task : tasks) count += task && task->IsAvailableForCollect() ? 1 : 0;
    for (const auto& threshold : thresholds)
        count += threshold && threshold->CanBeCollected && !threshold->IsCollected ? 1 : 0;
    return count;
}

// An empty optional means the commanders are not known yet, which is not the same as zero: the
// caller then leaves the badge as it is.
std::optional<std::int32_t> CommandersCount(
    const std::optional<std::vector<HudCommandersPort::CommanderBadge>>& commanders) {
    if (!commanders) return std::nullopt;
    std::int32_t count = 0;
    for (const auto& commander : *commanders) {
        // Each commander adds at most one, however many reasons apply: an unlocked one with 3
        // skill points that is also unseen still counts 1. One that can be summoned counts without
        // looking at the rest.
        if (commander.IsSummonable) {
            ++count;
        } else if (commander.IsUnlocked && (commander.AvailableSkillPoints >= 1 ||
                                            commander.CanUpgradeAnyTalent || !commander.IsSeen)) {
            ++count;
        }
    }
    return count;
}

// Sums the amounts, not the number of different items. With 3 of one item and 2 of another whose
// category is 7, the result is 3. An item whose category is unknown is counted.
std::int32_t ItemsCount(const std::unordered_map<std::int32_t, std::int32_t>& recentItems,
                        const std::function<std::optional<std::int32_t>(std::int32_t)>& categoryOf) {
    constexpr std::int32_t kVanityChat = 7, kVanityAvatar = 8;
    std::int64_t count = 0;
    for (const auto& [id, number] : recentItems) {
        const std::optional<std::int32_t> category = categoryOf ? categoryOf(id) : std::nullopt;
        if (category == kVanityChat || category == kVanityAvatar) continue;
        count += number;
    }
    // The sum is kept in 64 bits and limited here, so large amounts cannot overflow the 32-bit
    // result.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(count, INT32_MIN, INT32_MAX));
}

// The system messages are the starting value and the unread count of each thread type is added to
// it: 2 system messages with 3 and 4 unread give 9.
std::int32_t MailCount(const std::unordered_map<std::int32_t, std::int32_t>& unreadPerThreadType,
                       std::int32_t unreadSystem) {
    std::int64_t count = unreadSystem;
    for (const auto& [type, unread] : unreadPerThreadType) count += unread;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(count, INT32_MIN, INT32_MAX));
}

std::int32_t AllianceCount(const AllianceCounts& c) {
    // A player without an alliance gets 1, which keeps the badge visible although there is nothing
    // to count.
    if (!c.inAlliance) return 1;
    const std::int64_t count =
        static_cast<std::int64_t>(c.offensiveRallies + c.defensiveRallies + c.applications + c.helpRequests) +
        c.gifts + c.research;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(count, INT32_MIN, INT32_MAX));
}

std::string NumberText(std::int32_t count) {
    return Utils::FormatNumberWithLimit(count, 100);
}

}  // namespace hud_badges

// ---- bottom menu

UIComponentBottomMenu* UIComponentBottomMenu::Find() {
    return ServiceLocator::Has<UIComponentBottomMenu>() ? ServiceLocator::Get<UIComponentBottomMenu>()
                                                        : nullptr;
}

// The subscriptions in life_ last until OnDestroy, so item changes and logins update the badge
// even while the menu is disabled. That is why OnEnable has no need to refresh the items badge.
void UIComponentBottomMenu::Awake() {
    ServiceLocator::Register<UIComponentBottomMenu>(this);
    life_.push_back(GameManager::UpdateRecentItems.Subscribe([this](const bool&) { OnUpdateItems(); }));
    if (Button* b = _menuButton1.Get()) b->onClick.AddListener([this] { OpenMissions(); });
    if (Button* b = _menuButton2.Get()) b->onClick.AddListener([this] { OpenCommanders(); });
    if (Button* b = _menuButton3.Get()) b->onClick.AddListener([this] { OpenItems(); });
    if (ScaleButton* b = _menuButton4.Get()) b->onClick.AddListener([this] { OpenMail(); });
    if (ScaleButton* b = _menuButton5.Get()) b->onClick.AddListener([this] { OpenAlliance(); });
    life_.push_back(AccountManager::AccountLoggedIn.Subscribe([this] { OnAccountLoggedIn(); }));
}

void UIComponentBottomMenu::OnDestroy() {
    whileShown_.clear();
    life_.clear();
    UnregisterMenuItem(this);
}

// The subscriptions below are dropped while the menu is disabled, so events raised in that time
// are missed. These calls read the current state to catch up.
void UIComponentBottomMenu::OnEnable() {
    StartRoutine(IDecoration());
    OnUpdateCommanders();
    OnUpdateResearches();
    OnUpdateUnreadThreads();
    OnUpdateMissionsRedDot();
    // Emptied before filling, so that enabling twice in a row cannot leave two subscriptions to
    // one event.
    whileShown_.clear();
    whileShown_.push_back(
        GameManager::OnUpdateMissionsButtonRedDot.Subscribe([this] { OnUpdateMissionsRedDot(); }));
    whileShown_.push_back(GameManager::UpdateUnreadThreads.Subscribe([this] { OnUpdateUnreadThreads(); }));
    whileShown_.push_back(GameManager::OnRefreshUser.Subscribe([this] { OnUpdatePlayerSide(); }));
    whileShown_.push_back(GameManager::OnRefreshPlayerItems.Subscribe([this] { OnUpdateCommanders(); }));
    whileShown_.push_back(
        GameManager::CommanderRefreshed.Subscribe([this](std::uint32_t) { OnUpdateCommanders(); }));
    whileShown_.push_back(GameManager::GameLoadingHasFinished.Subscribe([this] { OnUpdateCommanders(); }));
    whileShown_.push_back(GameManager::CommandersRefreshed.Subscribe([this] { OnUpdateCommanders(); }));
    whileShown_.push_back(
        GameManager::UpdateAllianceGifts.Subscribe([this] { OnUpdateAllianceNotification(); }));
    whileShown_.push_back(
        GameManager::UpdateAllianceGiftLevel.Subscribe([this] { OnUpdateAllianceNotification(); }));
    whileShown_.push_back(GameManager::UpdateRally.Subscribe([this] { OnUpdateAllianceNotification(); }));
    whileShown_.push_back(
        GameManager::UpdateAllianceApplications.Subscribe([this] { OnUpdateAllianceNotification(); }));
    whileShown_.push_back(GameManager::UpdateHelpRequestsView.Subscribe([this] { UpdateVisual(); }));
    // This event belongs to the controller instance, unlike the static ones above, so it can be
    // subscribed to only when a controller exists.
    if (GameManager* controller = MenuController()) {
        whileShown_.push_back(controller->instanceEvents.UpdateAllianceResearchDonations.Subscribe(
            [this] { OnUpdateResearches(); }));
    }
}

void UIComponentBottomMenu::OnDisable() {
    whileShown_.clear();
}

void UIComponentBottomMenu::OnUpdateMissionsRedDot() {
    GameManager* controller = MenuController();
    if (controller == nullptr) return;
    NumberBadge(_menuButton1Notification,
                hud_badges::MissionsCount(controller->dailyTasks, controller->dailyTaskThresholds));
}

void UIComponentBottomMenu::OnUpdateCommanders() {
    const std::optional<std::int32_t> count =
        hud_badges::CommandersCount(Ports::Get<HudCommandersPort>().CommanderBadges());
    // No count means no commander data, and the dot keeps its last state.
    if (count) DotBadge(_menuButton2Notification, *count);
}

void UIComponentBottomMenu::OnUpdateItems() {
    const ItemsPort& items = Ports::Get<ItemsPort>();
    // The lambda borrows the port by reference; ItemsCount calls it before returning and does not
    // keep it.
    DotBadge(_menuButton3Notification,
             hud_badges::ItemsCount(GameManager::_recentItems,
                                    [&items](std::int32_t id) { return items.ItemCategory(id); }));
}

void UIComponentBottomMenu::OnUpdateUnreadThreads() {
    const Game& game = Game::Instance();
    NumberBadge(_menuButton4Notification,
                hud_badges::MailCount(game.MailsThreadUnreadCounter, game.m_UnreadSystemMessages));
}

// Stores the number of available gifts in a field and leaves the drawing to UpdateVisual, which
// combines it with the other alliance counts.
void UIComponentBottomMenu::OnUpdateAllianceNotification() {
    std::int32_t gifts = 0;
    for (const auto& gift : Game::Instance().PlayerAllianceGifts) gifts += gift && gift->IsAvailable ? 1 : 0;
    _giftsNotifications = gifts;
    UpdateVisual();
}

void UIComponentBottomMenu::OnUpdateResearches() {
    const auto& donated = Game::Instance().AllianceResearchDonated;
    // Without donation data the previous number stays in the field, and no redraw is started.
    if (!donated) return;
    _researchNotifications = donated->DonateChances.ChanceAmount();
    UpdateVisual();
}

void UIComponentBottomMenu::UpdateVisual() {
    // An inactive menu starts no routine. The gift and research numbers stay in their fields and
    // are picked up by the next run.
    if (Object().ActiveInHierarchy()) StartRoutine(IUpdateVisual());
}

// Several of these may be waiting at once while the game loads. Each reads the state after the
// wait, not when it was started, so they all draw current numbers and their order does not matter.
Routine UIComponentBottomMenu::IUpdateVisual() {
    while (!Game::Instance().GameLoaded) co_await NextFrame{};
    const Game& game = Game::Instance();
    hud_badges::AllianceCounts counts;
    // The player record may still be missing here; that is treated as having no alliance.
    counts.inAlliance = game.m_User && game.m_User->IsInAlliance();
    counts.offensiveRallies = game._mOffensiveRallies.size();
    counts.defensiveRallies = game.m_DefensiveRallies.size();
    counts.applications = game.AllianceApplications.size();
    counts.helpRequests = game._AllianceHelpRequests.size();
    counts.gifts = _giftsNotifications;
    counts.research = _researchNotifications;
    NumberBadge(_menuButton5Notification, hud_badges::AllianceCount(counts));
}

void UIComponentBottomMenu::OnUpdatePlayerSide() {
    if (Object().ActiveInHierarchy()) StartRoutine(IDecoration());
}

// Waits for the player record, which the next lines read without a check.
Routine UIComponentBottomMenu::IDecoration() {
    while (!Game::Instance().m_User) co_await NextFrame{};
    // The position in this table is the numeric value of PlayerSide, so the order must follow that
    // enum. Side 2 gives "footer_decoration_south"; a value outside 0 to 2 falls back to "none",
    // which also keeps the index in bounds.
    static constexpr const char* kSides[] = {"none", "north", "south"};
    const auto side = static_cast<std::int32_t>(Game::Instance().m_User->PlayerSide);
    if (Image* image = _decoration.Get()) {
        image->spriteName =
            std::string("footer_decoration_") + (side >= 0 && side <= 2 ? kSides[side] : "none");
    }
}

// The recent items are static and outlive a change of account, so they are emptied at login and
// the dot is redrawn from the empty list.
void UIComponentBottomMenu::OnAccountLoggedIn() {
    GameManager::_recentItems.clear();
    OnUpdateItems();
}

// Closing comes first here and in the other open methods; the other way round it would close the
// window just opened.
void UIComponentBottomMenu::OpenMissions() {
    CloseEverything();
    if (ScreenManager::Find() != nullptr) Ports::Get<QuestsPort>().OpenMissionsWindow(MissionsTab::None);
}

void UIComponentBottomMenu::OpenCommanders() {
    CloseEverything();
    if (ScreenManager::Find() != nullptr)
        Ports::Get<CommandersPort>().OpenCommandersWindow(static_cast<ItemRarity>(99), nullptr);
    // Counted on each tap, even when no screen manager was there to open the window.
    Ports::Get<ServicesPort>().TrackAttributionEvent("tapCommandersButton");
}

void UIComponentBottomMenu::OpenItems() {
    CloseEverything();
    if (ScreenManager::Find() != nullptr)
        items_windows::OpenInventoryWindow(UIWindowInventorySetup::kNoWindow);
}

void UIComponentBottomMenu::OpenMail() {
    StartRoutine(IOpenLoading([] { return Ports::Get<MailPort>().ShowMailWindow(); }, _menuButton4));
}

void UIComponentBottomMenu::OpenAlliance() {
    StartRoutine(IOpenLoading([] { return Ports::Get<AlliancePort>().ShowAllianceWindow(); }, _menuButton5));
}

// Both parameters are taken by value because the routine goes on after its caller has returned;
// references to the caller's temporaries would dangle after the first wait.
Routine UIComponentBottomMenu::IOpenLoading(std::function<Task<>()> open, Weak<ScaleButton> button) {
    if (ScaleButton* b = button.Get()) b->ToggleLoadingIndicator(true);
    CloseEverything();
    co_await open();
    // The button is looked up again after the wait, as it may have been destroyed while the window
    // was loading.
    if (ScaleButton* b = button.Get()) b->ToggleLoadingIndicator(false);
}

// ---- help-all

UIComponentHelpAllButton* UIComponentHelpAllButton::Find() {
    return ServiceLocator::Has<UIComponentHelpAllButton>() ? ServiceLocator::Get<UIComponentHelpAllButton>()
                                                           : nullptr;
}

void UIComponentHelpAllButton::Awake() {
    ServiceLocator::Register<UIComponentHelpAllButton>(this);
}

void UIComponentHelpAllButton::OnDestroy() {
    life_.clear();
    UnregisterMenuItem(this);
}

void UIComponentHelpAllButton::Start() {
    StartRoutine(IStart());
}

// The button starts hidden, and the subscriptions are made only after loading, so the lists it
// judges by are not read half filled.
Routine UIComponentHelpAllButton::IStart() {
    if (Canvas* canvas = _canvas.Get()) canvas->SetEnabled(false);
    if (Button* button = _button.Get()) button->onClick.AddListener([this] { HelpAll(); });
    while (!Game::Instance().GameLoaded) co_await NextFrame{};
    // Looks the HUD up on each call instead of keeping a pointer that could outlive it. Without a
    // HUD the answer is true, so the button is not held back.
    const auto inCity = [] {
        MainUIView* hud = MainUIView::Find();
        return hud == nullptr || hud->InCityView();
    };
    if (MainUIView* hud = MainUIView::Find()) {
        life_.push_back(
            hud->InCityViewRx().Subscribe([this](const bool& value) { ToggleVisibility(value); }));
    }
    // A change in either list asks for the current view again, because these events carry no word
    // of whether the city is showing.
    life_.push_back(Game::Instance().HelpRequestsRx().Subscribe(
        [this, inCity](const std::int32_t&) { ToggleVisibility(inCity()); }));
    life_.push_back(Game::Instance().TimersWithHelpAvailableRx.Subscribe(
        [this, inCity](const Game::List<QueueTimer>&) { ToggleVisibility(inCity()); }));
}

bool UIComponentHelpAllButton::IsShown() const {
    const Canvas* canvas = _canvas.Get();
    return canvas != nullptr && canvas->Enabled();
}

// The argument is only permission to show; there must also be something to help with. With no
// member requests but one own timer open to help, the button shows in the city and stays hidden on
// the map.
void UIComponentHelpAllButton::ToggleVisibility(bool isVisible) {
    const Game& game = Game::Instance();
    const bool something = game.HelpRequests() >= 1 || !game.TimersWithHelpAvailableRx.Value().empty();
    if (Canvas* canvas = _canvas.Get()) canvas->SetEnabled(isVisible && something);
}

// One tap can do both halves: answer the members' requests and ask for help on the player's own
// timers. Each half has its own test and its own toast.
void UIComponentHelpAllButton::HelpAll() {
    if (GameManager* controller = MenuController()) controller->LogMetric("tapOnHelpAll");
    Game& game = Game::Instance();
    if (game.HelpRequests() > 0) {
        // The requests are handed over before the list is emptied; in the other order there would
        // be nothing left to send.
        Ports::Get<AllianceHelpPort>().HelpUsers(game.GetAllianceHelpRequests());
        game.SetAllianceHelpsRequested(JsonArray());
        ToggleVisibility(false);
        Toast("HelpAll", "HelpAllNotification");
    }
    if (!game.TimersWithHelpAvailableRx.Value().empty()) {
        ToggleVisibility(false);
        // A copy: a request's reply (or a row that stops offering help) may change the live list.
        const Game::List<QueueTimer> timers = game.TimersWithHelpAvailableRx.Value();
        for (const auto& timer : timers) Ports::Get<AllianceHelpPort>().RequestHelp(timer, nullptr);
        // Emptied as soon as the requests are sent, without waiting for replies, so a second tap
        // does not ask again for the same timers.
        game.TimersWithHelpAvailableRx.SetValue({});
        Toast("RequestHelpAllTitle", "RequestHelpAllNotification");
    }
}

// Handles only the members' requests: it sends them without testing the count first and leaves the
// player's own timers alone.
void UIMainGameView::OnHelpAllUsers() {
    Game& game = Game::Instance();
    Ports::Get<AllianceHelpPort>().HelpUsers(game.GetAllianceHelpRequests());
    game.SetAllianceHelpsRequested(JsonArray());
    if (GameManager* controller = MenuController()) controller->LogMetric("tapOnHelpAll");
    Toast("HelpAll", "HelpAllNotification");
}

}  // namespace bluegray

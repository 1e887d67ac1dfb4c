/*
 * Picks the event and icon for the HUD's events button and counts what its badge shows, for the
 * newer and the older button. CheckEvents filters the model's events and shop events by server
 * time, ChooseEvent picks one of them and IconName turns it into a sprite name. The badge takes
 * its own path: RefreshNotificationBubble hands the unfiltered lists to BadgeCount, again on each
 * subscribed game event while the button is enabled. Both paths read the shared Game instance, and
 * counting can also write the piggy-bank signature to the settings.
 */
#include "hud/events/events_button.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <climits>

#include "core/game/game_manager.hpp"
#include "core/ports/events_port.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/engine/service_locator.hpp"
#include "foundation/text/collection_helpers.hpp"
#include "hud/ports/wheel_spin_signal.hpp"
#include "model/config/game_switcher_settings.hpp"
#include "model/state/event_themes.hpp"
#include "model/state/game.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/store/settings.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widget_layer/ui_window.hpp"
#include "ui/widgets/ui_component_red_dot.hpp"

namespace bluegray {
namespace {

using Scope = GameEvent::EventScope;
using State = GameEvent::EventState;
using events_button::Events;

using Theme = EventTheme;

// Every state but Finished passes, so this is wider than the State::Active test for free spins in
// BadgeCount.
bool Running(const GameEvent& e) {
    return e.State() != State::Finished;
}
bool IsUserEvent(const GameEvent& e) {
    return e.GameEventScope == Scope::UserEvent;
}

GameManager* Controller() {
    return GameManager::HasInstance() ? GameManager::Instance() : nullptr;
}

void LogTap() {
    if (GameManager* controller = Controller()) {
        controller->LogMetric("tapCityEventsButton",
                              {{"location", controller->IsCityViewActive() ? "city" : "map"}});
    }
}

bool IsEbf() {
    return ZOLT::GameSwitcher::GameSwitcherSettings::IsEbf();
}

template <typename T>
Events Listed(const std::vector<std::shared_ptr<T>>* events, Clock::TimePoint now) {
    return ListedUntilClaimBy(events, now);
}

// Sums in 64 bits and clamps, so a count stays at the limit instead of overflowing: 2147483647
// plus 1 gives 2147483647.
std::int32_t Add(std::int32_t a, std::int64_t b) {
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(static_cast<std::int64_t>(a) + b, INT32_MIN, INT32_MAX));
}

bool IsRecharge(const GameEvent& e) {
    return e.Type == "recharge-rewards" || e.Type == "recharge-rewards-webshop";
}

}  // namespace

namespace events_button {

Events ListedEvents(const Events* events, Clock::TimePoint now) {
    return Listed(events, now);
}

Events ListedShopEvents(const std::vector<std::shared_ptr<ShopEvent>>* events, Clock::TimePoint now) {
    return Listed(events, now);
}

// Tries the rows in order and returns the first match; within a row the earliest event in the list
// wins. The order of the push_back calls is therefore the priority. With a finished AvA event and
// a login event listed, the AvA row finds nothing and the login row wins. An empty `listed` gives
// null even when shop events are listed.
std::shared_ptr<GameEvent> ChooseEvent(const Events& listed, const Events& listedShop, bool older) {
    if (listed.empty()) return nullptr;
    const auto first =
        [&listed](const std::function<bool(const GameEvent&)>& match) -> std::shared_ptr<GameEvent> {
        for (const auto& e : listed) {
            if (match(*e)) return e;
        }
        return nullptr;
    };
    // User-event rows by type or theme don't ask for a running event, so one that has finished but
    // can still be claimed keeps its place.
    const auto userType = [](const char* type) {
        return [type](const GameEvent& e) { return IsUserEvent(e) && e.Type == type; };
    };
    const auto userTheme = [](Theme theme) {
        return [theme](const GameEvent& e) { return IsUserEvent(e) && e.EventTheme == theme; };
    };
    const auto runningScope = [](Scope scope) {
        return [scope](const GameEvent& e) { return e.GameEventScope == scope && Running(e); };
    };
    const auto runningType = [](const char* type) {
        return [type](const GameEvent& e) { return e.Type == type && Running(e); };
    };
    // Each row is a deferred search, run only when the rows before it found nothing. The lambdas
    // hold references to locals, so they must not outlive this call.
    std::vector<std::function<std::shared_ptr<GameEvent>()>> rows;
    // The older button skips this row and the two at the end, and IconName skips the same three
    // types; keep the two in step.
    if (!older) rows.push_back([&] { return first(userType("welcomeBack")); });
    rows.push_back([&] { return first(runningScope(Scope::AvA)); });
    rows.push_back([&] { return first(runningScope(Scope::Immigrate)); });
    rows.push_back([&] { return first(userTheme(Theme::Christmas)); });
    rows.push_back([&] { return first(userTheme(Theme::Halloween)); });
    rows.push_back([&] { return first(userTheme(Theme::gettysburg)); });
    rows.push_back([&] { return first(userTheme(Theme::easter)); });
    rows.push_back([&] { return first(userType("login")); });
    rows.push_back([&] { return first(userType("mightyGeneral")); });
    rows.push_back([&] { return first(runningScope(Scope::SuperWonder)); });
    rows.push_back([&]() -> std::shared_ptr<GameEvent> {
        for (const auto& shop : listedShop) {
            if (Running(*shop)) return shop;
        }
        return nullptr;
    });
    rows.push_back([&] { return first(userType("miniWonders")); });
    if (!older) {
        rows.push_back([&] { return first(runningType("tasks")); });
        rows.push_back([&] { return first(runningType("wheelOfFortune")); });
    }
    for (const auto& row : rows) {
        if (auto chosen = row()) return chosen;
    }
    return listed.front();
}

std::string ThemeName(EventTheme theme) {
    // The declared name with its first letter upper-cased ("stPatrick" gives "StPatrick").
    std::string name(EventThemeName(theme));
    if (name.empty()) return std::to_string(static_cast<std::int32_t>(theme));
    name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name;
}

// Scope decides first, then type, then theme, so the type tests must come before the theme switch.
// A Chinese shop event gives "shopEventChinese" on the newer button and "shopEvent" on the older
// one.
std::string IconName(const GameEvent& e, bool isEbf, bool older) {
    switch (e.GameEventScope) {
        case Scope::UserEvent: {
            if (!older && e.Type == "welcomeBack") return "eventWelcomeBack";
            if (e.Type == "login") {
                if (!older && e.EventTheme == Theme::Anniversary) return "loginAnniversaryEvent";
                if (!older && e.EventTheme == Theme::FathersDay) return "loginFathersDayEvent";
                if (e.EventTheme == Theme::NewPlayer) return "loginNewPlayerEvent";
                return "loginEvent";
            }
            // AdditionalInfo splits the task events: one kind has a fixed icon, the others append
            // the theme, so a Halloween bingo event gives "bingoEventHalloween".
            if (!older && e.Type == "tasks") {
                if (e.AdditionalInfo == "welcomeBackEvent") return "returning-player-event-icon";
                if (e.AdditionalInfo == "bingoEvent") return "bingoEvent" + ThemeName(e.EventTheme);
                return "tasksEvent" + ThemeName(e.EventTheme);
            }
            if (!older && e.Type == "wheelOfFortune") return "eventWheelOfFortune" + ThemeName(e.EventTheme);
            if (e.Type == "miniWonders")
                return e.EventTheme == Theme::Christmas ? "miniWondersChristmasEvent" : "miniWondersEvent";
            // Without isEbf a "mightyGeneral" event goes on to the theme switch and gets the icon
            // of its theme or "defaultEvent".
            if (e.Type == "mightyGeneral" && isEbf)
                return e.EventTheme == Theme::Christmas ? "mightyGeneralEventWinter" : "mightyGeneralEvent";
            switch (e.EventTheme) {
                case Theme::Halloween:
                    return "eventHalloween";
                case Theme::Christmas:
                    return "userEventChristmas";
                case Theme::ThanksGiving:
                    return "eventGrindThanksGiving";
                case Theme::easter:
                    return "eventGrindEaster";
                case Theme::gettysburg:
                    return "eventGrindGettysburg";
                default:
                    return "defaultEvent";
            }
        }
        case Scope::AllianceEvent:
            if (e.Type == "miniWonders")
                return e.EventTheme == Theme::Christmas ? "miniWondersChristmasEvent" : "miniWondersEvent";
            return "";
        case Scope::SuperWonder:
            return "superWonderEvent";
        case Scope::ShopEvent:
            switch (e.EventTheme) {
                case Theme::Christmas:
                    return "shopEventChristmas";
                case Theme::Chinese:
                    return older ? "shopEvent" : "shopEventChinese";
                case Theme::stPatrick:
                    return "eventStPatrick";
                case Theme::easter:
                    return "shopEventEaster";
                case Theme::supershop:
                    return "superWonderEvent";
                case Theme::FathersDay:
                    return older ? "shopEvent" : "eventFathersDay";
                default:
                    return "shopEvent";
            }
        case Scope::Immigrate:
            return "immigrateEvent";
        case Scope::AvA:
            return "avaEvent";
        default:
            return "defaultEvent";
    }
}

bool HasPlayerLeaderboardPrize(const GameEvent* e) {
    if (e == nullptr) return false;
    if (e->GameEventScope != Scope::UserEvent && e->GameEventScope != Scope::KVKEvent &&
        e->GameEventScope != Scope::AllianceEvent) {
        return false;
    }
    // An alliance event's one details record answers both sides.
    return e->GameEventScope == Scope::AllianceEvent ? e->HasAllianceClaimableLeaderBoardPrize()
                                                     : e->HasPlayerClaimableLeaderBoardPrize();
}

// KVK and alliance events pass the scope filters of both prize tests. Callers join the two answers
// with "or", so an event with both prizes adds only 1.
bool HasAllianceLeaderboardPrize(const GameEvent* e) {
    if (e == nullptr) return false;
    if (e->GameEventScope != Scope::KVKEvent && e->GameEventScope != Scope::SuperWonder &&
        e->GameEventScope != Scope::AllianceEvent) {
        return false;
    }
    return e->HasAllianceClaimableLeaderBoardPrize();
}

// User 42 at level 3 with list hash 77 gives "42-3-77". Without a level, or outside user scope,
// the middle part stays empty: "42--77".
std::string PiggySignature(std::uint64_t userId, const GameEvent& piggyBank, const Events* events) {
    const std::optional<std::int32_t> piggyLevel = piggyBank.PiggyBankLevel();
    const std::string level =
        IsUserEvent(piggyBank) && piggyLevel ? std::to_string(*piggyLevel) : std::string();
    return std::to_string(userId) + "-" + level + "-" +
           std::to_string(Extensions::GetSequenceHashCode(events));
}

// Not a pure test: a true answer also stores the signature and saves the settings. The answer is
// false only when the key exists, the piggy window has been seen and the stored signature is the
// same. Until the window has been seen, repeated calls with one signature all return true, so
// several counters can ask in turn without hiding the rewards from each other.
bool PiggyRewardsAreNew(const std::string& signature) {
    Settings& settings = Settings::Instance();
    if (settings.HasKey(kPiggyBankKey) && GameManager::hasSeenPiggyWindow &&
        settings.GetString(kPiggyBankKey) == signature) {
        return false;
    }
    settings.SetString(kPiggyBankKey, signature);
    settings.TrySave();
    return true;
}

// Sums for every type of parent; BadgeCount picks out the "mightyGeneral" ones. Two children of
// event 7 with 2 and 1 rewards, the first also with a prize, give 4 under key 7.
std::unordered_map<std::int32_t, std::int32_t> ChildRewardsByParent(const Events& events) {
    std::unordered_map<std::int32_t, std::int32_t> byParent;
    for (const auto& child : events) {
        // An event that names itself as parent isn't a child; counting it would add its own
        // rewards to its own sum.
        if (!child || child->ParentEventId == child->Id) continue;
        std::int32_t& sum = byParent[child->ParentEventId];
        sum = Add(sum, child->GetClaimableRewardsCount());
        if (HasPlayerLeaderboardPrize(child.get()) || HasAllianceLeaderboardPrize(child.get()))
            sum = Add(sum, 1);
    }
    return byParent;
}

// Null lists and null entries count as nothing. A call can write to the settings through
// PiggyRewardsAreNew, so it isn't a plain read.
std::int32_t BadgeCount(const Events* events, const std::vector<std::shared_ptr<ShopEvent>>* shopEvents,
                        std::uint64_t userId) {
    std::int32_t count = 0;
    if (events != nullptr) {
        // The children of every parent, counted once for the whole list.
        const auto children = ChildRewardsByParent(*events);
        for (const auto& e : *events) {
            if (!e) continue;
            // Stands before the recharge and piggy-bank branches because both can leave the loop
            // body early; moved below them, their prizes would be lost.
            if (HasPlayerLeaderboardPrize(e.get()) || HasAllianceLeaderboardPrize(e.get()))
                count = Add(count, 1);
            if (IsRecharge(*e)) continue;
            if (e->Type == "piggyBank") {
                // Asked before PiggyRewardsAreNew so that a piggy bank with nothing to claim
                // doesn't store a signature.
                if (e->GetClaimableRewardsCount() < 1) continue;
                if (PiggyRewardsAreNew(PiggySignature(userId, *e, events)))
                    count = Add(count, e->GetClaimableRewardsCount());
                // The piggy bank is done here whether new or seen; going on would reach the
                // general branch and add its rewards regardless.
                continue;
            }
            if (e->Type == "mightyGeneral") {
                if (const auto it = children.find(e->Id); it != children.end())
                    count = Add(count, it->second);
            }
            const auto taskStatuses = e->Type == "tasks" ? e->TasksEventTaskStatuses() : std::nullopt;
            // No spins and none to read are the same here; a plain number also spares the optimised
            // build a false warning about the optional.
            const std::int32_t freeSpins = e->Type == "wheelOfFortune" ? e->WheelFreeSpins().value_or(0) : 0;
            // The branches exclude one another. Readable task statuses replace the reward count:
            // statuses 1, 0, 1 add 2. Free spins replace it too, but only for an active user
            // event: 3 spins and 2 rewards add 3. A task event without statuses, or a wheel
            // without spins, falls through to its claimable rewards unless it is a store event.
            if (taskStatuses) {
                for (std::int32_t status : *taskStatuses) count = Add(count, status == 1 ? 1 : 0);
            } else if (IsUserEvent(*e) && freeSpins >= 1 && e->State() == State::Active) {
                count = Add(count, freeSpins);
            } else if (!e->IsStoreEvent()) {
                count = Add(count, e->GetClaimableRewardsCount());
            }
        }
    }
    if (shopEvents != nullptr) {
        for (const auto& e : *shopEvents) {
            if (e && !IsRecharge(*e)) count = Add(count, e->GetClaimableRewardsCount());
        }
    }
    return count;
}

}  // namespace events_button

// ---- events button

UIComponentEventsButton* UIComponentEventsButton::Find() {
    return ServiceLocator::Has<UIComponentEventsButton>() ? ServiceLocator::Get<UIComponentEventsButton>()
                                                          : nullptr;
}

void UIComponentEventsButton::Awake() {
    ServiceLocator::Register<UIComponentEventsButton>(this);
}

void UIComponentEventsButton::OnDestroy() {
    whileShown_.clear();
    // Removes the registration only if it is still this button's; a second button that registered
    // later stays findable.
    if (ServiceLocator::Has<UIComponentEventsButton>() &&
        ServiceLocator::Get<UIComponentEventsButton>() == this) {
        ServiceLocator::Unregister<UIComponentEventsButton>();
    }
}

void UIComponentEventsButton::Start() {
    StartRoutine(IStart());
}

// Checks once a frame, with the canvas off, until the game events are loaded. The click listener
// is added only after that.
Routine UIComponentEventsButton::IStart() {
    Hide();
    while (!Game::Instance().GameEventsLoaded) co_await NextFrame{};
    CheckEvents();
    if (Button* button = _button.Get()) button->onClick.AddListener([this] { OpenEventsWindow(); });
}

// Clearing first keeps a repeated OnEnable from refreshing the badge twice per event. The
// callbacks hold `this`, so OnDisable and OnDestroy clear the list too.
void UIComponentEventsButton::OnEnable() {
    whileShown_.clear();
    for (Event<>* event : {&GameManager::OnClaimedGameEventRewardsAction, &GameManager::UpdateTasksEventTasks,
                           &GameManager::UpdateEventPoints, &GameManager::OnUnlockEventPassAction,
                           &GameManager::OnUpdateAvAEventPoints, &events_button::OnOpenPiggyWindow,
                           &events_button::OnUpdateSpin}) {
        whileShown_.push_back(event->Subscribe([this] { RefreshNotificationBubble(); }));
    }
}

// Shop events alone don't change the icon: with no listed model event the default icon is shown
// and the shop list isn't read.
void UIComponentEventsButton::CheckEvents() {
    const Game& game = Game::Instance();
    const Clock::TimePoint now = Clock::ServerNow();
    const Events listed = events_button::ListedEvents(&game.m_GameEvents, now);
    if (listed.empty()) {
        if (Image* icon = _icon.Get()) icon->spriteName = "defaultEvent";
        Show();
        return;
    }
    const Events shops = events_button::ListedShopEvents(game.ShopEvents ? &*game.ShopEvents : nullptr, now);
    SetEventIcon(events_button::ChooseEvent(listed, shops));
}

void UIComponentEventsButton::SetEventIcon(const std::shared_ptr<GameEvent>& event) {
    if (!event) return;
    if (Image* icon = _icon.Get()) {
        icon->spriteName = events_button::IconName(*event, IsEbf());
        icon->atlasName = "UIAtlas";
    }
}

void UIComponentEventsButton::RefreshNotificationBubble() {
    const Game& game = Game::Instance();
    const std::uint64_t userId = game.m_User ? game.m_User->Id : 0;
    const std::int32_t count =
        events_button::BadgeCount(&game.m_GameEvents, game.ShopEvents ? &*game.ShopEvents : nullptr, userId);
    if (UIComponentRedDot* badge = _notification.Get())
        badge->ToggleVisibility(count > 0, std::to_string(count), true);
}

// The events window is opened only if a screen manager exists, after its screens are hidden; the
// tap metric and ShowClean run either way.
void UIComponentEventsButton::OpenEventsWindow() {
    LogTap();
    if (ScreenManager* screens = ScreenManager::Find()) {
        screens->HideAll();
        Ports::Get<EventsPort>().OpenEventsWindow(0);
    }
    UIWindow::ShowClean(nullptr, false, false);
}

void UIComponentEventsButton::Show() {
    if (Canvas* canvas = _canvas.Get()) canvas->SetEnabled(true);
}

void UIComponentEventsButton::Hide() {
    if (Canvas* canvas = _canvas.Get()) canvas->SetEnabled(false);
}

// ---- older events button

void UIGameEventMainScreenButton::CheckEvents() {
    // Same steps as the newer button, but the choice uses the older table.
    const Game& game = Game::Instance();
    const Clock::TimePoint now = Clock::ServerNow();
    const Events listed = events_button::ListedEvents(&game.m_GameEvents, now);
    if (listed.empty()) {
        if (WidgetSprite* sprite = _eventBackgroundImage.Get()) {
            sprite->Object().SetActive(true);
            sprite->spriteName = "defaultEvent";
        }
        return;
    }
    const Events shops = events_button::ListedShopEvents(game.ShopEvents ? &*game.ShopEvents : nullptr, now);
    SetEventIcon(events_button::ChooseEvent(listed, shops, true));
}

void UIGameEventMainScreenButton::SetEventIcon(const std::shared_ptr<GameEvent>& event) {
    if (!event) return;
    // Sets only the sprite name; unlike in the newer button, the atlas is left as it is.
    if (WidgetSprite* sprite = _eventBackgroundImage.Get())
        sprite->spriteName = events_button::IconName(*event, IsEbf(), true);
}

void UIGameEventMainScreenButton::OnClick() {
    LogTap();
}

}  // namespace bluegray

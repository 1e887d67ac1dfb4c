/*
 * Loads the event, shop and calendar lists and the rankings into the shared Game state, sends the
 * claims, and applies the server's event pushes to the events already listed. A load waits in a
 * task for a request routine to fill a Response, then builds records from its JSON. Each entry's
 * scope text picks the kind: a creator hook set by another domain comes first, then the kinds
 * known here. Pushes find their event by id, change its points, rank or prize flag through the
 * matching part, and raise the points signal only if something was updated. Hooks therefore have
 * to be set before the first load or push that needs them.
 */
#include "events/loading/event_loading.hpp"

#include <algorithm>
#include <map>
#include <set>

#include "core/game/game_manager.hpp"
#include "core/game/game_manager_events.hpp"
#include "core/net/response.hpp"
#include "core/ports/services_port.hpp"
#include "events/loading/event_requests.hpp"
#include "events/model/game_event_global_buff.hpp"
#include "events/model/game_event_kinds.hpp"
#include "events/model/game_event_reader.hpp"
#include "events/variants/arena/battle_royale_game_event.hpp"
#include "events/variants/kvk/kvk_event_kind.hpp"
#include "events/variants/superwonder/super_wonder_event_kind.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/constants.hpp"
#include "foundation/text/prefs_array.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/items/item.hpp"
#include "model/ports/item_catalogue_port.hpp"
#include "model/state/alliance_records.hpp"
#include "model/state/game.hpp"
#include "model/state/kingdoms_handler.hpp"
#include "model/state/tasks_event_task.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/engine.hpp"
#include "platform/standins/crash_reporter.hpp"
#include "platform/store/settings.hpp"
#include "ui/ports/hud_port.hpp"
#include "ui/widgets/ui_notification.hpp"

namespace bluegray {
namespace {

namespace tj = tolerant_json;
using Scope = GameEvent::EventScope;
using ServerType = BasicEvent::EventServerType;

// Marks a slot of the stored seen array as free. Slots are overwritten with it rather than erased,
// so the array keeps its length and the other ids keep their positions.
constexpr int kFreeSeen = -1;

// The scopes whose plain event was logged.
std::set<std::string, std::less<>>& LoggedPlainScopes() {
    // Lives until the program ends and is shared by all instantiations of Plain; ClearHooks
    // empties it, so the message can appear again after the hooks are reset.
    static std::set<std::string, std::less<>> logged;
    return logged;
}

// A scope whose kind lives in another domain, built as a plain event until that domain sets its
// creation hook.
template <typename Kind>
std::shared_ptr<GameEvent> Plain(const JsonNode& entry, Scope scope, std::string_view scopeText) {
    // The insertion reports true only the first time a scope is added, so a list with several such
    // entries, or repeated loads, logs one line per scope.
    if (LoggedPlainScopes().emplace(scopeText).second)
        log::Info("[events] no kind for the scope \"{}\" yet: a plain event is kept", scopeText);
    auto event = std::make_shared<Kind>();
    ReadGameEvent(*event, entry);
    // Set after the read, so the scope chosen by the caller stands whatever the reader left in
    // this field.
    event->GameEventScope = scope;
    return event;
}

// A kingdom-versus-kingdom or super-wonder event's buffs are in force unless an earlier event of the
// list has buffs in force already.
std::shared_ptr<GameEvent> WithBuffs(std::shared_ptr<GameEvent> event, const JsonNode& entry) {
    // A reference to the pointer held by Game, so the assignment below replaces the shared record
    // itself. SetGameEvents puts a fresh record there before it builds a list, which makes the
    // first entry with buffs win for that list.
    auto& inForce = Game::Instance().EventGlobalBuff;
    if (!inForce || !inForce->HasGlobalBuffs()) inForce = std::make_shared<GameEventGlobalBuff>(entry, event);
    return event;
}

// A registered creator goes before the kinds below, so a domain can replace even "kvk" or
// "superwonder"; a creator that wants its event's buffs in force has to see to that itself,
// because WithBuffs is then not reached. An unknown scope without a creator gives null, which the
// callers skip.
std::shared_ptr<GameEvent> Create(std::string_view scope, const JsonNode& entry) {
    if (const GameEventLoading::Creator& creator = GameEventLoading::Creators.Get(std::string(scope)))
        return creator(entry);
    if (scope == "kvk") return WithBuffs(std::make_shared<KvKEventKind>(entry), entry);
    if (scope == "superwonder") return WithBuffs(std::make_shared<SuperWonderEventKind>(entry), entry);
    if (scope == "immigrate") return Plain<GameEvent>(entry, Scope::Immigrate, scope);
    if (scope == "ava") return Plain<AvAGameEvent>(entry, Scope::AvA, scope);
    return nullptr;
}

// The event of the list's kinds for one entry; none for a scope the list does not keep.
std::shared_ptr<GameEvent> MakeListedEvent(const JsonNode& entry) {
    const std::string scope = tj::Text(tj::Member(entry, "scope"));
    if (scope == "solo") return std::make_shared<UserGameEvent>(entry);
    if (scope == "alliance") return std::make_shared<AllianceGameEvent>(entry);
    // Shop events come in a list of their own (ShopEvents) and in the calendar.
    if (scope == "shop") return nullptr;
    return Create(scope, entry);
}

// Searches the running events only, not the shop or calendar lists. The returned pointer shares
// ownership, so the event stays valid for the caller even if a refresh replaces the list
// meanwhile.
std::shared_ptr<GameEvent> FindEvent(std::int32_t id) {
    for (const auto& event : Game::Instance().m_GameEvents)
        if (event && event->Id == id) return event;
    return nullptr;
}

void RaiseUpdateEventPoints() {
    if (GameManager::UpdateEventPoints.HasSubscribers()) GameManager::UpdateEventPoints.Invoke();
}

void SetPointsAndRank(GameEventComponent& details, const JsonNode& body) {
    details.SetPoints(tj::Int64(tj::Member(body, "points"), "points"));
    details.Rank = tj::Int64(tj::Member(body, "rank"), "rank");
}

// A push without a task array leaves the stored tasks as they are, and tasks sent for another
// event type are ignored.
void UpdateCrossPromoTasks(UserGameEvent& event, const JsonNode& body) {
    const JsonNode* tasks = tj::Member(body, "tasks");
    if (tasks != nullptr && tasks->is_array() && event.Type == ServerType::CrossPromo)
        event.Details.UpdateCrossPromoTasks(tasks->as_array());
}

// The chain promotion shows the items of the prize the points reached: prize n at points n + 1.
void ShowChainPromoItems(const UserGameEvent& event, std::int64_t points) {
    if (!GameManager::ShowChainPromoItems.HasSubscribers()) return;
    // Prize n is at index n - 1 and is reached at points n + 1, hence points - 2: points 2 give
    // index 0, points 4 give index 2. Points 0 or 1 give a negative index, which has to be caught
    // before the cast to size_t below turns it into a huge one.
    const std::int64_t index = static_cast<std::int32_t>(points) - 2;
    const auto& rewards = event.Details.Rewards;
    if (index < 0 || index >= static_cast<std::int64_t>(rewards.size())) {
        log::Warn("[events] chain promotion {} at points {}: no prize to show", event.Id, points);
        return;
    }
    GameManager::ShowChainPromoItems.Invoke(rewards[static_cast<std::size_t>(index)].Items);
}

// The kingdom-versus-kingdom and super wonder kinds' parts: a player's push sets the players'
// part's points and rank, an alliance's the alliances' part's points.
bool ApplyKindPoints(GameEvent& event, const JsonNode& body, bool alliance) {
    // Stays null when the event is of one of the two kinds but lacks the part asked for. The
    // result is then false, as for any other kind, and ApplyPointsHook goes on to the scope's
    // hook.
    GameEventComponent* part = nullptr;
    if (auto* kvk = dynamic_cast<KvKEventKind*>(&event))
        part = alliance ? kvk->AllianceDetails.get() : kvk->SoloDetails.get();
    else if (auto* wonder = dynamic_cast<SuperWonderEventKind*>(&event))
        part = alliance ? wonder->AllianceDetails.get() : wonder->SoloDetails.get();
    else
        return false;
    if (part == nullptr) return false;
    if (alliance)
        part->SetPoints(tj::Int64(tj::Member(body, "points"), "points"));
    else
        SetPointsAndRank(*part, body);
    return true;
}

// The solo part of a scope other domains build; false without their hook.
bool ApplyPointsHook(std::string_view scope, GameEvent& event, const JsonNode& body, bool alliance) {
    // The kinds known here are tried first, the reverse of the order in Create. The hook is
    // consulted only when they did not take the push, and its answer decides whether the points
    // signal is raised.
    if (ApplyKindPoints(event, body, alliance)) return true;
    const GameEventLoading::PointsHook& hook = GameEventLoading::PointsHooks.Get(std::string(scope));
    return hook && hook(event, body, alliance);
}

// True means that the event's kind was recognised or a hook was called, not that a flag changed: a
// kingdom-versus-kingdom event without the part asked for still gives true. For plain solo and
// alliance events kvkType plays no role, as they have a single part.
bool SetClaimable(GameEvent& event, std::string_view kvkType, bool claimable) {
    if (auto* user = dynamic_cast<UserGameEvent*>(&event)) {
        user->Details.SetHasClaimableLeaderBoardPrize(claimable);
        return true;
    }
    if (auto* alliance = dynamic_cast<AllianceGameEvent*>(&event)) {
        alliance->Details.SetHasClaimableLeaderBoardPrize(claimable);
        return true;
    }
    // The kingdom-versus-kingdom and super wonder kinds: the players' part for "user" (or "solo"),
    // the alliances' part otherwise.
    const bool solo = kvkType == "user" || kvkType == "solo";
    // With "user" or "solo" the players' part is changed; other text, such as "alliance" or an
    // empty scope, goes to the alliances' part.
    if (auto* kvk = dynamic_cast<KvKEventKind*>(&event)) {
        if (GameEventComponent* part = solo ? kvk->SoloDetails.get() : kvk->AllianceDetails.get())
            part->SetHasClaimableLeaderBoardPrize(claimable);
        return true;
    }
    if (auto* wonder = dynamic_cast<SuperWonderEventKind*>(&event)) {
        if (GameEventComponent* part = solo ? wonder->SoloDetails.get() : wonder->AllianceDetails.get())
            part->SetHasClaimableLeaderBoardPrize(claimable);
        return true;
    }
    // The other kinds keep their parts in their own domain.
    const GameEventLoading::LeaderboardPrizeHook& hook =
        GameEventLoading::LeaderboardPrizeHooks.Get(event.GameEventScope);
    if (!hook) return false;
    hook(event, kvkType, claimable);
    return true;
}

// A request routine run from a task: started on the engine and stopped if the task ends first, so
// that it never fills a response that is gone.
class RequestRun {
  public:
    explicit RequestRun(Routine routine) : handle_(Engine::Current().StartRoutine(std::move(routine), {})) {}
    // Callers declare the Response before the RequestRun. Locals are destroyed in reverse order,
    // so the routine is stopped here while the response it writes to still exists; swapping the
    // two declarations would break that.
    ~RequestRun() { handle_.Stop(); }
    // A copy would stop the shared routine when it is destroyed, cutting off a request still being
    // waited for.
    RequestRun(const RequestRun&) = delete;
    RequestRun& operator=(const RequestRun&) = delete;
    WaitUntil Finished() const {
        // The condition captures this object, so the RequestRun has to outlive the wait. The
        // callers keep it as a local of the waiting task.
        return WaitUntil{[this] { return !handle_.IsRunning(); }};
    }

  private:
    RoutineHandle handle_;
};

}  // namespace

// Turns a scope text into the key under which SetClaimable looks up LeaderboardPrizeHooks: hooks
// are kept by the event's enum scope, not by text. Scopes without an entry here, such as "solo",
// give None.
GameEvent::EventScope GameEventLoading::LeaderboardPrizeScope(std::string_view scope) {
    return scope == "kvk"           ? Scope::KVKEvent
           : scope == "superwonder" ? Scope::SuperWonder
           : scope == "ava"         ? Scope::AvA
                                    : Scope::None;
}

void GameEventLoading::ClearHooks() {
    Creators.Reset();
    PointsHooks.Reset();
    LeaderboardPrizeHooks.Reset();
    ShopEvents.Reset();
    LoggedPlainScopes().clear();
}

// Both lists are emptied before the request goes out, so readers find no events while it runs and
// after it fails. The shop list is set to a present but empty list, not to an absent one.
Task<> GameEventLoading::LoadEvents() {
    Game& game = Game::Instance();
    game.m_GameEvents.clear();
    game.ShopEvents = Game::List<ShopEvent>{};
    Response response;
    const RequestRun request(EventRequests::GetEvents(response));
    co_await request.Finished();
    if (response.Code() != static_cast<std::int32_t>(ResponseCode::Success)) {
        const std::string message = tj::Text(tj::Member(response.Message(), "errorMessage"));
        CrashReporter::Instance().RecordException("Could not load events " + message);
        log::Error("[events] Could not load events {} (code {})", message, response.Code());
        co_return;
    }
    // Fills the running events and refreshes the interface once by itself; the shop events are
    // handled after it.
    SetGameEvents(tj::Member(response.Message(), "events"));
    const JsonNode* shopEvents = tj::Member(response.Message(), "shopEvents");
    // With the hook set, the shop domain builds its own list and receives the node as it came,
    // which may be null or not an array. The fallback below checks for that itself.
    if (ShopEvents) {
        ShopEvents.Get()(shopEvents);
    } else if (shopEvents != nullptr && shopEvents->is_array()) {
        Game::List<ShopEvent> shops;
        // Plain returns a base pointer, but the object was created as a ShopEvent by the template
        // argument, so the static cast holds. The list is built aside and moved into Game
        // complete.
        for (const JsonNode& entry : shopEvents->as_array())
            shops.push_back(
                std::static_pointer_cast<ShopEvent>(Plain<ShopEvent>(entry, Scope::ShopEvent, "shop")));
        game.ShopEvents = std::move(shops);
    }
    // Repeats the refresh now that the shop events are in place, and covers a reply whose "events"
    // is not an array, for which SetGameEvents returns before its own refresh.
    UpdateEventsInterface();
}

// Replaces the whole list; it does not merge. A missing or malformed list returns before anything
// is cleared, so the current events stay.
void GameEventLoading::SetGameEvents(const JsonNode* events) {
    if (events == nullptr || !events->is_array()) return;
    Game& game = Game::Instance();
    game.m_GameEvents.clear();
    // WithBuffs keeps a record that already has buffs, so without this reset the buffs of the
    // previous list would block those of the new one.
    game.EventGlobalBuff = std::make_shared<GameEventGlobalBuff>();
    for (const JsonNode& entry : events->as_array()) {
        std::shared_ptr<GameEvent> event = MakeListedEvent(entry);
        // Shop entries and scopes without a kind come back null and are left out, so the list
        // built here holds no null entries.
        if (!event) continue;
        if (auto wonder = std::dynamic_pointer_cast<SuperWonderGameEvent>(event))
            game.SuperWonderEvent = wonder;
        if (auto ava = std::dynamic_pointer_cast<AvAGameEvent>(event)) game.AvAEvent = ava;
        // The move empties the local pointer, so the two casts above have to come first.
        game.m_GameEvents.push_back(std::move(event));
    }
    // Has to follow the loop, because it frees the seen ids that are not in the list just built.
    CheckEventSeenStatus();
    RaiseUpdateEventPoints();
    UpdateEventsInterface();
    Ports::Get<ItemCataloguePort>().UpdateVipShopEventItemList();
}

// Differs from the list's building in the "shop" scope: MakeListedEvent drops those entries, while
// the calendar shows them, built by the "shop" creator or as plain shop events.
std::shared_ptr<GameEvent> GameEventLoading::MakeCalendarEvent(const JsonNode& entry) {
    const std::string scope = tj::Text(tj::Member(entry, "scope"));
    std::shared_ptr<GameEvent> event;
    if (scope == "shop") {
        const Creator& creator = Creators.Get("shop");
        event = creator ? creator(entry) : Plain<ShopEvent>(entry, Scope::ShopEvent, scope);
    } else {
        event = MakeListedEvent(entry);
    }
    if (event) event->IsCalendarEvent = true;
    return event;
}

Task<> GameEventLoading::GetEventCalendarEvents(std::function<void()> onDone) {
    Response response;
    const RequestRun request(EventRequests::GetEventCalendarEvents(response));
    co_await request.Finished();
    Game& game = Game::Instance();
    // Only a success rebuilds the list: a lost reply (code 0) or a refusal keeps the calendar shown.
    if (response.Code() == static_cast<std::int32_t>(ResponseCode::Success) &&
        response.Message().is_array()) {
        game.CalendarEvents.clear();
        for (const JsonNode& entry : response.Message().as_array()) {
            if (auto event = MakeCalendarEvent(entry)) game.CalendarEvents.push_back(std::move(event));
        }
    } else if (response.Code() != static_cast<std::int32_t>(ResponseCode::Success)) {
        log::Warn("[events] the calendar was not loaded (code {})", response.Code());
    }
    // Also runs when the load failed, over the entries kept from before.
    for (const auto& event : game.CalendarEvents)
        if (event) event->IsCalendarEvent = true;
    // Called after a failure too, so the caller can go on with the calendar it already has. The
    // rankings below call back only on success.
    if (onDone) onDone();
}

Task<> GameEventLoading::GetUserEventRankings(GameEvent::EventScope eventScope, std::int32_t eventId,
                                              std::function<void()> onShown) {
    Response response;
    // Builds the request body once just to see whether the scope has rankings. The exception is
    // caught here, in the task, before any routine is started, and the request is not sent.
    try {
        (void)EventRequests::UserEventRankingsBody(eventScope, eventId);
    } catch (const std::out_of_range&) {
        log::Error("[events] no rankings for event {} of scope {}", eventId, static_cast<int>(eventScope));
        co_return;
    }
    const RequestRun request(EventRequests::GetUserEventRankings(response, eventScope, eventId));
    co_await request.Finished();
    if (response.Code() != static_cast<std::int32_t>(ResponseCode::Success)) {
        log::Warn("[events] the rankings of event {} were not loaded (code {})", eventId, response.Code());
        co_return;
    }
    Game& game = Game::Instance();
    // The boards are cleared only after a successful reply, so a failed request leaves the
    // previous rankings. They are cleared together because a reply may lack some of the lists,
    // whose old rows would otherwise appear beside another event's.
    game.UserEventLeaderboard.clear();
    game.AllianceEventLeaderboard.clear();
    game.KingdomEventLeaderboard.clear();
    game.AllianceTimeSuperWonderEventLeaderboard.clear();
    game.KingdomSuperWonderEventLeaderboard.clear();
    const JsonNode* rows = tj::Member(response.Message(), "rows");
    // Passes each row of the named list to the given function; a list that is absent or not an
    // array adds nothing.
    auto each = [rows](const char* key, auto&& add) {
        const JsonNode* list = tj::Member(rows, key);
        if (list == nullptr || !list->is_array()) return;
        for (const JsonNode& row : list->as_array()) add(row);
    };
    each("users", [&](const JsonNode& row) {
        game.UserEventLeaderboard.push_back(std::make_shared<AllianceMember>(row));
    });
    each("alliances", [&](const JsonNode& row) {
        game.AllianceEventLeaderboard.push_back(std::make_shared<Alliance>(row));
    });
    each("kingdoms", [&](const JsonNode& row) {
        game.KingdomEventLeaderboard.push_back(std::make_shared<KingdomDataModel>(row));
    });
    // These rows are alliances as well, but go to a board separate from the one filled from
    // "alliances".
    each("wonder", [&](const JsonNode& row) {
        game.AllianceTimeSuperWonderEventLeaderboard.push_back(std::make_shared<Alliance>(row));
    });
    if (onShown) onShown();
}

void GameEventLoading::CheckEventSeenStatus() {
    CheckEventSeenStatus(Settings::Instance());
}

// Frees the seen slots of events no longer listed, so they can be used again. With 12 and 55
// listed, a stored 12, 40, -1 becomes 12, -1, -1 and is written back. Both the running and the
// shop events count as listed; calendar events do not.
void GameEventLoading::CheckEventSeenStatus(Settings& settings) {
    const Game& game = Game::Instance();
    std::set<int> listed;
    for (const auto& event : game.m_GameEvents)
        if (event) listed.insert(event->Id);
    if (game.ShopEvents)
        for (const auto& shop : *game.ShopEvents)
            if (shop) listed.insert(shop->Id);
    std::vector<int> seen = Utils::GetPrefsIntArray(settings, Constants::EVENTS_SEEN_ARRAY);
    bool changed = false;
    // Taken by reference so that the slot in the array is changed, not a copy.
    for (int& id : seen) {
        if (id == kFreeSeen || listed.count(id) != 0) continue;
        id = kFreeSeen;
        changed = true;
    }
    // Written only when an entry was freed: an unchanged array needs no write.
    if (changed) Utils::SetPrefsIntArray(settings, Constants::EVENTS_SEEN_ARRAY, seen);
}

// The text is taken by value because the task is suspended while the request runs, and a reference
// to the caller's string might not last that long. An accepted claim is tracked, but the
// claimed-rewards signal is not raised here.
Task<bool> GameEventLoading::ClaimEventReward(std::int32_t eventId, std::int32_t prizeId,
                                              std::string kvkType) {
    Response response;
    const RequestRun request(EventRequests::ClaimEventReward(response, eventId, prizeId, std::move(kvkType)));
    co_await request.Finished();
    const bool accepted = response.Code() == static_cast<std::int32_t>(ResponseCode::Success);
    if (accepted) Ports::Get<ServicesPort>().TrackAttributionEvent("claimEventPrize");
    co_return accepted;
}

Task<bool> GameEventLoading::ClaimEventLeaderboard(std::int32_t eventId, std::string kvkType,
                                                   bool markAsClaimed) {
    Response response;
    // kvkType is passed without a move because SetClaimable still needs it after the wait.
    const RequestRun request(EventRequests::ClaimEventLeaderboard(response, eventId, kvkType));
    co_await request.Finished();
    if (response.Code() != static_cast<std::int32_t>(ResponseCode::Success)) co_return false;
    OnClaimedGameEventRewards();
    // The event is looked up only now, by id, since the list may have been replaced during the
    // wait. If it is gone the claim still counts as successful. Callers that pass false can clear
    // the flag later through MarkLeaderboardPrizeClaimed.
    if (markAsClaimed)
        if (auto event = FindEvent(eventId)) SetClaimable(*event, kvkType, false);
    co_return true;
}

Task<bool> GameEventLoading::ClaimTasksEventTaskReward(std::int32_t eventId,
                                                       std::shared_ptr<TasksEventTask> task) {
    // A null task sends no request. The shared pointer held by this coroutine keeps the task alive
    // through the wait, even if its event is dropped from the list.
    if (!task) co_return false;
    Response response;
    const RequestRun request(EventRequests::ClaimTasksEventTaskReward(response, eventId, task->Id));
    co_await request.Finished();
    if (response.Code() != static_cast<std::int32_t>(ResponseCode::Success)) co_return false;
    // Changed only after the server accepted, so a refused claim leaves the task's status as it
    // was.
    task->UpdateStatus(TasksEventTask::Status::Collected);
    RewardList rewards;
    for (const JsonNode& element : task->Items) {
        const std::int32_t id = tj::Int(tj::Member(element, "id"), "task reward id");
        const std::int32_t amount = tj::Int(tj::Member(element, "amount"), "task reward amount");
        const std::shared_ptr<Item> item = Ports::Get<ItemCataloguePort>().GetItem(id);
        // An item the catalogue does not know is left out of the message; this affects only what
        // is shown, as the claim has already been accepted.
        if (item) rewards.emplace_back(item->GetIconSpriteName(), Utils::FormatNumber(amount));
    }
    if (UINotification* toasts = UINotification::Instance(); toasts != nullptr && !rewards.empty())
        toasts->ShowWithRewards(texts::Term("Rewards"), rewards, "quests_icon");
    OnClaimedGameEventRewards();
    co_return true;
}

void GameEventLoading::MarkLeaderboardPrizeClaimed(std::int32_t eventId, std::string_view kvkType) {
    if (auto event = FindEvent(eventId)) SetClaimable(*event, kvkType, false);
}

void GameEventLoading::OnClaimedGameEventRewards() {
    // Handed to GameManager as a task instead of being invoked here, so subscribers are looked up
    // when the task runs and not when the claim returns.
    GameManager::ScheduleTask([] {
        if (GameManager::OnClaimedGameEventRewardsAction.HasSubscribers())
            GameManager::OnClaimedGameEventRewardsAction.Invoke();
    });
}

void GameEventLoading::UpdateEventsInterface() {
    HudPort& hud = Ports::Get<HudPort>();
    hud.MapUpdateKvKButton();
    hud.EventsButtonCheckRunningEvents();
    hud.MapRefreshAvAStatus();
    // The alliance battle's hospital button is its own domain's hook, so it is checked last; it
    // reads nothing the status refresh changes.
    if (InterfaceRefresh) InterfaceRefresh.Get()();
}

// A body that is not an array is ignored. The array itself is the event list here, whereas
// LoadEvents finds it under "events".
void GameEventLoading::OnRefreshEvents(const JsonNode& body) {
    if (body.is_array()) SetGameEvents(&body);
}

// Changes an event already listed; an unknown id is dropped. If the scope does not fit the event's
// kind, nothing is changed and the points signal is not raised.
void GameEventLoading::OnRefreshEvent(const JsonNode& body) {
    const auto event = FindEvent(tj::Int(tj::Member(body, "id"), "id"));
    if (!event) return;
    // The node is kept beside its text so that an absent or null scope, which has its own branch
    // below, can be told from an unknown scope text, which is ignored.
    const JsonNode* scopeNode = tj::Member(body, "scope");
    const std::string scope = tj::Text(scopeNode);
    bool updated = false;
    auto* user = dynamic_cast<UserGameEvent*>(event.get());
    if (scope == "kvk" || scope == "superwonder") {
        updated = ApplyPointsHook(scope, *event, body, false);
    } else if (scope == "royale") {
        // The arena's players' part (no list builds an arena event yet).
        if (auto* arena = dynamic_cast<BattleRoyaleGameEvent*>(event.get()); arena && arena->SoloDetails) {
            SetPointsAndRank(*arena->SoloDetails, body);
            updated = true;
        }
    } else if (scope == "solo") {
        if (user != nullptr) {
            SetPointsAndRank(user->Details, body);
            UpdateCrossPromoTasks(*user, body);
            updated = true;
        }
    } else if (scopeNode == nullptr || scopeNode->is_null()) {
        if (user != nullptr) {
            SetPointsAndRank(user->Details, body);
            if (user->Type == ServerType::PiggyBank) {
                // The level is stored before the prizes are updated, because the update is given
                // the whole event and should find the new level in it.
                user->Details.PiggyBankLevel = tj::Int(tj::Member(body, "piggyBankLevel"), "piggyBankLevel");
                UpdatePiggyBankPrizes(*user, user->Details.Rewards);
            } else if (user->Type == ServerType::ChainPromo) {
                // Uses the points of this push: at points 3 the items of the second prize, index
                // 1, are shown.
                ShowChainPromoItems(*user, tj::Int64(tj::Member(body, "points"), "points"));
            }
            UpdateCrossPromoTasks(*user, body);
            updated = true;
        }
    }
    if (updated) RaiseUpdateEventPoints();
}

// Updates points only; an alliance push leaves the rank untouched. Apart from the two scopes
// tested first, the event's kind decides and not the scope text, so a push for a solo event
// changes nothing.
void GameEventLoading::OnRefreshAllianceEventPoints(const JsonNode& body) {
    const auto event = FindEvent(tj::Int(tj::Member(body, "id"), "id"));
    if (!event) return;
    const std::string scope = tj::Text(tj::Member(body, "scope"));
    bool updated = false;
    if (scope == "kvk" || scope == "superwonder") {
        updated = ApplyPointsHook(scope, *event, body, true);
    } else if (auto* alliance = dynamic_cast<AllianceGameEvent*>(event.get())) {
        alliance->Details.SetPoints(tj::Int64(tj::Member(body, "points"), "points"));
        updated = true;
    }
    if (updated) RaiseUpdateEventPoints();
}

void GameEventLoading::OnRefreshAllianceEvent(const JsonNode& body) {
    auto event = std::make_shared<AllianceGameEvent>(body);
    auto& events = Game::Instance().m_GameEvents;
    // A repeated push of the same event replaces it instead of listing it twice.
    const auto same = std::find_if(events.begin(), events.end(),
                                   [&](const auto& listed) { return listed && listed->Id == event->Id; });
    // The replacement keeps the event's position in the list; a new event goes to the end. Code
    // still holding the old pointer keeps the old record.
    if (same != events.end())
        *same = std::move(event);
    else
        events.push_back(std::move(event));
    UpdateEventsInterface();
}

void GameEventLoading::OnRefreshLeaderboardPrize(const JsonNode& body) {
    const auto event = FindEvent(tj::Int(tj::Member(body, "eventId"), "eventId"));
    if (!event) return;
    // A super wonder's claimable prizes come with its event list only: the push leaves them alone
    // (the claim still clears them, as for the other kinds).
    if (dynamic_cast<SuperWonderEventKind*>(event.get()) != nullptr) return;
    // The "scope" of this push names the part that won and is used as kvkType: on a
    // kingdom-versus-kingdom event "user" marks the players' part and "alliance" the alliances'
    // part.
    SetClaimable(*event, tj::Text(tj::Member(body, "scope")), true);
}

}  // namespace bluegray

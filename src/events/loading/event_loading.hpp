// The event domain's operations: the event list's load and its factory by "scope", the seen-events
// array's pruning, the milestone and leaderboard prize claims, the main screens' event refresh and
// the handlers of the five event push routes.
//
// Points of attention:
// - The kinds of the scopes "kvk", "superwonder", "immigrate" and "ava" are built through one
//   creation hook per scope (Creators); without one, a plain event of that scope is kept (logged
//   once per scope), so the list and its rows still show it.
// - The points pushes of the scopes other domains build go to those kinds' point hooks
//   (PointsHooks), and the leaderboard prize marks of those kinds to their prize hooks
//   (LeaderboardPrizeHooks); without one they change nothing. The hooks are process-wide
//   (foundation/engine/process_hook.hpp): a module sets them through its context.
// - A chain-promotion push names its prize at index points - 2: points below 2, or beyond the
//   prizes, show nothing.
// - "onRefreshAllianceEvent" replaces an event of the same id instead of adding a second one.
// - The seen array is written only when an entry was freed.
// Main thread only (the push handlers run there too).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/engine/process_hook.hpp"
#include "model/state/game_event.hpp"
#include "platform/json/json.hpp"
#include "platform/loop/task.hpp"

namespace bluegray {

class Settings;

class GameEventLoading {
  public:
    using Creator = std::function<std::shared_ptr<GameEvent>(const JsonNode& entry)>;
    // Sets the points and rank of the matching part of `event` from a points push; true when it
    // changed something.
    using PointsHook = std::function<bool(GameEvent& event, const JsonNode& body, bool alliance)>;
    // Sets or clears the claimable leaderboard prize of the part `kvkType` selects ("user" or
    // "solo": the solo part, else the alliance part).
    using LeaderboardPrizeHook =
        std::function<void(GameEvent& event, std::string_view kvkType, bool claimable)>;
    // Builds shop events from the reply's "shopEvents" (the shop domain's hook); without it each
    // element becomes a plain shop event.
    using ShopEventsHook = std::function<void(const JsonNode* shopEvents)>;

    // The hooks, by scope name ("kvk", "superwonder", "immigrate", "ava", "shop"), and the shop
    // domain's builder of the shop events.
    static inline ProcessHookTable<std::string, Creator> Creators{"GameEventLoading::Creators"};
    static inline ProcessHookTable<std::string, PointsHook> PointsHooks{"GameEventLoading::PointsHooks"};
    static inline ProcessHookTable<GameEvent::EventScope, LeaderboardPrizeHook> LeaderboardPrizeHooks{
        "GameEventLoading::LeaderboardPrizeHooks"};
    static inline ProcessHook<ShopEventsHook> ShopEvents{"GameEventLoading::ShopEvents"};
    // What UpdateEventsInterface also runs for a kind's own widgets (the duel's map hospital
    // button checks its troops again).
    static inline ProcessHook<std::function<void()>> InterfaceRefresh{"GameEventLoading::InterfaceRefresh"};
    // The prize hooks' key of a scope name ("kvk", "superwonder", "ava"); None for any other.
    static GameEvent::EventScope LeaderboardPrizeScope(std::string_view scope);
    // Empties the four, and forgets which plain scopes were logged.
    static void ClearHooks();

    // The event list: requests it and, on code 200, builds the events and the shop events.
    static Task<> LoadEvents();
    // The factory: replaces the event list by the events of `events` (a JSON array; anything
    // else changes nothing).
    static void SetGameEvents(const JsonNode* events);
    // A calendar event for one entry, or none for a scope the calendar does not show.
    static std::shared_ptr<GameEvent> MakeCalendarEvent(const JsonNode& entry);
    // The calendar: requests it and, on code 200 with an array, rebuilds Game::CalendarEvents
    // through the calendar factory; then `onDone` (also on a failure, which keeps the list).
    static Task<> GetEventCalendarEvents(std::function<void()> onDone);
    // One event's boards: on code 200 the five event leaderboards are rebuilt from the reply's
    // "rows", then `onShown`; any other code (or a scope without rankings) leaves them untouched.
    static Task<> GetUserEventRankings(GameEvent::EventScope eventScope, std::int32_t eventId,
                                       std::function<void()> onShown = {});
    // Frees the seen-array entries of events no longer listed.
    static void CheckEventSeenStatus();
    static void CheckEventSeenStatus(Settings& settings);

    // True when the server accepted the claim.
    static Task<bool> ClaimEventReward(std::int32_t eventId, std::int32_t prizeId, std::string kvkType);
    static Task<bool> ClaimEventLeaderboard(std::int32_t eventId, std::string kvkType, bool markAsClaimed);
    static void OnClaimedGameEventRewards();
    // Clears the waiting leaderboard prize of the claimed part of a listed event ("user" or "solo":
    // the players' part of the kinds with several); nothing for an event no longer listed.
    static void MarkLeaderboardPrizeClaimed(std::int32_t eventId, std::string_view kvkType);
    // A tasks event's task reward, as the task rows and bingo cells claim it: only code 200 is a
    // claim (the task becomes Collected, its reward items show in a rewards toast and the claimed
    // rewards event follows); any other code, 0 included, changes nothing and yields false.
    static Task<bool> ClaimTasksEventTaskReward(std::int32_t eventId, std::shared_ptr<TasksEventTask> task);

    // The event parts of the main screens: the map's kingdom-versus-kingdom button, the events
    // button and the alliance-versus-alliance status.
    static void UpdateEventsInterface();

    // The push handlers.
    static void OnRefreshEvents(const JsonNode& body);
    static void OnRefreshEvent(const JsonNode& body);
    static void OnRefreshAllianceEventPoints(const JsonNode& body);
    static void OnRefreshAllianceEvent(const JsonNode& body);
    static void OnRefreshLeaderboardPrize(const JsonNode& body);
};

}  // namespace bluegray

// The rally operations of the game: the two rally tables of the game model kept current by the
// rally pushes and the rally list, the per-rally start timers of the queue display, the seen marks
// of the rally list ("RALLIES_SEEN_ARRAY"), and the requests that open a rally and send a member
// home.
//
// Points of attention:
// - Member pushes that name a rally the client does not hold yet (they can arrive before the rally
//   list) wait for it, at most kMaxPendingMemberPushes of them: each is checked every
//   kRallyCheckSeconds of game time from its own arrival with a count of its own, and applied once
//   a rally push or the list has brought its rally. After kMaxRallyChecks failed checks (its
//   twelfth check, 2.75 s after it came), or when the list has loaded, it is handed to the member
//   update once; a rally still unknown then is reported and the push dropped, never waiting again.
// - One listed rally that cannot be read is logged and skipped; the others still load.
// - A failed rally start shows the fort text only for a fort target; other targets get the
//   generic "try again" toast.
// Main thread only: the push handlers run there, and the rally list continues there.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "marches/core/march_requests.hpp"
#include "model/config/queue_timer.hpp"
#include "model/state/grid_vector.hpp"
#include "model/state/rally.hpp"
#include "platform/json/json.hpp"
#include "platform/loop/routine.hpp"
#include "platform/loop/task.hpp"

namespace bluegray::rallies {

inline constexpr const char* kGetRallies = "city.cityHandler.getRallies";
inline constexpr const char* kReleaseRallyMember = "city.cityHandler.releaseRallyMember";
inline constexpr std::size_t kMaxPendingMemberPushes = 64;
inline constexpr std::int32_t kMaxRallyChecks = 11;
inline constexpr double kRallyCheckSeconds = 0.25;

// The push routes, in the order the game registers them.
inline constexpr const char* kOnRefreshRally = "onRefreshRally";
inline constexpr const char* kOnRefreshRallyMember = "onRefreshRallyMember";
inline constexpr const char* kOnRefreshDefendingMembers = "onRefreshDefendingMembers";
inline constexpr const char* kOnRefreshDefender = "onRefreshDefender";

// The four push handlers (the "onRefreshRally" one also fires UpdateMarchMenu and UpdateMarchCount).
void OnRefreshRallyPush(const JsonNode& data);
void RefreshRally(const JsonNode& data);
void RefreshOffensiveRallyMember(const JsonNode& data);
void RefreshDefensiveRallyMembers(const JsonNode& data);
void RefreshDefensiveRallyMember(const JsonNode& rallyMemberData, std::uint64_t rallyId);
void RefreshRallyDefender(const JsonNode& data);

// The player is among the rally's members, or has a rally-join march out to its owner.
bool UserIsPartOfRally(const Rally& rally);

void SetStartRallyTimer(const std::shared_ptr<StartRallyTimer>& rallyTimer, std::uint64_t rallyID,
                        bool force);
void RefreshStartRallyTimer(const Rally& rally, bool force);
// Frees the seen marks of rallies neither table holds any more.
void CheckRallySeenStatus();

// Loads both tables once per login, then replays the member pushes that came first.
Task<> LoadRallies();

struct StartRallyArgs {
    std::int32_t minutes = 0;
    GridVector coordFinished;
    JsonObject troopsJson;
    bool usedQueueMax = false;
    bool lordInMarch = false;
    bool canKeepShield = false;  // a fort rally keeps the player's peace shield
    march_requests::ExtraParams extraParams;
    // No fort name: the request has no place for one, and a refusal names the fort of the tapped
    // tile (DescribeRallyStartFailure).
};
// The body the rally start sends: "minutes", "troops", "x", "y", "usedAutoSelect", "useHero" (with
// the lord), then the extras.
JsonObject StartRallyBody(const StartRallyArgs& args);
// Opens the rally: the shield ends unless kept, the modals close, the interface is blocked while
// the request runs; a refusal shows a toast.
void StartRally(StartRallyArgs args);
Routine IStartRally(JsonObject body, bool canKeepShield);
void ReleaseRallyMember(std::uint64_t memberId);
Routine IReleaseRallyMember(std::uint64_t memberId);

// What a failed rally start shows: the one-rally-per-fort text for a fort target, the generic
// "try again" text otherwise (the one-rally text names the fort, and would read with a blank name
// for any other target).
struct RallyStartFailure {
    std::string title;
    std::string text;
};
RallyStartFailure DescribeRallyStartFailure();

// Clears the kept member pushes and the pending march-menu refresh (a new login).
void ResetRallyOperations();
std::size_t PendingMemberPushes();

}  // namespace bluegray::rallies

// The reinforcement operations of the game: the eight reinforcement pushes that keep the player's
// embassy and the three reinforcement lists in step with the server, the player data's embassy and
// reinforcement parts, sending every reinforcement home (from the player's city or a wonder),
// sending one reinforcing player home, recalling a reinforcement the player sent, and reading the
// embassy of a place the player means to reinforce.
//
// Points of attention:
// - The handlers run on the main thread in arrival order; each edits the records at once and
//   hands its events to the controller's task queue, so they keep their place among the other
//   pushes' work.
// - Released and updated records are matched as the server means them: a sent record by its
//   wonder (id and type) or, for a city, by its player; a received or wonder record by its player.
//   A released record that matches nothing is dropped; an update for a place not listed is added.
// - A burst of received-list pushes gives one march-menu refresh, 100 ms after the last (shared
//   with the march pushes' pending refresh).
// - Sending everyone home empties the player's own embassy only when it was the player's city
//   (wonder id 0); a wonder's send-home leaves the embassy as it is.
// - A refused request shows "ActionNotCompleted" / "PleaseTryAgainLater" and changes nothing.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "core/net/response.hpp"
#include "model/state/reinforcement_records.hpp"
#include "platform/json/json.hpp"
#include "platform/loop/routine.hpp"
#include "platform/loop/task.hpp"

namespace bluegray {
class QueueTimer;
}

namespace bluegray::reinforcements {

inline constexpr const char* kReleaseReinforcements = "city.cityHandler.releaseReinforcements";
inline constexpr const char* kReleaseReinforcingMember = "city.cityHandler.releaseReinforcingMember";
inline constexpr const char* kRecallReinforcements = "city.cityHandler.recallReinforcements";
inline constexpr const char* kGetTargetEmbassy = "city.cityHandler.getTargetEmbassy";

// The push routes, in the order the game registers them.
inline constexpr const char* kOnRefreshReinforcementsSent = "onRefreshReinforcementsSent";
inline constexpr const char* kOnReinforcementsSent = "onReinforcementsSent";
inline constexpr const char* kOnReinforcementsReceived = "onReinforcementsReceived";
inline constexpr const char* kOnReinforcementsReleased = "onReinforcementsReleased";
inline constexpr const char* kOnRefreshEmbassy = "onRefreshEmbassy";
inline constexpr const char* kOnUpdateReinforcementsSent = "onUpdateReinforcementsSent";
inline constexpr const char* kOnUpdateReinforcementsReceived = "onUpdateReinforcementsReceived";
inline constexpr const char* kOnUpdateWonderReinforcements = "onUpdateWonderReinforcements";

void OnReinforcementsReceived(const JsonNode& body);
void OnReinforcementsReleased(const JsonNode& body);
void OnRefreshEmbassy(const JsonNode& body);
void OnUpdateReinforcementsSent(const JsonNode& body);
void OnUpdateReinforcementsReceived(const JsonNode& body);
void OnUpdateWonderReinforcements(const JsonNode& body);

// The list edits the pushes make, one record at a time.
void ApplySentRecord(ReinforcementsManager::List& sent, std::shared_ptr<Reinforcements> record);
void ApplyStationedRecord(ReinforcementsManager::List& list, std::shared_ptr<Reinforcements> record);

// The wonder whose reinforcement view was loaded last (a wonder's grid position as one number);
// wonder pushes for another wonder are dropped.
std::uint64_t& ViewedWonderId();

// The player data's parts.
void ReadPlayerEmbassy(const JsonNode& json);
void ClearReinforcementsSent();
void AddReinforcementSent(const JsonNode& json);
void ClearReinforcementsReceived();
void AddReinforcementReceived(const JsonNode& json);
void AggregatePlayerReinforcements();

// The request bodies.
JsonObject ReleaseReinforcementsBody(std::uint64_t wonderId);
JsonObject ReleaseReinforcingMemberBody(std::uint64_t memberId, std::int32_t wonderId);
JsonObject RecallReinforcementsBody(std::uint64_t playerId, std::int32_t wonderId);
JsonObject TargetEmbassyBody(std::uint32_t x, std::uint32_t y);

// Asks first ("Notice" / "SendReinforcementsHomePopUpMessage"), then sends everyone home.
void SendReinforcementsHome(std::uint64_t wonderId);
// Sends everyone home without asking: the routine, and the task the embassy's demolition waits for.
Routine ISendReinforcementsHome(std::uint64_t wonderId);
Task<> SendReinforcementsHomeAndWait(std::uint64_t wonderId);
// What the reply does: the player's embassy emptied (wonder id 0), or the refusal's toast.
void ApplySendReinforcementsHome(std::int32_t code, std::uint64_t wonderId);
void ReleaseReinforcingMember(std::uint64_t memberId, std::int32_t wonderId);
Routine IReleaseReinforcingMember(std::uint64_t memberId, std::int32_t wonderId);
// Calls a reinforcement the player sent back; `response` receives the reply.
Routine RecallReinforcements(std::uint64_t playerId, std::int32_t wonderId, Response& response);
// Reads the embassy state of the city or wonder at (x, y); `response` receives the reply, whose
// message is an embassy object on 200.
Routine CheckTargetEmbassy(std::uint32_t x, std::uint32_t y, Response& response);
void FireOnUpdateReinforcements();
// Keeps an open speed-up window ("SpeedUps") in step with a changed march timer: with no timer the
// window closes (its march has gone), with one it works on that timer from now on.
void ForceUpdateWindowSpeedUps(std::shared_ptr<QueueTimer> timer);

// Forgets the viewed wonder (a new login).
void ResetReinforcementOperations();

}  // namespace bluegray::reinforcements

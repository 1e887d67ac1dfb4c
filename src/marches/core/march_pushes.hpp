// The server's pushes about the player's marches and gatherings: a march refreshed or ended, a march
// coming at the player (or a held wonder) refreshed or ended, a gathering (own or the alliance's)
// started or ended, and a battle's result. Each changes the controller's lists and timers and fires
// the controller's events; the march-menu refresh is one delayed firing shared by the march and
// gathering starts.
//
// Points of attention:
// - The handlers run on the main thread in arrival order; each hands its work to the controller's
//   task queue, so it also keeps its place among the map's pushes, which do the same.
// - UpdateMarchMenu fires once, 100 ms (real time) after the last of a burst of the three routes
//   that ask for it; the rally and reinforcement routes share the same pending firing.
// - Missing keys read as 0 (ids, times, types); a finish for an id not listed still ends its timers
//   and fires its events.
// Main thread only.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/json/json.hpp"

namespace bluegray::march_pushes {

void OnRefreshMarch(const JsonNode& body);
void OnRefreshIncomingMarch(const JsonNode& body);
void OnFinishIncomingMarch(const JsonNode& body);
void OnStartGathering(const JsonNode& body);
void OnFinishGathering(const JsonNode& body);
void OnStartAllianceGathering(const JsonNode& body);
void OnFinishAllianceGathering(const JsonNode& body);
void OnFinishAttack(const JsonNode& body);

// The one pending UpdateMarchMenu (GameManager::_updateMarchMenu): replaced by each call, fired
// 100 ms after the last.
void ScheduleUpdateMarchMenu();
void CancelUpdateMarchMenu();

// MetricsManagerHandler::AttackResult.
enum class AttackResult { Draw = 0, Win = 1, Lost = 2 };
struct AttackReport {
    bool offensive = false;  // the player attacked
    AttackResult result = AttackResult::Draw;
    std::int32_t troopsLost = 0;
    std::int32_t powerLost = 0;
    friend bool operator==(const AttackReport&, const AttackReport&) = default;
};
// The battle report "onFinishAttack" gives the player, or none when the player fought neither side.
std::optional<AttackReport> ReadFinishAttack(const JsonNode& body, std::uint64_t playerId);

}  // namespace bluegray::march_pushes

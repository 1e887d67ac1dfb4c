// The player's own marches and gatherings: the controller's lists (GameManager::PlayerMarchesInfo,
// PlayerGatheringsInfo) and their queue timers (Game::MarchTimers, GatheringTimers), changed by
// the player data at each login and by the march and gathering pushes.
//
// Points of attention:
// - At most one entry per march id and per gathering id after every add; the newer one stays.
// - A timer of an id already listed is refreshed in place (real time, time left, description), so
//   the screens that hold it see the new values; a new one also goes to the main screen's queue
//   display.
// - Removing a march leaves its timer; removing a gathering ends its timers (time left 0), also
//   when no entry had the id.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "model/config/queue_timer.hpp"
#include "platform/json/json.hpp"

namespace bluegray {

class GameManager;

namespace player_marches {

void AddPlayerMarchInfo(GameManager& controller, const JsonNode& node);
void RemovePlayerMarchInfo(GameManager& controller, std::uint64_t marchId);
void SetMarchTimer(GameManager& controller, std::shared_ptr<MarchTimer> timer, std::uint64_t marchId);

void AddPlayerGatheringInfo(GameManager& controller, const JsonNode& node, bool isAllianceGathering);
void RemovePlayerGatheringInfo(GameManager& controller, std::uint64_t gatheringId);
// Only the alliance gathering of that id goes; the gathering timers of the id end.
void RemoveAllianceGatheringInfo(GameManager& controller, std::uint64_t gatheringId);
void SetGatheringTimer(GameManager& controller, std::shared_ptr<GatheringTimer> timer,
                       std::uint64_t gatheringId);

// The readers of the player data's "activeMarches", "gatherings" and "allianceGathering": each
// needs the controller (logged and skipped without one).
void ClearPlayerMarches();
void ReadPlayerMarch(const JsonNode& node);
void ClearPlayerGatherings();
void ReadPlayerGathering(const JsonNode& node);
void ReadAllianceGathering(const JsonNode& node);

}  // namespace player_marches
}  // namespace bluegray

// The map search's rules on the map objects the client holds (the map cache): which cached objects
// match a kind and a level, which never count, how a search below the top level is widened, the
// highest level of each kind and the notice for no match. Main thread only (the cache is).
//
// Points of attention:
// - Matches are a snapshot: the caller keeps the list and steps through it.
// - Forts of the two assault event types, and cached objects other than gather points, monsters
//   and forts, are never results.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <functional>
#include <optional>

#include "model/state/grid_vector.hpp"
#include "model/state/kingdoms_handler.hpp"
#include "model/state/map_cache_resource.hpp"
#include "platform/loop/routine.hpp"

namespace bluegray::map_search {

using Kind = MapCacheResource::ResourceType;
using Results = std::vector<std::shared_ptr<MapCacheResource>>;

inline constexpr const char* kGetMonsterRoute = "map.mapHandler.getMonster";

// KingdomGridHandler::GetAllResourcesOfType on `cache`: objects of the kind, at exactly `level`
// when it is above 0, in real kingdom `kingdomId` when it is above 0, nearest to the castle first.
Results GetAllResourcesOfType(const Results& cache, Kind kind, std::int32_t level, std::int32_t kingdomId);
void RemoveOccupiedTiles(Results& results);
// The search below the top level: every level from `level` up to below `maxLevel`, nearest to
// `mapCenter` first.
Results WidenedSearch(const Results& cache, Kind kind, std::int32_t level, std::int32_t maxLevel,
                      std::int32_t kingdomId, GridVector mapCenter);
// The highest level the slider offers for a kind.
std::int32_t GetMaxValueForMapRes(Kind kind);
// The "Notice" toast's text term when nothing matched.
std::string NoResultsTerm(Kind selected);
// The metric's name of a kind ("Coordinates" for the coordinates element).
std::string KindName(Kind kind);
// Whether the player stands in the super kingdom.
bool InSuperKingdom();
// The monster table the player's kingdom uses (KingdomsHandler::MonsterKingdomType).
std::int32_t MonsterKingdomType();
// The castle's level (0 without one).
std::int32_t CastleLevel();

// How long the monster request waits for its reply, in steps of 0.1 s.
inline constexpr double kGetMonsterWaitSeconds = 6;
// GameManager::GetMonster: asks the server for a monster of `level` near the castle and reports
// success (code 200) with the reply's position; a reply not come within 6 s is a failure.
Routine GetMonsterIEnum(std::int32_t level,
                        std::function<void(bool, std::optional<Coordinates>)> onCompletion);

}  // namespace bluegray::map_search

/*
 * Filters lists of cached map objects by kind, level and kingdom, and can ask the server for a
 * monster near the castle. An exact search is one pass of GetAllResourcesOfType; WidenedSearch
 * runs that pass with the level filter off, then cuts the levels, sorts again from the map centre
 * and finishes with RemoveOccupiedTiles. Result lists share ownership of the records, so a record
 * outlives its removal from the cache while a result still holds it. The player's kingdom, castle
 * and monster table are read from Game on each call, so no state is kept here.
 */
#include "map/tools/map_search.hpp"

#include <algorithm>

#include "core/net/request_manager.hpp"
#include "map/cache/map_cache_kinds.hpp"
#include "map/definitions/forts_handler.hpp"
#include "map/definitions/monsters.hpp"
#include "model/config/game_switcher_settings.hpp"
#include "model/state/building.hpp"
#include "model/state/game.hpp"
#include "model/state/kingdoms_handler.hpp"
#include "model/state/user.hpp"
#include "platform/log/log.hpp"

namespace bluegray::map_search {
namespace {

// The gathering kinds need both the right class and the right MapResourceType, GoldKvK and
// Monument go by MapResourceType alone, and monsters and forts go by class alone. Kinds without a
// case, such as Arena and Empty, match nothing.
bool SearchKindMatches(const MapCacheResource& record, Kind kind) {
    switch (kind) {
        case Kind::Stone:
        case Kind::Wood:
        case Kind::Iron:
        case Kind::Food:
        case Kind::Silver:
        case Kind::Wagon:
            return dynamic_cast<const GatherPointCacheResource*>(&record) != nullptr &&
                   record.MapResourceType == kind;
        case Kind::GoldKvK:
        case Kind::Monument:
            return record.MapResourceType == kind;
        case Kind::Monster:
            return dynamic_cast<const MonsterCacheResource*>(&record) != nullptr;
        case Kind::Fort:
            return dynamic_cast<const MonsterFortCacheResource*>(&record) != nullptr;
        default:
            return false;
    }
}

void SortSearchResults(Results& results, auto distance) {
    // The sort is stable, so records at equal distance keep the order they had before the call.
    std::stable_sort(results.begin(), results.end(),
                     [&distance](const auto& a, const auto& b) { return distance(*a) < distance(*b); });
}

}  // namespace

Results GetAllResourcesOfType(const Results& cache, Kind kind, std::int32_t level, std::int32_t kingdomId) {
    Results results;
    for (const auto& record : cache) {
        if (record == nullptr || !SearchKindMatches(*record, kind)) continue;
        if (level > 0 && record->Level != level) continue;
        // The grid position is turned into the real kingdom id only when a kingdom filter is set;
        // 0 or less accepts every kingdom.
        if (kingdomId > 0 && KingdomsHandler::GetRealKingdomId(record->GridPosition) != kingdomId) continue;
        results.push_back(record);
    }
    SortSearchResults(results, [](const MapCacheResource& r) { return r.DistanceToPlayer(); });
    return results;
}

// Erases in place and keeps the order of what remains. Forts are tested first, because their event
// type decides; other records stay if they are gather points or monsters.
void RemoveOccupiedTiles(Results& results) {
    std::erase_if(results, [](const std::shared_ptr<MapCacheResource>& record) {
        if (record == nullptr) return true;
        if (const auto* fort = dynamic_cast<const MonsterFortCacheResource*>(record.get())) {
            const auto type = static_cast<FortDetails::Type>(fort->Type);
            return type == FortDetails::Type::FortsAssaultHalloween ||
                   type == FortDetails::Type::FortsAssaultGeneric;
        }
        return dynamic_cast<const GatherPointCacheResource*>(record.get()) == nullptr &&
               dynamic_cast<const MonsterCacheResource*>(record.get()) == nullptr;
    });
}

Results WidenedSearch(const Results& cache, Kind kind, std::int32_t level, std::int32_t maxLevel,
                      std::int32_t kingdomId, GridVector mapCenter) {
    // Level -1 switches the exact level test off. Null records are already gone after this call,
    // so the lambdas below can dereference freely.
    Results results = GetAllResourcesOfType(cache, kind, -1, kingdomId);
    // With level 3 and maxLevel 6, records of levels 3, 4 and 5 stay, while 1, 2 and 6 are erased.
    std::erase_if(results,
                  [level, maxLevel](const auto& r) { return r->Level < level || r->Level == maxLevel; });
    // This replaces the order by distance to the player; that order now only breaks ties between
    // records equally far from mapCenter.
    SortSearchResults(results,
                      [mapCenter](const MapCacheResource& r) { return r.DistanceToPosition(mapCenter); });
    RemoveOccupiedTiles(results);
    return results;
}

std::int32_t GetMaxValueForMapRes(Kind kind) {
    using ZOLT::GameSwitcher::GameSwitcherSettings;
    if (kind == Kind::Fort) return GameSwitcherSettings::IsBrv() || GameSwitcherSettings::IsDsk() ? 4 : 5;
    if (kind == Kind::Monster) {
        const auto& monsters = Game::Instance().Monsters;
        // Without a loaded monster table the maximum is 0.
        return monsters ? monsters->MaxMonsterLevel(MonsterKingdomType()) : 0;
    }
    return 6;
}

std::string NoResultsTerm(Kind selected) {
    switch (selected) {
        case Kind::Arena:
            return "EnterValidCoordinates";
        case Kind::Fort:
            return "SearchMapNoResultsMonsterForts";
        case Kind::Monster:
            return "SearchMapNoResultsMonsters";
        default:
            return "SearchMapNoResultsResourceTiles";
    }
}

std::string KindName(Kind kind) {
    switch (kind) {
        case Kind::Empty:
            return "Empty";
        case Kind::Stone:
            return "Stone";
        case Kind::Wood:
            return "Wood";
        case Kind::Iron:
            return "Iron";
        case Kind::Food:
            return "Food";
        case Kind::Silver:
            return "Silver";
        case Kind::GoldKvK:
            return "GoldKvK";
        case Kind::Arena:
            return "Coordinates";
        case Kind::Monster:
            return "Monster";
        case Kind::Fort:
            return "Fort";
        case Kind::Monument:
            return "Monument";
        case Kind::Wagon:
            return "Wagon";
    }
    // Reached only by a value outside the cases above, which is named by its number.
    return std::to_string(static_cast<std::int32_t>(kind));
}

// False as well while the user or the super kingdom is not loaded, so MonsterKingdomType then
// answers Normal.
bool InSuperKingdom() {
    const Game& game = Game::Instance();
    return game.m_User != nullptr && game.SuperKingdom != nullptr &&
           game.m_User->KingdomId == game.SuperKingdom->RealKingdomID;
}

std::int32_t MonsterKingdomType() {
    return static_cast<std::int32_t>(InSuperKingdom() ? KingdomsHandler::MonsterKingdomType::Super
                                                      : KingdomsHandler::MonsterKingdomType::Normal);
}

std::int32_t CastleLevel() {
    for (const auto& building : Game::Instance().m_Buildings) {
        if (building && building->Type() == 1) return building->Level();
    }
    return 0;
}

Routine GetMonsterIEnum(std::int32_t level,
                        std::function<void(bool, std::optional<Coordinates>)> onCompletion) {
    // The slot is shared with the reply callback, so a reply that comes after the wait has ended
    // still writes to live memory.
    auto reply = std::make_shared<std::optional<Response>>();
    JsonObject body;
    body["level"] = level;
    try {
        RequestManager::Instance().Request(kGetMonsterRoute, body,
                                           [reply](Response response) { *reply = std::move(response); });
    } catch (const std::exception& error) {
        log::Warn("[map] the monster request could not be sent: {}", error.what());
    }
    double waited = 0;
    // Any reply ends the wait, whatever its code. The time limit is tested before each pause, so
    // the last step leaves at once.
    while (!reply->has_value()) {
        waited += 0.1;
        if (waited >= kGetMonsterWaitSeconds) break;
        co_await WaitSeconds(0.1);
    }
    const bool success = reply->has_value() && (*reply)->Code() == Response::OK;
    if (!success)
        log::Warn("[map] no monster was placed near the castle ({})",
                  reply->has_value() ? (*reply)->Code() : 0);
    // Both outcomes arrive here, and coordinates are built from the message only after an OK
    // reply; a failure passes false and nullopt.
    if (onCompletion)
        onCompletion(success,
                     success ? std::optional<Coordinates>(Coordinates((*reply)->Message())) : std::nullopt);
}

}  // namespace bluegray::map_search

/*
 * Fills the JSON bodies of the city's building requests and hands them with their routes to the
 * RequestManager. The functions that name a tile check it first and, below 0, return a routine
 * that only logs, so a caller awaits both outcomes in the same way. The sending functions are not
 * coroutines themselves: each builds its body during the call and returns the routine to be
 * awaited.
 */
#include "city/construction/building_requests.hpp"

#include "core/net/request_manager.hpp"
#include "platform/log/log.hpp"

namespace bluegray {
namespace {

// A tile below 0 names no tile: the request is not sent and the response keeps code 0, which
// every caller reads as a refusal.
Routine RefusedTile(const char* route, std::int32_t tileId) {
    // The coroutine keeps route as a bare pointer, which holds because its callers pass the
    // class's static constants.
    log::Error("[city] {} for tile {}: no such tile; nothing sent", route, tileId);
    co_return;
}

}  // namespace

JsonObject BuildingRequests::CreateBuildingBody(std::int32_t tileId, std::int32_t buildingTypeId,
                                                std::int32_t index) {
    JsonObject body;
    body["tile_id"] = tileId;
    body["type_id"] = buildingTypeId;
    body["slot"] = index;
    return body;
}

JsonObject BuildingRequests::InstantBuildBody(std::int32_t tileId, std::int32_t buildingTypeId,
                                              std::int32_t level, std::int32_t realTime, bool isFree) {
    JsonObject body;
    body["tile_id"] = tileId;
    body["type_id"] = buildingTypeId;
    body["level"] = level;
    body["realTime"] = realTime;
    // Without isFree the key is left out and not sent as 0: the body then has four keys, and five
    // with it.
    if (isFree) body["isFree"] = 1;
    return body;
}

JsonObject BuildingRequests::InstantDemolishBody(std::int32_t tileId) {
    JsonObject body;
    // This body spells its key tileId while the two build bodies use tile_id, so the spelling must
    // not be made uniform on this side alone.
    body["tileId"] = tileId;
    return body;
}

JsonObject BuildingRequests::UseCastleSkinBody(const std::optional<std::string>& itemId) {
    JsonObject body;
    if (itemId) body["itemId"] = *itemId;
    return body;
}

Routine BuildingRequests::CreateBuilding(Response& response, std::int32_t tileId, std::int32_t buildingTypeId,
                                         std::int32_t index) {
    if (tileId < 0) return RefusedTile(StartUpgradeRoute, tileId);
    return RequestManager::Instance().Send(StartUpgradeRoute,
                                           CreateBuildingBody(tileId, buildingTypeId, index), response);
}

Routine BuildingRequests::InstantBuild(Response& response, std::int32_t tileId, std::int32_t buildingTypeId,
                                       std::int32_t level, std::int32_t realTime, bool isFree) {
    if (tileId < 0) return RefusedTile(InstantBuildRoute, tileId);
    return RequestManager::Instance().Send(
        InstantBuildRoute, InstantBuildBody(tileId, buildingTypeId, level, realTime, isFree), response);
}

Routine BuildingRequests::InstantDemolish(std::int32_t tileId, Response& response) {
    if (tileId < 0) return RefusedTile(InstantDemolishRoute, tileId);
    return RequestManager::Instance().Send(InstantDemolishRoute, InstantDemolishBody(tileId), response);
}

Routine BuildingRequests::UseCastleSkin(std::optional<std::string> itemId, Response& response) {
    return RequestManager::Instance().Send(UseSkinRoute, UseCastleSkinBody(itemId), response);
}

}  // namespace bluegray

// The four requests that change the city's buildings, with their exact bodies (keys in this order,
// numbers as JSON numbers):
//   "city.cityHandler.startUpgrade"    {"tile_id", "type_id", "slot"}
//   "city.cityHandler.instantBuild"    {"tile_id", "type_id", "level", "realTime"} and "isFree": 1 only
//                                      for a free completion
//   "city.cityHandler.instantDemolish" {"tileId"}
//   "city.cityHandler.useSkin"         {"itemId": text}, or {} without an item
// Each is a frame-stepped routine that fills the caller's Response (which must outlive it) and ends
// when the reply has come, or with code 0 when there is no connection or it ended first. A tile
// below 0 sends nothing (logged) and leaves code 0.
// Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/net/response.hpp"
#include "platform/json/json.hpp"
#include "platform/loop/routine.hpp"

namespace bluegray {

class BuildingRequests {
  public:
    static constexpr const char* StartUpgradeRoute = "city.cityHandler.startUpgrade";
    static constexpr const char* InstantBuildRoute = "city.cityHandler.instantBuild";
    static constexpr const char* InstantDemolishRoute = "city.cityHandler.instantDemolish";
    static constexpr const char* UseSkinRoute = "city.cityHandler.useSkin";

    static JsonObject CreateBuildingBody(std::int32_t tileId, std::int32_t buildingTypeId,
                                         std::int32_t index);
    static JsonObject InstantBuildBody(std::int32_t tileId, std::int32_t buildingTypeId, std::int32_t level,
                                       std::int32_t realTime, bool isFree);
    static JsonObject InstantDemolishBody(std::int32_t tileId);
    static JsonObject UseCastleSkinBody(const std::optional<std::string>& itemId);

    static Routine CreateBuilding(Response& response, std::int32_t tileId, std::int32_t buildingTypeId,
                                  std::int32_t index);
    static Routine InstantBuild(Response& response, std::int32_t tileId, std::int32_t buildingTypeId,
                                std::int32_t level, std::int32_t realTime, bool isFree);
    static Routine InstantDemolish(std::int32_t tileId, Response& response);
    static Routine UseCastleSkin(std::optional<std::string> itemId, Response& response);
};

}  // namespace bluegray

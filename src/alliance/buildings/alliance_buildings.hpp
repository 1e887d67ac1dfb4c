// The alliance's buildings on the kingdom map (the resource centre: a gathering site with a reserve
// of one resource that ends at a fixed time) and the members gathering at it or marching to it: the
// records read from the server's replies and the requests that fetch them or recall the player's
// alliance gathering. Main thread only (the replies are read where the routine continues).
//
// Points of attention:
// - Only code 200 is read; any other code (0 after a lost connection included) shows the error
//   toast and yields an empty list.
// - A centre record without "finishAt" is an alliance without a centre: an inactive building.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/state/kingdoms_handler.hpp"
#include "platform/json/json.hpp"
#include "platform/loop/task.hpp"

namespace bluegray {

enum class AllianceBuildingType : std::int32_t { ResourceCenter = 0 };
enum class AllianceBuildingUserStatus : std::int32_t { Active = 0, Marching = 1, Joined = 2 };

class AllianceBuilding {
  public:
    AllianceBuilding(const JsonNode& json, AllianceBuildingType buildingType);

    std::uint32_t FinishAt = 0;
    std::int32_t AmountLeft = 0;
    std::optional<Coordinates> Coordinates_;
    std::int32_t ResourceType = 0;
    AllianceBuildingType BuildingType = AllianceBuildingType::ResourceCenter;
    bool IsActive = false;
    AllianceBuildingUserStatus Status = AllianceBuildingUserStatus::Active;

    // The map sprite by the resource type; empty for an unknown one.
    std::string GetSpriteName() const;
};

struct ResourceCenterMember {
    ResourceCenterMember() = default;
    explicit ResourceCenterMember(const JsonNode& json);

    std::uint32_t UserId = 0;
    std::string UserName;
    std::string CountryCode;
    std::uint32_t TroopCount = 0;
    std::uint32_t Speed = 0;
    std::uint32_t StartedAt = 0;
    std::uint32_t FinishAt = 0;
    std::uint32_t FinalLoad = 0;
    std::uint32_t MarchId = 0;
};

namespace alliance_buildings {

inline constexpr const char* GetAllianceBuildingsRoute = "city.allianceHandler.getAllianceBuildings";
inline constexpr const char* GetAllianceGatheringsRoute = "city.allianceHandler.getAllianceGatherings";
inline constexpr const char* StopAllianceGatheringRoute = "city.allianceHandler.stopAllianceGathering";

// The records of a buildings reply's message: the centre when "resourceCenter" is there.
std::vector<std::shared_ptr<AllianceBuilding>> ReadBuildings(const JsonNode& message);
// The gatherers ("allianceGatherings") first, then the marches on the way ("incomingMarches").
std::vector<ResourceCenterMember> ReadGatherings(const JsonNode& message);

Task<std::vector<std::shared_ptr<AllianceBuilding>>> GetAllianceBuildings();
Task<std::vector<ResourceCenterMember>> GetAllianceGatherings();
// Started and forgotten: the march home and the end of the gathering come by push.
void RecallAllianceGather();

}  // namespace alliance_buildings
}  // namespace bluegray

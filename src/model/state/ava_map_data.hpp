// The alliance-versus-alliance battlefield as the map, the marches and the event read it: the
// building kinds and their scoring rules (AvABuildingRequirement), the buildings with their
// occupation bonuses and extra teleports (AvABuilding), the arena and starting zones (AvAMapData),
// and the battlefield tile tests of the kingdom map (AvAMapHandler).
//
// Points of attention:
// - A battlefield kingdom has a real id above 511; buildings use in-kingdom positions, the starting
//   zones world grid positions.
// - A zone covers x from its corner to corner + width - 1 and y from its corner to corner + height,
//   as the server draws it; the arena test is strict, the zone test inclusive.
// - Every key is optional: missing values read as 0, empty maps, or absent bonuses and zones.
// Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/state/grid_vector.hpp"
#include "model/state/kingdoms_handler.hpp"
#include "platform/json/json.hpp"

namespace bluegray {

enum class AvABuildingType : std::int32_t {
    TownHall = 27,
    Stables = 28,
    Saloon = 29,
    BlockHouse = 30,
    Bank = 31,
    GeneralStore = 32,
    TrainStation = 33,
    BlacksmithWagon = 34,
};
// The type whose name is exactly `name`; none for any other text.
std::optional<AvABuildingType> AvABuildingTypeFromName(std::string_view name);

// The scoring rule of one building kind (the event's "howToEarnPoints"."buildings").
class AvABuildingRequirement {
  public:
    AvABuildingRequirement(AvABuildingType type, const JsonNode& json);
    AvABuildingType BuildingType;
    std::uint32_t PointPerMinute = 0;
    std::uint32_t FirstOccupationBonus = 0;  // ten minutes' points when the first occupation pays
    std::uint32_t TroopsRequired = 0;
    std::uint32_t MaxPoints = 0;
};

struct AvABuildingBonuses {
    explicit AvABuildingBonuses(const JsonNode& json);
    // Keyed by the sub-object's name and the bonus with its first letter upper-cased
    // ("occupationAttack").
    std::map<std::string, std::int32_t> FirstOccupation;
    std::map<std::string, std::int32_t> Occupation;
    std::map<std::string, std::int32_t> SuccessiveOccupation;
};

struct AvABuildingTeleports {
    explicit AvABuildingTeleports(const JsonNode& json);
    std::uint32_t FirstOccupation = 0;
    std::uint32_t Occupation = 0;
    std::uint32_t SuccessiveOccupation = 0;
};

// All buildings of one kind.
struct AvABuilding {
    AvABuilding(AvABuildingType type, const JsonNode& json);
    AvABuildingType BuildingType;
    std::uint32_t Amount = 0;
    std::uint32_t Size = 0;  // tiles within Size - 1 of a position belong to the building
    std::uint32_t ShieldTimer = 0;
    std::vector<bluegray::Coordinates> Coordinates;  // in-kingdom positions, one per building
    std::optional<AvABuildingBonuses> Bonuses;
    std::optional<AvABuildingTeleports> Teleports;
    std::uint32_t SpawnTimer = 0;
};

struct AvAMapData {
    // From the event's "mapData" and the battlefield kingdom (0 until known: no zones).
    AvAMapData(const JsonNode& json, std::uint32_t kingdomId);

    std::uint32_t TeleportTimers = 0;
    std::uint32_t MaxTeleports = 0;
    std::uint32_t Width = 0;                                  // half-width of the arena
    std::uint32_t Height = 0;                                 // half-height of the arena
    std::optional<std::vector<GridVector>> TopZoneCoords;     // four world grid corners
    std::optional<std::vector<GridVector>> BottomZoneCoords;  // four world grid corners
    float XMin = 0, XMax = 0, YMin = 0, YMax = 0;             // the arena, in-kingdom positions
    std::uint32_t BattlefieldEndNotification = 300;

    // The arena around the kingdom's middle (256, 512).
    void CalculateCorners();
};

// The kingdom map's battlefield tests (they read Game::AvAEvent).
class AvAMapHandler {
  public:
    static constexpr std::int32_t kLastOrdinaryKingdom = 511;
    static bool IsAvAKingdom(GridVector gridPosition);
    static bool IsAvAKingdom(std::int32_t kingdomId) { return kingdomId > kLastOrdinaryKingdom; }
    // Inside the arena of the event's map data (strict bounds); false without either.
    static bool TileInsideAvAArena(GridVector tileCoordinates);
    // Inside the opponent's starting zone: the top zone for zone position 1, else the bottom one.
    static bool TileInsideStartingZone(GridVector tileCoordinates);
};

}  // namespace bluegray

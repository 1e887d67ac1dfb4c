/*
 * Turns the event's JSON into building rules, bonuses and battlefield geometry, then answers the
 * kingdom map's tile questions from that geometry. The constructors read each value on its own and
 * leave optional parts unset when their object is missing. The arena is kept in in-kingdom
 * positions and the starting zones in world grid positions, so the arena test converts its tile
 * first and the zone test does not. Both tile tests look up the event in Game on each call and
 * answer false while it has no map data.
 */
#include "model/state/ava_map_data.hpp"

#include <array>
#include <cctype>
#include <utility>

#include "model/config/tolerant_json.hpp"
#include "model/state/ava_event.hpp"
#include "model/state/game.hpp"

namespace bluegray {
namespace {

namespace tj = tolerant_json;

constexpr float kKingdomMiddleX = 256.0f;
constexpr float kKingdomMiddleY = 512.0f;

std::uint32_t MapUInt(const JsonNode& json, std::string_view key) {
    return tj::UInt(tj::Member(json, key), key);
}

// An empty text stays empty. The cast to unsigned char matters because std::toupper is undefined
// for negative char values.
std::string UpperFirst(std::string_view text) {
    std::string out(text);
    if (!out.empty()) out[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[0])));
    return out;
}

// The group name becomes the key's prefix: "attack" in "perMinute" is stored as "perMinuteAttack".
// Keys that differ only in the case of their first letter share one entry, and the later one wins.
// A group that is not an object leaves the map as it was.
void ReadBonusGroup(const JsonNode& json, std::string_view group, std::map<std::string, std::int32_t>& into) {
    const JsonNode* object = tj::Member(json, group);
    if (object == nullptr || !object->is_object()) return;
    for (const auto& [key, value] : object->as_object())
        into[std::string(group) + UpperFirst(key)] = tj::Int(&value, key);
}

}  // namespace

std::optional<AvABuildingType> AvABuildingTypeFromName(std::string_view name) {
    // A new kind needs both a row and a larger size here; a size without its row would leave an
    // empty name that matches an empty text.
    static constexpr std::array<std::pair<std::string_view, AvABuildingType>, 8> kNames{{
        {"TownHall", AvABuildingType::TownHall},
        {"Stables", AvABuildingType::Stables},
        {"Saloon", AvABuildingType::Saloon},
        {"BlockHouse", AvABuildingType::BlockHouse},
        {"Bank", AvABuildingType::Bank},
        {"GeneralStore", AvABuildingType::GeneralStore},
        {"TrainStation", AvABuildingType::TrainStation},
        {"BlacksmithWagon", AvABuildingType::BlacksmithWagon},
    }};
    for (const auto& [member, type] : kNames) {
        if (member == name) return type;
    }
    return std::nullopt;
}

AvABuildingRequirement::AvABuildingRequirement(AvABuildingType type, const JsonNode& json)
    : BuildingType(type) {
    PointPerMinute = MapUInt(json, "occupationPointsPerMinute");
    // Needs PointPerMinute from the line before: 30 points a minute give a bonus of 300, or 0 when
    // the flag is off.
    FirstOccupationBonus = tj::Bool(tj::Member(json, "firstOccupationBonus")) ? PointPerMinute * 10 : 0;
    TroopsRequired = MapUInt(json, "troopsRequired");
    MaxPoints = MapUInt(json, "maxPoints");
}

AvABuildingBonuses::AvABuildingBonuses(const JsonNode& json) {
    ReadBonusGroup(json, "firstOccupation", FirstOccupation);
    ReadBonusGroup(json, "occupation", Occupation);
    // The JSON calls this group "perMinute", and its entries keep that prefix although the field
    // is named SuccessiveOccupation.
    ReadBonusGroup(json, "perMinute", SuccessiveOccupation);
}

AvABuildingTeleports::AvABuildingTeleports(const JsonNode& json) {
    FirstOccupation = MapUInt(json, "firstOccupation");
    Occupation = MapUInt(json, "occupation");
    SuccessiveOccupation = MapUInt(json, "perMinute");
}

AvABuilding::AvABuilding(AvABuildingType type, const JsonNode& json) : BuildingType(type) {
    Amount = MapUInt(json, "amount");
    Size = MapUInt(json, "size");
    ShieldTimer = MapUInt(json, "shieldTimer");
    if (const JsonNode* list = tj::Member(json, "coordinates"); list && list->is_array())
        for (const JsonNode& position : list->as_array()) Coordinates.emplace_back(position);
    // An empty object still sets Bonuses, with three empty maps; only a missing or non-object
    // value leaves it unset. Teleports below follows the same rule.
    if (const JsonNode* bonuses = tj::Member(json, "buildingBonuses"); bonuses && bonuses->is_object())
        Bonuses.emplace(*bonuses);
    if (const JsonNode* teleports = tj::Member(json, "extraTeleports"); teleports && teleports->is_object())
        Teleports.emplace(*teleports);
    SpawnTimer = MapUInt(json, "spawnTimer");
}

AvAMapData::AvAMapData(const JsonNode& json, std::uint32_t kingdomId) {
    TeleportTimers = MapUInt(json, "teleportTimers");
    MaxTeleports = MapUInt(json, "maxTeleports");
    Width = MapUInt(json, "width");
    Height = MapUInt(json, "height");
    // Read only when the key is present, so that the default of 300 survives a missing key instead
    // of becoming 0.
    if (const JsonNode* notice = tj::Member(json, "battleEndNotification"))
        BattlefieldEndNotification = tj::UInt(notice, "battleEndNotification");
    // Must follow Width and Height, and comes before the early return so that the arena is set
    // even when the zones are not.
    CalculateCorners();
    const JsonNode* start = tj::Member(json, "startingLocation");
    if (kingdomId == 0 || start == nullptr || !start->is_object()) return;
    const float w = tj::Byte(tj::Member(*start, "width"), "width");
    const float h = tj::Byte(tj::Member(*start, "height"), "height");
    // Corners run (x, y), right, opposite, then (x, y + h), and TileInsideStartingZone depends on
    // this order. A corner at (200, 400) with width 10 and height 20 gives (200, 400), (209, 400),
    // (209, 420) and (200, 420), each then converted to the world grid. A missing key falls back
    // to default coordinates, so the zone still gets four corners.
    const auto zone = [&](const char* key) {
        std::vector<GridVector> corners;
        const JsonNode* at = tj::Member(*start, key);
        const Coordinates corner = at != nullptr ? Coordinates(*at) : Coordinates();
        const auto x = static_cast<float>(corner.X);
        const auto y = static_cast<float>(corner.Y);
        const auto k = static_cast<std::int32_t>(kingdomId);
        for (const GridVector& local :
             {GridVector{x, y}, GridVector{x + w - 1, y}, GridVector{x + w - 1, y + h}, GridVector{x, y + h}})
            corners.push_back(KingdomsHandler::GetGridPositionFromRealKingdom(local.x, local.y, k));
        return corners;
    };
    TopZoneCoords = zone("top");
    BottomZoneCoords = zone("bottom");
}

// Width and Height reach out to both sides of the middle: 100 and 200 give x from 156 to 356 and y
// from 312 to 712.
void AvAMapData::CalculateCorners() {
    XMin = kKingdomMiddleX - static_cast<float>(Width);
    XMax = kKingdomMiddleX + static_cast<float>(Width);
    YMin = kKingdomMiddleY - static_cast<float>(Height);
    YMax = kKingdomMiddleY + static_cast<float>(Height);
}

bool AvAMapHandler::IsAvAKingdom(GridVector gridPosition) {
    return IsAvAKingdom(KingdomsHandler::GetRealKingdomId(gridPosition));
}

bool AvAMapHandler::TileInsideAvAArena(GridVector tileCoordinates) {
    const auto& event = Game::Instance().AvAEvent;
    if (!event || !event->MapData) return false;
    const AvAMapData& map = *event->MapData;
    // The arena bounds are in-kingdom positions, so the world tile is converted before it is
    // compared.
    const GridVector at = KingdomsHandler::GetDisplayGridPosition(tileCoordinates);
    return map.XMin < at.x && at.x < map.XMax && map.YMin < at.y && at.y < map.YMax;
}

bool AvAMapHandler::TileInsideStartingZone(GridVector tileCoordinates) {
    const auto& event = Game::Instance().AvAEvent;
    if (!event || !event->MapData) return false;
    const auto& zone =
        event->ZonePosition == 1 ? event->MapData->TopZoneCoords : event->MapData->BottomZoneCoords;
    // Zones are unset while the kingdom id is 0 or the start object is missing; the size check
    // protects the index 3 below.
    if (!zone || zone->size() < 4) return false;
    const auto& c = *zone;
    // Corners 0 and 1 bound x, corners 0 and 3 bound y; corner 2 adds nothing.
    return c[0].x <= tileCoordinates.x && tileCoordinates.x <= c[1].x && c[0].y <= tileCoordinates.y &&
           tileCoordinates.y <= c[3].y;
}

}  // namespace bluegray

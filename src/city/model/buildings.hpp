// The seventeen building kinds, the factory that makes the object of a type id, and the two small
// records built around a type id (a build menu entry and the tile, type and level of a finished
// building). A kind differs from another only in constant properties (type id, string id, the
// produced resource) and in the term keys of its texts, which are looked up on every read so that
// they follow the current language. The castle also describes the city's economy.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "city/model/buildings_types.hpp"
#include "model/state/building.hpp"
#include "platform/json/json.hpp"

namespace bluegray {

// What every kind answers from its row of the kind table.
class BuildingKind : public Building {
  public:
    bool IsResourceType() const override { return ResourceType() != 0; }
    std::int32_t ResourceType() const override { return BuildingsTypes::ResourceOf(_type); }
    std::int32_t Type() const override { return _type; }
    std::string Name() const override { return BuildingsTypes::Name(_type); }
    std::string LongDescription() const override { return BuildingsTypes::LongDescription(_type); }
    std::string HelpTip() const override { return BuildingsTypes::HelpTip(_type); }
    std::string StringId() const override { return std::string(BuildingsTypes::stringId()[_type]); }

    // 50 x (level x (level + 1) / 2) in 32-bit integers, the division truncating.
    std::int32_t GetProduction() const;

  protected:
    BuildingKind(std::int32_t type, std::int32_t tile) : Building(type, tile) {}
};

class Castle final : public BuildingKind {
  public:
    explicit Castle(std::int32_t tile) : BuildingKind(BuildingsTypes::CASTLE, tile) {}
    // The production and capacity of wood, stone, ore, food and silver of the player's model.
    std::string GetDetails() const;
};

#define BLUEGRAY_BUILDING_KIND(Class, Constant)                                             \
    class Class final : public BuildingKind {                                               \
      public:                                                                               \
        explicit Class(std::int32_t tile) : BuildingKind(BuildingsTypes::Constant, tile) {} \
    }

BLUEGRAY_BUILDING_KIND(Walls, WALLS);
BLUEGRAY_BUILDING_KIND(PrisonCamp, PRISON_CAMP);
BLUEGRAY_BUILDING_KIND(Storehouse, STOREHOUSE);
BLUEGRAY_BUILDING_KIND(House, HOUSE);
BLUEGRAY_BUILDING_KIND(Farm, FARM);
BLUEGRAY_BUILDING_KIND(LumberCamp, LUMBER_CAMP);
BLUEGRAY_BUILDING_KIND(IronMine, IRON_MINE);
BLUEGRAY_BUILDING_KIND(Quarry, QUARRY);
BLUEGRAY_BUILDING_KIND(Barracks, BARRACKS);
BLUEGRAY_BUILDING_KIND(University, UNIVERSITY);
BLUEGRAY_BUILDING_KIND(Hospital, HOSPITAL);
BLUEGRAY_BUILDING_KIND(Watchtower, WATCHTOWER);
BLUEGRAY_BUILDING_KIND(Marketplace, MARKETPLACE);
BLUEGRAY_BUILDING_KIND(GoldMine, GOLD_MINE);
BLUEGRAY_BUILDING_KIND(Embassy, EMBASSY);
BLUEGRAY_BUILDING_KIND(HallOfWar, HALL_OF_WAR);

#undef BLUEGRAY_BUILDING_KIND

class BuildingFactory {
  public:
    // A new building of the kind on `tile`, level 0. A number that is no kind (outside 1 to 17)
    // logs "Building type does not exist." and gives a castle on that tile.
    static std::shared_ptr<Building> make(std::int32_t type, std::int32_t tile);
};

class ConstructBuildingMenuEntry {
  public:
    explicit ConstructBuildingMenuEntry(std::int32_t buildingType) : m_BuildingType(buildingType) {}
    std::int32_t BuildingType() const { return m_BuildingType; }

  private:
    std::int32_t m_BuildingType = 0;
};

// One finished building of the all-buildings-finished push: [tile id, type id, level]. A node that
// is not an array, or a missing element, leaves its field 0; elements after the third are ignored.
struct UpgradeBuildingData {
    UpgradeBuildingData() = default;
    explicit UpgradeBuildingData(const JsonNode* node);
    std::int32_t TileId = 0;
    std::int32_t TypeId = 0;
    std::int32_t Level = 0;
};

}  // namespace bluegray

// What the interface, the controller and the item uses ask of the city: its view object, its tiles
// and building slots, its indicators, the highlight of a tile, the buildings a research level
// needs, and a building's picture name. Provided by the city subsystem; without it there is no city view, no
// tile and no requirement. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace bluegray {

class SceneObject;
class Building;

class CityPort {
  public:
    virtual ~CityPort() = default;

    // The city view's scene object once it exists.
    virtual SceneObject* FindCityView() const { return nullptr; }
    // The city view is visible.
    virtual bool IsCityViewVisible() const { return false; }
    // The city's tile objects and one building slot per tile, as the city view holds them.
    virtual std::vector<SceneObject*> CityTiles() const { return {}; }
    virtual std::vector<std::shared_ptr<Building>> CityBuildings() const { return {}; }
    // Marks the tile component found in `tile` (or its children) empty.
    virtual void MarkCityTileEmpty(SceneObject& /*tile*/) {}
    virtual void SetUpgradeArrowsForAvailableUpgrade() {}
    virtual void SetPrisonCampIndicator() {}
    // The rally marker on the hall of war: shown while either rally table holds a rally.
    virtual void SetRallyIndicator() {}
    // The garrison marker on the embassy: shown while reinforcements stand in the city.
    virtual void SetGarrisonIndicator() {}
    // Highlights the city tile, its building scaled up when `scaleBuilding`.
    virtual void HighlightTile(std::int32_t /*tileId*/, bool /*scaleBuilding*/) {}
    // The buildings (type and level) that a level of a research type needs, in the requirement
    // table's order; none without the city's requirement tables.
    virtual std::vector<std::pair<std::int32_t, std::int32_t>> ResearchBuildingsNeeded(
        std::int32_t /*researchType*/, std::int32_t /*level*/) const {
        return {};
    }
    // The city-map sprite name of a building type at a level (GameManager::GetBuildingSpriteName);
    // empty for a number that is no building type.
    virtual std::string BuildingSpriteName(std::int32_t /*type*/, std::int32_t /*level*/) const { return {}; }
    // Closes every screen and shows the details window of the city's building of that type; false
    // when the city has none.
    virtual bool OpenBuildingDetails(std::int32_t /*type*/) { return false; }
};

}  // namespace bluegray

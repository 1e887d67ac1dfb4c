// The city's answers to what the interface and the controller ask of it (CityPort): the city
// view's object and visibility, its tiles and the buildings shown on them, emptying a tile and the
// indicators, the highlight of a tile, the buildings a research level needs and a building's
// picture name. Main thread only.
#pragma once

#include "ui/ports/city_port.hpp"

namespace bluegray {

class CityPortProvider : public CityPort {
  public:
    SceneObject* FindCityView() const override;
    bool IsCityViewVisible() const override;
    std::vector<SceneObject*> CityTiles() const override;
    std::vector<std::shared_ptr<Building>> CityBuildings() const override;
    void MarkCityTileEmpty(SceneObject& tile) override;
    void SetUpgradeArrowsForAvailableUpgrade() override;
    void SetPrisonCampIndicator() override;
    void SetRallyIndicator() override;
    void SetGarrisonIndicator() override;
    void HighlightTile(std::int32_t tileId, bool scaleBuilding) override;
    std::vector<std::pair<std::int32_t, std::int32_t>> ResearchBuildingsNeeded(
        std::int32_t researchType, std::int32_t level) const override;
    std::string BuildingSpriteName(std::int32_t type, std::int32_t level) const override;
    bool OpenBuildingDetails(std::int32_t type) override;
};

}  // namespace bluegray

/*
 * Answers the CityPort calls by passing each one on to the live city view, the building
 * indicators, the game's requirements or the building details window. The provider keeps no state:
 * methods that need the view look it up again on each call, so they also work while there is no
 * city, with a null, false or empty answer or no effect at all.
 */
#include "city/view/city_port_provider.hpp"

#include "city/model/buildings_types.hpp"
#include "city/model/requirements.hpp"
#include "city/ui/ui_window_building_details.hpp"
#include "city/view/building_indicators.hpp"
#include "city/view/city_view.hpp"
#include "city/view/ui_city_tile_component.hpp"
#include "model/state/game.hpp"
#include "platform/scene/scene_object.hpp"

namespace bluegray {

SceneObject* CityPortProvider::FindCityView() const {
    CityView* view = CityView::Current();
    return view != nullptr ? &view->Object() : nullptr;
}

bool CityPortProvider::IsCityViewVisible() const {
    CityView* view = CityView::Current();
    return view != nullptr && view->IsVisible();
}

std::vector<SceneObject*> CityPortProvider::CityTiles() const {
    std::vector<SceneObject*> tiles;
    if (CityView* view = CityView::Current()) {
        // A tile whose object is gone still gets its entry, so position n in the result stays tile
        // n.
        for (const auto& tile : view->CityTiles) tiles.push_back(tile.Get());
    }
    return tiles;
}

std::vector<std::shared_ptr<Building>> CityPortProvider::CityBuildings() const {
    // One slot per tile, empty until the player's data fills them.
    return std::vector<std::shared_ptr<Building>>(CityView::TileCount);
}

void CityPortProvider::MarkCityTileEmpty(SceneObject& tile) {
    // The tile's own component is preferred. Its children are searched only when it has none, and
    // an object with neither is left as it is.
    if (auto* component = tile.GetComponent<UICityTileComponent>()) {
        component->SetTileEmpty();
    } else if (auto* child = tile.GetComponentInChildren<UICityTileComponent>(true)) {
        child->SetTileEmpty();
    }
}

void CityPortProvider::SetUpgradeArrowsForAvailableUpgrade() {
    building_indicators::SetUpgradeArrowsForAvailableUpgrade();
}

void CityPortProvider::SetPrisonCampIndicator() {
    building_indicators::SetPrisonCampIndicator();
}

void CityPortProvider::SetRallyIndicator() {
    building_indicators::SetRallyIndicator();
}

void CityPortProvider::SetGarrisonIndicator() {
    building_indicators::SetGarrisonIndicator();
}

void CityPortProvider::HighlightTile(std::int32_t tileId, bool scaleBuilding) {
    if (CityView* view = CityView::Current()) view->HighlightTile(tileId, scaleBuilding);
}

std::vector<std::pair<std::int32_t, std::int32_t>> CityPortProvider::ResearchBuildingsNeeded(
    std::int32_t researchType, std::int32_t level) const {
    std::vector<std::pair<std::int32_t, std::int32_t>> needed;
    const auto& requirements = Game::Instance().m_Requirements;
    // An empty list therefore means either that the requirements are not there or that nothing is
    // needed; the caller cannot tell which.
    if (!requirements) return needed;
    const auto buildings =
        requirements->GetBuildingsNeeded(Requirements::RequirementType::Research, researchType, level);
    if (buildings) needed.assign(buildings->begin(), buildings->end());
    return needed;
}

std::string CityPortProvider::BuildingSpriteName(std::int32_t type, std::int32_t level) const {
    // The type is checked before the lookup, so an unknown type gives an empty name.
    return BuildingsTypes::IsType(type) ? building_indicators::GetBuildingSpriteName(type, level)
                                        : std::string();
}

bool CityPortProvider::OpenBuildingDetails(std::int32_t type) {
    // An unknown type answers false before any window is asked to open.
    return BuildingsTypes::IsType(type) &&
           UIWindowBuildingDetails::OpenOnContent(UIWindowBuildingDetails::GetBuildingType(type));
}

}  // namespace bluegray

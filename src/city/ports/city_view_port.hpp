// What the HUD asks of the city view: the level of the building the view shows for a kind, the
// watchtower's warning on its tile, showing or hiding the view, whether any building can still go up
// a level, and the highlight of a building a quest asks for. Provided by the city; without it there
// is no city view: no level, no building to raise, and nothing to mark, show or highlight. Main
// thread only.
#pragma once

#include <cstdint>
#include <optional>

namespace bluegray {

class SceneObject;

class CityViewPort {
  public:
    virtual ~CityViewPort() = default;

    // The level of the building on the view's tile of that kind; none without the view, the tile or
    // a building on it.
    virtual std::optional<std::int32_t> ShownBuildingLevel(std::int32_t /*buildingType*/) const {
        return std::nullopt;
    }
    // UICityTileComponent::SetWatchtowerFX on the view's tile.
    virtual void SetWatchtowerFX(std::int32_t /*tileId*/, bool /*isActive*/) {}
    // CityView::SetIsVisible.
    virtual void SetCityViewVisible(bool /*visible*/) {}
    // GameManager::BuildingsMaxLevelReached: no building of the view (but tile 2's and the gold
    // mines) can go up a level.
    virtual bool BuildingsMaxLevelReached() const { return true; }
    // GameManager::HighlightBuilding: highlights the building of the kind that the level rule
    // chooses, or points to a free tile for one when the city has none.
    virtual void HighlightBuilding(std::int32_t /*buildingType*/, std::int32_t /*maxLevel*/) {}
    // CityView::HighlightAndCenterOnVeldtrek: shows the city centred on the trail-journey building,
    // highlighted; nothing when the city has no such building.
    virtual void HighlightAndCenterOnVeldtrek() {}
    // CityView::FindEmptyTile: highlights the first free tile a building of the kind may go on
    // (reported through CityQuestsPort::SetActiveTile); nothing when none is free.
    virtual void FindEmptyTile(std::int32_t /*buildingType*/) {}
    // The city tutorial's FindEmptyTile: the first free tile a building of the kind may go on,
    // centred in the view with its tutorial highlight on; its object, or none when none is free.
    virtual SceneObject* FindEmptyTileForTutorial(std::int32_t /*buildingType*/) { return nullptr; }
    // The city tutorial's way to a building: the tile a building of the kind stands on, centred in
    // the view; its object, or none when the city has no such building.
    virtual SceneObject* BuildingTileForTutorial(std::int32_t /*buildingType*/) { return nullptr; }
    // The city view's object (CityView's singleton), none without the view.
    virtual SceneObject* CityViewObject() const { return nullptr; }
};

}  // namespace bluegray

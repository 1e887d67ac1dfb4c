// What the HUD asks of the city view: the level of the building the view shows for a kind, the
// watchtower's warning on its tile, and showing or hiding the view. Provided by the city; without it
// there is no city view: no level, and nothing to mark or show. Main thread only.
#pragma once

#include <cstdint>
#include <optional>

namespace bluegray {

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
};

}  // namespace bluegray

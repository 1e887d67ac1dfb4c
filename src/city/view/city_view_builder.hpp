// The city view's scene: the view with its camera (pinch to zoom), the scroll view that pans over
// the city, the 53 tiles with their type (urban, rural or walls) in the groups "Urban Tiles" and
// "Rural Tiles", the order in which free tiles are offered and the parts each tile shows (its
// footprint "Normal Corners" among them), and the agents' spawn point. Built once with the
// main scene. Main thread only.
#pragma once

#include <cstdint>

#include "city/view/ui_city_tile_component.hpp"

namespace bluegray {

class CityView;
class SceneObject;

namespace city_view_builder {

struct TileLayout {
    UICityTileComponent::TileType type;
    std::int32_t priority;  // -1: prebuilt, never offered as a free tile
    float x, y;             // the tile's centre on the city's content
};

// The scene values of the 53 tiles: tile 0 the castle and tile 1 the walls, both prebuilt; the
// urban tiles 2 to 24 around the castle, the rural tiles 25 to 52 on the outskirts.
const TileLayout& Layout(std::int32_t tile);

// Builds the city view under `parent` (or at the scene's root) and returns it, awake and visible.
CityView* Build(SceneObject* parent);

}  // namespace city_view_builder
}  // namespace bluegray

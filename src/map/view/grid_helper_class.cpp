/*
 * Derives the tile window and the box the view centre may roam from one count of sprites per
 * screen side, so that a 1920 x 1080 screen gives 10 by 12 sprites and a window of 30 by 48 grid
 * units.
 */
#include "map/view/grid_helper_class.hpp"

#include <cmath>

#include "platform/widgets/screen.hpp"

namespace bluegray {

GridHelperClass& GridHelperClass::Instance() {
    static GridHelperClass helper;
    return helper;
}

Vector2 GridHelperClass::ScreenSize() const {
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

unsigned GridHelperClass::NrOfSpritesOnWidth() const {
    return 2u * static_cast<unsigned>(std::ceil(ScreenSize().x / SpriteSize().x));
}

unsigned GridHelperClass::NrOfSpritesOnHeight() const {
    return 2u * static_cast<unsigned>(std::ceil(ScreenSize().y / SpriteSize().y));
}

GridVector GridHelperClass::GridBufferSize() const {
    const float w = static_cast<float>(NrOfSpritesOnWidth());
    const float h = static_cast<float>(NrOfSpritesOnHeight());
    return {std::ceil(2.5f * w) + 5, 4 * h};
}

GridVector GridHelperClass::WorldToGridInt(Vector3 view) {
    const GridVector g = WorldToGrid(view);
    return {std::trunc(g.x), std::trunc(g.y)};
}

// With 10 by 12 sprites the quarters are 2.5 and 3, so around column 899 the view may run from
// column 896 to 901, both edges included.
bool GridHelperClass::IsOutOfBounds(Vector3 c, GridVector r) const {
    const float quarterW = static_cast<float>(NrOfSpritesOnWidth()) / 4;
    const float quarterH = static_cast<float>(NrOfSpritesOnHeight()) / 4;
    return c.y > 96 * std::trunc(r.y + quarterH) || c.x < 192 * std::trunc(r.x - quarterW) ||
           c.x > 192 * std::trunc(r.x + quarterW) || c.y < 96 * std::trunc(r.y - quarterH);
}

}  // namespace bluegray

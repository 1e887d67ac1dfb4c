// The geometry of the kingdom view: a grid unit is half a tile sprite of 384 x 192 view units, so
// grid position (x, y) lies at view position (192 x, 96 y); the window of live tiles measures
// GridBufferSize grid units around the view centre, from the screen's size in view units.
//
// Points of attention:
// - The screen size in view units is the screen's pixels (the interface root's height is the
//   screen's), read anew on each use so that a resized screen lays a window to fit.
// - IsOutOfBounds truncates the box's edges toward zero: the box is not symmetric around a
//   reference with a fraction.
// Pure arithmetic on the screen's size; main thread only.
#pragma once

#include "model/state/grid_vector.hpp"
#include "platform/widgets/geometry.hpp"

namespace bluegray {

class GridHelperClass {
  public:
    static GridHelperClass& Instance();

    static constexpr Vector2 SpriteSize() { return {384, 192}; }
    Vector2 ScreenSize() const;
    // W = 2 ceil(ScreenSize.x / 384), H = 2 ceil(ScreenSize.y / 192).
    unsigned NrOfSpritesOnWidth() const;
    unsigned NrOfSpritesOnHeight() const;
    // (ceil(2.5 W) + 5, 4 H).
    GridVector GridBufferSize() const;

    static Vector3 GridToWorld(float x, float y) { return {x * 192, y * 96, 0}; }
    static Vector3 GridToWorld(GridVector position) { return GridToWorld(position.x, position.y); }
    static GridVector WorldToGrid(Vector3 view) { return {view.x / 192, view.y / 96}; }
    static GridVector WorldToGridInt(Vector3 view);

    // Whether the view centre (view units) has left the box around the reference (grid units).
    bool IsOutOfBounds(Vector3 viewCentre, GridVector reference) const;
};

}  // namespace bluegray

// A 2D overlap query beside the ray queries of physics.hpp: which 2D box a circle in the plane
// touches. Main thread only.
//
// Points of attention:
// - A box counts as physics.hpp says (enabled, on an active object, its layer in the mask); the
//   circle lies in the plane of the boxes (z is not looked at).
// - A box touches when its nearest point lies within the radius (a box the circle's centre is in,
//   at distance 0); of several, the nearest wins, equal distances keep the order of the scene tree.
#pragma once

#include "platform/physics/physics.hpp"
#include "platform/widgets/geometry.hpp"

namespace bluegray {

// The 2D box nearest `point` among those within `radius` of it, or none.
BoxCollider2D* OverlapCircle(Vector2 point, float radius, int layerMask = Physics::DefaultRaycastLayers);

}  // namespace bluegray

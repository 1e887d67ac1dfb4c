// A line of the line-drawing platform: a polyline through points of its object's space with a
// colour, a width, a render queue, a texture scale and the layer it is drawn on, made once and
// attached to an object. The display reads what it records; nothing here draws. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.hpp"
#include "platform/widgets/geometry.hpp"

namespace bluegray {

class LineDrawer final : public Component {
  public:
    std::string lineName;
    std::vector<Vector3> points;  // in order; a closed outline repeats its first point last
    Color color = Color::White();
    float width = 1;
    bool continuous = true;  // one line with welded joins and normals, not separate segments
    int renderQueue = 3000;
    int layer = 0;
    Vector2 textureScale{1, 1};
    bool alwaysVisible = false;    // drawn also where the camera's culling would leave it out
    bool fixedBrightness = false;  // the scene's light does not change its colour
};

}  // namespace bluegray

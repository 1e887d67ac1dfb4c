// A straight line between two points of its object's own space, with a colour, a width and a
// material: a texture whose scale and offset scroll along it. The display draws it where its
// object lies, under a canvas or a camera: a band of the line's colour, the texture's mark in full
// and the rest of each repeat faint. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/component.hpp"
#include "platform/widgets/geometry.hpp"

namespace bluegray {

// What a line is drawn with. Lines made from one material share it; a line that changes its
// material (a scrolling offset) takes a copy of its own first.
struct LineMaterial {
    // The picture repeated along the line; none draws the plain band.
    std::string texture;
    // The drawing order among the scene's transparent things (higher: later).
    int renderQueue = 3000;
    // The texture repeats scale.x times along the line and is shifted by offset.x repeats.
    Vector2 textureScale{1, 1};
    Vector2 textureOffset{};
};

class LineRenderer final : public Component {
  public:
    // The most repeats the display draws one by one; a line with more shows the plain band.
    static constexpr float kMaxDrawnRepeats = 512;

    Vector3 start{};
    Vector3 end{};
    Color color = Color::White();
    float width = 1;
    std::shared_ptr<LineMaterial> material;

    float Length() const;
    // The band's four corners in the object's space: start left, end left, end right, start right
    // (left seen from start to end); all at `start` for a line without length.
    void Corners(Vector3 out[4]) const;
    // Where the texture's mark (the first half of each repeat) lies, as spans of the line from 0
    // (start) to 1 (end), in order; none without a textured material, a length or a scale above 0,
    // or with more than kMaxDrawnRepeats repeats.
    std::vector<std::pair<float, float>> TextureMarks() const;
};

}  // namespace bluegray

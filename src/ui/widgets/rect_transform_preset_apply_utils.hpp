// Small operations on interface rectangles: edge offsets of stretched rectangles, width, height and
// centre, and moving anchors and pivot to one of the nine anchor presets without changing the size.
// Main thread only.
#pragma once

#include "platform/widgets/geometry.hpp"

namespace bluegray {

class RectTransform;

// The nine anchor presets by their values (upper left 0 .. lower right 8).
enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

class RectTransformPresetApplyUtils {
  public:
    static constexpr float upper = 1;
    static constexpr float middle = 0.5f;
    static constexpr float lower = 0;
    static constexpr float right = 1;
    static constexpr float center = 0.5f;
    static constexpr float left = 0;

    static float Width(const RectTransform& rect);
    static float Height(const RectTransform& rect);
    // The centre in the rectangle's own coordinates, or that point in world coordinates.
    static Vector2 Center(const RectTransform& rect, bool inWorldCoordinates);
    static void SetLeft(RectTransform& rect, float left);
    static void SetRight(RectTransform& rect, float right);
    static void SetTop(RectTransform& rect, float top);
    static void SetBottom(RectTransform& rect, float bottom);

    // The preset's point in the parent's unit square; a value outside 0..8 throws std::invalid_argument.
    static Vector2 PresetPoint(TextAnchor preset);
    // Moves both anchors to the preset point keeping the size; optionally moves the pivot there without
    // moving the rectangle, and optionally places the rectangle at that point of its parent (whose
    // rectangle must exist, else std::logic_error naming the object).
    static void ApplyAnchorPreset(RectTransform& rect, TextAnchor presetToApply, bool alsoSetPivot,
                                  bool alsoSetPosition);
};

}  // namespace bluegray

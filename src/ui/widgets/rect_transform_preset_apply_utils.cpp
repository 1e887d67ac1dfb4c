/*
 * Reads and moves interface rectangles through their anchors, pivot, offsets and size. The edge
 * setters each change one component of an offset and write the other back as it was.
 * ApplyAnchorPreset turns a preset into a unit-square point through PresetPoint, then changes
 * anchors, pivot and position in that order, since each step uses what the one before has set.
 */
#include "ui/widgets/rect_transform_preset_apply_utils.hpp"

#include <stdexcept>
#include <string>

#include "platform/scene/scene_object.hpp"
#include "platform/widgets/rect_transform.hpp"

namespace bluegray {

float RectTransformPresetApplyUtils::Width(const RectTransform& rect) {
    return rect.rect().width;
}

float RectTransformPresetApplyUtils::Height(const RectTransform& rect) {
    return rect.rect().height;
}

Vector2 RectTransformPresetApplyUtils::Center(const RectTransform& rect, bool inWorldCoordinates) {
    // A local rectangle with its minimum at (0, -40) and size 100 x 40 has its centre at (50,
    // -20).
    const Rect r = rect.rect();
    const Vector2 local = r.min() + r.size() * 0.5f;
    if (!inWorldCoordinates) return local;
    return rect.TransformPoint({local.x, local.y, 0}).xy();
}

// Right and top are stored negated: the upper-right offset points from the anchor into the rectangle.
void RectTransformPresetApplyUtils::SetLeft(RectTransform& rect, float value) {
    rect.SetOffsetMin({value, rect.offsetMin().y});
}
void RectTransformPresetApplyUtils::SetRight(RectTransform& rect, float value) {
    rect.SetOffsetMax({-value, rect.offsetMax().y});
}
void RectTransformPresetApplyUtils::SetTop(RectTransform& rect, float value) {
    rect.SetOffsetMax({rect.offsetMax().x, -value});
}
void RectTransformPresetApplyUtils::SetBottom(RectTransform& rect, float value) {
    rect.SetOffsetMin({rect.offsetMin().x, value});
}

Vector2 RectTransformPresetApplyUtils::PresetPoint(TextAnchor preset) {
    const int value = static_cast<int>(preset);
    if (value < 0 || value > 8) {
        throw std::invalid_argument("Anchor preset " + std::to_string(value) + " is not one of 0 to 8");
    }
    // Presets run row by row from the upper left, so the remainder picks the column and the
    // quotient the row: 5 gives 5 % 3 = 2 and 5 / 3 = 1, the point (1, 0.5).
    constexpr float xs[3] = {left, center, right};
    constexpr float ys[3] = {upper, middle, lower};
    return {xs[value % 3], ys[value / 3]};
}

void RectTransformPresetApplyUtils::ApplyAnchorPreset(RectTransform& rect, TextAnchor presetToApply,
                                                      bool alsoSetPivot, bool alsoSetPosition) {
    const Vector2 p = PresetPoint(presetToApply);
    // The size must be read before the anchors move; once both anchors coincide, sizeDelta alone
    // is the size.
    const Rect before = rect.rect();
    rect.anchorMin = p;
    rect.anchorMax = p;
    rect.sizeDelta = before.size();
    if (alsoSetPivot) {
        const Vector2 q = rect.pivot;
        rect.pivot = p;
        // Offsets the position by the pivot's shift: for 200 x 100 and a pivot going from (0.5,
        // 0.5) to (0, 1), it moves 100 left and 50 up.
        rect.anchoredPosition = rect.anchoredPosition - before.size() * (q - p);
    }
    if (alsoSetPosition) {
        const RectTransform* parent = rect.ParentRect();
        if (!parent) {
            throw std::logic_error("The parent of '" + rect.Object().Name() + "' has no rectangle");
        }
        const Rect pr = parent->rect();
        const Vector3 corner = parent->GetWorldCorners()[0];
        const Vector2 target = corner.xy() + Vector2{p.x * pr.width, p.y * pr.height};
        const Vector2 size = rect.rect().size();
        // SetPosition places the pivot, so the distance from the pivot to the preset point is
        // taken off; it is zero when the pivot was moved there above.
        const Vector2 world = target - (p - rect.pivot) * size;
        rect.SetPosition({world.x, world.y, 0});
    }
}

}  // namespace bluegray

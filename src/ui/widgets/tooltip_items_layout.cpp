/*
 * Lays out the active cells on a fixed grid in the late update and sizes the list and its parent
 * from the row count.
 */
#include "ui/widgets/tooltip_items_layout.hpp"

#include <algorithm>

#include "platform/scene/scene_object.hpp"
#include "platform/widgets/rect_transform.hpp"

namespace bluegray {

void TooltipItemsLayout::LateUpdate() {
    int index = 0;
    for (SceneObject* cell : Object().Children()) {
        // Skipped before index is raised, so a hidden cell leaves no gap.
        if (!cell->ActiveSelf()) continue;
        auto* rect = cell->GetComponent<RectTransform>();
        if (rect == nullptr) continue;
        const int column = index % kColumns;
        const int row = index / kColumns;
        rect->anchorMin = rect->anchorMax = {0.5f, 1};
        // Columns 0, 1 and 2 land at about -222, 0 and 222.
        rect->anchoredPosition = {(static_cast<float>(column) - (kColumns - 1) / 2.0f) * kPitch,
                                  -kPitch / 2 - static_cast<float>(row) * kPitch};
        ++index;
    }
    // Rounds up: five cells make 2 rows, and with a header of 60 the root is 60 + 2 * 200 + 20 =
    // 480 high.
    const int rows = (index + kColumns - 1) / kColumns;
    SceneObject* root = Object().Parent();
    auto* rootRect = root != nullptr ? root->GetComponent<RectTransform>() : nullptr;
    auto* ownRect = Object().GetComponent<RectTransform>();
    if (rootRect == nullptr || ownRect == nullptr) return;
    rootRect->sizeDelta = {kWidth, header + static_cast<float>(rows) * kCell + kMargin};
    ownRect->sizeDelta = {kWidth / kCellScale, static_cast<float>(std::max(minRows, rows)) * kPitch};
}

}  // namespace bluegray

/*
 * Both layouts filter the children of their object and write local x and y positions, with rows
 * going down as negative y. The grid needs only a running cell counter, while the table first
 * measures all its children and then places them. Neither touches a child's z.
 */
#include "platform/widgetkit/widget_grid.hpp"

#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgetkit/widget_transform.hpp"

#include <algorithm>
#include <vector>

namespace bluegray {
namespace {

std::vector<SceneObject*> LaidOutChildren(const SceneObject& object, bool hideInactive) {
    std::vector<SceneObject*> children = object.Children();
    // Tests the child's own flag, so a layout under an inactive parent still counts its children.
    if (hideInactive) std::erase_if(children, [](SceneObject* child) { return !child->ActiveSelf(); });
    return children;
}

}  // namespace

std::vector<SceneObject*> WidgetGrid::GetChildList() const {
    return LaidOutChildren(Object(), hideInactive);
}

void WidgetGrid::Reposition() {
    const std::vector<SceneObject*> children = GetChildList();
    int x = 0;
    int y = 0;
    for (SceneObject* child : children) {
        WidgetTransform& t = WidgetTransform::Of(*child);
        // x counts cells within a line and y counts lines; Vertical swaps their roles. With 3 per
        // line and cells of 200, the sixth child has x 2 and y 1: it lands at (400, -200)
        // horizontally and at (200, -400) vertically.
        if (arrangement == Arrangement::Horizontal) {
            t.localPosition = {cellWidth * static_cast<float>(x), -cellHeight * static_cast<float>(y),
                               t.localPosition.z};
        } else {
            t.localPosition = {cellWidth * static_cast<float>(y), -cellHeight * static_cast<float>(x),
                               t.localPosition.z};
        }
        if (++x >= maxPerLine && maxPerLine > 0) {
            x = 0;
            ++y;
        }
    }
}

void WidgetTable::Reposition() {
    const std::vector<SceneObject*> children = LaidOutChildren(Object(), hideInactive);
    const std::size_t perRow =
        columns > 0 ? static_cast<std::size_t>(columns) : std::max<std::size_t>(children.size(), 1);
    // Rounds up: 7 children at 3 per row need (7 + 2) / 3 = 3 rows.
    const std::size_t rows = (children.size() + perRow - 1) / perRow;
    std::vector<float> colWidth(perRow, 0);
    std::vector<float> rowHeight(rows, 0);
    auto sizeOf = [](const SceneObject& child) -> std::pair<float, float> {
        const auto* widget = child.GetComponent<Widget>();
        // A child without a widget adds no size but still takes its cell.
        if (widget == nullptr) return {0.0f, 0.0f};
        const Rect b = widget->BoundsRelativeTo(&child);
        return {b.width, b.height};
    };
    for (std::size_t i = 0; i < children.size(); ++i) {
        const auto [w, h] = sizeOf(*children[i]);
        colWidth[i % perRow] = std::max(colWidth[i % perRow], w);
        rowHeight[i / perRow] = std::max(rowHeight[i / perRow], h);
    }
    // A second pass, because a later child may still widen a column. With columns 100 and 60 wide
    // and paddingX 5, the second column starts at 110 and its centre is at 110 + 5 + 30 = 145.
    for (std::size_t i = 0; i < children.size(); ++i) {
        const std::size_t col = i % perRow;
        const std::size_t row = i / perRow;
        float left = 0;
        for (std::size_t c = 0; c < col; ++c) left += colWidth[c] + 2 * paddingX;
        float top = 0;
        for (std::size_t r = 0; r < row; ++r) top += rowHeight[r] + 2 * paddingY;
        WidgetTransform& t = WidgetTransform::Of(*children[i]);
        t.localPosition = {left + paddingX + colWidth[col] / 2, -(top + paddingY + rowHeight[row] / 2),
                           t.localPosition.z};
    }
    onReposition.Invoke();
}

}  // namespace bluegray

/*
 * Scrolls by moving the content object, never the view. Each operation measures the content's
 * widgets afresh in the space of the view's object, compares that box with the view's box and adds
 * the difference to the content's local position. Drags go through MoveRelative, which ends in
 * Restrict, so they cannot leave a gap that the content could fill.
 */
#include "platform/widgetkit/widget_scroll_view.hpp"

#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgetkit/widget_transform.hpp"

#include <algorithm>

namespace bluegray {
namespace {

Rect Union(const Rect& a, const Rect& b) {
    const float minX = std::min(a.x, b.x);
    const float minY = std::min(a.y, b.y);
    const float maxX = std::max(a.x + a.width, b.x + b.width);
    const float maxY = std::max(a.y + a.height, b.y + b.height);
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace

Rect WidgetScrollView::ViewBounds() const {
    // The view is centred on its object and y points up, so max().y is the top edge.
    return {-viewWidth / 2, -viewHeight / 2, viewWidth, viewHeight};
}

Rect WidgetScrollView::ContentBounds() const {
    SceneObject* holder = content.Get();
    if (holder == nullptr) return {};
    bool any = false;
    Rect all{};
    for (const Widget* widget : holder->GetComponentsInChildren<Widget>(true)) {
        const Rect b = widget->BoundsRelativeTo(&Object());
        // The first box replaces the empty one; a union with it would wrongly pull the origin into
        // the bounds.
        all = any ? Union(all, b) : b;
        any = true;
    }
    return all;
}

void WidgetScrollView::MoveRelative(float dx, float dy) {
    SceneObject* holder = content.Get();
    if (holder == nullptr) return;
    WidgetTransform& t = WidgetTransform::Of(*holder);
    if (movement != Movement::Vertical) t.localPosition.x += dx;
    if (movement != Movement::Horizontal) t.localPosition.y += dy;
    Restrict();
}

void WidgetScrollView::Drag(Vector2 delta) {
    if (pressed_) MoveRelative(delta.x, delta.y);
}

void WidgetScrollView::Restrict() {
    SceneObject* holder = content.Get();
    if (holder == nullptr) return;
    const Rect c = ContentBounds();
    const Rect v = ViewBounds();
    WidgetTransform& t = WidgetTransform::Of(*holder);
    // Horizontally the left edges meet when the content is narrower; vertically the top edges.
    if (c.width <= v.width) {
        t.localPosition.x += v.x - c.x;
    } else {
        // The content is wider than the view here, so at most one of the two edges can leave a
        // gap. With the view from -100 to 100 and content 300 wide starting at -80, the content
        // moves by -20 to close the gap on the left.
        if (c.x > v.x) t.localPosition.x += v.x - c.x;
        if (c.max().x < v.max().x) t.localPosition.x += v.max().x - c.max().x;
    }
    // The same for y with the top edge leading: short content hangs from the top of the view.
    if (c.height <= v.height) {
        t.localPosition.y += v.max().y - c.max().y;
    } else {
        if (c.max().y < v.max().y) t.localPosition.y += v.max().y - c.max().y;
        if (c.y > v.y) t.localPosition.y += v.y - c.y;
    }
}

void WidgetScrollView::SetDragAmount(float x, float y) {
    SceneObject* holder = content.Get();
    if (holder == nullptr) return;
    x = std::clamp(x, 0.0f, 1.0f);
    y = std::clamp(y, 0.0f, 1.0f);
    const Rect c = ContentBounds();
    const Rect v = ViewBounds();
    WidgetTransform& t = WidgetTransform::Of(*holder);
    // The spare is how far the content can travel, and 0 when it fits, so the amount then has no
    // effect and the content aligns left and top.
    const float spareX = std::max(0.0f, c.width - v.width);
    const float spareY = std::max(0.0f, c.height - v.height);
    t.localPosition.x += (v.x - spareX * x) - c.x;
    // Scrolling down moves the content up. With content 500 tall in a view of 200, the spare is
    // 300, and y 0.5 puts the content's top 150 above the view's top.
    t.localPosition.y += (v.max().y + spareY * y) - c.max().y;
}

float WidgetScrollView::DragAmountX() const {
    const Rect c = ContentBounds();
    const Rect v = ViewBounds();
    const float spare = c.width - v.width;
    // The inverse of SetDragAmount: content starting 25 left of the view with 100 to spare gives
    // 0.25. Content that fits returns 0, which also avoids dividing by zero.
    return spare <= 0 ? 0 : std::clamp((v.x - c.x) / spare, 0.0f, 1.0f);
}

float WidgetScrollView::DragAmountY() const {
    const Rect c = ContentBounds();
    const Rect v = ViewBounds();
    const float spare = c.height - v.height;
    // Measured from the top edges, so 0 is the top of the content and 1 its bottom.
    return spare <= 0 ? 0 : std::clamp((c.max().y - v.max().y) / spare, 0.0f, 1.0f);
}

}  // namespace bluegray

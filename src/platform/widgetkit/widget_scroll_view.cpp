#include "platform/widgetkit/widget_scroll_view.hpp"

#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgetkit/widget_transform.hpp"

#include <algorithm>

namespace bluegray {

WidgetBounds WidgetScrollView::ViewBounds() const {
    return {-viewWidth / 2, -viewHeight / 2, viewWidth / 2, viewHeight / 2};
}

WidgetBounds WidgetScrollView::ContentBounds() const {
    SceneObject* holder = content.Get();
    if (holder == nullptr) return {};
    bool any = false;
    WidgetBounds all{};
    for (const Widget* widget : holder->GetComponentsInChildren<Widget>(true)) {
        const WidgetBounds b = widget->BoundsRelativeTo(&Object());
        if (!any) {
            all = b;
            any = true;
            continue;
        }
        all = {std::min(all.minX, b.minX), std::min(all.minY, b.minY), std::max(all.maxX, b.maxX),
               std::max(all.maxY, b.maxY)};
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

void WidgetScrollView::Restrict() {
    SceneObject* holder = content.Get();
    if (holder == nullptr) return;
    const WidgetBounds c = ContentBounds();
    const WidgetBounds v = ViewBounds();
    WidgetTransform& t = WidgetTransform::Of(*holder);
    // Horizontally the left edges meet when the content is narrower; vertically the top edges.
    if (c.Width() <= v.Width()) {
        t.localPosition.x += v.minX - c.minX;
    } else {
        if (c.minX > v.minX) t.localPosition.x += v.minX - c.minX;
        if (c.maxX < v.maxX) t.localPosition.x += v.maxX - c.maxX;
    }
    if (c.Height() <= v.Height()) {
        t.localPosition.y += v.maxY - c.maxY;
    } else {
        if (c.maxY < v.maxY) t.localPosition.y += v.maxY - c.maxY;
        if (c.minY > v.minY) t.localPosition.y += v.minY - c.minY;
    }
}

void WidgetScrollView::SetDragAmount(float x, float y) {
    SceneObject* holder = content.Get();
    if (holder == nullptr) return;
    x = std::clamp(x, 0.0f, 1.0f);
    y = std::clamp(y, 0.0f, 1.0f);
    const WidgetBounds c = ContentBounds();
    const WidgetBounds v = ViewBounds();
    WidgetTransform& t = WidgetTransform::Of(*holder);
    const float spareX = std::max(0.0f, c.Width() - v.Width());
    const float spareY = std::max(0.0f, c.Height() - v.Height());
    t.localPosition.x += (v.minX - spareX * x) - c.minX;
    t.localPosition.y += (v.maxY + spareY * y) - c.maxY;
}

float WidgetScrollView::DragAmountX() const {
    const WidgetBounds c = ContentBounds();
    const WidgetBounds v = ViewBounds();
    const float spare = c.Width() - v.Width();
    return spare <= 0 ? 0 : std::clamp((v.minX - c.minX) / spare, 0.0f, 1.0f);
}

float WidgetScrollView::DragAmountY() const {
    const WidgetBounds c = ContentBounds();
    const WidgetBounds v = ViewBounds();
    const float spare = c.Height() - v.Height();
    return spare <= 0 ? 0 : std::clamp((c.maxY - v.maxY) / spare, 0.0f, 1.0f);
}

}  // namespace bluegray

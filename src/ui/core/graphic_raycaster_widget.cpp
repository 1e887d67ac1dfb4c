#include "ui/core/graphic_raycaster_widget.hpp"

#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget_camera_input.hpp"
#include "platform/widgetkit/widget_panel.hpp"
#include "ui/core/game_port.hpp"

#include <algorithm>

namespace bluegray {

WidgetCameraInput* GraphicRaycasterWidget::widgetCamera() {
    return GamePort::Current().WidgetCamera();
}

std::vector<const WidgetPanel*> GraphicRaycasterWidget::BlockingWidgetPanels(const WidgetCameraInput& camera,
                                                                             float x, float y) {
    std::vector<const WidgetPanel*> panels;
    for (const WidgetCameraInput::Hit& hit : camera.RaycastAll(x, y)) {
        const WidgetPanel* panel = WidgetPanel::Find(*hit.object);
        if (panel != nullptr && panel->alpha > 0.001f) panels.push_back(panel);
    }
    return panels;
}

void GraphicRaycasterWidget::Raycast(float x, float y, float screenWidth, float screenHeight,
                                     const std::vector<CanvasGraphic>& graphics,
                                     std::vector<CanvasRaycastResult>& resultAppendList) const {
    if (screenWidth <= 0 || screenHeight <= 0) return;
    const float vx = x / screenWidth;
    const float vy = y / screenHeight;
    if (vx < 0 || vx > 1 || vy < 0 || vy > 1) return;

    std::vector<const WidgetPanel*> panels;
    const bool widgetMode =
        m_BlockingObjects == BlockingObjects::Widget || m_BlockingObjects == BlockingObjects::All;
    if (widgetMode) {
        if (const WidgetCameraInput* camera = widgetCamera()) panels = BlockingWidgetPanels(*camera, x, y);
    }

    std::vector<const CanvasGraphic*> sorted;
    for (const CanvasGraphic& graphic : graphics) {
        if (graphic.object == nullptr || graphic.depth == -1 || !graphic.raycastTarget) continue;
        if (!graphic.rect.Contains(x, y)) continue;
        sorted.push_back(&graphic);
    }
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const CanvasGraphic* a, const CanvasGraphic* b) { return a->depth > b->depth; });

    for (const CanvasGraphic* graphic : sorted) {
        const bool hidden = std::any_of(panels.begin(), panels.end(), [graphic](const WidgetPanel* panel) {
            return panel->sortingOrder > graphic->canvasSortingOrder;
        });
        if (hidden) continue;
        CanvasRaycastResult hit;
        hit.object = graphic->object;
        hit.distance = 0;
        hit.x = x;
        hit.y = y;
        hit.index = static_cast<int>(resultAppendList.size());
        hit.depth = graphic->depth;
        hit.sortingLayer = sortingLayer;
        hit.sortingOrder = sortingOrder;
        resultAppendList.push_back(hit);
    }
}

}  // namespace bluegray

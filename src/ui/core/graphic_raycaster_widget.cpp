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
                                                                             Vector2 screenPoint) {
    std::vector<const WidgetPanel*> panels;
    for (const WidgetCameraInput::Hit& hit : camera.RaycastAll(screenPoint.x, screenPoint.y)) {
        const WidgetPanel* panel = WidgetPanel::Find(*hit.object);
        if (panel != nullptr && panel->alpha > 0.001f) panels.push_back(panel);
    }
    return panels;
}

void GraphicRaycasterWidget::Raycast(Vector2 screenPoint, std::vector<RaycastResult>& hits) const {
    std::vector<RaycastResult> own;
    GraphicRaycaster::Raycast(screenPoint, own);
    const bool widgetMode =
        m_BlockingObjects == BlockingObjects::Widget || m_BlockingObjects == BlockingObjects::All;
    const WidgetCameraInput* camera = widgetMode ? widgetCamera() : nullptr;
    if (camera != nullptr && !own.empty()) {
        const std::vector<const WidgetPanel*> panels = BlockingWidgetPanels(*camera, screenPoint);
        std::erase_if(own, [&panels](const RaycastResult& hit) {
            return std::any_of(panels.begin(), panels.end(),
                               [&hit](const WidgetPanel* panel) { return panel->sortingOrder > hit.sortingOrder; });
        });
    }
    hits.insert(hits.end(), own.begin(), own.end());
}

}  // namespace bluegray

/*
 * Looks up the live map layer afresh on each call and passes on its search button, its own object
 * or a strip request; without a layer the getters give null and the strip request does nothing.
 */
#include "hud/ports/hud_map_tools.hpp"

#include "hud/map/map_ui_view.hpp"
#include "hud/map/ui_component_coordinates_notification.hpp"
#include "platform/scene/scene_object.hpp"

namespace bluegray::hud_map_tools {

SceneObject* SearchMapButton() {
    MapUIView* view = MapUIView::Instance();
    return view != nullptr ? view->SearchMapButton.Get() : nullptr;
}

SceneObject* MapLayer() {
    MapUIView* view = MapUIView::Instance();
    return view != nullptr ? &view->Object() : nullptr;
}

void ShowCoordinatesNotification(const std::string& k, const std::string& x, const std::string& y) {
    MapUIView* view = MapUIView::Instance();
    if (UIComponentCoordinatesNotification* strip =
            view != nullptr ? view->CoordinatesNotification.Get() : nullptr)
        strip->ShowCoordinatesNotification(k, x, y);
}

}  // namespace bluegray::hud_map_tools

/*
 * Tells the HUD when its widget window opens and closes, and outside the city view also switches
 * the map's widgets to match; without a HUD it does nothing.
 */
#include "ui/core/ui_component_widget_window_handler.hpp"

#include "platform/scene/scene_object.hpp"
#include "ui/core/main_ui_view.hpp"

namespace bluegray {

void UIComponentWidgetWindowHandler::OnEnable() {
    MainUIView* hud = MainUIView::Find();
    if (hud == nullptr) return;
    hud->OnWidgetWindowShow();
    if (!hud->InCityView()) hud->Widgets().MapUIViewOnSwitchView(true);
}

void UIComponentWidgetWindowHandler::OnDisable() {
    MainUIView* hud = MainUIView::Find();
    if (hud == nullptr) return;
    hud->OnWidgetWindowHide();
    if (!hud->InCityView()) hud->Widgets().MapUIViewOnSwitchView(false);
}

void UIComponentWidgetWindowHandler::Update() {
    MainUIView* hud = MainUIView::Find();
    // The flag keeps OnEnable from running again on every frame.
    if (hud != nullptr && Object().ActiveInHierarchy() && !hud->IsWidgetWindowVisible) OnEnable();
}

}  // namespace bluegray

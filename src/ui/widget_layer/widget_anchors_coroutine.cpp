/*
 * Start schedules Relayout on the host component found at construction and keeps the handle,
 * through which Stop cancels it.
 */
#include "ui/widget_layer/widget_anchors_coroutine.hpp"

#include "platform/log/log.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgetkit/widget_scroll_view.hpp"

namespace bluegray {

WidgetAnchorsCoroutine::WidgetAnchorsCoroutine() : monoHelper(FindObjectOfType<Component>()) {}

void WidgetAnchorsCoroutine::Start(Widget* target) {
    widget = target;
    Component* host = monoHelper.Get();
    if (!host || !target) {
        log::Warn("WidgetAnchorsCoroutine: no {} for the re-layout", host ? "widget" : "host component");
        return;
    }
    // The parent is taken now and held weakly: moving the widget during the wait does not change
    // which stack is laid out, and a destroyed stack ends the routine quietly.
    routine_ = host->StartRoutine(Relayout(Weak<SceneObject>(target->Object().Parent())));
}

void WidgetAnchorsCoroutine::Stop() {
    if (Component* host = monoHelper.Get()) host->StopRoutine(routine_);
}

Routine WidgetAnchorsCoroutine::Relayout(Weak<SceneObject> parent) {
    co_await EndOfFrame{};
    SceneObject* stack = parent.Get();
    if (!stack) co_return;
    // The rows are placed first, so the scroll view is reset over their new layout.
    if (auto* list = stack->GetComponent<RepositionableList>()) list->Reposition();
    if (SceneObject* outer = stack->Parent()) {
        if (auto* view = outer->GetComponent<WidgetScrollView>()) view->SetDragAmount(0, 0);
    }
}

}  // namespace bluegray

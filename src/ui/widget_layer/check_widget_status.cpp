/*
 * One routine, started on enable and stopped on disable, compares the widget's visibility with the
 * last recorded value and passes on a change.
 */
#include "ui/widget_layer/check_widget_status.hpp"

#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget.hpp"

namespace bluegray {

namespace {
bool IsVisible(const Widget* widget) {
    return widget && widget->IsActiveAndEnabled() && widget->FinalAlpha() > 0;
}
}  // namespace

void CheckWidgetStatus::OnEnable() {
    StopRoutine(watch_);
    watch_ = StartRoutine(Watch());
}

void CheckWidgetStatus::OnDisable() {
    StopRoutine(watch_);
}

Routine CheckWidgetStatus::Watch() {
    for (;;) {
        const bool visible = IsVisible(widget.Get());
        // lastStatus outlives a disable, so after re-enabling the container is touched only if
        // visibility differs from what was recorded.
        if (visible != lastStatus) {
            lastStatus = visible;
            if (SceneObject* target = container.Get()) target->SetActive(visible);
        }
        co_await NextFrame{};
    }
}

}  // namespace bluegray

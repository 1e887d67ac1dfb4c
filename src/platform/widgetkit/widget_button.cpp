#include "platform/widgetkit/widget_button.hpp"

#include "platform/log/log.hpp"
#include "platform/scene/scene_object.hpp"

#include <exception>

namespace bluegray {

void RunWidgetCallbacks(const std::vector<WidgetCallback>& callbacks) {
    // A callback may change the list (a button re-wired from its own click): run a copy.
    const std::vector<WidgetCallback> snapshot = callbacks;
    for (const WidgetCallback& callback : snapshot) {
        if (!callback) continue;
        try {
            callback();
        } catch (const std::exception& e) {
            log::Error("widget click callback failed: {}", e.what());
        }
    }
}

void WidgetButton::OnClick() {
    if (!isEnabled || !IsActiveAndEnabled()) return;
    RunWidgetCallbacks(onClick);
}

void SendWidgetClick(SceneObject& target) {
    if (!target.ActiveInHierarchy()) return;
    Weak<SceneObject> alive(&target);
    for (WidgetClickReceiver* receiver : target.GetComponents<WidgetClickReceiver>()) {
        if (!alive) return;  // a receiver destroyed the object
        receiver->OnClick();
    }
}

}  // namespace bluegray

/*
 * Forwards each listener call to the Button on the same object, which Target looks up anew every
 * time.
 */
#include "ui/widgets/canvas_button.hpp"

#include "platform/log/log.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/controls.hpp"

namespace bluegray {

// Returns null after logging when the object has no Button; the three callers then do nothing.
Button* CanvasButton::Target() const {
    Button* button = GetComponent<Button>();
    if (!button) log::Warn("canvas button '{}' has no button", Object().Path());
    return button;
}

void CanvasButton::AddListener(std::function<void()> listener) {
    if (Button* button = Target()) button->onClick.AddListener(std::move(listener));
}

void CanvasButton::RemoveAllListeners() {
    if (Button* button = Target()) button->onClick.RemoveAllListeners();
}

void CanvasButton::Invoke() {
    if (Button* button = Target()) button->onClick.Invoke();
}

}  // namespace bluegray

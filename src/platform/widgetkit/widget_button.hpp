// Widget-kit buttons. A click that the camera input delivers to an object reaches every component on
// it that is a WidgetClickReceiver, in component order; WidgetButton is the plain one that runs its
// callback list. Main thread only.
#pragma once

#include "platform/scene/component.hpp"
#include "platform/widgets/geometry.hpp"

#include <functional>
#include <vector>

namespace bluegray {

class SceneObject;

using WidgetCallback = std::function<void()>;

class WidgetClickReceiver {
  public:
    virtual ~WidgetClickReceiver() = default;
    virtual void OnClick() = 0;
};

class WidgetButton final : public Component, public WidgetClickReceiver {
  public:
    bool isEnabled = true;
    // The tints of its states: at rest, under the pointer and pressed.
    Color defaultColor = Color::White();
    Color hover = Color::White();
    Color pressed = Color::White();
    std::vector<WidgetCallback> onClick;

    // Runs the callbacks in order while the button is enabled and on an active object; a callback
    // that throws is logged and the rest still run.
    void OnClick() override;
};

// Runs each callback in order; one that throws is logged and the rest still run.
void RunWidgetCallbacks(const std::vector<WidgetCallback>& callbacks);

// Delivers a click to every click receiver on an active object, as a tap does.
void SendWidgetClick(SceneObject& target);

}  // namespace bluegray

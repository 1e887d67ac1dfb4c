// The canvas layer's button as the back and close buttons of screens use it: the listeners of the
// Button on the same object. Listeners added here are run-time listeners, so RemoveAllListeners
// leaves the ones wired when the interface was built. Main thread only.
#pragma once

#include <functional>

#include "ui/core/canvas_layer_port.hpp"

namespace bluegray {

class Button;

class CanvasButton final : public CanvasButtonListeners {
public:
    void AddListener(std::function<void()> listener) override;
    void RemoveAllListeners() override;
    void Invoke() override;

private:
    Button* Target() const;
};

}  // namespace bluegray

// Stretches a background sprite over an orthographic camera's view, unevenly when the proportions
// differ, when started and every frame. Main thread only.
#pragma once

#include "platform/render/camera.hpp"
#include "platform/render/renderer.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/geometry.hpp"

namespace bluegray {

class BGStretch : public Component {
  public:
    // Read as orthographic: half the view's height is its orthographic size.
    Weak<Camera> camera;

    // Fits the object's scale so the sprite covers the camera's view; nothing without a sprite
    // renderer, a camera, or a sprite of some size.
    void Resize();

  protected:
    void Start() override { Resize(); }
    void Update() override { Resize(); }
};

}  // namespace bluegray

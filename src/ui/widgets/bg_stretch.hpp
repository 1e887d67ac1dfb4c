// Stretches a background sprite over an orthographic camera's view, unevenly when the proportions
// differ, when started and every frame. The headless engine draws no sprites: SpriteRenderer and
// OrthographicCamera hold just the values the stretch reads. Main thread only.
#pragma once

#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/geometry.hpp"

namespace bluegray {

// A world-space sprite: its size at scale one, in world units.
class SpriteRenderer : public Component {
public:
    Vector2 spriteSize{1, 1};
    // The sprite's extent in world units under its object's current scale.
    Vector2 BoundsSize() const;
};

// An orthographic camera: half the view's height in world units; the width follows the screen.
class OrthographicCamera : public Component {
public:
    float orthographicSize = 5;
};

class BGStretch : public Component {
public:
    Weak<OrthographicCamera> camera;

    // Fits the object's scale so the sprite covers the camera's view; nothing without a sprite
    // renderer, a camera, or a sprite of some size.
    void Resize();

protected:
    void Start() override { Resize(); }
    void Update() override { Resize(); }
};

}  // namespace bluegray

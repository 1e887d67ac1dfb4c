// A body in the plane that falls: while dynamic it is pulled down by gravity each frame and stops
// on the first 2D box under it that it meets, which it then tells as the box it rests on; while
// static it stays where it is. Enough for a picture dropped onto the ground; no sideways motion,
// no bouncing, no rotation. Main thread only.
//
// Points of attention:
// - The body's shape is the BoxCollider2D on its own object; without one it falls through
//   everything.
// - It stops on boxes of the layers in `collisionMask` only, and never on its own object's boxes or
//   those beneath it. A box it starts inside does not stop it (it was not met from above).
// - The box it rests on is the one it stopped on last, until it falls again; its owner reads it
//   each frame (no callbacks, so a copy made from a template holds nothing of the template's).
// - A body whose object is scaled to 0 along y does not move.
#pragma once

#include "platform/physics/physics.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/geometry.hpp"

namespace bluegray {

class Rigidbody2D : public Component {
  public:
    enum class BodyType { Dynamic, Static };
    // World units per second squared, downwards.
    static constexpr float kGravity = 9.81f;

    BodyType bodyType = BodyType::Static;
    float gravityScale = 1;
    // World units per second; only y is used.
    Vector2 velocity{};
    int collisionMask = Physics::DefaultRaycastLayers;

    bool IsDynamic() const { return bodyType == BodyType::Dynamic; }
    // The box the body stopped on and rests on, or none while it falls or has not fallen.
    BoxCollider2D* RestingOn() const { return restingOn_.Get(); }

    // One step of `seconds` (the frame's step calls it with the frame's time).
    void Step(float seconds);

  protected:
    void Update() override;

  private:
    Weak<BoxCollider2D> restingOn_;
};

}  // namespace bluegray

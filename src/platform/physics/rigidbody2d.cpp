#include "platform/physics/rigidbody2d.hpp"

#include "platform/loop/engine.hpp"
#include "platform/scene/live_list.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget_transform.hpp"

namespace bluegray {
namespace {

// Whether `object` is `root` or lies beneath it.
bool IsWithin(const SceneObject* object, const SceneObject& root) {
    for (; object != nullptr; object = object->Parent())
        if (object == &root) return true;
    return false;
}

// How far a box's top may lie above the body's bottom and still count as under it: the rounding
// of a body resting on it.
constexpr float kRestingTolerance = 1e-4f;

}  // namespace

void Rigidbody2D::Update() {
    if (const Engine* engine = Engine::TryCurrent()) Step(static_cast<float>(engine->DeltaTime()));
}

void Rigidbody2D::Step(float seconds) {
    if (bodyType != BodyType::Dynamic || !(seconds > 0)) return;
    SceneObject& self = Object();
    const float parentScale = self.Parent() != nullptr ? WidgetTransform::WorldScale(*self.Parent()).y : 1.0f;
    if (parentScale == 0) return;
    velocity.y -= kGravity * gravityScale * seconds;
    const float drop = velocity.y * seconds;  // negative: downwards, in world units
    const BoxCollider2D* shape = self.GetComponent<BoxCollider2D>();
    Vector3& local = WidgetTransform::Of(self).localPosition;
    if (shape == nullptr || !shape->IsActiveAndEnabled()) {
        local.y += drop / parentScale;
        return;
    }
    // The first box under the body's bottom that the drop reaches, met from above.
    const Rect before = shape->WorldBounds();
    const float bottom = before.y;
    BoxCollider2D* met = nullptr;
    float metTop = 0;
    LiveList<BoxCollider2D>::Of().ForEach([&](BoxCollider2D& box) {
        if (IsWithin(&box.Object(), self)) return;
        const int layer = box.Object().Layer();
        if (layer < 0 || layer >= 32 || (collisionMask & (1 << layer)) == 0) return;
        const Rect other = box.WorldBounds();
        const float top = other.y + other.height;
        const bool beside = before.x < other.x + other.width && other.x < before.x + before.width;
        if (!beside || top > bottom + kRestingTolerance || top < bottom + drop) return;
        if (met == nullptr || top > metTop) {
            met = &box;
            metTop = top;
        }
    });
    if (met == nullptr) {
        local.y += drop / parentScale;
        restingOn_ = Weak<BoxCollider2D>();
        return;
    }
    local.y += (metTop - bottom) / parentScale;
    velocity.y = 0;
    restingOn_ = Weak<BoxCollider2D>(met);
}

}  // namespace bluegray

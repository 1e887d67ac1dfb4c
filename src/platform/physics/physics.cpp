/*
 * Answers ray queries by testing the enabled colliders and keeping the nearest hit. Colliders join
 * a list for their type in OnEnable and leave it in OnDisable; both queries hand Nearest a test
 * that filters by layer and yields a hit or nothing. Bounds are worked out from the transform on
 * each call, so no stored box has to be refreshed when an object moves.
 */
#include "platform/physics/physics.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

#include "platform/loop/engine.hpp"
#include "platform/scene/live_list.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget_transform.hpp"

namespace bluegray {
namespace {

// The range check comes first because shifting an int by a negative count or by 32 and more is
// undefined. A mask of 5 (bits 0 and 2) accepts layers 0 and 2.
bool InMask(const SceneObject& object, int mask) {
    const int layer = object.Layer();
    return layer >= 0 && layer < 32 && (mask & (1 << layer)) != 0;
}

// Of the live colliders in the current engine's scenes, the hit that `test` gives (an optional with
// a distance) nearest the ray's start; of equally near ones, the first the walk of the scenes meets.
template <typename T, typename Test>
auto Nearest(const LiveList<T>& live, Test&& test) {
    // Takes the optional type that the test returns and starts empty, which is also the answer
    // without an engine.
    decltype(test(std::declval<T&>())) best;
    Engine* engine = Engine::TryCurrent();
    if (engine == nullptr) return best;
    std::vector<std::size_t> bestPlace;
    live.ForEach([&](T& collider) {
        auto hit = test(collider);
        // Farther hits are dropped here, before the walk place is asked for, so that lookup is
        // made only for hits that could still win.
        if (!hit || (best && hit->distance > best->distance)) return;
        std::vector<std::size_t> place = engine->Scenes().WalkPlace(collider);
        // Places compare element by element, so {0, 2} comes before {1}. A collider with an empty
        // place is never chosen, however near it is.
        if (place.empty() || (best && hit->distance == best->distance && place > bestPlace)) return;
        best = std::move(hit);
        bestPlace = std::move(place);
    });
    return best;
}

}  // namespace

Vector3 BoxCollider::WorldMin() const {
    const Vector3 origin = WidgetTransform::WorldPosition(Object());
    const Vector3 scale = WidgetTransform::WorldScale(Object());
    const Vector3 c = origin + center * scale;
    // The absolute value keeps the minimum below the maximum under a mirroring scale: size 2 at
    // scale -3 gives a half extent of 3. The centre offset above keeps its sign and so is
    // mirrored.
    const Vector3 half{std::fabs(size.x * scale.x) / 2, std::fabs(size.y * scale.y) / 2,
                       std::fabs(size.z * scale.z) / 2};
    return c - half;
}

Vector3 BoxCollider::WorldMax() const {
    const Vector3 origin = WidgetTransform::WorldPosition(Object());
    const Vector3 scale = WidgetTransform::WorldScale(Object());
    const Vector3 c = origin + center * scale;
    const Vector3 half{std::fabs(size.x * scale.x) / 2, std::fabs(size.y * scale.y) / 2,
                       std::fabs(size.z * scale.z) / 2};
    return c + half;
}

// Narrows the stretch of the ray that lies between the box's two faces on each axis in turn. With
// the box from 2 to 4 on x, a start at 0 and direction 2, that stretch is 1 to 2 and the ray
// enters at 1. The result counts in lengths of ray.direction.
std::optional<float> BoxCollider::Intersect(const Ray& ray) const {
    const Vector3 lo = WorldMin();
    const Vector3 hi = WorldMax();
    // Starting at 0 rather than minus infinity makes a start inside the box return 0, and rejects
    // a box wholly behind the ray, whose leave is negative.
    float enter = 0;
    float leave = std::numeric_limits<float>::infinity();
    const float origin[3] = {ray.origin.x, ray.origin.y, ray.origin.z};
    const float direction[3] = {ray.direction.x, ray.direction.y, ray.direction.z};
    const float low[3] = {lo.x, lo.y, lo.z};
    const float high[3] = {hi.x, hi.y, hi.z};
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these faces never crosses them, so it misses unless it already runs
        // between them; dividing by 0 could give NaN.
        if (direction[axis] == 0) {
            if (origin[axis] < low[axis] || origin[axis] > high[axis]) return std::nullopt;
            continue;
        }
        float t0 = (low[axis] - origin[axis]) / direction[axis];
        float t1 = (high[axis] - origin[axis]) / direction[axis];
        // A negative direction meets the high face first.
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave) return std::nullopt;
    }
    return enter;
}

Rect BoxCollider2D::WorldBounds() const {
    const Vector3 origin = WidgetTransform::WorldPosition(Object());
    const Vector3 scale = WidgetTransform::WorldScale(Object());
    const float w = std::fabs(size.x * scale.x);
    const float h = std::fabs(size.y * scale.y);
    const float cx = origin.x + offset.x * scale.x;
    const float cy = origin.y + offset.y * scale.y;
    return {cx - w / 2, cy - h / 2, w, h};
}

float BoxCollider2D::WorldZ() const {
    return WidgetTransform::WorldPosition(Object()).z;
}

void BoxCollider::OnEnable() {
    LiveList<BoxCollider>::Of().Add(*this);
}

void BoxCollider::OnDisable() {
    LiveList<BoxCollider>::Of().Remove(*this);
}

void BoxCollider2D::OnEnable() {
    LiveList<BoxCollider2D>::Of().Add(*this);
}

void BoxCollider2D::OnDisable() {
    LiveList<BoxCollider2D>::Of().Remove(*this);
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, int layerMask) {
    return Nearest(LiveList<BoxCollider>::Of(), [&](BoxCollider& box) -> std::optional<RaycastHit> {
        if (!InMask(box.Object(), layerMask)) return std::nullopt;
        const std::optional<float> t = box.Intersect(ray);
        if (!t || *t > maxDistance) return std::nullopt;
        return RaycastHit{&box, ray.GetPoint(*t), *t};
    });
}

std::optional<RaycastHit2D> Physics2D::GetRayIntersection(const Ray& ray, float distance, int layerMask) {
    return Nearest(LiveList<BoxCollider2D>::Of(), [&](BoxCollider2D& box) -> std::optional<RaycastHit2D> {
        if (!InMask(box.Object(), layerMask)) return std::nullopt;
        float t = 0;
        // A ray running within the box's plane has no single crossing, so t stays 0 and the start
        // point itself is tested against the bounds.
        if (ray.direction.z != 0) {
            t = (box.WorldZ() - ray.origin.z) / ray.direction.z;
        } else if (ray.origin.z != box.WorldZ()) {
            return std::nullopt;
        }
        if (t < 0 || t > distance) return std::nullopt;
        const Vector3 point = ray.GetPoint(t);
        if (!box.WorldBounds().Contains(point.xy())) return std::nullopt;
        // An infinite or zero maximum has no meaningful fraction and reports 0; a hit at 4 of 10
        // reports 0.4.
        const float fraction = std::isfinite(distance) && distance > 0 ? t / distance : 0.0f;
        return RaycastHit2D{&box, point, t, fraction};
    });
}

}  // namespace bluegray

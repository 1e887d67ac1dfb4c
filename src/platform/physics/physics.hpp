// Colliders and ray queries of the engine: boxes in 3D (BoxCollider) and boxes in the plane of
// their object (BoxCollider2D), found by rays from a camera. No bodies move and nothing collides
// with anything: these answer "what does this ray hit first". Main thread only.
//
// Points of attention:
// - A collider counts only while it is enabled on an object active in the hierarchy and its object's
//   layer is in the query's mask; triggers count too (as with the engine's default queries).
// - Boxes are axis-aligned, placed and scaled by the object's WidgetTransform world position and
//   scale (rotation is not modelled).
// - A 2D box lies in the plane z = its object's world z; a ray meets it where it crosses that plane.
// - Of several hits the nearest wins; equal distances keep the order of the scene tree.
#pragma once

#include <limits>
#include <optional>

#include "platform/render/camera.hpp"
#include "platform/scene/component.hpp"
#include "platform/widgets/geometry.hpp"

namespace bluegray {

class Collider : public Component {
  public:
    bool isTrigger = false;
};

class BoxCollider final : public Collider {
  public:
    Vector3 center{};
    Vector3 size{1, 1, 1};

    // The box in world space: minimum and maximum corners.
    Vector3 WorldMin() const;
    Vector3 WorldMax() const;
    // The distance along the ray at which it enters the box (0 when it starts inside), or none.
    std::optional<float> Intersect(const Ray& ray) const;

    // Listed while enabled, so that a ray cast looks at the boxes alone.
    void OnEnable() override;
    void OnDisable() override;
};

class BoxCollider2D final : public Component {
  public:
    Vector2 offset{};
    Vector2 size{1, 1};

    Rect WorldBounds() const;
    float WorldZ() const;

    // Listed while enabled, so that a ray cast looks at the boxes alone.
    void OnEnable() override;
    void OnDisable() override;
};

struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point{};
    float distance = 0;
};

struct RaycastHit2D {
    BoxCollider2D* collider = nullptr;
    Vector3 point{};
    float distance = 0;
    // The distance as a fraction of the query's maximum distance.
    float fraction = 0;
};

struct Physics {
    static constexpr int DefaultRaycastLayers = -1;
    // The nearest 3D collider along the ray within `maxDistance`.
    static std::optional<RaycastHit> Raycast(const Ray& ray,
                                             float maxDistance = std::numeric_limits<float>::infinity(),
                                             int layerMask = DefaultRaycastLayers);
};

struct Physics2D {
    // The nearest 2D collider that the ray crosses within `distance`.
    static std::optional<RaycastHit2D> GetRayIntersection(
        const Ray& ray, float distance = std::numeric_limits<float>::infinity(),
        int layerMask = Physics::DefaultRaycastLayers);
};

}  // namespace bluegray

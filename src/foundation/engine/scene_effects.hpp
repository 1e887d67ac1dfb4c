// Small scene components of cameras, sprites and particle effects: `Cameras` (the kingdom view's
// starting zoom), `SortOrderBasedOnZ` (map sprites drawn by their depth), and the particle helpers
// `ParticleSystemSortingOrderCity`, `ParticleSystemOrder`, `ParticleClip` and `ParticleScaler`.
// Main thread only.
//
// Points of attention:
// - ParticleSystemOrder gives its renderer a private copy of the shared material, so the render
//   queue it sets never changes other effects that share the material.
// - ParticleClip clips only inside a scroll view with a mask above it; elsewhere it switches
//   clipping off ("_UseClipRect" 0). It follows every scroll of the view.
// - SortOrderBasedOnZ: a sprite 0.5 units nearer the viewer than the reference depth gets order 50
//   with the default granularity.
#pragma once

#include <memory>
#include <vector>

#include "platform/render/camera.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/renderer.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/ui_event.hpp"

namespace bluegray {

class RectTransform;
class ScrollRect;

class Cameras : public Component {
  public:
    static constexpr float KingdomViewOrthographicSize = 1.8f;
    Weak<Camera> kingdomViewCamera;

  protected:
    void Awake() override;
};

class SortOrderBasedOnZ : public Component {
  public:
    Weak<SpriteRenderer> spriteRToSet;
    Weak<SceneObject> parentTransform;
    float granularity = 100;

    void SetSortOrder();
};

class ParticleSystemSortingOrderCity : public Component {
  public:
    static constexpr int CitySortingOrder = 3100;

  protected:
    void Start() override;
};

class ParticleSystemOrder : public Component {
  public:
    int renderQueue = 3000;
    std::shared_ptr<Material> mMat;

  protected:
    void Start() override;
    void OnDestroy() override;
};

class ParticleClip : public Component {
  public:
    Weak<ScrollRect> _scrollRect;
    Weak<RectTransform> _maskRectTransform;
    Weak<ParticleSystemRenderer> _renderer;
    std::vector<MaterialPropertyBlock> _materialPropertyBlocks;
    bool _enableClipping = true;

    void EnableClipping(bool state);
    void ApplyClipping();

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    UiEvent<Vector2>::Id listener_ = 0;
};

// No behaviour: a marker placed on effects that scale with their parent.
class ParticleScaler : public Component {};

}  // namespace bluegray

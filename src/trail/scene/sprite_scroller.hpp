// Scenery that scrolls its picture instead of moving: its shader shifts the picture by a speed
// times a time value, and the time value here is the (negated) world x of a transform of the
// scene, so the picture scrolls as that transform moves and stands when it stands.
// Main thread only.
#pragma once

#include "platform/render/renderer.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/geometry.hpp"

namespace bluegray::ZOLT::Veldtrek {

class SpriteScroller : public Component {
  public:
    static constexpr const char* UVScrollSpeed = "_UVScrollSpeed";
    static constexpr const char* TimeValue = "_TimeValue";

    Weak<SpriteRenderer> _spriteRenderer;
    Vector2 _speed{};
    Weak<SceneObject> animator;

    SpriteRenderer* GetSpriteRenderer() const { return _spriteRenderer.Get(); }
    // The world x of `animator` (0 without one).
    float GetCurrentOffset() const;

  protected:
    void Start() override;
    void Update() override;

  private:
    float _timeValue = 0;
};

}  // namespace bluegray::ZOLT::Veldtrek

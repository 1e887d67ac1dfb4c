/*
 * Drives a sprite's scrolling shader through its property block: the speed goes in once at Start,
 * the time value at each Update.
 */
#include "trail/scene/sprite_scroller.hpp"

#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget_transform.hpp"

namespace bluegray::ZOLT::Veldtrek {

float SpriteScroller::GetCurrentOffset() const {
    const SceneObject* source = animator.Get();
    return source != nullptr ? WidgetTransform::WorldPosition(*source).x : 0.0f;
}

void SpriteScroller::Start() {
    SpriteRenderer* renderer = _spriteRenderer.Get();
    if (renderer == nullptr) return;
    MaterialPropertyBlock block;
    renderer->GetPropertyBlock(block, 0);
    // The shader gets the speed divided by -100: {4, 0} becomes {-0.04, 0}.
    block.SetVector(UVScrollSpeed, {_speed.x / -100.0f, _speed.y / -100.0f, 0, 0});
    renderer->SetPropertyBlock(block, 0);
}

void SpriteScroller::Update() {
    SpriteRenderer* renderer = _spriteRenderer.Get();
    if (renderer == nullptr) return;
    _timeValue = -GetCurrentOffset();
    MaterialPropertyBlock block;
    // The block is read before it is written back, so the speed from Start stays in it.
    renderer->GetPropertyBlock(block, 0);
    block.SetFloat(TimeValue, _timeValue);
    renderer->SetPropertyBlock(block, 0);
}

}  // namespace bluegray::ZOLT::Veldtrek

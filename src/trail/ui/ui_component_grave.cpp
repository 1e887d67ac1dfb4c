/*
 * Hides the grave's own sprite when it awakes and later brings it to full opacity with a tween.
 */
#include "trail/ui/ui_component_grave.hpp"

#include "platform/scene/scene_object.hpp"
#include "platform/widgets/ease.hpp"
#include "platform/widgets/tween.hpp"

namespace bluegray::ZOLT::Veldtrek {

void UIComponentGrave::Awake() {
    // A copy of a template still names the template's sprite: it takes its own.
    const SpriteRenderer* named = _spriteRenderer.Get();
    if (named == nullptr || &named->Object() != &Object())
        _spriteRenderer = Weak<SpriteRenderer>(GetComponent<SpriteRenderer>());
    // Just the alpha changes, so the sprite keeps its tint.
    if (SpriteRenderer* sprite = _spriteRenderer.Get()) sprite->color.a = 0;
}

void UIComponentGrave::FadeIn() {
    // Getter, setter and link share one weak handle because the tween runs on after this call and
    // the grave may be destroyed meanwhile; the getter then answers 0.
    const Weak<SpriteRenderer> sprite = _spriteRenderer;
    if (sprite.Get() == nullptr) return;
    auto tween = TweenTo([sprite] { return sprite.Get() != nullptr ? sprite.Get()->color.a : 0.0f; },
                         [sprite](float a) {
                             if (SpriteRenderer* s = sprite.Get()) s->color.a = a;
                         },
                         1.0f, 1.5f);
    tween->SetDelay(0.1f).SetEase(Ease::OutCirc).SetLink([sprite] { return sprite.Get() != nullptr; });
}

}  // namespace bluegray::ZOLT::Veldtrek

/*
 * Runs one coroutine, Slide, that computes opacity and x position frame by frame, and lets two
 * callers write them to a widget sprite or a canvas image. Both callers share seq, so either call
 * also stops a slide the other started. The old slide is stopped before the start pose is written;
 * it would otherwise go on writing over it. The steps hold their target weakly and do nothing once
 * it is gone.
 */
#include "ui/widgets/sprite_presenter.hpp"

#include <algorithm>

#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgetkit/widget_transform.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/ease.hpp"
#include "platform/widgets/rect_transform.hpp"

namespace bluegray {

namespace {
// The fraction of a part that has run; a part without duration is done at once.
float Progress(double elapsed, float duration) {
    return duration <= 0 ? 1.0f : std::min(1.0f, static_cast<float>(elapsed / duration));
}
}  // namespace

void SpritePresenter::Awake() {
    images = {image_a, image_b};
    activeIndex = 0;
    // With only one of the two assigned, its opacity stays as it was set up.
    if (image_a && image_b) {
        image_a->alpha = 0;
        image_b->alpha = 0;
    }
}

void SpritePresenter::StopSequence() {
    StopRoutine(seq);
}

template <typename Apply>
Routine SpritePresenter::Slide(float fadeDuration, float slideDuration, bool easeFade, Apply apply) {
    double elapsed = 0;
    for (;;) {
        const float fade = Progress(elapsed, fadeDuration);
        const float slide = Progress(elapsed, slideDuration);
        // An eased fade overshoots like the slide; an opacity above opaque means nothing, so it
        // stays at 1 from there.
        const float alpha = easeFade ? std::min(1.0f, Evaluate(Ease::OutBack, fade)) : fade;
        // Written before the end check, so the last step lands at progress 1, where x is 0. With
        // an offset of 15, x starts at -15 and runs a little past 0 before it settles.
        apply(alpha, -xOffset + xOffset * Evaluate(Ease::OutBack, slide));
        if (fade >= 1 && slide >= 1) co_return;
        co_await NextFrame{};
        elapsed += Engine::Current().DeltaTime();
    }
}

void SpritePresenter::ShowSingle(const std::string& spriteName, bool animated) {
    if (WidgetSprite* other = image_b.Get()) other->Object().SetActive(false);
    StopSequence();
    WidgetSprite* sprite = image_a.Get();
    if (!sprite) return;
    WidgetTransform& place = WidgetTransform::Of(sprite->Object());
    sprite->spriteName = spriteName;
    if (!animated) {
        activeIndex = 0;
        sprite->alpha = 1;
        place.localPosition.x = 0;
        return;
    }
    place.localPosition.x = -xOffset;
    sprite->alpha = 0;
    Weak<WidgetSprite> target(sprite);
    // With a duration of 0.5 the sprite is opaque after 0.25 s while the slide goes on to 0.5 s.
    seq = StartRoutine(Slide(duration / 2, duration, false, [target](float alpha, float x) {
        if (WidgetSprite* s = target.Get()) {
            s->alpha = alpha;
            WidgetTransform::Of(s->Object()).localPosition.x = x;
        }
    }));
}

void SpritePresenter::ShowSingleUgui(const std::string& spriteName) {
    if (Image* other = _imageB.Get()) other->Object().SetActive(false);
    StopSequence();
    Image* image = _imageA.Get();
    if (!image) return;
    RectTransform* rect = image->rectTransform();
    if (rect) rect->anchoredPosition.x = -xOffset;
    image->atlasName = kCastleAtlas;
    image->spriteName = spriteName;
    image->color.a = 0;
    Weak<Image> target(image);
    seq = StartRoutine(Slide(duration, duration, true, [target](float alpha, float x) {
        if (Image* i = target.Get()) {
            i->color.a = alpha;
            if (RectTransform* r = i->rectTransform()) r->anchoredPosition.x = x;
        }
    }));
}

}  // namespace bluegray

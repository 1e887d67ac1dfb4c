/*
 * Runs two short widget animations, a scale punch and a colour flash that returns to black. Both
 * end what is already running on the widget before they start, so repeated calls do not pile up.
 * Their callbacks hold weak references, since the widget can be destroyed while a tween runs.
 */
#include "profile/window/profile_tweens.hpp"

#include <utility>

#include "platform/scene/engine_object.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/ease.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/tween.hpp"
#include "platform/widgets/widget_tweens.hpp"

namespace bluegray::profile_tweens {
namespace {

std::shared_ptr<ValueTween<Color>> ColourTo(Graphic& graphic, Color to) {
    EnsureTweenDriver();
    const Weak<Graphic> weak(&graphic);
    auto tween = TweenTo([weak] { return weak.Get() != nullptr ? weak.Get()->color : Color{}; },
                         [weak](Color c) {
                             if (Graphic* g = weak.Get()) g->color = c;
                         },
                         to, kFlashSeconds);
    // The target is the key by which FlashColour's kills find this tween; the link ties its life
    // to the graphic's.
    tween->SetTarget(&graphic).SetLink([weak] { return static_cast<bool>(weak); }).SetEase(Ease::OutCirc);
    return tween;
}

}  // namespace

void PunchShown(SceneObject& object) {
    RectTransform* rect = object.GetComponent<RectTransform>();
    if (rect == nullptr) return;
    TweenRunner::Instance().KillTweensOf(rect);
    // A punch killed midway can leave the scale off 1, so it is set back before the new one starts
    // from it.
    rect->localScale = {1, 1, 1};
    const Weak<RectTransform> weak(rect);
    PunchScale(*rect, {0.1f, 0.1f, 0.1f}, 0.2f, 10, 1)->SetEase(Ease::OutCirc).OnComplete([weak] {
        if (RectTransform* r = weak.Get()) r->localScale = {1, 1, 1};
    });
}

void FlashColour(Graphic& graphic, Color to, std::function<void()> reached) {
    // A flash still running ends first, so its callback is not lost; the way back to black it then
    // starts gives way to the new flash.
    TweenRunner::Instance().KillTweensOf(&graphic, true);
    TweenRunner::Instance().KillTweensOf(&graphic);
    const Weak<Graphic> weak(&graphic);
    ColourTo(graphic, to)->OnComplete([weak, reached = std::move(reached)] {
        // The way back starts before `reached` runs, so a new flash begun inside `reached` can end
        // it.
        if (Graphic* g = weak.Get()) ColourTo(*g, kTextBlack);
        if (reached) reached();
    });
}

}  // namespace bluegray::profile_tweens

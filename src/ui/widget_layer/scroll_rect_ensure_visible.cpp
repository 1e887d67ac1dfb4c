#include "ui/widget_layer/scroll_rect_ensure_visible.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/scene/scene_object.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/mask.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/tween.hpp"

namespace bluegray {
namespace {

// The centre of the rectangle in world space: its pivot's place plus the pivot's offset from the
// middle, carried through the parent.
Vector3 WorldCenter(const RectTransform& rect) {
    const Rect r = rect.rect();
    const Vector3 local =
        rect.localPosition() + Vector3{(0.5f - rect.pivot.x) * r.width, (0.5f - rect.pivot.y) * r.height, 0};
    if (const RectTransform* parent = rect.ParentRect()) return parent->TransformPoint(local);
    return local;
}

// How far one axis moves in normalised units for `distance` pixels; 0 for an axis that cannot move.
float NormalisedStep(float distance, float contentSize, float viewSize) {
    const float overhang = contentSize - viewSize;
    if (std::fabs(overhang) < 1e-6f) return 0;
    return distance / overhang;
}

}  // namespace

void ScrollRectEnsureVisible::Awake() {
    ScrollRect* scroll = GetComponent<ScrollRect>();
    mScrollRect = Weak<ScrollRect>(scroll);
    mScrollTransform = Weak<RectTransform>(GetComponent<RectTransform>());
    if (scroll) mContent = scroll->content;
    if (!maskTransform) {
        // The first mask on the object or below it (inactive ones too), else the first rectangular
        // mask; a scroll view without either centres on its viewport, else on itself.
        const std::vector<Mask*> masks = Object().GetComponentsInChildren<Mask>(true);
        const std::vector<RectMask2D*> rectMasks =
            masks.empty() ? Object().GetComponentsInChildren<RectMask2D>(true) : std::vector<RectMask2D*>{};
        RectTransform* found = !masks.empty()       ? masks.front()->GetComponent<RectTransform>()
                               : !rectMasks.empty() ? rectMasks.front()->GetComponent<RectTransform>()
                                                    : nullptr;
        if (found) {
            maskTransform = Weak<RectTransform>(found);
        } else {
            maskTransform = scroll && scroll->viewport ? scroll->viewport : mScrollTransform;
        }
    }
}

Vector2 ScrollRectEnsureVisible::CenteredPosition(const RectTransform& target) const {
    ScrollRect* scroll = mScrollRect.Get();
    RectTransform* own = mScrollTransform.Get();
    RectTransform* content = mContent.Get();
    RectTransform* mask = maskTransform.Get();
    if (!scroll || !own || !content || !mask) return scroll ? scroll->normalizedPosition() : Vector2{};

    const Vector2 item = own->InverseTransformPoint(WorldCenter(target)).xy();
    const Vector2 middle = own->InverseTransformPoint(WorldCenter(*mask)).xy();
    Vector2 distance = middle - item;
    if (!scroll->horizontal) distance.x = 0;
    if (!scroll->vertical) distance.y = 0;

    const Rect contentRect = content->rect();
    const Rect ownRect = own->rect();
    const Vector2 step{NormalisedStep(distance.x, contentRect.width, ownRect.width),
                       NormalisedStep(distance.y, contentRect.height, ownRect.height)};
    const Vector2 current = scroll->normalizedPosition();
    // The scroll view keeps its content inside its bounds, so the target is kept inside 0..1 too.
    return {std::clamp(current.x - step.x, 0.0f, 1.0f), std::clamp(current.y - step.y, 0.0f, 1.0f)};
}

void ScrollRectEnsureVisible::CenterOnItem(RectTransform* target, float duration) {
    ScrollRect* scroll = mScrollRect.Get();
    if (!scroll || !target) return;
    const Vector2 to = CenteredPosition(*target);
    Weak<ScrollRect> weak(scroll);
    TweenTo([weak] { return weak ? weak->normalizedPosition() : Vector2{}; },
            [weak](Vector2 v) {
                if (weak) weak->SetNormalizedPosition(v);
            },
            to, duration)
        ->SetEase(Ease::InOutQuad)
        .SetTarget(scroll)
        .SetLink([weak] { return static_cast<bool>(weak); });
}

}  // namespace bluegray

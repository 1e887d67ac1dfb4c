/*
 * Drives a small notification badge and a notify arrow that fades away when clicked. Every request
 * to show the badge ends in Apply, which picks the small or the full size, switches the canvas on
 * and may play a pulse. Apply needs the size that Awake records, so a request made earlier is
 * parked in pending_ and a routine polls each frame until Awake has run or a deadline passes. Only
 * the newest parked request may draw.
 */
#include "ui/widgets/ui_component_red_dot.hpp"

#include <string>

#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget_tween.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/widget_tweens.hpp"

namespace bluegray {
namespace {

bool SizeDiffers(Vector2 a, Vector2 b) {
    const Vector2 d = a - b;
    // Compares squared lengths, which avoids a square root: 1e-10 stands for a distance of 0.00001
    // units, so rounding noise does not cause a resize.
    return d.x * d.x + d.y * d.y >= 1e-10f;
}

}  // namespace

void UIComponentRedDot::Awake() {
    if (Canvas* canvas = _canvas.Get()) canvas->SetEnabled(false);
    if (Text* label = _label.Get()) label->text.clear();
    _hasAwakeBeenCalled = true;
    // Taken before Apply can run, because Apply may shrink the rect and later needs this size to
    // restore it.
    if (RectTransform* rect = _rectTransform.Get()) _initialTransformSize = rect->rect().size();
}

void UIComponentRedDot::Show(int value, bool updateEffect, bool hideValue) {
    count_ = value;
    Show(std::to_string(value), updateEffect, hideValue);
}

void UIComponentRedDot::Show(const std::string& value, bool updateEffect, bool hideValue) {
    // The waiting routine holds its own reference to the request, so the flag still reaches it
    // after pending_ is reset or replaced.
    if (pending_) {
        pending_->cancelled = true;
        pending_.reset();
    }
    if (_hasAwakeBeenCalled) {
        Apply(value, updateEffect, hideValue);
        return;
    }
    pending_ = std::make_shared<Request>();
    Engine& engine = Engine::Current();
    // Hosted by the engine, not by the badge: the badge's object may be inactive until it wakes.
    Engine::RoutineOptions options;
    options.owner = &Object();
    engine.StartRoutine(WaitAndShow(Weak<UIComponentRedDot>(this), pending_, value, updateEffect, hideValue,
                                    engine.UnscaledTime() + kWaitForAwakeSeconds),
                        options);
}

Routine UIComponentRedDot::WaitAndShow(Weak<UIComponentRedDot> badge, std::shared_ptr<Request> request,
                                       std::string value, bool updateEffect, bool hideValue,
                                       double deadline) {
    while (true) {
        UIComponentRedDot* self = badge.Get();
        if (!self || request->cancelled) co_return;
        if (self->_hasAwakeBeenCalled) break;
        if (Engine::Current().UnscaledTime() >= deadline) {
            // Clears the slot only if it still holds this request.
            if (self->pending_ == request) self->pending_.reset();
            co_return;
        }
        co_await NextFrame{};
    }
    // Nothing suspends between the loop's check and this line, so the badge is still alive and the
    // request still current.
    UIComponentRedDot* self = badge.Get();
    self->pending_.reset();
    self->Apply(value, updateEffect, hideValue);
}

void UIComponentRedDot::Apply(const std::string& value, bool updateEffect, bool hideValue) {
    RectTransform* rect = _rectTransform.Get();
    if (hideValue || value.empty()) {
        if (rect && SizeDiffers(rect->rect().size(), _smallTransformSize))
            rect->sizeDelta = _smallTransformSize;
    } else {
        // A count of 0 becomes the text "0" and is drawn as "!".
        if (Text* label = _label.Get()) label->text = value == "0" ? "!" : value;
        if (rect && SizeDiffers(rect->rect().size(), _initialTransformSize))
            rect->sizeDelta = _initialTransformSize;
    }
    if (Canvas* canvas = _canvas.Get()) canvas->SetEnabled(true);
    if (updateEffect && rect) {
        Weak<RectTransform> weak(rect);
        // Two yoyo loops scale up to kPulseScale and back; completion then sets the scale to
        // exactly one. The weak reference covers a badge destroyed mid-pulse.
        Scale(*rect, kPulseScale, kPulseHalfDuration)->SetLoops(2, LoopType::Yoyo).OnComplete([weak] {
            if (RectTransform* r = weak.Get()) r->localScale = Vector3::One();
        });
    }
}

void UIComponentRedDot::ToggleVisibility(bool show, const std::string& value, bool updateEffect,
                                         bool hideValue) {
    if (show) {
        Show(value, updateEffect, hideValue);
    } else {
        Hide();
    }
}

void UIComponentRedDot::ToggleVisibility(bool show, int value, bool updateEffect, bool hideValue) {
    ToggleVisibility(show, std::to_string(value), updateEffect, hideValue);
}

void UIComponentRedDot::Hide() {
    count_ = 0;
    if (Canvas* canvas = _canvas.Get()) canvas->SetEnabled(false);
}

void UINotifyArrow::OnClick() {
    Engine::RoutineOptions options;
    options.owner = &Object();
    options.stopOnDisable = true;
    Engine::Current().StartRoutine(FadeAndHide(Weak<SceneObject>(&Object())), options);
}

Routine UINotifyArrow::FadeAndHide(Weak<SceneObject> arrow) {
    if (!arrow) co_return;
    TweenAlpha(*arrow, 0.0f, kFadeSeconds);
    // Waits as long as the fade lasts, then looks the arrow up again, since it may be gone by
    // then.
    co_await WaitSeconds{kFadeSeconds};
    if (SceneObject* object = arrow.Get()) object->SetActive(false);
}

}  // namespace bluegray

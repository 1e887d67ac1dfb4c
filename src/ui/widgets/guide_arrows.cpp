/*
 * Shows guide arrows for a limited time: enabling either component flags the arrow as visible in
 * UIManager and starts an Expire routine, whose handle timer_ is stopped on disable. Expire
 * carries a weak reference across its wait, then asks TutorialPort once whether the arrow may go.
 * The canvas arrow leaves by destruction, the widget arrow by deactivation, so the latter's bounce
 * has to be undone before its next showing. PlaceWidgetArrowOver stands apart from that cycle and
 * writes just a position.
 */
#include "ui/widgets/guide_arrows.hpp"

#include "foundation/engine/ports.hpp"
#include "model/ports/tutorial_port.hpp"
#include "platform/log/log.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget_transform.hpp"
#include "platform/widgets/tween.hpp"
#include "ui/core/ui_manager.hpp"

namespace bluegray {

namespace {

void MarkVisible() {
    if (UIManager* registry = UIManager::Instance()) registry->IsGuideArrowVisible = true;
}

bool TutorialRuns() {
    return Ports::Get<TutorialPort>().IsTutorialActive();
}

}  // namespace

// ---------------------------------------------------------------- the canvas arrow

void GuideArrow::OnEnable() {
    MarkVisible();
    timer_ = StartRoutine(Expire(Weak<GuideArrow>(this), maxSecondsVisible));
}

void GuideArrow::OnDisable() {
    timer_.Stop();
    Destroy(&Object());
}

void GuideArrow::DestroyMe(Vector3 /*position*/) {
    Destroy(&Object());
}

Routine GuideArrow::Expire(Weak<GuideArrow> self, float seconds) {
    co_await WaitSeconds{seconds};
    try {
        GuideArrow* arrow = self.Get();
        // During the tutorial the arrow stays until the tutorial moves on.
        if (arrow != nullptr && !TutorialRuns()) Destroy(&arrow->Object());
    } catch (const std::exception& e) {
        log::Error("guide arrow: {}", e.what());
    }
}

// ---------------------------------------------------------------- the widget arrow

void WidgetGuideArrow::OnEnable() {
    MarkVisible();
    // Must come before the pose is read below: with a bounce still running, the holder could be 20
    // units low and squashed, and that would be stored as its resting pose.
    StopBounce();
    if (SceneObject* holder = animationHolder.Get()) {
        WidgetTransform& t = WidgetTransform::Of(*holder);
        restPosition_ = t.localPosition;
        restScale_ = t.localScale;
        // The tween callbacks look the holder up at each call, so a holder destroyed in mid-bounce
        // is neither read nor written.
        Weak<SceneObject> weak(holder);
        auto position = [weak] {
            SceneObject* live = weak.Get();
            return live != nullptr ? WidgetTransform::Of(*live).localPosition : Vector3{};
        };
        auto setPosition = [weak](Vector3 value) {
            if (SceneObject* live = weak.Get()) WidgetTransform::Of(*live).localPosition = value;
        };
        auto scale = [weak] {
            SceneObject* live = weak.Get();
            return live != nullptr ? WidgetTransform::Of(*live).localScale : Vector3{1, 1, 1};
        };
        auto setScale = [weak](Vector3 value) {
            if (SceneObject* live = weak.Get()) WidgetTransform::Of(*live).localScale = value;
        };
        const Vector3 down{restPosition_.x, restPosition_.y - 20, restPosition_.z};
        auto move = TweenTo(position, setPosition, down, 0.5f);
        move->SetEase(Ease::InOutCirc);
        auto squash = TweenTo(scale, setScale, Vector3{1.1f, 0.9f, 1}, 0.2f);
        // The 0.3 s delay plus 0.2 s of squash ends at 0.5 s, together with the move, so the arrow
        // flattens as it reaches its lowest point.
        squash->SetDelay(0.3f);
        _sequence = MakeSequence();
        _sequence->Append(move).Join(squash);
        _sequence->SetLoops(-1, LoopType::Yoyo).SetLink([weak] { return weak.Get() != nullptr; });
    }
    timer_ = StartRoutine(Expire(Weak<WidgetGuideArrow>(this)));
}

void WidgetGuideArrow::StopBounce() {
    // Without a sequence the pose is left alone: on the first enable restPosition_ is still zero,
    // and writing it would shift the holder.
    if (_sequence) {
        _sequence->Kill();
        _sequence.reset();
        if (SceneObject* holder = animationHolder.Get()) {
            WidgetTransform& t = WidgetTransform::Of(*holder);
            t.localPosition = restPosition_;
            t.localScale = restScale_;
        }
    }
}

void WidgetGuideArrow::OnDisable() {
    timer_.Stop();
    StopBounce();
    Object().SetActive(false);
}

void WidgetGuideArrow::DestroyMe(Vector3 /*position*/) {
    Object().SetActive(false);
}

Routine WidgetGuideArrow::Expire(Weak<WidgetGuideArrow> self) {
    co_await WaitSeconds{kVisibleSeconds};
    WidgetGuideArrow* arrow = self.Get();
    if (arrow != nullptr && !TutorialRuns()) arrow->Object().SetActive(false);
}

void PlaceWidgetArrowOver(SceneObject& arrow, SceneObject& target, float raise) {
    WidgetGuideArrow* component = arrow.GetComponent<WidgetGuideArrow>();
    SceneObject* holder = component != nullptr ? component->positionHolder.Get() : nullptr;
    if (holder == nullptr) holder = &arrow;
    const Vector3 seen = WidgetTransform::WorldPosition(target);
    SceneObject* parent = holder->Parent();
    const Vector3 origin = parent != nullptr ? WidgetTransform::WorldPosition(*parent) : Vector3{};
    const Vector3 scale = parent != nullptr ? WidgetTransform::WorldScale(*parent) : Vector3{1, 1, 1};
    const auto local = [](float world, float base, float factor) {
        // Undoes the parent's offset and scale on one axis: a target at 300 under a parent at 100
        // with scale 2 gives (300 - 100) / 2 = 100. A zero scale counts as 1 to avoid the division
        // by zero.
        return (world - base) / (factor == 0 ? 1 : factor);
    };
    // The raise is added after the division, so it is in the parent's local units: at scale 2 a
    // raise of 10 adds 20 in world space.
    WidgetTransform::Of(*holder).localPosition = {local(seen.x, origin.x, scale.x),
                                                  local(seen.y, origin.y, scale.y) + raise, 0};
}

}  // namespace bluegray

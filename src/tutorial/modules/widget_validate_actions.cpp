/*
 * Makes targets of the widget kit, and map tiles behind a modal button, complete a step when
 * pressed, and measures them for the mask hole. Execute moves the target to the tutorial's layer
 * and puts a TutorialClickHook in the button's click list, either through helper components a
 * frame later or directly for the modal action. The press runs CallStepValidate, which calls the
 * base action and then ResetExitState to remove the hook and restore the layer. Hooks are matched
 * by their id, which lets them be added once and removed without touching other callbacks.
 */
#include "tutorial/modules/widget_validate_actions.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgetkit/widget_camera_input.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "tutorial/modules/tutorial_manager.hpp"
#include "tutorial/modules/validate_actions.hpp"
#include "ui/widget_layer/ui_modal_button.hpp"

namespace bluegray::tutorial {
namespace {

int TutorialLayerOf() {
    TutorialManager* manager = TutorialManager::Instance();
    return manager != nullptr ? manager->TutorialLayer() : -1;
}

// Turns a kit position into overlay canvas units through the manager; without a manager there is
// no position.
std::optional<Vector2> CanvasPoint(Vector2 kitPoint) {
    const TutorialManager* manager = TutorialManager::Instance();
    if (manager == nullptr) return std::nullopt;
    return manager->WidgetToCanvasCameraUIPosition(Vector3{kitPoint.x, kitPoint.y, 0});
}

}  // namespace

// Gives the step from a widget's pivot to its centre, with y pointing up and s scaling both axes.
// For TopLeft with w 200, h 100 and s 0.5 it is (50, -25): right by half the width and down by
// half the height, each halved by s.
Vector3 GetOffset(WidgetPivot pivot, float w, float h, float s) {
    const auto at = [s](float x, float y) { return Vector3{x * s, y * s, 0}; };
    switch (pivot) {
        case WidgetPivot::TopLeft:
            return at(0.5f * w, -0.5f * h);
        case WidgetPivot::Top:
            return at(0, -0.5f * h);
        case WidgetPivot::TopRight:
            return at(-0.5f * w, -0.5f * h);
        case WidgetPivot::Left:
            return at(0.5f * w, 0);
        case WidgetPivot::Center:
            return at(0, 0);
        case WidgetPivot::Right:
            return at(-0.5f * w, 0);
        case WidgetPivot::BottomLeft:
            return at(0.5f * w, 0.5f * h);
        case WidgetPivot::Bottom:
            return at(0, 0.5f * h);
        case WidgetPivot::BottomRight:
            return at(-0.5f * w, 0.5f * h);
    }
    // Reached only by a value outside the listed pivots, which gets no offset.
    return Vector3{};
}

// ---- click hooks

bool HasHook(const std::vector<WidgetCallback>& list, const TutorialClickHook& hook) {
    return std::any_of(list.begin(), list.end(), [&hook](const WidgetCallback& callback) {
        // The typed lookup gives null for callbacks of another kind, so those never match. Copies
        // of a hook share its id pointer and therefore count as the same hook.
        const auto* found = callback.target<TutorialClickHook>();
        return found != nullptr && found->id == hook.id;
    });
}

void AddHook(std::vector<WidgetCallback>& list, const TutorialClickHook& hook) {
    if (!HasHook(list, hook)) list.emplace_back(hook);
}

void RemoveHook(std::vector<WidgetCallback>& list, const TutorialClickHook& hook) {
    // Removes every entry with this id and leaves the rest in order; a hook that is not in the
    // list changes nothing.
    std::erase_if(list, [&hook](const WidgetCallback& callback) {
        const auto* found = callback.target<TutorialClickHook>();
        return found != nullptr && found->id == hook.id;
    });
}

// ---- AddWidgetButtonDelegateOnEnableHelper

void AddWidgetButtonDelegateOnEnableHelper::SetDelegate(WidgetButton* button, TutorialClickHook callback) {
    // Only stores the pair; the click list is changed later, by IApply or onSetBuidingHandler.
    cachedButton = Weak<WidgetButton>(button);
    cachedButtonDelegate = std::move(callback);
}

void AddWidgetButtonDelegateOnEnableHelper::onSetBuidingHandler(WidgetButton* button) {
    // Hooks at once instead of after a frame, but only for the stored button. The null test
    // matters because a stored button that is gone also reads as null and would compare equal.
    if (button != nullptr && button == cachedButton.Get()) AddHook(button->onClick, cachedButtonDelegate);
}

void AddWidgetButtonDelegateOnEnableHelper::OnEnable() {
    StartRoutine(IApply());
}

Routine AddWidgetButtonDelegateOnEnableHelper::IApply() {
    co_await NextFrame{};
    // Runs after each enabling, so the hook may be in the list already; AddHook then leaves it as
    // it is. The frame's wait also gives Execute time to call SetDelegate.
    if (WidgetButton* button = cachedButton.Get()) AddHook(button->onClick, cachedButtonDelegate);
}

// ---- SetWidgetButtonValidateAction

Widget* SetWidgetButtonValidateAction::widget() const {
    SceneObject* target = targetElement.Get();
    return target != nullptr ? target->GetComponent<Widget>() : nullptr;
}

std::optional<Vector2> SetWidgetButtonValidateAction::MaskPosition() const {
    const Widget* w = widget();
    if (w == nullptr) return std::nullopt;
    return CanvasPoint(w->WorldBounds().center());
}

std::optional<float> SetWidgetButtonValidateAction::MaskWidth() const {
    const Widget* w = widget();
    if (w == nullptr) return std::nullopt;
    return w->WorldBounds().width;
}

std::optional<float> SetWidgetButtonValidateAction::MaskHeight() const {
    const Widget* w = widget();
    if (w == nullptr) return std::nullopt;
    return w->WorldBounds().height;
}

std::optional<Vector3> SetWidgetButtonValidateAction::MaskRotation() const {
    // Asks only for the target object, so a target without a Widget still gets a zero rotation
    // while its position and size stay empty.
    if (targetElement.Get() == nullptr) return std::nullopt;
    return Vector3{};
}

void SetWidgetButtonValidateAction::Execute() {
    SceneObject* target = targetElement.Get();
    // While armed, a second call must not read the layer again, as the target may already be on
    // the tutorial's.
    if (target == nullptr || armed_) return;
    armed_ = true;
    defaultLayer = target->Layer();
    button = Weak<WidgetButton>(target->GetComponent<WidgetButton>());
    auto* layer = target->AddComponent<ChangeLayerOnEnableHelper>();
    layer->SetLayer(TutorialLayerOf());
    changeLayerHelper = Weak<Component>(layer);
    // Each arming makes a new id, so its hook cannot be taken for one from an earlier arming. The
    // weak reference keeps a late press from reaching an action that is gone.
    hook_ = TutorialClickHook{std::make_shared<char>(), [self = Weak<SetWidgetButtonValidateAction>(this)] {
                                  if (SetWidgetButtonValidateAction* action = self.Get())
                                      action->CallStepValidate();
                              }};
    auto* delegate = target->AddComponent<AddWidgetButtonDelegateOnEnableHelper>();
    delegate->SetDelegate(button.Get(), hook_);
    addDelegateHelper = Weak<AddWidgetButtonDelegateOnEnableHelper>(delegate);
}

void SetWidgetButtonValidateAction::CallStepValidate() {
    // The step is completed before the target is restored, and the armed_ flag makes a further
    // reset do nothing.
    TutorialAction::CallStepValidate();
    ResetExitState();
}

void SetWidgetButtonValidateAction::ResetExitState() {
    if (!armed_) return;
    armed_ = false;
    if (SceneObject* target = targetElement.Get()) SetLayerRecursively(*target, defaultLayer);
    if (Component* layer = changeLayerHelper.Get()) Destroy(layer);
    if (AddWidgetButtonDelegateOnEnableHelper* delegate = addDelegateHelper.Get()) Destroy(delegate);
    // The hook sits in the button's own list, not in the helper, so it has to be taken out
    // separately.
    if (WidgetButton* b = button.Get()) RemoveHook(b->onClick, hook_);
}

// ---- SetWidgetTileValidateAction

Widget* SetWidgetTileValidateAction::widget() const {
    // The positioning target is preferred when it has a Widget; otherwise the pressed element
    // itself is measured.
    if (SceneObject* place = positioningTarget.Get())
        if (Widget* drawn = place->GetComponent<Widget>()) return drawn;
    return SetWidgetButtonValidateAction::widget();
}

// ---- SetUIQueueTimerValidateAction

Widget* SetUIQueueTimerValidateAction::widget() const {
    SceneObject* speedUp = freeSpeedupButtonWidget.Get();
    // The speed-up button counts only while it is visible in the hierarchy. In all other cases the
    // video button is taken without that test, and if it is missing too there is no widget.
    SceneObject* shown =
        speedUp != nullptr && speedUp->ActiveInHierarchy() ? speedUp : freeVideoAdButtonWidget.Get();
    return shown != nullptr ? shown->GetComponent<Widget>() : nullptr;
}

void SetUIQueueTimerValidateAction::Execute() {
    // Only notes the layer: it adds no helper, hooks no press and does not set armed_.
    if (SceneObject* target = targetElement.Get()) defaultLayer = target->Layer();
}

// ---- SetUIModalValidateAction

std::optional<Rect> SetUIModalValidateAction::Bounds() const {
    // Finds the target's rectangle by the first source that applies: its collider if that method
    // is chosen, with no fallback, then its Widget, then a canvas rectangle.
    SceneObject* target = targetObject.Get();
    if (target == nullptr) return std::nullopt;
    if (calculateSizeMethod == CalculateSizeMethod::UsingCollider) {
        const auto* collider = target->GetComponentInChildren<WidgetCollider>(true);
        if (collider == nullptr) return std::nullopt;
        return collider->WorldBounds();
    }
    if (const auto* w = target->GetComponent<Widget>()) return w->WorldBounds();
    // A canvas target (a map tile): its rectangle as the screen shows it, or its modal button's
    // when the target itself has no size (a tile's touch collider).
    const UIModalButton* modal = uiModalButton.Get();
    // The modal button is looked up by the first Execute, so before that only the target itself is
    // tried here.
    const std::array<const SceneObject*, 2> candidates{target, modal != nullptr ? &modal->Object() : nullptr};
    for (const SceneObject* at : candidates) {
        const auto* rect = at != nullptr ? at->GetComponent<RectTransform>() : nullptr;
        if (rect == nullptr || rect->rect().width <= 0 || rect->rect().height <= 0) continue;
        const Canvas* canvas = Canvas::Of(*at);
        const auto corners = rect->GetWorldCorners();
        const auto screen = [canvas](Vector3 world) {
            // Without a canvas the world position is taken as the screen position.
            return canvas != nullptr ? canvas->WorldToScreen(world) : world.xy();
        };
        const Vector2 low = screen(corners[0]);
        const Vector2 high = screen(corners[2]);
        // Minimum and absolute difference keep the size positive whichever way the corners lie:
        // (40, 300) and (140, 220) give x 40, y 220, width 100 and height 80.
        return Rect{std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x),
                    std::abs(high.y - low.y)};
    }
    return std::nullopt;
}

std::optional<Vector2> SetUIModalValidateAction::MaskPosition() const {
    const auto bounds = Bounds();
    if (!bounds) return std::nullopt;
    return CanvasPoint(bounds->center());
}

std::optional<float> SetUIModalValidateAction::MaskWidth() const {
    const auto bounds = Bounds();
    // Unlike the position, which stays empty, the size falls back to 0 when no bounds are found.
    return bounds ? std::optional<float>(bounds->width) : std::optional<float>(0.0f);
}

std::optional<float> SetUIModalValidateAction::MaskHeight() const {
    const auto bounds = Bounds();
    return bounds ? std::optional<float>(bounds->height) : std::optional<float>(0.0f);
}

void SetUIModalValidateAction::Execute() {
    SceneObject* target = targetObject.Get();
    if (target == nullptr) return;
    // Done once, before the layer changes below: on a replay without a reset the target would
    // already be on the tutorial's layer, and that would be stored as its default. The id also
    // stays the same across armings, which is how AddHook recognises the hook.
    if (!initialized) {
        initialized = true;
        defaultLayer = target->Layer();
        // The button may sit on an ancestor of the target, so the search goes upwards.
        uiModalButton = Weak<UIModalButton>(target->GetComponentInParent<UIModalButton>());
        evDel = TutorialClickHook{std::make_shared<char>(), [self = Weak<SetUIModalValidateAction>(this)] {
                                      if (SetUIModalValidateAction* action = self.Get())
                                          action->CallStepValidate();
                                  }};
    }
    // Each arming hooks the press again (a replayed step completes by press too), never twice.
    SetLayerRecursively(*target, TutorialLayerOf());
    if (UIModalButton* modal = uiModalButton.Get()) AddHook(modal->onClick, evDel);
}

void SetUIModalValidateAction::CallStepValidate() {
    TutorialAction::CallStepValidate();
    ResetExitState();
}

void SetUIModalValidateAction::ResetExitState() {
    if (UIModalButton* modal = uiModalButton.Get()) RemoveHook(modal->onClick, evDel);
    // Before the first Execute no layer has been stored, so there is none to restore. The flag
    // stays set afterwards, and a replay reuses the stored layer and hook.
    if (!initialized) return;
    if (SceneObject* target = targetObject.Get()) SetLayerRecursively(*target, defaultLayer);
}

}  // namespace bluegray::tutorial

/*
 * Arms a canvas target for a waiting step and undoes it afterwards. Execute hooks the press,
 * stores the target's layer, parent and rectangle, then starts ILift, which moves the target after
 * a delay. A press runs CallStepValidate, which calls the base action first and then
 * ResetExitState to restore what was stored. The armed_ flag pairs the two, so a target is neither
 * armed nor restored twice. The toggle action replaces only the hook and its sibling order, while
 * the wait action needs no target and runs a timer.
 */
#include "tutorial/modules/validate_actions.hpp"

#include <utility>

#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "tutorial/modules/tutorial_manager.hpp"

namespace bluegray::tutorial {
namespace {

// Moves `object` under `parent`, keeping where and how large it is drawn.
void MoveKeepingWorld(SceneObject& object, SceneObject& parent) {
    auto* rect = object.GetComponent<RectTransform>();
    // Position and total scale must be read before SetParent, since both depend on the parent.
    const Vector3 world = rect != nullptr ? rect->position() : Vector3{};
    const Vector3 scale = rect != nullptr ? rect->lossyScale() : Vector3::One();
    object.SetParent(&parent);
    if (rect == nullptr) return;
    const auto* above = parent.GetComponent<RectTransform>();
    const Vector3 parentScale = above != nullptr ? above->lossyScale() : Vector3::One();
    // The local scale is the drawn scale divided by the new parent's: drawn at 2 under a parent of
    // 0.5, it becomes 4. A parent axis of 0 keeps the drawn scale, which avoids a division by
    // zero.
    const auto ratio = [](float a, float b) { return b != 0 ? a / b : a; };
    rect->localScale =
        Vector3{ratio(scale.x, parentScale.x), ratio(scale.y, parentScale.y), ratio(scale.z, parentScale.z)};
    rect->SetPosition(world);
}

}  // namespace

void SetLayerRecursively(SceneObject& object, int layer) {
    object.SetLayer(layer);
    for (SceneObject* child : object.Children()) SetLayerRecursively(*child, layer);
}

// ---- ChangeLayerOnEnableHelper

void ChangeLayerOnEnableHelper::OnEnable() {
    StartRoutine(IApply());
}

Routine ChangeLayerOnEnableHelper::IApply() {
    // cachedLayer is read only after this wait, so the SetLayer call that follows AddComponent is
    // still in time.
    co_await NextFrame{};
    SetLayerRecursively(Object(), cachedLayer);
}

// ---- SetCanvasUIButtonValidateAction

RectTransform* SetCanvasUIButtonValidateAction::rectTransform() const {
    SceneObject* target = targetObject.Get();
    return target != nullptr ? target->GetComponent<RectTransform>() : nullptr;
}

std::optional<Vector2> SetCanvasUIButtonValidateAction::MaskPosition() const {
    const RectTransform* rect = rectTransform();
    const TutorialManager* manager = TutorialManager::Instance();
    if (rect == nullptr || manager == nullptr) return std::nullopt;
    // The rectangle's centre (the pivot may lie elsewhere), as the overlay measures it.
    const auto corners = rect->GetWorldCorners();
    // Corners 0 and 2 are diagonal, so their mean is the centre: (100, 200) and (300, 260) give
    // (200, 230).
    const Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    return manager->WidgetToCanvasCameraUIPosition(centre);
}

std::optional<float> SetCanvasUIButtonValidateAction::MaskWidth() const {
    const RectTransform* rect = rectTransform();
    if (rect == nullptr) return std::nullopt;
    return rect->rect().width;
}

std::optional<float> SetCanvasUIButtonValidateAction::MaskHeight() const {
    const RectTransform* rect = rectTransform();
    if (rect == nullptr) return std::nullopt;
    return rect->rect().height;
}

std::optional<Vector3> SetCanvasUIButtonValidateAction::MaskRotation() const {
    if (rectTransform() == nullptr) return std::nullopt;
    return Vector3{0, 0, 0};
}

// Returns false when the target has no Button, and Execute then leaves the action unarmed and the
// target untouched. The listener holds a weak reference, so a press after the action is gone does
// nothing.
bool SetCanvasUIButtonValidateAction::Hook(SceneObject& target) {
    Button* found = target.GetComponent<Button>();
    button = Weak<Button>(found);
    if (found == nullptr) return false;
    listener_ = found->onClick.AddListener([self = Weak<SetCanvasUIButtonValidateAction>(this)] {
        if (SetCanvasUIButtonValidateAction* action = self.Get()) action->CallStepValidate();
    });
    return true;
}

void SetCanvasUIButtonValidateAction::Unhook() {
    if (Button* b = button.Get()) b->onClick.RemoveListener(listener_);
    listener_ = 0;
}

void SetCanvasUIButtonValidateAction::Execute() {
    if (!targetObject.Get() && ResolvesLate() && !targetPath.empty())
        targetObject = Weak<SceneObject>(PlayerInput::Find(targetPath));
    SceneObject* target = targetObject.Get();
    if (target == nullptr) return;
    // Armed already (its step played again): the first arming holds.
    if (armed_) return;
    // Hooking comes before armed_ is set and before anything is stored, so a failed hook leaves
    // nothing to undo.
    if (!Hook(*target)) return;
    armed_ = true;
    defaultLayer = target->Layer();
    // The rectangle is stored while the target still sits under its own parent, because the lift
    // rewrites its scale and position.
    if (RectTransform* rect = rectTransform()) {
        cachedOffsetMax = rect->offsetMax();
        cachedOffsetMin = rect->offsetMin();
        cachedAnchoredPosition3D = Vector3{rect->anchoredPosition.x, rect->anchoredPosition.y, rect->localZ};
        cachedPivot = rect->pivot;
        cachedScale_ = rect->localScale;
    }
    auto* helper = target->AddComponent<ChangeLayerOnEnableHelper>();
    TutorialManager* manager = TutorialManager::Instance();
    helper->SetLayer(manager != nullptr ? manager->TutorialLayer() : defaultLayer);
    changeLayerHelper = Weak<ChangeLayerOnEnableHelper>(helper);
    parentBackup = Weak<SceneObject>(target->Parent());
    // A lift still waiting from an earlier arming is stopped, so that only one can move the
    // target.
    StopRoutine(lift_);
    lift_ = StartRoutine(ILift());
}

Routine SetCanvasUIButtonValidateAction::ILift() {
    const TutorialManager* manager = TutorialManager::Instance();
    SceneObject* parent = manager != nullptr ? manager->uiIneractiblesParentRef.Get() : nullptr;
    if (parent != nullptr) {
        // What an earlier step left there goes back where it came from.
        for (SceneObject* leftover : parent->Children()) {
            const auto* lifted = leftover->GetComponent<TutorialLiftedObject>();
            SceneObject* home = lifted != nullptr ? lifted->savedParent.Get() : nullptr;
            if (home != nullptr)
                MoveKeepingWorld(*leftover, *home);
            else
                Destroy(leftover);
        }
    }
    co_await WaitSeconds(kLiftDelay);
    // Target and manager are looked up again because either may have gone during the wait. The
    // armed_ test covers a step that ended meanwhile: its target must stay where it is.
    SceneObject* target = targetObject.Get();
    const TutorialManager* now = TutorialManager::Instance();
    SceneObject* above = now != nullptr ? now->uiIneractiblesParentRef.Get() : nullptr;
    if (target == nullptr || above == nullptr || !armed_) co_return;
    BeforeLift();
    auto* mark = target->GetComponent<TutorialLiftedObject>();
    // An existing mark is reused, so the target carries one mark with the latest parent.
    if (mark == nullptr) mark = target->AddComponent<TutorialLiftedObject>();
    mark->savedParent = parentBackup;
    MoveKeepingWorld(*target, *above);
}

void SetCanvasUIButtonValidateAction::CallStepValidate() {
    TutorialAction::CallStepValidate();
    ResetExitState();
}

void SetCanvasUIButtonValidateAction::ResetExitState() {
    // Stopped even when not armed. Otherwise a waiting lift could move the target after the step
    // has ended.
    StopRoutine(lift_);
    if (!armed_) return;
    armed_ = false;
    Unhook();
    SceneObject* target = targetObject.Get();
    if (target == nullptr) return;
    // A press within the first half second comes before the lift; the target is then still at home
    // and is not moved.
    if (SceneObject* home = parentBackup.Get(); home != nullptr && target->Parent() != home)
        MoveKeepingWorld(*target, *home);
    if (auto* mark = target->GetComponent<TutorialLiftedObject>()) DestroyImmediate(mark);
    // The helper goes before the layer is put back, since it would set the tutorial's layer again
    // whenever the target is enabled.
    if (ChangeLayerOnEnableHelper* helper = changeLayerHelper.Get()) DestroyImmediate(helper);
    SetLayerRecursively(*target, defaultLayer);
    // Offsets and anchored position are relative to the parent, so they are restored only after
    // the move home. The stored scale replaces the one that the move worked out by division.
    if (RectTransform* rect = rectTransform()) {
        rect->pivot = cachedPivot;
        rect->SetOffsetMin(cachedOffsetMin);
        rect->SetOffsetMax(cachedOffsetMax);
        rect->anchoredPosition = Vector2{cachedAnchoredPosition3D.x, cachedAnchoredPosition3D.y};
        rect->localZ = cachedAnchoredPosition3D.z;
        rect->localScale = cachedScale_;
    }
    AfterReturn();
}

// ---- SetCanvasExtensionsToggleValidateAction

bool SetCanvasExtensionsToggleValidateAction::Hook(SceneObject& target) {
    Toggle* found = target.GetComponent<Toggle>();
    toggle = Weak<Toggle>(found);
    if (found == nullptr) return false;
    // Taken at arming, before the lift, as the index is lost once the toggle leaves its parent.
    siblingIndexBackup = static_cast<int>(target.SiblingIndex());
    toggleListener_ = found->onValueChanged.AddListener(
        [self = Weak<SetCanvasExtensionsToggleValidateAction>(this)](bool isOn) {
            if (auto* action = self.Get()) action->CallStepValidate(isOn);
        });
    return true;
}

void SetCanvasExtensionsToggleValidateAction::Unhook() {
    if (Toggle* t = toggle.Get()) t->onValueChanged.RemoveListener(toggleListener_);
    toggleListener_ = 0;
}

void SetCanvasExtensionsToggleValidateAction::CallStepValidate(bool isOn) {
    // Switching off is ignored and the action stays armed, so a later switch on still completes
    // the step.
    if (isOn) SetCanvasUIButtonValidateAction::CallStepValidate();
}

void SetCanvasExtensionsToggleValidateAction::AfterReturn() {
    // Runs last in ResetExitState, when the toggle is back under its parent and the index has its
    // meaning again. A negative index becomes 0, as the cast to an unsigned type would make it
    // huge.
    if (SceneObject* target = targetObject.Get())
        target->SetSiblingIndex(static_cast<std::size_t>(siblingIndexBackup < 0 ? 0 : siblingIndexBackup));
}

// ---- WaitToValidateAction

void WaitToValidateAction::Execute() {
    // A replayed step starts its wait afresh; without the stop, both waits would complete it.
    StopRoutine(wait_);
    wait_ = StartRoutine(IWait());
}

Routine WaitToValidateAction::IWait() {
    const TutorialManager* manager = TutorialManager::Instance();
    // The time is fixed when the wait begins, so a later change of NextStepWaitTime has no effect
    // on it. With neither a fixed time nor a manager it is 0.
    const double seconds =
        useFixedTime ? waitSeconds : (manager != nullptr ? manager->NextStepWaitTime : 0.0f);
    co_await WaitSeconds(seconds);
    TutorialAction::CallStepValidate();
}

void WaitToValidateAction::ResetExitState() {
    StopRoutine(wait_);
}

}  // namespace bluegray::tutorial

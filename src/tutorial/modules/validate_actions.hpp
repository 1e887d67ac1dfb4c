// The validate actions: the one action of a step that waits for the player. Each makes a single
// target pressable through the tutorial overlay, tells the overlay where to cut the mask hole, and
// completes the step when the target is pressed (the wait action: when a time has passed). Canvas
// targets are lifted under the overlay's interactables parent (drawn above the overlay) 0.5 s after
// arming and put back, with their layer, offsets, anchored position and pivot, when pressed or when
// the tutorial ends.
// Main thread only.
//
// Points of attention:
// - The lift returns whatever an earlier step left under the interactables parent to the parent it
//   was lifted from (TutorialLiftedObject); only objects without one are destroyed.
// - Arming again while armed (a replayed step) adds no second listener.
// - A missing target makes Execute do nothing and HasTarget false.
#pragma once

#include <optional>
#include <string>

#include <cstdint>
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "tutorial/modules/tutorial_engine.hpp"

namespace bluegray {

class Button;
class RectTransform;
class Toggle;

namespace tutorial {

// Puts its object and all its descendants on a layer one frame after it is enabled.
class ChangeLayerOnEnableHelper : public Component {
  public:
    int cachedLayer = 0;
    void SetLayer(int layer) { cachedLayer = layer; }

  protected:
    void OnEnable() override;

  private:
    Routine IApply();
};

// Marks an object lifted above the overlay with the parent it came from.
class TutorialLiftedObject : public Component {
  public:
    Weak<SceneObject> savedParent;
};

// Sets the layer of `object` and of every descendant, inactive ones included.
void SetLayerRecursively(SceneObject& object, int layer);

class SetCanvasUIButtonValidateAction : public TutorialAction {
  public:
    static constexpr double kLiftDelay = 0.5;

    Weak<SceneObject> targetObject;
    // The target's scene path, to find it again when the reference is not set.
    std::string targetPath;
    Weak<Button> button;
    int defaultLayer = 0;
    Weak<ChangeLayerOnEnableHelper> changeLayerHelper;
    Weak<SceneObject> parentBackup;
    Vector2 cachedOffsetMax{};
    Vector2 cachedOffsetMin{};
    Vector3 cachedAnchoredPosition3D{};
    Vector2 cachedPivot{};

    RectTransform* rectTransform() const;
    std::optional<Vector2> MaskPosition() const override;
    std::optional<float> MaskWidth() const override;
    std::optional<float> MaskHeight() const override;
    std::optional<Vector3> MaskRotation() const override;
    bool HasTarget() const override { return targetObject.Get() != nullptr || !targetPath.empty(); }
    void SetTarget(SceneObject* target) override { targetObject = Weak<SceneObject>(target); }
    void Execute() override;
    void CallStepValidate() override;
    void ResetExitState() override;
    bool Armed() const { return armed_; }

  protected:
    // Whether an unset reference is looked up again by its path.
    virtual bool ResolvesLate() const { return true; }
    virtual bool Hook(SceneObject& target);
    virtual void Unhook();
    virtual void BeforeLift() {}
    virtual void AfterReturn() {}
    Routine ILift();

    bool armed_ = false;

  private:
    std::uint64_t listener_ = 0;
    RoutineHandle lift_;
    Vector3 cachedScale_ = Vector3::One();
};

// The program's scale button as the target (a button of its own kind).
class SetCanvasUIScaleButtonValidateAction : public SetCanvasUIButtonValidateAction {};

// A toggle: the step completes only when it is switched on; its place among its siblings is
// restored as well. No layout group of the toggle's parent is switched off around the lift: the
// canvas kit lays a parent's children out once, when their screen builds them, and nothing lays
// them out again when one leaves, so the lifted toggle's siblings keep their places.
class SetCanvasExtensionsToggleValidateAction : public SetCanvasUIButtonValidateAction {
  public:
    Weak<Toggle> toggle;
    int siblingIndexBackup = 0;
    using SetCanvasUIButtonValidateAction::CallStepValidate;
    // Validates the step only when the toggle was switched on.
    void CallStepValidate(bool isOn);

  protected:
    bool ResolvesLate() const override { return false; }
    bool Hook(SceneObject& target) override;
    void Unhook() override;
    void AfterReturn() override;

  private:
    std::uint64_t toggleListener_ = 0;
};

// Completes the step after a time: its own, or the manager's default wait.
class WaitToValidateAction : public TutorialAction {
  public:
    bool useFixedTime = false;
    float waitSeconds = 0;

    bool HasTarget() const override { return true; }
    void Execute() override;
    void ResetExitState() override;

  private:
    Routine IWait();
    RoutineHandle wait_;
};

}  // namespace tutorial
}  // namespace bluegray

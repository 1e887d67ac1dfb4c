// The validate actions on widget-kit targets: a widget button, or a button that opens or closes a
// modal. The target (and all below it) moves onto the tutorial layer, which alone takes touches
// while a tutorial runs, and its click completes the step; the press, or the tutorial's end, puts
// it back on its own layer and takes the hook off.
// Main thread only.
//
// Points of attention:
// - A target hidden at arming is moved and hooked one frame after it shows again.
// - Arming again while armed (a replayed step) adds no second hook; a modal action's hook is
//   added again after its reset, so a replayed step completes by press as well.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgetkit/widget_button.hpp"
#include "tutorial/modules/tutorial_engine.hpp"

namespace bluegray {

class UIModalButton;
class Widget;

namespace tutorial {

// Where a widget's pivot lies; the kit's widgets are centred on their objects.
enum class WidgetPivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// The vector from a widget's pivot to its centre, times the root scale.
Vector3 GetOffset(WidgetPivot pivot, float width, float height, float rootScale);

// A click callback that can be found again in a callback list (std::function has no equality).
struct TutorialClickHook {
    std::shared_ptr<char> id;
    std::function<void()> call;
    void operator()() const {
        if (call) call();
    }
};
void AddHook(std::vector<WidgetCallback>& list, const TutorialClickHook& hook);
void RemoveHook(std::vector<WidgetCallback>& list, const TutorialClickHook& hook);
bool HasHook(const std::vector<WidgetCallback>& list, const TutorialClickHook& hook);

// Adds its callback to its button's click list one frame after it is enabled.
class AddWidgetButtonDelegateOnEnableHelper : public Component {
  public:
    Weak<WidgetButton> cachedButton;
    TutorialClickHook cachedButtonDelegate;
    void SetDelegate(WidgetButton* button, TutorialClickHook callback);
    void onSetBuidingHandler(WidgetButton* button);

  protected:
    void OnEnable() override;

  private:
    Routine IApply();
};

class SetWidgetButtonValidateAction : public TutorialAction {
  public:
    Weak<SceneObject> targetElement;
    Weak<WidgetButton> button;
    int defaultLayer = 0;
    Weak<Component> changeLayerHelper;
    Weak<AddWidgetButtonDelegateOnEnableHelper> addDelegateHelper;

    // The widget the mask is cut around.
    virtual Widget* widget() const;
    std::optional<Vector2> MaskPosition() const override;
    std::optional<float> MaskWidth() const override;
    std::optional<float> MaskHeight() const override;
    std::optional<Vector3> MaskRotation() const override;
    bool HasTarget() const override { return targetElement.Get() != nullptr; }
    void SetTarget(SceneObject* target) override { targetElement = Weak<SceneObject>(target); }
    void Execute() override;
    void CallStepValidate() override;
    void ResetExitState() override;

  private:
    TutorialClickHook hook_;
    bool armed_ = false;
};

// A map tile with a widget button: hooked as a button, but the mask is cut around the tile's
// positioning object (its drawn place), or the tile itself when it has none.
class SetWidgetTileValidateAction : public SetWidgetButtonValidateAction {
  public:
    Weak<SceneObject> positioningTarget;
    Widget* widget() const override;
};

// The queue timer's free speed-up button, or its free video-ad button while the speed-up is
// hidden: the mask and the hand point at it, but its press does not complete the step, which
// completes through its condition or the bubble. Nothing is moved or hooked.
class SetUIQueueTimerValidateAction : public SetWidgetButtonValidateAction {
  public:
    Weak<SceneObject> freeVideoAdButtonWidget;
    Weak<SceneObject> freeSpeedupButtonWidget;
    Widget* widget() const override;
    void Execute() override;
};

class SetUIModalValidateAction : public TutorialAction {
  public:
    enum class CalculateSizeMethod { UsingWidget = 0, UsingCollider = 1 };

    Weak<SceneObject> targetObject;
    CalculateSizeMethod calculateSizeMethod = CalculateSizeMethod::UsingWidget;
    Weak<UIModalButton> uiModalButton;
    int defaultLayer = 0;
    TutorialClickHook evDel;
    bool initialized = false;

    std::optional<Vector2> MaskPosition() const override;
    std::optional<float> MaskWidth() const override;
    std::optional<float> MaskHeight() const override;
    bool HasTarget() const override { return targetObject.Get() != nullptr; }
    void SetTarget(SceneObject* target) override { targetObject = Weak<SceneObject>(target); }
    void Execute() override;
    void CallStepValidate() override;
    void ResetExitState() override;

  private:
    std::optional<Rect> Bounds() const;
};

}  // namespace tutorial
}  // namespace bluegray

// The base of every canvas-layer screen: what the screen manager needs to order, show and hide it
// (layer priority, whether it hides the screen below, in and out transitions, the input switch, the
// remembered selection, the cancel key wiring and the clean-up of copies), and the transition kinds
// that give screens their animation.
//
// Points of attention:
// - The input switch is the canvas group's raycast blocking: a screen takes touches only while it is
//   current and its transitions have ended.
// - Interaction and selection routines run on the manager, so they go on while the screen's own object
//   is inactive; they hold the screen weakly and stop if it is destroyed.
// - A copy (ScreenManager::ShowPopup) is destroyed at the end of its out-transition only when a hide
//   that destroys marked it first.
// - Copies are made with Instantiate: wire a screen's own callbacks in its components' Awake, from
//   their own object, never by capturing the template in the builder.
// - Main thread only.
#pragma once

#include <functional>
#include <string>

#include "platform/loop/routine.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/copy_references.hpp"
#include "platform/widgets/event_system.hpp"
#include "platform/widgets/geometry.hpp"
#include "ui/screens/layer_priority.hpp"

namespace bluegray {

class CanvasGroup;
class RectTransform;
class ScreenManager;
class Selectable;
class Text;
class Animator;

class BaseScreen : public Component, public ICopyRetargetable {
  public:
    BaseScreen();
    // A copy keeps the editor values and gets a new ID; its run-time state starts afresh.
    BaseScreen(const BaseScreen& other);
    ~BaseScreen() override = default;

    int ID;
    bool generateNavigation = true;
    Weak<Selectable> cancelSelection;
    bool hideCurrent = true;
    bool keepOnTopWhenHiding = true;
    LayerPriority layerPriority = LayerPriority::Normal;
    Weak<Selectable> defaultSelection;
    bool isInit = false;
    std::function<void(BaseScreen*)> onShow;
    std::function<void(BaseScreen*)> onHide;
    Weak<SceneObject> selectedObject;
    bool isDuplicate = false;
    bool canBeDestroyed = false;
    bool isTransitioningIn = false;
    bool isTransitioningOut = false;
    bool isVisible = false;
    Weak<ScreenManager> screenManager;
    Weak<CanvasGroup> canvasGroup;

    // Called by the screen manager.
    void Initialize(ScreenManager* manager, bool isCopy);
    void OnActivated();
    void OnDeactivated(bool hide, bool destroy);
    bool IsTransitioning() const;
    virtual int CompareTo(const BaseScreen* other) const;

    // The manager's overlay, or none.
    CanvasGroup* overlay() const;

    void InteractionsEnabled(bool enabled);
    void SetSelected(SceneObject* object);
    void SelectOrInvokeButton(SceneObject* object, PointerEventData& eventData);
    static SceneObject* FindFirstEnabledSelectable(SceneObject* object);
    void Debug(const std::string& text) const;

    // References into the screen's own tree follow a copy (ShowPopup).
    void RetargetCopiedReferences(const SceneObject& originalRoot, const SceneObject& copyRoot) override;

    virtual void OnShow();
    virtual void OnHide() {}
    virtual void OnAnimationIn();
    virtual void OnAnimationOut();
    virtual void OnAnimationInEnd();
    virtual void OnAnimationOutEnd();

  protected:
    RectTransform* rectTransform() const;
    ScreenManager* manager() const;

  private:
    static Routine DelayedInteraction(Weak<BaseScreen> screen, bool enabled);
    static Routine SelectionRoutine(Weak<BaseScreen> screen);
};

// Scales up with a fade in 0.2 s (and the overlay with it while it is the only screen open).
class SimpleTweenScreen : public BaseScreen {
  public:
    void OnAnimationIn() override;
    void OnAnimationOut() override;
};

// Pops every element up after a random delay; fades out.
class TweenedScreen : public BaseScreen {
  public:
    void OnAnimationIn() override;
    void OnAnimationOut() override;
};

// Plays named states of an animation-state player.
class AnimatorScreen : public BaseScreen {
  public:
    AnimatorScreen() = default;
    AnimatorScreen(const AnimatorScreen& other);

    Weak<Animator> animator;
    std::string animationIn;
    std::string animationOut;

    void OnAnimationIn() override;
    void OnAnimationOut() override;
    void RetargetCopiedReferences(const SceneObject& originalRoot, const SceneObject& copyRoot) override;

  private:
    Routine Play(std::string state, bool in);
    RoutineHandle inRoutine_;
    RoutineHandle outRoutine_;
};

// A message popup whose body (the second child) pops up.
class Popup : public BaseScreen {
  public:
    std::string Message;
    Weak<Text> textMessage;

    void OnShow() override;
    void OnAnimationIn() override;
    void OnAnimationOut() override;
    void RetargetCopiedReferences(const SceneObject& originalRoot, const SceneObject& copyRoot) override;

  private:
    RectTransform* Body() const;
};

// A drawer that slides up from below the screen.
class MoveUpTweenScreen : public BaseScreen {
  public:
    void OnAnimationIn() override;
    void OnAnimationOut() override;

  private:
    Weak<RectTransform> _rectTransform;
    Vector2 _initialPosition;
    bool hasInitialPosition_ = false;
};

// Placed on controls inside a screen: answers the cancel key (back or escape).
class CancelTrigger : public Component, public ICancelHandler {
  public:
    bool disableCancelHandler = false;
    std::function<void(PointerEventData&)> cancel;

    void SetCancelAction(std::function<void(PointerEventData&)> action) { cancel = std::move(action); }
    void OnCancel(PointerEventData& eventData) override;
};

}  // namespace bluegray

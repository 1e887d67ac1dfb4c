// The screen life cycle: initialise, activate, deactivate, transitions and the input switch.
#include "ui/screens/base_screen.hpp"

#include <random>

#include "foundation/engine/ports.hpp"
#include "model/ports/tutorial_port.hpp"
#include "platform/log/log.hpp"
#include "platform/widgets/animator.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/screen.hpp"
#include "platform/widgets/widget_tweens.hpp"
#include "ui/core/event_layer_handler.hpp"
#include "ui/ports/hud_port.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/screens/unique_id.hpp"

namespace bluegray {

BaseScreen::BaseScreen() : ID(UniqueID<BaseScreen>::NextUID()) {}

// A copy takes the configured settings but its own ID. The run-time state (manager, canvas group,
// visibility and transition flags, onShow and onHide) is not carried over, so a copy needs its own
// Initialize.
BaseScreen::BaseScreen(const BaseScreen& other)
    : Component(other),
      ID(UniqueID<BaseScreen>::NextUID()),
      generateNavigation(other.generateNavigation),
      cancelSelection(other.cancelSelection),
      hideCurrent(other.hideCurrent),
      keepOnTopWhenHiding(other.keepOnTopWhenHiding),
      layerPriority(other.layerPriority),
      defaultSelection(other.defaultSelection) {}

// Null before Initialize and once the manager is gone, so callers test it each time.
ScreenManager* BaseScreen::manager() const {
    return screenManager.Get();
}

RectTransform* BaseScreen::rectTransform() const {
    return Object().GetComponent<RectTransform>();
}

CanvasGroup* BaseScreen::overlay() const {
    ScreenManager* m = manager();
    return m ? m->overlay.Get() : nullptr;
}

void BaseScreen::Debug(const std::string& text) const {
    log::Debug("BaseScreen: <b>{}</b> ({})", text, Object().Name());
}

// The copy constructor takes these references as they stand, still naming controls of the
// original; they have to be moved to the copy's own controls, or cancelling on the copy would act
// on the original.
void BaseScreen::RetargetCopiedReferences(const SceneObject& originalRoot, const SceneObject& copyRoot) {
    RetargetToCopy(cancelSelection, originalRoot, copyRoot);
    RetargetToCopy(defaultSelection, originalRoot, copyRoot);
}

// Must run before the first OnActivated: it stores the manager and the canvas group that the later
// steps use, and leaves the screen inactive, invisible and closed to raycasts.
void BaseScreen::Initialize(ScreenManager* manager, bool isCopy) {
    screenManager = Weak<ScreenManager>(manager);
    isDuplicate = isCopy;
    canvasGroup = Weak<CanvasGroup>(Object().GetComponentInChildren<CanvasGroup>(true));
    if (CanvasGroup* group = canvasGroup.Get()) group->blocksRaycasts = false;
    Object().SetActive(false);
    isVisible = false;
    if (SceneObject* cancelObject = cancelSelection ? &cancelSelection->Object() : nullptr) {
        const Weak<BaseScreen> self(this);
        const Weak<SceneObject> target(cancelObject);
        for (CancelTrigger* trigger : Object().GetComponentsInChildren<CancelTrigger>(true)) {
            // The handler holds the screen and its target weakly, since either can go before the
            // trigger does. A lost target arrives as null, which SelectOrInvokeButton ignores.
            trigger->cancel = [self, target](PointerEventData& eventData) {
                if (BaseScreen* screen = self.Get()) screen->SelectOrInvokeButton(target.Get(), eventData);
            };
        }
    }
}

void BaseScreen::OnActivated() {
    Object().SetActive(true);
    if (EventLayerHandler* layering = EventLayerHandler::Instance()) layering->OnOpenCanvasUi();
    // A screen that is already visible is not animated or announced again; it only gets its input
    // back, after any transition still running. A newly shown one gets input from OnAnimationInEnd
    // instead.
    if (isVisible) {
        if (ScreenManager* m = manager()) m->StartRoutine(DelayedInteraction(Weak<BaseScreen>(this), true));
    } else {
        isInit = true;
        isVisible = true;
        // The flags have to be set before OnAnimationIn, because the base version ends the
        // transition inside that call. Set afterwards, isTransitioningIn would stay true and
        // DelayedInteraction would keep waiting.
        isTransitioningIn = true;
        OnAnimationIn();
        OnShow();
        if (onShow) onShow(this);
    }
    Object().SetAsLastSibling();
}

// With `hide` the screen animates out; without it the screen stays visible and only loses its
// input, as when another one covers it. A screen that was never activated ignores both.
void BaseScreen::OnDeactivated(bool hide, bool destroy) {
    if (!isInit) return;
    if (hide) {
        // Only a request: OnAnimationOutEnd acts on it, and only for a duplicate. It is set before
        // OnAnimationOut because that call may reach the end at once.
        if (destroy) canBeDestroyed = true;
        if (isVisible) {
            isTransitioningOut = true;
            // Input stops at the start of the animation, so a closing screen cannot be pressed
            // again.
            if (CanvasGroup* group = canvasGroup.Get()) group->blocksRaycasts = false;
            OnAnimationOut();
            OnHide();
        }
        isVisible = false;
    } else if (isVisible) {
        if (ScreenManager* m = manager()) m->StartRoutine(DelayedInteraction(Weak<BaseScreen>(this), false));
    }
}

bool BaseScreen::IsTransitioning() const {
    // An inactive object never counts as in transition, even if one of the flags is still set.
    return Object().ActiveSelf() && (isTransitioningIn || isTransitioningOut);
}

// Orders by the numeric value of the layer priority alone; two screens of the same priority
// compare as equal. `other` must not be null.
int BaseScreen::CompareTo(const BaseScreen* other) const {
    const auto mine = static_cast<std::int32_t>(layerPriority);
    const auto theirs = static_cast<std::int32_t>(other->layerPriority);
    if (mine == theirs) return 0;
    return mine < theirs ? -1 : 1;
}

// Switching off takes effect at once. Switching on also starts the routine that picks the selected
// control at the end of the frame.
void BaseScreen::InteractionsEnabled(bool enabled) {
    if (CanvasGroup* group = canvasGroup.Get()) group->blocksRaycasts = enabled;
    if (enabled) {
        if (ScreenManager* m = manager()) m->StartRoutine(SelectionRoutine(Weak<BaseScreen>(this)));
    }
}

// Waits, frame by frame, until no transition runs, then sets the input. The weak reference is
// tested on every pass because the screen can be destroyed between frames.
Routine BaseScreen::DelayedInteraction(Weak<BaseScreen> screen, bool enabled) {
    while (screen && screen->IsTransitioning()) co_await EndOfFrame{};
    if (!screen) co_return;
    if (CanvasGroup* group = screen->canvasGroup.Get()) group->blocksRaycasts = enabled;
    if (enabled) co_await SelectionRoutine(screen);
}

// The screen may have been hidden or destroyed during the wait, hence the second check. The choice
// falls to the remembered object, then the default selection, then the first usable control; with
// none of them the selection is cleared.
Routine BaseScreen::SelectionRoutine(Weak<BaseScreen> screen) {
    co_await EndOfFrame{};
    BaseScreen* s = screen.Get();
    if (!s || !s->isVisible) co_return;
    SceneObject* choice = s->selectedObject.Get();
    if (!choice && s->defaultSelection) choice = &s->defaultSelection->Object();
    if (!choice) choice = FindFirstEnabledSelectable(&s->Object());
    s->SetSelected(choice);
}

void BaseScreen::SetSelected(SceneObject* object) {
    ScreenManager* m = manager();
    // Touch mode keeps no selected control, so the current selection is left alone.
    if (m && m->touchMode) return;
    EventSystem* system = EventSystem::current();
    if (!system) return;
    system->SetSelectedSceneObject(object);
    // Under any other input module the object is selected and then deselected straight away, so no
    // control stays selected.
    if (system->currentInputModule != EventSystem::InputModule::Standalone)
        system->SetSelectedSceneObject(nullptr);
}

SceneObject* BaseScreen::FindFirstEnabledSelectable(SceneObject* object) {
    if (!object) return nullptr;
    // The search takes in inactive children too, so each candidate is checked for being active in
    // the hierarchy as well as interactable.
    for (Selectable* selectable : object->GetComponentsInChildren<Selectable>(true)) {
        if (selectable->Object().ActiveInHierarchy() && selectable->IsInteractable())
            return &selectable->Object();
    }
    return nullptr;
}

// Cancelling works in two steps: the first cancel selects the button and the second, finding it
// selected, presses it. With instantCancelButton the first cancel already presses. In touch mode
// an unselected button is neither selected nor pressed.
void BaseScreen::SelectOrInvokeButton(SceneObject* object, PointerEventData& eventData) {
    if (!object) return;
    ScreenManager* m = manager();
    EventSystem* system = EventSystem::current();
    const bool selected = system && system->currentSelectedSceneObject() == object;
    if ((m && m->instantCancelButton) || selected) {
        if (ISubmitHandler* submit = EventSystem::FirstOn<ISubmitHandler>(*object))
            submit->OnSubmit(eventData);
    } else if (!(m && m->touchMode) && system) {
        system->SetSelectedSceneObject(object);
    }
}

void BaseScreen::OnShow() {
    if (Ports::Get<TutorialPort>().IsTutorialCompleted()) Ports::Get<HudPort>().CollapseQueueDisplay();
}

// Without an animation the transition ends within the call. An override must reach
// OnAnimationInEnd sooner or later, or the screen stays in transition and never gets its input.
void BaseScreen::OnAnimationIn() {
    OnAnimationInEnd();
}
void BaseScreen::OnAnimationOut() {
    OnAnimationOutEnd();
}

void BaseScreen::OnAnimationInEnd() {
    InteractionsEnabled(true);
    isTransitioningIn = false;
}

// Originals are only deactivated, ready to be shown again; a duplicate is destroyed if its hiding
// asked for that. onHide comes last, when the object is already inactive.
void BaseScreen::OnAnimationOutEnd() {
    Object().SetActive(false);
    isTransitioningOut = false;
    if (isDuplicate && canBeDestroyed) Destroy(&Object());
    if (onHide) onHide(this);
}

// ---- SimpleTweenScreen ----

namespace {
constexpr float kSimpleDuration = 0.2f;

// The overlay joins the transition of a non-popup screen while it is the only screen open.
bool OverlayFollows(const BaseScreen& screen, ScreenManager* manager) {
    return screen.layerPriority != LayerPriority::Popup && manager && manager->GetActiveWindows() == 1;
}
}  // namespace

// Scale and alpha are zeroed before the sequence starts, so the screen does not flash at full
// size. Append and Join then run the growth and the fades side by side.
void SimpleTweenScreen::OnAnimationIn() {
    CanvasGroup* group = canvasGroup.Get();
    RectTransform* rect = rectTransform();
    if (group) group->alpha = 0;
    if (rect) rect->localScale = {0, 0, 0};
    CanvasGroup* dark = overlay();
    if (OverlayFollows(*this, manager()) && dark) {
        // The overlay catches input from the first frame, before its fade has made it visible.
        dark->blocksRaycasts = true;
        dark->interactable = true;
    }
    auto sequence = MakeSequence();
    if (rect)
        sequence->Append(Scale(*rect, 1.0f, kSimpleDuration)->SetEase(Ease::OutBack).shared_from_this());
    if (group) sequence->Join(Fade(*group, 1, kSimpleDuration));
    if (OverlayFollows(*this, manager()) && dark) sequence->Join(Fade(*dark, 1, kSimpleDuration));
    const Weak<BaseScreen> self(this);
    // The tweens work on plain references to the screen's parts, so the sequence is tied to the
    // screen's existence.
    sequence->SetLink([self] { return static_cast<bool>(self); });
    sequence->OnComplete([self] {
        if (BaseScreen* s = self.Get()) s->OnAnimationInEnd();
    });
}

void SimpleTweenScreen::OnAnimationOut() {
    CanvasGroup* group = canvasGroup.Get();
    RectTransform* rect = rectTransform();
    CanvasGroup* dark = overlay();
    const bool overlayFollows = OverlayFollows(*this, manager()) && dark;
    if (overlayFollows) {
        // The overlay lets input through as soon as closing begins, not when its fade ends. While
        // another window is open it is left untouched.
        dark->blocksRaycasts = false;
        dark->interactable = false;
    }
    auto sequence = MakeSequence();
    if (rect)
        sequence->Append(Scale(*rect, 0.0f, kSimpleDuration)->SetEase(Ease::OutCubic).shared_from_this());
    if (group) sequence->Join(Fade(*group, 0, kSimpleDuration));
    if (OverlayFollows(*this, manager()) && dark) sequence->Join(Fade(*dark, 0, kSimpleDuration));
    const Weak<BaseScreen> self(this);
    sequence->SetLink([self] { return static_cast<bool>(self); });
    sequence->OnComplete([self] {
        if (BaseScreen* s = self.Get()) s->OnAnimationOutEnd();
    });
}

// ---- TweenedScreen ----

namespace {
// The interface's shared random source for animation timing.
float RandomRange(float low, float high) {
    // One generator serves all calls, and its fixed seed gives the same series of timings in every
    // run.
    static std::mt19937 generator(20240611u);
    return std::uniform_real_distribution<float>(low, high)(generator);
}
}  // namespace

void TweenedScreen::OnAnimationIn() {
    // OnAnimationOut leaves the alpha at 0, so it has to be restored before a second showing.
    if (CanvasGroup* group = canvasGroup.Get()) group->alpha = 1;
    const Weak<BaseScreen> self(this);
    int elements = 0;
    for (RectTransform* rect : Object().GetComponentsInChildren<RectTransform>(false)) {
        // The search returns the screen's own rect as well; scaling it would shrink all the
        // elements together.
        if (&rect->Object() == &Object()) continue;
        ++elements;
        rect->localScale = {0, 0, 0};
        // Each element grows on its own timing: at most 0.6 s of delay and 0.7 s of growth, so all
        // are done within about 1.3 s. Each one reports the end, so input comes on with the first
        // to finish.
        Scale(*rect, 1.0f, RandomRange(0.2f, 0.7f))
            ->SetEase(Ease::OutBack)
            .SetDelay(RandomRange(0.0f, 0.6f))
            .OnComplete([self] {
                if (BaseScreen* s = self.Get()) s->OnAnimationInEnd();
            });
    }
    // A screen without elements has nothing to wait for; without this it would stay in its
    // in-transition, and the manager would never let it take input.
    if (elements == 0) OnAnimationInEnd();
}

void TweenedScreen::OnAnimationOut() {
    const Weak<BaseScreen> self(this);
    CanvasGroup* group = canvasGroup.Get();
    if (!group) {
        OnAnimationOutEnd();
        return;
    }
    Fade(*group, 0, 0.5f)->SetEase(Ease::OutCubic).OnComplete([self] {
        if (BaseScreen* s = self.Get()) s->OnAnimationOutEnd();
    });
}

// ---- AnimatorScreen ----

AnimatorScreen::AnimatorScreen(const AnimatorScreen& other)
    : BaseScreen(other),
      animator(other.animator),
      animationIn(other.animationIn),
      animationOut(other.animationOut) {}

void AnimatorScreen::RetargetCopiedReferences(const SceneObject& originalRoot, const SceneObject& copyRoot) {
    BaseScreen::RetargetCopiedReferences(originalRoot, copyRoot);
    RetargetToCopy(animator, originalRoot, copyRoot);
}

// Plays one animator state and reports the end of the matching transition. `state` is a copy held
// by the coroutine, and `self` is tested after each wait because the screen may be gone by then.
Routine AnimatorScreen::Play(std::string state, bool in) {
    const Weak<AnimatorScreen> self(this);
    if (Animator* a = animator.Get()) a->Play(state, -1, 0);
    // The animator needs a frame to enter the new state; read earlier, the length would be that of
    // the previous one. Without an animator the length is 0 and the transition ends almost at
    // once.
    co_await NextFrame{};
    const Animator* a = self ? self->animator.Get() : nullptr;
    const double length = a ? a->GetCurrentAnimatorStateInfo(0).length : 0;
    co_await WaitSeconds{length};
    if (AnimatorScreen* s = self.Get()) {
        if (in) {
            s->OnAnimationInEnd();
        } else {
            s->OnAnimationOutEnd();
        }
    }
}

void AnimatorScreen::OnAnimationIn() {
    StopRoutine(outRoutine_);
    inRoutine_ = StartRoutine(Play(animationIn, true));
}

void AnimatorScreen::OnAnimationOut() {
    // The other direction's routine is stopped first: left running, it would call OnAnimationInEnd
    // during the closing and turn the input back on.
    StopRoutine(inRoutine_);
    outRoutine_ = StartRoutine(Play(animationOut, false));
}

// ---- Popup ----

void Popup::RetargetCopiedReferences(const SceneObject& originalRoot, const SceneObject& copyRoot) {
    BaseScreen::RetargetCopiedReferences(originalRoot, copyRoot);
    RetargetToCopy(textMessage, originalRoot, copyRoot);
}

// The body is the popup's second child, so the order of the children matters. Without it both
// animations are skipped and end at once.
RectTransform* Popup::Body() const {
    SceneObject* body = Object().GetChild(1);
    return body ? body->GetComponent<RectTransform>() : nullptr;
}

// Replaces the base version without calling it, so showing a popup leaves the HUD's queue display
// as it is.
void Popup::OnShow() {
    if (Text* text = textMessage.Get()) text->text = Message;
}

void Popup::OnAnimationIn() {
    RectTransform* body = Body();
    if (!body) {
        OnAnimationInEnd();
        return;
    }
    body->localScale = {0, 0, 0};
    const Weak<BaseScreen> self(this);
    Scale(*body, 1.0f, 0.5f)->SetEase(Ease::OutBack).OnComplete([self] {
        if (BaseScreen* s = self.Get()) s->OnAnimationInEnd();
    });
}

void Popup::OnAnimationOut() {
    RectTransform* body = Body();
    if (!body) {
        OnAnimationOutEnd();
        return;
    }
    const Weak<BaseScreen> self(this);
    Scale(*body, 0.0f, 0.3f)->SetEase(Ease::OutCubic).OnComplete([self] {
        if (BaseScreen* s = self.Get()) s->OnAnimationOutEnd();
    });
}

// ---- MoveUpTweenScreen ----

void MoveUpTweenScreen::OnAnimationIn() {
    // The resting position is recorded on the first showing only. Later showings start from where
    // OnAnimationOut left the rect, below the screen, and recording that would make it the target.
    if (!hasInitialPosition_) {
        _rectTransform = Weak<RectTransform>(rectTransform());
        if (RectTransform* rect = _rectTransform.Get()) _initialPosition = rect->anchoredPosition;
        hasInitialPosition_ = true;
    }
    RectTransform* rect = _rectTransform.Get();
    if (!rect) {
        OnAnimationInEnd();
        return;
    }
    // With a screen height of 1080 the rect starts at y = -1080 and rises to its recorded y; x is
    // unchanged.
    rect->anchoredPosition = {rect->anchoredPosition.x, -static_cast<float>(Screen::height())};
    const Weak<BaseScreen> self(this);
    AnchorPosY(*rect, _initialPosition.y, 0.5f)->SetEase(Ease::OutBack).OnComplete([self] {
        if (BaseScreen* s = self.Get()) s->OnAnimationInEnd();
    });
}

void MoveUpTweenScreen::OnAnimationOut() {
    _rectTransform = Weak<RectTransform>(rectTransform());
    RectTransform* rect = _rectTransform.Get();
    if (!rect) {
        OnAnimationOutEnd();
        return;
    }
    const Weak<BaseScreen> self(this);
    // The rect stays down there afterwards; the next OnAnimationIn brings it back to the recorded
    // position.
    AnchorPosY(*rect, -static_cast<float>(Screen::height()), 0.5f).get()->OnComplete([self] {
        if (BaseScreen* s = self.Get()) s->OnAnimationOutEnd();
    });
}

// ---- CancelTrigger ----

void CancelTrigger::OnCancel(PointerEventData& eventData) {
    // `cancel` is empty unless Initialize found a cancelSelection, and calling an empty
    // std::function throws.
    if (!disableCancelHandler && cancel) cancel(eventData);
}

}  // namespace bluegray

// The widget layer's modal manager: the small dialogs shown over the active widget window, in the
// order they were opened, each after an optional delay with a short fade-and-grow. Hides one after
// an optional delay, the last one (the back key) or all (every widget window change), tells whether
// any is open, and once the last one has closed through a timed hide runs the game manager's queued
// after-hide action (re-opening the active kingdom tile's popup). Main thread only.
//
// Points of attention:
// - A show waits for the end of the frame, then its delay in game time; a show whose delay spans a
//   switch between city and map is dropped, and so is one whose view was destroyed meanwhile. A
//   HideAll during the delay does not stop it.
// - A view shown twice has two entries; every hide removes the first entry of its view.
// - The instance (one per main scene) is set when it starts; the statics outlive it.
#pragma once

#include "platform/reactive/reactive_property.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgetkit/widget_button.hpp"

#include <vector>

namespace bluegray {

class SceneObject;

class UIModal final : public Component {
  public:
    static UIModal* Instance() { return instance_.Get(); }
    static SceneObject* current() { return mActive.Get(); }
    static void setCurrent(SceneObject* view) { mActive = view; }
    static bool HasDisplayedModals();
    static const std::vector<Weak<SceneObject>>& ModalHistory() { return modalHistory; }

    ReactiveProperty<bool> IsModalOpen{false};

    void Show(SceneObject* view, float delay);
    // The overlay flag has no effect; kept for the callers that pass it.
    void Show(SceneObject* view, float delay, bool useOverlay);
    void Hide(SceneObject* go, float delay);
    void HideLast();
    void HideAll();
    void HideExistingAndShow(SceneObject* view, float delayModal);
    void HideExistingAndShow(SceneObject* view, float delayModal, bool darkOverlay);

    Routine IShow(Weak<SceneObject> view, float delay, bool useOverlay);
    Routine IHide(Weak<SceneObject> go, float delay);

    // Forgets the statics (a fresh interface; tests).
    static void ResetState();

  protected:
    void Start() override;

  private:
    static inline Weak<UIModal> instance_;
    static inline std::vector<Weak<SceneObject>> modalHistory;
    static inline bool historyMade_ = false;
    static inline Weak<SceneObject> mActive;
};

// The dark overlay drawn behind the modals: reports itself to the input layering while active and
// closes every modal when tapped.
class UIModalOverlay final : public Component, public WidgetClickReceiver {
  public:
    void OnClick() override;

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace bluegray

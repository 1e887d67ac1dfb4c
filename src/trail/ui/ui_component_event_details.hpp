// The event's description panel of the trail screen: it fades in over the walk when the party has
// reached an event and types the description out letter by letter; when an outcome comes back it
// lets the description disappear and types the outcome in its place. The end of typing the
// description (and only of the description) opens the choices through the outcome overlay.
//
// Points of attention:
// - Registered in the service locator while it exists; the trail's other parts reach it there.
// - Created inactive and transparent; Show activates it, Hide fades it out and deactivates it.
// Main thread only.
#pragma once

#include <memory>
#include <string>

#include "platform/loop/routine.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/typewriter.hpp"
#include "trail/ui/vt_scale_button.hpp"

namespace bluegray::ZOLT::Veldtrek {

class ActiveEvent;

class UIComponentEventDetails : public Component {
  public:
    float _typeSpeed = 5;
    Weak<Typewriter> _eventDescription;
    Weak<CanvasGroup> _canvasGroup;
    // The panel's close button: kept switched off, as the panel offers no way out of an event.
    Weak<VTScaleButton> _closeButton;
    std::shared_ptr<ActiveEvent> _activeEvent;
    bool _triggerStopTypeWritingEvent = true;

    void Set(std::shared_ptr<ActiveEvent> activeEvent) { _activeEvent = std::move(activeEvent); }
    // Activates the panel; after `delay` fades it in and types the event's description.
    void Show(float delay);
    // Replaces the text: after the old one has gone letter by letter when `startDisappearingText`,
    // else at once; with `triggerEvent` the end of typing opens the choices.
    void SetDescription(std::string description, bool startDisappearingText, bool triggerEvent);
    // Fades the panel out after 0.5 s over 0.5 s, then deactivates it.
    void Hide();

    static SceneObject* Build(SceneObject& parent);

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    Routine RunShow(float delay);
    void OnTextShowed();
    Subscription shown_;
    Subscription disappeared_;
};

}  // namespace bluegray::ZOLT::Veldtrek

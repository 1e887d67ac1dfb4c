// Tells subscribers when its object (or the component) stops being enabled: the way other code
// watches a control it does not own. Main thread only.
#pragma once

#include "platform/reactive/event.hpp"
#include "platform/scene/component.hpp"

namespace bluegray {

class DisableTrigger : public Component {
  public:
    DisableTrigger() = default;
    // A copy (of a copied control) starts without subscribers.
    DisableTrigger(const DisableTrigger& other) : Component(other) {}

    Event<> onDisable;

  protected:
    void OnDisable() override { onDisable.Invoke(); }
};

}  // namespace bluegray

// What the troop operations and windows ask of the new-player tutorial: whether it runs, its
// active flag as it changes (GameTutorial::IsActiveRx, which locks the barracks' scrolling), and a
// finished training (GameTutorial::SendEventForOnFinishTrainTimer, the tutorial's event
// "CloseSpeedupModalEvent"), sent only while the tutorial is active. Provided by the tutorial
// subsystem; without it there is no tutorial: never active, and nothing to tell. Main thread only.
#pragma once

#include <functional>

#include "platform/reactive/subscription.hpp"

namespace bluegray::military {

class MilitaryTutorialPort {
  public:
    virtual ~MilitaryTutorialPort() = default;

    virtual bool IsGameTutorialActive() const { return false; }
    // The active flag, handed over at once and then on every change until the subscription ends.
    virtual Subscription ObserveActive(std::function<void(bool)> onActive) {
        onActive(false);
        return {};
    }
    virtual void SendEventForOnFinishTrainTimer() {}
};

}  // namespace bluegray::military

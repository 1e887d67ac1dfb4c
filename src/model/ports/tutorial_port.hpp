// What the rest of the game asks of the tutorial (the new-player onboarding and the older step
// tutorial): whether it runs (also as a flag to follow), whether it is done, the few operations
// others start, and the side choice that comes before it. Provided by the tutorial; without it the
// game behaves as for a player whose tutorial is over, and a player without a side gets no
// selector. Main thread only.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/reactive/subscription.hpp"

namespace bluegray {

class SceneObject;

class TutorialPort {
  public:
    virtual ~TutorialPort() = default;

    // The game tutorial exists in this scene / is running now.
    virtual bool IsTutorialPresent() const { return false; }
    virtual bool IsTutorialActive() const { return false; }
    // GameTutorial::IsActiveRx: the active flag, handed over at once and then on every change until
    // the subscription ends.
    virtual Subscription ObserveActive(std::function<void(bool)> onActive) {
        onActive(false);
        return {};
    }
    virtual bool IsTutorialCompleted() const { return true; }
    // The onboarding panel is on screen.
    virtual bool IsOnboardingShowing() const { return false; }
    // Starts the game tutorial (it also marks the onboarding active).
    virtual void StartTutorial() {}
    // Deactivates the current onboarding and guide panels when they are shown.
    virtual void DeactivateOnboardingPanels() {}
    // Switches the onboarding panel off when it is on (the guide shown stays).
    virtual void CloseOnboarding() {}
    // Closes the quest guide shown last (the onboarding holder's current guide), when there is one.
    virtual void CloseCurrentGuide() {}
    // Shows the speed-up quest guide over a city tile whose building of `buildingType` is being
    // built or upgraded (nothing while the kingdom map shows).
    virtual void ShowSpeedUpGuide(SceneObject* /*tile*/, std::int32_t /*buildingType*/) {}
    // Skips the older step tutorial that runs now (the tutorial manager's active tutorial, logging
    // the skip to the server); nothing when none runs.
    virtual void SkipActiveTutorial() {}
    // The tutorial variant the player data names (a TutorialABTest value).
    virtual void SetTutorialType(std::int32_t /*type*/) {}
    // GameTutorial::MonsterAttackStepDone: the tutorial's monster attack has finished (the map
    // cleared the monster's tile).
    virtual void MonsterAttackStepDone() {}
    // The full-screen side selector, for a player without a side once loading has finished.
    virtual void ShowPlayerSideSelector() {}
    // Redraws the full-screen side selector's side-dependent art when it is loaded; may throw.
    virtual void RedrawChoosePlayerSideModal() {}
};

}  // namespace bluegray

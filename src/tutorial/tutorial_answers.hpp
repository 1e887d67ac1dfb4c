// What the tutorial answers the rest of the game: whether the city tutorial runs and is done, its
// start, the variant the player data names, the map's and the troops' news for it, and the side
// selector's opening and redraw (TutorialPort, military::MilitaryTutorialPort). Provided by the
// tutorial's module; the facade is the main scene's GameTutorial, looked up at each call (none
// before the main scene: then the completion key alone answers). Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "military/ports/military_tutorial_port.hpp"
#include "model/ports/tutorial_port.hpp"

namespace bluegray::tutorial {

class GameTutorial;

class TutorialAnswers final : public TutorialPort, public military::MilitaryTutorialPort {
  public:
    // TutorialPort
    bool IsTutorialPresent() const override;
    // The city tutorial is not completed (also before it starts): what the toasts, the map's
    // touches and the other readers of the tutorial's flag follow. An advanced player (whose
    // tutorial the start finishes at once) counts as completed as soon as the city is loaded.
    bool IsTutorialActive() const override;
    Subscription ObserveActive(std::function<void(bool)> onActive) override;
    bool IsTutorialCompleted() const override;
    void StartTutorial() override;
    // The older onboarding panel and the quest guides of the onboarding holder.
    bool IsOnboardingShowing() const override;
    void DeactivateOnboardingPanels() override;
    void CloseOnboarding() override;
    // Skips the module tutorial that runs (or ran last) in the scene, when it is not completed.
    void SkipActiveTutorial() override;
    void CloseCurrentGuide() override;
    void ShowSpeedUpGuide(SceneObject* tile, std::int32_t buildingType) override;
    void SetTutorialType(std::int32_t type) override;
    void MonsterAttackStepDone() override;
    void ShowPlayerSideSelector() override;
    void RedrawChoosePlayerSideModal() override;

    // military::MilitaryTutorialPort
    bool IsGameTutorialActive() const override { return IsTutorialActive(); }
    void SendEventForOnFinishTrainTimer() override;

    // The variant last named by the player data, handed to a facade built later.
    std::optional<std::int32_t> TutorialType() const { return type_; }
    // The variant plays the main scene's module tutorial instead of the city tutorial.
    bool HoldsMainTutorial() const;
    // Whether a start came before the facade existed (and forgets it).
    bool TakePendingStart();

  private:
    static GameTutorial* Facade();
    std::optional<std::int32_t> type_;
    bool startPending_ = false;
};

}  // namespace bluegray::tutorial

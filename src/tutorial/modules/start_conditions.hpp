// The module tutorial's conditions from the player's game state and recorded progress: the start
// conditions pick the step a (re)started module begins at (0: its first step; an unset step
// reference gives 0), the step conditions complete a step once they hold.
// Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/json/json.hpp"
#include "tutorial/modules/tutorial_engine.hpp"

namespace bluegray::tutorial {

enum class GameView : std::int32_t { City = 0, Kingdom = 1 };

// The player's troops of a tier and type in the troops record (tier key, then type key, both the
// numbers' decimal texts); 0 when either is missing or the record is not of that shape.
std::int64_t TroopCount(const JsonNode* troops, std::int32_t tier, std::int32_t type);

// Resumes after the building's step when it stands, after its free-speed-up step while it is
// being built.
class BuildingConstructedCondition : public TutorialCondition {
  public:
    std::int32_t buildingType = 0;
    Weak<TutorialStep> isFinishedStep;
    Weak<TutorialStep> idFreeStep;
    Weak<TutorialStep> isBuildingStep;
    int TestStartCondition(int currentStep) override;
};

// The last passed step at or below the recorded one.
class PassedStepCondition : public TutorialCondition {
  public:
    std::vector<Weak<TutorialStep>> passedSteps;
    int TestStartCondition(int currentStep) override;
};

class ScreenCondition : public TutorialCondition {
  public:
    GameView activeView = GameView::City;
    Weak<TutorialStep> lastCompletedStep;
    int TestStartCondition(int currentStep) override;
};

class TroopsTrainedCondition : public TutorialCondition {
  public:
    std::int32_t troopTier = 0;
    std::int32_t troopType = 0;
    int troopsNeeded = 0;
    Weak<TutorialStep> isFinishedStep;
    Weak<TutorialStep> isTrainingStep;
    int TestStartCondition(int currentStep) override;
};

class BuildingStepCondition : public TutorialStepCondition {
  public:
    std::int32_t buildingType = 0;
    bool TestCondition() override;
};

// A tile of the kingdom map was tapped last, and it holds no monster (the monster step's target
// has been dealt with).
class MonsterAvailableCondition : public TutorialStepCondition {
  public:
    bool TestCondition() override;
};

class TroopsStepCondition : public TutorialStepCondition {
  public:
    std::int32_t troopTier = 0;
    std::int32_t troopType = 0;
    int troopsNeeded = 0;
    bool TestCondition() override;
};

}  // namespace bluegray::tutorial

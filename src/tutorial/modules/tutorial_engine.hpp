// The module tutorial engine: a tutorial (TutorialHandler) is an ordered list of modules
// (TutorialModule), each an ordered list of steps (TutorialStep). A step shows the overlay of the
// scene's TutorialManager, arms one validate action (TutorialAction) on the target the player must
// press, and completes when that action fires, when the speech bubble's continue tap arrives, or
// when its step condition (TutorialStepCondition) turns true. A module's start condition
// (TutorialCondition) picks the step it starts at. Progress is kept in the settings store, so a
// restarted game resumes at the next module (and, through a condition, at the next step).
//
// All of these are scene components; the scene builds them and fills their lists.
// Main thread only: steps, polls and waits are routines on the engine's frame loop.
//
// Points of attention:
// - Completed is final: the finished key or "onboardingCompleted" makes PlayTutorial, SkipTutorial
//   and the next module do nothing.
// - A step once completed through its condition keeps passing its ContinueWithStepIndex only while
//   it plays: the flag is cleared each time the step plays again.
// - A validate action is re-armed each time its step plays; arming twice adds no second hook.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "foundation/text/player_side.hpp"
#include "platform/loop/routine.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/geometry.hpp"

namespace bluegray::tutorial {

class TutorialManager;
class TutorialStep;

enum class MaskShape : std::int32_t { None = 0, Circle = 1, Rectangle = 2 };

// How a step looks: overlay, mask shape, adviser, speech bubble and its texts.
struct TutorialStepAppearance {
    bool showOverlay = false;
    MaskShape maskShape = MaskShape::None;
    bool showAdvisor = false;
    bool showChatBubble = false;
    Vector3 bubbleLocalPosition{100, 271, 0};
    Vector3 handLocalOffset{};
    std::string chatBubbleTitleKey;
    std::string chatBubbleSubtitleKey;
    std::string chatBubbleInfoKey;
    bool showContinueButton = false;
    std::string ChatBubbleTitle;
    std::string ChatBubbleSubtitle;
    std::string ChatBubbleInfo;
    bool AddAdvisorSideSuffix = false;
};

// Something a step does, or waits for (a validate action).
class TutorialAction : public Component {
  public:
    // The mask geometry in overlay canvas units; none: the overlay's default.
    virtual std::optional<Vector2> MaskPosition() const { return std::nullopt; }
    virtual std::optional<float> MaskWidth() const { return std::nullopt; }
    virtual std::optional<float> MaskHeight() const { return std::nullopt; }
    virtual std::optional<Vector3> MaskRotation() const { return std::nullopt; }
    virtual bool HasTarget() const { return false; }
    virtual void SetTarget(SceneObject* /*target*/) {}
    virtual void Execute() = 0;
    void RegisterValidateCallback(std::function<void()> onCompletion) {
        validateStepCallback = std::move(onCompletion);
    }
    virtual void CallStepValidate();
    virtual void UpdateReferences() {}
    virtual void ResetExitState() {}

    std::function<void()> validateStepCallback;

  protected:
    TutorialAction() = default;
    TutorialAction(const TutorialAction&) = default;
};

// A module's start condition: the step index the module starts at.
class TutorialCondition : public Component {
  public:
    virtual int TestStartCondition(int currentStep) = 0;

  protected:
    TutorialCondition() = default;
    TutorialCondition(const TutorialCondition&) = default;
};

// A step's completion condition, polled every second while the step plays.
class TutorialStepCondition : public Component {
  public:
    int ContinueWithStepIndex = -1;
    virtual bool TestCondition() = 0;

  protected:
    TutorialStepCondition() = default;
    TutorialStepCondition(const TutorialStepCondition&) = default;
};

class TutorialStep : public Component {
  public:
    static constexpr double kMaskDelay = 0.7;
    static constexpr double kPollInterval = 1.0;

    int StepIndex = 0;
    std::vector<Weak<TutorialAction>> ExecuteBeforeStart;
    std::vector<Weak<TutorialAction>> ExecuteBeforeFinish;
    Weak<TutorialAction> validateAction;
    bool spawnMonsterAtStart = false;
    TutorialStepAppearance stepAppearance;
    Weak<TutorialStepCondition> stepCondition;
    std::function<void(int)> stepCompletedCallback;
    bool _isConditionTrue = false;

    // Starts the step; `onCompletion` gets -1 (the next step) or the condition's step index.
    virtual void PlayStep(std::function<void(int)> onCompletion);
    // Gives the validate action a target found at run time and arms it.
    virtual void AddDynamicValidateAction(SceneObject* target);
    // Completes the step (the validate action, the bubble's tap and the condition poll call it).
    virtual void ValidateStep();
    virtual void executeValidateAction();
    // Undoes the step's effects when the tutorial ends during it.
    void ResetExitState();
    // "_South" / "_North" with the side-suffix flag (None counts as North), else empty.
    std::string SideSuffix() const;
    // Resolves the texts of its term keys again (a new term table has come).
    virtual void RefreshTexts();
    bool IsPlaying() const { return playing_; }

  private:
    Routine IPlayStep();
    Routine IMaskPlacement();
    Routine ICheckCondition();
    void CheckCondition();
    void SetAppearance();

    RoutineHandle play_;
    RoutineHandle mask_;
    RoutineHandle poll_;
    bool playing_ = false;
};

// The first step of the main tutorial: its texts depend on the variant and the adviser's side.
class WelcomeTutorialStep : public TutorialStep {
  public:
    void PlayStep(std::function<void(int)> onCompletion) override;
    void RefreshTexts() override;

  private:
    void SetWelcomeTexts();
};

class TutorialModule : public Component {
  public:
    int CurrentStepIndex = 0;
    std::function<void()> moduleCompletedCallback;
    Weak<TutorialCondition> moduleCondition;
    std::vector<Weak<TutorialStep>> steps;

    virtual int GetStepAfterConditions(int currentStep);
    virtual void StartModule(int startStepIndex, std::function<void()> onCompletion);
    virtual void PlayStep(int stepNumber, std::function<void(int)> onCompletion);
    virtual void SetModuleAsCompleted() {}
    virtual void handleStepCompleted(int stepIndex);
    int StepCount() const { return static_cast<int>(steps.size()); }
};

// One tutorial: its modules, the sequence it plays them in, and its recorded progress.
class TutorialHandler : public Component {
  public:
    static constexpr const char* onboardingCompletedText = "onboardingCompleted";

    std::vector<Weak<TutorialModule>> tutorialModules;
    bool TutorialActive = false;
    int CurrentModuleIndex = 0;

    virtual std::string StepKey() const = 0;
    virtual std::string ModuleKey() const = 0;
    virtual std::string FinishedTutorialKey() const = 0;
    virtual std::vector<int> ActiveSequence() const = 0;
    virtual void FinishTutorial(bool /*safeMode*/) {}
    virtual void HandleStepCompleted(int /*stepIndex*/) {}
    virtual void OnBlockerClick() {}
    virtual void PlayTutorial();
    virtual int GetCurrentStepId() const;
    // The recorded completed module, -1 when none.
    virtual int GetCompletedModuleIndex() const;
    // The recorded step plus 1, 0 when none.
    virtual int GetCurrentRecordedModuleStep() const;

    void SkipTutorial();
    bool IsTutorialCompleted() const;
    void PlayModule(int moduleIndex, int startStep);
    int GetNextModuleIndex(int moduleIndex) const;
    void handleModuleCompleted();
    bool IsLastModule(int moduleIndex) const;
    TutorialStep* GetActiveStep() const;
    TutorialModule* Module(int index) const;

  protected:
    TutorialHandler() = default;
    TutorialHandler(const TutorialHandler&) = default;
};

// The main scene's tutorial: its keys and its eight-module sequence.
class MainTutorial : public TutorialHandler {
  public:
    static constexpr const char* kStepKey = "tutorial_completedStep";
    static constexpr const char* kModuleKey = "tutorial_completedModule";
    static constexpr const char* kFinishedKey = "finished_tutorial_main";

    std::string StepKey() const override { return kStepKey; }
    std::string ModuleKey() const override { return kModuleKey; }
    std::string FinishedTutorialKey() const override { return kFinishedKey; }
    std::vector<int> ActiveSequence() const override { return BuildTutorialSequence(); }
    void FinishTutorial(bool safeMode) override;
    void HandleStepCompleted(int finishedModuleStep) override;
    void OnBlockerClick() override;
    void PlayTutorial() override;

    // [0, 1, 2, x, 4, 5, y, z]: x 10 in the product where IsDsk holds, else 3; y, z 8, 9 with the
    // chapter book active, else 6, 7.
    static std::vector<int> BuildTutorialSequence();
    static std::vector<int> BuildTutorialSequence(bool isDsk, bool chapterBookActive);
    void DeleteTutorialPrefKeys();
};

}  // namespace bluegray::tutorial

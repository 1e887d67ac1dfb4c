// GameTutorial: the city tutorial's facade, one component of the main scene's interface (the
// "Game Tutorial" canvas). It holds the step graph (fsm::Graph, our JSON) and answers the graph's
// operations by name; the graph decides the steps, the facade moves the graph to "NewGameTutorial"
// at the start and to "Disabled" at the finish and sends it the five events of the game
// ("GameLoadedEvent", "KingdomReadyEvent", "KingdomMonsterReadyEvent", "MonsterAttackFinishedEvent",
// "CloseSpeedupModalEvent"). Its presentation (HUD reveal, adviser and bubbles, overlay, hand and
// the lift of one element above the overlay) is in game_tutorial_presentation.cpp.
//
// Points of attention:
// - `IsGameTutorialActive` is the negation of the completion key: true before the start (during
//   loading and the side choice) as well; `IsActive` is true only while the graph runs.
// - An advanced player (castle level 2 or more with a farm and barracks, or with a stored tutorial
//   monster) is finished at once, without the HUD pop-in; a completed tutorial is left alone.
// - Every wait re-checks each frame and gives up after its time limit with a logged warning (no
//   event then): a map that never loads or a monster that never comes cannot hold a routine
//   forever.
// - The overlay tap reports one blocker at most every half second however fast the taps come.
// - The debug skip button exists only in builds without NDEBUG, and there only when the build's
//   active server is the active product's staging server.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/engine/singleton.hpp"
#include "platform/loop/routine.hpp"
#include "platform/reactive/reactive_property.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/geometry.hpp"
#include "platform/widgets/tween.hpp"
#include "tutorial/city/game_tutorial_steps.hpp"
#include "tutorial/fsm/fsm_graph.hpp"
#include "tutorial/onboarding/onboarding_requests.hpp"

namespace bluegray {

class Button;
class CanvasGroup;
class Image;
class RectTransform;
class SceneObject;
class Text;

namespace tutorial {

// The layer of a lifted object and of its children (the lift's layer change and its undoing).
void SetLayerWithChildren(SceneObject& obj, int layer);

class GameTutorial final : public bluegray::Singleton<GameTutorial>, public fsm::GraphHost {
  public:
    fsm::Graph& HostedGraph() override { return _gameTutorialGuideFSM; }
    enum class UIElements : std::int32_t {
        ResourcesBar = 0,
        UserHeader = 1,
        ChatDisplay = 2,
        BottomMenu = 3,
        ChapterBook = 4,
        QueueDisplay = 5,
        FreeGoldButton = 6,
        RightSide = 7,
    };

    static constexpr const char* kObjectName = "Game Tutorial";
    static constexpr const char* NewGameTutorialState = "NewGameTutorial";
    static constexpr const char* DisabledState = "Disabled";
    // Whether the developers' skip buttons (this facade's and the intro's) show: only in a debug
    // build whose build settings' active server is the active product's staging server.
    static bool ShowsDebugSkip();
    // The longest the wait for the tutorial's monster waits before it gives up.
    static constexpr double kWaitTimeoutSeconds = 60;

    // Creates the facade's objects on the interface root (the overlay, the adviser, the bubbles, the
    // hand template, the monster mask and the skip button), hidden.
    static GameTutorial* Build(SceneObject& interfaceRoot);

    // ---- state
    bool IsTutorialCompleted() const { return GameTutorialSteps::IsTutorialCompleted(); }
    bool IsGameTutorialCompleted() const { return IsTutorialCompleted(); }
    bool IsGameTutorialActive() const { return !IsTutorialCompleted(); }
    bool IsActive() const { return _isActive.Value(); }
    void SetIsActive(bool active) { _isActive.SetValue(active); }
    ReactiveProperty<bool>& IsActiveRx() { return _isActive; }
    TutorialABTest ABTestType = TutorialABTest::Intro;
    // The player data's "onboardingType": a known variant as it is, anything else Intro; forced to
    // NoIntro in the product where IsEbf holds.
    void SetTutorialType(std::int32_t abTestType);
    static TutorialABTest VariantOf(std::int32_t onboardingType, bool isEbf);

    // ---- start and finish
    void StartGameTutorial();
    void FinishGameTutorial(bool instant);
    void SetTutorialFinishedPrefs() { GameTutorialSteps::SetTutorialFinishedPrefs(); }
    // Whether the start routine finishes an advanced player at once; `readMonster` also reads a
    // stored tutorial monster's position into the model (HasMonsterSpawned).
    static bool IsAdvancedPlayer(bool readMonster = true);

    // ---- the graph
    fsm::Graph& Graph() { return _gameTutorialGuideFSM; }
    void Guide(const std::string& state);
    void SendGraphEvent(const std::string& event);
    void WaitForGameLoaded();
    void WaitForKingdomMapReady();
    void WaitForMonster();
    // The tutorial monster's tile becomes the active kingdom tile and the grid is centred on it;
    // its scene object, or none while the map does not show it.
    SceneObject* CenterOnMonster();
    void MonsterAttackStepDone();
    void SendEventForOnFinishTrainTimer();
    void MarkFinishTutorialStep(NewIntroTutorialStep step) { GameTutorialSteps::MarkDone(step); }
    void MarkFinishTutorialStepBuilding(std::int32_t building);
    bool CheckIfTutorialStepIsCompleted(NewIntroTutorialStep step) const {
        return GameTutorialSteps::IsDone(step);
    }
    NewIntroTutorialStep GetCurrentUnfinishedStep();
    void SetBuildMenuForTutorial(std::int32_t building);
    void SetTroopsTierAndTypeForTutorial(std::int32_t tier, std::int32_t type, std::int32_t troopsNeeded);
    bool TroopTrainingInProgress() const;
    // The player owns at least the troops the training step asked for, of its tier and type.
    bool HasMinTroopsAmount() const;
    // A march of the player's is out, or a monster of the normal kingdoms has been killed.
    bool MarchSent() const;
    void ScreenManagerHideAll();
    // The idle nudge (no caller in the game's code): for a player whose hero is at level 2 or less
    // and whose city tutorial is completed, a routine, one at a time (a new call stops the one still
    // running), that counts 30 seconds down, then waits until neither a tutorial nor a guide runs,
    // and ends without anything shown. Anyone else gets no routine.
    void BugUserForInput();
    bool IsBuggingUserForInput() const { return _bugUserForInput.IsRunning(); }
    // The first free tile for the building type, centred, highlighted for the tutorial and lifted
    // above the overlay with the hand on it; none when the city has no free tile for it.
    SceneObject* FindEmptyTile(std::int32_t buildingType);
    // The tile a building of the kind stands on, centred and lifted above the overlay; none
    // without such a building.
    SceneObject* FindBuildingTile(std::int32_t buildingType);
    // Game::HasBuildingBuilt: the city has the building at level 1 or more.
    static bool HasBuildingBuilt(std::int32_t building);
    // A builder is constructing or upgrading a building of the kind (its timer is held): a player
    // back while the step's building is going up waits for it instead of being asked to build again.
    static bool BuildingUnderConstruction(std::int32_t building);
    // The objects of the city view, the interface manager and the quest service, for the actions.
    static SceneObject* GetCityView();
    static SceneObject* GetUiManager();
    static SceneObject* GetQuestHelper();

    // ---- onboarding reports
    void LogTutorialStep(NewIntroTutorialMiniStep miniStepId, bool isStart, bool spawnMonster);
    void LogOnboardingBlocker();
    NewIntroTutorialMiniStep CurrentUnfinishedMiniStep() const { return _currentUnfinishedMiniStep; }

    // ---- presentation (game_tutorial_presentation.cpp)
    void HideUI();
    void ShowUI();
    void ShowUIElement(UIElements element);
    void ShowUIElement(CanvasGroup& group);
    void SetupCameras(bool isTutorialEnabled);
    void ShowContent();
    void HideContent();
    void InitAdvisor();
    std::string GetTutorialAdvisorFirstMessage() const;
    // Whether the variant greets the player with a first message (Intro and NoIntro).
    bool HasAdvisorFirstMessage() const;
    // ShowAdvisorAndBubbleWithString with the variant's first message, kept in the current language.
    void ShowAdvisorFirstMessage();
    void ShowAdvisorAndBubble(const std::string& bubbleText, bool hasTapToContinue,
                              bool hasSideDependingMessage);
    void ShowAdvisorAndBubbleWithString(const std::string& bubbleText, bool hasTapToContinue);
    void HideAdvisorAndBubble();
    void ShowSmallAdvisorBubble(SceneObject* target, const std::string& text, bool hasSideDependingMessage);
    // Removes the small adviser bubble alone (the big one's hide may be under way, and a hide
    // during a hide does nothing).
    void HideSmallAdvisorBubble();
    void AnimateBubble();
    void OnClickOverlay();
    void ShowHandIndicator(SceneObject* parentObj);
    void HideHandIndicator();
    void ChangeLayer(SceneObject* obj, bool includeGraphicRaycaster);
    void RestoreLayer(SceneObject* obj);
    // The tile overload: the lift undone on a city tile's object, its tutorial highlight left as is.
    void RestoreLayerTile(SceneObject* tile) { RestoreLayer(tile); }
    void RestoreLayerToChildrenFromQueueDisplay(SceneObject* parentObj);
    // The queue display's rows (the parent RestoreLayerToChildrenFromQueueDisplay takes), and the
    // button of its training row while one is shown; none otherwise.
    SceneObject* QueueDisplayRows() const;
    SceneObject* QueueTrainingButton() const;
    void RestoreLayerForChapterBookWidget(SceneObject* obj);
    void RestoreToOriginalLayer(SceneObject* obj);
    void HandleMaskOverMonster(bool isActive);
    void OnClickMonsterMaskButton();
    void SetSkipButton();
    SceneObject* GetBubbleButton() const;
    SceneObject* GetOverlayButton() const;
    // The dimming blocker that holds the overlay button: hidden, the kingdom map takes touches.
    SceneObject* GetOverlayBlocker() const { return _overlayBlocker.Get(); }
    SceneObject* GetMaskButtonObject() const;
    SceneObject* CurrentHandIndicator() const { return _currentHandIndicator.Get(); }
    // The HUD part of a member, or none when the HUD has no such part.
    CanvasGroup* HudPart(UIElements element) const;

    // The adviser's resting and hidden places and angles, and the bubble's.
    static constexpr Vector2 kAdvisorShown{150, -562};
    static constexpr Vector2 kAdvisorHidden{-800, -562};
    static constexpr float kAdvisorHiddenAngle = 25;
    static constexpr float kBubbleShownY = 100;
    static constexpr float kBubbleHiddenY = -600;

    // Scene references, set by Build.
    Weak<SceneObject> _hud;
    Weak<SceneObject> _componentsHolder;
    Weak<SceneObject> _overlayBlocker;
    Weak<Button> _overlayButton;
    Weak<CanvasGroup> _overlayCanvasGroup;
    Weak<RectTransform> _advisor;
    Weak<Text> _advisorName;
    Weak<RectTransform> _chatBubble;
    Weak<Text> _chatBubbleBody;
    Weak<Button> _bubbleButton;
    Weak<SceneObject> _advisorBubble;
    Weak<Image> _smallAdvisorBubbleImage;
    Weak<Text> _advisorBubbleText;
    Weak<SceneObject> _handIndicator;
    Weak<SceneObject> _mask;
    Weak<Button> _maskButton;
    Weak<Button> _skipButton;
    Weak<CanvasGroup> _ownGroup;

    bool BubbleIsVisible() const { return _bubbleIsVisible; }
    bool BubbleAnimating() const { return _bubbleAnimating; }
    bool IsHiding() const { return _isHiding; }
    float AdvisorAngle() const { return _advisorAngle; }
    SceneObject* ActiveSmallBubble() const { return _activeAdvisorSmallBubble.Get(); }

  protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void RegisterOperations();
    Routine IStartGameTutorial();
    Routine IWaitForGameLoaded();
    Routine IWaitForKingdomMapReady();
    Routine IWaitForMonster();
    Routine ILogStep(std::int32_t step, std::string state, bool spawnMonster);
    Routine ILogBlocker(std::uint64_t userId, std::int32_t step);
    // Shows the adviser and bubble (off when `empty`); the bubble's words come from `words`, asked
    // again whenever the terms change (a tutorial may start before the term table has come).
    Routine IShowAdvisorAndBubble(bool empty, std::function<std::string()> words);
    Routine IShowUIElement(Weak<CanvasGroup> group);
    void SetAdvisorAngle(float degrees);
    void StartOwnRoutine(Routine routine);
    Routine IBugUserForInput();

    ReactiveProperty<bool> _isActive{false};
    RoutineHandle _bugUserForInput;
    std::int32_t _tutorialTroopTier = 0;
    std::int32_t _tutorialTroopType = 0;
    std::int32_t _tutorialTroopsNeeded = 0;
    NewIntroTutorialStep _currentUnfinishedStep = NewIntroTutorialStep::Finished;
    NewIntroTutorialMiniStep _currentUnfinishedMiniStep = NewIntroTutorialMiniStep::FullscreenChooseSide;
    fsm::Graph _gameTutorialGuideFSM;

    std::function<std::string()> _bubbleWords;
    int _localizeListener = -1;
    bool _hudHidden = false;
    bool _bubbleIsVisible = false;
    bool _bubbleAnimating = false;
    bool _isHiding = false;
    float _advisorAngle = 0;
    std::shared_ptr<Sequence> _advisorHideSequence;
    Weak<SceneObject> _activeAdvisorSmallBubble;
    Weak<SceneObject> _currentHandIndicator;
    int _currentObjectOriginalLayer = -1;
    UIElements _currentUIElement = UIElements::ResourcesBar;
    bool _started = false;
};

}  // namespace tutorial
}  // namespace bluegray

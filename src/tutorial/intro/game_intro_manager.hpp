// The intro scene: a short scripted battle a new player watches and steers before the main game.
// The player picks a side, the side's armies march towards an enemy castle while the field zooms
// out and they halt, the player taps the castle, reads its details and presses Attack; the armies
// close in and fire until the castle's health is 0, and the game hands over to the main scene.
//
// Classes: the scene controller (GameIntroManager), the intro tutorial's handler (IntroTutorial:
// its three modules, its settings keys), the march step's condition (MarchesHaltedCondition), the
// step action that waits for the castle's fall (WaitDieFlag), the castle's details window
// (KingdomTileDetailsWindow) and the developer's skip (UISkipTutorialButton).
// Main thread only; everything steps on the scene's frame time.
//
// Points of attention:
// - Without the start-up controller (the scene run alone) the splash, the next scene's loading and
//   the hand-over are skipped; the intro still plays.
// - A player whose intro is completed already ("finished_tutorial_intro" or "onboardingCompleted")
//   has nothing to do here: the scene hands over to the main scene at once.
// - Waits that could last for ever (the marches' halt, the castle's fall) end after a time-out with
//   a non-fatal report, so the player is never stuck in the scene.
// - Every scheduled damage applies, each after its shot's lifetime; the health never goes below 0.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "foundation/engine/singleton.hpp"
#include "foundation/text/player_side.hpp"
#include "platform/loop/routine.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/geometry.hpp"
#include "tutorial/intro/battle_slots.hpp"
#include "tutorial/intro/intro_random.hpp"
#include "tutorial/intro/intro_sequence.hpp"
#include "tutorial/intro/map_objects.hpp"
#include "tutorial/intro/x_march.hpp"
#include "tutorial/modules/tutorial_engine.hpp"

namespace bluegray {

class Button;
class CanvasGroup;
class Image;
class RectTransform;
class SceneObject;
class Text;

namespace tutorial {
class TutorialManagerIntro;
}  // namespace tutorial

namespace tutorial::intro {

class GameIntroManager;
class UIModalChoosePlayerSideFullscreenIntro;

// The step action of the last module: waits for the castle's fall, and 3.5 s after its step began
// starts the background loading of the main scene (held until the hand-over).
class WaitDieFlag : public TutorialAction {
  public:
    static constexpr double kLoadDelay = 3.5;
    // After two minutes the castle falls by force: a battle whose shots never bring it down would
    // hold the player in the intro for good.
    static constexpr double kTimeout = 120.0;
    bool HasTarget() const override { return true; }
    void Execute() override;
    void ResetExitState() override;

  private:
    Routine IWaitForTheFall();
    Routine ILoadTheMainSceneLater();
    RoutineHandle healthWait_;
};

// The march step's condition: every army has come to a halt (or the halt took too long, which is
// reported and lets the player go on).
class MarchesHaltedCondition : public TutorialStepCondition {
  public:
    static constexpr double kHaltOrderDelay = 0.6;
    bool TestCondition() override;

  private:
    double firstTestAt_ = -1;
};

// The intro's tutorial: three modules (the march until the armies halt; the castle's tap and the
// Attack in its details; the castle's fall), played by the module engine with its overlay.
class IntroTutorial : public TutorialHandler {
  public:
    static constexpr const char* kStepKey = "tutorial_intro_completedStep";
    static constexpr const char* kModuleKey = "tutorial_intro_completedModule";
    static constexpr const char* kFinishedKey = "finished_tutorial_intro";
    enum Module { March = 0, Castle = 1, Fall = 2 };

    std::vector<int> SequenceA{0, 1, 2};

    std::string StepKey() const override { return kStepKey; }
    std::string ModuleKey() const override { return kModuleKey; }
    std::string FinishedTutorialKey() const override { return kFinishedKey; }
    std::vector<int> ActiveSequence() const override { return SequenceA; }
    // The finished key or "onboardingCompleted" is stored.
    static bool IsIntroCompleted();
    void PlayTutorial() override;
    // The engine's id plus 100: the first step of module 0 is 101.
    int GetCurrentStepId() const override { return TutorialHandler::GetCurrentStepId() + 100; }
    void HandleStepCompleted(int finishedModuleStep) override;
    void OnBlockerClick() override;
    void FinishTutorial(bool safeMode) override;
    void DeleteTutorialPrefKeys();
    // The module that plays, -1 while the tutorial is not running.
    int CurrentModule() const { return TutorialActive ? CurrentModuleIndex : -1; }
};

// A developer's way past the intro: a button over the tutorial's overlay, shown only in a debug
// build whose active server is the staging server (a release build never shows it). Its tap skips
// the running tutorial (reported with its step) and starts the main scene's loading when none is
// on its way.
class UISkipTutorialButton : public Component {
  public:
    Weak<Button> _skipButton;

  protected:
    void Awake() override;

  private:
    void OnSkip();
};

// The castle's details with the Attack button.
class KingdomTileDetailsWindow : public Component {
  public:
    Weak<Text> titleLabel;
    Weak<Text> powerLabel;
    Weak<Text> kingdomLabel;
    Weak<Button> attackButton;

    void ShowModal();
    void UpdateVisuals();
    void OnAttackClick();

  protected:
    void Awake() override;
    void OnEnable() override { UpdateVisuals(); }
};

class GameIntroManager : public bluegray::Singleton<GameIntroManager> {
  public:
    static constexpr const char* kObjectName = "GameIntroManager";
    static constexpr double kHaltTimeout = 60.0;

    // The orthographic camera as the intro reads it: a position and a size.
    struct SceneCamera {
        Vector3 position;
        float orthographicSize = 1;
    };

    GameIntroManager();
    ~GameIntroManager() override;

    // --- scene references
    Weak<Button> CastleTile;
    Weak<Image> healthProgress;
    Weak<Text> castleOwnerLabel;
    Weak<KingdomTileDetailsWindow> tileDetails;
    Weak<UIModalChoosePlayerSideFullscreenIntro> _chooseSideWindow;
    // The drawn field: scaled with the manager and moved with the camera; each army one marker.
    Weak<RectTransform> field;
    // Out of reach while a window is over it.
    Weak<CanvasGroup> fieldGroup;
    std::vector<Weak<RectTransform>> marchMarkers;
    // The tutorial overlay's manager and the intro's tutorial (built by the scene).
    Weak<tutorial::TutorialManagerIntro> tutorialManager;
    Weak<IntroTutorial> introTutorial;

    // --- state
    PlayerSide SelectedPlayerSide = PlayerSide::None;
    float CastleHealth = 100;
    bool CanSkipIntro = false;
    SceneCamera camera;
    Vector3 cameraInitialPivot{0, 0, -2};
    Vector3 cameraFinalPivot{0, 0, 0};
    float scale = 1;
    const std::array<float, 3> _cameraSizes{0.7f, 1.1f, 1.42f};

    XMarchManager& marchManager() { return *marchManager_; }
    // The scene's intro tutorial (one without modules is made when the scene has none).
    IntroTutorial& tutorial();
    // The random source of the scene (tests put a fixed one in before the scene starts).
    void SetRandom(std::unique_ptr<IntroRandom> random);
    IntroRandom& Random() { return *random_; }

    void ShowSelectSide();
    void PlayIntro();
    void OnCastleClick();
    void ContinueTutorial();
    void OnProjectileStarted(float sistemStartLifetime);
    void ShowMainScene();
    // Two seconds on, the start-up controller begins loading the next scene in the background (the
    // scene may start it; nothing in the code does: the castle's fall starts the loading itself).
    static constexpr double kNextSceneDelay = 2.0;
    Routine LoadNextScene();
    // The designs of the scene's armies (scene data).
    static std::vector<MarchData> Designs();
    static MapObjectsData Asset();

  protected:
    void Start() override;
    void Update() override;

  private:
    Routine OnCastleTakeDamage(float amount, float time);
    void AttachShooters();
    void Draw();

    MapObjectsData data_;
    std::unique_ptr<IntroRandom> random_;
    std::unique_ptr<XMarchManager> marchManager_;
    std::vector<std::unique_ptr<MapObjectProjectileHelper>> shooters_;
    IntroSequence _seq;
};

}  // namespace tutorial::intro
}  // namespace bluegray

/*
 * Runs the intro battle, from the choice of a side to the switch to the main scene. Start prepares
 * castle, camera and march designs; PlayIntro starts the tutorial, the armies and a timed sequence
 * that soon pauses them. A tap on the castle during its module opens the details window, whose
 * attack button calls ContinueTutorial and sends the armies on to attack. Their shots lower
 * CastleHealth after a delay, and WaitDieFlag polls that value to validate its step. A regular
 * finish stores the completion key and then calls ShowMainScene.
 */
#include "tutorial/intro/game_intro_manager.hpp"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "core/net/pomelo_manager.hpp"
#include "core/start/start_scene_manager.hpp"
#include "foundation/engine/localization_helper.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/engine/sound_manager.hpp"
#include "foundation/engine/sound_manager_intro.hpp"
#include "foundation/text/constants.hpp"
#include "foundation/text/rich_text.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/json/json.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/standins/crash_reporter.hpp"
#include "platform/store/settings.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "tutorial/city/game_tutorial.hpp"
#include "tutorial/intro/ui_modal_choose_player_side_fullscreen_intro.hpp"
#include "tutorial/modules/tutorial_manager.hpp"

namespace bluegray::tutorial::intro {
namespace {

StartSceneManager* StartScene() {
    return FindObjectOfType<StartSceneManager>(true);
}

SoundManagerIntro* IntroSounds() {
    return FindObjectOfType<SoundManagerIntro>(true);
}

// The server's metric: through the tutorial manager, or, should the intro play without one, the
// start scene's.
void LogTutorialAnimationState(const char* state) {
    const JsonObject parameters{{"state", state}};
    if (TutorialManager* manager = TutorialManager::Instance()) {
        manager->LogTutorialAnimationState(parameters);
    } else if (StartSceneManager* start = StartScene()) {
        start->LogMetric("tutorialAnimation", parameters);
    } else {
        log::Warn("[intro] no connection: the animation's {} is not reported", state);
    }
}

// Something the intro waited for did not come: the player goes on, and the fault is reported.
void ReportTimeout(const std::string& what) {
    log::Warn("[intro] {}", what);
    CrashReporter::Instance().Log("[intro] " + what);
}

// South stays south; anything else counts as north.
PlayerSide WithFallback(PlayerSide side) {
    return side == PlayerSide::South ? PlayerSide::South : PlayerSide::North;
}

// Map units to the field's pixels.
constexpr float kPixelsPerUnit = 300.0f;

}  // namespace

// ---- WaitDieFlag ----

void WaitDieFlag::Execute() {
    StopRoutine(healthWait_);
    healthWait_ = StartRoutine(IWaitForTheFall());
    // No handle is kept for this one: ResetExitState does not stop it, so the scene load is asked
    // for even when the castle falls before the delay is over.
    StartRoutine(ILoadTheMainSceneLater());
}

Routine WaitDieFlag::IWaitForTheFall() {
    const double deadline = Engine::Current().Time() + kTimeout;
    // The step registers its callback after arming: the first look is a frame later.
    co_await NextFrame{};
    for (;;) {
        GameIntroManager* manager = GameIntroManager::Instance();
        if (manager == nullptr) co_return;
        if (manager->CastleHealth <= 0) break;
        if (Engine::Current().Time() >= deadline) {
            ReportTimeout("the castle did not fall in time; the intro goes on");
            // Health at 0 also keeps OnProjectileStarted from starting further damage, and hits
            // already under way stay at 0 through their lower bound.
            manager->CastleHealth = 0;
            break;
        }
        co_await NextFrame{};
    }
    // The validation finishes the tutorial, which resets this action: the handle is let go first,
    // so that the reset does not stop the routine that runs it.
    healthWait_ = RoutineHandle();
    CallStepValidate();
}

Routine WaitDieFlag::ILoadTheMainSceneLater() {
    co_await WaitSeconds(kLoadDelay);
    // This only begins the load; the switch itself is asked for in ShowMainScene, when the
    // tutorial finishes.
    if (StartSceneManager* start = StartScene()) start->StartNextSceneLoading(GameScene::MainScene);
}

void WaitDieFlag::ResetExitState() {
    // FinishTutorial calls this on the active step, so a wait left running cannot validate a step
    // of a tutorial that has ended.
    StopRoutine(healthWait_);
}

// ---- MarchesHaltedCondition ----

bool MarchesHaltedCondition::TestCondition() {
    GameIntroManager* manager = GameIntroManager::Instance();
    if (manager == nullptr) return false;
    const double now = Engine::Current().Time();
    // A negative value means not tested yet. Both limits below count from the first test, not from
    // the creation of the condition.
    if (firstTestAt_ < 0) firstTestAt_ = now;
    // The armies stand before they set off, and the order to halt comes half a second into the
    // march: only a halt after that ends the step.
    if (now - firstTestAt_ < kHaltOrderDelay) return false;
    // An empty list of marches does not count as halted; in that case the step waits for the time
    // limit.
    if (manager->marchManager().AllHalted() && !manager->marchManager().Marches().empty()) return true;
    if (now - firstTestAt_ < GameIntroManager::kHaltTimeout) return false;
    ReportTimeout("the armies did not halt in time; the castle step goes on");
    return true;
}

// ---- IntroTutorial ----

bool IntroTutorial::IsIntroCompleted() {
    const Settings& settings = Settings::Instance();
    return settings.HasKey(kFinishedKey) || settings.HasKey(Constants::ONBOARDING_COMPLETED);
}

void IntroTutorial::PlayTutorial() {
    if (IsTutorialCompleted()) return;
    // Played again while running: the running one ends quietly and this one starts afresh.
    if (TutorialActive) FinishTutorial(true);
    if (TutorialManager* manager = TutorialManager::Instance()) {
        const GameIntroManager* intro = GameIntroManager::Instance();
        manager->Init(intro != nullptr ? intro->SelectedPlayerSide : PlayerSide::None);
    }
    TutorialHandler::PlayTutorial();
}

void IntroTutorial::HandleStepCompleted(int finishedModuleStep) {
    Settings::Instance().SetInt(kStepKey, finishedModuleStep);
    log::Info("[intro] tutorial step {} ends", GetCurrentStepId());
    if (TutorialManager* manager = TutorialManager::Instance()) {
        manager->LogTutorialStep(false, GetCurrentStepId(), false, false);
        manager->HideHandIndicator();
    }
}

void IntroTutorial::OnBlockerClick() {
    // Every tap sends its report, as in the city tutorial.
    // The intro comes before the player record; the start-up flow keeps the id of the login.
    std::uint64_t userId = 0;
    if (const StartSceneManager* start = StartScene()) userId = start->CachedUserId;
    const Game& game = Game::Instance();
    // An id of 0 means unknown: the login's id comes first, then the player record's, and with
    // neither the report carries 0.
    if (userId == 0 && game.m_User) userId = game.m_User->Id;
    if (TutorialManager* manager = TutorialManager::Instance()) manager->LogOnboardingBlocker(userId);
}

// Safe mode ends the run without marking it complete or leaving the scene, which is what a replay
// needs. The finish is reported in both modes.
void IntroTutorial::FinishTutorial(bool safeMode) {
    if (TutorialManager* manager = TutorialManager::Instance()) {
        manager->ResetCameraLayers();
        manager->HideHandIndicator();
        if (SceneObject* canvas = manager->tutorialCanvasRef.Get()) canvas->SetActive(false);
    }
    // The step lets go of its routines while the tutorial still counts as active; for WaitDieFlag
    // this stops the wait for the castle's fall.
    if (TutorialStep* step = GetActiveStep()) step->ResetExitState();
    TutorialActive = false;
    if (!safeMode) {
        Settings& settings = Settings::Instance();
        // The key is written and a save tried before the scene changes, so the record does not
        // depend on the switch going through.
        settings.SetInt(kFinishedKey, 1);
        settings.TrySave();
        if (GameIntroManager* intro = GameIntroManager::Instance()) intro->ShowMainScene();
    }
    LogTutorialAnimationState("finish");
}

// ONBOARDING_COMPLETED is left alone: while that key exists, IsIntroCompleted stays true and Start
// does not play the intro again.
void IntroTutorial::DeleteTutorialPrefKeys() {
    Settings& settings = Settings::Instance();
    for (const char* key : {kStepKey, kModuleKey, kFinishedKey})
        if (settings.HasKey(key)) settings.DeleteKey(key);
    if (TutorialManager* manager = TutorialManager::Instance()) manager->HideHandIndicator();
}

// ---- UISkipTutorialButton ----

void UISkipTutorialButton::Awake() {
    Button* skip = _skipButton.Get();
    if (skip == nullptr) return;
    // Hidden first and shown only with the debug skip on; the listener is added in that case
    // alone.
    skip->Object().SetActive(false);
    if (GameTutorial::ShowsDebugSkip()) {
        skip->Object().SetActive(true);
        skip->onClick.AddListener([this] { OnSkip(); });
    }
}

void UISkipTutorialButton::OnSkip() {
    StartSceneManager* start = StartScene();
    if (start == nullptr || start->IsInMainScene) return;
    if (TutorialManager* manager = TutorialManager::Instance())
        if (TutorialHandler* active = manager->ActiveTutorial.Get()) active->SkipTutorial();
    // Skipping may itself have changed the scene or begun the load, so both are checked again to
    // avoid a second load.
    if (!start->IsInMainScene && !start->MainLoadingInProgress)
        start->StartNextSceneLoading(GameScene::MainScene);
}

// ---- KingdomTileDetailsWindow ----

void KingdomTileDetailsWindow::Awake() {
    if (Button* attack = attackButton.Get()) attack->onClick.AddListener([this] { OnAttackClick(); });
}

void KingdomTileDetailsWindow::ShowModal() {
    Object().SetActive(true);
}

void KingdomTileDetailsWindow::UpdateVisuals() {
    GameIntroManager* manager = GameIntroManager::Instance();
    const PlayerSide side = WithFallback(manager != nullptr ? manager->SelectedPlayerSide : PlayerSide::None);
    const bool south = side == PlayerSide::South;
    const std::string owner = texts::Term(south ? "OwnerTutorialSouth" : "OwnerTutorialNorth");
    const std::string alliance = texts::Term(south ? "AllianceTutorialSouth" : "AllianceTutorialNorth");
    // A bold name, then the value in the dark ink (121212): the canvas text's own tags, around
    // the terms escaped (they come from the localisation table).
    const auto row = [](const std::string& name, const std::string& value) {
        return "<b>" + Utils::EscapeRichText(name) + ": </b><color=#121212>" + Utils::EscapeRichText(value) +
               "</color>";
    };
    // The label names differ from their contents: powerLabel shows the owner and kingdomLabel the
    // alliance.
    if (Text* label = powerLabel.Get()) label->text = row(texts::Term("Owner"), owner);
    if (Text* label = kingdomLabel.Get()) label->text = row(texts::Term("Alliance"), alliance);
    if (Text* label = titleLabel.Get()) label->text = owner;
}

void KingdomTileDetailsWindow::OnAttackClick() {
    Object().SetActive(false);
    if (GameIntroManager* manager = GameIntroManager::Instance()) manager->ContinueTutorial();
}

// ---- GameIntroManager ----

GameIntroManager::GameIntroManager()
    : data_(Asset()),
      random_(std::make_unique<StdIntroRandom>()),
      marchManager_(std::make_unique<XMarchManager>(data_, *random_)) {}

GameIntroManager::~GameIntroManager() = default;

IntroTutorial& GameIntroManager::tutorial() {
    if (IntroTutorial* scene = introTutorial.Get()) return *scene;
    // A scene without the tutorial's modules: an empty tutorial, which finishes as it starts.
    IntroTutorial* empty = Object().AddComponent<IntroTutorial>();
    introTutorial = Weak<IntroTutorial>(empty);
    if (TutorialManager* manager = TutorialManager::Instance())
        manager->tutorial = Weak<TutorialHandler>(empty);
    return *empty;
}

// Call this before Start. The rebuilt march manager has neither the designs nor the halt handler
// that Start sets, and shooters already attached keep the address of the old generator, which is
// destroyed here. A null generator is ignored.
void GameIntroManager::SetRandom(std::unique_ptr<IntroRandom> random) {
    if (!random) return;
    random_ = std::move(random);
    marchManager_ = std::make_unique<XMarchManager>(data_, *random_);
}

MapObjectsData GameIntroManager::Asset() {
    MapObjectsData data;
    data.baseTroopSize = {0.12f, 0.12f};
    using Type = MapObjectsData::Type;
    for (int tier = 1; tier <= 2; ++tier) {
        data.graphicsData.push_back(
            {Type::Infantry, tier == 1 ? "infantry_union" : "infantry_confederate", tier, true, false});
        data.graphicsData.push_back(
            {Type::Cavalry, tier == 1 ? "cavalry_union" : "cavalry_confederate", tier, false, false});
        data.graphicsData.push_back(
            {Type::Aritllery, tier == 1 ? "artillery_union" : "artillery_confederate", tier, true, true});
    }
    data.sizeData.push_back({Type::Infantry, {1, 1}, 1, false, 0.15f});
    data.sizeData.push_back({Type::Cavalry, {1.4f, 1.3f}, 1.2f, false, 0.15f});
    data.sizeData.push_back({Type::Aritllery, {1.8f, 1.5f}, 1.4f, false, 0.15f});
    return data;
}

std::vector<MarchData> GameIntroManager::Designs() {
    MarchData left;
    left.StartPosition = {-1.2f, 0, -3.0f};
    left.EndPosition = {-0.5f, 0, -0.9f};
    left.troops = {{1, 1, 300}, {1, 3, 100}};
    left.Rows = 3;
    left.ArmySize = 8;
    // A full speed share per second: the armies reach the castle in about ten seconds of marching.
    left.speed = 1.0f;
    // The right army is copied once the left is complete, so rows, size, speed and troops match;
    // only x is mirrored, from -1.2 to 1.2 at the start and from -0.5 to 0.5 at the end.
    MarchData right = left;
    right.StartPosition = {1.2f, 0, -3.0f};
    right.EndPosition = {0.5f, 0, -0.9f};
    MarchData guns;
    guns.StartPosition = {0, 0, -3.6f};
    guns.EndPosition = {0, 0, -1.6f};
    guns.troops = {{1, 6, 100}};
    guns.Rows = 1;
    guns.ArmySize = 4;
    guns.IsLongRanger = true;
    guns.speed = 1.0f;
    return {left, right, guns};
}

void GameIntroManager::Start() {
    CanSkipIntro = false;
    if (Button* castle = CastleTile.Get()) {
        castle->interactable = true;
        castle->onClick.AddListener([this] { OnCastleClick(); });
    }
    CastleHealth = 100;
    StartSceneManager* start = StartScene();
    if (start != nullptr) {
        start->CanLoadScene.SetValue(false);
        start->HideSplashScreen();
    }
    // The main game refreshes the term table once it has loaded; the intro comes before it and
    // shows the game's texts too.
    if (auto* localization = FindObjectOfType<LocalizationHelper>(true)) localization->UpdateLocalizations();
    camera.position = cameraInitialPivot;
    // Draw divides by this size, so 1 leaves the field's scale as it is and 0 must not occur.
    camera.orthographicSize = 1;
    SelectedPlayerSide = PlayerSide::None;
    marchManager_->SetDesigns(Designs());
    marchManager_->onLongRangerHalted = [] {
        if (SoundManagerIntro* sounds = IntroSounds()) sounds->StopMarchSound();
    };
    if (IntroTutorial::IsIntroCompleted()) {
        // Nothing to play for this player: on to the main scene.
        log::Info("[intro] the intro is completed already; the main scene follows");
        if (UIModalChoosePlayerSideFullscreenIntro* window = _chooseSideWindow.Get())
            window->Object().SetActive(false);
        if (start != nullptr) {
            start->StartNextSceneLoading(GameScene::MainScene);
            start->StartNextScene();
        }
        return;
    }
    ShowSelectSide();
    if (SoundManager* music = SoundManager::Instance()) music->PlayInGameMusic();
}

void GameIntroManager::ShowSelectSide() {
    const bool displayed =
        Settings::Instance().HasKey(UIModalChoosePlayerSideFullscreenIntro::kDisplayedSetting);
    if (UIModalChoosePlayerSideFullscreenIntro* window = _chooseSideWindow.Get())
        window->Object().SetActive(!displayed);
    // With the window on show nothing starts here; PlayIntro has to be called once a side is
    // chosen.
    if (!displayed) return;
    const PomeloManager* session = FindObjectOfType<PomeloManager>(true);
    SelectedPlayerSide = session != nullptr ? session->UserPlayerSide : PlayerSide::None;
    PlayIntro();
}

void GameIntroManager::PlayIntro() {
    CanSkipIntro = true;
    LogTutorialAnimationState("start");
    // A module kept from an earlier run is dropped before the tutorial plays, so it cannot be
    // picked up again.
    Settings::Instance().DeleteKey(IntroTutorial::kModuleKey);
    tutorial().PlayTutorial();
    marchManager_->GenerateMarches(SelectedPlayerSide);
    AttachShooters();
    if (Text* owner = castleOwnerLabel.Get())
        owner->text = texts::Term(SelectedPlayerSide == PlayerSide::South ? "OwnerTutorialSouth"
                                                                          : "OwnerTutorialNorth");
    if (SoundManagerIntro* sounds = IntroSounds()) sounds->PlayMarchSound();
    _seq.Kill();
    _seq.Insert(
        0, 7, [this] { return scale; }, [this](float v) { scale = v; }, 0.65f, IntroSequence::Ease::InQuad);
    const Vector3 from = camera.position;
    const Vector3 to = cameraFinalPivot;
    // The position is a vector, so the sequence moves a share from 0 to 1 and the setter blends: a
    // share of 0.5 puts the camera midway between the two copied points.
    _seq.Insert(
        0, 10, [] { return 0.0f; }, [this, from, to](float t) { camera.position = from + (to - from) * t; },
        1.0f, IntroSequence::Ease::InOutSine);
    // The armies march for half a second and are then told to pause; MarchesHaltedCondition waits
    // past this order, and ContinueTutorial lifts it.
    _seq.InsertCallback(0.5, [this] { marchManager_->PauseTroops(); });
}

void GameIntroManager::AttachShooters() {
    // The figures' battle callbacks hold bare addresses of these helpers, so the list may be
    // cleared only when the figures of an earlier call no longer run theirs.
    shooters_.clear();
    for (const auto& march : marchManager_->Marches()) {
        for (MapObject* figure : march->groupController.Troops()) {
            if (!figure->CanSpawnProjectile) continue;
            auto helper = std::make_unique<MapObjectProjectileHelper>(
                *figure, *random_, [this](float lifetime) { OnProjectileStarted(lifetime); });
            // OnProjectileStarted tells the two kinds apart by these lifetimes: above 0.5 counts
            // as a cannon. Raising the close value would turn rifle shots into cannon hits.
            helper->ProjectileRootClose.startLifetime = 0.5f;
            helper->ProjectileRootFar.startLifetime = 1.0f;
            MapObjectProjectileHelper* raw = helper.get();
            figure->OnEnterBattle.push_back([raw] { raw->StartProjectile(); });
            figure->OnExitBattle.push_back([raw] { raw->StopProjectile(); });
            shooters_.push_back(std::move(helper));
        }
    }
}

void GameIntroManager::OnCastleClick() {
    // The castle's details belong to the castle module (the overlay covers the castle before it).
    if (tutorial().CurrentModule() != IntroTutorial::Castle) return;
    if (KingdomTileDetailsWindow* details = tileDetails.Get()) details->ShowModal();
}

void GameIntroManager::ContinueTutorial() {
    // Motions still running from PlayIntro stop where they are, and the getters below let the new
    // ones set out from the current values.
    _seq.Kill();
    // Starts at 5 seconds and lasts 7, so the zoom ends at 12 together with the scale.
    _seq.Insert(
        5, 7, [this] { return camera.orthographicSize; }, [this](float v) { camera.orthographicSize = v; },
        _cameraSizes[1]);
    _seq.Insert(
        0, 12, [this] { return scale; }, [this](float v) { scale = v; }, 1.0f);
    // The armies march for four seconds before the attack order; the marching sound started below
    // ends with it.
    _seq.InsertCallback(4, [this] {
        marchManager_->StartAttack();
        if (SoundManagerIntro* sounds = IntroSounds()) sounds->StopMarchSound();
    });
    marchManager_->UnPauseTroops();
    if (SoundManagerIntro* sounds = IntroSounds()) sounds->PlayMarchSound();
}

void GameIntroManager::OnProjectileStarted(float lifetime) {
    // The effect's lifetime serves as the flight time and picks the damage: 1.0 takes 8, 0.5 takes
    // 0.5. Far shots alone need 13 hits for 100 health, close ones 200. A castle at 0 takes no new
    // hits.
    if (CastleHealth > 0) StartRoutine(OnCastleTakeDamage(lifetime > 0.5f ? 8.0f : 0.5f, lifetime));
    // A roll below 6 stays silent, so not every shot is heard; the sound comes with the shot, not
    // with the hit.
    if (random_->Range(0, 10) >= 6) {
        if (SoundManagerIntro* sounds = IntroSounds()) {
            if (lifetime > 0.5f)
                sounds->PlayCannonSound();
            else
                sounds->PlayRifleSound();
        }
    }
}

Routine GameIntroManager::OnCastleTakeDamage(float amount, float time) {
    co_await WaitSeconds(time);
    // Hits overlap and may land after the fall, so the result is held at 0: 4 minus 8 gives 0.
    CastleHealth = std::max(0.0f, CastleHealth - amount);
    if (Image* bar = healthProgress.Get()) {
        bar->Object().Parent()->SetActive(true);
        bar->fillAmount = CastleHealth / 100.0f;
    }
}

// The load is not asked for here: WaitDieFlag or the skip button does that. The splash screen goes
// up before the switch.
void GameIntroManager::ShowMainScene() {
    StartSceneManager* start = StartScene();
    if (start == nullptr) return;
    start->ShowSplashScreen();
    start->StartNextScene();
}

Routine GameIntroManager::LoadNextScene() {
    co_await WaitSeconds(kNextSceneDelay);
    if (StartSceneManager* start = StartScene()) start->StartNextSceneLoading(GameScene::MainScene);
}

void GameIntroManager::Update() {
    const double dt = Engine::Current().DeltaTime();
    // The sequence goes first so that a pause or an attack order due now applies before the
    // marches move; the drawing comes last and shows this frame's positions.
    _seq.Step(dt);
    marchManager_->DoUpdate(static_cast<float>(dt));
    for (const auto& shooter : shooters_) shooter->Update(static_cast<float>(dt));
    Draw();
}

void GameIntroManager::Draw() {
    // The side window covers the whole screen: the field waits behind it, hidden; the details
    // window leaves the castle in sight but out of reach.
    const UIModalChoosePlayerSideFullscreenIntro* window = _chooseSideWindow.Get();
    const bool choosing = window != nullptr && window->Object().ActiveSelf();
    const KingdomTileDetailsWindow* details = tileDetails.Get();
    const bool reading = details != nullptr && details->Object().ActiveSelf();
    if (RectTransform* rect = field.Get()) rect->Object().SetActive(!choosing);
    if (CanvasGroup* group = fieldGroup.Get()) {
        group->interactable = !reading;
        group->blocksRaycasts = !reading;
    }
    if (RectTransform* rect = field.Get()) {
        // A larger camera size shows more and so shrinks the field: scale 0.65 at size 2 draws at
        // 0.325.
        rect->localScale = Vector3{scale, scale, 1} * (1.0f / camera.orthographicSize);
        // The field moves against the camera: a camera at x 0.5, z -1 puts it at -150, 300.
        rect->anchoredPosition = {-camera.position.x * kPixelsPerUnit, -camera.position.z * kPixelsPerUnit};
    }
    const auto& marches = marchManager_->Marches();
    // The markers set the limit: those without a march are hidden, and marches beyond the last
    // marker are not drawn.
    for (std::size_t i = 0; i < marchMarkers.size(); ++i) {
        RectTransform* marker = marchMarkers[i].Get();
        if (marker == nullptr) continue;
        const bool shown = i < marches.size();
        marker->Object().SetActive(shown);
        if (!shown) continue;
        const Vector3 at = marches[i]->CurrentPosition();
        // The camera is not subtracted here, unlike for the field: a march at x -0.5, z -0.9 gets
        // -150, -270.
        marker->anchoredPosition = {at.x * kPixelsPerUnit, at.z * kPixelsPerUnit};
    }
}

}  // namespace bluegray::tutorial::intro

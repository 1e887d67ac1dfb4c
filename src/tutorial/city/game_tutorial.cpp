/*
 * Drives the city tutorial from the game's side: it starts and finishes the step graph, answers
 * the operations the graph calls by name, and turns what happens in the game into graph events.
 * Awake registers the operations and then loads the graph's JSON; StartGameTutorial waits for the
 * game, prepares the screen and moves the graph to its first state; Update ticks it. Waits run as
 * routines that re-check a condition frame by frame and answer with an event, so an operation
 * returns to the graph at once. FinishGameTutorial stops the graph first, then gives the interface
 * back and records the completion. The training target and the current mini step are kept between
 * calls, because later operations and reports read them.
 */
#include "tutorial/city/game_tutorial.hpp"

#include <utility>

#include "city/ports/city_buildings_port.hpp"
#include "city/ports/city_screens.hpp"
#include "city/ports/city_view_port.hpp"
#include "city/ports/military_screens.hpp"
#include "core/game/game_manager.hpp"
#include "core/net/response.hpp"
#include "core/ports/services_port.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/engine/service_locator.hpp"
#include "hud/ports/hud_map_port.hpp"
#include "map/ports/map_monsters_port.hpp"
#include "map/ports/map_view_port.hpp"
#include "marches/ports/march_slots_port.hpp"
#include "marches/ports/select_troops_window.hpp"
#include "military/ports/marches_troops_port.hpp"
#include "model/config/game_switcher_settings.hpp"
#include "model/state/game.hpp"
#include "model/state/neighbour_records.hpp"
#include "platform/localization/localization.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/engine.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/tooltip.hpp"
#include "tutorial/city/city_tutorial_graph.hpp"
#include "tutorial/city/guide_actions.hpp"
#include "tutorial/side/player_side_choice.hpp"
#include "ui/core/ui_manager.hpp"
#include "ui/ports/hud_port.hpp"
#include "ui/ports/items_screens.hpp"
#include "ui/ports/map_port.hpp"
#include "ui/ports/quests_port.hpp"
#include "ui/screens/screen_manager.hpp"

namespace bluegray::tutorial {
namespace {

// These numbers are compared with the building argument the graph passes and go to the buildings
// port unchanged, so they have to agree with both.
constexpr std::int32_t kCastle = 1;
constexpr std::int32_t kFarm = 6;
constexpr std::int32_t kBarracks = 10;

// Reads 0 when there is no current engine instead of failing; the monster wait builds its deadline
// from this clock.
double Now() {
    Engine* engine = Engine::TryCurrent();
    return engine != nullptr ? engine->Time() : 0.0;
}

// Level 0 counts as not built, so a farm becomes built at level 1.
bool Built(std::int32_t building) {
    return Ports::Get<CityBuildingsPort>().GetBuildingLevel(building) > 0;
}

// The building types the guide names by their member name.
std::string BuildingName(std::int32_t building) {
    // A type without a name here falls back to its number as text: 6 gives "FARM", 12 gives "12".
    switch (building) {
        case kCastle:
            return "CASTLE";
        case kFarm:
            return "FARM";
        case kBarracks:
            return "BARRACKS";
        default:
            return std::to_string(building);
    }
}

constexpr const char* kQuestHelperObject = "Quest Helper";

// The screens the steps wait for, by the word the graph uses.
std::string ScreenNameOf(const std::string& word) {
    // The graph's words are kept apart from the real screen names, so a renamed screen is changed
    // in its constant and the JSON stays as it is.
    if (word == "BuildMenu") return city_screens::BuildMenu;
    if (word == "UpgradeRequirements") return city_screens::UpgradeRequirements;
    if (word == "Barracks") return military_screens::Barracks;
    if (word == "BuildingDetails") return city_screens::BuildingDetails;
    if (word == "SpeedUps") return items_screens::SpeedUps;
    if (word == "SelectTroops") return marches_screens::SelectTroops;
    // An unknown word is logged and yields an empty name, so a misspelt word in the JSON shows up
    // in the log rather than stopping the graph.
    log::Error("[tutorial] the city tutorial names no screen {}", word);
    return {};
}

}  // namespace

// The flag wins over the number. Otherwise 1, 2, 4, 5 and 6 each pick a variant, and the rest,
// such as 3 or 0, fall to Intro.
TutorialABTest GameTutorial::VariantOf(std::int32_t onboardingType, bool isEbf) {
    if (isEbf) return TutorialABTest::NoIntro;
    switch (onboardingType) {
        case 1:
            return TutorialABTest::AnimatedHand;
        case 2:
            return TutorialABTest::StaticHand;
        case 4:
            return TutorialABTest::NoIntro;
        case 5:
            return TutorialABTest::Intro;
        case 6:
            return TutorialABTest::NewTutorial;
        default:
            return TutorialABTest::Intro;
    }
}

void GameTutorial::SetTutorialType(std::int32_t abTestType) {
    ABTestType = VariantOf(abTestType, false);
}

void GameTutorial::Awake() {
    bluegray::Singleton<GameTutorial>::Awake();
    HideAdvisorAndBubble();
    // Intro stands until SetTutorialType brings the player's own variant.
    ABTestType = TutorialABTest::Intro;
    ServiceLocator::Register<GameTutorial>(this);
    SetSkipButton();
    HideContent();
    HandleMaskOverMonster(false);
    RegisterOperations();
    // The bubble keeps a function for its words rather than the finished text, so a change of
    // terms can ask for them again. A hidden bubble is left alone, and the adviser's name is
    // rewritten only while the tutorial is active.
    _localizeListener = Localization::Instance().AddLocalizeListener([this] {
        Text* body = _chatBubbleBody.Get();
        if (body != nullptr && _bubbleIsVisible && _bubbleWords) body->text = _bubbleWords();
        if (Text* name = _advisorName.Get(); name != nullptr && IsActive())
            name->text = PlayerSideChoice::AdviserName();
    });
    try {
        // The operations and extra actions are already registered when the JSON is read.
        _gameTutorialGuideFSM.LoadText(CityTutorialGraph::Json());
    } catch (const fsm::GraphError& e) {
        // The error stops here, so a broken graph costs the tutorial but not the rest of the
        // scene's start.
        log::Error("[tutorial] the city tutorial's graph does not load: {}", e.what());
    }
}

void GameTutorial::OnDestroy() {
    // The listener captures this object, so it has to be removed before the object goes. The id is
    // -1 while no listener is held, which also makes a second removal impossible.
    if (_localizeListener >= 0) Localization::Instance().RemoveLocalizeListener(_localizeListener);
    _localizeListener = -1;
    if (ServiceLocator::Has<GameTutorial>()) ServiceLocator::Unregister<GameTutorial>();
    // A hide animation may still be running at this point; killing it keeps it from acting on the
    // facade afterwards.
    if (_advisorHideSequence) _advisorHideSequence->Kill();
    _gameTutorialGuideFSM.Disable();
    bluegray::Singleton<GameTutorial>::OnDestroy();
}

void GameTutorial::Update() {
    _gameTutorialGuideFSM.Update();
}

void GameTutorial::StartOwnRoutine(Routine routine) {
    StartRoutine(std::move(routine));
}

// ---- start and finish

bool GameTutorial::IsAdvancedPlayer(bool readMonster) {
    // Castle level 2 is needed on both paths: a castle at 1 is never advanced, even with a
    // monster, while castle 2 with farm 1 and barracks 1 is.
    const std::int32_t castle = Ports::Get<CityBuildingsPort>().GetBuildingLevel(kCastle);
    // The monster is looked up before the castle is tested, so with `readMonster` the stored
    // position reaches the model whatever the answer. Pass false to ask without that effect.
    const bool monster =
        readMonster ? GameTutorialSteps::HasMonsterSpawned() : GameTutorialSteps::StoredMonster().has_value();
    return (monster && castle >= 2) || (Built(kFarm) && Built(kBarracks) && castle >= 2);
}

void GameTutorial::StartGameTutorial() {
    StartOwnRoutine(IStartGameTutorial());
}

Routine GameTutorial::IStartGameTutorial() {
    while (!Game::Instance().GameLoaded) co_await NextFrame{};
    // Levels and timers are meaningful only once the game is loaded, hence the wait above. An
    // advanced player never sees the overlay, because the finish runs before anything is hidden or
    // shown.
    if (IsAdvancedPlayer()) {
        FinishGameTutorial(true);
        co_return;
    }
    if (IsTutorialCompleted()) co_return;
    // The interface is hidden, the cameras set and the content shown before the graph gets its
    // first state, so the steps start on a prepared screen.
    HideUI();
    SetupCameras(true);
    ShowContent();
    HideHandIndicator();
    SetIsActive(true);
    // The graph's start comes after SetIsActive(true), so what its first state runs already finds
    // the facade active.
    Guide(NewGameTutorialState);
    GameManager::isOnboardingActive = true;
    Ports::Get<QuestsPort>().UpdateChapterBookWidgetVisibility(true, false);
}

void GameTutorial::FinishGameTutorial(bool instant) {
    // The graph is stopped before the screen is restored, so that no step keeps working on the
    // overlay while it is being taken down.
    Guide(DisabledState);
    SetupCameras(false);
    ShowUI();
    // The three parts pop in one by one only after a tutorial that was really played; an instant
    // finish just shows the interface.
    if (!instant) {
        for (const UIElements part :
             {UIElements::ResourcesBar, UIElements::UserHeader, UIElements::ChatDisplay}) {
            // A HUD without the part gives null here, and that part is skipped.
            if (CanvasGroup* group = HudPart(part)) ShowUIElement(*group);
        }
    }
    HideContent();
    SetIsActive(false);
    // From here on the tutorial counts as completed, so the next start does not lead the player
    // through it again.
    SetTutorialFinishedPrefs();
    GameManager::isOnboardingActive = false;
    // Tooltips opened during a step would otherwise stay on screen after the overlay has gone.
    if (TooltipManager* tooltips = TooltipManager::Instance()) tooltips->HideAll();
    Ports::Get<ServicesPort>().TrackAttributionEvent("onboardingCompleted");
    Ports::Get<QuestsPort>().UpdateChapterBookWidgetVisibility(true, false);
    Ports::Get<HudPort>().ReloadQueueDisplay();
}

// ---- the graph

void GameTutorial::Guide(const std::string& state) {
    // The graph may have no state called "Disabled"; in that case it is switched off directly. If
    // the JSON does define one, the graph enters it like any other state.
    if (state == DisabledState && !_gameTutorialGuideFSM.HasState(state)) {
        _gameTutorialGuideFSM.Disable();
        return;
    }
    _gameTutorialGuideFSM.SetState(state);
}

void GameTutorial::SendGraphEvent(const std::string& event) {
    _gameTutorialGuideFSM.SendEvent(event);
}

// This wait and the two below return at once and answer later through an event. Repeated calls are
// not joined: each starts its own routine, and each routine may send its event, so a state should
// ask once.
void GameTutorial::WaitForGameLoaded() {
    StartOwnRoutine(IWaitForGameLoaded());
}
void GameTutorial::WaitForKingdomMapReady() {
    StartOwnRoutine(IWaitForKingdomMapReady());
}
void GameTutorial::WaitForMonster() {
    StartOwnRoutine(IWaitForMonster());
}

// The waits for the game and for the map have no limit of their own: the graph has no step for a
// game that never loads or a map that never shows, and the routine stops with the facade when the
// main scene goes (the session's end or a return to the start).
Routine GameTutorial::IWaitForGameLoaded() {
    while (!Game::Instance().GameLoaded) co_await NextFrame{};
    // The queue display unfolds for the steps that point into it.
    Ports::Get<HudPort>().OpenQueueDisplay();
    // The event follows half a second after the queue display is told to open, which gives it time
    // to unfold before a step points into it.
    co_await WaitSeconds(0.5);
    SendGraphEvent("GameLoadedEvent");
}

Routine GameTutorial::IWaitForKingdomMapReady() {
    while (!Ports::Get<MapViewPort>().IsGridLive()) co_await NextFrame{};
    // A live grid is enough for this event; whether the monster is on it is the business of
    // IWaitForMonster.
    SendGraphEvent("KingdomReadyEvent");
}

Routine GameTutorial::IWaitForMonster() {
    // First the server's word of where the monster stands (its push, or the keys stored from it),
    // then the map opened there, then its tile among the live ones showing the monster: the map
    // lays the tile and fills it from its cells a few frames later, so the tile is looked for
    // again each frame until the time limit.
    const double until = Now() + kWaitTimeoutSeconds;
    // One deadline covers all the stages below: if the server's word takes 50 of the 60 seconds,
    // the map and the tile share the remaining 10. On a timeout the routine ends without an event,
    // so the graph is not moved on by it.
    const auto timedOut = [&] {
        if (Now() <= until) return false;
        log::Warn("[tutorial] the tutorial monster was not found within {} s", kWaitTimeoutSeconds);
        return true;
    };
    // HasMonsterSpawned also puts a stored position into the model, which is where the centring
    // below reads it from.
    while (!GameTutorialSteps::HasMonsterSpawned()) {
        if (timedOut()) co_return;
        co_await NextFrame{};
    }
    // The map opens (unless it shows already) and is centred on the monster's place once its grid
    // shows: the view switch enables the grid a frame later, and the grid lays its tiles anew then.
    MapViewPort& map = Ports::Get<MapViewPort>();
    // (GameManager::inCityView is the view switch's own record of the view shown.)
    // The map comes back with every cell subscribed anew and its tiles laid again, as a switch by
    // the view button does.
    if (GameManager* game = GameManager::Instance(); game != nullptr && GameManager::inCityView) {
        // Both flags are set before the view opens, because they govern what the grid does when it
        // is enabled.
        Ports::Get<MapPort>().SetUnsubscribeOnEnableOrDisable(true);
        Ports::Get<MapPort>().SetKingdomGridRefreshOnEnable(true);
        game->OpenKingdomView();
    }
    // Both conditions are needed: the grid has to be live and the view switch has to have changed
    // its own record, and the two need not happen in the same frame.
    while (!map.IsGridLive() || GameManager::inCityView) {
        if (timedOut()) co_return;
        co_await EndOfFrame{};
    }
    // One more frame end passes before the centring, so that it acts on the newly laid grid.
    co_await EndOfFrame{};
    const GridVector at = Game::Instance().ClosestLowLevelMonsterPosition;
    Ports::Get<HudMapPort>().CenterGridPosition(at.x, at.y);
    for (;;) {
        // The search runs only while no tile is held; a tile already found is merely read again on
        // each pass.
        if (map.ClosestLowLevelMonster().tile == nullptr) map.FindClosestLowLevelMonster();
        const MapViewPort::MonsterTile monster = map.ClosestLowLevelMonster();
        // A tile can be there before its cell has filled it, so a tile with level 0 keeps the loop
        // going until the level is above 0.
        if (monster.tile != nullptr && monster.monsterLevel > 0) break;
        if (timedOut()) co_return;
        co_await NextFrame{};
    }
    SendGraphEvent("KingdomMonsterReadyEvent");
}

SceneObject* GameTutorial::CenterOnMonster() {
    MapViewPort& map = Ports::Get<MapViewPort>();
    // A null result means the map could not centre on the monster; the graph then receives an
    // empty object.
    if (!map.CenterOnClosestLowLevelMonster()) return nullptr;
    return map.ClosestLowLevelMonster().tile;
}

void GameTutorial::MonsterAttackStepDone() {
    SendGraphEvent("MonsterAttackFinishedEvent");
}

void GameTutorial::SendEventForOnFinishTrainTimer() {
    SendGraphEvent("CloseSpeedupModalEvent");
}

void GameTutorial::MarkFinishTutorialStepBuilding(std::int32_t building) {
    // The step is marked only when the building really stands, so calling this while the farm is
    // still at level 0 changes nothing. Types other than farm and barracks mark no step.
    if (!Built(building)) return;
    if (building == kFarm) MarkFinishTutorialStep(NewIntroTutorialStep::BuildFarm);
    if (building == kBarracks) MarkFinishTutorialStep(NewIntroTutorialStep::BuildBarrack);
}

NewIntroTutorialStep GameTutorial::GetCurrentUnfinishedStep() {
    // Worked out anew on each call rather than taken from the member, since steps are marked done
    // as the graph runs.
    _currentUnfinishedStep = GameTutorialSteps::FirstUnfinished();
    return _currentUnfinishedStep;
}

void GameTutorial::SetBuildMenuForTutorial(std::int32_t building) {
    // The build menu's guide knows the building by name, not number: 10 is stored as "BARRACKS".
    if (UIManager* ui = UIManager::Instance()) ui->BuildGuideBuildingName = BuildingName(building);
}

void GameTutorial::SetTroopsTierAndTypeForTutorial(std::int32_t tier, std::int32_t type,
                                                   std::int32_t troopsNeeded) {
    // The target is kept here even without an interface manager, because HasMinTroopsAmount checks
    // against it later. The manager takes the type as text.
    _tutorialTroopTier = tier;
    _tutorialTroopType = type;
    _tutorialTroopsNeeded = troopsNeeded;
    if (UIManager* ui = UIManager::Instance()) {
        ui->TrainGuideTroopTier = tier;
        ui->TrainGuideTroopType = std::to_string(type);
    }
}

bool GameTutorial::TroopTrainingInProgress() const {
    return GameManager::isTrainingTroopsInProgress;
}

bool GameTutorial::HasMinTroopsAmount() const {
    // Without a valid tier and type there is nothing to count, so the answer is true only if no
    // troops are asked for: the initial 0, 0, 0 passes, a need of 50 does not. The test also keeps
    // negative values from the unsigned casts below.
    if (_tutorialTroopTier <= 0 || _tutorialTroopType <= 0) return _tutorialTroopsNeeded <= 0;
    return Ports::Get<military::MarchesTroopsPort>().TotalTroops(
               static_cast<std::uint32_t>(_tutorialTroopTier),
               static_cast<std::uint32_t>(_tutorialTroopType)) >= _tutorialTroopsNeeded;
}

bool GameTutorial::MarchSent() const {
    // The second test covers a march that is already back: no march is active then, but the killed
    // monster's level still shows that one was sent.
    return Ports::Get<MarchSlotsPort>().HasActiveMarches() ||
           Ports::Get<MapMonstersPort>().LastKilledNormalMonsterLevel() != 0;
}

void GameTutorial::BugUserForInput() {
    const Game& game = Game::Instance();
    // A missing handler or hero counts as not above level 2, so such a player still passes this
    // test.
    const bool heroAboveTwo = game.HeroHandler && game.HeroHandler->Hero && game.HeroHandler->Hero->Level > 2;
    if (heroAboveTwo || !IsTutorialCompleted()) return;
    // The old routine is stopped before the handle is overwritten, which keeps at most one
    // running.
    _bugUserForInput.Stop();
    _bugUserForInput = StartRoutine(IBugUserForInput());
}

Routine GameTutorial::IBugUserForInput() {
    for (int counter = 30; counter > 0; --counter) co_await WaitSeconds(1.0);
    while (GameManager::isOnboardingActive || GameManager::isGuideActive) co_await NextFrame{};
}

void GameTutorial::ScreenManagerHideAll() {
    if (ScreenManager* screens = ScreenManager::Find()) screens->HideAll();
}

SceneObject* GameTutorial::FindEmptyTile(std::int32_t buildingType) {
    SceneObject* tile = Ports::Get<CityViewPort>().FindEmptyTileForTutorial(buildingType);
    if (tile == nullptr) {
        log::Warn("[tutorial] the city has no free tile for building {}", buildingType);
        return nullptr;
    }
    // The lift stays until the graph undoes it with one of its restore operations; a null tile
    // returned above has been lifted by nothing and needs no undoing.
    ChangeLayer(tile, true);
    return tile;
}

SceneObject* GameTutorial::FindBuildingTile(std::int32_t buildingType) {
    SceneObject* tile = Ports::Get<CityViewPort>().BuildingTileForTutorial(buildingType);
    if (tile == nullptr) {
        log::Warn("[tutorial] the city has no building {} to lead to", buildingType);
        return nullptr;
    }
    ChangeLayer(tile, true);
    return tile;
}

bool GameTutorial::HasBuildingBuilt(std::int32_t building) {
    return Built(building);
}

bool GameTutorial::BuildingUnderConstruction(std::int32_t building) {
    // Upgrades count as well as first constructions, because only the type is compared. Empty
    // timer entries are passed over.
    for (const auto& [slot, timer] : Game::Instance().BuildingTimers())
        if (timer && timer->m_TypeId == building) return true;
    return false;
}

SceneObject* GameTutorial::GetCityView() {
    return Ports::Get<CityViewPort>().CityViewObject();
}

SceneObject* GameTutorial::GetUiManager() {
    UIManager* manager = UIManager::Instance();
    return manager != nullptr ? &manager->Object() : nullptr;
}

SceneObject* GameTutorial::GetQuestHelper() {
    // The quest service's object of the main scene, by the name the interface gives it.
    return FindByName(kQuestHelperObject, false, true);
}

// ---- onboarding reports

void GameTutorial::LogTutorialStep(NewIntroTutorialMiniStep miniStepId, bool isStart, bool spawnMonster) {
    // Set on both start and stop, so a blocker report names the mini step last reported, even
    // between two steps.
    _currentUnfinishedMiniStep = miniStepId;
    // A monster is requested only if the step wants one and none has spawned yet; a step reported
    // again therefore does not ask for a second.
    const bool spawn = spawnMonster && !GameTutorialSteps::HasMonsterSpawned();
    StartOwnRoutine(ILogStep(static_cast<std::int32_t>(miniStepId), isStart ? "start" : "stop", spawn));
}

void GameTutorial::LogOnboardingBlocker() {
    // Every tap sends its report: the server's funnel counts the taps of a stuck player.
    const Game& game = Game::Instance();
    // Id 0 is sent when no user is loaded.
    const std::uint64_t userId = game.m_User ? game.m_User->Id : 0;
    StartOwnRoutine(ILogBlocker(userId, static_cast<std::int32_t>(_currentUnfinishedMiniStep)));
}

// The replies are not looked at: a refused or lost report changes nothing for the player.
Routine GameTutorial::ILogStep(std::int32_t step, std::string state, bool spawnMonster) {
    // The reply object lives in the routine's frame, so the reference given to the request stays
    // valid while it is awaited. The state text is taken by value for the same reason: the caller
    // has returned by then.
    Response response;
    co_await OnboardingRequests::LogOnboardingStepNewTutorial(step, TutorialABTest::NewTutorial,
                                                              std::move(state), spawnMonster, response);
}

Routine GameTutorial::ILogBlocker(std::uint64_t userId, std::int32_t step) {
    Response response;
    co_await OnboardingRequests::LogOnboardingBlocker(userId, step, TutorialABTest::NewTutorial, response);
}

// ---- the operations the graph calls by name

void GameTutorial::RegisterOperations() {
    using fsm::Value;
    using Args = std::vector<Value>;
    // A missing argument becomes an empty value instead of a read past the end, so the JSON may
    // leave out trailing arguments.
    const auto arg = [](const Args& args, std::size_t i) { return i < args.size() ? args[i] : Value{}; };
    // The number is cast as it stands, with no range check, so the JSON has to use the numbers of
    // the step enum.
    const auto step = [arg](const Args& args) {
        return static_cast<NewIntroTutorialStep>(fsm::AsInt(arg(args, 0)));
    };
    // Objects go to the graph as weak references, so a variable that outlives its object does not
    // keep a dangling pointer. A null object becomes an empty reference, not a missing value.
    const auto object = [](SceneObject* o) { return Value{Weak<SceneObject>(o)}; };
    std::map<std::string, fsm::Graph::Operation, std::less<>> ops;
    // The operations outlive this function, so they copy the helpers above and hold only `this` by
    // pointer, which stays valid because the graph is a member. Those with nothing to answer
    // return an empty value.
    ops["WaitForGameLoaded"] = [this](const Args&) {
        WaitForGameLoaded();
        return Value{};
    };
    ops["WaitForKingdomMapReady"] = [this](const Args&) {
        WaitForKingdomMapReady();
        return Value{};
    };
    ops["WaitForMonster"] = [this](const Args&) {
        WaitForMonster();
        return Value{};
    };
    ops["CenterOnMonster"] = [this, object](const Args&) { return object(CenterOnMonster()); };
    ops["MonsterAttackStepDone"] = [this](const Args&) {
        MonsterAttackStepDone();
        return Value{};
    };
    ops["SendEventForOnFinishTrainTimer"] = [this](const Args&) {
        SendEventForOnFinishTrainTimer();
        return Value{};
    };
    ops["MarkFinishTutorialStep"] = [this, step](const Args& a) {
        MarkFinishTutorialStep(step(a));
        return Value{};
    };
    ops["MarkFinishTutorialStepBuilding"] = [this, arg](const Args& a) {
        MarkFinishTutorialStepBuilding(static_cast<std::int32_t>(fsm::AsInt(arg(a, 0))));
        return Value{};
    };
    ops["CheckIfTutorialStepIsCompleted"] = [this, step](const Args& a) {
        return Value{CheckIfTutorialStepIsCompleted(step(a))};
    };
    ops["GetCurrentUnfinishedStep"] = [this](const Args&) {
        return Value{static_cast<std::int64_t>(GetCurrentUnfinishedStep())};
    };
    ops["SetBuildMenuForTutorial"] = [this, arg](const Args& a) {
        SetBuildMenuForTutorial(static_cast<std::int32_t>(fsm::AsInt(arg(a, 0))));
        return Value{};
    };
    // Hands its own argument back as an integer, which lets the graph put a literal building
    // number into a variable.
    ops["GetNeededBuilding"] = [arg](const Args& a) { return Value{fsm::AsInt(arg(a, 0))}; };
    ops["SetTroopsTierAndTypeForTutorial"] = [this, arg](const Args& a) {
        SetTroopsTierAndTypeForTutorial(static_cast<std::int32_t>(fsm::AsInt(arg(a, 0))),
                                        static_cast<std::int32_t>(fsm::AsInt(arg(a, 1))),
                                        static_cast<std::int32_t>(fsm::AsInt(arg(a, 2))));
        return Value{};
    };
    ops["TroopTrainingInProgress"] = [this](const Args&) { return Value{TroopTrainingInProgress()}; };
    ops["HasMinTroopsAmount"] = [this](const Args&) { return Value{HasMinTroopsAmount()}; };
    ops["MarchSent"] = [this](const Args&) { return Value{MarchSent()}; };
    ops["ScreenManagerHideAll"] = [this](const Args&) {
        ScreenManagerHideAll();
        return Value{};
    };
    // The city view shows and its switch has ended: the switch sets the view's record and hides the
    // chapter book's widget in one call, at the end of a frame (without the main scene's controller
    // there is no switch to wait for).
    ops["CityViewShown"] = [](const Args&) {
        return Value{GameManager::Instance() == nullptr || GameManager::inCityView};
    };
    ops["NoWindowShown"] = [](const Args&) {
        ScreenManager* screens = ScreenManager::Find();
        // No screen manager counts as no window, so a wait on this operation cannot hang for lack
        // of one.
        return Value{screens == nullptr || screens->GetActiveWindows() == 0};
    };
    ops["FindBuildingTile"] = [this, arg, object](const Args& a) {
        return object(FindBuildingTile(static_cast<std::int32_t>(fsm::AsInt(arg(a, 0)))));
    };
    ops["FindEmptyTile"] = [this, arg, object](const Args& a) {
        return object(FindEmptyTile(static_cast<std::int32_t>(fsm::AsInt(arg(a, 0)))));
    };
    ops["HasBuildingBuilt"] = [arg](const Args& a) {
        return Value{HasBuildingBuilt(static_cast<std::int32_t>(fsm::AsInt(arg(a, 0))))};
    };
    ops["BuildingUnderConstruction"] = [arg](const Args& a) {
        return Value{BuildingUnderConstruction(static_cast<std::int32_t>(fsm::AsInt(arg(a, 0))))};
    };
    ops["GetCityView"] = [object](const Args&) { return object(GetCityView()); };
    ops["GetUiManager"] = [object](const Args&) { return object(GetUiManager()); };
    ops["GetQuestHelper"] = [object](const Args&) { return object(GetQuestHelper()); };
    ops["SelectTroopsMarchButton"] = [](const Args&) {
        // Screen and button names joined by a slash form an object path, the kind of text
        // ObjectShown looks up.
        return Value{std::string(marches_screens::SelectTroops) + "/" +
                     marches_screens::SelectTroopsMarchButton};
    };
    ops["ScreenName"] = [arg](const Args& a) { return Value{ScreenNameOf(fsm::AsText(arg(a, 0)))}; };
    ops["IsDsk"] = [](const Args&) { return Value{ZOLT::GameSwitcher::GameSwitcherSettings::IsDsk()}; };
    ops["GetBubbleButton"] = [this, object](const Args&) { return object(GetBubbleButton()); };
    ops["GetOverlayButton"] = [this, object](const Args&) { return object(GetOverlayButton()); };
    ops["GetOverlayBlocker"] = [this, object](const Args&) { return object(GetOverlayBlocker()); };
    ops["GetMaskButtonObject"] = [this, object](const Args&) { return object(GetMaskButtonObject()); };
    ops["FinishGameTutorial"] = [this, arg](const Args& a) {
        // The argument is the `instant` flag: true skips the pop-in of the three HUD parts.
        FinishGameTutorial(fsm::AsBool(arg(a, 0)));
        return Value{};
    };
    ops["Guide"] = [this, arg](const Args& a) {
        // Lets a step move the graph to another state by name, through the same handling of
        // "Disabled" as calls from the game.
        Guide(fsm::AsText(arg(a, 0)));
        return Value{};
    };
    ops["LogTutorialStep"] = [this, arg](const Args& a) {
        LogTutorialStep(static_cast<NewIntroTutorialMiniStep>(fsm::AsInt(arg(a, 0))), fsm::AsBool(arg(a, 1)),
                        fsm::AsBool(arg(a, 2)));
        return Value{};
    };
    ops["LogOnboardingBlocker"] = [this](const Args&) {
        LogOnboardingBlocker();
        return Value{};
    };
    ops["HideUI"] = [this](const Args&) {
        HideUI();
        return Value{};
    };
    ops["ShowUI"] = [this](const Args&) {
        ShowUI();
        return Value{};
    };
    ops["ShowUIElement"] = [this, arg](const Args& a) {
        ShowUIElement(static_cast<UIElements>(fsm::AsInt(arg(a, 0))));
        return Value{};
    };
    ops["HasAdvisorFirstMessage"] = [this](const Args&) { return Value{HasAdvisorFirstMessage()}; };
    ops["ShowAdvisorFirstMessage"] = [this](const Args&) {
        ShowAdvisorFirstMessage();
        return Value{};
    };
    ops["GetTutorialAdvisorFirstMessage"] = [this](const Args&) {
        return Value{GetTutorialAdvisorFirstMessage()};
    };
    ops["ShowAdvisorAndBubble"] = [this, arg](const Args& a) {
        ShowAdvisorAndBubble(fsm::AsText(arg(a, 0)), fsm::AsBool(arg(a, 1)), fsm::AsBool(arg(a, 2)));
        return Value{};
    };
    ops["ShowAdvisorAndBubbleWithString"] = [this, arg](const Args& a) {
        ShowAdvisorAndBubbleWithString(fsm::AsText(arg(a, 0)), fsm::AsBool(arg(a, 1)));
        return Value{};
    };
    ops["HideAdvisorAndBubble"] = [this](const Args&) {
        HideAdvisorAndBubble();
        return Value{};
    };
    ops["ShowSmallAdvisorBubble"] = [this, arg](const Args& a) {
        // The target may be an empty reference if its object has gone, in which case a null
        // pointer is passed on.
        ShowSmallAdvisorBubble(fsm::AsObject(arg(a, 0)), fsm::AsText(arg(a, 1)), fsm::AsBool(arg(a, 2)));
        return Value{};
    };
    ops["HideSmallAdvisorBubble"] = [this](const Args&) {
        HideSmallAdvisorBubble();
        return Value{};
    };
    ops["AnimateBubble"] = [this](const Args&) {
        AnimateBubble();
        return Value{};
    };
    ops["ShowHandIndicator"] = [this, arg](const Args& a) {
        ShowHandIndicator(fsm::AsObject(arg(a, 0)));
        return Value{};
    };
    ops["HideHandIndicator"] = [this](const Args&) {
        HideHandIndicator();
        return Value{};
    };
    ops["ChangeLayer"] = [this, arg](const Args& a) {
        ChangeLayer(fsm::AsObject(arg(a, 0)), fsm::AsBool(arg(a, 1)));
        return Value{};
    };
    ops["RestoreLayer"] = [this, arg](const Args& a) {
        RestoreLayer(fsm::AsObject(arg(a, 0)));
        return Value{};
    };
    ops["RestoreLayerTile"] = [this, arg](const Args& a) {
        RestoreLayerTile(fsm::AsObject(arg(a, 0)));
        return Value{};
    };
    // The chapter book's widget shows again for its step (the book's progress may have come since
    // the start).
    ops["UpdateChapterBookWidget"] = [](const Args&) {
        Ports::Get<QuestsPort>().UpdateChapterBookWidgetVisibility(true, false);
        return Value{};
    };
    // The object of the path shows (the player opens its window by taps: no time limit).
    ops["ObjectShown"] = [arg](const Args& a) {
        return Value{FindActiveByPath(fsm::AsText(arg(a, 0))) != nullptr};
    };
    ops["IsHidden"] = [arg](const Args& a) {
        const SceneObject* target = fsm::AsObject(arg(a, 0));
        // An object that no longer exists counts as hidden, so a step waiting for a window to
        // close also ends when the window is destroyed.
        return Value{target == nullptr || !target->ActiveInHierarchy()};
    };
    ops["QueueDisplayRows"] = [this, object](const Args&) { return object(QueueDisplayRows()); };
    ops["QueueTrainingButton"] = [this, object](const Args&) { return object(QueueTrainingButton()); };
    // Asks for the button itself, so the answer is true exactly when QueueTrainingButton would
    // return an object.
    ops["QueueTrainingRowShown"] = [this](const Args&) { return Value{QueueTrainingButton() != nullptr}; };
    ops["RestoreLayerToChildrenFromQueueDisplay"] = [this, arg](const Args& a) {
        RestoreLayerToChildrenFromQueueDisplay(fsm::AsObject(arg(a, 0)));
        return Value{};
    };
    ops["RestoreLayerForChapterBookWidget"] = [this, arg](const Args& a) {
        RestoreLayerForChapterBookWidget(fsm::AsObject(arg(a, 0)));
        return Value{};
    };
    ops["RestoreToOriginalLayer"] = [this, arg](const Args& a) {
        RestoreToOriginalLayer(fsm::AsObject(arg(a, 0)));
        return Value{};
    };
    ops["HandleMaskOverMonster"] = [this, arg](const Args& a) {
        HandleMaskOverMonster(fsm::AsBool(arg(a, 0)));
        return Value{};
    };
    // The finished table is moved into the graph in one go, so a new operation has to be added
    // above this line.
    _gameTutorialGuideFSM.SetOperations(std::move(ops));
    CityTutorialGraph::RegisterActions(_gameTutorialGuideFSM);
}

}  // namespace bluegray::tutorial

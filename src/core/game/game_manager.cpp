/*
 * Runs the main scene's life cycle: it starts the game, empties the state between logins, and
 * drops and renews the session as the application goes to the background and returns. Start waits
 * for the scene, resets the state and subscribes the intake to the session's messages; later
 * logins go through ReInitGame, which repeats the reset and asks the session manager to log in.
 * One optional, startBlock_, ties these paths together by holding the loading screen from the
 * first request until ReleaseStartBlock. Other subsystems are reached through ports, and the
 * domains follow along through the Lifecycle events.
 */
#include "core/game/game_manager.hpp"

#include "core/accounts/ui_modal_connect.hpp"
#include "core/game/config_reader_watch.hpp"
#include "core/game/connected_screens.hpp"
#include "core/game/controller_ports.hpp"
#include "core/game/game_start_intake.hpp"
#include "core/game/view_switching.hpp"
#include "core/net/metric_request.hpp"
#include "core/net/network_connection_manager.hpp"
#include "core/net/pomelo_manager.hpp"
#include "core/net/request_manager.hpp"
#include "core/ports/accounts_port.hpp"
#include "core/ports/events_port.hpp"
#include "core/ports/mail_port.hpp"
#include "core/ports/marches_port.hpp"
#include "core/ports/services_port.hpp"
#include "core/ports/start_scene_port.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/engine/sound_manager.hpp"
#include "foundation/text/bool_setting.hpp"
#include "model/config/game_config_loader.hpp"
#include "model/config/remote_config_manager.hpp"
#include "model/ports/play_games_port.hpp"
#include "model/ports/tutorial_port.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/engine.hpp"
#include "platform/memory/freed_memory.hpp"
#include "platform/memory/heap_shares.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/standins/crash_reporter.hpp"
#include "platform/standins/in_app_store.hpp"
#include "platform/store/settings.hpp"
#include "ui/core/canvas_layer_port.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/core/main_ui_view.hpp"
#include "ui/ports/analytics_port.hpp"
#include "ui/ports/chat_port.hpp"
#include "ui/ports/city_port.hpp"
#include "ui/ports/hud_port.hpp"
#include "ui/ports/quests_port.hpp"
#include "ui/ports/sign_in_overlay_port.hpp"
#include "ui/ports/store_port.hpp"
#include "ui/widget_layer/ui_window.hpp"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>
#include <vector>

namespace bluegray {

// Atomic because ScheduleTask may load it on one thread while the main thread replaces it. The
// shared pointer a caller loads keeps the queue alive until its post is done.
std::atomic<std::shared_ptr<MainThreadQueue>> GameManager::scheduler_;

namespace {

// The twelve store tabs with a badge counter (ChainPromo, 2, has none).
std::map<StoreTab, std::int32_t> InitialStoreTabCounters() {
    std::map<StoreTab, std::int32_t> counters;
    for (int tab : {0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}) counters[static_cast<StoreTab>(tab)] = 0;
    return counters;
}

void SetActiveWithChildren(SceneObject& object, bool active) {
    // Descendants come before the object itself and each gets its own flag, so switching only the
    // root on again later does not switch its children on.
    for (SceneObject* child : object.Children()) SetActiveWithChildren(*child, active);
    object.SetActive(active);
}

// The registry of a controller that was handed none: built-in handlers and stand-ins.
PushRegistry& StandInRegistry() {
    static PushRegistry registry;
    return registry;
}

// Closes every older window, hiding the launcher and the canvas screens.
void ShowCleanWindows() {
    UIWindow::ShowClean(nullptr, true, true);
}

// The canvas layer's screens (a scene without a screen manager has none).
void HideAllScreens() {
    Ports::Get<CanvasLayerPort>().HideAll();
}
bool IsScreenOpen(const std::string& name) {
    return Ports::Get<CanvasLayerPort>().IsScreenOpen(name);
}

void DeactivateBlockingCanvas() {
    if (UIManager* ui = UIManager::Instance()) {
        if (SceneObject* canvas = ui->BlockingCanvas.Get()) canvas->SetActive(false);
    }
}

}  // namespace

// The helpers receive a reference to a controller that is still being constructed. The ports are
// not provided until Awake, so nobody can call in through them before that.
GameManager::GameManager()
    : StoreTabNotificationsRX(InitialStoreTabCounters()),
      ports_(std::make_unique<ControllerPorts>(*this)),
      views_(std::make_unique<GameViewSwitching>(*this)) {}

GameManager::~GameManager() {
    // Covers a controller destroyed without OnDestroy, whose ports would otherwise still lead to a
    // dead object.
    ports_->Withdraw();
}

// ---- the main-thread queue

std::optional<std::int32_t> GameManager::HighestBuildingTile(std::int32_t buildingType) {
    std::optional<std::int32_t> best;
    std::int32_t bestLevel = 0;
    for (std::size_t tile = 0; tile < buildingTiles.size(); ++tile) {
        const auto& building = buildingTiles[tile];
        // Empty building slots are null, as they all are right after ResetData, and are passed
        // over.
        if (!building || building->Type() != buildingType) continue;
        // The first match is taken whatever its level, so a level 0 building counts. After that
        // only a higher level wins: levels 3, 5 and 5 on tiles 2, 7 and 9 give tile 7.
        if (!best || building->Level() > bestLevel) {
            best = static_cast<std::int32_t>(tile);
            bestLevel = building->Level();
        }
    }
    return best;
}

void GameManager::SetScheduler(std::shared_ptr<MainThreadQueue> queue) {
    scheduler_.store(std::move(queue));
}

void GameManager::OnUnlockEventPassActionFire() {
    // One task, made once: each fire posts the same raise.
    static const ScheduledTask raise = [] {
        // Subscribers are looked for when the task runs on the main thread, not when it was
        // posted, so one that arrives in between is still called.
        if (OnUnlockEventPassAction.HasSubscribers()) OnUnlockEventPassAction.Invoke();
    };
    ScheduleTask(raise);
}

void GameManager::ScheduleTask(ScheduledTask task) {
    std::shared_ptr<MainThreadQueue> queue = scheduler_.load();
    if (!queue) {
        // Covers the time before Awake has set a queue and after OnDestroy has cleared it, as long
        // as an engine is current.
        if (Engine* engine = Engine::TryCurrent()) queue = engine->MainThreadShared();
    }
    if (!queue) {
        log::Error("ScheduleTask: no main thread is running; the task is dropped");
        return;
    }
    // The task is moved into a wrapper, since it runs after this function has returned. A standard
    // exception ends with its own task and is reported, so tasks queued behind it still get their
    // turn.
    queue->Post([task = std::move(task)] {
        try {
            task();
        } catch (const std::exception& e) {
            log::Error("a task on the main thread failed: {}", e.what());
            CrashReporter::Instance().RecordException(std::string("ScheduleTask: ") + e.what());
        }
    });
}

// ---- life cycle

void GameManager::Awake() {
    // Deliberately not the base's creation hook: the controller is found by search on first use.
    SetScheduler(Engine::Current().MainThreadShared());
    // The ports go up after the queue is set, so an event posted through them already finds it.
    ports_->Provide();
}

void GameManager::OnDestroy() {
    Singleton<GameManager>::OnDestroy();
    ports_->Withdraw();
    // The intake was built with a reference to this controller, so it is dropped before the
    // controller goes.
    intake_.reset();
    // A later engine (the next test, a restarted loop) must not post into this one's queue.
    std::shared_ptr<MainThreadQueue> mine = Engine::Current().MainThreadShared();
    // Cleared only if it still holds this engine's queue; a different queue set in the meantime
    // stays in place. On a mismatch the call overwrites mine, which is not read again.
    scheduler_.compare_exchange_strong(mine, nullptr);
}

void GameManager::Start() {
    StartRoutine(StartSequence());
}

Routine GameManager::StartSequence() {
    co_await NextFrame{};
    Ports::Get<StartScenePort>().SetIsInMainScene(true);
    StartGameRoutine();
    // Has to follow StartGameRoutine, which fills cityTiles: the reset walks that list to mark the
    // tiles empty and then replaces the building list with empty slots.
    ResetData();
    Ports::Get<AccountsPort>().ResetAccountManager(std::nullopt);
    HoldStartBlock("gameStart");
    // Subscribing after the reset keeps it from wiping data that the intake has already taken in.
    CreateSubscribers();
    Ports::Get<PlayGamesPort>().Activate();
    Weak<SceneObject> cityView;
    // Searches once a frame, without a limit, until a city view exists. The weak reference is
    // tested after the wait, so a view destroyed during that frame sends the loop round again.
    do {
        if (SceneObject* found = Ports::Get<CityPort>().FindCityView()) cityView = found;
        co_await NextFrame{};
    } while (cityView.Get() == nullptr);
    uiWindows.cityView = cityView.Get();
    UIWindow::Add(cityView.Get());
}

void GameManager::OnApplicationQuit() {
    isShuttingDown = true;
}

void GameManager::StartGameRoutine() {
    const CityPort& city = Ports::Get<CityPort>();
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayInGameMusic();
    cityTiles.clear();
    for (SceneObject* tile : city.CityTiles()) cityTiles.emplace_back(tile);
    buildingTiles = city.CityBuildings();
    // Raised once both lists are filled, so a subscriber can read tiles and buildings together.
    OnCityTilesLoaded.Invoke();
}

void GameManager::CreateSubscribers() {
    // A second intake would handle each session message twice. When no session manager is found,
    // intake_ stays empty and a later call can try again.
    if (intake_) return;
    PomeloManager* session = PomeloManager::Instance();
    if (session == nullptr) {
        log::Error("CreateSubscribers: no session manager in the scene");
        return;
    }
    intake_ = std::make_unique<GameStartIntake>(Game::Instance(), *this);
    intake_->CreateSubscribers(
        {session->UserData, session->InitData, session->ConfigData, session->PostInitData});
}

// Returns the shared state to that of a game without a player, for the first start and for each
// re-login. Settings on disk and the subscriptions made by CreateSubscribers are left alone.
void GameManager::ResetData() {
    Game& game = Game::Instance();
    CityPort& city = Ports::Get<CityPort>();
    HudPort& hud = Ports::Get<HudPort>();
    ChatPort& chat = Ports::Get<ChatPort>();
    MarchesPort& marches = Ports::Get<MarchesPort>();

    if (PomeloManager* session = PomeloManager::Instance()) session->UserId.clear();
    for (const Weak<SceneObject>& tile : cityTiles) {
        if (SceneObject* object = tile.Get()) city.MarkCityTileEmpty(*object);
    }
    for (std::int32_t type = 0; type < ResearchTypeCount; ++type) {
        // Each research type gets an object of its own, so a change to one does not show in
        // another.
        game.m_Researches[static_cast<std::size_t>(type)] = std::make_shared<Research>(0, 0);
    }
    m_PlayerIncomingMarches = {};
    m_PlayerMarchesInfo = {};
    m_PlayerGatheringsInfo = {};
    game.ResetGameData();
    // Sized to the full tile count with null entries, so a tile index stays valid while no
    // building is known.
    buildingTiles = std::vector<std::shared_ptr<Building>>(BuildingTileCount);
    isDailyQuestInProgress = false;
    isAllianceQuestInProgress = false;
    isVipQuestInProgress = false;
    isTrainingTroopsInProgress = false;
    isHealingTroopsInProgress = false;
    isAvAHealingTroopsInProgress = false;
    isLiberatingTroopsInProgress = false;
    // Tile indexes start at 0, so -1 matches no tile.
    activeTileId = -1;
    game.m_InAppPurchaseStoreItems = {};
    game.m_Bookmarks = {};
    marches.ClearMarches();
    game.MarchPresetsList = {};
    game.MarchPresets = {};
    if (SceneObject* kingdomView = uiWindows.kingdomView.Get()) SetActiveWithChildren(*kingdomView, false);
    game.m_HealTroopsTimer = nullptr;
    game.AvAHealTimer = nullptr;
    game.LiberateTroopsTimer = nullptr;
    game.m_AllianceResearchDonationsTimer = nullptr;
    chat.DisconnectedFromGameServer();
    chat.HidePreview();
    if (MainUIView* view = MainUIView::Find()) view->Show();
    hud.SetSwitchViewButtonLoading(false);
    hud.ResetQueueDisplay();
    marches.ClearReinforcements();
    Ports::Get<MailPort>().ClearMailThreads();
    Ports::Get<QuestsPort>().UpdateChapterBookWidgetVisibility(false, false);
    game.CollectingQuestsInProgress.clear();
    game.CollectedOkQuests.clear();
    game.BlackMarketItems.clear();
    game.AvAEvent = nullptr;
    // A fresh object instead of null, unlike the event and the running research beside it.
    game.AllianceResearchDonated = std::make_shared<AllianceResearchDonated>();
    game.AllianceResearchInProgress = nullptr;
    game.OffensiveRallies() = {};
    game.ActiveMarchesCapacity() = 0;
    // Raised last, so the domains clear their own state when the shared state is already empty.
    Lifecycle.Reset.Invoke();
}

void GameManager::InitGame(std::optional<LoginParams> loginParams, bool /*blockUI*/) {
    // Push messaging starts only when login parameters are given; a plain reload skips it. The
    // loading screen is held by ReInitGame whatever the second argument says.
    if (loginParams) Ports::Get<ServicesPort>().StartPushMessaging();
    ReInitGame(std::move(loginParams));
}

void GameManager::ReInitGame(std::optional<LoginParams> loginParams) {
    // The monitor stops watching the old connection before the state belonging to it is thrown
    // away.
    if (NetworkConnectionManager* monitor = NetworkConnectionManager::Instance())
        monitor->StopCheckServerHeartbeat();
    ResetData();
    // Passed without a move because the session manager needs the same parameters below.
    Ports::Get<AccountsPort>().ResetAccountManager(loginParams);
    // The loading screen goes up before windows and screens close, so the player does not see or
    // touch the emptied scene.
    HoldStartBlock("");
    ShowCleanWindows();
    DeactivateBlockingCanvas();
    HideAllScreens();
    // Comes after the reset and the closing of screens but before the new login, so subscribers
    // can prepare before fresh data arrives.
    Lifecycle.ReLogin.Invoke();
    if (PomeloManager* session = PomeloManager::Instance()) {
        session->InitGame(loginParams);
    } else {
        log::Error("main scene: no session manager to log in with");
    }
}

void GameManager::HoldStartBlock(const std::string& source) {
    // A second re-login (the loader's watchdog, another reconnect) before the start finished keeps
    // the one block: the start's end lifts the loading screen once.
    if (startBlock_) return;
    // An empty source counts as held too, because the optional then contains a string. Releasing
    // passes the same source back to the loading screen.
    startBlock_ = source;
    InterfaceBlocking::Instance().BlockUI(source);
}

void GameManager::ReleaseStartBlock() {
    if (!startBlock_) return;
    // The optional is emptied before the screen is lifted, so a nested release finds nothing to
    // do. Without a hold, the function has already returned.
    const std::string source = *std::exchange(startBlock_, std::nullopt);
    InterfaceBlocking::Instance().UnBlockUI(source);
}

void GameManager::ReloadGameRoutine() {
    Ports::Get<HudPort>().HideMainGoldButton();
    CleanView();
}

void GameManager::CleanView() {
    if (IsCityViewActive()) {
        ShowCleanWindows();
    } else {
        views_->OpenCityView();
    }
    // Done on both paths, so the windows just closed cannot be reached again through the history.
    UIWindow::ClearHistory();
}

void GameManager::DeletePrefs() {
    Settings::Instance().DeleteAll();
    Settings::Instance().TrySave();
}

void GameManager::LogException(const std::exception& e) {
    log::Error("exception: {}", e.what());
}

void GameManager::DisplayTimer(std::shared_ptr<QueueTimer> timer) {
    Ports::Get<HudPort>().DisplayTimer(timer);
}

SceneObject* GameManager::ActiveCityView() {
    return Ports::Get<CityPort>().FindCityView();
}

bool GameManager::IsSnowFXOn() {
    Settings& settings = Settings::Instance();
    // The first question stores the default, so this getter can write to the settings. Later calls
    // find the key and only read.
    if (!settings.HasKey(SnowFXKey)) {
        Utils::WriteBoolSetting(settings, SnowFXKey, true);
        Settings::Instance().TrySave();
    }
    return Utils::ReadBoolSetting(settings, SnowFXKey, true);
}

void GameManager::SetIsSnowFXOn(bool value) {
    Utils::WriteBoolSetting(Settings::Instance(), SnowFXKey, value);
    Settings::Instance().TrySave();
}

// ---- the older rename

namespace {

// The name is taken by value because the coroutine outlives the call that started it; a reference
// to the caller's string could be dead after the wait.
Routine ISetUserName(std::string name) {
    // An empty source: the loader without a metric of its own.
    InterfaceBlocking::Instance().BlockUI("");
    Response response;
    JsonObject body;
    body["name"] = std::move(name);
    std::string route = GameManager::ChangePlayerNameRoute;
    co_await RequestManager::Instance().Send(std::move(route), std::move(body), response);
    // Subscribers receive a plain yes or no: true for an OK reply, false for any other code. The
    // loading screen is lifted after they have run.
    if (GameManager::UpdateUserName.HasSubscribers())
        GameManager::UpdateUserName.Invoke(response.Code() == Response::OK);
    InterfaceBlocking::Instance().UnBlockUI("");
}

}  // namespace

void GameManager::SetUserName(const std::string& name) {
    StartRoutine(ISetUserName(name));
}

// ---- going to the background and returning

void GameManager::OnApplicationPause(bool paused) {
    // Standard exceptions stop here, so a failing subscriber or port does not carry an error into
    // the application's pause callback.
    try {
        HandlePause(paused);
    } catch (const std::exception& e) {
        LogException(e);
        CrashReporter::Instance().RecordException(std::string("OnApplicationPause: ") + e.what());
    }
}

void GameManager::HandlePause(bool paused) {
    const std::string line = std::string("Application paused ") + (paused ? "True" : "False");
    log::Info("{}", line);
    CrashReporter::Instance().Log(line);

    TutorialPort& tutorial = Ports::Get<TutorialPort>();
    QuestsPort& quests = Ports::Get<QuestsPort>();
    // The sign-in modal keeps the connection but not the screens; the domains' screens that keep
    // both are theirs to name (connected_screens).
    const bool F = IsScreenOpen(UIModalFacebookConnect::kScreenName);
    const std::vector<std::string>& connected = connected_screens::Names();
    // One open screen from the list is enough; an empty list gives false.
    const bool keepScreenOpen = std::any_of(connected.begin(), connected.end(), IsScreenOpen);
    const bool E = Ports::Get<EventsPort>().IsBattlePassEventDetailsOpen();
    const bool purchasing = Ports::Get<StorePort>().IsStorePurchaseInProgress();
    const bool overlayShown = Ports::Get<SignInOverlayPort>().IsActive();

    // Raised after the conditions above are read, so a subscriber that closes a screen does not
    // change the decision for this pause.
    Lifecycle.Background.Invoke(paused);
    if (paused) {
        // Any one of the four conditions keeps the session. During a store purchase, for example,
        // connection and windows stay, while the onboarding panels and the quest highlight below
        // are still put away.
        if (!F && !purchasing && !overlayShown && !keepScreenOpen) {
            // This hold lasts through the background time. On return ReInitGame asks for it again
            // and finds it in place, so a single release lifts it.
            HoldStartBlock("");
            if (PomeloManager* session = PomeloManager::Instance()) session->Disconnect();
            ShowCleanWindows();
        }
        tutorial.DeactivateOnboardingPanels();
        quests.HideQuestHelperHighlight();
        return;
    }

    const Game& game = Game::Instance();
    // Before the player's data is loaded m_User can be null; that counts as no side chosen and
    // keeps the screens open.
    const bool sideChosen = game.m_User && game.m_User->PlayerSide != PlayerSide::None;
    // Matters on its own when the re-login below is skipped, since ReInitGame hides the screens
    // anyway. During a purchase, for instance, the screens close here but the session continues.
    if (!keepScreenOpen && !E && sideChosen && !tutorial.IsTutorialActive()) HideAllScreens();
    // The conditions were read afresh on return, so a purchase that ended in the background now
    // leads to a re-login even though the pause had kept the connection.
    if (!F && !purchasing && !keepScreenOpen && !overlayShown) {
        tutorial.DeactivateOnboardingPanels();
        quests.HideQuestHelperHighlight();
        ReInitGame(std::nullopt);
    }
}

// ---- push registration

const PushRegistry& GameManager::Pushes() const {
    return pushRegistry_ != nullptr ? *pushRegistry_ : StandInRegistry();
}

void GameManager::DefineGameEventDelegates() {
    PomeloManager* session = PomeloManager::Instance();
    // The routes are registered on a live client, so this must be called once the session has one;
    // before that only a warning is written.
    if (session != nullptr && session->Client()) {
        DefineGameEventDelegates(*session->Client());
    } else {
        log::Warn("No connection to register the push routes on");
    }
}

void GameManager::DefineGameEventDelegates(PushRouteTarget& target) {
    Pushes().DefineAll(target);
}

void GameManager::DefineGameEventDelegates(PomeloClient& client) {
    // The adapter exists only until this function returns, so the registration has to be complete
    // by then.
    ClientPushTarget target(client);
    DefineGameEventDelegates(target);
}

// ---- the intake's steps

void GameManager::LoadDataFromConfig(const ConfigDocument& config) {
    // The loader reaches the controller only through these callbacks. They capture this and are
    // used by a temporary loader further down.
    GameConfigLoader::Controller controller;
    controller.SetIsWarFrenzyOn = [this](bool on) { IsWarFrenzyOn.SetValue(on); };
    // "specialEvent": the theme the whole game is dressed in.
    controller.SetEventTheme = [this](std::int32_t theme) {
        // Inside the class EventTheme names the member, so the enum needs its namespace. The
        // number is cast as it was read.
        EventTheme.SetValue(static_cast<bluegray::EventTheme>(theme));
    };
    controller.SetSocialLinks = [this](std::vector<std::pair<JsonNode, std::string>> links) {
        // Cleared first so that the document of a second login replaces the links instead of
        // adding them again.
        socialLinks.clear();
        for (auto& [definition, key] : links)
            socialLinks.push_back(std::make_shared<SocialLink>(definition, std::move(key)));
    };
    // The troop definitions are read by the troop catalogue from the same document (its own rows).
    controller.GoogleConnectCheckedThisSession = [this] { return googleConnectCheckedThisSession; };
    // ResetData does not touch this flag, so it outlasts a re-login within the same session.
    controller.SetGoogleConnectCheckedThisSession = [this] { googleConnectCheckedThisSession = true; };
    controller.StartForcedGooglePlaySignIn = [] { Ports::Get<PlayGamesPort>().StartForcedSignIn(); };
    controller.GetGameProducts = [] { Ports::Get<StorePort>().GetGameProducts(); };
    controller.AlternativeStoreBuild = InAppStore::Instance().IsAlternativeStore();
    // The shared model is loaded before the domains' event below, so their readers can rely on the
    // common tables.
    ConfigReaderWatch::Around("model", [&] {
        HeapShares::Around("model", "config", [&] {
            GameConfigLoader(Game::Instance(), Settings::Instance(), std::move(controller))
                .LoadDataFromConfig(config);
        });
    });
    // The domains read their own tables from the same document.
    Lifecycle.ConfigData.Invoke(config);
    // The tables decoded for the readers are gone: what they took goes back before the main scene
    // and the player's data are built on top of it.
    ReturnFreedMemory();
}

void GameManager::GetGameData() {
    if (PomeloManager* session = PomeloManager::Instance()) {
        session->GetGameData(false);
    } else {
        log::Error("GetGameData: no session manager in the scene");
    }
}

void GameManager::UnlockAchievement(const std::string& achievementId) {
    PlayGamesPort& games = Ports::Get<PlayGamesPort>();
    GameManager* controller = Instance();
    // Checked before anything is marked, so an achievement earned while signed out is not recorded
    // and can still be sent by a later call.
    if (!games.IsSignedIn() || controller == nullptr) return;
    // The first lookup of an id inserts false; the reference then lets the same entry be marked,
    // which limits each id to one request per controller.
    bool& unlocked = controller->mUnlockedAchievements[achievementId];
    if (unlocked) return;
    unlocked = true;
    games.UnlockAchievement(achievementId);
}

void GameManager::LogMetric(const std::string& name, const JsonObject& parameters) {
    const auto& excluded = Game::Instance().ExcludedMetrics;
    // Names are compared exactly, and an excluded metric is dropped before any request is started.
    if (std::find(excluded.begin(), excluded.end(), name) != excluded.end()) return;
    StartRoutine(SendMetricRequest(name, parameters));
}

void GameManager::LogEnterStoreFromSystemMessage(std::int32_t packId) {
    // Pack 42 is sent as "store" with systemMessage 1 and pack id 42. The details metric below
    // shares the name, so excluding "store" silences both.
    LogMetric("store", JsonObject{{"systemMessage", 1}, {"pack id", packId}});
}

void GameManager::LogEnterMoreDetailsStorePack(const std::string& externalId) {
    LogMetric("store", JsonObject{{"externalId", externalId}});
}

// ---- city and kingdom view

void GameManager::SwitchGameView() {
    views_->SwitchGameView();
}
void GameManager::OpenCityView() {
    views_->OpenCityView();
}
void GameManager::OpenKingdomView() {
    views_->OpenKingdomView();
}
void GameManager::CheckSwitchButtonState() {
    views_->CheckSwitchButtonState();
}
bool GameManager::IsCityViewActive() const {
    return views_->IsCityViewActive();
}
bool GameManager::isKingdomViewActive() const {
    return views_->isKingdomViewActive();
}

void GameManagerEvents::UpdateUnreadMessagesDelegates() {
    // The sum is formed only when somebody listens. With 2 conversations, 3 reports and 1 system
    // message unread, subscribers receive 6.
    if (!UpdateUnreadMessages.HasSubscribers()) return;
    const Game& game = Game::Instance();
    UpdateUnreadMessages.Invoke(game.m_UnreadConversations + game.m_UnreadReports +
                                game.m_UnreadSystemMessages);
}

}  // namespace bluegray

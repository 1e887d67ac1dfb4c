#include "core/game/game_manager.hpp"

#include "core/game/controller_links.hpp"
#include "core/game/controller_services.hpp"
#include "foundation/engine/sound_manager.hpp"
#include "foundation/text/bool_setting.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/standins/crash_reporter.hpp"
#include "platform/store/settings.hpp"

#include <exception>
#include <utility>

namespace bluegray {

std::atomic<std::shared_ptr<MainThreadQueue>> GameManager::scheduler_;

namespace {

// The twelve store tabs with a badge counter (ChainPromo, 2, has none).
std::map<StoreTab, std::int32_t> InitialStoreTabCounters() {
    std::map<StoreTab, std::int32_t> counters;
    for (int tab : {0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}) counters[static_cast<StoreTab>(tab)] = 0;
    return counters;
}

void SetActiveWithChildren(SceneObject& object, bool active) {
    for (SceneObject* child : object.Children()) SetActiveWithChildren(*child, active);
    object.SetActive(active);
}


}  // namespace

GameManager::GameManager()
    : StoreTabNotificationsRX(InitialStoreTabCounters()), links_(std::make_unique<ControllerLinks>(*this)) {}

GameManager::~GameManager() { links_->Uninstall(); }

// ---- the main-thread queue

void GameManager::SetScheduler(std::shared_ptr<MainThreadQueue> queue) { scheduler_.store(std::move(queue)); }

void GameManager::ScheduleTask(ScheduledTask task) {
    std::shared_ptr<MainThreadQueue> queue = scheduler_.load();
    if (!queue) {
        if (Engine* engine = Engine::TryCurrent()) queue = engine->MainThreadShared();
    }
    if (!queue) {
        log::Error("ScheduleTask: no main thread is running; the task is dropped");
        return;
    }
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
    links_->Install();
}

void GameManager::OnDestroy() {
    Singleton<GameManager>::OnDestroy();
    links_->Uninstall();
    // A later engine (the next test, a restarted loop) must not post into this one's queue.
    std::shared_ptr<MainThreadQueue> mine = Engine::Current().MainThreadShared();
    scheduler_.compare_exchange_strong(mine, nullptr);
}

void GameManager::Start() { StartRoutine(StartSequence()); }

Routine GameManager::StartSequence() {
    ControllerServices& services = ControllerServices::Current();
    co_await NextFrame{};
    services.SetIsInMainScene(true);
    StartGameRoutine();
    ResetData();
    services.ResetAccountManager(std::nullopt);
    services.BlockUI("gameStart");
    CreateSubscribers();
    services.ActivateGooglePlayGames();
    SceneObject* cityView = nullptr;
    do {
        if (SceneObject* found = ControllerServices::Current().FindCityView()) cityView = found;
        co_await NextFrame{};
    } while (cityView == nullptr);
    uiWindows.cityView = cityView;
    ControllerServices::Current().AddLauncherWindow(cityView);
}

void GameManager::OnApplicationQuit() { isShuttingDown = true; }

void GameManager::StartGameRoutine() {
    ControllerServices& services = ControllerServices::Current();
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayInGameMusic();
    cityTiles.clear();
    for (SceneObject* tile : services.CityTiles()) cityTiles.emplace_back(tile);
    buildingTiles = services.CityBuildings();
    OnCityTilesLoaded.Invoke();
}

void GameManager::CreateSubscribers() {
    if (CreateSubscribersHook) {
        CreateSubscribersHook(*this);
    } else {
        log::Info("main scene: no intake of the initial data is plugged in");
    }
}

void GameManager::ResetData() {
    ControllerServices& services = ControllerServices::Current();
    Game& game = Game::Instance();

    services.ClearSessionUserId();
    for (const Weak<SceneObject>& tile : cityTiles) {
        if (SceneObject* object = tile.Get()) services.MarkCityTileEmpty(object);
    }
    for (std::int32_t type = 0; type < ResearchTypeCount; ++type) {
        game.m_Researches[static_cast<std::size_t>(type)] = std::make_shared<Research>(0, 0);
    }
    m_PlayerIncomingMarches = {};
    m_PlayerMarchesInfo = {};
    m_PlayerGatheringsInfo = {};
    game.ResetGameData();
    buildingTiles = std::vector<std::shared_ptr<Building>>(BuildingTileCount);
    isDailyQuestInProgress = false;
    isAllianceQuestInProgress = false;
    isVipQuestInProgress = false;
    isTrainingTroopsInProgress = false;
    isHealingTroopsInProgress = false;
    isAvAHealingTroopsInProgress = false;
    isLiberatingTroopsInProgress = false;
    activeTileId = -1;
    game.m_InAppPurchaseStoreItems = {};
    game.m_Bookmarks = {};
    services.ClearMarchManagerMarches();
    game.MarchPresetsList = {};
    game.MarchPresets = {};
    if (SceneObject* kingdomView = uiWindows.kingdomView.Get()) SetActiveWithChildren(*kingdomView, false);
    game.m_HealTroopsTimer = nullptr;
    game.AvAHealTimer = nullptr;
    game.LiberateTroopsTimer = nullptr;
    game.m_AllianceResearchDonationsTimer = nullptr;
    services.ChatDisconnectedFromGameServer();
    services.HideChatPreview();
    services.ShowMainView();
    services.SetSwitchViewButtonLoading(false);
    services.ResetQueueDisplay();
    services.ClearReinforcements();
    services.ClearMailThreads();
    services.UpdateChapterBookWidgetVisibility(false, false);
    game.CollectingQuestsInProgress.clear();
    game.CollectedOkQuests.clear();
    game.BlackMarketItems.clear();
    game.AvAEvent = nullptr;
    game.AllianceResearchDonated = std::make_shared<AllianceResearchDonated>();
    game.AllianceResearchInProgress = nullptr;
    game.OffensiveRallies() = {};
    game.ActiveMarchesCapacity() = 0;
}

void GameManager::InitGame(std::optional<LoginParams> loginParams, bool /*blockUI*/) {
    if (loginParams) ControllerServices::Current().StartPushMessaging();
    ReInitGame(std::move(loginParams));
}

void GameManager::ReInitGame(std::optional<LoginParams> loginParams) {
    ControllerServices& services = ControllerServices::Current();
    services.StopHeartbeatCheck();
    ResetData();
    services.ResetAccountManager(loginParams);
    services.BlockUI("");
    services.ShowCleanWindows();
    services.DeactivateBlockingCanvas();
    services.HideAllScreens();
    services.StartLogin(loginParams);
}

void GameManager::ReloadGameRoutine() {
    ControllerServices::Current().HideMainGoldButton();
    CleanView();
}

void GameManager::CleanView() {
    ControllerServices& services = ControllerServices::Current();
    if (services.IsCityViewActive()) {
        services.ShowCleanWindows();
    } else {
        services.OpenNewCityView();
    }
    services.ClearWindowHistory();
}

void GameManager::DeletePrefs() {
    Settings::Instance().DeleteAll();
    Settings::Instance().TrySave();
}

void GameManager::LogException(const std::exception& e) { log::Error("exception: {}", e.what()); }

void GameManager::DisplayTimer(std::shared_ptr<QueueTimer> timer) { ControllerServices::Current().DisplayTimer(timer); }

SceneObject* GameManager::ActiveCityView() { return ControllerServices::Current().FindCityView(); }

bool GameManager::IsSnowFXOn() {
    Settings& settings = Settings::Instance();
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

// ---- going to the background and returning

void GameManager::OnApplicationPause(bool paused) {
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

    ControllerServices& services = ControllerServices::Current();
    const bool F = services.IsScreenOpen(FacebookConnectModal);
    const bool S = services.IsScreenOpen(SpeedUpsScreen);
    const bool M = services.IsScreenOpen(MailWindow);
    const bool P = services.IsScreenOpen(PiggybankWindow);
    const bool St = services.IsScreenOpen(StoreWindow);
    const bool WP = services.IsScreenOpen(PlayerProfileWindow);
    const bool MP = services.IsScreenOpen(PlayerProfileModal);
    const bool E = services.IsBattlePassEventDetailsOpen();
    const bool purchasing = services.IsStorePurchaseInProgress();
    const SceneObject* overlay = uiWindows.signInOverlay.Get();
    const bool overlayShown = overlay != nullptr && overlay->ActiveInHierarchy();
    const bool keepScreenOpen = S || M || P || St || WP || MP;

    if (paused) {
        if (!F && !purchasing && !overlayShown && !keepScreenOpen) {
            services.BlockUI("");
            services.DisconnectSession();
            services.ShowCleanWindows();
        }
        services.DeactivateOnboardingPanels();
        services.HideQuestHelperHighlight();
        return;
    }

    const Game& game = Game::Instance();
    const bool sideChosen = game.m_User && game.m_User->PlayerSide != PlayerSide::None;
    if (!keepScreenOpen && !E && sideChosen && !services.IsTutorialActive()) services.HideAllScreens();
    if (!F && !purchasing && !keepScreenOpen && !overlayShown) {
        services.DeactivateOnboardingPanels();
        services.HideQuestHelperHighlight();
        ReInitGame(std::nullopt);
    }
}

// ---- push registration

void GameManager::DefineGameEventDelegates(PushRouteTarget& target) { PushRegistry::DefineAll(target); }

void GameManager::DefineGameEventDelegates(PomeloClient& client) {
    ClientPushTarget target(client);
    DefineGameEventDelegates(target);
}

void GameManagerEvents::UpdateUnreadMessagesDelegates() {
    if (!UpdateUnreadMessages.HasSubscribers()) return;
    const Game& game = Game::Instance();
    UpdateUnreadMessages.Invoke(game.m_UnreadConversations + game.m_UnreadReports + game.m_UnreadSystemMessages);
}

}  // namespace bluegray

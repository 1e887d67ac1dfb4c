// The controller of the main scene: one component on one scene object, reached everywhere as
// Singleton<GameManager>::Instance(). It holds the session state shared by every screen, runs the
// main scene's start, resets all session state before every login (ResetData), logs in again
// (InitGame, ReInitGame), drops or keeps the connection when the application goes to the
// background, registers the push routes on every new connection and hands work from other threads
// to the main thread (ScheduleTask). Its shared events are in game_manager_events.hpp.
//
// Threads: main thread only, except ScheduleTask, which any thread may call.
//
// Points of attention:
// - The start routine waits one frame, then runs in a fixed order (see Start); it then waits frame
//   by frame for the city view.
// - ResetData never clears the events; it replaces collections by new empty ones (never leaves
//   them missing) and leaves 53 empty building slots for the player data loader to fill.
// - Going to the background drops the connection unless one of the screens in KeepConnectionScreens
//   is open, a store purchase runs or the sign-in overlay is shown. Returning resets everything and
//   logs in again from the gate under the same conditions, whether or not the connection was kept.
// - Pushes are applied to the model on the main thread, in arrival order: the model has no lock.
// - What the controller asks of the subsystems around it goes through their ports
//   (core/ports, ui/ports, model/ports); the session manager, the connection monitor and the
//   interface framework below it are called directly. While it lives it provides the ports the
//   layers below ask of it (GameControllerPort, ReLoginPort, PlayerLoaderEventsPort).
#pragma once

#include "core/game/controller_lifecycle.hpp"
#include "core/game/game_manager_events.hpp"
#include "core/game/game_manager_records.hpp"
#include "core/game/push_registry.hpp"
#include "core/net/login_params.hpp"
#include "foundation/engine/singleton.hpp"
#include "model/items/ordered_table.hpp"
#include "model/state/fb_gold.hpp"
#include "model/state/game.hpp"
#include "platform/json/json.hpp"
#include "platform/loop/main_thread_queue.hpp"
#include "platform/loop/routine.hpp"
#include "platform/reactive/reactive_property.hpp"
#include "platform/scene/engine_object.hpp"
#include "ui/core/ui_manager.hpp"
#include "ui/ports/game_controller_port.hpp"

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace bluegray {

class ControllerPorts;
class GameStartIntake;
class GameViewSwitching;
class PomeloClient;
class SceneObject;

// A parameterless unit of work for the main thread.
using ScheduledTask = std::function<void()>;

// The interface's window references set on the controller's object in the scene (never by code,
// but for cityView).
using ControllerWindows = UIWindows;

class GameManager : public Singleton<GameManager>, public GameManagerEvents {
  public:
    static constexpr std::size_t BuildingTileCount = 53;
    static constexpr std::int32_t ResearchTypeCount = 71;  // research types 0 to 70
    static constexpr const char* SnowFXKey = "isSnowFXOn";

    GameManager();
    ~GameManager() override;

    // --- the main-thread queue (any thread)
    // Posts the task to the main thread; it runs in a later drain of the frame loop, in posting
    // order with all other posted work. A task that throws is logged and reported, and the tasks
    // after it still run.
    static void ScheduleTask(ScheduledTask task);
    // The queue ScheduleTask posts to: the engine's main-thread queue, taken when the controller is
    // created (tests and tools may hand in another one; none returns to the current engine's).
    static void SetScheduler(std::shared_ptr<MainThreadQueue> queue);
    // Raises OnUnlockEventPassAction on the main thread, through the queue ScheduleTask posts to.
    static void OnUnlockEventPassActionFire();

    // --- life cycle
    void InitGame(std::optional<LoginParams> loginParams = std::nullopt, bool blockUI = true);
    void ReInitGame(std::optional<LoginParams> loginParams = std::nullopt);
    // The loading screen of a game start: raised by the main scene's start ("gameStart"), by a
    // re-login and by going to the background (unnamed), held once however many of them come before
    // the game has started, and lifted with the source that raised it when the start finishes.
    void HoldStartBlock(const std::string& source);
    void ReleaseStartBlock();
    bool HoldsStartBlock() const { return startBlock_.has_value(); }
    void ResetData();
    void ReloadGameRoutine();
    void CleanView();
    void StartGameRoutine();
    // Subscribes the intake of the initial data to the session manager's four data streams, once.
    void CreateSubscribers();
    GameStartIntake* Intake() const { return intake_.get(); }
    static void DeletePrefs();
    static void LogException(const std::exception& e);
    void DisplayTimer(std::shared_ptr<QueueTimer> timer);
    static SceneObject* ActiveCityView();
    static Game& m_GameInstance() { return Game::Instance(); }

    static bool IsSnowFXOn();
    static void SetIsSnowFXOn(bool value);

    // The older rename: the blocking loader while "city.cityHandler.changePlayerName" {"name"} runs,
    // then UpdateUserName with whether the server took it (code 200). The name itself arrives with
    // the server's push of the player's record.
    static constexpr const char* ChangePlayerNameRoute = "city.cityHandler.changePlayerName";
    void SetUserName(const std::string& name);

    // --- the intake's steps (main thread)
    // The configuration table loader, then the life-cycle event for the domains' own tables.
    void LoadDataFromConfig(const ConfigDocument& config);
    // The session manager's request of the game data for the main game.
    void GetGameData();
    // The controller's metric: unless the configuration disables the name, sent to the analytics
    // services and on "city.trackingHandler." + name while tracking is allowed.
    void LogMetric(const std::string& name, const JsonObject& parameters = {});
    // The store opened from a system message's pack button: metric "store" with "systemMessage"
    // 1 and "pack id" the message's pack, both numbers.
    void LogEnterStoreFromSystemMessage(std::int32_t packId);
    // The subscription information opened on an offered pack: metric "store" with its id.
    void LogEnterMoreDetailsStorePack(const std::string& externalId);
    // Reports a platform achievement (the game service's identifier) as unlocked: once per run,
    // while signed in to the platform's game services and a controller lives.
    static void UnlockAchievement(const std::string& achievementId);

    // --- push registration (main thread, once per accepted login)
    // Registers every push route on the session manager's current connection, in order.
    void DefineGameEventDelegates();
    void DefineGameEventDelegates(PushRouteTarget& target);
    void DefineGameEventDelegates(PomeloClient& client);
    // The handlers registered; the composition root hands in the one its domains filled (it must
    // outlive the controller). Without one, the built-in handlers and stand-ins.
    void SetPushRegistry(PushRegistry* registry) { pushRegistry_ = registry; }
    const PushRegistry& Pushes() const;

    // --- city and kingdom view
    GameViewSwitching& ViewSwitching() { return *views_; }
    void SwitchGameView();
    void OpenCityView();
    void OpenKingdomView();
    void CheckSwitchButtonState();
    bool IsCityViewActive() const;
    bool isKingdomViewActive() const;

    // The life-cycle events the domain modules subscribe to (process-wide, like the shared events).
    static inline ControllerLifecycle Lifecycle;

    // Fires UpdateUnreadMessages with the unread conversations, reports and system messages.
    using GameManagerEvents::UpdateUnreadMessagesDelegates;

    // --- editor-set references
    ControllerWindows uiWindows;

    // --- instance state
    std::vector<std::shared_ptr<PlayerMarchCacheResource>>& PlayerMarchesInfo() {
        return m_PlayerMarchesInfo;
    }
    std::vector<std::shared_ptr<PlayerGatheringCacheResource>>& PlayerGatheringsInfo() {
        return m_PlayerGatheringsInfo;
    }
    std::vector<std::shared_ptr<IncomingMarch>>& PlayerIncomingMarches() { return m_PlayerIncomingMarches; }
    std::vector<std::shared_ptr<IncomingMarch>> WonderIncomingMarches;
    ReactiveProperty<bool> IsWarFrenzyOn{false};
    ReactiveProperty<bluegray::EventTheme> EventTheme{bluegray::EventTheme::Generic};
    bool BlockUIActive = false;
    std::unordered_map<std::int32_t, bool> ZoneMapStatus;

    std::vector<std::shared_ptr<CityQuest>> cityQuests;
    std::shared_ptr<CityQuest> recommendedQuest;
    std::vector<std::shared_ptr<DailyTask>> dailyTasks;
    std::vector<std::shared_ptr<DailyTaskThreshold>> dailyTaskThresholds;
    std::unordered_map<std::int32_t, JsonArray> dailyTasksThresholdRewards;
    std::vector<std::shared_ptr<TimeBasedQuest>> dailyQuests;
    std::vector<std::shared_ptr<TimeBasedQuest>> allianceQuests;
    std::vector<std::shared_ptr<TimeBasedQuest>> vipQuests;
    // The gifts of social gold received, in the order they arrived (the login's, then the pushes').
    std::vector<FBGoldReceived> fbGoldReceived;
    // The players this player blocked, by id, in the order they were listed or blocked.
    OrderedTable<std::uint64_t, std::shared_ptr<BlockedUser>> blockedUsers;
    std::vector<std::shared_ptr<Troop>> troops;
    // The configuration's social links, in document order; the player data marks the collected ones.
    std::vector<std::shared_ptr<SocialLink>> socialLinks;
    // A forced Google Play Games sign-in was started, or the device already holds the progress of a
    // Google account: neither loader forces another while this controller lives.
    bool googleConnectCheckedThisSession = false;
    // The store's section lists and featured pack, as the store last prepared them for its window.
    std::map<StoreSection, std::vector<std::shared_ptr<IAPStoreProduct>>> StorePackData;
    std::shared_ptr<IAPStoreProduct> FeaturedProduct;
    std::unordered_map<std::string, bool> mUnlockedAchievements;
    JsonObject stats;
    std::shared_ptr<std::atomic<bool>> _cts = std::make_shared<std::atomic<bool>>(false);
    std::string lastResponse;
    // Badge counters of the store tabs, pre-filled with twelve tabs at 0.
    ReactiveProperty<std::map<StoreTab, std::int32_t>> StoreTabNotificationsRX;

    GameManagerInstanceEvents instanceEvents;

    // --- static state (one copy for the process)
    static inline bool isShuttingDown = false;
    static inline bool isInitialising = false;
    static inline bool shouldShowRateMyAppGift = true;
    static inline bool inCityView = true;
    static inline std::int32_t activeTileId = -1;
    static inline PlayerSide IntroPlayerSide = PlayerSide::None;
    static inline std::vector<Weak<SceneObject>> cityTiles;
    static inline std::vector<std::shared_ptr<Building>> buildingTiles;
    // The tile of the highest-level building of the type among buildingTiles (the first such tile);
    // none when it is not built.
    static std::optional<std::int32_t> HighestBuildingTile(std::int32_t buildingType);
    static inline Clock::TimePoint currentUserLoggedInTime = kMinDateTime;
    static inline Weak<SceneObject> ActiveView;
    // Counts the view switches begun: a switch still on its way stops at its next step once a
    // newer one has begun, so that two overlapping switches end in the newer one's view.
    static inline std::uint64_t viewSwitchGeneration = 0;
    static inline std::vector<std::int32_t> currentlyBuildingTileId;
    static inline ReactiveProperty<bool> UpdateRecentItems{false};
    static inline std::unordered_map<std::int32_t, std::int32_t> _recentItems;

    // When the daily, alliance and VIP missions are next renewed (the player data's
    // "repetitiveQuestsTimer"); the quests read them.
    static inline Clock::TimePoint dateForDailyQuestsRefresh = kMinDateTime;
    static inline Clock::TimePoint dateForAllianceQuestsRefresh = kMinDateTime;
    static inline Clock::TimePoint dateForVipQuestsRefresh = kMinDateTime;
    static inline bool isDailyQuestInProgress = false;
    static inline bool isAllianceQuestInProgress = false;
    static inline bool isVipQuestInProgress = false;
    static inline bool isMailOpen = false;
    static inline bool shouldShowRateMyApp = false;
    static inline bool playerHasGrowthFundPack = false;
    static inline bool playerHasMonsterGrowthFundPack = false;
    static inline bool isStoreLoaded = false;
    static inline bool hasSeenPiggyWindow = false;
    static inline bool isOnboardingActive = false;
    static inline bool isOnboardingTrainAvailable = false;
    static inline bool isOnboardingResearchAvailable = false;
    static inline bool isTrainingTroopsInProgress = false;
    static inline bool isHealingTroopsInProgress = false;
    static inline bool isAvAHealingTroopsInProgress = false;
    static inline bool isLiberatingTroopsInProgress = false;
    static inline bool hospitalHasQueue = false;
    static inline bool barracksHasQueue = false;
    static inline bool collegeHasQueue = false;
    static inline bool isEquipmentUpgradeInProgress = false;
    static inline bool IsSupplyUpgradeInProgress = false;
    static inline bool isKickedActive = false;
    static inline bool isConnectionClosed = false;
    static inline bool isGuideActive = false;
    static inline bool isTrainingTroopsInProgressFlag = false;
    static inline std::int32_t onboardingCellsSubscriptionNr = 0;

  protected:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

  private:
    Routine StartSequence();
    void HandlePause(bool paused);

    std::vector<std::shared_ptr<PlayerMarchCacheResource>> m_PlayerMarchesInfo;
    std::vector<std::shared_ptr<PlayerGatheringCacheResource>> m_PlayerGatheringsInfo;
    std::vector<std::shared_ptr<IncomingMarch>> m_PlayerIncomingMarches;

    std::unique_ptr<ControllerPorts> ports_;
    std::unique_ptr<GameViewSwitching> views_;
    std::unique_ptr<GameStartIntake> intake_;
    PushRegistry* pushRegistry_ = nullptr;
    // The source of the loading screen that the next finished game start lifts.
    std::optional<std::string> startBlock_;

    static std::atomic<std::shared_ptr<MainThreadQueue>> scheduler_;
};

}  // namespace bluegray

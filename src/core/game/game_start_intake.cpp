// The intake of the initial data and the finishing routine of the game start.
#include "core/game/game_start_intake.hpp"

#include <stdexcept>

#include "core/game/game_manager.hpp"
#include "core/net/network_connection_manager.hpp"
#include "core/ports/accounts_port.hpp"
#include "core/ports/events_port.hpp"
#include "core/ports/marches_port.hpp"
#include "core/ports/profile_port.hpp"
#include "core/ports/services_port.hpp"
#include "core/ports/start_scene_port.hpp"
#include "foundation/engine/localization_helper.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/json/dictionary_extensions.hpp"
#include "model/config/convert_json.hpp"
#include "model/ports/play_games_port.hpp"
#include "model/ports/tutorial_port.hpp"
#include "model/state/login_data_places.hpp"
#include "model/state/login_data_readers.hpp"
#include "platform/log/log.hpp"
#include "platform/memory/freed_memory.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/standins/crash_reporter.hpp"
#include "ui/ports/chat_port.hpp"
#include "ui/ports/city_port.hpp"
#include "ui/ports/hud_port.hpp"
#include "ui/ports/map_port.hpp"
#include "ui/ports/quests_port.hpp"
#include "ui/ports/store_port.hpp"

namespace bluegray {

namespace {

// The callers below treat a null result as "key absent" and test it before use.
const JsonNode* Field(const JsonNode& obj, std::string_view key) {
    return DictionaryExtensions::GetValue(obj, key);
}

}  // namespace

// ---- the intake

GameStartIntake::GameStartIntake(Game& game, GameManager& controller) : game_(game), gm_(controller) {}

GameStartIntake::~GameStartIntake() = default;

// Records a failed key in three places: the issue list, the log and the crash reporter. Key
// "device" with error "bad type" reads: Init data "device": bad type. The post-init rows report
// through here as well, so their messages carry the same "Init data" prefix.
void GameStartIntake::Report(std::string_view key, std::string_view error) {
    issues_.push_back({std::string(key), std::string(error)});
    const std::string text = "Init data \"" + std::string(key) + "\": " + std::string(error);
    log::Warn("{}", text);
    CrashReporter::Instance().RecordException(text);
}

void GameStartIntake::CreateSubscribers(GameDataStreams streams) {
    // Subscribes once per intake; a later call is ignored, even if it brings other streams.
    if (!subscriptions_.empty()) return;
    // Null values are dropped in these callbacks, so the handlers can count on a real value. The
    // callbacks capture this intake, and their handles are kept in subscriptions_.
    subscriptions_.push_back(streams.UserData.Subscribe([this](const JsonNode& v) {
        if (!v.is_null()) OnUserData(v);
    }));
    subscriptions_.push_back(streams.InitData.Subscribe([this](const JsonNode& v) {
        if (!v.is_null()) OnInitData(v);
    }));
    subscriptions_.push_back(streams.ConfigData.Subscribe([this](const ConfigDocument& v) {
        if (!v.IsNone()) OnConfigData(v);
    }));
    subscriptions_.push_back(streams.PostInitData.Subscribe([this](const JsonNode& v) {
        if (!v.is_null()) OnPostInitData(v);
    }));
}

void GameStartIntake::OnUserData(const JsonNode& reply) {
    const JsonNode* codeNode = Field(reply, "code");
    // A code that cannot be read stays 0 after the warning, and the checks below judge the reply
    // as code 0.
    std::int32_t code = 0;
    try {
        code = ConvertJson::ToInt32(codeNode);
    } catch (const std::exception& e) {
        log::Warn("Login reply code unreadable: {}", e.what());
    }
    const JsonNode* msg = Field(reply, "msg");
    // The refusals return before anything is reloaded or requested, and LoginAccepted is not fired
    // for them.
    if (code == UserNotFound || code == UserIsSignedOut) {
        Ports::Get<StartScenePort>().ShowAccountOverlay(code);
        return;
    }
    if (code == UserBanned) {
        // A ban without a message still shows its overlay, with a null node in place of the text.
        Ports::Get<StartScenePort>().ShowBanOverlay(msg != nullptr ? *msg : JsonNode());
        return;
    }
    gm_.ReloadGameRoutine();
    // The push routes are registered before the game data is requested, so a push that follows the
    // request finds its handler in place.
    gm_.DefineGameEventDelegates();
    gm_.GetGameData();
    const JsonNode* userNode = msg ? Field(*msg, "user") : nullptr;
    User* user = nullptr;
    if (userNode != nullptr) {
        // Has to be read before SetUserFromLogin, which supplies the user. The switch-view label
        // is refreshed only when a user was already there, that is, on a repeated login and not on
        // the first.
        const bool existed = game_.m_User != nullptr;
        user = &game_.SetUserFromLogin(*userNode);
        if (existed && user->IsInAvABattlefield()) Ports::Get<HudPort>().UpdateSwitchViewLabelForAva();
        // Without a subscriber the metrics id and the login time are left untouched too, not just
        // the event.
        if (GameManager::InitUser.HasSubscribers()) {
            Ports::Get<ServicesPort>().SetMetricsUserId(std::to_string(user->Id));
            GameManager::InitUser.Invoke(*user);
            // The offset is added to local time and the tick count is then stored unconverted:
            // 14:00:00 local with an offset of 5 seconds becomes a point that reads 14:00:05.
            const auto loggedIn = Clock::LocalNow() + Clock::Offset();
            GameManager::currentUserLoggedInTime = Clock::TimePoint(loggedIn.time_since_epoch());
        }
    }
    // Fired for every reply that was not refused. The user is null when the reply holds none, so
    // subscribers have to test it.
    GameManager::Lifecycle.LoginAccepted.Invoke(reply, user);
}

void GameStartIntake::OnInitData(const JsonNode& data) {
    // The model is filled before the event, so subscribers to InitData read the new state. The
    // event is fired even when the player is missing.
    Core_LoadInitData(data);
    GameManager::Lifecycle.InitData.Invoke(data);
    // Without a player there is no game to finish: the loading screen stays, and its watchdog
    // logs in again.
    if (Field(data, "player") == nullptr) {
        log::Error("The init data holds no player; the game is not started");
        return;
    }
    // The list keeps the running routine's task alive after this handler returns.
    finishing_.push_back(FinishedLoadingGameRoutine());
    // Drops only the tasks that ended without a fault. On a second login, with the first start
    // finished and the new one still waiting for a frame, two entries become one.
    std::erase_if(finishing_, [](const Task<>& t) { return t.IsCompleted() && !t.IsFaulted(); });
}

void GameStartIntake::OnConfigData(const ConfigDocument& config) {
    gm_.LoadDataFromConfig(config);
}

void GameStartIntake::OnPostInitData(const JsonNode& data) {
    // Same order as for the init data: the model first, then the event.
    LoadPostInitData(data);
    GameManager::Lifecycle.PostInitData.Invoke(data);
}

// Starts from a fresh state, so flags of an earlier login do not leak into this one; just the
// fields copied here carry over. The returned reference stays tied to state_, which PlayerLoaded
// reads afterwards.
PlayerLoginState& GameStartIntake::LoginState() {
    // The controller's fields in, for the rows that keep what they hold.
    state_ = PlayerLoginState{};
    state_.shouldShowRateMyAppGift = GameManager::shouldShowRateMyAppGift;
    state_.activeTileId = GameManager::activeTileId;
    state_.isOnboardingTrainAvailable = GameManager::isOnboardingTrainAvailable;
    state_.isOnboardingResearchAvailable = GameManager::isOnboardingResearchAvailable;
    state_.googleConnectCheckedThisSession = gm_.googleConnectCheckedThisSession;
    // Copies as many tiles as both sides can hold: a shorter controller list leaves the remaining
    // slots at their defaults, a longer one is cut.
    for (std::size_t i = 0; i < GameManager::buildingTiles.size() && i < state_.buildingTiles.size(); ++i) {
        state_.buildingTiles[i] = GameManager::buildingTiles[i];
    }
    return state_;
}

// Writes the loaded state back to the controller; the counterpart of LoginState. It runs only
// after the player loader has returned, so if the loader throws, the controller keeps its former
// values.
void GameStartIntake::PlayerLoaded() {
    GameManager::shouldShowRateMyApp = state_.shouldShowRateMyApp;
    GameManager::playerHasGrowthFundPack = state_.playerHasGrowthFundPack;
    GameManager::playerHasMonsterGrowthFundPack = state_.playerHasMonsterGrowthFundPack;
    GameManager::shouldShowRateMyAppGift = state_.shouldShowRateMyAppGift;
    GameManager::isEquipmentUpgradeInProgress = state_.isEquipmentUpgradeInProgress;
    GameManager::isHealingTroopsInProgress = state_.isHealingTroopsInProgress;
    GameManager::isLiberatingTroopsInProgress = state_.isLiberatingTroopsInProgress;
    GameManager::isDailyQuestInProgress = state_.isDailyQuestInProgress;
    GameManager::isAllianceQuestInProgress = state_.isAllianceQuestInProgress;
    GameManager::isVipQuestInProgress = state_.isVipQuestInProgress;
    GameManager::isOnboardingTrainAvailable = state_.isOnboardingTrainAvailable;
    GameManager::isOnboardingResearchAvailable = state_.isOnboardingResearchAvailable;
    GameManager::activeTileId = state_.activeTileId;
    GameManager::currentlyBuildingTileId = state_.currentlyBuildingTileId;
    GameManager::buildingTiles.assign(state_.buildingTiles.begin(), state_.buildingTiles.end());
    gm_.fbGoldReceived = state_.fbGoldReceived;
    gm_.googleConnectCheckedThisSession = state_.googleConnectCheckedThisSession;
    GameManager::dateForDailyQuestsRefresh = state_.dateForDailyQuestsRefresh;
    GameManager::dateForAllianceQuestsRefresh = state_.dateForAllianceQuestsRefresh;
    GameManager::dateForVipQuestsRefresh = state_.dateForVipQuestsRefresh;
    // The account flags and the e-mail go to the accounts port, not to controller fields.
    Ports::Get<AccountsPort>().LoadAccountState(state_.IsFbAuthenticated, state_.HasLinkedFacebook,
                                                state_.IsAppleAuthenticated, state_.IsGpAuthenticated,
                                                state_.AccountEmail);
}

void GameStartIntake::Core_LoadInitData(const JsonNode& data) {
    // Cleared only here, so issues from the post-init data join those of the init data before it
    // and stay until the next init data arrives.
    issues_.clear();
    // The domains' keys (the map's landmarks first) are read at their places between these rows.
    LoginDataDispatch dispatch(LoginMessage::Init, data,
                               [this](std::string_view key, std::string_view error) { Report(key, error); });
    // 2. device
    dispatch.Own(login_places::init::Device, "device", [&] {
        if (const JsonNode* device = Field(data, "device")) LoadDataFromDevice(*device);
    });
    // 3. player
    dispatch.Own(login_places::init::Player, "player", [&] {
        // A missing player is recorded but does not throw, so the rest of the dispatch still runs;
        // OnInitData tests the same key afterwards and does not start the game.
        if (const JsonNode* player = Field(data, "player")) {
            try {
                // The loader works on state_ through the reference from LoginState, which is why
                // PlayerLoaded needs no argument.
                PlayerDataLoader loader(game_, LoginState());
                const auto playerIssues = loader.LoadDataFromPlayer(*player);
                issues_.insert(issues_.end(), playerIssues.begin(), playerIssues.end());
                PlayerLoaded();
            } catch (const std::exception& e) {
                // The exception stops here. The finishing routine still starts, because OnInitData
                // asks only whether the "player" key is present.
                log::Error("Error loading player data: {}", e.what());
            }
        } else {
            CrashReporter::Instance().RecordException("No player object in init data");
            CrashReporter::Instance().Log("No player object in init data");
        }
    });
    // 4: the welcome-back letter is the mail's.
    dispatch.Finish();
}

void GameStartIntake::LoadDataFromDevice(const JsonNode& node) {
    log::Debug("[push] the notification settings at login: {}", boost::json::serialize(node));
    if (const JsonNode* settings = Field(node, "pushNotificationSettings")) {
        Ports::Get<ProfilePort>().CreatePushSettingsObject(*settings);
    }
}

void GameStartIntake::LoadPostInitData(const JsonNode& data) {
    // The domains' keys (the map's bookmarks, the items' black market, the store's conversion path,
    // the alliance's applications) are read at their places between these rows.
    LoginDataDispatch dispatch(LoginMessage::PostInit, data,
                               [this](std::string_view key, std::string_view error) { Report(key, error); });
    // 3: the conversion path is the store's.
    // 4. imprisoned troops
    dispatch.Own(login_places::post_init::TroopsImprisoned, "troopsImprisoned", [&] {
        // Both levels have to be present. If either is absent, the troops stored earlier stay and
        // the indicator is not touched.
        if (const JsonNode* prison = Field(data, "troopsImprisoned")) {
            if (const JsonNode* troops = Field(*prison, "troops")) {
                // Keeps its own copy, since the node found belongs to the reply. It is stored
                // before the indicator is set.
                game_.UserImprisonedTroops = std::make_shared<JsonNode>(*troops);
                Ports::Get<CityPort>().SetPrisonCampIndicator();
            }
        }
    });
    dispatch.Finish();
}

// Runs in two parts. Everything up to the first NextFrame happens in one go; after it the loads
// are awaited one by one across frames. An exception skips all later steps, so a failed load
// leaves the start block unreleased, the overlays up and GameStarted unfired.
Task<> GameStartIntake::FinishedLoadingGameRoutine() {
    Game& g = game_;
    try {
        MapPort& map = Ports::Get<MapPort>();
        ServicesPort& services = Ports::Get<ServicesPort>();
        PlayGamesPort& playGames = Ports::Get<PlayGamesPort>();
        TutorialPort& tutorial = Ports::Get<TutorialPort>();
        ChatPort& chat = Ports::Get<ChatPort>();
        map.SetUnsubscribeOnEnableOrDisable(true);
        if (NetworkConnectionManager* monitor = NetworkConnectionManager::Instance()) {
            monitor->StartHeartbeatCheck();
        } else {
            log::Warn("The game start found no connection monitor; the heartbeat is not watched");
        }
        // Cleared before the tutorial decision below, so a value set from there is not
        // overwritten.
        GameManager::isOnboardingActive = false;
        services.HandleShortcut();
        Ports::Get<AccountsPort>().ShowConnectModals();
        if (playGames.IsSignedIn()) playGames.FetchPlayerStatistics();
        // The side comes first: a player without one gets the selector, whatever the tutorial's
        // state. With a side chosen, an unfinished tutorial starts, and a finished one leads to
        // neither.
        if (!g.m_User || g.m_User->PlayerSide == PlayerSide::None) {
            tutorial.ShowPlayerSideSelector();
        } else if (!tutorial.IsTutorialCompleted()) {
            tutorial.StartTutorial();
        }
        chat.TryJoinPriorityChannel();
        chat.ShowPreview();
        services.VideoAdsCheckPendingCallback();
        Ports::Get<HudPort>().EventsButtonCheckRunningEvents();
        Ports::Get<StorePort>().CheckForPromotions();
        services.TryShowRateMyAppForce();
        Ports::Get<QuestsPort>().UpdateChapterBookWidgetVisibility(true, false);
        services.InitVideoAds();
        if (auto* localization = FindObjectOfType<LocalizationHelper>()) localization->UpdateLocalizations();
        map.CalculateWonderTiles();
        // Gives the frame back, so that the work above and the loads below do not all fall into
        // one frame.
        co_await NextFrame{};
        Ports::Get<AccountsPort>().NotifyAccountLoggedIn();
        // Based on UTC, whereas currentUserLoggedInTime is based on local time; the two cannot be
        // compared directly.
        Game::UserLoginDateTime = Clock::UtcNow() + Clock::Offset();
        co_await NextFrame{};
        // Each load is awaited to its end before the next begins: achievements wait for the
        // rallies, events for the achievements.
        co_await Ports::Get<MarchesPort>().LoadRallies();
        co_await NextFrame{};
        co_await Ports::Get<QuestsPort>().LoadAchievements();
        co_await NextFrame{};
        co_await Ports::Get<EventsPort>().LoadEvents();
        // The flags are set after all the loads and before the block is released, so subscribers
        // to GameStarted find the game marked as loaded and the overlays already told to hide.
        g.GameEventsLoaded = true;
        g.GameLoaded = true;
        gm_.ReleaseStartBlock();
        Ports::Get<StartScenePort>().HideOverlaysAndSplash();
        GameManager::Lifecycle.GameStarted.Invoke();
        // The login's decoded replies and their copies are gone by now: what they took goes back.
        ReturnFreedMemory();
    } catch (const std::exception& e) {
        // The exception is not passed on, so the task ends without a fault and OnInitData can drop
        // it from its list at the next login.
        log::Error("The game start ended early: {}", e.what());
        CrashReporter::Instance().RecordException(std::string("FinishedLoadingGameRoutine: ") + e.what());
    }
}

}  // namespace bluegray

// The intake of the initial data and the finishing routine of the game start.
#include "core/game/game_start_intake.hpp"

#include <charconv>
#include <stdexcept>

#include "core/game/game_manager.hpp"
#include "core/net/network_connection_manager.hpp"
#include "core/ports/accounts_port.hpp"
#include "core/ports/events_port.hpp"
#include "core/ports/mail_port.hpp"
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
#include "model/state/game_data_readers.hpp"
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

const JsonNode* Field(const JsonNode& obj, std::string_view key) {
    return DictionaryExtensions::GetValue(obj, key);
}

std::uint32_t KeyNumber(std::string_view key) {
    std::uint32_t value = 0;
    const auto* end = key.data() + key.size();
    const auto [ptr, ec] = std::from_chars(key.data(), end, value);
    if (key.empty() || ec != std::errc{} || ptr != end) {
        throw std::runtime_error("key \"" + std::string(key) + "\" is not a number");
    }
    return value;
}

// BlackMarketDetail.BlackMarketPosition by name.
int BlackMarketPosition(std::string_view name) {
    if (name == "firstItem") return 0;
    if (name == "secondItem") return 1;
    if (name == "thirdItem") return 2;
    if (name == "fourthItem") return 3;
    return -1;
}

void Read(GameDataPart part, const JsonNode& node) {
    GameDataReaders::Instance().Read(part, node);
}

}  // namespace

// ---- the intake

GameStartIntake::GameStartIntake(Game& game, GameManager& controller) : game_(game), gm_(controller) {
    // The player data's collected social links mark the controller's configured ones.
    GameManager* self = &controller;
    readsSocialLinks_ = GameDataReaders::Instance().Set(
        GameDataPart::SocialLinkCollectedStatus, [self](const JsonNode& node) {
            const JsonObject* collected = node.if_object();
            if (collected == nullptr) return;
            for (const auto& link : self->socialLinks) {
                if (link && collected->contains(link->SocialKey)) link->UpdateCollectedStatus();
            }
        });
}

GameStartIntake::~GameStartIntake() {
    if (readsSocialLinks_) GameDataReaders::Instance().Clear(GameDataPart::SocialLinkCollectedStatus);
}

void GameStartIntake::Report(std::string_view key, std::string_view error) {
    issues_.push_back({std::string(key), std::string(error)});
    const std::string text = "Init data \"" + std::string(key) + "\": " + std::string(error);
    log::Warn("{}", text);
    CrashReporter::Instance().RecordException(text);
}

void GameStartIntake::CreateSubscribers(GameDataStreams streams) {
    if (!subscriptions_.empty()) return;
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
    std::int32_t code = 0;
    try {
        code = ConvertJson::ToInt32(codeNode);
    } catch (const std::exception& e) {
        log::Warn("Login reply code unreadable: {}", e.what());
    }
    const JsonNode* msg = Field(reply, "msg");
    if (code == UserNotFound || code == UserIsSignedOut) {
        Ports::Get<StartScenePort>().ShowAccountOverlay(code);
        return;
    }
    if (code == UserBanned) {
        Ports::Get<StartScenePort>().ShowBanOverlay(msg != nullptr ? *msg : JsonNode());
        return;
    }
    gm_.ReloadGameRoutine();
    gm_.DefineGameEventDelegates();
    gm_.GetGameData();
    const JsonNode* userNode = msg ? Field(*msg, "user") : nullptr;
    User* user = nullptr;
    if (userNode != nullptr) {
        const bool existed = game_.m_User != nullptr;
        user = &game_.SetUserFromLogin(*userNode);
        if (existed && user->IsInAvABattlefield()) Ports::Get<HudPort>().UpdateSwitchViewLabelForAva();
        if (GameManager::InitUser.HasSubscribers()) {
            Ports::Get<ServicesPort>().SetMetricsUserId(std::to_string(user->Id));
            GameManager::InitUser.Invoke(*user);
            const auto loggedIn = Clock::LocalNow() + Clock::Offset();
            GameManager::currentUserLoggedInTime = Clock::TimePoint(loggedIn.time_since_epoch());
        }
    }
    GameManager::Lifecycle.LoginAccepted.Invoke(reply, user);
}

void GameStartIntake::OnInitData(const JsonNode& data) {
    Core_LoadInitData(data);
    GameManager::Lifecycle.InitData.Invoke(data);
    // Without a player there is no game to finish: the loading screen stays, and its watchdog
    // logs in again.
    if (Field(data, "player") == nullptr) {
        log::Error("The init data holds no player; the game is not started");
        return;
    }
    finishing_.push_back(FinishedLoadingGameRoutine());
    std::erase_if(finishing_, [](const Task<>& t) { return t.IsCompleted() && !t.IsFaulted(); });
}

void GameStartIntake::OnConfigData(const ConfigDocument& config) {
    gm_.LoadDataFromConfig(config);
}

void GameStartIntake::OnPostInitData(const JsonNode& data) {
    LoadPostInitData(data);
    GameManager::Lifecycle.PostInitData.Invoke(data);
}

PlayerLoginState& GameStartIntake::LoginState() {
    // The controller's fields in, for the rows that keep what they hold.
    state_ = PlayerLoginState{};
    state_.shouldShowRateMyAppGift = GameManager::shouldShowRateMyAppGift;
    state_.activeTileId = GameManager::activeTileId;
    state_.isOnboardingTrainAvailable = GameManager::isOnboardingTrainAvailable;
    state_.isOnboardingResearchAvailable = GameManager::isOnboardingResearchAvailable;
    state_.googleConnectCheckedThisSession = gm_.googleConnectCheckedThisSession;
    for (std::size_t i = 0; i < GameManager::buildingTiles.size() && i < state_.buildingTiles.size(); ++i) {
        state_.buildingTiles[i] = GameManager::buildingTiles[i];
    }
    return state_;
}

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
    gm_.blockedUsers.clear();
    for (auto& [id, element] : state_.blockedUsers)
        gm_.blockedUsers.emplace(id, std::make_shared<BlockedUser>(std::move(element)));
    Ports::Get<AccountsPort>().LoadAccountState(state_.IsFbAuthenticated, state_.HasLinkedFacebook,
                                                state_.IsAppleAuthenticated, state_.IsGpAuthenticated,
                                                state_.AccountEmail);
}

void GameStartIntake::Core_LoadInitData(const JsonNode& data) {
    issues_.clear();
    // 1. landmarks
    try {
        if (const JsonNode* landmarks = Field(data, "landmarks"); landmarks && landmarks->is_object()) {
            for (const auto& kingdomMember : landmarks->get_object()) {
                try {
                    const std::uint32_t kingdom = KeyNumber(kingdomMember.key());
                    // The map's reader fills each new entry in place (the list's last).
                    auto& list = game_.m_Landmarks[kingdom];
                    list.clear();
                    if (const auto* ids = kingdomMember.value().if_object()) {
                        for (const auto& idMember : *ids) {
                            KeyNumber(idMember.key());
                            list.push_back(std::make_shared<Landmark>());
                            Read(GameDataPart::Landmark, JsonObject{{"kingdom", kingdom},
                                                                    {"id", std::string(idMember.key())},
                                                                    {"landmark", idMember.value()}});
                        }
                    }
                } catch (const std::exception& e) {
                    Report("landmarks", e.what());
                }
            }
        }
        Game::KingdomLandmarks.assign(KingdomLandmarkCount, nullptr);
        for (auto& slot : Game::KingdomLandmarks) slot = std::make_shared<Landmark>();
        if (game_.m_User) {
            const auto it = game_.m_Landmarks.find(static_cast<std::uint32_t>(game_.m_User->KingdomId));
            if (it != game_.m_Landmarks.end()) {
                const auto& own = it->second;
                if (own.size() > KingdomLandmarkCount) {
                    Report("landmarks", std::to_string(own.size()) +
                                            " landmarks in the player's kingdom; only " +
                                            std::to_string(KingdomLandmarkCount) + " kept");
                }
                for (std::size_t i = 0; i < own.size() && i < KingdomLandmarkCount; ++i)
                    Game::KingdomLandmarks[i] = own[i];
            }
        }
    } catch (const std::exception& e) {
        Report("landmarks", e.what());
    }
    // 2. device
    if (const JsonNode* device = Field(data, "device")) LoadDataFromDevice(*device);
    // 3. player
    if (const JsonNode* player = Field(data, "player")) {
        try {
            PlayerDataLoader loader(game_, LoginState());
            const auto playerIssues = loader.LoadDataFromPlayer(*player);
            issues_.insert(issues_.end(), playerIssues.begin(), playerIssues.end());
            PlayerLoaded();
        } catch (const std::exception& e) {
            log::Error("Error loading player data: {}", e.what());
        }
    } else {
        CrashReporter::Instance().RecordException("No player object in init data");
        CrashReporter::Instance().Log("No player object in init data");
    }
    // 4. welcome-back letter
    if (const JsonNode* letter = Field(data, "welcomeBackLetter"))
        Ports::Get<MailPort>().ShowWelcomeBackModal(*letter);
}

void GameStartIntake::LoadDataFromDevice(const JsonNode& node) {
    log::Debug("\n[XXX] Push settings: {}", boost::json::serialize(node));
    if (const JsonNode* settings = Field(node, "pushNotificationSettings")) {
        Ports::Get<ProfilePort>().CreatePushSettingsObject(*settings);
    }
}

void GameStartIntake::LoadPostInitData(const JsonNode& data) {
    // 1. bookmarks
    if (const JsonNode* bookmarks = Field(data, "bookmarks")) {
        game_.m_Bookmarks = {};
        log::Debug("\n[XXX] Bookmarks: {}", boost::json::serialize(*bookmarks));
        if (const auto* array = bookmarks->if_array()) {
            for (const auto& element : *array) {
                game_.m_Bookmarks.push_back(std::make_shared<Bookmark>());
                Read(GameDataPart::Bookmark, element);
            }
        } else if (!bookmarks->is_null()) {
            Report("bookmarks", "expected an array");
        }
    }
    // 2. black market
    if (const JsonNode* market = Field(data, "blackMarket")) {
        game_.BlackMarketItems = {};
        if (const auto* obj = market->if_object()) {
            for (const auto& member : *obj) {
                try {
                    if (member.key() == "refreshes") {
                        game_.m_blackMarketRefreshesCount = ConvertJson::ToUInt32(member.value());
                        continue;
                    }
                    const int position = BlackMarketPosition(member.key());
                    if (position < 0)
                        throw std::runtime_error("unknown position \"" + std::string(member.key()) + "\"");
                    Read(GameDataPart::BlackMarketItem,
                         JsonObject{{"position", position}, {"offer", member.value()}});
                } catch (const std::exception& e) {
                    Report("blackMarket", e.what());
                }
            }
        } else {
            Report("blackMarket", "expected an object");
        }
        GameManager::ScheduleTask([] { GameManager::OnBuyBlackMarketItem.Invoke(); });
    }
    // 3. conversion path
    if (const JsonNode* path = Field(data, "conversionPath")) {
        Game::CurrentConversionPathStep = std::make_shared<CurrentConversionPathStep>();
        Read(GameDataPart::ConversionPathStep, *path);
    }
    // 4. imprisoned troops
    if (const JsonNode* prison = Field(data, "troopsImprisoned")) {
        if (const JsonNode* troops = Field(*prison, "troops")) {
            game_.UserImprisonedTroops = std::make_shared<JsonNode>(*troops);
            Ports::Get<CityPort>().SetPrisonCampIndicator();
        }
    }
    // 5. alliance applications
    if (const JsonNode* applications = Field(data, "allianceApplications")) {
        game_.AllianceApplications.clear();
        if (const auto* array = applications->if_array()) {
            for (const auto& element : *array) {
                game_.AllianceApplications.push_back(std::make_shared<AllianceRecruitmentUser>());
                Read(GameDataPart::AllianceApplication, element);
            }
        } else if (!applications->is_null()) {
            Report("allianceApplications", "expected an array");
        }
    }
}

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
        GameManager::isOnboardingActive = false;
        services.HandleShortcut();
        Ports::Get<AccountsPort>().ShowConnectModals();
        if (playGames.IsSignedIn()) playGames.FetchPlayerStatistics();
        if (!g.m_User || g.m_User->PlayerSide == PlayerSide::None) {
            Ports::Get<ProfilePort>().ShowPlayerSideSelector();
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
        co_await NextFrame{};
        Ports::Get<AccountsPort>().NotifyAccountLoggedIn();
        Game::UserLoginDateTime = Clock::UtcNow() + Clock::Offset();
        co_await NextFrame{};
        co_await Ports::Get<MarchesPort>().LoadRallies();
        co_await NextFrame{};
        co_await Ports::Get<QuestsPort>().LoadAchievements();
        co_await NextFrame{};
        co_await Ports::Get<EventsPort>().LoadEvents();
        g.GameEventsLoaded = true;
        g.GameLoaded = true;
        gm_.ReleaseStartBlock();
        Ports::Get<StartScenePort>().HideOverlaysAndSplash();
        GameManager::Lifecycle.GameStarted.Invoke();
        // The login's decoded replies and their copies are gone by now: what they took goes back.
        ReturnFreedMemory();
    } catch (const std::exception& e) {
        log::Error("The game start ended early: {}", e.what());
        CrashReporter::Instance().RecordException(std::string("FinishedLoadingGameRoutine: ") + e.what());
    }
}

}  // namespace bluegray

// The intake of the initial data and the finishing routine of the game start.
#include "core/game/game_start_intake.hpp"

#include <charconv>
#include <stdexcept>

#include "foundation/json/dictionary_extensions.hpp"
#include "model/config/convert_json.hpp"
#include "platform/log/log.hpp"
#include "platform/standins/crash_reporter.hpp"

namespace bluegray {

namespace {

const JsonNode* Field(const JsonNode& obj, std::string_view key) { return DictionaryExtensions::GetValue(obj, key); }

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

}  // namespace

// ---- the stand-in host

void GameStartHost::ShowAccountOverlay(std::int32_t code) { log::Info("[game] account overlay for code {}", code); }
void GameStartHost::ShowBanOverlay(const std::string& message) { log::Info("[game] ban overlay: {}", message); }
void GameStartHost::ReloadGameRoutine() { log::Debug("[game] ReloadGameRoutine"); }
void GameStartHost::DefineGameEventDelegates() { log::Debug("[game] DefineGameEventDelegates"); }
void GameStartHost::GetGameData() { log::Debug("[game] GetGameData"); }
void GameStartHost::FireInitUser(User& /*user*/) {}
void GameStartHost::UpdateLabelForAva() { log::Debug("[game] UpdateLabelForAva"); }
void GameStartHost::SetCurrentUserLoggedInTime(Clock::LocalTimePoint /*time*/) {}
void GameStartHost::LoadDataFromConfig(const JsonNode& /*config*/) {
    log::Debug("[game] LoadDataFromConfig (no table loader yet)");
}
void GameStartHost::PlayerLoaded(const std::vector<PlayerLoaderIssue>& /*issues*/) {}
void GameStartHost::CreatePushSettingsObject(const JsonNode& /*settings*/) { log::Debug("[game] push settings"); }
void GameStartHost::ShowWelcomeBackModal(const JsonNode& /*letter*/) { log::Debug("[game] welcome-back letter"); }
void GameStartHost::HandOff(std::string_view operation, const JsonNode& /*node*/) { log::Debug("[game] {}", operation); }
void GameStartHost::ScheduleTask(std::function<void()> task) {
    if (Engine* engine = Engine::TryCurrent()) {
        engine->MainThread().Post(std::move(task));
    } else {
        task();
    }
}
void GameStartHost::FireOnBuyBlackMarketItem() { log::Debug("[game] OnBuyBlackMarketItem"); }
void GameStartHost::Step(std::string_view name) { log::Debug("[game] {}", name); }
Task<> GameStartHost::Done() { co_return; }
Task<> GameStartHost::LoadRallies() { return Done(); }
Task<> GameStartHost::LoadAchievements() { return Done(); }
Task<> GameStartHost::LoadEvents() { return Done(); }

// ---- the intake

GameStartIntake::GameStartIntake(Game& game, GameStartHost& host) : game_(game), host_(host) {}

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
    subscriptions_.push_back(streams.ConfigData.Subscribe([this](const JsonNode& v) {
        if (!v.is_null()) OnConfigData(v);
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
        host_.ShowAccountOverlay(code);
        return;
    }
    if (code == UserBanned) {
        host_.ShowBanOverlay(ConvertJson::ToString(msg));
        return;
    }
    host_.ReloadGameRoutine();
    host_.DefineGameEventDelegates();
    host_.GetGameData();
    const JsonNode* userNode = msg ? Field(*msg, "user") : nullptr;
    if (userNode == nullptr) return;
    const bool existed = game_.m_User != nullptr;
    User& user = game_.SetUserFromLogin(*userNode);
    if (existed && user.IsInAvABattlefield()) host_.UpdateLabelForAva();
    if (host_.HasInitUserSubscribers()) {
        host_.Step("SetMetricsUserId");
        host_.FireInitUser(user);
        host_.SetCurrentUserLoggedInTime(Clock::LocalNow() + Clock::Offset());
    }
}

void GameStartIntake::OnInitData(const JsonNode& data) {
    Core_LoadInitData(data);
    finishing_.push_back(FinishedLoadingGameRoutine());
    std::erase_if(finishing_, [](const Task<>& t) { return t.IsCompleted() && !t.IsFaulted(); });
}

void GameStartIntake::OnConfigData(const JsonNode& config) { host_.LoadDataFromConfig(config); }

void GameStartIntake::OnPostInitData(const JsonNode& data) { LoadPostInitData(data); }

void GameStartIntake::Core_LoadInitData(const JsonNode& data) {
    issues_.clear();
    // 1. landmarks
    try {
        if (const JsonNode* landmarks = Field(data, "landmarks"); landmarks && landmarks->is_object()) {
            for (const auto& kingdomMember : landmarks->get_object()) {
                try {
                    const std::uint32_t kingdom = KeyNumber(kingdomMember.key());
                    std::vector<std::shared_ptr<Landmark>> list;
                    if (const auto* ids = kingdomMember.value().if_object()) {
                        for (const auto& idMember : *ids) {
                            KeyNumber(idMember.key());
                            list.push_back(std::make_shared<Landmark>());
                            host_.HandOff("Landmark", JsonObject{{"kingdom", kingdom},
                                                                 {"id", std::string(idMember.key())},
                                                                 {"landmark", idMember.value()}});
                        }
                    }
                    game_.m_Landmarks[kingdom] = std::move(list);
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
                    Report("landmarks", std::to_string(own.size()) + " landmarks in the player's kingdom; only " +
                                            std::to_string(KingdomLandmarkCount) + " kept");
                }
                for (std::size_t i = 0; i < own.size() && i < KingdomLandmarkCount; ++i) Game::KingdomLandmarks[i] = own[i];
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
            PlayerDataLoader loader(game_, host_.LoginState(), host_.PlayerHost());
            const auto playerIssues = loader.LoadDataFromPlayer(*player);
            issues_.insert(issues_.end(), playerIssues.begin(), playerIssues.end());
            host_.PlayerLoaded(playerIssues);
        } catch (const std::exception& e) {
            log::Error("Error loading player data: {}", e.what());
        }
    } else {
        CrashReporter::Instance().RecordException("No player object in init data");
        CrashReporter::Instance().Log("No player object in init data");
    }
    // 4. welcome-back letter
    if (const JsonNode* letter = Field(data, "welcomeBackLetter")) host_.ShowWelcomeBackModal(*letter);
}

void GameStartIntake::LoadDataFromDevice(const JsonNode& node) {
    log::Debug("\n[XXX] Push settings: {}", boost::json::serialize(node));
    if (const JsonNode* settings = Field(node, "pushNotificationSettings")) host_.CreatePushSettingsObject(*settings);
}

void GameStartIntake::LoadPostInitData(const JsonNode& data) {
    // 1. bookmarks
    if (const JsonNode* bookmarks = Field(data, "bookmarks")) {
        game_.m_Bookmarks = {};
        log::Debug("\n[XXX] Bookmarks: {}", boost::json::serialize(*bookmarks));
        if (const auto* array = bookmarks->if_array()) {
            for (const auto& element : *array) {
                game_.m_Bookmarks.push_back(std::make_shared<Bookmark>());
                host_.HandOff("Bookmark", element);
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
                    if (position < 0) throw std::runtime_error("unknown position \"" + std::string(member.key()) + "\"");
                    host_.HandOff("BlackMarketItem", JsonObject{{"position", position}, {"offer", member.value()}});
                } catch (const std::exception& e) {
                    Report("blackMarket", e.what());
                }
            }
        } else {
            Report("blackMarket", "expected an object");
        }
        host_.ScheduleTask([this] { host_.FireOnBuyBlackMarketItem(); });
    }
    // 3. conversion path
    if (const JsonNode* path = Field(data, "conversionPath")) {
        Game::CurrentConversionPathStep = std::make_shared<CurrentConversionPathStep>();
        host_.HandOff("CurrentConversionPathStep", *path);
    }
    // 4. imprisoned troops
    if (const JsonNode* prison = Field(data, "troopsImprisoned")) {
        if (const JsonNode* troops = Field(*prison, "troops")) {
            game_.UserImprisonedTroops = std::make_shared<JsonNode>(*troops);
            host_.Step("SetPrisonCampIndicator");
        }
    }
    // 5. alliance applications
    if (const JsonNode* applications = Field(data, "allianceApplications")) {
        game_.AllianceApplications.clear();
        if (const auto* array = applications->if_array()) {
            for (const auto& element : *array) {
                game_.AllianceApplications.push_back(std::make_shared<AllianceRecruitmentUser>());
                host_.HandOff("AllianceRecruitmentUser", element);
            }
        } else if (!applications->is_null()) {
            Report("allianceApplications", "expected an array");
        }
    }
}

Task<> GameStartIntake::FinishedLoadingGameRoutine() {
    GameStartHost& h = host_;
    Game& g = game_;
    try {
        h.Step("CellSubscriptionManager.unsubscribeOnEnableOrDisable");
        h.Step("StartHeartbeatCheck");
        h.Step("isOnboardingActive=false");
        h.Step("HandleShortcut");
        h.Step("FacebookConnectModal");
        h.Step("GoogleConnectModal");
        h.Step("GooglePlayGamesStatistics");
        if (!g.m_User || g.m_User->PlayerSide == PlayerSide::None) {
            h.Step("ShowPlayerSideSelector");
        } else if (!h.IsTutorialCompleted()) {
            h.Step("StartTutorial");
        }
        h.Step("ChatTryJoinPriorityChannel");
        h.Step("ShowChatPreview");
        h.Step("VideoAdsCheckPendingCallback");
        h.Step("EventsButtonCheckRunningEvents");
        h.Step("CheckForPromotions");
        h.Step("TryShowRateMyAppForce");
        h.Step("UpdateChapterBookWidgetVisibility");
        h.Step("InitVideoAds");
        h.Step("UpdateLocalizations");
        h.Step("CalculateWonderTiles");
        co_await NextFrame{};
        h.Step("NotifyAcountLoggedIn");
        Game::UserLoginDateTime = Clock::UtcNow() + Clock::Offset();
        co_await NextFrame{};
        co_await h.LoadRallies();
        h.Step("LoadRallies");
        co_await NextFrame{};
        co_await h.LoadAchievements();
        h.Step("LoadAchievements");
        co_await NextFrame{};
        co_await h.LoadEvents();
        h.Step("LoadEvents");
        g.GameEventsLoaded = true;
        g.GameLoaded = true;
        h.Step("UnBlockUI gameStart");
        h.Step("HideStartSceneOverlays");
        h.GameStarted();
    } catch (const std::exception& e) {
        log::Error("The game start ended early: {}", e.what());
        CrashReporter::Instance().RecordException(std::string("FinishedLoadingGameRoutine: ") + e.what());
    }
}

}  // namespace bluegray

/*
 * Takes the player from a gate server to a connector and then fetches the game's data. InitGame
 * connects to the gate; its reply passes through SplitGateReply, OnGateReply and HandleGateConfig
 * to Publish, whose GateData subscriber goes on to GetConnectorData, the login request and
 * UserData. Work that comes back later is checked against three things: alive_ (the manager still
 * exists), generation_ (the same client) and stepToken_ (the same login step). A step that fails
 * or runs out of time ends in LoginStepFailed, which disconnects and starts over from InitGame
 * until the failure limit. The steps themselves run on the main thread, to which the client's
 * threads post.
 */
#include "core/net/pomelo_manager.hpp"

#include "core/net/main_thread_reply.hpp"
#include "core/net/net_clock.hpp"
#include "core/net/network_connection_manager.hpp"
#include "core/net/response.hpp"
#include "core/ports/accounts_port.hpp"
#include "core/ports/services_port.hpp"
#include "core/ports/start_scene_port.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/json/dictionary_extensions.hpp"
#include "foundation/text/device_code.hpp"
#include "model/config/config_document.hpp"
#include "model/config/convert_json.hpp"
#include "model/config/game_config_manager.hpp"
#include "model/config/game_switcher_settings.hpp"
#include "model/ports/play_games_port.hpp"
#include "platform/json/json_text.hpp"
#include "platform/localization/localization.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/engine.hpp"
#include "platform/loop/routine.hpp"
#include "platform/standins/crash_reporter.hpp"
#include "platform/standins/device_info.hpp"
#include "platform/store/secure_preferences.hpp"
#include "platform/store/settings.hpp"
#include "ui/ports/analytics_port.hpp"

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <stdexcept>

namespace bluegray {

namespace {

const JsonNode* Field(const JsonNode& node, std::string_view key) {
    return DictionaryExtensions::GetValue(node, key);
}

// A value that cannot be converted becomes 0 instead of an exception. The port numbers in server
// replies are read through this as well, so an unreadable port is 0 too.
std::int32_t CodeOf(const JsonNode& code) {
    try {
        return ConvertJson::ToInt32(code);
    } catch (const std::exception&) {
        return 0;
    }
}

// Waits at least once, so the action does not run inside the caller. (1, true) is the end of the
// next frame, (0, true) the end of the current one, (3, false) the third frame from now; (0,
// false) still waits one frame, the same as (1, false). The action is taken by value because the
// coroutine outlives the call that started it.
Routine Delayed(int frames, bool endOfFrame, std::function<void()> action) {
    for (int i = 0; i < frames; ++i) co_await NextFrame{};
    if (endOfFrame) {
        co_await EndOfFrame{};
    } else if (frames == 0) {
        co_await NextFrame{};
    }
    action();
}

Routine AfterRealSeconds(double seconds, std::function<void()> action) {
    co_await WaitRealtime{seconds};
    action();
}

// A wait on the server: `seconds` of the engine's unscaled time and of the network clock, both. In the
// program the two run together; where the frames are stepped faster than the wall runs, a server that
// answers in its own (wall) time is not given up on early.
Routine AfterServerSeconds(double seconds, const NetClock* clock, std::function<void()> action) {
    // Fixed before the engine's wait begins, so the two waits run side by side and not one after
    // the other: the action comes when the later of them is over.
    const NetClock::TimePoint due = clock->Now() + std::chrono::duration_cast<NetClock::TimePoint::duration>(
                                                       std::chrono::duration<double>(seconds));
    co_await WaitRealtime{seconds};
    auto passed = [clock, due] { return clock->Now() >= due; };
    co_await WaitUntil(passed);
    action();
}

// A wait on a reply: `seconds` of silence on the connection, on the engine's unscaled time and on
// the network clock both (as AfterServerSeconds). Each frame looks at the bytes of the message now
// arriving (`received`); a byte that came in starts the wait again, so that a large reply still
// arriving over a slow link is never cut (the heartbeats, whole at once, do not count).
Routine AfterSilentServerSeconds(double seconds, const NetClock* clock,
                                 std::function<std::uint64_t()> received, std::function<void()> action) {
    const auto limit =
        std::chrono::duration_cast<NetClock::TimePoint::duration>(std::chrono::duration<double>(seconds));
    const Engine& engine = Engine::Current();
    NetClock::TimePoint due = clock->Now() + limit;
    double realDue = engine.UnscaledTime() + seconds;
    std::uint64_t seen = received();
    auto silentLongEnough = [&] {
        // Compared with != and not with >, because the count belongs to one message and starts
        // lower again with the next; a drop is a sign of life too. With a limit of 10 s, a byte
        // noticed at 7 s moves both due times to 17 s.
        if (const std::uint64_t now = received(); now != seen) {
            seen = now;
            due = clock->Now() + limit;
            realDue = engine.UnscaledTime() + seconds;
        }
        // Both clocks must have passed their due time; either one alone may run ahead.
        return clock->Now() >= due && engine.UnscaledTime() >= realDue;
    };
    co_await WaitUntil(silentLongEnough);
    action();
}

using ZOLT::GameSwitcher::GameSwitcherData;
using ZOLT::GameSwitcher::GameSwitcherSettings;

// The active product's record; an empty one (logged) when the settings name no product.
GameSwitcherData ActiveProduct() {
    try {
        return GameSwitcherSettings::Instance().ActiveGameData();
    } catch (const std::exception& e) {
        log::Error("product settings: no active product ({})", e.what());
        return {};
    }
}

}  // namespace

// Runs on the receive thread. The reply arrives as its text (ReplyBody::Text), checked as JSON by
// the protocol (so it is walked here without a second check): the small members are decoded, the
// configuration stays text inside the reply's, which it keeps, its tables found. A decoded reply (a
// test's, another transport's) has its configuration made into a document.
PomeloManager::GateReplyParts PomeloManager::SplitGateReply(JsonNode&& arrived) {
    GateReplyParts parts;
    // An already decoded reply. Its configuration is made into a document first and erased from
    // the reply afterwards, since the pointer leads into that object. A reply that is no object
    // goes on unchanged, without a configuration.
    if (!arrived.is_string()) {
        parts.reply = std::move(arrived);
        if (JsonObject* object = parts.reply.if_object()) {
            if (const JsonNode* config = object->if_contains("config"))
                parts.config = ConfigDocument(*config);
            object->erase("config");
        }
        return parts;
    }
    // Moved into shared ownership before the view is taken: `body` and the member values point
    // into this string, and moving it afterwards could leave them dangling. The configuration
    // document receives the same pointer, which keeps the text alive for it.
    const auto text = std::make_shared<const JsonNode>(std::move(arrived));
    const std::string_view body(text->get_string().data(), text->get_string().size());
    JsonObject reply;
    const bool object =
        json_text::ForEachCheckedMember(body, [&](std::string_view key, std::string_view value) {
            // A JSON null counts as no configuration, the same as a missing member, and sends
            // HandleGateConfig to the cached one.
            if (key == "config") {
                parts.config =
                    value == "null" ? ConfigDocument() : ConfigDocument::FromCheckedText(text, value);
            } else {
                // The other members are decoded one at a time; when a key occurs twice, the later
                // value stays.
                reply[key] = boost::json::parse(value);
            }
        });
    // Text that is no JSON object is parsed whole, so that OnGateReply can report what the server
    // sent.
    parts.reply = object ? JsonNode(std::move(reply)) : boost::json::parse(body);
    return parts;
}

namespace {

// The product settings' gate host.
std::string ProductActiveServer() {
    return GameSwitcherSettings::Instance().ActiveServer;
}
void SetProductActiveServer(std::string host) {
    GameSwitcherSettings::Instance().ActiveServer = std::move(host);
}

}  // namespace

void CheckAndFetchConfig(const JsonNode& configS3, std::function<void(ConfigDocument)> onSuccess,
                         std::function<void()> onFailure) {
    GameConfigManager* manager = GameConfigManager::Instance();
    // These failures call onFailure before this function returns, while a failed download calls it
    // later. A caller must have its own state ready before calling.
    if (manager == nullptr || !configS3.is_string()) {
        log::Error(
            "[configS3] cannot fetch the configuration {}: {}", boost::json::serialize(configS3),
            manager == nullptr ? "no configuration manager in the scene" : "the file name is not a text");
        if (onFailure) onFailure();
        return;
    }
    manager->CheckGameConfigVersion(
        std::string(configS3.get_string()),
        [onSuccess = std::move(onSuccess)](ConfigDocument config) {
            if (onSuccess) onSuccess(std::move(config));
        },
        [onFailure](const std::exception& error) {
            log::Error("[configS3] the configuration download failed: {}", error.what());
            if (onFailure) onFailure();
        });
}

void PomeloManager::Awake() {
    Singleton::Awake();
    // A duplicate stops here, before it opens a second ConfigCache on the same folder.
    if (Instance() != this) return;  // a duplicate, already destroyed
    // The connection and its streams serve every scene of the run.
    DontDestroyOnLoad(&Object());
    cache_ = std::make_unique<ConfigCache>(DataFolder());
    _configMd5Filename = cache_->Md5Path().string();
    _configFilename = cache_->ConfigPath().string();
}

void PomeloManager::Start() {
    // Each gate reply goes on one frame later, at the end of that frame.
    gateDataSubscription_ = GateData.Subscribe([this](const JsonNode& data) {
        // A null value is no gate reply and starts nothing.
        if (data.is_null()) return;
        // The reply is held, not copied; the configuration published with it goes with it.
        std::shared_ptr<const JsonNode> reply = GateData.Shared();
        if (reply.get() != &data) reply = std::make_shared<const JsonNode>(data);
        // The configuration is captured by value now, because Publish empties gateConfig_ as soon
        // as the notification returns, a frame before this action runs.
        AfterFrames(1, true, [this, reply = std::move(reply), config = gateConfig_] {
            // Published before the connector is contacted, so that ConfigData's listeners have the
            // configuration before a login can begin. Without one, the earlier value of ConfigData
            // stays.
            if (!config.IsNone()) ConfigData.SetValueAndForceNotify(config);
            GetConnectorData(*reply);
        });
    });
}

void PomeloManager::OnDestroy() {
    // The write thread uses a plain pointer to cache_, so it must have ended before the manager's
    // members go.
    FinishCacheWrite();
    gateDataSubscription_.Dispose();
    Disconnect();
    // From here on the weak pointers held by queued callbacks are expired, and those callbacks
    // return before touching `this`.
    alive_.reset();
    Singleton::OnDestroy();
}

void PomeloManager::OnApplicationQuit() {
    Disconnect();
}

void PomeloManager::InitGame(std::optional<LoginParams> loginParams) {
    // Parameters that no login reply has answered yet are kept when none are given: a retry or a
    // reconnect must not turn an e-mail or provider sign-in into a silent device login.
    if (loginParams) _loginParams = std::move(loginParams);
    // An empty host makes GetGateData ask GetActiveServer, so a retry also sees a host changed
    // since the last attempt.
    GetGateData("", gatePort);
}

std::string PomeloManager::GetActiveServer() const {
    // A stored host takes the place of the product's one in debug builds alone.
    if (DeviceInfo::Instance().IsDebugBuild() && Settings::Instance().HasKey("ActiveServer")) {
        return Settings::Instance().GetString("ActiveServer");
    }
    return ProductActiveServer();
}

std::string PomeloManager::GetPlatformName() const {
    return Ports::Get<PlayGamesPort>().IsPcClassDevice() ? "chromeos" : "android";
}

std::string PomeloManager::GetUID() {
    try {
        SecurePreferences& prefs = SecurePreferences::Instance();
        if (prefs.HasKey("newUid")) return prefs.GetString("newUid");
        const std::string uid = Utils::GenerateUniqueCode();
        prefs.SetString("newUid", uid);
        // Caught here and not by the outer handler: a failed save must still return the id just
        // put into the preferences, whereas the outer handler would return a different one.
        try {
            Settings::Instance().Save();
        } catch (const std::exception& e) {
            log::Error("PomeloManager: could not save the device id: {}", e.what());
        }
        return uid;
    } catch (const std::logic_error& e) {
        // No secure store configured (a tool or a test without one): one id for this process.
        if (fallbackUid_.empty()) {
            log::Warn("PomeloManager: no secure preferences ({}); the device id lasts for this run only",
                      e.what());
            fallbackUid_ = Utils::GenerateUniqueCode();
        }
        return fallbackUid_;
    }
}

// ---------------------------------------------------------------- gate

void PomeloManager::GetGateData(std::string server, int port) {
    if (server.empty()) server = GetActiveServer();
    const bool started = ConnectPomeloClient(server, port, [this] {
        AfterFrames(1, true, [this, generation = generation_] {
            // An ended client was ended by a failed step or a new login, which go on from there.
            if (generation != generation_ || !Client_ || Client_->disposed()) return;
            // A completed handshake ends the run of failed attempts that ScheduleGateRetry counts.
            _gateRetries = 0;
            SendGateRequest();
        });
    });
    if (!started) {
        StepDone();
        ScheduleGateRetry();
        return;
    }
    // Set after the connection has started, which is early enough: the handshake callback merely
    // posts to the main thread's queue and cannot run before this function has returned.
    Expect(LoginStep::GateHandshake, static_cast<double>(PomeloClient::HandshakeTimeout.count()));
}

void PomeloManager::ScheduleGateRetry() {
    StartRoutine(AfterRealSeconds(3.0, [this] {
        // The counter is checked before the attempt and raised after it, so attempts are made at 0
        // to 19, twenty in all; then the retries stop.
        if (_gateRetries > 19) return;
        InitGame(std::nullopt);
        ++_gateRetries;
    }));
    Ports::Get<StartScenePort>().SetLoadingText("Connecting to server...");
    // The count is raised after InitGame returns, so a failure inside InitGame still sees the old
    // value. In an unbroken run the first two failures see 0, the third 1, and the sixth is the
    // first to see 4.
    if (DeviceInfo::Instance().IsDebugBuild() && _gateRetries >= 4) {
        Settings::Instance().DeleteKey("ActiveServer");
        const std::string active = GetActiveServer();
        if (!(active == ActiveProduct().GameServerStagingURL &&
              active == ActiveProduct().GameServerProductionURL)) {
            SetProductActiveServer(ActiveProduct().GameServerStagingURL);
        }
    }
}

void PomeloManager::SendGateRequest() {
    // A write of the previous configuration may still be running on its own thread; reading now
    // could meet a half-written cache.
    FinishCacheWrite();
    auto cached = cache_->Read();
    // The stored version tells the gate what this client already has, with "EMPTY" when there is
    // no cache. Version and document come from the same read, and the document is kept in memory
    // for HandleGateConfig to merge the reply into.
    _configIdValue = cached ? cached->configMd5Json : JsonNode("EMPTY");
    cachedConfig_ = cached ? std::move(cached->config) : ConfigDocument();

    JsonObject body;
    body["clientVersion"] = ActiveProduct().Version;
    body["uid"] = DeviceInfo::Instance().DeviceUniqueIdentifier();
    body["newUid"] = GetUID();
    body["platformName"] = GetPlatformName();
    body["bundleID"] = ActiveProduct().BundleId;
    body["configMd5Json"] = _configIdValue;
    // Started before the client is checked and the request is made. The errors below are just
    // reported, and it is this pending time limit that turns them into a failed step and a new
    // login.
    ExpectReply(LoginStep::GateReply);
    if (!Client_) {
        Report("Exception in QueryGate: ", std::runtime_error("no protocol client"));
        return;
    }
    // The reply as its text, taken apart on the receive thread: the configuration in it is never
    // decoded whole, and its tables are found before the main thread sees it.
    try {
        RequestOnMainThread<GateReplyParts>(
            *Client_, GateRoute, body, &SplitGateReply,
            [this, generation = generation_, alive = std::weak_ptr<int>(alive_)](GateReplyParts* parts) {
                // alive is tested first, because generation_ may be read only while the manager
                // exists. A reply to an earlier client is dropped without a word: the newer login
                // has its own.
                if (alive.expired() || generation != generation_) return;
                if (parts == nullptr) {
                    // Unless its end was handled already (a kick, a time-out, a new login).
                    if (pendingStep_ == LoginStep::GateReply)
                        LoginStepFailed("the gate connection ended before its reply");
                    return;
                }
                OnGateReply(std::move(*parts));
            },
            ReplyBody::Text);
    } catch (const std::exception& e) {
        Report("Exception in QueryGate: ", e);
    }
}

// Chooses the next step by the reply's code. Success and a redirect to another gate return early;
// the cases that break are recorded through Fail as well, even when a retry or a popup is already
// under way.
void PomeloManager::OnGateReply(GateReplyParts parts) {
    StepDone();
    JsonNode& reply = parts.reply;
    const JsonNode* codeNode = Field(reply, "code");
    if (codeNode == nullptr) {
        Fail("[POMELO] Error QueryGate - Message: " + boost::json::serialize(reply));
        return;
    }
    const std::int32_t code = CodeOf(*codeNode);
    switch (static_cast<ResponseCode>(code)) {
        case ResponseCode::Success:
            Ports::Get<StartScenePort>().HideMaintenance();
            Ports::Get<StartScenePort>().StartLoadingNextScene();
            _connectorRetries = 0;
            HandleGateConfig(std::move(reply), std::move(parts.config));
            return;
        case ResponseCode::NoServerAvailable:
            // Asks again 2 s later, ten times at most (counter 0 to 9). The next such reply shows
            // the maintenance notice instead. A successful gate reply sets the counter back to 0.
            StartRoutine(AfterRealSeconds(2.0, [this] {
                if (_connectorRetries > 9) {
                    Ports::Get<StartScenePort>().ShowMaintenance();
                    return;
                }
                InitGame(std::nullopt);
                ++_connectorRetries;
            }));
            break;
        case ResponseCode::Maintenance:
            Ports::Get<StartScenePort>().ShowMaintenance();
            break;
        case ResponseCode::OutdatedClient:
            Ports::Get<StartScenePort>().ShowUpdatePopup();
            break;
        case ResponseCode::NewGate: {
            const JsonNode* host = Field(reply, "host");
            const JsonNode* port = Field(reply, "port");
            if (host == nullptr || port == nullptr) {
                Fail("[POMELO] Error QueryGate - Message: " + boost::json::serialize(reply));
                return;
            }
            // Starts the gate step over at the host the server named. ConnectPomeloClient ends the
            // present client first, and the new handshake gets its own time limit.
            GetGateData(ConvertJson::ToString(host), CodeOf(*port));
            return;
        }
        default:
            break;
    }
    Fail("[POMELO] Error QueryGate. Response code: " + ResponseCodeName(code));
}

// Settles which configuration goes with the reply. A file name in "configS3" means a download that
// ignores the cache; a configuration in the reply is merged over the cached one and stored; with
// neither, the cached document is used as it is. Each way that succeeds ends in Publish.
void PomeloManager::HandleGateConfig(JsonNode replyNode, ConfigDocument config) {
    // The reply's small members are published; the configuration beside them, as text.
    JsonObject& reply = replyNode.as_object();
    if (const JsonNode* s3 = reply.if_contains("configS3"); s3 != nullptr && !s3->is_null()) {
        FinishCacheWrite();
        // Deleted before the download starts: if it fails, the next gate request finds no cache
        // and sends "EMPTY" and not the version of the old configuration.
        cache_->Delete();
        cachedConfig_ = ConfigDocument();
        auto alive = std::weak_ptr<int>(alive_);
        // Zero seconds marks the step as pending without starting a timer. The token is read right
        // after, since Expect has just raised it.
        Expect(LoginStep::ConfigDownload, 0);
        const std::uint64_t token = stepToken_;
        // Copied because `s3` points into replyNode, which is moved into the success callback
        // below.
        const JsonNode name = *s3;
        try {
            // The download is bounded by its own time limits; its failure logs in again.
            configFetcher_(
                name,
                [this, alive, token, reply = std::move(replyNode)](ConfigDocument fetched) mutable {
                    // The token, not the client's generation, decides here: the gate's connection
                    // may end during the download without making it void, while a new login or a
                    // failed step does.
                    if (alive.expired() || token != stepToken_) return;
                    StepDone();
                    Publish(std::move(reply), std::move(fetched), ConfigSource::Download);
                },
                [this, alive, token] {
                    if (alive.expired() || token != stepToken_) return;
                    LoginStepFailed("the configuration download failed");
                });
        } catch (const std::exception& e) {
            Report("Exception in QueryGate: ", e);
            // If the failure callback already ran before the exception, the token has moved on,
            // and the same failure is not counted twice.
            if (token == stepToken_) LoginStepFailed("the configuration download could not start");
        }
        return;
    }
    ConfigDocument cached = std::move(cachedConfig_);
    cachedConfig_ = ConfigDocument();
    if (config.IsNone()) {
        // No configuration in the reply: the cached one, or an empty one.
        Publish(std::move(replyNode), cached.IsNone() ? ConfigDocument(JsonObject()) : std::move(cached),
                ConfigSource::Cache);
        return;
    }
    // The cached document takes the reply's tables.
    if (!cached.IsNone() && cached.size() > 0 && config.IsObject())
        config = ConfigDocument::Merged(cached, config);
    cached = ConfigDocument();
    // Stored before publishing, because `reply` refers into replyNode, which the next call gives
    // away.
    Store(reply, config);
    Publish(std::move(replyNode), std::move(config), ConfigSource::GateReply);
}

void PomeloManager::Store(const JsonObject& reply, const ConfigDocument& config) {
    const JsonNode* found = reply.if_contains("configMd5Json");
    JsonNode version = found != nullptr ? *found : JsonNode();
    // One write at a time: an earlier one ends before the next begins on the same files. The
    // thread gets cache_ as a plain pointer, so the cache must stay in place until
    // FinishCacheWrite has returned.
    FinishCacheWrite();
    // Written on a thread of its own (the text is flushed to the disk, which may take long); the
    // cache is touched again only after it has finished. The document keeps its text meanwhile.
    cacheWrite_ =
        std::async(std::launch::async, [cache = cache_.get(), config, version = std::move(version)] {
            try {
                // The version is written last: when writing the configuration throws, no new
                // version is put beside the older text, and the gate is not told that this client
                // has the newer one.
                cache->WriteConfig(config);
                cache->WriteMd5(version);
            } catch (const std::exception& e) {
                log::Error("[POMELO] QueryGate: could not store the configuration: {}", e.what());
            }
        });
}

void PomeloManager::FinishCacheWrite() {
    // Blocks the caller until the write has ended. get() leaves the future invalid, so a second
    // call returns at once.
    if (cacheWrite_.valid()) cacheWrite_.get();
}

void PomeloManager::Publish(JsonNode reply, ConfigDocument config, ConfigSource source) {
    // Set before the notification: the GateData subscriber in Start reads gateConfig_ while
    // SetValueAndForceNotify runs.
    gateConfig_ = std::move(config);
    configSource_ = source;
    GateData.SetValueAndForceNotify(std::move(reply));
    // The subscription above took its own handle of the document.
    gateConfig_ = ConfigDocument();
}

// ---------------------------------------------------------------- connector

void PomeloManager::GetConnectorData(const JsonNode& data) {
    Ports::Get<AnalyticsPort>().StartTrackEvent("GetConnectorData");
    const JsonNode* host = Field(data, "host");
    const JsonNode* port = Field(data, "port");
    if (host == nullptr || port == nullptr) return;
    if (!ConnectPomeloClient(ConvertJson::ToString(host), CodeOf(*port), [this] { SendLoginRequest(); })) {
        LoginStepFailed("the connector could not be reached");
        return;
    }
    Expect(LoginStep::ConnectorHandshake, static_cast<double>(PomeloClient::HandshakeTimeout.count()));
}

// Gathers the device's facts, the kind of sign-in and any push data. Without sign-in parameters no
// "loginType" is set, which makes it a device login.
JsonObject PomeloManager::BuildLoginBody() {
    JsonObject body;
    body["newUid"] = GetUID();
    // A missing attribution id must not stop the login; the member is simply left out.
    try {
        body["appsFlyerUid"] = Ports::Get<ServicesPort>().AttributionDeviceId();
    } catch (const std::exception& e) {
        log::Error("PomeloManager: attribution id unavailable: {}", e.what());
    }
    body["deviceUniqueIdentifier"] = DeviceInfo::Instance().DeviceUniqueIdentifier();
    body["systemLanguage"] = DeviceInfo::Instance().SystemLanguage();
    body["gameLanguage"] = Localization::Instance().CurrentLanguage();
    body["clientVersion"] = ActiveProduct().Version;
    const float score = Ports::Get<ServicesPort>().DeviceScore();
    // Cut towards zero, so 3.9 is sent as 3. NaN and infinity are sent as 0, since converting them
    // to an integer is undefined.
    body["deviceScore"] =
        std::isfinite(score) ? static_cast<std::int64_t>(std::trunc(score)) : std::int64_t{0};
    body["detectedCountry"] = Ports::Get<ServicesPort>().CountryDetectionInProgress()
                                  ? std::string("XX")
                                  : Ports::Get<ServicesPort>().DetectedCountry();
    body["platformName"] = GetPlatformName();
    if (_loginParams) {
        const LoginParams& p = *_loginParams;
        // The first kind that is set wins; with both forceFbSignUp and emailSignIn given, the
        // Facebook form is sent and the e-mail is ignored.
        if (p.forceFbSignUp) {
            // A headless client is never an iPhone: the access-token form.
            const auto facebook = Ports::Get<AccountsPort>().FacebookAccessToken();
            body["loginType"] = "facebook";
            body["loginId"] = facebook.userId;
            body["accessToken"] = facebook.token;
            body["windowLocationHref"] = Ports::Get<AccountsPort>().WebCanvasLocation();
        } else if (p.forceGooglePlay) {
            body["loginType"] = "googlePlay";
            body["loginId"] = p.googleId;
            body["accessToken"] = p.accesToken;
        } else if (p.forceAppleSignIn) {
            body["loginType"] = "appleSignIn";
            body["loginId"] = p.appleIdUserId;
            body["email"] = p.appleIdUserEmail;
            body["accessToken"] = p.appleIdAccessToken;
        } else if (p.emailSignIn) {
            body["loginType"] = "email";
            body["email"] = p.emailSignIn->em;
            body["password"] = p.emailSignIn->pas;
        } else if (p.startNewAccount) {
            body["startNewAccount"] = true;
        }
    }
    if (const std::string token = Ports::Get<ServicesPort>().PushToken(); !token.empty())
        body["pushNotificationId"] = token;
    if (Ports::Get<ServicesPort>().PushSetupFinished()) {
        // Comes after the sign-in block on purpose of order: a push message replaces the canvas
        // location that the Facebook form put under the same key.
        if (const std::string message = Ports::Get<ServicesPort>().PushMessage(); !message.empty())
            body["windowLocationHref"] = message;
    }
    return body;
}

void PomeloManager::SendLoginRequest() {
    // Whoever disposed the client has already decided how the login goes on.
    if (!Client_ || Client_->disposed()) return;
    ExpectReply(LoginStep::LoginReply);
    SendOnClient(EntryRoute, BuildLoginBody(), "Exception in ConnectorEntry: ", [this](JsonNode* reply) {
        if (reply == nullptr) {
            // A failure handled earlier has cleared the pending step, so the end of the connection
            // is not counted again. _loginParams is still set here, and the retry repeats the same
            // sign-in.
            if (pendingStep_ == LoginStep::LoginReply) {
                LoginStepFailed("the connection ended before the login reply (the sign-in is kept)");
            }
            return;
        }
        OnLoginReply(*reply);
    });
}

void PomeloManager::OnLoginReply(JsonNode& reply) {
    StepDone();
    // The server has answered this sign-in: whatever it said, the parameters are used up.
    _loginParams.reset();
    const JsonNode* codeNode = Field(reply, "code");
    if (codeNode == nullptr) {
        Fail("[POMELO] Error ConnectorEntry - Message: " + boost::json::serialize(reply));
        return;
    }
    const std::int32_t code = CodeOf(*codeNode);
    switch (static_cast<ResponseCode>(code)) {
        // These codes count as an answered login: the reply is published with its code, and
        // whoever listens to UserData tells them apart. Any other code is recorded and publishes
        // nothing.
        case ResponseCode::Success:
        case ResponseCode::UserNotFound:
        case ResponseCode::UserIsSignedOut:
        case ResponseCode::UserBanned:
            break;
        default:
            Fail("[POMELO] Error ConnectorEntry. Response code: " + ResponseCodeName(code));
            return;
    }
    loginFailures_ = 0;
    Ports::Get<ServicesPort>().ResetPushMessage();
    // `user` points into the reply, so id and side must be read before the reply is moved into
    // UserData below. It is null when "msg" or "user" is missing.
    const JsonNode* user = Field(reply, "msg") ? Field(*Field(reply, "msg"), "user") : nullptr;
    UserId = ConvertJson::ToString(Field(user ? *user : JsonNode(), "id"));
    try {
        UserPlayerSide = static_cast<PlayerSide>(ConvertJson::ToInt32(user ? Field(*user, "side") : nullptr));
    } catch (const std::exception& e) {
        log::Warn("[POMELO] ConnectorEntry: unreadable player side: {}", e.what());
        // An unreadable side falls back to the enumeration's zero value, so that no side of an
        // earlier login remains.
        UserPlayerSide = PlayerSide{};
    }
    Ports::Get<ServicesPort>().StartAttribution(UserId);
    UserData.SetValueAndForceNotify(std::move(reply));
    Ports::Get<AnalyticsPort>().StopTrackEvent("GetConnectorData");
}

// ---------------------------------------------------------------- data

void PomeloManager::GetGameData(bool isMiniGame) {
    if (!isMiniGame) {
        GetServerData(InitGameRoute, std::nullopt, [this](JsonNode& msg) {
            AfterFrames(1, true, [this, msg = std::move(msg)]() mutable {
                InitData.SetValueAndForceNotify(std::move(msg));
                GetServerData(PostInitGameRoute, std::nullopt, [this](JsonNode& post) {
                    AfterFrames(3, false, [this, post = std::move(post)]() mutable {
                        PostInitData.SetValueAndForceNotify(std::move(post));
                    });
                });
            });
        });
        return;
    }
    GetServerData(MiniGameConfigRoute, std::nullopt, [this](JsonNode& msg) {
        // The configuration is published at the end of the frame that handles its reply and the
        // init data one frame later. When both replies are handled in the same frame, the
        // configuration therefore comes first.
        AfterFrames(0, true, [this, msg = std::move(msg)]() mutable {
            VeldConfigData.SetValueAndForceNotify(std::move(msg));
        });
    });
    GetServerData(MiniGameInitRoute, std::nullopt, [this](JsonNode& msg) {
        AfterFrames(1, false, [this, msg = std::move(msg)]() mutable {
            VeldInitData.SetValueAndForceNotify(std::move(msg));
        });
    });
}

// Sends a request and passes on the "msg" member of a good reply. For an ended connection, a
// malformed reply or a code other than OK the error is recorded and onMessage is not called, so a
// caller must not count on hearing back.
void PomeloManager::GetServerData(const std::string& route, std::optional<JsonObject> param,
                                  std::function<void(JsonNode& msg)> onMessage) {
    if (!Client_) {
        Report("Exception in GetServerData with route " + route + ": ",
               std::runtime_error("no protocol client"));
        return;
    }
    // A request without parameters sends an empty object, not null.
    const JsonNode body = param ? JsonNode(std::move(*param)) : JsonNode(JsonObject());
    SendOnClient(route, body, "Exception in GetServerData with route " + route + ": ",
                 [this, route, onMessage = std::move(onMessage)](JsonNode* reply) {
                     if (reply == nullptr) {
                         // Code 0: the connection was replaced or ended first.
                         Fail("[POMELO] Error on GetServerData. Using route " + route +
                              " Response code: " + ResponseCodeName(0));
                         return;
                     }
                     const JsonNode* code = Field(*reply, "code");
                     JsonNode* msg = reply->is_object() ? reply->as_object().if_contains("msg") : nullptr;
                     if (code == nullptr || msg == nullptr) {
                         Fail("[POMELO] Error GetServerData with route " + route +
                              " . Message: " + boost::json::serialize(*reply));
                         return;
                     }
                     if (const std::int32_t value = CodeOf(*code); value != Response::OK) {
                         Fail("[POMELO] Error on GetServerData. Using route " + route +
                              " Response code: " + ResponseCodeName(value));
                         return;
                     }
                     onMessage(*msg);
                 });
}

// Sends on the present client and brings the reply to the main thread. onReply gets null when no
// reply came, and is not called at all once the manager is gone or another client has taken over.
// A request that throws is reported and not raised to the caller.
void PomeloManager::SendOnClient(const std::string& route, const JsonNode& body,
                                 const std::string& errorPrefix, std::function<void(JsonNode* reply)> onReply,
                                 ReplyBody replyBody) {
    if (!Client_) {
        Report(errorPrefix, std::runtime_error("no protocol client"));
        return;
    }
    try {
        RequestOnMainThread(
            *Client_, route, body,
            [this, generation = generation_, alive = std::weak_ptr<int>(alive_),
             onReply = std::move(onReply)](JsonNode* reply) {
                if (alive.expired() || generation != generation_) return;
                onReply(reply);
            },
            replyBody);
    } catch (const std::exception& e) {
        Report(errorPrefix, e);
    }
}

// ---------------------------------------------------------------- connection

std::shared_ptr<PomeloClient> PomeloManager::MakeClient(const std::string& host, int port) {
    // The number ConnectPomeloClient is about to assign: with generation_ at 4 the callbacks carry
    // 5, and the increment after a successful creation makes it 5. The two must stay in step, or
    // the reports of the connection's end would be ignored.
    const std::uint64_t generation = generation_ + 1;
    auto queue = Engine::Current().MainThreadShared();
    // Made here, on the main thread: the client's threads only post what they are given.
    auto kicked = ForClient(generation, [this] { OnSocketConnectionClosed(true); });
    auto lost = ForClient(generation, [this] { OnSocketConnectionClosed(false); });
    PomeloClient::ConnectionClosed onClosed = [queue, kicked = std::move(kicked), lost = std::move(lost)](
                                                  bool isKicked) { queue->Post(isKicked ? kicked : lost); };
    if (clientFactory_) return clientFactory_(host, port, std::move(onClosed));
    auto socket = std::make_unique<WebSocket>(host, port, Tls);
    return std::make_shared<PomeloClient>(std::move(socket), std::move(onClosed), *clock_);
}

// Ends the old client and starts the handshake on a new one. True means that the handshake has
// been started, not that the server answered; onConnected runs later, from the main thread's
// queue.
bool PomeloManager::ConnectPomeloClient(const std::string& host, int port,
                                        std::function<void()> onConnected) {
    Disconnect();
    std::shared_ptr<PomeloClient> client;
    try {
        client = MakeClient(host, port);
        if (!client) throw std::runtime_error("no client for " + host);
    } catch (const std::exception& e) {
        Report("Exception in ConnectPomeloClient: ", e);
        return false;
    }
    Client_ = std::move(client);
    const std::uint64_t generation = ++generation_;
    auto queue = Engine::Current().MainThreadShared();
    try {
        Client_->Connect([queue, connected = ForClient(generation, std::move(onConnected))](const JsonNode&) {
            queue->Post(connected);
        });
    } catch (const std::exception& e) {
        Report("Exception in ConnectPomeloClient: ", e);
        return false;
    }
    return true;
}

// Ties work to one client. It does nothing when the manager is gone, when a newer client exists,
// or when OnSocketConnectionClosed has already let this client go.
std::function<void()> PomeloManager::ForClient(std::uint64_t generation, std::function<void()> work) {
    return [this, generation, alive = std::weak_ptr<int>(alive_), work = std::move(work)] {
        if (alive.expired() || generation != generation_ || !Client_) return;
        work();
    };
}

void PomeloManager::Disconnect() {
    if (!Client_ || Client_->disposed()) return;
    CrashReporter::Instance().Log("Disconnecting Pomelo client");
    Ports::Get<StartScenePort>().LogMetric("pomeloManager", JsonObject{{"state", "Disconnect"}});
    // Released first, so that ending the connection from this side does not come back as a lost
    // one. Client_ stays set but disposed, which is why other methods test disposed() besides the
    // pointer.
    Client_->ReleaseCallback();
    Client_->disconnect(false);
}

void PomeloManager::OnSocketConnectionClosed(bool isKicked) {
    // A gate may close its connection once it has replied: the download of the configuration it
    // named goes on, and the connector's client follows.
    if (!isKicked && pendingStep_ == LoginStep::ConfigDownload) {
        log::Info("PomeloManager: the gate's connection ended after its reply");
        Client_.reset();
        return;
    }
    Client_.reset();
    if (NetworkConnectionManager* monitor = NetworkConnectionManager::Instance()) {
        monitor->SetHasBeenServerKicked(isKicked);
    }
    CrashReporter::Instance().Log(std::string("Socket connection closed. Is kicked: ") +
                                  (isKicked ? "True" : "False"));
    Ports::Get<StartScenePort>().LogMetric(
        "pomeloManager", JsonObject{{"state", "OnSocketConnectionClosed"}, {"kicked", isKicked}});
    // With a login step pending, the loss counts as a failed step and leads to a retry. Otherwise
    // just the connection monitor is told, and no login is started here.
    if (pendingStep_ != LoginStep::None)
        LoginStepFailed(isKicked ? "the server kicked the connection" : "the connection ended");
}

// ---------------------------------------------------------------- time limits and retries

namespace {
const char* StepName(PomeloManager::LoginStep step) {
    switch (step) {
        case PomeloManager::LoginStep::None:
            return "none";
        case PomeloManager::LoginStep::GateHandshake:
            return "gate handshake";
        case PomeloManager::LoginStep::GateReply:
            return "gate reply";
        case PomeloManager::LoginStep::ConfigDownload:
            return "configuration download";
        case PomeloManager::LoginStep::ConnectorHandshake:
            return "connector handshake";
        case PomeloManager::LoginStep::LoginReply:
            return "login reply";
    }
    return "?";
}
}  // namespace

// Makes `step` the pending one and gives it a time limit. Timers are not cancelled but made void:
// one started with token 7 finds 8 after the next Expect, ExpectReply or StepDone, and returns.
void PomeloManager::Expect(LoginStep step, double seconds) {
    pendingStep_ = step;
    const std::uint64_t token = ++stepToken_;
    if (seconds <= 0) return;
    StartRoutine(AfterServerSeconds(seconds, clock_, [this, token, seconds] {
        if (token != stepToken_) return;
        LoginStepFailed(fmt::format("no answer within {} s", seconds));
    }));
}

void PomeloManager::ExpectReply(LoginStep step) {
    pendingStep_ = step;
    const std::uint64_t token = ++stepToken_;
    // Held weakly so that the running wait does not keep an ended client alive; a client that is
    // gone counts as 0 bytes received.
    const std::weak_ptr<PomeloClient> client = Client_;
    auto received = [client] {
        const auto current = client.lock();
        return current ? current->BytesArriving() : 0;
    };
    StartRoutine(AfterSilentServerSeconds(ReplyTimeoutSeconds, clock_, std::move(received), [this, token] {
        if (token != stepToken_) return;
        LoginStepFailed(fmt::format("no answer within {} s", ReplyTimeoutSeconds));
    }));
}

void PomeloManager::StepDone() {
    pendingStep_ = LoginStep::None;
    // Voids the timer and any download callback that belong to the finished step.
    ++stepToken_;
}

void PomeloManager::LoginStepFailed(const std::string& reason) {
    // The text is built first, because StepDone clears the step it names. StepDone in turn comes
    // before Disconnect: replies cut off by the disconnect then find no pending step and do not
    // report a second failure.
    const std::string text =
        std::string("[POMELO] Login step \"") + StepName(pendingStep_) + "\" failed: " + reason;
    StepDone();
    log::Warn("{}", text);
    CrashReporter::Instance().Log(text);
    Disconnect();
    // The limit is the number of failures that still lead to a retry: with 5, failures 1 to 5 try
    // again and the sixth stops, sets the count back to 0 and shows the player that the server is
    // lost.
    if (++loginFailures_ > MaxLoginFailures) {
        loginFailures_ = 0;
        log::Error("[POMELO] no login after {} failed attempts; waiting for the player to reconnect",
                   MaxLoginFailures);
        if (NetworkConnectionManager* monitor = NetworkConnectionManager::Instance())
            monitor->ShowServerLost();
        return;
    }
    Ports::Get<StartScenePort>().SetLoadingText("Connecting to server...");
    // Another login started meanwhile (the monitor's reconnect, a re-login) makes this one void.
    StartRoutine(AfterRealSeconds(RetryDelaySeconds, [this, generation = generation_] {
        if (generation != generation_) return;
        InitGame(std::nullopt);
    }));
}

// ---------------------------------------------------------------- helpers

void PomeloManager::AfterFrames(int frames, bool endOfFrame, std::function<void()> action) {
    StartRoutine(Delayed(frames, endOfFrame, std::move(action)));
}

// Records an error without changing the login's state or starting a retry; that stays with the
// caller.
void PomeloManager::Fail(const std::string& error) {
    log::Error("{}", error);
    CrashReporter::Instance().RecordException(error);
}

// The form for caught exceptions: besides the recorded exception, the text goes into the crash
// reporter's running log.
void PomeloManager::Report(const std::string& prefix, const std::exception& e) {
    const std::string text = prefix + e.what();
    log::Error("{}", text);
    CrashReporter::Instance().Log(text);
    CrashReporter::Instance().RecordException(text);
}

}  // namespace bluegray

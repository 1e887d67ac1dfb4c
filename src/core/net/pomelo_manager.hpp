// The session manager: turns "log in" into a working connection. It asks the gate which connector
// to use, connects there, logs in with the device identity and the pending login parameters, and
// publishes what the server answers as observable values that replay their last value (the gate
// reply, the configuration, the login reply, the initial data). It also ends the connection.
// Lives for the whole run on a scene object of the start scene; every login makes new clients.
//
// Threads: everything here runs on the main thread. The protocol client's receive and heartbeat
// threads only post its replies, handshakes and its end to the main-thread queue, where they are
// handled in arrival order; so the streams, the cache files and the model change on the main thread.
//
// Points of attention:
// - The login parameters are kept until a login reply arrives (not merely until the body is built),
//   so a retry or reconnect after a lost connection logs in the same way; InitGame without
//   parameters keeps ones that no reply has answered yet.
// - The cache files are written to a temporary file and renamed; a cache that cannot be read is
//   deleted and the full configuration asked for ("EMPTY").
// - Tokens and passwords of the login body never reach a log.
// - Replies of a client that is no longer the current one are ignored.
// - Every step of a login that waits on the server has a time limit: the gate's and the connector's
//   handshakes (PomeloClient::HandshakeTimeout), the gate's and the login's replies
//   (ReplyTimeoutSeconds of silence, from the last byte received). A step that runs out of time,
//   whose connection ends, or whose configuration download fails ends the client and logs in again
//   from the gate RetryDelaySeconds later; after MaxLoginFailures such failures in a row the
//   connection monitor shows the lost connection, whose button starts its reconnect.
// - The protocol client's threads never touch this object: what they post was made here, on the
//   main thread, when the client was made.
#pragma once

#include "core/net/config_cache.hpp"
#include "core/net/login_params.hpp"
#include "core/net/net_clock.hpp"
#include "core/net/pomelo_client.hpp"
#include "foundation/engine/singleton.hpp"
#include "platform/json/json.hpp"
#include "platform/net/web_socket.hpp"
#include "platform/reactive/reactive_property.hpp"

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>

namespace bluegray {

// The model's player side (its header cannot be included beside the reactive ones).
enum class PlayerSide : std::int32_t;

// Checks and fetches the configuration named by the gate reply's "configS3" through the scene's
// configuration manager. Calls exactly one of the callbacks, on the main thread; without a
// manager, or with a name that is not a text, it fails at once.
void CheckAndFetchConfig(const JsonNode& configS3, std::function<void(ConfigDocument)> onSuccess,
                         std::function<void()> onFailure);

// On the first singleton base rather than the scene one: a second copy goes at once, so two
// connections never live a frame together, and a look-up that finds none is quiet (every caller
// checks for none, as the start scene has no link yet).
class PomeloManager : public Singleton<PomeloManager> {
  public:
    static constexpr int GatePort = 3015;
    static constexpr const char* GateRoute = "gate.gateHandler.queryEntry";
    static constexpr const char* EntryRoute = "connector.entryHandler.entry";
    static constexpr const char* InitGameRoute = "city.cityHandler.initGame";
    static constexpr const char* PostInitGameRoute = "city.cityHandler.postInitGame";
    static constexpr const char* MiniGameConfigRoute = "city.miniGameHandler.getConfig";
    static constexpr const char* MiniGameInitRoute = "city.miniGameHandler.initGame";
    // How long the gate's reply and the login reply may keep the connection silent: counted from the
    // request, and again from each byte received, so that a large reply over a slow link is never cut.
    static constexpr double ReplyTimeoutSeconds = 30.0;
    // The wait before a failed login step logs in again from the gate.
    static constexpr double RetryDelaySeconds = 3.0;
    static constexpr int MaxLoginFailures = 20;

    // The step of the login that waits on the server.
    enum class LoginStep { None, GateHandshake, GateReply, ConfigDownload, ConnectorHandshake, LoginReply };

    // Makes the protocol client of one hop. The default opens wss://host:port with `Tls` and `Clock`.
    using ClientFactory = std::function<std::shared_ptr<PomeloClient>(
        const std::string& host, int port, PomeloClient::ConnectionClosed onClosed)>;

    PomeloManager() = default;

    // --- set-up (before the first InitGame)
    // The gate port InitGame uses (3015 unless a test or the local server moves it).
    int gatePort = GatePort;
    // TLS options of the default client factory (the local server's CA file).
    TlsOptions Tls;
    void SetClientFactory(ClientFactory factory) { clientFactory_ = std::move(factory); }
    // Fetches a configuration the gate names for download; CheckAndFetchConfig unless replaced.
    using ConfigFetcher =
        std::function<void(const JsonNode& configS3, std::function<void(ConfigDocument)> onSuccess,
                           std::function<void()> onFailure)>;
    void SetConfigFetcher(ConfigFetcher fetcher) { configFetcher_ = std::move(fetcher); }
    // The clock of the protocol clients' heartbeat (the default factory passes it on).
    void SetClock(NetClock& clock) { clock_ = &clock; }
    NetClock& Clock() const { return *clock_; }

    // --- interface
    // Keeps `loginParams` for the next login (none keeps parameters still waiting for a reply) and
    // starts the gate query on the active server.
    void InitGame(std::optional<LoginParams> loginParams);
    std::string GetActiveServer() const;
    // Requests the initial game data (the trail mode's with true).
    void GetGameData(bool isMiniGame);
    // Ends the current client without reporting its end.
    void Disconnect();
    std::string GetUID();
    std::string GetPlatformName() const;
    // The end of the current client (posted from the client's thread).
    void OnSocketConnectionClosed(bool isKicked);

    // Sends `route` on the current client; `onMessage` gets the reply's "msg" (main thread), which
    // it may take, when the reply has code 200 and a message. Failures are logged; the message then
    // never arrives.
    void GetServerData(const std::string& route, std::optional<JsonObject> param,
                       std::function<void(JsonNode& msg)> onMessage);

    // --- state
    // The current client; after Disconnect the ended one until the next replaces it; none after the
    // connection's end was reported.
    const std::shared_ptr<PomeloClient>& Client() const { return Client_; }
    // Observable values; JSON null is "none", which subscribers ignore. Each new reply is published
    // with a forced notification, so a reply equal to the last one still reaches the subscribers.
    // GateData is the gate reply without its configuration, which ConfigData publishes as a
    // document kept as text (none until the first), one frame later, with the reply's other members.
    ReactiveProperty<JsonNode> GateData;
    ReactiveProperty<JsonNode> UserData;
    ReactiveProperty<JsonNode> InitData;
    ReactiveProperty<JsonNode> PostInitData;
    ReactiveProperty<ConfigDocument> ConfigData;
    ReactiveProperty<JsonNode> VeldInitData;
    ReactiveProperty<JsonNode> VeldConfigData;
    std::string UserId;
    PlayerSide UserPlayerSide{};  // None

    // Whether login parameters wait for a login reply (never their content: it holds secrets).
    bool HasPendingLoginParams() const { return _loginParams.has_value(); }
    int GateRetries() const { return _gateRetries; }
    // Waits until the configuration cache is written: a login writes it on a thread of its own, and
    // nothing here touches the cache before it has finished.
    void FinishCacheWrite();
    // Where the configuration of the last gate reply came from.
    enum class ConfigSource { None, GateReply, Cache, Download };
    ConfigSource GateConfigSource() const { return configSource_; }
    LoginStep PendingStep() const { return pendingStep_; }
    // Failed login steps since the last accepted login reply (or since the session gave up).
    int LoginFailures() const { return loginFailures_; }
    int ConnectorRetries() const { return _connectorRetries; }
    const std::string& ConfigFilename() const { return _configFilename; }
    const std::string& ConfigMd5Filename() const { return _configMd5Filename; }

    // The login body for the pending parameters (exposed for tests; it holds secrets: never log it).
    JsonObject BuildLoginBody();

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

  private:
    void GetGateData(std::string server, int port);
    void ScheduleGateRetry();
    void SendGateRequest();
    // A gate reply taken apart: its members but the configuration, decoded, and the configuration
    // (none when the reply has none, or null), kept as text.
    struct GateReplyParts {
        JsonNode reply;
        ConfigDocument config;
    };
    // Takes the reply apart (on the receive thread: see the source).
    static GateReplyParts SplitGateReply(JsonNode&& arrived);
    void OnGateReply(GateReplyParts parts);
    void HandleGateConfig(JsonNode reply, ConfigDocument config);
    // Writes the configuration and the reply's version to the cache, on a thread of its own.
    void Store(const JsonObject& reply, const ConfigDocument& config);
    // Publishes the gate reply, and with it its configuration.
    void Publish(JsonNode reply, ConfigDocument config, ConfigSource source);
    void GetConnectorData(const JsonNode& data);
    void SendLoginRequest();
    void OnLoginReply(JsonNode& reply);
    // Connects a new client; `onConnected` runs on the main thread once its handshake completes.
    // False when the client could not be made or started (logged and reported).
    bool ConnectPomeloClient(const std::string& host, int port, std::function<void()> onConnected);
    std::shared_ptr<PomeloClient> MakeClient(const std::string& host, int port);
    // Sends on the current client; `onReply` runs on the main thread while this client is still the
    // current one, with the reply (which it may take) or nullptr when the connection ended first.
    // Send errors are reported.
    void SendOnClient(const std::string& route, const JsonNode& body, const std::string& errorPrefix,
                      std::function<void(JsonNode* reply)> onReply, ReplyBody replyBody = ReplyBody::Decoded);
    // The login now waits for `step`, at most `seconds` (0: no limit of its own).
    void Expect(LoginStep step, double seconds);
    // The login now waits for the reply of `step`: at most ReplyTimeoutSeconds of silence on the
    // connection, counted from the last byte received.
    void ExpectReply(LoginStep step);
    void StepDone();
    // Ends the current client and logs in again from the gate a little later (see above).
    void LoginStepFailed(const std::string& reason);
    void Fail(const std::string& error);
    void Report(const std::string& prefix, const std::exception& e);
    // Runs `action` on the main thread `frames` frames from now, at the end of that frame.
    // With `frames` 0 and `endOfFrame` false it runs in the next frame.
    void AfterFrames(int frames, bool endOfFrame, std::function<void()> action);
    // Wraps work posted from a client's threads: it runs only while this component lives and the
    // client of `generation` is still the current one.
    std::function<void()> ForClient(std::uint64_t generation, std::function<void()> work);

    // First, so that it is destroyed last: after the client below.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    std::uint64_t generation_ = 0;  // of Client_; posted work of an older client is dropped
    JsonNode _configIdValue = "EMPTY";
    ConfigDocument cachedConfig_;  // config.json as read with the cache check
    ConfigDocument gateConfig_;    // while the gate reply is published
    ConfigSource configSource_ = ConfigSource::None;
    std::unique_ptr<ConfigCache> cache_;
    std::future<void> cacheWrite_;  // of Store; the cache is touched only once it is done
    std::optional<LoginParams> _loginParams;
    int _gateRetries = 0;
    int _connectorRetries = 0;
    std::string _configMd5Filename;
    std::string _configFilename;
    std::string fallbackUid_;
    ClientFactory clientFactory_;
    ConfigFetcher configFetcher_ = &CheckAndFetchConfig;
    NetClock* clock_ = &NetClock::System();
    Subscription gateDataSubscription_;
    LoginStep pendingStep_ = LoginStep::None;
    std::uint64_t stepToken_ = 0;  // of pendingStep_; a time limit of an earlier step is void
    int loginFailures_ = 0;
    // Last, so that it is destroyed first: its handlers have stopped before anything above goes.
    std::shared_ptr<PomeloClient> Client_;
};

}  // namespace bluegray

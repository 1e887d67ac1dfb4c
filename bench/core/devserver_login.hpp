// What the start-up and memory benchmarks share: the running devserver they log in to (found
// through BLUEGRAY_DEVSERVER_DIR), a generated gate reply it serves in place of its fixture, a data
// folder of the client's own, and one login of the program's client through GameRoot, with what
// each reader of the configuration took (time, and the live heap it left behind).
#pragma once

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "../config_generator.hpp"
#include "../stopwatch.hpp"
#include "core/game/config_reader_watch.hpp"
#include "core/net/pomelo_client.hpp"
#include "game/game_root.hpp"
#include "game/terminal_report.hpp"
#include "model/state/game.hpp"
#include "platform/loop/engine.hpp"
#include "platform/memory/heap_shares.hpp"
#include "platform/net/web_socket.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/store/secure_preferences.hpp"
#include "platform/store/settings.hpp"

namespace bluegray::bench {

inline double Ms(SteadyClock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

struct Server {
    std::filesystem::path stateDir;
    std::string host;
    int gatePort = 0;
    int connectorPort = 0;
    std::string caFile;
};

inline constexpr const char* kNoServer =
    "no devserver: run devserver/start --state-dir DIR and set BLUEGRAY_DEVSERVER_DIR=DIR";

inline std::optional<Server> FindServer() {
    const char* dir = std::getenv("BLUEGRAY_DEVSERVER_DIR");
    if (dir == nullptr) return std::nullopt;
    std::ifstream in(std::filesystem::path(dir) / "devserver.json");
    if (!in) return std::nullopt;
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const JsonNode info = boost::json::parse(text);
    return Server{dir, std::string(info.at("host").as_string()),
                  static_cast<int>(info.at("gatePort").to_number<int>()),
                  static_cast<int>(info.at("connectorPort").to_number<int>()),
                  std::string(info.at("caFile").as_string())};
}

// The gate reply with a generated configuration of about `megabytes`, served by the devserver in
// place of its fixture while this object lives. A client that sends `version` gets no configuration.
class GeneratedGateReply {
  public:
    GeneratedGateReply(const Server& server, double megabytes, const std::string& version,
                       const ConfigurationShape& shape = {})
        : file_(server.stateDir / "fixtures" / "queryEntry.json") {
        std::filesystem::create_directories(file_.parent_path());
        const std::string config = GenerateConfigurationOf(megabytes, shape);
        configBytes_ = config.size();
        tables_ = TableSizes(config);
        std::ofstream out(file_, std::ios::binary);
        out << R"({"code":200,"host":"","port":0,"configMd5Json":")" << version << R"(","config":)" << config
            << "}";
    }
    ~GeneratedGateReply() {
        std::error_code ec;
        std::filesystem::remove(file_, ec);
    }
    GeneratedGateReply(const GeneratedGateReply&) = delete;
    GeneratedGateReply& operator=(const GeneratedGateReply&) = delete;
    std::size_t ConfigBytes() const { return configBytes_; }
    // Each table of the configuration and the size of its text.
    const std::vector<std::pair<std::string, std::size_t>>& Tables() const { return tables_; }

  private:
    std::filesystem::path file_;
    std::size_t configBytes_ = 0;
    std::vector<std::pair<std::string, std::size_t>> tables_;
};

// A data folder made for the benchmark and removed with it.
class DataFolderOfItsOwn {
  public:
    DataFolderOfItsOwn() {
        std::string pattern = (std::filesystem::temp_directory_path() / "bluegray-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
        path_ = pattern;
    }
    ~DataFolderOfItsOwn() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    DataFolderOfItsOwn(const DataFolderOfItsOwn&) = delete;
    DataFolderOfItsOwn& operator=(const DataFolderOfItsOwn&) = delete;
    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// The client's data folder and settings point at `folder` while this lives.
class UsingDataFolder {
  public:
    explicit UsingDataFolder(const std::filesystem::path& folder) {
        SetDataFolder(folder);
        Settings::ResetInstance();
        SecurePreferences::Configure(std::vector<std::uint8_t>(32, 5));
    }
    ~UsingDataFolder() {
        Settings::ResetInstance();
        SetDataFolder({});
    }
    UsingDataFolder(const UsingDataFolder&) = delete;
    UsingDataFolder& operator=(const UsingDataFolder&) = delete;
};

// A socket that notes when its first message (the protocol's handshake reply) arrives: the time
// from making it to then is the hop's opening, since the socket opens on its own thread.
class TimedSocket final : public BinarySocket {
  public:
    using Opened = std::function<void(SteadyClock::duration)>;
    TimedSocket(std::unique_ptr<BinarySocket> inner, Opened opened)
        : inner_(std::move(inner)), opened_(std::move(opened)), made_(SteadyClock::now()) {}

    void SetOnMessage(MessageHandler handler) override {
        inner_->SetOnMessage([this, handler = std::move(handler)](ByteView bytes) {
            if (!seen_.exchange(true)) opened_(SteadyClock::now() - made_);
            handler(bytes);
        });
    }
    void SetOnEnd(EndHandler handler) override { inner_->SetOnEnd(std::move(handler)); }
    void Send(ByteView message) override { inner_->Send(message); }
    SocketState GetState() const override { return inner_->GetState(); }
    void Close() override { inner_->Close(); }
    void Stop() override { inner_->Stop(); }

  private:
    std::unique_ptr<BinarySocket> inner_;
    Opened opened_;
    SteadyClock::time_point made_;
    std::atomic<bool> seen_{false};
};

// The bytes in use in the allocator: its blocks and its own mappings.
inline double LiveHeapBytes() {
    return HeapShares::LiveHeapBytes();
}

// One reader of the configuration in one login: the shared tables' loader ("model") or a domain.
struct ReaderShare {
    std::string reader;
    double ms = 0;         // the time it took
    double heapBytes = 0;  // the live heap it left behind (what its records hold)
};

// When each step of one login was done, from its start, and each configuration reader's share.
struct LoginTimes {
    double handshakes = 0;  // the hops' openings, summed
    double gate = 0, login = 0, tables = 0, init = 0, postInit = 0, total = 0;
    std::vector<ReaderShare> readers;  // in the order they read
};

// Records each configuration reader's time and heap while it lives.
class WatchedReaders {
  public:
    WatchedReaders() {
        ConfigReaderWatch::Set({[this](std::string_view reader) {
                                    shares_.push_back({std::string(reader), 0, LiveHeapBytes()});
                                    started_ = SteadyClock::now();
                                },
                                [this](std::string_view) {
                                    ReaderShare& share = shares_.back();
                                    share.ms = Ms(SteadyClock::now() - started_);
                                    share.heapBytes = LiveHeapBytes() - share.heapBytes;
                                }});
    }
    ~WatchedReaders() { ConfigReaderWatch::Set({}); }
    WatchedReaders(const WatchedReaders&) = delete;
    WatchedReaders& operator=(const WatchedReaders&) = delete;
    const std::vector<ReaderShare>& Shares() const { return shares_; }

  private:
    std::vector<ReaderShare> shares_;
    SteadyClock::time_point started_;
};

// One login of the program's client in the current data folder, stepped until the game has loaded
// and its post-init data is in; then `afterLoad(engine)` runs while the client still lives. Throws
// std::runtime_error when the game does not load within 30 s.
inline LoginTimes LogIn(const Server& server, const std::function<void(Engine&)>& afterLoad = {}) {
    Game::Instance().ResetGameData();
    Game::Instance().m_User = nullptr;
    Game::Instance().GameLoaded = false;
    Engine engine;
    const WatchedReaders watched;
    std::mutex handshakesMutex;
    double handshakes = 0;
    GameRootOptions options;
    options.host = server.host;
    options.gatePort = server.gatePort;
    options.caFile = server.caFile;
    options.clockOffsetQuery = [] {};  // the public time servers are not part of the measurement
    options.clientFactory = [&](const std::string& host, int port, PomeloClient::ConnectionClosed onClosed) {
        TlsOptions tls;
        tls.extraCaFile = server.caFile;
        auto socket = std::make_unique<TimedSocket>(std::make_unique<WebSocket>(host, port, tls),
                                                    [&](SteadyClock::duration d) {
                                                        std::lock_guard lock(handshakesMutex);
                                                        handshakes += Ms(d);
                                                    });
        return std::make_shared<PomeloClient>(std::move(socket), std::move(onClosed));
    };
    GameRoot root(engine, std::move(options));
    root.Start();
    TerminalReport report(root, {});
    // The gate's reply has been handled when the session publishes its configuration.
    std::optional<SteadyClock::time_point> gateDone;
    Subscription gate = root.Session().ConfigData.Subscribe([&](const ConfigDocument& config) {
        if (!config.IsNone() && !gateDone) gateDone = SteadyClock::now();
    });
    // Frames follow each other as fast as the machine allows, each stepped by the real time since
    // the one before, as the program steps them: a wait the game's start sets in seconds lasts that
    // long, while a wait of some frames costs only those frames' work.
    const auto deadline = SteadyClock::now() + std::chrono::seconds(30);
    auto last = SteadyClock::now();
    while (!(report.Loaded() && report.Time().postInit) && SteadyClock::now() < deadline) {
        const auto now = SteadyClock::now();
        engine.Step(std::chrono::duration<double>(now - last).count());
        last = now;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    if (!report.Loaded() || !report.Time().postInit)
        throw std::runtime_error("the game did not load within 30 s");
    const auto& t = report.Time();
    LoginTimes times;
    {
        std::lock_guard lock(handshakesMutex);
        times.handshakes = handshakes;
    }
    times.gate = Ms(gateDone.value_or(t.start) - t.start);
    times.login = Ms(*t.login - t.start);
    times.tables = Ms(*t.config - t.start);
    times.init = Ms(*t.init - t.start);
    times.postInit = Ms(*t.postInit - t.start);
    times.total = Ms(std::max(*t.loaded, *t.postInit) - t.start);
    times.readers = watched.Shares();
    // The configuration's cache is written beside the login; a next login reads it.
    root.Session().FinishCacheWrite();
    if (afterLoad) afterLoad(engine);
    return times;
}

}  // namespace bluegray::bench

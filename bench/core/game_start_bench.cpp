// Time from connect to game loaded against the local game server, split into handshake, login,
// configuration, init and post-init, beside the server's own time for the same replies (a bare
// protocol client asking the same routes and doing nothing with the answers); and the client's
// peak memory once loaded beside the size of the configuration document.
//
// Needs a running devserver: devserver/start --state-dir DIR, then BLUEGRAY_DEVSERVER_DIR=DIR.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <thread>

#include "core/net/pomelo_client.hpp"
#include "game/game_root.hpp"
#include "game/terminal_report.hpp"
#include "model/state/game.hpp"
#include "platform/net/web_socket.hpp"
#include "platform/loop/engine.hpp"
#include "platform/store/secure_preferences.hpp"
#include "platform/store/settings.hpp"

namespace bluegray {
namespace {

using SteadyClock = std::chrono::steady_clock;

struct Server {
    std::string host;
    int gatePort = 0;
    int connectorPort = 0;
    std::string caFile;
};

std::optional<Server> FindServer() {
    const char* dir = std::getenv("BLUEGRAY_DEVSERVER_DIR");
    if (dir == nullptr) return std::nullopt;
    std::ifstream in(std::filesystem::path(dir) / "devserver.json");
    if (!in) return std::nullopt;
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const JsonNode info = boost::json::parse(text);
    return Server{std::string(info.at("host").as_string()), static_cast<int>(info.at("gatePort").to_number<int>()),
                  static_cast<int>(info.at("connectorPort").to_number<int>()), std::string(info.at("caFile").as_string())};
}

double Ms(SteadyClock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Milliseconds per phase, summed over the iterations and reported as their means.
struct Phases {
    double handshake = 0, config = 0, login = 0, init = 0, postInit = 0, total = 0;

    void Report(benchmark::State& state) const {
        const double n = static_cast<double>(state.iterations());
        state.counters["handshakes_ms"] = handshake / n;
        state.counters["gate_and_config_ms"] = config / n;
        state.counters["login_ms"] = login / n;
        state.counters["init_ms"] = init / n;
        state.counters["post_init_ms"] = postInit / n;
        state.counters["total_ms"] = total / n;
    }
};

class Sandbox {
public:
    Sandbox() {
        std::string pattern = (std::filesystem::temp_directory_path() / "bluegray-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
        path_ = pattern;
        SetDataFolder(path_);
        Settings::ResetInstance();
        SecurePreferences::Configure(std::vector<std::uint8_t>(32, 5));
    }
    ~Sandbox() {
        Settings::ResetInstance();
        SetDataFolder({});
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }

private:
    std::filesystem::path path_;
};

// The client: a fresh data folder each time, so every run downloads the whole configuration.
void BM_GameStartClient(benchmark::State& state) {
    const auto server = FindServer();
    if (!server) {
        state.SkipWithError("no devserver: run devserver/start --state-dir DIR and set BLUEGRAY_DEVSERVER_DIR=DIR");
        return;
    }
    Phases p;
    std::size_t configBytes = 0;
    for (auto _ : state) {
        Sandbox sandbox;
        Game::Instance().ResetGameData();
        Game::Instance().m_User = nullptr;
        Game::Instance().GameLoaded = false;
        Engine engine;
        std::vector<SteadyClock::duration> handshakes;
        GameRootOptions options;
        options.host = server->host;
        options.gatePort = server->gatePort;
        options.caFile = server->caFile;
        options.clockOffsetQuery = [] {};  // the public time servers are not part of the measurement
        // The program's own client, with each hop's opening (TCP, TLS, WebSocket upgrade) timed.
        options.clientFactory = [&](const std::string& host, int port, PomeloClient::ConnectionClosed onClosed) {
            TlsOptions tls;
            tls.extraCaFile = server->caFile;
            const auto opened = SteadyClock::now();
            auto socket = std::make_unique<WebSocket>(host, port, tls);
            handshakes.push_back(SteadyClock::now() - opened);
            return std::make_shared<PomeloClient>(std::move(socket), std::move(onClosed));
        };
        GameRoot root(engine, std::move(options));
        root.Start();
        TerminalReport report(root, {});
        const auto deadline = SteadyClock::now() + std::chrono::seconds(20);
        while (!(report.Loaded() && report.Time().postInit) && SteadyClock::now() < deadline) {
            engine.Step(0.001);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        if (!report.Loaded() || !report.Time().postInit) {
            state.SkipWithError("the game did not load within 20 s");
            return;
        }
        const auto& t = report.Time();
        for (const auto& h : handshakes) p.handshake += Ms(h);
        p.config += Ms(*t.config - t.start);
        p.login += Ms(*t.login - *t.config);
        p.init += Ms(*t.init - *t.login);
        p.postInit += Ms(*t.postInit - *t.init);
        const auto end = std::max(*t.loaded, *t.postInit);
        p.total += Ms(end - t.start);
        state.SetIterationTime(std::chrono::duration<double>(end - t.start).count());
        configBytes = boost::json::serialize(root.Session().ConfigData.Value()).size();
    }
    p.Report(state);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const double peakBytes = static_cast<double>(usage.ru_maxrss) * 1024.0;
    state.counters["peak_rss_MB"] = peakBytes / 1e6;
    state.counters["config_KB"] = static_cast<double>(configBytes) / 1e3;
}
BENCHMARK(BM_GameStartClient)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// Sends one request and waits for its reply (the reply callback runs on the receive thread).
JsonNode Ask(PomeloClient& client, const std::string& route, const JsonNode& body) {
    std::promise<JsonNode> reply;
    auto future = reply.get_future();
    client.request(route, body, [&reply](const JsonNode& r) { reply.set_value(r); });
    if (future.wait_for(std::chrono::seconds(10)) != std::future_status::ready) throw std::runtime_error("no reply to " + route);
    return future.get();
}

std::unique_ptr<PomeloClient> Connect(const Server& server, int port) {
    TlsOptions tls;
    tls.extraCaFile = server.caFile;
    auto client = std::make_unique<PomeloClient>(server.host, port, nullptr, tls);
    std::promise<void> shaken;
    client->Connect([&shaken](const JsonNode&) { shaken.set_value(); });
    if (shaken.get_future().wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        throw std::runtime_error("no handshake");
    }
    return client;
}

// The baseline: the same hops and routes with a bare protocol client, answers dropped.
void BM_GameStartServerReplies(benchmark::State& state) {
    const auto server = FindServer();
    if (!server) {
        state.SkipWithError("no devserver: run devserver/start --state-dir DIR and set BLUEGRAY_DEVSERVER_DIR=DIR");
        return;
    }
    Phases p;
    for (auto _ : state) {
        try {
            const auto start = SteadyClock::now();
            auto gate = Connect(*server, server->gatePort);
            const auto gateOpen = SteadyClock::now();
            const JsonNode entry = Ask(*gate, "gate.gateHandler.queryEntry", JsonObject{{"configMd5Json", "EMPTY"}});
            const auto configured = SteadyClock::now();
            gate.reset();
            const auto connectorOpening = SteadyClock::now();
            auto connector = Connect(*server, server->connectorPort);
            const auto connectorOpen = SteadyClock::now();
            Ask(*connector, "connector.entryHandler.entry", JsonObject{{"uid", "bench"}});
            const auto loggedIn = SteadyClock::now();
            Ask(*connector, "city.cityHandler.initGame", JsonObject{});
            const auto inited = SteadyClock::now();
            Ask(*connector, "city.cityHandler.postInitGame", JsonObject{});
            const auto done = SteadyClock::now();
            p.handshake += Ms(gateOpen - start) + Ms(connectorOpen - connectorOpening);
            p.config += Ms(configured - start);
            p.login += Ms(loggedIn - configured);
            p.init += Ms(inited - loggedIn);
            p.postInit += Ms(done - inited);
            p.total += Ms(done - start);
            state.SetIterationTime(std::chrono::duration<double>(done - start).count());
            benchmark::DoNotOptimize(entry);
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            return;
        }
    }
    p.Report(state);
}
BENCHMARK(BM_GameStartServerReplies)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
}  // namespace bluegray

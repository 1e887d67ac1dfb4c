// Time from connect to game loaded against the local game server with a generated configuration of
// 5 MB in the gate reply, beside the time on the wire: a bare protocol client asking the same
// routes of the same server and doing nothing with the answers (its time is the server's own reply
// times plus the transfer and the decoding). Both run in each iteration, so the ratio (client /
// wire, lower is better) compares like with like on a busy machine. The client's phases: each
// hop's opening (TCP, TLS, WebSocket upgrade and protocol handshake, from the socket's making to
// the handshake reply), and when the gate reply (with the configuration), the login reply, the
// configuration tables, the init data and the post-init data were done; the bare client's the same.
// The game is loaded only once the routes its start asks after the init data (the rallies, beside
// the post-init data, then the events) have answered: the bare client asks them too, in that order,
// and wire_start_routes_ms is its time with them, ratio_start_routes the client's time beside it
// (wire_total_ms and ratio stop at the post-init data). client_own_ms is the client's own time on
// the critical path: its time from the start to the loaded game less the start sequence's fixed
// wait (the loading text's pause before the main scene loads) and less the server's round trips
// (the bare client's time with the start's routes), so that what the client itself spends between
// the replies shows apart from what it waits for.
// Each reader of the configuration has its time (<reader>_ms: the shared tables' loader "model",
// then each domain) and its share of the client's total (<reader>_share), so that a domain that
// lands can be held to its part of the goal (ratio at most 1.2).
//
// Needs a running devserver: devserver/start --state-dir DIR, then BLUEGRAY_DEVSERVER_DIR=DIR. The
// benchmark puts its gate reply under DIR/fixtures/ and removes it when done.
#include <benchmark/benchmark.h>

#include <chrono>
#include <future>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "core/start/start_scene_manager.hpp"
#include "devserver_login.hpp"

namespace bluegray {
namespace {

using bench::Ms;
using bench::Server;
using bench::SteadyClock;

// When each step of a login was done, in milliseconds from its start, summed over the iterations
// and reported as their means; and the hops' openings, summed.
struct Milestones {
    double handshakes = 0, gate = 0, login = 0, tables = 0, init = 0, postInit = 0, total = 0;
    double startRoutes = 0;  // the bare client's: with the routes the game's start asks as well
    std::map<std::string, double> readers;

    void Add(const bench::LoginTimes& t) {
        for (const bench::ReaderShare& share : t.readers) readers[share.reader] += share.ms;
        handshakes += t.handshakes;
        gate += t.gate;
        login += t.login;
        tables += t.tables;
        init += t.init;
        postInit += t.postInit;
        total += t.total;
    }
    void Report(benchmark::State& state, const std::string& prefix, bool tables_) const {
        const double n = static_cast<double>(state.iterations());
        state.counters[prefix + "handshakes_ms"] = handshakes / n;
        state.counters[prefix + "gate_reply_at_ms"] = gate / n;
        state.counters[prefix + "login_reply_at_ms"] = login / n;
        if (tables_) state.counters[prefix + "tables_loaded_at_ms"] = tables / n;
        state.counters[prefix + "init_at_ms"] = init / n;
        state.counters[prefix + "post_init_at_ms"] = postInit / n;
        state.counters[prefix + "total_ms"] = total / n;
        double all = 0;
        for (const auto& [reader, ms] : readers) {
            state.counters[prefix + reader + "_ms"] = ms / n;
            state.counters[prefix + reader + "_share"] = ms / total;
            all += ms;
        }
        if (!readers.empty()) state.counters[prefix + "config_readers_ms"] = all / n;
    }
};

// One login of the program's client, with a fresh data folder (so the whole configuration comes).
void RunClient(const Server& server, Milestones& p) {
    const bench::DataFolderOfItsOwn folder;
    const bench::UsingDataFolder using_(folder.Path());
    p.Add(bench::LogIn(server));
}

// A request on its way; Wait() gives its reply (the reply callback runs on the receive thread).
class Asked {
  public:
    Asked(PomeloClient& client, std::string route, const JsonNode& body) : route_(std::move(route)) {
        auto reply = std::make_shared<std::promise<JsonNode>>();
        future_ = reply->get_future();
        client.requestRelay(route_, body, [reply](JsonNode&& r) { reply->set_value(std::move(r)); });
    }
    JsonNode Wait() {
        if (future_.wait_for(std::chrono::seconds(30)) != std::future_status::ready)
            throw std::runtime_error("no reply to " + route_);
        return future_.get();
    }

  private:
    std::string route_;
    std::future<JsonNode> future_;
};

// Sends one request and waits for its reply.
JsonNode Ask(PomeloClient& client, const std::string& route, const JsonNode& body) {
    return Asked(client, route, body).Wait();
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

// The same hops and routes with a bare protocol client, answers dropped.
void RunWire(const Server& server, Milestones& p) {
    const auto start = SteadyClock::now();
    auto gate = Connect(server, server.gatePort);
    const auto gateOpen = SteadyClock::now();
    const JsonNode entry = Ask(*gate, "gate.gateHandler.queryEntry", JsonObject{{"configMd5Json", "EMPTY"}});
    const auto configured = SteadyClock::now();
    if (!entry.is_object() || !entry.as_object().contains("config"))
        throw std::runtime_error("no configuration from the gate");
    gate.reset();
    const auto connectorOpening = SteadyClock::now();
    auto connector = Connect(server, server.connectorPort);
    const auto connectorOpen = SteadyClock::now();
    Ask(*connector, "connector.entryHandler.entry", JsonObject{{"uid", "bench"}});
    const auto loggedIn = SteadyClock::now();
    Ask(*connector, "city.cityHandler.initGame", JsonObject{});
    const auto inited = SteadyClock::now();
    // The game's start asks for the rallies beside the post-init data, then for the events; the
    // game is loaded with their replies.
    Asked postInit(*connector, "city.cityHandler.postInitGame", JsonObject{});
    Asked rallies(*connector, "city.cityHandler.getRallies", JsonObject{});
    rallies.Wait();
    Asked events(*connector, "city.cityHandler.getEvents", JsonObject{});
    postInit.Wait();
    const auto done = SteadyClock::now();
    events.Wait();
    const auto startRoutesDone = SteadyClock::now();
    p.handshakes += Ms(gateOpen - start) + Ms(connectorOpen - connectorOpening);
    p.gate += Ms(configured - start);
    p.login += Ms(loggedIn - start);
    p.init += Ms(inited - start);
    p.postInit += Ms(done - start);
    p.total += Ms(done - start);
    p.startRoutes += Ms(startRoutesDone - start);
}

void BM_GameStartAgainstTheWire(benchmark::State& state) {
    const auto server = bench::FindServer();
    if (!server) {
        state.SkipWithError(bench::kNoServer);
        return;
    }
    const bench::GeneratedGateReply reply(*server, static_cast<double>(state.range(0)), "bench-start-config");
    Milestones client;
    Milestones wire;
    for (auto _ : state) {
        try {
            RunWire(*server, wire);
            const double before = client.total;
            RunClient(*server, client);
            state.SetIterationTime((client.total - before) / 1e3);
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            return;
        }
    }
    client.Report(state, "", true);
    wire.Report(state, "wire_", false);
    state.counters["config_MB"] = static_cast<double>(reply.ConfigBytes()) / 1e6;
    state.counters["ratio"] = client.total / wire.total;
    const double n = static_cast<double>(state.iterations());
    state.counters["wire_start_routes_ms"] = wire.startRoutes / n;
    state.counters["ratio_start_routes"] = client.total / wire.startRoutes;
    const double fixedWaitsMs = StartSceneManager::LoadingTextSeconds * 1e3;
    state.counters["client_own_ms"] = (client.total - wire.startRoutes) / n - fixedWaitsMs;
}
BENCHMARK(BM_GameStartAgainstTheWire)->Arg(5)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(8);

}  // namespace
}  // namespace bluegray

// Player-record pushes ("onRefreshGold"), 100,000 and 1,000,000 in one burst from a receive thread,
// through the protocol client's decoding, the registered handler's hop to the main thread and the
// main thread's per-frame drain (with the program's frame budget), while the main thread runs 60 frames a
// second. Each read of the socket brings one push (the hardest case for the hop), or eight, as a server
// that sends its pushes in bursts does. Reports the pushes per second (first arrival to last handled), the
// slowest frame step, the processor time each push takes on the main thread and on the receive thread,
// and the worst delay from a push's arrival (before its decoding) to its event on the main thread, in
// frames and in real time, and how often the receive thread stopped (waits for a lock, preemptions)
// and the main thread lost its core. Where a push waited longer than a frame, two counts tell why:
// the frame steps whose drain left pushes posted before the step for a later frame (the queue's
// budget), and the pushes handled more than one frame after their arrival.
// Each runs with the quick parse of push bodies (quick:1) and, as the baseline, with the general
// parser alone (quick:0). The decode-only benchmark decodes the same pushes into a handler that
// does nothing, so the difference is the cost of the hop.
//
// The goal: 1M pushes at 3 million a second or more, each handled within one frame of its arrival
// while the main thread keeps 60 frames a second. On a busy machine the threads are preempted and
// the rate in real time falls with it; the rate their processor time allows is shown beside it
// (capacity: the slower of the two threads' processor time a push), and so are the rate and the
// worst delay of the fastest of the runs.
//
// The marks cost little, so that they weigh little beside a push: a read's arrival is marked with
// the coarse clock (which lags the precise one by at most a tick, so a delay is never shown shorter
// than it was), and a push's handling with the end of the frame step that handled it (so a delay
// counts the rest of that step too). The first arrival and the last handling, which the rate is
// taken from, are marked with the precise clock.
#include "core/game/game_manager.hpp"
#include "core/game/push_registry.hpp"
#include "core/net/net_clock.hpp"
#include "core/net/package_protocol.hpp"
#include "core/net/pomelo_client.hpp"
#include "game/game_root.hpp"
#include "model/state/game.hpp"
#include "platform/json/json_quick_parse.hpp"
#include "platform/loop/engine.hpp"
#include "platform/net/binary_socket.hpp"

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace bluegray {
namespace {

using SteadyClock = std::chrono::steady_clock;
constexpr std::chrono::microseconds kFrame{16'667};

std::int64_t NowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(SteadyClock::now().time_since_epoch())
        .count();
}

// The same clock read coarsely: at most a tick (a few milliseconds) behind NowNs, at a fraction of
// its cost.
std::int64_t CoarseNowNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
    return std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

// The calling thread's processor time, which a busy machine's other work does not inflate.
std::int64_t ThreadCpuNs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

// The calling thread's context switches so far: waits (it blocked, on a lock or for memory) and
// preemptions (the system gave its core to another thread).
struct Switches {
    std::int64_t waits = 0;
    std::int64_t preemptions = 0;
};
Switches ThreadSwitches() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return Switches{usage.ru_nvcsw, usage.ru_nivcsw};
}

// A socket whose incoming messages the benchmark delivers itself.
class BenchSocket final : public BinarySocket {
  public:
    explicit BenchSocket(MessageHandler* handler) : handler_(handler) {}
    void SetOnMessage(MessageHandler handler) override { *handler_ = std::move(handler); }
    void Send(ByteView) override {}
    SocketState GetState() const override { return SocketState::Open; }
    void Close() override {}
    void Stop() override {}

  private:
    MessageHandler* handler_;
};

Bytes Package(PackageType type, std::string_view body) {
    return PackageProtocol::encode(type,
                                   ByteView(reinterpret_cast<const std::uint8_t*>(body.data()), body.size()));
}

// The packages of `count` gold pushes (amount i for the i-th), back to back in one buffer.
struct GoldPushes {
    explicit GoldPushes(std::size_t count) {
        const std::string route = "onRefreshGold";
        offsets.reserve(count + 1);
        for (std::size_t i = 0; i < count; ++i) {
            const std::string body = R"({"gold":{"amount":)" + std::to_string(i) + "}}";
            Bytes message{0x06, static_cast<std::uint8_t>(route.size())};
            message.insert(message.end(), route.begin(), route.end());
            message.insert(message.end(), body.begin(), body.end());
            const Bytes package = PackageProtocol::encode(PackageType::PKG_DATA, message);
            offsets.push_back(bytes.size());
            bytes.insert(bytes.end(), package.begin(), package.end());
        }
        offsets.push_back(bytes.size());
    }
    std::size_t size() const { return offsets.size() - 1; }
    ByteView operator[](std::size_t i) const { return Run(i, 1); }
    // Pushes `first` to `first + count` (within the burst) as one read.
    ByteView Run(std::size_t first, std::size_t count) const {
        const std::size_t end = std::min(first + count, size());
        return ByteView(bytes).subspan(offsets[first], offsets[end] - offsets[first]);
    }

    Bytes bytes;
    std::vector<std::size_t> offsets;
};

struct Connection {
    Connection() {
        client = std::make_shared<PomeloClient>(
            std::make_unique<BenchSocket>(&handler), [](bool) {}, NetClock::System());
        client->Connect([](const JsonNode&) {});
        handler(Package(PackageType::PKG_HANDSHAKE, R"({"code":200,"sys":{"heartbeat":0}})"));
    }
    BinarySocket::MessageHandler handler;
    std::shared_ptr<PomeloClient> client;
};

void BM_PushesThroughTheMainThread(benchmark::State& state) {
    const GoldPushes pushes(static_cast<std::size_t>(state.range(0)));
    const std::size_t count = pushes.size();
    const auto perRead = static_cast<std::size_t>(state.range(1));
    SetQuickParseInUse(state.range(2) != 0);
    Engine engine;
    GameManager::SetScheduler(engine.MainThreadShared());
    // The program's frame budget for the queue (the composition root sets it).
    engine.MainThread().SetDrainBudget(GameRoot::QueueBudgetPerFrame);
    Game::Instance().m_User = std::make_shared<User>();
    std::int64_t worstDelayFrames = 0;
    std::int64_t worstDelayNs = 0;
    std::int64_t slowestStepNs = 0;
    std::int64_t stepsCpuNs = 0;
    std::int64_t receiveCpuNs = 0;
    Switches receiveSwitches;
    Switches mainSwitches;
    std::int64_t cutDrains = 0;
    std::int64_t latePushes = 0;
    double seconds = 0;
    // The fastest run, and the worst delay within it: a busy machine only ever slows a run down (its
    // threads preempted), so the fastest is the nearest to what the code does on a quiet one.
    double bestSeconds = std::numeric_limits<double>::infinity();
    std::int64_t bestRunDelayFrames = 0;

    for (auto _ : state) {
        Connection connection;
        ClientPushTarget target(*connection.client);
        PushRegistry().DefineAll(target);
        std::atomic<std::int64_t> frame{engine.FrameCount()};
        std::vector<std::int64_t> postedFrame(count, 0);
        std::vector<std::int64_t> appliedFrame(count, -1);
        std::vector<std::int64_t> postedNs(count, 0);
        // The end of each frame step, by the frame counted before it.
        std::vector<std::int64_t> stepEndNs;
        std::int64_t firstFrame = frame.load();
        std::int64_t firstArrivalNs = 0;
        std::int64_t lastHandledNs = 0;
        std::size_t seen = 0;
        Subscription watch = GameManager::UpdateGoldAmount.Subscribe([&](std::uint32_t amount) {
            appliedFrame[amount] = frame.load(std::memory_order_relaxed);
            if (++seen == count) lastHandledNs = NowNs();
        });
        // Pushes handed to the client so far (decoded and posted), for the count of drains that left
        // pushes posted before them for a later frame.
        std::atomic<std::size_t> posted{0};
        std::atomic<bool> done{false};
        std::thread receiver([&] {
            const std::int64_t cpuStart = ThreadCpuNs();
            const Switches switchesStart = ThreadSwitches();
            for (std::size_t i = 0; i < count; i += perRead) {
                const std::int64_t arrivedFrame = frame.load(std::memory_order_relaxed);
                const std::int64_t arrivedNs = i == 0 ? (firstArrivalNs = NowNs()) : CoarseNowNs();
                for (std::size_t k = i; k < std::min(i + perRead, count); ++k) {
                    postedFrame[k] = arrivedFrame;
                    postedNs[k] = arrivedNs;
                }
                connection.handler(pushes.Run(i, perRead));
                posted.store(std::min(i + perRead, count), std::memory_order_release);
            }
            receiveCpuNs += ThreadCpuNs() - cpuStart;
            const Switches switchesEnd = ThreadSwitches();
            receiveSwitches.waits += switchesEnd.waits - switchesStart.waits;
            receiveSwitches.preemptions += switchesEnd.preemptions - switchesStart.preemptions;
            done.store(true);
        });
        const Switches mainSwitchesStart = ThreadSwitches();
        auto next = SteadyClock::now();
        while (!done.load() || seen < count) {
            next += kFrame;
            std::this_thread::sleep_until(next);
            const std::size_t postedBefore = posted.load(std::memory_order_acquire);
            const auto stepStart = SteadyClock::now();
            const std::int64_t stepCpuStart = ThreadCpuNs();
            engine.Step(std::chrono::duration<double>(kFrame).count());
            stepsCpuNs += ThreadCpuNs() - stepCpuStart;
            if (seen < postedBefore) ++cutDrains;
            slowestStepNs = std::max<std::int64_t>(
                slowestStepNs,
                std::chrono::duration_cast<std::chrono::nanoseconds>(SteadyClock::now() - stepStart).count());
            stepEndNs.push_back(NowNs());
            frame.store(engine.FrameCount(), std::memory_order_relaxed);
        }
        const Switches mainSwitchesEnd = ThreadSwitches();
        mainSwitches.waits += mainSwitchesEnd.waits - mainSwitchesStart.waits;
        mainSwitches.preemptions += mainSwitchesEnd.preemptions - mainSwitchesStart.preemptions;
        receiver.join();
        std::int64_t runDelayFrames = 0;
        for (std::size_t i = 0; i < count; ++i) {
            runDelayFrames = std::max(runDelayFrames, appliedFrame[i] - postedFrame[i]);
            if (appliedFrame[i] - postedFrame[i] > 1) ++latePushes;
            const auto step = static_cast<std::size_t>(appliedFrame[i] - firstFrame);
            worstDelayNs =
                std::max(worstDelayNs, stepEndNs[std::min(step, stepEndNs.size() - 1)] - postedNs[i]);
        }
        worstDelayFrames = std::max(worstDelayFrames, runDelayFrames);
        const double runSeconds = static_cast<double>(lastHandledNs - firstArrivalNs) / 1e9;
        seconds += runSeconds;
        if (runSeconds < bestSeconds) {
            bestSeconds = runSeconds;
            bestRunDelayFrames = runDelayFrames;
        }
    }
    GameManager::SetScheduler(nullptr);
    SetQuickParseInUse(true);
    const double iterations = static_cast<double>(state.iterations());
    state.counters["pushes_per_s"] = static_cast<double>(count) * iterations / seconds;
    state.counters["worst_delay_frames"] = static_cast<double>(worstDelayFrames);
    state.counters["best_run_pushes_per_s"] = static_cast<double>(count) / bestSeconds;
    state.counters["best_run_worst_delay_frames"] = static_cast<double>(bestRunDelayFrames);
    state.counters["worst_delay_ms"] = static_cast<double>(worstDelayNs) / 1e6;
    state.counters["slowest_step_ms"] = static_cast<double>(slowestStepNs) / 1e6;
    // The processor time each push takes on the main thread (its frame steps: the drain, the
    // handler, the frame itself) and on the receive thread (decoding and the hand-over, and the
    // benchmark's own arrival marks).
    const double pushesRun = static_cast<double>(count) * iterations;
    state.counters["main_cpu_ns/push"] = static_cast<double>(stepsCpuNs) / pushesRun;
    state.counters["receive_cpu_ns/push"] = static_cast<double>(receiveCpuNs) / pushesRun;
    // How often the receive thread stopped: it waited (a lock held by the main thread) or was preempted.
    state.counters["receive_waits"] = static_cast<double>(receiveSwitches.waits) / iterations;
    state.counters["receive_preempted"] = static_cast<double>(receiveSwitches.preemptions) / iterations;
    // How often the main thread lost its core (its waits are mostly the sleeps between frames).
    state.counters["main_preempted"] = static_cast<double>(mainSwitches.preemptions) / iterations;
    // Frame steps after which pushes posted before the step were still waiting (the drain's budget
    // left them for a later frame), and the pushes handled more than one frame after their arrival.
    state.counters["cut_drains"] = static_cast<double>(cutDrains) / iterations;
    state.counters["late_pushes"] = static_cast<double>(latePushes) / iterations;
    state.counters["capacity_per_s"] =
        pushesRun * 1e9 / static_cast<double>(std::max(stepsCpuNs, receiveCpuNs));
    state.SetLabel("goal: >= 3M pushes/s, within 1 frame");
}
BENCHMARK(BM_PushesThroughTheMainThread)
    ->ArgNames({"pushes", "per_read", "quick"})
    ->Args({100'000, 1, 1})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_PushesThroughTheMainThread)
    ->ArgNames({"pushes", "per_read", "quick"})
    ->Args({1'000'000, 1, 0})
    ->Args({1'000'000, 1, 1})
    ->Args({1'000'000, 8, 0})
    ->Args({1'000'000, 8, 1})
    ->Iterations(4)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_PushesDecodedOnly(benchmark::State& state) {
    const GoldPushes pushes(static_cast<std::size_t>(state.range(0)));
    SetQuickParseInUse(state.range(1) != 0);
    for (auto _ : state) {
        Connection connection;
        std::size_t handled = 0;
        connection.client->on("onRefreshGold", [&](const JsonNode&) { ++handled; });
        std::thread receiver([&] {
            for (std::size_t i = 0; i < pushes.size(); ++i) connection.handler(pushes[i]);
        });
        receiver.join();
        benchmark::DoNotOptimize(handled);
    }
    SetQuickParseInUse(true);
    state.counters["pushes_per_s"] = benchmark::Counter(
        static_cast<double>(state.iterations() * pushes.size()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PushesDecodedOnly)
    ->ArgNames({"pushes", "quick"})
    ->Args({1'000'000, 0})
    ->Args({1'000'000, 1})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Pushes on eight routes in turn (plain and compressed, as a busy session brings them), decoded and
// dispatched to a handler that counts them, on one thread: the cost of finding each push's handlers
// when the route changes from one push to the next (in processor time, which a busy machine
// inflates less).
void BM_PushesOnRoutesInTurn(benchmark::State& state) {
    const std::vector<std::string> routes = {"onRefreshGold",      "onRefreshPower", "onRefreshUser",
                                             "onRefreshResources", "onMarchUpdate",  "onChatMessage",
                                             "onMailArrived",      "onEventRankings"};
    Bytes reads;
    std::vector<std::size_t> offsets;
    constexpr std::size_t kPushes = 100'000;
    for (std::size_t i = 0; i < kPushes; ++i) {
        const std::size_t r = i % routes.size();
        const std::string body = R"({"n":)" + std::to_string(i) + "}";
        Bytes message;
        if (r % 2 == 0) {
            // The dictionary's code of route r (see the handshake below).
            message = {0x07, 0, static_cast<std::uint8_t>(r + 1)};
        } else {
            message = {0x06, static_cast<std::uint8_t>(routes[r].size())};
            message.insert(message.end(), routes[r].begin(), routes[r].end());
        }
        message.insert(message.end(), body.begin(), body.end());
        const Bytes package = PackageProtocol::encode(PackageType::PKG_DATA, message);
        offsets.push_back(reads.size());
        reads.insert(reads.end(), package.begin(), package.end());
    }
    offsets.push_back(reads.size());
    JsonObject dict;
    for (std::size_t r = 0; r < routes.size(); ++r) dict[routes[r]] = r + 1;
    JsonObject sys;
    sys["heartbeat"] = 0;
    sys["dict"] = std::move(dict);
    JsonObject handshake;
    handshake["code"] = 200;
    handshake["sys"] = std::move(sys);
    std::size_t handled = 0;
    for (auto _ : state) {
        BinarySocket::MessageHandler deliver;
        auto client = std::make_shared<PomeloClient>(
            std::make_unique<BenchSocket>(&deliver), [](bool) {}, NetClock::System());
        client->Connect([](const JsonNode&) {});
        deliver(Package(PackageType::PKG_HANDSHAKE, boost::json::serialize(handshake)));
        for (const std::string& route : routes) client->on(route, [&](const JsonNode&) { ++handled; });
        const ByteView all(reads);
        for (std::size_t i = 0; i < kPushes; ++i)
            deliver(all.subspan(offsets[i], offsets[i + 1] - offsets[i]));
    }
    benchmark::DoNotOptimize(handled);
    state.counters["ns/push"] = benchmark::Counter(static_cast<double>(state.iterations() * kPushes),
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["handled/push"] =
        static_cast<double>(handled) / static_cast<double>(state.iterations() * kPushes);
}
BENCHMARK(BM_PushesOnRoutesInTurn)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bluegray

// 100,000 player-record pushes ("onRefreshGold") from a receive thread through the protocol
// client's decoding, the controller's handler, ScheduleTask and the main thread's per-frame drain,
// while the main thread runs 60 frames a second. Reports the pushes per second and the worst delay,
// in frames, from a push's arrival (before its decoding) to its event on the main thread. The baseline decodes
// the same pushes into a handler that does nothing, so the difference is the cost of the hop.
#include "core/game/game_manager.hpp"
#include "core/game/push_registry.hpp"
#include "core/net/net_clock.hpp"
#include "core/net/package_protocol.hpp"
#include "core/net/pomelo_client.hpp"
#include "model/state/game.hpp"
#include "platform/loop/engine.hpp"
#include "platform/net/binary_socket.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace bluegray {
namespace {

constexpr std::size_t kPushes = 100'000;
constexpr std::chrono::microseconds kFrame{16'667};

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
    return PackageProtocol::encode(type, ByteView(reinterpret_cast<const std::uint8_t*>(body.data()), body.size()));
}

std::vector<Bytes> GoldPushes() {
    std::vector<Bytes> pushes;
    pushes.reserve(kPushes);
    const std::string route = "onRefreshGold";
    for (std::size_t i = 0; i < kPushes; ++i) {
        const std::string body = R"({"gold":{"amount":)" + std::to_string(i) + "}}";
        Bytes message{0x06, static_cast<std::uint8_t>(route.size())};
        message.insert(message.end(), route.begin(), route.end());
        message.insert(message.end(), body.begin(), body.end());
        pushes.push_back(PackageProtocol::encode(PackageType::PKG_DATA, message));
    }
    return pushes;
}

struct Connection {
    Connection() {
        client = std::make_shared<PomeloClient>(std::make_unique<BenchSocket>(&handler), [](bool) {}, NetClock::System());
        client->Connect([](const JsonNode&) {});
        handler(Package(PackageType::PKG_HANDSHAKE, R"({"code":200,"sys":{"heartbeat":0}})"));
    }
    BinarySocket::MessageHandler handler;
    std::shared_ptr<PomeloClient> client;
};

void BM_PushesThroughTheMainThread(benchmark::State& state) {
    const std::vector<Bytes> pushes = GoldPushes();
    Engine engine;
    GameManager::SetScheduler(engine.MainThreadShared());
    Game::Instance().m_User = std::make_shared<User>();
    std::int64_t worstDelay = 0;

    for (auto _ : state) {
        Connection connection;
        ClientPushTarget target(*connection.client);
        PushRegistry().DefineAll(target);
        std::atomic<std::int64_t> frame{engine.FrameCount()};
        std::vector<std::int64_t> posted(kPushes, 0);
        std::vector<std::int64_t> applied(kPushes, -1);
        std::size_t seen = 0;
        Subscription watch = GameManager::UpdateGoldAmount.Subscribe([&](std::uint32_t amount) {
            applied[amount] = frame.load(std::memory_order_relaxed);
            ++seen;
        });
        std::atomic<bool> done{false};
        std::thread receiver([&] {
            for (std::size_t i = 0; i < kPushes; ++i) {
                posted[i] = frame.load(std::memory_order_relaxed);
                connection.handler(pushes[i]);
            }
            done.store(true);
        });
        auto next = std::chrono::steady_clock::now();
        while (!done.load() || seen < kPushes) {
            next += kFrame;
            std::this_thread::sleep_until(next);
            engine.Step(std::chrono::duration<double>(kFrame).count());
            frame.store(engine.FrameCount(), std::memory_order_relaxed);
        }
        receiver.join();
        for (std::size_t i = 0; i < kPushes; ++i) worstDelay = std::max(worstDelay, applied[i] - posted[i]);
    }
    GameManager::SetScheduler(nullptr);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kPushes));
    state.counters["worst_delay_frames"] = static_cast<double>(worstDelay);
}
BENCHMARK(BM_PushesThroughTheMainThread)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_PushesDecodedOnly(benchmark::State& state) {
    const std::vector<Bytes> pushes = GoldPushes();
    for (auto _ : state) {
        Connection connection;
        std::size_t handled = 0;
        connection.client->on("onRefreshGold", [&](const JsonNode&) { ++handled; });
        std::thread receiver([&] {
            for (const Bytes& push : pushes) connection.handler(push);
        });
        receiver.join();
        benchmark::DoNotOptimize(handled);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kPushes));
}
BENCHMARK(BM_PushesDecodedOnly)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace
}  // namespace bluegray

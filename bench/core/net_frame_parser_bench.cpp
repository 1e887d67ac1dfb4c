// The frame parser and the message decoder on a large stream of mixed-size push packages, cut into
// WebSocket messages of mixed sizes, against a plain memcpy of the same messages. Reports MB/s of
// both, their ratio (parser time / memcpy time), the framing alone's speed as a share of memcpy's
// and heap allocations per package: in all, and of the framing alone. Past the framing, the allocations are
// the JSON tree's own: one per container, per object key and per string too long for the small-string buffer.
#include "core/net/message_protocol.hpp"
#include "core/net/package_protocol.hpp"
#include "core/net/transporter.hpp"

#include "../allocation_counter.hpp"

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <random>

namespace bluegray {
namespace {

struct Workload {
    std::vector<Bytes> messages;  // the stream, cut as the socket would deliver it
    std::size_t bytes = 0;
    std::size_t packages = 0;
};

const Workload& GetWorkload() {
    static const Workload workload = [] {
        std::mt19937 rng(7);
        Bytes stream;
        Workload w;
        for (int i = 0; i < 4000; ++i) {
            // Mostly small pushes, some medium, a few large (configuration-like) ones.
            const int pick = std::uniform_int_distribution<int>(0, 99)(rng);
            const std::size_t text = pick < 70 ? 16 : pick < 95 ? 1024 : 32768;
            JsonObject body{
                {"id", i}, {"kind", "push"}, {"text", std::string(text, 'a' + static_cast<char>(i % 26))}};
            const std::string json = boost::json::serialize(body);
            Bytes message;
            if (i % 2 == 0) {
                message = {0x07, 0x00, 0x05};  // compressed route
            } else {
                const std::string route = "onPlayerUpdate";
                message = {0x06, static_cast<std::uint8_t>(route.size())};
                message.insert(message.end(), route.begin(), route.end());
            }
            message.insert(message.end(), json.begin(), json.end());
            const Bytes package = PackageProtocol::encode(PackageType::PKG_DATA, message);
            stream.insert(stream.end(), package.begin(), package.end());
            ++w.packages;
        }
        std::size_t from = 0;
        while (from < stream.size()) {
            const std::size_t take =
                std::min(std::uniform_int_distribution<std::size_t>(64, 16384)(rng), stream.size() - from);
            w.messages.emplace_back(stream.begin() + static_cast<long>(from),
                                    stream.begin() + static_cast<long>(from + take));
            from += take;
        }
        w.bytes = stream.size();
        return w;
    }();
    return workload;
}

MessageProtocol::RouteDictionary Dict() {
    return {{"onResources", 5}};
}
MessageProtocol::RouteAbbreviations Abbrs() {
    return {{5, "onResources"}};
}

double MemcpySeconds(const Workload& w, Bytes& target, int repetitions) {
    const auto start = std::chrono::steady_clock::now();
    for (int r = 0; r < repetitions; ++r) {
        std::size_t at = 0;
        for (const auto& m : w.messages) {
            std::memcpy(target.data() + at, m.data(), m.size());
            at += m.size();
        }
        benchmark::ClobberMemory();
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / repetitions;
}

void BM_FrameParserAndDecoder(benchmark::State& state) {
    const Workload& w = GetWorkload();
    MessageProtocol protocol(Dict(), Abbrs());
    std::size_t decoded = 0;
    Transporter transporter(
        nullptr,
        [&](ByteView whole) {
            const Package package = PackageProtocol::decode(whole);
            auto message = protocol.decode(package.body);
            benchmark::DoNotOptimize(message);
            ++decoded;
        },
        nullptr);

    const std::size_t allocationsBefore = bench::Allocations();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        for (const auto& m : w.messages) transporter.processBytes(m);
    }
    const double parseSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
        static_cast<double>(state.iterations());
    const std::size_t allocations = bench::Allocations() - allocationsBefore;

    // The framing alone (parser and package decoding, no JSON): its own allocations per package.
    std::size_t framed = 0;
    Transporter framing(
        nullptr, [&](ByteView whole) { framed += PackageProtocol::decode(whole).body.size() > 0; }, nullptr);
    const std::size_t framingBefore = bench::Allocations();
    for (const auto& m : w.messages) framing.processBytes(m);
    const std::size_t framingAllocations = bench::Allocations() - framingBefore;
    constexpr int kFramingRounds = 50;
    const auto framingStart = std::chrono::steady_clock::now();
    for (int r = 0; r < kFramingRounds; ++r) {
        for (const auto& m : w.messages) framing.processBytes(m);
    }
    const double framingSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - framingStart).count() /
        kFramingRounds;
    benchmark::DoNotOptimize(framed);

    Bytes target(w.bytes);
    const double memcpySeconds = MemcpySeconds(w, target, 50);
    const double megabytes = static_cast<double>(w.bytes) / 1e6;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * w.bytes));
    state.counters["parse_MB/s"] = megabytes / parseSeconds;
    state.counters["memcpy_MB/s"] = megabytes / memcpySeconds;
    state.counters["ratio"] = parseSeconds / memcpySeconds;
    // The framing's speed as a share of memcpy's (higher is better).
    state.counters["framing_MB/s"] = megabytes / framingSeconds;
    state.counters["framing_vs_memcpy"] = memcpySeconds / framingSeconds;
    state.counters["allocs/pkg"] = static_cast<double>(allocations) / static_cast<double>(decoded);
    state.counters["framing_allocs/pkg"] =
        static_cast<double>(framingAllocations) / static_cast<double>(framed);
}
BENCHMARK(BM_FrameParserAndDecoder)->Unit(benchmark::kMillisecond);

void BM_MemcpyBaseline(benchmark::State& state) {
    const Workload& w = GetWorkload();
    Bytes target(w.bytes);
    for (auto _ : state) {
        std::size_t at = 0;
        for (const auto& m : w.messages) {
            std::memcpy(target.data() + at, m.data(), m.size());
            at += m.size();
        }
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * w.bytes));
}
BENCHMARK(BM_MemcpyBaseline)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bluegray

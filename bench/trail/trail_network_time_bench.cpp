// The trail's network time: one SNTP packet built and one reply parsed (with its checks), beside a
// plain read of the transmit timestamp's eight bytes, and one query round trip to a loopback time
// server through the trail's store (the shared loop, the offset written to the trail's model).
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <span>
#include <vector>

#include "../../tests/platform/sntp_responder.hpp"
#include "foundation/engine/network_time.hpp"
#include "platform/clock/clock.hpp"
#include "platform/net/sntp_client.hpp"
#include "trail/model/game_data.hpp"
#include "trail/ntp_time.hpp"

namespace bluegray {
namespace {

constexpr NtpTimestamp kServerTime{3'913'056'000u, 2'147'483'648u};

std::vector<std::uint8_t> Answer(std::span<const std::uint8_t> request) {
    return testing::SntpServerReply(request, kServerTime);
}

void BM_BuildSntpRequest(benchmark::State& state) {
    const NtpTimestamp now = TimeToNtp(Clock::UtcNow());
    for (auto _ : state) {
        auto packet = BuildSntpRequest(now);
        benchmark::DoNotOptimize(packet);
    }
}
BENCHMARK(BM_BuildSntpRequest);

void BM_ParseSntpReply(benchmark::State& state) {
    const NtpTimestamp sent = TimeToNtp(Clock::UtcNow());
    const auto request = BuildSntpRequest(sent);
    const std::vector<std::uint8_t> reply = Answer(request);
    for (auto _ : state) {
        SntpReply parsed = ParseSntpReply(reply, sent);
        benchmark::DoNotOptimize(parsed);
    }
}
BENCHMARK(BM_ParseSntpReply);

// Baseline: the transmit timestamp read from bytes 40-47 with no check at all.
void BM_ReadTransmitBaseline(benchmark::State& state) {
    const auto request = BuildSntpRequest(TimeToNtp(Clock::UtcNow()));
    const std::vector<std::uint8_t> reply = Answer(request);
    for (auto _ : state) {
        benchmark::DoNotOptimize(reply.data());
        std::uint32_t seconds = 0;
        std::uint32_t fraction = 0;
        for (int i = 0; i < 4; ++i) {
            seconds = (seconds << 8) | reply[40 + i];
            fraction = (fraction << 8) | reply[44 + i];
        }
        const std::uint64_t ms = std::uint64_t{seconds} * 1000 + ((std::uint64_t{fraction} * 1000) >> 32);
        benchmark::DoNotOptimize(ms);
    }
}
BENCHMARK(BM_ReadTransmitBaseline);

// A server whose clock is the device's, so that its answer is believed.
std::vector<std::uint8_t> AnswerNow(std::span<const std::uint8_t> request) {
    return testing::SntpServerReply(request, TimeToNtp(Clock::UtcNow()));
}

void BM_TrailLoopbackRoundTrip(benchmark::State& state) {
    testing::SntpResponder server(AnswerNow);
    NTPTime::SetEndpoints({{"127.0.0.1"}, server.Port(), std::chrono::milliseconds(1000)});
    for (auto _ : state) {
        const Clock::Ticks offset = ZOLT::Veldtrek::NTPTime::GetOffset().get();
        benchmark::DoNotOptimize(offset);
    }
    NTPTime::ResetEndpoints();
    state.counters["offset_ms"] = static_cast<double>(
        std::chrono::duration_cast<std::chrono::milliseconds>(ZOLT::Veldtrek::GameData::Instance().TimeOffset)
            .count());
}
BENCHMARK(BM_TrailLoopbackRoundTrip)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bluegray

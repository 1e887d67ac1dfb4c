// The chat's records at the rates a busy kingdom room meets them.
// - 100,000 messages read from their JSON (sender details and a JSON body each) beside one pass
//   over the same messages read beforehand: what reading costs on top of handing messages on.
// - A burst of 1,000 pushed messages over 3 rooms, each room keeping its newest 80: a vector that
//   erases its front beside the ring the channels keep (a deque).
// - The shown list's check for rows whose message left the room, after each of 1,000 messages
//   into 80 rows: the nested scan of every row against every kept message beside a hash set of the
//   kept ids (and the sorted ids the window uses). All three must keep the same rows.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "chat/model/chat_message.hpp"
#include "platform/json/json.hpp"

namespace bluegray {
namespace {

using chat::ChatMessage;

constexpr int kMessages = 100000;
constexpr std::size_t kCap = 80;

JsonNode MessageJson(std::uint64_t id) {
    JsonObject details{{"vipLevel", 3},       {"avatarId", 4},
                       {"frameId", 1},        {"k", 12},
                       {"countryCode", "US"}, {"allianceAcronym", "ABC"},
                       {"allianceId", 7},     {"side", 1}};
    return JsonObject{
        {"channelId", "kingdom"},
        {"message", JsonObject{{"id", id},
                               {"playerName", "Neighbour"},
                               {"playerId", 2002},
                               {"timestamp", "2026-12-30T10:00:00.000Z"},
                               {"playerDetails", details},
                               {"body", R"({"type":"Text","text":"Wagons leave the depot at dawn."})"}}}};
}

const std::vector<JsonNode>& Fixtures() {
    static const std::vector<JsonNode> fixtures = [] {
        std::vector<JsonNode> nodes;
        nodes.reserve(kMessages);
        for (int i = 0; i < kMessages; ++i) nodes.push_back(MessageJson(static_cast<std::uint64_t>(i + 1)));
        return nodes;
    }();
    return fixtures;
}

void BM_ReadMessages(benchmark::State& state) {
    const auto& fixtures = Fixtures();
    for (auto _ : state) {
        std::uint64_t sum = 0;
        for (const JsonNode& node : fixtures) sum += ChatMessage(node).Id;
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_ReadMessages)->Unit(benchmark::kMillisecond);

void BM_PassOverReadMessages(benchmark::State& state) {
    std::vector<std::shared_ptr<ChatMessage>> read;
    for (const JsonNode& node : Fixtures()) read.push_back(std::make_shared<ChatMessage>(node));
    for (auto _ : state) {
        std::uint64_t sum = 0;
        for (const auto& message : read) sum += message->Id;
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_PassOverReadMessages)->Unit(benchmark::kMillisecond);

template <typename Container>
void Burst(benchmark::State& state) {
    std::vector<std::shared_ptr<ChatMessage>> burst;
    for (int i = 0; i < 1000; ++i)
        burst.push_back(std::make_shared<ChatMessage>("n", std::to_string(i), "0"));
    for (auto _ : state) {
        Container rooms[3];
        for (std::size_t i = 0; i < burst.size(); ++i) {
            Container& room = rooms[i % 3];
            room.push_back(burst[i]);
            if (room.size() > kCap) room.erase(room.begin());
        }
        benchmark::DoNotOptimize(rooms[0].size() + rooms[1].size() + rooms[2].size());
    }
}
void BM_BurstVectorEraseFront(benchmark::State& state) {
    Burst<std::vector<std::shared_ptr<ChatMessage>>>(state);
}
void BM_BurstRing(benchmark::State& state) {
    Burst<std::deque<std::shared_ptr<ChatMessage>>>(state);
}
BENCHMARK(BM_BurstVectorEraseFront);
BENCHMARK(BM_BurstRing);

// The rows (message ids) left after checking them against the room's kept ids, for 1,000 arrivals.
enum class Check { Nested, HashSet, Sorted };

std::size_t CheckDeleted(Check how) {
    std::deque<std::uint64_t> kept;
    std::vector<std::uint64_t> rows;
    std::size_t total = 0;
    for (std::uint64_t id = 1; id <= 1000; ++id) {
        kept.push_back(id);
        std::vector<std::uint64_t> left;
        if (how == Check::Nested) {
            for (std::uint64_t row : rows) {
                if (std::find(kept.begin(), kept.end(), row) != kept.end()) left.push_back(row);
            }
        } else if (how == Check::HashSet) {
            const std::unordered_set<std::uint64_t> ids(kept.begin(), kept.end());
            for (std::uint64_t row : rows) {
                if (ids.contains(row)) left.push_back(row);
            }
        } else {
            std::vector<std::uint64_t> ids(kept.begin(), kept.end());
            std::sort(ids.begin(), ids.end());
            for (std::uint64_t row : rows) {
                if (std::binary_search(ids.begin(), ids.end(), row)) left.push_back(row);
            }
        }
        rows = std::move(left);
        rows.push_back(id);
        if (rows.size() > kCap) rows.erase(rows.begin());
        if (kept.size() > kCap) kept.pop_front();
        total += rows.size();
    }
    return total;
}

void BM_CheckDeletedNested(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(CheckDeleted(Check::Nested));
}
void BM_CheckDeletedHashSet(benchmark::State& state) {
    if (CheckDeleted(Check::HashSet) != CheckDeleted(Check::Nested) ||
        CheckDeleted(Check::Sorted) != CheckDeleted(Check::Nested))
        state.SkipWithError("the checks keep different rows");
    for (auto _ : state) benchmark::DoNotOptimize(CheckDeleted(Check::HashSet));
}
void BM_CheckDeletedSorted(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(CheckDeleted(Check::Sorted));
}
BENCHMARK(BM_CheckDeletedNested);
BENCHMARK(BM_CheckDeletedHashSet);
BENCHMARK(BM_CheckDeletedSorted);

}  // namespace
}  // namespace bluegray

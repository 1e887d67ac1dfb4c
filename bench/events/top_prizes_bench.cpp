// The leaderboard prizes of 60 events with 20 rank bands each, read once a second as a rewards list
// would: the baseline converts every band's JSON array on every read, the kept form converts once
// and hands out the same parse until the prizes change. Both must give the same rewards, checked
// once before timing.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "events/model/game_event_kinds.hpp"
#include "model/state/game_event_component.hpp"

namespace bluegray {
namespace {

constexpr int kEvents = 60;
constexpr int kBands = 20;

std::vector<std::unique_ptr<UserGameEvent>> MakeEvents() {
    std::vector<std::unique_ptr<UserGameEvent>> events;
    for (int e = 0; e < kEvents; ++e) {
        JsonObject top;
        for (int band = 0; band < kBands; ++band) {
            JsonArray items;
            for (int i = 0; i < 3; ++i)
                items.push_back(JsonObject{{"id", std::to_string(100 + i)}, {"amount", band + i}});
            top[std::to_string(band * 10 + 1) + "-" + std::to_string(band * 10 + 10)] = items;
        }
        JsonObject entry{{"id", e + 1}, {"type", "gatherResources"}, {"prizesTop100", top}};
        events.push_back(std::make_unique<UserGameEvent>(JsonNode(entry)));
    }
    return events;
}

// The rebuild on every read.
ParsedTopPrizes ParseEveryRead(const GameEventComponent& part) {
    ParsedTopPrizes parsed;
    for (const auto& [key, array] : part.TopPrizes()) {
        EventRewardItems items;
        for (const JsonNode& element : array) items.emplace_back(element);
        parsed.emplace_back(key, std::move(items));
    }
    return parsed;
}

void CheckSame(const std::vector<std::unique_ptr<UserGameEvent>>& events) {
    for (const auto& event : events) {
        if (ParseEveryRead(event->Details) != event->Details.TopPrizesParsed()) std::abort();
    }
}

void BM_TopPrizesRebuiltPerRead(benchmark::State& state) {
    const auto events = MakeEvents();
    CheckSame(events);
    for (auto _ : state) {
        std::size_t items = 0;
        for (const auto& event : events) {
            for (const auto& band : ParseEveryRead(event->Details)) items += band.second.size();
        }
        benchmark::DoNotOptimize(items);
    }
}
BENCHMARK(BM_TopPrizesRebuiltPerRead);

void BM_TopPrizesKept(benchmark::State& state) {
    const auto events = MakeEvents();
    CheckSame(events);
    for (auto _ : state) {
        std::size_t items = 0;
        for (const auto& event : events) {
            for (const auto& band : event->Details.TopPrizesParsed()) items += band.second.size();
        }
        benchmark::DoNotOptimize(items);
    }
}
BENCHMARK(BM_TopPrizesKept);

}  // namespace
}  // namespace bluegray

// The building level table: 17 building types of 50 levels parsed once, then 1,000,000 queries
// (construction time, capacity, production, a building requirement) against the parsed table,
// beside the same queries read from the configuration's JSON tree each time. Both answer the same
// (checked before timing).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "city/model/build_requirements_data.hpp"
#include "model/state/game.hpp"

namespace bluegray {
namespace {

// Builds a synthetic level table as JSON and times one fixed list of random queries against it in
// two ways. Table and Queries supply the same input to both benchmarks, while FromTable and
// FromTree each reduce a query to one sum, so the results can be compared directly. Building,
// parsing and the equality check all happen before the timed loops.
constexpr int kQueries = 1'000'000;
constexpr int kTypes = 17;
constexpr int kLevels = 50;

// Keys are decimal strings counted from 1. Adding the type to time and production makes a look-up
// of the wrong type show in the sum: type 3, level 10 gives 603 + 10000 + 1003 + 10 = 11616.
JsonNode Table() {
    JsonObject buildings;
    for (int type = 1; type <= kTypes; ++type) {
        JsonObject levels;
        for (int level = 1; level <= kLevels; ++level) {
            levels[std::to_string(level)] = JsonObject{
                {"time", level * 60 + type},
                {"capacity", level * 1000},
                {"production", level * 100 + type},
                {"buildings", JsonObject{{"1", level}}},
                {"resources", JsonObject{{"1", level * 500}, {"2", level * 400}}},
            };
        }
        buildings[std::to_string(type)] = JsonObject{{"levels", levels}};
    }
    return buildings;
}

struct Query {
    std::int32_t type, level;
};

// The fixed seed gives both benchmarks the same sequence. Braces evaluate left to right, so the
// type is drawn before the level.
std::vector<Query> Queries() {
    std::mt19937 random(3);
    std::uniform_int_distribution<std::int32_t> type(1, kTypes), level(1, kLevels);
    std::vector<Query> queries(kQueries);
    for (auto& q : queries) q = {type(random), level(random)};
    return queries;
}

// The JSON tree read on every query: the type's object, the level's object, the key.
std::int64_t FromTree(const JsonNode& tree, const Query& q) {
    // if_contains yields null for an absent key and the result is dereferenced unchecked, so
    // queries must stay within the generated types and levels.
    const auto* type = tree.as_object().if_contains(std::to_string(q.type));
    const auto* level = type->as_object().at("levels").as_object().if_contains(std::to_string(q.level));
    const auto& l = level->as_object();
    return l.at("time").to_number<std::int64_t>() + l.at("capacity").to_number<std::int64_t>() +
           l.at("production").to_number<std::int64_t>() +
           l.at("buildings").as_object().at("1").to_number<std::int64_t>();
}

std::int64_t FromTable(const BuildRequirementsData& table, const Query& q) {
    const auto needed = table.GetBuildingsNeeded(q.type, q.level);
    // An absent building requirement adds 0; a present one must hold building 1.
    return table.GetTimeNeeded(q.type, q.level) + table.Level(q.type, q.level)->Capacity +
           table.GetProduction(q.type, q.level) + (needed ? needed->at(1) : 0);
}

void BM_LevelQueriesParsedOnce(benchmark::State& state) {
    const JsonNode tree = Table();
    const BuildRequirementsData table(tree);
    // Static state, set before the first table query. FromTree reads only its arguments, so the
    // other benchmark doesn't set it.
    Game::constructionMaxLevel = kLevels;
    const auto queries = Queries();
    for (const auto& q : queries) {
        if (FromTable(table, q) != FromTree(tree, q)) throw std::logic_error("the look-ups disagree");
    }
    for (auto _ : state) {
        std::int64_t total = 0;
        for (const auto& q : queries) total += FromTable(table, q);
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * kQueries);
}

void BM_LevelQueriesFromTheJsonTree(benchmark::State& state) {
    const JsonNode tree = Table();
    const auto queries = Queries();
    for (auto _ : state) {
        std::int64_t total = 0;
        for (const auto& q : queries) total += FromTree(tree, q);
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * kQueries);
}

BENCHMARK(BM_LevelQueriesParsedOnce)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelQueriesFromTheJsonTree)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bluegray

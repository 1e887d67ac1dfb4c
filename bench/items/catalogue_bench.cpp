// Building a 5,000-item catalogue from its configuration text against a bare parse of the same
// text. Reports both times and their ratio (parse and build / parse alone, lower is better) as
// counters; the catalogue should stay within a small factor of the parse.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "../stopwatch.hpp"
#include "items/model/items_handler.hpp"

namespace bluegray {
namespace {

using bench::SecondsSince;
using bench::SteadyClock;

// Shaped like a production catalogue: mostly speed-ups, boosts, resources and chests, each chest
// holding a few of the items before it.
std::string GenerateCatalogue(int count) {
    const char* const shapes[] = {
        R"({"category":"speedUp","seconds":3600,"type":"research","rarity":2,"weight":1})",
        R"({"category":"troopAttackBooster","seconds":7200,"bonusValue":20,"weight":1,"rarity":3})",
        R"({"category":"resources","resourceType":4,"quantity":25000,"rarity":1})",
        R"({"category":"teleport","type":"advanced","weight":5})",
        R"({"category":"token","type":"shop","event":"halloween","tokenRarity":"common"})",
        R"({"category":"commanderTalentParts","amount":4,"icon":12,"obtain":["shop","tavern"],"convert":7})",
        R"({"category":"vanityAvatar","side":2,"id":"624"})",
        R"({"category":"lordXp","amount":5000})",
    };
    std::string doc = "{";
    for (int i = 1; i <= count; ++i) {
        if (i > 1) doc += ',';
        doc += '"' + std::to_string(i) + "\":";
        if (i % 10 == 0) {
            doc += R"({"category":"chest","type":"resourcesPack2","gameItems":[)";
            for (int k = 1; k <= 4; ++k) {
                if (k > 1) doc += ',';
                doc += R"({"id":)" + std::to_string(i - k) + R"(,"amount":)" + std::to_string(k) + "}";
            }
            doc += "]}";
        } else {
            doc += shapes[i % std::size(shapes)];
        }
    }
    return doc + "}";
}

void BM_CatalogueAgainstBareParse(benchmark::State& state) {
    const std::string text = GenerateCatalogue(5000);
    ItemsHandler items;
    double parseTotal = 0;
    double buildTotal = 0;
    for (auto _ : state) {
        auto start = SteadyClock::now();
        JsonNode bare = boost::json::parse(text);
        parseTotal += SecondsSince(start);
        benchmark::DoNotOptimize(bare);

        start = SteadyClock::now();
        const JsonNode document = boost::json::parse(text);
        const auto skipped = items.ItemDetails(document);
        const double buildTime = SecondsSince(start);
        buildTotal += buildTime;
        if (!skipped.empty() || items.AllItemsDictCount() != 5000)
            state.SkipWithError("the catalogue did not load whole");
        state.SetIterationTime(buildTime);
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["items"] = static_cast<double>(items.AllItemsDictCount());
    state.counters["parse_ms"] = parseTotal * 1e3 / iterations;
    state.counters["parse_and_build_ms"] = buildTotal * 1e3 / iterations;
    state.counters["ratio"] = buildTotal / parseTotal;
}
BENCHMARK(BM_CatalogueAgainstBareParse)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
}  // namespace bluegray

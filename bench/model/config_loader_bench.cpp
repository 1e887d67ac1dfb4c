// The configuration table loader on generated configurations of 5, 10, 20 and 40 MB of JSON against
// a bare parse of the same text. The client's path: the text decoded into a document of its own
// memory, the tables loaded from it (pointing into it), and everything released again (the tables
// and the document); the baseline: boost::json::parse and the release of its tree. Reports both
// times and their ratio (client / bare parse, lower is better) as counters.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "../config_generator.hpp"
#include "../stopwatch.hpp"
#include "../temp_settings.hpp"
#include "model/config/game_config_loader.hpp"
#include "model/state/game.hpp"
#include "platform/json/json_decoder.hpp"
#include "platform/store/settings.hpp"

namespace bluegray {
namespace {

using bench::SecondsSince;
using bench::SteadyClock;

using bench::TempSettings;

void BM_ConfigLoaderAgainstBareParse(benchmark::State& state) {
    const double megabytes = static_cast<double>(state.range(0));
    const std::string text = bench::GenerateConfiguration(megabytes / 25.0);
    TempSettings settings;
    double parseTotal = 0;
    double loadTotal = 0;
    for (auto _ : state) {
        auto start = SteadyClock::now();
        {
            JsonNode bare = boost::json::parse(text);
            benchmark::DoNotOptimize(bare);
        }
        parseTotal += SecondsSince(start);

        auto game = std::make_unique<Game>();
        start = SteadyClock::now();
        {
            boost::system::error_code ec;
            const ConfigDocument document = ConfigDocument::FromText(text, ec);
            const auto failed = GameConfigLoader(*game, settings.Get()).LoadDataFromConfig(document);
            if (ec || !failed.empty()) state.SkipWithError("the generated configuration did not load");
            game.reset();  // the tables
        }
        const double loadTime = SecondsSince(start);
        loadTotal += loadTime;
        state.SetIterationTime(loadTime);
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["MB"] = static_cast<double>(text.size()) / 1e6;
    state.counters["parse_ms"] = parseTotal * 1e3 / iterations;
    state.counters["parse_load_release_ms"] = loadTotal * 1e3 / iterations;
    state.counters["ratio"] = loadTotal / parseTotal;
}
BENCHMARK(BM_ConfigLoaderAgainstBareParse)
    ->Arg(5)
    ->Arg(10)
    ->Arg(20)
    ->Arg(40)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace
}  // namespace bluegray

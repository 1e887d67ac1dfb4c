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

#include "model/config/game_config_loader.hpp"
#include "platform/json/json_decoder.hpp"
#include "model/state/game.hpp"
#include "platform/store/settings.hpp"

namespace bluegray {
namespace {

using SteadyClock = std::chrono::steady_clock;

double SecondsSince(SteadyClock::time_point from) {
    return std::chrono::duration<double>(SteadyClock::now() - from).count();
}

// Members of `count` objects keyed "0".."count-1", each made by `item(i)`.
template <typename Item>
std::string ObjectOf(int count, Item item) {
    std::string out = "{";
    for (int i = 0; i < count; ++i) {
        if (i) out += ',';
        out += '"' + std::to_string(i) + "\":" + item(i);
    }
    return out + "}";
}

template <typename Item>
std::string ArrayOf(int count, Item item) {
    std::string out = "[";
    for (int i = 0; i < count; ++i) {
        if (i) out += ',';
        out += item(i);
    }
    return out + "]";
}

std::string Number(int i) { return std::to_string(i); }

// Shaped like a production document: a large item catalogue and store, level tables for every
// building and research, and the smaller tables of every other domain. `scale` 1 gives about 25 MB.
std::string GenerateConfiguration(double scale) {
    const auto n = [scale](int count) { return std::max(1, static_cast<int>(count * scale)); };
    const auto item = [](int i) {
        return R"({"id":)" + Number(i) + R"(,"name":"item_)" + Number(i) +
               R"(","category":2,"gold":150,"rarity":3,"stack":true,"bonuses":{"12":5,"14":10},)"
               R"("description":"Gives resources to the city when it is used from the inventory","icon":"item_icon"})";
    };
    const auto level = [](int i) {
        return R"({"time":)" + Number(60 * i) +
               R"(,"totalPower":1200,"capacity":{"1":5000,"2":5000},"requirements":{"items":[{"id":4,"amount":2}],)"
               R"("buildings":{"1":3},"resources":{"1":1000,"2":800,"3":600}},"bonuses":{"7":2}})";
    };
    const auto levels = [&](int) { return R"({"canDemolish":true,"levels":)" + ObjectOf(40, level) + "}"; };
    std::string doc = "{";
    doc += R"("gameItems":)" + ObjectOf(n(60000), item);
    doc += R"(,"storeItems":)" + ObjectOf(n(20000), item);
    doc += R"(,"storePacks":)" + ObjectOf(n(8000), [](int i) {
        return R"({"internalId":)" + Number(i) +
               R"(,"bundleName":"bundle","specialTitle":"Pack","gold":1200,"items":[{"id":1,"amount":3},{"id":2,"amount":1}]})";
    });
    doc += R"(,"storePacksExternalIds":)" + ArrayOf(n(8000), [](int i) {
        return R"({"android":"com.example.pack)" + Number(i) + R"(","internalId":)" + Number(i) + "}";
    });
    doc += R"(,"buildings":)" + ObjectOf(17, levels);
    doc += R"(,"researches":)" + ObjectOf(71, levels);
    doc += R"(,"allianceResearches":)" + ObjectOf(n(300), levels);
    doc += R"(,"heroEquipment":)" + ObjectOf(20, [&](int) { return ObjectOf(n(200), item); });
    doc += R"(,"supplies":)" + ObjectOf(n(2000), item);
    doc += R"(,"chapters":)" + ObjectOf(n(200), [&](int) { return R"({"tasks":)" + ArrayOf(20, item) + "}"; });
    doc += R"(,"vipLevels":)" + ObjectOf(20, item);
    doc += R"(,"troops":)" + ArrayOf(64, item);
    doc += R"(,"wonders":)" + ArrayOf(50, item);
    doc += R"(,"wonderTilesPerKingdomType":)" + ObjectOf(4, [&](int) { return ArrayOf(n(2000), item); });
    doc += R"(,"conversionPath":)" + ObjectOf(30, item);
    doc += R"(,"landmarkTypes":)" + ObjectOf(200, [](int i) {
        return R"({"bonusId":)" + Number(i) + R"(,"bonusValue":5})";
    });
    doc += R"(,"attackableResourceTiles":)" + ObjectOf(11, [](int) { return ObjectOf(30, [](int) { return "true"; }); });
    doc += R"(,"disabledTrackingActions":)" + ArrayOf(100, [](int i) { return "\"metric" + Number(i) + "\""; });
    doc += R"(,"resourceCenter":{"stone":)" + ObjectOf(30, item) + "}";
    doc += R"(,"rateMyAppVersion":7,"connectivityPriority":1,"landmarkRadius":9})";
    return doc;
}

class TempSettings {
public:
    TempSettings() {
        std::string pattern = (std::filesystem::temp_directory_path() / "bluegray-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        dir_ = pattern;
        settings_ = std::make_unique<Settings>(dir_ / "settings.db");
    }
    ~TempSettings() {
        settings_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    Settings& Get() { return *settings_; }

private:
    std::filesystem::path dir_;
    std::unique_ptr<Settings> settings_;
};

void BM_ConfigLoaderAgainstBareParse(benchmark::State& state) {
    const double megabytes = static_cast<double>(state.range(0));
    const std::string text = GenerateConfiguration(megabytes / 25.0);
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
            JsonDecoder decoder;
            auto document = std::make_shared<const JsonNode>(decoder.Decode(text));
            const auto failed = GameConfigLoader(*game, settings.Get()).LoadDataFromConfig(std::move(document));
            if (!failed.empty()) state.SkipWithError("the generated configuration did not load");
            game.reset();  // the tables, and with them the document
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
BENCHMARK(BM_ConfigLoaderAgainstBareParse)->Arg(5)->Arg(10)->Arg(20)->Arg(40)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace bluegray

// A board's reply of 1,000 and 10,000 rows: parsed alone, and parsed and turned into ranking rows
// (the rows' share of the time is the difference). The referral gold of each of 100 castle levels
// from a table of 30 levels: the table sorted by distance on every call beside the single pass that
// keeps the nearest level (both give the same gold, checked first).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "model/config/convert_json.hpp"
#include "model/state/game.hpp"
#include "model/state/referral_gold.hpp"
#include "profile/rankings/rankings_data.hpp"

namespace bluegray {
namespace {

std::string BoardReply(int rows) {
    std::string text = R"({"rows":[)";
    for (int i = 0; i < rows; ++i) {
        if (i > 0) text += ",";
        text += R"({"rank":)" + std::to_string(i + 1) + R"(,"id":)" + std::to_string(5000 + i) +
                R"(,"name":"Player )" + std::to_string(i) + R"(","value":)" +
                std::to_string(9000000 - i * 7) +
                R"(,"avatarId":3,"countryCode":"DE","allianceAcronym":"BGR","allianceId":77,"side":1})";
    }
    return text + "]}";
}

void BM_BoardParseOnly(benchmark::State& state) {
    const std::string reply = BoardReply(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(boost::json::parse(reply));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BoardParseOnly)->Arg(1000)->Arg(10000);

void BM_BoardParseAndRows(benchmark::State& state) {
    const std::string reply = BoardReply(static_cast<int>(state.range(0)));
    const rankings::Viewer viewer{5007, 0};
    if (rankings::BoardRows(boost::json::parse(reply), "playersByPower", viewer).size() !=
        static_cast<std::size_t>(state.range(0)))
        throw std::logic_error("rows were lost");
    for (auto _ : state) {
        const JsonNode parsed = boost::json::parse(reply);
        benchmark::DoNotOptimize(rankings::BoardRows(parsed, "playersByPower", viewer));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BoardParseAndRows)->Arg(1000)->Arg(10000);

void FillRewardTable(Game& game) {
    for (std::uint32_t level = 1; level <= 30; ++level)
        game.ReferralRewards[level * 3] = std::make_shared<JsonNode>(JsonObject{{"gold", level * 50}});
}

// The table ordered by distance (lower level first on a tie) on every call.
std::uint32_t GoldBySorting(const Game& game, std::int32_t level) {
    std::vector<std::pair<std::uint32_t, const JsonNode*>> entries;
    for (const auto& [key, node] : game.ReferralRewards) entries.emplace_back(key, node.get());
    std::stable_sort(entries.begin(), entries.end(), [level](const auto& a, const auto& b) {
        const auto da = std::abs(static_cast<std::int64_t>(a.first) - level);
        const auto db = std::abs(static_cast<std::int64_t>(b.first) - level);
        return da != db ? da < db : a.first < b.first;
    });
    if (entries.empty()) return 0;
    return ConvertJson::ToUInt32(&entries.front().second->as_object().at("gold"));
}

template <bool Sorting>
void BM_ReferralGoldOverLevels(benchmark::State& state) {
    Game game;
    FillRewardTable(game);
    for (std::int32_t level = 1; level <= 100; ++level) {
        if (GoldBySorting(game, level) != GetReferalGoldForLevel(game, level))
            throw std::logic_error("the lookups disagree at level " + std::to_string(level));
    }
    for (auto _ : state) {
        std::uint64_t total = 0;
        for (std::int32_t level = 1; level <= 100; ++level)
            total += Sorting ? GoldBySorting(game, level) : GetReferalGoldForLevel(game, level);
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_ReferralGoldOverLevels<true>)->Name("BM_ReferralGoldOverLevels/SortPerCall");
BENCHMARK(BM_ReferralGoldOverLevels<false>)->Name("BM_ReferralGoldOverLevels/NearestInOnePass");

}  // namespace
}  // namespace bluegray

// The player's total troops over 5 tiers by 4 types with 100 marches out: each count read from the
// marches' JSON troop objects by tier and type text, as the counting functions do, beside the same
// counts parsed once into fixed arrays. Both sums are checked to agree before timing.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <vector>

#include "foundation/engine/ports.hpp"
#include "military/ports/military_marches_port.hpp"
#include "military/troops/troop_counts.hpp"
#include "model/state/game.hpp"

namespace bluegray::military {
namespace {

constexpr int kMarches = 100;
constexpr int kTiers = 5;

// Builds one troop object in the shape the counting functions read: tier text, then type text,
// then a count. The counts depend on the seed alone, so each run sees the same data: seed 0, tier
// 1, type 1 gives 0 + 13 + 1 = 14, and seed 1000, tier 5, type 4 gives 7069 % 500 = 69.
JsonNode TroopObject(int seed) {
    JsonObject tiers;
    for (int tier = 1; tier <= kTiers; ++tier) {
        JsonObject types;
        for (int type = 1; type <= 4; ++type)
            types[std::to_string(type)] = (seed * 7 + tier * 13 + type) % 500;
        tiers[std::to_string(tier)] = std::move(types);
    }
    return tiers;
}

struct Marches final : MilitaryMarchesPort {
    std::vector<JsonNode> troops;
    // Hands out pointers into troops, so they hold only while that vector is neither changed nor
    // destroyed.
    std::vector<const JsonNode*> MarchAndGatheringTroops() const override {
        std::vector<const JsonNode*> out;
        out.reserve(troops.size());
        for (const auto& t : troops) out.push_back(&t);
        return out;
    }
};

using Counts = std::array<std::array<std::int32_t, 5>, kTiers + 1>;

Counts Parse(const JsonNode& troops) {
    // Tiers and types count from 1 and index the arrays directly; row 0 and column 0 stay zero and
    // are never summed.
    Counts counts{};
    for (std::uint32_t tier = 1; tier <= kTiers; ++tier) {
        for (std::uint32_t type = 1; type <= 4; ++type)
            counts[tier][type] = TroopCounts::GetTroopsFromJson(&troops, tier, type);
    }
    return counts;
}

// One home object, one of injured troops and 100 marches, each also parsed, so parsed holds 102
// arrays of 20 used counts.
struct Scene {
    Scene() {
        game.MaxTroopsTierLevel = kTiers;
        game.UserTroopsJson = std::make_shared<JsonNode>(TroopObject(1000));
        game.m_UserInjuredTroops = std::make_shared<JsonNode>(TroopObject(2000));
        for (int i = 0; i < kMarches; ++i) marches.troops.push_back(TroopObject(i));
        Ports::Provide<MilitaryMarchesPort>(marches);
        parsed.push_back(Parse(*game.UserTroopsJson));
        parsed.push_back(Parse(*game.m_UserInjuredTroops));
        for (const auto& m : marches.troops) parsed.push_back(Parse(m));
    }
    // The port was given this object's own member, so the registration must end before the member
    // does.
    ~Scene() { Ports::Withdraw<MilitaryMarchesPort>(marches); }
    std::int64_t ParsedTotal() const {
        std::int64_t total = 0;
        for (const Counts& counts : parsed) {
            for (std::uint32_t tier = 1; tier <= kTiers; ++tier) {
                for (std::uint32_t type = 1; type <= 4; ++type) total += counts[tier][type];
            }
        }
        return total;
    }
    Game game;
    Marches marches;
    std::vector<Counts> parsed;
};

void BM_TotalTroopsFromJson(benchmark::State& state) {
    Scene scene;
    const TroopCounts counts(scene.game);
    // The totals agree only if the call counts home, injured and marching troops alike; on a
    // difference the function returns before anything is timed.
    if (counts.CalculateTotalTroops(false) != scene.ParsedTotal()) {
        state.SkipWithError("the two totals differ");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(counts.CalculateTotalTroops(false));
}

void BM_TotalTroopsFromParsedArrays(benchmark::State& state) {
    Scene scene;
    // The parsing was done in the Scene constructor, so this times just the 2,040 additions.
    for (auto _ : state) benchmark::DoNotOptimize(scene.ParsedTotal());
}

BENCHMARK(BM_TotalTroopsFromJson)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TotalTroopsFromParsedArrays)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bluegray::military

// The 90 bonus values that the player's buff list asks for, each summed from every source (the
// server's object, alliance research, the mayor's and the defender's talents and equipment, the
// lord's skills, event-wide buffs), against a memo per (type, commander) that a push or an
// equipment change would empty. The memo is the baseline the direct sums are weighed against; its
// "stale" counter shows what it answers after a source it does not watch changed (an alliance
// research level), where the direct sums follow at once.
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "foundation/engine/ports.hpp"
#include "model/items/bonuses.hpp"
#include "model/ports/commander_bonuses_port.hpp"
#include "model/ports/global_buffs_port.hpp"
#include "model/state/game.hpp"

namespace bluegray {

// The commanders subsystem's commander, which this binary does not link: the bonuses only tell
// commanders apart by address.
class Commander {};

namespace {

using Type = Bonuses::Type;

// Commanders shaped like a late game: 40 talents, 6 equipment items and 4 supplies each carrying
// two bonuses, and 30 skills, each a list the sums walk through.
class BenchCommanders final : public CommanderBonusesPort {
  public:
    struct Sources {
        std::vector<std::pair<std::int32_t, float>> bonuses;  // talents, equipment and supplies
        std::vector<std::pair<std::int32_t, float>> skills;   // skill equivalents
    };
    BenchCommanders() {
        for (Commander* commander : {&mayor, &defender}) {
            Sources& sources = table[commander];
            for (int i = 0; i < 40 + 2 * 10; ++i)
                sources.bonuses.emplace_back((i * 7) % 92, 0.5f + static_cast<float>(i % 5));
            for (int i = 0; i < 30; ++i)
                sources.skills.emplace_back((i * 11) % 92, 1.0f + static_cast<float>(i % 3));
        }
        for (int i = 0; i < 30; ++i) table[nullptr].skills.emplace_back((i * 13) % 92, 2.0f);
        Ports::Provide<CommanderBonusesPort>(*this);
    }
    ~BenchCommanders() override { Ports::Withdraw<CommanderBonusesPort>(*this); }

    const Commander* GetMayor() const override { return &mayor; }
    const Commander* GetDefender() const override { return &defender; }
    float GetBonusEquivalentValue(const Commander* commander, std::int32_t type) const override {
        return Sum(table.at(commander).skills, type);
    }
    float GetCommanderBonusValue(const Commander& commander, std::int32_t type) const override {
        return Sum(table.at(&commander).bonuses, type);
    }

    Commander mayor, defender;

  private:
    static float Sum(const std::vector<std::pair<std::int32_t, float>>& list, std::int32_t type) {
        float total = 0;
        for (const auto& [bonusType, value] : list) {
            if (bonusType == type) total += value;
        }
        return total;
    }
    std::map<const Commander*, Sources> table;
};

class BenchBuffs final : public GlobalBuffsPort {
  public:
    BenchBuffs() { Ports::Provide<GlobalBuffsPort>(*this); }
    ~BenchBuffs() override { Ports::Withdraw<GlobalBuffsPort>(*this); }
    bool CanUseGlobalBuffs() const override { return true; }
    std::vector<Buff> GlobalBuffs() const override {
        return {{"marchSpeedBuff", 9, 10}, {"hospitalCapacityBuff", 62, 20}, {"prisonCapacityBuff", 68, 30}};
    }
};

// The memo: a total per (type, commander), emptied by a push or an equipment change.
class BonusMemo {
  public:
    float Get(const Bonuses& bonuses, Type type, const Commander* commander) {
        const auto key = std::make_pair(static_cast<std::int32_t>(type), commander);
        const auto found = values_.find(key);
        if (found != values_.end()) return found->second;
        const float value = bonuses.GetBonusValue(type, true);
        values_.emplace(key, value);
        return value;
    }
    void Invalidate() { values_.clear(); }

  private:
    std::map<std::pair<std::int32_t, const Commander*>, float> values_;
};

struct World {
    World() {
        Game& game = Game::Instance();
        game.m_User = std::make_shared<User>();
        game.m_User->AllianceId = 7;
        for (std::int32_t type = 0; type < 92; type += 3) game.AllianceBonuses[type] = type % 7;
        std::string object = "{";
        for (std::int32_t type = 0; type <= 91; ++type) {
            if (type > 0) object += ',';
            object += '"' + std::to_string(type) + "\":" + std::to_string(type % 13);
        }
        Bonuses::Publish(std::make_shared<const Bonuses>(boost::json::parse(object + "}")));
    }
    ~World() {
        Game::Instance().m_User = nullptr;
        Game::Instance().AllianceBonuses.clear();
        Bonuses::Publish(nullptr);
    }
    BenchCommanders commanders;
    BenchBuffs buffs;
};

float DirectWindow() {
    const auto bonuses = Bonuses::Current();
    float total = 0;
    for (const Type type : Bonuses::AllTypes()) total += bonuses->GetBonusValue(type, true);
    return total;
}

float MemoWindow(BonusMemo& memo) {
    const auto bonuses = Bonuses::Current();
    float total = 0;
    for (const Type type : Bonuses::AllTypes()) total += memo.Get(*bonuses, type, nullptr);
    return total;
}

double MicrosecondsPerWindow(const std::function<void()>& window, int windows) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < windows; ++i) window();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() /
           windows;
}

void BM_BuffsWindowAgainstAMemo(benchmark::State& state) {
    World world;
    BonusMemo memo;
    constexpr int kWindows = 1000;
    double direct = 0, warm = 0, cold = 0;
    for (auto _ : state) {
        const double window =
            MicrosecondsPerWindow([] { benchmark::DoNotOptimize(DirectWindow()); }, kWindows);
        direct += window;
        MemoWindow(memo);
        warm += MicrosecondsPerWindow([&] { benchmark::DoNotOptimize(MemoWindow(memo)); }, kWindows);
        cold += MicrosecondsPerWindow(
            [&] {
                memo.Invalidate();
                benchmark::DoNotOptimize(MemoWindow(memo));
            },
            kWindows);
        state.SetIterationTime(window * 1e-6);
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["values"] = static_cast<double>(Bonuses::AllTypes().size());
    state.counters["direct_us"] = direct / iterations;
    state.counters["memo_warm_us"] = warm / iterations;
    state.counters["memo_after_push_us"] = cold / iterations;
    memo.Invalidate();
    state.counters["same_numbers"] = DirectWindow() == MemoWindow(memo) ? 1 : 0;
    // An alliance research level changes: the sums follow, the memo (emptied only by pushes and
    // equipment changes) does not.
    Game::Instance().AllianceBonuses[9] += 5;
    state.counters["memo_stale_after_research"] = DirectWindow() != MemoWindow(memo) ? 1 : 0;
}
BENCHMARK(BM_BuffsWindowAgainstAMemo)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(20);

}  // namespace
}  // namespace bluegray

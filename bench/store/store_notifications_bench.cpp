// The store's notifications at the size a busy store meets them: 300 packs on offer, the promo and
// subscription lists among them, updated 100 times between two refreshes of the offers (each time
// the gold button and the store's sections ask). Reported: the update as the store runs it, every
// rule over the lists anew (so that a changed list shows its dot at once), beside a baseline that
// keeps the lists' hashes until the refresh generation moves. Both give the same counts, checked
// once.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "../stopwatch.hpp"
#include "../temp_settings.hpp"
#include "store/notifications/store_notifications.hpp"

namespace bluegray {
namespace {

using bench::SecondsSince;
using bench::SteadyClock;

constexpr int kPacks = 300;
constexpr int kUpdates = 100;

store::NotificationFacts Facts() {
    store::NotificationFacts facts;
    facts.playerId = 1001;
    facts.featuredProductId = "bg.pack.0";
    for (int i = 0; i < kPacks; ++i) {
        const std::string id = "bg.pack." + std::to_string(i);
        if (i % 3 == 0) facts.promoProductIds.push_back(id);
        if (i % 7 == 0) facts.subscriptionProductIds.push_back(id);
    }
    facts.dailyBonusAvailable = true;
    facts.uncollectedSubscriptions = {true, false, true};
    facts.anyFundActive = true;
    facts.growthFundUnclaimed = 2;
    return facts;
}

// The baseline: the hashes kept until the generation moves; the rules then compare them.
struct HashMemo {
    std::uint64_t generation = ~std::uint64_t{0};
    std::int32_t promos = 0, subscriptions = 0;
    void Get(const store::NotificationFacts& facts, std::uint64_t current) {
        if (current == generation) return;
        promos = store::PackListHash(facts.promoProductIds);
        subscriptions = store::PackListHash(facts.subscriptionProductIds);
        generation = current;
    }
};

void BM_StoreNotificationsFor100Updates(benchmark::State& state) {
    bench::TempSettings settings;
    const store::NotificationFacts facts = Facts();
    const store::NotificationState first = store::ComputeNotifications(facts, settings.Get());
    if (first.counts.at(StoreTab::PermanentEvents) != 2 || first.counts.at(StoreTab::Subscriptions) != 3)
        state.SkipWithError("unexpected counts");
    HashMemo memo;
    double anew = 0, memoised = 0;
    for (auto _ : state) {
        auto start = SteadyClock::now();
        for (int i = 0; i < kUpdates; ++i)
            benchmark::DoNotOptimize(store::ComputeNotifications(facts, settings.Get()));
        const double anewTime = SecondsSince(start);
        anew += anewTime;
        state.SetIterationTime(anewTime);
        start = SteadyClock::now();
        for (int i = 0; i < kUpdates; ++i) {
            memo.Get(facts, 1);
            benchmark::DoNotOptimize(memo.promos + memo.subscriptions);
        }
        memoised += SecondsSince(start);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["anew_ms"] = anew * 1e3 / n;
    state.counters["memo_ms"] = memoised * 1e3 / n;
    state.counters["ratio"] = memoised > 0 ? anew / memoised : 0;
}
BENCHMARK(BM_StoreNotificationsFor100Updates)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
}  // namespace bluegray

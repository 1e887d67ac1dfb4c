// The store window's section lists at the size a busy store meets them: 300 packs on offer over the
// sections, prepared 100 times between two refreshes (each time the window and the notifications
// ask). Reported: the preparation as the store does it, every time anew (so that a pack bought in
// the meantime drops out at once), beside a baseline that keeps the lists until the refresh
// generation or a pack's availability changes. Both must give the same lists, checked once.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../stopwatch.hpp"
#include "model/state/store_records.hpp"
#include "platform/reactive/subscription.hpp"
#include "store/manager/store_pack_refresh.hpp"

namespace bluegray {
namespace {

using bench::SecondsSince;
using bench::SteadyClock;
using store::StorePackRefresh;
using Packs = StorePackRefresh::Packs;
using Lists = std::map<StoreSection, Packs>;

constexpr int kPacks = 300;
constexpr int kPreparations = 100;

Packs Offered() {
    Packs packs;
    for (int i = 0; i < kPacks; ++i) {
        auto pack = std::make_shared<IAPStoreProduct>();
        pack->ProductBackEndId = std::to_string(i);
        pack->ProductId = "bg.pack." + std::to_string(i);
        pack->StoreSection = static_cast<StoreSection>(i % 10);
        pack->Position = (i * 13) % 50;
        pack->TierType = i % 4;
        pack->IsFeatured = i % 37 == 0;
        pack->IsHidden = i % 29 == 0;
        packs.push_back(std::move(pack));
    }
    return packs;
}

// The baseline: the lists kept until the refresh generation moves or a pack's availability changes.
struct ListsMemo {
    std::uint64_t generation = ~std::uint64_t{0};
    bool stale = true;
    Lists lists;
    std::shared_ptr<IAPStoreProduct> featured;
    Subscription availability =
        IAPStoreProduct::offerStatusChanged.Subscribe([this](const std::string&) { stale = true; });
    const Lists& Get(const Packs& offered, std::uint64_t current) {
        if (stale || current != generation) {
            lists = StorePackRefresh::SectionLists(offered, featured);
            generation = current;
            stale = false;
        }
        return lists;
    }
};

void BM_PreparePackDataFor100Updates(benchmark::State& state) {
    const Packs offered = Offered();
    const std::uint64_t generation = 1;
    ListsMemo memo;
    std::shared_ptr<IAPStoreProduct> featured;
    if (memo.Get(offered, generation) != StorePackRefresh::SectionLists(offered, featured))
        state.SkipWithError("the lists differ");

    double anew = 0, memoised = 0;
    for (auto _ : state) {
        auto start = SteadyClock::now();
        for (int i = 0; i < kPreparations; ++i)
            benchmark::DoNotOptimize(StorePackRefresh::SectionLists(offered, featured));
        const double anewTime = SecondsSince(start);
        anew += anewTime;
        state.SetIterationTime(anewTime);
        start = SteadyClock::now();
        for (int i = 0; i < kPreparations; ++i) benchmark::DoNotOptimize(memo.Get(offered, generation));
        memoised += SecondsSince(start);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["anew_ms"] = anew * 1e3 / n;
    state.counters["memo_ms"] = memoised * 1e3 / n;
    state.counters["ratio"] = anew / memoised;
}
BENCHMARK(BM_PreparePackDataFor100Updates)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
}  // namespace bluegray

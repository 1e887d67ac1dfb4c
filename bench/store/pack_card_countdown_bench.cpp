// A store pack card's countdown over 10,000 one-second ticks of real time: the card filled with a
// pack that ends in five hours, its time-left text rewritten each second. Beside it the same
// frames with the card filled with a pack whose time has run out (no countdown starts), so that
// the difference is what the tick costs. Reported: heap allocations per tick (goal: none once the
// first tick has sized the text) and the time per tick.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "../engine_seconds.hpp"
#include "model/state/store_records.hpp"
#include "platform/clock/clock.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "store/ui/cards/ui_component_store_pack.hpp"

namespace bluegray {
namespace {

constexpr int kTicks = 10'000;

// Runs `kTicks` one-second frames with a card filled with a pack ending `endsIn` from the start.
void RunTicks(benchmark::State& state, std::chrono::seconds endsIn) {
    bench::TimeCountdownSeconds(state, "Canvas", kTicks, endsIn.count() > 0, [endsIn](SceneObject& canvas) {
        UIComponentStorePack* card = UIComponentStorePack::Build(canvas, "Card", 0);
        auto pack = std::make_shared<IAPStoreProduct>();
        pack->ProductId = "bg.promo.spring";
        pack->ProductBackEndId = "20";
        pack->SetPrice("$4.99");
        pack->HasTimer = true;
        pack->EndDate = Clock::ServerNow() + endsIn;
        card->SetProduct(pack);
        return card->_timeLeft.Get();
    });
}
void BM_StorePackCardCountdownTick(benchmark::State& state) {
    RunTicks(state, std::chrono::hours(5));
}
BENCHMARK(BM_StorePackCardCountdownTick)->Unit(benchmark::kMillisecond)->Iterations(3);

// Baseline: the same frames with a pack whose time has run out (the card starts no countdown).
void BM_StorePackCardEndedPackFrames(benchmark::State& state) {
    RunTicks(state, std::chrono::seconds(-1));
}
BENCHMARK(BM_StorePackCardEndedPackFrames)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace bluegray

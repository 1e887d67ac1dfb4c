// The trail store pack's countdown over 10,000 one-second ticks of real time: the overlay open on
// an offer that ends in five hours, its time-left text rewritten each second. Beside it the same
// frames with the overlay open on an offer whose countdown has ended, so that the difference is
// what the tick costs. Reported: heap allocations per tick (goal: none once the first tick has
// sized the text) and the time per tick.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "../engine_seconds.hpp"
#include "model/state/store_records.hpp"
#include "platform/clock/clock.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "trail/journey/veldtrek_store_pack.hpp"

namespace bluegray::ZOLT::Veldtrek {
namespace {

constexpr int kTicks = 10'000;

// Runs `kTicks` one-second frames with the pack open on an offer ending `endsIn` from the start.
void RunTicks(benchmark::State& state, std::chrono::seconds endsIn) {
    bench::TimeCountdownSeconds(
        state, "VT Canvas", kTicks, endsIn.count() > 0, [endsIn](SceneObject& canvas) {
            auto* pack = VeldtrekStorePack::Build(canvas)->GetComponent<VeldtrekStorePack>();
            auto product = std::make_shared<IAPStoreProduct>();
            product->ProductId = "bg.trail.supplies";
            product->ProductBackEndId = "95";
            product->SetPrice("$3.99");
            product->ExpireTime = Clock::ServerNow() + endsIn;
            pack->_product = product;
            pack->Show();
            pack->SetPackData();
            return pack->_timeLeft.Get();
        });
}
void BM_PackCountdownTick(benchmark::State& state) {
    RunTicks(state, std::chrono::hours(5));
}
BENCHMARK(BM_PackCountdownTick)->Unit(benchmark::kMillisecond)->Iterations(3);

// Baseline: the same frames after the offer has ended (the countdown stopped at its first tick).
void BM_PackEndedOfferFrames(benchmark::State& state) {
    RunTicks(state, std::chrono::seconds(-1));
}
BENCHMARK(BM_PackEndedOfferFrames)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace bluegray::ZOLT::Veldtrek

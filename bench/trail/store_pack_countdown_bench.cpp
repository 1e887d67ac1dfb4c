// The trail store pack's countdown over 10,000 one-second ticks of real time: the overlay open on
// an offer that ends in five hours, its time-left text rewritten each second. Beside it the same
// frames with the overlay open on an offer whose countdown has ended, so that the difference is
// what the tick costs. Reported: heap allocations per tick (goal: none once the first tick has
// sized the text) and the time per tick.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "../engine_seconds.hpp"
#include "model/state/store_records.hpp"
#include "model/state/texts.hpp"
#include "platform/clock/clock.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/tween.hpp"
#include "trail/journey/veldtrek_store_pack.hpp"

namespace bluegray::ZOLT::Veldtrek {
namespace {

constexpr int kTicks = 10'000;

std::string BenchTerm(std::string_view key, bool) {
    if (key == "TimeLeft") return "Time left";
    return std::string(key);
}

// Runs `kTicks` one-second frames with the pack open on an offer ending `endsIn` from the start.
void RunTicks(benchmark::State& state, std::chrono::seconds endsIn) {
    texts::SetTermLookup(&BenchTerm);
    for (auto _ : state) {
        state.PauseTiming();
        ScopedTestClock clock(UtcDateTime(2026, 12, 28, 10));
        auto engine = std::make_unique<Engine>();
        SceneObject* canvas = SceneObject::Create("VT Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>()->FitScreen({1080, 1920});
        auto* pack = VeldtrekStorePack::Build(*canvas)->GetComponent<VeldtrekStorePack>();
        auto product = std::make_shared<IAPStoreProduct>();
        product->ProductId = "bg.trail.supplies";
        product->ProductBackEndId = "95";
        product->SetPrice("$3.99");
        product->ExpireTime = Clock::ServerNow() + endsIn;
        pack->_product = product;
        pack->Show();
        pack->SetPackData();
        engine->Step(1.0);
        const std::string first = pack->_timeLeft->text;
        bench::TimeEngineSeconds(state, clock, *engine, kTicks);
        const bool counting = endsIn.count() > 0;
        const bool wrote = pack->_timeLeft->text != first;
        engine.reset();
        TweenRunner::Instance().Clear();
        if (counting && !wrote) {
            state.SkipWithError("the countdown wrote nothing");
            break;
        }
        state.ResumeTiming();
    }
    texts::SetTermLookup({});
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

// The trail header's offer countdown, one tick a second: an engine second with the offer button
// counting down (the remaining time formatted into its label), beside the same second with no
// offer (what the frame costs alone) and a plain fmt format of the same text into a fixed buffer.
// Each reports its allocations per tick: the countdown should add none to the frame's own.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "../../tests/support/scoped_port.hpp"
#include "../allocation_counter.hpp"
#include "model/state/store_records.hpp"
#include "platform/clock/clock.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/tween.hpp"
#include "trail/journey/ui_component_promo_button.hpp"
#include "trail/model/game_data.hpp"
#include "ui/ports/store_port.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray::ZOLT::Veldtrek {
namespace {

// The store's reading of the trail's offer: one pack ending a thousand days on, so that every
// second of the run counts down a day-long text ("999d 23:59:59").
struct LongOffer final : StorePort {
    std::shared_ptr<IAPStoreProduct> offer = std::make_shared<IAPStoreProduct>();
    std::shared_ptr<IAPStoreProduct> ReadStorePack(const boost::json::value&) const override { return offer; }
};

void RunSeconds(benchmark::State& state, bool offered) {
    ScopedTestClock clock(UtcDateTime(2026, 12, 27, 12));
    LongOffer store;
    store.offer->ExpireTime = Clock::UtcNow() + std::chrono::hours(24 * 1000);
    testing::ScopedPort<StorePort> port{store};
    GameData& data = GameData::Instance();
    data.VeldStorePacks.clear();
    if (offered) data.VeldStorePacks.emplace_back(boost::json::object{{"id", 95}});
    {
        Engine engine;
        SceneObject* header = views::MakeRect("Header", nullptr, {1080, 200});
        SceneObject* button = UIComponentPromoButton::Build(*header);
        UIComponentPromoButton* promo = button->GetComponent<UIComponentPromoButton>();
        // As the trail does once its init data are in.
        promo->CheckForPromoButton();
        engine.Step(0.02);
        const Text* label = promo->_label.Get();
        const std::size_t before = bench::Allocations();
        std::int64_t ticks = 0;
        for (auto _ : state) {
            clock.Advance(std::chrono::seconds(1));
            engine.Step(1.0);
            benchmark::DoNotOptimize(label->text.data());
            ++ticks;
        }
        state.counters["allocsPerTick"] =
            ticks > 0 ? static_cast<double>(bench::Allocations() - before) / ticks : 0;
        if (offered && (!promo->IsShown() || label->text.empty()))
            state.SkipWithError(("the countdown did not run to the end: shown " +
                                 std::to_string(promo->IsShown()) + " text \"" + label->text + "\"")
                                    .c_str());
    }
    TweenRunner::Instance().Clear();
    data.VeldStorePacks.clear();
}

void BM_HeaderCountdownSecond(benchmark::State& state) {
    RunSeconds(state, true);
}
BENCHMARK(BM_HeaderCountdownSecond);

// Baseline: the same engine second with no offer, so no countdown.
void BM_EngineSecondWithoutOffer(benchmark::State& state) {
    RunSeconds(state, false);
}
BENCHMARK(BM_EngineSecondWithoutOffer);

// Baseline: the countdown's text of days, hours, minutes and seconds formatted by fmt into a fixed
// buffer, as a tick could at the least.
void BM_FmtCountdownBaseline(benchmark::State& state) {
    std::array<char, 32> buffer{};
    std::int64_t remaining = 1000 * 86400;
    const std::size_t before = bench::Allocations();
    std::int64_t ticks = 0;
    for (auto _ : state) {
        --remaining;
        const auto end =
            fmt::format_to_n(buffer.data(), buffer.size(), "{:02}d {:02}:{:02}:{:02}", remaining / 86400,
                             remaining / 3600 % 24, remaining / 60 % 60, remaining % 60);
        benchmark::DoNotOptimize(end.out);
        ++ticks;
    }
    state.counters["allocsPerTick"] =
        ticks > 0 ? static_cast<double>(bench::Allocations() - before) / ticks : 0;
}
BENCHMARK(BM_FmtCountdownBaseline);

}  // namespace
}  // namespace bluegray::ZOLT::Veldtrek

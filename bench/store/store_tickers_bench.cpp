// The one-second tickers of the VIP and the tavern over 10,000 ticks each: the tavern window's chest
// lines (the secret chest counting down, the mystery chest used up today), the city's tavern button
// counting down to its next free chest, the VIP window's active time and its daily chest counting
// down to the next day. Reported per ticker: heap allocations per tick (goal: none once the first
// tick has sized the labels) and the time per tick.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "../engine_seconds.hpp"
#include "model/state/game.hpp"
#include "model/state/tavern_state.hpp"
#include "model/state/texts.hpp"
#include "model/state/vip_state.hpp"
#include "platform/clock/clock.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/tween.hpp"
#include "store/tavern/ui_tavern_button.hpp"
#include "store/tavern/ui_window_tavern_new.hpp"
#include "store/vip/ui_vip_level_chest.hpp"
#include "store/vip/ui_window_vip.hpp"

namespace bluegray {
namespace {

constexpr int kTicks = 10'000;

// A chest that waits `seconds` for its next free opening, opened `claimed` of `daily` times today.
JsonObject Chest(const char* type, std::int64_t availableAt, int claimed, int daily) {
    return JsonObject{
        {"type", type}, {"availableAt", availableAt}, {"claimed", claimed}, {"dailyCount", daily}};
}

// The game as the tickers read it: both chests waiting for longer than the run, VIP active for
// longer than the run and today's chest collected.
void FillGame(Clock::TimePoint now) {
    Game& game = Game::Instance();
    const std::int64_t at = std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count();
    JsonArray chests;
    chests.push_back(Chest("Secret", at + 3 * kTicks, 1, 2));
    chests.push_back(Chest("Mystery", at + 3 * kTicks, 1, 1));
    game.TavernState = std::make_shared<TavernState>(JsonNode(chests));
    // The run starts on 28 December 2026 at 10:00 and lasts under three hours.
    JsonObject vip{{"level", 3},
                   {"points", 3500},
                   {"expireAt", "2026-12-30 00:00:00"},
                   {"lastChestCollectDay", "2026-12-28 00:00:00"}};
    game.VipState = std::make_shared<VIPState>(JsonNode(vip));
}

// The terms as a player reads them: the countdown's template has its "{TIME}".
std::string BenchTerm(std::string_view key, bool) {
    if (key == "TavernFreeChestsTimer") return "Next free chest in {TIME}";
    if (key == "VIPActiveTimeLeft") return "VIP active for";
    return std::string(key);
}

SceneObject* MakeCanvas() {
    SceneObject* canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>()->FitScreen({1080, 1920});
    return canvas;
}

// Runs `kTicks` one-second frames after `setUp` has started the ticker under test; reports the
// allocations and the time per tick, the first tick left out (it sizes the labels). `setUp` gives
// the label the ticker writes: a run whose label did not change is no run of the ticker.
template <typename SetUp>
void RunTicks(benchmark::State& state, SetUp setUp) {
    texts::SetTermLookup(&BenchTerm);
    for (auto _ : state) {
        state.PauseTiming();
        ScopedTestClock clock(UtcDateTime(2026, 12, 28, 10));
        auto engine = std::make_unique<Engine>();
        FillGame(Clock::ServerNow());
        const Text* watched = setUp(*MakeCanvas());
        clock.Advance(Clock::Ticks(10'000'000));
        engine->Step(1.0);
        const std::string first = watched != nullptr ? watched->text : std::string();
        bench::TimeEngineSeconds(state, clock, *engine, kTicks);
        const bool wrote = watched != nullptr && watched->text != first;
        engine.reset();
        TweenRunner::Instance().Clear();
        Game::Instance().TavernState.reset();
        Game::Instance().VipState.reset();
        if (!wrote) {
            state.SkipWithError("the ticker wrote nothing");
            break;
        }
        state.ResumeTiming();
    }
}

void BM_TavernWindowTicker(benchmark::State& state) {
    RunTicks(state, [](SceneObject& canvas) {
        SceneObject* root = UIWindowTavernNew::Build(canvas);
        root->SetActive(true);
        auto* window = root->GetComponent<UIWindowTavernNew>();
        window->ShowUIData();
        return window->_secret.Label.Get();
    });
}

void BM_TavernButtonTicker(benchmark::State& state) {
    RunTicks(state, [](SceneObject& canvas) {
        SceneObject* building = SceneObject::Create("Tavern", &canvas);
        building->AddComponent<RectTransform>();
        building->AddComponent<Image>();
        building->AddComponent<Button>();
        return UITavernButton::Attach(*building)->timer.Get();
    });
}

void BM_VipWindowTicker(benchmark::State& state) {
    RunTicks(state, [](SceneObject& canvas) {
        SceneObject* root = UIWindowVip::Build(canvas);
        root->SetActive(true);
        auto* window = root->GetComponent<UIWindowVip>();
        window->OnShow();
        return window->_activeVipLabel.Get();
    });
}

BENCHMARK(BM_TavernWindowTicker)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_TavernButtonTicker)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_VipWindowTicker)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace bluegray

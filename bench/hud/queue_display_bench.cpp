// The queue panel over ten minutes of play at 60 frames a second with 40 timers finishing one after
// another (every 15 seconds), beside the same run re-sorting the panel on every row's tick (the
// baseline). Counters per run: sorts, title passes, layouts, rows spawned and made, and heap
// allocations per frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../allocation_counter.hpp"
#include "hud/queues/queue_display_builder.hpp"
#include "hud/queues/queue_display_sources.hpp"
#include "hud/queues/ui_component_new_queue_display.hpp"
#include "platform/clock/clock.hpp"
#include "platform/loop/engine.hpp"
#include "platform/reactive/interval.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/store/settings.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/event_system.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/tween.hpp"

namespace bluegray {
namespace {

// Drives one panel through a simulated run twice, the only difference being an extra subscription
// that sorts on a one-second interval. Run installs fixed game answers and a scratch data folder,
// then builds a fresh engine, canvas and panel with the timer untimed. Only the frame loop is
// timed; the panel's counters are read before the engine is torn down, and the global state is put
// back at the end.
constexpr double kFrame = 1.0 / 60;
// Ten minutes of 60 seconds at 60 frames, so 36,000 steps.
constexpr int kFrames = 10 * 60 * 60;
constexpr int kTimers = 40;

// Constant answers keep the two runs comparable: nothing the panel asks here changes between
// frames.
struct Sources : QueueDisplaySources {
    bool BuildingsMaxLevelReached() const override { return false; }
    bool ResearchesMaxLevelReached() const override { return false; }
    std::optional<std::int32_t> GetBuildingTileId(std::int32_t) const override { return std::nullopt; }
    bool IsInAlliance() const override { return true; }
    bool CanShowVideoAd() const override { return false; }
    bool IsGameTutorialActive() const override { return false; }
    bool IsGameTutorialCompleted() const override { return true; }
    bool IsCityViewActive() const override { return true; }
    bool IsMapViewActive() const override { return false; }
    bool IsDsk() const override { return false; }
    bool IsPlayerReady() const override { return true; }
    bool GameLoaded() const override { return true; }
    bool HasPlayer() const override { return true; }
    void LogMetric(const std::string&, const JsonObject&) override {}
    bool HasInjuredTroops() const override { return false; }
    bool HasImprisonedTroops() const override { return false; }
};

// Timer i has 15 * (i + 1) seconds left: 15 for the first, 600 for the fortieth. With 40 timers
// none exceeds the total of 600 or the length of the run; a larger kTimers would break both. The
// kinds rotate, so timers that finish one after another differ in kind and each kind appears ten
// times.
std::shared_ptr<QueueTimer> Staggered(int i) {
    const int left = 15 * (i + 1);
    switch (i % 4) {
        case 0:
            return std::make_shared<DailyQuestTimer>(
                JsonNode(JsonObject{{"time_left", left}, {"real_time", 600}}));
        case 1:
            return std::make_shared<TrainTroopsTimer>(
                JsonNode(JsonObject{{"time_left", left}, {"real_time", 600}}));
        case 2:
            return std::make_shared<UpgradeHeroEquipmentTimer>(
                JsonNode(JsonObject{{"time_left", left}, {"real_time", 600}}));
        default:
            return std::make_shared<ResearchTimer>(left, 600);
    }
}

void Run(benchmark::State& state, bool sortEveryTick) {
    const auto folder = std::filesystem::temp_directory_path() / "bluegray-queue-bench";
    SetDataFolder(folder);
    Settings::ResetInstance();
    Sources sources;
    // Sources is a local, so the pointer it replaces is kept and must be set again before this
    // function returns.
    QueueDisplaySources* const previous = QueueDisplaySources::Installed.Set(&sources);
    for (auto _ : state) {
        state.PauseTiming();
        // Declared before the engine and so destroyed after it; each iteration starts from the
        // same date.
        ScopedTestClock clock(UtcDateTime(2026, 12, 27, 12));
        auto engine = std::make_unique<Engine>();
        SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
        SceneObject* canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>()->FitScreen({1080, 1920});
        UIComponentNewQueueDisplay* panel = BuildQueueDisplay(*canvas);
        panel->ToggleOn();
        for (int i = 0; i < kTimers; ++i) panel->DisplayTimer(Staggered(i));
        Subscription everyTick;
        if (sortEveryTick) {
            // What a panel that re-sorted on every row's tick would do: one sort per row a second.
            everyTick = Interval(
                1.0,
                [panel](std::int64_t) {
                    // The row count is taken once, before sorting: 40 spawned rows give 40 sorts
                    // in that second.
                    const auto rows = panel->SpawnedRows().size();
                    for (std::size_t r = 0; r < rows; ++r) panel->SortQueueDisplay();
                },
                TimerOptions{.time = TimeMode::Unscaled});
        }
        // Taken after the set-up, so building the panel and its first rows does not count towards
        // allocations per frame.
        const std::uint64_t before = bench::Allocations();
        const auto started = std::chrono::steady_clock::now();
        state.ResumeTiming();
        for (int frame = 0; frame < kFrames; ++frame) {
            // The clock moves before the step, so code run by the step reads the new time. The
            // cast drops the fraction: 166,666 ticks a frame instead of 166,666.67, about 2.4 ms
            // short over the whole run.
            clock.Advance(Clock::Ticks(static_cast<std::int64_t>(kFrame * 10'000'000)));
            engine->Step(kFrame);
        }
        state.PauseTiming();
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        const std::uint64_t allocated = bench::Allocations() - before;
        const QueueDisplayCounters& counters = panel->Counters();
        // Read as they stand, with no starting value subtracted, unlike the allocations.
        // Assignment also means a later iteration would overwrite an earlier one.
        state.counters["sorts"] = static_cast<double>(counters.sorts);
        state.counters["titlePasses"] = static_cast<double>(counters.titlePasses);
        state.counters["layouts"] = static_cast<double>(counters.layouts);
        state.counters["spawns"] = static_cast<double>(panel->RowSpawns());
        state.counters["rowsMade"] = static_cast<double>(panel->RowsMade());
        state.counters["allocsPerFrame"] = static_cast<double>(allocated) / kFrames;
        // For example, 3.6 seconds over 36,000 frames gives 100 microseconds.
        state.counters["usPerFrame"] = seconds * 1e6 / kFrames;
        // The callback holds a raw panel pointer, so it is dropped before the engine goes.
        everyTick.Dispose();
        engine.reset();
        TweenRunner::Instance().Clear();
        // The benchmark loop expects a running timer when it ends, so the pause must be undone
        // here.
        state.ResumeTiming();
    }
    QueueDisplaySources::Installed.Set(previous);
    Settings::ResetInstance();
    SetDataFolder({});
    std::filesystem::remove_all(folder);
}

void BM_QueuePanel_TenMinutes(benchmark::State& state) {
    Run(state, false);
}
void BM_QueuePanel_TenMinutes_SortEveryTick(benchmark::State& state) {
    Run(state, true);
}

// One iteration is already the full ten minutes, so the reported milliseconds cover all frames
// together.
BENCHMARK(BM_QueuePanel_TenMinutes)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_QueuePanel_TenMinutes_SortEveryTick)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace bluegray

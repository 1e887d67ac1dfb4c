// The cost of one engine second on a test clock, for the benchmarks of what ticks once a second
// (countdowns, timers): only the seconds are timed, and the mean allocations and microseconds of
// one of them go to the counters "allocsPerTick" and "usPerTick".
#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "allocation_counter.hpp"
#include "model/state/texts.hpp"
#include "platform/clock/clock.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/tween.hpp"
#include "stopwatch.hpp"

namespace bluegray::bench {

// Steps `engine` through `seconds` seconds of `clock`, one frame each. Called with the timing
// paused, and leaves it paused.
inline void TimeEngineSeconds(benchmark::State& state, ScopedTestClock& clock, Engine& engine, int seconds) {
    const std::size_t before = Allocations();
    const SteadyClock::time_point started = SteadyClock::now();
    state.ResumeTiming();
    for (int second = 0; second < seconds; ++second) {
        clock.Advance(Clock::Ticks(10'000'000));
        engine.Step(1.0);
    }
    state.PauseTiming();
    const double elapsed = SecondsSince(started);
    state.counters["allocsPerTick"] = static_cast<double>(Allocations() - before) / seconds;
    state.counters["usPerTick"] = elapsed * 1e6 / seconds;
}

// The countdown benchmarks' terms: "TimeLeft" reads "Time left", any other term its key.
inline std::string CountdownTerm(std::string_view key, bool) {
    if (key == "TimeLeft") return "Time left";
    return std::string(key);
}

// A countdown's `seconds` one-second ticks: each iteration makes an engine and a full-screen canvas
// named `canvasName` on a test clock at 2026-12-28 10:00 UTC, lets `show` put the widget with the
// countdown on it and give back its time-left text, steps one frame and times the seconds. When
// `counting`, a text that never changed skips the run with an error.
inline void TimeCountdownSeconds(benchmark::State& state, const char* canvasName, int seconds, bool counting,
                                 const std::function<Text*(SceneObject& canvas)>& show) {
    texts::SetTermLookup(&CountdownTerm);
    for (auto _ : state) {
        state.PauseTiming();
        ScopedTestClock clock(UtcDateTime(2026, 12, 28, 10));
        auto engine = std::make_unique<Engine>();
        SceneObject* canvas = SceneObject::Create(canvasName);
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>()->FitScreen({1080, 1920});
        Text* timeLeft = show(*canvas);
        engine->Step(1.0);
        const std::string first = timeLeft->text;
        TimeEngineSeconds(state, clock, *engine, seconds);
        const bool wrote = timeLeft->text != first;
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

}  // namespace bluegray::bench

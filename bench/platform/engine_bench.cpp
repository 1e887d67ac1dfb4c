// The main-thread queue against a plain mutex-and-deque queue, and a routine resumed each frame
// against a plain virtual call. Each benchmark times both sides and reports their ratio
// (ours / baseline, lower is better) as the counter "ratio".
#include "platform/loop/engine.hpp"
#include "platform/loop/main_thread_queue.hpp"
#include "platform/scene/scene_object.hpp"

#include <benchmark/benchmark.h>

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace bluegray {
namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from) {
    return std::chrono::duration<double>(Clock::now() - from).count();
}

// What one would write without thinking twice: one lock per push and per pop.
class DequeQueue {
  public:
    void Post(std::function<void()> task) {
        std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
    }
    // Runs tasks in posting order until the queue is empty, including those posted by the tasks
    // themselves; a task that always posts another would keep it from returning.
    void Drain() {
        for (;;) {
            std::function<void()> task;
            {
                // The inner block releases the lock before the task runs. A task that posts to
                // this queue would otherwise lock the same non-recursive mutex twice.
                std::lock_guard lock(mutex_);
                if (tasks_.empty()) return;
                task = std::move(tasks_.front());
                tasks_.pop_front();
            }
            task();
        }
    }

  private:
    std::mutex mutex_;
    std::deque<std::function<void()>> tasks_;
};

// Times posting and draining together on one thread, so the locks are never contended. The tasks
// hold a reference to sum, which is why they are all drained before returning.
template <typename Queue>
double PostAndDrain(Queue& queue, int tasks, long& sum) {
    const auto start = Clock::now();
    for (int i = 0; i < tasks; ++i) queue.Post([&sum, i] { sum += i; });
    queue.Drain();
    return Seconds(start);
}

void BM_MainThreadQueueMillionTasks(benchmark::State& state) {
    constexpr int kTasks = 1'000'000;
    // Both queues outlive the iterations, so later passes may reuse storage gained in the first.
    MainThreadQueue ours;
    DequeQueue baseline;
    long sum = 0;
    double oursTotal = 0;
    double baselineTotal = 0;
    for (auto _ : state) {
        const double oursTime = PostAndDrain(ours, kTasks, sum);
        baselineTotal += PostAndDrain(baseline, kTasks, sum);
        oursTotal += oursTime;
        state.SetIterationTime(oursTime);
    }
    benchmark::DoNotOptimize(sum);
    // The time covers one post and one run per task: 0.25 s over 5 iterations is 0.25e9 /
    // 5,000,000 = 50 ns.
    state.counters["ns_per_task"] = oursTotal * 1e9 / (double(kTasks) * double(state.iterations()));
    state.counters["baseline_ns_per_task"] =
        baselineTotal * 1e9 / (double(kTasks) * double(state.iterations()));
    state.counters["ratio"] = oursTotal / baselineTotal;
}
BENCHMARK(BM_MainThreadQueueMillionTasks)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

struct Ticker {
    virtual ~Ticker() = default;
    virtual void Tick() = 0;
};
struct Counter final : Ticker {
    long* count;
    explicit Counter(long* c) : count(c) {}
    void Tick() override { ++*count; }
};

// An empty component, there only because routines are started on one.
struct Host : Component {};

// Never finishes by itself and adds one after each wait, so count must stay valid for as long as
// the engine steps.
Routine CountFrames(long* count) {
    for (;;) {
        co_await NextFrame{};
        ++*count;
    }
}

void BM_RoutineResumeVsVirtualCall(benchmark::State& state) {
    constexpr int kRoutines = 1000;
    constexpr int kFrames = 100;
    Engine engine;
    long resumed = 0;
    long called = 0;
    Component* host = SceneObject::Create("host")->AddComponent<Host>();
    for (int i = 0; i < kRoutines; ++i) host->StartRoutine(CountFrames(&resumed));
    std::vector<std::unique_ptr<Ticker>> tickers;
    // Held through the base type, so that each Tick is a call through the virtual interface.
    for (int i = 0; i < kRoutines; ++i) tickers.push_back(std::make_unique<Counter>(&called));

    double routineTotal = 0;
    double virtualTotal = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        // One iteration makes 100 x 1,000 = 100,000 resumes. The rest of Step's work is timed with
        // them, spread thin by the 1,000 routines on a single object.
        for (int f = 0; f < kFrames; ++f) engine.Step(1.0 / 60);
        const double routineTime = Seconds(start);
        start = Clock::now();
        for (int f = 0; f < kFrames; ++f) {
            for (auto& ticker : tickers) ticker->Tick();
            // Makes the compiler treat the counter as written to memory after each frame;
            // otherwise it could merge the additions of several frames.
            benchmark::ClobberMemory();
        }
        virtualTotal += Seconds(start);
        routineTotal += routineTime;
        state.SetIterationTime(routineTime);
    }
    benchmark::DoNotOptimize(resumed);
    benchmark::DoNotOptimize(called);
    const double calls = double(kRoutines) * kFrames * double(state.iterations());
    state.counters["ns_per_resume"] = routineTotal * 1e9 / calls;
    state.counters["ns_per_virtual_call"] = virtualTotal * 1e9 / calls;
    state.counters["ratio"] = routineTotal / virtualTotal;
}
// No iteration count is fixed, so the library may call the function several times with growing
// counts, each with a new engine and new routines.
BENCHMARK(BM_RoutineResumeVsVirtualCall)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bluegray

#include "platform/loop/task.hpp"
#include "platform/loop/cancellation.hpp"

#include "engine_fixture.hpp"

#include <thread>

namespace bluegray::testing {
namespace {

class TaskTest : public EngineTest {};

struct Guard {
    explicit Guard(std::shared_ptr<int> count) : count_(std::move(count)) { ++*count_; }
    Guard(const Guard&) = delete;
    ~Guard() { --*count_; }
    std::shared_ptr<int> count_;
};

Task<int> Twice(TaskCompletion<int> input, std::shared_ptr<int> frames) {
    Guard guard(frames);
    const int value = co_await input.GetTask();
    co_return value * 2;
}

Task<int> FramesThenValue(int frames) {
    for (int i = 0; i < frames; ++i) co_await NextFrame{};
    co_return frames;
}

TEST_F(TaskTest, ATaskStartsAtOnceAndYieldsFrames) {
    Task<int> task = FramesThenValue(2);
    EXPECT_FALSE(task.IsCompleted());
    engine_.Step(0.1);
    EXPECT_FALSE(task.IsCompleted());
    engine_.Step(0.1);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), 2);
    EXPECT_EQ(FramesThenValue(0).Result(), 0);
}

// Coroutines are free functions taking their parameters by value: lambda coroutines with
// parameters are miscompiled by g++ 12 (a parameter copy is destroyed twice).
Task<int> TwicePlusOne(TaskCompletion<int> input, std::shared_ptr<int> frames, std::thread::id* where) {
    const int value = co_await Twice(input, frames);
    *where = std::this_thread::get_id();
    co_return value + 1;
}

TEST_F(TaskTest, ACompletionFromAnotherThreadResumesOnTheMainThread) {
    auto frames = std::make_shared<int>(0);
    TaskCompletion<int> input;
    std::thread::id resumedOn;
    Task<int> task = TwicePlusOne(input, frames, &resumedOn);
    std::thread([input]() mutable { input.TrySetResult(20); }).join();
    EXPECT_FALSE(task.IsCompleted());  // waits for the main thread's next frame
    engine_.Step(0.1);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), 41);
    EXPECT_EQ(resumedOn, std::this_thread::get_id());
    EXPECT_EQ(*frames, 0);
    EXPECT_FALSE(input.TrySetResult(1));  // only the first completion counts
}

Task<std::string> Catching(TaskCompletion<int> input) {
    try {
        co_await input.GetTask();
    } catch (const std::runtime_error& e) {
        co_return std::string("caught ") + e.what();
    }
    co_return "not caught";
}

TEST_F(TaskTest, ErrorsReachTheAwaiter) {
    TaskCompletion<int> input;
    Task<std::string> task = Catching(input);
    input.TrySetException(std::make_exception_ptr(std::runtime_error("refused")));
    engine_.Step(0.1);
    EXPECT_EQ(task.Result(), "caught refused");
}

Task<int> Nested(TaskCompletion<int> input, std::shared_ptr<int> frames) {
    Guard guard(frames);
    co_return co_await Twice(input, frames);
}

Task<> WaitLong(std::shared_ptr<int> frames) {
    Guard guard(frames);
    co_await WaitSeconds{100};
}

TEST_F(TaskTest, TasksWhoseWaitNeverEndsAreDestroyedWithoutLeaks) {
    auto frames = std::make_shared<int>(0);
    TaskCompletion<int> never;
    {
        Task<int> waitingForCompletion = Twice(never, frames);
        Task<int> waitingNested = Nested(never, frames);
        Task<> waitingForFrames = WaitLong(frames);
        engine_.Step(0.1);
        EXPECT_EQ(*frames, 4);
    }
    EXPECT_EQ(*frames, 0);
    // The completion and the frame loop find nobody left to resume.
    never.TrySetResult(1);
    engine_.Step(100);
}

TEST_F(TaskTest, ACompletionPostedToAnEngineThatIsGoneLeaksNothing) {
    auto frames = std::make_shared<int>(0);
    TaskCompletion<int> input;
    Task<int> task;
    {
        Engine gone;
        task = Twice(input, frames);
        input.TrySetResult(1);  // posted to `gone`, which is never stepped again
    }
    task = {};
    EXPECT_EQ(*frames, 0);
}

TEST_F(TaskTest, ACompletionLeftByItsLastWaiterHoldsNoEngine) {
    // A request nobody answers keeps its completion; the task that waited for it is gone. Were the
    // completion to keep the engine's queue, a closure posted there holding it would keep both.
    std::weak_ptr<MainThreadQueue> queue;
    TaskCompletion<int> unanswered;
    {
        Engine engine;
        queue = engine.MainThreadShared();
        Task<int> task = Twice(unanswered, std::make_shared<int>(0));
        engine.MainThreadShared()->Post([held = unanswered] {});
    }
    EXPECT_TRUE(queue.expired());
}

Routine AwaitTask(std::shared_ptr<Calls> calls, TaskCompletion<int> input) {
    const int value = co_await Twice(input, std::make_shared<int>(0));
    calls->push_back("got " + std::to_string(value));
}

struct Plain : Component {};

TEST_F(TaskTest, ARoutineAwaitsATaskAndIsResumedByTheFrameLoop) {
    TaskCompletion<int> input;
    SceneObject::Create("host")->AddComponent<Plain>()->StartRoutine(AwaitTask(calls_, input));
    input.TrySetResult(4);
    engine_.Step(0.1);  // the task resumes from the queue; the routine sees it in the routine phase
    EXPECT_EQ(Take(), (Calls{"got 8"}));
}

TEST_F(TaskTest, CancellationCallsBackOnceAndAtOnceForLateRegistrations) {
    CancellationTokenSource source;
    int calls = 0;
    Subscription first = source.Token().Register([&] { ++calls; });
    Subscription removed = source.Token().Register([&] { calls += 100; });
    removed.Dispose();
    source.Cancel();
    source.Cancel();
    EXPECT_EQ(calls, 1);
    Subscription late = source.Token().Register([&] { ++calls; });
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(source.Token().IsCancellationRequested());
    EXPECT_FALSE(CancellationToken().CanBeCanceled());
}

}  // namespace
}  // namespace bluegray::testing

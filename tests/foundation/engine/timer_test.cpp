/*
 * Checks callback timers, cached wait objects and a cancellable wait on a task, all driven by
 * frames stepped by hand. A timer only produces a routine; a host component has to start it, and
 * the callback then comes from within `Step`. The timer tests count callbacks and note the game
 * time at which the count moved, while the cancellation tests complete or cancel the awaited task
 * between frames and look at the state of the outer one.
 */
#include "foundation/engine/timer.hpp"
#include "foundation/engine/task_extensions.hpp"
#include "foundation/engine/yielders.hpp"

#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"

#include <gtest/gtest.h>

namespace bluegray::testing {

struct Host : Component {};

namespace {

class TimerTest : public ::testing::Test {
  protected:
    // Steps frames of `dt` and returns the times (in game seconds) at which `count` changed.
    std::vector<double> Run(int frames, double dt) {
        // The count is compared once per frame, so several callbacks in one frame would leave a
        // single entry. The times run from the engine's start, so a second `Run` carries on where
        // the first ended.
        std::vector<double> at;
        int seen = count;
        for (int i = 0; i < frames; ++i) {
            engine_.Step(dt);
            if (count != seen) at.push_back(engine_.Time());
            seen = count;
        }
        return at;
    }
    // Members are built in the order of declaration, so the engine exists before the host object
    // is created in it.
    Engine engine_;
    Component* host_ = SceneObject::Create("host")->AddComponent<Host>();
    int count = 0;
};

TEST_F(TimerTest, AOneShotTimerCallsBackOnceAfterItsDuration) {
    host_->StartRoutine(Timer::Start(2, [this] { ++count; }));
    // The wait of 2 s ends with the eighth frame of 0.25 s; the other 32 frames show that no
    // second call follows.
    EXPECT_EQ(Run(40, 0.25), (std::vector<double>{2.0}));
}

TEST_F(TimerTest, ARepeatingTimerStoppedDuringItsThirdWaitCallsBackAThirdTimeAndEnds) {
    Timer timer(1, true, [this] { ++count; });
    host_->StartRoutine(timer.Start());
    EXPECT_EQ(Run(10, 0.25).size(), 2u);  // 2.5 s: two callbacks, in the third wait
    // Stopping does not cut the current wait short. It runs out at 3.0 s, calls back once more,
    // and only then does the loop end.
    timer.Stop();
    EXPECT_EQ(Run(40, 0.25), (std::vector<double>{3.0}));
}

TEST_F(TimerTest, ATimerStoppedBeforeItsRoutineStartsNeverCallsBack) {
    Timer timer(1, false, [this] { ++count; });
    Routine routine = timer.Start();
    // The routine has been made but not begun, so it meets the stop when the host starts it.
    timer.Stop();
    host_->StartRoutine(std::move(routine));
    EXPECT_TRUE(Run(20, 0.25).empty());
}

TEST_F(TimerTest, ACallbackReplacedDuringTheWaitIsTheOneCalled) {
    Timer timer(1, false, [this] { count += 100; });
    host_->StartRoutine(timer.Start());
    // This replaces the callback and does not add a second one. The timer looks it up when the
    // wait ends, so the count is 1 and not 100 or 101.
    timer.AddCallback([this] { ++count; });
    Run(8, 0.25);
    EXPECT_EQ(count, 1);
}

TEST_F(TimerTest, TimersWaitInGameTime) {
    engine_.SetTimeScale(0.5);
    host_->StartRoutine(Timer::Start(1, [this] { ++count; }));
    // At half speed a frame of 0.25 s is 0.125 s of game time: seven frames reach 0.875 s, the
    // eighth reaches 1 s.
    EXPECT_EQ(Run(7, 0.25).size(), 0u);
    EXPECT_EQ(Run(1, 0.25).size(), 1u);
}

TEST(Yielders, TheSameDurationGivesTheSameWaitAndAnotherGivesAnother) {
    // Addresses are compared, so the same duration must return the very same object, not just an
    // equal one.
    EXPECT_EQ(&Yielders::Get(1), &Yielders::Get(1));
    EXPECT_NE(&Yielders::Get(1), &Yielders::Get(1.0001f));
    EXPECT_DOUBLE_EQ(Yielders::Get(1.5f).seconds, 1.5);
}

Routine CachedWaits(int* steps) {
    co_await Yielders::Get(0.5f);
    ++*steps;
    // This wait ends in the frame that ended the one before it, which is why the test sees both
    // steps after its second frame.
    co_await Yielders::EndOfFrame;
    ++*steps;
}

TEST_F(TimerTest, CachedWaitsWorkInRoutines) {
    int steps = 0;
    host_->StartRoutine(CachedWaits(&steps));
    engine_.Step(0.25);
    EXPECT_EQ(steps, 0);
    engine_.Step(0.25);
    EXPECT_EQ(steps, 2);
}

// ---- WithCancellation ----

Task<int> Slow(TaskCompletion<int> reply, std::shared_ptr<int> finished) {
    // Both parameters are taken by value, so the coroutine holds its own share of them and can
    // finish after the wait around it has failed.
    const int value = co_await reply.GetTask();
    *finished = value;
    co_return value;
}

class WithCancellationTest : public ::testing::Test {
  protected:
    Engine engine_;
    TaskCompletion<int> reply_;
    std::shared_ptr<int> finished_ = std::make_shared<int>(0);
    CancellationTokenSource source_;
};

TEST_F(WithCancellationTest, ACancelledTokenFailsTheWaitWhileTheInnerTaskKeepsRunning) {
    Task<int> task = WithCancellation(Slow(reply_, finished_), source_.Token());
    engine_.Step(0.1);
    // Cancelling ends only the outer wait. The reply set afterwards still reaches the inner task,
    // which stores 7.
    source_.Cancel();
    engine_.Step(0.1);
    ASSERT_TRUE(task.IsFaulted());
    try {
        (void)task.Result();
        FAIL() << "no error";
    } catch (const OperationCanceledException& e) {
        // The error carries the token that caused it, so a caller can tell its own cancellation
        // from another's.
        EXPECT_TRUE(e.Token() == source_.Token());
    }
    reply_.TrySetResult(7);
    engine_.Step(0.1);
    EXPECT_EQ(*finished_, 7);
}

TEST_F(WithCancellationTest, AnAlreadyCancelledTokenFailsAtOnce) {
    source_.Cancel();
    Task<int> task = WithCancellation(Slow(reply_, finished_), source_.Token());
    // No frame is stepped before this check: a token cancelled beforehand fails the wait within
    // the call.
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_THROW((void)task.Result(), OperationCanceledException);
}

TEST_F(WithCancellationTest, WhenTheTaskEndsFirstItsResultOrErrorIsPassedOn) {
    Task<int> task = WithCancellation(Slow(reply_, finished_), source_.Token());
    reply_.TrySetResult(5);
    for (int i = 0; i < 3; ++i) engine_.Step(0.1);
    ASSERT_TRUE(task.IsCompleted());
    source_.Cancel();  // too late to matter
    EXPECT_EQ(task.Result(), 5);

    TaskCompletion<int> failing;
    Task<int> failed = WithCancellation(Slow(failing, finished_), source_.Token());
    EXPECT_THROW((void)failed.Result(), OperationCanceledException);  // that token is cancelled now
    // A cancelled source stays cancelled, so the error case needs a new one; with the old token
    // the cancellation would hide the server's error.
    CancellationTokenSource fresh;
    Task<int> errored = WithCancellation(Slow(failing, finished_), fresh.Token());
    failing.TrySetException(std::make_exception_ptr(std::runtime_error("server said no")));
    for (int i = 0; i < 3; ++i) engine_.Step(0.1);
    ASSERT_TRUE(errored.IsFaulted());
    EXPECT_THROW((void)errored.Result(), std::runtime_error);
}

TEST_F(WithCancellationTest, ATokenThatCannotBeCancelledJustAwaitsTheTask) {
    // A default token has no source behind it, so the wait can only end with the task itself.
    Task<int> task = WithCancellation(Slow(reply_, finished_), CancellationToken());
    reply_.TrySetResult(3);
    engine_.Step(0.1);
    EXPECT_EQ(task.Result(), 3);
}

}  // namespace
}  // namespace bluegray::testing

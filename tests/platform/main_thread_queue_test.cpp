/*
 * Posts closures to the engine's main-thread queue, from the test's own thread or from several
 * others, and steps the engine by hand so that each frame's share of the work can be counted. The
 * closures write into locals of the test through references, so each test lets its queues run
 * empty before it returns. Budget tests replace the real clock with one that moves at every
 * reading, which turns a time limit into an exact number of closures. They set the budget back to
 * zero, which means no limit, to run what is left.
 */
#include "engine_fixture.hpp"

#include <array>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace bluegray::testing {
namespace {

class MainThreadQueueTest : public EngineTest {};

TEST_F(MainThreadQueueTest, PostsFromManyThreadsAllRunOnTheMainThreadInEachThreadsOrder) {
    constexpr int kThreads = 6;
    constexpr int kPosts = 2000;
    const std::thread::id mainThread = std::this_thread::get_id();
    // One list per posting thread: order is promised within a thread, not between threads. The
    // lists and the counter need no lock because only closures write to them, and those are
    // expected on the main thread alone.
    std::vector<std::vector<int>> seen(kThreads);
    int offMainThread = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // Each thread holds its own share of the queue. The index t is copied, since the loop
        // changes it while the thread is already running.
        threads.emplace_back([&, t, queue = engine_.MainThreadShared()] {
            for (int i = 0; i < kPosts; ++i) {
                queue->Post([&, t, i] {
                    if (std::this_thread::get_id() != mainThread) ++offMainThread;
                    seen[t].push_back(i);
                });
            }
        });
    }
    // After the joins all 12000 posts are in the queue, so the single frame below has to run every
    // one of them.
    for (auto& thread : threads) thread.join();
    for (const auto& list : seen) EXPECT_TRUE(list.empty());  // nothing runs before the frame

    engine_.Step(0.1);
    EXPECT_EQ(offMainThread, 0);
    std::vector<int> expected(kPosts);
    for (int i = 0; i < kPosts; ++i) expected[i] = i;
    for (const auto& list : seen) EXPECT_EQ(list, expected);
}

TEST_F(MainThreadQueueTest, PostsMadeWhileDrainingRunNextFrame) {
    Calls order;
    engine_.MainThread().Post([&] {
        order.push_back("first");
        engine_.MainThread().Post([&] { order.push_back("posted by first"); });
    });
    engine_.MainThread().Post([&] { order.push_back("second"); });
    engine_.Step(0.1);
    // The nested post is made before "second" has run, yet it waits: a drain takes what was there
    // when it began. A closure that keeps posting itself therefore cannot hold a frame for ever.
    EXPECT_EQ(order, (Calls{"first", "second"}));
    engine_.Step(0.1);
    EXPECT_EQ(order, (Calls{"first", "second", "posted by first"}));
}

TEST_F(MainThreadQueueTest, AClosureThatThrowsDoesNotLoseTheOthers) {
    Calls order;
    engine_.MainThread().Post([] { throw std::runtime_error("bad push"); });
    engine_.MainThread().Post([&] { order.push_back("after"); });
    engine_.Step(0.1);
    EXPECT_EQ(order, (Calls{"after"}));
    // Nothing pending means that the closure that threw was also removed, and is not tried again
    // in the next frame.
    EXPECT_EQ(engine_.MainThread().Pending(), 0u);
}

TEST_F(MainThreadQueueTest, TheQueueRunsBeforeTheFramesUpdates) {
    AddProbe(SceneObject::Create("a"), "a");
    Take();
    engine_.MainThread().Post([this] { calls_->push_back("posted"); });
    engine_.Step(0.1);
    // The probe has not started yet when the closure is posted, so this shows the queue running
    // ahead of Start as well as of the updates.
    EXPECT_EQ(Take(), (Calls{"posted", "a:Start", "a:Update", "a:LateUpdate"}));
}

TEST_F(MainThreadQueueTest, ADrainStopsWhenItsBudgetIsSpentAndTheRestRunFirstNextFrame) {
    // A clock that advances 1 ms at every reading.
    auto now = std::make_shared<std::chrono::steady_clock::time_point>();
    // With readings of 1, 2, 3, 4 and 5 ms, the start is at 1 and the budget of 4 ms is used up at
    // 5. That fifth reading comes after four groups of 8, so 32 closures run and 8 stay.
    engine_.MainThread().SetDrainBudget(std::chrono::milliseconds(4),
                                        [now] { return *now += std::chrono::milliseconds(1); });
    std::vector<int> ran;
    for (int i = 0; i < 40; ++i) engine_.MainThread().Post([&ran, i] { ran.push_back(i); });
    engine_.Step(0.1);
    // The clock is read at the start and after every 8 closures: 8 run before the budget is spent.
    ASSERT_EQ(ran.size(), 32u);
    EXPECT_EQ(engine_.MainThread().Pending(), 8u);
    // Posted behind the 8 that were left over, so it must come out after them: a cut-off drain
    // does not change the order.
    engine_.MainThread().Post([&ran] { ran.push_back(100); });
    engine_.Step(0.1);
    std::vector<int> expected(40);
    for (int i = 0; i < 40; ++i) expected[i] = i;
    expected.push_back(100);
    EXPECT_EQ(ran, expected);
    EXPECT_EQ(engine_.MainThread().Pending(), 0u);
    engine_.MainThread().SetDrainBudget(std::chrono::nanoseconds{0});
}

TEST_F(MainThreadQueueTest, TheBudgetLeavesOnlyWhatWasPostedSinceTheLastFrameEndedAndThatOnlyOnce) {
    // A clock that advances 1 ms at every reading: a drain's budget lets 32 closures run.
    auto now = std::make_shared<std::chrono::steady_clock::time_point>();
    engine_.MainThread().SetDrainBudget(std::chrono::milliseconds(4),
                                        [now] { return *now += std::chrono::milliseconds(1); });
    std::vector<int> ran;
    const auto post = [&](int first, int last) {
        for (int i = first; i < last; ++i) engine_.MainThread().Post([&ran, i] { ran.push_back(i); });
    };
    // 40 posted during frame 1 (by a closure it runs), 40 between frames 1 and 2.
    engine_.MainThread().Post([&] { post(0, 40); });
    engine_.Step(0.1);
    // The frame ran only the outer closure. The 40 it posted belong to the next frame, although
    // the budget was not spent.
    EXPECT_TRUE(ran.empty());
    post(40, 80);
    // Frame 2 runs the 40 of frame 1 whatever the budget, then the budget's share of the others.
    engine_.Step(0.1);
    // The 40 from frame 1 plus 24 of the 40 posted since. Numbers 64 to 79 are left over, and may
    // not be put off a second time.
    ASSERT_EQ(ran.size(), 64u);
    // Frame 3 runs what frame 2 left whatever the budget, then the budget's share of what came since.
    post(80, 200);
    engine_.Step(0.1);
    // 64 had run before; this frame adds the 16 left over and 24 of the 120 new ones. The
    // remaining 96 run below, once the budget is lifted.
    ASSERT_EQ(ran.size(), 104u);
    engine_.MainThread().SetDrainBudget(std::chrono::nanoseconds{0});
    engine_.Step(0.1);
    std::vector<int> expected(200);
    for (int i = 0; i < 200; ++i) expected[static_cast<std::size_t>(i)] = i;
    EXPECT_EQ(ran, expected);
}

TEST_F(MainThreadQueueTest, ABudgetIsProcessorTimeSoADrainWhoseThreadLostItsCoreRunsOnUpToTwiceItInRealTime) {
    // Real time advances 1 ms at every reading; the thread's processor time follows it at a pace:
    // all of it (the thread kept its core), three quarters, none (it lost its core all along).
    struct Case {
        double pace;
        std::size_t ran;
    };
    // The budget is 4 ms and the first real reading is 1 ms. At full pace, 4 ms of processor time
    // are used at reading 5, after 32 closures. At three quarters, reading 6 gives 3.75 ms, which
    // is not enough, and reading 7 gives 4.5 ms, after 48. At pace zero the processor time never
    // moves, so the drain ends at twice the budget in real time, at reading 9, after 64.
    for (const Case c : {Case{1.0, 32}, Case{0.75, 48}, Case{0.0, 64}}) {
        SCOPED_TRACE(c.pace);
        auto real = std::make_shared<std::chrono::steady_clock::time_point>();
        const auto origin = *real;
        engine_.MainThread().SetDrainBudget(
            std::chrono::milliseconds(4), [real] { return *real += std::chrono::milliseconds(1); },
            [real, origin, pace = c.pace] {
                // Derived from the same real clock without advancing it, so reading the processor
                // time does not disturb the count of real-time readings.
                return std::chrono::duration_cast<std::chrono::nanoseconds>((*real - origin) * pace);
            });
        std::vector<int> ran;
        for (int i = 0; i < 100; ++i) engine_.MainThread().Post([&ran, i] { ran.push_back(i); });
        engine_.Step(0.1);
        // The real-time clock is read at the start and after every 8 closures; the processor clock
        // once the real-time deadline is reached.
        EXPECT_EQ(ran.size(), c.ran);
        EXPECT_EQ(engine_.MainThread().Pending(), 100 - c.ran);
        engine_.MainThread().SetDrainBudget(std::chrono::nanoseconds{0});
        engine_.Step(0.1);
        // With the limit lifted, one frame runs the remainder, and the numbers below must still be
        // in posting order across the cut.
        EXPECT_EQ(ran.size(), 100u);
        for (int i = 0; i < 100; ++i) ASSERT_EQ(ran[static_cast<std::size_t>(i)], i);
    }
}

TEST_F(MainThreadQueueTest, EachClosureIsFreedRightAfterItRuns) {
    auto first = std::make_shared<int>(1);
    std::weak_ptr<int> watch = first;
    bool freedBeforeTheNext = false;
    // The pointer is moved in, so the closure is the only owner and the weak pointer expires
    // exactly when the closure is destroyed. A copy would keep the value alive in the test and
    // hide the moment.
    engine_.MainThread().Post([held = std::move(first)] { EXPECT_EQ(*held, 1); });
    // Looks from inside the next closure: if the queue freed its closures only at the end of the
    // drain, the value would still be alive here.
    engine_.MainThread().Post([&] { freedBeforeTheNext = watch.expired(); });
    engine_.Step(0.1);
    EXPECT_TRUE(freedBeforeTheNext);
}

TEST_F(MainThreadQueueTest, ClosuresOfAnySizeAndMoveOnlyOnesRunInOrder) {
    Calls order;
    auto owned = std::make_unique<std::string>("move-only");
    std::array<char, 200> large{};
    large[0] = 'L';
    // A closure that owns a unique_ptr cannot be copied, so the queue must move it all the way
    // from Post to the call.
    engine_.MainThread().Post([&order, owned = std::move(owned)] { order.push_back(*owned); });
    engine_.MainThread().Post([&order, large] { order.push_back(std::string(1, large[0])); });
    std::function<void()> function = [&order] { order.push_back("function"); };
    // Passed as a named object, not a temporary, so Post has to accept an lvalue and copy it.
    engine_.MainThread().Post(function);
    // More than one chunk of closures.
    for (int i = 0; i < 1500; ++i)
        engine_.MainThread().Post([&order, i] {
            if (i == 1499) order.push_back("last");
        });
    engine_.Step(0.1);
    EXPECT_EQ(order, (Calls{"move-only", "L", "function", "last"}));
}

TEST_F(MainThreadQueueTest,
       BatchedAndSinglePostsFromManyThreadsRunOnceInEachThreadsOrderWhileTheMainThreadDrains) {
    // Half the threads post in batches of varying size (some nested), half one by one, while the
    // main thread drains with a budget at the same time.
    constexpr int kThreads = 6;
    constexpr int kPosts = 3000;
    const std::thread::id mainThread = std::this_thread::get_id();
    engine_.MainThread().SetDrainBudget(std::chrono::microseconds(200));
    std::vector<std::vector<int>> seen(kThreads);
    // Atomic, as is the counter below, so that a closure that wrongly ran on another thread would
    // be counted and not cause a data race in the test itself.
    std::atomic<int> ran{0};
    std::atomic<int> offMainThread{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t, queue = engine_.MainThreadShared()] {
            const auto post = [&](int i) {
                queue->Post([&, t, i] {
                    if (std::this_thread::get_id() != mainThread) ++offMainThread;
                    seen[t].push_back(i);
                    ++ran;
                });
            };
            int i = 0;
            while (i < kPosts) {
                if (t % 2 == 0) {
                    post(i++);
                    continue;
                }
                // Threads with an odd index batch. Leaving the scope hands over whatever the batch
                // still holds, before the next batch of the same thread begins.
                const MainThreadQueue::Batch batch;
                // Sizes vary from 1 to 50: thread 1 at i = 0 gets 1 + 1 % 50 = 2. The middle post
                // goes through a nested batch, which must neither reorder nor repeat its
                // neighbours.
                const int size = 1 + (i * 7 + t) % 50;
                for (int k = 0; k < size && i < kPosts; ++k) {
                    if (k == size / 2) {
                        const MainThreadQueue::Batch inner;
                        post(i++);
                    } else {
                        post(i++);
                    }
                }
            }
        });
    }
    // Bounds the wait: if a closure were lost, the count would never be reached, and the test
    // should fail instead of hanging.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (ran < kThreads * kPosts && std::chrono::steady_clock::now() < deadline) engine_.Step(0.01);
    for (auto& thread : threads) thread.join();
    engine_.Step(0.01);
    engine_.MainThread().SetDrainBudget(std::chrono::nanoseconds{0});
    EXPECT_EQ(offMainThread, 0);
    std::vector<int> expected(kPosts);
    for (int i = 0; i < kPosts; ++i) expected[i] = i;
    // Equality with the full sequence catches a lost, a repeated and a swapped closure alike.
    for (const auto& list : seen) EXPECT_EQ(list, expected);
    EXPECT_EQ(engine_.MainThread().Pending(), 0u);
}

TEST_F(MainThreadQueueTest, ABatchGathersTheLaterPostsToAQueueAndHandsThemOverBeforeAPostToAnother) {
    auto other = std::make_shared<MainThreadQueue>();
    MainThreadQueue& queue = engine_.MainThread();
    Calls order;
    // A thread of its own, so that the batch is over once the join returns. The main thread does
    // not drain meanwhile, so the pending counts show just what has been handed over.
    std::thread poster([&] {
        const MainThreadQueue::Batch batch;
        queue.Post([&] { order.push_back("first"); });
        EXPECT_EQ(queue.Pending(), 1u);  // the first goes at once
        queue.Post([&] { order.push_back("second"); });
        queue.Post([&] { order.push_back("third"); });
        EXPECT_EQ(queue.Pending(), 1u);  // the later ones are gathered
        other->Post([&] { order.push_back("other"); });
        EXPECT_EQ(queue.Pending(), 3u);  // the earlier posts went first
        other->Post([&] { order.push_back("other again"); });
        EXPECT_EQ(other->Pending(), 1u);
        // Going back to the first queue hands over "other again", which had been gathered; that
        // lifts the other queue from 1 to 2.
        queue.Post([&] { order.push_back("fourth"); });
        EXPECT_EQ(other->Pending(), 2u);
    });
    poster.join();
    // The end of the batch left nothing behind: all four posts to this queue are in it, whichever
    // were gathered.
    EXPECT_EQ(queue.Pending(), 4u);
    EXPECT_EQ(other->Pending(), 2u);
    queue.Drain();
    other->Drain();
    EXPECT_EQ(order, (Calls{"first", "second", "third", "fourth", "other", "other again"}));
}

}  // namespace
}  // namespace bluegray::testing

#include "engine_fixture.hpp"

#include <thread>

namespace bluegray::testing {
namespace {

class MainThreadQueueTest : public EngineTest {};

TEST_F(MainThreadQueueTest, PostsFromManyThreadsAllRunOnTheMainThreadInEachThreadsOrder) {
    constexpr int kThreads = 6;
    constexpr int kPosts = 2000;
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::vector<int>> seen(kThreads);
    int offMainThread = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t, queue = engine_.MainThreadShared()] {
            for (int i = 0; i < kPosts; ++i) {
                queue->Post([&, t, i] {
                    if (std::this_thread::get_id() != mainThread) ++offMainThread;
                    seen[t].push_back(i);
                });
            }
        });
    }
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
    EXPECT_EQ(engine_.MainThread().Pending(), 0u);
}

TEST_F(MainThreadQueueTest, TheQueueRunsBeforeTheFramesUpdates) {
    AddProbe(SceneObject::Create("a"), "a");
    Take();
    engine_.MainThread().Post([this] { calls_->push_back("posted"); });
    engine_.Step(0.1);
    EXPECT_EQ(Take(), (Calls{"posted", "a:Start", "a:Update", "a:LateUpdate"}));
}

}  // namespace
}  // namespace bluegray::testing

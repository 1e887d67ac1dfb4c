/*
 * Checks that a TaskSemaphore hands its permits to waiting coroutines in turn, and that WhenAll
 * joins several tasks into one. Tasks run up to their first real wait when called, so the tests
 * read state straight after creating them. A granted waiter resumes in a later engine step, so
 * checks on it follow a call to Steps.
 */
#include "platform/loop/task_semaphore.hpp"

#include "engine_fixture.hpp"

namespace bluegray::testing {
namespace {

class TaskSemaphoreTest : public EngineTest {};

// Never gives its permit back, so permits return only through the test's own Release calls or a
// destroyed waiter. The gate is held by reference and must outlive the task.
Task<> HoldPermit(TaskSemaphore& gate, std::shared_ptr<std::vector<int>> order, int id) {
    co_await gate.WaitAsync();
    order->push_back(id);
}

TEST_F(TaskSemaphoreTest, PermitsGoToWaitersInOrderOfWaiting) {
    TaskSemaphore gate(2);
    auto order = std::make_shared<std::vector<int>>();
    std::vector<Task<>> tasks;
    for (int id = 1; id <= 4; ++id) tasks.push_back(HoldPermit(gate, order, id));
    EXPECT_EQ(*order, (std::vector<int>{1, 2}));
    EXPECT_EQ(gate.Available(), 0);
    EXPECT_EQ(gate.Waiting(), 2u);

    gate.Release();
    EXPECT_EQ(order->size(), 2u);  // resumed through the main-thread queue, not inside Release
    Steps(1);
    EXPECT_EQ(*order, (std::vector<int>{1, 2, 3}));
    gate.Release();
    // One release more than there are waiters: 4 takes the first, the second stays available.
    gate.Release();
    Steps(1);
    EXPECT_EQ(*order, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(gate.Available(), 1);
    EXPECT_FALSE(gate.TryAcquire() && gate.TryAcquire());
}

TEST_F(TaskSemaphoreTest, ADestroyedWaiterNeitherQueuesNorKeepsItsPermit) {
    TaskSemaphore gate(1);
    auto order = std::make_shared<std::vector<int>>();
    Task<> first = HoldPermit(gate, order, 1);
    Task<> dropped = HoldPermit(gate, order, 2);
    Task<> granted = HoldPermit(gate, order, 3);
    Task<> last = HoldPermit(gate, order, 4);
    dropped = Task<>{};  // leaves the queue before any permit
    EXPECT_EQ(gate.Waiting(), 2u);

    gate.Release();  // granted to 3, which is destroyed before it resumes: the permit goes on to 4
    granted = Task<>{};
    Steps(2);
    EXPECT_EQ(*order, (std::vector<int>{1, 4}));
    EXPECT_EQ(gate.Waiting(), 0u);
}

Task<> AfterFrames(int frames, std::shared_ptr<int> done) {
    for (int i = 0; i < frames; ++i) co_await NextFrame{};
    ++*done;
}

TEST_F(TaskSemaphoreTest, WhenAllEndsAfterTheLastTask) {
    auto done = std::make_shared<int>(0);
    std::vector<Task<>> tasks;
    tasks.push_back(AfterFrames(3, done));
    tasks.push_back(AfterFrames(1, done));
    tasks.push_back(AfterFrames(0, done));
    Task<> all = WhenAll(std::move(tasks));
    // The tasks need 3, 1 and 0 frames, so after two steps one is still waiting.
    Steps(2);
    EXPECT_FALSE(all.IsCompleted());
    Steps(1);
    EXPECT_TRUE(all.IsCompleted());
    EXPECT_EQ(*done, 3);
    // An empty list has nothing to wait for and is complete on return.
    EXPECT_TRUE(WhenAll({}).IsCompleted());
}

}  // namespace
}  // namespace bluegray::testing

// The awaitable counting semaphore and the wait for a group of tasks.
#include "platform/loop/task_semaphore.hpp"

#include <algorithm>

namespace bluegray {

namespace {
// A wait that had its permit at once. Coroutines stay free functions: g++ 12 miscompiles some
// lambda coroutines.
Task<> Granted() {
    co_return;
}
}  // namespace

TaskSemaphore::TaskSemaphore(int permits) : state_(std::make_shared<State>()) {
    state_->available = std::max(0, permits);
}

bool TaskSemaphore::TryAcquire() {
    if (state_->available <= 0 || !state_->waiters.empty()) return false;
    --state_->available;
    return true;
}

Task<> TaskSemaphore::WaitAsync() {
    if (TryAcquire()) return Granted();
    auto ticket = std::make_shared<Ticket>();
    state_->waiters.push_back(ticket);
    return Wait(state_, std::move(ticket));
}

void TaskSemaphore::Release() {
    state_->Release();
}

void TaskSemaphore::State::Release() {
    if (waiters.empty()) {
        ++available;
        return;
    }
    std::shared_ptr<Ticket> next = std::move(waiters.front());
    waiters.pop_front();
    next->isGranted = true;
    next->granted.TrySetResult();
}

Task<> TaskSemaphore::Wait(std::shared_ptr<State> state, std::shared_ptr<Ticket> ticket) {
    // Runs when the waiting task ends, also when it is destroyed mid-wait.
    struct Leave {
        std::weak_ptr<State> state;
        std::shared_ptr<Ticket> ticket;
        ~Leave() {
            auto alive = state.lock();
            if (!alive) return;
            if (!ticket->isGranted) {
                std::erase(alive->waiters, ticket);
            } else if (!ticket->consumed) {
                alive->Release();
            }
        }
    } leave{state, ticket};
    state.reset();  // the wait must not keep a destroyed semaphore's queue alive
    co_await ticket->granted.GetTask();
    ticket->consumed = true;
}

Task<> WhenAll(std::vector<Task<>> tasks) {
    for (Task<>& task : tasks) {
        if (task.IsValid()) co_await task.WhenDone();
    }
}

}  // namespace bluegray

// An awaitable counting semaphore for tasks, and waiting for a group of tasks.
//
//     TaskSemaphore gate(10);
//     Task<> Send(TaskSemaphore& gate) {
//         co_await gate.WaitAsync();   // a permit is held from here
//         ...
//         gate.Release();              // hand it to the next waiter
//     }
//
// Points of attention:
// - Main thread only. A waiter resumes through the main-thread queue (TaskCompletion), in the order
//   the waits began.
// - A wait whose task is destroyed before it got a permit leaves the queue; one that got a permit but
//   was destroyed before it resumed passes the permit on, so a permit is never lost to a dead task.
// - Release beyond the initial count raises the count: the caller keeps its own balance.
// - The semaphore may be destroyed while tasks still wait on it: those waits then never complete
//   (their owners dispose of them).
#pragma once

#include "platform/loop/task.hpp"

#include <cstddef>
#include <deque>
#include <memory>
#include <vector>

namespace bluegray {

class TaskSemaphore {
  public:
    explicit TaskSemaphore(int permits);

    // True and one permit taken when one is free; false otherwise (nothing queued).
    bool TryAcquire();
    // A task that completes once it holds a permit.
    Task<> WaitAsync();
    // Gives one permit back: to the first waiter, else to the free count.
    void Release();

    int Available() const { return state_->available; }
    std::size_t Waiting() const { return state_->waiters.size(); }

  private:
    struct Ticket {
        TaskCompletion<> granted;
        bool isGranted = false;
        bool consumed = false;
    };
    struct State {
        int available = 0;
        std::deque<std::shared_ptr<Ticket>> waiters;
        void Release();
    };
    static Task<> Wait(std::shared_ptr<State> state, std::shared_ptr<Ticket> ticket);

    std::shared_ptr<State> state_;
};

// Completes when every task of the list has completed, in any order. Errors are not rethrown:
// read each task's own result. The tasks are owned by the returned task.
Task<> WhenAll(std::vector<Task<>> tasks);

}  // namespace bluegray

// The main-thread queue: any thread posts a closure, the frame loop runs them once per frame on the main
// thread in posting order. Closures posted while the queue drains run in the next drain, so a closure
// that posts again cannot keep a frame from ending.
#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace bluegray {

class MainThreadQueue {
  public:
    using Task = std::function<void()>;

    // Any thread.
    void Post(Task task);
    std::size_t Pending() const;

    // Main thread: runs what was posted before the call; a closure that throws is logged and the rest
    // still run. Returns how many ran; a drain from inside a drained closure runs nothing.
    std::size_t Drain();

  private:
    mutable std::mutex mutex_;
    std::vector<Task> pending_;
    std::vector<Task> running_;  // kept between drains so its storage is reused
    bool draining_ = false;
};

}  // namespace bluegray

#include "platform/loop/main_thread_queue.hpp"

#include "platform/log/log.hpp"

#include <exception>

namespace bluegray {

void MainThreadQueue::Post(Task task) {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(task));
}

std::size_t MainThreadQueue::Pending() const {
    std::lock_guard lock(mutex_);
    return pending_.size();
}

std::size_t MainThreadQueue::Drain() {
    if (draining_) return 0;
    draining_ = true;
    {
        std::lock_guard lock(mutex_);
        running_.swap(pending_);
    }
    const std::size_t count = running_.size();
    for (Task& task : running_) {
        try {
            task();
        } catch (const std::exception& e) {
            log::Error("main-thread task failed: {}", e.what());
        } catch (...) {
            log::Error("main-thread task failed with a non-standard exception");
        }
    }
    running_.clear();
    draining_ = false;
    return count;
}

}  // namespace bluegray

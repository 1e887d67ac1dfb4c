// Standard input as the terminal's commands: a thread of its own reads it, one line at a time, and
// posts each line to the main thread's queue, so the frame loop never waits for a key. The thread
// ends at the end of input (a closed pipe, /dev/null) or when the reader is destroyed, which joins
// it (it looks for a stop every 100 ms while no input comes).
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace bluegray {
class MainThreadQueue;
}

namespace bluegray::app {

class CommandInput {
  public:
    using OnLine = std::function<void(const std::string& line)>;

    // `onLine` runs on the main thread (in a drain of `queue`), once per line, in order.
    CommandInput(std::shared_ptr<MainThreadQueue> queue, OnLine onLine, int fd = 0);
    ~CommandInput();
    CommandInput(const CommandInput&) = delete;
    CommandInput& operator=(const CommandInput&) = delete;

  private:
    void Read();

    std::shared_ptr<MainThreadQueue> queue_;
    std::shared_ptr<OnLine> onLine_;  // dropped first at destruction: lines still queued then are ignored
    int fd_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

}  // namespace bluegray::app

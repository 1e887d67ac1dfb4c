/*
 * Feeds lines from a file descriptor to a handler run through a queue. The constructor starts a
 * reader thread that polls, gathers bytes into a line and posts it; the destructor stops and joins
 * that thread, then clears the handler. Posted tasks hold the handler weakly, so they may outlive
 * the object.
 */
#include "command_input.hpp"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/loop/main_thread_queue.hpp"

namespace bluegray::app {

namespace {
// A line longer than this is cut there: no command needs more, and memory stays bounded.
constexpr std::size_t kMaxLine = 4096;
}  // namespace

CommandInput::CommandInput(std::shared_ptr<MainThreadQueue> queue, OnLine onLine, int fd)
    : queue_(std::move(queue)), onLine_(std::make_shared<OnLine>(std::move(onLine))), fd_(fd) {
    // Started in the body, when every member the thread reads is initialised.
    thread_ = std::thread([this] { Read(); });
}

CommandInput::~CommandInput() {
    stop_.store(true);
    if (thread_.joinable()) thread_.join();
    // Lines already posted find no handler any more.
    *onLine_ = nullptr;
}

void CommandInput::Read() {
    std::string line;
    char buffer[512];
    const std::weak_ptr<OnLine> handler = onLine_;
    auto post = [&](std::string text) {
        queue_->Post([handler, text = std::move(text)] {
            if (auto h = handler.lock(); h && *h) (*h)(text);
        });
    };
    while (!stop_.load()) {
        pollfd watched{fd_, POLLIN, 0};
        const int ready = ::poll(&watched, 1, 100);
        if (ready < 0) {
            if (errno == EINTR) continue;
            return;
        }
        if (ready == 0) continue;
        const ssize_t got = ::read(fd_, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR || errno == EAGAIN) continue;
            return;
        }
        if (got == 0) break;  // the end of input
        for (ssize_t i = 0; i < got; ++i) {
            if (buffer[i] == '\n') {
                // The exchange empties the line for the next one; a blank line is posted as an
                // empty string.
                post(std::exchange(line, {}));
            } else if (line.size() < kMaxLine) {
                line += buffer[i];
            }
        }
    }
    // Input that ends without a newline still gives its last line; a stop drops it.
    if (!line.empty() && !stop_.load()) post(std::move(line));
}

}  // namespace bluegray::app

// Cancellation of awaitable work: a source cancels, its tokens tell and call back. Any thread.
//
// Points of attention:
// - Register on a token that is already cancelled calls back at once, on the calling thread.
// - Callbacks run on the thread that calls Cancel, outside any lock; one that throws is logged.
#pragma once

#include "platform/reactive/subscription.hpp"

#include <functional>
#include <memory>
#include <stdexcept>

namespace bluegray {

namespace detail {
struct CancelState;
}

class CancellationToken {
  public:
    // A token that is never cancelled.
    CancellationToken() = default;

    bool IsCancellationRequested() const;
    bool CanBeCanceled() const { return static_cast<bool>(state_); }
    // The subscription removes the callback; it may be disposed on any thread.
    Subscription Register(std::function<void()> callback) const;

    bool operator==(const CancellationToken& other) const { return state_ == other.state_; }

  private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<detail::CancelState> state) : state_(std::move(state)) {}
    std::shared_ptr<detail::CancelState> state_;
};

class CancellationTokenSource {
  public:
    CancellationTokenSource();

    CancellationToken Token() const { return CancellationToken(state_); }
    bool IsCancellationRequested() const { return Token().IsCancellationRequested(); }
    // Runs every registered callback once; later calls do nothing.
    void Cancel();

  private:
    std::shared_ptr<detail::CancelState> state_;
};

class OperationCanceledException : public std::runtime_error {
  public:
    explicit OperationCanceledException(CancellationToken token)
        : std::runtime_error("The operation was canceled."), token_(std::move(token)) {}
    const CancellationToken& Token() const { return token_; }

  private:
    CancellationToken token_;
};

}  // namespace bluegray

// Abandoning an awaited task through a cancellation token.
//
// Points of attention:
// - When the token is cancelled first, the result fails at once (at the next frame when cancelled
//   meanwhile) with OperationCanceledException carrying the token. The inner task is not cancelled:
//   it keeps running for as long as the returned task is kept.
// - When the inner task ends first, the result is the inner task's: its value, or its error (a failed
//   inner task is never handed on as a success).
// - The registration on the token is released either way.
#pragma once

#include "platform/loop/cancellation.hpp"
#include "platform/loop/task.hpp"

namespace bluegray {

namespace detail {

template <typename T>
Task<> SignalWhenDone(Task<T>* task, TaskCompletion<bool> race) {
    co_await task->WhenDone();
    race.TrySetResult(false);
}

}  // namespace detail

template <typename T>
Task<T> WithCancellation(Task<T> task, CancellationToken token) {
    if (token.CanBeCanceled() && !task.IsCompleted()) {
        TaskCompletion<bool> race;
        Subscription registration = token.Register([race]() mutable { race.TrySetResult(true); });
        Task<> watcher = detail::SignalWhenDone(&task, race);
        const bool cancelled = co_await race.GetTask();
        registration.Dispose();
        if (cancelled) throw OperationCanceledException(token);
    }
    if constexpr (std::is_void_v<T>) {
        co_await std::move(task);
    } else {
        co_return co_await std::move(task);
    }
}

}  // namespace bluegray

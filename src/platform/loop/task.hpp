// Awaitable tasks that resume on the main thread.
//
//     Task<int> Fetch(TaskCompletion<int> reply) {
//         co_await NextFrame{};               // yields one frame
//         int value = co_await reply.GetTask();  // completed on any thread, resumed on the main one
//         co_return value * 2;
//     }
//
// Points of attention:
// - A task starts at once and runs up to its first wait. The Task object owns the coroutine frame:
//   destroying it ends the task wherever it waits (a wait that never completes leaks nothing), so the
//   owner of a task that may never finish disposes it.
// - A task is awaited by one awaiter at a time, and must outlive it.
// - Inside a task, NextFrame, EndOfFrame, WaitSeconds, WaitRealtime and WaitUntil wait for the frame
//   loop as they do in routines.
// - TaskCompletion resumes its waiters through the main-thread queue, also when completed on the main
//   thread, so a completion never runs the waiting code inside the completing call.
// - An exception leaving a task is kept and rethrown to whoever awaits it or reads Result; a failed
//   task destroyed without anyone having looked is logged.
// - Pass parameters by value: a task outlives the expression that started it.
#pragma once

#include "platform/log/log.hpp"
#include "platform/loop/engine.hpp"
#include "platform/loop/routine.hpp"

#include <coroutine>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace bluegray {

template <typename T = void>
class Task;

namespace detail {

template <typename T>
using TaskValue = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

// A task's wait for the frame loop: the engine resumes the task once, unless the task has been
// destroyed meanwhile.
struct TaskFrameAwaiter {
    FrameWait wait;
    std::shared_ptr<RoutineState> state;

    bool await_ready() { return wait.kind == FrameWait::Kind::Until && wait.predicate && wait.predicate(); }
    void await_suspend(std::coroutine_handle<> self) {
        state = std::make_shared<RoutineState>();
        state->current = self;
        state->wait = std::move(wait);
        Engine::Current().Schedule(state);
    }
    void await_resume() {}
    TaskFrameAwaiter(FrameWait w) : wait(std::move(w)) {}
    TaskFrameAwaiter(TaskFrameAwaiter&&) = default;
    ~TaskFrameAwaiter() {
        if (state && !state->done) state->stopped = true;
    }
};

struct TaskPromiseBase {
    std::coroutine_handle<> continuation;
    std::exception_ptr error;
    bool done = false;
    bool observed = false;

    std::suspend_never initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <typename P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> self) noexcept {
            TaskPromiseBase& p = self.promise();
            p.done = true;
            if (auto next = std::exchange(p.continuation, nullptr)) return next;
            return std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() { error = std::current_exception(); }

    template <FrameWaitable W>
    TaskFrameAwaiter await_transform(W&& wait) {
        return TaskFrameAwaiter(MakeWait(Engine::Current(), std::forward<W>(wait)));
    }
    template <typename A>
    A&& await_transform(A&& awaitable) {
        return std::forward<A>(awaitable);
    }
};

template <typename T, typename Promise>
struct TaskReturn {
    std::optional<T> value;
    template <typename U>
    void return_value(U&& result) {
        value.emplace(std::forward<U>(result));
    }
};
template <typename Promise>
struct TaskReturn<void, Promise> {
    void return_void() {}
};

}  // namespace detail

template <typename T>
class [[nodiscard]] Task {
  public:
    struct promise_type : detail::TaskPromiseBase, detail::TaskReturn<T, promise_type> {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, nullptr);
        }
        return *this;
    }
    ~Task() { Reset(); }

    bool IsValid() const { return static_cast<bool>(handle_); }
    bool IsCompleted() const { return handle_ && handle_.promise().done; }
    bool IsFaulted() const { return IsCompleted() && handle_.promise().error; }
    std::exception_ptr Error() const { return handle_ ? handle_.promise().error : nullptr; }

    // The result of a completed task; rethrows its error. Throws std::logic_error before completion.
    T Result() const& { return Read<false>(); }
    T Result() && { return Read<true>(); }

    template <bool Move>
    struct Awaiter {
        Task* task;
        std::coroutine_handle<> awaiting;

        bool await_ready() const { return !task->handle_ || task->handle_.promise().done; }
        void await_suspend(std::coroutine_handle<> self) {
            auto& promise = task->handle_.promise();
            if (promise.continuation) throw std::logic_error("a task is awaited by one awaiter at a time");
            promise.continuation = self;
            awaiting = self;
        }
        T await_resume() {
            awaiting = nullptr;
            return task->template Read<Move>();
        }
        ~Awaiter() {
            // The awaiting coroutine was destroyed while it waited: the task must not resume it.
            if (awaiting && task->handle_ && task->handle_.promise().continuation == awaiting) {
                task->handle_.promise().continuation = nullptr;
            }
        }
    };
    Awaiter<false> operator co_await() & { return Awaiter<false>{this, nullptr}; }
    Awaiter<true> operator co_await() && { return Awaiter<true>{this, nullptr}; }

    // Waits for completion without reading the result or the error.
    struct DoneAwaiter : Awaiter<false> {
        void await_resume() { this->awaiting = nullptr; }
    };
    DoneAwaiter WhenDone() { return DoneAwaiter{{this, nullptr}}; }

  private:
    explicit Task(Handle handle) : handle_(handle) {}

    template <bool Move>
    T Read() const {
        if (!IsCompleted()) throw std::logic_error("the task has not completed");
        auto& promise = handle_.promise();
        promise.observed = true;
        if (promise.error) std::rethrow_exception(promise.error);
        if constexpr (!std::is_void_v<T>) {
            if constexpr (Move) {
                return std::move(*promise.value);
            } else {
                return *promise.value;
            }
        }
    }

    void Reset() {
        if (!handle_) return;
        auto& promise = handle_.promise();
        if (promise.error && !promise.observed) {
            try {
                std::rethrow_exception(promise.error);
            } catch (const std::exception& e) {
                log::Warn("a task failed and nobody awaited it: {}", e.what());
            } catch (...) {
                log::Warn("a task failed with a non-standard exception and nobody awaited it");
            }
        }
        std::exchange(handle_, nullptr).destroy();
    }

    Handle handle_;
};

// The completing side of a task: any thread sets the result or the error once; awaiters resume on the
// main thread. Copies share one completion.
template <typename T = void>
class TaskCompletion {
    using Value = detail::TaskValue<T>;

  public:
    TaskCompletion() : state_(std::make_shared<State>()) {}

    bool TrySetResult(Value value = {}) { return Complete(std::move(value), nullptr); }
    bool TrySetException(std::exception_ptr error) { return Complete(std::nullopt, std::move(error)); }
    bool IsCompleted() const {
        std::lock_guard lock(state_->mutex);
        return state_->completed;
    }

    // A task that ends with this completion. Results are copied to each such task.
    Task<T> GetTask() const { return Wait(state_); }

  private:
    struct State {
        mutable std::mutex mutex;
        bool completed = false;
        std::optional<Value> value;
        std::exception_ptr error;
        std::vector<std::coroutine_handle<>> waiters;
        std::shared_ptr<MainThreadQueue> queue;
    };

    struct Awaiter {
        std::shared_ptr<State> state;
        std::coroutine_handle<> self;

        bool await_ready() const {
            std::lock_guard lock(state->mutex);
            return state->completed;
        }
        bool await_suspend(std::coroutine_handle<> handle) {
            std::shared_ptr<MainThreadQueue> queue;
            if (Engine* engine = Engine::TryCurrent()) queue = engine->MainThreadShared();
            std::lock_guard lock(state->mutex);
            if (state->completed) return false;
            self = handle;
            state->waiters.push_back(handle);
            if (queue) state->queue = std::move(queue);
            return true;
        }
        Value await_resume() {
            self = nullptr;
            std::lock_guard lock(state->mutex);
            if (state->error) std::rethrow_exception(state->error);
            return *state->value;
        }
        // A task destroyed mid-wait leaves; the last one to leave lets go of the queue too, so that
        // a completion still held elsewhere (by a request nobody answers) keeps no engine alive.
        ~Awaiter() {
            if (!self) return;
            std::lock_guard lock(state->mutex);
            std::erase(state->waiters, self);
            if (state->waiters.empty()) state->queue.reset();
        }
    };

    static Task<T> Wait(std::shared_ptr<State> state) {
        Awaiter awaiter{std::move(state), nullptr};
        if constexpr (std::is_void_v<T>) {
            co_await awaiter;
        } else {
            Value value = co_await awaiter;
            co_return value;
        }
    }

    // Runs on the main thread: resumes the waiters that are still there, one at a time, re-checking
    // after each, since a resumed waiter may destroy another.
    static void ResumeWaiters(const std::shared_ptr<State>& state) {
        for (;;) {
            std::coroutine_handle<> next;
            {
                std::lock_guard lock(state->mutex);
                if (state->waiters.empty()) return;
                next = state->waiters.front();
                state->waiters.erase(state->waiters.begin());
            }
            next.resume();
        }
    }

    bool Complete(std::optional<Value> value, std::exception_ptr error) {
        std::shared_ptr<MainThreadQueue> queue;
        {
            std::lock_guard lock(state_->mutex);
            if (state_->completed) return false;
            state_->completed = true;
            state_->value = std::move(value);
            state_->error = std::move(error);
            if (state_->waiters.empty()) return true;
            // Taken, not copied: the posted closure holds the state, so a state that kept holding the
            // queue would keep both alive for good if the queue is never drained.
            queue = std::move(state_->queue);
        }
        if (queue) {
            queue->Post([state = state_] { ResumeWaiters(state); });
        } else {
            ResumeWaiters(state_);  // no engine, so no main thread to go back to
        }
        return true;
    }

    std::shared_ptr<State> state_;
};

// ---- routines awaiting tasks ----

namespace detail {

// A routine polls the task once per frame, so it is only ever resumed by the frame loop.
template <typename T>
struct RoutineTaskAwaiter {
    RoutineState* state;
    Task<T> owned;
    Task<T>* task;

    RoutineTaskAwaiter(RoutineState* s, Task<T>* borrowed) : state(s), task(borrowed) {}
    RoutineTaskAwaiter(RoutineState* s, Task<T>&& mine) : state(s), owned(std::move(mine)), task(&owned) {}
    RoutineTaskAwaiter(const RoutineTaskAwaiter&) = delete;

    bool await_ready() const { return !task->IsValid() || task->IsCompleted(); }
    void await_suspend(std::coroutine_handle<> self) {
        state->current = self;
        Task<T>* watched = task;
        state->wait = MakeWait(*state->engine, WaitUntil{[watched] { return watched->IsCompleted(); }});
    }
    T await_resume() { return task->Result(); }
};

template <typename T>
auto RoutinePromise::await_transform(Task<T>& task) {
    return RoutineTaskAwaiter<T>(state, &task);
}
template <typename T>
auto RoutinePromise::await_transform(Task<T>&& task) {
    return RoutineTaskAwaiter<T>(state, std::move(task));
}

}  // namespace detail

}  // namespace bluegray

// Frame-stepped routines: C++20 coroutines run by the frame loop and hosted by a component.
//
//     Routine Blink(SceneObject* lamp, int times) {
//         for (int i = 0; i < times; ++i) {
//             lamp->SetActive(!lamp->ActiveSelf());
//             co_await WaitSeconds{0.5};
//         }
//     }
//     host->StartRoutine(Blink(lamp, 3));
//
// Points of attention:
// - A routine runs at once up to its first wait when started, then is resumed by the frame loop:
//   NextFrame, WaitSeconds (game time), WaitRealtime (unscaled time) and WaitUntil (checked once per
//   frame) after the updates; EndOfFrame after the late updates.
// - `co_await OtherRoutine(...)` runs a nested routine and continues when it has finished.
// - `co_await task` waits (checking once per frame) for a Task and yields its result.
// - A routine dies with its host: when the host's object is destroyed or deactivated, or the host is
//   removed, the routine's frame is freed without resuming it. Disabling the component alone does not
//   stop its routines.
// - An exception leaving a routine is logged and ends the routine and the routines awaiting it.
// - Pass parameters by value: a routine outlives the expression that started it.
#pragma once

#include "platform/scene/engine_object.hpp"

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace bluegray {

class Component;
class Engine;
class SceneObject;
template <typename T>
class Task;

// The waits a routine (or a task) can await.
//
// g++ 12 destroys some temporaries of a `co_await` expression twice: aggregates (`co_await Agg{x}`) and
// lambdas whose captures have destructors (`co_await WaitUntil([ptr = shared] {...})`). So these waits
// have constructors, and WaitUntil refuses, at compile time, a temporary predicate that is not
// trivially destructible: capture pointers or references (`[this]`, `[&]`), or name the predicate
// first (`auto ready = [state] {...}; co_await WaitUntil(ready);`). Awaitables of your own: give them a
// constructor, and keep such temporaries out of co_await expressions.
struct NextFrame {};
struct EndOfFrame {};
struct WaitSeconds {
    explicit WaitSeconds(double s) : seconds(s) {}
    double seconds;
};
struct WaitRealtime {
    explicit WaitRealtime(double s) : seconds(s) {}
    double seconds;
};
struct WaitUntil {
    template <typename F>
    requires std::is_invocable_r_v<bool, F&>
    explicit WaitUntil(F&& p) : predicate(std::forward<F>(p)) {
        static_assert(
            std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_cvref_t<F>>,
            "g++ 12 destroys this temporary twice inside co_await: capture only pointers or references, "
            "or name the predicate before the co_await");
    }
    std::function<bool()> predicate;
};

namespace detail {

struct FrameWait {
    enum class Kind { None, NextFrame, EndOfFrame, GameTime, RealTime, Until };
    Kind kind = Kind::None;
    std::int64_t frame = 0;  // the earliest frame that may resume
    double until = 0;        // game or real time for the timed kinds
    std::function<bool()> predicate;
};

// One chain of routines (a started routine and the nested routines it awaits), or one task waiting for
// the frame loop. The engine keeps it while it runs; handles watch it weakly.
struct RoutineState {
    Engine* engine = nullptr;
    Component* host = nullptr;
    // A chain without a host may be tied to an object: it ends when the object is destroyed (or, with
    // stopOnDisable, deactivated).
    bool hasOwner = false;
    bool stopOnDisable = false;
    Weak<SceneObject> owner;
    std::coroutine_handle<> root;     // the frame this chain owns; none for a task's wait
    std::coroutine_handle<> current;  // the innermost suspended frame, resumed next
    FrameWait wait;
    bool running = false;
    bool done = false;
    bool stopped = false;
    bool failed = false;

    ~RoutineState() { DestroyFrames(); }
    void DestroyFrames() {
        if (auto frame = std::exchange(root, nullptr)) frame.destroy();
        current = nullptr;
    }
};

FrameWait MakeWait(Engine& engine, const NextFrame&);
FrameWait MakeWait(Engine& engine, const EndOfFrame&);
FrameWait MakeWait(Engine& engine, const WaitSeconds& wait);
FrameWait MakeWait(Engine& engine, const WaitRealtime& wait);
FrameWait MakeWait(Engine& engine, WaitUntil wait);
void LogRoutineFailure(const RoutineState& state, std::exception_ptr error);

template <typename W>
concept FrameWaitable =
    std::is_same_v<std::remove_cvref_t<W>, NextFrame> || std::is_same_v<std::remove_cvref_t<W>, EndOfFrame> ||
    std::is_same_v<std::remove_cvref_t<W>, WaitSeconds> ||
    std::is_same_v<std::remove_cvref_t<W>, WaitRealtime> || std::is_same_v<std::remove_cvref_t<W>, WaitUntil>;

}  // namespace detail

namespace detail {
struct RoutinePromise;
}

class [[nodiscard]] Routine {
  public:
    using promise_type = detail::RoutinePromise;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, nullptr);
        }
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    // Gives the frame to whoever runs it.
    Handle Release() { return std::exchange(handle_, nullptr); }
    Handle Peek() const { return handle_; }

  private:
    Handle handle_;
};

namespace detail {

struct RoutinePromise {
    RoutineState* state = nullptr;
    std::coroutine_handle<> parent;

    Routine get_return_object() { return Routine(Routine::Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Routine::Handle self) noexcept {
            RoutinePromise& p = self.promise();
            if (p.parent && !p.state->failed) return p.parent;
            p.state->done = true;
            return std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() {
        if (!state->failed) LogRoutineFailure(*state, std::current_exception());
        state->failed = true;
    }

    struct WaitAwaiter {
        RoutineState* state;
        FrameWait wait;
        bool await_ready() {
            return wait.kind == FrameWait::Kind::Until && wait.predicate && wait.predicate();
        }
        void await_suspend(std::coroutine_handle<> self) {
            state->current = self;
            state->wait = std::move(wait);
        }
        void await_resume() {}
    };
    template <FrameWaitable W>
    WaitAwaiter await_transform(W&& wait) {
        return WaitAwaiter{state, MakeWait(*state->engine, std::forward<W>(wait))};
    }

    // Owns the nested routine's frame for as long as the awaiting routine waits on it.
    struct ChildAwaiter {
        RoutineState* state;
        Routine child;
        bool await_ready() { return !child.Peek(); }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<> self) {
            RoutinePromise& p = child.Peek().promise();
            p.state = state;
            p.parent = self;
            state->current = child.Peek();
            return child.Peek();
        }
        void await_resume() {}
    };
    ChildAwaiter await_transform(Routine child) { return ChildAwaiter{state, std::move(child)}; }

    // Defined in task.hpp.
    template <typename T>
    auto await_transform(Task<T>& task);
    template <typename T>
    auto await_transform(Task<T>&& task);
};

}  // namespace detail

// Watches a started routine; Stop ends it (freeing its frame) unless it has already finished.
class RoutineHandle {
  public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineState> state) : state_(std::move(state)) {}

    bool IsRunning() const;
    void Stop();
    const Component* Host() const;

  private:
    std::weak_ptr<detail::RoutineState> state_;
};

}  // namespace bluegray

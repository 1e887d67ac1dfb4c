// The main-thread queue: any thread posts a closure, the frame loop runs them once per frame on the main
// thread in posting order. Closures posted while the queue drains run in the next drain, so a closure
// that posts again cannot keep a frame from ending.
//
// Points of attention:
// - Each closure is destroyed as soon as it has run, so what it holds (a push's tree) is freed in
//   step with the work, not all at once at the end of the drain.
// - With a drain budget, a drain stops taking closures once the budget is spent (it never stops
//   one midway); the rest run first in the next drain, still in posting order. A burst of posts then
//   spreads over frames instead of stretching one. Without a budget (the default) a drain runs all
//   that was posted before it.
// - The budget only ever leaves for later what was posted since the last frame ended (EndFrame):
//   what was posted before, and what an earlier drain left, runs in the next drain whatever the
//   budget. So no closure waits through more than one whole frame, and the budget spreads a burst
//   over the frames that follow it without letting a backlog grow frame after frame.
// - The budget is the main thread's own processor time: a drain whose thread loses its core for a
//   while (the system runs other work) still gets its budget's worth of work done, so the time lost
//   does not push closures into a later frame. Real time bounds it too: a drain never runs past
//   twice its budget, so a frame that lost much of its time still ends.
// - A thread that posts many closures in one go (the receive thread, for what one read brings)
//   opens a Batch: its first post to a queue is handed over at once, the later ones are gathered and
//   handed over when the batch ends, under one lock for all of them. The thread's own order holds,
//   also across queues (a post to another queue first hands over what was gathered for the one
//   before). What a batch gathers is not pending, so a thread that waits for the main thread to run
//   a closure it posted must not hold a batch.
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

namespace bluegray {

// One posted closure: a move-only callable that keeps small closures (up to InlineBytes, such as a
// handler and a push's tree) inside itself, so posting them allocates nothing of its own.
class MainThreadTask {
  public:
    static constexpr std::size_t InlineBytes = 48;

    MainThreadTask() = default;
    template <typename F, typename D = std::decay_t<F>,
              typename = std::enable_if_t<!std::is_same_v<D, MainThreadTask> && std::is_invocable_v<D&>>>
    MainThreadTask(F&& f) {  // NOLINT: made implicitly from any closure, as std::function is
        if constexpr (sizeof(D) <= InlineBytes && alignof(D) <= alignof(std::max_align_t) &&
                      std::is_nothrow_move_constructible_v<D>) {
            new (storage_) D(std::forward<F>(f));
            ops_ = &InlineOps<D>;
        } else {
            *reinterpret_cast<D**>(storage_) = new D(std::forward<F>(f));
            ops_ = &HeapOps<D>;
        }
    }
    MainThreadTask(MainThreadTask&& other) noexcept : ops_(other.ops_) {
        if (ops_ != nullptr) ops_->move(other.storage_, storage_);
        other.ops_ = nullptr;
    }
    MainThreadTask& operator=(MainThreadTask&& other) noexcept {
        if (this != &other) {
            Reset();
            ops_ = other.ops_;
            if (ops_ != nullptr) ops_->move(other.storage_, storage_);
            other.ops_ = nullptr;
        }
        return *this;
    }
    MainThreadTask(const MainThreadTask&) = delete;
    MainThreadTask& operator=(const MainThreadTask&) = delete;
    ~MainThreadTask() { Reset(); }

    void operator()() {
        if (ops_ != nullptr) ops_->invoke(storage_);
    }
    explicit operator bool() const { return ops_ != nullptr; }

  private:
    struct Ops {
        void (*invoke)(void*);
        void (*move)(void* from, void* to);  // leaves `from` destroyed
        void (*destroy)(void*);
    };
    template <typename D>
    static constexpr Ops InlineOps{
        [](void* p) { (*static_cast<D*>(p))(); },
        [](void* from, void* to) {
            new (to) D(std::move(*static_cast<D*>(from)));
            static_cast<D*>(from)->~D();
        },
        [](void* p) { static_cast<D*>(p)->~D(); },
    };
    template <typename D>
    static constexpr Ops HeapOps{
        [](void* p) { (**static_cast<D**>(p))(); },
        [](void* from, void* to) { *static_cast<D**>(to) = *static_cast<D**>(from); },
        [](void* p) { delete *static_cast<D**>(p); },
    };

    void Reset() {
        if (ops_ != nullptr) ops_->destroy(storage_);
        ops_ = nullptr;
    }

    alignas(std::max_align_t) unsigned char storage_[InlineBytes];
    const Ops* ops_ = nullptr;
};

class MainThreadQueue : public std::enable_shared_from_this<MainThreadQueue> {
  public:
    using Task = MainThreadTask;
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    // The processor time the calling thread has spent so far.
    using ProcessorClock = std::function<std::chrono::nanoseconds()>;

    // Gathers the calling thread's posts while it lives (see the points of attention); batches
    // nest, and the outermost one hands over. Only a queue owned through a shared pointer gathers;
    // posts to another one are handed over at once.
    class Batch {
      public:
        Batch() noexcept;
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
    };

    // Any thread.
    void Post(Task task);
    // Closures posted and not yet run (any thread; exact on the main thread between drains).
    std::size_t Pending() const;

    // Main thread: the processor time one drain may spend (zero: no limit; see the points of
    // attention). Real time is read from `clock` (the steady clock when none is given), processor
    // time from `processor` (the thread's own when none is given; when only `clock` is given, the
    // thread counts as never losing its core, and the budget is real time alone).
    void SetDrainBudget(std::chrono::nanoseconds budget, Clock clock = {}, ProcessorClock processor = {});
    std::chrono::nanoseconds DrainBudget() const { return budget_; }

    // Main thread: the frame has ended (the frame loop calls it last); what was posted so far runs in
    // the next drain whatever the budget.
    void EndFrame();

    // Main thread: runs what was posted before the call (within the budget); a closure that throws
    // is logged and the rest still run. Returns how many ran; a drain from inside a drained closure
    // runs nothing.
    std::size_t Drain();

  private:
    // Closures are kept in chunks, so a burst of posts never moves the ones already queued. While
    // a burst lasts, the chunks a drain empties are kept for the posts of the next frame; once a
    // drain takes little, all but a few go back to the heap.
    static constexpr std::size_t kChunkTasks = 512;
    struct Chunk {
        Task tasks[kChunkTasks];
        std::size_t count = 0;
    };
    using Chunks = std::vector<std::unique_ptr<Chunk>>;

    std::chrono::steady_clock::time_point Now() const;
    std::chrono::nanoseconds ProcessorNow() const;
    // Whether a drain that started at `start` (real time) and `processorStart` and reached its
    // deadline at `now` has spent its budget; if not, moves `deadline` to when it may have.
    bool BudgetSpent(std::chrono::steady_clock::time_point start, std::chrono::nanoseconds processorStart,
                     std::chrono::steady_clock::time_point now,
                     std::chrono::steady_clock::time_point& deadline) const;
    // Under the lock: an empty chunk, from the spares when there is one.
    std::unique_ptr<Chunk> NewChunk();
    // Under the lock: `task` after the last one posted.
    void Append(Task&& task);
    // Hands over what a batch gathered, in its order.
    void Append(std::vector<Task>& tasks);

    mutable std::mutex mutex_;
    Chunks pending_;  // posted, oldest first; the last one is being filled
    Chunks spare_;    // emptied chunks for reuse, a few at most
    std::size_t pendingCount_ = 0;
    std::size_t postedByFrameEnd_ = 0;  // the first of pending_ that were posted before EndFrame
    // Main thread only: what one drain took, and how far it ran.
    Chunks running_;
    std::size_t chunk_ = 0;                // the chunk of running_ being run
    std::size_t next_ = 0;                 // its first closure that has not run
    std::atomic<std::size_t> carried_{0};  // closures of running_ that have not run, for Pending()
    bool draining_ = false;
    std::chrono::nanoseconds budget_{0};
    Clock clock_;
    ProcessorClock processor_;
};

}  // namespace bluegray

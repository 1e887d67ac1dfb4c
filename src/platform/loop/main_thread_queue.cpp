#include "platform/loop/main_thread_queue.hpp"

#include "platform/log/log.hpp"

#include <time.h>

#include <algorithm>
#include <exception>
#include <utility>

namespace bluegray {

namespace {
// The budget is looked at every this many closures: reading the clock costs about as much as a
// small closure.
constexpr std::size_t kClosuresPerClockRead = 8;
// A drain runs at most this many budgets in real time, however little processor time it had.
constexpr int kRealTimeBudgets = 2;
// Emptied chunks kept for reuse when the queue is quiet. While a burst lasts, as many are kept as
// the last drain emptied (up to kBurstSpareChunks), so the posting thread reuses them instead of
// taking fresh memory (and its page faults) for each chunk; a drain that empties at most
// kQuietChunks gives the extra ones back.
constexpr std::size_t kSpareChunks = 8;
constexpr std::size_t kBurstSpareChunks = 128;
constexpr std::size_t kQuietChunks = 1;
}  // namespace

std::unique_ptr<MainThreadQueue::Chunk> MainThreadQueue::NewChunk() {
    if (spare_.empty()) return std::make_unique<Chunk>();
    std::unique_ptr<Chunk> chunk = std::move(spare_.back());
    spare_.pop_back();
    return chunk;
}

namespace {

// What the calling thread's open batches gathered: the queue of the batch's last post (only compared,
// never followed), and the later posts to it, with a share of it that keeps it alive meanwhile.
struct GatheredPosts {
    int depth = 0;
    const MainThreadQueue* last = nullptr;
    std::shared_ptr<MainThreadQueue> queue;
    std::vector<MainThreadTask> tasks;
};

thread_local GatheredPosts t_gathered;

// A batch's storage is kept between batches up to this many closures.
constexpr std::size_t kKeptGatheredTasks = 1024;

}  // namespace

MainThreadQueue::Batch::Batch() noexcept {
    ++t_gathered.depth;
}

MainThreadQueue::Batch::~Batch() {
    GatheredPosts& gathered = t_gathered;
    if (--gathered.depth > 0) return;
    gathered.last = nullptr;
    if (!gathered.queue) return;
    gathered.queue->Append(gathered.tasks);
    gathered.queue.reset();
}

void MainThreadQueue::Append(Task&& task) {
    if (pending_.empty() || pending_.back()->count == kChunkTasks) pending_.push_back(NewChunk());
    Chunk& chunk = *pending_.back();
    chunk.tasks[chunk.count++] = std::move(task);
    ++pendingCount_;
}

void MainThreadQueue::Append(std::vector<Task>& tasks) {
    {
        std::lock_guard lock(mutex_);
        for (Task& task : tasks) Append(std::move(task));
    }
    tasks.clear();
    if (tasks.capacity() > kKeptGatheredTasks) tasks = std::vector<Task>();
}

void MainThreadQueue::Post(Task task) {
    GatheredPosts& gathered = t_gathered;
    if (gathered.depth > 0) {
        if (gathered.last == this) {
            // A later post to the same queue: gathered. (A batch with a single post, as most reads
            // bring, costs nothing more than the post itself.)
            if (!gathered.queue) gathered.queue = weak_from_this().lock();
            if (gathered.queue) {
                gathered.tasks.push_back(std::move(task));
                return;
            }
        } else {
            // The first post of the batch to this queue goes at once, after what was gathered for
            // another one.
            if (gathered.queue) {
                gathered.queue->Append(gathered.tasks);
                gathered.queue.reset();
            }
            gathered.last = this;
        }
    }
    std::lock_guard lock(mutex_);
    Append(std::move(task));
}

std::size_t MainThreadQueue::Pending() const {
    std::lock_guard lock(mutex_);
    return pendingCount_ + carried_.load(std::memory_order_relaxed);
}

void MainThreadQueue::SetDrainBudget(std::chrono::nanoseconds budget, Clock clock, ProcessorClock processor) {
    budget_ = budget.count() > 0 ? budget : std::chrono::nanoseconds{0};
    clock_ = std::move(clock);
    processor_ = std::move(processor);
}

std::chrono::steady_clock::time_point MainThreadQueue::Now() const {
    return clock_ ? clock_() : std::chrono::steady_clock::now();
}

std::chrono::nanoseconds MainThreadQueue::ProcessorNow() const {
    if (processor_) return processor_();
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

bool MainThreadQueue::BudgetSpent(std::chrono::steady_clock::time_point start,
                                  std::chrono::nanoseconds processorStart,
                                  std::chrono::steady_clock::time_point now,
                                  std::chrono::steady_clock::time_point& deadline) const {
    // A given real-time clock without a processor clock: the budget is real time alone.
    if (processorStart.count() < 0) return true;
    const auto limit = start + kRealTimeBudgets * budget_;
    if (now >= limit) return true;
    // The processor clock is read only here, once the real-time deadline is reached: reading it
    // costs far more than reading the real-time clock.
    const std::chrono::nanoseconds used = ProcessorNow() - processorStart;
    if (used >= budget_) return true;
    // The thread lost its core for part of the time: it goes on for the rest of its budget.
    deadline = std::min(limit, now + (budget_ - used));
    return false;
}

void MainThreadQueue::EndFrame() {
    std::lock_guard lock(mutex_);
    postedByFrameEnd_ = pendingCount_;
}

std::size_t MainThreadQueue::Drain() {
    if (draining_) return 0;
    draining_ = true;
    const bool budgeted = budget_.count() > 0;
    const auto start = budgeted ? Now() : std::chrono::steady_clock::time_point();
    auto deadline = budgeted ? start + budget_ : std::chrono::steady_clock::time_point::max();
    // Given a real-time clock alone, the thread counts as never losing its core.
    const bool byProcessor = budgeted && !(clock_ && !processor_);
    // Read at the first closure, so that a frame with nothing to run costs no read of it.
    std::chrono::nanoseconds processorStart{-1};
    std::size_t ran = 0;
    // The closures this drain runs whatever the budget: those the last one left, then those posted
    // before the last frame ended.
    std::size_t mustRun = carried_.load(std::memory_order_relaxed);
    bool tookPosted = false;
    bool spent = false;
    while (!spent) {
        if (chunk_ == running_.size()) {
            // Everything taken has run: what was posted before this drain, once (later posts wait
            // for the next drain).
            Chunks emptied = std::move(running_);
            running_.clear();
            chunk_ = 0;
            next_ = 0;
            const std::size_t keep = std::max(kSpareChunks, std::min(emptied.size(), kBurstSpareChunks));
            std::lock_guard lock(mutex_);
            for (auto& chunk : emptied) {
                if (spare_.size() < keep) spare_.push_back(std::move(chunk));
            }
            if (tookPosted) break;
            tookPosted = true;
            running_.swap(pending_);
            carried_.store(pendingCount_, std::memory_order_relaxed);
            mustRun += postedByFrameEnd_;
            pendingCount_ = 0;
            postedByFrameEnd_ = 0;
            // A drain that takes little ends a burst: the extra spares are freed with `emptied`,
            // outside the lock.
            if (running_.size() <= kQuietChunks) {
                while (spare_.size() > kSpareChunks) {
                    emptied.push_back(std::move(spare_.back()));
                    spare_.pop_back();
                }
            }
            if (running_.empty()) break;
        }
        Chunk& chunk = *running_[chunk_];
        if (byProcessor && processorStart.count() < 0 && next_ < chunk.count) processorStart = ProcessorNow();
        while (next_ < chunk.count) {
            Task& task = chunk.tasks[next_];
            ++next_;
            try {
                task();
            } catch (const std::exception& e) {
                log::Error("main-thread task failed: {}", e.what());
            } catch (...) {
                log::Error("main-thread task failed with a non-standard exception");
            }
            task = Task();  // destroyed right after it has run
            ++ran;
            if (budgeted && ran >= mustRun && ran % kClosuresPerClockRead == 0) {
                if (const auto now = Now();
                    now >= deadline && BudgetSpent(start, processorStart, now, deadline)) {
                    spent = true;
                    break;
                }
            }
        }
        if (next_ == chunk.count) {
            chunk.count = 0;
            next_ = 0;
            ++chunk_;
        }
    }
    std::size_t carried = 0;
    for (std::size_t i = chunk_; i < running_.size(); ++i) carried += running_[i]->count;
    carried_.store(carried - (chunk_ < running_.size() ? next_ : 0), std::memory_order_relaxed);
    draining_ = false;
    return ran;
}

}  // namespace bluegray

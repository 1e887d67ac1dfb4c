#include "platform/json/transient_tree.hpp"

#include <sys/mman.h>

#include <utility>

namespace bluegray {

namespace detail {

// The head of every block; the trees' bytes follow it.
struct alignas(64) TreeArenaBlock {
    // Trees cut and not yet dropped, plus kCutting while the decoder may still cut from the block.
    std::atomic<std::uint64_t> live{0};
};

}  // namespace detail

namespace {

static_assert(sizeof(detail::TreeArenaBlock) <= TreeArena::HeaderBytes);

constexpr std::uint64_t kCutting = std::uint64_t{1} << 62;
// The range reserved for blocks: address space only, committed page by page as blocks are used.
constexpr std::size_t kRangeBytes = std::size_t{1} << 30;
// Free blocks are kept as they are (marking a block's memory free costs about as much as cutting a
// few hundred small trees from it, and the next write to it some more), up to kBurstBlocks while a
// burst is on. Once far fewer blocks are in use, a decoder that takes a block marks the free ones
// beyond kResidentBlocks free for the system to take back when it needs the memory: one at a time
// while trees still come in numbers, all at once when hardly any are in use.
constexpr std::size_t kResidentBlocks = 128;  // 8 MiB
constexpr std::size_t kBurstBlocks = 2048;    // 128 MiB

thread_local TreeArena::Cutting* t_cutting = nullptr;

}  // namespace

// ---- TransientTree

void TransientTree::ReleaseBlock() noexcept {
    TreeArena::Release(reinterpret_cast<TreeArena::Block*>(std::exchange(held_, kNothing)));
}

JsonNode TransientTree::Take() && {
    if (held_ == kOrdinary) return std::move(node_);
    return JsonNode(node_, boost::json::storage_ptr());
}

TransientTree TransientTree::Copy() const {
    return TransientTree(JsonNode(node_, boost::json::storage_ptr()));
}

// ---- TreeArena

TreeArena* TreeArena::Instance() {
    // Never destroyed: copies taken from transient trees keep pointing at the resource.
    static TreeArena* const arena = []() -> TreeArena* {
        void* range = ::mmap(nullptr, kRangeBytes, PROT_READ | PROT_WRITE,
                             MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        if (range == MAP_FAILED) return nullptr;
        return new TreeArena(static_cast<unsigned char*>(range), kRangeBytes);
    }();
    return arena;
}

namespace {
void MarkFree(TreeArena::Block* block) {
    // Pages the system takes back read as zeros; the header is written anew when the block is taken.
#ifdef MADV_FREE
    ::madvise(block, TreeArena::BlockBytes, MADV_FREE);
#else
    ::madvise(block, TreeArena::BlockBytes, MADV_DONTNEED);
#endif
}
}  // namespace

TreeArena::TreeArena(unsigned char* base, std::size_t bytes) : base_(base), bytes_(bytes) {
    resident_.reserve(kBurstBlocks);
}

TreeArena::Block* TreeArena::Take() {
    Block* block = nullptr;
    std::vector<Block*> spare;
    {
        std::lock_guard lock(mutex_);
        if (resident_.size() > 2 * inUse_ + kResidentBlocks) {
            // The burst that needed these is over.
            const std::size_t beyond = resident_.size() - kResidentBlocks;
            const auto first = resident_.end() - static_cast<std::ptrdiff_t>(inUse_ <= 2 ? beyond : 1);
            spare.assign(first, resident_.end());
            resident_.erase(first, resident_.end());
        }
        if (!resident_.empty()) {
            block = resident_.back();
            resident_.pop_back();
        } else if (!released_.empty()) {
            block = released_.back();
            released_.pop_back();
        } else if ((carved_ + 1) * BlockBytes <= bytes_) {
            block = new (base_ + carved_ * BlockBytes) Block();
            ++carved_;
        }
        if (block != nullptr) ++inUse_;
    }
    if (!spare.empty()) {
        for (Block* free : spare) MarkFree(free);
        std::lock_guard lock(mutex_);
        released_.insert(released_.end(), spare.begin(), spare.end());
    }
    if (block != nullptr) block->live.store(kCutting, std::memory_order_relaxed);
    return block;
}

void TreeArena::Retire(Block* block, std::uint64_t trees) noexcept {
    const std::uint64_t drop = kCutting - trees;
    if (block->live.fetch_sub(drop, std::memory_order_acq_rel) == drop) Recycle(block);
}

namespace {

// The drops a thread has not yet counted: trees are mostly dropped in the order they were cut, so
// the drops of one block are counted together, in one atomic step, when the thread drops a tree of
// another block (or has gathered many, or ends). Until then the block stays taken.
constexpr std::uint64_t kDropsCountedAtOnce = 256;

struct UncountedDrops {
    TreeArena::Block* block = nullptr;
    std::uint64_t drops = 0;

    void Count() noexcept {
        if (block == nullptr) return;
        TreeArena::Dropped(std::exchange(block, nullptr), std::exchange(drops, 0));
    }
    ~UncountedDrops() { Count(); }
};

thread_local UncountedDrops t_uncounted;

}  // namespace

void TreeArena::Release(Block* block) noexcept {
    UncountedDrops& uncounted = t_uncounted;
    if (uncounted.block != block) {
        uncounted.Count();
        uncounted.block = block;
    }
    if (++uncounted.drops == kDropsCountedAtOnce) uncounted.Count();
}

void TreeArena::Dropped(Block* block, std::uint64_t trees) noexcept {
    if (block->live.fetch_sub(trees, std::memory_order_acq_rel) == trees) Instance()->Recycle(block);
}

void TreeArena::CountDrops() noexcept {
    t_uncounted.Count();
}

unsigned char* TreeArena::Begin(Block* block) noexcept {
    return reinterpret_cast<unsigned char*>(block) + HeaderBytes;
}

unsigned char* TreeArena::End(Block* block) noexcept {
    return reinterpret_cast<unsigned char*>(block) + BlockBytes;
}

void TreeArena::Recycle(Block* block) noexcept {
    {
        std::lock_guard lock(mutex_);
        --inUse_;
        if (resident_.size() < kBurstBlocks) {
            resident_.push_back(block);
            return;
        }
    }
    MarkFree(block);
    std::lock_guard lock(mutex_);
    released_.push_back(block);
}

std::size_t TreeArena::BlocksInUse() const {
    CountDrops();
    std::lock_guard lock(mutex_);
    return inUse_;
}

TreeArena::Cutting::Cutting(unsigned char* next, unsigned char* end) noexcept
    : next_(next), end_(end), outer_(t_cutting) {
    t_cutting = this;
}

TreeArena::Cutting::~Cutting() {
    t_cutting = outer_;
}

void* TreeArena::do_allocate(std::size_t bytes, std::size_t alignment) {
    if (Cutting* cutting = t_cutting) {
        const auto at = reinterpret_cast<std::uintptr_t>(cutting->next_);
        const std::uintptr_t aligned = (at + alignment - 1) & ~(std::uintptr_t{alignment} - 1);
        const auto end = reinterpret_cast<std::uintptr_t>(cutting->end_);
        if (aligned > end || bytes > end - aligned) throw Full();
        cutting->next_ = reinterpret_cast<unsigned char*>(aligned + bytes);
        return reinterpret_cast<void*>(aligned);
    }
    return ::operator new(bytes, std::align_val_t(alignment));
}

void TreeArena::do_deallocate(void* p, std::size_t /*bytes*/, std::size_t alignment) {
    // Arena memory goes back with its block; what took the heap goes back to it.
    if (Contains(p)) return;
    ::operator delete(p, std::align_val_t(alignment));
}

}  // namespace bluegray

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
// Free blocks whose memory is kept for the next burst; the memory of the others goes back.
constexpr std::size_t kResidentBlocks = 64;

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

TreeArena::Block* TreeArena::Take() {
    Block* block = nullptr;
    {
        std::lock_guard lock(mutex_);
        if (!resident_.empty()) {
            block = resident_.back();
            resident_.pop_back();
        } else if (!released_.empty()) {
            block = released_.back();
            released_.pop_back();
        } else if ((carved_ + 1) * BlockBytes <= bytes_) {
            block = new (base_ + carved_ * BlockBytes) Block();
            ++carved_;
        } else {
            return nullptr;
        }
        ++inUse_;
    }
    block->live.store(kCutting, std::memory_order_relaxed);
    return block;
}

void TreeArena::Retire(Block* block, std::uint64_t trees) noexcept {
    const std::uint64_t drop = kCutting - trees;
    if (block->live.fetch_sub(drop, std::memory_order_acq_rel) == drop) Recycle(block);
}

void TreeArena::Release(Block* block) noexcept {
    if (block->live.fetch_sub(1, std::memory_order_acq_rel) == 1) Instance()->Recycle(block);
}

unsigned char* TreeArena::Begin(Block* block) noexcept {
    return reinterpret_cast<unsigned char*>(block) + HeaderBytes;
}

unsigned char* TreeArena::End(Block* block) noexcept {
    return reinterpret_cast<unsigned char*>(block) + BlockBytes;
}

void TreeArena::Recycle(Block* block) noexcept {
    bool keep = false;
    {
        std::lock_guard lock(mutex_);
        --inUse_;
        keep = resident_.size() < kResidentBlocks;
        if (keep) resident_.push_back(block);
    }
    if (keep) return;
    // The header lies in the first page too, and comes back as zeros, which it is rewritten over.
    ::madvise(block, BlockBytes, MADV_DONTNEED);
    std::lock_guard lock(mutex_);
    released_.push_back(block);
}

std::size_t TreeArena::BlocksInUse() const {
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

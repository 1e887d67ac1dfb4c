// JSON trees decoded to be read once and dropped (a push on its way to its handler), and the arena
// their nodes are cut from. A decoder cuts the nodes of many such trees one after the other from a
// block of the arena; dropping a tree gives its share of the block back in one step, without
// visiting its nodes, and a block goes back to the arena once every tree cut from it is dropped.
// Nothing is counted per node, so decoding into the arena and dropping the tree cost much less
// than with memory that each node holds a share of.
//
// Threads: a tree may be moved to another thread and read and dropped there (one thread at a time).
// The arena is shared by every decoder; any thread may give a block's share back.
//
// Points of attention:
// - A transient tree is read only. A copy of any part of it (a copied node takes the memory resource
//   of its source) is made in ordinary heap memory through the arena's resource, which lives as long
//   as the process: a copy outlives the tree and is freed as usual.
// - A reference or a view into the tree is valid only while the tree lives, as for any node.
// - A tree may instead hold an ordinary node (decoded into memory of its own, or made by hand): that
//   one is destroyed as usual, and Take() moves it out as it is.
// - The arena is one reserved range of address space; its blocks are committed as they are first
//   used, and the memory of the free ones past a few megabytes is left to the system to take back.
//   When the range cannot be reserved, or every block is in use, decoders fall back to ordinary
//   trees.
#pragma once

#include "platform/json/json.hpp"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <new>
#include <utility>
#include <vector>

namespace bluegray {

namespace detail {
struct TreeArenaBlock;
}  // namespace detail

class TransientTree {
  public:
    // JSON null, with nothing to drop.
    TransientTree() noexcept : held_(kNothing) { new (&node_) JsonNode(); }
    // Holds an ordinary node (made implicitly, so a node can be handed where a tree is taken).
    TransientTree(JsonNode&& node) noexcept {  // NOLINT
        new (&node_) JsonNode(boost::json::pilfer(node));
    }
    // The other tree is left null. Moving relocates the node's bytes (as the node's own moves do)
    // and leaves the other with nothing to drop, so a tree handed along a chain of calls costs
    // little each time.
    TransientTree(TransientTree&& other) noexcept : held_(std::exchange(other.held_, kNothing)) {
        new (&node_) JsonNode(boost::json::pilfer(other.node_));
    }
    TransientTree& operator=(TransientTree&& other) noexcept {
        if (this != &other) {
            Drop();
            held_ = std::exchange(other.held_, kNothing);
            new (&node_) JsonNode(boost::json::pilfer(other.node_));
        }
        return *this;
    }
    TransientTree(const TransientTree&) = delete;
    TransientTree& operator=(const TransientTree&) = delete;
    ~TransientTree() { Drop(); }

    const JsonNode& get() const noexcept { return node_; }
    const JsonNode& operator*() const noexcept { return node_; }
    const JsonNode* operator->() const noexcept { return &node_; }
    // True while the nodes are in the arena.
    bool InArena() const noexcept { return held_ > kNothing; }

    // An ordinary node to keep: the held node itself, or a copy of the arena's in heap memory.
    JsonNode Take() &&;
    // A tree of its own with the same content, in heap memory.
    TransientTree Copy() const;

  private:
    friend class JsonDecoder;
    // What the tree holds besides its node: an ordinary node (to destroy), nothing (a null left by a
    // move, whose destruction would do nothing), or else the address of the arena block its nodes
    // were cut from.
    static constexpr std::uintptr_t kOrdinary = 0;
    static constexpr std::uintptr_t kNothing = 1;

    // A tree whose nodes were cut from `block`; its share of the block goes back when dropped.
    TransientTree(JsonNode&& node, detail::TreeArenaBlock* block) noexcept
        : held_(reinterpret_cast<std::uintptr_t>(block)) {
        new (&node_) JsonNode(boost::json::pilfer(node));
    }
    void Drop() noexcept {
        if (held_ == kOrdinary) {
            node_.~JsonNode();
        } else if (held_ != kNothing) {
            // The nodes hold nothing but arena memory: they are left as they are, and the block's
            // share goes back.
            ReleaseBlock();
        }
    }
    void ReleaseBlock() noexcept;

    union {
        JsonNode node_;
    };
    std::uintptr_t held_ = kOrdinary;
};

// The process-wide arena of transient trees (see above). A memory resource: during a decode on a
// thread that holds a Cutting, allocations are cut from the cutting range; any other allocation
// (a copy made from a tree, an insertion) takes the heap, and deallocations of what lies in the
// arena do nothing.
class TreeArena final : public boost::json::memory_resource {
  public:
    using Block = detail::TreeArenaBlock;
    static constexpr std::size_t BlockBytes = std::size_t{64} * 1024;
    // The part of a block before its first byte for trees (the count that any thread changes has a
    // pair of cache lines of its own, as processors fetch lines in pairs).
    static constexpr std::size_t HeaderBytes = 128;

    // Raised by an allocation that does not fit the rest of the cutting range; the decoder then
    // decodes the text again into ordinary memory.
    struct Full : std::bad_alloc {
        const char* what() const noexcept override { return "the arena block is full"; }
    };

    // The arena, or nullptr when its range of address space could not be reserved.
    static TreeArena* Instance();

    // A free block to cut trees from, or nullptr when every block is in use.
    Block* Take();
    // The decoder cuts no more from `block`, from which it cut `trees` trees.
    void Retire(Block* block, std::uint64_t trees) noexcept;
    // One tree cut from `block` is dropped. The drops of a thread are counted a block at a time:
    // the block goes back once the thread drops a tree of another block, gathers many drops, calls
    // CountDrops, or ends.
    static void Release(Block* block) noexcept;
    // Counts this thread's drops so far.
    static void CountDrops() noexcept;
    // `trees` trees cut from `block` are dropped (counted at once).
    static void Dropped(Block* block, std::uint64_t trees) noexcept;
    static unsigned char* Begin(Block* block) noexcept;
    static unsigned char* End(Block* block) noexcept;

    // While it lives, this thread's allocations through the arena are cut from [next, end).
    class Cutting {
      public:
        Cutting(unsigned char* next, unsigned char* end) noexcept;
        ~Cutting();
        Cutting(const Cutting&) = delete;
        Cutting& operator=(const Cutting&) = delete;
        // The first byte not yet cut.
        unsigned char* Next() const noexcept { return next_; }

      private:
        friend class TreeArena;
        unsigned char* next_;
        unsigned char* end_;
        Cutting* outer_;
    };

    // Blocks handed out and not yet back, once this thread's drops are counted (for tests and
    // benchmarks).
    std::size_t BlocksInUse() const;

  private:
    TreeArena(unsigned char* base, std::size_t bytes);
    void Recycle(Block* block) noexcept;
    bool Contains(const void* p) const noexcept {
        return reinterpret_cast<std::uintptr_t>(p) - reinterpret_cast<std::uintptr_t>(base_) < bytes_;
    }

    void* do_allocate(std::size_t bytes, std::size_t alignment) override;
    void do_deallocate(void* p, std::size_t bytes, std::size_t alignment) override;
    bool do_is_equal(const boost::json::memory_resource& other) const noexcept override {
        return this == &other;
    }

    unsigned char* const base_;
    const std::size_t bytes_;
    mutable std::mutex mutex_;
    std::size_t carved_ = 0;        // blocks taken from the range so far
    std::vector<Block*> resident_;  // free blocks whose memory is kept
    std::vector<Block*> released_;  // free blocks whose memory the system may take back
    std::size_t inUse_ = 0;
};

}  // namespace bluegray

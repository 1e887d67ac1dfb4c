// Decoding of whole JSON texts into trees that own their memory: the nodes of one decoded tree are
// cut from a few large blocks instead of one heap allocation each, and the blocks go back in one
// piece once the last of those nodes is destroyed. Small texts decoded one after the other share
// one block of a few kilobytes, so a run of them costs one allocation and one release instead of
// one each. Used where the client decodes what arrives and may keep (replies, the configuration
// document); the result is an ordinary JsonNode. A text that is read and dropped (a push) is
// decoded into a transient tree instead (transient_tree.hpp), which costs less to build and to drop.
//
// Threads: a JsonDecoder is used by one thread at a time (it keeps its parser between texts). A
// decoded tree may be handed to another thread and used there, copied and destroyed from any thread.
//
// Points of attention:
// - Texts are read exactly as boost::json::parse reads them (same options, same errors).
// - Nodes added to or copied from a decoded tree after decoding (a copy of a subtree, an inserted
//   member) take ordinary heap memory, so a long-lived tree that is edited does not grow the blocks.
// - The blocks live as long as any node of the tree, moved out or copied from it, does: a copy
//   of a small part that is kept for long keeps the whole tree's memory (for a small tree, the
//   shared block of its neighbours too: at most SharedBlockBytes). Copy what is kept into a node
//   of its own memory (assignment to an existing node takes that node's memory).
#pragma once

#include "platform/json/json.hpp"
#include "platform/json/transient_tree.hpp"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace bluegray {

// The memory of one decoded tree (see above). Filled from the decoding thread only; once sealed,
// new allocations take the heap and any thread may allocate and free. Made through
// JsonTreeMemory::Make, which puts a first block of a fitting size inside the object itself.
class JsonTreeMemory : public boost::json::memory_resource {
  public:
    // Shared memory for a tree of about `expectedBytes`; `memory` receives the object.
    static boost::json::storage_ptr Make(std::size_t expectedBytes, JsonTreeMemory*& memory);

    ~JsonTreeMemory() override;
    JsonTreeMemory(const JsonTreeMemory&) = delete;
    JsonTreeMemory& operator=(const JsonTreeMemory&) = delete;

    // Ends the decoding: from now on allocations take the heap.
    void Seal() { sealed_ = true; }
    // Bytes held in heap blocks (the first block inside this object not counted).
    std::size_t BlockBytes() const;

  protected:
    // `first` is the block inside the derived object; `expectedBytes` sizes the first heap block.
    JsonTreeMemory(unsigned char* first, std::size_t firstBytes, std::size_t expectedBytes);

  private:
    void* do_allocate(std::size_t bytes, std::size_t alignment) override;
    void do_deallocate(void* p, std::size_t bytes, std::size_t alignment) override;
    bool do_is_equal(const boost::json::memory_resource& other) const noexcept override {
        return this == &other;
    }

    bool Owns(const void* p) const;

    // Heap blocks start with this header; they form a list, newest first.
    struct Block {
        Block* previous;
        unsigned char* end;
    };

    unsigned char* const first_;
    unsigned char* const firstEnd_;
    unsigned char* next_;
    unsigned char* end_;
    std::size_t nextBlockBytes_;
    Block* newest_ = nullptr;
    bool sealed_ = false;  // set before the tree leaves the decoding thread
};

class SharedTreeMemory;

// Decodes whole texts (see above); keeps its parser, the shared block of small trees and the arena
// block it cuts transient trees from, between texts.
class JsonDecoder {
  public:
    // The shared block of small trees; a text expected to need more than half of it gets memory of
    // its own.
    static constexpr std::size_t SharedBlockBytes = 4096;

    JsonDecoder();
    ~JsonDecoder();
    JsonDecoder(const JsonDecoder&) = delete;
    JsonDecoder& operator=(const JsonDecoder&) = delete;

    // The tree of `text`, or null with `ec` set when it is not one JSON text.
    JsonNode Decode(std::string_view text, boost::system::error_code& ec);
    // Throws boost::system::system_error when `text` is not one JSON text.
    JsonNode Decode(std::string_view text);
    // The tree of `text` to be read and dropped (transient_tree.hpp), or null with `ec` set. A text
    // too large for an arena block, one whose tree outgrows what is left of the block, or one met
    // when the arena has no block to give is decoded as Decode does.
    TransientTree DecodeTransient(std::string_view text, boost::system::error_code& ec);

  private:
    // The memory for a tree of about `expectedBytes`: the shared block when it has room, else a new
    // shared block or, for a large tree, memory of its own (`own` receives it, to seal it).
    boost::json::storage_ptr MemoryFor(std::size_t expectedBytes, JsonTreeMemory*& own);

    // An arena block with room for a tree of about `expectedBytes`, or nullptr.
    TreeArena::Block* ArenaBlockFor(std::size_t expectedBytes);

    boost::json::parser parser_;
    boost::json::storage_ptr shared_;
    SharedTreeMemory* sharedMemory_ = nullptr;
    // The arena (none when it could not be reserved), the block transient trees are cut from, where
    // the next one starts, and how many were cut.
    TreeArena* const arena_;
    TreeArena::Block* block_ = nullptr;
    unsigned char* blockNext_ = nullptr;
    std::uint64_t blockTrees_ = 0;
};

// The JSON text of `file` decoded into a tree of its own, read without an intermediate copy of the
// text beyond one buffer. Throws std::runtime_error when the file cannot be read and
// boost::system::system_error when it is not JSON.
JsonNode DecodeJsonFile(const std::filesystem::path& file);

}  // namespace bluegray

#include "platform/json/json_decoder.hpp"

#include "platform/json/json_quick_parse.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace bluegray {

namespace {

// A tree takes about three to four times the bytes of its text, small ones some more; the first
// block is cut to that.
constexpr std::size_t kTreeBytesPerTextByte = 4;
constexpr std::size_t kTreeBytesBase = 96;
constexpr std::size_t kMinBlockBytes = 1024;

void* HeapAllocate(std::size_t bytes, std::size_t alignment) {
    if (alignment > __STDCPP_DEFAULT_NEW_ALIGNMENT__)
        return ::operator new(bytes, std::align_val_t(alignment));
    return ::operator new(bytes);
}

void HeapFree(void* p, std::size_t alignment) {
    if (alignment > __STDCPP_DEFAULT_NEW_ALIGNMENT__) {
        ::operator delete(p, std::align_val_t(alignment));
    } else {
        ::operator delete(p);
    }
}

// Alignments are powers of two.
unsigned char* AlignUp(unsigned char* p, std::size_t alignment) {
    const auto address = reinterpret_cast<std::uintptr_t>(p);
    const std::uintptr_t mask = alignment - 1;
    return p + (((address + mask) & ~mask) - address);
}

}  // namespace

namespace {

// A tree memory whose first block, of `Bytes`, is inside it: one allocation holds a small tree.
template <std::size_t Bytes>
class SizedTreeMemory final : public JsonTreeMemory {
  public:
    SizedTreeMemory(std::size_t expectedBytes, JsonTreeMemory** self)
        : JsonTreeMemory(first_, Bytes, expectedBytes) {
        *self = this;
    }

  private:
    alignas(std::max_align_t) unsigned char first_[Bytes];
};

template <std::size_t Bytes>
boost::json::storage_ptr MakeSized(std::size_t expectedBytes, JsonTreeMemory*& memory) {
    JsonTreeMemory* made = nullptr;
    auto storage = boost::json::make_shared_resource<SizedTreeMemory<Bytes>>(expectedBytes, &made);
    memory = made;
    return storage;
}

}  // namespace

boost::json::storage_ptr JsonTreeMemory::Make(std::size_t expectedBytes, JsonTreeMemory*& memory) {
    // Size classes of the first block: a burst of queued pushes holds one tree each, so a tree
    // should not hold much more than it needs. Past the largest class the first heap block is cut
    // to the expectation.
    if (expectedBytes <= 224) return MakeSized<224>(expectedBytes, memory);
    if (expectedBytes <= 480) return MakeSized<480>(expectedBytes, memory);
    if (expectedBytes <= 960) return MakeSized<960>(expectedBytes, memory);
    return MakeSized<64>(expectedBytes, memory);
}

JsonTreeMemory::JsonTreeMemory(unsigned char* first, std::size_t firstBytes, std::size_t expectedBytes)
    : first_(first),
      firstEnd_(first + firstBytes),
      next_(first),
      end_(first + firstBytes),
      nextBlockBytes_(std::max(kMinBlockBytes, expectedBytes)) {}

JsonTreeMemory::~JsonTreeMemory() {
    while (newest_ != nullptr) {
        Block* previous = newest_->previous;
        ::operator delete(newest_);
        newest_ = previous;
    }
}

std::size_t JsonTreeMemory::BlockBytes() const {
    std::size_t total = 0;
    for (const Block* block = newest_; block != nullptr; block = block->previous) {
        total += static_cast<std::size_t>(block->end - reinterpret_cast<const unsigned char*>(block));
    }
    return total;
}

void* JsonTreeMemory::do_allocate(std::size_t bytes, std::size_t alignment) {
    if (sealed_) return HeapAllocate(bytes, alignment);
    unsigned char* start = AlignUp(next_, alignment);
    if (start + bytes > end_ || start < next_) {
        // A new block, at least twice the last, and large enough for this allocation.
        const std::size_t size = std::max(nextBlockBytes_, sizeof(Block) + bytes + alignment);
        auto* raw = static_cast<unsigned char*>(::operator new(size));
        newest_ = new (raw) Block{newest_, raw + size};
        nextBlockBytes_ = size * 2;
        next_ = raw + sizeof(Block);
        end_ = raw + size;
        start = AlignUp(next_, alignment);
    }
    next_ = start + bytes;
    return start;
}

bool JsonTreeMemory::Owns(const void* p) const {
    const auto* byte = static_cast<const unsigned char*>(p);
    if (byte >= first_ && byte < firstEnd_) return true;
    // Most nodes are in the newest, largest block.
    for (const Block* block = newest_; block != nullptr; block = block->previous) {
        if (byte >= reinterpret_cast<const unsigned char*>(block) && byte < block->end) return true;
    }
    return false;
}

void JsonTreeMemory::do_deallocate(void* p, std::size_t /*bytes*/, std::size_t alignment) {
    // What was cut from a block goes with the blocks; the rest took the heap after the decoding.
    if (!Owns(p)) HeapFree(p, alignment);
}

namespace {
// The shared block the current thread is decoding into, if any: only that decoding cuts from it.
thread_local const SharedTreeMemory* t_decodingInto = nullptr;

// Marks `memory` as the block being decoded into while it lives.
class DecodingInto {
  public:
    explicit DecodingInto(const SharedTreeMemory* memory) { t_decodingInto = memory; }
    ~DecodingInto() { t_decodingInto = nullptr; }
    DecodingInto(const DecodingInto&) = delete;
    DecodingInto& operator=(const DecodingInto&) = delete;
};
}  // namespace

// One block shared by the small trees decoded one after another, freed with the last of their
// nodes. Only the decoder cuts from it, and only while it decodes (the thread-local mark); any other
// allocation, on any thread, takes the heap. So the cutting position is touched by the decoding
// thread alone, and the block's bounds, which every release reads, never change.
class SharedTreeMemory final : public boost::json::memory_resource {
  public:
    // `self` receives this object (the shared handle points at a wrapper around it).
    explicit SharedTreeMemory(SharedTreeMemory** self) { *self = this; }
    SharedTreeMemory(const SharedTreeMemory&) = delete;
    SharedTreeMemory& operator=(const SharedTreeMemory&) = delete;

    // Bytes not yet cut (decoding thread).
    std::size_t Left() const { return static_cast<std::size_t>(block_ + sizeof block_ - next_); }

  private:
    void* do_allocate(std::size_t bytes, std::size_t alignment) override {
        if (t_decodingInto == this) {
            unsigned char* start = AlignUp(next_, alignment);
            if (start >= next_ && start + bytes <= block_ + sizeof block_) {
                next_ = start + bytes;
                return start;
            }
        }
        return HeapAllocate(bytes, alignment);
    }
    void do_deallocate(void* p, std::size_t /*bytes*/, std::size_t alignment) override {
        const auto* byte = static_cast<const unsigned char*>(p);
        if (byte >= block_ && byte < block_ + sizeof block_) return;
        HeapFree(p, alignment);
    }
    bool do_is_equal(const boost::json::memory_resource& other) const noexcept override {
        return this == &other;
    }

    // The block and the rest of this object make up about SharedBlockBytes.
    alignas(std::max_align_t) unsigned char block_[JsonDecoder::SharedBlockBytes - 64];
    unsigned char* next_ = block_;
};

JsonDecoder::JsonDecoder() : arena_(TreeArena::Instance()) {}

JsonDecoder::~JsonDecoder() {
    if (block_ != nullptr) arena_->Retire(block_, blockTrees_);
}

boost::json::storage_ptr JsonDecoder::MemoryFor(std::size_t expectedBytes, JsonTreeMemory*& own) {
    own = nullptr;
    if (expectedBytes > SharedBlockBytes / 2) return JsonTreeMemory::Make(expectedBytes, own);
    if (sharedMemory_ == nullptr || sharedMemory_->Left() < expectedBytes) {
        // The full block goes once its trees are gone.
        shared_ = boost::json::make_shared_resource<SharedTreeMemory>(&sharedMemory_);
    }
    return shared_;
}

JsonNode JsonDecoder::Decode(std::string_view text, boost::system::error_code& ec) {
    JsonTreeMemory* own = nullptr;
    auto memory = MemoryFor(kTreeBytesBase + text.size() * kTreeBytesPerTextByte, own);
    const DecodingInto mark(own == nullptr ? sharedMemory_ : nullptr);
    parser_.reset(std::move(memory));
    parser_.write(text.data(), text.size(), ec);
    if (ec) {
        parser_.reset();
        return nullptr;
    }
    JsonNode result = parser_.release();
    if (own != nullptr) own->Seal();
    return result;
}

namespace {
// The room a transient tree is given in a block, from its text: trees take three to five bytes a
// text byte, deeply nested arrays up to sixteen. A tree that needs more than the block has left is
// decoded again as an ordinary one.
constexpr std::size_t kTransientBytesPerTextByte = 8;
constexpr std::size_t kTransientBytesBase = 256;
}  // namespace

TreeArena::Block* JsonDecoder::ArenaBlockFor(std::size_t expectedBytes) {
    if (block_ != nullptr && static_cast<std::size_t>(TreeArena::End(block_) - blockNext_) >= expectedBytes)
        return block_;
    if (arena_ == nullptr || expectedBytes > TreeArena::BlockBytes - TreeArena::HeaderBytes) return nullptr;
    if (block_ != nullptr) arena_->Retire(std::exchange(block_, nullptr), blockTrees_);
    block_ = arena_->Take();
    if (block_ == nullptr) return nullptr;
    blockNext_ = TreeArena::Begin(block_);
    blockTrees_ = 0;
    return block_;
}

TransientTree JsonDecoder::DecodeTransient(std::string_view text, boost::system::error_code& ec) {
    TreeArena::Block* block = ArenaBlockFor(kTransientBytesBase + text.size() * kTransientBytesPerTextByte);
    if (block == nullptr) return TransientTree(Decode(text, ec));
    try {
        if (QuickParseInUse()) {
            // Most pushes are of the shapes the quick parse takes, which builds the same tree for
            // less; the rest are parsed in full below, over whatever it cut.
            const TreeArena::Cutting cutting(blockNext_, TreeArena::End(block));
            if (std::optional<JsonNode> quick = QuickParseJson(text, boost::json::storage_ptr(arena_))) {
                blockNext_ = cutting.Next();
                ++blockTrees_;
                return TransientTree(std::move(*quick), block);
            }
        }
        const TreeArena::Cutting cutting(blockNext_, TreeArena::End(block));
        parser_.reset(boost::json::storage_ptr(arena_));
        parser_.write(text.data(), text.size(), ec);
        if (ec) {
            // The partial nodes are let go while the block's bytes are still theirs; the next
            // tree is cut over them.
            parser_.reset();
            return TransientTree();
        }
        JsonNode node = parser_.release();
        blockNext_ = cutting.Next();
        ++blockTrees_;
        return TransientTree(std::move(node), block);
    } catch (const TreeArena::Full&) {
        parser_.reset();
    }
    // Larger than the rest of the block: the next text starts a new one.
    blockNext_ = TreeArena::End(block);
    return TransientTree(Decode(text, ec));
}

JsonNode JsonDecoder::Decode(std::string_view text) {
    boost::system::error_code ec;
    JsonNode result = Decode(text, ec);
    if (ec) boost::throw_exception(boost::system::system_error(ec));
    return result;
}

JsonNode OwnCopy(const JsonNode& node) {
    return JsonNode(node, boost::json::storage_ptr());
}

JsonNode DecodeJsonFile(const std::filesystem::path& file) {
    const std::string text = ReadFileText(file);
    JsonDecoder decoder;
    return decoder.Decode(text);
}

std::string ReadFileText(const std::filesystem::path& file) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(file.c_str(), "rb"), &std::fclose);
    if (!in) throw std::runtime_error("cannot read " + file.string() + ": " + std::strerror(errno));
    std::error_code sizeError;
    const auto size = std::filesystem::file_size(file, sizeError);
    std::string text;
    if (!sizeError) text.reserve(static_cast<std::size_t>(size));
    char chunk[1 << 16];
    std::size_t read = 0;
    while ((read = std::fread(chunk, 1, sizeof chunk, in.get())) > 0) text.append(chunk, read);
    if (std::ferror(in.get())) throw std::runtime_error("cannot read " + file.string());
    return text;
}

}  // namespace bluegray

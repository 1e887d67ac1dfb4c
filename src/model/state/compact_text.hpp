// Two compact forms of the configuration's texts, for tables that a live world holds by the
// thousand:
// - CompactText: one text in 16 bytes (a std::string takes 32): up to 15 bytes held in place, a
//   longer one in a heap copy of exactly its length. Any bytes, a zero byte included.
// - PackedTexts: a list of texts kept as one block of their bytes (each after its length), read in
//   order; for short lists that are searched rarely (a linear search). Reserve what PackedSize
//   gives for all of them first, and the block is exactly as long as they are.
// Main thread only, like the records that hold them; a text is never changed in place.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace bluegray {

class CompactText {
  public:
    CompactText() noexcept { bytes_[kTag] = 0; }
    // Throws std::length_error for a text of 4 GB or more.
    explicit CompactText(std::string_view text);
    CompactText(const CompactText& other) : CompactText(other.view()) {}
    CompactText(CompactText&& other) noexcept;
    CompactText& operator=(const CompactText& other);
    CompactText& operator=(CompactText&& other) noexcept;
    ~CompactText();

    std::string_view view() const;
    std::string str() const { return std::string(view()); }
    operator std::string_view() const { return view(); }  // NOLINT(google-explicit-constructor)
    std::size_t size() const { return view().size(); }
    bool empty() const { return size() == 0; }

    friend bool operator==(const CompactText& a, const CompactText& b) { return a.view() == b.view(); }
    friend bool operator==(const CompactText& a, std::string_view b) { return a.view() == b; }
    friend bool operator<(const CompactText& a, const CompactText& b) { return a.view() < b.view(); }

  private:
    static constexpr std::size_t kInline = 15;
    static constexpr std::size_t kTag = 15;  // the inline length, or kHeap
    static constexpr unsigned char kHeap = 0xFF;

    bool OnHeap() const { return static_cast<unsigned char>(bytes_[kTag]) == kHeap; }
    const char* HeapData() const;

    // Inline: the bytes, then the length in the last byte. On the heap: the copy's address, its
    // length (4 bytes), then kHeap in the last byte.
    alignas(8) char bytes_[16];
};

class PackedTexts {
  public:
    class const_iterator {
      public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;
        using pointer = const std::string_view*;
        using reference = std::string_view;

        const_iterator() = default;
        std::string_view operator*() const;
        const_iterator& operator++();
        const_iterator operator++(int) {
            const_iterator before = *this;
            ++*this;
            return before;
        }
        friend bool operator==(const const_iterator& a, const const_iterator& b) { return a.at_ == b.at_; }

      private:
        friend class PackedTexts;
        explicit const_iterator(const char* at) : at_(at) {}
        const char* at_ = nullptr;
    };

    PackedTexts() = default;
    PackedTexts(std::initializer_list<std::string_view> texts);
    static PackedTexts FromTexts(const std::vector<std::string>& texts);
    // The bytes `text` takes in a list.
    static std::size_t PackedSize(std::string_view text);
    // Room for `bytes` more bytes of texts.
    void reserve(std::size_t bytes) { packed_.reserve(packed_.size() + bytes); }
    void push_back(std::string_view text);

    const_iterator begin() const;
    const_iterator end() const;
    std::size_t size() const;
    bool empty() const { return packed_.empty(); }
    void clear() { packed_ = std::string(); }
    bool contains(std::string_view text) const;

    friend bool operator==(const PackedTexts& a, const PackedTexts& b) { return a.packed_ == b.packed_; }

  private:
    template <typename Range>
    static PackedTexts Pack(const Range& texts);

    std::string packed_;
};

}  // namespace bluegray

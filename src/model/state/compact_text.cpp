/*
 * Keeps texts in little memory, singly or as a list in one block. A single text lies in the
 * object's own bytes or in a heap copy that the object owns, and the tag in the last byte tells
 * which, so the tag decides both how to read the text and whether to delete. A list can only be
 * walked from its front, since each text's place follows from the lengths before it. Writing,
 * measuring and reading a length must keep to the same 7-bit scheme.
 */
#include "model/state/compact_text.hpp"

#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <utility>

namespace bluegray {

CompactText::CompactText(std::string_view text) {
    if (text.size() <= kInline) {
        // An empty view may hold a null pointer, which memcpy must not be given even for 0 bytes.
        if (!text.empty()) std::memcpy(bytes_, text.data(), text.size());
        bytes_[kTag] = static_cast<char>(text.size());
        return;
    }
    // The heap form keeps its length in 4 bytes, so a longer text would lose its high bits.
    if (text.size() > std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("CompactText: a text of 4 GB or more");
    char* copy = new char[text.size()];
    std::memcpy(copy, text.data(), text.size());
    const auto size = static_cast<std::uint32_t>(text.size());
    std::memcpy(bytes_, &copy, sizeof copy);
    std::memcpy(bytes_ + sizeof copy, &size, sizeof size);
    bytes_[kTag] = static_cast<char>(kHeap);
}

CompactText::CompactText(CompactText&& other) noexcept {
    std::memcpy(bytes_, other.bytes_, sizeof bytes_);
    // Tag 0 makes the source an empty inline text, so that only one of the two objects deletes the
    // heap copy.
    other.bytes_[kTag] = 0;
}

CompactText& CompactText::operator=(const CompactText& other) {
    // The copy is made before the old text is released, so a failed allocation leaves this object
    // unchanged.
    if (this != &other) *this = CompactText(other);
    return *this;
}

CompactText& CompactText::operator=(CompactText&& other) noexcept {
    // Without this check a self-move would delete the heap copy and then keep its address.
    if (this == &other) return *this;
    if (OnHeap()) delete[] HeapData();
    std::memcpy(bytes_, other.bytes_, sizeof bytes_);
    other.bytes_[kTag] = 0;
    return *this;
}

CompactText::~CompactText() {
    if (OnHeap()) delete[] HeapData();
}

const char* CompactText::HeapData() const {
    const char* data = nullptr;
    std::memcpy(&data, bytes_, sizeof data);
    return data;
}

// The view points into this object or its heap copy, so it must not be used after the text is
// assigned to or destroyed.
std::string_view CompactText::view() const {
    if (!OnHeap()) return {bytes_, static_cast<std::size_t>(static_cast<unsigned char>(bytes_[kTag]))};
    std::uint32_t size = 0;
    std::memcpy(&size, bytes_ + sizeof(const char*), sizeof size);
    return {HeapData(), size};
}

// ---- PackedTexts: each text as its length in 7-bit groups (low first, the high bit set on all but
// the last), then its bytes.

namespace {

// 300 is written as 0xAC (its low 7 bits, 0x2C, with the high bit set) and then 0x02 (300 >> 7).
void AppendLength(std::string& packed, std::size_t length) {
    while (length >= 0x80) {
        packed.push_back(static_cast<char>(0x80 | (length & 0x7F)));
        length >>= 7;
    }
    packed.push_back(static_cast<char>(length));
}

// The length at `at`, and `at` moved past it.
std::size_t ReadLength(const char*& at) {
    // Bytes AC 02 give 0x2C + (2 << 7) = 300. There is no bounds check, so `at` must stand at the
    // start of an entry, never at the end of the block.
    std::size_t length = 0;
    for (int shift = 0;; shift += 7) {
        const auto byte = static_cast<unsigned char>(*at++);
        length |= static_cast<std::size_t>(byte & 0x7F) << shift;
        if ((byte & 0x80) == 0) return length;
    }
}

}  // namespace

// Counts one length byte, plus one for each further 7-bit group: a text of 300 bytes takes 2 + 300
// = 302.
std::size_t PackedTexts::PackedSize(std::string_view text) {
    std::size_t bytes = 1;
    for (std::size_t length = text.size(); length >= 0x80; length >>= 7) ++bytes;
    return bytes + text.size();
}

// Appending may move the block, which invalidates iterators and views taken earlier.
void PackedTexts::push_back(std::string_view text) {
    AppendLength(packed_, text.size());
    packed_ += text;
}

template <typename Range>
PackedTexts PackedTexts::Pack(const Range& texts) {
    PackedTexts list;
    std::size_t bytes = 0;
    for (const auto& text : texts) bytes += PackedSize(text);
    list.reserve(bytes);
    for (const auto& text : texts) list.push_back(text);
    return list;
}

PackedTexts::PackedTexts(std::initializer_list<std::string_view> texts) : PackedTexts(Pack(texts)) {}

PackedTexts PackedTexts::FromTexts(const std::vector<std::string>& texts) {
    return Pack(texts);
}

std::string_view PackedTexts::const_iterator::operator*() const {
    const char* at = at_;
    const std::size_t length = ReadLength(at);
    return {at, length};
}

PackedTexts::const_iterator& PackedTexts::const_iterator::operator++() {
    const std::size_t length = ReadLength(at_);
    at_ += length;
    return *this;
}

PackedTexts::const_iterator PackedTexts::begin() const {
    return const_iterator(packed_.data());
}

PackedTexts::const_iterator PackedTexts::end() const {
    return const_iterator(packed_.data() + packed_.size());
}

// No count is stored: this walks the whole list.
std::size_t PackedTexts::size() const {
    return static_cast<std::size_t>(std::distance(begin(), end()));
}

bool PackedTexts::contains(std::string_view text) const {
    return std::find(begin(), end(), text) != end();
}

}  // namespace bluegray

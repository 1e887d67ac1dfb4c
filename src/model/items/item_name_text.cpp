/*
 * Turns each distinct text into a small number and back. Numbering looks the text up in a map
 * under the mutex and, for a new one, stores a pointer to the map's own key in a page. Reading
 * splits the number into page and slot and follows that pointer without the mutex, relying on the
 * page being published after its slot is filled.
 */
#include "model/items/item_name_text.hpp"

#include <array>
#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <unordered_map>

namespace bluegray {
namespace {

constexpr std::size_t kItemNamesPerPage = 256;
constexpr std::size_t kItemNamePages = 256;  // 65536 numbers; 0 is the empty text

struct ItemNameHash {
    using is_transparent = void;
    // Hashing a view, with the transparent tag, lets find take the caller's text without building
    // a string.
    std::size_t operator()(std::string_view text) const noexcept {
        return std::hash<std::string_view>{}(text);
    }
};

// The texts in pages that never move once published, so that a reader needs no lock. Never
// destroyed: records that hold a number may outlive any static destructor order.
struct ItemNameTable {
    using Page = std::array<const std::string*, kItemNamesPerPage>;
    std::mutex mutex;
    // The pages point at these keys; the map's nodes stay put when it rehashes, but erasing one
    // would leave its slot dangling.
    std::unordered_map<std::string, std::uint16_t, ItemNameHash, std::equal_to<>> numbers;
    std::array<std::atomic<Page*>, kItemNamePages> pages{};
    std::size_t count = 1;

    // Slot 0 is filled here because a default-made ItemNameText holds 0 without passing through
    // ItemNameNumber.
    ItemNameTable() {
        numbers.emplace(std::string(), 0);
        Page* first = new Page{};
        (*first)[0] = &numbers.begin()->first;
        pages[0].store(first, std::memory_order_release);
    }
};

ItemNameTable& ItemNames() {
    static ItemNameTable* table = new ItemNameTable();
    return *table;
}

std::uint16_t ItemNameNumber(std::string_view text) {
    if (text.empty()) return 0;
    ItemNameTable& table = ItemNames();
    const std::lock_guard lock(table.mutex);
    if (const auto found = table.numbers.find(text); found != table.numbers.end()) return found->second;
    // Checked before the cast: 65536 would wrap to 0 and read as the empty text.
    if (table.count == kItemNamesPerPage * kItemNamePages)
        throw std::length_error("too many distinct item category names");
    const auto number = static_cast<std::uint16_t>(table.count);
    const auto [at, added] = table.numbers.emplace(std::string(text), number);
    // Relaxed is enough, since pages are stored under the mutex held here or in the constructor.
    ItemNameTable::Page* page = table.pages[number / kItemNamesPerPage].load(std::memory_order_relaxed);
    if (page == nullptr) page = new ItemNameTable::Page{};
    (*page)[number % kItemNamesPerPage] = &at->first;
    // The release pairs with the acquire in str(), so a reader that sees the page also sees the
    // slot written above.
    table.pages[number / kItemNamesPerPage].store(page, std::memory_order_release);
    ++table.count;
    return number;
}

}  // namespace

ItemNameText::ItemNameText(std::string_view text) : number_(ItemNameNumber(text)) {}

const std::string& ItemNameText::str() const {
    // Number 300, for example, is page 1, slot 44.
    const ItemNameTable::Page* page =
        ItemNames().pages[number_ / kItemNamesPerPage].load(std::memory_order_acquire);
    return *(*page)[number_ % kItemNamesPerPage];
}

}  // namespace bluegray

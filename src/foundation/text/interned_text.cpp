/*
 * Gives each distinct text one lasting address, which lets InternedText compare two texts by
 * pointer alone. Both constructors go through Intern, which looks up and adds under one lock.
 */
#include "foundation/text/interned_text.hpp"

#include <mutex>
#include <unordered_set>

namespace bluegray {

namespace {

struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const noexcept {
        return std::hash<std::string_view>{}(text);
    }
};

// Never destroyed: records that point into it may outlive any static destructor order.
struct InternTable {
    std::mutex mutex;
    // Set nodes keep their address when the table rehashes, and nothing here erases or changes
    // them, so returned references stay valid after the lock is released.
    std::unordered_set<std::string, TextHash, std::equal_to<>> texts;
};

InternTable& InternedTexts() {
    static InternTable* table = new InternTable();
    return *table;
}

const std::string& Intern(std::string_view text) {
    InternTable& table = InternedTexts();
    const std::lock_guard lock(table.mutex);
    auto found = table.texts.find(text);
    if (found == table.texts.end()) found = table.texts.emplace(text).first;
    return *found;
}

}  // namespace

InternedText::InternedText() : text_(&Intern({})) {}

InternedText::InternedText(std::string_view text) : text_(&Intern(text)) {}

}  // namespace bluegray

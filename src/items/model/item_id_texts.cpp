/*
 * Packs each id into one signed entry whose sign says where its text lives: PlainNumber decides
 * when the id is pushed, and operator[] and Contains follow the same split. The others_ list
 * shrinks only in clear, so the places held in negative entries stay valid.
 */
#include "items/model/item_id_texts.hpp"

#include <algorithm>
#include <charconv>
#include <optional>
#include <ostream>

namespace bluegray {
namespace {

// The number of an id spelled exactly as its number (no sign, no leading zero, no blank), or none.
std::optional<std::int32_t> PlainNumber(std::string_view id) {
    std::int32_t number = 0;
    const char* end = id.data() + id.size();
    const auto [at, ec] = std::from_chars(id.data(), end, number);
    // The comparison with to_string refuses "045" and "-0", which from_chars alone would read as
    // 45 and 0. A number too big for 32 bits sets ec and is kept as text.
    if (ec != std::errc() || at != end || number < 0 || id != std::to_string(number)) return std::nullopt;
    return number;
}

}  // namespace

ItemIdTexts::ItemIdTexts(std::initializer_list<std::string_view> ids) {
    for (std::string_view id : ids) push_back(id);
}

void ItemIdTexts::push_back(std::string_view id) {
    if (const std::optional<std::int32_t> number = PlainNumber(id)) {
        entries_.push_back(*number);
        return;
    }
    // Must run before emplace_back, while size() is still the new text's place: place 1 becomes
    // -2, and operator[] turns it back with -1 - (-2) = 1.
    entries_.push_back(-1 - static_cast<std::int32_t>(others_.size()));
    others_.emplace_back(id);
}

void ItemIdTexts::clear() {
    entries_.clear();
    others_.clear();
}

void ItemIdTexts::ShrinkToFit() {
    entries_.shrink_to_fit();
    others_.shrink_to_fit();
}

std::string ItemIdTexts::operator[](std::size_t index) const {
    const std::int32_t entry = entries_.at(index);
    return entry >= 0 ? std::to_string(entry) : others_[static_cast<std::size_t>(-1 - entry)];
}

bool ItemIdTexts::Contains(std::string_view id) const {
    if (const std::optional<std::int32_t> number = PlainNumber(id))
        return std::find(entries_.begin(), entries_.end(), *number) != entries_.end();
    return std::find(others_.begin(), others_.end(), id) != others_.end();
}

std::vector<std::string> ItemIdTexts::Texts() const {
    std::vector<std::string> texts;
    texts.reserve(entries_.size());
    for (std::size_t i = 0; i < entries_.size(); ++i) texts.push_back((*this)[i]);
    return texts;
}

std::ostream& operator<<(std::ostream& out, const ItemIdTexts& ids) {
    out << '[';
    for (std::size_t i = 0; i < ids.size(); ++i) out << (i == 0 ? "\"" : ", \"") << ids[i] << '"';
    return out << ']';
}

}  // namespace bluegray

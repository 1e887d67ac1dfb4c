/*
 * Answers lookup, membership and insertion through one position search, PositionOf, whose method
 * the ascending_ flag chooses. Once an id arrives out of order the flag stays false. Entries are
 * not removed or reordered, so a position stored in the index stays right.
 */
#include "model/items/item_catalogue.hpp"

#include <algorithm>
#include <utility>

namespace bluegray {

// The result can refer into the list, so a later Insert or ShrinkToFit may leave it dangling; copy
// the pointer to keep the item.
const std::shared_ptr<Item>& ItemCatalogue::Find(std::int32_t id) const {
    static const std::shared_ptr<Item> none;
    const std::optional<std::size_t> at = PositionOf(id);
    return at ? entries_[*at].second : none;
}

std::optional<std::size_t> ItemCatalogue::PositionOf(std::int32_t id) const {
    if (!ascending_) {
        const auto found = index_.find(id);
        if (found == index_.end()) return std::nullopt;
        return found->second;
    }
    const auto found =
        std::lower_bound(entries_.begin(), entries_.end(), id,
                         [](const auto& entry, std::int32_t key) { return entry.first < key; });
    // The search stops at the first id not below the key: among 2, 5 and 9, looking for 4 lands on
    // 5, hence the comparison.
    if (found == entries_.end() || found->first != id) return std::nullopt;
    return static_cast<std::size_t>(found - entries_.begin());
}

void ItemCatalogue::Insert(std::int32_t id, std::shared_ptr<Item> item) {
    if (const std::optional<std::size_t> at = PositionOf(id)) {
        entries_[*at].second = std::move(item);
        return;
    }
    // With 10 and 20 held, 15 comes here: the index takes 10 at 0 and 20 at 1, then 15 at 2 below.
    if (ascending_ && !entries_.empty() && id < entries_.back().first) {
        // The first id out of order: from now on the ids are found through the index.
        ascending_ = false;
        index_.reserve(entries_.size() + 1);
        for (std::size_t i = 0; i < entries_.size(); ++i)
            index_.emplace(entries_[i].first, static_cast<std::uint32_t>(i));
    }
    // Runs before the append, while the size still equals the new entry's position.
    if (!ascending_) index_.emplace(id, static_cast<std::uint32_t>(entries_.size()));
    entries_.emplace_back(id, std::move(item));
}

void ItemCatalogue::ShrinkToFit() {
    entries_.shrink_to_fit();
    index_.rehash(0);
}

}  // namespace bluegray

#include "model/items/item_catalogue.hpp"

#include <utility>

namespace bluegray {

const std::shared_ptr<Item>& ItemCatalogue::Find(std::int32_t id) const {
    static const std::shared_ptr<Item> none;
    const auto found = index_.find(id);
    return found == index_.end() ? none : entries_[found->second].second;
}

void ItemCatalogue::Insert(std::int32_t id, std::shared_ptr<Item> item) {
    const auto [found, added] = index_.try_emplace(id, static_cast<std::uint32_t>(entries_.size()));
    if (added) {
        entries_.emplace_back(id, std::move(item));
    } else {
        entries_[found->second].second = std::move(item);
    }
}

void ItemCatalogue::ShrinkToFit() {
    entries_.shrink_to_fit();
    index_.rehash(0);
}

}  // namespace bluegray

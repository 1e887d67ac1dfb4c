// The item catalogue: one item of its kind per numeric id, in the order the ids were first added.
// Adding an id that is held already replaces its item in place. While the ids come in ascending
// order, as a configuration's numbered members do, an id is found by a binary search of the list
// itself and the catalogue keeps nothing beside it; the first id out of order gives it an
// open-addressing index of positions, without an allocation per item. Main thread only.
#pragma once

#include <boost/unordered/unordered_flat_map.hpp>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace bluegray {

class Item;

class ItemCatalogue {
  public:
    // The item of `id`, or none.
    const std::shared_ptr<Item>& Find(std::int32_t id) const;
    bool Contains(std::int32_t id) const { return PositionOf(id).has_value(); }
    void Insert(std::int32_t id, std::shared_ptr<Item> item);
    // Gives back the room left over while the catalogue was filled (its list grows by doubling).
    void ShrinkToFit();

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    // (id, item) pairs in insertion order.
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

  private:
    std::optional<std::size_t> PositionOf(std::int32_t id) const;

    std::vector<std::pair<std::int32_t, std::shared_ptr<Item>>> entries_;
    // Empty while the ids are in ascending order.
    boost::unordered_flat_map<std::int32_t, std::uint32_t> index_;
    bool ascending_ = true;
};

}  // namespace bluegray

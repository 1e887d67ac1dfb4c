// The item catalogue: one item of its kind per numeric id, in the order the ids were first added.
// Adding an id that is held already replaces its item in place. The ids are found through an
// open-addressing index of positions, without an allocation per item. Main thread only.
#pragma once

#include <boost/unordered/unordered_flat_map.hpp>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace bluegray {

class Item;

class ItemCatalogue {
  public:
    // The item of `id`, or none.
    const std::shared_ptr<Item>& Find(std::int32_t id) const;
    bool Contains(std::int32_t id) const { return index_.contains(id); }
    void Insert(std::int32_t id, std::shared_ptr<Item> item);
    // Gives back the room left over while the catalogue was filled (its list grows by doubling).
    void ShrinkToFit();

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    // (id, item) pairs in insertion order.
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

  private:
    std::vector<std::pair<std::int32_t, std::shared_ptr<Item>>> entries_;
    boost::unordered_flat_map<std::int32_t, std::uint32_t> index_;
};

}  // namespace bluegray

// The item catalogue: one item of its kind per numeric id, in the order the ids were first added.
// Adding an id that is held already replaces its item in place. Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace bluegray {

class Item;

class ItemCatalogue {
  public:
    // The item of `id`, or none.
    const std::shared_ptr<Item>& Find(std::int32_t id) const;
    bool Contains(std::int32_t id) const { return index_.contains(id); }
    void Insert(std::int32_t id, std::shared_ptr<Item> item);

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    // (id, item) pairs in insertion order.
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

  private:
    std::vector<std::pair<std::int32_t, std::shared_ptr<Item>>> entries_;
    std::unordered_map<std::int32_t, std::size_t> index_;
};

}  // namespace bluegray

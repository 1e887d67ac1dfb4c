// Small maps of a commander's definition kept as runs of one shared array of entries sorted by key:
// CompactMapView reads a run that many small maps share (a talent's levels' bonuses, a skill's
// prerequisites), so that a map of one entry costs no allocation of its own; iteration and find
// read like the tree's. A small map that owns its entries is model/state/sorted_pairs.hpp's.
#pragma once

#include <algorithm>
#include <cstddef>
#include <map>
#include <span>
#include <utility>
#include <vector>

#include "model/state/sorted_pairs.hpp"

namespace bluegray {

// A read-only map over a run of entries sorted by key (each key once) that another object keeps;
// valid while that array is neither changed nor moved elsewhere.
template <typename Key, typename Value>
class CompactMapView {
  public:
    using value_type = std::pair<Key, Value>;
    using const_iterator = const value_type*;

    CompactMapView() = default;
    explicit CompactMapView(std::span<const value_type> entries) : entries_(entries) {}

    const_iterator begin() const { return entries_.data(); }
    const_iterator end() const { return entries_.data() + entries_.size(); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    // The value of `key`; none when absent.
    const Value* Find(const Key& key) const {
        const auto at = std::lower_bound(
            begin(), end(), key, [](const value_type& entry, const Key& k) { return entry.first < k; });
        return at != end() && at->first == key ? &at->second : nullptr;
    }
    std::map<Key, Value> ToMap() const { return std::map<Key, Value>(begin(), end()); }

  private:
    std::span<const value_type> entries_;
};

}  // namespace bluegray

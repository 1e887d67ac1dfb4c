// A small map that keeps its entries in the order they were first added: the owned, store and
// purchase tables, whose order every item list shows. Setting a key that is held replaces its value
// in place; erasing keeps the order of the rest. While the keys stand in ascending order, as a
// configuration's numbered members do, a key is found by a binary search of the entries and the
// table keeps nothing beside them (the store's price table has one entry per item); the first key
// out of order gives it an open-addressing index of positions, without an allocation per entry.
// Main thread only.
#pragma once

#include <boost/unordered/unordered_flat_map.hpp>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace bluegray {

template <typename Key, typename Value, typename Hash = std::hash<Key>>
class OrderedTable {
  public:
    using Entry = std::pair<Key, Value>;

    const Value* Find(const Key& key) const {
        const std::size_t at = PositionOf(key);
        return at == kNone ? nullptr : &entries_[at].second;
    }
    Value* Find(const Key& key) {
        const std::size_t at = PositionOf(key);
        return at == kNone ? nullptr : &entries_[at].second;
    }
    bool Contains(const Key& key) const { return PositionOf(key) != kNone; }
    // The value, or `fallback` when the key is not held.
    Value Get(const Key& key, Value fallback = Value()) const {
        const Value* value = Find(key);
        return value == nullptr ? fallback : *value;
    }
    // Adds the entry at the end, or replaces the value of a held key in its place.
    void Set(const Key& key, Value value) {
        if (Value* held = Find(key)) {
            *held = std::move(value);
            return;
        }
        if (ascending_ && !entries_.empty() && !(entries_.back().first < key)) Index();
        if (!ascending_) index_.emplace(key, static_cast<std::uint32_t>(entries_.size()));
        entries_.emplace_back(key, std::move(value));
    }
    // Adds the entry unless the key is held; true when it was added.
    bool Add(const Key& key, Value value) {
        if (Contains(key)) return false;
        Set(key, std::move(value));
        return true;
    }
    bool Erase(const Key& key) {
        const std::size_t at = PositionOf(key);
        if (at == kNone) return false;
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(at));
        if (ascending_) return true;
        index_.erase(key);
        for (std::size_t i = at; i < entries_.size(); ++i)
            index_[entries_[i].first] = static_cast<std::uint32_t>(i);
        return true;
    }
    void Clear() {
        entries_.clear();
        index_.clear();
        ascending_ = true;
    }
    // Room for `count` entries, so that a table filled at once is not grown by doubling.
    void Reserve(std::size_t count) {
        entries_.reserve(count);
        if (!ascending_) index_.reserve(count);
    }
    // Puts the entries in the order `before(a, b)` gives (entries it holds equal keep their order);
    // the keys and values stay as they are.
    template <typename Before>
    void StableSort(Before before) {
        std::stable_sort(entries_.begin(), entries_.end(), before);
        index_.clear();
        ascending_ = std::adjacent_find(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
                         return !(a.first < b.first);
                     }) == entries_.end();
        if (!ascending_) {
            for (std::size_t i = 0; i < entries_.size(); ++i)
                index_.emplace(entries_[i].first, static_cast<std::uint32_t>(i));
        }
    }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    const std::vector<Entry>& Entries() const { return entries_; }

    friend bool operator==(const OrderedTable& a, const OrderedTable& b) { return a.entries_ == b.entries_; }

  private:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    std::size_t PositionOf(const Key& key) const {
        if (!ascending_) {
            const auto found = index_.find(key);
            return found == index_.end() ? kNone : found->second;
        }
        const auto found = std::lower_bound(entries_.begin(), entries_.end(), key,
                                            [](const Entry& entry, const Key& k) { return entry.first < k; });
        if (found == entries_.end() || key < found->first) return kNone;
        return static_cast<std::size_t>(found - entries_.begin());
    }
    // The first key out of order: from now on the keys are found through the index.
    void Index() {
        ascending_ = false;
        index_.reserve(entries_.capacity());
        for (std::size_t i = 0; i < entries_.size(); ++i)
            index_.emplace(entries_[i].first, static_cast<std::uint32_t>(i));
    }

    std::vector<Entry> entries_;
    // Empty while the keys are in ascending order.
    boost::unordered_flat_map<Key, std::uint32_t, Hash> index_;
    bool ascending_ = true;
};

}  // namespace bluegray

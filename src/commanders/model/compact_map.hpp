// Small maps of a commander's definition kept as sorted arrays of their entries: a few bytes for
// each entry instead of a tree node of its own, as hundreds of commanders hold thousands of them.
// CompactMap owns its array (a skill's prerequisites); CompactMapView reads a run of entries that
// many small maps share in one array (a talent's levels' bonuses), so that a map of one entry
// costs no allocation of its own. Both are ordered by key, as the tree they stand for: iteration
// and find read like the tree's.
#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <map>
#include <span>
#include <utility>
#include <vector>

namespace bluegray {

template <typename Key, typename Value>
class CompactMap {
  public:
    using value_type = std::pair<Key, Value>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    CompactMap() = default;
    CompactMap(std::initializer_list<value_type> entries) {
        for (const value_type& entry : entries) (*this)[entry.first] = entry.second;
    }

    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() { entries_.clear(); }

    const_iterator find(const Key& key) const {
        const auto at = LowerBound(entries_, key);
        return at != entries_.end() && at->first == key ? at : entries_.end();
    }
    iterator find(const Key& key) {
        const auto at = LowerBound(entries_, key);
        return at != entries_.end() && at->first == key ? at : entries_.end();
    }
    bool contains(const Key& key) const { return find(key) != end(); }
    // The value of `key`, added with the default value when absent.
    Value& operator[](const Key& key) {
        auto at = LowerBound(entries_, key);
        if (at == entries_.end() || at->first != key) at = entries_.emplace(at, key, Value{});
        return at->second;
    }
    // No spare room: the records are built once from the configuration.
    void shrink_to_fit() { entries_.shrink_to_fit(); }

    // The same entries as a tree.
    std::map<Key, Value> ToMap() const { return std::map<Key, Value>(entries_.begin(), entries_.end()); }

    friend bool operator==(const CompactMap& a, const CompactMap& b) { return a.entries_ == b.entries_; }
    friend bool operator==(const CompactMap& a, const std::map<Key, Value>& b) {
        return a.size() == b.size() &&
               std::equal(a.begin(), a.end(), b.begin(), [](const value_type& x, const auto& y) {
                   return x.first == y.first && x.second == y.second;
               });
    }

  private:
    template <typename Entries>
    static auto LowerBound(Entries& entries, const Key& key) {
        return std::lower_bound(entries.begin(), entries.end(), key,
                                [](const value_type& entry, const Key& k) { return entry.first < k; });
    }

    std::vector<value_type> entries_;
};

// Sorts the entries of one small map by key, a key given twice keeping its last value, as a map
// written in that order would hold them.
template <typename Key, typename Value>
void SortCompactEntries(std::vector<std::pair<Key, Value>>& entries) {
    const auto byKey = [](const auto& a, const auto& b) { return a.first < b.first; };
    // The configuration lists most keys in order: those need no sort (nor its buffer).
    if (!std::is_sorted(entries.begin(), entries.end(), byKey))
        std::stable_sort(entries.begin(), entries.end(), byKey);
    std::size_t kept = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (kept > 0 && !(entries[kept - 1].first < entries[i].first)) {
            entries[kept - 1] = std::move(entries[i]);
        } else {
            if (kept != i) entries[kept] = std::move(entries[i]);
            ++kept;
        }
    }
    entries.resize(kept);
}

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

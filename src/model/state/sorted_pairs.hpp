// Two small containers of the configuration's records, which a live world holds by the thousand:
// - SortedPairs: a map kept as one sorted array of its entries, exactly as long as it is (no tree
//   node per entry, no room to spare). Ordered by key like the tree it stands for: iteration, find,
//   at and operator[] read and write as the tree's do (the entries are (key, value) pairs).
// - HeapOptional: an optional value that takes one pointer while it is absent, for a part that few
//   records have (an alliance research level's expertise). Copies copy the value.
// Main thread only, like the records that hold them.
#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace bluegray {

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

template <typename Key, typename Value>
class SortedPairs {
  public:
    using value_type = std::pair<Key, Value>;
    using const_iterator = typename std::vector<value_type>::const_iterator;
    using iterator = typename std::vector<value_type>::iterator;

    SortedPairs() = default;
    SortedPairs(std::initializer_list<value_type> entries) {
        for (const value_type& entry : entries) insert_or_assign(entry.first, entry.second);
    }

    // A table of many entries made at once: for a key given more than once, the last value.
    static SortedPairs FromEntries(std::vector<value_type> entries) {
        SortCompactEntries(entries);
        SortedPairs table;
        table.entries_ = std::move(entries);
        table.entries_.shrink_to_fit();
        return table;
    }

    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() { entries_ = {}; }

    template <typename K>
    const_iterator find(const K& key) const {
        const auto at = LowerBound(key);
        return at != entries_.end() && !(key < at->first) ? at : entries_.end();
    }
    template <typename K>
    iterator find(const K& key) {
        const auto at = LowerBound(key);
        return at != entries_.end() && !(key < at->first) ? entries_.begin() + (at - entries_.cbegin())
                                                          : entries_.end();
    }
    template <typename K>
    std::size_t count(const K& key) const {
        return find(key) == end() ? 0 : 1;
    }
    template <typename K>
    bool contains(const K& key) const {
        return find(key) != end();
    }
    template <typename K>
    const Value& at(const K& key) const {
        const auto found = find(key);
        if (found == end()) throw std::out_of_range("SortedPairs::at: no such key");
        return found->second;
    }
    // The value of `key`, a default one added first when it is not held.
    Value& operator[](const Key& key) {
        const auto at = LowerBound(key);
        const auto index = static_cast<std::size_t>(at - entries_.cbegin());
        if (at == entries_.end() || key < at->first) Insert(index, value_type(key, Value()));
        return entries_[index].second;
    }
    // Sets the value of `key`; true when the key was added.
    bool insert_or_assign(const Key& key, Value value) {
        const auto at = LowerBound(key);
        const auto index = static_cast<std::size_t>(at - entries_.cbegin());
        if (at != entries_.end() && !(key < at->first)) {
            entries_[index].second = std::move(value);
            return false;
        }
        Insert(index, value_type(key, std::move(value)));
        return true;
    }

    friend bool operator==(const SortedPairs& a, const SortedPairs& b) { return a.entries_ == b.entries_; }

  private:
    template <typename K>
    const_iterator LowerBound(const K& key) const {
        return std::lower_bound(entries_.cbegin(), entries_.cend(), key,
                                [](const value_type& entry, const K& k) { return entry.first < k; });
    }
    // Grows by one entry only: a definition's table is filled once and kept for the whole run.
    void Insert(std::size_t index, value_type entry) {
        entries_.reserve(entries_.size() + 1);
        entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(index), std::move(entry));
    }

    std::vector<value_type> entries_;
};

template <typename T>
class HeapOptional {
  public:
    HeapOptional() = default;
    HeapOptional(const HeapOptional& other)
        : value_(other.value_ ? std::make_unique<T>(*other.value_) : nullptr) {}
    HeapOptional(HeapOptional&&) noexcept = default;
    HeapOptional& operator=(const HeapOptional& other) {
        if (this != &other) value_ = other.value_ ? std::make_unique<T>(*other.value_) : nullptr;
        return *this;
    }
    HeapOptional& operator=(HeapOptional&&) noexcept = default;
    ~HeapOptional() = default;

    bool has_value() const { return value_ != nullptr; }
    explicit operator bool() const { return has_value(); }
    const T& operator*() const { return *value_; }
    T& operator*() { return *value_; }
    const T* operator->() const { return value_.get(); }
    T* operator->() { return value_.get(); }
    template <typename... Args>
    T& emplace(Args&&... args) {
        value_ = std::make_unique<T>(std::forward<Args>(args)...);
        return *value_;
    }
    void reset() { value_.reset(); }

  private:
    std::unique_ptr<T> value_;
};

}  // namespace bluegray

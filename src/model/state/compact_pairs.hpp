// Two tables of the configuration's records in their smallest form:
// - CompactPairs: a small map as one pointer (8 bytes, none while empty) to a block of exactly its
//   entries sorted by key, with their count; it reads and writes like model/state/sorted_pairs.hpp's
//   SortedPairs (iteration in key order, find, at, operator[], insert_or_assign, erase), for the
//   maps that every level of a definition carries and that most leave empty. Keys compare through
//   their text for text keys (InternedText, CompactText, std::string), so a look-up may give a
//   std::string_view.
// - SortedRecords: records that carry their own key (`Key` names the member), kept as one array
//   sorted by it, exactly as long as it is: no map node, no pointer per record.
// Main thread only, like the records that hold them.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/text/interned_text.hpp"
#include "model/state/compact_text.hpp"

namespace bluegray {

namespace compact_keys {
// What a key is ordered by: its text for a text, itself otherwise.
inline std::string_view Order(const InternedText& key) {
    return key.str();
}
inline std::string_view Order(const CompactText& key) {
    return key.view();
}
inline std::string_view Order(const std::string& key) {
    return key;
}
inline std::string_view Order(std::string_view key) {
    return key;
}
inline std::string_view Order(const char* key) {
    return key;
}
template <typename Key, typename = std::enable_if_t<std::is_arithmetic_v<Key> || std::is_enum_v<Key>>>
Key Order(Key key) {
    return key;
}
// A key looked up in a table of `Key`: a number as the table's number type, anything else as it
// is ordered.
template <typename Key, typename K>
auto Probe(const K& key) {
    if constexpr (std::is_arithmetic_v<Key> && std::is_arithmetic_v<K>)
        return static_cast<Key>(key);
    else
        return Order(key);
}
}  // namespace compact_keys

template <typename Key, typename Value>
class CompactPairs {
  public:
    using value_type = std::pair<Key, Value>;
    using const_iterator = const value_type*;
    using iterator = value_type*;

    CompactPairs() = default;
    CompactPairs(std::initializer_list<value_type> entries)
        : CompactPairs(FromEntries(std::vector<value_type>(entries))) {}
    // A table of many entries made at once: for a key given more than once, the last value.
    static CompactPairs FromEntries(std::vector<value_type> entries) {
        const auto byKey = [](const value_type& a, const value_type& b) {
            return compact_keys::Order(a.first) < compact_keys::Order(b.first);
        };
        // In place, and no sort (nor its buffer) for the keys the configuration lists in order.
        if (!std::is_sorted(entries.begin(), entries.end(), byKey))
            std::stable_sort(entries.begin(), entries.end(), byKey);
        std::size_t kept = 0;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (kept > 0 && !byKey(entries[kept - 1], entries[i]))
                entries[kept - 1] = std::move(entries[i]);
            else if (kept++ != i)
                entries[kept - 1] = std::move(entries[i]);
        }
        CompactPairs table;
        table.block_ =
            Filled(kept, [&](std::size_t i, void* room) { new (room) value_type(std::move(entries[i])); });
        return table;
    }
    CompactPairs(const CompactPairs& other)
        : block_(Filled(other.size(),
                        [&](std::size_t i, void* room) { new (room) value_type(other.Entries()[i]); })) {}
    CompactPairs(CompactPairs&& other) noexcept : block_(std::exchange(other.block_, nullptr)) {}
    CompactPairs& operator=(const CompactPairs& other) {
        if (this != &other) *this = CompactPairs(other);
        return *this;
    }
    CompactPairs& operator=(CompactPairs&& other) noexcept {
        if (this != &other) {
            Free(block_);
            block_ = std::exchange(other.block_, nullptr);
        }
        return *this;
    }
    ~CompactPairs() { Free(block_); }

    const_iterator begin() const { return Entries(); }
    const_iterator end() const { return Entries() + size(); }
    iterator begin() { return Entries(); }
    iterator end() { return Entries() + size(); }
    std::size_t size() const { return block_ == nullptr ? 0 : block_->size; }
    bool empty() const { return size() == 0; }
    void clear() { *this = CompactPairs(); }

    template <typename K>
    const_iterator find(const K& key) const {
        const const_iterator at = LowerBound(key);
        return at != end() && !(compact_keys::Probe<Key>(key) < compact_keys::Order(at->first)) ? at : end();
    }
    template <typename K>
    iterator find(const K& key) {
        return begin() + (std::as_const(*this).find(key) - std::as_const(*this).begin());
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
        if (found == end()) throw std::out_of_range("CompactPairs::at: no such key");
        return found->second;
    }
    // The value of `key`, a default one added first when it is not held.
    Value& operator[](const Key& key) {
        if (const iterator found = find(key); found != end()) return found->second;
        return Insert(value_type(key, Value()))->second;
    }
    // Sets the value of `key`; true when the key was added.
    bool insert_or_assign(const Key& key, Value value) {
        if (const iterator found = find(key); found != end()) {
            found->second = std::move(value);
            return false;
        }
        Insert(value_type(key, std::move(value)));
        return true;
    }
    // Removes `key`; how many entries went (0 or 1).
    template <typename K>
    std::size_t erase(const K& key) {
        const const_iterator found = std::as_const(*this).find(key);
        if (found == end()) return 0;
        const auto index = static_cast<std::size_t>(found - begin());
        Block* smaller = Filled(size() - 1, [&](std::size_t j, void* room) {
            new (room) value_type(std::move(Entries()[j < index ? j : j + 1]));
        });
        Free(std::exchange(block_, smaller));
        return 1;
    }

    friend bool operator==(const CompactPairs& a, const CompactPairs& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

  private:
    struct Block {
        std::size_t size;
    };
    static constexpr std::size_t kOffset = std::max(sizeof(Block), alignof(value_type));
    static_assert(alignof(value_type) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);

    static value_type* EntriesOf(Block* block) {
        return block == nullptr
                   ? nullptr
                   : std::launder(reinterpret_cast<value_type*>(reinterpret_cast<char*>(block) + kOffset));
    }
    value_type* Entries() const { return EntriesOf(block_); }
    // Room for `count` entries, none made yet (nothing for none).
    static Block* Make(std::size_t count) {
        if (count == 0) return nullptr;
        void* memory = ::operator new(kOffset + count * sizeof(value_type));
        return new (memory) Block{count};
    }
    // Room for `count` entries, each made by `make(i, room)`; should one throw, those made so far go
    // with the room.
    template <typename MakeEntry>
    static Block* Filled(std::size_t count, MakeEntry&& make) {
        Block* block = Make(count);
        if (block == nullptr) return nullptr;
        char* room = reinterpret_cast<char*>(block) + kOffset;
        std::size_t made = 0;
        try {
            for (; made < count; ++made) make(made, room + made * sizeof(value_type));
        } catch (...) {
            for (std::size_t i = 0; i < made; ++i)
                std::launder(reinterpret_cast<value_type*>(room + i * sizeof(value_type)))->~value_type();
            ::operator delete(block);
            throw;
        }
        return block;
    }
    static void Free(Block* block) {
        if (block == nullptr) return;
        value_type* entries = EntriesOf(block);
        for (std::size_t i = 0; i < block->size; ++i) entries[i].~value_type();
        ::operator delete(block);
    }
    template <typename K>
    const_iterator LowerBound(const K& key) const {
        return std::lower_bound(begin(), end(), key, [](const value_type& entry, const K& k) {
            return compact_keys::Order(entry.first) < compact_keys::Probe<Key>(k);
        });
    }
    // Adds an entry whose key is not held, in its place; the entry.
    iterator Insert(value_type entry) {
        const auto index = static_cast<std::size_t>(LowerBound(entry.first) - begin());
        Block* larger = Filled(size() + 1, [&](std::size_t i, void* room) {
            if (i == index)
                new (room) value_type(std::move(entry));
            else
                new (room) value_type(std::move(Entries()[i < index ? i : i - 1]));
        });
        Free(std::exchange(block_, larger));
        return begin() + index;
    }

    Block* block_ = nullptr;
};

// A list of values in the order given, in 16 bytes (a std::vector takes 24) and exactly as long as
// it is; fixed once made.
template <typename T>
class CompactArray {
  public:
    CompactArray() = default;
    explicit CompactArray(std::vector<T> items) : size_(static_cast<std::uint32_t>(items.size())) {
        if (items.size() > UINT32_MAX) throw std::length_error("CompactArray: too many items");
        if (items.empty()) return;
        items_ = std::make_unique<T[]>(items.size());
        std::move(items.begin(), items.end(), items_.get());
    }
    CompactArray(const CompactArray& other) : CompactArray(std::vector<T>(other.begin(), other.end())) {}
    CompactArray(CompactArray&& other) noexcept
        : items_(std::move(other.items_)), size_(std::exchange(other.size_, 0)) {}
    CompactArray& operator=(const CompactArray& other) {
        if (this != &other) *this = CompactArray(other);
        return *this;
    }
    CompactArray& operator=(CompactArray&& other) noexcept {
        items_ = std::move(other.items_);
        size_ = std::exchange(other.size_, 0);
        return *this;
    }
    ~CompactArray() = default;

    const T* begin() const { return items_.get(); }
    const T* end() const { return items_.get() + size_; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const T& operator[](std::size_t index) const { return items_[index]; }

    friend bool operator==(const CompactArray& a, const CompactArray& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

  private:
    std::unique_ptr<T[]> items_;
    std::uint32_t size_ = 0;
};

template <typename Record, auto Key>
class SortedRecords {
  public:
    using const_iterator = typename std::vector<Record>::const_iterator;

    SortedRecords() = default;
    // Records in any order; of two with one key, the later one.
    // Sorted in place (no sort, nor its buffer, for records in order): the table keeps the array.
    static SortedRecords FromRecords(std::vector<Record> records) {
        const auto byKey = [](const Record& a, const Record& b) { return a.*Key < b.*Key; };
        if (!std::is_sorted(records.begin(), records.end(), byKey))
            std::stable_sort(records.begin(), records.end(), byKey);
        std::size_t kept = 0;
        for (std::size_t i = 0; i < records.size(); ++i) {
            if (kept > 0 && !byKey(records[kept - 1], records[i]))
                records[kept - 1] = std::move(records[i]);
            else if (kept++ != i)
                records[kept - 1] = std::move(records[i]);
        }
        records.erase(records.begin() + static_cast<std::ptrdiff_t>(kept), records.end());
        if (records.capacity() != records.size()) records.shrink_to_fit();
        SortedRecords table;
        table.records_ = std::move(records);
        return table;
    }

    const_iterator begin() const { return records_.begin(); }
    const_iterator end() const { return records_.end(); }
    std::size_t size() const { return records_.size(); }
    bool empty() const { return records_.empty(); }
    void clear() { records_ = {}; }

    // The record of `key`; none when absent.
    template <typename K>
    const Record* Find(const K& key) const {
        const auto at = LowerBound(key);
        return at != records_.end() && !(Probe(key) < (*at).*Key) ? &*at : nullptr;
    }
    // Adds `record`, or replaces the one of its key.
    void insert_or_assign(Record record) {
        const auto at = LowerBound(record.*Key);
        const auto index = static_cast<std::size_t>(at - records_.cbegin());
        if (at != records_.end() && !(record.*Key < (*at).*Key)) {
            records_[index] = std::move(record);
            return;
        }
        records_.reserve(records_.size() + 1);
        records_.insert(records_.begin() + static_cast<std::ptrdiff_t>(index), std::move(record));
    }

  private:
    template <typename K>
    const_iterator LowerBound(const K& key) const {
        return std::lower_bound(records_.begin(), records_.end(), key,
                                [](const Record& record, const K& k) { return record.*Key < Probe(k); });
    }
    using KeyType = std::remove_cvref_t<decltype(std::declval<const Record&>().*Key)>;
    template <typename K>
    static KeyType Probe(const K& key) {
        return static_cast<KeyType>(key);
    }

    std::vector<Record> records_;
};

}  // namespace bluegray

// Tolerant field reads on JSON nodes and small generic helpers on keyed collections and lists.
// Stateless; GetValue may be called from any thread (it only reads the node it is given), the
// collection helpers lock nothing.
#pragma once

#include "foundation/json/argument_error.hpp"
#include "platform/json/json.hpp"

#include <cstddef>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace bluegray {

struct DictionaryExtensions {
    // The value under `key` when `obj` is an object holding it; nullptr when `obj` is nullptr, JSON
    // null, not an object, or lacks the key. The result points into `obj`.
    static const JsonNode* GetValue(const JsonNode* obj, std::string_view key);
    static const JsonNode* GetValue(const JsonNode& obj, std::string_view key) { return GetValue(&obj, key); }

    // The value under `key`, else `onMissing`; the map is not changed.
    template <typename Map, typename Key, typename Fallback>
    static typename Map::mapped_type GetOrDefault(const Map& dic, const Key& key, Fallback&& onMissing) {
        const auto it = dic.find(key);
        if (it == dic.end()) return std::forward<Fallback>(onMissing);
        return it->second;
    }

    // The value under `key`; a missing key first gets a value-initialised one (0, false, empty).
    template <typename Map, typename Key>
    static typename Map::mapped_type& GetOrInsertNew(Map& dic, const Key& key) {
        return dic.try_emplace(key).first->second;
    }

    // Sets the value of an existing key or adds the key; returns the map for chaining.
    template <typename Map, typename Key, typename Value>
    static Map& UpdateOrInsert(Map& dictionary, Key&& key, Value&& value) {
        dictionary.insert_or_assign(std::forward<Key>(key), std::forward<Value>(value));
        return dictionary;
    }

    // The first value, in the map's iteration order, for which `predicate` holds; a value-initialised
    // one (nullptr for pointers) when none does. An error raised by the predicate reaches the caller.
    template <typename Map, typename Predicate>
    static typename Map::mapped_type Find(const Map* source, const Predicate& predicate) {
        if (source == nullptr)
            throw ArgumentError("source", "The sequence is null and contains no elements.");
        if constexpr (std::is_constructible_v<bool, const Predicate&>) {
            if (!static_cast<bool>(predicate)) {
                throw ArgumentError("predicate", "The predicate function is null and cannot be executed.");
            }
        }
        for (const auto& entry : *source) {
            if (predicate(entry.second)) return entry.second;
        }
        return typename Map::mapped_type{};
    }
    template <typename Map, typename Predicate>
    static typename Map::mapped_type Find(const Map& source, const Predicate& predicate) {
        return Find(&source, predicate);
    }

    // Exchanges two elements; std::out_of_range for an index outside the list.
    template <typename List>
    static List& Swap(List& list, int indexA, int indexB) {
        if (indexA < 0 || indexB < 0) throw std::out_of_range("Swap: negative index");
        auto& a = list.at(static_cast<std::size_t>(indexA));
        auto& b = list.at(static_cast<std::size_t>(indexB));
        if (&a != &b) {
            using std::swap;
            swap(a, b);
        }
        return list;
    }
};

}  // namespace bluegray

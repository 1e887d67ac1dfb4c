// Everyday operations on sequences: grouping, exclusion, unique appends, order-sensitive hashes,
// multiset equality, in-place shuffle, enumeration names. Any thread; the shared random generator of
// Shuffle is for the main thread.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <span>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/scene/scene_object.hpp"

namespace bluegray {

namespace detail {

template <typename T>
concept Nullable = requires(const T& t) {
    t == nullptr;
};

}  // namespace detail

namespace Extensions {

// Consecutive groups of `chunkSize` (the last may be shorter), in order. Throws
// std::invalid_argument for a size below 1.
template <typename T>
std::vector<std::vector<T>> ChunkBy(const std::vector<T>& source, int chunkSize) {
    if (chunkSize < 1) throw std::invalid_argument("chunk size must be at least 1");
    std::vector<std::vector<T>> groups;
    for (std::size_t i = 0; i < source.size(); i += static_cast<std::size_t>(chunkSize)) {
        auto end = std::min(source.size(), i + static_cast<std::size_t>(chunkSize));
        groups.emplace_back(source.begin() + static_cast<std::ptrdiff_t>(i),
                            source.begin() + static_cast<std::ptrdiff_t>(end));
    }
    return groups;
}

// Appends each element of `_otherList` that `_list` does not hold yet (a repeat is added once).
template <typename T>
std::vector<T>& AddUnique(std::vector<T>& _list, const std::vector<T>& _otherList) {
    for (const T& item : _otherList) {
        if (std::find(_list.begin(), _list.end(), item) == _list.end()) _list.push_back(item);
    }
    return _list;
}

// True for no list, an empty list, or a list holding a null element.
template <typename T>
bool IsNotSet(const std::vector<T>* _list) {
    if (_list == nullptr || _list->empty()) return true;
    if constexpr (detail::Nullable<T>) {
        return std::any_of(_list->begin(), _list->end(), [](const T& item) { return item == nullptr; });
    } else {
        return false;
    }
}

// Order-sensitive hash in wrapping 32-bit arithmetic: 0 for no list; from 757602046, each
// element adds h * 397 + (0 for a default element, else its hash).
template <typename T>
std::int32_t GetSequenceHashCode(const std::vector<T>* list) {
    if (list == nullptr) return 0;
    std::uint32_t h = 757602046u;
    for (const T& item : *list) {
        std::uint32_t element = item == T{} ? 0u : static_cast<std::uint32_t>(std::hash<T>{}(item));
        h = h * 397u + element;
    }
    return static_cast<std::int32_t>(h);
}

// True when the scene object carries a component of type T.
template <typename T>
bool HasComponent(const SceneObject* _obj) {
    return _obj != nullptr && _obj->GetComponent<T>() != nullptr;
}

// The member whose name equals `text` exactly; any other text gives `defaultValue`. `names` is a
// range of (name, member) pairs.
template <typename TEnum, typename Names>
TEnum ToEnum(std::string_view text, TEnum defaultValue, const Names& names) {
    for (const auto& [name, value] : names) {
        if (name == text) return value;
    }
    return defaultValue;
}

}  // namespace Extensions

namespace EnumerableExtensions {

template <typename T>
std::vector<std::vector<T>> Batch(const std::vector<T>& items, int maxItems) {
    return Extensions::ChunkBy(items, maxItems);
}

// Items of `source` whose key is not the key of any item of `exclude`, in order.
template <typename T, typename KeySelector>
std::vector<T> Exclude(const std::vector<T>& source, const std::vector<T>& exclude, KeySelector keySelector) {
    using Key = std::decay_t<std::invoke_result_t<KeySelector, const T&>>;
    std::unordered_set<Key> keys;
    for (const T& item : exclude) keys.insert(keySelector(item));
    std::vector<T> kept;
    for (const T& item : source) {
        if (!keys.contains(keySelector(item))) kept.push_back(item);
    }
    return kept;
}

}  // namespace EnumerableExtensions

namespace ArrayExtensions {

template <typename T>
void Fill(std::vector<T>& originalArray, const T& with) {
    std::fill(originalArray.begin(), originalArray.end(), with);
}

template <typename T>
std::vector<T> ToList(std::span<const T> _array) {
    return std::vector<T>(_array.begin(), _array.end());
}

// "{a, b, c}"; an empty array gives "{" alone.
template <typename T>
std::string ShowContent(std::span<const T> _array) {
    std::ostringstream out;
    out << "{";
    for (std::size_t i = 0; i < _array.size(); ++i) out << _array[i] << (i + 1 < _array.size() ? ", " : "}");
    return out.str();
}

}  // namespace ArrayExtensions

namespace TypeHelper {

template <typename T>
bool IsDefault(const T& val) {
    return val == T{};
}

}  // namespace TypeHelper

namespace Utils {

template <typename Range>
bool IsNullOrEmpty(const Range* e) {
    return e == nullptr || std::begin(*e) == std::end(*e);
}

// Same elements the same number of times, in any order. Throws std::invalid_argument for a null
// element.
template <typename T>
bool ScrambledEquals(const std::vector<T>& list1, const std::vector<T>& list2) {
    auto check = [](const T& item) {
        if constexpr (detail::Nullable<T>) {
            if (item == nullptr) throw std::invalid_argument("Value cannot be null. (Parameter 'key')");
        }
    };
    std::unordered_map<T, long> counts;
    for (const T& item : list1) {
        check(item);
        ++counts[item];
    }
    for (const T& item : list2) {
        check(item);
        auto it = counts.find(item);
        if (it == counts.end()) return false;
        --it->second;
    }
    return std::all_of(counts.begin(), counts.end(), [](const auto& entry) { return entry.second == 0; });
}

}  // namespace Utils

namespace ZOLT_Utils {

// The shared generator, seeded from the device's entropy on first use.
std::mt19937& SharedRandom();

// Fisher-Yates from the end; `rng` null uses the shared generator.
template <typename T>
void Shuffle(std::vector<T>& list, std::mt19937* rng = nullptr) {
    std::mt19937& random = rng != nullptr ? *rng : SharedRandom();
    std::size_t n = list.size();
    while (n > 1) {
        std::size_t k = std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
        --n;
        std::swap(list[k], list[n]);
    }
}

}  // namespace ZOLT_Utils

}  // namespace bluegray

#include "foundation/json/dictionary_extensions.hpp"

#include <cstddef>

namespace bluegray {

namespace {

// Objects of up to this many members are searched in place, as the library searches its small
// objects, but without a call per member and per comparison: a push's handler looks up a few keys
// in objects of a few members each. (Objects hold each key once, so the member found is the same.)
constexpr std::size_t kScannedMembers = 8;

bool SameBytes(const char* a, const char* b, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) {
        if (a[i] != b[i]) return false;
    }
    return true;
}

}  // namespace

// Boost.JSON's lookups do not throw, so no failure report is needed here: a node that is not an
// object simply holds no field.
const JsonNode* DictionaryExtensions::GetValue(const JsonNode* obj, std::string_view key) {
    if (obj == nullptr) return nullptr;
    const auto* object = obj->if_object();
    if (object == nullptr) return nullptr;
    if (object->size() <= kScannedMembers) {
        for (const auto& member : *object) {
            const boost::json::string_view name = member.key();
            if (name.size() == key.size() && SameBytes(name.data(), key.data(), key.size()))
                return &member.value();
        }
        return nullptr;
    }
    return object->if_contains(key);
}

}  // namespace bluegray

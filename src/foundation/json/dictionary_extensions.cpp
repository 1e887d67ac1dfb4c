#include "foundation/json/dictionary_extensions.hpp"

namespace bluegray {

// Boost.JSON's lookups do not throw, so no failure report is needed here: a node that is not an
// object simply holds no field.
const JsonNode* DictionaryExtensions::GetValue(const JsonNode* obj, std::string_view key) {
    if (obj == nullptr) return nullptr;
    const auto* object = obj->if_object();
    if (object == nullptr) return nullptr;
    return object->if_contains(key);
}

}  // namespace bluegray

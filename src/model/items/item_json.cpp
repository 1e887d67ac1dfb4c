/*
 * Reads single members of a JSON object, with each reader going through Field so that they agree
 * on what counts as absent. The value readers then hand the node to ConvertJson, and the two Read
 * functions leave the target alone when there is no node.
 */
#include "model/items/item_json.hpp"

#include "foundation/json/dictionary_extensions.hpp"

namespace bluegray::item_json {

const JsonNode* Field(const JsonNode& object, std::string_view key) {
    const JsonNode* value = DictionaryExtensions::GetValue(object, key);
    // Folds JSON null into a null pointer, so callers test for one case only.
    return value == nullptr || value->is_null() ? nullptr : value;
}

bool Has(const JsonNode& object, std::string_view key) {
    return Field(object, key) != nullptr;
}

std::string String(const JsonNode& object, std::string_view key) {
    const JsonNode* value = Field(object, key);
    return value == nullptr ? std::string() : ConvertJson::ToString(value);
}

std::int32_t Int(const JsonNode& object, std::string_view key) {
    // An absent key reaches the conversion as a null pointer, which it has to accept.
    return ConvertJson::ToInt32(Field(object, key));
}
std::uint32_t UInt(const JsonNode& object, std::string_view key) {
    return ConvertJson::ToUInt32(Field(object, key));
}
double Double(const JsonNode& object, std::string_view key) {
    return ConvertJson::ToDouble(Field(object, key));
}

// A default set beforehand survives: a target of 5 stays 5 for a null member, while a present 0
// overwrites it.
void ReadInt(const JsonNode& object, std::string_view key, std::int32_t& target) {
    if (const JsonNode* value = Field(object, key)) target = ConvertJson::ToInt32(value);
}

void ReadUInt(const JsonNode& object, std::string_view key, std::uint32_t& target) {
    if (const JsonNode* value = Field(object, key)) target = ConvertJson::ToUInt32(value);
}

}  // namespace bluegray::item_json

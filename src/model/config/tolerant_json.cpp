/*
 * Wraps the model's conversions so that a refused value becomes a warning and a default instead of
 * an exception. Each typed read passes its conversion to Safely, which runs it and catches what it
 * throws. Member and Element only look nodes up and answer with null when there is nothing to
 * find.
 */
#include "model/config/tolerant_json.hpp"

#include <exception>

#include "model/config/convert_json.hpp"
#include "platform/log/log.hpp"

namespace bluegray::tolerant_json {
namespace {

template <typename T, typename Read>
T Safely(std::string_view what, Read read) {
    try {
        return read();
    } catch (const std::exception& e) {
        log::Warn("{} could not be read ({}); read as 0", what, e.what());
        // T{} is 0 for the numbers, an empty string for Text and false for Bool.
        return T{};
    }
}

}  // namespace

const JsonNode* Member(const JsonNode* node, std::string_view key) {
    // The kind is tested before as_object, which throws on a node of another kind; Safely does not
    // cover this look-up.
    if (node == nullptr || !node->is_object()) return nullptr;
    return node->as_object().if_contains(key);
}

const JsonNode* Element(const JsonNode* node, std::size_t index) {
    // In an array of three, index 3 already gives null. The pointer returned otherwise leads into
    // the caller's tree and is valid only as long as that element is.
    if (node == nullptr || !node->is_array() || index >= node->as_array().size()) return nullptr;
    return &node->as_array()[index];
}

std::int32_t Int(const JsonNode* node, std::string_view what) {
    return Safely<std::int32_t>(what, [&] { return ConvertJson::ToInt32(node); });
}
std::uint32_t UInt(const JsonNode* node, std::string_view what) {
    return Safely<std::uint32_t>(what, [&] { return ConvertJson::ToUInt32(node); });
}
std::uint8_t Byte(const JsonNode* node, std::string_view what) {
    return Safely<std::uint8_t>(what, [&] { return ConvertJson::ToByte(node); });
}
std::uint16_t UInt16(const JsonNode* node, std::string_view what) {
    return Safely<std::uint16_t>(what, [&] { return ConvertJson::ToUInt16(node); });
}
std::int64_t Int64(const JsonNode* node, std::string_view what) {
    return Safely<std::int64_t>(what, [&] { return ConvertJson::ToInt64(node); });
}
std::uint64_t UInt64(const JsonNode* node, std::string_view what) {
    return Safely<std::uint64_t>(what, [&] { return ConvertJson::To_UInt64(node); });
}
std::uint64_t Id64(const JsonNode* node, std::string_view what) {
    return Safely<std::uint64_t>(what, [&] { return ConvertJson::ToUInt64(node); });
}
float Float(const JsonNode* node, std::string_view what) {
    return Safely<float>(what, [&] { return ConvertJson::ToFloat(node); });
}
double Double(const JsonNode* node, std::string_view what) {
    return Safely<double>(what, [&] { return ConvertJson::ToDouble(node); });
}
std::string Text(const JsonNode* node) {
    return Safely<std::string>("text", [&] { return ConvertJson::ToString(node); });
}
bool Bool(const JsonNode* node) {
    return Safely<bool>("flag", [&] { return ConvertJson::ToBoolean(node); });
}
// The key is both the value and its name in the log, so a warning shows the text that was refused.
std::int32_t KeyInt(std::string_view key) {
    return Safely<std::int32_t>(key, [&] { return ConvertJson::ToInt32(key); });
}

}  // namespace bluegray::tolerant_json

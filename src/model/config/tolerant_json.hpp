// Tolerant reads of server and configuration data for the domains' tables and pushes: the model's
// conversions, with a value they refuse (out of range, wrong type) logged under `what` and read as
// 0, so one bad value never ends the read of a table or a push. Look-ups that find nothing give
// none. Stateless; any thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/json/json.hpp"

namespace bluegray::tolerant_json {

// The member `key` of an object, or none (no node, not an object, no such member).
const JsonNode* Member(const JsonNode* node, std::string_view key);
inline const JsonNode* Member(const JsonNode& node, std::string_view key) {
    return Member(&node, key);
}
// The element `index` of an array, or none.
const JsonNode* Element(const JsonNode* node, std::size_t index);
// Sets `field` from the member `key` through `read(node, key)` (one of the reads below, `key` naming
// the value in a log line) when the member is there; leaves it as it was otherwise.
template <typename Field, typename Read>
void ReadIf(const JsonNode& json, std::string_view key, Field& field, Read read) {
    if (const JsonNode* node = Member(json, key)) field = static_cast<Field>(read(node, key));
}

std::int32_t Int(const JsonNode* node, std::string_view what = "value");
std::uint32_t UInt(const JsonNode* node, std::string_view what = "value");
std::uint8_t Byte(const JsonNode* node, std::string_view what = "value");
std::uint16_t UInt16(const JsonNode* node, std::string_view what = "value");
std::int64_t Int64(const JsonNode* node, std::string_view what = "value");
// Large amounts, which may carry a fraction (ConvertJson::To_UInt64).
std::uint64_t UInt64(const JsonNode* node, std::string_view what = "value");
// Identifiers: a fraction, a sign or an exponent is refused (ConvertJson::ToUInt64).
std::uint64_t Id64(const JsonNode* node, std::string_view what = "value");
float Float(const JsonNode* node, std::string_view what = "value");
double Double(const JsonNode* node, std::string_view what = "value");
std::string Text(const JsonNode* node);
bool Bool(const JsonNode* node);
// A member name read as a whole number (a name that is not one reads as 0).
std::int32_t KeyInt(std::string_view key);

}  // namespace bluegray::tolerant_json

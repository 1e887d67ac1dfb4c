// Tolerant reads of research and troop data from the server and the configuration: the model's
// tolerant conversions, with a value they refuse (out of range) logged under `what` and read as 0,
// so bad data never ends the read of a table or a push. Member look-ups that find nothing give none.
// Stateless; any thread.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/json/json.hpp"

namespace bluegray::military::json {

const JsonNode* Member(const JsonNode* node, std::string_view key);
inline const JsonNode* Member(const JsonNode& node, std::string_view key) { return Member(&node, key); }

std::int32_t Int(const JsonNode* node, std::string_view what = "value");
std::uint32_t UInt(const JsonNode* node, std::string_view what = "value");
std::uint8_t Byte(const JsonNode* node, std::string_view what = "value");
std::uint16_t UInt16(const JsonNode* node, std::string_view what = "value");
float Float(const JsonNode* node, std::string_view what = "value");
double Double(const JsonNode* node, std::string_view what = "value");
// A member name read as a whole number (a name that is not one reads as 0).
std::int32_t KeyInt(std::string_view key);

}  // namespace bluegray::military::json

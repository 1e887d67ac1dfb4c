// Tolerant reads of the city's server and configuration values: the model's tolerant conversions,
// with a value they refuse (out of range) logged under `what` and read as 0, so bad data never ends
// the read of a table or a push. Member and element look-ups that find nothing give none.
// Stateless; any thread.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/json/json.hpp"

namespace bluegray::city_json {

const JsonNode* Member(const JsonNode* node, std::string_view key);
const JsonNode* Element(const JsonNode* node, std::size_t index);

std::int32_t Int(const JsonNode* node, std::string_view what = "value");
std::uint32_t UInt(const JsonNode* node, std::string_view what = "value");
float Float(const JsonNode* node, std::string_view what = "value");
std::string Text(const JsonNode* node);
bool Bool(const JsonNode* node);
// A member name read as a whole number (a name that is not one reads as 0).
std::int32_t KeyInt(std::string_view key);

}  // namespace bluegray::city_json

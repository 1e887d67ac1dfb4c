// Tolerant reads of an item's configuration object for the kinds' constructors. A key that is
// missing or JSON null is absent; present values go through the configuration's conversions, which
// read a sign or an exponent as 0 and raise their error for a value outside the target's range.
// Stateless; any thread.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/config/convert_json.hpp"
#include "platform/json/json.hpp"

namespace bluegray::item_json {

// The value under `key`, or none when it is missing or null.
const JsonNode* Field(const JsonNode& object, std::string_view key);
bool Has(const JsonNode& object, std::string_view key);

// The text under `key`; the empty text when absent.
std::string String(const JsonNode& object, std::string_view key);
// The conversions of the value under `key`; 0 when absent.
std::int32_t Int(const JsonNode& object, std::string_view key);
std::uint32_t UInt(const JsonNode& object, std::string_view key);
double Double(const JsonNode& object, std::string_view key);

// Sets `target` only when the key is present.
void ReadInt(const JsonNode& object, std::string_view key, std::int32_t& target);
void ReadUInt(const JsonNode& object, std::string_view key, std::uint32_t& target);

}  // namespace bluegray::item_json

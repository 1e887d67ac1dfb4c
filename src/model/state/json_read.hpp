// Tolerant reads of server data for the player's records: a field is looked up without at(), and
// a value of unexpected shape gives the neutral value of its type (0, false, the empty text).
//
// Numbers follow the game's rule for server numbers: only plain digits with at most one decimal
// point count, so a negative value reads as 0. Integer results round halfway values to the even
// neighbour; a value beyond the target type's range raises JsonReadError, as do the two strict
// readers (ReadUInt64Strict for identifiers, ReadLargeAmount for amounts).
//
// These are the local rules until the shared conversion helpers take them over.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include <optional>

#include "platform/clock/clock.hpp"
#include "platform/json/json.hpp"

namespace bluegray::json_read {

class JsonReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The field's value, or nullptr when `obj` is missing, not an object, or lacks `key`.
const JsonNode* Field(const JsonNode* obj, std::string_view key);
inline const JsonNode* Field(const JsonNode& obj, std::string_view key) { return Field(&obj, key); }
inline bool Has(const JsonNode& obj, std::string_view key) { return Field(obj, key) != nullptr; }

// The node's text: a string's characters, a number's digits; empty for anything else.
std::string Text(const JsonNode* node);

double ReadDouble(const JsonNode* node);       // unreadable: 0
float ReadFloat(const JsonNode* node);         // unreadable: 0
std::int32_t ReadInt32(const JsonNode* node);  // throws JsonReadError beyond the int32 range
std::int64_t ReadInt64(const JsonNode* node);
std::uint32_t ReadUInt32(const JsonNode* node);
std::uint16_t ReadUInt16(const JsonNode* node);
std::uint8_t ReadByte(const JsonNode* node);  // an integer text (sign allowed) within 0..255, else 0
bool ReadBool(const JsonNode* node);          // "true"/"false" in any case; anything else false

// Identifiers: a whole unsigned number (12.0 is 12); anything else throws JsonReadError.
std::uint64_t ReadUInt64Strict(const JsonNode* node);
// Large amounts: sign, fraction and exponent allowed, rounded; a negative or unreadable value throws.
// A missing node (nullptr) gives 0.
std::uint64_t ReadLargeAmount(const JsonNode* node);

// A server date, UTC, in exactly one of "yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd HH:mm:ss.ffffff" or
// "yyyy-MM-ddTHH:mm:ss.fffZ"; no date for a missing node or any other text.
std::optional<Clock::TimePoint> ReadServerDate(const JsonNode* node);

}  // namespace bluegray::json_read

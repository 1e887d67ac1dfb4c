// The store's tolerant reads of its pack objects (configuration entries and the server's offered
// packs): the model's conversions, except that a negative number reads as given (the model's reads
// take a leading minus as no number, so a "packToReplace" of -1 would name pack 0). A value the
// conversions refuse is logged under its key and read as 0; an absent key gives the fallback.
// Stateless; main thread (the logging).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/clock/clock.hpp"
#include "platform/json/json.hpp"

namespace bluegray::store {

// The member `key` of an object node, or none (no node, not an object, no member, or JSON null).
const JsonNode* PackMember(const JsonNode* node, std::string_view key);
inline const JsonNode* PackMember(const JsonNode& node, std::string_view key) {
    return PackMember(&node, key);
}

std::int32_t PackInt(const JsonNode* node, std::string_view key);
std::int64_t PackInt64(const JsonNode* node, std::string_view key);
float PackFloat(const JsonNode* node, std::string_view key);
bool PackBool(const JsonNode* node);
// A node's text: a string's content, a number's decimal form, "true"/"false"; empty otherwise.
std::string PackText(const JsonNode* node);
// A server date "yyyy-MM-dd'T'HH:mm:ss.fff'Z'" (UTC); none for an absent node or another text.
std::optional<Clock::TimePoint> PackDate(const JsonNode* node);

// A value as the whole number its texts show: the fraction dropped, held within the 64-bit range.
std::int64_t WholeNumber(double value);

// Reads member `key` into `field` when it is there.
template <typename Field, typename Read>
void ReadPackField(const JsonNode& json, std::string_view key, Field& field, Read read) {
    if (const JsonNode* node = PackMember(json, key)) field = static_cast<Field>(read(node, key));
}

}  // namespace bluegray::store

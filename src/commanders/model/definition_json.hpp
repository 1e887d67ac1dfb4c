// Reads of the commanders' configuration entries beyond the model's tolerant helpers: a count of
// levels or ranks (never below 0, and held to a limit, so that a damaged count cannot allocate
// without end) and a 64-bit amount. A value that cannot be read is logged and read as 0. Stateless.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/json/json.hpp"

namespace bluegray::definition_json {

// The most levels, skills or ranks one list of a definition is given.
constexpr std::int32_t kMaxCount = 10000;

// A count of list entries: 0 to kMaxCount (a larger value is logged and held there).
std::int32_t Count(const JsonNode* node, std::string_view what);
// An integer as it is (exact above 2^53); other numbers and texts through the model's reader.
std::uint64_t UInt64(const JsonNode* node, std::string_view what);

}  // namespace bluegray::definition_json

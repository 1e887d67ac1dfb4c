/*
 * Turns a configuration value into a list count or an unsigned 64-bit amount; a negative or
 * oversized count is corrected rather than refused.
 */
#include "commanders/model/definition_json.hpp"

#include <exception>

#include "model/config/convert_json.hpp"
#include "model/config/tolerant_json.hpp"
#include "platform/log/log.hpp"

namespace bluegray::definition_json {

std::int32_t Count(const JsonNode* node, std::string_view what) {
    const std::int32_t count = tolerant_json::Int(node, what);
    // -3 gives 0 and 250 stays 250; 10001 goes on to the warning and gives 10000.
    if (count <= kMaxCount) return count < 0 ? 0 : count;
    log::Warn("[commanders] {} {} is more than {}; read as {}", what, count, kMaxCount, kMaxCount);
    return kMaxCount;
}

std::uint64_t UInt64(const JsonNode* node, std::string_view what) {
    if (node == nullptr) return 0;
    // An integer is taken as it is: through a double, amounts above 2^53 would lose their last
    // digits.
    if (const std::uint64_t* exact = node->if_uint64()) return *exact;
    // A negative integer is not cast here, as -1 would wrap to 18446744073709551615; it goes on to
    // the converter.
    if (const std::int64_t* whole = node->if_int64()) {
        if (*whole >= 0) return static_cast<std::uint64_t>(*whole);
    }
    try {
        return ConvertJson::To_UInt64(node);
    } catch (const std::exception& e) {
        log::Warn("{} could not be read ({}); read as 0", what, e.what());
        return 0;
    }
}

}  // namespace bluegray::definition_json

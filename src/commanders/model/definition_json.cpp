#include "commanders/model/definition_json.hpp"

#include <exception>

#include "model/config/convert_json.hpp"
#include "model/config/tolerant_json.hpp"
#include "platform/log/log.hpp"

namespace bluegray::definition_json {

std::int32_t Count(const JsonNode* node, std::string_view what) {
    const std::int32_t count = tolerant_json::Int(node, what);
    if (count <= kMaxCount) return count < 0 ? 0 : count;
    log::Warn("[commanders] {} {} is more than {}; read as {}", what, count, kMaxCount, kMaxCount);
    return kMaxCount;
}

std::uint64_t UInt64(const JsonNode* node, std::string_view what) {
    if (node == nullptr) return 0;
    try {
        return ConvertJson::To_UInt64(node);
    } catch (const std::exception& e) {
        log::Warn("{} could not be read ({}); read as 0", what, e.what());
        return 0;
    }
}

}  // namespace bluegray::definition_json

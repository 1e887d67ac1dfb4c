/*
 * Reads single values out of pack JSON so that one bad number does not stop a whole pack from
 * loading. PackMember finds the node and the typed readers convert it; the integer and float
 * readers share SignedRead, which handles the sign and turns a failed conversion into a logged 0.
 */
#include "store/model/store_json.hpp"

#include <cmath>
#include <exception>

#include "foundation/format/date_format.hpp"
#include "model/config/convert_json.hpp"
#include "platform/log/log.hpp"

namespace bluegray::store {
namespace {

// The conversion of `node`'s value, a leading minus of a text or the sign of a number kept.
template <typename T, typename Convert>
T SignedRead(const JsonNode* node, std::string_view key, Convert convert) {
    if (node == nullptr) return T{};
    try {
        // Stored numbers are handed over in their own type, which keeps their sign.
        if (node->is_int64()) return convert(ConvertJson::Arg(node->get_int64()));
        if (node->is_uint64()) return convert(ConvertJson::Arg(node->get_uint64()));
        if (node->is_double()) return convert(ConvertJson::Arg(node->get_double()));
        if (const auto* text = node->if_string()) {
            const std::string_view value(text->data(), text->size());
            if (!value.empty() && value.front() == '-') {
                // The minus is cut off, the rest converted and the result negated: "-12" is read
                // as "12" and comes back as -12.
                const JsonNode rest(value.substr(1));
                return static_cast<T>(-convert(ConvertJson::Arg(rest)));
            }
        }
        return convert(ConvertJson::Arg(*node));
    } catch (const std::exception& e) {
        log::Warn("[store] \"{}\" {} is no number the store reads ({}); read as 0", key,
                  boost::json::serialize(*node), e.what());
        return T{};
    }
}

}  // namespace

const JsonNode* PackMember(const JsonNode* node, std::string_view key) {
    if (node == nullptr || !node->is_object()) return nullptr;
    const JsonNode* member = node->get_object().if_contains(key);
    // A null member counts as absent, so it does not overwrite a value read earlier. Since a null
    // node is accepted too, lookups can be nested without a check between them.
    return member != nullptr && !member->is_null() ? member : nullptr;
}

std::int32_t PackInt(const JsonNode* node, std::string_view key) {
    return SignedRead<std::int32_t>(node, key,
                                    [](ConvertJson::Arg arg) { return ConvertJson::ToInt32(arg); });
}

std::int64_t PackInt64(const JsonNode* node, std::string_view key) {
    return SignedRead<std::int64_t>(node, key,
                                    [](ConvertJson::Arg arg) { return ConvertJson::ToInt64(arg); });
}

float PackFloat(const JsonNode* node, std::string_view key) {
    const float value =
        SignedRead<float>(node, key, [](ConvertJson::Arg arg) { return ConvertJson::ToFloat(arg); });
    // An infinity or NaN would spoil later comparisons and texts, so it becomes 0.
    return std::isfinite(value) ? value : 0.0f;
}

bool PackBool(const JsonNode* node) {
    return node != nullptr && ConvertJson::ToBoolean(*node);
}

std::string PackText(const JsonNode* node) {
    return node != nullptr ? ConvertJson::ToString(*node) : std::string();
}

std::int64_t WholeNumber(double value) {
    // NaN is sorted out first because it fails both comparisons below and would reach the cast.
    if (std::isnan(value)) return 0;
    // Casting a double beyond the 64-bit range is undefined; 9.2e18 lies just under the limit of
    // about 9.223e18. Within the range, 12.9 gives 12 and -12.9 gives -12.
    if (value >= 9.2e18) return static_cast<std::int64_t>(9.2e18);
    if (value <= -9.2e18) return static_cast<std::int64_t>(-9.2e18);
    return static_cast<std::int64_t>(value);
}

std::optional<Clock::TimePoint> PackDate(const JsonNode* node) {
    if (node == nullptr) return std::nullopt;
    return Utils::ParseExactUtc(PackText(node), "yyyy-MM-dd'T'HH:mm:ss.fff'Z'");
}

}  // namespace bluegray::store

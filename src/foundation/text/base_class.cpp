/*
 * Reads a record from JSON and derives a label and a percentage text from it. The constructor
 * looks up each member through Field, whose null result for a non-object or an absent key becomes
 * 0 in ReadInt and empty text in ReadText. GetBonusValue fills the record's CachedValue once and
 * answers from it afterwards.
 */
#include "foundation/text/base_class.hpp"

#include <cmath>
#include <limits>

#include "foundation/text/string_helpers.hpp"

namespace bluegray {

namespace {

const JsonNode* Field(const JsonNode& node, std::string_view key) {
    const auto* object = node.if_object();
    return object == nullptr ? nullptr : object->if_contains(key);
}

// Whole numbers round to the nearest, halves to even; texts are read as numbers.
int ReadInt(const JsonNode* value) {
    if (value == nullptr) return 0;
    double number = 0;
    if (value->is_int64()) {
        number = static_cast<double>(value->get_int64());
    } else if (value->is_uint64()) {
        number = static_cast<double>(value->get_uint64());
    } else if (value->is_double()) {
        number = value->get_double();
    } else if (value->is_string()) {
        auto parsed = DoubleExtensions::TryDoubleParse(value->get_string());
        number = parsed.value_or(0);
    }
    // Under the default rounding mode 2.5 becomes 2 and 3.5 becomes 4.
    number = std::nearbyint(number);
    // The negated test also catches NaN, which fails both comparisons; casting it or an
    // out-of-range number to int would be undefined.
    if (!(number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max())) return 0;
    return static_cast<int>(number);
}

std::string ReadText(const JsonNode* value) {
    if (value == nullptr || value->is_null()) return {};
    if (value->is_string()) return std::string(value->get_string());
    if (value->is_object() || value->is_array()) return {};
    return boost::json::serialize(*value);
}

}  // namespace

BaseClass::BaseClass(const JsonNode& node)
    : Id(ReadInt(Field(node, "id"))), Name(ReadText(Field(node, "name"))) {}

namespace BaseClassExtensions {

std::pair<std::string, std::string> GetBonusValue(BaseClass& baseClass, int multiplier) {
    // A computed value holds at least "0%", so an empty pair can only mean not computed yet.
    if (!baseClass.CachedValue.first.empty() || !baseClass.CachedValue.second.empty())
        return baseClass.CachedValue;
    // Widened first, as the product of two ints may not fit in an int.
    std::string value = std::to_string(static_cast<long long>(multiplier) * baseClass.Id) + "%";
    std::string label = multiplier <= 9 ? baseClass.Name : "Tens of " + baseClass.Name;
    baseClass.CachedValue = {label, value};
    return baseClass.CachedValue;
}

}  // namespace BaseClassExtensions

}  // namespace bluegray

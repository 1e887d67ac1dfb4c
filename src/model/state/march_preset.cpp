/*
 * Builds a march preset from its stored JSON and answers how many troops it holds of a tier and
 * type. The JSON constructor takes the name and commander, then hands the nested troops object to
 * the parser, which flattens it into one list of entries. Lookups scan that list in the order it
 * was filled.
 */
#include "model/state/march_preset.hpp"

#include <charconv>
#include <string_view>

#include "model/config/tolerant_json.hpp"

namespace bluegray {
namespace {

// Succeeds only when the whole text is one number that fits N: "12a" stops before the end, while
// an empty text or an overflow returns an error.
template <typename N>
bool MarchPresetNumber(std::string_view text, N& value) {
    const auto [at, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && at == text.data() + text.size();
}

}  // namespace

MarchPreset::MarchPreset(std::uint8_t presetIndex, std::uint32_t commanderId, std::string presetName)
    : PresetIndex(presetIndex), CommanderId(commanderId), PresetName(std::move(presetName)) {}

MarchPreset::MarchPreset(std::uint8_t presetIndex, const JsonNode& jsonNode) : PresetIndex(presetIndex) {
    namespace tj = tolerant_json;
    PresetName = tj::Text(tj::Member(jsonNode, "name"));
    const JsonNode* preset = tj::Member(jsonNode, "preset");
    const JsonNode* commander = tj::Member(preset, "commanderId");
    if (commander == nullptr) commander = tj::Member(preset, "commander");
    CommanderId = tj::UInt(commander, "a march preset's commander");
    AddTroopsDataFromJson(tj::Member(preset, "troops"));
}

// Troops is not cleared first, so a second call adds to the earlier entries. For example, {"3":
// {"2": "150", "x": 5}} adds one entry, tier 3, type 2, count 150.
void MarchPreset::AddTroopsDataFromJson(const JsonNode* jsonNode) {
    if (jsonNode == nullptr || !jsonNode->is_object()) return;
    for (const auto& [tierKey, ofTier] : jsonNode->as_object()) {
        std::uint32_t tier = 0;
        if (!MarchPresetNumber(std::string_view(tierKey), tier) || !ofTier.is_object()) continue;
        for (const auto& [typeKey, count] : ofTier.as_object()) {
            std::uint32_t type = 0;
            if (!MarchPresetNumber(std::string_view(typeKey), type)) continue;
            // The count as text: a number or a text of one.
            std::string text;
            if (count.is_string()) {
                text = std::string(count.as_string());
            } else if (count.is_int64() || count.is_uint64()) {
                // Turning the number back into text sends both forms through the same range check,
                // so a count too large for 32 bits is skipped, not cut.
                text = boost::json::serialize(count);
            } else {
                continue;
            }
            std::int32_t value = 0;
            if (!MarchPresetNumber(std::string_view(text), value)) continue;
            Troops.emplace_back(tier, type, value);
        }
    }
}

// The first match wins: keys "1" and "01" both parse to 1 and leave two entries, whose counts are
// not summed.
std::int32_t MarchPreset::CountOf(std::uint32_t tier, std::uint32_t type) const {
    for (const auto& troop : Troops) {
        if (troop.tier == tier && troop.type == type) return troop.count;
    }
    return 0;
}

}  // namespace bluegray

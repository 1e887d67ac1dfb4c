// Reads the conversion path's steps, the configured ones and the player's current one alike.
#include "model/state/conversion_path_step.hpp"

#include <cctype>

#include "model/config/tolerant_json.hpp"

namespace bluegray {

namespace tj = tolerant_json;

// Only the first letter is raised, so "buyGold" matches but "buygold" becomes "Buygold" and gives
// None.
ConversionPathStepType ConversionPathStepTypeOf(std::string_view text) {
    if (text.empty()) return ConversionPathStepType::None;
    std::string name(text);
    name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    if (name == "Purchase") return ConversionPathStepType::Purchase;
    if (name == "BuyGold") return ConversionPathStepType::BuyGold;
    return ConversionPathStepType::None;
}

// Step is not read here, so the caller must number the record. A "type" that is not a string
// leaves StepType as it was.
void ReadConversionPathStep(const JsonNode& node, ConversionPathStepRecord& step) {
    if (const JsonNode* type = tj::Member(node, "type"); type != nullptr && type->is_string())
        step.StepType = ConversionPathStepTypeOf(std::string_view(type->as_string()));
    tj::ReadIf(node, "goldValue", step.GoldValue, tj::Int);
    tj::ReadIf(node, "amount", step.Amount, tj::Int);
    const JsonNode* rewards = tj::Member(node, "rewards");
    if (rewards == nullptr || !rewards->is_array()) return;
    // Rewards are appended, so a record that already has some keeps them in front, and an id that
    // occurs twice gives two entries.
    for (const JsonNode& entry : rewards->as_array()) {
        const JsonNode* id = tj::Member(entry, "id");
        if (id == nullptr) continue;
        // An id that is not a JSON string, such as a number, is turned into text, as Rewards is
        // keyed by text.
        const std::string text = id->is_string() ? std::string(id->as_string()) : tj::Text(id);
        if (text.empty()) continue;
        step.Rewards.emplace_back(text, tj::UInt(tj::Member(entry, "amount"), "conversion path reward"));
    }
}

}  // namespace bluegray

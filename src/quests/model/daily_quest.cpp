/*
 * Fills the older mission records from a mission's JSON. Both constructors go through one reader,
 * which writes a field only when its key is present, so a missing key leaves the class's default.
 */
#include "quests/model/daily_quest.hpp"

#include <array>
#include <string_view>

#include "model/config/tolerant_json.hpp"

namespace bluegray {

namespace tj = tolerant_json;

DailyQuest::DailyQuest(const JsonNode& node) {
    Read(node, false);
}

AllianceQuest::AllianceQuest(const JsonNode& node) {
    Read(node, true);
}

void DailyQuest::Read(const JsonNode& node, bool alliancePoints) {
    if (const JsonNode* v = tj::Member(node, "id")) m_Id = tj::Int(v, "mission id");
    if (const JsonNode* v = tj::Member(node, "timeNeeded")) m_TimeNeeded = tj::Int(v, "mission timeNeeded");
    if (const JsonNode* v = tj::Member(node, "typeId")) {
        const std::int32_t rarity = tj::Int(v, "mission typeId");
        // The number is cast without a range check, and the sprite name is built from the same raw
        // number: typeId 3 gives "bullet_3".
        m_Category = static_cast<TimeBasedQuest::Category>(rarity);
        spriteName = "bullet_" + std::to_string(rarity);
    }
    if (const JsonNode* v = tj::Member(node, "status")) m_Status = QuestStatusFromText(tj::Text(v));
    const JsonNode* rewards = tj::Member(node, "rewards");
    // Without a rewards object the reward slots keep their zeros.
    if (rewards == nullptr || !rewards->is_object()) return;
    const auto slot = [this](std::size_t index, const JsonNode* value) {
        if (value != nullptr) m_Rewards[index] = tj::Int(value, "mission reward");
    };
    slot(0, tj::Member(rewards, "power"));
    slot(1, tj::Member(rewards, "xp"));
    if (alliancePoints) slot(8, tj::Member(rewards, "alliancePoints"));
    const JsonNode* resources = tj::Member(rewards, "resources");
    static constexpr std::array<std::string_view, 5> kResources{"food", "stone", "iron", "wood", "silver"};
    // The list's order has to match the Reward enum from Food on: "food" lands in slot 3, "silver"
    // in slot 7.
    for (std::size_t i = 0; i < kResources.size(); ++i) slot(3 + i, tj::Member(resources, kResources[i]));
}

}  // namespace bluegray

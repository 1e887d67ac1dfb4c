// Reads one entry of the configuration's "vipLevels" into its VipLevel. Every key is optional and
// read tolerantly: a bad value is logged and read as 0, never the end of the table.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/config/config_tables.hpp"
#include "model/config/tolerant_json.hpp"

namespace bluegray {
namespace {

namespace tj = tolerant_json;

// An array of {"id", "amount"} as reward lines, in array order.
void ReadItems(const JsonNode* array, std::vector<ItemModel>& into) {
    if (array == nullptr || !array->is_array()) return;
    for (const JsonNode& entry : array->get_array()) {
        const JsonNode* id = tj::Member(entry, "id");
        if (id == nullptr) continue;
        into.push_back(
            ItemModel{tj::Text(id), tj::UInt64(tj::Member(entry, "amount"), "a VIP chest amount"), 0});
    }
}

void ReadBenefits(const JsonNode& benefits, VipLevelDetails& level) {
    if (const JsonNode* bonuses = tj::Member(benefits, "bonuses");
        bonuses != nullptr && bonuses->is_object()) {
        std::vector<std::pair<std::uint32_t, CompactText>> entries;
        entries.reserve(bonuses->get_object().size());
        for (const auto& [type, value] : bonuses->get_object())
            entries.emplace_back(static_cast<std::uint32_t>(tj::KeyInt(type)), CompactText(tj::Text(&value)));
        level.Bonuses = decltype(level.Bonuses)::FromEntries(std::move(entries));
    }
    std::vector<std::string> keys;
    for (const auto& member : benefits.get_object()) keys.emplace_back(member.key());
    level.BenefitKeys = PackedTexts::FromTexts(keys);
    const auto number = [&benefits](std::string_view key) {
        return tj::UInt(tj::Member(benefits, key), key);
    };
    level.FreeSpeedUp = number("freeSpeedUp");
    level.DailyQuestsBonus = number("dailyQuestsBonus");
    level.AllianceQuestsBonus = number("allianceQuestsBonus");
    level.VipQuestsBonus = number("vipQuestsBonus");
    level.SilverChestsBonus = number("silverChestsBonus");
    level.MaxStaminaBonus = number("maxStaminaBonus");
    level.GoldChestTimeReductionBonus = number("goldChestTimeReductionBonus");
    level.MarchSlot = number("marchSlot");
    // A privilege is granted by a true value; a key that holds false grants nothing.
    const auto flag = [&benefits](std::string_view key) { return tj::Bool(tj::Member(benefits, key)); };
    level.AutoCompleteDailyQuests = flag("autoCompleteDailyQuests");
    level.AutoCompleteAllianceQuests = flag("autoCompleteAllianceQuests");
    level.AutoCompleteVipQuests = flag("autoCompleteVipQuests");
    level.CompleteAllQuests = flag("collectAll");
    level.CollectAllGifts = flag("collectAllAllianceGifts");
}

}  // namespace

VipLevel::VipLevel(const JsonNode& entry, std::uint32_t level) : Level(level) {
    if (!entry.is_object()) return;
    PointsNedeed = tj::UInt(tj::Member(entry, "pointsNeeded"), "pointsNeeded");
    // Only a level that gives something holds details of its own.
    const auto has = [&entry](std::string_view key) { return tj::Member(entry, key) != nullptr; };
    if (!has("freeChest") && !has("storePackContent") && !has("storePackId") && !has("benefits") &&
        !has("marchSlot"))
        return;
    VipLevelDetails& details = EditDetails();
    ReadItems(tj::Member(entry, "freeChest"), details.DailyChestItems);
    if (const JsonNode* pack = tj::Member(entry, "storePackContent")) {
        // The chest's gold is its first line: the gold item "61", once, with the gold as its quantity.
        if (const JsonNode* gold = tj::Member(pack, "gold"))
            details.VipChestItems.push_back(ItemModel{"61", 1, tj::UInt64(gold, "a VIP chest's gold")});
        ReadItems(tj::Member(pack, "items"), details.VipChestItems);
    }
    details.DailyChestItems.shrink_to_fit();
    details.VipChestItems.shrink_to_fit();
    details.StorePackId = tj::UInt(tj::Member(entry, "storePackId"), "storePackId");
    details.EntryMarchSlot = tj::Int(tj::Member(entry, "marchSlot"), "a VIP level's march slots");
    if (const JsonNode* benefits = tj::Member(entry, "benefits");
        benefits != nullptr && benefits->is_object())
        ReadBenefits(*benefits, details);
}

const VipLevelDetails& VipLevel::Details() const {
    static const VipLevelDetails none;
    return details_ ? *details_ : none;
}

}  // namespace bluegray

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

void ReadBenefits(const JsonNode& benefits, VipLevel& level) {
    if (const JsonNode* bonuses = tj::Member(benefits, "bonuses");
        bonuses != nullptr && bonuses->is_object()) {
        for (const auto& [type, value] : bonuses->get_object()) {
            level.Bonuses.insert_or_assign(static_cast<std::uint32_t>(tj::KeyInt(type)), tj::Text(&value));
        }
    }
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

VipLevel::VipLevel(JsonRef obj) : Json(std::move(obj)) {
    const JsonNode& entry = Json.get();
    if (!entry.is_object()) return;
    ReadItems(tj::Member(entry, "freeChest"), DailyChestItems);
    if (const JsonNode* pack = tj::Member(entry, "storePackContent")) {
        // The chest's gold is its first line: the gold item "61", once, with the gold as its quantity.
        if (const JsonNode* gold = tj::Member(pack, "gold"))
            VipChestItems.push_back(ItemModel{"61", 1, tj::UInt64(gold, "a VIP chest's gold")});
        ReadItems(tj::Member(pack, "items"), VipChestItems);
    }
    PointsNedeed = tj::UInt(tj::Member(entry, "pointsNeeded"), "pointsNeeded");
    StorePackId = tj::UInt(tj::Member(entry, "storePackId"), "storePackId");
    if (const JsonNode* benefits = tj::Member(entry, "benefits");
        benefits != nullptr && benefits->is_object())
        ReadBenefits(*benefits, *this);
}

}  // namespace bluegray

// The item factory: the kind of an item by its "category" string, its order in the inventory, its
// rarity and its server category.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "items/bonuses/item_boost.hpp"
#include "items/kinds/commander_item_kinds.hpp"
#include "items/kinds/loot_crate_key.hpp"
#include "items/kinds/map_item_kinds.hpp"
#include "items/kinds/process_item_kinds.hpp"
#include "items/kinds/resource_item_kinds.hpp"
#include "items/kinds/reward_item_kinds.hpp"
#include "items/model/items_handler.hpp"
#include "items/use/item_speed_up.hpp"
#include "model/items/booster_catalogue.hpp"
#include "model/items/item_json.hpp"
#include "model/items/vanity_item_kinds.hpp"

namespace bluegray {
namespace {

using Make =
    std::function<std::shared_ptr<Item>(const JsonNode& itemObject, const ItemsHandler::ItemLookup& lookup)>;

// How one category string becomes an item: the constructor call and the shift that places the kind
// in the inventory.
struct Category {
    Make make;
    std::int32_t offset = 0;  // added to the order index the kind leaves
};

// For kinds built from their JSON alone; the lookup is accepted to fit the common signature and
// ignored.
template <typename Kind>
Category Of(std::int32_t offset = 0) {
    return {[](const JsonNode& itemObject, const ItemsHandler::ItemLookup&) {
                return std::make_shared<Kind>(itemObject);
            },
            offset};
}

// Chests also get the lookup, which ItemResourcePack takes besides its JSON. The three chest
// categories share this class and differ in their offset.
Category Chest(std::int32_t offset) {
    return {[](const JsonNode& itemObject, const ItemsHandler::ItemLookup& lookup) {
                return std::make_shared<ItemResourcePack>(itemObject, lookup);
            },
            offset};
}

// Compared exactly (ordinal, case-sensitive).
const std::unordered_map<std::string_view, Category>& Categories() {
    // Built once, on first use. The keys are views of string literals, which live as long as the
    // program; a key made from a temporary string would dangle. Two categories may share a class:
    // "vipPoints" and "vipTime" both make ItemVipItem and differ in their offset and in the server
    // category stored later.
    static const std::unordered_map<std::string_view, Category> table = {
        {"arenaTicket", Of<ItemArenaTicket>(200)},
        {"bookmarkSlots", Of<ItemBookmark>(20)},
        {"bookOfWar", Of<ItemBookOfWar>(25)},
        {"bookOfWarPack", Of<ItemBookOfWarPack>(30)},
        {"castleSkin", Of<ItemCastleSkin>(220)},
        {"changeName", Of<ItemChangeName>(36)},
        {"changeSide", Of<ItemChangePlayerSide>(170)},
        {"chest", Chest(120)},
        {"commanderTalentParts", Of<ItemCommanderTalentPart>()},
        {"commanderUniversalTalentParts", Of<ItemCommanderUniversalTalentPart>()},
        {"equipHeroPreset", Of<ItemEquipHeroPreset>()},
        {"equipmentChest", Chest(110)},
        {"equipmentPart", Of<ItemEquipmentPart>()},
        {"fortMap", Of<ItemSummonMapFort>()},
        {"gold", Of<ItemGold>()},
        {"goldenScroll", Of<ItemGoldenScroll>(40)},
        {"heroStamina", Of<ItemStamina>(35)},
        {"instantLiberationPass", Of<ItemInstantLiberationPass>(1)},
        {"instantLiberationPassPack", Of<ItemInstantLiberationPassPack>(1)},
        {"instantResearch", Of<ItemInstantResearch>()},
        {"instantUpgrade", Of<ItemUpgradeCastle>()},
        {"liberationPass", Of<ItemLiberationPass>(1)},
        {"liberationPassPack", Of<ItemLiberationPassPack>(1)},
        {"lootChest", Of<ItemLootChest>()},
        {"lootCrateKey", Of<ItemLootCrateKey>()},
        {"lordXp", Of<ItemLordXp>()},
        {"marchRecall", Of<ItemMarchRecall>(90)},
        {"marchSpeedUp", Of<ItemMarchSpeedUp>(80)},
        {"packGameToken", Of<ItemPackGameToken>(500)},
        {"rankPoints", Of<ItemCommanderRankPoint>()},
        {"refreshMissions", Of<ItemRefreshQuests>(160)},
        {"resetCommanderSkills", Of<ItemCommanderResetSkills>()},
        {"resetHeroPreset", Of<ItemResetHeroPreset>()},
        {"resetHeroSkills", Of<ItemResetHeroSkills>()},
        {"resetMarchPreset", Of<ItemResetMarchPreset>(16)},
        {"resources", Of<ItemResource>(60)},
        {"speedUp", Of<ItemSpeedUp>(70)},
        {"suppliesChest", Chest(55)},
        {"supplyPart", Of<ItemSupplyPart>()},
        {"teleport", Of<ItemTeleport>()},
        {"token", Of<ItemToken>()},
        {"troopsItem", Of<ItemTroop>(310)},
        {"upgradeScroll", Of<ItemUpgradeScroll>(50)},
        {"vanityAvatar", Of<ItemVanityAvatar>(260)},
        {"vanityChat", Of<ItemChatBubble>(240)},
        {"vanityFrame", Of<ItemVanityFrame>(260)},
        {"vipPoints", Of<ItemVipItem>(130)},
        {"vipTime", Of<ItemVipItem>(140)},
    };
    return table;
}

// One shift for all boosters, whose names come from BoosterCatalogue instead of the table above.
constexpr std::int32_t kBoostOffset = 180;

// The commander kinds sort by a fixed order of their own, whatever their category left.
std::optional<std::int32_t> FixedOrder(const Item& item) {
    // Matched by the exact runtime type, so a class derived from a listed one does not inherit its
    // order. Equal numbers are allowed: both skill resets have 30.
    static const std::unordered_map<std::type_index, std::int32_t> orders = {
        {typeid(ItemLootCrateKey), 0},
        {typeid(ItemEquipHeroPreset), 10},
        {typeid(ItemResetHeroPreset), 20},
        {typeid(ItemResetHeroSkills), 30},
        {typeid(ItemCommanderResetSkills), 30},
        {typeid(ItemCommanderRankPoint), 40},
        {typeid(ItemLordXp), 50},
        {typeid(ItemCommanderXp), 50},
        {typeid(ItemCommanderUniversalTalentPart), 60},
        {typeid(ItemCommanderTalentPart), 70},
    };
    const auto found = orders.find(typeid(item));
    if (found == orders.end()) return std::nullopt;
    return found->second;
}

}  // namespace

// Picks the kind by category, then sets order, rarity and server category on the new item. The
// order of the steps matters, because the fixed order at the end has to replace the shifted one.
std::shared_ptr<Item> ItemsHandler::GetInitItem(const JsonNode& itemObject, const ItemLookup& lookup) const {
    const std::string category = item_json::String(itemObject, "category");
    std::shared_ptr<Item> item;
    std::int32_t offset = 0;
    // The table is asked first, so a category found there is not tried as a booster name.
    if (const auto found = Categories().find(category); found != Categories().end()) {
        item = found->second.make(itemObject, lookup);
        offset = found->second.offset;
    } else if (BoosterCatalogue::IndexOfName(category) >= 0) {
        item = std::make_shared<ItemBoost>(itemObject);
        offset = kBoostOffset;
    } else {
        // An unknown or missing category gives null, which the caller has to expect.
        return nullptr;
    }
    // Added to what the constructor left, not assigned: an arena ticket whose index was 3 ends at
    // 203, so items of one kind keep their order among themselves.
    item->OrderIndex() += offset;

    item->Rarity() = ItemRarity::Common;
    if (const JsonNode* rarity = item_json::Field(itemObject, "rarity")) {
        const std::int32_t value = ConvertJson::ToInt32(rarity);
        // Values outside 1 to 4 are ignored and the item stays Common, so a rarity of 7 does not
        // become an invalid enum value.
        if (value >= 1 && value <= 4) item->Rarity() = static_cast<ItemRarity>(value);
    }
    item->SetServerCategory(category);
    // Comes last and overwrites the index, offset included: a loot crate key ends at 0 and a
    // talent part at 70, whatever their JSON gave.
    if (const auto order = FixedOrder(*item)) item->OrderIndex() = *order;
    return item;
}

}  // namespace bluegray

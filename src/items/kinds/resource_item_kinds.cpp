/*
 * Turns catalogue JSON into gold, resource, pack, loot chest and token items, and derives their
 * texts, icon names and after-use effects. The constructors fill the item data, and the getters
 * compute from it on each call. For packs the server's type string drives everything: it is
 * stored, sorted into a chest class and order index, and the getters switch on the class, going
 * back to the string for finer differences. After a use, equipment and supplies chests pass the
 * reply's list to the commanders port, while loot chests copy their rewards out of the reply for a
 * routine that opens a modal.
 */
#include "items/kinds/resource_item_kinds.hpp"
#include "foundation/text/string_helpers.hpp"

#include <fmt/format.h>

#include <array>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "core/net/response.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/engine/service_locator.hpp"
#include "foundation/format/number_format.hpp"
#include "items/kinds/commander_definitions.hpp"
#include "items/ports/item_commanders_port.hpp"
#include "items/ports/item_tavern_port.hpp"
#include "model/config/game_switcher_settings.hpp"
#include "model/items/bonus_types.hpp"
#include "model/items/item_json.hpp"
#include "model/state/item_model.hpp"
#include "model/state/resource.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/engine.hpp"
#include "ui/ports/store_screens.hpp"
#include "ui/screens/screen_manager.hpp"

namespace bluegray {

using namespace item_json;

namespace {

// Case counts in this substring test: "supplies" is not found in "genericshopSuppliesChest", so
// Classify needs "genericshopSupplies" as a part of its own.
bool ContainsAny(std::string_view text, std::initializer_list<std::string_view> parts) {
    for (std::string_view part : parts) {
        if (text.find(part) != std::string_view::npos) return true;
    }
    return false;
}

// The entries of a content list: an array's elements or an object's member values.
std::vector<const JsonNode*> Entries(const JsonNode* list) {
    // The pointers refer into `list` and copy nothing, so the JSON must outlive the result. A null
    // list, or one that is neither array nor object, gives an empty result, which lets callers
    // loop without checking.
    std::vector<const JsonNode*> entries;
    if (list == nullptr) return entries;
    if (const JsonArray* array = list->if_array()) {
        for (const JsonNode& entry : *array) entries.push_back(&entry);
    } else if (const JsonObject* object = list->if_object()) {
        for (const auto& member : *object) entries.push_back(&member.value());
    }
    return entries;
}

// One content list of a pack. `countsOne`: the entries carry no amount (supplies).
void ReadContents(ItemCounts& target, const JsonNode& itemObject, std::string_view key, bool countsOne,
                  const ItemsHandler::ItemLookup& lookup) {
    for (const JsonNode* entry : Entries(Field(itemObject, key))) {
        // Entries without the needed fields are skipped silently; only an exception further down
        // leaves a warning. Supplies pass without an amount because each of them counts as 1.
        if (!Has(*entry, "id") || (!countsOne && !Has(*entry, "amount"))) continue;
        try {
            // An empty `lookup` resolves nothing, so the pack then ends up with no contents
            // instead of failing on the call. The try sits inside the loop, so entries already
            // stored stay when a later one throws.
            std::shared_ptr<Item> item = lookup ? lookup(item_json::String(*entry, "id")) : nullptr;
            if (!item) continue;
            target.Set(std::move(item), countsOne ? 1 : Int(*entry, "amount"));
        } catch (const std::exception& error) {
            // A damaged entry costs the pack that entry only.
            log::Warn("[items] a \"{}\" entry of a pack was left out: {}", key, error.what());
        }
    }
}

// The order of the tests decides the class, because the later ones match mere parts of the string.
// "easterChest" must be caught by its exact test, or the part "easter" would make it equipment.
// Likewise "superWonderGearChest" and "halloweenGearChest" must meet the equipment parts before
// the supplies parts "super" and "halloween". Check a new part against the whole chain before
// adding it.
void Classify(BaseItemResourcePack& data, const JsonNode& itemObject) {
    using Type = ItemResourcePackType;
    // A reference to the stored string, so the constructor has to fill serverChestType before
    // calling this.
    const std::string& type = data.serverChestType;
    const auto set = [&](Type chestType, std::int32_t order) {
        data.ChestType = chestType;
        data.OrderIndex = order;
    };
    // Without a "type" the pack keeps the class and order index its data was created with; a type
    // that matches none of the tests below ends the same way.
    if (!Has(itemObject, "type")) return;
    if (type == "resourcesPack") {
        set(Type::ResourcesChest, 0);
    } else if (type == "holidayPack") {
        set(Type::HolidayChest, 1);
    } else if (type == "easterChest") {
        set(Type::EasterChest, 2);
    } else if (type == "resourcesPack1" || type == "resourcesPack2" || type == "resourcesPack3") {
        // The last character gives the offset: "resourcesPack3" yields '3' - '1' = 2, so the class
        // is two past ResourcesPack1 and the order index is 3 + 2 = 5. This needs the three
        // ResourcesPack values to stay consecutive in the enum.
        const std::int32_t n = type.back() - '1';
        set(static_cast<Type>(static_cast<std::int32_t>(Type::ResourcesPack1) + n), 3 + n);
    } else if (type == "speedUpPack1" || type == "speedUpPack2" || type == "speedUpPack3") {
        // Same scheme from SpeedUpPack1: "speedUpPack2" gives 1 and the order index 7. The exact
        // comparisons above guarantee a last digit of 1 to 3.
        const std::int32_t n = type.back() - '1';
        set(static_cast<Type>(static_cast<std::int32_t>(Type::SpeedUpPack1) + n), 6 + n);
    } else if (ContainsAny(type, {"equipment", "xmasGear", "chinese", "easter", "genericshopGear",
                                  "halloweenGearChest", "superWonderGearChest", "blackFridayGearChest",
                                  "rallyGearChest"})) {
        set(Type::HeroEquipment, 9);
        // The number the chest announces, kept apart from the "equipmentItems" list: the list
        // holds resolved items, while this count goes into the description and
        // GetNumberOfItemsObtained.
        data.chestItemsAmount = Int(itemObject, "amount");
    } else if (ContainsAny(type, {"supplies", "fourthofjuly", "genericshopSupplies", "halloween", "super",
                                  "christmas"})) {
        set(Type::HeroSupplies, 10);
        // Supplies have a count field of their own, which only the supplies description reads;
        // chestItemsAmount is left untouched here.
        data.chestsuppliesAmount = Int(itemObject, "amount");
    } else if (ContainsAny(type, {"commanderPartsChest"})) {
        set(Type::CommanderPartsChest, 11);
        // Replaces the Treasure category set by the constructor, so this assignment has to come
        // after that one.
        data.ItemCategory = ItemCategory::Commander;
        data.chestItemsAmount = Int(itemObject, "amount");
    } else if (ContainsAny(type, {"veldChest"})) {
        set(Type::VeldChest, 12);
    }
}

std::string Grouped(std::int64_t value) {
    return Utils::FormatNumber(value);
}
std::string Short(std::int64_t value) {
    return Utils::FormatNumberKilo(value);
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

constexpr std::string_view kTavernGiftsScreen = store_screens::TavernGifts;

// The rewards are taken by value so that the coroutine owns them: it suspends while the screen
// loads, and by then the caller's vector is gone.
Routine ShowTavernGifts(std::vector<ItemModel> rewards) {
    // With no screen manager registered there is nowhere to show the gifts, and the routine ends
    // without a warning.
    if (!ServiceLocator::Has<ScreenManager>()) co_return;
    ScreenManager* screens = ServiceLocator::Get<ScreenManager>();
    BaseScreen* modal = nullptr;
    try {
        modal = co_await screens->LoadAndShowScreen<BaseScreen>(std::string(kTavernGiftsScreen), true);
    } catch (const std::exception& error) {
        // A failed load costs only the display: the exception is logged and does not leave the
        // routine. The setup call further down stands outside the try, so its exceptions are not
        // caught here.
        log::Warn("[items] the tavern gifts did not open: {}", error.what());
        co_return;
    }
    if (modal != nullptr) Ports::Get<ItemTavernPort>().SetupTavernGifts(*modal, rewards, false);
}

}  // namespace

ItemGold::ItemGold(const JsonNode& itemObject) {
    // The enum is written with its namespace because inside the class the plain name finds the
    // ItemCategory() accessor.
    ItemCategory() = bluegray::ItemCategory::Resource;
    Quantity() = UInt(itemObject, "amount");
}

// Nothing but the category is taken from `other`; its own quantity is ignored in favour of the
// argument.
ItemGold::ItemGold(const Item& other, std::uint32_t quantity) {
    Quantity() = quantity;
    ItemCategory() = other.ItemCategory();
}

ItemResource::ItemResource(const JsonNode& itemObject) : ItemKindOf(std::make_shared<BaseItemResource>()) {
    // Can be dereferenced unchecked, since the initializer has just created data of the right
    // type. The getters do check for null, because the other constructor accepts any BaseItem.
    BaseItemResource& data = *TypedData();
    data.ItemCategory = bluegray::ItemCategory::Resource;
    data.Type = ConvertJson::ToByte(Field(itemObject, "resourceType"));
    data.Quantity = UInt(itemObject, "quantity");
    // Food first, then wood, stone, iron and silver.
    constexpr std::array<std::int32_t, 6> kOrderByType{0, 3, 2, 4, 1, 5};
    // The type is the index into the table: type 4 gets place 1 and type 3 gets place 4. The
    // bounds check keeps a type of 6 or more from reading past the six entries; it gets 0 and so
    // shares the place of type 0.
    data.OrderIndex = data.Type < kOrderByType.size() ? kOrderByType[data.Type] : 0;
}

ItemResourcePack::ItemResourcePack(const JsonNode& itemObject, const ItemsHandler::ItemLookup& lookup)
    : ItemKindOf(std::make_shared<BaseItemResourcePack>()) {
    // The steps below depend on their order: the category and the type string must be in place
    // before Classify, which reads the string and may overwrite the category.
    BaseItemResourcePack& data = *TypedData();
    data.ItemCategory = bluegray::ItemCategory::Treasure;
    ReadContents(data.m_Items, itemObject, "gameItems", false, lookup);
    ReadContents(data.m_EquipmentItems, itemObject, "equipmentItems", false, lookup);
    // The `true` marks entries that count as one each; an "amount" in a supplies entry is not
    // read.
    ReadContents(data.m_SuppliesItems, itemObject, "supplies", true, lookup);
    data.serverChestType = item_json::String(itemObject, "type");
    Classify(data, itemObject);
}

ItemLootChest::ItemLootChest(const JsonNode& itemObject) : ItemKindOf(std::make_shared<BaseItemLootChest>()) {
    ItemCategory() = bluegray::ItemCategory::Treasure;
    TypedData()->Type = ItemNameText(item_json::String(itemObject, "type"));
}

ItemPackGameToken::ItemPackGameToken(const JsonNode& itemObject)
    : ItemKindOf(std::make_shared<BaseItemPackGameToken>()) {
    BaseItemPackGameToken& data = *TypedData();
    data.ItemCategory = bluegray::ItemCategory::Special;
    data.Quantity = UInt(itemObject, "amount");
    // In hundredths of a dollar, as DisplayPrice divides by 100: 499 is shown as 4.99$.
    data.Price = Int(itemObject, "price");
    data.GoldValue = Int(itemObject, "goldValue");
}

// ---- Texts, icons and effects

std::string ItemGold::GetTitle() const {
    return Grouped(Quantity()) + " " + texts::Term("Gold");
}
std::string ItemGold::GetDescription() const {
    // The sentence is pieced together in a fixed order: the opening term, the amount, then the
    // word for gold. A translation can change the pieces but not their order.
    return texts::Term("PacksReceiveGold") + " " + Grouped(Quantity()) + " " + texts::Term("Gold");
}
std::string ItemGold::GetStoreTypeDisplay() const {
    return Short(Quantity());
}

std::uint8_t ItemResource::ResourceType() const {
    const BaseItemResource* data = TypedData();
    // Type 0 also serves as the answer when the item has no resource data, so callers cannot tell
    // the two apart.
    return data == nullptr ? 0 : data->Type;
}

std::string ItemResource::GetIconSpriteName() const {
    switch (ResourceType()) {
        case ResourcesTypes::STONE:
            return "stone_l";
        case ResourcesTypes::WOOD:
            return "wood_l";
        case ResourcesTypes::IRON:
            return "iron_l";
        case ResourcesTypes::FOOD:
            return "food_l";
        case ResourcesTypes::SILVER:
            return "silver_l";
        default:
            return {};
    }
}

namespace {
std::string ResourceName(std::uint8_t type) {
    const auto& names = ResourcesTypes::names();
    // A type beyond the name table gives an empty name instead of an out-of-range read; the title
    // then ends after the amount and its blank.
    return type < names.size() ? names[type] : std::string();
}
}  // namespace

std::string ItemResource::GetTitle() const {
    return Grouped(Quantity()) + " " + ResourceName(ResourceType());
}
std::string ItemResource::GetDescription() const {
    return Utils::ReplaceAll(
        Utils::ReplaceAll(texts::Term("ItemsResourceDescription"), "{AMOUNT}", Grouped(Quantity())),
        "{RESOURCE}", ResourceName(ResourceType()));
}
std::string ItemResource::GetStoreTypeDisplay() const {
    return Short(Quantity());
}

ItemResourcePack::Type ItemResourcePack::ChestType() const {
    const BaseItemResourcePack* data = TypedData();
    // Without pack data the class is None, which sends the switches below to their default branch.
    return data == nullptr ? Type::None : data->ChestType;
}

const std::string& ItemResourcePack::ServerChestType() const {
    // A static, because the function returns a reference and needs an empty string that outlives
    // the call. In the normal case the reference points into the item's data and is valid only as
    // long as that data.
    static const std::string none;
    const BaseItemResourcePack* data = TypedData();
    return data == nullptr ? none : data->serverChestType;
}

std::int32_t ItemResourcePack::GetNumberOfItemsObtained() const {
    const BaseItemResourcePack* data = TypedData();
    if (data == nullptr) return 0;
    if (data->ChestType == Type::HeroEquipment || data->ChestType == Type::CommanderPartsChest)
        return data->chestItemsAmount;
    // Counts different items, not their amounts: 3 of one item and 5 of another give 2. Supplies
    // chests come here too, and their supplies are not part of this list.
    return static_cast<std::int32_t>(data->m_Items.size());
}

std::string ItemResourcePack::GetIconSpriteName() const {
    // The raw string is needed beside the class because one class covers many chests with pictures
    // of their own.
    const std::string& type = ServerChestType();
    switch (ChestType()) {
        case Type::ResourcesChest:
        case Type::ResourcesPack1:
        case Type::ResourcesPack2:
        case Type::ResourcesPack3:
            return "wagon-resources";
        case Type::HolidayChest:
            return "resource_pack_special";
        case Type::EasterChest:
            return "chest_easter";
        case Type::SpeedUpPack1:
        case Type::SpeedUpPack2:
        case Type::SpeedUpPack3:
            return "wagon-speedups";
        case Type::VeldChest:
            return "veld_reward_chest";
        case Type::HeroEquipment:
            // Sizes are compared exactly, themes by a part of the name. An equipment type that
            // matches neither, such as "equipmentChestLarge", ends at "equipmentChest3".
            if (type == "equipmentChestSmall") return "equipmentChest1";
            if (type == "equipmentChestMedium") return "equipmentChest2";
            if (type == "equipmentChestConstruction") return "item_construction_chest";
            if (Contains(type, "xmasGear")) return "equipmentChestXmasEquipment";
            if (Contains(type, "chinese")) {
                // The one picture here that depends on a build setting as well as on the chest.
                return ZOLT::GameSwitcher::GameSwitcherSettings::IsBrv() ? "shop_event_chest_chinese"
                                                                         : "equipmentChestXmasEquipment";
            }
            if (Contains(type, "easter")) return "shop_event_chest_easter";
            if (Contains(type, "superWonderGearChest")) return "super_wonder_chest";
            if (Contains(type, "blackFridayGearChest")) return "black_friday_gear_chest";
            if (Contains(type, "rallyGearChest")) return "rallyGearChest";
            return "equipmentChest3";
        case Type::HeroSupplies:
            if (type == "suppliesChestSmall" || type == "genericshopSuppliesChest")
                return "supplies_small_chest";
            if (type == "suppliesChestMedium") return "supplies_medium_chest";
            if (type == "suppliesChestLarge") return "supplies_large_chest";
            if (Contains(type, "fourthofjuly")) return "shop_event_chest_fourthofjuly";
            if (Contains(type, "halloween")) return "shop_event_chest_halloween_supplies";
            // Stands before the test for "super", so a type containing both words gets the
            // Christmas picture.
            if (Contains(type, "christmas")) return "shop_event_chest_christmas";
            if (Contains(type, "super")) return "shop_event_chest_superwonder_supplies";
            return "equipmentChest1";
        case Type::CommanderPartsChest:
            // Commander-part chests borrow the equipment chest pictures: medium has the second,
            // large the third and any other size the first.
            if (type == "commanderPartsChestMedium") return "equipmentChest2";
            if (type == "commanderPartsChestLarge") return "equipmentChest3";
            return "equipmentChest1";
        default:
            return "resource_pack_l";
    }
}

std::string ItemResourcePack::GetTitle() const {
    switch (ChestType()) {
        case Type::HolidayChest:
            return texts::Term("HolidayPackTitle");
        case Type::EasterChest:
            return texts::Term("EasterChestTitle");
        case Type::ResourcesPack1:
            return texts::Term("ResourcePack1Title");
        case Type::ResourcesPack2:
            return texts::Term("ResourcePack2Title");
        case Type::ResourcesPack3:
            return texts::Term("ResourcePack3Title");
        case Type::SpeedUpPack1:
            return texts::Term("SpeedUpPack1Title");
        case Type::SpeedUpPack2:
            return texts::Term("SpeedUpPack2Title");
        case Type::SpeedUpPack3:
            return texts::Term("SpeedUpPack3Title");
        case Type::HeroEquipment:
        case Type::HeroSupplies:
        case Type::CommanderPartsChest:
        case Type::VeldChest:
            // The server's string becomes the key: "suppliesChestSmall" looks up
            // "suppliesChestSmallTitle". Each new server type in these four classes therefore
            // needs a term with exactly that name.
            return texts::Term(ServerChestType() + "Title");
        default:
            // ResourcesChest has no case above, so it shares this title with packs of no
            // recognised class.
            return texts::Term("ResourcesPackItem");
    }
}

std::string ItemResourcePack::GetDescription() const {
    // May be null; ChestType is None in that case and the switch takes its default.
    const BaseItemResourcePack* data = TypedData();
    const std::string& type = ServerChestType();
    switch (ChestType()) {
        case Type::HolidayChest:
            return texts::Term("HolidayPackDescription");
        case Type::EasterChest:
            return texts::Term("EasterChestkDescription");
        case Type::ResourcesPack1:
            return texts::Term("ResourcePack1Description");
        case Type::ResourcesPack2:
            return texts::Term("ResourcePack2Description");
        case Type::ResourcesPack3:
            return texts::Term("ResourcePack3Description");
        case Type::SpeedUpPack1:
            return texts::Term("SpeedUpPack1Description");
        case Type::SpeedUpPack2:
            return texts::Term("SpeedUpPack2Description");
        case Type::SpeedUpPack3:
            return texts::Term("SpeedUpPack3Description");
        case Type::HeroEquipment: {
            // A themed chest has a description of its own, keyed by its type; the unthemed ones
            // share one text in which the amount is filled in.
            bool themed = false;
            for (std::string_view part :
                 {"xmasGear", "chinese", "easter", "genericshop", "superWonderGearChest",
                  "blackFridayGearChest", "halloween", "superWonder"}) {
                themed = themed || Contains(type, part);
            }
            if (themed) return texts::Term(type + "Description");
            if (type == "equipmentChestConstruction")
                return texts::Term("equipmentChestConstructionDescription");
            // For "equipmentChestSmall" with an amount of 3, the shared text shows 3 in place of
            // {EQUIPMENT_AMOUNT}.
            return Utils::ReplaceAll(texts::Term("EquipmentChestDescription"), "{EQUIPMENT_AMOUNT}",
                                     Grouped(data ? data->chestItemsAmount : 0));
        }
        case Type::HeroSupplies: {
            bool themed = false;
            for (std::string_view part : {"fourthofjuly", "genericshop", "halloween", "christmas", "super"}) {
                themed = themed || Contains(type, part);
            }
            // Unlike the shared text below, a themed text is returned as it is, so a
            // {SUPPLIES_AMOUNT} in it would stay visible.
            if (themed) return texts::Term(type + "Description");
            return Utils::ReplaceAll(texts::Term("SuppliesChestDescription"), "{SUPPLIES_AMOUNT}",
                                     Grouped(data ? data->chestsuppliesAmount : 0));
        }
        case Type::CommanderPartsChest:
            // Combines both ways: the text is chosen by the server's type, and the amount is
            // filled in as well.
            return Utils::ReplaceAll(texts::Term(type + "Description"), "{AMOUNT}",
                                     Grouped(data ? data->chestItemsAmount : 0));
        case Type::VeldChest:
            return texts::Term(type + "Description");
        default:
            return texts::Term("ResourcesPackItemDetails");
    }
}

std::string ItemResourcePack::GetTooltipDescription() const {
    const BaseItemResourcePack* data = TypedData();
    const Type type = ChestType();
    if (data == nullptr || (type != Type::HeroEquipment && type != Type::HeroSupplies))
        return GetDescription();
    // The line break is added before it is known whether bonuses follow, so the early returns
    // below give a text that ends in one.
    std::string text = GetDescription() + "\n";
    const ItemCounts& contents = type == Type::HeroEquipment ? data->m_EquipmentItems : data->m_SuppliesItems;
    // The size is tested first, which keeps begin() from being dereferenced on an empty list. With
    // several items listed, no single set of bonuses would describe the chest.
    if (contents.size() != 1 || !contents.begin()->first) return text;
    const std::string& id = contents.begin()->first->Id();
    const auto bonuses = type == Type::HeroEquipment ? commander_definitions::EquipmentFirstLevelBonuses(id)
                                                     : commander_definitions::SupplyFirstLevelBonuses(id);
    // An id without a definition leaves the description on its own.
    if (!bonuses) return text;
    for (const auto& [bonusType, value] : *bonuses) {
        // One line per bonus: for a value of 5, the localized name followed by " - 5%" and a line
        // break.
        text += BonusTypes::GetBonusLocalizedName(bonusType) + " - " + fmt::format("{}", value) + "%\n";
    }
    return text;
}

void ItemResourcePack::AfterUseItem(const std::shared_ptr<Item>& /*item*/, std::uint32_t /*amount*/,
                                    const Response& response) {
    const Type type = ChestType();
    // Other packs have nothing to report here, and the reply is not looked at.
    if (type != Type::HeroEquipment && type != Type::HeroSupplies) return;
    // Each step passes null on: a message that is no object, a missing list or a list that is no
    // array all end as a null `items`. The port is called even then, so its two methods must
    // accept null. The pointer refers into the reply and must not be kept after the call.
    const JsonObject* message = response.Message().if_object();
    const JsonNode* list =
        message ? message->if_contains(type == Type::HeroEquipment ? "chestEquipment" : "supplies") : nullptr;
    const JsonArray* items = list ? list->if_array() : nullptr;
    ItemCommandersPort& commanders = Ports::Get<ItemCommandersPort>();
    if (type == Type::HeroEquipment) {
        commanders.EquipmentChestOpened(items);
    } else {
        commanders.SuppliesChestOpened(items);
    }
}

const std::string& ItemLootChest::ChestType() const {
    static const std::string none;
    const BaseItemLootChest* data = TypedData();
    return data == nullptr ? none : data->Type.str();
}

std::string ItemLootChest::GetBaseName() const {
    static constexpr std::pair<std::string_view, std::string_view> kBaseNames[] = {
        {"easterLootChest", easterLootChestBaseName},
        {"genericshopLootChest", genericLootChestBaseName},
        {"stPatrickLootChest", stPatrickLootChestBaseName},
        {"superWonderEventCommandersLootChest", superWonderEventCommandersBaseName},
        {"gettysburgLootChest", gettysburgLootChestBaseName},
        {"thanksgivingLootChest", thanksgivingLootChestBaseName},
        {"fortsAssaultGeneric", fortsAssaultGenericLootChestBaseName},
        {"halloween", halloweenLootChestBaseName},
    };
    for (const auto& [type, baseName] : kBaseNames) {
        // The whole string has to match, unlike in Classify: "halloween" finds its base name,
        // while "halloweenLootChest" would get the generic one.
        if (ChestType() == type) return std::string(baseName);
    }
    return std::string(genericLootChestBaseName);
}

std::string ItemLootChest::TermKey(std::string_view suffix) const {
    std::string key = GetBaseName();
    // Tests the type and not the base name, so an unknown type that merely fell back to the
    // generic name gets no rarity. "easterLootChest" with the suffix "ItemTitle" gives
    // "EasterLootChestItemTitle"; the generic shop chest has its rarity's name before the suffix.
    if (ChestType() == "genericshopLootChest") key += ItemRarityName(Rarity());
    return key + std::string(suffix);
}

std::string ItemLootChest::GetIconSpriteName() const {
    // The thanksgiving picture is named with a lower-case g, unlike its texts.
    if (ChestType() == "thanksgivingLootChest") return "ThanksgivingLootChestItem";
    // The same key scheme doubles as the picture name, so renaming a base name changes the texts
    // and the picture together.
    return TermKey("Item");
}

std::string ItemLootChest::GetTitle() const {
    return texts::Term(TermKey("ItemTitle"));
}
std::string ItemLootChest::GetDescription() const {
    return texts::Term(TermKey("ItemDescription"));
}

void ItemLootChest::AfterUseItem(const std::shared_ptr<Item>& /*item*/, std::uint32_t /*amount*/,
                                 const Response& response) {
    // Stays empty when the reply has no "lootItems" array; the modal is started all the same.
    std::vector<ItemModel> rewards;
    const JsonObject* message = response.Message().if_object();
    const JsonNode* list = message ? message->if_contains("lootItems") : nullptr;
    if (const JsonArray* entries = list ? list->if_array() : nullptr) {
        for (const JsonNode& entry : *entries) {
            try {
                ItemModel reward;
                reward.Id = item_json::String(entry, "id");
                // A missing amount becomes 0 and the reward is still listed; it does not count as
                // damaged.
                reward.Amount = Has(entry, "amount") ? ConvertJson::To_UInt64(Field(entry, "amount")) : 0;
                // Added only after both fields were read, so an exception cannot leave a
                // half-filled reward in the list.
                rewards.push_back(std::move(reward));
            } catch (const std::exception& error) {
                // One damaged reward costs its own cell only; the rest still show.
                log::Warn("[items] a loot chest reward was left out: {}", error.what());
            }
        }
    }
    // The modal opens on its own; the use's reply does not wait for it.
    Engine::Current().StartRoutine(ShowTavernGifts(std::move(rewards)), {});
}

std::string ItemPackGameToken::DisplayPrice() const {
    const BaseItemPackGameToken* data = TypedData();
    // Without token data the price counts as 0 and the result is "0.00$".
    const float dollars = static_cast<float>(data == nullptr ? 0 : data->Price) / 100.0f;
    return fmt::format("{:.2f}", dollars) + "$";
}

std::string ItemPackGameToken::GetTitle() const {
    // {AMOUNT} stands for the price in money; the token's gold value does not appear in the text.
    return Utils::ReplaceAll(texts::Term("GameTokenTitle"), "{AMOUNT}", DisplayPrice());
}
std::string ItemPackGameToken::GetDescription() const {
    return texts::Term("GameTokenDescription");
}

}  // namespace bluegray

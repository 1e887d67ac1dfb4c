#include "items/kinds/resource_item_kinds.hpp"

#include <array>
#include <string>
#include <string_view>

#include "items/model/item_json.hpp"
#include "platform/log/log.hpp"

namespace bluegray {

using namespace item_json;

namespace {

bool ContainsAny(std::string_view text, std::initializer_list<std::string_view> parts) {
    for (std::string_view part : parts) {
        if (text.find(part) != std::string_view::npos) return true;
    }
    return false;
}

// The entries of a content list: an array's elements or an object's member values.
std::vector<const JsonNode*> Entries(const JsonNode* list) {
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
        if (!Has(*entry, "id") || (!countsOne && !Has(*entry, "amount"))) continue;
        try {
            std::shared_ptr<Item> item = lookup ? lookup(Text(*entry, "id")) : nullptr;
            if (!item) continue;
            target.Set(std::move(item), countsOne ? 1 : Int(*entry, "amount"));
        } catch (const std::exception& error) {
            // A damaged entry costs the pack that entry only.
            log::Warn("[items] a \"{}\" entry of a pack was left out: {}", key, error.what());
        }
    }
}

void Classify(BaseItemResourcePack& data, const JsonNode& itemObject) {
    using Type = ItemResourcePackType;
    const std::string& type = data.serverChestType;
    const auto set = [&](Type chestType, std::int32_t order) {
        data.ChestType = chestType;
        data.OrderIndex = order;
    };
    if (!Has(itemObject, "type")) return;
    if (type == "resourcesPack") {
        set(Type::ResourcesChest, 0);
    } else if (type == "holidayPack") {
        set(Type::HolidayChest, 1);
    } else if (type == "easterChest") {
        set(Type::EasterChest, 2);
    } else if (type == "resourcesPack1" || type == "resourcesPack2" || type == "resourcesPack3") {
        const std::int32_t n = type.back() - '1';
        set(static_cast<Type>(static_cast<std::int32_t>(Type::ResourcesPack1) + n), 3 + n);
    } else if (type == "speedUpPack1" || type == "speedUpPack2" || type == "speedUpPack3") {
        const std::int32_t n = type.back() - '1';
        set(static_cast<Type>(static_cast<std::int32_t>(Type::SpeedUpPack1) + n), 6 + n);
    } else if (ContainsAny(type, {"equipment", "xmasGear", "chinese", "easter", "genericshopGear", "halloweenGearChest",
                                  "superWonderGearChest", "blackFridayGearChest", "rallyGearChest"})) {
        set(Type::HeroEquipment, 9);
        data.chestItemsAmount = Int(itemObject, "amount");
    } else if (ContainsAny(type, {"supplies", "fourthofjuly", "genericshopSupplies", "halloween", "super", "christmas"})) {
        set(Type::HeroSupplies, 10);
        data.chestsuppliesAmount = Int(itemObject, "amount");
    } else if (ContainsAny(type, {"commanderPartsChest"})) {
        set(Type::CommanderPartsChest, 11);
        data.ItemCategory = ItemCategory::Commander;
        data.chestItemsAmount = Int(itemObject, "amount");
    } else if (ContainsAny(type, {"veldChest"})) {
        set(Type::VeldChest, 12);
    }
}

}  // namespace

ItemGold::ItemGold(const JsonNode& itemObject) {
    ItemCategory() = bluegray::ItemCategory::Resource;
    Quantity() = UInt(itemObject, "amount");
}

ItemGold::ItemGold(const Item& other, std::uint32_t quantity) {
    Quantity() = quantity;
    ItemCategory() = other.ItemCategory();
}

ItemResource::ItemResource(const JsonNode& itemObject) : ItemKindOf(std::make_shared<BaseItemResource>()) {
    BaseItemResource& data = *TypedData();
    data.ItemCategory = bluegray::ItemCategory::Resource;
    data.Type = ConvertJson::ToByte(Field(itemObject, "resourceType"));
    data.Quantity = UInt(itemObject, "quantity");
    // Food first, then wood, stone, iron and silver.
    constexpr std::array<std::int32_t, 6> kOrderByType{0, 3, 2, 4, 1, 5};
    data.OrderIndex = data.Type < kOrderByType.size() ? kOrderByType[data.Type] : 0;
}

ItemResourcePack::ItemResourcePack(const JsonNode& itemObject, const ItemsHandler::ItemLookup& lookup)
    : ItemKindOf(std::make_shared<BaseItemResourcePack>()) {
    BaseItemResourcePack& data = *TypedData();
    data.ItemCategory = bluegray::ItemCategory::Treasure;
    ReadContents(data.m_Items, itemObject, "gameItems", false, lookup);
    ReadContents(data.m_EquipmentItems, itemObject, "equipmentItems", false, lookup);
    ReadContents(data.m_SuppliesItems, itemObject, "supplies", true, lookup);
    data.serverChestType = Text(itemObject, "type");
    Classify(data, itemObject);
}

ItemLootChest::ItemLootChest(const JsonNode& itemObject) : ItemKindOf(std::make_shared<BaseItemLootChest>()) {
    ItemCategory() = bluegray::ItemCategory::Treasure;
    TypedData()->Type = Text(itemObject, "type");
}

ItemPackGameToken::ItemPackGameToken(const JsonNode& itemObject) : ItemKindOf(std::make_shared<BaseItemPackGameToken>()) {
    BaseItemPackGameToken& data = *TypedData();
    data.ItemCategory = bluegray::ItemCategory::Special;
    data.Quantity = UInt(itemObject, "amount");
    data.Price = Int(itemObject, "price");
    data.GoldValue = Int(itemObject, "goldValue");
}

}  // namespace bluegray

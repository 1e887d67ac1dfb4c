#include "items/kinds/commander_item_kinds.hpp"

#include "items/model/item_json.hpp"

namespace bluegray {

using namespace item_json;

namespace {

void Material(Item& item, const JsonNode& itemObject) {
    item.ItemCategory() = ItemCategory::Special;
    item.Quantity() = UInt(itemObject, "amount");
}

void SingleUse(Item& item, const JsonNode& itemObject, ItemCategory category) {
    item.ItemCategory() = category;
    item.Quantity() = 1;
    item.Weight() = Int(itemObject, "weight");
}

}  // namespace

ItemBookOfWar::ItemBookOfWar(const JsonNode& itemObject) { Material(*this, itemObject); }
ItemBookOfWarPack::ItemBookOfWarPack(const JsonNode& itemObject) { Material(*this, itemObject); }
ItemGoldenScroll::ItemGoldenScroll(const JsonNode& itemObject) { Material(*this, itemObject); }

ItemEquipHeroPreset::ItemEquipHeroPreset(const JsonNode& itemObject) {
    SingleUse(*this, itemObject, bluegray::ItemCategory::Commander);
}
ItemResetHeroPreset::ItemResetHeroPreset(const JsonNode& itemObject) {
    SingleUse(*this, itemObject, bluegray::ItemCategory::Commander);
}
ItemResetHeroSkills::ItemResetHeroSkills(const JsonNode& itemObject) {
    SingleUse(*this, itemObject, bluegray::ItemCategory::Commander);
}
ItemResetMarchPreset::ItemResetMarchPreset(const JsonNode& itemObject) {
    SingleUse(*this, itemObject, bluegray::ItemCategory::Special);
}

ItemLordXp::ItemLordXp(const JsonNode& itemObject) {
    ItemCategory() = bluegray::ItemCategory::Commander;
    Quantity() = 1;
    ReadUInt(itemObject, "amount", Quantity());
}

ItemEquipmentPart::ItemEquipmentPart(const JsonNode& itemObject)
    : ItemKindOf(std::make_shared<BaseItemEquipmentSupply>()) {
    ItemCategory() = bluegray::ItemCategory::Commander;
    TypedData()->TypeId = Int(itemObject, "equipmentId");
}

std::int32_t ItemEquipmentPart::EquipmentId() const {
    const BaseItemEquipmentSupply* data = TypedData();
    return data == nullptr ? 0 : data->TypeId;
}

ItemCommanderTalentPart::ItemCommanderTalentPart(const JsonNode& itemObject)
    : ItemKindOf(std::make_shared<BaseItemCommanderTalentPart>()) {
    ItemCategory() = bluegray::ItemCategory::CommanderTalentPart;
    Quantity() = UInt(itemObject, "amount");
    TypedData()->TalentIconID = UInt(itemObject, "icon");
    ReadHowToObtainData(itemObject);
    HowToObtain().push_back(ItemOrigin::BlackMarket);
}

ItemCommanderUniversalTalentPart::ItemCommanderUniversalTalentPart(const JsonNode& itemObject) {
    ItemCategory() = bluegray::ItemCategory::CommanderTalentPart;
    Quantity() = UInt(itemObject, "amount");
}

ItemCommanderRankPoint::ItemCommanderRankPoint(const JsonNode& itemObject)
    : ItemKindOf(std::make_shared<BaseItemCommanderRankPoint>()) {
    ItemCategory() = bluegray::ItemCategory::CommanderRankPoint;
    Quantity() = UInt(itemObject, "amount");
}

ItemCommanderResetSkills::ItemCommanderResetSkills(const JsonNode& /*itemObject*/) {
    ItemCategory() = bluegray::ItemCategory::Commander;
}

ItemCommanderXp::ItemCommanderXp(const JsonNode& itemObject) {
    ItemCategory() = bluegray::ItemCategory::Special;
    Quantity() = 1;
    ReadUInt(itemObject, "amount", Quantity());
}

}  // namespace bluegray

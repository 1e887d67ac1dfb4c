#include "items/kinds/reward_item_kinds.hpp"

#include <string>
#include <string_view>
#include <utility>

#include "foundation/text/string_helpers.hpp"
#include "items/model/event_themes.hpp"
#include "items/model/item_json.hpp"

namespace bluegray {

using namespace item_json;

namespace {

// The member whose name is the text with its first letter raised; none (0) for any other text.
template <typename Enum, std::size_t N>
Enum MemberOrNone(std::string_view text, const std::pair<std::string_view, Enum> (&members)[N]) {
    const std::string name = StringExtensions::FirstCharToUpper(text);
    for (const auto& [member, value] : members) {
        if (member == name) return value;
    }
    return static_cast<Enum>(0);
}

constexpr std::pair<std::string_view, TokenType> kTokenTypes[] = {
    {"None", TokenType::None},           {"Common", TokenType::Common}, {"Rare", TokenType::Rare},
    {"Immigrate", TokenType::Immigrate}, {"Grind", TokenType::Grind},   {"Shop", TokenType::Shop},
};
constexpr std::pair<std::string_view, TokenRarity> kTokenRarities[] = {
    {"None", TokenRarity::None}, {"Common", TokenRarity::Common}, {"Rare", TokenRarity::Rare}};

}  // namespace

ItemTroop::ItemTroop(const JsonNode& itemObject) : ItemKindOf(std::make_shared<BaseItemTroop>()) {
    BaseItemTroop& data = *TypedData();
    // No inventory category: troop items only show in reward lists.
    data.Type = Int(itemObject, "type");
    data.Tier = Int(itemObject, "tier");
    data.TroopAmount = UInt(itemObject, "amount");
}

ItemToken::ItemToken(const JsonNode& itemObject) : ItemKindOf(std::make_shared<BaseItemToken>()) {
    BaseItemToken& data = *TypedData();
    data.ItemCategory = bluegray::ItemCategory::Token;
    data.TokenType = MemberOrNone(Text(itemObject, "type"), kTokenTypes);
    data.EventTheme = EventThemeFromName(Text(itemObject, "event")).value_or(EventTheme::Generic);
    data.TokenRarity = MemberOrNone(Text(itemObject, "tokenRarity"), kTokenRarities);
}

ItemVipItem::ItemVipItem(const JsonNode& itemObject) {
    ItemCategory() = bluegray::ItemCategory::Special;
    Quantity() = 1;
    // The category tells points ("vipPoints") from time ("vipTime").
    const std::string category = Text(itemObject, "category");
    if (category == ItemCategoryTypeName(ItemCategoryTypeNames::vipPoints)) {
        ReadUInt(itemObject, "amount", Quantity());
    } else if (category == ItemCategoryTypeName(ItemCategoryTypeNames::vipTime)) {
        ReadUInt(itemObject, "seconds", Quantity());
    }
}

ItemUpgradeCastle::ItemUpgradeCastle(const JsonNode& itemObject) {
    ItemCategory() = bluegray::ItemCategory::Special;
    Quantity() = 1;
    ServerCategory() = Text(itemObject, "category");
    Level() = Int(itemObject, "level");
}

ItemUpgradeScroll::ItemUpgradeScroll(const JsonNode& itemObject) {
    ItemCategory() = bluegray::ItemCategory::Special;
    Quantity() = UInt(itemObject, "amount");
}

ItemSupplyPart::ItemSupplyPart(const JsonNode& itemObject) : ItemKindOf(std::make_shared<BaseItemEquipmentSupply>()) {
    ItemCategory() = bluegray::ItemCategory::Commander;
    TypedData()->TypeId = Int(itemObject, "supplyId");
}

std::int32_t ItemSupplyPart::SupplyId() const {
    const BaseItemEquipmentSupply* data = TypedData();
    return data == nullptr ? 0 : data->TypeId;
}

}  // namespace bluegray

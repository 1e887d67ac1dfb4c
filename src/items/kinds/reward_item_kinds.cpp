/*
 * Builds troop, VIP, castle upgrade, upgrade scroll and supply part items from JSON, and derives
 * their texts, icon names and after-use effects. Most term and picture names are composed from the
 * item's own fields, so the numbers and category read by a constructor also select the resources
 * shown later. VIP items keep points or seconds in the same quantity, and the server category
 * decides how the getters and the after-use step read it. Only VIP items and castle upgrades act
 * after a use, and neither looks at the reply.
 */
#include "items/kinds/reward_item_kinds.hpp"
#include "items/kinds/commander_definitions.hpp"

#include <cctype>
#include <charconv>

#include <fmt/format.h>
#include <string>
#include <string_view>
#include <utility>

#include "foundation/engine/ports.hpp"
#include "foundation/format/duration_format.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/string_helpers.hpp"
#include "items/ports/attribution_port.hpp"
#include "model/config/config_tables.hpp"
#include "model/items/bonus_types.hpp"
#include "model/items/item_json.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "ui/ports/quests_port.hpp"
#include "ui/widgets/ui_notification.hpp"

namespace bluegray {

using namespace item_json;

namespace {

std::string Grouped(std::uint32_t value) {
    // Widening to 64 bits before the signed formatter keeps amounts above 2147483647 positive.
    return Utils::FormatNumber(static_cast<std::int64_t>(value));
}

void Toast(const std::string& title, const std::string& text, const std::string& icon) {
    // Without a notification instance the message is dropped silently; callers go on as usual.
    if (UINotification* toasts = UINotification::Instance()) toasts->Show(title, text, icon);
}

}  // namespace

ItemTroop::ItemTroop(const JsonNode& itemObject) : ItemKindOf(std::make_shared<BaseItemTroop>()) {
    BaseItemTroop& data = *TypedData();
    // No inventory category: troop items only show in reward lists.
    data.Type = Int(itemObject, "type");
    data.Tier = Int(itemObject, "tier");
    // The head count has its own field, which the description reads; Quantity() is not set here.
    data.TroopAmount = UInt(itemObject, "amount");
}

ItemVipItem::ItemVipItem(const JsonNode& itemObject) {
    ItemCategory() = bluegray::ItemCategory::Special;
    // The value that remains when the category is neither of the two below.
    Quantity() = 1;
    // The category tells points ("vipPoints") from time ("vipTime").
    const std::string category = item_json::String(itemObject, "category");
    if (category == ItemCategoryTypeName(ItemCategoryTypeNames::vipPoints)) {
        ReadUInt(itemObject, "amount", Quantity());
    } else if (category == ItemCategoryTypeName(ItemCategoryTypeNames::vipTime)) {
        // Seconds go into the same field that holds points for the other kind, so the number means
        // nothing without the category.
        ReadUInt(itemObject, "seconds", Quantity());
    }
}

ItemUpgradeCastle::ItemUpgradeCastle(const JsonNode& itemObject) {
    ItemCategory() = bluegray::ItemCategory::Special;
    Quantity() = 1;
    // Kept because the picture name starts with it; the title and description use fixed terms
    // instead.
    ServerCategory() = item_json::String(itemObject, "category");
    Level() = Int(itemObject, "level");
}

ItemUpgradeScroll::ItemUpgradeScroll(const JsonNode& itemObject) {
    ItemCategory() = bluegray::ItemCategory::Special;
    Quantity() = UInt(itemObject, "amount");
}

ItemSupplyPart::ItemSupplyPart(const JsonNode& itemObject)
    : ItemKindOf(std::make_shared<BaseItemEquipmentSupply>()) {
    ItemCategory() = bluegray::ItemCategory::Commander;
    // TypeId holds the supply's id, from which the picture, the title and the bonus lookup are all
    // derived.
    TypedData()->TypeId = Int(itemObject, "supplyId");
}

// ---- Texts, icons and effects

std::string ItemTroop::GetIconSpriteName() const {
    const BaseItemTroop* data = TypedData();
    // Tier comes first, then type: tier 3 and type 2 give "troop_tier_3_2".
    return data ? "troop_tier_" + std::to_string(data->Tier) + "_" + std::to_string(data->Type)
                : std::string();
}

std::string ItemTroop::GetTitle() const {
    const BaseItemTroop* data = TypedData();
    if (data == nullptr) return {};
    // Same order as in the picture name: tier 3 and type 2 look up "troopsTier3Type2ItemTitle".
    return texts::Term("troopsTier" + std::to_string(data->Tier) + "Type" + std::to_string(data->Type) +
                       "ItemTitle");
}

std::string ItemTroop::GetDescription() const {
    const BaseItemTroop* data = TypedData();
    if (data == nullptr) return {};
    const std::string text = texts::Term("troopsTier" + std::to_string(data->Tier) + "Type" +
                                         std::to_string(data->Type) + "ItemDescription");
    return text.empty() ? std::string() : Utils::ReplaceAll(text, "{AMOUNT}", Grouped(data->TroopAmount));
}

bool ItemVipItem::IsPoints() const {
    // Whatever is not "vipPoints" is treated as time by the callers, so the server category has to
    // be set before texts or icons are asked for.
    return ServerCategory() == ItemCategoryTypeName(ItemCategoryTypeNames::vipPoints);
}

std::string ItemVipItem::GetIconSpriteName() const {
    const std::uint32_t quantity = Quantity();
    int step = 3;
    if (IsPoints()) {
        // The limits belong to the lower step: 1000 points give 1, 1001 give 2 and 50001 give 3.
        step = quantity <= 1000 ? 1 : quantity <= 50000 ? 2 : 3;
    } else {
        // The limits are one day and seven days in seconds: exactly a day is still step 1, and a
        // second more is step 2.
        step = quantity <= 86400 ? 1 : quantity <= 604800 ? 2 : 3;
    }
    // The step completes the picture name: 5000 points end in 2, as in "vipPoints2".
    return ServerCategory() + std::to_string(step);
}

std::string ItemVipItem::GetTitle() const {
    const std::string text = texts::Term(ServerCategory() + "ItemTitle");
    return IsPoints()
               ? Utils::ReplaceAll(text, "{POINTS}", Grouped(Quantity()))
               : Utils::ReplaceAll(text, "{TIME}", Utils::FormatTimeFriendly(static_cast<float>(Quantity())));
}

std::string ItemVipItem::GetDescription() const {
    const std::string text = texts::Term(ServerCategory() + "ItemDescription");
    return IsPoints()
               ? Utils::ReplaceAll(text, "{POINTS}", Grouped(Quantity()))
               : Utils::ReplaceAll(text, "{TIME}", Utils::FormatTimeFriendly(static_cast<float>(Quantity())));
}

std::string ItemVipItem::GetStoreTypeDisplay() const {
    // The store has little room, so both kinds use the short formatter here, not the one from the
    // title.
    return IsPoints() ? Utils::FormatNumberKilo(static_cast<std::int64_t>(Quantity()))
                      : Utils::FormatTimeFriendlyShort(static_cast<float>(Quantity()));
}

void ItemVipItem::AfterUseItem(const std::shared_ptr<Item>& /*item*/, std::uint32_t /*amount*/,
                               const Response& /*response*/) {
    // One item's value, whatever the number used: the use flow's own toast counts them.
    if (IsPoints()) {
        Toast(texts::Term("ConfirmationGetItemTitle"),
              Utils::ReplaceAll(texts::Term("VipPointsAddedNotification"), "{POINTS}", Grouped(Quantity())),
              "vip_quests");
    } else {
        // The missions window on its VIP tab.
        Ports::Get<QuestsPort>().OpenMissionsWindow(MissionsTab::Vip);
        Toast(texts::Term("ConfirmationGetItemTitle"),
              Utils::ReplaceAll(texts::Term("VipTimeAddedNotification"), "{TIME}",
                                Utils::FormatTimeFriendly(static_cast<float>(Quantity()))),
              "vip_quests");
    }
    // Reported for points as well as for time, and also when no toast could be shown.
    Ports::Get<AttributionPort>().TrackEvent("activateVip");
}

std::string ItemUpgradeCastle::GetIconSpriteName() const {
    // The level is part of the picture name, so each level on offer needs its own picture.
    return ServerCategory() + std::to_string(Level());
}

std::string ItemUpgradeCastle::GetTitle() const {
    return Utils::ReplaceAll(texts::Term("instantUpgradeCastleItemTitle"), "{LEVEL}",
                             std::to_string(Level()));
}

std::string ItemUpgradeCastle::GetDescription() const {
    return Utils::ReplaceAll(texts::Term("instantUpgradeCastleItemDescription"), "{LEVEL}",
                             std::to_string(Level()));
}

void ItemUpgradeCastle::AfterUseItem(const std::shared_ptr<Item>& /*item*/, std::uint32_t /*amount*/,
                                     const Response& /*response*/) {
    // The flag belongs to Game and not to the item, so it is shared by all castle upgrades. It is
    // cleared whatever the reply says.
    Game::ItemUpgradeCastleInUse = false;
}

std::string ItemUpgradeScroll::GetTitle() const {
    return texts::Term("UpgradeScroll");
}
std::string ItemUpgradeScroll::GetDescription() const {
    return texts::Term("UpgradeScrollsToolTip");
}

std::string ItemSupplyPart::GetIconSpriteName() const {
    // An item without supply data has id 0 and asks for "commander_supplies_0".
    return "commander_supplies_" + std::to_string(SupplyId());
}
std::string ItemSupplyPart::GetTitle() const {
    return texts::Term("SupplyItem" + std::to_string(SupplyId()));
}

std::string ItemSupplyPart::GetTooltipDescription() const {
    // The definitions are keyed by text, hence the conversion of the numeric id.
    const auto bonuses = commander_definitions::SupplyFirstLevelBonuses(std::to_string(SupplyId()));
    // An id without bonuses gives an empty tooltip, with no fallback to the description.
    if (!bonuses) return {};
    std::string text;
    for (const auto& [type, value] : *bonuses)
        text += BonusTypes::GetBonusLocalizedName(type) + " - " + fmt::format("{}", value) + "%\n";
    return text;
}

std::int32_t ItemSupplyPart::SupplyId() const {
    const BaseItemEquipmentSupply* data = TypedData();
    return data == nullptr ? 0 : data->TypeId;
}

}  // namespace bluegray

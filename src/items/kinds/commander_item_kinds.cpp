/*
 * Builds the commander, preset and material items from their configuration objects, then derives
 * texts, icons and after-use effects from what the constructors stored. Texts are looked up afresh
 * at each call, so a title follows the current quantity, rarity and player side. Commander and
 * equipment names and the skill tree reset go through ItemCommandersPort, while the bonuses of an
 * equipment part come from commander_definitions.
 */
#include "items/kinds/commander_item_kinds.hpp"
#include "foundation/text/string_helpers.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <utility>

#include <string>
#include <string_view>

#include "foundation/engine/ports.hpp"
#include "foundation/format/number_format.hpp"
#include "items/kinds/commander_definitions.hpp"
#include "items/ports/item_commanders_port.hpp"
#include "model/items/bonus_types.hpp"
#include "model/items/item_json.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"

namespace bluegray {

using namespace item_json;

namespace {

// Shared by the books, packs and scrolls. The quantity comes straight from "amount", without the
// preset of 1 that the experience items use.
void Material(Item& item, const JsonNode& itemObject) {
    item.ItemCategory() = ItemCategory::Special;
    item.Quantity() = UInt(itemObject, "amount");
}

// The quantity is fixed at 1 and "amount" is not read. The category is a parameter because the
// march preset reset is filed under Special and the three hero items under Commander.
void SingleUse(Item& item, const JsonNode& itemObject, ItemCategory category) {
    item.ItemCategory() = category;
    item.Quantity() = 1;
    item.Weight() = Int(itemObject, "weight");
}

// Widening to 64 bits keeps large quantities positive: 3000000000 would not fit a signed 32-bit
// number.
std::string Grouped(std::uint32_t value) {
    return Utils::FormatNumber(static_cast<std::int64_t>(value));
}

// The player's side; North before the player's record is read.
PlayerSide PlayerSideNow() {
    const auto& user = Game::Instance().m_User;
    return user ? user->GetPlayerSide() : PlayerSide::North;
}

// The name, for the side, of the commander whose talent is raised with that item; empty for none.
std::string OwnerName(std::int64_t itemId, PlayerSide side) {
    // The port takes an unsigned 32-bit id, and a bare cast would wrap: -1 would become 4294967295
    // and 4294967296 would become 0, asking about a different item.
    if (itemId < 0 || itemId > UINT32_MAX) return {};
    return Ports::Get<ItemCommandersPort>().TalentPartCommanderNameForSide(static_cast<std::uint32_t>(itemId),
                                                                           side);
}

std::string Lower(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values other
    // than EOF, which a plain char can hold for bytes above 127.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The bonus type whose value is a time in seconds rather than a percentage.
constexpr std::int32_t kSecondsBonusType = 60;

}  // namespace

ItemBookOfWar::ItemBookOfWar(const JsonNode& itemObject) {
    Material(*this, itemObject);
}
ItemBookOfWarPack::ItemBookOfWarPack(const JsonNode& itemObject) {
    Material(*this, itemObject);
}
ItemGoldenScroll::ItemGoldenScroll(const JsonNode& itemObject) {
    Material(*this, itemObject);
}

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

// The 1 is stored before the read so that it remains when the object gives no "amount".
ItemLordXp::ItemLordXp(const JsonNode& itemObject) {
    ItemCategory() = bluegray::ItemCategory::Commander;
    Quantity() = 1;
    ReadUInt(itemObject, "amount", Quantity());
}

// The initialiser creates the typed data itself, which is why the body writes through TypedData()
// without a null check. The accessor below does check, since the other constructor accepts a
// definition made elsewhere.
ItemEquipmentPart::ItemEquipmentPart(const JsonNode& itemObject)
    : ItemKindOf(std::make_shared<BaseItemEquipmentSupply>()) {
    ItemCategory() = bluegray::ItemCategory::Commander;
    TypedData()->TypeId = Int(itemObject, "equipmentId");
}

// The fallback 0 flows on into the icon name ("commander_equipment_0"), the name lookup and the
// bonus lookup, so none of them needs a null check of its own.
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
    // Appended after the sources have been read from the object, so the black market is listed
    // whatever the data says.
    HowToObtain().push_back(ItemOrigin::BlackMarket);
}

std::uint32_t ItemCommanderTalentPart::TalentIconID() const {
    const BaseItemCommanderTalentPart* data = TypedData();
    return data == nullptr ? 0u : data->TalentIconID;
}

std::string ItemCommanderTalentPart::GetIconSpriteName() const {
    return fmt::format("commanderTalent{}", TalentIconID());
}

// The side is asked for at each call, so a title built before the player's record is read uses
// North and a later one the real side.
std::string ItemCommanderTalentPart::GetTitle() const {
    return GetTitleForSpecificSide(PlayerSideNow());
}

std::string ItemCommanderTalentPart::GetTitleForSpecificSide(PlayerSide side) const {
    // Two different keys meet here: the icon id selects the term, the item's own id selects the
    // commander. With icon 7 the term is "CommanderTalent7_Title".
    std::string title = texts::Term(fmt::format("CommanderTalent{}_Title", TalentIconID()));
    const std::string owner = OwnerName(IntegerId(), side);
    if (!owner.empty()) title = Utils::ReplaceAll(title, "{COMMANDER_NAME}", owner);
    return title;
}

std::string ItemCommanderTalentPart::GetDescription() const {
    std::string text = texts::Term("CommanderTalent_Description");
    // The rarity name is the stem of the term key: for Epic and a text holding "{RARITYM}", the
    // term "Epic_M" is inserted.
    const std::string rarity = ItemRarityName(Rarity());
    for (const auto& [tag, suffix] :
         {std::pair{"{RARITYF}", "_F"}, std::pair{"{RARITYM}", "_M"}, std::pair{"{RARITYN}", "_N"}}) {
        if (text.find(tag) == std::string::npos) continue;
        text = Utils::ReplaceAll(text, tag, texts::Term(rarity + suffix));
        // One tag form is handled per text. The search goes in the order F, M, N, not by position
        // in the text, and every occurrence of the tag found is replaced.
        break;
    }
    const std::string owner = OwnerName(IntegerId(), PlayerSideNow());
    if (!owner.empty()) text = Utils::ReplaceAll(text, "{COMMANDER_NAME}", owner);
    return text;
}

// Shares its category with ItemCommanderTalentPart, so the category alone does not tell the two
// kinds apart. No icon id or owner is read, because the icon and texts depend on the rarity at
// most.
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

// Has the same default of 1 as ItemLordXp, but is filed under Special instead of Commander.
ItemCommanderXp::ItemCommanderXp(const JsonNode& itemObject) {
    ItemCategory() = bluegray::ItemCategory::Special;
    Quantity() = 1;
    ReadUInt(itemObject, "amount", Quantity());
}

// ---- Texts, icons and effects

std::string ItemBookOfWar::GetTitle() const {
    return texts::Term("BookOfWar");
}
std::string ItemBookOfWar::GetDescription() const {
    return texts::Term("WarScrollsToolTip");
}
// The quantity is part of the name here, unlike in ItemBookOfWar: a pack of 5 reads "5", a blank
// and the book's term.
std::string ItemBookOfWarPack::GetTitle() const {
    return Grouped(Quantity()) + " " + texts::Term("BookOfWar");
}
std::string ItemBookOfWarPack::GetDescription() const {
    return texts::Term("WarScrollsToolTip");
}
std::string ItemGoldenScroll::GetTitle() const {
    return texts::Term("GoldenScroll");
}
std::string ItemGoldenScroll::GetDescription() const {
    return texts::Term("GoldenScrollToolTip");
}

std::string ItemEquipHeroPreset::GetTitle() const {
    return texts::Term("EquipHeroPresetItem");
}
std::string ItemEquipHeroPreset::GetDescription() const {
    return texts::Term("EquipHeroPresetItemDescription");
}
std::string ItemResetHeroPreset::GetTitle() const {
    return texts::Term("ResetHeroPresetItem");
}
std::string ItemResetHeroPreset::GetDescription() const {
    return texts::Term("ResetHeroPresetItemDescription");
}
std::string ItemResetHeroSkills::GetTitle() const {
    return texts::Term("ResetHeroSkillTreeItem");
}
std::string ItemResetHeroSkills::GetDescription() const {
    return texts::Term("ResetHeroSkillTreeItemDescription");
}
std::string ItemResetMarchPreset::GetTitle() const {
    return texts::Term("ResetMarchPresetItem");
}
std::string ItemResetMarchPreset::GetDescription() const {
    return texts::Term("ResetMarchPresetItemDescription");
}

// The response is not examined and the popup reports success in every case, so this must be called
// only once the use has gone through. The tree is reset before the popup opens.
void ItemResetHeroSkills::AfterUseItem(const std::shared_ptr<Item>& /*item*/, std::uint32_t /*amount*/,
                                       const Response& /*response*/) {
    Ports::Get<ItemCommandersPort>().ResetHeroSkillTree();
    UIWindowGeneralPopup::ShowGeneral([] {}, nullptr, texts::Term("ResetHeroSkillTreeModalTitle"),
                                      texts::Term("ResetHeroSkillTreeModalDescriptionSuccesful"));
}

// The key is built from the server category: "lordXp" leads to "lordXpItemTitle". A new category
// therefore needs its own pair of terms.
std::string ItemLordXp::GetTitle() const {
    return Utils::ReplaceAll(texts::Term(ServerCategory() + "ItemTitle"), "{POINTS}", Grouped(Quantity()));
}
std::string ItemLordXp::GetDescription() const {
    return Utils::ReplaceAll(texts::Term(ServerCategory() + "ItemDescription"), "{POINTS}",
                             Grouped(Quantity()));
}
// The store shows the shortened number, while the title and description keep the full grouped
// digits.
std::string ItemLordXp::GetStoreTypeDisplay() const {
    return Utils::FormatNumberKilo(static_cast<std::int64_t>(Quantity()));
}

void ItemLordXp::AfterUseItem(const std::shared_ptr<Item>& /*item*/, std::uint32_t /*amount*/,
                              const Response& /*response*/) {
    // Without a notification widget the toast is simply dropped; nothing else depends on it, as
    // this method changes no state.
    if (UINotification* toasts = UINotification::Instance()) {
        toasts->Show(texts::Term("ConfirmationGetItemTitle"),
                     Utils::ReplaceAll(texts::Term("XpPointsAddedNotification"), "{AMOUNT_XP_POINTS}",
                                       Grouped(Quantity())),
                     "lordXpItem");
    }
}

std::string ItemEquipmentPart::GetTitle() const {
    return Ports::Get<ItemCommandersPort>().EquipmentName(EquipmentId());
}

std::string ItemEquipmentPart::GetTooltipDescription() const {
    // The lookup takes the id as text, so 12 goes out as "12" and is parsed back to 12. A missing
    // definition and an empty bonus list both end in an empty tooltip.
    const auto bonuses = commander_definitions::EquipmentFirstLevelBonuses(std::to_string(EquipmentId()));
    if (!bonuses) return {};
    std::string text;
    // A value of 2.5 with type 60 gives "2.5", a blank, the "Seconds" term, a blank and the bonus
    // name; with type 5 it gives "2.5%", a blank and the name. Each line ends in a line break, the
    // last one too.
    for (const auto& [type, value] : *bonuses) {
        // Appended piece by piece: the optimiser's overlap warning fires on the chained form.
        text += fmt::format("{}", value);
        if (type == kSecondsBonusType) {
            text += ' ';
            text += texts::Term("Seconds");
        } else {
            text += '%';
        }
        text += ' ';
        text += BonusTypes::GetBonusLocalizedName(type);
        text += '\n';
    }
    return text;
}

// Sprite names differ in case between the kinds: Epic gives "commander_universal_talent_epic" here
// but "commander_rank_point_Epic" for rank points. The term keys keep the rarity's own spelling,
// so changing ItemRarityName moves sprites and texts together.
std::string ItemCommanderUniversalTalentPart::GetIconSpriteName() const {
    return "commander_universal_talent_" + Lower(ItemRarityName(Rarity()));
}
std::string ItemCommanderUniversalTalentPart::GetTitle() const {
    return texts::Term("CommanderUniversalTalent" + ItemRarityName(Rarity()) + "_Title");
}
std::string ItemCommanderUniversalTalentPart::GetDescription() const {
    return texts::Term("CommanderUniversalTalentItemGenericDescription");
}
std::string ItemCommanderUniversalTalentPart::GetTooltipDescription() const {
    return texts::Term("CommanderUniversalTalent" + ItemRarityName(Rarity()) + "_TooltipDescription");
}

// Reads 0 when the item carries no typed rank point data, as TalentIconID() does for talent parts.
std::uint32_t ItemCommanderRankPoint::TalentID() const {
    const BaseItemCommanderRankPoint* data = TypedData();
    return data == nullptr ? 0u : data->TalentID;
}
std::string ItemCommanderRankPoint::GetIconSpriteName() const {
    return "commander_rank_point_" + ItemRarityName(Rarity());
}
std::string ItemCommanderRankPoint::GetTitle() const {
    return texts::Term("CommanderRankPoint" + ItemRarityName(Rarity()) + "Title");
}
// The points are written without digit grouping, unlike the experience texts: 1500 appears as
// plain "1500".
std::string ItemCommanderRankPoint::GetDescription() const {
    return Utils::ReplaceAll(texts::Term("CommanderRankPoint" + ItemRarityName(Rarity()) + "Description"),
                             "{AMOUNT}", std::to_string(Quantity()));
}

// Uses the same two terms as ItemResetHeroSkills, so rewording either term changes both items.
std::string ItemCommanderResetSkills::GetTitle() const {
    return texts::Term("ResetHeroSkillTreeItem");
}
std::string ItemCommanderResetSkills::GetDescription() const {
    return texts::Term("ResetHeroSkillTreeItemDescription");
}

// The key follows the server category, as for ItemLordXp, although this kind's icon name is fixed.
std::string ItemCommanderXp::GetTitle() const {
    return Utils::ReplaceAll(texts::Term(ServerCategory() + "ItemTitle"), "{POINTS}", Grouped(Quantity()));
}
std::string ItemCommanderXp::GetDescription() const {
    return Utils::ReplaceAll(texts::Term(ServerCategory() + "ItemDescription"), "{POINTS}",
                             Grouped(Quantity()));
}
std::string ItemCommanderXp::GetStoreTypeDisplay() const {
    return Utils::FormatNumberKilo(static_cast<std::int64_t>(Quantity()));
}

}  // namespace bluegray

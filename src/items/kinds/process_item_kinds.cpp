/*
 * Builds the items that other subsystems spend on their running processes, and supplies their
 * texts, icons and the small client steps around a use. Constructors reduce a catalogue entry to a
 * category, a quantity and, for some kinds, a type; the display methods turn those into term keys
 * and number texts. Research names and icons come through a port, so this code holds no research
 * table of its own. Mission refreshes also have a purchase path, which checks the player's gold
 * before it hands over to ItemUse.
 */
#include "items/kinds/process_item_kinds.hpp"
#include "foundation/text/string_helpers.hpp"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "foundation/engine/ports.hpp"
#include "foundation/engine/sound_manager.hpp"
#include "foundation/format/number_format.hpp"
#include "items/ports/item_research_port.hpp"
#include "items/use/item_use.hpp"
#include "model/items/item_json.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "ui/widget_layer/ui_window.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"

namespace bluegray {

using namespace item_json;

namespace {

// Shared by the four pass constructors, so singles and packs read "amount" alike. As a free
// function it can name the ItemCategory enum directly; inside the item classes the inherited
// accessor hides that name, hence the bluegray:: prefix there.
void Passes(Item& item, const JsonNode& itemObject) {
    item.ItemCategory() = ItemCategory::Special;
    item.Quantity() = UInt(itemObject, "amount");
}

std::string Plain(std::uint32_t value) {
    return Utils::FormatNumber(static_cast<std::int64_t>(value));
}
std::string ShortCount(std::uint32_t value) {
    return Utils::FormatNumberKilo(static_cast<std::int64_t>(value));
}

}  // namespace

ItemLiberationPass::ItemLiberationPass(const JsonNode& itemObject) {
    Passes(*this, itemObject);
}
ItemLiberationPassPack::ItemLiberationPassPack(const JsonNode& itemObject) {
    Passes(*this, itemObject);
}
ItemInstantLiberationPass::ItemInstantLiberationPass(const JsonNode& itemObject) {
    Passes(*this, itemObject);
}
ItemInstantLiberationPassPack::ItemInstantLiberationPassPack(const JsonNode& itemObject) {
    Passes(*this, itemObject);
}

ItemInstantResearch::ItemInstantResearch(const JsonNode& itemObject)
    : ItemKindOf(std::make_shared<BaseItemInstantResearch>()) {
    ItemCategory() = bluegray::ItemCategory::Special;
    // "type" is kept as a bare number; its meaning is looked up through ItemResearchPort whenever
    // a text or icon is needed.
    TypedData()->ResearchType = Int(itemObject, "type");
    Level() = Int(itemObject, "level");
}

ItemMarchRecall::ItemMarchRecall(const JsonNode& itemObject) {
    ItemCategory() = bluegray::ItemCategory::War;
    // Fixed at one, whatever amount the entry may carry.
    Quantity() = 1;
    Weight() = Int(itemObject, "weight");
}

ItemMarchSpeedUp::ItemMarchSpeedUp(const JsonNode& itemObject) {
    ItemCategory() = bluegray::ItemCategory::Speedup;
    // The percentage is truncated, so 0.29 gives 28 (0.29 x 100 is 28.999...).
    const double percent = std::trunc(Double(itemObject, "multiplier") * 100.0);
    // Written as a negated <= so that NaN, for which every comparison is false, is rejected along
    // with infinity and oversized values. The test has to come before the cast, because converting
    // a double too large for the integer type is undefined behaviour. The exception leaves the
    // constructor, so no item comes into being for such an entry.
    if (!(percent <= static_cast<double>(std::numeric_limits<std::uint32_t>::max()))) {
        throw std::overflow_error("\"multiplier\" is too large for a percentage");
    }
    // A multiplier of 0.5 is stored as 50. The texts print this number as it is, and the icon
    // choice compares it with 70, so both depend on whole percents.
    Quantity() = static_cast<std::uint32_t>(percent);
    Weight() = Int(itemObject, "weight");
}

ItemRefreshQuests::ItemRefreshQuests(const JsonNode& itemObject)
    : ItemKindOf(std::make_shared<BaseItemRefreshQuests>()) {
    ItemCategory() = bluegray::ItemCategory::Special;
    Quantity() = UInt(itemObject, "amount");
    // The match is exact and lower case; an unknown type leaves the definition's initial QuestType
    // in place.
    const std::string type = item_json::String(itemObject, "type");
    BaseItemRefreshQuests& data = *TypedData();
    if (type == "daily") {
        data.QuestType = Type::Daily;
    } else if (type == "alliance") {
        data.QuestType = Type::Alliance;
    } else if (type == "vip") {
        data.QuestType = Type::Vip;
    }
}

// ---- Texts, icons and effects

std::string ItemLiberationPass::GetIconSpriteName() const {
    return "prison-camp-release";
}
std::string ItemLiberationPass::GetTitle() const {
    return texts::Term("PrisonCampLiberationPassItemTitle");
}
std::string ItemLiberationPass::GetDescription() const {
    return texts::Term("PrisonCampLiberationPassItemDescription");
}
std::string ItemLiberationPass::GetStoreTypeDisplay() const {
    return {};
}

std::string ItemLiberationPassPack::GetIconSpriteName() const {
    return "prison-camp-release";
}
std::string ItemLiberationPassPack::GetTitle() const {
    // Only the pack's title carries the number of passes; its description is a fixed text. A
    // single pass shows no number in either, and its store label is empty.
    return Utils::ReplaceAll(texts::Term("PrisonCampLiberationPassPackItemTitle"), "{AMOUNT}",
                             Plain(Quantity()));
}
std::string ItemLiberationPassPack::GetDescription() const {
    return texts::Term("PrisonCampLiberationPassPackItemDescription");
}
std::string ItemLiberationPassPack::GetStoreTypeDisplay() const {
    return ShortCount(Quantity());
}

std::string ItemInstantLiberationPass::GetIconSpriteName() const {
    return "prison-camp-instant-release";
}
std::string ItemInstantLiberationPass::GetTitle() const {
    return texts::Term("PrisonCampInstantLiberationPassItemTitle");
}
std::string ItemInstantLiberationPass::GetDescription() const {
    return texts::Term("PrisonCampInstantLiberationPassItemDescription");
}
std::string ItemInstantLiberationPass::GetStoreTypeDisplay() const {
    return {};
}

std::string ItemInstantLiberationPassPack::GetIconSpriteName() const {
    return "prison-camp-instant-release";
}
std::string ItemInstantLiberationPassPack::GetTitle() const {
    return Utils::ReplaceAll(texts::Term("PrisonCampInstantLiberationPassPackItemTitle"), "{AMOUNT}",
                             Plain(Quantity()));
}
std::string ItemInstantLiberationPassPack::GetDescription() const {
    return texts::Term("PrisonCampInstantLiberationPassPackItemDescription");
}
std::string ItemInstantLiberationPassPack::GetStoreTypeDisplay() const {
    return ShortCount(Quantity());
}

std::int32_t ItemInstantResearch::ResearchType() const {
    const BaseItemInstantResearch* data = TypedData();
    // A null definition reads as research type 0, which is then what the port is asked about.
    return data ? data->ResearchType : 0;
}
std::string ItemInstantResearch::GetIconSpriteName() const {
    return Ports::Get<ItemResearchPort>().ResearchIcon(ResearchType());
}
std::string ItemInstantResearch::GetTitle() const {
    // Three parts make the key: the server category, the port's id for the research and the
    // suffix. A change to any of them needs matching terms.
    return texts::Term(ServerCategory() + Ports::Get<ItemResearchPort>().ResearchStringId(ResearchType()) +
                       "Title");
}
std::string ItemInstantResearch::GetDescription() const {
    return texts::Term(ServerCategory() + Ports::Get<ItemResearchPort>().ResearchStringId(ResearchType()) +
                       "Description");
}
void ItemInstantResearch::AfterUseItem(const std::shared_ptr<Item>& /*item*/, std::uint32_t /*amount*/,
                                       const Response& /*response*/) {
    // The flag is static and so shared by all instant research items. It is cleared without
    // looking at the reply, which makes this call the end of the use whatever the message holds.
    Game::ItemInstantResearchInUse = false;
}

std::string ItemMarchRecall::GetTitle() const {
    return texts::Term("MarchRecall");
}
std::string ItemMarchRecall::GetDescription() const {
    return texts::Term("MarchRecallDescription");
}

std::string ItemMarchSpeedUp::GetTitle() const {
    return Utils::ReplaceAll(texts::Term("SpeedUpMarchTitleMin"), "{PERCENT}", std::to_string(Quantity()));
}
std::string ItemMarchSpeedUp::GetDescription() const {
    return Utils::ReplaceAll(texts::Term("SpeedUpMarchDescriptionMin"), "{PERCENT}",
                             std::to_string(Quantity()));
}
std::string ItemMarchSpeedUp::GetStoreTypeDisplay() const {
    // The store label groups its digits through Plain, while the title and description print the
    // bare number; for 50 all of them show "50".
    return Plain(Quantity()) + "%";
}
void ItemMarchSpeedUp::AfterUseItem(const std::shared_ptr<Item>& /*item*/, std::uint32_t /*amount*/,
                                    const Response& /*response*/) {
    UIWindow::GoBack();
}

ItemRefreshQuests::Type ItemRefreshQuests::QuestType() const {
    const BaseItemRefreshQuests* data = TypedData();
    return data ? data->QuestType : Type::None;
}
// The returned word is part of term keys and sprite names, not a display text: "Daily" leads to
// "RefreshDailyMissionsItemTitle" and "refresh_Daily". Its spelling and capitals must therefore
// stay in step with the terms and the atlas.
std::string ItemRefreshQuests::TypeName() const {
    switch (QuestType()) {
        case Type::Daily:
            return "Daily";
        case Type::Alliance:
            return "Alliance";
        case Type::Vip:
            return "Vip";
        default:
            return "None";
    }
}
std::string ItemRefreshQuests::GetTitle() const {
    return texts::Term("Refresh" + TypeName() + "MissionsItemTitle");
}
std::string ItemRefreshQuests::GetDescription() const {
    return texts::Term("Refresh" + TypeName() + "MissionsItemDescription");
}
void ItemRefreshQuests::BuyAndUse(const std::shared_ptr<Item>& item) {
    if (!item) return;
    // Played before the gold check, so the tap is heard on the way to the store offer too.
    // Existing may give null, and then the purchase goes on silently.
    if (SoundManager* sounds = SoundManager::Existing()) sounds->PlayTapSound();
    const std::int64_t price = item->GoldCost;
    // Both sides are 64-bit signed, so the comparison does not mix signedness. Gold equal to the
    // price is enough: 500 gold buys an item costing 500.
    if (static_cast<std::int64_t>(Game::Instance().m_GoldAmount) < price) {
        UIWindowGeneralPopup::ShowGoToStore();
        return;
    }
    // Reached only with enough gold, so a player sent to the store offer keeps the current window.
    // The amount of 1 below matches the check above, which covers the price of a single item; a
    // larger amount would need the price multiplied.
    UIWindow::GoBack();
    ItemUse::Instance().BuyAndUseItem(item, 1);
}

}  // namespace bluegray

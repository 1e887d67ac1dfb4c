/*
 * Turns a talent's level, or the levels a report lists, into plain values that a widget can apply
 * without deciding anything itself. The two look functions fill a struct from its defaults, and
 * the report look's tooltip level is meant to be passed on to the function that builds the tooltip
 * body. Nothing is kept between calls, and names come in through callbacks, so this code touches
 * neither widgets nor ports.
 */
#include "commanders/ui/commander_talent_slot_look.hpp"

#include "commanders/model/commander_talent.hpp"

namespace bluegray::talent_slot {

SlotLook PlayerSlotLook(const CommanderTalent& talent, std::int32_t ownedParts, bool showUpgradeArrow,
                        bool enableLevelLabel) {
    SlotLook look;
    const std::int32_t level = talent.CurrentLevel;
    look.grey = level < 1;
    if (level >= 1 && enableLevelLabel) look.level = level;
    const auto levels = static_cast<std::int32_t>(talent.Levels.size());
    // Levels counts from 0, so Levels[level] is the entry after the current one: at level 2 it is
    // the third entry. The two level checks must stay in front, as they keep the index inside the
    // vector; at level 5 of 5 the lookup is never reached.
    look.upgradeArrow = showUpgradeArrow && level > 0 && level < levels &&
                        ownedParts >= talent.Levels[static_cast<std::size_t>(level)].PartsRequired;
    return look;
}

ReportSlotLook ReportLook(const std::map<std::int32_t, std::int32_t>& reportLevels, std::int32_t slotIndex) {
    ReportSlotLook look;
    const bool known = !reportLevels.empty();
    // Slot indexes start at 0 and the report's keys at 1, so slot 0 looks up key 1.
    const auto entry = reportLevels.find(slotIndex + 1);
    const std::int32_t level = entry != reportLevels.end() ? entry->second : 0;
    // An empty map means the report tells nothing about talents, so the slot is not greyed. With
    // other slots listed, a missing entry counts as level 0 and does grey it.
    look.grey = known && level < 1;
    if (known && level > 0) look.level = level;
    look.tappable = known;
    look.tooltipLevel = entry != reportLevels.end() ? level : 1;
    return look;
}

std::string ReportTooltipBody(
    const CommanderTalent& talent, std::int32_t level,
    const std::function<std::string(std::int32_t bonusType)>& bonusName,
    const std::function<std::string(const std::string& researchKey)>& researchName) {
    const CommanderTalent::Level* data = talent.GetLevelData(level);
    if (data == nullptr) return {};
    std::string body;
    for (const auto& [type, value] : talent.Bonuses(*data)) {
        body += bonusName(type) + ": <b>" + std::to_string(value) + "%</b>\n";
    }
    // A benefit whose key names no research has no name to stand beside its value.
    for (const auto& [key, value] : talent.Benefits(*data)) {
        const std::string name = researchName(key);
        if (!name.empty()) body += name + ": <b>" + std::to_string(value) + "</b>\n";
    }
    return body;
}

std::optional<SourceTexts> SourceRowTexts(ItemOrigin origin) {
    switch (origin) {
        case ItemOrigin::ConvertItem:
            return SourceTexts{"HowToGetMedalsConvertTitle", "HowToGetMedalsConvertDescription"};
        case ItemOrigin::IAPShop:
            return SourceTexts{"ShopTabShop", "HowToGetMedalsShopDescription"};
        case ItemOrigin::Tavern:
            return SourceTexts{"TavernBuildingName", "HowToGetMedalsTavernDescription"};
        case ItemOrigin::Event:
            return SourceTexts{"EventsWindowTitle", "HowToGetMedalsEventDescription"};
        case ItemOrigin::Supplies:
            return SourceTexts{"Quests", "HowToGetMedalsSuppliesDescription"};
        case ItemOrigin::Store:
            return SourceTexts{"Store", "HowToGetMedalsStoreDescription"};
        case ItemOrigin::BlackMarket:
            return SourceTexts{"BlackMarketTitle", "HowToGetMedalsBlackMarketDescription"};
    }
    // Reached by a number cast to the enum that matches no case; callers have to handle the empty
    // result.
    return std::nullopt;
}

}  // namespace bluegray::talent_slot

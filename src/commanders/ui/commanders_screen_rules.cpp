/*
 * Derives plain values for the commanders screen from a commander's ownership, level, rank and
 * source. StateOf sorts a commander into one of four states, which SourceTooltipFor builds on. The
 * button, level and rank functions each fill a fresh struct, and the refusal functions return a
 * text term or an empty string. Nothing is stored between calls, so a section must be computed
 * again after the commander changes.
 */
#include "commanders/ui/commanders_screen_rules.hpp"

#include <algorithm>

#include "commanders/model/commander.hpp"
#include "commanders/model/commander_source.hpp"
#include "model/state/texts.hpp"

namespace bluegray::commanders_screen {

std::string RarityText(ItemRarity rarity) {
    switch (static_cast<std::int32_t>(rarity)) {
        case 1:
            return texts::Term("ItemRarityTextCommon");
        case 2:
            return texts::Term("ItemRarityTextRare");
        case 3:
            return texts::Term("ItemRarityTextEpic");
        case 4:
            return texts::Term("ItemRarityTextLegendary");
        default:
            return {};
    }
}

// An id of 0 means no candidate, so the order of the tests is the priority. With forced 0, unseen
// 12 and remembered 7 the result is 12 with its description open; with forced 7 it is 7 and the
// description stays closed.
Choice ChooseCommander(std::uint32_t forced, std::uint32_t firstUnseen, std::uint32_t remembered,
                       std::uint32_t firstOwned) {
    if (forced != 0) return {forced, false};
    if (firstUnseen != 0) return {firstUnseen, true};
    if (remembered != 0) return {remembered, false};
    return {firstOwned, false};
}

CommanderState StateOf(const Commander& commander) {
    if (!commander.IsUnlocked())
        return commander.IsSummonable() ? CommanderState::Summonable : CommanderState::Locked;
    return commander.IsHome() ? CommanderState::OwnedAtHome : CommanderState::OwnedAway;
}

Buttons ButtonsFor(const Commander& commander, bool ownsEquipment) {
    Buttons buttons;
    const bool owned = commander.IsUnlocked();
    if (owned) {
        buttons.recruitSkillsTerm = "SkillsText";
        buttons.recruitSkillsGrey = false;
    } else {
        // The term keeps its default, "RecruitText", for a commander that is not owned.
        buttons.recruitSkillsGrey = !commander.IsSummonable();
    }
    buttons.autoEquipEnabled = owned && ownsEquipment;
    // A negative point count is raised to 0, which hides the badge.
    buttons.skillBadge = owned ? std::max(commander.playerData.AvailableSkillPoints, 0) : 0;
    return buttons;
}

// The first failing test picks the toast: an owned commander who is away, with no equipment to put
// on, gets the no-equipment message.
const char* AutoEquipRefusal(const Commander& commander, bool ownsEquipment) {
    if (!commander.IsUnlocked()) return "CommanderIsLockedError";
    if (!ownsEquipment) return "AutoequipNoEquipmentFoundTooltip";
    if (!commander.IsHome()) return "CommanderEquipNotInCityError";
    return "";
}

const char* UnequipAllRefusal(const Commander& commander) {
    if (!commander.IsUnlocked()) return "CommanderIsLockedError";
    if (!commander.IsHome()) return "CommanderEquipNotInCityError";
    return "";
}

LevelSection LevelSectionFor(const Commander& commander) {
    LevelSection section;
    const std::int32_t rank = commander.playerData.Rank;
    section.level = std::max(commander.playerData.Level, 1);
    section.cap = commander.GetMaxLevelForRank(rank);
    // The two caps can differ only while the rank is below 1: cap keeps the raw rank for the
    // comparisons below, shownCap uses rank 1 for the label.
    section.shownCap = commander.GetMaxLevelForRank(std::max(rank, 1));
    const auto level = static_cast<std::uint32_t>(section.level);
    if (level < section.cap) {
        section.xp = commander.playerData.CurrentLevelXP;
        // Below the cap the bar aims at the next level: at level 5 of 10 it needs the experience
        // cap of level 6.
        section.xpNeed = commander.GetLevelExperienceCap(section.level + 1);
    } else {
        section.xpNeed = commander.GetLevelExperienceCap(static_cast<std::int32_t>(section.cap));
        // At the cap the bar takes its need as its value, so it reads full whatever experience the
        // player data holds.
        section.xp = section.xpNeed;
        section.barFull = true;
    }
    // At level 10 of 10 and rank 2 of 5 an owned commander gets the grey button. At rank 5 of 5 no
    // promotion is left, so the button disappears.
    section.addGrey = commander.IsUnlocked() && rank < commander.staticData.MaxRanks &&
                      static_cast<std::uint32_t>(std::max(commander.playerData.Level, 0)) == section.cap;
    section.addShown = level < section.cap || section.addGrey;
    section.tooltipEnabled = level >= section.cap;
    return section;
}

std::string LevelText(const LevelSection& section, const std::string& levelTerm) {
    return levelTerm + " " + std::to_string(section.level) + "/" + std::to_string(section.shownCap);
}

RankSection RankSectionFor(const Commander& commander) {
    RankSection section;
    const std::int32_t ownRank = commander.playerData.Rank;
    section.rank = std::max(ownRank, 1);
    section.maxRanks = commander.staticData.MaxRanks;
    section.maxReachableLevel = commander.GetMaxLevelForRank(ownRank);
    const bool owned = commander.IsUnlocked();
    section.promoteShown = owned && section.rank < section.maxRanks;
    // Promotion needs the level to equal the rank's cap: with cap 10, level 9 leaves the button
    // not green and enables the tooltip instead.
    section.promoteGreen =
        owned && ownRank < section.maxRanks &&
        static_cast<std::uint32_t>(std::max(commander.playerData.Level, 0)) == section.maxReachableLevel;
    section.tooltipEnabled =
        static_cast<std::uint32_t>(std::max(commander.playerData.Level, 0)) < section.maxReachableLevel;
    return section;
}

SourceTooltip SourceTooltipFor(const Commander& commander) {
    if (StateOf(commander) != CommanderState::Locked) return SourceTooltip::None;
    const CommanderSource* source = commander.staticData.Source.get();
    // A missing source is harmless here: dynamic_cast of a null pointer gives null, so the result
    // is None.
    if (dynamic_cast<const CommanderSourceItem*>(source) != nullptr) return SourceTooltip::Item;
    if (dynamic_cast<const CommanderSourceBuilding*>(source) != nullptr ||
        dynamic_cast<const CommanderSourceResearch*>(source) != nullptr)
        return SourceTooltip::Building;
    return SourceTooltip::None;
}

}  // namespace bluegray::commanders_screen

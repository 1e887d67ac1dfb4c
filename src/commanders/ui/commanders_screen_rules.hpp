// What the commanders screen works out before it draws: which commander it opens on, what its
// buttons offer for the commander on show, and what the level and rank sections show. The screen
// binds these to its widgets; they read only the commander. Main thread only.
//
// Points of attention:
// - The choice of commander: a forced one, else the first owned one not seen yet (whose
//   description then opens), else the remembered one, else the first owned one; 0 when none.
// - A commander that is not owned reads as level 1 in the level section.
#pragma once

#include <cstdint>
#include <string>

namespace bluegray {

class Commander;
enum class ItemRarity : std::int32_t;

namespace commanders_screen {

// The items' rarity text ("ItemRarityText" + the rarity's name) that names a commander's rarity on
// the screen and in its description; empty for none.
std::string RarityText(ItemRarity rarity);

struct Choice {
    std::uint32_t id = 0;
    bool openDescription = false;  // the unseen commander was chosen
};
Choice ChooseCommander(std::uint32_t forced, std::uint32_t firstUnseen, std::uint32_t remembered,
                       std::uint32_t firstOwned);

enum class CommanderState { Locked, Summonable, OwnedAtHome, OwnedAway };
CommanderState StateOf(const Commander& commander);

// The row of buttons for the commander on show.
struct Buttons {
    const char* recruitSkillsTerm = "RecruitText";  // "RecruitText" or "SkillsText"
    bool recruitSkillsGrey = true;
    bool autoEquipEnabled = false;
    std::int32_t skillBadge = 0;  // 0: hidden
};
Buttons ButtonsFor(const Commander& commander, bool ownsEquipment);

// The toast an auto-equip or unequip-all tap shows instead of acting ("" when it acts).
const char* AutoEquipRefusal(const Commander& commander, bool ownsEquipment);
const char* UnequipAllRefusal(const Commander& commander);

// The level section.
struct LevelSection {
    std::int32_t level = 1;      // at least 1
    std::uint32_t cap = 0;       // the highest level of the rank
    std::uint32_t shownCap = 0;  // the same for the rank taken as at least 1, as the label shows it
    std::uint64_t xp = 0;
    std::uint64_t xpNeed = 0;  // the experience of the next level, or of the cap when at it
    bool barFull = false;
    bool addShown = false;
    bool addGrey = false;  // owned, waiting for a promotion
    bool tooltipEnabled = false;
};
LevelSection LevelSectionFor(const Commander& commander);
// "Level 5/10": the term, a space, the level, "/" and the shown cap.
std::string LevelText(const LevelSection& section, const std::string& levelTerm);

// The rank section.
struct RankSection {
    std::int32_t rank = 1;  // at least 1
    std::int32_t maxRanks = 0;
    bool promoteShown = false;
    bool promoteGreen = false;
    std::uint32_t maxReachableLevel = 0;
    bool tooltipEnabled = false;  // the level is below maxReachableLevel
};
RankSection RankSectionFor(const Commander& commander);

// The unlock source's tooltip of a commander: only a locked one (neither owned nor summonable) has
// one, by the kind of its source; a building and a research share one.
enum class SourceTooltip { None, Item, Building };
SourceTooltip SourceTooltipFor(const Commander& commander);

}  // namespace commanders_screen
}  // namespace bluegray

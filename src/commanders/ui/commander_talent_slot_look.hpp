// What a commander's talent slot shows, as plain state: for one of the player's commanders the grey
// look, the level label and the upgrade arrow; for a commander seen in a report the grey look and
// level from the report's levels, whether a tap opens the tooltip, and the tooltip's lines; and the
// texts of the rows that say where a talent part comes from. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace bluegray {

class CommanderTalent;

namespace talent_slot {

struct SlotLook {
    bool grey = false;
    std::optional<std::int32_t> level;  // the level label; none hides it
    bool upgradeArrow = false;
};
// A slot of the player's commander: grey below level 1; the level from 1 when the label is
// enabled; the arrow when asked for, above level 0, below the last level and with the next
// level's parts owned.
SlotLook PlayerSlotLook(const CommanderTalent& talent, std::int32_t ownedParts, bool showUpgradeArrow,
                        bool enableLevelLabel);

struct ReportSlotLook {
    bool grey = false;
    std::optional<std::int32_t> level;
    bool tappable = false;          // the report lists talent levels: a tap opens the tooltip
    std::int32_t tooltipLevel = 1;  // the level the tooltip describes
};
// A slot of a commander in a report (`reportLevels`: 1-based slot number to level).
ReportSlotLook ReportLook(const std::map<std::int32_t, std::int32_t>& reportLevels, std::int32_t slotIndex);
// The tooltip body of a level: "{bonus}: <b>{value}%</b>\n" per bonus, then "{research}: <b>{value}</b>\n"
// per benefit; empty without the level's data.
std::string ReportTooltipBody(const CommanderTalent& talent, std::int32_t level,
                              const std::function<std::string(std::int32_t bonusType)>& bonusName,
                              const std::function<std::string(const std::string& researchKey)>& researchName);

// ItemOrigin: ConvertItem 0, IAPShop 1, Tavern 2, Event 3, Supplies 4, Store 5, BlackMarket 6.
enum class ItemOrigin : std::int32_t {
    ConvertItem = 0,
    IAPShop,
    Tavern,
    Event,
    Supplies,
    Store,
    BlackMarket
};
struct SourceTexts {
    const char* title;
    const char* description;
};
// The title and description terms of a source row; none for a value outside the list.
std::optional<SourceTexts> SourceRowTexts(ItemOrigin origin);
// The black market's row opens it only above castle level 5.
inline bool BlackMarketOpen(std::int32_t castleLevel) {
    return castleLevel > 5;
}

}  // namespace talent_slot
}  // namespace bluegray

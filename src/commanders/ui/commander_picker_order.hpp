// What the commander avatar button and the commander picker work out before they draw: whether a
// locked commander can be summoned, its talent-part counter, the picker's order and its selection
// moving with wrap-around. Main thread only.
//
// Points of attention:
// - The picker's order is total: commanders that can be summoned first, then by level and rarity
//   (highest first), and among equals by commander id, so that equal commanders never swap places
//   between two set-ups.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace bluegray {

class Commander;
class TroopsAndCommandersCommonData;

namespace commander_picker {

// The player's part items of the first talent and the parts its first level needs; both 0 without
// a first talent with levels.
struct TalentParts {
    std::int32_t have = 0;
    std::int32_t need = 0;
};
TalentParts FirstTalentParts(const Commander& commander);
// CanCommanderBeUnlocked: not owned, and the first talent is missing or its parts are there.
bool CanCommanderBeUnlocked(const Commander& commander);
// "<#RRGGBB>have</color>/need", the owned count in the not-enough colour below the need.
std::string TalentPartsNeededForSummonFormatted(const Commander& commander,
                                                const TroopsAndCommandersCommonData& data);

// The picker's commanders in its order; with `showOnlyRestingCommanders` only owned resting ones.
std::vector<std::shared_ptr<Commander>> PickerOrder(const std::vector<std::shared_ptr<Commander>>& commanders,
                                                    bool showOnlyRestingCommanders);
// The castle-leaders window's order (`SortFunc`): the higher level first, at equal levels the higher
// rarity, and among equals the lower commander id first, so that equals keep their places between
// two showings. With `showOnlyRestingCommanders` only owned resting commanders are listed.
std::vector<std::shared_ptr<Commander>> CastleLeadersOrder(
    const std::vector<std::shared_ptr<Commander>>& commanders, bool showOnlyRestingCommanders);
// The line-up window's order: the owned commanders, lowest level first, at equal levels the lower
// rarity, and among equals again the lower commander id first.
std::vector<std::shared_ptr<Commander>> LineUpOrder(
    const std::vector<std::shared_ptr<Commander>>& commanders);

// The position chosen at set-up: that of `selectedId` (0 when not listed), else `selectedIndex`
// (0 when negative), at most the last; -1 without buttons.
std::int32_t InitialSelection(const std::vector<std::uint32_t>& ids, std::uint32_t selectedId,
                              std::int32_t selectedIndex);
// The selected position moved by `delta`, wrapping around both ends; -1 without buttons.
std::int32_t Wrapped(std::int32_t position, std::int32_t delta, std::int32_t count);
// GetDirectionForItem: -1 when the id's button comes before the selected one (or is absent), else 1.
std::int32_t DirectionForItem(const std::vector<std::uint32_t>& ids, std::int32_t selected, std::uint32_t id);

}  // namespace commander_picker
}  // namespace bluegray

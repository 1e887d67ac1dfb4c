// The rules of the commander item screens, apart from any scene: what an item tile shows as its
// count and arrow, where a tap on a commander slot or a preset slot leads, which owned pieces and
// supply stacks the items window lists and in which order, the upgrade modal's level selectors,
// texts and instant price, and the set details' piece states and marked tier. Pure apart from the
// term lookup where a text needs one. Main thread only.
//
// Points of attention:
// - The top level of an item is its definition's MaxLevel (6 without a definition); selectors for
//   levels above it can never be chosen.
// - A tier of a set is marked only when the pieces worn equal its count exactly.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "commanders/equipment/supply_craft_plan.hpp"

namespace bluegray {

class CommanderEquipmentItem;
class CommanderItem;
class CommanderSupplyItem;
struct CommanderOwnedItem;
struct CommanderSetItemsBonuses;
class SupplyItem;

namespace commander_item_rules {

// The items window's three views.
enum class ItemsView : std::int32_t { Equipment = 0, Preset = 1, Supply = 2 };

// ---- the item tile ----

struct EquipmentCount {
    bool badgeShown = false;
    std::string text;  // "{colour}{owned}</color>{ / needed}"
    bool arrowShown = false;
};
// An owned piece against the copies its next level needs (none at the top level).
EquipmentCount EquipmentTileCount(const CommanderItem& definition, const CommanderOwnedItem& owned,
                                  bool toBeUnEquipped);
// "<color=#0CFF00>x{count}</color>"; shown only for a stack of at least one.
std::string SupplyCountText(std::int32_t count);
bool SupplyCountShown(std::int32_t count);

// ---- where a tap leads ----

enum class SlotAction {
    CommanderLocked,  // toast
    ComingSoon,       // a slot the game does not open yet
    AskForResearch,   // the popup that leads to the university
    OpenEquipment,
    OpenSupplies,
    HideTop,  // a supply slot while the new supplies are off
};
// `slotState` is the slot's UnlockState value (0 unlocked, 1 by research, 2 locked).
SlotAction SlotClick(bool commanderUnlocked, std::int32_t slotState, bool slotUnlocked, bool isSupplySlot,
                     bool hasNewSupplies);

enum class PresetSlotAction { None, OpenList, InProgressToast, MustResetToast };
struct PresetSlotContext {
    bool draftInProgress = false;
    std::int32_t draftSlot = 0;       // the draft's preset slot
    bool placeEditable = false;       // the place is among the draft's editable places
    bool commanderHasPreset = false;  // a saved preset in the tile's preset slot
    std::int32_t presetSlot = 0;      // the tile's preset slot
};
PresetSlotAction PresetSlotClick(bool filled, const PresetSlotContext& context);

// ---- the items window's lists ----

using Pieces = std::vector<std::shared_ptr<CommanderEquipmentItem>>;
using Stacks = std::vector<std::shared_ptr<CommanderSupplyItem>>;

// The owned pieces of the given item ids for a slot, in the window's order: the pieces on the
// selected commander (in the preset view with a draft: on the draft) first, then by rarity, highest
// first; ties keep the owned order. Outside the preset view a piece the selected commander wears in
// another slot is left out; in the preset view an accessory the draft places in the other slot is.
Pieces EquipmentCandidates(const Pieces& owned, const std::vector<std::int32_t>& itemIds, ItemsView view,
                           std::uint32_t selectedCommander, const std::map<std::int32_t, std::int32_t>* draft,
                           std::int32_t slotId);
// A given list (a filter's result) filtered the same way, its order kept.
Pieces EquipmentRows(const Pieces& candidates, ItemsView view, std::uint32_t selectedCommander,
                     const std::map<std::int32_t, std::int32_t>* draft, std::int32_t slotId);
// The stack in the selected commander's slot first, then the listed stacks of no other commander
// of the selected one's and not marked equipped.
Stacks SupplyRows(const Stacks& owned, const Stacks& listed, std::int32_t slotId,
                  std::uint32_t selectedCommander);

// ---- the upgrade modal ----

// The level an item cannot go beyond.
std::int32_t TopLevel(const CommanderItem& definition);

struct Selector {
    bool reachable = false;
    bool disabled = false;  // checkmarked: a level already reached, or beyond the top level
};
struct Selectors {
    std::vector<Selector> items;  // selector i stands for level i + 2
    std::int32_t on = -1;         // the selector switched on; -1 for none
};
Selectors EquipmentSelectors(const CommanderItem& definition, std::int32_t currentLevel,
                             std::int32_t copiesOwned, std::size_t count);
Selectors SupplySelectors(const SupplyItem& definition, std::int32_t currentLevel,
                          const supply_craft_plan::OwnedAtLevel& owned, std::size_t count);
// The gold of the target level's own upgrade time; 0 when it takes under a second.
std::int32_t InstantPrice(const CommanderItem& definition, std::int32_t selectedLevel,
                          const std::function<std::int32_t(std::int32_t seconds)>& goldForSeconds);
// "{colour}{owned}</color>{ / needed}", red while short; no colour and no " / " at the top level.
std::string CopiesText(std::int32_t owned, std::int32_t needed, bool topLevel);
// The same for the player's silver, in the short number form.
std::string SilverText(std::int64_t silver, std::int64_t cost, bool topLevel);

// ---- the set details ----

enum class SetPieceStatus { NotOwned, Free, WornElsewhere, WornHere };
SetPieceStatus PieceStatus(const CommanderEquipmentItem* piece, std::uint32_t selectedCommander);
bool TierReached(const CommanderSetItemsBonuses& tier, std::int32_t worn);
// "{counter} {value}% {name}, ..." (bonus 60 counts seconds); `counter` is the tier's counter text.
std::string TierText(const CommanderSetItemsBonuses& tier, std::string counter,
                     const std::function<std::string(std::int32_t bonus)>& bonusName,
                     const std::string& secondsWord);

}  // namespace commander_item_rules
}  // namespace bluegray

/*
 * Turns item definitions, owned amounts and tap states into plain results: texts, flags, actions
 * and ordered lists. The functions keep no state between calls, so each answer depends on the
 * arguments and the objects they point to. EquipmentCandidates picks and sorts the pieces, then
 * passes them through EquipmentRows, which also serves lists that arrive already ordered. The two
 * selector builders mark each level as disabled or reachable and leave the choice of the one
 * switched on to a shared helper.
 */
#include "commanders/ui/commander_item_rules.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "foundation/format/number_format.hpp"
#include "model/config/commander_item_definitions.hpp"
#include "model/state/commander_owned_items.hpp"

namespace bluegray::commander_item_rules {
namespace {

// A piece without a definition gets 0, which places it after the Common pieces (1) when sorted.
std::int32_t ItemRulesRarity(const CommanderEquipmentItem& piece) {
    const EquipmentItem* definition = piece.GetItemDefinition();
    return definition != nullptr ? static_cast<std::int32_t>(definition->Rarity) : 0;
}

// A bonus value in its plain number form ("5", "2.5").
std::string ItemRulesPlainValue(float value) {
    return fmt::format("{}", value);
}

}  // namespace

// With 3 copies of 5 needed the text is a white 3 followed by " / 5", and there is no arrow; with
// 5 of 5 the number turns green and the arrow shows. At the top level `needed` is 0, so the " / "
// part is dropped, and the `needed > 0` test keeps the arrow off although 0 copies would be
// enough.
EquipmentCount EquipmentTileCount(const CommanderItem& definition, const CommanderOwnedItem& owned,
                                  bool toBeUnEquipped) {
    const bool belowTop = owned.CurrentLevel < definition.MaxLevel;
    const std::int32_t needed = belowTop ? definition.GetRequiredQuantity(owned.CurrentLevel) : 0;
    EquipmentCount count;
    count.badgeShown = !toBeUnEquipped;
    count.text =
        fmt::format("{}{}</color>{}", owned.ItemsOwned < needed ? "<color=#FFFFFF>" : "<color=#0CFF00>",
                    owned.ItemsOwned, belowTop ? fmt::format(" / {}", needed) : std::string());
    count.arrowShown = owned.ItemsOwned >= needed && needed > 0 && !toBeUnEquipped;
    return count;
}

std::string SupplyCountText(std::int32_t count) {
    return fmt::format("<color=#0CFF00>x{}</color>", count);
}

bool SupplyCountShown(std::int32_t count) {
    return count >= 1;
}

// The order of the checks sets which answer wins: a locked commander gives its toast even on a
// slot that is coming soon, and the kind of slot matters only once the slot itself is unlocked.
SlotAction SlotClick(bool commanderUnlocked, std::int32_t slotState, bool slotUnlocked, bool isSupplySlot,
                     bool hasNewSupplies) {
    if (!commanderUnlocked) return SlotAction::CommanderLocked;
    if (slotState == 2) return SlotAction::ComingSoon;
    if (!slotUnlocked) return SlotAction::AskForResearch;
    if (!isSupplySlot) return SlotAction::OpenEquipment;
    return hasNewSupplies ? SlotAction::OpenSupplies : SlotAction::HideTop;
}

// Without a draft only an empty place of a commander with no saved preset opens the list. With a
// draft in slot 1, a tap on an empty place of slot 2 gives the in-progress toast and a filled one
// does nothing; within slot 1 an editable place opens the list whether it is filled or not.
PresetSlotAction PresetSlotClick(bool filled, const PresetSlotContext& context) {
    if (!context.draftInProgress) {
        return !filled && !context.commanderHasPreset ? PresetSlotAction::OpenList : PresetSlotAction::None;
    }
    if (context.draftSlot != context.presetSlot)
        return filled ? PresetSlotAction::None : PresetSlotAction::InProgressToast;
    if (context.placeEditable) return PresetSlotAction::OpenList;
    return filled ? PresetSlotAction::MustResetToast : PresetSlotAction::None;
}

Pieces EquipmentRows(const Pieces& candidates, ItemsView view, std::uint32_t selectedCommander,
                     const std::map<std::int32_t, std::int32_t>* draft, std::int32_t slotId) {
    Pieces rows;
    for (const auto& piece : candidates) {
        if (!piece) continue;
        // Outside the preset view a piece in this very slot stays listed whoever wears it, and so
        // does one worn by another commander. With slot 2 open, a piece the selected commander
        // wears in slot 3 is dropped.
        const bool passes = view == ItemsView::Preset
                                ? !piece->ShouldHideAccessoryPreset(slotId, draft)
                                : piece->SlotId == slotId || !piece->IsEquippedOnCommander(selectedCommander);
        if (passes) rows.push_back(piece);
    }
    return rows;
}

Pieces EquipmentCandidates(const Pieces& owned, const std::vector<std::int32_t>& itemIds, ItemsView view,
                           std::uint32_t selectedCommander, const std::map<std::int32_t, std::int32_t>* draft,
                           std::int32_t slotId) {
    Pieces candidates;
    for (const auto& piece : owned) {
        if (piece && std::find(itemIds.begin(), itemIds.end(), piece->ItemId) != itemIds.end())
            candidates.push_back(piece);
    }
    // The preset view without a draft falls back to what the selected commander wears, so the null
    // draft is not consulted for the order.
    const bool onDraft = view == ItemsView::Preset && draft != nullptr;
    const auto worn = [&](const CommanderEquipmentItem& piece) {
        return onDraft ? CommanderEquipmentItem::IsEquippedOnPreset(draft, piece.ItemId)
                       : piece.IsEquippedOnCommander(selectedCommander);
    };
    // Being worn outranks rarity: a worn Common (1) comes before an unworn Legendary (4). The sort
    // has to be stable, or pieces equal in both would lose their owned order.
    std::stable_sort(candidates.begin(), candidates.end(), [&](const auto& a, const auto& b) {
        const bool wornA = worn(*a);
        const bool wornB = worn(*b);
        if (wornA != wornB) return wornA;
        return ItemRulesRarity(*a) > ItemRulesRarity(*b);
    });
    return EquipmentRows(candidates, view, selectedCommander, draft, slotId);
}

Stacks SupplyRows(const Stacks& owned, const Stacks& listed, std::int32_t slotId,
                  std::uint32_t selectedCommander) {
    Stacks rows;
    // Stops at the first match, so at most one stack is put at the head. The second loop skips the
    // selected commander's stacks, which keeps that one from being listed twice.
    for (const auto& stack : owned) {
        if (stack && stack->SlotId == slotId && stack->CommanderId == selectedCommander) {
            rows.push_back(stack);
            break;
        }
    }
    for (const auto& stack : listed) {
        if (stack && stack->CommanderId != selectedCommander && !stack->IsEquipped) rows.push_back(stack);
    }
    return rows;
}

std::int32_t TopLevel(const CommanderItem& definition) {
    return definition.MaxLevel > 0 ? definition.MaxLevel : CommanderOwnedItem::kMaxLevel;
}

namespace {

// From the last selector down, the first reachable one; else the next level unless at the top.
void ItemRulesSwitchOn(Selectors& selectors, std::int32_t currentLevel, std::int32_t topLevel) {
    // The index is unsigned and is lowered inside the test, so the body sees size - 1 down to 0
    // and an empty list is passed over.
    for (std::size_t i = selectors.items.size(); i-- > 0;) {
        if (selectors.items[i].reachable) {
            selectors.on = static_cast<std::int32_t>(i);
            return;
        }
    }
    // Selector i stands for level i + 2, so the next level has index currentLevel - 1: at level 3
    // that is index 2, for level 4. A level of 0 gives -1 and leaves `on` unset.
    const std::int32_t next = currentLevel - 1;
    if (currentLevel < topLevel && next >= 0 && next < static_cast<std::int32_t>(selectors.items.size()))
        selectors.on = next;
}

}  // namespace

Selectors EquipmentSelectors(const CommanderItem& definition, std::int32_t currentLevel,
                             std::int32_t copiesOwned, std::size_t count) {
    const std::int32_t top = TopLevel(definition);
    Selectors selectors;
    for (std::size_t i = 0; i < count; ++i) {
        const auto index = static_cast<std::int32_t>(i);
        Selector selector;
        // At level 3 the indices 0 and 1 (levels 2 and 3) count as reached. With a top level of 5,
        // index 4 would be level 6 and is disabled as well.
        const bool reached = index < currentLevel - 1;
        if (reached || index + 2 > top) {
            selector.disabled = true;
        } else {
            // index + 1 is the level just below the selector's own, as in EquipmentTileCount,
            // where the current level gives the copies for the next one.
            selector.reachable =
                copiesOwned >= definition.GetRequiredQuantityDynamic(index + 1, currentLevel);
        }
        selectors.items.push_back(selector);
    }
    ItemRulesSwitchOn(selectors, currentLevel, top);
    return selectors;
}

// Reachability comes from the stock in `owned`, asked for one item of the level; `currentLevel`
// matters only when no selector is reachable and the next level is switched on instead.
Selectors SupplySelectors(const SupplyItem& definition, std::int32_t currentLevel,
                          const supply_craft_plan::OwnedAtLevel& owned, std::size_t count) {
    const std::int32_t top = TopLevel(definition);
    Selectors selectors;
    for (std::size_t i = 0; i < count; ++i) {
        const auto level = static_cast<std::int32_t>(i) + 2;
        Selector selector;
        if (level > top) {
            selector.disabled = true;
        } else {
            selector.reachable = supply_craft_plan::CanUpgradeToLevel(definition, level, 1, owned);
        }
        selectors.items.push_back(selector);
    }
    ItemRulesSwitchOn(selectors, currentLevel, top);
    return selectors;
}

std::int32_t InstantPrice(const CommanderItem& definition, std::int32_t selectedLevel,
                          const std::function<std::int32_t(std::int32_t seconds)>& goldForSeconds) {
    // A level without an entry and an empty price function give 0 too, the same answer as a level
    // with no upgrade time.
    const CommanderItemLevel* target = definition.LevelEntry(selectedLevel);
    if (target == nullptr || target->UpgradeTime < 1 || !goldForSeconds) return 0;
    return goldForSeconds(target->UpgradeTime);
}

std::string CopiesText(std::int32_t owned, std::int32_t needed, bool topLevel) {
    if (topLevel) return fmt::format("{}</color>", owned);
    return fmt::format("{}{}</color> / {}", owned < needed ? "<color=#E5001A>" : "<color=#378300>", owned,
                       needed);
}

std::string SilverText(std::int64_t silver, std::int64_t cost, bool topLevel) {
    // The colour compares the exact amounts, not the shortened texts, so two numbers that print
    // alike can still show red.
    if (topLevel) return fmt::format("{}</color>", Utils::FormatNumberKilo(silver));
    return fmt::format("{}{}</color> / {}", silver < cost ? "<color=#E5001A>" : "<color=#378300>",
                       Utils::FormatNumberKilo(silver), Utils::FormatNumberKilo(cost));
}

SetPieceStatus PieceStatus(const CommanderEquipmentItem* piece, std::uint32_t selectedCommander) {
    if (piece == nullptr) return SetPieceStatus::NotOwned;
    // Tested before the comparison, so a free piece stays Free even when `selectedCommander` is 0.
    if (piece->CommanderId == 0) return SetPieceStatus::Free;
    return piece->CommanderId == selectedCommander ? SetPieceStatus::WornHere : SetPieceStatus::WornElsewhere;
}

bool TierReached(const CommanderSetItemsBonuses& tier, std::int32_t worn) {
    return tier.ItemsCount == worn;
}

std::string TierText(const CommanderSetItemsBonuses& tier, std::string counter,
                     const std::function<std::string(std::int32_t bonus)>& bonusName,
                     const std::string& secondsWord) {
    // Counts the entries still to come, so a comma follows each one but the last. A tier without
    // bonuses returns `counter` unchanged.
    std::size_t left = tier.Bonuses.size();
    for (const auto& [bonus, value] : tier.Bonuses) {
        counter += fmt::format(" {}", ItemRulesPlainValue(value));
        counter += bonus == 60 ? fmt::format(" {} ", secondsWord) : std::string("% ");
        counter += bonusName ? bonusName(bonus) : std::string();
        if (--left > 0) counter += ", ";
    }
    return counter;
}

}  // namespace bluegray::commander_item_rules

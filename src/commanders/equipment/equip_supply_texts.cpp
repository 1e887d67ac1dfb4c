/*
 * Answers one question for the equip-supply popup: which stacks are involved and which words and
 * times to show. Describe finds both stacks by scanning the game's supply list, works out their
 * times from the item definition and the finish time, and lets the match between the two stacks
 * pick the wording. The stacks it returns are the list's own shared records, not copies, and
 * nothing here changes them.
 */
#include "commanders/equipment/equip_supply_texts.hpp"

#include "commanders/equipment/supply_state.hpp"
#include "foundation/format/duration_format.hpp"
#include "foundation/text/string_helpers.hpp"
#include "model/config/commander_item_definitions.hpp"
#include "model/state/commander_owned_items.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"

namespace bluegray::equip_supply_texts {
namespace {

using SupplyRecord = std::shared_ptr<CommanderSupplyItem>;

// The stack of that supply and level in no slot: a started one first.
SupplyRecord StackToPut(const CommanderSupplyItem& chosen) {
    SupplyRecord unstarted;
    for (const auto& record : Game::Instance().CommanderSupplyItems) {
        if (!record || record->ItemId != chosen.ItemId || record->CurrentLevel != chosen.CurrentLevel ||
            record->SlotId != 0)
            continue;
        // A started stack ends the search at once, while an unstarted one is only remembered, so a
        // started stack later in the list still wins.
        if (record->FinishAt > 0) return record;
        if (!unstarted) unstarted = record;
    }
    return unstarted;
}

SupplyRecord StackInSlot(std::int32_t slotId, std::uint32_t commanderId) {
    for (const auto& record : Game::Instance().CommanderSupplyItems) {
        if (record && record->SlotId == slotId && record->CommanderId == commanderId) return record;
    }
    return nullptr;
}

double RealTime(const CommanderSupplyItem& stack, float bonus) {
    const SupplyItem* definition = stack.GetItemDefinition();
    // Levels count from 1 and the definition's times from 0, so a level 3 stack asks for index 2.
    // Without a definition the time is 0.
    return definition ? definition->GetRealTimeForLevel(stack.CurrentLevel - 1, bonus) : 0.0;
}

double TimeLeft(const CommanderSupplyItem& stack) {
    return static_cast<double>(supply_state::RemainingTime(stack.FinishAt));
}

std::string TermWith(const char* key, const char* placeholder, const std::string& value) {
    return Utils::ReplaceAll(texts::Term(key), placeholder, value);
}

}  // namespace

Confirmation Describe(const CommanderSupplyItem& chosen, std::int32_t slotId, std::uint32_t commanderId,
                      float activeTimeBonus) {
    Confirmation c;
    const SupplyItem* definition = chosen.GetItemDefinition();
    c.Title = definition ? definition->GetName() : std::string();
    c.ToPut = StackToPut(chosen);
    c.InSlot = StackInSlot(slotId, commanderId);
    // With no loose stack to put, the times and the comparison fall back to the row's own stack,
    // so the texts can still be built.
    const CommanderSupplyItem& toPut = c.ToPut ? *c.ToPut : chosen;
    const double realTime = RealTime(toPut, activeTimeBonus);
    if (c.InSlot && c.InSlot->ItemId == toPut.ItemId && c.InSlot->CurrentLevel == toPut.CurrentLevel) {
        c.FirstText = texts::Term("EquipSupplyPopupIdenticalText1");
        // The same supply and level adds up: a full time of 3600 with 600 left in the slot shows
        // 4200.
        c.SecondText = TermWith("EquipSupplyPopupIdenticalText2", "{SUM_REAL_TIME}",
                                Utils::FormatTime(realTime + TimeLeft(*c.InSlot)));
    } else if (c.InSlot) {
        std::string first = texts::Term("EquipSupplyPopupOtherItemText1");
        first = Utils::ReplaceAll(first, "{ITEM_NAME}",
                                  texts::Term("SupplyItem" + std::to_string(c.InSlot->ItemId)));
        first = Utils::ReplaceAll(first, "{ITEM_LEVEL}", std::to_string(c.InSlot->CurrentLevel));
        c.FirstText = Utils::ReplaceAll(first, "{REMAINING_TIME}", Utils::FormatTime(TimeLeft(*c.InSlot)));
        // A stack already started offers only what is left of its time; an unstarted one offers
        // its full time with the bonus.
        const double put = toPut.FinishAt >= 1 ? TimeLeft(toPut) : realTime;
        c.SecondText = TermWith("EquipSupplyPopupOtherItemText2", "{REAL_TIME}", Utils::FormatTime(put));
    } else {
        c.FirstText = TermWith("EquipSupplyPopupNormalText1", "{REAL_TIME}",
                               "<color=#298300>" + Utils::FormatTime(realTime) + "</color>");
        c.SecondText = texts::Term("EquipSupplyPopupNormalText2");
    }
    return c;
}

}  // namespace bluegray::equip_supply_texts

// What the equip-supply confirmation says and does: the stack that goes into the slot (a started
// one lying in no slot before an unstarted one of the same supply and level), the stack the slot of
// the selected commander holds now, and the title and two texts for the three cases (the same
// supply and level again, another supply in the slot, an empty slot). Pure apart from the model's
// supply list and the term lookup. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace bluegray {

class CommanderSupplyItem;

namespace equip_supply_texts {

struct Confirmation {
    std::shared_ptr<CommanderSupplyItem> ToPut;   // none when the player holds no such stack
    std::shared_ptr<CommanderSupplyItem> InSlot;  // none for an empty slot
    std::string Title;
    std::string FirstText;
    std::string SecondText;
};

// `chosen` is the stack a list row showed; `activeTimeBonus` the player's supplies active-time bonus
// as a fraction (the percentage divided by 100).
Confirmation Describe(const CommanderSupplyItem& chosen, std::int32_t slotId, std::uint32_t commanderId,
                      float activeTimeBonus);

}  // namespace equip_supply_texts
}  // namespace bluegray

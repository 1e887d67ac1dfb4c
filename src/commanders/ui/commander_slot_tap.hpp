// What a tap on one of a commander's item slots does, for every cell that shows a slot (the item
// tile in its slot mode and the slot cell of its own): a commander the player does not own says
// so, a slot the game does not open yet says it comes soon, a slot its research has not opened
// asks whether to go to the university's research of it, an open slot opens the commander items
// window on its equipment or its supplies. Main thread only.
#pragma once

namespace bluegray {

class Commander;
class CommanderExtraItemSlot;

namespace commander_slot_tap {

void OnSlotTapped(const Commander& commander, CommanderExtraItemSlot& slot);

}  // namespace commander_slot_tap
}  // namespace bluegray

// The last check before the map moves the city with a teleport item: a jump into another real
// kingdom while a beginner teleport is still available would take away every resource above the
// kingdom-jump limit, so the player is asked first. The map's move-city action picks the item and
// calls ConfirmLimitTeleport; the teleport itself is the map's (ItemMapPort::StartTeleport).
//
// Points of attention:
// - Only an amount above the limit counts: exactly the limit asks nothing.
// - The confirmation's OK never buys: it starts the teleport with the item as owned.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/loop/routine.hpp"

namespace bluegray {

class Item;

class TeleportConfirmation {
  public:
    // Any of stone, wood, iron, food and silver holds more than the kingdom-jump limit, the
    // destination's real kingdom is not the player's own, and the player owns a beginner teleport
    // that is still available.
    static bool LosesResourcesAboveLimit(std::int32_t ownRealKingdom, std::int32_t destinationRealKingdom);
    // Asks first when LosesResourcesAboveLimit; otherwise starts the teleport at once.
    static void ConfirmLimitTeleport(std::int32_t ownRealKingdom, std::int32_t destinationRealKingdom,
                                     std::shared_ptr<Item> item, bool buyAndUse);
    // Opens the question at the end of the frame, a tenth of a second later; returns at once.
    static void ShowLimitResourcesConfirmationPopup(std::shared_ptr<Item> itemTeleport);

  private:
    static Routine IShowLimitResourcesConfirmationPopup(std::shared_ptr<Item> itemTeleport);
};

}  // namespace bluegray

// Moving the player's castle to the tile tapped last on the kingdom map: the request that spends (or
// buys and spends) a teleport item, and what the client does with the reply. The pre-checks and
// confirmations that choose the item run first, in the marches; the items' confirmation ends here
// (ItemMapPort::StartTeleport).
//
// Points of attention:
// - Only code 200 is a move: the shield is dropped, the view centred, the landmarks, tints, chat and
//   HUD follow only then. A 500 is explained by its "errorMessage"; any other code (0 included, a
//   connection replaced before the reply) says the action was not completed.
// - After a change of kingdom the four landmark slots are emptied before the new kingdom's landmarks
//   are copied in, at most four of them: nothing of the old kingdom stays behind.
// - The interface stays blocked from the request to the reply, so a second teleport cannot start.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/state/grid_vector.hpp"
#include "platform/json/json.hpp"
#include "platform/loop/routine.hpp"

namespace bluegray {

class Game;
class Item;

namespace map_teleport {

inline constexpr const char* kUseItemRoute = "city.cityHandler.useItem";
inline constexpr const char* kTeleportBlockSource = "Teleport";

// {"id", "destination": {"x", "y"} as whole numbers written as text, "spendGold": true only when
// the item is bought on the spot}.
JsonObject UseItemTeleportBody(const std::string& itemId, GridVector target, bool getAndUse);

// What a refused teleport shows: a toast, or a general popup (title and text are term keys).
struct Notice {
    enum class Kind { Toast, Popup };
    Kind kind = Kind::Popup;
    std::string title;
    std::string text;
    bool operator==(const Notice&) const = default;
};
// The player's situation that decides the ongoing-marches text.
struct RefusalContext {
    bool inSuperKingdomOrKvK = false;  // the castle stands in the super kingdom, or its kingdom is in a KvK
    bool hasTeleportBuff = false;      // an event buff allows teleporting with marches out
};
// The notices of a reply that is not a success; none for 200.
std::vector<Notice> DescribeRefusal(std::int32_t code, const JsonNode& message,
                                    const RefusalContext& context);

// After a move to another kingdom: the four current-kingdom landmark slots emptied, then filled
// from the game's landmark table for `newRealKingdom` (at most four, in order). Nothing changes
// when the table has no entry for it.
void CopyKingdomLandmarks(Game& game, std::int32_t newRealKingdom);

// GameManager::StartTeleport: checks the gold of a purchase, then sends the teleport to the tile
// tapped last and closes every modal. Without an item (and no purchase) only the modals close.
void StartTeleport(std::shared_ptr<Item> item, bool buyAndUse);
Routine ITeleport(GridVector target, std::shared_ptr<Item> item, bool buyAndUse);

}  // namespace map_teleport
}  // namespace bluegray

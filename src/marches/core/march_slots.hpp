// The two rules that decide whether a march may start at all: the player's march slots (the active
// march capacity of the castle, research and VIP, and the slots left beside the marches out) and
// the attack level limit between castles.
//
// Points of attention:
// - The slots left can be negative (more marches out than the capacity after a castle or VIP
//   change): callers test "below 1", never "equal to 0".
// - The capacity routine waits for the castle on city tile 0; before it the capacity stays.
// Main thread only.
#pragma once

#include <cstdint>
#include <optional>

#include "model/state/neighbour_records.hpp"
#include "platform/loop/routine.hpp"

namespace bluegray {

class Game;

namespace march_slots {

// Research Combat_MarchSlot's slots, the castle table's capacity of the castle's level, and while
// VIP is active the march slots of every VIP level up to the player's; none without the castle on
// tile 0.
std::optional<std::int32_t> ComputeMarchesCapacity(const Game& game);
// Game::UpdateMarchesCapacity: starts IUpdateMarchesCapacity on the controller's routine host.
void UpdateMarchesCapacity(Game& game);
// Waits for the castle, stores the capacity in the model and tells the march button.
Routine IUpdateMarchesCapacity(Game& game);

// The level of the first castle on the city's tiles in tile order; 0 without one.
std::int32_t CastleLevel(const Game& game);
// The target castle is within 10 levels of the player's castle (both ends included); a refusal is
// logged as the metric "AttackLimit" {"userLevel", "targetLevel", "marchType"}.
bool CanAttackTargetBasedOnLevelLimit(const Game& game, std::int32_t targetLevel, March::Type marchType);
// The type's member name ("Attack", "RallyStart"); its number for a value outside the enumeration.
std::string MarchTypeName(March::Type type);

// What the slots are worked out from.
struct SlotCounts {
    std::int32_t marchesWithoutRally = 0;  // own marches other than RallyJoin and Rally
    std::int32_t allMarches = 0;           // every own march, RallyJoin and Rally included
    std::int32_t gatherings = 0;
    std::int32_t reinforcementsSent = 0;
    std::int32_t offensiveRalliesInvolved = 0;  // the player's offensive rallies that count as a march
    std::int32_t capacity = 0;                  // Game::m_ActiveMarchesCapacity
    bool multipleHeroesEnabled = false;
    std::int32_t unlockedCommanders = 0;
    std::int32_t availableCommanders = 0;  // owned and resting
};
std::int32_t NrOfActiveMarches(const SlotCounts& counts);
// Any own march (rally joins and rallies included), gathering, reinforcement sent or counted rally.
bool HasActiveMarches(const SlotCounts& counts);
// The offensive rallies of the game model that count as one of the player's marches (the player
// leads or joined them): Rally::CountsAsMarch.
std::int32_t OffensiveRalliesInvolved(const Game& game);
// The capacity, no more than the owned commanders while several commanders are enabled.
std::int32_t MyActiveMarchesCapacity(const SlotCounts& counts);
// min(capacity - marches out, commanders free); may be negative.
std::int32_t NrOfAvailableMarchesLeft(const SlotCounts& counts);

// The counts of the running game: the controller's lists, the model and the commanders.
SlotCounts CurrentSlotCounts();
std::int32_t NrOfAvailableMarchesLeft();
bool HasActiveMarches();
// MarchManager::CheckMarchMenuButton: the HUD's march button counts the marches out, except while
// the game tutorial runs.
void CheckMarchMenuButton();

}  // namespace march_slots
}  // namespace bluegray

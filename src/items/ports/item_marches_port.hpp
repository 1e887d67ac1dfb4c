// What the items ask of the marches: whether the player has marches or rallies under way (a peace
// shield, the speed-up window's activity and a random teleport depend on it), whether the player is
// a king, and the incoming marches a new shield turns away. Provided by the marches subsystem;
// without it the player has no march, no rally and no crown, and nothing is coming in. Main thread
// only.
#pragma once

#include <cstddef>
#include <cstdint>

namespace bluegray {

class ItemMarchesPort {
  public:
    virtual ~ItemMarchesPort() = default;

    // The player's own marches that forbid a shield: marches of types Attack, Scout, ScoutReturn,
    // ReturningAttack, Reinforce and ReturningReinforce; offensive rallies not against a fort that
    // count as marches; every reinforcement sent; rallies being started, not against a fort, that
    // count as marches.
    virtual std::int32_t MarchesForbiddingShield() const { return 0; }
    // The player's marches out (the controller's list of the player's marches).
    virtual std::size_t PlayerMarchesCount() const { return 0; }
    virtual bool IsSuperKingdomKing() const { return false; }
    virtual bool IsKing() const { return false; }
    // Removes the incoming marches of type Attack or Scout; answers how many incoming marches remain.
    virtual std::size_t RemoveIncomingAttacksAndScouts() { return 0; }
    // Defensive rallies are known and aim at the player.
    virtual bool DefensiveRalliesOnUser() const { return false; }
};

}  // namespace bluegray

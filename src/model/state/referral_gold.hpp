// The gold a referral earns, from the configuration's referral rewards by castle level
// (Game::ReferralRewards): the invitation reports and the referral screens read it.
// Main thread only.
#pragma once

#include <cstdint>
#include <vector>

namespace bluegray {

class Game;

// The "gold" of the reward entry of that castle level or, without one, of the nearest level; of two
// equally near levels the one the configuration lists first (see SetReferralRewardOrder). 0 without
// an entry or when the entry has no gold that reads.
std::uint32_t GetReferalGoldForLevel(const Game& game, std::int32_t castleLevel);

// The reward table's levels in the order the configuration lists them: the loader records it beside
// Game::ReferralRewards, whose map keeps no order. A level of the table missing here ranks after
// those listed, the lower level first (so a table set without an order ties to the lower level).
void SetReferralRewardOrder(std::vector<std::uint32_t> levels);

}  // namespace bluegray

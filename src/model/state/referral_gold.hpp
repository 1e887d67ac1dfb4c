// The gold a referral earns, from the configuration's referral rewards by castle level
// (Game::ReferralRewards): the invitation reports and the referral screens read it.
// Main thread only.
#pragma once

#include <cstdint>

namespace bluegray {

class Game;

// The "gold" of the reward entry of that castle level or, without one, of the nearest level (the
// lower of two equally near); 0 without an entry or when the entry has no gold that reads.
std::uint32_t GetReferalGoldForLevel(const Game& game, std::int32_t castleLevel);

}  // namespace bluegray

// The rate-the-app prompt's rules: which prompt version a trigger gets (the configured version, or
// the dynamic table by the account's age in days), the trigger's text in the answer's metric, and
// the gift of 500 gold promised by some versions. Pure functions of the game model; main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "model/state/game.hpp"

namespace bluegray::services {

using RateMyAppVersion = decltype(Game::RateMyAppVersion);
enum class RateMyAppTrigger : std::int32_t {
    MoreMenu = 0,
    CastleLevel = 1,
    ReadFirstMonsterLevel = 2,
    ReadFirstEventPrize = 3
};
enum class RateMyAppOption : std::int32_t { YES = 0, NO = 1, LATER = 2 };

inline constexpr std::int32_t kRateAppGiftGold = 500;
inline constexpr const char* kRateAppRewardSetting = "playerCanCollectRateAppReward";

// GameManager::GetRateMyAppVersion with the account's age in whole days.
RateMyAppVersion GetRateMyAppVersion(const Game& game, RateMyAppTrigger trigger, std::int32_t level,
                                     std::int64_t accountDays);
// The account's age in whole days by the server-corrected clock (0 without a player).
std::int64_t AccountDays(const Game& game);
// "MoreMenu", "CastleLevel3", ...
std::string TriggerText(RateMyAppTrigger trigger, std::int32_t level);
std::string OptionName(RateMyAppOption option);
// A trigger by its name ("CastleLevel"); MoreMenu for anything else.
RateMyAppTrigger TriggerNamed(const std::string& name);

bool IsInAppVersion(RateMyAppVersion version);
bool IsButtonVersion(RateMyAppVersion version);
// The versions that promise the gift (the thank-you modal comes back for them).
bool IsGiftVersion(RateMyAppVersion version);

}  // namespace bluegray::services

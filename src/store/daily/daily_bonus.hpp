// The daily login reward: the day's reward from the list the server sent, the panel's description,
// the collection request (plain, or after a rewarded video with "videoAd") and what its reply does.
// The server keeps the streak and decides the reward; the item reaches the inventory by its push.
// Main thread only.
//
// Points of attention:
// - Only code 200 collects: the model's available flag is cleared then, never on another code.
// - The list takes each day once (the first entry of a day wins).
#pragma once

#include <cstdint>
#include <optional>

#include "core/net/response.hpp"
#include "platform/json/json.hpp"
#include "platform/loop/task.hpp"

namespace bluegray::store {

class DailyBonus {
  public:
    static constexpr const char* kCollectRoute = "city.cityHandler.collectDailyBonus";

    // {"videoAd": true} only for a video's collection, and so on; {} without flags.
    static JsonObject Body(bool videoAd, bool facebookLike, bool autoClose);
    // The item id of the entry whose "day" is today's reward day; none when the list lacks it.
    static std::optional<std::int32_t> TodaysItem(const JsonArray& rewards, std::int32_t rewardDay);
    // "DailyRewardsInfoText" when the list's first day is today's, else "DailyRewardsDaysInARow"
    // with the days in a row, a space and "Days".
    static std::string Description(const JsonArray& rewards, std::int32_t rewardDay, std::int32_t daysInARow);
    static Task<Response> CollectDailyReward(bool videoAd);
    // The collection as the panel plays it: true on 200 (the available flag then cleared); else the
    // "ActionNotCompleted" popup.
    static Task<bool> CollectDailyBonus(bool videoAd);
    static bool ApplyReply(std::int32_t code);
};

}  // namespace bluegray::store

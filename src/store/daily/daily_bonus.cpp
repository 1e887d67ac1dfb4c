/*
 * Reads the reward list for the panel and carries out the collection. CollectDailyBonus sends the
 * request through CollectDailyReward and hands the code to ApplyReply, which alone changes the
 * model or shows the popup. The list functions keep no state and work on the rewards passed in.
 */
#include "store/daily/daily_bonus.hpp"

#include <exception>
#include <string>

#include "core/net/request_manager.hpp"
#include "foundation/text/string_helpers.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"
#include "store/model/store_json.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"

namespace bluegray::store {
namespace {

// An entry without "day" gives none, which equals no reward day, so the callers pass over it.
std::optional<std::int32_t> DayOf(const JsonNode& entry) {
    const JsonNode* day = PackMember(entry, "day");
    if (day == nullptr) return std::nullopt;
    return PackInt(day, "day");
}

}  // namespace

JsonObject DailyBonus::Body(bool videoAd, bool facebookLike, bool autoClose) {
    JsonObject body;
    if (videoAd) body["videoAd"] = true;
    if (facebookLike) body["facebookLike"] = true;
    if (autoClose) body["autoClose"] = true;
    return body;
}

std::optional<std::int32_t> DailyBonus::TodaysItem(const JsonArray& rewards, std::int32_t rewardDay) {
    for (const JsonNode& entry : rewards) {
        if (DayOf(entry) != rewardDay) continue;
        const JsonNode* item = PackMember(entry, "itemId");
        // The first entry of the day ends the search even when it has no "itemId"; a later entry
        // for the same day is not tried.
        return item != nullptr ? std::optional<std::int32_t>(PackInt(item, "itemId")) : std::nullopt;
    }
    return std::nullopt;
}

std::string DailyBonus::Description(const JsonArray& rewards, std::int32_t rewardDay,
                                    std::int32_t daysInARow) {
    if (!rewards.empty() && DayOf(rewards.front()) == rewardDay) return texts::Term("DailyRewardsInfoText");
    // With 3 days in a row, "{DAYS}" becomes "3 ", followed by the translated "Days". An empty
    // list also ends up here.
    return Utils::ReplaceAll(texts::Term("DailyRewardsDaysInARow"), "{DAYS}",
                             std::to_string(daysInARow) + " " + texts::Term("Days"));
}

Task<Response> DailyBonus::CollectDailyReward(bool videoAd) {
    return RequestManager::Instance().Request(kCollectRoute, Body(videoAd, false, false));
}

bool DailyBonus::ApplyReply(std::int32_t code) {
    if (code != Response::OK) {
        UIWindowGeneralPopup::ShowGeneral({}, {}, texts::Term("ActionNotCompleted"),
                                          texts::Term("PleaseTryAgainLater"));
        return false;
    }
    Game::Instance().m_IsDailyBonusAvailable = false;
    return true;
}

Task<bool> DailyBonus::CollectDailyBonus(bool videoAd) {
    // Zero is not the OK code, so a request that throws leaves it in place and ApplyReply takes
    // the same path as for a refused collection: popup, flag untouched, false.
    std::int32_t code = 0;
    try {
        code = (co_await CollectDailyReward(videoAd)).Code();
    } catch (const std::exception& e) {
        log::Warn("[DailyBonus] the collection failed: {}", e.what());
    }
    co_return ApplyReply(code);
}

}  // namespace bluegray::store

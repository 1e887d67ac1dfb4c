// The conversion path: the configured offer steps ("conversionPath" of the configuration, numbered
// from 1) and the player's current step kept in step with the server (the post-init data's
// "conversionPath" and the push "onRefreshConversionPath"), with the rules the store's conversion
// section shows them by: whether the step can be claimed, the task counter, the reward title and
// description terms by step and side, and the tab a recharge leads to. Main thread only.
//
// Points of attention:
// - The current step's Amount is the player's progress; the configured step of the same number
//   holds the target and the rewards shown. A step the configuration lacks is never claimable.
// - "completed" is a byte: only 1 completes the path.
// - A step type is read by upper-casing its first letter and matching an enumerator exactly
//   ("purchase" is Purchase, "PURCHASE" none).
// - The claim counts on code 200 only in its metric; the next step, the animation and the toast
//   come with the server's push.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/text/player_side.hpp"
#include "model/config/config_tables.hpp"
#include "model/state/conversion_path_step.hpp"
#include "model/state/store_records.hpp"
#include "platform/json/json.hpp"

namespace bluegray::store {

class ConversionPath {
  public:
    static constexpr const char* kPushRoute = "onRefreshConversionPath";

    static ConversionPathStepType TypeOf(const std::string& text);
    // The player's current step from the server's object ("step", "completed" besides the rest).
    static CurrentConversionPathStep ReadCurrent(const JsonNode& node);

    // The configured step of that number, or none.
    static std::optional<ConversionPathStepRecord> Configured(std::uint8_t step);
    // The player's current step (Game::CurrentConversionPathStep), or none before the server sent
    // one.
    static std::shared_ptr<const CurrentConversionPathStep> Current();
    static void SetCurrent(std::shared_ptr<CurrentConversionPathStep> step);
    // A current step exists and is not completed (the store's conversion tab shows).
    static bool IsActive();

    // The progress has reached the configured step's target.
    static bool IsClaimable(const ConversionPathStepRecord& current,
                            const std::optional<ConversionPathStepRecord>& configured);
    // The gold still to recharge: target minus progress, at least 0.
    static std::int32_t RemainingGold(const ConversionPathStepRecord& current,
                                      const ConversionPathStepRecord& configured);
    // The task counter's text ("ConversionPathCounterAnyPurchase", or the gold still to recharge).
    static std::string TaskTitle(const ConversionPathStepRecord& current,
                                 const ConversionPathStepRecord& configured);
    // "North" or "South" for steps 1 and 4, else empty.
    static std::string SideSuffix(std::uint8_t step, PlayerSide side);
    static std::string RewardTitleTerm(std::uint8_t step, PlayerSide side);
    static std::string DescriptionTerm(std::uint8_t step, PlayerSide side);
    // The reward title: the term's text with "{GOLD_REWARD}" the configured gold value.
    static std::string RewardTitle(std::uint8_t step, PlayerSide side, std::int32_t goldValue);

    // The tab a recharge switches the store to: Featured, else Promos, else Daily Deals; none when
    // none of them is on offer.
    static std::optional<StoreTab> RechargeTab(bool featured, bool smartPromos, bool dailyDeals);

    // The login reader of the post-init "conversionPath", and the push handler.
    static void ReadLogin(const JsonNode& node);
    static void OnRefreshConversionPath(const JsonNode& body);
    // The toast of collected rewards, 1.5 s after a step was claimed or the path completed.
    static void ShowNotification();
    static void Reset();
};

}  // namespace bluegray::store

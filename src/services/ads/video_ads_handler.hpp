// Rewarded videos for the speed-up of a running timer and for the daily reward: the video of
// placement "SpeedUp" + the timer's video-ad type (or "DailyReward") is shown only when one is ready,
// and the reward is claimed (from the game server, or by the daily rewards panel) only when the ad
// network reports the video watched to the end. The not-responding
// watchdog runs while a video plays (when the remote flag allows it). Owned by the services'
// module. Main thread only.
//
// Points of attention:
// - No video ready, a closed video or a failed one claim nothing: a reward is never taken for a
//   video that was not watched.
// - A second reward report within 1.5 s of the last collection is dropped.
// - Only the placement this handler showed is claimed; the events' own videos report on the same
//   network and are theirs.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "items/ports/item_ads_port.hpp"
#include "platform/clock/clock.hpp"
#include "platform/reactive/subscription.hpp"

namespace bluegray::services {

class VideoAdsHandler final : public ItemAdsPort {
  public:
    enum class AdType { DailyReward = 0, SpeedUp = 1, Event = 2 };
    static constexpr double DebounceSeconds = 1.5;
    static constexpr const char* RewardRoute = "city.cityHandler.rewardVideoAdd";

    struct Hooks {
        // The claim of a watched speed-up video ("city.cityHandler.rewardVideoAdd").
        std::function<void(const std::string& speedUpType)> claimSpeedUp;
        // The attribution's scored action "videoAd".
        std::function<void()> trackVideoAd;
        // The remote flag "ANRSupervisorEnabled".
        std::function<bool()> watchdogEnabled;
        // The device's UTC now (tests set it).
        std::function<Clock::TimePoint()> now;
    };

    explicit VideoAdsHandler(Hooks hooks);
    ~VideoAdsHandler() override;

    void ShowSpeedUpAd(const std::string& videoAdType);
    // The daily reward's video; `collect` claims the reward once the video was watched. False when
    // no video is ready (nothing is shown, nothing will be claimed).
    bool ShowDailyRewardAd(std::function<void()> collect);
    // The network's report that a video was watched to the end.
    void OnRewarded(const std::string& placement);
    void CollectVideoAdReward();

    // ItemAdsPort
    bool CanShowVideoAd() const override;
    void ShowSpeedUpVideoAd(const std::shared_ptr<QueueTimer>& timer) override;

  private:
    // Shows the video of `placement` when one is ready (the watchdog running while it plays); false
    // when none is.
    bool ShowVideo(std::string placement);

    Hooks hooks_;
    AdType _videoAdType = AdType::SpeedUp;
    std::string _speedUpTimerType;
    std::function<void()> collectDaily_;
    std::string pendingPlacement_;
    Clock::TimePoint _adRunTime{};
    bool collected_ = false;
    Subscription rewarded_;
};

}  // namespace bluegray::services

// Rewarded videos for the speed-up of a running timer, for the daily reward and for events (the
// piggy bank's shake, a chain promotion's link): the video of placement "SpeedUp" + the timer's
// video-ad type, "DailyReward" or "Event" + the event's type is shown only when one is ready, and
// the reward is claimed (from the game server, by the daily rewards panel, or by the events) only
// when the ad network reports the video watched to the end. The not-responding watchdog runs while
// a video plays (when the remote flag allows it). The ad network starts once per process: after the
// first login has a player and the platform store's product list arrived, and three seconds more,
// it gets the player's numeric id and the build's application key for rewarded videos only. Owned
// by the services' module. Main thread only.
//
// Points of attention:
// - No video ready, a closed video or a failed one claim nothing: a reward is never taken for a
//   video that was not watched.
// - A second reward report within 1.5 s of the last collection is dropped.
// - Only a report for the placement shown last is a reward: one for any other placement claims
//   nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "items/ports/item_ads_port.hpp"
#include "platform/clock/clock.hpp"
#include "platform/loop/routine.hpp"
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
        // The claim of a watched event video, by the events.
        std::function<void(std::int32_t eventId, const std::string& eventType)> claimEvent;
        // The attribution's scored action "videoAd".
        std::function<void()> trackVideoAd;
        // The remote flag "ANRSupervisorEnabled".
        std::function<bool()> watchdogEnabled;
        // The device's UTC now (tests set it).
        std::function<Clock::TimePoint()> now;
        // The network's start waits for these: the player's numeric id (none before the login), the
        // platform store's product list; then it takes the build's application key.
        std::function<std::optional<std::uint64_t>()> userId;
        std::function<bool()> storeLoaded;
        std::function<std::string()> appKey;
    };
    static constexpr const char* RewardedVideoAdUnit = "rewardedVideo";
    static constexpr double InitDelaySeconds = 3.0;

    explicit VideoAdsHandler(Hooks hooks);
    ~VideoAdsHandler() override;

    void ShowSpeedUpAd(const std::string& videoAdType);
    // The daily reward's video; `collect` claims the reward once the video was watched. False when
    // no video is ready (nothing is shown, nothing will be claimed).
    bool ShowDailyRewardAd(std::function<void()> collect);
    // An event's video (placement "Event" + `eventType`); with no video ready nothing happens.
    void ShowEventVideoAd(std::int32_t eventId, const std::string& eventType);
    bool AreAdsAvailable() const;
    // The network's report that a video was watched to the end.
    void OnRewarded(const std::string& placement);
    void CollectVideoAdReward();

    // The network's start; nothing once it has started in this process.
    Routine InitVideoNetwork();
    // Keeps the product's ad game id (the game reads it nowhere else) and says so on the console.
    void InitAds(const std::string& gameId);
    const std::string& GameId() const { return gameID_; }
    // The application going to the background (true) or returning, passed to the network.
    void OnApplicationPause(bool paused);

    // ItemAdsPort: a speed-up video may be offered once the interval since the last one has
    // passed and the ad network has a video ready.
    bool CanShowVideoAd() const override;
    void ShowSpeedUpVideoAd(const std::shared_ptr<QueueTimer>& timer) override;

  private:
    // Shows the video of `placement` when one is ready (the watchdog running while it plays); false
    // when none is.
    bool ShowVideo(std::string placement);

    Hooks hooks_;
    AdType _videoAdType = AdType::SpeedUp;
    std::string _speedUpTimerType;
    std::int32_t _eventId = 0;
    std::string _eventType;
    std::function<void()> collectDaily_;
    std::string pendingPlacement_;
    Clock::TimePoint _adRunTime{};
    bool collected_ = false;
    std::string gameID_;
    Subscription rewarded_;
};

}  // namespace bluegray::services

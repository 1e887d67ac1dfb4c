/*
 * Each Show call first records what kind of reward is at stake and its details, then goes through
 * ShowVideo, which remembers the placement and starts the video. The network's report comes back
 * later through the subscription made in the constructor, and OnRewarded and CollectVideoAdReward
 * read that recorded state to choose the claim. The state holds one video at a time, so a newer
 * Show call replaces what an earlier one recorded.
 */
#include "services/ads/video_ads_handler.hpp"

#include <chrono>
#include <string>
#include <utility>

#include "model/config/queue_timer.hpp"
#include "model/state/game.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/engine.hpp"
#include "platform/standins/device_figures.hpp"
#include "platform/standins/rewarded_videos.hpp"

namespace bluegray::services {

VideoAdsHandler::VideoAdsHandler(Hooks hooks) : hooks_(std::move(hooks)) {
    // The callback captures this. rewarded_ is declared last in the class and so is destroyed
    // before the fields OnRewarded reads; keep it last.
    rewarded_ = RewardedVideos::Instance().OnRewarded.Subscribe(
        [this](const std::string& placement) { OnRewarded(placement); });
}

VideoAdsHandler::~VideoAdsHandler() = default;

// Polls once a frame, so an unset userId or storeLoaded hook keeps it waiting for good. The
// handler must outlive the routine, which reads hooks_ after each wait.
Routine VideoAdsHandler::InitVideoNetwork() {
    RewardedVideos& videos = RewardedVideos::Instance();
    if (videos.IsInitialized()) co_return;
    std::optional<std::uint64_t> user;
    while (!(user = hooks_.userId ? hooks_.userId() : std::nullopt)) co_await NextFrame{};
    while (!(hooks_.storeLoaded && hooks_.storeLoaded())) co_await NextFrame{};
    co_await WaitSeconds{InitDelaySeconds};
    // Asked again because something else may have started the network during the waits above.
    if (videos.IsInitialized()) co_return;
    videos.SetUserId(std::to_string(*user));
    videos.Init(hooks_.appKey ? hooks_.appKey() : std::string(), {RewardedVideoAdUnit});
}

void VideoAdsHandler::InitAds(const std::string& gameId) {
    gameID_ = gameId;
    log::Info("Intializing ads with ID: {}", gameId);
}

void VideoAdsHandler::OnApplicationPause(bool paused) {
    RewardedVideos::Instance().OnApplicationPause(paused);
}

bool VideoAdsHandler::CanShowVideoAd() const {
    // Offered only with a video to play: without one the offer's tap would do nothing.
    const Game& game = Game::Instance();
    // The bound is inclusive: with an interval of 300 s, a video seen at 12:00:00 allows the next
    // one from 12:05:00.
    return Clock::ServerNow() - game.LastViewedVideoAd >= game.VideoAdsInterval && AreAdsAvailable();
}

void VideoAdsHandler::ShowSpeedUpVideoAd(const std::shared_ptr<QueueTimer>& timer) {
    if (timer == nullptr) return;
    ShowSpeedUpAd(timer->GetVideoAdStringType());
}

void VideoAdsHandler::ShowSpeedUpAd(const std::string& videoAdType) {
    _videoAdType = AdType::SpeedUp;
    _speedUpTimerType = videoAdType;
    if (!ShowVideo("SpeedUp" + videoAdType))
        log::Info("[ads] no rewarded video is ready; nothing is claimed");
}

bool VideoAdsHandler::ShowDailyRewardAd(std::function<void()> collect) {
    _videoAdType = AdType::DailyReward;
    // Stored before the video starts, so that the report finds it; dropped again below when
    // nothing was shown.
    collectDaily_ = std::move(collect);
    if (ShowVideo("DailyReward")) return true;
    log::Info("[ads] no rewarded video is ready for the daily reward; nothing is claimed");
    collectDaily_ = nullptr;
    return false;
}

void VideoAdsHandler::ShowEventVideoAd(std::int32_t eventId, const std::string& eventType) {
    _videoAdType = AdType::Event;
    _eventId = eventId;
    _eventType = eventType;
    if (!ShowVideo("Event" + eventType)) log::Info("[ads] no rewarded video is ready for event {}", eventId);
}

bool VideoAdsHandler::AreAdsAvailable() const {
    return RewardedVideos::Instance().IsRewardedVideoAvailable();
}

bool VideoAdsHandler::ShowVideo(std::string placement) {
    RewardedVideos& videos = RewardedVideos::Instance();
    if (!videos.IsRewardedVideoAvailable()) return false;
    if (hooks_.watchdogEnabled && hooks_.watchdogEnabled())
        NotRespondingWatchdog::Instance().Invoke("create");
    // Set before the show call, so that a report arriving during that call already matches.
    pendingPlacement_ = std::move(placement);
    videos.ShowRewardedVideo(pendingPlacement_);
    return true;
}

void VideoAdsHandler::OnRewarded(const std::string& placement) {
    // pendingPlacement_ is empty until a first video is shown, so without the empty test a
    // nameless report would match it.
    if (placement.empty() || placement != pendingPlacement_) return;
    CollectVideoAdReward();
    if (hooks_.watchdogEnabled && hooks_.watchdogEnabled()) NotRespondingWatchdog::Instance().Invoke("stop");
}

void VideoAdsHandler::CollectVideoAdReward() {
    const Clock::TimePoint now = hooks_.now ? hooks_.now() : Clock::UtcNow();
    // Exactly 1500 ms after the last collection is still dropped, 1501 ms passes. collected_ marks
    // that _adRunTime holds a real time and not its initial value.
    if (collected_ && now - _adRunTime <= std::chrono::milliseconds(1500)) return;
    collected_ = true;
    _adRunTime = now;
    if (_videoAdType == AdType::SpeedUp && hooks_.claimSpeedUp) hooks_.claimSpeedUp(_speedUpTimerType);
    if (_videoAdType == AdType::Event && hooks_.claimEvent) hooks_.claimEvent(_eventId, _eventType);
    if (_videoAdType == AdType::DailyReward && collectDaily_) {
        // Claimed once: a later report for the same video is not a second reward.
        const std::function<void()> collect = std::move(collectDaily_);
        // Moving from a std::function leaves its content unspecified, hence the explicit reset. It
        // comes before the call so that a new callback stored during collect() is not wiped.
        collectDaily_ = nullptr;
        collect();
    }
    if (hooks_.trackVideoAd) hooks_.trackVideoAd();
}

}  // namespace bluegray::services

#include "services/ads/video_ads_handler.hpp"

#include <chrono>
#include <utility>

#include "model/config/queue_timer.hpp"
#include "model/state/game.hpp"
#include "platform/log/log.hpp"
#include "platform/standins/device_figures.hpp"
#include "platform/standins/rewarded_videos.hpp"

namespace bluegray::services {

VideoAdsHandler::VideoAdsHandler(Hooks hooks) : hooks_(std::move(hooks)) {
    rewarded_ = RewardedVideos::Instance().OnRewarded.Subscribe(
        [this](const std::string& placement) { OnRewarded(placement); });
}

VideoAdsHandler::~VideoAdsHandler() = default;

bool VideoAdsHandler::CanShowVideoAd() const {
    const Game& game = Game::Instance();
    return Clock::ServerNow() - game.LastViewedVideoAd >= game.VideoAdsInterval;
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
    collectDaily_ = std::move(collect);
    if (ShowVideo("DailyReward")) return true;
    log::Info("[ads] no rewarded video is ready for the daily reward; nothing is claimed");
    collectDaily_ = nullptr;
    return false;
}

bool VideoAdsHandler::ShowVideo(std::string placement) {
    RewardedVideos& videos = RewardedVideos::Instance();
    if (!videos.IsRewardedVideoAvailable()) return false;
    if (hooks_.watchdogEnabled && hooks_.watchdogEnabled())
        NotRespondingWatchdog::Instance().Invoke("create");
    pendingPlacement_ = std::move(placement);
    videos.ShowRewardedVideo(pendingPlacement_);
    return true;
}

void VideoAdsHandler::OnRewarded(const std::string& placement) {
    if (placement.empty() || placement != pendingPlacement_) return;
    CollectVideoAdReward();
    if (hooks_.watchdogEnabled && hooks_.watchdogEnabled()) NotRespondingWatchdog::Instance().Invoke("stop");
}

void VideoAdsHandler::CollectVideoAdReward() {
    const Clock::TimePoint now = hooks_.now ? hooks_.now() : Clock::UtcNow();
    if (collected_ && now - _adRunTime <= std::chrono::milliseconds(1500)) return;
    collected_ = true;
    _adRunTime = now;
    if (_videoAdType == AdType::SpeedUp && hooks_.claimSpeedUp) hooks_.claimSpeedUp(_speedUpTimerType);
    if (_videoAdType == AdType::DailyReward && collectDaily_) {
        // Claimed once: a later report for the same video is not a second reward.
        const std::function<void()> collect = std::move(collectDaily_);
        collectDaily_ = nullptr;
        collect();
    }
    if (hooks_.trackVideoAd) hooks_.trackVideoAd();
}

}  // namespace bluegray::services

/*
 * Simulates an ad network with one timed video at a time. ShowRewardedVideo records the placement
 * and starts a timer, and when that runs out Finish raises the events of the cued outcome. The
 * outcome is read at that moment, so a cue set while a video plays still counts.
 */
#include "platform/standins/rewarded_videos.hpp"

#include <utility>

#include "platform/log/log.hpp"
#include "platform/reactive/interval.hpp"

namespace bluegray {

RewardedVideos& RewardedVideos::Instance() {
    static RewardedVideos instance;
    return instance;
}

void RewardedVideos::Init(const std::string& appKey, std::vector<std::string> adUnits) {
    ++initCount_;
    adUnits_ = std::move(adUnits);
    log::Info("rewarded videos: the network starts for user {} ({})", userId_,
              appKey.empty() ? "no application key" : "with the build's application key");
}

void RewardedVideos::ShowRewardedVideo(const std::string& placement) {
    if (!available_) {
        log::Info("rewarded videos: no video is ready for {} (no ad network on this device)", placement);
        return;
    }
    if (isPlaying_) {
        log::Info("rewarded videos: a video plays already; {} is not shown", placement);
        return;
    }
    shown_.push_back(placement);
    log::Info("rewarded videos: the stand-in plays a video for {}", placement);
    isPlaying_ = true;
    playing_ = After(playSeconds, [this, placement] { Finish(placement); });
}

// Takes the placement by value: a listener may show the next video from inside a report, which
// replaces playing_ and may destroy the lambda holding the timer's copy. Clearing isPlaying_ first
// is what lets such a call through.
void RewardedVideos::Finish(std::string placement) {
    // The timer that calls this stays until the next video replaces it.
    isPlaying_ = false;
    switch (outcome_) {
        case Outcome::Completed:
            OnRewarded.Invoke(placement);
            OnClosed.Invoke();
            break;
        case Outcome::Skipped:
            OnClosed.Invoke();
            // Reported even if unchanged, unlike in SetAvailable.
            OnAvailabilityChanged.Invoke(available_);
            break;
        case Outcome::Failed:
            OnShowFailed.Invoke(placement);
            OnAvailabilityChanged.Invoke(available_);
            break;
    }
}

void RewardedVideos::SetAvailable(bool available) {
    if (available_ == available) return;
    available_ = available;
    OnAvailabilityChanged.Invoke(available);
}

// Raises no event, even when a video was ready, and leaves the listeners subscribed.
void RewardedVideos::Reset() {
    playing_ = {};
    isPlaying_ = false;
    available_ = false;
    outcome_ = Outcome::Completed;
    playSeconds = 1.0;
    shown_.clear();
    userId_.clear();
    adUnits_.clear();
    initCount_ = 0;
    paused_ = false;
}

}  // namespace bluegray

// Rewarded videos, a platform service: the ad network's readiness, the showing of a video for a
// placement and the reports that follow (watched to the end, closed, could not be shown). This
// machine has no ad network, so the stand-in shows no ad: a device without one has no video ready,
// and a video is only "played" when a test or the developer makes one ready. A shown video plays
// for `playSeconds` of game time and then reports the cued outcome. Main thread only.
//
// Points of attention:
// - Reports come on a later frame, never inside ShowRewardedVideo, as from a real network.
// - Completed: OnRewarded (with the placement), then OnClosed. Skipped: OnClosed, then the
//   readiness is reported again (OnAvailabilityChanged: the next video is loaded). Failed:
//   OnShowFailed, then the readiness again. A button waiting for a video thus comes back.
// - Showing while no video is ready, or while one plays, reports nothing.
// - Every placement shown is recorded for tests, and so are the network's start (its user id, the
//   application key's presence and the ad units) and the pause state it was told.
#pragma once

#include <string>
#include <vector>

#include "platform/reactive/event.hpp"
#include "platform/reactive/subscription.hpp"

namespace bluegray {

class RewardedVideos {
  public:
    enum class Outcome { Completed, Skipped, Failed };

    static RewardedVideos& Instance();

    Event<bool> OnAvailabilityChanged;
    Event<const std::string&> OnRewarded;
    Event<> OnClosed;
    Event<const std::string&> OnShowFailed;

    // The network's start: the player's id first, then the application key with the ad units it
    // serves. The key is a setting of the build and is never logged.
    void SetUserId(const std::string& userId) { userId_ = userId; }
    void Init(const std::string& appKey, std::vector<std::string> adUnits);
    bool IsInitialized() const { return initCount_ > 0; }
    int InitCount() const { return initCount_; }
    const std::string& UserId() const { return userId_; }
    const std::vector<std::string>& AdUnits() const { return adUnits_; }
    // The application going to the background (true) or returning.
    void OnApplicationPause(bool paused) { paused_ = paused; }
    bool IsPaused() const { return paused_; }

    bool IsRewardedVideoAvailable() const { return available_; }
    void ShowRewardedVideo(const std::string& placement);
    bool IsPlaying() const { return isPlaying_; }

    // Stand-in cues: a video ready (reported when it changes), how the next videos end, how long
    // one plays.
    void SetAvailable(bool available);
    void SetOutcome(Outcome outcome) { outcome_ = outcome; }
    double playSeconds = 1.0;

    const std::vector<std::string>& Shown() const { return shown_; }
    // Back to a device without an ad network: nothing ready, nothing playing, nothing recorded.
    void Reset();

  private:
    void Finish(std::string placement);

    bool available_ = false;
    Outcome outcome_ = Outcome::Completed;
    bool isPlaying_ = false;
    Subscription playing_;
    std::vector<std::string> shown_;
    std::string userId_;
    std::vector<std::string> adUnits_;
    int initCount_ = 0;
    bool paused_ = false;
};

}  // namespace bluegray

// The rewarded videos of events: the piggy bank's shake (and a chain promotion's video) shown
// through the platform's rewarded-video service, and the reward claimed from the server when the
// video was watched to the end. The client grants nothing itself: the effect arrives with the
// server's event updates.
//
// Points of attention:
// - A video is shown only while one is ready; otherwise nothing happens.
// - Only the reward of the video this handler showed last is claimed: a report for another
//   placement (a speed-up's, the daily reward's) is not the events' to claim.
// - A second reward report within 1.5 s of the previous claim (device UTC) is ignored.
// - The piggy bank's claim waits until a protocol client exists; on a 200 the shown piggy-bank
//   window records the view time, and in every case it restarts its cool-down display.
// - A chain promotion's claim that is not answered 200 shows the error toast.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "core/net/response.hpp"
#include "platform/clock/clock.hpp"
#include "platform/json/json.hpp"
#include "platform/loop/routine.hpp"
#include "platform/reactive/subscription.hpp"

namespace bluegray::event_video_ads {

inline constexpr const char* VideoAdsRewardRoute = "city.eventHandler.videoAdsReward";
inline constexpr const char* ChainPromoVideoAdRewardRoute = "city.eventHandler.chainPromoVideoAdReward";
inline constexpr const char* ChainPromoType = "ChainPromo";

// {"eventId": the id as a string of its decimal digits}.
JsonObject VideoAdWatchedBody(std::int32_t eventId);
// RequestManager::SendVideoAdWatchedSuccessfulEvent.
Routine SendVideoAdWatchedSuccessfulEvent(Response& response, std::int32_t eventId);

// Whether a rewarded video is ready.
bool AreAdsAvailable();
// Remembers the event and shows its video with the placement "Event" + type when one is ready.
void ShowEventVideoAd(std::int32_t eventId, const std::string& eventType);
// The reward report of the video shown last: claims its reward (debounced).
void CollectEventReward();

// Listens to the platform's reward reports; undone by disposing.
Subscription Install();
// Back to nothing shown and nothing claimed (tests, re-installs).
void Reset();

}  // namespace bluegray::event_video_ads

// The rewarded videos of events: the piggy bank's shake (and a chain promotion's video) shown by the
// outside services' rewarded-video handler (EventServicesPort), and the reward claimed from the
// server once that handler reports the video watched to the end (EventVideoRewardsPort, answered
// here). The client grants nothing itself: the effect arrives with the server's event updates.
//
// Points of attention:
// - A video is shown only while one is ready; otherwise nothing happens. Which report is a reward,
//   and the 1.5 s guard against a doubled report, are the services' handler's.
// - The piggy bank's claim waits until a protocol client exists; on a 200 the shown piggy-bank
//   window records the view time, and in every case it restarts its cool-down display.
// - A chain promotion's claim that is not answered 200 shows the error toast.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "core/net/response.hpp"
#include "events/ports/event_video_rewards_port.hpp"
#include "platform/clock/clock.hpp"
#include "platform/json/json.hpp"
#include "platform/loop/routine.hpp"

namespace bluegray::event_video_ads {

inline constexpr const char* VideoAdsRewardRoute = "city.eventHandler.videoAdsReward";
inline constexpr const char* ChainPromoVideoAdRewardRoute = "city.eventHandler.chainPromoVideoAdReward";
inline constexpr const char* ChainPromoType = "ChainPromo";

// {"eventId": the id as a string of its decimal digits}.
JsonObject VideoAdWatchedBody(std::int32_t eventId);
// RequestManager::SendVideoAdWatchedSuccessfulEvent.
Routine SendVideoAdWatchedSuccessfulEvent(Response& response, std::int32_t eventId);

// Whether a rewarded video is ready (the services' answer).
bool AreAdsAvailable();
// Shows the event's video with the placement "Event" + type when one is ready (the services').
void ShowEventVideoAd(std::int32_t eventId, const std::string& eventType);
// The claim of a watched event video: the chain promotion's for type "ChainPromo", else the event's.
void ClaimEventVideoReward(std::int32_t eventId, const std::string& eventType);

// The answer to the services' claim of a watched event video.
class EventVideoRewards final : public EventVideoRewardsPort {
  public:
    static EventVideoRewards& Instance();
    void ClaimEventVideoReward(std::int32_t eventId, const std::string& eventType) override;
};

}  // namespace bluegray::event_video_ads

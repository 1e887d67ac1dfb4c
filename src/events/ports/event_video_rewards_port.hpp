// What the outside services ask of the events once an event's rewarded video was watched to the end:
// the claim of its reward from the server ("city.eventHandler.chainPromoVideoAdReward" for a chain
// promotion, "city.eventHandler.videoAdsReward" for any other event). Provided by the events
// subsystem; without it nothing is claimed. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "platform/log/log.hpp"

namespace bluegray {

class EventVideoRewardsPort {
  public:
    virtual ~EventVideoRewardsPort() = default;
    // `eventType` as the video was shown for ("PiggyBank", "ChainPromo").
    virtual void ClaimEventVideoReward(std::int32_t eventId, const std::string& eventType) {
        log::Info("[services] the events are not installed: the video reward of event {} ({}) is not claimed",
                  eventId, eventType);
    }
};

}  // namespace bluegray

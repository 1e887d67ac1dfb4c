// What the events ask of the outside services: the rewarded video of an event (the piggy bank's
// shake, a chain promotion's link) shown by the services' rewarded-video handler, whose reward report
// claims it back through EventVideoRewardsPort. Provided by the outside-services subsystem; without
// it no video is ready and none is shown. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "platform/log/log.hpp"

namespace bluegray {

class EventServicesPort {
  public:
    virtual ~EventServicesPort() = default;
    // Whether a rewarded video is ready.
    virtual bool AreAdsAvailable() const { return false; }
    // Shows the video of placement "Event" + `eventType` (its first letter upper case) when one is
    // ready; nothing otherwise.
    virtual void ShowEventVideoAd(std::int32_t eventId, const std::string& eventType) {
        log::Info("[events] the rewarded videos are not installed: no video for event {} ({})", eventId,
                  eventType);
    }
};

}  // namespace bluegray

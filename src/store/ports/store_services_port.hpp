// What the store tells and asks the outside services: the currency of the player's platform store
// (the attribution service reports purchases in it), and the daily reward's rewarded video.
// Provided by the outside-services subsystem; without it the currency is only logged and no video
// is shown. Main thread only.
#pragma once

#include <functional>
#include <string>

#include "platform/log/log.hpp"

namespace bluegray::store {

class StoreServicesPort {
  public:
    virtual ~StoreServicesPort() = default;
    virtual void SetCurrencyCode(const std::string& code) {
        log::Info("[store] the attribution service is not installed to hear the currency {}", code);
    }
    // Shows the daily reward's video; `collect` runs once it was watched to the end. False when no
    // video can be shown: `collect` never runs (the daily reward's panel then collects at once, as
    // after a video).
    virtual bool ShowDailyRewardAd(std::function<void()> /*collect*/) {
        log::Info("[store] the rewarded videos are not installed");
        return false;
    }
};

}  // namespace bluegray::store

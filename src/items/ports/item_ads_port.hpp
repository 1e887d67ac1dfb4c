// What the speed-up window asks of the outside services' rewarded videos: whether one may be shown
// now (the interval since the last one has passed) and showing the one that shortens a timer.
// Provided by the outside-services subsystem; without it the interval is read from the game model
// and the video is only logged. Main thread only.
#pragma once

#include <memory>

#include "platform/log/log.hpp"

namespace bluegray {

class QueueTimer;

class ItemAdsPort {
  public:
    virtual ~ItemAdsPort() = default;
    virtual bool CanShowVideoAd() const;
    virtual void ShowSpeedUpVideoAd(const std::shared_ptr<QueueTimer>& /*timer*/) {
        log::Info("[items] no rewarded video can be shown");
    }
};

}  // namespace bluegray

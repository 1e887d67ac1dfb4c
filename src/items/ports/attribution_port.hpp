// What the item routines ask of the outside services: counting an attribution event of a purchase
// or a use ("purchaseStoreItem", "useItems", "blackMarketRefresh", "blackMarketPurchaseItem").
// Provided by the outside-services subsystem; without it the event is only logged. Main thread only.
#pragma once

#include <string>

#include "platform/log/log.hpp"

namespace bluegray {

class AttributionPort {
  public:
    virtual ~AttributionPort() = default;
    virtual void TrackEvent(const std::string& name) { log::Info("[items] attribution event {}", name); }
};

}  // namespace bluegray

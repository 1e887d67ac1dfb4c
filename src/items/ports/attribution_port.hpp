// What the item routines ask of the outside services: counting an attribution event of a purchase
// or a use ("purchaseStoreItem", "useItems", "blackMarketRefresh", "blackMarketPurchaseItem"), and
// the kingdom-view action hook that the teleport confirmation hands what the player chose. Provided
// by the outside-services subsystem; without it both are only logged. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "platform/log/log.hpp"

namespace bluegray {

class AttributionPort {
  public:
    virtual ~AttributionPort() = default;
    virtual void TrackEvent(const std::string& name) { log::Info("[items] attribution event {}", name); }
    virtual void LogActionKingdomView(const std::vector<std::string>& parameters) {
        std::string line;
        for (const std::string& parameter : parameters) line += (line.empty() ? "" : " / ") + parameter;
        log::Info("[items] kingdom view action: {}", line);
    }
};

}  // namespace bluegray

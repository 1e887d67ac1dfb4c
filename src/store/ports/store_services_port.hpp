// What the store tells the outside services: the currency of the player's platform store (the
// attribution service reports purchases in it). Provided by the outside-services subsystem;
// without it the currency is only logged. Main thread only.
#pragma once

#include <string>

#include "platform/log/log.hpp"

namespace bluegray::store {

class StoreServicesPort {
  public:
    virtual ~StoreServicesPort() = default;
    virtual void SetCurrencyCode(const std::string& code) {
        log::Info("[store] the attribution service is not installed to hear the currency {}", code);
    }
};

}  // namespace bluegray::store

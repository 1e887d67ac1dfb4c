// What the city asks of the black market: new offers once the castle reaches the black market's
// level. Provided by the items subsystem; without it nothing is asked. Main thread only.
#pragma once

namespace bluegray {

class BlackMarketPort {
  public:
    virtual ~BlackMarketPort() = default;
    // BlackMarket::RequestNewBlackMarketItem: asks the server for the offers (in the background:
    // without blocking the interface).
    virtual void RequestNewBlackMarketItem(bool /*inBackground*/) {}
};

}  // namespace bluegray

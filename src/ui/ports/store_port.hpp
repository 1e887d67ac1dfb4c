// What the interface and the controller ask of the store: the featured pack, a purchase in
// progress and the promotions check. Provided by the store subsystem; without it nothing is offered
// and nothing is being bought. Main thread only.
#pragma once

namespace bluegray {

class StorePort {
  public:
    virtual ~StorePort() = default;
    virtual bool IsFeaturedPackVisible() const { return false; }
    virtual void NotifyFeaturedPack() {}
    virtual bool IsStorePurchaseInProgress() const { return false; }
    // The main view's promotions check after the game start.
    virtual void CheckForPromotions() {}
};

}  // namespace bluegray

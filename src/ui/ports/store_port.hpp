// What the interface and the controller ask of the store: the featured pack, a purchase in
// progress, the promotions check, the store's tabs and the tavern's refresh. Provided by the store subsystem;
// without it nothing is offered, nothing is being bought and the products count as loaded. Main thread only.
#pragma once

#include <optional>
#include <string_view>

namespace bluegray {

struct IAPStoreProduct;

// The store tabs, with the values the server and the store's links use.
enum class StoreSection : int {
    Promos = 0,
    GoldPacks = 1,
    Subscriptions = 2,
    Resources = 3,
    DailyDeals = 4,
    MidweekMadness = 5,
    VIP = 6,
    BeginnerPacks = 7,
    WelcomeBackPacks = 8,
    ResourceTrove = 9,
};

// The section whose name equals `name`, ignoring letter case; none for any other text.
std::optional<StoreSection> StoreSectionFromName(std::string_view name);

class StorePort {
  public:
    virtual ~StorePort() = default;
    virtual bool IsFeaturedPackVisible() const { return false; }
    // The store has the platform store's products (their prices) loaded.
    virtual bool ProductsLoaded() const { return true; }
    virtual void NotifyFeaturedPack() {}
    virtual bool IsStorePurchaseInProgress() const { return false; }
    // The main view's promotions check after the game start.
    virtual void CheckForPromotions() {}
    // Selects the tab of the store window "Window - Store", which has just been shown.
    virtual void SetStoreTab(StoreSection /*section*/) {}
    // The same, opening the pack of that server pack id in the tab; `force` selects the tab even
    // when it is the one shown. Without the pack's own view, the tab alone.
    virtual void SetStoreTabOnPack(StoreSection section, std::string_view /*packId*/, bool /*force*/) {
        SetStoreTab(section);
    }
    // The store manager's fetch of the platform store's data of the model's GameStorePacks (after
    // the configuration named them); the answer arrives later and nobody waits for it.
    virtual void GetGameProducts() {}
    // Refreshes the tavern window when one is registered.
    virtual void RefreshTavernWindow() {}
    // The store's news for the gold button's badge: whether any tab holds news (refreshing the
    // store's notifications first), and whether the news is the store's exclamation mark.
    virtual bool AnyActiveStoreNotifications() { return false; }
    virtual bool HasStoreExclamationMark() const { return false; }
    // The VIP window has something to collect (a VIP chest, the daily chest or VIP points).
    virtual bool VipHasNotification() const { return false; }
    // GameManager::BuyPackage: starts the purchase of a store product. Without the store the
    // device's store is asked for the product at once (its stand-in records the purchase).
    virtual void BuyPackage(const IAPStoreProduct& product);
};

}  // namespace bluegray

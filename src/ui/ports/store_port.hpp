// What the interface and the controller ask of the store: the featured pack, a purchase in
// progress, the promotions check, the store's tabs, the platform products and whether their prices
// are on the packs, the tavern's refresh, and the openers of the tavern and of the store on an event
// tab for the domains below the store. Provided by the store subsystem; without it nothing is
// offered, nothing is being bought, the products count as loaded and neither window opens. Main
// thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "model/config/config_tables.hpp"
#include "model/state/store_records.hpp"
#include "platform/loop/task.hpp"

namespace boost::json {
class value;
}

namespace bluegray {

// The section whose name equals `name`, ignoring letter case; none for any other text.
std::optional<StoreSection> StoreSectionFromName(std::string_view name);

class StorePort {
  public:
    virtual ~StorePort() = default;
    virtual bool IsFeaturedPackVisible() const { return false; }
    // The platform store's price texts have been copied onto the packs on offer now (the
    // welcome-back letter waits for it); without the store they count as loaded.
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
    // The tavern window "Window - Tavern", as store_windows::OpenTavernWindow opens it.
    virtual void OpenTavernWindow() {}
    // The tavern the remote flag "NewTavern" picks, every screen hidden first, as the city's tavern
    // opens it: the newer "Window - Tavern" or the older "Tavern Window".
    virtual void OpenFlaggedTavernWindow() {}
    // The store window on an event tab, as store_windows::OpenCanvasStore opens it.
    virtual void OpenCanvasStore(StoreTab /*tab*/) {}
    // The store's news for the gold button's badge: whether any tab holds news (refreshing the
    // store's notifications first), and whether the news is the store's exclamation mark.
    virtual bool AnyActiveStoreNotifications() { return false; }
    virtual bool HasStoreExclamationMark() const { return false; }
    // The VIP window has something to collect (a VIP chest, the daily chest or VIP points).
    virtual bool VipHasNotification() const { return false; }
    // GameManager::BuyPackage: starts the purchase of a store product. Without the store the
    // device's store is asked for the product at once (its stand-in records the purchase).
    virtual void BuyPackage(const IAPStoreProduct& product);

    // ---- a pack offered outside the store's own screens (the trail's pack overlay)
    // The pack read from its server object in the store's pack format; none without the store.
    virtual std::shared_ptr<IAPStoreProduct> ReadStorePack(const boost::json::value& /*pack*/) const {
        return nullptr;
    }
    // The platform store's data of the product `productId`: the catalogue's when it has answered,
    // else asked for that one id; none when the platform store has no such product (or without
    // the store). `done` runs on the main thread, on a later frame when the platform is asked.
    virtual void LoadProductData(const std::string& /*productId*/,
                                 std::function<void(std::optional<IAPProduct>)> done) {
        done(std::nullopt);
    }
    // The server's answer to a payment intent: the reply's code and the JSON text of its "payload"
    // (empty when it has none).
    struct PaymentIntent {
        std::int32_t code = 0;
        std::string payload;
    };
    // "city.paymentsHandler.addIntent" for the pack with the server id `packId`. Without the store
    // nothing is sent: code 0.
    virtual Task<PaymentIntent> AddPaymentIntent(std::string packId);
    // The platform purchase of `pack` with the intent's payload; `done` gets whether it completed.
    // The server checks the purchase itself and delivers; nothing is unlocked here. Without the
    // store nothing is bought.
    virtual void PurchaseProduct(const std::shared_ptr<IAPStoreProduct>& /*pack*/,
                                 const std::string& /*payload*/, std::function<void(bool completed)> done) {
        done(false);
    }
};

}  // namespace bluegray

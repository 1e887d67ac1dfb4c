// The store's answers to the ports it provides, in one object its module provides in one block:
// the interface's and the controller's store questions (a purchase in flight, the platform
// products and whether their prices are on the packs, the full-screen featured pack and the back
// key's question about it: StorePort), the city's (the perks, the
// castle's welcome pack: CityStorePort), research's perks (MilitaryStorePort), the account
// window's store pack ids (SubscriptionsPort) and the item windows' packs on offer
// (ItemStorePort), and the store window's tab and the purchase of a pack for all of them. The
// promotions check after the game start has the HUD's promotion buttons look at the offers again.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "city/ports/city_store_port.hpp"
#include "core/ports/subscriptions_port.hpp"
#include "items/ports/item_store_port.hpp"
#include "military/ports/military_store_port.hpp"
#include "platform/json/json.hpp"
#include "ui/ports/store_port.hpp"

namespace bluegray::store {

class StoreAnswers final : public StorePort,
                           public CityStorePort,
                           public military::MilitaryStorePort,
                           public SubscriptionsPort,
                           public ItemStorePort {
  public:
    // ---- StorePort
    // The full-screen featured pack shows; the back key then asks whether to close it.
    bool IsFeaturedPackVisible() const override;
    void NotifyFeaturedPack() override;
    void CheckForPromotions() override;
    bool AnyActiveStoreNotifications() override;
    bool HasStoreExclamationMark() const override;
    bool IsStorePurchaseInProgress() const override;
    void SetStoreTab(StoreSection section) override;
    void SetStoreTabOnPack(StoreSection section, std::string_view packId, bool force) override;
    void BuyPackage(const IAPStoreProduct& product) override;
    void GetGameProducts() override;
    bool ProductsLoaded() const override;
    bool VipHasNotification() const override;
    void RefreshTavernWindow() override;
    void OpenTavernWindow() override;
    void OpenFlaggedTavernWindow() override;
    void OpenCanvasStore(StoreTab tab) override;
    // A pack offered outside the store (the trail's): read in the store's pack format, its
    // platform product, its payment intent and its purchase with the intent's payload.
    std::shared_ptr<IAPStoreProduct> ReadStorePack(const JsonNode& pack) const override;
    void LoadProductData(const std::string& productId,
                         std::function<void(std::optional<IAPProduct>)> done) override;
    Task<PaymentIntent> AddPaymentIntent(std::string packId) override;
    void PurchaseProduct(const std::shared_ptr<IAPStoreProduct>& pack, const std::string& payload,
                         std::function<void(bool completed)> done) override;

    // ---- CityStorePort (IsPerkAvailable answers MilitaryStorePort too)
    bool IsPerkAvailable(std::string_view perk) const override;
    void CheckForCastleWelcomePack(std::int32_t level) override;
    // The city growth fund runs: levels left to claim and its pack offered.
    bool IsGrowthEventActive() const override;
    std::optional<std::int32_t> VipFreeSpeedUpMinutes() const override;
    bool ShowVipShopInventory() override;
    bool SetupTavernButton(SceneObject& building) override;

    // ---- SubscriptionsPort: the player's subscriptions; the internal ids of the configuration's
    // store packs, as text.
    std::vector<PlayerSubscription> PlayerSubscriptions() const override;
    std::vector<std::string> GameStorePackIds() const override;

    // ---- ItemStorePort: the pack on offer of a product id.
    std::optional<ItemStorePack> FindStorePack(const std::string& productId) const override;
    void SetStoreTab(const ItemStorePack& pack) override;
};

}  // namespace bluegray::store

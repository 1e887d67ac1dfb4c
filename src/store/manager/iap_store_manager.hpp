// The store manager: the store's link to the platform store (the product catalogue and the
// purchase), the copy of each product's price text onto the packs on offer, the store's readiness
// for the main screen's gold and promotion buttons, the choice of the pack that greets the player
// full screen (a promotion popup, the daily welcome screen, the welcome pack of a new castle level)
// and the guard that lets one purchase run at a time. A component that lives with the main scene
// (made there the first time the store needs it); Instance() is the live one. Main thread only.
//
// Points of attention:
// - The catalogue is asked once per configuration; the price copy runs after every pack refresh
//   and waits a frame at a time until the catalogue has answered. A missing answer changes nothing.
// - In a right-to-left language a price is written symbol first: its non-digits (fixed for
//   right-to-left display), a space, its digits and points.
// - A purchase that goes through, by pack or by product id, is only reported to its caller (which
//   awaits the server's delivery and consumes it then); nothing is unlocked or consumed here. One
//   that is cancelled or fails reports false; either way the purchase flag is cleared, so the store
//   never stays locked. A purchase asked for while one runs reports false at once (a unique offer or
//   subscription is marked unavailable, as the platform's flow is busy).
// - The welcome day is the local setting "{player id}_welcomeScreenPromoTime", the server-time date
//   at midnight kept as whole seconds since 1970 (no culture's date text).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/state/store_records.hpp"
#include "platform/clock/clock.hpp"
#include "platform/loop/routine.hpp"
#include "platform/scene/component.hpp"
#include "platform/standins/in_app_store.hpp"

namespace bluegray::store {

class IAPStoreManager final : public Component {
  public:
    using Packs = std::vector<std::shared_ptr<IAPStoreProduct>>;
    using PurchaseCallback = std::function<void(bool success, std::shared_ptr<IAPStoreProduct> pack)>;
    using PurchaseWithIdCallback = std::function<void(bool success, std::string productId)>;

    IAPStoreManager() = default;
    IAPStoreManager(const IAPStoreManager&) = delete;

    // The live store manager, or none.
    static IAPStoreManager* Instance();
    // The live one, made on an object of its own in the current scene when there is none.
    static IAPStoreManager* Ensure();

    // The currency code of the player's platform store (the catalogue's first product's).
    static inline std::string currencyCode;

    // Asks the platform catalogue for the products of the configuration's store packs; its answer
    // becomes Game::GameProducts, marks the store loaded and shows the main gold button.
    static void GetGameProducts();
    // Copies the price texts onto the packs on offer (once the catalogue has answered), then, a
    // frame later, refreshes the main screen's store buttons and checks the full-screen promotions.
    void LoadProducts();
    void CheckForFullScreenPromo();
    // The welcome pack of the castle's new level.
    void CheckForCastleWelcomePack(std::int32_t level);
    // `payload` goes with the platform's purchase (what the buyer recognises it by later).
    void PurchaseProduct(const std::shared_ptr<IAPStoreProduct>& pack, PurchaseCallback completion,
                         std::string payload = {});
    void PurchaseProductWithId(const std::string& productId, PurchaseWithIdCallback completion,
                               std::string payload = {});

    bool IsTransactionInProgress() const { return m_IsTransactionInProgress; }
    // The platform's order id of the last purchase that went through (read by its completion).
    const std::string& LastOrderId() const { return lastOrderId_; }
    bool ProductsLoadedFromStore() const { return m_ProductsLoadedFromStore; }
    // The pack last handed to the full-screen featured view (none yet).
    const std::shared_ptr<IAPStoreProduct>& ShownFullScreenPack() const { return shownFullScreen_; }

    // ---- the rules, pure
    // The price text of a catalogue price.
    static std::string PriceText(std::string_view price, bool rightToLeft);
    // Each catalogue product's price on every pack of its product id.
    static void CopyPriceTexts(const std::vector<std::shared_ptr<IAPProduct>>& products, const Packs& packs,
                               bool rightToLeft);
    // The popup candidate shown first (art-bundle packs to show as a popup, by tier, position and
    // time left) and the welcome candidate (art-bundle welcome packs, by tier and position); none
    // without one. A castle level above 0 takes only the welcome packs of that level.
    static std::shared_ptr<IAPStoreProduct> PopupPack(const Packs& packs);
    static std::shared_ptr<IAPStoreProduct> WelcomePack(
        const Packs& packs, std::optional<std::int32_t> castleLevel = std::nullopt);
    // A new welcome day has come at `now` (server time); the setting is written with today when
    // there is none.
    static bool IsNewWelcomeDay(Clock::TimePoint now);
    static void RecordWelcomeDay(Clock::TimePoint now);
    // A new welcome day and no attack or rally heading for the player.
    static bool WelcomeScreenMayShow(Clock::TimePoint now);
    // The setting's key for the logged-in player.
    static std::string WelcomeDayKey();

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    Routine ILoadProducts();
    Routine IAfterLoad();
    Routine IShowPromo(std::shared_ptr<IAPStoreProduct> pack);
    void OnPurchaseReported(const InAppStore::PurchaseResult& result);
    void ShowPromo(const std::shared_ptr<IAPStoreProduct>& pack);

    PurchaseWithIdCallback m_PurchaseProductWithIdCallback;
    std::string m_ProductIdAwaitingPurchase;
    PurchaseCallback m_PurchaseCallback;
    std::shared_ptr<IAPStoreProduct> m_ProductAwaitingPurchase;
    bool m_IsTransactionInProgress = false;
    bool m_ProductsLoadedFromStore = false;
    RoutineHandle loading_;
    RoutineHandle showing_;
    std::shared_ptr<IAPStoreProduct> shownFullScreen_;
    std::string lastOrderId_;
};

}  // namespace bluegray::store

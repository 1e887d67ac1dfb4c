// Buying a pack: the payment intent the game server registers before each purchase, the warning it
// may ask for, the choice between the pack's game token and money, the money purchase through the
// store manager, and what follows once the server has delivered what was bought. Also the purchase
// by product id and the gold check. Main thread only; the steps run as routines on the store
// manager.
//
// Points of attention:
// - A unique offer or subscription is marked unavailable before the intent is sent; when the
//   purchase is cancelled (the warning, the platform's dialog) or fails, it is made available
//   again, so a card never stays locked.
// - The platform's "it went through" unlocks nothing: the game server checks the purchase itself
//   (the platform store notifies it) and pushes what the pack gives. The completion
//   (PurchaseFinished, or PurchaseWithIdFinished for a purchase by product id) runs once the
//   server's pushes show the delivery, however they show it: the pack offered again with a higher
//   purchase count; the pack gone from the offers when this purchase sold it out (a limited pack
//   at its limit, a unique offer before its end); the player's subscription of the pack running
//   later than before. A purchase whose delivery has not come yet is kept as awaiting.
// - The platform keeps a purchase that went through until it is consumed, which happens only once
//   the server has delivered it, on both paths. Each purchase carries the player, the pack, its
//   count before the purchase and what else recognises its delivery; at the first packs list
//   after a login the platform's unconsumed purchases of that player are awaited again, so one
//   that the server delivered while the game was closed completes (and is consumed) then, and one
//   still undelivered completes when it is.
// - An intent the server did not register (a code other than 200) ends the purchase with the
//   "ActionNotCompleted" toast before anything is paid: the server would deliver nothing for it.
//   A reply without "showIntentWarning" is no warning.
// - Closing the token drawer, or a token payment the server refuses, also makes the pack
//   available again.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/state/store_records.hpp"
#include "platform/json/json.hpp"
#include "platform/loop/routine.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {
class ScaleButton;
}

namespace bluegray::store {

inline constexpr const char* kAddIntentRoute = "city.paymentsHandler.addIntent";
inline constexpr const char* kValidateTransactionRoute = "city.paymentsHandler.validateTransaction";

class PackPurchase {
  public:
    // A platform purchase that went through, waiting for the server's delivery.
    struct Awaiting {
        std::string backEndId;
        std::int32_t purchasedCount = 0;
        // The platform's order, consumed on delivery; empty when there is none.
        std::string orderId;
        // A purchase by product id: the platform's product id; empty for a pack's purchase.
        std::string productId;
        // The pack gone from the offers before this moment (seconds since 1970) is its delivery:
        // the purchase sold it out. 0: leaving the offers says nothing.
        std::int64_t deliveredIfGoneBefore = 0;
        // A subscription's purchase: the expiry (seconds since 1970, 0 for none) of the player's
        // subscription of the pack before it; a later one is its delivery.
        std::optional<std::int64_t> expiresBefore;
        // The pack as it was bought (none for a purchase awaited again after a start).
        std::shared_ptr<IAPStoreProduct> pack;
    };
    // What the server's pushes show of an awaited purchase now.
    enum class Delivery { Awaited, Delivered };
    // The rule of delivery: `live` is the pack on offer now (none when it is not), `expires` the
    // player's subscription of the pack now (none without one), `now` the server's time.
    static Delivery DeliveryOf(const Awaiting& awaited, const IAPStoreProduct* live,
                               std::optional<std::int64_t> expires, std::int64_t now);

    // {"packId": the back-end id as text}.
    static JsonObject AddIntentBody(const IAPStoreProduct& pack);
    // {"productId": the internal id as a number, "specialStore": "packGameToken"}.
    static JsonObject ValidateTransactionBody(std::int32_t packId);
    // "showIntentWarning" of the intent's reply, false when absent or not a boolean.
    static bool ShowsIntentWarning(const JsonNode& message);
    // The pack is paid with its game token: the player owns the token item and the pack is not an
    // auto-renewing subscription.
    static bool PaysWithToken(const IAPStoreProduct& pack);

    // GameManager::BuyPackage: starts the purchase; `buyButton` (may be none) shows its loading
    // indicator from the intent until the payment has been chosen.
    static void BuyPackage(std::shared_ptr<IAPStoreProduct> pack, Weak<ScaleButton> buyButton = {});
    // GameManager::BuyProductWithId: the platform purchase of a product id, with no intent.
    static void BuyProductWithId(const std::string& productId);
    // GameManager::CheckIfEnoughGoldAvailable: the player holds at least `amount` gold; otherwise
    // the go-to-store popup opens and the answer is false.
    static bool CheckIfEnoughGoldAvailable(std::int64_t amount);
    // The money purchase of the pack (the drawer's use-later action).
    static void StartMoneyPurchase(const std::shared_ptr<IAPStoreProduct>& pack);
    // The game-token payment of the pack `packId`; `done` gets whether the server answered 200.
    static Routine PayWithToken(std::int32_t packId, std::function<void(bool)> done);

    // After each rebuild of the packs on offer (also after a subscription push): the awaited
    // purchases the server has delivered are consumed and completed.
    static void CheckDeliveries();
    static const std::vector<Awaiting>& AwaitingDelivery() { return awaiting_; }
    // GameManager::PurchaseFinished and PurchaseWithIdFinished.
    static void PurchaseFinished(const std::shared_ptr<IAPStoreProduct>& pack);
    static void PurchaseWithIdFinished(const std::string& productId);
    // A purchase that ends without anything bought: a unique offer or subscription is available
    // again (the pack and the offered pack of its back-end id).
    static void Restore(const std::shared_ptr<IAPStoreProduct>& pack);
    // Forgets the awaited purchases (a new login); the platform's unconsumed ones are read again.
    static void Reset() {
        awaiting_.clear();
        resumed_ = false;
    }
    // What a purchase carries on the platform: {"player", "packId", "purchasedCount"} and, when
    // they apply, "productId", "deliveredIfGoneBefore" and "expiresBefore"; and the awaited
    // purchase it stands for, none for another player's or an unreadable one.
    static std::string PurchasePayload(std::uint64_t playerId, const Awaiting& awaited);
    static std::optional<Awaiting> AwaitedFromPayload(std::string_view payload, std::uint64_t playerId,
                                                      std::string orderId);

    // The awaited purchase of `pack` (or of the configured pack `backEndId` when none is offered)
    // as it stands before it is paid.
    static Awaiting BeforePurchase(const std::string& backEndId,
                                   const std::shared_ptr<IAPStoreProduct>& pack);

  private:
    static Routine IBuyPackage(std::shared_ptr<IAPStoreProduct> pack, Weak<ScaleButton> buyButton);
    static void ChoosePayment(const std::shared_ptr<IAPStoreProduct>& pack);
    static void Complete(const Awaiting& awaited, std::shared_ptr<IAPStoreProduct> live);
    static inline std::vector<Awaiting> awaiting_;
    static inline bool resumed_ = false;
    // The platform's unconsumed purchases of the player, awaited again.
    static void ResumeUnconsumed();
};

}  // namespace bluegray::store

// Stand-in for the platform's in-app store: its product catalogue (the localised price text and
// currency of each product id), the purchase of a product, the state of an auto-renewing
// subscription and its management page. It reads a catalogue file (JSON) that scripts how each
// product's purchase ends (it goes through, the player cancels it, it fails) and after how long;
// without a catalogue it answers as a device without a store account would: the product query gets
// no answer and every purchase fails.
//
// The catalogue file:
//     {"store": "android",                 "android", "udp" for the alternative app store, or
//                                          "ios" for the phone maker's own store
//      "queryDelaySeconds": 0.5,           how long the product query takes (default 0)
//      "products": [{"productId": "...", "title": "...", "description": "...",
//                    "price": "$4.99", "currencyCode": "USD",
//                    "subscription": {"active": true, "autoRenewing": true,
//                                     "managementUrl": "https://..."},     (subscriptions only)
//                    "purchase": {"outcome": "success" | "cancel" | "failure",
//                                 "delaySeconds": 1}}, ...]}
// It is the file named to Load, else the one the environment setting BLUEGRAY_PLATFORM_STORE
// names, else platform_store.json next to the executable, else the source tree's
// config/platform_store.json (development builds).
//
// Points of attention:
// - Answers come on the main thread through the frame loop, never before the next frame, after the
//   catalogue's delay in real time (as a platform store answers later); with no frame loop running
//   they come at once.
// - A product the query names and the catalogue lacks is left out of the answer; buying it fails.
// - Order ids and receipts are made up here ("order-N"); nothing is verified.
// - A purchase that went through stays owned and unconsumed until Consume is called with its order
//   id, as a platform store keeps it: kept in the file KeepPurchasesIn names (JSON, rewritten at
//   each change), so the next start finds it again; without a file only in memory. Reset forgets
//   the memory only, so the file is read again on the next use (as a new start does).
// - The older purchase by back-end id (BuyProduct) only records the id and logs, as before.
// Main thread only.
#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/loop/routine.hpp"

namespace bluegray {

class InAppStore {
  public:
    // One product of the catalogue as the query answers it.
    struct Product {
        std::string productId;
        std::string title;
        std::string price;
        std::string description;
        std::string currencyCode;
    };
    enum class Outcome { Success, Cancelled, Failed };
    // How a purchase ended: `ok` only for Success, with the order id and the receipt.
    struct PurchaseResult {
        Outcome outcome = Outcome::Failed;
        bool ok = false;
        std::string productId;
        std::string orderId;
        std::string receipt;
        std::string error;
    };
    // A purchase that went through and is not consumed yet; `payload` is what the buyer gave the
    // purchase to recognise it by later.
    struct OwnedPurchase {
        std::string orderId;
        std::string productId;
        std::string receipt;
        std::string payload;
    };
    // An auto-renewing subscription as the platform reports it.
    struct SubscriptionInfo {
        bool ready = false;  // the platform knows the product as a subscription
        bool active = false;
        bool autoRenewing = false;
    };

    static InAppStore& Instance();

    // Reads the catalogue file (empty: the file found as the header says); false, with the store
    // left without a catalogue, when there is none or it cannot be read.
    bool Load(const std::string& file = {});
    // The catalogue from its JSON text (tests); false when it is not one.
    bool LoadText(std::string_view text);
    // No catalogue, nothing pending, nothing recorded.
    void Reset();
    bool HasCatalogue() const;

    // The catalogue's store is the alternative app-distribution store ("udp").
    bool IsAlternativeStore() const;
    // The catalogue's store is the phone maker's own store ("ios"), whose subscriptions are managed
    // in the device's settings rather than on a web page.
    bool IsIPhoneStore() const;

    // The products among the one-time and the subscription ids; `done` gets the catalogue's
    // entries in the order asked, or none when the store does not answer (no catalogue).
    void QueryProducts(std::vector<std::string> oneTime, std::vector<std::string> subscriptions,
                       std::function<void(std::optional<std::vector<Product>>)> done);
    // Buys one product; `done` gets how it ended. One that goes through is owned, with `payload`,
    // until consumed.
    void Purchase(const std::string& productId, std::function<void(PurchaseResult)> done,
                  std::string payload = {});
    // The purchases not consumed yet, oldest first.
    std::vector<OwnedPurchase> Unconsumed();
    // The purchase of that order id is used up; false when no such purchase is owned.
    bool Consume(std::string_view orderId);
    // Owned purchases are kept in `file` from now on (empty: in memory only).
    void KeepPurchasesIn(std::string file);
    SubscriptionInfo SubscriptionState(std::string_view productId) const;
    // The page where the player manages the subscription; empty when there is none.
    std::string ManagementUrl(std::string_view productId) const;

    // The product ids bought through Purchase (every attempt), in order.
    std::vector<std::string> PurchaseAttempts() const;
    // Answers not yet delivered.
    std::size_t Pending() const;

    // The older path: the purchase of the product with that back-end id is recorded and logged,
    // nothing is bought.
    void BuyProduct(std::string_view productBackEndId);
    std::vector<std::string> Purchases() const;
    void Clear();

    // The catalogue file found as the header says; empty when there is none.
    static std::string FindCatalogueFile();

  private:
    struct Entry {
        Product product;
        bool isSubscription = false;
        SubscriptionInfo subscription;
        std::string managementUrl;
        Outcome outcome = Outcome::Success;
        double purchaseDelay = 0;
    };
    struct Catalogue {
        bool alternative = false;
        bool iPhone = false;
        double queryDelay = 0;
        std::vector<Entry> entries;
    };
    const Entry* Find(std::string_view productId) const;
    // The owned purchases read from the file once after a start or a Reset; written at each change.
    void LoadOwnedLocked();
    void SaveOwnedLocked() const;
    // Runs `answer` after `delay` seconds of real time on the frame loop (at once without one).
    void Later(double delay, std::function<void()> answer);

    mutable std::mutex mutex_;
    std::optional<Catalogue> catalogue_;
    std::vector<std::string> purchases_;
    std::vector<std::string> attempts_;
    std::vector<RoutineHandle> pending_;
    int nextOrder_ = 1;
    std::string ownedFile_;
    bool ownedLoaded_ = false;
    std::vector<OwnedPurchase> owned_;
};

}  // namespace bluegray

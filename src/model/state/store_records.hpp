// The store's records that several domains read: the enumerations the whole store shares, one
// product of the platform store's catalogue, the configurable part of a store pack and the pack as
// it is offered to the player now (the HUD's gold and promotion buttons, the events' pass and piggy
// bank and the item windows read them). The store domain builds them from the configuration and the
// server's offered packs (store/model/). Main thread only.
//
// Points of attention:
// - Two offered packs are the same offer when their product ids are equal (Equals, GetHashCode),
//   whatever their internal ids.
// - Setting IsAvailable raises offerStatusChanged with the pack's product id.
// - An art-bundle pack is of the subclass IAPStoreProductAssetBundle; IsAssetBundle tells it even
//   after a copy into the base class.
// - Dates are UTC; the zero date (kMinDateTime) stands for none.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/items/item_types.hpp"
#include "model/items/store_product_display.hpp"
#include "platform/clock/clock.hpp"
#include "platform/reactive/event.hpp"

namespace bluegray {

// How a pack was defined: daily rewards make a subscription, an item list a special pack, an art
// bundle without daily rewards a custom special pack; None only until the reader finishes.
enum class PackTypeEnum : std::int32_t {
    None = 0,
    Normal = 1,
    Special = 2,
    SpecialCustom = 3,
    Subscription = 4
};

// The section of the store that lists a pack, with the values the server and the store's links use.
enum class StoreSection : std::int32_t {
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

// One entry of the platform store's answer to the product query.
struct IAPProduct {
    std::string productId;
    std::string title;
    // The price text in the player's currency, as the platform store writes it.
    std::string price;
    std::string description;
    std::string currencyCode;
};

// The configurable part of a store pack: what the configuration's pack entry and the server's pack
// object give (the store's reader applies one after the other).
class IAPStoreProductConfig {
  public:
    IAPStoreProductConfig() = default;
    virtual ~IAPStoreProductConfig() = default;
    IAPStoreProductConfig(const IAPStoreProductConfig&) = default;
    IAPStoreProductConfig& operator=(const IAPStoreProductConfig&) = default;

    // The platform's product id: the offer's identity and the key of its price text.
    std::string ProductId;
    // The server's pack id as text; requests name the pack by it.
    std::string ProductBackEndId;
    bluegray::StoreSection StoreSection = bluegray::StoreSection::Promos;
    // The art bundle; its assets' addresses begin with this name and "/".
    std::string BundleName;
    // The term key of the pack's title.
    std::string SpecialTitle;
    std::vector<StoreProductDisplay> PermanentBuffsOffering;
    // The lines whose value grows each month of a subscription.
    std::vector<StoreProductDisplay> MonthlyDynamic;
    // A subscription's daily gold cap and its increase per month of streak; -1 when none.
    std::int32_t GoldCap = 0;
    std::int32_t GoldIncrease = 0;
    std::vector<StoreProductDisplay> PerksOffering;
    std::int32_t Position = 0;
    // The pack's gold; for a subscription the gold per day.
    std::int32_t GoldAmount = 0;
    // The gold value of the rest of the content.
    std::int32_t GoldWorth = 0;
    std::int32_t StreakExtension = 0;
    std::int32_t GoldBonus = 0;
    // What the pack contains, in display order.
    std::vector<StoreProductDisplay> ProductOffering;
    std::int32_t DaysSubscription = 0;
    // The purchase limit (the card shows it minus the purchase count).
    std::int32_t Limit = 0;
    bool IsUniqueOffer = false;
    std::int32_t TierType = 0;
    // 0: no icon on the special-promotions button; n >= 1 its n-th icon.
    std::int32_t IconTypeIndex = 0;
    // The percentage on the pack's bonus bubble.
    std::string BonusAmount;
    bool ShowBonus = false;
    bool IsFeatured = false;
    // The internal id of the gold pack this pack replaces; -1 for none.
    std::int32_t PackToReplace = 0;
    // 0 until a rarity came.
    bluegray::ItemRarity Rarity = static_cast<bluegray::ItemRarity>(0);
    bool IsHidden = false;
    bool ShowPlayerName = false;
    bool ShowOnce = false;
    bool IsShowPopup = false;
    bool IsWelcomeScreen = false;
    std::int32_t WelcomeScreenCastleLevel = 0;
    // The internal ids of the packs grouped under this one.
    std::vector<std::int32_t> ChildPackIds;
    std::string PackName;
    PackTypeEnum PackType = PackTypeEnum::None;
    // Minutes of the looping countdown the special-promotions button shows for an art-bundle pack.
    std::int32_t FakeTimerDuration = 0;
};

// A store pack the player can buy now: the configured part and the live state of the offer.
class IAPStoreProduct : public IAPStoreProductConfig {
  public:
    // Raised with the product id whenever a pack's IsAvailable is set.
    static inline Event<const std::string&> offerStatusChanged;

    IAPStoreProduct() = default;

    // The offer runs out at EndDate (UTC).
    bool HasTimer = false;
    Clock::TimePoint EndDate = kMinDateTime;
    // The end of the offer or of the subscription.
    Clock::TimePoint ExpireTime = kMinDateTime;
    // Months in a row the player has held this subscription.
    std::int32_t Streak = 0;
    // The item id of the game token that may pay for the pack.
    std::int32_t PackGameTokenId = 0;
    Clock::TimePoint LastSubscriptionDate = kMinDateTime;
    // The gold button shows this pack's promotion.
    bool NotifyUser = false;
    std::int32_t PurchasedCount = 0;
    bool ShowDiscount = false;
    std::string DiscountAmount;
    bool ReadyToCollect = false;
    bool IsCollected = false;
    // The platform store's price text (empty until the catalogue's answer has been copied).
    std::string price;
    // The pack carries its own art bundle (IAPStoreProductAssetBundle).
    bool IsAssetBundle = false;

    bool IsAvailable() const { return m_IsAvailable; }
    // Stores the flag, then raises offerStatusChanged with the product id.
    void SetIsAvailable(bool available);
    const std::string& Price() const { return price; }
    void SetPrice(std::string text) { price = std::move(text); }

    // The same offer: equal product ids.
    bool Equals(const IAPStoreProduct& other) const { return ProductId == other.ProductId; }
    // The hash of the product id; a pack without one is reported to the crash reporter and gives -1.
    std::int64_t GetHashCode() const;

  private:
    bool m_IsAvailable = true;
};

// A pack whose configuration carries an art bundle: the full-screen promotions and welcome screen,
// the special-promotions button and the art-bundle offers take only packs of this kind.
class IAPStoreProductAssetBundle final : public IAPStoreProduct {
  public:
    IAPStoreProductAssetBundle() { IsAssetBundle = true; }
};

}  // namespace bluegray

// The report the server files after a store purchase: a pack bought for the player, a pack the
// player bought for a friend, or a pack token received or spent. It reads the purchase's contents
// and kind from "details", classifies the pack (standard pack, standard or auto-renewable
// subscription, bundle, gift for a friend, token received or spent) and offers the pack's title,
// description and art as observable values: a bundle's come from its art-and-text asset, which
// arrives after the report exists.
//
// Points of attention:
// - The bundle's asset name comes from the server: a name the asset loader refuses ("/", "\", "..",
//   control characters) loads nothing (logged); the title, description and art then stay none, as
//   after a failed load.
// - Items are catalogue copies with the report's amount: the inventory never changes.
// - GetTitle and GetSubtitle are empty: the listing and the header compose them (ListingTitle,
//   ListingSubtitle) from the flags and the observable values.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "mail/model/mail_thread.hpp"
#include "platform/assets/assets.hpp"
#include "platform/json/json.hpp"
#include "platform/reactive/reactive_property.hpp"

namespace bluegray {

class Item;

class ReportStorePack : public MailThreadReport {
  public:
    // The contents that are not catalogue items.
    enum class StorePackReportLootExceptions : std::int32_t {
        Gold = 0,
        OneTimeGold = 1,
        SecondBuilder = 2,
        SecondResearch = 3
    };
    using OptionalText = std::optional<std::string>;

    explicit ReportStorePack(const JsonNode& entry);

    std::string GetTitle() const override { return {}; }
    std::string GetSubtitle() const override { return {}; }
    std::string GetBody() const override;

    // The visible title and subtitle of the listing's row and the report's header: empty while the
    // values they need are none. A standard subscription's description names its days and gold as
    // plain numbers. The header's subtitle names a gift for a friend and received tokens by term.
    std::string ListingTitle() const;
    std::string ListingSubtitle() const;
    std::string HeaderSubtitle() const;

    ReactiveProperty<OptionalText>& ReportTitle() { return looks_->title; }
    ReactiveProperty<OptionalText>& ReportDescription() { return looks_->description; }
    ReactiveProperty<SpritePtr>& PackSprite() { return looks_->sprite; }
    const OptionalText& ReportTitleValue() const { return looks_->title.Value(); }
    const OptionalText& ReportDescriptionValue() const { return looks_->description.Value(); }
    const SpritePtr& PackSpriteValue() const { return looks_->sprite.Value(); }
    // True while a bundle's asset is on its way: its texts may still come.
    ReactiveProperty<bool>& Loading() { return looks_->loading; }
    bool BundleLoading() const { return looks_->loading.Value(); }

    std::string BuyForAFriendItemString() const;
    // The catalogue copy of the token received, else of the token spent; none without either.
    std::shared_ptr<Item> PackGameTokenItem() const;

    JsonArray PackItems;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> PackBonuses;  // bonus type, percentage
    std::optional<JsonArray> PackPerks;
    std::string PackName;
    std::string StoreSection;
    std::int32_t GoldAmount = 0;
    std::uint32_t GoldWorth = 0;
    std::int32_t OneTimeGoldAmount = 0;
    std::int32_t GiftId = 0;
    std::int32_t Days = 0;
    std::int32_t PackGameTokenIdReceived = 0;
    std::int32_t PackGameTokenIdSpent = 0;
    bool IsStandardPack = false;
    bool IsStandardSubscription = false;
    bool IsAutoRenewableSubscription = false;
    bool IsBundlePack = false;
    bool IsPackGameTokenReceived = false;
    bool IsPackGameTokenSpent = false;
    std::vector<std::pair<StorePackReportLootExceptions, std::int32_t>> PackExceptions;
    bool WebShopExtraGold = false;
    bool IsBuyForAFriendPack = false;
    std::shared_ptr<Item> BuyForAFriendItem;

  private:
    // The observable values, shared with the asset loads that may end after the report is gone.
    struct Looks {
        ReactiveProperty<OptionalText> title;
        ReactiveProperty<OptionalText> description;
        ReactiveProperty<SpritePtr> sprite;
        ReactiveProperty<bool> loading{false};
    };
    void AddException(StorePackReportLootExceptions kind, std::int32_t amount);
    void LoadBundle();

    std::shared_ptr<Looks> looks_ = std::make_shared<Looks>();
    std::string _friendName;
};

}  // namespace bluegray

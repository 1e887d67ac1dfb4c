/*
 * Builds a subscription card's strings, flags and optional positions as plain values, without
 * touching any scene object. ArtOf covers what depends on the loaded configuration, while StatusOf
 * reads only the pack, so a card whose configuration failed to load can still get its status
 * lines. The description functions fill placeholders in translated terms, and ArtOf uses one of
 * them to override the configured description. No state is kept between calls.
 */
#include "store/ui/subscriptions/subscription_card_art.hpp"

#include "foundation/format/duration_format.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/string_helpers.hpp"
#include "model/state/texts.hpp"

namespace bluegray::store {
namespace {

std::string ArtText(const std::vector<LocalDictionary>& list, std::string_view language) {
    return PromoPackConfig::TextFor(list, language).value_or(std::string());
}

// The cast comes before the multiplication so that the product is computed in 64 bits. 30 days at
// 500 gold a day give 15000, which is then formatted.
std::string ArtMonthGold(const IAPStoreProduct& pack) {
    return Utils::FormatNumber(static_cast<std::int64_t>(pack.DaysSubscription) * pack.GoldAmount);
}

}  // namespace

SubscriptionCardArt ArtOf(const PromoPackConfig& config, const IAPStoreProduct& pack,
                          SubscriptionPackType type, PlayerSide side, std::string_view language) {
    SubscriptionCardArt art;
    art.oneTimeOnly = config.showOneTimeOnly;
    // The limit type counts only while showLimit is set; otherwise, or with a type other than
    // these two, the line stays empty and unshown.
    if (config.showLimit) {
        if (config.limitType == PromoPackConfig::LimitType::Daily) {
            art.remainingText = texts::Term("IncrementalPacksDailyLimit");
            art.remainingShown = true;
        } else if (config.limitType == PromoPackConfig::LimitType::Lifetime) {
            art.remainingText = texts::Term("IncrementalPacksLifetimeLimit");
            art.remainingShown = true;
            // Only a lifetime limit hides the countdown; a daily one leaves it as it is.
            art.timeLeftHidden = true;
        }
    }
    if (config.hasSide) {
        // Any side but North takes the South texts. For a bundle "pack_a", North gets
        // "pack_a/image1.png" and the rest "pack_a/image2.png".
        const bool north = side == PlayerSide::North;
        art.title = ArtText(north ? config.titleNorth : config.titleSouth, language);
        art.description = ArtText(north ? config.descriptionNorth : config.descriptionSouth, language);
        art.imageAddress = pack.BundleName + "/image" + (north ? "1" : "2") + ".png";
    } else {
        art.title = ArtText(config.specialTitle, language);
        art.description = ArtText(config.specialTitleDescription, language);
        art.imageAddress = pack.BundleName + "/image.png";
    }
    // Runs last so that it replaces whichever description was chosen above, sided or not. Advanced
    // and Resources cards keep the configured one.
    if (pack.PackType == PackTypeEnum::Subscription && type == SubscriptionPackType::Default)
        art.description = SubscriptionDescription(pack);
    return art;
}

std::string ConfigAddressOf(const IAPStoreProduct& pack) {
    return pack.BundleName + "/config.asset";
}

std::string AdvancedDescription(const IAPStoreProduct& pack) {
    std::string text =
        Utils::ReplaceAll(texts::Term("SecondBuilderDescription"), "{GOLD_VALUE1}", ArtMonthGold(pack));
    return Utils::ReplaceAll(std::move(text), "{GOLD_VALUE2}", Utils::FormatNumber(pack.GoldWorth));
}

// With 30 days and 500 daily gold, {GOLD_VALUE1} becomes the formatted 15000 and {DAYS} a plain
// 30.
std::string SubscriptionDescription(const IAPStoreProduct& pack) {
    std::string text =
        Utils::ReplaceAll(texts::Term("SubscriptionDescription"), "{GOLD_VALUE1}", ArtMonthGold(pack));
    text = Utils::ReplaceAll(std::move(text), "{GOLD_VALUE2}", Utils::FormatNumber(pack.GoldWorth));
    return Utils::ReplaceAll(std::move(text), "{DAYS}", std::to_string(pack.DaysSubscription));
}

SubscriptionCardStatus StatusOf(const IAPStoreProduct& pack) {
    SubscriptionCardStatus status;
    // While gold waits to be collected the subtitle stays unset, which is different from an empty
    // text: the card hides the line.
    if (pack.GoldAmount != 0 && !pack.ReadyToCollect)
        status.subtitle = texts::Term("PacksReceiveGold") + " " + Utils::FormatNumber(pack.GoldAmount);
    // A limit of 5 with 2 bought puts 3 in the packs-left line. Only this branch sets anchors; at
    // a limit of 1 the ribbon alone marks it, with no count and no move.
    if (pack.Limit > 1) {
        status.ribbonTerm = "LimitedOfferPromoText";
        status.remainingText = Utils::ReplaceAll(texts::Term("PromoPacksLeft"), "{LIMIT}",
                                                 std::to_string(pack.Limit - pack.PurchasedCount));
        status.anchors = SubscriptionCardAnchors{35, 187};
    } else if (pack.Limit == 1) {
        status.ribbonTerm = "OneTimeOnlyPromoText";
    }
    // An offer's validity replaces the packs-left count; a held subscription's countdown writes
    // the line from its first tick.
    if (!pack.ReadyToCollect && pack.DaysSubscription > 0)
        status.remainingText = texts::Term("NewShopValidFor") + " " + std::to_string(pack.DaysSubscription) +
                               " " + texts::Term("Days");
    return status;
}

std::string HeldTimeRemaining(std::int64_t secondsLeft) {
    return Utils::ReplaceAll(texts::Term("ShopEventTimeRemaining"), "{TIMER}",
                             Utils::FormatTime(static_cast<double>(secondsLeft)));
}

}  // namespace bluegray::store

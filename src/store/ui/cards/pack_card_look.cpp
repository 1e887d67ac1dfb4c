/*
 * Turns a pack's record into plain values that a card can apply, without touching a widget. LookOf
 * is the main path: it takes the rarity style from StyleOf and the bubble from BubbleOf, and
 * decides between the limit ribbon, the one-time ribbon and none. BundleLookOf builds a separate
 * look from the pack's settings asset. Captions come back partly as finished text and partly as
 * term names still to be looked up.
 */
#include "store/ui/cards/pack_card_look.hpp"

#include <fmt/format.h>

#include "foundation/format/duration_format.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/string_helpers.hpp"
#include "model/state/texts.hpp"
#include "store/ui/subscriptions/subscription_card_art.hpp"

namespace bluegray::store {
namespace {

// Replaces the first occurrence only; a text without the key comes back unchanged, so a
// translation lacking the placeholder still shows, just without its number.
std::string Replaced(std::string text, std::string_view key, const std::string& value) {
    const std::size_t at = text.find(key);
    if (at != std::string::npos) text.replace(at, key.size(), value);
    return text;
}

}  // namespace

// The rarity picks a colour word that completes both sprite names: Rare gives
// "vertical-pack-blue-holder" and "vertical-pack-blue-header-background", the latter ending in
// "-no-shadow" for a subscription.
std::optional<PackCardStyle> StyleOf(ItemRarity rarity, bool subscription) {
    const char* colour = nullptr;
    PackCardStyle style;
    switch (rarity) {
        case ItemRarity::Common:
            colour = "green";
            style.headerTint = {135, 207, 106, 255};
            style.textColor = {36, 90, 26, 255};
            break;
        case ItemRarity::Rare:
            colour = "blue";
            style.headerTint = {213, 249, 255, 255};
            style.textColor = {26, 98, 163, 255};
            break;
        case ItemRarity::Epic:
            colour = "purple";
            style.headerTint = {255, 148, 200, 255};
            style.textColor = {150, 66, 155, 255};
            break;
        case ItemRarity::Legendary:
            colour = "yellow";
            style.headerTint = {255, 213, 213, 255};
            style.textColor = {163, 90, 26, 255};
            break;
        // Returning here keeps the null colour from reaching the format calls below; a new rarity
        // needs its own case to get a style.
        default:
            return std::nullopt;
    }
    style.backgroundSprite = fmt::format("vertical-pack-{}-holder", colour);
    style.headerSprite =
        fmt::format("vertical-pack-{}-header-background{}", colour, subscription ? "-no-shadow" : "");
    return style;
}

// The amounts are texts and get their signs here: a bonus of "50" reads "50%", a discount of "20"
// reads "-20%".
std::optional<PackCardBubble> BubbleOf(const IAPStoreProduct& pack) {
    if (pack.ShowBonus)
        return PackCardBubble{"round-promo-bubble", pack.BonusAmount + "%", "BonusItemsStore", true};
    if (pack.ShowDiscount)
        return PackCardBubble{"round-promo-bubble-extra", "-" + pack.DiscountAmount + "%", "DiscountStore",
                              false};
    return std::nullopt;
}

PackCardLook LookOf(const IAPStoreProduct& pack, const PackCardSettings& settings, bool showOneTimeOnly) {
    PackCardLook look;
    const bool subscription = pack.PackType == PackTypeEnum::Subscription;
    look.style = StyleOf(pack.Rarity, subscription);
    bool limitRibbon = false;
    if (!settings.hasFixedBuyButton && !subscription && pack.Limit > 1) {
        limitRibbon = true;
        look.ribbonTerm = "LimitedOfferPromoText";
        // A limit of 5 with 3 bought leaves 2, which shows under the default threshold of 999. A
        // threshold of 1 would hide the line, while the ribbon and the shifted heights still
        // apply.
        const std::int32_t left = pack.Limit - pack.PurchasedCount;
        look.remainingText = Replaced(texts::Term("PromoPacksLeft"), "{LIMIT}", std::to_string(left));
        look.remainingShown = settings.showThreshold >= left;
        look.buyButtonHeight = 35;
        look.countdownHeight = 187;
    }
    // The cast comes before the multiplication so that the product is formed in 64 bits:
    // 100,000,000 gold over 30 days is 3,000,000,000, more than a signed 32-bit value holds.
    const std::int64_t gold =
        subscription ? static_cast<std::int64_t>(pack.GoldAmount) * pack.DaysSubscription : pack.GoldAmount;
    // A pack without gold, or without other content worth gold, promises none: no line for it.
    if (gold != 0) look.subtitle = texts::Term("PacksReceiveGold") + " " + Utils::FormatNumber(gold);
    if (pack.GoldWorth != 0)
        look.extraText =
            Replaced(texts::Term("PacksDescription"), "{GOLD_VALUE}", Utils::FormatNumber(pack.GoldWorth));
    // The limit ribbon needs a limit above 1 and this one a limit of at most 1, 0 included, so the
    // two cannot compete for ribbonTerm.
    look.isOneTimeOnly = showOneTimeOnly && pack.Limit <= 1;
    if (look.isOneTimeOnly) {
        look.ribbonTerm = "OneTimeOnlyPromoText";
        look.ribbonDelay = 0.3f;
    } else if (!limitRibbon) {
        look.ribbonTerm.reset();
    }
    look.bubble = BubbleOf(pack);
    return look;
}

PackBundleLook BundleLookOf(const IAPStoreProduct& pack, const PromoPackConfig& config,
                            std::string_view language, bool north) {
    // The subscription cards read the same asset the same way; the pack card keeps no picture for
    // a subscription and no one-time mark with a limit above 1.
    const SubscriptionCardArt art = ArtOf(config, pack, SubscriptionPackType::Default,
                                          north ? PlayerSide::North : PlayerSide::South, language);
    PackBundleLook look;
    look.title = art.title;
    look.description = art.description;
    if (pack.PackType != PackTypeEnum::Subscription) look.picture = art.imageAddress;
    look.isOneTimeOnly = art.oneTimeOnly && pack.Limit <= 1;
    // One flag of the art decides both values: with the time left hidden the lifetime term is used
    // and the countdown goes, otherwise the daily term is used and the countdown stays. Without a
    // remaining line, limitTerm stays empty.
    if (art.remainingShown) {
        look.hideCountdown = art.timeLeftHidden;
        look.limitTerm = art.timeLeftHidden ? "IncrementalPacksLifetimeLimit" : "IncrementalPacksDailyLimit";
    }
    return look;
}

// Zero and negative values both count as expired, so a late tick never formats a negative time.
std::string CountdownText(std::int64_t secondsLeft) {
    if (secondsLeft <= 0) return texts::Term("ExpiredGoldGift");
    return TimeLeftPrefix() + Utils::FormatTime(static_cast<double>(secondsLeft));
}

std::string TimeLeftPrefix() {
    return texts::Term("TimeLeft") + ": ";
}

}  // namespace bluegray::store

#include "store/ui/cards/pack_card_look.hpp"

#include <fmt/format.h>

#include "foundation/format/duration_format.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/string_helpers.hpp"
#include "model/state/texts.hpp"

namespace bluegray::store {
namespace {

std::string Replaced(std::string text, std::string_view key, const std::string& value) {
    const std::size_t at = text.find(key);
    if (at != std::string::npos) text.replace(at, key.size(), value);
    return text;
}

}  // namespace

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
        default:
            return std::nullopt;
    }
    style.backgroundSprite = fmt::format("vertical-pack-{}-holder", colour);
    style.headerSprite =
        fmt::format("vertical-pack-{}-header-background{}", colour, subscription ? "-no-shadow" : "");
    return style;
}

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
        const std::int32_t left = pack.Limit - pack.PurchasedCount;
        look.remainingText = Replaced(texts::Term("PromoPacksLeft"), "{LIMIT}", std::to_string(left));
        look.remainingShown = settings.showThreshold >= left;
        look.buyButtonHeight = 35;
        look.countdownHeight = 187;
    }
    const std::int64_t gold =
        subscription ? static_cast<std::int64_t>(pack.GoldAmount) * pack.DaysSubscription : pack.GoldAmount;
    look.subtitle = texts::Term("PacksReceiveGold") + " " + Utils::FormatNumber(gold);
    look.extraText =
        Replaced(texts::Term("PacksDescription"), "{GOLD_VALUE}", Utils::FormatNumber(pack.GoldWorth));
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
    PackBundleLook look;
    const bool subscription = pack.PackType == PackTypeEnum::Subscription;
    look.isOneTimeOnly = config.showOneTimeOnly && pack.Limit <= 1;
    if (config.showLimit && config.limitType == PromoPackConfig::LimitType::Daily) {
        look.limitTerm = "IncrementalPacksDailyLimit";
    } else if (config.showLimit && config.limitType == PromoPackConfig::LimitType::Lifetime) {
        look.limitTerm = "IncrementalPacksLifetimeLimit";
        look.hideCountdown = true;
    }
    const auto text = [language](const std::vector<LocalDictionary>& list) {
        return PromoPackConfig::TextFor(list, language).value_or(std::string());
    };
    std::string picture;
    if (config.hasSide) {
        look.title = text(north ? config.titleNorth : config.titleSouth);
        look.description = text(north ? config.descriptionNorth : config.descriptionSouth);
        picture = pack.BundleName + "/image" + (north ? "1" : "2") + ".png";
    } else {
        look.title = text(config.specialTitle);
        look.description = text(config.specialTitleDescription);
        picture = pack.BundleName + "/image.png";
    }
    if (!subscription) look.picture = std::move(picture);
    if (subscription) {
        std::string description = texts::Term("SubscriptionDescription");
        description = Utils::ReplaceAll(
            std::move(description), "{GOLD_VALUE1}",
            Utils::FormatNumber(static_cast<std::int64_t>(pack.DaysSubscription) * pack.GoldAmount));
        description = Utils::ReplaceAll(std::move(description), "{GOLD_VALUE2}",
                                        Utils::FormatNumber(static_cast<std::int64_t>(pack.GoldWorth)));
        look.description =
            Utils::ReplaceAll(std::move(description), "{DAYS}", std::to_string(pack.DaysSubscription));
    }
    return look;
}

std::string CountdownText(std::int64_t secondsLeft) {
    if (secondsLeft <= 0) return texts::Term("ExpiredGoldGift");
    return texts::Term("TimeLeft") + ": " + Utils::FormatTime(static_cast<double>(secondsLeft));
}

}  // namespace bluegray::store

// What a store pack card shows of a pack, pure: the limit line and its ribbon, the one-time ribbon,
// the bonus or discount bubble, the rarity style, the gold lines, the places of the buy button and
// the countdown, and the countdown's text. The card (ui_component_store_pack.hpp) applies it.
// Main thread only.
//
// Points of attention:
// - Subscriptions and cards with a fixed buy button show no limit line.
// - A pack with both a bonus and a discount shows the bonus bubble.
// - Rarity None (or any value outside Common to Legendary) leaves the previous style untouched.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/items/item_types.hpp"
#include "model/items/promo_pack_config.hpp"
#include "model/state/store_records.hpp"
#include "platform/widgets/geometry.hpp"

namespace bluegray::store {

struct PackCardStyle {
    std::string backgroundSprite;
    std::string headerSprite;
    Color32 headerTint;
    Color32 textColor;
};

struct PackCardBubble {
    std::string sprite;
    std::string mainText;
    std::string secondaryTerm;
    bool bonus = false;
};

struct PackCardLook {
    // The remaining-packs line ("PromoPacksLeft" with its count) and whether it shows.
    std::string remainingText;
    bool remainingShown = false;
    // The ribbon's term and delay; none: hidden.
    std::optional<std::string> ribbonTerm;
    float ribbonDelay = 0;
    bool isOneTimeOnly = false;
    std::optional<PackCardBubble> bubble;
    std::optional<PackCardStyle> style;
    float buyButtonHeight = 0;
    float countdownHeight = 166;
    std::string subtitle;
    std::string extraText;
};

// What an art-bundle pack's settings asset makes of its card: the title and description (empty
// without an entry for the language), the picture's address (none for a subscription), the
// one-time mark and the limit line that replaces the remaining-packs text.
struct PackBundleLook {
    std::string title;
    std::string description;
    std::optional<std::string> picture;
    bool isOneTimeOnly = false;
    std::optional<std::string> limitTerm;
    bool hideCountdown = false;
};
PackBundleLook BundleLookOf(const IAPStoreProduct& pack, const PromoPackConfig& config,
                            std::string_view language, bool north);

// The card's settings: its buy button keeps its place; the remaining-packs line shows while at most
// `showThreshold` are left (the offered pack carries no threshold of its own, so the card holds it).
struct PackCardSettings {
    bool hasFixedBuyButton = false;
    std::int32_t showThreshold = 999;
    // The card of the full-screen featured display: no theme decoration.
    bool isFullscreenPack = false;
};
// The card's look of `pack`; `showOneTimeOnly` is the pack's art-bundle setting.
PackCardLook LookOf(const IAPStoreProduct& pack, const PackCardSettings& settings,
                    bool showOneTimeOnly = false);
// The rarity's style; none outside Common to Legendary.
std::optional<PackCardStyle> StyleOf(ItemRarity rarity, bool subscription);
std::optional<PackCardBubble> BubbleOf(const IAPStoreProduct& pack);
// The countdown's text with `secondsLeft` left; the term "ExpiredGoldGift" once it has reached 0.
std::string CountdownText(std::int64_t secondsLeft);
// The countdown's text before its time ("Time left: "), as CountdownText writes it.
std::string TimeLeftPrefix();

}  // namespace bluegray::store

/*
 * Derives everything about a chain link by comparing its threshold with the event's points;
 * nothing is stored between calls. TemplateOf and LookOf both start from PlaceOf, so a row's
 * template and its look agree on whether the link is taken. FirstUnclaimed and ChainDone rely on
 * the links being in ascending order of threshold.
 */
#include "store/ui/sections/chain_promo_rules.hpp"

namespace bluegray::store::chain_promo {

Place PlaceOf(std::int64_t pointsNeeded, std::int64_t points) {
    if (pointsNeeded < points) return Place::Taken;
    return pointsNeeded == points ? Place::Current : Place::Locked;
}

// Taken is tested before the unlock kind, so a bought link that was taken gets Claimed, not
// Purchase. An unknown kind falls back to the Free template, though LookOf gives it no action.
Template TemplateOf(const GameEventPrize& link, std::int64_t points) {
    if (PlaceOf(link.PointsNeeded, points) == Place::Taken) return Template::Claimed;
    switch (link.UnlockedByType) {
        case GameEventPrize::UnlockedBy::VideoAd:
            return Template::VideoAd;
        case GameEventPrize::UnlockedBy::Purchase:
            return Template::Purchase;
        default:
            return Template::Free;
    }
}

LinkLook LookOf(const GameEventPrize& link, std::int64_t points, const std::string& packPrice) {
    LinkLook look;
    const Place place = PlaceOf(link.PointsNeeded, points);
    look.locked = place == Place::Locked;
    look.alpha = look.locked ? 0.8f : 1.0f;
    look.interactable = !look.locked;
    // A taken link keeps the defaults: full alpha, no action, no caption.
    if (place == Place::Taken) return look;
    // Locked links get their action and caption too; only `interactable` tells that a tap must not
    // run it.
    switch (link.UnlockedByType) {
        case GameEventPrize::UnlockedBy::VideoAd:
            look.action = Action::WatchVideo;
            look.labelTerm = "WatchAdButton";
            break;
        case GameEventPrize::UnlockedBy::Purchase:
            look.action = Action::Buy;
            look.labelText = packPrice;
            look.ribbonShown = true;
            look.ribbonPrefix = link.BonusAmount + " ";
            look.ribbonTerm = "More";
            break;
        case GameEventPrize::UnlockedBy::Free:
            look.action = Action::Claim;
            look.labelTerm = "EventClaimButton";
            look.ribbonShown = true;
            look.ribbonTerm = "Free";
            break;
        default:
            break;
    }
    return look;
}

std::optional<std::size_t> FirstUnclaimed(const std::vector<GameEventPrize>& links, std::int64_t points) {
    for (std::size_t i = 0; i < links.size(); ++i) {
        if (links[i].PointsNeeded >= points) return i;
    }
    return std::nullopt;
}

bool ChainDone(const std::vector<GameEventPrize>& links, std::int64_t points) {
    // The empty test guards back(). With a last threshold of 3, points of 3 are not done and 4
    // are.
    return links.empty() || points > links.back().PointsNeeded;
}

}  // namespace bluegray::store::chain_promo

// The chain promotion's rules without a scene: a link's place against the points, its row template
// and look (lock, alpha, caption, ribbon, action), the link the list centres and when the chain is
// done.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "model/state/game_event_component.hpp"
#include "store/ui/sections/chain_promo_rules.hpp"

namespace bluegray {
namespace {

namespace chain_rules = store::chain_promo;
using Unlock = GameEventPrize::UnlockedBy;

// Builds a link from the fields the cases vary. pointsNeeded is the link's place in the chain; the
// pack and the bonus stay empty for links that are not bought.
GameEventPrize ChainLink(std::int64_t pointsNeeded, Unlock unlock, std::string packId = {},
                         std::string bonus = {}) {
    GameEventPrize link;
    link.PointsNeeded = pointsNeeded;
    link.UnlockedByType = unlock;
    link.PackId = std::move(packId);
    link.BonusAmount = std::move(bonus);
    return link;
}

TEST(ChainPromoRules, EachLinkLooksByItsPlaceAndUnlockKind) {
    struct Case {
        const char* what;
        GameEventPrize link;
        std::int64_t points;
        // The price is handed to LookOf as finished text, and it is empty when the pack is not on
        // offer.
        std::string price;
        chain_rules::Template templ;
        bool locked;
        chain_rules::Action action;
        std::string labelTerm, labelText, ribbonPrefix, ribbonTerm;
        bool ribbon;
    };
    // The place is judged against the points: a link needing 0 at 1 point is taken, one needing 1
    // is current, and one needing 2 is locked. The video link shows the same step, current at 3
    // points and taken at 4. An unknown unlock kind falls back to the free row, with no action,
    // caption or ribbon.
    const std::vector<Case> cases = {
        {"taken: no action", ChainLink(0, Unlock::Free), 1, "", chain_rules::Template::Claimed, false,
         chain_rules::Action::None, "", "", "", "", false},
        {"current free", ChainLink(1, Unlock::Free), 1, "", chain_rules::Template::Free, false,
         chain_rules::Action::Claim, "EventClaimButton", "", "", "Free", true},
        {"locked free still labelled", ChainLink(2, Unlock::Free), 1, "", chain_rules::Template::Free, true,
         chain_rules::Action::Claim, "EventClaimButton", "", "", "Free", true},
        {"bought link priced", ChainLink(1, Unlock::Purchase, "22", "300%"), 1, "$1.99",
         chain_rules::Template::Purchase, false, chain_rules::Action::Buy, "", "$1.99", "300% ", "More",
         true},
        {"bought link not offered", ChainLink(1, Unlock::Purchase, "99", "50%"), 1, "",
         chain_rules::Template::Purchase, false, chain_rules::Action::Buy, "", "", "50% ", "More", true},
        {"video link", ChainLink(3, Unlock::VideoAd), 3, "", chain_rules::Template::VideoAd, false,
         chain_rules::Action::WatchVideo, "WatchAdButton", "", "", "", false},
        {"taken video link", ChainLink(3, Unlock::VideoAd), 4, "", chain_rules::Template::Claimed, false,
         chain_rules::Action::None, "", "", "", "", false},
        {"unknown unlock kind", ChainLink(1, static_cast<Unlock>(7)), 1, "", chain_rules::Template::Free,
         false, chain_rules::Action::None, "", "", "", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The template does not tell locked from current: a locked free link keeps the free row,
        // and the look alone marks the lock.
        EXPECT_EQ(chain_rules::TemplateOf(c.link, c.points), c.templ);
        const chain_rules::LinkLook look = chain_rules::LookOf(c.link, c.points, c.price);
        EXPECT_EQ(look.locked, c.locked);
        // This follows the lock and nothing else, so a taken link counts as interactable although
        // its action is None.
        EXPECT_EQ(look.interactable, !c.locked);
        EXPECT_FLOAT_EQ(look.alpha, c.locked ? 0.8f : 1.0f);
        EXPECT_EQ(look.action, c.action);
        // labelTerm is a key to be translated and labelText is shown as it stands, like a price;
        // no case fills both.
        EXPECT_EQ(look.labelTerm, c.labelTerm);
        EXPECT_EQ(look.labelText, c.labelText);
        EXPECT_EQ(look.ribbonShown, c.ribbon);
        // The prefix carries its own trailing space, so "300% " can stand directly before the
        // translated "More".
        EXPECT_EQ(look.ribbonPrefix, c.ribbonPrefix);
        EXPECT_EQ(look.ribbonTerm, c.ribbonTerm);
    }
}

TEST(ChainPromoRules, TheListCentresTheFirstLinkNotTakenAndTheChainEndsPastTheLastLink) {
    const std::vector<GameEventPrize> links = {ChainLink(1, Unlock::Free), ChainLink(2, Unlock::Purchase),
                                               ChainLink(3, Unlock::VideoAd)};
    // The result is an index, not a place: at 3 points it is 2, the link that needs 3. Past the
    // last link there is no index at all.
    EXPECT_EQ(chain_rules::FirstUnclaimed(links, 1), 0u);
    EXPECT_EQ(chain_rules::FirstUnclaimed(links, 3), 2u);
    EXPECT_EQ(chain_rules::FirstUnclaimed(links, 4), std::nullopt);
    // The last link current is still to take; one above it, every link is taken.
    EXPECT_FALSE(chain_rules::ChainDone(links, 3));
    EXPECT_TRUE(chain_rules::ChainDone(links, 4));
    // A chain without links counts as done.
    EXPECT_TRUE(chain_rules::ChainDone({}, 0));
}

}  // namespace
}  // namespace bluegray

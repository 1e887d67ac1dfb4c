// The growth funds' rules: a milestone row's state and look from the level, the claimed list, the
// ownership and the progress; the sprite of each milestone; what a claim's reply does.
#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "store/growth/growth_funds.hpp"

namespace bluegray {
namespace {

using store::ClaimedStatus;
using store::GrowthFunds;

TEST(GrowthFundsTest, ARowsStateFollowsOwnershipProgressAndClaims) {
    struct Case {
        std::uint32_t level;
        bool claimed, owned;
        ClaimedStatus status;
        bool enabled, lock, claimedShown;
        float imageAlpha, groupAlpha;
        const char* lockedTitle;
    };
    // The castle stands at level 10.
    const Case cases[] = {
        {5, false, false, ClaimedStatus::Unavailable, false, false, false, 1.0f, 1.0f,
         "GrowthPackUnlockTitle"},
        {15, false, false, ClaimedStatus::Unavailable, false, true, false, 0.5f, 0.8f,
         "GrowthPackUnlockTitle"},
        {5, false, true, ClaimedStatus::Available, true, false, false, 1.0f, 1.0f,
         "GrowthPackMilestoneUnlockTitle"},
        {15, false, true, ClaimedStatus::Unavailable, false, true, false, 0.5f, 0.8f,
         "GrowthPackMilestoneUnlockTitle"},
        {5, true, true, ClaimedStatus::Claimed, false, false, true, 0.5f, 0.8f,
         "GrowthPackMilestoneUnlockTitle"},
    };
    for (const Case& c : cases) {
        const auto look = GrowthFunds::LookOf(c.level, c.claimed, c.owned, 10);
        const std::string at =
            std::to_string(c.level) + (c.owned ? " owned" : "") + (c.claimed ? " claimed" : "");
        EXPECT_EQ(look.status, c.status) << at;
        EXPECT_EQ(look.claimEnabled, c.enabled) << at;
        EXPECT_EQ(look.lockShown, c.lock) << at;
        EXPECT_EQ(look.claimedShown, c.claimedShown) << at;
        // The claim button is hidden only by a claim. An unavailable row still shows it, but
        // disabled, so claimShown and claimEnabled must not be merged into one flag.
        EXPECT_EQ(look.claimShown, !c.claimed) << at;
        EXPECT_FLOAT_EQ(look.imageAlpha, c.imageAlpha) << at;
        EXPECT_FLOAT_EQ(look.groupAlpha, c.groupAlpha) << at;
        EXPECT_STREQ(look.lockedTitleTerm, c.lockedTitle) << at;
    }
    // Green once owned and reached, brown otherwise.
    EXPECT_NEAR(GrowthFunds::LookOf(5, false, true, 10).titleColor.g, 107.0f / 255, 1e-4);
    EXPECT_NEAR(GrowthFunds::LookOf(5, false, false, 10).titleColor.r, 114.0f / 255, 1e-4);
}

TEST(GrowthFundsTest, EachMilestoneHasItsSprite) {
    using F = GrowthFunds::Fund;
    struct Case {
        F fund;
        std::uint32_t level;
        bool sibling;
        const char* sprite;
    };
    // The number in a City sprite is not always the milestone's level: level 13 uses
    // "fort-pack-11" and level 22 uses "fort-pack-19". A level without a sprite gives an empty
    // name. Level 25 has one only when the sibling flag is set. For Monster the sprite changes
    // between levels 18 and 19.
    const Case cases[] = {
        {F::City, 5, false, "fort-pack-5"},
        {F::City, 13, false, "fort-pack-11"},
        {F::City, 22, false, "fort-pack-19"},
        {F::City, 10, false, ""},
        {F::City, 25, false, ""},
        {F::City, 25, true, "fort-pack-25"},
        {F::Monster, 6, false, "ogre_monster"},
        {F::Monster, 18, false, "wraith_monster"},
        {F::Monster, 19, false, "dragon_monster"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GrowthFunds::SpriteName(c.fund, c.level, c.sibling), c.sprite) << c.level;
}

TEST(GrowthFundsTest, OnlyCode200ClaimsAMilestone) {
    texts::SetTermLookup([](std::string_view key, bool) { return std::string(key); });
    Game& game = Game::Instance();
    // Game is shared by the tests, so the claimed list is emptied before and after. A leftover 12
    // would make the IsClaimed checks below fail.
    game.ClaimedGrowthFundPrizes.clear();
    EXPECT_EQ(boost::json::serialize(GrowthFunds::CollectBody(12)), R"({"level":12})");
    // A reply with any of these codes must leave the claimed list untouched, so the milestone can
    // still be claimed later.
    for (const int code : {500, 0, 409}) {
        EXPECT_FALSE(GrowthFunds::ApplyClaimReply(GrowthFunds::Fund::City, 12, code)) << code;
        EXPECT_FALSE(GrowthFunds::IsClaimed(GrowthFunds::Fund::City, 12)) << code;
    }
    EXPECT_TRUE(GrowthFunds::ApplyClaimReply(GrowthFunds::Fund::City, 12, 200));
    // A repeated success still reports true but must not add the level again: after two replies
    // the list holds one 12.
    EXPECT_TRUE(GrowthFunds::ApplyClaimReply(GrowthFunds::Fund::City, 12, 200));
    EXPECT_EQ(game.ClaimedGrowthFundPrizes, (std::vector<std::uint32_t>{12})) << "claimed once";
    // Both funds can have a milestone at the same level, so a claim has to be kept per fund.
    // Claiming City 12 leaves Monster 12 open.
    EXPECT_FALSE(GrowthFunds::IsClaimed(GrowthFunds::Fund::Monster, 12));
    game.ClaimedGrowthFundPrizes.clear();
    texts::SetTermLookup({});
}

TEST(GrowthFundsTest, AShownSectionCentresItsFirstClaimableRowOnlyPastTheFourth) {
    using S = ClaimedStatus;
    struct Case {
        std::vector<S> rows;
        std::optional<std::size_t> centred;
    };
    // The result is the zero-based index of the first Available row, given only from index 4 on.
    // In the first case that row is at index 3, so nothing is centred; in the second it is at
    // index 4, and the Available row after it is ignored. Lists without an Available row, the
    // empty one included, give no index.
    const std::vector<Case> cases = {
        {{S::Claimed, S::Claimed, S::Claimed, S::Available, S::Available}, std::nullopt},
        {{S::Claimed, S::Claimed, S::Claimed, S::Claimed, S::Available, S::Available}, 4},
        {{S::Unavailable, S::Unavailable, S::Unavailable, S::Unavailable, S::Unavailable}, std::nullopt},
        {{}, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(GrowthFunds::RowToCentre(c.rows), c.centred);
}

}  // namespace
}  // namespace bluegray

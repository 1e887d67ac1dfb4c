// The conversion path's rules without a scene: reading a step (its type word, "completed" as a
// byte, the rewards in order), when a step can be claimed and what remains to recharge, the terms
// by step and side, and the tab a recharge leads to.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/state/conversion_path_step.hpp"
#include "model/state/game.hpp"
#include "platform/json/json.hpp"
#include "store/ui/sections/conversion_path_rules.hpp"

namespace bluegray {
namespace {

using store::ConversionPath;

// Parses the literal and hands it to ReadCurrent. boost::json::parse throws on malformed text, so
// a typo in a test's JSON ends that test with an error instead of giving an empty step.
CurrentConversionPathStep Current(const char* json) {
    return ConversionPath::ReadCurrent(boost::json::parse(json));
}

TEST(ConversionPathRules, AStepTypeIsItsWordWithTheFirstLetterUpperCased) {
    // Only the first letter is raised before the word is compared, and the rest must match
    // exactly. "buyGold" becomes "BuyGold" and matches, while "buygold" becomes "Buygold" and does
    // not. An unknown word and the word "none" both end as None, so a caller cannot tell them
    // apart.
    const std::vector<std::pair<std::string, ConversionPathStepType>> cases = {
        {"purchase", ConversionPathStepType::Purchase},
        {"Purchase", ConversionPathStepType::Purchase},
        {"buyGold", ConversionPathStepType::BuyGold},
        {"PURCHASE", ConversionPathStepType::None},
        {"buygold", ConversionPathStepType::None},
        {"buy_gold", ConversionPathStepType::None},
        {"", ConversionPathStepType::None},
        {"none", ConversionPathStepType::None},
    };
    for (const auto& [text, type] : cases) EXPECT_EQ(ConversionPath::TypeOf(text), type) << text;
}

TEST(ConversionPathRules, TheServersStepReadsItsProgressRewardsAndCompletionByte) {
    // The reward ids come once as text and once as a number, and both must end up as strings. The
    // third reward has an amount but no id, which must drop that entry alone and keep the ones
    // before it.
    const CurrentConversionPathStep step = Current(
        R"({"step":2,"type":"buyGold","amount":999,"goldValue":5000,
            "rewards":[{"id":"1003","amount":1},{"id":1001,"amount":3},{"amount":4}],"completed":2})");
    EXPECT_EQ(step.Step, 2);
    EXPECT_EQ(step.StepType, ConversionPathStepType::BuyGold);
    EXPECT_EQ(step.Amount, 999);
    EXPECT_EQ(step.GoldValue, 5000);
    using Reward = std::pair<std::string, std::uint32_t>;
    // Comparing whole vectors also checks the order: rewards stay as the server listed them, not
    // sorted by id, so 1003 comes before 1001.
    EXPECT_EQ(step.Rewards, (std::vector<Reward>{{"1003", 1}, {"1001", 3}}))
        << "a reward without an id is left out";
    EXPECT_FALSE(step.Completed) << "only 1 completes the path";
    EXPECT_TRUE(Current(R"({"step":5,"completed":1})").Completed);
    // Every key is optional. An empty object gives step 0, no type and no rewards rather than an
    // error.
    const CurrentConversionPathStep bare = Current("{}");
    EXPECT_EQ(bare.Step, 0);
    EXPECT_EQ(bare.StepType, ConversionPathStepType::None);
    EXPECT_TRUE(bare.Rewards.empty());
}

TEST(ConversionPathRules, AStepIsClaimableOnceTheProgressReachesTheConfiguredTarget) {
    ConversionPathStepRecord target;
    target.Step = 2;
    target.Amount = 1000;
    struct Case {
        std::int32_t progress;
        bool claimable;
        std::int32_t remaining;
    };
    // The cases sit on both sides of the target of 1000. At 999 one gold remains and the step is
    // locked; at exactly 1000 it opens, so the comparison includes the target. At 1500 the
    // remainder is held at 0 instead of going to -500.
    for (const Case& c :
         {Case{999, false, 1}, Case{1000, true, 0}, Case{1500, true, 0}, Case{0, false, 1000}}) {
        CurrentConversionPathStep current;
        current.Step = 2;
        current.Amount = c.progress;
        EXPECT_EQ(ConversionPath::IsClaimable(current, target), c.claimable) << c.progress;
        EXPECT_EQ(ConversionPath::RemainingGold(current, target), c.remaining) << c.progress;
    }
    // Without a configured target no amount of progress is enough: 5000 would pass the target used
    // above, yet the step stays locked.
    CurrentConversionPathStep done;
    done.Amount = 5000;
    EXPECT_FALSE(ConversionPath::IsClaimable(done, std::nullopt)) << "a step the configuration lacks";
}

TEST(ConversionPathRules, TheConfiguredStepOfANumberIsReadFromTheConfiguration) {
    ConversionPathStep step(boost::json::parse(R"({"type":"purchase","amount":1,"goldValue":3000})"));
    // The entry's JSON holds no step number, so it is assigned here. Configured finds a step by
    // this field and not by its place in the list: the only entry sits at index 0 and is found as
    // 3.
    step.Step = 3;
    Game::ConversionPathSteps = {step};
    const std::optional<ConversionPathStepRecord> third = ConversionPath::Configured(3);
    ASSERT_TRUE(third.has_value());
    EXPECT_EQ(third->StepType, ConversionPathStepType::Purchase);
    EXPECT_EQ(third->GoldValue, 3000);
    EXPECT_FALSE(ConversionPath::Configured(2).has_value());
    // The configured steps are static state of Game, so they are emptied to keep step 3 from
    // reaching later tests.
    Game::ConversionPathSteps.clear();
}

TEST(ConversionPathRules, StepsOneAndFourNameTheSideInTheirTerms) {
    struct Case {
        std::uint8_t step;
        PlayerSide side;
        const char* title;
        const char* description;
    };
    // Only steps 1 and 4 add the side to both terms. A player with no side gets the South wording,
    // as the step 4 case shows, and steps 2 and 5 give the same term whatever side is passed.
    for (const Case& c : {
             Case{1, PlayerSide::South, "ConversionPathTitleStage1South",
                  "ConversionPathDescriptionStage1South"},
             Case{1, PlayerSide::North, "ConversionPathTitleStage1North",
                  "ConversionPathDescriptionStage1North"},
             Case{4, PlayerSide::None, "ConversionPathTitleStage4South",
                  "ConversionPathDescriptionStage4South"},
             Case{2, PlayerSide::North, "ConversionPathTitleStage2", "ConversionPathDescriptionStage2"},
             Case{5, PlayerSide::South, "ConversionPathTitleStage5", "ConversionPathDescriptionStage5"},
         }) {
        EXPECT_EQ(ConversionPath::RewardTitleTerm(c.step, c.side), c.title);
        EXPECT_EQ(ConversionPath::DescriptionTerm(c.step, c.side), c.description);
    }
}

TEST(ConversionPathRules, ARechargeLeadsToTheFirstTabOnOffer) {
    // The flags stand for Featured, Promos and DailyDeals in that order, and the first one set
    // wins even when later ones are set too. With none set there is no tab to open, so callers
    // must handle an empty result.
    EXPECT_EQ(ConversionPath::RechargeTab(true, true, true), StoreTab::Featured);
    EXPECT_EQ(ConversionPath::RechargeTab(false, true, true), StoreTab::Promos);
    EXPECT_EQ(ConversionPath::RechargeTab(false, false, true), StoreTab::DailyDeals);
    EXPECT_EQ(ConversionPath::RechargeTab(false, false, false), std::nullopt);
}

}  // namespace
}  // namespace bluegray

// The achievement descriptions: the builder of each kind of requirement, its term key, the amount
// forms, the commander and research names, and the failures that show the placeholder text.
#include "quests/achievements/achievement_texts.hpp"

#include <gtest/gtest.h>

#include "model/ports/commander_names_port.hpp"
#include "model/state/game.hpp"
#include "model/state/user.hpp"
#include "quests/quest_fixture.hpp"

namespace bluegray {
namespace {

using Category = AchievementCategoryData::Category;

// The side is written into the name, so an expected text shows which side the builder asked for.
struct FakeCommanderNames : CommanderNamesPort {
    std::string CommanderName(std::uint32_t id, PlayerSide side) const override {
        return "Commander " + std::to_string(id) + (side == PlayerSide::South ? " (South)" : "");
    }
    std::optional<std::string> LastTalentName(std::uint32_t id) const override {
        // Only commander 7 has a last talent. Any other id acts as a commander the player lacks,
        // which the placeholder test uses with id 8.
        if (id != 7) return std::nullopt;
        return "Iron Will";
    }
};

// Building a description draws on global state: the translation hook, the user's side and the two
// name ports. The fixture sets all of them before each test and takes them back afterwards.
class AchievementTextsTest : public ::testing::Test {
  protected:
    AchievementTextsTest() {
        AchievementQuestTranslations.Set(&MakeAchievementTranslation);
        // The commander names need the player's side, so a user must exist before a description is
        // built. South is the side that leaves a visible mark in the fake's names.
        Game::Instance().m_User = std::make_shared<User>();
        Game::Instance().m_User->PlayerSide = PlayerSide::South;
    }
    ~AchievementTextsTest() override {
        AchievementQuestTranslations.Set({});
        Game::Instance().m_User.reset();
    }
    // Takes only the requirement's JSON and wraps it in a minimal achievement. Id and category are
    // the same for every row, so the differences come from the requirement alone.
    static std::string Description(const std::string& requirement) {
        const std::string json = R"({"id":12,"requirement":)" + requirement + "}";
        return Achievement(boost::json::parse(json), Category::Warfare).GetDescription();
    }

    // Declared before the scoped port that refers to it. Members are destroyed in reverse order,
    // so the port is released while the fake still exists; the commander pair below follows the
    // same rule.
    testing::FakeNames researchNames;  // "scouting" is the research "Scouting"
    testing::ScopedPort<ResearchNamesPort> researchCalls{researchNames};
    FakeCommanderNames commanderNames;
    testing::ScopedPort<CommanderNamesPort> commanderCalls{commanderNames};
    // Most keys are "AQ", the type, the `what` and "Desc", each part with a capital first letter:
    // "train" and "troops" give AQTrainTroopsDesc. AQNoneDesc is there to show that an unknown
    // kind is not looked up under the name None.
    testing::QuestTerms terms{{
        {"AQHelpDesc", "Help {AMOUNT} times"},
        {"AQTrainTroopsDesc", "Train {AMOUNT} troops"},
        {"AQUseItemTeleportDesc", "Teleport once"},
        {"AQNoneDesc", "unused"},
        {"AQMysteryThingDesc", "A mystery"},
        {"AQResearchDesc", "Research {AMOUNT} times"},
        {"AQResearchMaxLevelDesc", "{RESEARCH} to level {LEVEL}"},
        {"AQIncreasePower1bDesc", "A billion power"},
        {"AQDefeatMonsterLevel25Desc", "Defeat it with {COMMANDER}"},
        {"AQJoinRallyCommanderDesc", "Rally with {COMMANDER}"},
        {"AQMaxTalent4Desc", "{COMMANDER}: {TALENT}"},
        {"AQWinAvaMultipleDesc", "Win {AMOUNT} battlefields"},
        {"AQWinAvaDesc", "Win a battlefield"},
        {"AQBattleImprisonedTroopsDesc", "Imprison {AMOUNT}"},
        {"AQBuyAllAllianceStoreDesc", "Buy {AMOUNT} in the store"},
        {"AQBuyAllVipMarketDesc", "Buy the VIP market"},
        {"AQReachLastMilestoneGoldRushEventDesc", "Gold rush"},
        {"AQReachLastMilestoneMemorialDayFeedEventDesc", "Feed {AMOUNT}"},
        {"AQCompleteAllDailyTasksInADayDesc", "All tasks in a day"},
        {"AQCompleteAllDailyTasksInADay365Desc", "All tasks for a year"},
        {"AQBuyAllBuyAllItemsVipMarketDesc", "Everything VIP"},
        {"AQAccumulate200GoldenKeysDesc", "200 keys"},
    }};
};

TEST_F(AchievementTextsTest, EachKindBuildsItsDescription) {
    struct Row {
        const char* requirement;
        const char* description;
    };
    // A term without text gives an empty description, which is not the same as the placeholder
    // text. An amount of 0 is not filled in, so "Help {AMOUNT} times" keeps its mark. For the
    // daily tasks the count picks the term: 1 takes the single-day text, 2 the one for a year.
    // "feed_memorialDay" has its two parts swapped in the key, MemorialDayFeed.
    const Row rows[] = {
        // Type-only: the amount only when there is one; no text gives the empty text.
        {R"({"type":"help","howMany":0})", "Help {AMOUNT} times"},
        {R"({"type":"help","howMany":1500,"what":"ignored"})", "Help 1,500 times"},
        {R"({"type":"heal","howMany":3})", ""},
        // Type and what: the grouped amount below 2001, the short form from there on.
        {R"({"type":"train","what":"troops","howMany":2000})", "Train 2,000 troops"},
        {R"({"type":"train","what":"troops","howMany":2500000})", "Train 2.5M troops"},
        {R"({"type":"useItem","what":"teleport","howMany":1})", "Teleport once"},
        {R"({"type":"train","what":"cavalry"})", ""},
        // An unknown kind uses the type-and-what key.
        {R"({"type":"mystery","what":"thing"})", "A mystery"},
        // The research: the count always grouped, the level always 10.
        {R"({"type":"researchMaxLevel","what":"research","howMany":25000})", "Research 25,000 times"},
        {R"({"type":"researchMaxLevel","what":"scouting","level":3})", "Scouting to level 10"},
        {R"({"type":"increasePower","what":"increasePower1b"})", "A billion power"},
        {R"({"type":"increasePower","what":"increasePower2b"})", ""},
        // The commander's name on the player's side.
        {R"({"type":"defeatMonsterLevel25","what":"31"})", "Defeat it with Commander 31 (South)"},
        {R"({"type":"joinRally","what":"4"})", "Rally with Commander 4 (South)"},
        {R"({"type":"maxTalent4","what":"7"})", "Commander 7 (South): Iron Will"},
        {R"({"type":"win","what":"ava","howMany":3})", "Win 3 battlefields"},
        {R"({"type":"win","what":"ava"})", "Win a battlefield"},
        {R"({"type":"battle","what":"imprisonedTroops","howMany":90000})", "Imprison 90k"},
        {R"({"type":"battle","what":"killedTroops","howMany":9000})", ""},
        // The store's limit is 10000.
        {R"({"type":"buyAllDistinctItems","what":"allianceStore","howMany":5000})", "Buy 5,000 in the store"},
        {R"({"type":"buyAllDistinctItems","what":"allianceStore","howMany":50000})", "Buy 50k in the store"},
        {R"({"type":"buyAllDistinctItems","what":"vipMarket"})", "Buy the VIP market"},
        {R"({"type":"buyAllDistinctItems","what":"elsewhere"})", ""},
        {R"({"type":"reachLastMilestone","what":"goldRushEvent"})", "Gold rush"},
        {R"({"type":"reachLastMilestone","what":"feed_memorialDay","howMany":40})", "Feed 40"},
        {R"({"type":"reachLastMilestone","what":"GoldRushEvent"})", ""},
        {R"({"type":"completeAllDailyTasksInADay","howMany":1})", "All tasks in a day"},
        {R"({"type":"completeAllDailyTasksInADay","howMany":2})", "All tasks for a year"},
        {R"({"type":"buyAllItemsVipMarket"})", "Everything VIP"},
        {R"({"type":"accumulate200GoldenKeys","howMany":200})", "200 keys"},
    };
    // The requirement is printed with a failure, since all rows share this one check.
    for (const Row& row : rows) EXPECT_EQ(Description(row.requirement), row.description) << row.requirement;
}

// These are the cases where building fails, in contrast to the merely empty texts above. The
// failure must not reach the caller: GetDescription returns the placeholder.
TEST_F(AchievementTextsTest, ADescriptionThatCannotBeBuiltShowsThePlaceholder) {
    // A missing text alone would only give an empty description. It becomes a failure when a value
    // has to be put into it, as with the commander's name for "ownCommander" or the amount 2 for
    // "kvk".
    const char* failing[] = {
        R"({"type":"joinRally","what":"rally"})",           // no commander id
        R"({"type":"joinRally","what":"-4"})",              // no unsigned number
        R"({"type":"ownCommander","what":"4"})",            // a placeholder in a term without text
        R"({"type":"maxTalent4","what":"8"})",              // a commander the player lacks
        R"({"type":"researchMaxLevel","what":"cooking"})",  // a research the table lacks
        R"({"type":"win","what":"kvk","howMany":2})",       // the multiple term has no text
    };
    for (const char* requirement : failing)
        EXPECT_EQ(Description(requirement), Achievement::DescriptionPlaceholder) << requirement;
    // Without a requirement there is nothing to describe; the title stands.
    const Achievement bare(boost::json::parse(R"({"id":12})"), Category::Warfare);
    // Here no builder has a requirement to work from, yet the result is the same placeholder.
    EXPECT_EQ(bare.GetDescription(), Achievement::DescriptionPlaceholder);
}

// Below the limit the number is written out with thousands separators; from the limit on it is
// shortened with k or M.
TEST(AchievementAmountTextTest, TheShortFormStartsAtTheLimit) {
    // With the default limit 2000 is still written out.
    EXPECT_EQ(AchievementAmountText(2000), "2,000");
    EXPECT_EQ(AchievementAmountText(50000), "50k");
    // The short form keeps a decimal where it is needed: 2,500,000 becomes 2.5M, while 50,000 is
    // plain 50k.
    EXPECT_EQ(AchievementAmountText(2500000), "2.5M");
    // The second argument replaces the default limit, as the store's texts need. 9,999 would be
    // shortened by default but stays written out under 10,000.
    EXPECT_EQ(AchievementAmountText(9999, 10000), "9,999");
    // The limit itself already takes the short form.
    EXPECT_EQ(AchievementAmountText(10000, 10000), "10k");
}

}  // namespace
}  // namespace bluegray

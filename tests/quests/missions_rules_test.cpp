// What the missions window and its chests show, from the quest lists alone: rows and headers,
// badges, the footer countdown, task titles, chest looks and the chest toast's lines.
#include "quests/ui/missions_rules.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "quests/quest_fixture.hpp"

namespace bluegray {
namespace {

using namespace std::chrono;
using TownCategory = CityQuest::Category;
using missions::Row;

// The JSON record holds nothing but the id, for example {"id":50}, and the category is passed
// beside it. So the row tests depend on the category argument and the order in the list, not on
// any other quest field.
std::shared_ptr<CityQuest> TownQuest(int id, TownCategory category) {
    return std::make_shared<CityQuest>(boost::json::parse(R"({"id":)" + std::to_string(id) + "}"), category);
}

// The rows as "H:<header>" and quest ids.
std::vector<std::string> RowShape(const std::vector<Row>& rows) {
    std::vector<std::string> shape;
    // A row that is not a header is read through its town pointer, so this helper suits rows made
    // by TownRows and not those of other tabs.
    for (const Row& row : rows)
        shape.push_back(row.kind == Row::Kind::Header ? "H:" + row.header : std::to_string(row.town->ID));
    return shape;
}

class MissionsRulesTest : public ::testing::Test {
  protected:
    // The titles expected below are built from these texts, so a change here changes them too:
    // "Reach {AMOUNT} points" becomes "Reach 20 points". The "NoAvailableMissions" keys are not
    // needed, because NoMissionsTerm is compared by key and not by its text.
    testing::QuestTerms terms{{
        {"BuildQuests", "Build"},
        {"TrainQuests", "Train"},
        {"ResearchQuests", "Research"},
        {"MiscellaneousQuests", "Misc"},
        {"DailyTasksTrainTroops", "Train {AMOUNT} troops"},
        {"DailyTasksChestCollected", "Opened"},
        {"DailyTasksChestThresholds", "Reach {AMOUNT} points"},
    }};
};

// The finished quests are added after and between the others, so their place at the top comes from
// the sorting and not from the input. Within a category the input order stays: 50 before 51, and 1
// to 5 for Build, where the sixth quest is cut.
TEST_F(MissionsRulesTest, TownRowsPutCompletedFirstAndCutEachCategoryAtFive) {
    std::vector<std::shared_ptr<CityQuest>> quests;
    for (int id = 1; id <= 6; ++id) quests.push_back(TownQuest(id, TownCategory::Build));
    quests.push_back(TownQuest(50, TownCategory::Completed));
    quests.push_back(TownQuest(70, TownCategory::Research));
    quests.push_back(TownQuest(51, TownCategory::Completed));
    const auto rows = missions::TownRows(quests);
    // Train and miscellaneous are empty: their headers stand anyway.
    EXPECT_EQ(RowShape(rows), (std::vector<std::string>{"50", "51", "H:Build", "1", "2", "3", "4", "5",
                                                        "H:Train", "H:Research", "70", "H:Misc"}));
    // Headers are not counted, and neither is a quest that was cut: 12 rows less 4 headers leave
    // 8, made up of 2 finished, 5 Build and 1 Research.
    EXPECT_EQ(missions::CountedRows(rows), 8u);
    EXPECT_EQ(RowShape(missions::TownRows({})),
              (std::vector<std::string>{"H:Build", "H:Train", "H:Research", "H:Misc"}));
}

TEST_F(MissionsRulesTest, TabsNameTheirMetricTheirEmptyTextAndTheirKind) {
    // KindOf also gives Daily for the two tabs that are not timed, so a caller has to ask
    // IsTimeBased before it relies on the kind.
    const struct {
        MissionsTab tab;
        std::string metric;
        std::string noMissions;
        bool timed;
        TimeBasedQuestType kind;
    } cases[] = {
        {MissionsTab::Town, "town", "NoAvailableMissionsTown", false, TimeBasedQuestType::Daily},
        {MissionsTab::DailyTasks, "dailyTasks", "NoAvailableMissionsDailyTasks", false,
         TimeBasedQuestType::Daily},
        {MissionsTab::Commander, "commander", "NoAvailableMissionsCommander", true,
         TimeBasedQuestType::Daily},
        {MissionsTab::Alliance, "alliance", "NoAvailableMissionsAlliance", true,
         TimeBasedQuestType::Alliance},
        {MissionsTab::Vip, "vip", "NoAvailableMissionsVip", true, TimeBasedQuestType::VIP},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(missions::TabMetricName(c.tab), c.metric);
        EXPECT_EQ(missions::NoMissionsTerm(c.tab), c.noMissions);
        EXPECT_EQ(missions::IsTimeBased(c.tab), c.timed) << c.metric;
        EXPECT_EQ(missions::KindOf(c.tab), c.kind) << c.metric;
    }
}

TEST_F(MissionsRulesTest, BadgesCountReadyTasksWithReachedChestsAndStopAt99Plus) {
    const auto task = [](const char* status) {
        return std::make_shared<DailyTask>(
            boost::json::parse(std::string(R"({"id":1,"status":")") + status + "\"}"));
    };
    // The two flags are independent: a chest can be reached and already collected, and then it no
    // longer asks for attention.
    const auto chest = [](bool reached, bool collected) {
        auto record = std::make_shared<DailyTaskThreshold>();
        record->CanBeCollected = reached;
        record->IsCollected = collected;
        return record;
    };
    // Two completed tasks and one chest that is reached but not collected make 3. The task in
    // progress, the collected chest and the chest out of reach add nothing.
    EXPECT_EQ(missions::DailyTasksBadgeCount({task("completed"), task("inProgress"), task("completed")},
                                             {chest(true, false), chest(true, true), chest(false, false)}),
              3);
    // 99 is the last count shown exactly; from 100 on the text stays "99+".
    const struct {
        int count;
        std::string text;
    } texts[] = {{1, "1"}, {99, "99"}, {100, "99+"}, {150, "99+"}};
    for (const auto& t : texts) EXPECT_EQ(missions::BadgeText(t.count), t.text) << t.count;
}

TEST_F(MissionsRulesTest, TheFooterCountsDownToMidnightOrTheRefreshAndEmptiesBelowASecond) {
    // The local time is 23:59:30.4, so 29.6 seconds are left until midnight. The result is cut to
    // 29 and not rounded up to 30.
    const auto local = Clock::LocalTimePoint{local_days{year{2024} / 5 / 1}.time_since_epoch() + hours{23} +
                                             minutes{59} + seconds{30} + milliseconds{400}};
    EXPECT_EQ(missions::SecondsToLocalMidnight(local), 29) << "whole seconds";
    const auto now = Clock::TimePoint{sys_days{year{2024} / 5 / 1}.time_since_epoch()};
    EXPECT_EQ(missions::SecondsUntil(now, now + minutes{2}), 120);
    // A refresh time already past must give less than 1, which is the range where FooterText
    // returns an empty text. The exact value is left open here.
    EXPECT_LT(missions::SecondsUntil(now, now - seconds{5}), 1);

    // The time goes on a line of its own: 65 seconds fill {TIME} with a line break and "01:05".
    // Zero and negative counts drop the whole text, not just the time.
    const struct {
        int seconds;
        std::string text;
    } cases[] = {
        {0, ""},
        {-3, ""},
        {65, "New tasks in \n01:05"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(missions::FooterText("New tasks in {TIME}", c.seconds), c.text) << c.seconds;
}

TEST_F(MissionsRulesTest, DailyTaskTitlesShowTheirProgressInShortNumbers) {
    // The two amounts are formatted differently. {AMOUNT} takes the requirement in full with
    // separators, 20,000, while the brackets use the short form, 12.5k/20k. Numbers as small as 3
    // and 10 look the same either way.
    const struct {
        int progress, required;
        std::string title;
    } cases[] = {
        {3, 10, "Train 10 troops (3/10)"},
        {12500, 20000, "Train 20,000 troops (12.5k/20k)"},
    };
    for (const auto& c : cases) {
        // The progress sits at the top of the record and the goal inside the requirement as
        // howMany, so both parts are needed for the bracketed text.
        const DailyTask task(
            boost::json::parse(R"({"id":1,"progress":)" + std::to_string(c.progress) +
                               R"(,"requirement":{"type":"train","what":"troops","howMany":)" +
                               std::to_string(c.required) + "}}"));
        EXPECT_EQ(missions::DailyTaskTitle(task), c.title);
    }
}

TEST_F(MissionsRulesTest, ChestsAreLockedReadyOrOpenedByPointsAndMark) {
    // A chest can be collected when the points reach its threshold and it is not yet marked as
    // collected. With 45 points that holds for 20 and 40 but not for 60; with 130 points and the
    // mark set, 40 is refused. Locked and ready chests share sprite and alpha, so canCollect alone
    // tells them apart. The mark changes the sprite, the alpha and the title.
    const struct {
        int threshold;
        std::uint32_t points;
        bool collected;
        bool canCollect;
        std::string sprite;
        float alpha;
        std::string title;
    } cases[] = {
        {20, 45, false, true, "dailytask_threshold_20", 1.0f, "Reach 20 points"},
        {40, 45, false, true, "dailytask_threshold_40", 1.0f, "Reach 40 points"},
        {60, 45, false, false, "dailytask_threshold_60", 1.0f, "Reach 60 points"},
        {100, 130, false, true, "dailytask_threshold_100", 1.0f, "Reach 100 points"},
        {40, 130, true, false, "dailytask_threshold_40_open", 0.6f, "Opened"},
    };
    for (const auto& c : cases) {
        const auto look = missions::LookOfChest(c.threshold, c.points, c.collected);
        EXPECT_EQ(look.canCollect, c.canCollect) << c.threshold << " at " << c.points;
        EXPECT_EQ(look.sprite, c.sprite);
        EXPECT_FLOAT_EQ(look.alpha, c.alpha);
        EXPECT_EQ(missions::ChestTooltipTitle(c.collected, c.threshold), c.title);
    }
    // The bar is the points divided by 100 and stops at full: 45 gives 0.45, while 130 gives 1 and
    // not 1.3.
    EXPECT_FLOAT_EQ(missions::BarValue(45), 0.45f);
    EXPECT_FLOAT_EQ(missions::BarValue(130), 1.0f);
}

TEST_F(MissionsRulesTest, ToastLinesNameOneItemAloneAndShortenResources) {
    // An amount of 1 drops the number for an item. Larger item amounts are joined without spaces,
    // "3xSpeed-up 5 minutes", while resources use " x " and separators. The resource name is
    // shortened as well: "Food Crate Large" becomes "Food", and the one-word "Wood" stays whole.
    const struct {
        int amount;
        std::string name;
        bool resource;
        std::string line;
    } cases[] = {
        {1, "Speed-up 5 minutes", false, "Speed-up 5 minutes"},
        {5, "Food Crate Large", true, "5 x Food"},
        {3, "Speed-up 5 minutes", false, "3xSpeed-up 5 minutes"},
        {2500, "Wood", true, "2,500 x Wood"},
    };
    for (const auto& c : cases) EXPECT_EQ(missions::ToastLine(c.amount, c.name, c.resource), c.line);
}

}  // namespace
}  // namespace bluegray

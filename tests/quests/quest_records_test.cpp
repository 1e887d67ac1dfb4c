// The quest records read from the server's JSON: the reward reader, the town quest's categories and
// text source, the timed missions, daily tasks and chests, the tasks-event task, and the texts each
// source writes.
#include "model/state/quest_records.hpp"

#include <gtest/gtest.h>

#include "model/state/game.hpp"
#include "model/state/tasks_event_task.hpp"
#include "quests/model/daily_quest.hpp"
#include "quests/quest_fixture.hpp"

namespace bluegray {
namespace {

using testing::FakeCatalogue;
using testing::FakeNames;
using testing::QuestTerms;
using testing::ScopedPort;

// Feeds hand-written server JSON to the quest record types and checks what each keeps, drops or
// turns into text. Parse makes the node, a record's constructor reads it, and the assertions then
// look at the public fields or ask the record for its title or description. Texts and item data
// come from the fakes that the fixture installs, so the expected strings depend on those fakes as
// much as on the records. Much of the checking is table-driven: a row holds the JSON and the
// result, and the JSON is streamed on failure to show which row broke.
JsonNode Parse(const char* json) {
    return boost::json::parse(json);
}

// Member order matters here. Members are built top to bottom and destroyed in reverse, so a fake
// exists before the port that refers to it and outlives it. The one names object serves both the
// research and the building port.
class QuestRecordsTest : public ::testing::Test {
  protected:
    FakeCatalogue catalogue;
    ScopedPort<QuestItemsPort> catalogueCalls{catalogue};
    FakeNames names;
    ScopedPort<ResearchNamesPort> researchCalls{names};
    ScopedPort<BuildingsPort> buildingCalls{names};
    QuestTerms terms{testing::StandardQuestTerms()};
};

// Flattens the reward lines to icon and value pairs in their stored order, so a single comparison
// checks the count and the order as well as the contents. It works for any record whose Rewards
// hold MissionReward, such as BaseQuest and DailyTask.
template <typename Q>
std::vector<std::pair<std::string, std::int32_t>> Lines(const Q& quest) {
    std::vector<std::pair<std::string, std::int32_t>> lines;
    for (const MissionReward& reward : quest.Rewards) lines.emplace_back(reward.Icon, reward.Value);
    return lines;
}

// The JSON deliberately lists silver before food and power after gold, so a reader that followed
// the input order would fail the comparison.
TEST_F(QuestRecordsTest, TheRewardReaderKeepsItsOrderAndItsSlots) {
    const BaseQuest quest(Parse(R"({"rewards":{"resources":{"silver":7,"food":500},"gold":50,"power":0,
        "alliancePoints":3,"items":[{"id":12,"amount":3},{"40":2},{"id":0,"amount":5},{}]}})"));
    using Line = std::pair<std::string, std::int32_t>;
    // Power first (also at 0), then the experience of the items (none here), alliance points, the
    // resources in their fixed order; gold has a slot and no line.
    EXPECT_EQ(Lines(quest),
              (std::vector<Line>{{"power_s", 0}, {"alliance_points", 3}, {"food_s", 500}, {"silver_s", 7}}));
    // Four item entries go in and two come out. An entry may be written with id and amount, or as
    // a single pair where the key is the id, so {"40":2} means two of item 40. The entry with id 0
    // and the empty one are dropped.
    ASSERT_EQ(quest.ItemsReward.size(), 2u);
    EXPECT_EQ(quest.ItemsReward[0].ID, 12);
    EXPECT_EQ(quest.ItemsReward[0].Ammount, 3);
    EXPECT_EQ(quest.ItemsReward[1].ID, 40);
    EXPECT_EQ(quest.ItemsReward[1].Ammount, 2);
    // Values are also reachable by reward kind, whether or not a display line exists: gold answers
    // 50 here although Lines has no gold entry.
    EXPECT_EQ(quest.GetRewardValue(QuestReward::Gold), 50);
    EXPECT_EQ(quest.GetRewardValue(QuestReward::Food), 500);
    // Items 12 and 40 bring no experience, so the kind answers 0 and no xp_s line is added.
    EXPECT_EQ(quest.GetRewardValue(QuestReward::Experience), 0);
    EXPECT_EQ(quest.Rewards[0].Name, "Power");
}

TEST_F(QuestRecordsTest, CommanderExperienceItemsGiveTheExperienceLineAndUnknownItemsNothing) {
    const BaseQuest quest(
        Parse(R"({"rewards":{"items":[{"id":77,"amount":3},{"id":999,"amount":4},{"id":12,"amount":1}]}})"));
    ASSERT_EQ(quest.Items().size(), 2u) << "the unknown item 999 adds nothing";
    EXPECT_EQ(&quest.Items(), &quest.Items()) << "built once";
    // All 300 comes from the three of item 77: item 12 is known but gave no experience line in the
    // test above, and 999 is dropped before anything is summed.
    EXPECT_EQ(quest.GetXPValueFromItems(), 300);
    EXPECT_EQ(Lines(quest), (std::vector<std::pair<std::string, std::int32_t>>{{"xp_s", 300}}));
    EXPECT_EQ(quest.GetRewardValue(QuestReward::Experience), 300);
}

// Only the first letter is raised before the comparison. "build" becomes "Build" and matches,
// while "BUILD" stays as it is and falls to None. "gather" is None too, because it is a
// requirement type and not a category.
TEST_F(QuestRecordsTest, CategoriesMatchTheCapitalisedWordExactly) {
    const struct {
        const char* text;
        CityQuest::Category expected;
    } cases[] = {
        {"build", CityQuest::Category::Build},         {"Build", CityQuest::Category::Build},
        {"BUILD", CityQuest::Category::None},          {"miscellaneous", CityQuest::Category::Miscellaneous},
        {"completed", CityQuest::Category::Completed}, {"", CityQuest::Category::None},
        {"gather", CityQuest::Category::None},
    };
    for (const auto& c : cases) EXPECT_EQ(CityQuest::CategoryFromText(c.text), c.expected) << c.text;
    // A category passed to the constructor decides where the quest is listed, while JSONCategory
    // keeps what the server sent. The two therefore differ here: Completed against Train. The flag
    // arrives as the text "True", not as a JSON boolean.
    const CityQuest listed(Parse(R"({"id":4,"category":"train","isSkippable":"True"})"),
                           CityQuest::Category::Completed);
    EXPECT_EQ(listed.QuestCategory, CityQuest::Category::Completed);
    EXPECT_EQ(listed.JSONCategory, CityQuest::Category::Train);
    EXPECT_TRUE(listed.Skippable);
    EXPECT_FALSE(listed.Requirements.has_value());
    // Without the second argument the listed category comes from the JSON.
    const CityQuest single(Parse(R"({"id":4,"category":"research","requirement":{"what":"research"}})"));
    EXPECT_EQ(single.QuestCategory, CityQuest::Category::Research);
    ASSERT_TRUE(single.Requirements.has_value());
    // The requirement has no id of its own in the JSON; it takes the id of the quest that holds
    // it.
    EXPECT_EQ(single.Requirements->OwnerId, 4);
}

// The short description each quest shows: the source its category and requirement choose, and the
// text that source writes.
TEST_F(QuestRecordsTest, EachQuestReadsThroughTheSourceItsCategoryChooses) {
    // The train rows show that level 0 or a missing level leaves the tier out, a missing "what"
    // reads as troops, and an unknown unit gives an empty text. In the build rows level 1 reads
    // "Build a", level 4 reads "Upgrade", and level 0 with howMany 3 uses the plural.
    const struct {
        // A building may be named by number or by word, so "5" and "house" both give House; an
        // unknown word gives an empty text, while a missing one leaves the {BUILDING} placeholder
        // standing. Research appends its level without a space from level 2 on. Gathering any
        // resource shortens 25000 to 25k, but a named one writes 1,500 in full, and howMany 0
        // switches to the times count.
        const char* json;
        // The last rows fall back to a key put together from the capitalised type, the "what" and
        // a fixed ending: "build" and "5" give Build5QuestShortDescription. With no requirement
        // only the ending is left.
        const char* expected;
    } cases[] = {
        {R"({"category":"train","requirement":{"type":"train","what":"troops","howMany":500}})",
         "Train 500 troops"},
        {R"({"category":"train","requirement":{"type":"train","what":"cavalry","level":0,"howMany":1200}})",
         "Train 1,200 cavalry"},
        {R"({"category":"train","requirement":{"type":"train","what":"cavalry","level":3,"howMany":5}})",
         "Train 5 cavalry tier 3"},
        {R"({"category":"train","requirement":{"type":"train","howMany":7}})", "Train 7 troops"},
        {R"({"category":"train","requirement":{"type":"train","what":"dragons","level":0,"howMany":7}})", ""},
        {R"({"category":"build","requirement":{"type":"build","what":"5","level":1}})", "Build a House"},
        {R"({"category":"build","requirement":{"type":"build","what":"house","level":4}})",
         "Upgrade House to 4"},
        {R"({"category":"build","requirement":{"type":"build","what":"5","level":0,"howMany":3}})",
         "Build 3 Houses"},
        {R"({"category":"build","requirement":{"type":"build","what":"tower","level":1}})", ""},
        {R"({"category":"build","requirement":{"type":"build","level":1}})", "Build a {BUILDING}"},
        {R"({"category":"research","requirement":{"what":"scouting","level":1}})", "Research Scouting"},
        {R"({"category":"research","requirement":{"what":"scouting","level":2}})", "Research Scouting2"},
        {R"({"category":"research","requirement":{"what":"unknownResearch","level":2}})", ""},
        {R"({"category":"miscellaneous","requirement":{"type":"gather","what":"resource","howMany":0,"times":4}})",
         "Gather 4 times"},
        {R"({"category":"miscellaneous","requirement":{"type":"gather","what":"resource","howMany":25000}})",
         "Gather 25k"},
        {R"({"category":"miscellaneous","requirement":{"type":"gather","what":"stone","howMany":1500}})",
         "Gather 1,500 Stone"},
        {R"({"category":"miscellaneous","requirement":{"type":"destroy","what":"monster","level":0,"howMany":2}})",
         "Defeat 2 monsters"},
        {R"({"category":"miscellaneous","requirement":{"type":"destroy","what":"monster","level":3,"howMany":2}})",
         "Defeat 2 monsters of level 3"},
        {R"({"category":"miscellaneous","requirement":{"type":"heal","what":"heal"}})",
         "HealHealQuestShortDescription"},
        {R"({"category":"completed","requirement":{"type":"build","what":"5","level":1}})",
         "Build5QuestShortDescription"},
        {R"({"category":"build"})", "QuestShortDescription"},
    };
    for (const auto& c : cases) {
        // Every row is listed as Completed, yet the train rows still read as training. The text
        // source therefore follows the category in the JSON and not the one passed in, and
        // finished quests keep their wording.
        const CityQuest quest(Parse(c.json), CityQuest::Category::Completed);
        EXPECT_EQ(quest.GetShortDescription(), c.expected) << c.json;
    }
}

TEST_F(QuestRecordsTest, LongDescriptionsNameTheBuildingByItsNumber) {
    const CityQuest byNumber(
        Parse(R"({"category":"build","requirement":{"type":"build","what":"5","level":1}})"));
    EXPECT_EQ(byNumber.GetLongDescription(), "Houses hold people.");
    // The long description does not accept the word that the short one does: "house" finds nothing
    // here and gives an empty text.
    const CityQuest byName(
        Parse(R"({"category":"build","requirement":{"type":"build","what":"house","level":1}})"));
    EXPECT_EQ(byName.GetLongDescription(), "");
    // A source without a factory is the base's.
    CityQuestTranslations.Set({});
    // The quest is built after the factories were emptied, so it can only get the base source,
    // whose answer is "not set".
    const CityQuest bare(Parse(R"({"category":"build","requirement":{"what":"5","level":1}})"));
    EXPECT_EQ(bare.GetShortDescription(), "not set");
}

// typeId 6 drives both the title and the sprite, the latter by appending the number to "bullet_".
TEST_F(QuestRecordsTest, TimedMissionsReadTheirRarityStatusAndCollectRule) {
    const TimeBasedQuest mission(
        Parse(R"({"id":9,"timeNeeded":3600,"typeId":6,"status":"available","rewards":{"power":5}})"));
    EXPECT_EQ(mission.GetTitle(), "Legendary");
    EXPECT_EQ(mission.SpriteName, "bullet_6");
    EXPECT_EQ(mission.QuestStatus, QuestStatus::Available);
    EXPECT_EQ(mission.TimeNeeded, 3600);
    // An unrecognised status becomes None instead of failing the read.
    EXPECT_EQ(TimeBasedQuest(Parse(R"({"status":"done"})")).QuestStatus, QuestStatus::None);
    // A completed mission can be collected whatever its kind, before any VIP state is set up. The
    // available mission above has to earn it through the VIP benefits below.
    EXPECT_TRUE(TimeBasedQuest(Parse(R"({"status":"completed"})")).CanCollect(TimeBasedQuestType::Alliance));

    Game& game = Game::Instance();
    // The levels are shared by the whole game, so they are copied here and put back after the
    // loop. The checks in between use EXPECT, which carries on after a failure; an ASSERT would
    // return early and leave the changed levels for later tests.
    const auto savedLevels = Game::VIPLevels;
    game.VipState = std::make_shared<VIPState>();
    game.VipState->Level = 3;
    Game::VIPLevels.clear();
    // An uncompleted mission needs three things: an active VIP state, a known entry for its level,
    // and the benefit that belongs to its kind. A benefit counts by being listed, whatever its
    // value, so the first row collects with false. The third row fails because the daily benefit
    // does not cover a VIP mission.
    const struct {
        bool active;
        bool levelKnown;
        const char* benefits;
        TimeBasedQuestType kind;
        bool expected;
    } cases[] = {
        {true, true, R"({"autoCompleteDailyQuests":false})", TimeBasedQuestType::Daily, true},
        {false, true, R"({"autoCompleteDailyQuests":true})", TimeBasedQuestType::Daily, false},
        {true, true, R"({"autoCompleteDailyQuests":true})", TimeBasedQuestType::VIP, false},
        {true, true, R"({"autoCompleteVipQuests":true})", TimeBasedQuestType::VIP, true},
        {true, false, R"({"autoCompleteDailyQuests":true})", TimeBasedQuestType::Daily, false},
    };
    for (const auto& c : cases) {
        game.VipState->IsActive = c.active;
        // Cleared for each row, so that the row without a known level does not find the entry of
        // the row before.
        Game::VIPLevels.clear();
        if (c.levelKnown) {
            JsonObject level;
            level["benefits"] = boost::json::parse(c.benefits);
            // The entry is made for level 3 to match the level given to VipState above; with
            // another number no row would find its benefits.
            Game::VIPLevels.insert_or_assign(VipLevel(JsonNode(level), 3));
        }
        EXPECT_EQ(mission.CanCollect(c.kind), c.expected) << c.benefits << " active " << c.active;
    }
    EXPECT_FALSE(mission.CanCollect(3));
    Game::VIPLevels = savedLevels;
    game.VipState = nullptr;

    // This record reads experience straight from "xp" in the rewards, with no items involved, and
    // iron from the nested resources.
    const AllianceQuest older(
        Parse(R"({"id":2,"typeId":1,"rewards":{"xp":40,"alliancePoints":9,"resources":{"iron":6}}})"));
    EXPECT_EQ(older.GetRewardValue(AllianceQuest::Reward::Experience), 40);
    EXPECT_EQ(older.GetRewardValue(AllianceQuest::Reward::AlliancePoints), 9);
    EXPECT_EQ(older.GetRewardValue(AllianceQuest::Reward::Iron), 6);
    EXPECT_EQ(older.spriteName, "bullet_1");
}

TEST_F(QuestRecordsTest, DailyTasksAndChestsReadTheirLinesTitlesAndStatus) {
    const DailyTask task(
        Parse(R"({"id":1,"points":10,"progress":3,"rewards":{"resources":{"stone":20,"food":500}},
        "requirement":{"type":"train","what":"troops","howMany":50}})"));
    // The task's points become the first line, ahead of its rewards, and the resources again
    // follow the fixed order: food before stone, although the JSON has them the other way round.
    EXPECT_EQ(Lines(task), (std::vector<std::pair<std::string, std::int32_t>>{
                               {"dailytasks-activity-points", 10}, {"food_s", 500}, {"stone_s", 20}}));
    EXPECT_EQ(task.GetTitle(), "Train 50 troops");
    // The sprite is "daily_" followed by the requirement type.
    EXPECT_EQ(task.GetSpriteName(), "daily_train");
    EXPECT_FALSE(task.IsAvailableForCollect());

    // A term is "DailyTasks" plus the type and the "what", each with only its first letter raised:
    // "useItem" and "lordXp" give UseItemLordXp. A count of 1 adds "Single" for monsters but not
    // for food.
    const struct {
        const char* type;
        const char* what;
        std::int64_t howMany;
        const char* term;
    } titles[] = {
        {"destroy", "monster", 1, "DailyTasksDestroyMonsterSingle"},
        {"destroy", "monster", 2, "DailyTasksDestroyMonster"},
        {"gather", "food", 1, "DailyTasksGatherFood"},
        {"useItem", "lordXp", 3, "DailyTasksUseItemLordXp"},
    };
    for (const auto& t : titles) EXPECT_EQ(DailyTaskTitleTerm(t.type, t.what, t.howMany), t.term);
    EXPECT_EQ(
        DailyTask(Parse(R"({"requirement":{"type":"destroy","what":"monster","howMany":2}})")).GetTitle(),
        "Defeat 2 monsters");
    // A requirement with no matching term gives an empty title, so the raw term never reaches the
    // player.
    EXPECT_EQ(DailyTask(Parse(R"({"requirement":{"type":"secret","what":"thing"}})")).GetTitle(), "");

    // The chest's constructor fills this map through the pointer, storing its reward array under
    // the index it was given, here 2.
    std::unordered_map<std::int32_t, JsonArray> rewards;
    const DailyTaskThreshold collected(Parse(R"({"status":"collected","rewards":[{"id":12,"amount":1}]})"), 2,
                                       &rewards);
    EXPECT_TRUE(collected.IsCollected);
    // The threshold comes from the index, not from the JSON, which carries none: index 2 stands
    // for 40 points.
    EXPECT_EQ(collected.ThresholdValue(), 40);
    EXPECT_EQ(rewards.at(2).size(), 1u);
    // The map may be left out. The status is compared with its exact case, so "Collected" does not
    // count.
    EXPECT_FALSE(DailyTaskThreshold(Parse(R"({"status":"Collected"})"), 1).IsCollected);

    const DailyTaskThresholdReward item(Parse(R"({"id":12,"amount":4})"));
    EXPECT_EQ(item.GetRewardSprite(), "item_12");
    EXPECT_EQ(item.GetAmount(), 4);
    // Built from a plain number the reward stands for points, with its own icon and item type 0;
    // built from JSON it is an item whose sprite carries the id.
    const DailyTaskThresholdReward points(25);
    EXPECT_EQ(points.GetRewardSprite(), "battle-pass-points-icon");
    EXPECT_EQ(points.GetRewardItemType(), 0);
}

// The requirement decides the default status. Without one a missing status means Unavailable; with
// one, a missing or unknown status such as "finished" means Active.
TEST_F(QuestRecordsTest, TasksEventTasksReadTheirStatusTypeAndTarget) {
    const struct {
        const char* json;
        TasksEventTask::Status status;
        // The type must match exactly: the trailing space in "UseStamina " gives None and an empty
        // text, though the target is still read.
        TasksEventTask::EventTaskType type;
        // The target prefers times over howMany, so 3 wins over 5 in the donateWithGold row, and
        // it is 0 when neither is given.
        std::int32_t target;
        const char* text;
    } cases[] = {
        {R"({"id":1})", TasksEventTask::Status::Unavailable, TasksEventTask::EventTaskType::None, 0, ""},
        {R"({"id":1,"status":"completed"})", TasksEventTask::Status::Completed,
         TasksEventTask::EventTaskType::None, 0, ""},
        {R"({"requirement":{"type":"completeRow"}})", TasksEventTask::Status::Active,
         TasksEventTask::EventTaskType::CompleteRow, 0, "Complete the row"},
        {R"({"requirement":{"type":"useStamina","howMany":5},"status":"finished"})",
         TasksEventTask::Status::Active, TasksEventTask::EventTaskType::UseStamina, 5, "Use 5 stamina"},
        {R"({"requirement":{"type":"UseStamina ","howMany":5}})", TasksEventTask::Status::Active,
         TasksEventTask::EventTaskType::None, 5, ""},
        {R"({"requirement":{"type":"donateWithGold","times":3,"howMany":5}})", TasksEventTask::Status::Active,
         TasksEventTask::EventTaskType::None, 3, ""},
        {R"({"requirement":{"type":"train","what":"troops","howMany":9}})", TasksEventTask::Status::Active,
         TasksEventTask::EventTaskType::Train, 9, "Train 9 troops"},
    };
    for (const auto& c : cases) {
        const TasksEventTask task(Parse(c.json));
        EXPECT_EQ(task.CurrentStatus, c.status) << c.json;
        EXPECT_EQ(task.TasksEventTaskType, c.type) << c.json;
        EXPECT_EQ(task.Target(), c.target) << c.json;
        EXPECT_EQ(task.GetShortDescription(), c.text) << c.json;
    }
    // A "what" made of digits is also kept as a number; a word leaves the amount at 0.
    EXPECT_EQ(TasksEventTask(Parse(R"({"requirement":{"what":"250"}})")).WhatAmount, 250);
    EXPECT_EQ(TasksEventTask(Parse(R"({"requirement":{"what":"food"}})")).WhatAmount, 0);
    // The bool constructor makes a filler task with no text source, so the pointer has to be
    // checked before text is read through it.
    const TasksEventTask placeholder(true);
    EXPECT_TRUE(placeholder.IsEmpty);
    EXPECT_EQ(placeholder.TextSource(), nullptr);
}

}  // namespace
}  // namespace bluegray

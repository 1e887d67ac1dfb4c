// The chapter book's records and progress without a scene: the chest and task readers, the trail
// task's place, the status and counter updates, the chests' flags and whether the book is active.
#include "quests/chapters/chapter_book.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "city/ports/city_trail_port.hpp"
#include "model/config/config_tables.hpp"
#include "model/state/game.hpp"
#include "model/state/login_data_places.hpp"
#include "model/state/login_data_readers.hpp"
#include "platform/json/json_ref.hpp"
#include "platform/memory/heap_shares.hpp"
#include "quests/quest_fixture.hpp"
#include "support/scoped_port.hpp"

namespace bluegray {
namespace {

using Chapter = quests::ChapterBook;
using quests::ChapterBooks;
using quests::ChapterBookTask;
using testing::ScopedPort;

// The answer is read at each call, so a test can switch the mode after a chapter has been built
// and see the same record answer differently.
struct Trail : CityTrailPort {
    bool enabled = false;
    bool HasVeldtrekEnabled() const override { return enabled; }
};

JsonNode ChapterJson(const char* text) {
    return boost::json::parse(text);
}

// Keeps the order of the tasks, so comparing the result checks their places as well as which ones
// are there.
std::vector<int> Ids(const std::vector<std::shared_ptr<ChapterBookTask>>& tasks) {
    std::vector<int> ids;
    for (const auto& task : tasks) ids.push_back(task->ID);
    return ids;
}

class ChapterBookTest : public ::testing::Test {
  protected:
    // The state lives in the Game instance and in the static ChapterBooks, both of which outlast a
    // test, so it is reset before and after each one.
    ChapterBookTest() { Reset(); }
    ~ChapterBookTest() override { Reset(); }
    // The current chapter goes back to 1, not 0, and tests that set none rely on that. Clearing
    // the definitions is not enough by itself: Forget also drops the records and progress kept
    // beside them.
    static void Reset() {
        Game::Instance().ChapterBookDefinitions.clear();
        Game::Instance().ChapterBookTaskCounters.clear();
        Game::Instance().CurrentChapterBookIndex = 1;
        ChapterBooks::Forget();
    }
    // Stores the definition only; no record is decoded here. A second call with the same id puts a
    // new object in the place of the old one, which is how a test brings in a changed
    // configuration.
    static void Configure(std::int32_t id, const std::string& json) {
        Game::Instance().ChapterBookDefinitions[id] =
            std::make_shared<bluegray::ChapterBook>(JsonRef::FromText(json));
    }
    // A chapter of `tasks` plain tasks numbered from 1.
    static void ConfigurePlain(std::int32_t id, int tasks) {
        // Two tasks give {"id":1},{"id":2}, with the comma written from the second on; zero tasks
        // give an empty list, which makes a chapter with nothing to show.
        std::string list;
        for (int n = 1; n <= tasks; ++n)
            list += (n > 1 ? "," : "") + std::string(R"({"id":)") + std::to_string(n) + "}";
        Configure(id, R"({"id":)" + std::to_string(id) + R"(,"tasks":[)" + list + "]}");
    }
    // Applies any task update, not only claims: status 0 marks a task completed and status 1 marks
    // it claimed.
    static void Claim(std::int32_t chapter, const char* update) {
        ChapterBooks::UpdateChapterBookTasks(chapter, ChapterJson(update));
    }
    Trail trail;
    // Built from trail, so it must stay declared after it: members are constructed in this order
    // and destroyed in reverse, which keeps the port's object alive for as long as it is in use.
    ScopedPort<CityTrailPort> trailCalls{trail};
    // Only chapter 3 has a name here; the title test needs another chapter to be without one.
    testing::QuestTerms terms{{{"ChapterBookChapterName3", "The Long Road"},
                               {"TrainTroopsQuestShortDescription", "Train {AMOUNT} troops"}}};
};

// The strings read id:amount:quantity. Gold becomes an entry with amount 1 and the gold itself as
// the quantity, so 250 gold is "61:1:250", while a plain item carries its number in the amount and
// has quantity 0. Zero gold adds no entry.
TEST_F(ChapterBookTest, TheChestPutsItsGoldFirstAsItem61) {
    const struct {
        const char* rewards;
        std::vector<std::string> items;
    } cases[] = {
        {R"({"gold":250,"items":[{"id":1001,"amount":2}]})", {"61:1:250", "1001:2:0"}},
        {R"({"gold":0,"items":[{"id":1001,"amount":2}]})", {"1001:2:0"}},
        {R"({"gold":30})", {"61:1:30"}},
    };
    for (const auto& c : cases) {
        const Chapter chapter(ChapterJson((std::string(R"({"id":1,"rewards":)") + c.rewards + "}").c_str()));
        // An assertion that ends the test, since the loop below dereferences the rewards.
        ASSERT_TRUE(chapter.ChapterBookRewards) << c.rewards;
        std::vector<std::string> items;
        for (const ItemModel& item : chapter.ChapterBookRewards->ChapterBookRewardItems)
            items.push_back(item.Id + ":" + std::to_string(item.Amount) + ":" +
                            std::to_string(item.Quantity));
        EXPECT_EQ(items, c.items) << c.rewards;
    }
    EXPECT_FALSE(Chapter(ChapterJson(R"({"id":1,"rewards":null})")).ChapterBookRewards) << "no chest";
}

// The kind comes from the category, and "Train" with a capital is still read as Train. The text
// source is narrower: a build task needs a "what" to get the build text, and a miscellaneous task
// is told apart by its type. An unknown or absent category gives None and the default text instead
// of an error.
TEST_F(ChapterBookTest, ATaskReadsItsKindRewardsAndTextSource) {
    using Type = ChapterBookTask::TaskType;
    const struct {
        const char* json;
        Type type;
        QuestTextSource source;
    } cases[] = {
        {R"({"category":"train","type":"train","what":"troops"})", Type::Train, QuestTextSource::Default},
        {R"({"category":"Train","type":"train","what":"cavalry"})", Type::Train, QuestTextSource::Train},
        {R"({"category":"build","type":"build"})", Type::Build, QuestTextSource::Default},
        {R"({"category":"build","type":"build","what":"5"})", Type::Build, QuestTextSource::Build},
        {R"({"category":"research","what":"scouting"})", Type::Research, QuestTextSource::Research},
        {R"({"category":"miscellaneous","type":"destroy"})", Type::Miscellaneous, QuestTextSource::Monster},
        {R"({"category":"miscellaneous","type":"gather"})", Type::Miscellaneous, QuestTextSource::Gather},
        {R"({"category":"miscellaneous","type":"supply"})", Type::Miscellaneous, QuestTextSource::Equipement},
        {R"({"category":"miscellaneous","type":"chat"})", Type::Miscellaneous, QuestTextSource::Default},
        {R"({"category":"veld"})", Type::Veld, QuestTextSource::Veld},
        {R"({"category":"no such kind"})", Type::None, QuestTextSource::Default},
        {R"({})", Type::None, QuestTextSource::Default},
    };
    for (const auto& c : cases) {
        const ChapterBookTask task(ChapterJson(c.json));
        EXPECT_EQ(task.ChapterBookTaskType, c.type) << c.json;
        EXPECT_EQ(task.TextSource(), c.source) << c.json;
    }
    // One task with every part filled in. The numeric item id becomes the string "1003", and the
    // resources keep the document's order, wood before food, because they are held as a list of
    // pairs.
    const ChapterBookTask task(ChapterJson(
        R"({"id":4,"counter":77,"category":"train","type":"train","what":"troops","howMany":20000,
            "rewards":{"items":[{"id":1003,"amount":1}],"resources":{"wood":1000,"food":5}}})"));
    EXPECT_EQ(task.ID, 4);
    // The requirement carries the id of its task, so it has to be filled from the same JSON object
    // as the task itself.
    EXPECT_EQ(task.ChapterBookTaskRequirements.OwnerId, 4);
    EXPECT_EQ(task.TaskCounterId, 77u);
    ASSERT_EQ(task.ChapterBookTaskRewardItems.size(), 1u);
    EXPECT_EQ(task.ChapterBookTaskRewardItems[0].Id, "1003");
    EXPECT_EQ(task.ChapterBookTaskRewardResources,
              (std::vector<std::pair<std::string, std::int32_t>>{{"wood", 1000}, {"food", 5}}));
    // The amount is written in full with separators, not shortened as the achievements' 20k is.
    EXPECT_EQ(task.GetShortDescription(), "Train 20,000 troops");
}

// With the mode on, the trail task moves up from third place to second and the others keep their
// order, giving 1, 3, 2, 4. When it is the only task there is no second place to take, so it
// stands first. With the mode off it is left out.
TEST_F(ChapterBookTest, TheTrailTaskShowsSecondWithTheTrailModeAndNotAtAllWithout) {
    const struct {
        const char* tasks;
        bool trail;
        std::vector<int> shown;
    } cases[] = {
        {R"([{"id":1},{"id":2},{"id":3,"category":"veld"},{"id":4}])", true, {1, 3, 2, 4}},
        {R"([{"id":1},{"id":2},{"id":3,"category":"veld"},{"id":4}])", false, {1, 2, 4}},
        {R"([{"id":1,"category":"veld"}])", true, {1}},
        {R"([{"id":1,"category":"veld"}])", false, {}},
        {R"([{"id":1},{"id":2}])", false, {1, 2}},
    };
    for (const auto& c : cases) {
        const Chapter chapter(ChapterJson((std::string(R"({"id":1,"tasks":)") + c.tasks + "}").c_str()));
        // Set after the chapter is built: the shown list is worked out when asked for, not when
        // the JSON is read.
        trail.enabled = c.trail;
        EXPECT_EQ(Ids(chapter.DisplayChapterBookTasks()), c.shown) << c.tasks << " trail " << c.trail;
    }
    // A hidden trail task never holds the chapter back; a chapter with nothing shown is complete.
    trail.enabled = false;
    Chapter chapter(ChapterJson(R"({"id":1,"tasks":[{"id":1},{"id":2,"category":"veld"}]})"));
    // Task 1 is the only one shown while the mode is off, so claiming it completes the chapter
    // with a count of 1. Turning the mode on brings the open trail task back, and the same record
    // is no longer complete.
    chapter.ChapterBookTasks[0]->TaskIsClaimed = true;
    EXPECT_TRUE(chapter.IsChapterCompleted());
    EXPECT_EQ(chapter.GetChapterBookAllTasksCount(), 1);
    trail.enabled = true;
    EXPECT_FALSE(chapter.IsChapterCompleted());
    EXPECT_TRUE(Chapter(ChapterJson(R"({"id":1,"tasks":[]})")).IsChapterCompleted());
}

TEST_F(ChapterBookTest, TaskUpdatesSetTheFlagsAndCounters) {
    ConfigurePlain(1, 4);
    Game::Instance().ChapterBookTaskCounters = {{0, 5}};
    Configure(2, R"({"id":2,"tasks":[{"id":1,"counter":9},{"id":2,"counter":8}]})");
    Game::Instance().ChapterBookTaskCounters = {{9, 12500}};
    // Completed and claimed exclude each other here: status 1 leaves the completed flag off.
    // Status 2 sets neither flag, task 4 is not named and stays open, and the entry for task 9,
    // which the chapter does not have, changes nothing.
    Claim(1, R"({"1":{"status":0,"counter":3},"2":{"status":1},"3":{"status":2},"9":{"status":0}})");
    const Chapter* one = ChapterBooks::Find(1);
    const struct {
        int task;
        bool completed, claimed;
    } flags[] = {{1, true, false}, {2, false, true}, {3, false, false}, {4, false, false}};
    for (const auto& f : flags) {
        EXPECT_EQ(one->Task(f.task)->TaskIsCompleted, f.completed) << f.task;
        EXPECT_EQ(one->Task(f.task)->TaskIsClaimed, f.claimed) << f.task;
    }
    EXPECT_EQ(one->Task(1)->TaskCounterValue, 3u);
    // One completed and one claimed task add up to 2; a claimed task is not counted among the
    // completed ones as well.
    EXPECT_EQ(one->GetChapterBookCompletedTasksCount() + one->GetChapterBookClaimedTasksCount(), 2);

    // Without a counter the shared one of the task's id, else the value kept; a null ends the update.
    Claim(2, R"({"1":{"status":0},"2":{"counter":4}})");
    // Task 2 comes before the null and is updated; task 1 comes after it and keeps the state of
    // the first call. The order of the keys therefore matters in this text.
    Claim(2, R"({"2":{"status":0},"5":null,"1":{"status":1}})");
    const Chapter* two = ChapterBooks::Find(2);
    // The update named no counter, so the value comes from the shared counter 9, the id in the
    // task's definition.
    EXPECT_EQ(two->Task(1)->TaskCounterValue, 12500u);
    // The first call set 4. The second names no counter and there is no shared counter 8, so the 4
    // stays.
    EXPECT_EQ(two->Task(2)->TaskCounterValue, 4u);
    EXPECT_TRUE(two->Task(2)->TaskIsCompleted);
    EXPECT_FALSE(two->Task(1)->TaskIsClaimed) << "the entries after the null are not read";
    Claim(5, R"({"1":{"status":1}})");  // no such chapter: nothing happens
}

// The login's "chapters" as the quests read them after the loader's row: each chapter's tasks in
// document order; a chapter key that is no number is skipped without a report (the loader reports it).
TEST_F(ChapterBookTest, TheLoginsChaptersUpdateEachChapterTheLoaderRead) {
    ConfigurePlain(1, 2);
    ConfigurePlain(3, 2);
    Game::Instance().CurrentChapterBookIndex = 3;  // the loader's "current"
    LoginDataReaders readers;
    // Registers ReadLogin for the place of the chapters in the player's login, so the test goes
    // through the same table of readers instead of calling the function directly.
    readers.Add({"chapters", login_places::player::Chapters, &ChapterBooks::ReadLogin}, "quests");
    std::vector<std::string> reports;
    // The key "x" stands between two good chapters to show that it is skipped alone: chapter 1,
    // which follows it, is still updated. A null among a chapter's tasks, by contrast, ends the
    // reading of that chapter.
    readers.Read(LoginMessage::Player, ChapterJson(R"({"chapters": {"current": 3, "tasksByChapter": {
                     "3": {"1": {"status": 0, "counter": 3}}, "x": {"2": {"status": 1}},
                     "1": {"2": {"status": 1}}}}})"),
                 [&](std::string_view key, std::string_view error) {
                     reports.push_back(std::string(key) + ": " + std::string(error));
                 });
    EXPECT_TRUE(ChapterBooks::Find(3)->Task(1)->TaskIsCompleted);
    EXPECT_TRUE(ChapterBooks::Find(1)->Task(2)->TaskIsClaimed);
    // The message is evaluated only when the check fails, that is when there is a report, so
    // front() is not called on an empty list.
    EXPECT_TRUE(reports.empty()) << reports.front();
}

// A chapter is decoded when first asked for: the login decodes the current one, counted as the
// login's part "chapters"; the others keep their progress and chest flags, which their records show
// once asked for, and one with no progress answers as one with every task open.
TEST_F(ChapterBookTest, TheLoginDecodesOnlyTheCurrentChapter) {
    ConfigurePlain(1, 2);
    ConfigurePlain(2, 1);
    // A chapter without tasks counts as complete once the current chapter is past it.
    ConfigurePlain(3, 0);
    ConfigurePlain(4, 2);
    Game::Instance().CurrentChapterBookIndex = 2;
    HeapShares::Clear();
    // The function returns a constant because only the owner and the kind of each share are
    // compared below.
    HeapShares::Enable(true, [] { return 0.0; });
    LoginDataReaders readers;
    readers.Add({"chapters", login_places::player::Chapters, &ChapterBooks::ReadLogin}, "quests");
    readers.Read(LoginMessage::Player, ChapterJson(R"({"chapters": {"current": 2, "tasksByChapter": {
                     "1": {"1": {"status": 1}, "2": {"status": 0, "counter": 6}},
                     "2": {"1": {"status": 0}}, "4": {"2": {"status": 1}}}}})"),
                 [](std::string_view, std::string_view) {});
    std::vector<std::string> kinds;
    for (const HeapShares::Share& share : HeapShares::Shares())
        if (share.owner == "quests") kinds.push_back(share.kind);
    // The kinds are already copied, so recording stops here, before the checks, and the shared
    // recorder is left off and empty for later tests even if one of them fails.
    HeapShares::Enable(false);
    HeapShares::Clear();
    EXPECT_EQ(kinds, (std::vector<std::string>{"login", "login:chapters"}));
    // Must be read before the first Find, which decodes the chapter it is asked for and would turn
    // these answers to true.
    const std::vector<bool> decoded = {ChapterBooks::IsDecoded(1), ChapterBooks::IsDecoded(2),
                                       ChapterBooks::IsDecoded(3), ChapterBooks::IsDecoded(4)};
    EXPECT_EQ(decoded, (std::vector<bool>{false, true, false, false}));
    // Counts the configured chapters, decoded or not.
    EXPECT_EQ(ChapterBooks::Count(), 4u);
    EXPECT_TRUE(ChapterBooks::BookActive());
    EXPECT_TRUE(ChapterBooks::Find(2)->Task(1)->TaskIsCompleted);
    EXPECT_TRUE(ChapterBooks::Find(4)->Task(2)->TaskIsClaimed);
    // Decoded only now, yet it shows the login's progress: task 1 claimed, task 2 completed with
    // its counter at 6.
    const Chapter* one = ChapterBooks::Find(1);
    EXPECT_TRUE(one->Task(1)->TaskIsClaimed);
    EXPECT_TRUE(one->Task(2)->TaskIsCompleted);
    EXPECT_EQ(one->Task(2)->TaskCounterValue, 6u);
    EXPECT_FALSE(one->IsChapterCompletedAndClaimed) << "a task still to claim";

    // The chests' flags of chapters not decoded: kept, and taken over by their records.
    ChapterBooks::Forget();
    // Forget dropped the progress but not the definitions, so after this call only chapter 1 has
    // any progress, and both of its tasks are claimed.
    Claim(1, R"({"1":{"status":1},"2":{"status":1}})");
    Game::Instance().CurrentChapterBookIndex = 4;
    ChapterBooks::UpdateChapters();
    EXPECT_FALSE(ChapterBooks::IsDecoded(1));
    EXPECT_FALSE(ChapterBooks::IsDecoded(3));
    // With chapter 4 current, the chapters before it are judged: 1 has all tasks claimed, 2 has
    // one open, 3 has none to claim. Chapter 4 is not behind the current one and stays unflagged.
    const std::vector<bool> claimed = {ChapterBooks::Find(1)->IsChapterCompletedAndClaimed,
                                       ChapterBooks::Find(2)->IsChapterCompletedAndClaimed,
                                       ChapterBooks::Find(3)->IsChapterCompletedAndClaimed,
                                       ChapterBooks::Find(4)->IsChapterCompletedAndClaimed};
    EXPECT_EQ(claimed, (std::vector<bool>{true, false, true, false})) << "chapter 3 shows no task";
}

// UpdateChapters flags the chapters that lie before the current one: current 3 flags 1 and 2 but
// not 3, although chapter 3 has no tasks. An index past the last, here 5, flags all three and ends
// the book.
TEST_F(ChapterBookTest, TheChestsFlagsAndTheBooksActivityFollowTheCurrentChapter) {
    ConfigurePlain(1, 1);
    ConfigurePlain(2, 1);
    ConfigurePlain(3, 0);
    Claim(1, R"({"1":{"status":1}})");
    Claim(2, R"({"1":{"status":1}})");
    Game& game = Game::Instance();
    const struct {
        int current;
        std::vector<bool> claimed;  // chapters 1 to 3
        bool active;
    } cases[] = {
        {0, {false, false, false}, true},  // no current chapter: no flags set, and none to show
        {1, {false, false, false}, true}, {2, {true, false, false}, true}, {3, {true, true, false}, true},
        {5, {true, true, true}, false},  // past the last: the last chapter stands for the rest
    };
    for (const auto& c : cases) {
        // The records live on from row to row, so the flags are cleared first; what is read
        // afterwards then comes from this row's update.
        for (int id = 1; id <= 3; ++id) ChapterBooks::Find(id)->IsChapterCompletedAndClaimed = false;
        game.CurrentChapterBookIndex = c.current;
        ChapterBooks::UpdateChapters();
        std::vector<bool> claimed;
        for (int id = 1; id <= 3; ++id)
            claimed.push_back(ChapterBooks::Find(id)->IsChapterCompletedAndClaimed);
        EXPECT_EQ(claimed, c.claimed) << c.current;
        // A book without a current chapter is not active: for current 0 the second condition makes
        // the expected value false although the row says true.
        EXPECT_EQ(ChapterBooks::BookActive(), c.active && c.current >= 1) << c.current;
    }
    // The last chest claimed ends the book.
    game.CurrentChapterBookIndex = 3;
    // The index is still within the book, as in the row for 3 above, so it is the flag on the last
    // chapter alone that makes the book inactive.
    ChapterBooks::Find(3)->IsChapterCompletedAndClaimed = true;
    EXPECT_FALSE(ChapterBooks::BookActive());
}

// Both chapters point at the shared counter 7, worth 40, but only chapter 1, current since the
// reset, takes it. Counter 8 has no shared value, so its task stays at 0.
TEST_F(ChapterBookTest, TheCurrentChaptersCountersComeFromTheSharedOnes) {
    Configure(1, R"({"id":1,"tasks":[{"id":1,"counter":7},{"id":2,"counter":8}]})");
    Configure(2, R"({"id":2,"tasks":[{"id":1,"counter":7}]})");
    Game::Instance().ChapterBookTaskCounters = {{7, 40}};
    ChapterBooks::UpdateCurrentChapterAllTasksCounters();
    EXPECT_EQ(ChapterBooks::Find(1)->Task(1)->TaskCounterValue, 40u);
    EXPECT_EQ(ChapterBooks::Find(1)->Task(2)->TaskCounterValue, 0u);
    EXPECT_EQ(ChapterBooks::Find(2)->Task(1)->TaskCounterValue, 0u) << "only the current chapter";
}

// The term's key ends in the chapter's id, so id 3 finds the name given by the fixture. A missing
// term gives an empty title, not the key.
TEST_F(ChapterBookTest, TheTitleIsItsTermOrNothing) {
    EXPECT_EQ(Chapter(ChapterJson(R"({"id":3})")).GetChapterBookTitle(), "The Long Road");
    EXPECT_EQ(Chapter(ChapterJson(R"({"id":4})")).GetChapterBookTitle(), "");
}

TEST_F(ChapterBookTest, ANewConfigurationIsDecodedAgain) {
    ConfigurePlain(1, 2);
    // Written to the record itself and not through an update, so the next line passes only if Find
    // returns the same record again.
    ChapterBooks::Find(1)->Task(1)->TaskIsClaimed = true;
    EXPECT_TRUE(ChapterBooks::Find(1)->Task(1)->TaskIsClaimed) << "the same configuration keeps its records";
    // The same id with a new definition object: the record is built anew with three tasks, and the
    // claimed flag is lost. Each check asks Find again instead of keeping a pointer from before
    // the change.
    ConfigurePlain(1, 3);
    EXPECT_EQ(ChapterBooks::Find(1)->ChapterBookTasks.size(), 3u);
    EXPECT_FALSE(ChapterBooks::Find(1)->Task(1)->TaskIsClaimed);
}

}  // namespace
}  // namespace bluegray

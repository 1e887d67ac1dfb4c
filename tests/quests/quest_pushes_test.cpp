// The quests' pushes in a main scene: each arrives through the main-thread queue (nothing changes
// before it runs) on the fixture's model, and the counters, timers, toasts and notices they drive.
#include "quests/quest_pushes.hpp"

#include <gtest/gtest.h>

#include "core/game/game_manager.hpp"
#include "core/net/request_manager.hpp"
#include "core/ports/services_port.hpp"
#include "model/config/config_tables.hpp"
#include "model/config/game_centers_data.hpp"
#include "model/config/queue_timer.hpp"
#include "model/ports/play_games_port.hpp"
#include "model/state/game.hpp"
#include "model/state/game_event.hpp"
#include "model/state/tasks_event_task.hpp"
#include "platform/json/json_ref.hpp"
#include "quests/chapters/chapter_book.hpp"
#include "quests/quest_fixture.hpp"
#include "quests/quests_module.hpp"
#include "support/push_recorder.hpp"
#include "support/scene_fixture.hpp"
#include "ui/ports/hud_port.hpp"
#include "ui/toast_texts.hpp"

namespace bluegray {
namespace {

using quests::QuestPushes;
using testing::ScopedPort;

// Feeds JSON bodies to the handlers of the quest routes and checks what they leave in GameManager,
// Game and the fakes behind the ports. Arrive queues a body for its route and Run steps one frame,
// which carries out what is queued; checks placed between the two show that nothing changes early.
// Subscriptions held in local variables record the updates and their counts. Much of the state is
// static or belongs to a singleton, so the fixture sets known values after the controller has
// started and clears them when it ends.
struct FakeHud : HudPort {
    // One entry for each display call, so the size tells whether a running timer was shown a
    // second time.
    std::vector<std::shared_ptr<QueueTimer>> shown;
    std::vector<std::shared_ptr<CityQuest>> recommended;
    void DisplayTimer(const std::shared_ptr<QueueTimer>& timer) override { shown.push_back(timer); }
    void SetRecommendedQuest(std::shared_ptr<CityQuest> quest) override {
        recommended.push_back(std::move(quest));
    }
};

// Metrics and prompts share one list, so a test can check the order between them as well as the
// texts.
struct FakeServices : ServicesPort {
    std::vector<std::string> calls;
    void ShowRateMyApp(const std::string& trigger, std::int32_t level) override {
        calls.push_back("rate " + trigger + " " + std::to_string(level));
    }
    void LogQuestCompleted(const std::string& where, std::int32_t id) override {
        calls.push_back("metric " + where + " " + std::to_string(id));
    }
};

struct FakeGames : PlayGamesPort {
    std::vector<std::string> unlocked;
    // Reports a signed-in player throughout, so an unlock is not held back for want of a sign-in.
    bool IsSignedIn() const override { return true; }
    void UnlockAchievement(const std::string& id) override { unlocked.push_back(id); }
};

class QuestPushesTest : public testing::SceneTest {
  protected:
    QuestPushesTest() {
        BuildScene<QuestsModule>();
        controller = MakeController();
        Steps(2);  // the controller's start resets the session state
        // Handlers are recorded by route here; Arrive looks them up by the same name, so this must
        // come before the first push.
        pushes.DefineAll(handlers);
        // The three kinds start from one fixed date, so a single "before" value shows which of
        // them a push has moved.
        GameManager::dateForDailyQuestsRefresh = GameManager::dateForAllianceQuestsRefresh =
            GameManager::dateForVipQuestsRefresh = Clock::TimePoint{} + std::chrono::hours(1000);
        GameManager::isDailyQuestInProgress = false;
        // Points only rise, so a total left by an earlier test would hide a smaller one pushed
        // here.
        Game::Instance().m_dailyTasksPoints = 0;
    }
    // These values outlive the fixture. A timer or a quest still being collected would change how
    // the next test's pushes are handled.
    ~QuestPushesTest() override {
        GameManager::isDailyQuestInProgress = false;
        GameManager::shouldShowRateMyApp = false;
        Game::Instance().m_GameEvents.clear();
        Game::Instance().m_DailyQuestTimer = nullptr;
        Game::Instance().CollectingQuestsInProgress.clear();
    }

    // The push as the connection delivers it: posted to the main thread, run at the next frame.
    void Arrive(const std::string& route, const char* json) {
        // The body is parsed at once, but the handler only joins the queue; its effects appear
        // after Run.
        OnMainThread(route, handlers.Handler(route))(boost::json::parse(json));
    }
    void Run() { Steps(1); }

    // Each fake is declared before its registration, so that it is destroyed after it.
    testing::FakeCatalogue catalogue;
    ScopedPort<QuestItemsPort> catalogueCalls{catalogue};
    testing::FakeNames names;
    ScopedPort<ResearchNamesPort> researchCalls{names};
    ScopedPort<BuildingsPort> buildingCalls{names};
    FakeHud hud;
    ScopedPort<HudPort> hudCalls{hud};
    testing::QuestTerms terms{testing::StandardQuestTerms()};
    GameManager* controller = nullptr;
    ::bluegray::testing::PushRecorder handlers;
};

TEST_F(QuestPushesTest, DailyTaskPointsNeverGoDown) {
    std::vector<std::uint32_t> seen;
    // The subscription has to be held in a variable: it is what keeps the callback connected until
    // the test ends.
    Subscription s = GameManager::UpdateDailyTaskPoints.Subscribe(
        [&] { seen.push_back(Game::Instance().m_dailyTasksPoints); });
    Arrive("onRefreshPoints", R"({"points":120})");
    EXPECT_EQ(Game::Instance().m_dailyTasksPoints, 0u) << "nothing before the push runs";
    Run();
    // 80 is below 120, so the total stays but subscribers are still told. The push without points
    // tells nobody, which is why two updates are seen and not three.
    Arrive("onRefreshPoints", R"({"points":80})");
    Arrive("onRefreshPoints", R"({"other":1})");
    Run();
    EXPECT_EQ(Game::Instance().m_dailyTasksPoints, 120u);
    EXPECT_EQ(seen, (std::vector<std::uint32_t>{120, 120})) << "a push without points changes nothing";
}

TEST_F(QuestPushesTest, AMissionRefreshReplacesItsKindAndMovesOnlyItsDate) {
    const auto before = GameManager::dateForVipQuestsRefresh;
    // One mission is available and one started, so the completed push further down has one to
    // change and one to leave alone.
    Arrive("onRefreshVipQuests", R"([{"id":1,"status":"available"},{"id":2,"status":"started"}])");
    EXPECT_TRUE(controller->vipQuests.empty());
    Run();
    ASSERT_EQ(controller->vipQuests.size(), 2u);
    EXPECT_EQ(controller->vipQuests[1]->QuestStatus, QuestStatus::Started);
    // The refresh moves the date on by six hours from its old value, not from the present time.
    EXPECT_EQ(GameManager::dateForVipQuestsRefresh - before, std::chrono::hours(6));
    EXPECT_EQ(GameManager::dateForDailyQuestsRefresh, before);
    EXPECT_EQ(GameManager::dateForAllianceQuestsRefresh, before);
    // A body that is no list changes nothing.
    Arrive("onRefreshVipQuests", R"({"id":3})");
    Run();
    EXPECT_EQ(controller->vipQuests.size(), 2u);
    EXPECT_EQ(GameManager::dateForVipQuestsRefresh - before, std::chrono::hours(6));

    // The kind's completed push finishes its started missions, with the kind's toast.
    std::vector<std::int32_t> completed;
    Subscription s =
        GameManager::UpdateCompletedQuests.Subscribe([&](std::int32_t n) { completed.push_back(n); });
    // The body names no mission: the route alone decides the kind, and the missions with status
    // Started are the ones finished. Here that is id 2, so the reported count is 1.
    Arrive("onVipQuestCompleted", "{}");
    Run();
    EXPECT_EQ(controller->vipQuests[1]->QuestStatus, QuestStatus::Completed);
    EXPECT_EQ(controller->vipQuests[0]->QuestStatus, QuestStatus::Available);
    EXPECT_EQ(completed, (std::vector<std::int32_t>{1}));
    EXPECT_FALSE(GameManager::isVipQuestInProgress);
}

TEST_F(QuestPushesTest, DailyTasksKeepCollectableOnesFirst) {
    // Task 2 is already completed and moves to the front; tasks 1 and 3 keep the order they were
    // sent in.
    Arrive("onRefreshDailyTasks", R"([{"id":1,"requirement":{"type":"train","what":"troops","howMany":50}},
        {"id":2,"status":"completed"},{"id":3,"requirement":{"howMany":9}}])");
    Run();
    const auto ids = [this] {
        std::vector<std::int32_t> ids;
        for (const auto& task : controller->dailyTasks) ids.push_back(task->Id);
        return ids;
    };
    EXPECT_EQ(ids(), (std::vector<std::int32_t>{2, 1, 3}));

    // Task 3 reaches 4 of 9 and stays open, task 1 reaches 50 of 50 and can be collected, and the
    // unknown id 99 is ignored.
    Arrive("onUpdatedDailyTask", R"({"3":{"progress":4},"1":{"progress":50},"99":{"progress":1}})");
    EXPECT_EQ(controller->dailyTasks[1]->Progress, 0) << "nothing before the push runs";
    Run();
    EXPECT_EQ(ids(), (std::vector<std::int32_t>{2, 1, 3}));
    EXPECT_TRUE(controller->dailyTasks[1]->IsAvailableForCollect());
    EXPECT_EQ(controller->dailyTasks[2]->Progress, 4);
    // A single toast, for the task this push finished. Task 2 arrived already completed and gets
    // none.
    EXPECT_EQ(::bluegray::testing::QueuedToastTexts(),
              (std::vector<std::string>{"Task done | Train 50 troops"}));

    // A collected task leaves the list instead of moving to its end.
    Arrive("onUpdatedDailyTask", R"({"2":{"status":"collected"}})");
    Run();
    EXPECT_EQ(ids(), (std::vector<std::int32_t>{1, 3}));
}

TEST_F(QuestPushesTest, AnEventTaskCountsOnlyWhenItsEventFollowsIt) {
    auto event = std::make_shared<GameEvent>();
    event->Id = 31;
    event->Type = "tasks";
    for (const char* json : {R"({"id":7,"day":1,"requirement":{"type":"useStamina","howMany":5}})",
                             R"({"id":3,"day":1,"requirement":{"type":"useStamina","howMany":9}})"})
        event->TasksEventTasks.push_back(std::make_shared<TasksEventTask>(boost::json::parse(json)));
    Game::Instance().m_GameEvents = {event};
    // Held by pointer, because completing a task may reorder the event's list and an index could
    // then mean another task.
    const auto task7 = event->TasksEventTasks[0];

    // Members count in the order they are written, and an event id applies to the tasks before it.
    // Here task 7 comes after the id, so its progress is dropped.
    Arrive("onUpdatedEventTask", R"({"eventId":31,"7":{"progress":5}})");
    Run();
    EXPECT_EQ(task7->Progress, 0) << "a task member after the last event id has no effect";

    // The same members the other way round: task 7 is read first and the id after it says which
    // event it belongs to. Progress 5 of 5 completes it.
    Arrive("onUpdatedEventTask", R"({"7":{"progress":5},"eventId":31})");
    EXPECT_EQ(task7->Progress, 0);
    Run();
    EXPECT_EQ(task7->Progress, 5);
    EXPECT_EQ(task7->CurrentStatus, TasksEventTask::Status::Completed);
    EXPECT_EQ(event->TasksEventTasks.front(), task7) << "the completed task leads its day";
    EXPECT_EQ(::bluegray::testing::QueuedToastTexts(),
              (std::vector<std::string>{"Task done | Completed: Use 5 stamina"}));

    // An event of another type with the id is no tasks event.
    event->Type = "train";
    // 9 of 9 would complete task 3, so progress left at 0 shows that the whole push was passed
    // over.
    Arrive("onUpdatedEventTask", R"({"3":{"progress":9},"eventId":31})");
    Run();
    EXPECT_EQ(event->TasksEventTasks[1]->Progress, 0);
}

TEST_F(QuestPushesTest, Quest578AsksForTheRatePromptAndUnlocksItsAchievement) {
    FakeServices services;
    ScopedPort<ServicesPort> serviceCalls{services};
    FakeGames games;
    ScopedPort<PlayGamesPort> gameCalls{games};
    // The prompt and the achievement both depend on this flag, so it has to be set before the push
    // runs.
    GameManager::shouldShowRateMyApp = true;
    // The requirement gives the building type as text: "5" becomes type 5, which the names fake
    // calls "House", so the toast reads "Build a House".
    Arrive("onQuestCompleted",
           R"({"id":578,"category":"build","requirement":{"type":"build","what":"5","level":1}})");
    Run();
    EXPECT_EQ(services.calls,
              (std::vector<std::string>{"metric Completed Quests 578", "rate CastleLevel 19"}));
    // The expected id is looked up for the active product, so the check does not depend on which
    // product is built.
    EXPECT_EQ(games.unlocked, (std::vector<std::string>{GameCentersData::ForActiveProduct(
                                  GameCentersData::Achievements::UpgradeCastle)}));
    EXPECT_EQ(::bluegray::testing::QueuedToastTexts(),
              (std::vector<std::string>{"Quest completed | Build a House"}));
    EXPECT_TRUE(controller->cityQuests.empty()) << "the quest joins no list";

    // Once per run; an id without a milestone does neither.
    GameManager::shouldShowRateMyApp = false;
    Arrive("onQuestCompleted", R"({"id":578})");
    Arrive("onQuestCompleted", R"({"id":579})");
    Run();
    EXPECT_EQ(games.unlocked.size(), 1u);
    // Two calls from the first push plus one metric for each of the next two make 4: completions
    // are still logged when the flag is off, but no prompt follows.
    EXPECT_EQ(services.calls.size(), 4u);
}

TEST_F(QuestPushesTest, ASecondTimerPushWhileTheMissionRunsUpdatesTheHeldTimerInPlace) {
    Arrive("onRefreshDailyQuestsTimer", R"({"timeLeft":600,"realTime":900})");
    Run();
    // Keeps a share in the timer, so the later comparison is between objects and not between equal
    // values.
    const auto held = Game::Instance().m_DailyQuestTimer;
    ASSERT_NE(held, nullptr);
    EXPECT_TRUE(GameManager::isDailyQuestInProgress);
    Arrive("onRefreshDailyQuestsTimer", R"({"timeLeft":300,"realTime":900})");
    Run();
    // The same object must carry on, because whoever was given the first timer still holds it; a
    // replacement would leave them with the old time.
    EXPECT_EQ(Game::Instance().m_DailyQuestTimer, held);
    // The time left runs down with the clock, hence the tolerance of 5.
    EXPECT_NEAR(held->TimeLeft(), 300, 5);
    EXPECT_EQ(hud.shown.size(), 1u) << "no second entry in the queue display";
}

TEST_F(QuestPushesTest, WithoutAWindowOnTheAvailableCountNothingIsRecounted) {
    std::vector<std::int32_t> completed;
    Subscription s =
        GameManager::UpdateCompletedQuests.Subscribe([&](std::int32_t n) { completed.push_back(n); });
    // Only the completed count has a subscriber at this point. The recount depends on a subscriber
    // to the available count, so it sends nothing.
    QuestPushes::UpdateAllAvailableQuests();
    EXPECT_TRUE(completed.empty());
    std::vector<std::int32_t> available;
    Subscription a =
        GameManager::UpdateAvailableQuests.Subscribe([&](std::int32_t n) { available.push_back(n); });
    Arrive("onRefreshDailyTasks", R"([{"id":1,"status":"completed"},{"id":2}])");
    // Chest 1 is already collected, chest 2 is open and chest 3 is null, which leaves two chests
    // in the list.
    Arrive("onRefreshThreshold", R"({"1":{"status":"collected"},"2":{},"3":null})");
    Arrive("onRefreshDailyQuests", R"([{"id":5,"status":"completed"}])");
    Run();
    ASSERT_EQ(controller->dailyTaskThresholds.size(), 2u) << "a null chest is skipped";
    // Set by hand, since the push gives chest 2 no status that would make it collectable. Index 1
    // is chest 2.
    controller->dailyTaskThresholds[1]->CanBeCollected = true;
    int vipRefreshes = 0;
    Subscription v = GameManager::UpdateVIPInterface.Subscribe([&] { ++vipRefreshes; });
    QuestPushes::UpdateAllAvailableQuests();
    EXPECT_EQ(vipRefreshes, 1) << "the header's VIP badge follows the count";
    // One collectable task, one collectable chest, one mission.
    EXPECT_EQ(available.back(), 3);
    // The completed count is kept apart from the available one: it is 1 here, while tasks and
    // chests add to the other count only.
    EXPECT_EQ(completed.back(), 1);
    // The chest is named by its number, not by its place in the list. Collecting it takes the
    // available count from 3 to 2.
    Arrive("onCollectThresholdChest", R"({"threshold":2})");
    Run();
    EXPECT_TRUE(controller->dailyTaskThresholds[1]->IsCollected);
    EXPECT_EQ(available.back(), 2);
}

TEST_F(QuestPushesTest, TheQuestListsWaitForTheCatalogueAndLeaveOutQuestsBeingCollected) {
    catalogue.loaded = false;
    // Being in the map is enough to mark quest 3 as being collected; the value may be null.
    Game::Instance().CollectingQuestsInProgress[3] = nullptr;
    Arrive("onRefreshQuests", R"({"quests":{"recommendedQuest":{"id":12,"category":"build"},
        "questsLists":{"research":[{"id":31}],"build":[{"id":3},{"id":12}],"completed":[{"id":3},{"id":5}]}}})");
    // Five frames pass without the catalogue. The push must wait and not be dropped, because it is
    // not sent again below.
    Steps(5);
    EXPECT_TRUE(controller->cityQuests.empty());
    EXPECT_TRUE(hud.recommended.empty());
    catalogue.loaded = true;
    Steps(3);
    std::vector<std::int32_t> ids;
    for (const auto& quest : controller->cityQuests) ids.push_back(quest->ID);
    // The order comes from the categories, not from the body, which lists research first. Quest 3
    // is left out of the completed list, where it would be collected again, but its entry in the
    // build list stays.
    EXPECT_EQ(ids, (std::vector<std::int32_t>{5, 3, 12, 31})) << "completed, build, train, research";
    ASSERT_NE(controller->recommendedQuest, nullptr);
    // The body gives the recommended quest the category "build", but the stored one ends with
    // None.
    EXPECT_EQ(controller->recommendedQuest->QuestCategory, CityQuest::Category::None);
    ASSERT_FALSE(hud.recommended.empty());
    EXPECT_EQ(hud.recommended.back(), controller->recommendedQuest);

    // A body without lists empties the old list instead of keeping it, and quest 4 takes the place
    // of 12 as the recommended one.
    Arrive("onRefreshQuests", R"({"quests":{"recommendedQuest":{"id":4}}})");
    Steps(3);
    EXPECT_TRUE(controller->cityQuests.empty()) << "no lists: only the recommended quest";
    EXPECT_EQ(controller->recommendedQuest->ID, 4);
}

// Runs without a scene: these functions work straight from a quest record, so the catalogue and
// the terms are all that is set up.
TEST(QuestNoticesTest, ACollectNoticeRaisesExperienceByTheBonusAndAddsEqualIcons) {
    testing::FakeCatalogue catalogue;
    ScopedPort<QuestItemsPort> catalogueCalls{catalogue};
    testing::QuestTerms terms{testing::StandardQuestTerms()};
    BaseQuest quest(
        boost::json::parse(R"({"rewards":{"power":5,"items":[{"id":77,"amount":10},{"id":12,"amount":3},
        {"id":12,"amount":1},{"id":40,"amount":7}]}})"));
    // The 20 percent applies to experience alone: power stays at 5, where a bonus would make it 6.
    const RewardList rewards = QuestPushes::CollectNotificationRewards(quest, 20);
    // 10 x 100 experience, +20 %: 1200; items 12 (3 x 2 + 1 x 2) add up, 40 has no quantity.
    EXPECT_EQ(rewards, (RewardList{{"power_s", "5"}, {"xp_s", "1.2k"}, {"item_12", "8"}, {"item_40", "7"}}));
    const auto sums = QuestPushes::GetRewardsDictionary({&quest, &quest});
    // Five entries and not four, because the experience item is counted twice: once as experience
    // and once under its own sprite name.
    ASSERT_EQ(sums.size(), 5u);
    // The quest is passed twice to show that sums add up across quests: 2 x 10 x 100 = 2000.
    EXPECT_EQ(sums[1], (std::pair<std::string, std::int64_t>{"xp_s", 2000})) << "no bonus in the collect-all";
    EXPECT_EQ(sums[2], (std::pair<std::string, std::int64_t>{"item_77", 2000}));
}

// The chapters' refresh is applied on the main thread, then the book redraws.
TEST_F(QuestPushesTest, TheChaptersRefreshUpdatesTheTasksOnTheMainThread) {
    // The chapter and its tasks must be defined before the push, which carries only their
    // progress.
    Game::Instance().ChapterBookDefinitions[1] =
        std::make_shared<bluegray::ChapterBook>(JsonRef::FromText(R"({"id":1,"tasks":[{"id":1},{"id":2}]})"));
    int redraws = 0;
    Subscription s = GameManager::UpdateChapterBookData.Subscribe([&] { ++redraws; });
    // The outer key is the chapter and the inner keys are its tasks. Status 1 marks task 1 as
    // claimed; status 0 with a counter of 7 leaves task 2 completed.
    Arrive("onRefreshChapters", R"({"1":{"1":{"status":1},"2":{"status":0,"counter":7}}})");
    const quests::ChapterBook* chapter = quests::ChapterBooks::Find(1);
    ASSERT_NE(chapter, nullptr);
    EXPECT_FALSE(chapter->Task(1)->TaskIsClaimed) << "nothing before the push runs";
    EXPECT_EQ(redraws, 0);
    Run();
    EXPECT_TRUE(chapter->Task(1)->TaskIsClaimed);
    EXPECT_TRUE(chapter->Task(2)->TaskIsCompleted);
    EXPECT_EQ(chapter->Task(2)->TaskCounterValue, 7u);
    EXPECT_EQ(redraws, 1);
    // The definitions and the chapter books outlive the test, and the fixture's destructor clears
    // neither, so both are dropped here.
    Game::Instance().ChapterBookDefinitions.clear();
    quests::ChapterBooks::Forget();
}

}  // namespace
}  // namespace bluegray

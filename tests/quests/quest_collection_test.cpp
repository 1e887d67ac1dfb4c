// The quest claims in a main scene against a fake server on the test clock: the optimistic
// removal and notice, the bodies as sent, and what each reply code does (only 200 confirms).
#include "quests/collection/quest_collection.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/game/game_manager.hpp"
#include "core/ports/services_port.hpp"
#include "foundation/engine/service_locator.hpp"
#include "hud/ports/quest_helper.hpp"
#include "model/state/game.hpp"
#include "platform/json/json_ref.hpp"
#include "platform/widgets/controls.hpp"
#include "quests/chapters/chapter_book.hpp"
#include "quests/collection/quest_requests.hpp"
#include "quests/quest_fixture.hpp"
#include "quests/quest_pushes.hpp"
#include "quests/quests_module.hpp"
#include "support/scene_fixture.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/ports/hud_port.hpp"
#include "ui/toast_texts.hpp"

namespace bluegray {
namespace {

using quests::QuestCollection;
using quests::QuestPushes;
using testing::ScopedPort;

// Stands in for the services and keeps each call as text, in order. Attribution events and quest
// metrics go into separate lists because the claims report them at different moments.
struct CollectionServices : ServicesPort {
    std::vector<std::string> tracked;
    std::vector<std::string> metrics;
    void TrackAttributionEvent(const std::string& name) override { tracked.push_back(name); }
    void LogQuestCompleted(const std::string& where, std::int32_t id) override {
        metrics.push_back("collected " + where + " " + std::to_string(id));
    }
    void LogQuestDismissed(const std::string& where, std::int32_t id) override {
        metrics.push_back("dismissed " + where + " " + std::to_string(id));
    }
};

// Adds the toast titles to the standard terms. The titles have to differ from each other, since
// ToastsWith tells a reward notice from a refusal by the title alone.
std::map<std::string, std::string> CollectionTerms() {
    auto terms = testing::StandardQuestTerms();
    terms["Rewards"] = "Rewards";
    terms["DailyTasksRewards"] = "Daily rewards";
    terms["ActionNotCompleted"] = "Not completed";
    terms["PleaseTryAgainLater"] = "Try again later";
    terms["Error"] = "Error";
    return terms;
}

class QuestCollectionTest : public testing::SceneTest {
  protected:
    QuestCollectionTest() {
        BuildScene<QuestsModule>();
        controller = MakeController();
        Steps(2);  // the controller's start resets the session state
        // Connecting comes after the two steps, so the reset at the controller's start cannot
        // touch anything a test sets up or sends.
        Connect();
    }
    // The game state is a singleton that outlives the fixture. A leftover mark for quest 1 could
    // block or hide the same id in the next test, and a moved chapter index would change where it
    // starts.
    ~QuestCollectionTest() override {
        Game::Instance().CollectingQuestsInProgress.clear();
        Game::Instance().CollectedOkQuests.clear();
        Game::Instance().ChapterBookDefinitions.clear();
        Game::Instance().CurrentChapterBookIndex = 1;
    }

    // The JSON says "build" for each quest, but the category argument decides which list it
    // belongs to. So a finished quest here is a build quest that has been completed.
    static std::shared_ptr<CityQuest> Town(int id, CityQuest::Category category) {
        const JsonNode json = boost::json::parse(R"({"id":)" + std::to_string(id) +
                                                 R"(,"category":"build","rewards":{"power":10}})");
        return std::make_shared<CityQuest>(json, category);
    }
    // `completed` finished quests (ids 1..) and one build quest (id 90).
    void ListTown(int completed) {
        // Each call makes new records with the same ids. Tests can use that to act out a list the
        // server has sent again while a row still holds an old record. The finished quests come
        // first, so front() is quest 1 and back() is quest 90.
        controller->cityQuests.clear();
        for (int id = 1; id <= completed; ++id)
            controller->cityQuests.push_back(Town(id, CityQuest::Category::Completed));
        controller->cityQuests.push_back(Town(90, CityQuest::Category::Build));
    }
    std::vector<int> TownIds() const {
        std::vector<int> ids;
        for (const auto& quest : controller->cityQuests) ids.push_back(quest->ID);
        return ids;
    }
    // The mission starts out completed, ready to collect; a test that wants to start one has to
    // change the status first.
    static std::shared_ptr<TimeBasedQuest> Mission(int id) {
        return std::make_shared<TimeBasedQuest>(
            boost::json::parse(R"({"id":)" + std::to_string(id) + R"(,"status":"completed"})"));
    }
    static std::vector<int> MissionIds(const std::vector<std::shared_ptr<TimeBasedQuest>>& list) {
        std::vector<int> ids;
        for (const auto& quest : list) ids.push_back(quest->Id);
        return ids;
    }
    // Bodies are compared as serialized text, so the order of the keys counts. When nothing was
    // sent the result is "(none)", which no JSON body can equal, so a missing request shows
    // clearly in the failure message.
    std::string LastBody(const std::string& route) const {
        const auto sent = Sent(route);
        return sent.empty() ? std::string("(none)") : boost::json::serialize(sent.back().body);
    }
    // Counts toasts that begin with the title followed by " |". Searching at position 0 alone
    // keeps "Rewards" from matching inside "Daily rewards".
    std::size_t ToastsWith(const std::string& title) const {
        const auto toasts = Toasts();
        return static_cast<std::size_t>(
            std::count_if(toasts.begin(), toasts.end(),
                          [&](const std::string& t) { return t.rfind(title + " |", 0) == 0; }));
    }

    // Each fake is declared before the port that refers to it, because members are destroyed in
    // reverse order and the port has to let go first. They are all in place before the
    // constructor's body builds the scene.
    testing::FakeCatalogue catalogue;
    ScopedPort<QuestItemsPort> catalogueCalls{catalogue};
    testing::FakeNames names;
    ScopedPort<ResearchNamesPort> researchCalls{names};
    ScopedPort<BuildingsPort> buildingCalls{names};
    CollectionServices services;
    ScopedPort<ServicesPort> servicesCalls{services};
    testing::QuestTerms terms{CollectionTerms()};
    // Set in the constructor's body once the scene exists; the fixture does not delete it.
    GameManager* controller = nullptr;
};

TEST_F(QuestCollectionTest, ARefusedCollectComesBackAtTheEndAfterThreeTenthsOfASecond) {
    ListTown(2);
    // Keeps the quest alive in the test, as the collect takes it out of the list and the second
    // tap below needs it again.
    const auto quest = controller->cityQuests.front();
    QuestCollection::CollectCityQuest(quest);
    // The row goes and the notice shows before any reply.
    EXPECT_EQ(TownIds(), (std::vector<int>{2, 90}));
    EXPECT_EQ(ToastsWith("Rewards"), 1u);
    // The request is looked for after one step, while the removal and the notice above are checked
    // with no step at all.
    Steps(1);
    EXPECT_EQ(LastBody(QuestRequests::CollectQuestRoute), R"({"questId":1})");

    Answer(QuestRequests::CollectQuestRoute, R"({"code":500,"msg":{}})");
    // The reply is in, but 0.05 seconds is still inside the delay. The four steps after it carry
    // the clock past 0.3 seconds.
    Steps(1, 0.05);
    EXPECT_EQ(TownIds(), (std::vector<int>{2, 90})) << "not before 0.3 s";
    Steps(4);
    EXPECT_EQ(TownIds(), (std::vector<int>{2, 90, 1})) << "back at the end, not at its place";
    // The restore also has to clear the in-progress mark; with the mark left, the next tap would
    // count as a double tap and send nothing.
    EXPECT_FALSE(Game::Instance().CollectingQuestsInProgress.contains(1));
    // The event is there although the server refused, so it does not depend on the confirmation,
    // unlike the event of a mission collect.
    EXPECT_EQ(services.tracked, (std::vector<std::string>{"collectQuest"}));
    EXPECT_EQ(ToastsWith("Rewards"), 1u) << "no error toast";

    // Restored, it can be collected again with a new request.
    QuestCollection::CollectCityQuest(quest);
    Steps(1);
    EXPECT_EQ(Sent(QuestRequests::CollectQuestRoute).size(), 2u);
}

TEST_F(QuestCollectionTest, OnlyTheCodeOfSuccessConfirmsACollect) {
    struct Case {
        const char* reply;
        bool confirmed;
    };
    // Success means exactly 200: another code from the same range, 201, is refused just as 404,
    // 500 or a reply without a code.
    const Case cases[] = {
        {R"({"code":200,"msg":{}})", true},
        {R"({"code":500,"msg":{}})", false},
        {R"({"msg":{}})", false},  // no code: a lost or replaced connection
        {R"({"code":201,"msg":{}})", false},
        {R"({"code":404,"msg":{}})", false},
    };
    for (const Case& c : cases) {
        // Quest 1 is used in each case, so both sets are emptied first. Otherwise the confirmation
        // from the first case would still be there when the second expects none.
        Game::Instance().CollectingQuestsInProgress.clear();
        Game::Instance().CollectedOkQuests.clear();
        ListTown(1);
        QuestCollection::CollectCityQuest(controller->cityQuests.front());
        Steps(1);
        Answer(QuestRequests::CollectQuestRoute, c.reply);
        // Five steps go beyond the 0.3 second delay, so a refused quest is back in the list by the
        // time it is checked.
        Steps(5);
        EXPECT_EQ(Game::Instance().CollectedOkQuests.contains(1), c.confirmed) << c.reply;
        EXPECT_EQ(TownIds(), (c.confirmed ? std::vector<int>{90} : std::vector<int>{90, 1})) << c.reply;
    }
}

TEST_F(QuestCollectionTest, AConfirmedQuestStaysOutOfALaterQuestsMessage) {
    ListTown(1);
    QuestCollection::CollectCityQuest(controller->cityQuests.front());
    Steps(1);
    Answer(QuestRequests::CollectQuestRoute, R"({"code":200,"msg":{}})");
    // The message still lists quest 1 as finished, as one prepared before the claim would. The
    // confirmed id filters it out, while quest 2 passes. No step runs after the reply, so the
    // confirmation has to be recorded as the reply is handled.
    QuestPushes::SetCityQuests(*controller, boost::json::parse(R"({"questsLists":{
        "completed":[{"id":1,"category":"build"},{"id":2,"category":"train"}],
        "build":[{"id":90,"category":"build"}]}})"));
    EXPECT_EQ(TownIds(), (std::vector<int>{2, 90}));
}

TEST_F(QuestCollectionTest, TwoTapsOnOneQuestSendOneRequest) {
    ListTown(2);
    const auto quest = controller->cityQuests.front();
    QuestCollection::CollectCityQuest(quest);
    Steps(1);
    // The row came back in the list (a push) and is tapped again before the reply.
    controller->cityQuests.insert(controller->cityQuests.begin(), quest);
    // The second tap still takes the row out, but the in-progress mark keeps it from sending a
    // request or showing a notice.
    QuestCollection::CollectCityQuest(quest);
    Steps(2);
    EXPECT_EQ(Sent(QuestRequests::CollectQuestRoute).size(), 1u);
    EXPECT_EQ(TownIds(), (std::vector<int>{2, 90}));
    EXPECT_EQ(ToastsWith("Rewards"), 1u) << "the second tap shows no notice";
}

TEST_F(QuestCollectionTest, ARowTappedAfterTheListWasReadAgainTakesItsQuestOut) {
    ListTown(2);
    // The row still holds the quest of the list it was built from; the server's quests message has
    // since put new records of the same quests in the list.
    const auto shown = controller->cityQuests.front();
    ListTown(2);
    // The tapped record is a different object from the one now in the list, so the removal has to
    // match by id. A comparison of pointers would leave quest 1 on screen while its claim is under
    // way.
    QuestCollection::CollectCityQuest(shown);
    EXPECT_EQ(TownIds(), (std::vector<int>{2, 90})) << "the tap takes the quest out at once";
    Steps(1);
    EXPECT_EQ(Sent(QuestRequests::CollectQuestRoute).size(), 1u);
}

TEST_F(QuestCollectionTest, TheServerStartsANewRoundWhenFiveFinishedQuestsRemain) {
    struct Case {
        int completedListed;
        const char* body;
    };
    // The count is taken after the tapped quest is gone and leaves out the build quest. Six listed
    // leave exactly five and set resetQuests; five listed leave four and seven leave six, and
    // neither sends the flag.
    const Case cases[] = {
        {5, R"({"questId":1})"},
        {6, R"({"questId":1,"resetQuests":true})"},
        {7, R"({"questId":1})"},
    };
    for (const Case& c : cases) {
        // Each case taps quest 1, so a mark left by the case before must not stop the new request.
        Game::Instance().CollectingQuestsInProgress.clear();
        ListTown(c.completedListed);
        QuestCollection::CollectCityQuest(controller->cityQuests.front());
        Steps(1);
        EXPECT_EQ(LastBody(QuestRequests::CollectQuestRoute), c.body) << c.completedListed << " listed";
        Answer(QuestRequests::CollectQuestRoute, R"({"code":200,"msg":{}})");
    }
}

TEST_F(QuestCollectionTest, CollectAllTakesTheFinishedQuestsAndARefusalPutsThemBack) {
    ListTown(3);
    // This finished quest stands behind the build quest, so collecting all has to pick by category
    // and not just take the front of the list.
    controller->cityQuests.push_back(Town(4, CityQuest::Category::Completed));
    QuestCollection::CollectAllCityQuests();
    EXPECT_EQ(TownIds(), (std::vector<int>{90}));
    EXPECT_EQ(ToastsWith("Rewards"), 1u);
    Steps(1);
    // The body names no quest, so the request itself carries no list of what was claimed.
    EXPECT_EQ(LastBody(QuestRequests::CollectAllQuestsRoute), "{}");
    Answer(QuestRequests::CollectAllQuestsRoute, R"({"msg":{}})");
    // A reply without a code counts as a refusal. The four quests return in their old order behind
    // what stayed in the list, and at once, without the 0.3 second wait of a single collect.
    EXPECT_EQ(TownIds(), (std::vector<int>{90, 1, 2, 3, 4}));

    QuestCollection::CollectAllCityQuests();
    Steps(1);
    Answer(QuestRequests::CollectAllQuestsRoute, R"({"code":200,"msg":{}})");
    EXPECT_EQ(TownIds(), (std::vector<int>{90}));
    // Each collect-all counts as one event, however many quests it takes, and the refused one
    // counts too.
    EXPECT_EQ(services.tracked, (std::vector<std::string>{"collectQuest", "collectQuest"}));
}

TEST_F(QuestCollectionTest, ASkippedQuestLeavesWhateverTheReply) {
    ListTown(1);
    int townChanges = 0;
    // The subscription is kept in a variable so that it lasts through the reply; the counter would
    // miss the change if it ended earlier.
    Subscription s = GameManager::OnUpdateTownMissions.Subscribe([&] { ++townChanges; });
    QuestCollection::DismissCityQuest(controller->cityQuests.back());
    Steps(1);
    EXPECT_EQ(TownIds(), (std::vector<int>{1, 90})) << "kept until the reply";
    EXPECT_EQ(LastBody(QuestRequests::SkipQuestRoute), R"({"questId":90})");
    // Even a refusal removes the quest, so unlike a collect there is nothing to restore, and the
    // list changes once.
    Answer(QuestRequests::SkipQuestRoute, R"({"code":500,"msg":{}})");
    EXPECT_EQ(TownIds(), (std::vector<int>{1}));
    EXPECT_EQ(townChanges, 1);
    EXPECT_EQ(services.metrics, (std::vector<std::string>{"dismissed Recommended Quests 90"}));
}

TEST_F(QuestCollectionTest, AMissionCollectIsUndoneByAnyCodeButSuccess) {
    controller->dailyQuests = {Mission(1), Mission(2)};
    // The mission leaves the list at once, like a town quest, but the reward notice and the event
    // wait for the server.
    QuestCollection::CollectTimeBasedQuest(controller->dailyQuests.front(), TimeBasedQuestType::Daily);
    EXPECT_EQ(MissionIds(controller->dailyQuests), (std::vector<int>{2}));
    Steps(1);
    EXPECT_EQ(LastBody("city.cityHandler.collectDailyQuest"), R"({"questId":1})");
    EXPECT_EQ(ToastsWith("Rewards"), 0u) << "the rewards wait for the confirmation";
    Answer("city.cityHandler.collectDailyQuest", R"({"msg":{}})");
    // The mission returns to its old index, ahead of mission 2. A refused town quest goes to the
    // end instead.
    EXPECT_EQ(MissionIds(controller->dailyQuests), (std::vector<int>{1, 2})) << "back at its own place";
    EXPECT_TRUE(services.tracked.empty());
    EXPECT_EQ(ToastsWith("Rewards"), 0u);
    EXPECT_EQ(ToastsWith("Error"), 1u) << "the refusal is told";

    // The kind picks both the list and the route, so an alliance mission leaves allianceQuests and
    // uses its own request. With code 200 the event and the reward notice follow.
    controller->allianceQuests = {Mission(5)};
    QuestCollection::CollectTimeBasedQuest(controller->allianceQuests.front(), TimeBasedQuestType::Alliance);
    Steps(1);
    Answer("city.cityHandler.collectAllianceQuest", R"({"code":200,"msg":{}})");
    EXPECT_TRUE(controller->allianceQuests.empty());
    EXPECT_EQ(services.tracked, (std::vector<std::string>{"collectAllianceQuest"}));
    EXPECT_EQ(ToastsWith("Rewards"), 1u);
}

TEST_F(QuestCollectionTest, VipCollectAllAnsweredWithoutACodeRestoresEveryMission) {
    controller->vipQuests = {Mission(7), Mission(8)};
    // The last argument asks for one request that covers the whole list; without it each mission
    // is sent on its own, as the next test shows.
    QuestCollection::CollectAllTimeBasedQuests(TimeBasedQuestType::VIP, true);
    EXPECT_TRUE(controller->vipQuests.empty());
    Steps(1);
    EXPECT_EQ(LastBody("city.cityHandler.collectAllVipQuests"), "{}");
    Answer("city.cityHandler.collectAllVipQuests", R"({"msg":{}})");
    EXPECT_EQ(MissionIds(controller->vipQuests), (std::vector<int>{7, 8}));
    // A refused collect-all uses its own title, "Not completed", where a single mission shows
    // "Error".
    EXPECT_EQ(ToastsWith("Not completed"), 1u);
    EXPECT_EQ(ToastsWith("Rewards"), 0u) << "the notice waits for the confirmation";

    // The restored missions can be claimed again, and this time the confirmation keeps the list
    // empty and brings the one reward notice.
    QuestCollection::CollectAllTimeBasedQuests(TimeBasedQuestType::VIP, true);
    Steps(1);
    Answer("city.cityHandler.collectAllVipQuests", R"({"code":200,"msg":{}})");
    EXPECT_TRUE(controller->vipQuests.empty());
    EXPECT_EQ(ToastsWith("Rewards"), 1u);
}

TEST_F(QuestCollectionTest, OneRequestPerMissionRestoresOnlyTheRefusedOnes) {
    controller->dailyQuests = {Mission(1), Mission(2), Mission(3)};
    QuestCollection::CollectAllTimeBasedQuests(TimeBasedQuestType::Daily);
    EXPECT_TRUE(controller->dailyQuests.empty());
    // The replies are given in the order the missions were listed, so the 500 belongs to mission
    // 2. Each reply decides for its own mission alone, which is why 1 and 3 stay collected.
    for (const char* reply : {R"({"code":200})", R"({"code":500})", R"({"code":200})"}) {
        Steps(1);
        Answer("city.cityHandler.collectDailyQuest", reply);
    }
    EXPECT_EQ(Sent("city.cityHandler.collectDailyQuest").size(), 3u);
    EXPECT_EQ(MissionIds(controller->dailyQuests), (std::vector<int>{2}));
}

TEST_F(QuestCollectionTest, MissionStartsAndTheirKinds) {
    const auto mission = Mission(4);
    // Mission builds a completed record, so the status is set back to one from which it can be
    // started.
    mission->QuestStatus = QuestStatus::Available;
    QuestCollection::StartTimeBasedQuest(mission, TimeBasedQuestType::VIP);
    Steps(1);
    EXPECT_EQ(LastBody("city.cityHandler.startVipQuest"), R"({"questId":4})");
    Answer("city.cityHandler.startVipQuest", R"({"code":500})");
    // The refused start leaves the mission available, so the player can start it again.
    EXPECT_EQ(mission->QuestStatus, QuestStatus::Available);

    // The blocking form: a code other than 200 calls back false and lifts the loader.
    std::vector<bool> results;
    QuestCollection::StartTimeBasedQuest(
        mission, [&](bool ok) { results.push_back(ok); }, TimeBasedQuestType::Daily);
    Steps(1);
    // While the request is open, one block on the interface is held. The refusal has to release it
    // as well as call back, or the interface would stay blocked.
    EXPECT_EQ(InterfaceBlocking::Instance().BlocksHeldBy(""), 1);
    Answer("city.cityHandler.startDailyQuest", R"({"code":409})");
    EXPECT_EQ(results, (std::vector<bool>{false}));
    EXPECT_EQ(InterfaceBlocking::Instance().BlocksHeldBy(""), 0);

    // The value 3 matches no kind that has a route. Asking for its route gives an empty text,
    // while applying a collect-all to it throws, so the two react differently to a bad kind.
    EXPECT_EQ(QuestRequests::CollectAllRoute(static_cast<TimeBasedQuestType>(3)), "");
    EXPECT_THROW(QuestCollection::ApplyCollectAllTimeBasedQuests(static_cast<TimeBasedQuestType>(3)),
                 std::out_of_range);
}

TEST_F(QuestCollectionTest, DailyTasksCollectSumsTheRewardsAndCountsOnlySuccess) {
    controller->dailyTasks = {
        std::make_shared<DailyTask>(
            boost::json::parse(R"({"id":1,"status":"completed","rewards":{"resources":{"food":500}}})")),
        std::make_shared<DailyTask>(
            boost::json::parse(R"({"id":2,"status":"completed","rewards":{"resources":{"food":700}}})")),
        std::make_shared<DailyTask>(boost::json::parse(R"({"id":3,"rewards":{"resources":{"food":900}}})")),
    };
    int updates = 0;
    Subscription s = GameManager::UpdateDailyTasks.Subscribe([&] { ++updates; });
    // A null task means all of them: the body then carries no taskId, and one notice covers the
    // whole claim. The notice comes before the reply.
    QuestCollection::CollectDailyTask(nullptr);
    EXPECT_EQ(ToastsWith("Daily rewards"), 1u);
    Steps(1);
    EXPECT_EQ(LastBody(QuestRequests::CollectDailyTaskRoute), "{}");
    Answer(QuestRequests::CollectDailyTaskRoute, R"({"msg":{}})");
    // A reply without a code is no success, so the update event is not raised and nothing is
    // tracked.
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(controller->dailyTasks.size(), 3u) << "the server's push removes the tasks";

    // The tasks are still in the list after the first claim, so front() is valid here and gives
    // taskId 1.
    QuestCollection::CollectDailyTask(controller->dailyTasks.front());
    Steps(1);
    EXPECT_EQ(LastBody(QuestRequests::CollectDailyTaskRoute), R"({"taskId":1})");
    Answer(QuestRequests::CollectDailyTaskRoute, R"({"code":200,"msg":{}})");
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(services.tracked, (std::vector<std::string>{"collectDailyTask"}));
}

TEST_F(QuestCollectionTest, ChapterClaimsSendTheirIdsAndTheLastChapterKeepsItsIndex) {
    Game& game = Game::Instance();
    // The definitions are keyed by chapter id, and 2 is the highest one, which the index check at
    // the end relies on.
    game.ChapterBookDefinitions[1] =
        std::make_shared<bluegray::ChapterBook>(JsonRef::FromText(R"({"id":1,"tasks":[]})"));
    game.ChapterBookDefinitions[2] = std::make_shared<ChapterBook>(
        JsonRef::FromText(R"({"id":2,"rewards":{"gold":5},"tasks":[{"id":1},{"id":2},{"id":3}]})"));
    // Both claims go out before either is answered. The replies are matched by route, so the
    // refused task claim and the confirmed chest claim cannot be mixed up.
    QuestCollection::ChapterBookClaimTask(2, 3);
    QuestCollection::ChapterBookClaimChestReward(2);
    Steps(1);
    EXPECT_EQ(LastBody(QuestRequests::CollectChapterTaskRoute), R"({"chapterId":2,"taskId":3})");
    EXPECT_EQ(LastBody(QuestRequests::CollectChapterRoute), R"({"chapterId":2})");
    Answer(QuestRequests::CollectChapterTaskRoute, R"({"code":500})");
    Answer(QuestRequests::CollectChapterRoute, R"({"code":200})");
    EXPECT_EQ(services.tracked, (std::vector<std::string>{"collectChapter"}));
    // The confirmation is what marks the chapter as claimed. The task's flag stays false after its
    // refusal, so the two marks do not depend on each other.
    EXPECT_TRUE(quests::ChapterBooks::Find(2)->IsChapterCompletedAndClaimed);
    EXPECT_FALSE(quests::ChapterBooks::Find(2)->Task(3)->TaskIsClaimed) << "the refused task claim";

    // A chest the book does not hold is neither marked nor counted.
    QuestCollection::ChapterBookClaimChestReward(7);
    Steps(1);
    Answer(QuestRequests::CollectChapterRoute, R"({"code":200})");
    EXPECT_EQ(services.tracked, (std::vector<std::string>{"collectChapter"}));

    game.CurrentChapterBookIndex = 1;
    // Closing the popup moves from chapter 1 to 2 because a definition for 2 exists. The second
    // call finds none for 3 and leaves the index, so it does not point past the last chapter.
    QuestCollection::OnHideChapterRewardPopup();
    EXPECT_EQ(game.CurrentChapterBookIndex, 2);
    QuestCollection::OnHideChapterRewardPopup();
    EXPECT_EQ(game.CurrentChapterBookIndex, 2) << "the last chapter keeps its index";
}

// The confirmed task claim's toast: the resources by their small icons, then each item as the
// catalogue's copy of the reward's amount, by its icon; an item the catalogue lacks is left out.
TEST_F(QuestCollectionTest, AClaimedChapterTaskToastsItsRewardsWithTheRewardsAmounts) {
    // Wood has an amount of 0 and gives no entry in the toast, while item 77 shows that an amount
    // of 1 is still written out.
    Game::Instance().ChapterBookDefinitions[1] = std::make_shared<ChapterBook>(JsonRef::FromText(
        R"({"id":1,"tasks":[{"id":1,"rewards":{"resources":{"Food":1500,"Wood":0},)"
        R"("items":[{"id":"12","amount":3},{"id":"77","amount":1},{"id":"5","amount":9}]}}]})"));
    std::vector<std::int32_t> looked;
    // The hook runs for the catalogue's lookups and keeps the amounts asked for item 12. The
    // single 3 shows that the item was looked up once, with the reward's amount and not a default.
    catalogue.onLookUp = [&](std::int32_t id, std::int32_t amount) {
        if (id == 12) looked.push_back(amount);
    };
    QuestCollection::ChapterBookClaimTask(1, 1);
    Steps(1);
    Answer(QuestRequests::CollectChapterTaskRoute, R"({"code":200,"msg":{}})");
    EXPECT_EQ(looked, (std::vector<std::int32_t>{3})) << "looked up with the reward's amount";
    EXPECT_EQ(testing::QueuedRewardToasts(),
              (std::vector<std::string>{"Rewards | 1,500 [food_s]; 3 [item_12]; 1 [item_77]"}));
    // This check stops the test when the chapter is missing, because the next line reads through
    // the pointer.
    ASSERT_NE(quests::ChapterBooks::Find(1), nullptr);
    EXPECT_TRUE(quests::ChapterBooks::Find(1)->Task(1)->TaskIsClaimed);
}

// The toast keeps the resources before the items whatever their icons' names, and an icon met
// twice keeps its first entry.
TEST_F(QuestCollectionTest, AChapterTaskToastListsResourcesFirstAndEachIconOnce) {
    // Sorted by name, "item_12" would come before "wood_s", so this pair shows that resources go
    // first by rule. The second entry for item 12 is dropped and not added: the toast says 3, not
    // 8 or 5.
    Game::Instance().ChapterBookDefinitions[1] = std::make_shared<ChapterBook>(
        JsonRef::FromText(R"({"id":1,"tasks":[{"id":1,"rewards":{"resources":{"Wood":200},)"
                          R"("items":[{"id":"12","amount":3},{"id":"12","amount":5}]}}]})"));
    QuestCollection::ChapterBookClaimTask(1, 1);
    Steps(1);
    Answer(QuestRequests::CollectChapterTaskRoute, R"({"code":200,"msg":{}})");
    EXPECT_EQ(testing::QueuedRewardToasts(),
              (std::vector<std::string>{"Rewards | 200 [wood_s]; 3 [item_12]"}));
}

TEST_F(QuestCollectionTest, TheOlderRowsCollectDisablesItsButtonAndRestoresAtOnce) {
    ListTown(2);
    Button* collect = SceneObject::Create("Collect")->AddComponent<Button>();
    // The button is handed over as a weak reference, so the claim does not keep it alive if the
    // row goes before the reply. It is disabled at once, which stops a second tap while the
    // request is open.
    QuestCollection::CollectCityQuest(controller->cityQuests.front(), Weak<Button>(collect));
    EXPECT_FALSE(collect->interactable);
    EXPECT_EQ(TownIds(), (std::vector<int>{2, 90}));
    Steps(1);
    Answer(QuestRequests::CollectQuestRoute, R"({"code":500,"msg":{}})");
    // No step runs between the reply and this check, so the 0.3 second delay of the other collect
    // does not apply here.
    EXPECT_EQ(TownIds(), (std::vector<int>{2, 90, 1})) << "no wait before the restore";
    EXPECT_TRUE(Game::Instance().CollectingQuestsInProgress.empty()) << "the row keeps no bookkeeping";
    // The metric is there although the server refused, so it counts the claim and not its success.
    EXPECT_EQ(services.metrics, (std::vector<std::string>{"collected Recommended Quests 1"}));
}

// It is a component, so that a scene object can own it, and also the helper interface, so that it
// can be registered as the service. It keeps the ids it was asked to guide, in order.
struct RecordingQuestHelper : Component, UIQuestHelper {
    std::vector<int> guided;
    void QuestGuide(const CityQuest& quest) override { guided.push_back(quest.ID); }
};

TEST_F(QuestCollectionTest, TheGuideGoesThroughTheQuestHelperWhileItLives) {
    ListTown(1);
    // With nothing registered the call has to return quietly. The single id checked below shows
    // that it was not kept and replayed later.
    QuestCollection::GuideQuest(controller->cityQuests.front(), "missions");  // no helper: nothing
    auto* helper = SceneObject::Create("Quest Helper")->AddComponent<RecordingQuestHelper>();
    ServiceLocator::Register<UIQuestHelper>(helper);
    QuestCollection::GuideQuest(controller->cityQuests.front(), "missions");
    EXPECT_EQ(helper->guided, (std::vector<int>{1}));
    // The registration is taken back before the scene and its objects go, so the locator is not
    // left with a pointer to a destroyed helper.
    ServiceLocator::Unregister<UIQuestHelper>();
}

}  // namespace
}  // namespace bluegray

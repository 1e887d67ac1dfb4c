// The achievement pushes in a main scene: each arrives through the main-thread queue (nothing
// changes before it runs), changes the held record and queues its notice and events in order.
#include "quests/achievements/achievement_pushes.hpp"

#include <gtest/gtest.h>

#include "core/game/game_manager.hpp"
#include "core/net/request_manager.hpp"
#include "model/state/game.hpp"
#include "quests/achievements/achievement_operations.hpp"
#include "quests/quest_fixture.hpp"
#include "quests/quests_module.hpp"
#include "support/push_recorder.hpp"
#include "support/scene_fixture.hpp"
#include "ui/toast_texts.hpp"

namespace bluegray {
namespace {

using quests::AchievementOperations;
using Category = AchievementCategoryData::Category;
using Status = Achievement::Status;

// A Warfare category of four achievements (12 counts to 5; 13 to 3 times or 100; 14 collected at
// 5; 15 with no target), its chests at 100 and 200, overall chests at 500 and 900.
constexpr const char* kAchievementPushDocument = R"({
  "achievementsOverallThreshold": {"threshold": {"500": {}, "900": {}}, "points": 450},
  "warfareAchievements": {"points": 80, "threshold": {"100": {}, "200": {}}, "achievements": [
    {"id": 12, "requirement": {"type": "kill", "what": "troops", "howMany": 5}, "status": "active"},
    {"id": 13, "requirement": {"type": "kill", "what": "troops", "howMany": 100, "times": 3}, "status": "active"},
    {"id": 14, "requirement": {"type": "kill", "what": "troops", "howMany": 5}, "status": "collected"},
    {"id": 15, "requirement": {"type": "kill", "what": "troops"}, "status": "active"}]},
  "coalitionAchievements": {"points": 10, "achievements": [
    {"id": 12, "requirement": {"type": "help", "howMany": 50}, "status": "active"}]}
})";

// Each test sends JSON with Arrive, advances the scene with Run, then compares the held
// achievement data and the `events` log. Scene, game data and subscriptions are set up in the
// constructor, so a test starts with the document loaded and an empty log.
class AchievementPushesTest : public testing::SceneTest {
  protected:
    AchievementPushesTest() {
        BuildScene<QuestsModule>();
        MakeController();
        Steps(2);  // the controller's start resets the session state
        // Registers the routes with the recorder. Arrive looks its handler up there, so this has
        // to come before any push.
        pushes.DefineAll(handlers);
        // Loaded only after the two steps above, because a session reset clears the achievement
        // data and would drop a document set earlier.
        Game::Instance().m_AchievementsData =
            AchievementOperations::ReadAchievements(boost::json::parse(kAchievementPushDocument));
        // Logs the number of toasts already queued at the moment of the call, which is how the
        // tests see that a notice precedes its event. "update 1 12 reload toasts 1" means category
        // 1, achievement 12, reload flag set, one notice queued.
        subscriptions.push_back(
            GameManager::OnUpdateAchievements.Subscribe([this](Category c, std::int32_t id, bool r) {
                events.push_back("update " + std::to_string(static_cast<int>(c)) + " " + std::to_string(id) +
                                 (r ? " reload" : "") + " toasts " +
                                 std::to_string(testing::QueuedToastTexts().size()));
            }));
        // The overall points use this same event with category 0, so "points 0" is the total and
        // "points 1" is Warfare.
        subscriptions.push_back(GameManager::OnRefreshCategoryThresholdPoints.Subscribe(
            [this](Category c) { events.push_back("points " + std::to_string(static_cast<int>(c))); }));
        subscriptions.push_back(GameManager::OnCollectAchievementThresholdChest.Subscribe(
            [this](Category c) { events.push_back("chest " + std::to_string(static_cast<int>(c))); }));
        subscriptions.push_back(
            GameManager::OnRefreshAchievementNotifications.Subscribe([this] { events.push_back("badges"); }));
    }
    // The Game instance outlives the test, so the data is released here and cannot leak into the
    // next one.
    ~AchievementPushesTest() override { Game::Instance().m_AchievementsData.reset(); }

    // The push as the connection delivers it: posted to the main thread, run at the next frames.
    void Arrive(const std::string& route, const char* json) {
        // The JSON is parsed at once, so a malformed literal throws here. The handler itself only
        // runs during Run, and the tests check the record between the two calls to prove it.
        OnMainThread(route, handlers.Handler(route))(boost::json::parse(json));
    }
    // Pushes that arrived before one Run are handled in their order of arrival.
    void Run() { Steps(2); }
    // Needs loaded data with a Warfare category: both pointers are dereferenced unchecked, so
    // don't call it after the data was reset.
    static AchievementCategoryData& Warfare() {
        return *Game::Instance().m_AchievementsData->FindCategory(Category::Warfare);
    }
    // Searches the list on every call, since a push may re-sort it. The reference is to the record
    // itself and not to its place in the list.
    static Achievement& Find(std::int32_t id) {
        for (const auto& a : Warfare().CategoryAchievementsList) {
            if (a->Id == id) return *a;
        }
        // Throwing makes an unknown id fail the test with its number instead of dereferencing
        // null.
        throw std::out_of_range("no achievement " + std::to_string(id));
    }
    // Ids in list order, unsorted, so that the tests can check the sorting itself.
    static std::vector<std::int32_t> WarfareIds() {
        std::vector<std::int32_t> ids;
        for (const auto& a : Warfare().CategoryAchievementsList) ids.push_back(a->Id);
        return ids;
    }

    testing::QuestTerms terms{{
        {"AchievementTaskFinishedNotificationTitle", "Achievement done"},
        {"AchievementsQuestWarfareId12", "Veteran"},
        {"AchievementsQuestWarfareId13", "Three times"},
    }};
    testing::PushRecorder handlers;
    std::vector<Subscription> subscriptions;
    // One log for all four events, so the order between different kinds of event is checked too.
    std::vector<std::string> events;
};

TEST_F(AchievementPushesTest, TheFourteenRoutesAreTheAchievementGroupInItsOrder) {
    std::vector<std::string> routes;
    // Whole vectors are compared, so adding, dropping or moving a route fails. The groups differ
    // in order: the update and collect routes name Coalition before Warfare, the points routes
    // name Warfare first.
    for (const auto& push : quests::AchievementPushes::Routes()) routes.push_back(push.route);
    EXPECT_EQ(routes, (std::vector<std::string>{
                          "onUpdatedAdministrationAchievement", "onUpdatedCommunityAchievement",
                          "onUpdatedCoalitionAchievement", "onUpdatedWarfareAchievement",
                          "onRefreshAdministrationAchievementPoints", "onRefreshCommunityAchievementPoints",
                          "onRefreshWarfareAchievementPoints", "onRefreshCoalitionAchievementPoints",
                          "onRefreshAchievementPoints", "onCollectAdministrationAchievementThreshold",
                          "onCollectCommunityAchievementThreshold", "onCollectCoalitionAchievementThreshold",
                          "onCollectWarfareAchievementThreshold", "onCollectAchievementThresholdChest"}));
    // The module registered every one of them.
    for (const auto& route : routes) EXPECT_NO_THROW(handlers.Handler(route)) << route;
}

TEST_F(AchievementPushesTest, ProgressAtTheTargetCompletesNoticesAndResorts) {
    EXPECT_EQ(WarfareIds(), (std::vector<std::int32_t>{14, 12, 13, 15}));  // the edit order
    // 12 reaches its count of 5. 13 stands at 2 of its 3 times, so it only stores the progress.
    Arrive("onUpdatedWarfareAchievement", R"({"12":{"progress":5},"13":{"progress":2}})");
    EXPECT_EQ(Find(12).Progress, 0u) << "nothing before the push runs";
    Run();
    EXPECT_EQ(Find(12).Progress, 5u);
    EXPECT_EQ(Find(12).CurrentStatus(), Status::Completed);
    EXPECT_EQ(Find(13).Progress, 2u);
    EXPECT_EQ(Find(13).CurrentStatus(), Status::Active);
    // Completing 12 re-sorts the list: the completed achievement leads and the others follow by
    // id, so the collected 14 loses the first place it had in the edit order.
    EXPECT_EQ(WarfareIds(), (std::vector<std::int32_t>{12, 13, 14, 15})) << "the normal order";
    EXPECT_EQ(testing::QueuedToastTexts(),
              (std::vector<std::string>{"Achievement done | Achievement done: Veteran"}));
    // The notice comes first, then each entry's pair of events.
    EXPECT_EQ(events, (std::vector<std::string>{"update 1 12 reload toasts 1", "badges",
                                                "update 1 13 toasts 1", "badges"}));
    // 12 is completed but not yet collected, which is enough for the badge.
    EXPECT_TRUE(Game::Instance().CanShowAchievementNotification());
}

// The rows share one scene, so toasts and events add up from row to row: the toast count in the
// log goes 0, 1, 2, 2.
TEST_F(AchievementPushesTest, TheTargetOfAnEntry) {
    struct Row {
        std::int32_t id;
        std::uint32_t progress;
        Status status;
    };
    const Row rows[] = {
        {12, 4, Status::Active},     // below the count
        {13, 3, Status::Completed},  // the times target comes first
        {15, 1, Status::Completed},  // no target: any progress completes
        {14, 9, Status::Collected},  // claimed already: stays claimed
    };
    for (const Row& row : rows) {
        // For the first row this gives {"12":{"progress":4}}.
        const std::string body =
            R"({")" + std::to_string(row.id) + R"(":{"progress":)" + std::to_string(row.progress) + "}}";
        Arrive("onUpdatedWarfareAchievement", body.c_str());
        Run();
        EXPECT_EQ(Find(row.id).CurrentStatus(), row.status) << row.id;
        // Progress is stored whatever the status does: the collected 14 takes the 9 and stays
        // collected.
        EXPECT_EQ(Find(row.id).Progress, row.progress) << row.id;
    }
    // The reload flag comes only with a completion. An entry that merely progresses, or was
    // claimed already, still sends its update and badge events, but without the flag.
    EXPECT_EQ(events, (std::vector<std::string>{
                          "update 1 12 toasts 0", "badges", "update 1 13 reload toasts 1", "badges",
                          "update 1 15 reload toasts 2", "badges", "update 1 14 toasts 2", "badges"}));
    EXPECT_EQ(testing::QueuedToastTexts().size(), 2u) << "no second notice for a claimed achievement";
}

TEST_F(AchievementPushesTest, EntriesWithoutUsableProgressOrAchievementAreSkipped) {
    // One push with five unusable entries: zero progress, no progress, a negative id, an id the
    // category lacks and a key that is no number. None may throw, change a record or send an
    // event.
    Arrive("onUpdatedWarfareAchievement",
           R"({"12":{"progress":0},"13":{},"-1":{"progress":4},"99":{"progress":4},"x":{"progress":2}})");
    Arrive("onUpdatedAdministrationAchievement", R"({"12":{"progress":4}})");  // no such category
    Run();
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Find(12).Progress, 0u);
    // The same id in another category is another achievement.
    Arrive("onUpdatedCoalitionAchievement", R"({"12":{"progress":4}})");
    // Coalition's 12 needs 50, so progress 4 is announced under category 2 without completing, and
    // Warfare's 12 stays at 0.
    Run();
    EXPECT_EQ(Find(12).Progress, 0u);
    EXPECT_EQ(events, (std::vector<std::string>{"update 2 12 toasts 0", "badges"}));
}

TEST_F(AchievementPushesTest, PointsAndChestsChangeAndAnnounceThemselves) {
    struct Row {
        const char* route;
        const char* body;
        const char* event;
    };
    // Values that change nothing are still announced: -1 points, a threshold no chest has, an
    // empty body, and points for Community, a category the document doesn't contain.
    const Row rows[] = {
        {"onRefreshWarfareAchievementPoints", R"({"points":150})", "points 1"},
        {"onRefreshWarfareAchievementPoints", R"({"points":-1})", "points 1"},
        {"onRefreshCommunityAchievementPoints", R"({"points":70})", "points 4"},
        {"onRefreshAchievementPoints", R"({"points":600})", "points 0"},
        {"onRefreshAchievementPoints", R"({"points":-1})", "points 0"},
        {"onCollectWarfareAchievementThreshold", R"({"threshold":100})", "chest 1"},
        {"onCollectWarfareAchievementThreshold", R"({"threshold":150})", "chest 1"},
        {"onCollectAchievementThresholdChest", R"({"threshold":500})", "chest 0"},
        {"onCollectAchievementThresholdChest", R"({})", "chest 0"},
    };
    std::vector<std::string> expected;
    // All nine pushes are queued before the single Run, so this also checks that they keep their
    // order. Each gives its own event and then "badges", 18 entries in all.
    for (const Row& row : rows) {
        Arrive(row.route, row.body);
        expected.insert(expected.end(), {row.event, "badges"});
    }
    // Bound before the pushes run, so the checks below see the same data object changed in place.
    const AchievementsData& data = *Game::Instance().m_AchievementsData;
    EXPECT_EQ(Warfare().Points, 80) << "nothing before the pushes run";
    Run();
    EXPECT_EQ(events, expected);
    EXPECT_EQ(Warfare().Points, 150) << "-1 is no value";
    EXPECT_EQ(data.TotalPoints, 600);
    // Chests are matched by their exact points. The push for 100 collects the first chest; the one
    // for 150 matches neither 100 nor 200, so the second stays uncollected.
    EXPECT_TRUE(Warfare().AchievementThresholds[0]->IsCollected);
    EXPECT_FALSE(Warfare().AchievementThresholds[1]->IsCollected);
    EXPECT_TRUE(data.TotalAchievementThresholds[0]->IsCollected);
    EXPECT_FALSE(data.TotalAchievementThresholds[1]->IsCollected);
}

TEST_F(AchievementPushesTest, BeforeTheLoadOnlyTheValuelessOverallPushesAnnounce) {
    // Drops what the constructor loaded, leaving the state before the achievements arrive.
    Game::Instance().m_AchievementsData.reset();
    Arrive("onUpdatedWarfareAchievement", R"({"12":{"progress":5}})");
    Arrive("onRefreshWarfareAchievementPoints", R"({"points":150})");
    Arrive("onCollectWarfareAchievementThreshold", R"({"threshold":100})");
    Arrive("onRefreshAchievementPoints", R"({"points":40})");
    Arrive("onCollectAchievementThresholdChest", R"({"threshold":500})");
    Run();
    // A push that carries a value, or belongs to a category, needs the data to work on. Without it
    // the push ends silently, with no badge event either.
    EXPECT_TRUE(events.empty());
    Arrive("onRefreshAchievementPoints", R"({"points":-1})");
    Arrive("onCollectAchievementThresholdChest", R"({})");
    Run();
    // -1 points and a missing threshold leave nothing to store, so these two overall pushes
    // announce themselves even without data.
    EXPECT_EQ(events, (std::vector<std::string>{"points 0", "badges", "chest 0", "badges"}));
    EXPECT_FALSE(Game::Instance().CanShowAchievementNotification());
}

TEST_F(AchievementPushesTest, ANewLoginStartsWithoutAchievements) {
    // The constructor has loaded data, so the null below can only come from this reset.
    lifecycle.Reset.Invoke();
    EXPECT_EQ(Game::Instance().m_AchievementsData, nullptr);
}

}  // namespace
}  // namespace bluegray

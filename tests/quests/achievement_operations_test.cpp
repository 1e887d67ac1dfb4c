// The achievement operations against a fake server: the load (code 200, another code, a reply
// without achievements, the remote flag off or on, no connection), the favourite requests and their
// events, and the platform achievement check.
#include "quests/achievements/achievement_operations.hpp"

#include <gtest/gtest.h>

#include "core/game/game_manager.hpp"
#include "model/config/game_centers_data.hpp"
#include "model/config/remote_config_manager.hpp"
#include "model/ports/play_games_port.hpp"
#include "model/state/game.hpp"
#include "model/state/user.hpp"
#include "platform/standins/crash_reporter.hpp"
#include "platform/standins/remote_config.hpp"
#include "quests/quest_fixture.hpp"
#include "quests/quests_module.hpp"
#include "support/scene_fixture.hpp"

namespace bluegray {
namespace {

using quests::AchievementOperations;
using Category = AchievementCategoryData::Category;

// Each operation starts as a task, the scene is stepped so that its request goes out, and the test
// then plays the server by answering on the request's route. Results are read from the finished
// task, from the shared Game record, from events or from the fake platform service. Game and
// GameManager hold state that outlives a single test, so the fixture clears what these tests set.
// The tests also depend on order: a request must have been sent before it can be answered.
constexpr const char* kLoadRoute = "city.cityHandler.getAchievements";

// Always signed in, and keeps the ids in the order of the calls, so a test can compare order and
// repeats as well as content.
struct FakePlatformGames : PlayGamesPort {
    std::vector<std::string> unlocked;
    bool IsSignedIn() const override { return true; }
    void UnlockAchievement(const std::string& id) override { unlocked.push_back(id); }
};

class AchievementOperationsTest : public testing::SceneTest {
  protected:
    // The scene and controller come first and get two steps before the connection is made, so
    // every test body starts out connected.
    AchievementOperationsTest() {
        BuildScene<QuestsModule>();
        MakeController();
        Steps(2);
        Connect();
    }
    // These are process-wide objects. A record left here would break the tests that expect none
    // after a load that was skipped or had no connection, and a raised isInitialising would hold
    // back a later platform check.
    ~AchievementOperationsTest() override {
        Game::Instance().m_AchievementsData.reset();
        Game::Instance().m_User.reset();
        Game::Instance().HeroHandler->Hero.reset();
        GameManager::isInitialising = false;
    }
    // Loads and answers the load with `reply` (none: leaves it unanswered).
    Task<> Load(const char* reply) {
        // This helper is a plain function and not a coroutine: it hands the task back without
        // waiting, so the caller can check whether the answer completed it. The step between start
        // and answer lets the request go out.
        Task<> load = AchievementOperations::LoadAchievements();
        Steps(1);
        if (reply != nullptr) Answer(kLoadRoute, reply);
        return load;
    }
};

TEST_F(AchievementOperationsTest, ALoadOfCode200ReplacesTheRecordWhole) {
    Game::Instance().m_AchievementsData = std::make_shared<AchievementsData>();
    // This favourite sits in slot 1. The reply puts the same achievement in slot 2, and the list
    // expected below has no slot 1, so a load does not merge with what was there.
    Game::Instance().m_AchievementsData->UpdateOrAddFavoriteAchievement(1, 1, 1);  // set locally meanwhile
    Task<> load = Load(R"({"code":200,"msg":{"achievements":{
        "achievementsOverallThreshold":{"threshold":{"500":{},"1000":{"status":"collected"}},"points":620},
        "communityAchievements":{"points":5,"achievements":[{"id":2,"requirement":{"type":"help"}}]},
        "warfareAchievements":{"points":30,"achievements":[{"id":1,"requirement":{"type":"kill"}}]},
        "favoriteAchievements":[{"taskId":1,"type":1,"slot":2},{"taskId":2,"type":4},{"slot":3}]}}})");
    // Asserted and not just expected, since the lines below dereference the record and index into
    // its lists.
    ASSERT_TRUE(load.IsCompleted());
    ASSERT_EQ(Sent(kLoadRoute).size(), 1u);
    EXPECT_EQ(boost::json::serialize(Sent(kLoadRoute)[0].body), "{}");
    const AchievementsData& data = *Game::Instance().m_AchievementsData;
    // Just the two categories in the reply are created. The reply names community first, yet
    // warfare leads the list, so the order does not come from the JSON.
    ASSERT_EQ(data.AchievementCategoriesData.size(), 2u);
    EXPECT_EQ(data.AchievementCategoriesData[0]->AchievementCategory, Category::Warfare) << "the fixed order";
    EXPECT_EQ(data.AchievementCategoriesData[1]->AchievementCategory, Category::Community);
    EXPECT_EQ(data.TotalPoints, 620);
    ASSERT_EQ(data.TotalAchievementThresholds.size(), 2u);
    EXPECT_EQ(data.TotalAchievementThresholds[1]->ThresholdPoints, 1000);
    EXPECT_TRUE(data.TotalAchievementThresholds[1]->IsCollected);
    using Fav = AchievementsData::FavouriteAchievement;
    // Missing fields have their own defaults: the favourite without a slot gets 0, while the one
    // without taskId and type gets -1 for both.
    EXPECT_EQ(data.FavouriteAchievements, (std::vector<Fav>{{1, 1, 2}, {2, 4, 0}, {-1, -1, 3}}));
    // With 620 points the 500 chest is reached and has no collected status, so it waits for the
    // player. The 1000 chest is neither reached nor uncollected and cannot be the cause.
    EXPECT_TRUE(Game::Instance().CanShowAchievementNotification()) << "the 500-point chest is ready";
}

TEST_F(AchievementOperationsTest, AFailedLoadChangesNothing) {
    struct Row {
        const char* reply;
        bool reported;
    };
    // Code 201 is refused even though its reply holds achievements. The report is kept for a reply
    // of code 200 that lacks them, since an ordinary refusal is not a fault in the data.
    const Row rows[] = {
        {R"({"code":500,"msg":{"errorMessage":"later"}})", false},
        {R"({"code":201,"msg":{"achievements":{"warfareAchievements":{}}}})", false},
        {R"({"code":200,"msg":{"other":1}})", true},
    };
    // One object serves all rows and is compared by pointer, so even an equal copy put in its
    // place would fail.
    const auto kept = std::make_shared<AchievementsData>();
    for (const Row& row : rows) {
        Game::Instance().m_AchievementsData = kept;
        // Emptied for each row, so that the last exception read below was raised by this row's
        // load.
        CrashReporter::Instance().Clear();
        Task<> load = Load(row.reply);
        ASSERT_TRUE(load.IsCompleted()) << row.reply;
        EXPECT_EQ(Game::Instance().m_AchievementsData, kept) << row.reply;
        const auto exceptions = CrashReporter::Instance().Exceptions();
        EXPECT_EQ(!exceptions.empty() && exceptions.back() == R"(Could not load achievements {"other":1})",
                  row.reported)
            << row.reply;
    }
}

TEST_F(AchievementOperationsTest, TheRemoteFlagDecidesWhetherToLoad) {
    static LocalRemoteConfig service("");  // outlives the scene, which goes with the fixture
    auto* flags = SceneObject::Create("Remote Config")->AddComponent<RemoteConfigManager>(service);
    // Off must come first: the enabled pass leaves a record behind, and the disabled pass expects
    // none.
    for (const bool enabled : {false, true}) {
        flags->AchievementsEnabled = enabled;
        // Sent keeps the earlier requests, so the check is on the growth of the list and not on
        // its length.
        const std::size_t before = Sent(kLoadRoute).size();
        Task<> load = AchievementOperations::LoadAchievements();
        Steps(1);
        EXPECT_EQ(load.IsCompleted(), !enabled) << "off: done at once";
        EXPECT_EQ(Sent(kLoadRoute).size(), before + (enabled ? 1u : 0u)) << enabled;
        // An empty achievements object still counts as a successful load and creates a record.
        if (enabled) Answer(kLoadRoute, R"({"code":200,"msg":{"achievements":{}}})");
        EXPECT_EQ(Game::Instance().m_AchievementsData != nullptr, enabled);
    }
}

TEST_F(AchievementOperationsTest, WithoutAConnectionTheLoadEndsAndTheStartGoesOn) {
    // The source answers with a null client, which stands for having no connection when the load
    // begins.
    RequestManager::Instance().SetClientSource([] { return std::shared_ptr<PomeloClient>(); });
    Task<> load = AchievementOperations::LoadAchievements();
    Steps(2);
    ASSERT_TRUE(load.IsCompleted());
    // Completion alone could hide a failure stored in the task. Asking for the result shows that
    // nothing is thrown to a start that waits for this load.
    EXPECT_NO_THROW(load.Result());
    EXPECT_EQ(Game::Instance().m_AchievementsData, nullptr);
}

TEST_F(AchievementOperationsTest, TheFavouriteRequestsAnswerTrueOnlyForCode200) {
    struct Row {
        int code;
        bool result;
    };
    const Row rows[] = {{200, true}, {500, false}, {201, false}, {0, false}};
    for (const Row& row : rows) {
        // The arguments are the task id, the type and the slot, in the order of the body checked
        // below.
        Task<bool> set = AchievementOperations::SetFavoriteAchievements(12, 1, 3);
        Steps(1);
        Answer("city.profileHandler.setFavoriteAchievement", R"({"code":)" + std::to_string(row.code) + "}");
        ASSERT_TRUE(set.IsCompleted());
        EXPECT_EQ(set.Result(), row.result) << row.code;
        Task<bool> remove = AchievementOperations::RemoveFavoriteAchievement(3);
        Steps(1);
        Answer("city.profileHandler.removeFavoriteAchievement",
               R"({"code":)" + std::to_string(row.code) + "}");
        ASSERT_TRUE(remove.IsCompleted());
        EXPECT_EQ(remove.Result(), row.result) << row.code;
    }
    EXPECT_EQ(boost::json::serialize(Sent("city.profileHandler.setFavoriteAchievement").back().body),
              R"({"taskId":12,"type":1,"slot":3})");
    EXPECT_EQ(boost::json::serialize(Sent("city.profileHandler.removeFavoriteAchievement").back().body),
              R"({"slot":3})");
    EXPECT_EQ(Game::Instance().m_AchievementsData, nullptr) << "the requests change no record";

    std::vector<std::string> seen;
    // Subscribed after the requests above, so the list holds nothing but the two direct calls
    // below.
    Subscription added = GameManager::OnAddFavoriteAchievement.Subscribe(
        [&](const std::shared_ptr<Achievement>& a) { seen.push_back("add " + std::to_string(a->Id)); });
    Subscription removed = GameManager::OnRemoveFavoriteAchievement.Subscribe(
        [&](const std::shared_ptr<Achievement>& a) { seen.push_back("remove " + std::to_string(a->Id)); });
    // Built this way an achievement has the id -1, which is why the expected texts end in -1.
    auto achievement = std::make_shared<Achievement>(true);
    AchievementOperations::FireOnAddFavoriteAchievement(achievement);
    AchievementOperations::FireOnRemoveAchievement(achievement);
    EXPECT_EQ(seen, (std::vector<std::string>{"add -1", "remove -1"}));
}

TEST_F(AchievementOperationsTest, ThePlatformCheckUnlocksFromTheServersListAndTheThresholds) {
    struct Row {
        int code;
        std::int64_t power;
        std::int32_t heroLevel;
        std::vector<const GameCentersData::Entry*> unlocked;
    };
    using A = GameCentersData::Achievements;
    // The first two rows sit on either side of both limits: power 999 against 1000, and hero level
    // 2 against 3. The last row shows that the two sources are independent: a refused reply
    // unlocks nothing from its list, yet power 1000 still counts. The three quest ids in the reply
    // lead to two unlocks.
    const Row rows[] = {
        {200, 999, 2, {&A::BiggerCastle, &A::RaiseYourArmy}},
        {200, 1000, 3, {&A::BiggerCastle, &A::RaiseYourArmy, &A::IncreaseYourPower, &A::ExperiencedHero}},
        {500, 1000, 2, {&A::IncreaseYourPower}},
    };
    for (const Row& row : rows) {
        FakePlatformGames games;
        testing::ScopedPort<PlayGamesPort> gamesCalls{games};
        // This list belongs to the GameManager and survives the row, so it is emptied to let the
        // next row start with nothing marked as unlocked.
        GameManager::Instance()->mUnlockedAchievements.clear();
        Game::Instance().m_User = std::make_shared<User>();
        Game::Instance().m_User->Power = row.power;
        Game::Instance().HeroHandler->Hero = std::make_shared<Hero>();
        Game::Instance().HeroHandler->Hero->Level = row.heroLevel;
        // Raised before the check starts, so that the check finds the game still initialising and
        // has to wait.
        GameManager::isInitialising = true;
        AchievementOperations::CheckCompletedAchievments();
        Steps(3);
        const std::string route = "city.googleQuestsHandler.getCompletedQuests";
        // Counted after three steps with the flag up. A request sent too early would already be in
        // this number, and the later test for exactly one more would fail.
        const std::size_t before = Sent(route).size();
        GameManager::isInitialising = false;
        Steps(2);
        ASSERT_EQ(Sent(route).size(), before + 1) << "sent once the start no longer initialises";
        Answer(route, R"({"code":)" + std::to_string(row.code) +
                          R"(,"msg":{"quests":[{"id":31},{"id":32},{"id":645}]}})");
        std::vector<std::string> expected;
        // The expected ids go through the same product lookup as the entries, so the table holds
        // for whichever product is active. Order counts in the comparison: server quests first,
        // then power, then hero level.
        for (const auto* entry : row.unlocked) expected.push_back(GameCentersData::ForActiveProduct(*entry));
        EXPECT_EQ(games.unlocked, expected) << row.code << " " << row.power;
    }
}

}  // namespace
}  // namespace bluegray

#include "core/game/game_start_intake.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/loop/engine.hpp"
#include "platform/standins/crash_reporter.hpp"

namespace bluegray {
namespace {

class RecordingStartHost : public GameStartHost {
public:
    void ShowAccountOverlay(std::int32_t code) override { calls.push_back("account overlay " + std::to_string(code)); }
    void ShowBanOverlay(const std::string& message) override { calls.push_back("ban overlay " + message); }
    void ReloadGameRoutine() override { calls.push_back("ReloadGameRoutine"); }
    void DefineGameEventDelegates() override { calls.push_back("DefineGameEventDelegates"); }
    void GetGameData() override { calls.push_back("GetGameData"); }
    bool HasInitUserSubscribers() const override { return initUserSubscribers; }
    void FireInitUser(User& user) override { calls.push_back("InitUser " + user.Name); }
    void SetCurrentUserLoggedInTime(Clock::LocalTimePoint) override { calls.push_back("loggedInTime"); }
    void LoadDataFromConfig(const JsonNode& config) override { calls.push_back("config " + boost::json::serialize(config)); }
    void HandOff(std::string_view operation, const JsonNode& node) override {
        calls.push_back(std::string(operation) + " " + boost::json::serialize(node));
    }
    void FireOnBuyBlackMarketItem() override { calls.push_back("OnBuyBlackMarketItem"); }
    void Step(std::string_view name) override {
        calls.push_back(std::string(name));
        if (name == failAt) throw std::runtime_error("step failed");
    }
    void ShowWelcomeBackModal(const JsonNode&) override { calls.push_back("welcome back"); }
    void GameStarted() override { calls.push_back("started"); }

    bool Has(std::string_view call) const { return std::find(calls.begin(), calls.end(), call) != calls.end(); }
    std::size_t IndexOf(std::string_view call) const {
        return static_cast<std::size_t>(std::find(calls.begin(), calls.end(), call) - calls.begin());
    }

    std::vector<std::string> calls;
    bool initUserSubscribers = false;
    std::string failAt;
};

class GameIntakeTest : public ::testing::Test {
protected:
    GameIntakeTest() {
        CrashReporter::Instance().Clear();
        intake.CreateSubscribers({userData, initData, configData, postInitData});
    }
    ~GameIntakeTest() override { Game::KingdomLandmarks.clear(); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(0.02);
    }
    static JsonNode Json(const char* text) { return boost::json::parse(text); }

    Engine engine;
    Game game;
    RecordingStartHost host;
    GameStartIntake intake{game, host};
    ReactiveProperty<JsonNode> userData, initData, configData, postInitData;
};

TEST_F(GameIntakeTest, AnAcceptedLoginRegistersRoutesAsksForDataAndMakesThePlayerRecord) {
    userData.SetValue(Json(R"({"code":200,"msg":{"user":{"id":5,"name":"Ana","k":3}}})"));
    EXPECT_EQ(host.calls, (std::vector<std::string>{"ReloadGameRoutine", "DefineGameEventDelegates", "GetGameData"}));
    ASSERT_NE(game.m_User, nullptr);
    EXPECT_EQ(game.m_User->Name, "Ana");
    const User* first = game.m_User.get();

    // A later login of the same player refreshes the same record.
    host.initUserSubscribers = true;
    userData.SetValue(Json(R"({"code":200,"msg":{"user":{"id":5,"name":"Bea"}}})"));
    EXPECT_EQ(game.m_User.get(), first);
    EXPECT_EQ(game.m_User->Name, "Bea");
    EXPECT_TRUE(host.Has("InitUser Bea"));
    EXPECT_TRUE(host.Has("loggedInTime"));
}

TEST_F(GameIntakeTest, LoginCodesOfTheStartSceneDivertToItsOverlays) {
    struct Case {
        const char* reply;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {R"({"code":1003})", {"account overlay 1003"}},
        {R"({"code":1004,"msg":{"user":{"id":1}}})", {"account overlay 1004"}},
        {R"({"code":1005,"msg":"cheating"})", {"ban overlay cheating"}},
        {R"({"code":200,"msg":{}})", {"ReloadGameRoutine", "DefineGameEventDelegates", "GetGameData"}},
    };
    for (const auto& c : cases) {
        host.calls.clear();
        intake.OnUserData(Json(c.reply));
        EXPECT_EQ(host.calls, c.calls) << c.reply;
        EXPECT_EQ(game.m_User, nullptr);
    }
}

TEST_F(GameIntakeTest, WithoutInitUserSubscribersTheLoginTimeIsNotSet) {
    userData.SetValue(Json(R"({"code":200,"msg":{"user":{"id":5}}})"));
    EXPECT_FALSE(host.Has("loggedInTime"));
}

TEST_F(GameIntakeTest, KingdomLandmarksAreBoundedToFour) {
    game.m_User = std::make_shared<User>();
    game.m_User->KingdomId = 7;
    intake.Core_LoadInitData(Json(R"({"landmarks":{"7":{"1":{},"2":{},"3":{},"4":{},"5":{}},"8":{"9":{}}},"player":{}})"));
    ASSERT_EQ(Game::KingdomLandmarks.size(), 4u);
    EXPECT_EQ(Game::KingdomLandmarks[3], game.m_Landmarks.at(7)[3]);
    EXPECT_EQ(game.m_Landmarks.at(7).size(), 5u);
    EXPECT_EQ(game.m_Landmarks.at(8).size(), 1u);
    ASSERT_EQ(intake.Issues().size(), 1u);
    EXPECT_EQ(intake.Issues()[0].key, "landmarks");

    // No entry for the player's kingdom: four empty landmarks.
    game.m_User->KingdomId = 99;
    intake.Core_LoadInitData(Json(R"({"landmarks":{"7":{"1":{}}}})"));
    ASSERT_EQ(Game::KingdomLandmarks.size(), 4u);
    for (const auto& landmark : Game::KingdomLandmarks) EXPECT_NE(landmark, nullptr);
}

TEST_F(GameIntakeTest, InitDataWithoutPlayerIsReportedAndTheGameStillFinishesLoading) {
    initData.SetValue(Json(R"({"welcomeBackLetter":{"id":1}})"));
    EXPECT_TRUE(host.Has("welcome back"));
    const auto exceptions = CrashReporter::Instance().Exceptions();
    EXPECT_NE(std::find(exceptions.begin(), exceptions.end(), "No player object in init data"), exceptions.end());
    Frames(6);
    EXPECT_TRUE(game.GameLoaded);
    EXPECT_TRUE(host.Has("started"));
}

TEST_F(GameIntakeTest, TheFinishingStepsRunInOrderAcrossFrames) {
    game.m_User = std::make_shared<User>();
    initData.SetValue(Json(R"({"player":{}})"));
    // The first part runs at once, up to the first frame's wait.
    EXPECT_TRUE(host.Has("UpdateLocalizations"));
    EXPECT_TRUE(host.Has("ShowPlayerSideSelector"));  // no side yet
    EXPECT_FALSE(host.Has("NotifyAcountLoggedIn"));
    EXPECT_FALSE(game.GameLoaded);
    Frames(6);
    const std::vector<std::string> order = {"CellSubscriptionManager.unsubscribeOnEnableOrDisable",
                                            "StartHeartbeatCheck", "UpdateLocalizations", "NotifyAcountLoggedIn",
                                            "LoadRallies", "LoadAchievements", "LoadEvents",
                                            "UnBlockUI gameStart", "HideStartSceneOverlays", "started"};
    for (std::size_t i = 1; i < order.size(); ++i) {
        EXPECT_LT(host.IndexOf(order[i - 1]), host.IndexOf(order[i])) << order[i];
    }
    EXPECT_TRUE(game.GameLoaded);
    EXPECT_TRUE(game.GameEventsLoaded);
}

TEST_F(GameIntakeTest, AFailingStepEndsTheRoutineAndLeavesTheLoadingScreen) {
    host.failAt = "LoadAchievements";
    initData.SetValue(Json(R"({"player":{}})"));
    Frames(6);
    EXPECT_FALSE(host.Has("UnBlockUI gameStart"));
    EXPECT_FALSE(game.GameLoaded);
}

TEST_F(GameIntakeTest, PostInitBlackMarketAndLists) {
    postInitData.SetValue(Json(R"({"bookmarks":[{"a":1},{"b":2}],
        "blackMarket":{"refreshes":3,"secondItem":{"itemId":"x"},"tenthItem":{}},
        "troopsImprisoned":{"troops":{"1":2}},
        "allianceApplications":[{}]})"));
    EXPECT_EQ(game.m_Bookmarks.size(), 2u);
    EXPECT_EQ(game.m_blackMarketRefreshesCount, 3u);
    EXPECT_TRUE(host.Has(R"(BlackMarketItem {"position":1,"offer":{"itemId":"x"}})"));
    ASSERT_EQ(intake.Issues().size(), 1u);  // the unknown position
    EXPECT_FALSE(host.Has("OnBuyBlackMarketItem"));  // a task on the main thread
    Frames(1);
    EXPECT_TRUE(host.Has("OnBuyBlackMarketItem"));
    ASSERT_NE(game.UserImprisonedTroops, nullptr);
    EXPECT_TRUE(host.Has("SetPrisonCampIndicator"));
    EXPECT_EQ(game.AllianceApplications.size(), 1u);
}

TEST_F(GameIntakeTest, TheConfigurationGoesToTheTableLoader) {
    configData.SetValue(Json(R"({"version":"v1"})"));
    EXPECT_TRUE(host.Has(R"(config {"version":"v1"})"));
}

}  // namespace
}  // namespace bluegray

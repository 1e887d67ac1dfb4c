/*
 * Feeds JSON into the streams a game start reads from (user, init, configuration and post-init
 * data) and checks what GameStartIntake makes of it. The intake's calls on its neighbours, the
 * lifecycle events and the domain key reads all land in one list, services_.calls, so the order of
 * steps can be checked by position in that list. Setting a stream's value runs the subscribers at
 * once, while the finishing steps of a game start spread over several frames, so those tests set
 * the data first and then step the engine. Take() returns the recorded calls and empties the list,
 * which separates one phase of a test from the next.
 */
#include "core/game/game_start_intake.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "core/game_fixture.hpp"
#include "model/state/login_data_readers.hpp"
#include "platform/loop/engine.hpp"
#include "platform/standins/crash_reporter.hpp"
#include "ui/core/interface_blocking.hpp"

namespace bluegray {
namespace {

// The intake of a controller, on streams of the test's own; the controller's neighbours record
// their calls (game_fixture.hpp).
class GameIntakeTest : public testing::GameManagerTest {
  protected:
    // The controller has to exist before the intake, which is built on it. The intake subscribes
    // to this fixture's own streams, so a test starts a phase just by setting a value.
    GameIntakeTest() {
        controller = MakeController();
        intake = std::make_unique<GameStartIntake>(game, *controller);
        intake->CreateSubscribers({userData, initData, configData, postInitData});
        accepted = GameManager::Lifecycle.LoginAccepted.Subscribe(
            [this](const JsonNode&, User*) { services_.Add("LoginAccepted"); });
        started = GameManager::Lifecycle.GameStarted.Subscribe([this] { services_.Add("started"); });
        configured = GameManager::Lifecycle.ConfigData.Subscribe(
            [this](const ConfigDocument& config) { services_.Add("config " + std::string(config.Text())); });
        blackMarket =
            GameManager::OnBuyBlackMarketItem.Subscribe([this] { services_.Add("OnBuyBlackMarketItem"); });
        // The keys of the init and post-init data that the domains read, as a domain would.
        for (const auto& [message, key, place] : kDomainKeys) {
            // The key is captured as a std::string so that it can be joined with the text after
            // it. The recorded line is the key, a space and the node as JSON, for example:
            // blackMarket {"refreshes":3}.
            LoginDataReaders::Instance().Add({key, place,
                                              [this, key = std::string(key)](const JsonNode& node) {
                                                  services_.Add(key + " " + boost::json::serialize(node));
                                              },
                                              message},
                                             "test");
        }
        // What the set-up itself recorded is dropped, so the list a test sees starts empty.
        services_.Take();
    }
    // The readers live in a singleton that outlives the fixture, and their handlers hold this.
    // Left in place, the next test's data would call into a destroyed object. The owner name
    // "test" must match the one used when adding.
    ~GameIntakeTest() override {
        for (const auto& [message, key, place] : kDomainKeys)
            LoginDataReaders::Instance().Remove(message, key, place, "test");
    }

    struct DomainKey {
        LoginMessage message;
        const char* key;
        // Lower places are read first, whatever the order of the keys in the JSON. The intake's
        // own rows lie between them.
        int place;
    };
    static constexpr DomainKey kDomainKeys[] = {{LoginMessage::Init, "landmarks", 1},
                                                {LoginMessage::Init, "welcomeBackLetter", 4},
                                                {LoginMessage::PostInit, "bookmarks", 1},
                                                {LoginMessage::PostInit, "blackMarket", 2},
                                                {LoginMessage::PostInit, "allianceApplications", 5}};

    void Frames(int n) { Steps(n); }
    static JsonNode Json(const char* text) { return boost::json::parse(text); }
    bool Has(std::string_view call) const {
        return std::find(services_.calls.begin(), services_.calls.end(), call) != services_.calls.end();
    }
    // Gives the position of the first matching call, or calls.size() when there is none. In
    // EXPECT_LT(IndexOf(a), IndexOf(b)) a missing a therefore fails the check, since no index is
    // larger than size().
    std::size_t IndexOf(std::string_view call) const {
        return static_cast<std::size_t>(std::find(services_.calls.begin(), services_.calls.end(), call) -
                                        services_.calls.begin());
    }

    // Declared before the intake that fills it, so it is destroyed after the intake.
    Game game;
    GameManager* controller = nullptr;
    std::unique_ptr<GameStartIntake> intake;
    ReactiveProperty<JsonNode> userData, initData, postInitData;
    ReactiveProperty<ConfigDocument> configData;
    Subscription accepted, started, configured, blackMarket;
};

TEST_F(GameIntakeTest, AnAcceptedLoginRegistersRoutesAsksForDataAndMakesThePlayerRecord) {
    userData.SetValue(Json(R"({"code":200,"msg":{"user":{"id":5,"name":"Ana","k":3}}})"));
    // The reload of the view (the gold button first), then the routes and the game data.
    const auto calls = services_.Take();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front(), "HideMainGoldButton");
    EXPECT_EQ(calls.back(), "LoginAccepted");
    ASSERT_NE(game.m_User, nullptr);
    EXPECT_EQ(game.m_User->Name, "Ana");
    const User* first = game.m_User.get();

    // A later login of the same player refreshes the same record.
    std::vector<std::string> initUsers;
    // Subscribed after the first login, so only the second one is seen. The subscriber also has an
    // effect of its own: the login time and the metrics id are set only when InitUser has one, as
    // WithoutInitUserSubscribersTheLoginTimeIsNotSet shows.
    Subscription watch =
        GameManager::InitUser.Subscribe([&](const User& user) { initUsers.push_back(user.Name); });
    userData.SetValue(Json(R"({"code":200,"msg":{"user":{"id":5,"name":"Bea"}}})"));
    // The pointer itself is compared: the record is updated in place, so whoever kept the player
    // from the first login sees the new name too.
    EXPECT_EQ(game.m_User.get(), first);
    EXPECT_EQ(game.m_User->Name, "Bea");
    EXPECT_EQ(initUsers, std::vector<std::string>{"Bea"});
    EXPECT_TRUE(Has("SetMetricsUserId(5)"));
    EXPECT_NE(GameManager::currentUserLoggedInTime, kMinDateTime);
    // The login time is static and outlives the test. It is put back because the test without
    // subscribers expects to find kMinDateTime.
    GameManager::currentUserLoggedInTime = kMinDateTime;
}

TEST_F(GameIntakeTest, LoginCodesOfTheStartSceneDivertToItsOverlays) {
    struct Case {
        const char* reply;
        std::vector<std::string> calls;
    };
    // Code 1004 carries a user and still makes no player record, and 1005 passes its text on to
    // the ban overlay. Code 200 without a user takes the whole accepted path and also leaves the
    // record empty.
    const Case cases[] = {
        {R"({"code":1003})", {"account overlay 1003"}},
        {R"({"code":1004,"msg":{"user":{"id":1}}})", {"account overlay 1004"}},
        {R"({"code":1005,"msg":"cheating"})", {"ban overlay cheating"}},
        {R"({"code":200,"msg":{}})", {"HideMainGoldButton", "LoginAccepted"}},
    };
    for (const auto& c : cases) {
        services_.Take();
        intake->OnUserData(Json(c.reply));
        std::vector<std::string> seen;
        // Only the overlays and the first and last call of the accepted path are kept. For code
        // 1003 the result must be the overlay alone, so an extra LoginAccepted would fail the
        // comparison.
        for (const auto& call : services_.Take()) {
            if (call == "HideMainGoldButton" || call == "LoginAccepted" ||
                call.find("overlay") != std::string::npos) {
                seen.push_back(call);
            }
        }
        EXPECT_EQ(seen, c.calls) << c.reply;
        EXPECT_EQ(game.m_User, nullptr);
    }
}

TEST_F(GameIntakeTest, WithoutInitUserSubscribersTheLoginTimeIsNotSet) {
    userData.SetValue(Json(R"({"code":200,"msg":{"user":{"id":5}}})"));
    EXPECT_EQ(GameManager::currentUserLoggedInTime, kMinDateTime);
    EXPECT_FALSE(Has("SetMetricsUserId(5)"));
}

// The domains' keys are read at their places around the intake's own rows: the landmarks before
// the player, the post-init data's keys in their order around the intake's imprisoned troops.
TEST_F(GameIntakeTest, TheDomainsKeysAreReadAtTheirPlacesAroundTheIntakesRows) {
    game.m_User = std::make_shared<User>();
    // An optional tells two cases apart: still empty means the reader never ran, while an empty
    // string means it ran before the player's "PT" was stored.
    std::optional<std::string> countryAtLandmarks;
    // Takes the same key and place as the fixture's reader under another owner, and both are
    // called. It refers to locals of this test, so it is removed again below.
    LoginDataReaders::Instance().Add(
        {"landmarks", 1, [&](const JsonNode&) { countryAtLandmarks = game.m_User->CountryCode; },
         LoginMessage::Init},
        "order");
    intake->Core_LoadInitData(Json(R"({"player":{"countryCode":"PT"},"landmarks":{"7":{}}})"));
    LoginDataReaders::Instance().Remove(LoginMessage::Init, "landmarks", 1, "order");
    EXPECT_TRUE(Has(R"(landmarks {"7":{}})"));
    EXPECT_EQ(countryAtLandmarks, "") << "the landmarks come before the player";
    EXPECT_EQ(game.m_User->CountryCode, "PT");
}

TEST_F(GameIntakeTest, InitDataWithoutPlayerIsReportedAndTheGameIsNotStarted) {
    initData.SetValue(Json(R"({"welcomeBackLetter":{"id":1}})"));
    EXPECT_TRUE(Has(R"(welcomeBackLetter {"id":1})")) << "the domains' keys before the player are read";
    const auto exceptions = CrashReporter::Instance().Exceptions();
    EXPECT_NE(std::find(exceptions.begin(), exceptions.end(), "No player object in init data"),
              exceptions.end());
    // Six frames are enough for a full game start in the tests below, so a start that had begun
    // would have shown itself by now.
    Frames(6);
    EXPECT_FALSE(game.GameLoaded);
    EXPECT_FALSE(Has("started"));
    EXPECT_TRUE(InterfaceBlocking::Instance().BlockUIActive) << "the loading screen stays up";
}

TEST_F(GameIntakeTest, TheFinishingStepsRunInOrderAcrossFrames) {
    game.m_User = std::make_shared<User>();
    initData.SetValue(Json(R"({"player":{}})"));
    // The first part runs at once, up to the first frame's wait.
    EXPECT_TRUE(Has("CalculateWonderTiles"));
    EXPECT_TRUE(Has("ShowPlayerSideSelector"));  // no side yet
    EXPECT_FALSE(Has("NotifyAcountLoggedIn"));
    EXPECT_FALSE(game.GameLoaded);
    Frames(6);
    const std::vector<std::string> order = {"CellSubscriptionManager.unsubscribeOnEnableOrDisable",
                                            "HandleShortcut",
                                            "ConnectModals",
                                            "ShowPlayerSideSelector",
                                            "ChatTryJoinPriorityChannel",
                                            "ShowChatPreview",
                                            "UpdateChapterBookWidgetVisibility(shown)",
                                            "CalculateWonderTiles",
                                            "NotifyAcountLoggedIn",
                                            "LoadRallies",
                                            "LoadAchievements",
                                            "LoadEvents",
                                            "UnBlockUI(gameStart)",
                                            "HideStartSceneOverlays",
                                            "started"};
    // Compares neighbours only, 14 pairs for 15 names. Other calls, such as those of the
    // controller's own start in the same frames, may lie between them.
    for (std::size_t i = 1; i < order.size(); ++i) {
        EXPECT_LT(IndexOf(order[i - 1]), IndexOf(order[i])) << order[i];
    }
    // The controller's start showed the loading screen in the first frame; the end lifts it.
    EXPECT_FALSE(InterfaceBlocking::Instance().BlockUIActive) << "the loading screen is lifted";
    EXPECT_TRUE(game.GameLoaded);
    EXPECT_TRUE(game.GameEventsLoaded);
}

TEST_F(GameIntakeTest, AReLoginsLoadingScreenIsLiftedAtTheEndOfItsGameStart) {
    game.m_User = std::make_shared<User>();
    initData.SetValue(Json(R"({"player":{}})"));
    Frames(6);
    ASSERT_FALSE(InterfaceBlocking::Instance().BlockUIActive) << "the first start lifted its loading screen";

    // Back from the background, and the loader's watchdog once more before the data arrives: each
    // of them raises the loading screen of the game start that follows.
    engine_.SetPaused(true);
    engine_.SetPaused(false);
    controller->ReInitGame();
    EXPECT_TRUE(InterfaceBlocking::Instance().BlockUIActive);
    EXPECT_TRUE(Has("StartLogin"));

    // Drops the first start's calls, so that the "started" found below can only come from the
    // second one.
    services_.Take();
    initData.SetValue(Json(R"({"player":{"name":"again"}})"));
    Frames(6);
    EXPECT_TRUE(Has("started"));
    EXPECT_FALSE(InterfaceBlocking::Instance().BlockUIActive) << "the re-login's game start lifts it";
    // The screen was raised more than once for a single game start. The count must still come back
    // to zero, or the interface would stay blocked after the re-login.
    EXPECT_EQ(InterfaceBlocking::Instance().BlocksHeld(), 0);
    EXPECT_FALSE(controller->HoldsStartBlock());
}

TEST_F(GameIntakeTest, AFailingStepEndsTheRoutineAndLeavesTheLoadingScreen) {
    // LoadAchievements comes before UnBlockUI(gameStart) in the finishing steps, so a failure
    // there keeps the routine from lifting the screen and from setting GameLoaded.
    services_.failAt = "LoadAchievements";
    initData.SetValue(Json(R"({"player":{}})"));
    Frames(6);
    EXPECT_FALSE(Has("UnBlockUI(gameStart)"));
    EXPECT_TRUE(InterfaceBlocking::Instance().BlockUIActive);
    EXPECT_FALSE(game.GameLoaded);
}

TEST_F(GameIntakeTest, PostInitListsGoToTheirDomainsInOrderAndThePrisonToTheCity) {
    // The JSON order is mixed on purpose. allianceApplications stands first in the text but has
    // place 5 and is read last, after bookmarks (1), blackMarket (2) and the intake's own
    // troopsImprisoned.
    postInitData.SetValue(Json(R"({"allianceApplications":[{}],"bookmarks":[{"a":1},{"b":2}],
        "troopsImprisoned":{"troops":{"1":2}},
        "blackMarket":{"refreshes":3}})"));
    EXPECT_LT(IndexOf(R"(bookmarks [{"a":1},{"b":2}])"), IndexOf(R"(blackMarket {"refreshes":3})"));
    EXPECT_LT(IndexOf(R"(blackMarket {"refreshes":3})"), IndexOf("SetPrisonCampIndicator"));
    EXPECT_LT(IndexOf("SetPrisonCampIndicator"), IndexOf("allianceApplications [{}]"));
    ASSERT_NE(game.UserImprisonedTroops, nullptr);
    EXPECT_TRUE(intake->Issues().empty());
}

TEST_F(GameIntakeTest, TheConfigurationGoesToTheTableLoader) {
    configData.SetValue(Json(R"({"version":"v1"})"));
    EXPECT_TRUE(Has(R"(config {"version":"v1"})"));
}

TEST_F(GameIntakeTest, TheTablesAndTheEventReadTheStreamsDocument) {
    const ConfigDocument* seen = nullptr;
    Subscription watch =
        GameManager::Lifecycle.ConfigData.Subscribe([&](const ConfigDocument& config) { seen = &config; });
    configData.SetValue(
        Json(R"({"allianceDonation":{"maxChancesPerDay":3},"buildings":{},"researches":{}})"));
    // Compares addresses, so an equal copy would fail. The pointer stays valid because the stream
    // holds the document.
    EXPECT_EQ(seen, &configData.Value()) << "the domains read the stream's own document, not a copy";
    ASSERT_TRUE(Game::Instance().AllianceResearchSettings);
    EXPECT_EQ(Game::Instance().AllianceResearchSettings->MaxDonateChances, 3);
}

}  // namespace
}  // namespace bluegray

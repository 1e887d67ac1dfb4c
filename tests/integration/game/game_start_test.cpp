// The game start end to end against the local game server, on the program's own start path (the
// composition root and the terminal report the executable runs), checked by the state it leaves:
// the loading screen lifted, the heartbeat watched, the routes registered in order, a push reaching
// the model and its event once, and a loaded game that does not log in again.
#include "core/game/game_manager.hpp"
#include "core/game/push_routes.hpp"
#include "core/net/network_connection_manager.hpp"
#include "core/start/start_scene_manager.hpp"
#include "core/start/ui_user_banned.hpp"
#include "foundation/engine/ref_object.hpp"
#include "game/game_root.hpp"
#include "game/terminal_report.hpp"
#include "integration/support/devserver.hpp"
#include "integration/support/engine_pump.hpp"
#include "integration/support/game_root_fixture.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/store/secure_preferences.hpp"
#include "platform/store/settings.hpp"
#include "platform/store_temp_dir.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/ui_notification.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <source_location>
#include <string>
#include <thread>

namespace bluegray::integration {
namespace {

using namespace std::chrono_literals;

class GameStartTest : public GameRootTest {
  protected:
    ~GameStartTest() override { report.reset(); }

    template <typename Condition>
    Waited Pump(Condition done, std::chrono::milliseconds timeout = 20s,
                std::source_location where = std::source_location::current()) {
        return GameRootTest::Pump(std::move(done), timeout, where);
    }
    void StartGame() {
        MakeRoot();
        root->Start();
        report = std::make_unique<TerminalReport>(*root,
                                                  [this](const std::string& line) { lines.push_back(line); });
    }
    std::string Last() const { return lines.empty() ? "no output" : lines.back(); }

    std::unique_ptr<TerminalReport> report;
    std::vector<std::string> lines;
};

TEST_F(GameStartTest, TheProgramsStartLoadsTheGameAndLeavesItPlayable) {
    StartGame();
    ASSERT_TRUE(Pump([&] { return report->Loaded() && report->Time().postInit && report->PushCount() >= 3; }))
        << Last();
    const auto& t = report->Time();
    ASSERT_TRUE(t.config && t.login && t.init && t.postInit && t.firstPush);
    EXPECT_LE(*t.login, *t.init);
    EXPECT_LE(*t.config, *t.init);  // the tables are filled before the player data is read

    // The start scene loaded the main scene and stays beside it; its splash is gone.
    ASSERT_NE(root->StartScene(), nullptr);
    EXPECT_TRUE(root->StartScene()->IsInMainScene);
    EXPECT_EQ(root->StartScene()->CachedUserId, 1001u);
    EXPECT_EQ(engine->Scenes().ActiveScene()->Name(), "Main");
    // The splash fades out over 0.6 s of game time, which a busy machine may not have run yet.
    const SceneObject* splash = PlayerInput::Find("Start Scene/Splash Screen");
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(Pump([&] { return !splash->ActiveSelf(); })) << "the splash screen stays";

    // The main scene's controller runs, the loading screen is lifted, the heartbeat is watched.
    EXPECT_TRUE(root->MainSceneLoaded());
    ASSERT_NE(root->Controller(), nullptr);
    EXPECT_EQ(NetworkConnectionManager::Instance(), &root->Monitor());
    EXPECT_TRUE(root->Monitor().IsHeartbeatCheckRunning());
    EXPECT_FALSE(InterfaceBlocking::Instance().BlockUIActive);
    const SceneObject* loading = InterfaceBlocking::Instance().canvasUILoadingScreen.Get();
    ASSERT_NE(loading, nullptr);
    EXPECT_FALSE(loading->ActiveSelf());
    // The snow effect follows its switch, on by default.
    const auto* snow = FindObjectOfType<SnowFX>();
    ASSERT_NE(snow, nullptr);
    ASSERT_NE(snow->snowFx.Get(), nullptr);
    EXPECT_TRUE(snow->snowFx.Get()->ActiveSelf());
    // The session and the monitor are kept across the main scene's load.
    EXPECT_EQ(&root->Session(), PomeloManager::Instance());

    // Every route once, in the registration order, on the connection of this login.
    ASSERT_TRUE(root->Session().Client());
    EXPECT_EQ(root->Session().Client()->RegisteredRoutes(), AllPushRoutes());
    EXPECT_EQ(AllPushRoutes().size(), 144u);

    const Game& model = Game::Instance();
    EXPECT_TRUE(model.GameLoaded);
    ASSERT_NE(model.m_User, nullptr);
    EXPECT_EQ(model.m_User->Id, 1001u);
    EXPECT_EQ(model.m_User->Name, "Commander");
    EXPECT_EQ(model.m_User->KingdomId, 12);
    EXPECT_EQ(Game::KingdomLandmarks.size(), 4u);
    EXPECT_NE(model.m_Buildings[0], nullptr);
    EXPECT_NE(model.m_buildingTimers.at(1), nullptr);
    EXPECT_EQ(model.m_Bookmarks.size(), 1u);
    EXPECT_EQ(model.m_GoldAmount, 760u);  // the server state's gold
    EXPECT_NE(model.getResource(1), nullptr);
    EXPECT_EQ(model.m_User->Power, 1250);
    // The summary reads the power when the game starts: the login's 1200, or the 1250 of the
    // server's power push when that came first (a loaded machine).
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line == "[game] player: Commander (id 1001), power 1200, side North, country US" ||
               line == "[game] player: Commander (id 1001), power 1250, side North, country US";
    })) << fmt::format("{}", fmt::join(lines, "\n"));

    // A push reaches the model and its event once.
    std::vector<std::uint32_t> amounts;
    Subscription watch =
        GameManager::UpdateGoldAmount.Subscribe([&](std::uint32_t amount) { amounts.push_back(amount); });
    ASSERT_EQ(dev.Push("onRefreshGold", JsonObject{{"gold", JsonObject{{"amount", 900}}}}), 1);
    ASSERT_TRUE(Pump([&] { return !amounts.empty(); }));
    for (int i = 0; i < 25; ++i) engine->Step(0.02);
    EXPECT_EQ(amounts, std::vector<std::uint32_t>{900});
    EXPECT_EQ(model.m_GoldAmount, 900u);

    // 70 s of a loaded game: no watchdog restart, no re-login, the same connection.
    int relogins = 0;
    Subscription reloginWatch = GameManager::Lifecycle.ReLogin.Subscribe([&] { ++relogins; });
    const auto* client = root->Session().Client().get();
    for (int i = 0; i < 3500; ++i) {
        engine->Step(0.02);
        if (i % 50 == 0) std::this_thread::sleep_for(1ms);  // the receive thread's heartbeats get their turn
    }
    EXPECT_EQ(relogins, 0);
    EXPECT_EQ(root->Session().Client().get(), client);
    EXPECT_EQ(root->Session().GateRetries(), 0);
    EXPECT_TRUE(root->Monitor().HeartbeatPresence());
}

// The terminal names each screen with the texts it shows once open (a reused window's own, not
// those of what it showed before) and each toast with its title and text.
TEST_F(GameStartTest, TheTerminalNamesEachScreenWithItsOwnTextsAndEachToast) {
    StartGame();
    ASSERT_TRUE(Pump([&] { return report->Loaded(); })) << Last();
    const std::string tiles = "Interface/Widget Layer/Windows/City View/Scroll View/Content/Urban Tiles/";
    const auto shownLines = [&] {
        std::vector<std::string> shown;
        for (const std::string& line : lines)
            if (line.starts_with("[screen] Window - Building Details shown")) shown.push_back(line);
        return shown;
    };
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(tiles + "Tile 9 - 12"); }));  // the hospital
    ASSERT_TRUE(Pump([&] { return shownLines().size() == 1; })) << Last();
    EXPECT_NE(shownLines()[0].find("Hospital | "), std::string::npos) << shownLines()[0];
    ScreenManager::Find()->HideAll();
    ASSERT_TRUE(Pump([&] { return ScreenManager::Find()->Current.Get() == nullptr; }));
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(tiles + "Tile 0 - 1"); }));  // the castle
    ASSERT_TRUE(Pump([&] { return shownLines().size() == 2; })) << Last();
    EXPECT_NE(shownLines()[1].find("Castle"), std::string::npos) << shownLines()[1];
    EXPECT_EQ(shownLines()[1].find("Heal capacity"), std::string::npos) << shownLines()[1];
    // The manager announcing the window again, with nothing shown or hidden between, adds no line.
    ScreenManager& screens = *ScreenManager::Find();
    screens.onScreenShow.Invoke(screens.Current.Get());
    for (int i = 0; i < 3; ++i) engine->Step(0.02);
    EXPECT_EQ(shownLines().size(), 2u) << Last();

    UINotification::Instance()->Show("Construction completed", "Farm level 2", "_empty");
    ASSERT_TRUE(Pump([&] {
        return std::find(lines.begin(), lines.end(), "[toast] Construction completed | Farm level 2") !=
               lines.end();
    })) << Last();
}

TEST_F(GameStartTest, ARefusedLoginRequestsNoGameData) {
    dev.Reply("connector.entryHandler.entry", JsonObject{{"code", 1005}, {"msg", "banned"}});
    StartGame();
    ASSERT_TRUE(Pump([&] { return report->Time().login.has_value(); }));
    for (int i = 0; i < 25; ++i) engine->Step(0.02);
    EXPECT_FALSE(report->Loaded());
    EXPECT_FALSE(report->Time().init.has_value());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "[login] refused: banned (banned)"), lines.end());
}

TEST_F(GameStartTest, AGateInMaintenanceStopsTheStartAtTheMaintenanceScreen) {
    dev.Scenario("maintenance");
    StartGame();
    SceneObject* screen = nullptr;
    ASSERT_TRUE(Pump([&] {
        screen = PlayerInput::Find("Start Scene/Maintenance Screen");
        return screen != nullptr && screen->ActiveSelf();
    }));
    for (int i = 0; i < 100; ++i) engine->Step(0.02);
    EXPECT_TRUE(root->StartScene()->IsNoticePopupActive);
    EXPECT_TRUE(PlayerInput::Find("Start Scene/Maintenance Screen/Date")
                    ->GetComponent<Text>()
                    ->text.starts_with("UTC "));
    EXPECT_FALSE(report->Time().login.has_value());
    EXPECT_FALSE(root->MainSceneLoaded());
    EXPECT_TRUE(PlayerInput::Find("Start Scene/Splash Screen")->ActiveSelf());
}

TEST_F(GameStartTest, ABanEndingSoonIsShownWithItsCountdownOverTheMainScene) {
    // The ban ends 30 s after the server answers the login, which is after this moment.
    const auto asked = std::chrono::steady_clock::now();
    dev.Scenario("ban-30s");
    StartGame();
    ASSERT_TRUE(Pump([&] {
        SceneObject* overlay = PlayerInput::Find("Start Scene/Banned Overlay");
        return overlay != nullptr && overlay->ActiveSelf();
    }));
    EXPECT_TRUE(root->MainSceneLoaded());  // the controller shows the ban once the main scene runs
    EXPECT_EQ(PlayerInput::Find("Start Scene/Banned Overlay/Reason")->GetComponent<Text>()->text, "Spamming");
    engine->Step(0.02);
    const std::string timer =
        PlayerInput::Find("Start Scene/Banned Overlay/Timer")->GetComponent<Text>()->text;
    // The countdown shows the whole seconds left: 30 less the time that has passed since the login
    // was answered (a second more for the countdown's own step).
    const auto passed =
        std::chrono::ceil<std::chrono::seconds>(std::chrono::steady_clock::now() - asked).count();
    ASSERT_EQ(timer.size(), 5u) << timer;
    ASSERT_EQ(timer.substr(0, 3), "00:") << timer;
    const int left = std::stoi(timer.substr(3));
    EXPECT_LE(left, 30) << timer;
    EXPECT_GE(left, 30 - passed - 1) << timer << " after " << passed << " s";
    EXPECT_FALSE(report->Loaded());
}

TEST_F(GameStartTest, ADeviceWithoutAnAccountSignsInThroughTheOverlayAndReachesTheGame) {
    dev.Scenario("account-not-found");
    StartGame();
    ASSERT_TRUE(Pump([&] {
        SceneObject* view = PlayerInput::Find("Start Scene/Account Overlay/Sign In");
        return view != nullptr && view->ActiveInHierarchy();
    }));
    for (int i = 0; i < 10; ++i) engine->Step(0.02);
    EXPECT_TRUE(root->MainSceneLoaded());
    // The start's loading screen would cover the overlay: it is down, and the player reaches the form.
    EXPECT_FALSE(InterfaceBlocking::Instance().BlockUIActive);
    EXPECT_EQ(InterfaceBlocking::Instance().BlocksHeld(), 0);
    EXPECT_FALSE(report->Loaded());

    ASSERT_TRUE(PlayerInput::Type("Start Scene/Account Overlay/Sign In/Email", "ann@example.com"));
    ASSERT_TRUE(PlayerInput::Type("Start Scene/Account Overlay/Sign In/Password", "secret1"));
    engine->Step(0.02);
    ASSERT_TRUE(PlayerInput::Tap("Start Scene/Account Overlay/Sign In/Login Button"));
    // The field lets go of the password as soon as the login has it.
    EXPECT_EQ(
        PlayerInput::Find("Start Scene/Account Overlay/Sign In/Password")->GetComponent<InputField>()->text(),
        "");
    ASSERT_TRUE(Pump([&] { return report->Loaded(); }));
    for (int i = 0; i < 10; ++i) engine->Step(0.02);
    EXPECT_FALSE(PlayerInput::Find("Start Scene/Account Overlay")->ActiveSelf());
    EXPECT_FALSE(InterfaceBlocking::Instance().BlockUIActive);
}

}  // namespace
}  // namespace bluegray::integration

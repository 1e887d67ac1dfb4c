// The developer console and the home screen's shortcuts as a developer meets them in a debug run
// against the local server, through the terminal's commands: a first start asks the geolocation
// service once, stores its answer, and "Switch to Local" starts a fresh login that sends it as
// "detectedCountry"; "Copy webshop auto-login link" copies the sign-in text of a token the server
// issued, logging no token; "Skip Veld Trail" run in the trail (entered by the city's trail office)
// brings the city back; a run that is no debug build has no console; a shortcut pressed on the
// running game opens the boosters window.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "core/ports/services_port.hpp"
#include "foundation/engine/log_capture.hpp"
#include "foundation/engine/ports.hpp"
#include "game/terminal_commands.hpp"
#include "integration/support/game_root_fixture.hpp"
#include "integration/support/loaded_game_fixture.hpp"
#include "items/ports/items_windows.hpp"
#include "model/ports/trail_port.hpp"
#include "model/state/game.hpp"
#include "platform/standins/clipboard.hpp"
#include "platform/standins/developer_console.hpp"
#include "platform/standins/device_info.hpp"
#include "platform/standins/quick_actions.hpp"
#include "platform/standins/remote_config.hpp"
#include "platform/standins/rewarded_videos.hpp"
#include "platform/store/secure_preferences.hpp"
#include "platform/store/settings.hpp"
#include "platform/widgets/player_input.hpp"
#include "platform/widgets/screen.hpp"
#include "services/country/country_detection.hpp"
#include "services/debug/debug_actions.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/core/main_interface.hpp"
#include "ui/core/main_ui_view.hpp"
#include "ui/screens/screen_manager.hpp"

namespace bluegray::integration {
namespace {

constexpr const char* kLogin = "connector.entryHandler.entry";
constexpr const char* kCityScroll = "Interface/Widget Layer/Windows/City View/Scroll View";
constexpr const char* kOffice =
    "Interface/Widget Layer/Windows/City View/Scroll View/Content/Veldtrek Office";

class ServicesConsoleTest : public LoadedGameTest {
  protected:
    ServicesConsoleTest() {
        DeveloperConsole::Instance().Reset();
        QuickActions::Instance().Reset();
    }
    ~ServicesConsoleTest() override {
        commands.reset();
        EndGame();
        DeviceInfo::Instance().SetDebugBuild(false);
        DeveloperConsole::Instance().Reset();
        QuickActions::Instance().Reset();
        RewardedVideos::Instance().Reset();
    }
    // `flags`: the remote flags of the run, when it needs any.
    void StartGame(bool debug, const std::string& flags = {}) {
        DeviceInfo::Instance().SetDebugBuild(debug);
        Screen::SetSize(1080, 1920);
        Settings::Instance().SetString(services::CountryDetection::kEndpointSetting,
                                       LocalizationOrigin() + "/geo/country");
        if (flags.empty()) {
            MakeRoot();
        } else {
            const std::string file = (dir.path() / "remote_flags.json").string();
            std::ofstream(file) << flags;
            MakeRoot([file](GameRootOptions& options) {
                options.remoteConfig = [file] { return std::make_unique<LocalRemoteConfig>(file); };
            });
        }
        commands = std::make_unique<TerminalCommands>(
            *root, [this](const std::string& line) { said.push_back(line); });
        root->Start();
    }
    // One command line, as typed on standard input, run to its end; what the terminal said.
    std::vector<std::string> Do(const std::string& line) {
        said.clear();
        commands->Run(line);
        EXPECT_TRUE(Pump([&] { return !commands->Busy(); })) << line;
        return said;
    }
    // The geolocation path's next answers, and how often it was asked.
    void ScriptGeolocation(int status, const std::string& body) {
        const JsonObject script{{"status", status}, {"body", body}};
        ASSERT_EQ(dev.Call("POST", "/geo", &script).status, 200u);
    }
    int GeolocationAsked() {
        const DevServer::Answer answer = dev.Call("GET", "/geo");
        return answer.body.is_object() ? static_cast<int>(answer.body.at("requests").to_number<double>())
                                       : -1;
    }
    // The trail office stands off the first view, at the top of the city: the player pans to it,
    // clear of the interface along the edges.
    bool PanToTheOffice() {
        if (!PlayerInput::Drag(kCityScroll, {-500, 400})) {
            ADD_FAILURE() << "the city does not pan: " << Current();
            return false;
        }
        for (int frame = 0; frame < 30; ++frame) engine->Step(0.02);
        const Vector2 seen = PlayerInput::ScreenCenter(PlayerInput::Get(kOffice));
        if (!PlayerInput::Drag(kCityScroll, {250 - seen.x, 960 - seen.y})) return false;
        for (int frame = 0; frame < 30; ++frame) engine->Step(0.02);
        const Vector2 at = PlayerInput::ScreenCenter(PlayerInput::Get(kOffice));
        const bool onScreen = at.x > 0 && at.x < 1080 && at.y > 0 && at.y < 1920;
        if (!onScreen) ADD_FAILURE() << "the office lies at " << at.x << "," << at.y;
        return onScreen;
    }
    static bool Contains(const std::vector<std::string>& lines, const std::string& text) {
        for (const std::string& line : lines)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    std::unique_ptr<TerminalCommands> commands;
    std::vector<std::string> said;
};

TEST_F(ServicesConsoleTest, AFirstStartFindsTheCountryOnceAndSwitchingToLocalLogsInWithIt) {
    ScriptGeolocation(200, "Germany (DE) 192.0.2.7");
    StartGame(true);
    ASSERT_TRUE(Loaded());
    ServicesPort& services = Ports::Get<ServicesPort>();
    ASSERT_TRUE(Pump([&] { return !services.CountryDetectionInProgress(); }));
    EXPECT_EQ(services.DetectedCountry(), "DE");
    EXPECT_EQ(Settings::Instance().GetString("countryDetected"), "DE");
    EXPECT_EQ(GeolocationAsked(), 1);

    const std::vector<std::string> listed = Do("console list");
    EXPECT_TRUE(Contains(listed, "action: Switch to Local"));
    EXPECT_TRUE(Contains(listed, "variable: Local Server Address = 127.0.0.1"));

    const std::size_t loginsBefore = dev.Requests(kLogin).size();
    Game::Instance().GameLoaded = false;
    EXPECT_TRUE(Contains(Do("console run Switch to Local"), "ran \"Switch to Local\""));
    EXPECT_EQ(Settings::Instance().GetString("ActiveServer"), "127.0.0.1");
    ASSERT_TRUE(Pump([&] { return dev.Requests(kLogin).size() > loginsBefore; }, std::chrono::seconds(60)));
    ASSERT_TRUE(Loaded());
    const JsonArray logins = dev.Requests(kLogin);
    EXPECT_EQ(logins.back().as_object().at("detectedCountry"), "DE");
    EXPECT_EQ(GeolocationAsked(), 1) << "asked once per installation";

    EXPECT_TRUE(Contains(Do("console set FPS = 0"), "FPS = 0"));
    EXPECT_TRUE(Contains(Do("console set FPS = many"), "takes a whole number"));

    // The ad network's stand-in, cued from the terminal.
    EXPECT_TRUE(Contains(Do("video skip"), "a rewarded video is ready (skip)"));
    EXPECT_TRUE(RewardedVideos::Instance().IsRewardedVideoAvailable());
    EXPECT_TRUE(Contains(Do("video none"), "no rewarded video is ready"));
    EXPECT_FALSE(RewardedVideos::Instance().IsRewardedVideoAvailable());

    // The web shop's sign-in link: a fresh token from the server, copied as the sign-in text.
    Clipboard::Instance().SetText("");
    const testing::LogCapture logged;
    EXPECT_TRUE(
        Contains(Do("console run Copy webshop auto-login link"), "ran \"Copy webshop auto-login link\""));
    ASSERT_TRUE(Pump([] { return !Clipboard::Instance().Text().empty(); }));
    // The server numbers the tokens it issued to the player: this one is its latest.
    const std::size_t issued = dev.Requests("city.zoltTokenHandler.refresh").size();
    ASSERT_GE(issued, 1u);
    const User& user = *Game::Instance().m_User;
    const std::string token = fmt::format("token-{}-{}+/=&", user.Id, issued);
    EXPECT_EQ(Clipboard::Instance().Text(), services::DebugActions::AutoLoginText(user.Name, token));
    for (const std::string& line : logged.Messages()) EXPECT_EQ(line.find(token), std::string::npos) << line;
}

TEST_F(ServicesConsoleTest, SkippingTheTrailFromTheConsoleBringsTheCityBack) {
    ScriptGeolocation(200, "Germany (DE) 192.0.2.7");
    SecurePreferences::Instance().SetBool("VeldTransitionEnabled", true);
    SecurePreferences::Instance().Save();
    StartGame(true, R"({"VeldtrekEnabled": true})");
    ASSERT_TRUE(Loaded());
    ASSERT_TRUE(Pump(
        [] {
            const SceneObject* office = PlayerInput::Find(kOffice);
            return LoadedGame::SplashGone() && office != nullptr && office->ActiveInHierarchy();
        },
        std::chrono::seconds(60)))
        << "the trail office is offered";
    ASSERT_TRUE(PanToTheOffice());
    ASSERT_TRUE(Pump([] { return PlayerInput::TapIfReached(kOffice); }, std::chrono::seconds(60)));
    ASSERT_TRUE(
        Pump([] { return Ports::Get<TrailPort>().IsTrailLoaded() && Game::Instance().IsVeldtrekActive; },
             std::chrono::seconds(60)));

    EXPECT_TRUE(Contains(Do("console run Skip Veld Trail"), "ran \"Skip Veld Trail\""));
    ASSERT_TRUE(Pump([] { return !Ports::Get<TrailPort>().IsTrailLoaded(); }, std::chrono::seconds(60)));
    EXPECT_FALSE(Game::Instance().IsVeldtrekActive);
    EXPECT_TRUE(SecurePreferences::Instance().GetBool("VeldTransitionEnabled"));
    ASSERT_TRUE(Loaded()) << "the city shows again";
}

TEST_F(ServicesConsoleTest, ARunThatIsNoDebugBuildHasNoConsoleAndAShortcutOpensTheBoosters) {
    ScriptGeolocation(500, "down");
    StartGame(false);
    ASSERT_TRUE(Loaded());
    EXPECT_TRUE(Contains(Do("console run Switch to Local"), "no developer console"));
    EXPECT_TRUE(DeveloperConsole::Instance().ActionLabels().empty());
    EXPECT_TRUE(Contains(Do("video ready"), "no ad network to cue"));
    EXPECT_FALSE(RewardedVideos::Instance().IsRewardedVideoAvailable());
    ASSERT_TRUE(Pump([] { return !Ports::Get<ServicesPort>().CountryDetectionInProgress(); }));
    EXPECT_EQ(Ports::Get<ServicesPort>().DetectedCountry(), "XX")
        << "a failing service gives the unknown code";

    EXPECT_TRUE(Contains(Do("shortcut 1"), "shortcut 1 pressed"));
    ASSERT_TRUE(Pump([] { return Current() == items_screens::Boosters; }));
}

// The chat shortcut opens the chat window on its room, with the room's tab lit and its messages
// listed, and the back key closes it again.
TEST_F(ServicesConsoleTest, TheChatShortcutOpensTheChatOnItsRoomAndBackClosesIt) {
    StartGame(false);
    ASSERT_TRUE(Loaded());
    constexpr const char* kChat = "Interface/Canvas/Safe Area/Screens/Window - Chat";
    EXPECT_TRUE(Contains(Do("shortcut 4"), "shortcut 4 pressed"));
    ASSERT_TRUE(Pump([] { return Current() == "Window - Chat"; })) << Current();
    ASSERT_TRUE(Pump([kChat] {
        const SceneObject* row =
            PlayerInput::Find(std::string(kChat) + "/Screens/Language/Scroll View/Content/40101");
        return row != nullptr && row->ActiveInHierarchy();
    })) << "the language room lists no message";
    EXPECT_EQ(LoadedGame::TextAt(std::string(kChat) + "/Tabs/Language/Text"), "English");
    EXPECT_TRUE(PlayerInput::Find(std::string(kChat) + "/Screens/Language")->ActiveSelf());
    EXPECT_TRUE(Contains(Do("back"), "back"));
    ASSERT_TRUE(Pump([kChat] { return !PlayerInput::Find(kChat)->ActiveInHierarchy(); })) << Current();
    EXPECT_NE(UnsettledCurrent(), "Window - Chat");
}

}  // namespace
}  // namespace bluegray::integration

// The developer console and the home screen's shortcuts as a developer meets them in a debug run
// against the local server, through the terminal's commands: a first start asks the geolocation
// service once, stores its answer, and "Switch to Local" starts a fresh login that sends it as
// "detectedCountry"; a run that is no debug build has no console; a shortcut pressed on the
// running game opens the boosters window.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ports/services_port.hpp"
#include "foundation/engine/ports.hpp"
#include "game/terminal_commands.hpp"
#include "integration/game_root_fixture.hpp"
#include "items/ports/items_windows.hpp"
#include "model/state/game.hpp"
#include "platform/standins/developer_console.hpp"
#include "platform/standins/device_info.hpp"
#include "platform/standins/quick_actions.hpp"
#include "platform/store/settings.hpp"
#include "platform/widgets/player_input.hpp"
#include "platform/widgets/screen.hpp"
#include "services/country/country_detection.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/core/main_interface.hpp"
#include "ui/core/main_ui_view.hpp"
#include "ui/screens/screen_manager.hpp"

namespace bluegray::integration {
namespace {

// Route under which the local server records logins; the tests count its requests to tell a fresh
// login from an earlier one.
constexpr const char* kLogin = "connector.entryHandler.entry";

// Each test scripts the geolocation answer first, then calls StartGame and waits for Loaded, since
// the start itself sends the lookup. Only then do the terminal commands have a running game to act
// on.
class ServicesConsoleTest : public GameRootTest {
  protected:
    ServicesConsoleTest() {
        DeveloperConsole::Instance().Reset();
        QuickActions::Instance().Reset();
    }
    ~ServicesConsoleTest() override {
        // The commands were built on *root, so they go before the game ends.
        commands.reset();
        EndGame();
        // The debug flag outlives the fixture, so it is put back for the tests that follow.
        DeviceInfo::Instance().SetDebugBuild(false);
        DeveloperConsole::Instance().Reset();
        QuickActions::Instance().Reset();
    }
    // The debug flag, the screen size and the endpoint are set before root->Start(), so the start
    // already sees them. The commands need the root to exist, hence their place between MakeRoot
    // and Start.
    void StartGame(bool debug) {
        DeviceInfo::Instance().SetDebugBuild(debug);
        Screen::SetSize(1080, 1920);
        Settings::Instance().SetString(services::CountryDetection::kEndpointSetting,
                                       LocalizationOrigin() + "/geo/country");
        MakeRoot();
        commands = std::make_unique<TerminalCommands>(
            *root, [this](const std::string& line) { said.push_back(line); });
        root->Start();
    }
    // GameLoaded alone is not enough: the interface must also be unblocked and the main view in
    // the city. The flag stays set after a first load, so a caller waiting for a second one has to
    // clear it beforehand.
    bool Loaded() {
        return Pump([] {
            const MainUIView* hud = MainUIView::Find();
            return Game::Instance().GameLoaded && !InterfaceBlocking::Instance().BlockUIActive &&
                   hud != nullptr && hud->InCityView();
        });
    }
    // One command line, as typed on standard input, run to its end; what the terminal said.
    std::vector<std::string> Do(const std::string& line) {
        // Drops the lines of the previous command, so the result holds only this one's. If the
        // command doesn't finish in time, the test is marked failed but the lines said so far are
        // still returned.
        said.clear();
        commands->Run(line);
        EXPECT_TRUE(Pump([&] { return !commands->Busy(); })) << line;
        return said;
    }
    static std::string Current() {
        const ScreenManager* screens = ScreenManager::Find();
        const BaseScreen* current = screens != nullptr ? screens->Current.Get() : nullptr;
        return current != nullptr ? current->Object().Name() : std::string();
    }
    // The geolocation path's next answers, and how often it was asked.
    void ScriptGeolocation(int status, const std::string& body) {
        // The assertion below leaves only this helper when it fails; the test body carries on.
        const JsonObject script{{"status", status}, {"body", body}};
        ASSERT_EQ(dev.Call("POST", "/geo", &script).status, 200u);
    }
    int GeolocationAsked() {
        // Gives -1 when the answer is no JSON object, so that a failed query can't pass for "never
        // asked".
        const DevServer::Answer answer = dev.Call("GET", "/geo");
        return answer.body.is_object() ? static_cast<int>(answer.body.at("requests").to_number<double>())
                                       : -1;
    }
    // Matches part of a line, so the expected text may stand among other words.
    static bool Contains(const std::vector<std::string>& lines, const std::string& text) {
        for (const std::string& line : lines)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    std::unique_ptr<TerminalCommands> commands;
    // Filled by the callback handed to the commands. It is destroyed before them in member order,
    // which is why the destructor resets the commands explicitly.
    std::vector<std::string> said;
};

TEST_F(ServicesConsoleTest, AFirstStartFindsTheCountryOnceAndSwitchingToLocalLogsInWithIt) {
    ScriptGeolocation(200, "Germany (DE) 192.0.2.7");
    StartGame(true);
    ASSERT_TRUE(Loaded());
    ServicesPort& services = Ports::Get<ServicesPort>();
    // Loading doesn't wait for the country lookup, so its end is awaited separately.
    ASSERT_TRUE(Pump([&] { return !services.CountryDetectionInProgress(); }));
    EXPECT_EQ(services.DetectedCountry(), "DE");
    EXPECT_EQ(Settings::Instance().GetString("countryDetected"), "DE");
    EXPECT_EQ(GeolocationAsked(), 1);

    const std::vector<std::string> listed = Do("console list");
    EXPECT_TRUE(Contains(listed, "action: Switch to Local"));
    EXPECT_TRUE(Contains(listed, "variable: Local Server Address = 127.0.0.1"));

    // The first start has already logged in. With one login recorded, the wait below ends at the
    // second.
    const std::size_t loginsBefore = dev.Requests(kLogin).size();
    // Cleared by hand, otherwise the next Loaded() could pass at once on the first start's flag.
    Game::Instance().GameLoaded = false;
    EXPECT_TRUE(Contains(Do("console run Switch to Local"), "ran \"Switch to Local\""));
    EXPECT_EQ(Settings::Instance().GetString("ActiveServer"), "127.0.0.1");
    ASSERT_TRUE(Pump([&] { return dev.Requests(kLogin).size() > loginsBefore; }, std::chrono::seconds(60)));
    ASSERT_TRUE(Loaded());
    const JsonArray logins = dev.Requests(kLogin);
    EXPECT_EQ(logins.back().as_object().at("detectedCountry"), "DE");
    // The count is still 1 after two logins: the second one sent the stored country without a new
    // lookup.
    EXPECT_EQ(GeolocationAsked(), 1) << "asked once per installation";

    EXPECT_TRUE(Contains(Do("console set FPS = 0"), "FPS = 0"));
    EXPECT_TRUE(Contains(Do("console set FPS = many"), "takes a whole number"));
}

TEST_F(ServicesConsoleTest, ARunThatIsNoDebugBuildHasNoConsoleAndAShortcutOpensTheBoosters) {
    // A failing answer must still end the lookup, with "XX" in place of a country.
    ScriptGeolocation(500, "down");
    StartGame(false);
    ASSERT_TRUE(Loaded());
    EXPECT_TRUE(Contains(Do("console run Switch to Local"), "no developer console"));
    EXPECT_TRUE(DeveloperConsole::Instance().ActionLabels().empty());
    ASSERT_TRUE(Pump([] { return !Ports::Get<ServicesPort>().CountryDetectionInProgress(); }));
    EXPECT_EQ(Ports::Get<ServicesPort>().DetectedCountry(), "XX")
        << "a failing service gives the unknown code";

    // Shortcuts don't depend on the debug build: this run has no console, yet the press is
    // accepted. The window opens some frames later, so it is waited for.
    EXPECT_TRUE(Contains(Do("shortcut 1"), "shortcut 1 pressed"));
    ASSERT_TRUE(Pump([] { return Current() == items_screens::Boosters; }));
}

}  // namespace
}  // namespace bluegray::integration

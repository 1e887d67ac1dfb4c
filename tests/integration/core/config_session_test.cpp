// A login whose gate reply names the configuration file in the storage: the session manager hands
// the name to the configuration manager, and the downloaded document becomes the login's
// configuration.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "core/net/pomelo_manager.hpp"
#include "core/session_fakes.hpp"
#include "integration/core/config_fixture.hpp"
#include "model/config/game_config_manager.hpp"
#include "model/config/game_switcher_settings.hpp"
#include "platform/net/web_socket.hpp"
#include "platform/store/secure_preferences.hpp"

namespace bluegray::integration {
namespace {

using namespace std::chrono_literals;

// Runs a whole login in a real frame loop against the local server. The gate's reply carries a
// file name, PomeloManager passes it to its config fetcher, the recording services note the call
// and pass it on to the configuration manager, and the document comes back through the success
// callback. Settings, preferences and the data folder belong to the process, so the constructor
// points them at a fresh folder and the destructor undoes that. MakeScene must run before the
// login starts.
class ConfigSessionTest : public ::testing::Test {
  protected:
    ConfigSessionTest() {
        // The folder is set before the reset, so that a new Settings instance finds this test's
        // folder in place.
        SetDataFolder(dir.path());
        Settings::ResetInstance();
        // Parentheses matter: this is 32 bytes of value 5, where braces would give the two bytes
        // 32 and 5.
        SecurePreferences::Configure(std::vector<std::uint8_t>(32, 5));
        // The process's own download, through the scene's configuration manager.
        services.download = [](const JsonNode& s3, std::function<void(ConfigDocument)> ok,
                               std::function<void()> fail) {
            // The lambda captures nothing, so this is the free function and not the member of
            // services with the same name; calling the member here would lead back to this lambda.
            CheckAndFetchConfig(s3, std::move(ok), std::move(fail));
        };
        services.Provide();
        ZOLT::GameSwitcher::GameSwitcherSettings::Instance().ActiveServer = dev.Info().host;
        dev.Reset();
    }
    ~ConfigSessionTest() override {
        // The engine goes first, while the services and the server that the scene's callbacks use
        // are still in place. Left to member destruction, it would go only after Withdraw.
        engine.reset();
        dev.Reset();
        services.Withdraw();
        Settings::ResetInstance();
        SetDataFolder({});
    }

    void MakeScene() {
        GameConfigManager::Options options;
        options.Storage = LocalStorage(dev);
        options.ShortName = "ironhollow";
        options.DataFolder = dir.path();
        options.ExtraCaFile = dev.Info().caFile;
        SceneObject::Create("GameConfigManager")->AddComponent<GameConfigManager>(std::move(options));
        session = SceneObject::Create("PomeloManager")->AddComponent<PomeloManager>();
        session->gatePort = dev.Info().gatePort;
        session->SetClientFactory(
            [this](const std::string& host, int port, PomeloClient::ConnectionClosed onClosed) {
                // The client made here needs the local CA file for its own TLS connection; the one
                // in the manager's options serves only the download.
                TlsOptions tls;
                tls.extraCaFile = dev.Info().caFile;
                tls.connectTimeout = 5s;
                return std::make_shared<PomeloClient>(std::make_unique<WebSocket>(host, port, tls),
                                                      std::move(onClosed));
            });
        session->SetConfigFetcher(
            [this](const JsonNode& s3, std::function<void(ConfigDocument)> ok, std::function<void()> fail) {
                services.CheckAndFetchConfig(s3, std::move(ok), std::move(fail));
            });
        // One frame lets the new components start before a test uses them.
        engine->Step(0.02);
    }

    testing::TempDir dir;
    DevServer dev = DevServer::FromEnvironment();
    bluegray::testing::RecordingServices services;
    std::unique_ptr<Engine> engine = std::make_unique<Engine>();
    PomeloManager* session = nullptr;
};

TEST_F(ConfigSessionTest, GateNamedFileBecomesTheLoginsConfiguration) {
    MakeScene();
    // Set before InitGame, since the gate is asked as soon as the login runs. Host and port name
    // the connector, the second connection of the login.
    dev.Reply(PomeloManager::GateRoute, JsonObject{{"code", 200},
                                                   {"host", dev.Info().host},
                                                   {"port", dev.Info().connectorPort},
                                                   {"configS3", "devserver-config"}});
    session->InitGame(std::nullopt);
    ASSERT_TRUE(StepUntil(*engine, [&] { return !session->UserData.Value().is_null(); }));
    // Checked with no further frame: the configuration must already be there when the user data
    // arrives.
    EXPECT_EQ(session->ConfigData.Value().Table("version"), "devserver-storage-1");
    // The inner quotes are there because the argument is recorded as JSON text, and the name is a
    // JSON string.
    EXPECT_EQ(services.Count(R"(CheckAndFetchConfig "devserver-config")"), 1u);
    EXPECT_EQ(StorageRequests(dev).size(), 2u);  // HEAD, then GET on a first start
    EXPECT_TRUE(std::filesystem::exists(dir.path() / GameConfigManager::CacheFileName));
    EXPECT_TRUE(Settings::Instance().HasKey(GameConfigManager::ETagSetting));
}

}  // namespace
}  // namespace bluegray::integration

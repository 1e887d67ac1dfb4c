// The localisation refresh against the local server: the table at the address the development
// build's product settings name, over HTTPS with the server's CA file, its entity tag kept; a host
// that does not answer and a certificate the client does not trust leave the built-in terms.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "foundation/engine/localization_helper.hpp"
#include "foundation/engine/log_capture.hpp"
#include "integration/support/devserver.hpp"
#include "integration/support/engine_pump.hpp"
#include "model/config/game_switcher_settings.hpp"
#include "platform/crypto/digest.hpp"
#include "platform/localization/localization.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/store/settings.hpp"
#include "platform/store_temp_dir.hpp"

namespace bluegray::integration {
namespace {

using namespace std::chrono_literals;
using ZOLT::GameSwitcher::GameSwitcherSettings;

class RecordingMetrics : public LocalizationMetrics {
  public:
    void LogEvent(const std::string& name, const std::map<std::string, std::string>&) override {
        events.push_back(name);
    }
    std::vector<std::string> events;
};

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class LocalizationRefreshTest : public ::testing::Test {
  protected:
    LocalizationRefreshTest() : dev(DevServer::FromEnvironment()) {
        SetDataFolder(dir.path());
        Settings::ResetInstance();
        Localization::Instance().Clear();
        Localization::Instance().SetTerm("Days", "English", "built in");
        LocalizationHelper::SetMetrics(metrics);
        helper = SceneObject::Create("LocalizationHelper")->AddComponent<LocalizationHelper>();
    }
    ~LocalizationRefreshTest() override {
        if (helper != nullptr) DestroyImmediate(&helper->Object());
        LocalizationHelper::SetMetrics(nullptr);
        LocalizationHelper::ProductSource = nullptr;
        Localization::Instance().Clear();
        Settings::ResetInstance();
        SetDataFolder({});
    }

    // The local product's address, on the port this test run's server listens on.
    LocalizationHelper::Source LocalProduct(std::string caFile) const {
        const auto& product = GameSwitcherSettings::Instance().ActiveGameData();
        std::string url = product.LocalizationFileURL;
        const std::string defaultPort = "https://localhost:8443/";
        EXPECT_TRUE(url.starts_with(defaultPort)) << url;  // the devserver's default address
        url.replace(0, defaultPort.size(), "https://localhost:" + std::to_string(dev.Info().i18nPort) + "/");
        return {url, product.Version, std::move(caFile)};
    }
    // The fixture table the local product's address names.
    std::string TableFile() const {
        const auto& product = GameSwitcherSettings::Instance().ActiveGameData();
        const std::string url = product.LocalizationFileURL;
        const std::string productFolder = url.substr(url.find("/i18n/") + 6);  // "<product>/"
        return dev.Info().i18nDir + "/" + productFolder + product.Version + ".gz.csv";
    }
    void Refresh(LocalizationHelper::Source source) {
        LocalizationHelper::ProductSource = [source] { return source; };
        metrics->events.clear();
        helper->UpdateLocalizations();
        // Done once the running step has ended (with no download started, there is none).
        ASSERT_TRUE(PumpUntil(
            engine, [&] { return !helper->Running().IsValid() || helper->Running().IsCompleted(); }, 20s));
    }
    std::string Term() const { return Localization::Instance().Get("Days"); }

    bluegray::testing::TempDir dir;
    DevServer dev;
    Engine engine;
    std::shared_ptr<RecordingMetrics> metrics = std::make_shared<RecordingMetrics>();
    LocalizationHelper* helper = nullptr;
};

TEST_F(LocalizationRefreshTest, TheLocalProductsTableIsDownloadedWithItsTagAndThenTakenFromTheCache) {
    ASSERT_TRUE(GameSwitcherSettings::Instance().Loaded());
    const bluegray::testing::LogCapture log;
    Refresh(LocalProduct(dev.Info().caFile));
    EXPECT_EQ(Term(), "Days");  // the server's table replaced the built-in text
    EXPECT_EQ(Settings::Instance().GetString(LocalizationHelper::ETagSetting),
              "\"" + crypto::Md5Hex(ReadFile(TableFile())) + "\"");
    EXPECT_EQ(ReadFile((dir.path() / LocalizationHelper::CacheFile).string()), ReadFile(TableFile()));
    EXPECT_TRUE(log.Messages(spdlog::level::warn).empty());

    // The same tag again: the cached table, nothing downloaded.
    Localization::Instance().SetTerm("Days", "English", "changed since");
    Refresh(LocalProduct(dev.Info().caFile));
    EXPECT_EQ(Term(), "Days");
    EXPECT_EQ(std::count(metrics->events.begin(), metrics->events.end(), "downloading_localization_file"), 0);
    EXPECT_TRUE(log.Messages(spdlog::level::warn).empty());
}

TEST_F(LocalizationRefreshTest, AnUnreachableHostOrAnUntrustedCertificateLeavesTheTermsWithAWarning) {
    const struct {
        const char* name;
        LocalizationHelper::Source source;
    } cases[] = {
        // Port 1 on the loopback address: nothing listens there.
        {"no server", {"https://127.0.0.1:1/i18n/ironhollow/", "0.1.0", dev.Info().caFile}},
        {"no CA file", LocalProduct("")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const bluegray::testing::LogCapture log;
        Refresh(c.source);
        EXPECT_EQ(Term(), "built in");
        EXPECT_FALSE(Settings::Instance().HasKey(LocalizationHelper::ETagSetting));
        EXPECT_TRUE(log.Messages(spdlog::level::err).empty());
        EXPECT_EQ(log.Messages(spdlog::level::warn).size(), 1u);
    }
}

}  // namespace
}  // namespace bluegray::integration

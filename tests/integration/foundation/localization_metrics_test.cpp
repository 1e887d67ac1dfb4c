// The localisation refresh of the running game reports to the metrics service: after the login the
// table's check and download are timed (their milliseconds a custom key of the crash reporter) and
// their events written to its log, as every other metric of the game is.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "integration/support/game_root_fixture.hpp"
#include "model/state/game.hpp"
#include "platform/standins/crash_reporter.hpp"
#include "services/metrics/metrics_manager.hpp"

namespace bluegray::integration {
namespace {

class LocalizationMetricsTest : public GameRootTest {
  protected:
    LocalizationMetricsTest() {
        CrashReporter::Instance().Clear();
        MakeRoot([this](GameRootOptions& options) { options.localizationOrigin = LocalizationOrigin(); });
        root->Start();
    }
    static bool Has(CrashReporter::Kind kind, const std::string& text) {
        const std::vector<CrashReporter::Record> records = CrashReporter::Instance().Records();
        return std::any_of(records.begin(), records.end(), [&](const CrashReporter::Record& record) {
            return record.kind == kind && record.text.rfind(text, 0) == 0;
        });
    }
};

TEST_F(LocalizationMetricsTest, TheTablesCheckAndDownloadAreTimedAndLogged) {
    ASSERT_TRUE(Pump([this] { return Game::Instance().GameLoaded && TermsIn(); }));
    const services::MetricsManager* metrics = services::MetricsManager::Instance();
    ASSERT_NE(metrics, nullptr);
    ASSERT_TRUE(Pump([metrics] { return metrics->Elapsed("DownloadAndUpdateLocalizations").has_value(); }));
    EXPECT_TRUE(metrics->Elapsed("CheckLocalizationVersion").has_value());
    EXPECT_TRUE(metrics->Elapsed("Localize-True").has_value());
    for (const char* key : {"CheckLocalizationVersion", "DownloadAndUpdateLocalizations"})
        EXPECT_TRUE(Has(CrashReporter::Kind::CustomKey, key)) << key;
    for (const char* event :
         {"downloading_localization_file", "downloaded_localization_file", "localize_all"})
        EXPECT_TRUE(Has(CrashReporter::Kind::Log, event)) << event;
}

}  // namespace
}  // namespace bluegray::integration

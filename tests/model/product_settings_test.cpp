/*
 * Checks how the product settings are read from JSON, how the active product picks its record, and
 * how the shared instance follows a named file. FromJson works on a document alone, whereas
 * SetSettingsFile changes process-wide state that Instance and the Is helpers read. The tests that
 * name a file therefore end by setting an empty path. The last test reads the settings file in the
 * source tree and requires its records to be complete.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "foundation/text/client_context.hpp"
#include "model/config/game_switcher_settings.hpp"

namespace bluegray {
namespace {

using Product = ZOLT::GameSwitcher::Game;
using ZOLT::GameSwitcher::GameSwitcherSettings;
using ZOLT::GameSwitcher::InstallProductInfoSource;

// The argument is pasted in as raw JSON, so a product name must bring its own quotes, while a
// number such as 2 goes in bare.
JsonNode SettingsDocument(std::string_view activeGame) {
    return boost::json::parse(std::string(R"({
        "BrvData": {"ID": 0, "Name": "Ironhollow", "Website": "https://brv.example", "Version": "1.0", "BuildNumber": "7"},
        "EbfData": {"ID": 1, "Name": "Emberfall", "ShortName": "ebf", "SupportEmail": "help@ebf.example",
                    "SupportSiteURL": "https://help.ebf.example", "GameServerStagingURL": "staging.ebf.example", "Version": "2.3", "BuildNumber": "41",
                    "Website": "https://ebf.example"},
        "DskData": {"ID": 2, "Name": "Duskhaven"},
        "ActiveGame": )") + std::string(activeGame) +
                              R"(,
        "ActiveServer": "staging.ebf.example",
        "ProductionBuild": true
    })");
}

TEST(ProductSettings, ActiveProductAndItsRecord) {
    GameSwitcherSettings settings = GameSwitcherSettings::FromJson(SettingsDocument("\"Emberfall\""));
    EXPECT_TRUE(settings.Loaded());
    EXPECT_EQ(settings.ActiveGame, Product::Emberfall);
    // Comparing addresses shows that the active record is the member itself and not a copy of it.
    EXPECT_EQ(&settings.ActiveGameData(), &settings.EbfData);
    EXPECT_EQ(settings.ActiveGameData().ShortName, "ebf");
    EXPECT_EQ(settings.ActiveGameData().ID, 1);
    EXPECT_EQ(settings.ActiveServer, "staging.ebf.example");
    EXPECT_TRUE(settings.ProductionBuild);
    auto table = settings.GameData();
    // The size is checked before the subscript below, which could add an entry for a missing
    // product.
    ASSERT_EQ(table.size(), 3u);
    EXPECT_EQ(table[Product::Duskhaven].Name, "Duskhaven");
    EXPECT_EQ(GameSwitcherSettings::FromJson(SettingsDocument("2")).ActiveGame, Product::Duskhaven);
}

// A number outside the products passes the reading and fails when its record is asked for. An
// unknown name, or a document that is not an object, already fails in FromJson.
TEST(ProductSettings, ActiveGameOutsideTheProductsFails) {
    GameSwitcherSettings settings = GameSwitcherSettings::FromJson(SettingsDocument("5"));
    EXPECT_THROW(settings.ActiveGameData(), std::out_of_range);
    EXPECT_THROW(GameSwitcherSettings::FromJson(SettingsDocument("\"Nowhere\"")), std::invalid_argument);
    EXPECT_THROW(GameSwitcherSettings::FromJson(JsonNode(3)), std::invalid_argument);
}

TEST(ProductSettings, InstanceReadsTheNamedFileAndFeedsTheLinkHelpers) {
    // The process id keeps test processes running side by side from overwriting each other's file.
    auto file = std::filesystem::temp_directory_path() /
                ("bluegray-product-settings-" + std::to_string(::getpid()) + ".json");
    // The unnamed stream closes at the end of this statement, so the file is complete before it is
    // read.
    std::ofstream(file) << boost::json::serialize(SettingsDocument("\"Emberfall\""));
    GameSwitcherSettings::SetSettingsFile(file);
    EXPECT_TRUE(GameSwitcherSettings::Instance().Loaded());
    EXPECT_TRUE(GameSwitcherSettings::IsEbf());
    EXPECT_FALSE(GameSwitcherSettings::IsBrv());
    EXPECT_FALSE(GameSwitcherSettings::IsDsk());
    InstallProductInfoSource();
    ProductInfo info = ClientContext::Product();
    EXPECT_EQ(info.Website, "https://ebf.example");
    EXPECT_EQ(info.SupportEmail, "help@ebf.example");
    EXPECT_EQ(info.SupportSite, "https://help.ebf.example");
    EXPECT_EQ(info.Version, "2.3");
    EXPECT_EQ(info.BuildNumber, "41");
    ClientContext::SetProductInfoSource({});

    // A named file that is missing: defaults, and not loaded.
    std::filesystem::remove(file);
    // The path is the same as before, so this also shows that naming a file drops the settings
    // loaded earlier.
    GameSwitcherSettings::SetSettingsFile(file);
    EXPECT_FALSE(GameSwitcherSettings::Instance().Loaded());
    EXPECT_TRUE(GameSwitcherSettings::IsBrv());
    GameSwitcherSettings::SetSettingsFile({});
}

TEST(ProductSettings, TheBuildsSettingsFileIsComplete) {
    GameSwitcherSettings::SetSettingsFile(BLUEGRAY_SOURCE_DIR "/config/product_settings.json");
    const GameSwitcherSettings& settings = GameSwitcherSettings::Instance();
    // Without this stop, a file that failed to load would leave the loop checking default values.
    ASSERT_TRUE(settings.Loaded());
    for (const auto& [game, data] : settings.GameData()) {
        // A record's ID must equal the number of the product it is filed under, since the active
        // product may be given as that number.
        EXPECT_EQ(data.ID, static_cast<int>(game));
        EXPECT_FALSE(data.ShortName.empty());
        EXPECT_FALSE(data.Version.empty());
        EXPECT_FALSE(data.GameServerStagingURL.empty());
        EXPECT_FALSE(data.Website.empty());
        EXPECT_FALSE(data.SupportEmail.empty());
        EXPECT_FALSE(data.SupportSiteURL.empty());
    }
    EXPECT_FALSE(settings.ActiveServer.empty());
    GameSwitcherSettings::SetSettingsFile({});
}

}  // namespace
}  // namespace bluegray

// The configuration table loader on a shared document: the same tables as from a plain document,
// with the records pointing into the document instead of holding copies.
#include <gtest/gtest.h>

#include <memory>

#include "model/config/game_config_loader.hpp"
#include "model/state/game.hpp"
#include "platform/store/settings.hpp"
#include "platform/store_temp_dir.hpp"

namespace bluegray {
namespace {

constexpr const char* kDocument = R"({
    "buildings": {"1": {"levels": {"1": {"time": 60}, "2": {"time": 120}}}},
    "researches": {"1": {"levels": {"1": {}}}},
    "chapters": {"1": {"tasks": [1, 2]}},
    "vipLevels": {"1": {"points": 10}},
    "commanders": {"c": {"skills": [1, 2, 3]}},
    "conversionPath": [{"type": "a"}],
    "allianceDonation": {"maxChancesPerDay": 7}
})";

class ConfigLoaderSharedTest : public ::testing::Test {
  protected:
    // The conversion steps and the VIP levels are static members of Game, so records from another
    // test in the same process would otherwise still be there.
    void SetUp() override {
        Game::ConversionPathSteps.clear();
        Game::VIPLevels.clear();
    }
    // Records left in the static tables would keep this test's document alive after the test has
    // ended.
    void TearDown() override {
        Game::ConversionPathSteps.clear();
        Game::VIPLevels.clear();
    }
    testing::TempDir dir;
    Settings settings{dir / "settings.db"};
};

TEST_F(ConfigLoaderSharedTest, TheTablesPointIntoTheDocumentAndEqualThoseOfACopy) {
    Game copied;
    EXPECT_TRUE(GameConfigLoader(copied, settings).LoadDataFromConfig(boost::json::parse(kDocument)).empty());
    // Both static tables are copied here because the second load fills the same ones; without the
    // copies the comparisons below would set the shared tables against themselves.
    const auto copiedSteps = Game::ConversionPathSteps;
    const auto copiedVip = Game::VIPLevels;

    // Handing over a shared pointer instead of a plain JsonNode is what makes the records refer to
    // the document.
    auto document = std::make_shared<const JsonNode>(boost::json::parse(kDocument));
    Game shared;
    EXPECT_TRUE(GameConfigLoader(shared, settings).LoadDataFromConfig(document).empty());

    const JsonRef& chapter = shared.ChapterBookDefinitions.at(1)->Json;
    // Equal addresses prove that the record refers to the node inside the document; equal values
    // would hold for a copy too.
    EXPECT_EQ(&chapter.get(), &document->at("chapters").at("1"));
    EXPECT_FALSE(copied.ChapterBookDefinitions.at(1)->Json.Shares(document));

    EXPECT_TRUE(shared.ChapterBookDefinitions.at(1)->Json.Shares(document));
    EXPECT_EQ(shared.ChapterBookDefinitions.at(1)->Json, copied.ChapterBookDefinitions.at(1)->Json);
    EXPECT_EQ(shared.AllianceResearchSettings->MaxDonateChances, 7);
    ASSERT_EQ(Game::ConversionPathSteps.size(), copiedSteps.size());
    EXPECT_TRUE(Game::ConversionPathSteps[0]->Json.Shares(document));
    EXPECT_EQ(Game::VIPLevels.at(1)->Json, copiedVip.at(1)->Json);

    // The records keep the document once the loader's caller lets it go.
    std::weak_ptr<const JsonNode> watch = document;
    // The weak pointer is taken first and adds no owner, so after the reset only the records' own
    // shares can keep the document from expiring. The chapter reference stays readable through
    // them.
    document.reset();
    EXPECT_FALSE(watch.expired());
    EXPECT_EQ(chapter.get().at("tasks").as_array().size(), 2u);
}

}  // namespace
}  // namespace bluegray

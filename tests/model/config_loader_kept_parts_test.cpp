// The configuration table loader on a document kept as text: the records keep the parts they hold
// (copies in memory of their own, or views of the document's text decoded when first read, which
// keep the text only until then), and read as the same tables would from a decoded document.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/config/game_config_loader.hpp"
#include "model/state/game.hpp"
#include "platform/store/settings.hpp"
#include "platform/store_temp_dir.hpp"

namespace bluegray {
namespace {

// One small table of several kinds, with values the test reads back. Of the two packs just the
// first has an internalId, and the conversion path is an array where the other tables are objects.
constexpr const char* kDocument = R"({
    "buildings": {"1": {"levels": {"1": {"time": 60}, "2": {"time": 120}}}},
    "researches": {"1": {"levels": {"1": {}}}},
    "chapters": {"1": {"tasks": [1, 2]}},
    "storePacks": {"a": {"internalId": 7, "gold": 120}, "b": {"gold": 5}},
    "vipLevels": {"1": {"pointsNeeded": 10, "benefits": {"freeSpeedUp": 5}}},
    "commanders": {"c": {"skills": [1, 2, 3]}},
    "conversionPath": [{"type": "purchase", "amount": 2, "rewards": [{"id": "61", "amount": 3}]}],
    "allianceDonation": {"maxChancesPerDay": 7}
})";

// The conversion steps and VIP levels are static members of Game, so they outlast the Game a test
// makes. Clearing them before and after keeps one test's records out of the next.
class ConfigLoaderKeptPartsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Game::ConversionPathSteps.clear();
        Game::VIPLevels.clear();
    }
    void TearDown() override {
        Game::ConversionPathSteps.clear();
        Game::VIPLevels.clear();
    }
    // The directory is declared before the settings that open a file in it: members are built in
    // this order and destroyed in reverse, so the settings close first.
    testing::TempDir dir;
    Settings settings{dir / "settings.db"};
};

TEST_F(ConfigLoaderKeptPartsTest, TheRecordsOutliveTheDocumentAndKeepItsTextOnlyUntilRead) {
    auto text = std::make_shared<const std::string>(kDocument);
    const std::weak_ptr<const std::string> watch = text;
    Game game;
    {
        boost::system::error_code ec;
        // The document lives in this block alone, so after it any owner of the string left must be
        // one of the loaded records.
        const ConfigDocument document = ConfigDocument::FromText(std::move(text), kDocument, ec);
        ASSERT_FALSE(ec);
        EXPECT_TRUE(GameConfigLoader(game, settings).LoadDataFromConfig(document).empty());
    }
    EXPECT_FALSE(watch.expired()) << "the chapters and packs not read yet are views of the text";

    const JsonNode whole = boost::json::parse(kDocument);
    EXPECT_EQ(game.ChapterBookDefinitions.at(1)->Json, whole.at("chapters").at("1"));
    ASSERT_EQ(game.m_storePacksInfo.size(), 2u);
    // Reading a part is what releases its hold on the text, so the packs are read one by one with
    // a check between. Touching the second pack any earlier would break the next expectation.
    EXPECT_EQ(game.m_storePacksInfo[0].Json(), whole.at("storePacks").at("a"));
    EXPECT_FALSE(watch.expired()) << "one pack is still a view of the text";
    EXPECT_EQ(game.m_storePacksInfo[1].Json(), whole.at("storePacks").at("b"));
    EXPECT_TRUE(watch.expired()) << "once each part is read, no record holds the document's text";
    // The pack named a is found here by the text of its internalId, the number 7. The result is a
    // copy in an optional, so equal addresses below mean the decoded tree is shared and not
    // duplicated.
    const std::optional<StorePackInfo> seven = game.m_storePacksInfo.Find("7");
    ASSERT_TRUE(seven.has_value());
    EXPECT_EQ(&seven->Json(), &game.m_storePacksInfo[0].Json())
        << "the pack's info and its entry by internal id share one copy";
    EXPECT_EQ(game.AllianceResearchSettings->MaxDonateChances, 7);
    ASSERT_EQ(Game::ConversionPathSteps.size(), 1u);
    // From here on the document's text is gone, so these values come from memory the records own.
    // The step's amount is 2, while the 3 belongs to its reward.
    const ConversionPathStepRecord step = Game::ConversionPathSteps[0].Record();
    EXPECT_EQ(step.StepType, ConversionPathStepType::Purchase);
    EXPECT_EQ(step.Amount, 2);
    EXPECT_EQ(step.Rewards, (std::vector<std::pair<std::string, std::uint32_t>>{{"61", 3}}));
    ASSERT_NE(Game::VIPLevels.Find(1u), nullptr);
    EXPECT_EQ(Game::VIPLevels.Find(1u)->PointsNedeed, 10u);
    EXPECT_EQ(Game::VIPLevels.Find(1u)->Details().FreeSpeedUp, 5u);
}

}  // namespace
}  // namespace bluegray

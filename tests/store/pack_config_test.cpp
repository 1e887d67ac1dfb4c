// The store's reader of one pack object (SetConfigData) and of the configured packs' display facts,
// as tables of pack objects and what they leave on a pack.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/config/config_document.hpp"
#include "model/config/game_config_loader.hpp"
#include "model/config/store_pack_tables.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/store/settings.hpp"
#include "platform/store_temp_dir.hpp"
#include "store/model/store_pack_config.hpp"

namespace bluegray {
namespace {

using store::SetConfigData;

// Terms read as their keys, so that "Gold" is "Gold".
class PackConfigTest : public ::testing::Test {
  protected:
    // GoogleTest builds a new fixture for each test, so the lookup is in place before any pack is
    // read; pack names and content lines are made from these terms.
    PackConfigTest() {
        texts::SetTermLookup([](std::string_view key, bool) { return std::string(key); });
    }
    // The lookup and the Game instance are shared by the whole program. A store group left behind
    // would change the fake timers that later tests read.
    ~PackConfigTest() override {
        texts::SetTermLookup({});
        Game::Instance().StoreGroup.reset();
    }
    // Reads into a fresh pack, so a field the JSON does not mention shows its default. Tests of
    // what a second read does to the same pack call SetConfigData themselves.
    static IAPStoreProductConfig Read(const char* json) {
        IAPStoreProductConfig pack;
        SetConfigData(pack, boost::json::parse(json));
        return pack;
    }
};

TEST_F(PackConfigTest, APlainPackIsNormalInPromosNamedAfterItsProduct) {
    // The numeric internalId is kept as text. With neither a title nor gold to name it, the pack
    // takes its product id as its name.
    const auto pack = Read(R"({"internalId": 7, "externalId": {"android": "p.seven"}})");
    EXPECT_EQ(pack.ProductBackEndId, "7");
    EXPECT_EQ(pack.ProductId, "p.seven");
    EXPECT_EQ(pack.PackName, "p.seven");
    EXPECT_EQ(pack.StoreSection, StoreSection::Promos);
    EXPECT_EQ(pack.PackType, PackTypeEnum::Normal);
    EXPECT_EQ(pack.PackToReplace, -1);
    EXPECT_EQ(static_cast<int>(pack.Rarity), 0) << "no rarity came";
}

TEST_F(PackConfigTest, SectionsAndRarities) {
    // "Promos" with a capital lands in GoldPacks, while leaving the section out gives Promos, so a
    // misspelt section and a missing one differ. Rarities 2, 3 and 4 are Rare, Epic and Legendary;
    // 5, 0 and -1 fall back to Common; a number given as text, "3", counts as the number.
    const struct {
        const char* json;
        StoreSection section;
        ItemRarity rarity;
    } cases[] = {
        {R"({"storeSection": "vip", "rarity": 4})", StoreSection::VIP, ItemRarity::Legendary},
        {R"({"storeSection": "Promos", "rarity": 5})", StoreSection::GoldPacks, ItemRarity::Common},
        {R"({"storeSection": "resourceTrove", "rarity": 0})", StoreSection::ResourceTrove,
         ItemRarity::Common},
        {R"({"storeSection": "beginnerPacks", "rarity": -1})", StoreSection::BeginnerPacks,
         ItemRarity::Common},
        {R"({"storeSection": "midweekMadness", "rarity": 2})", StoreSection::MidweekMadness,
         ItemRarity::Rare},
        {R"({"rarity": "3"})", StoreSection::Promos, ItemRarity::Epic},
    };
    for (const auto& c : cases) {
        const auto pack = Read(c.json);
        EXPECT_EQ(pack.StoreSection, c.section) << c.json;
        EXPECT_EQ(pack.Rarity, c.rarity) << c.json;
    }
}

TEST_F(PackConfigTest, DailyRewardsMakeASubscription) {
    const auto pack = Read(R"({"dailyRewards": {"gold": 100, "days": 30}})");
    EXPECT_EQ(pack.PackType, PackTypeEnum::Subscription);
    // The name shows the whole period, 100 x 30 = 3,000, while GoldAmount below stays the amount
    // of one day.
    EXPECT_EQ(pack.PackName, "3,000 Gold");
    // -1 is what a subscription holds when no increase or cap came with it.
    EXPECT_EQ(pack.GoldCap, -1);
    EXPECT_EQ(pack.GoldIncrease, -1);
    EXPECT_EQ(pack.GoldAmount, 100);
    EXPECT_EQ(pack.DaysSubscription, 30);
    EXPECT_TRUE(pack.ProductOffering.empty()) << "the month's gold line is the offered pack's";

    const auto grown = Read(R"({"dailyRewards": {"gold": 100, "days": 30, "increase": 10, "cap": 120}})");
    EXPECT_EQ(grown.GoldIncrease, 10);
    EXPECT_EQ(grown.GoldCap, 120);
}

TEST_F(PackConfigTest, GoldAndGoldBonusLines) {
    const auto pack = Read(R"({"gold": 2500, "goldBonus": 250})");
    ASSERT_EQ(pack.ProductOffering.size(), 2u);
    // The gold line comes before the bonus line. The amount is "1" because the quantity is already
    // in the text; defaultValue keeps the plain number 2500 beside the formatted "2,500".
    const StoreProductDisplay& gold = pack.ProductOffering[0];
    EXPECT_EQ(gold.displayText, "2,500 Gold");
    EXPECT_EQ(gold.displayAmount, "1");
    EXPECT_EQ(gold.displayIcon, "gold_l");
    EXPECT_EQ(gold.typeException, StoreProductDisplay::TypeException::Gold);
    EXPECT_EQ(gold.typeDisplay, "2,500");
    EXPECT_EQ(gold.defaultValue, 2500);
    EXPECT_EQ(pack.ProductOffering[1].displayText, "250 Gold Bonus");
    EXPECT_EQ(pack.ProductOffering[1].displayAmount, "1");
    // The bonus does not count towards the name: 2,500, not 2,750.
    EXPECT_EQ(pack.PackName, "2,500 Gold");

    // Daily gold adds no line of its own, so the bonus is the only one here.
    const auto daily = Read(R"({"dailyRewards": {"gold": 10, "days": 30}, "goldBonus": 5})");
    ASSERT_EQ(daily.ProductOffering.size(), 1u);
    EXPECT_EQ(daily.ProductOffering[0].displayAmount, "30") << "a subscription's bonus is paid on each day";
}

// (total + worth) x 100 / total with the fraction dropped, the total being the bonus and the gold
// (times the days of a subscription).
TEST_F(PackConfigTest, TheBonusBubble) {
    // Worked through: (1000 + 5000) x 100 / 1000 = 600, and (3 + 1) x 100 / 3 = 133.3, shown as
    // 133. The subscription's total is 100 x 30 = 3000, giving 200; in the last row gold and bonus
    // make 200, again giving 200. A total of zero must not be divided by and reads "0", whereas a
    // pack without showBonus has an empty text.
    const struct {
        const char* json;
        const char* bonus;
    } cases[] = {
        {R"({"gold": 1000, "goldWorth": 5000, "showBonus": true})", "600"},
        {R"({"gold": 1000, "goldWorth": 1500, "showBonus": true})", "250"},
        {R"({"gold": 3, "goldWorth": 1, "showBonus": true})", "133"},
        {R"({"goldWorth": 1500, "showBonus": true})", "0"},
        {R"({"gold": 1000, "goldWorth": 5000})", ""},
        {R"({"dailyRewards": {"gold": 100, "days": 30}, "goldWorth": 3000, "showBonus": true})", "200"},
        {R"({"gold": 100, "goldBonus": 100, "goldWorth": 200, "showBonus": "true"})", "200"},
    };
    for (const auto& c : cases) EXPECT_EQ(Read(c.json).BonusAmount, c.bonus) << c.json;
}

TEST_F(PackConfigTest, NegativeNumbersReadAsGiven) {
    // The sign has to survive whether the number comes as a number or as text.
    EXPECT_EQ(Read(R"({"packToReplace": -1})").PackToReplace, -1);
    EXPECT_EQ(Read(R"({"packToReplace": "-1"})").PackToReplace, -1);
    EXPECT_EQ(Read(R"({"packToReplace": 12})").PackToReplace, 12);
    EXPECT_EQ(Read(R"({"dailyRewards": {"gold": 5, "increase": -1, "cap": -1}})").GoldCap, -1);
    EXPECT_EQ(Read(R"({"position": -3})").Position, -3);
}

TEST_F(PackConfigTest, AConfigurationAndAServerObjectBothWithGoldGiveTwoGoldLines) {
    IAPStoreProductConfig pack;
    // SetConfigData adds to the pack it is given and does not clear it first. The child lists join
    // up as 1, 2, 3, and the limit of 5 stays because the second object has none.
    SetConfigData(pack, boost::json::parse(R"({"gold": 500, "childList": [1, 2], "limit": 5})"));
    SetConfigData(pack, boost::json::parse(R"({"gold": 600, "childList": [3]})"));
    ASSERT_EQ(pack.ProductOffering.size(), 2u);
    EXPECT_EQ(pack.ProductOffering[0].defaultValue, 600) << "each gold line goes in front";
    EXPECT_EQ(pack.ChildPackIds, (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(pack.Limit, 5);
    EXPECT_FALSE(pack.IsUniqueOffer);
    // An item list empties the content before its gold and items are added.
    SetConfigData(pack, boost::json::parse(R"({"gold": 700, "items": []})"));
    // The list is emptied before the gold is added, so the 500 and 600 lines go and the 700 line
    // stays. In the other order the pack would end up with no content. An empty item list is
    // enough to cause this and to make the pack Special.
    ASSERT_EQ(pack.ProductOffering.size(), 1u);
    EXPECT_EQ(pack.ProductOffering[0].defaultValue, 700);
    EXPECT_EQ(pack.PackType, PackTypeEnum::Special);
}

TEST_F(PackConfigTest, TheFakeTimerOfThePlayersStoreGroup) {
    Game::Instance().StoreGroup = "whales";
    // The group's own entry gives 45. When a "default" entry stands beside it the result is 20,
    // although the group is listed, and with neither of them there is no fake timer, 0.
    EXPECT_EQ(Read(R"({"fakeTimer": {"whales": 45, "minnows": 30}})").FakeTimerDuration, 45);
    EXPECT_EQ(Read(R"({"fakeTimer": {"whales": 45, "default": 20}})").FakeTimerDuration, 20);
    EXPECT_EQ(Read(R"({"fakeTimer": {"minnows": 30}})").FakeTimerDuration, 0);
}

TEST_F(PackConfigTest, FlagsTheWelcomeScreenAndTheTitle) {
    const auto pack =
        Read(R"({"isFeatured": true, "showPlayerName": "true", "shownOnce": 1, "isHidden": false,
        "showPopup": true, "welcomeScreen": {"show": true, "castleLevel": 10}, "specialTitle": "springPromo",
        "icon": 2, "tierType": 3, "streakExtension": 4, "bundleName": "spring"})");
    // Flags accept the boolean true and the text "true"; the number 1 in shownOnce does not count.
    EXPECT_TRUE(pack.IsFeatured);
    EXPECT_TRUE(pack.ShowPlayerName);
    EXPECT_FALSE(pack.ShowOnce) << "only a text that reads true is true";
    EXPECT_TRUE(pack.IsShowPopup);
    EXPECT_TRUE(pack.IsWelcomeScreen);
    EXPECT_EQ(pack.WelcomeScreenCastleLevel, 10);
    // Here the title stays the key as configured, without the ending that ReadStorePackInfo adds
    // in the next test.
    EXPECT_EQ(pack.SpecialTitle, "springPromo");
    EXPECT_EQ(pack.IconTypeIndex, 2);
    EXPECT_EQ(pack.TierType, 3);
    EXPECT_EQ(pack.StreakExtension, 4);
    EXPECT_EQ(pack.BundleName, "spring");
}

TEST_F(PackConfigTest, ThePackInfoNamesAPackByItsTitleOrItsGold) {
    // The name is a term key ending in "Title": "newPlayerPack" gets the ending,
    // "springPromoTitle" already has it and must not get it twice. Without a special title the
    // gold names the pack.
    const struct {
        const char* json;
        const char* name;
    } cases[] = {
        {R"({"internalId": 4, "specialTitle": "newPlayerPack", "bundleName": "np"})", "newPlayerPackTitle"},
        {R"({"internalId": 5, "specialTitle": "springPromoTitle"})", "springPromoTitle"},
        {R"({"internalId": 6, "gold": 500})", "500 Gold"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(store::ReadStorePackInfo(boost::json::parse(c.json)).PackName, c.name) << c.json;
    const store::StorePackFacts info =
        store::ReadStorePackInfo(boost::json::parse(R"({"internalId": 4, "bundleName": "np"})"));
    EXPECT_EQ(info.InternalId, 4);
    EXPECT_EQ(info.ProductBackEndId, "4");
    EXPECT_EQ(info.BundleName, "np");

    // A pack kept as a view of the configuration's text is read without a tree of it kept: the
    // text stays until a screen reads the pack.
    auto document = std::make_shared<const std::string>(R"({"internalId": 9, "bundleName": "kept"})");
    // A weak pointer sees the text without keeping it alive, so it expires exactly when the last
    // owner lets go.
    const std::weak_ptr<const std::string> watch = document;
    StorePackTable packs;
    {
        boost::system::error_code ec;
        const ConfigDocument config = ConfigDocument::FromText(document, *document, ec);
        ASSERT_FALSE(ec);
        // The test gives up its own hold here, and `config` goes at the end of the block. After
        // that only the table can be keeping the text.
        document.reset();
        packs.Add(config, config.Text(), config.ToNode());
    }
    const store::StorePackFacts kept = store::ReadStorePackInfo(packs[0]);
    EXPECT_EQ(kept.InternalId, 9);
    EXPECT_EQ(kept.BundleName, "kept");
    EXPECT_FALSE(watch.expired()) << "the pack is still its text";
    // Asking for the JSON turns the pack into a tree and releases the text, which the next check
    // sees. Reading the display facts above must not have done so.
    EXPECT_EQ(packs[0].Json().at("bundleName"), "kept");
    EXPECT_TRUE(watch.expired());
}

// The tab order comes with the configuration: a tab's name in any letter case.
TEST_F(PackConfigTest, TheTabOrderByName) {
    // The folder is declared before the settings, so it is destroyed after them and the settings
    // file's folder outlasts its user.
    testing::TempDir folder;
    Settings settings{folder / "settings.db"};
    // A Game of its own, so the comparison of the whole map below sees no order left by another
    // test.
    auto game = std::make_unique<Game>();
    GameConfigLoader(*game, settings)
        .LoadDataFromConfig(boost::json::parse(R"({"storeTabs": {"vip": 3, "PROMOS": 1, "nothing": 2}})"));
    // "PROMOS" matches despite its capitals, and a name that is no tab is dropped: its 2 appears
    // nowhere in the map.
    EXPECT_EQ(game->StoreTabsOrder,
              (std::map<StoreTab, std::int32_t>{{StoreTab::Promos, 1}, {StoreTab::VIP, 3}}));
}

}  // namespace
}  // namespace bluegray

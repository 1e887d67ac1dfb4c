// A pack's content lines: its items, bonuses and perks as the formatter reads them, the texts and
// rarity of a line by its kind, and the subscription perks' names and icons.
#include <gtest/gtest.h>

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "items/model/items_handler.hpp"
#include "model/items/booster_catalogue.hpp"
#include "model/items/item.hpp"
#include "model/state/perks.hpp"
#include "model/state/texts.hpp"
#include "store/model/iap_store_product_formatter.hpp"
#include "support/items_catalogue.hpp"

namespace bluegray {
namespace {

using store::IAPStoreProductFormatter;
using Lines = IAPStoreProductFormatter::Lines;
using Kind = StoreProductDisplay::TypeException;

// The ids 99 and 404 used below are left out on purpose. Ids 9 and 11 are both timed boosters of
// different categories, which the test of temporary boosts relies on.
constexpr const char* kLinesCatalogue = R"({
  "5": {"category": "speedUp", "seconds": 60},
  "7": {"category": "speedUp", "seconds": 300},
  "9": {"category": "researchSpeedBooster", "seconds": 3600, "bonus": 20},
  "11": {"category": "troopAttackBooster", "seconds": 3600, "bonus": 10}
})";

// Term lookup, item catalogue and the two booster maps are shared by the whole process, so the
// constructor sets them up and the destructor empties them again. With a lookup that returns its
// key, the expected texts are the keys themselves and no language has to be loaded.
class ContentLinesTest : public ::testing::Test {
  protected:
    ContentLinesTest() {
        texts::SetTermLookup([](std::string_view key, bool) { return std::string(key); });
        ItemsHandler::Instance().ItemDetails(boost::json::parse(kLinesCatalogue));
        // The maps are compared whole, so an entry left by an earlier test would fail the
        // comparison.
        BoosterCatalogue::BoostsInActiveStorePacks().clear();
        BoosterCatalogue::PromoPacksWithTempBoosts().clear();
    }
    ~ContentLinesTest() override {
        ItemsHandler::Instance().ItemDetails(boost::json::parse("{}"));
        BoosterCatalogue::BoostsInActiveStorePacks().clear();
        BoosterCatalogue::PromoPacksWithTempBoosts().clear();
        texts::SetTermLookup({});
    }
    // The callback writes into a local that is returned straight away, so this works because
    // ParseItems calls it before returning. The days matter only when subscription is true.
    static Lines Items(const char* json, std::int32_t days = 0, bool subscription = false) {
        Lines lines;
        IAPStoreProductFormatter::ParseItems(boost::json::parse(json), days, true, "p.pack", subscription,
                                             [&lines](Lines made) { lines = std::move(made); });
        return lines;
    }
    // The first list holds every bonus line, the second just those that grow by the month.
    static std::pair<Lines, Lines> Bonuses(const char* json) {
        std::pair<Lines, Lines> lines;
        IAPStoreProductFormatter::ParseBonuses(boost::json::parse(json), [&lines](Lines all, Lines monthly) {
            lines = {std::move(all), std::move(monthly)};
        });
        return lines;
    }
    static Lines PerkLines(const char* json) {
        Lines lines;
        IAPStoreProductFormatter::ParsePerks(boost::json::parse(json),
                                             [&lines](Lines made) { lines = std::move(made); });
        return lines;
    }

    // As a member it is built before the constructor's body fills the item details, and it is
    // destroyed after the destructor's body has emptied them.
    testing::ItemsCatalogue catalogue;
};

TEST_F(ContentLinesTest, AnItemEntryTakesTheIdOrAmountItLacksFromTheOneBefore) {
    // The second entry has no amount and takes the 3 before it; the third has no id and takes the
    // 7. Id 99 is not in the catalogue and "x" is no number, so five entries give three lines.
    const Lines lines =
        Items(R"([{"id": "5", "amount": 3}, {"id": "7"}, {"amount": 2}, {"id": "99", "amount": 1},
                                  {"id": "x", "amount": 1}])");
    ASSERT_EQ(lines.size(), 3u) << "an id the catalogue lacks, or no number, adds no line";
    EXPECT_EQ(lines[0].id, 5);
    EXPECT_EQ(lines[0].displayAmount, "3");
    EXPECT_EQ(lines[1].id, 7);
    EXPECT_EQ(lines[1].displayAmount, "3");
    EXPECT_EQ(lines[2].id, 7);
    EXPECT_EQ(lines[2].displayAmount, "2");
    const auto item = ItemsHandler::Instance().GetItem(5);
    // Text, icon and type come from the catalogue's item; the pack's entry supplies just the id
    // and the amount.
    EXPECT_EQ(lines[0].displayText, item->GetTitle());
    EXPECT_EQ(lines[0].displayIcon, item->GetIconSpriteName());
    EXPECT_EQ(lines[0].typeDisplay, item->GetStoreTypeDisplay());
    EXPECT_EQ(lines[0].typeException, Kind::None);
    // -1 stands for no value, and GetRarity reads it as Common.
    EXPECT_EQ(lines[0].defaultValue, -1);
}

TEST_F(ContentLinesTest, ASubscriptionsItemsArePaidOnEachDay) {
    // 2 a day over 30 days makes 60, while without the subscription flag the days are ignored. 500
    // a day makes 15000, which is shortened to "15k".
    EXPECT_EQ(Items(R"([{"id": "5", "amount": 2}])", 30, true).at(0).displayAmount, "60");
    EXPECT_EQ(Items(R"([{"id": "5", "amount": 2}])", 30, false).at(0).displayAmount, "2");
    EXPECT_EQ(Items(R"([{"id": "5", "amount": 500}])", 30, true).at(0).displayAmount, "15k");
}

TEST_F(ContentLinesTest, ATemporaryBoostIsRecordedWithItsPack) {
    // Of the three, only the research booster is recorded; the troop attack booster is timed as
    // well but is left out, and so is the speed-up.
    Items(R"([{"id": "9", "amount": 1}, {"id": "11", "amount": 1}, {"id": "5", "amount": 1}])");
    EXPECT_EQ(BoosterCatalogue::BoostsInActiveStorePacks(),
              (std::unordered_map<std::string, std::string>{{"9", "researchSpeedBooster"}}));
    // Both maps are keyed by the item's id as text: the one above gives the category, this one the
    // pack that holds the item.
    EXPECT_EQ(BoosterCatalogue::PromoPacksWithTempBoosts(),
              (std::unordered_map<std::string, std::string>{{"9", "p.pack"}}));
}

TEST_F(ContentLinesTest, BonusLinesAndTheirMonthlyGrowth) {
    const auto [all, monthly] =
        Bonuses(R"({"9": {"value": 10, "increase": 5, "cap": 20}, "13": {"value": 4}, "14": {"value": 0}})");
    // A bonus of value 0 still makes a line, though its display amount stays empty.
    ASSERT_EQ(all.size(), 3u);
    ASSERT_EQ(monthly.size(), 1u) << "only a line whose increase is above 0 grows";
    const StoreProductDisplay& speed = all[0];
    EXPECT_EQ(speed.id, 9);
    EXPECT_EQ(speed.multiplierString, "%");
    EXPECT_EQ(speed.typeException, Kind::Bonus);
    EXPECT_EQ(speed.monthlyIncreaseText, "autoRenewableSubscriptionAdditionalBuffs");
    // An increase or cap missing from the JSON reads as -1, which keeps it apart from a real 0.
    EXPECT_EQ(all[1].monthlyIncreaseValue, -1);
    EXPECT_EQ(all[1].capValue, -1);
    // For the first line month 1 gives 10 + 1 * 5 = 15, and month 3 would give 25 but stops at the
    // cap of 20. The struct holds references, so the lines in all must outlive it.
    const struct {
        const StoreProductDisplay& line;
        float month;
        const char* amount;
    } months[] = {{speed, 1, "15"}, {speed, 3, "20"}, {all[2], 2, ""}};
    for (const auto& m : months) EXPECT_EQ(m.line.GetDisplayAmountForMonth(m.month), m.amount) << m.month;
    EXPECT_EQ(speed.GetStoreTypeDisplay(), "10%");
}

TEST_F(ContentLinesTest, RarityByValue) {
    // The pairs sit on both sides of each bound: Common up to 100, Rare up to 1999, Epic up to
    // 7500 and Legendary above that.
    const struct {
        float value;
        ItemRarity rarity;
    } cases[] = {{100, ItemRarity::Common}, {101, ItemRarity::Rare},  {1999, ItemRarity::Rare},
                 {2000, ItemRarity::Epic},  {7500, ItemRarity::Epic}, {7501, ItemRarity::Legendary},
                 {-1, ItemRarity::Common}};
    for (const auto& c : cases) {
        StoreProductDisplay line;
        line.defaultValue = c.value;
        EXPECT_EQ(line.GetRarity(), c.rarity) << c.value;
    }
}

TEST_F(ContentLinesTest, PerkLines) {
    const Lines lines =
        PerkLines(R"(["secondBuilder", "\"secondResearch\"", "SecondBuilder", "goldenHorse"])");
    ASSERT_EQ(lines.size(), 4u);
    // The perks' names are read once in the language of that moment; a name that is no perk keeps
    // its own text.
    const std::string builder = Perks::GetPerkLocalizedName("secondBuilder");
    const std::string research = Perks::GetPerkLocalizedName("secondResearch");
    // The short label is filled for the second builder alone; the second research has a name and
    // an icon but no label.
    const struct {
        std::string text;
        const char* icon;
        std::int32_t id;
        Kind kind;
        std::string shortLabel;
    } expected[] = {
        {builder, "second_construction_icon", 1, Kind::SecondBuilder, builder},
        {research, "second_research_icon", 2, Kind::SecondResearch, ""},
        {"SecondBuilder", "", -1, Kind::None, ""},
        {"goldenHorse", "", -1, Kind::None, ""},
    };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Every line made here is marked as a perk, even for an unknown name, so the flag does not
        // prove that the perk exists; id -1 and Kind::None do that.
        EXPECT_TRUE(lines[i].isPerk) << i;
        EXPECT_EQ(lines[i].displayText, expected[i].text) << i;
        EXPECT_EQ(lines[i].displayIcon, expected[i].icon) << i;
        EXPECT_EQ(lines[i].id, expected[i].id) << i;
        EXPECT_EQ(lines[i].typeException, expected[i].kind) << i;
        EXPECT_EQ(lines[i].GetStoreTypeDisplay(), expected[i].shortLabel) << i;
    }
}

TEST_F(ContentLinesTest, TheTooltipsOfEachKind) {
    StoreProductDisplay gold("500 Gold", "1", "gold_l", "", false, -1, Kind::Gold, "500", 500);
    EXPECT_EQ(gold.GetTooltipTitle(), "500 Gold");
    EXPECT_EQ(gold.GetTooltipDescription(), "GoldPack");
    const Lines items = Items(R"([{"id": "5", "amount": 1}])");
    // The title is looked up by the line's id in the catalogue and does not come from the line's
    // own text.
    EXPECT_EQ(items.at(0).GetTooltipTitle(), ItemsHandler::Instance().GetItem(5)->GetTooltipTitle());
    StoreProductDisplay missing;
    missing.id = 404;
    EXPECT_EQ(missing.GetTooltipTitle(), "") << "an item the catalogue lacks";
    // The gift has a display text, yet its title stays empty: the title depends on the alliance,
    // the type's text does not.
    StoreProductDisplay gift("Gold Pack", "1", "gold_gift", "", false, 4, Kind::AllianceGift, "", -1,
                             ItemRarity::Epic);
    EXPECT_EQ(gift.GetTooltipTitle(), "") << "no alliance to know the gift here";
    EXPECT_EQ(gift.GetStoreTypeDisplay(), "AllianceGiftDescription");
    EXPECT_EQ(gift.ItemRarity, ItemRarity::Epic);
}

// Needs neither the term lookup nor the catalogue, so it runs without the fixture.
TEST(StorePerks, NamesQuotesAndIcons) {
    Perks perks;
    // Four entries leave one perk: the quoted and the plain name are the same, the capital letter
    // spoils the third, and 7 is no string.
    const JsonNode added =
        boost::json::parse(R"(["\"secondBuilder\"", "secondBuilder", "SecondResearch", 7])");
    perks.Add(&added);
    EXPECT_EQ(perks._availablePerks, std::vector<Perks::Type>{Perks::Type::secondBuilder})
        << "once, exact names";
    EXPECT_TRUE(perks.IsPerkAvailable("secondBuilder"));
    EXPECT_TRUE(perks.IsPerkAvailable("\"secondBuilder\""));
    EXPECT_FALSE(perks.IsPerkAvailable("secondResearch"));
    EXPECT_FALSE(Perks::IsPerk("SecondBuilder"));
    // A null list is accepted and changes nothing.
    perks.Add(nullptr);
    // The second name was never added; removing it must do no harm.
    const JsonNode removed = boost::json::parse(R"(["secondBuilder", "secondResearch"])");
    perks.Remove(&removed);
    EXPECT_TRUE(perks._availablePerks.empty());

    // Id 0 is found but has no sprite, while -1 and 3 are not found, so a result alone does not
    // promise an icon.
    const struct {
        std::int32_t id;
        bool found;
        const char* sprite;
    } icons[] = {{2, true, "second_research_icon"},
                 {1, true, "second_construction_icon"},
                 {0, true, ""},
                 {-1, false, ""},
                 {3, false, ""}};
    for (const auto& icon : icons) {
        const auto details = Perks::GetPerkImageDetails(icon.id);
        ASSERT_EQ(details.has_value(), icon.found) << icon.id;
        if (details) {
            EXPECT_EQ(details->ImageName, icon.sprite) << icon.id;
        }
    }
    // The overload by name also strips the quotes.
    EXPECT_EQ(Perks::GetPerkImageDetails("\"secondBuilder\"")->ImageName, "second_construction_icon");
    EXPECT_EQ(Perks::GetType("secondResearch"), Perks::Type::secondResearch);
    EXPECT_EQ(Perks::GetType("nothing"), Perks::Type::None);
}

}  // namespace
}  // namespace bluegray

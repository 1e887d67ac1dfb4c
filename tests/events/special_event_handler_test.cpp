// The theme's dressing: term keys with and without the theme suffix, sprite and decoration names
// from the declared theme names, and the report picture by product.
#include <gtest/gtest.h>

#include "events/special_event_handler.hpp"
#include "foundation/format/number_format.hpp"
#include "items/kinds/reward_item_kinds.hpp"
#include "map/ports/map_monsters_port.hpp"
#include "model/config/game_switcher_settings.hpp"
#include "model/items/base_item.hpp"
#include "support/scoped_port.hpp"
#include "term_keys_environment.hpp"

namespace bluegray {
namespace {

using H = SpecialEventHandler;
using Theme = EventTheme;

// The test lookup answers a term with its key, so the expected texts spell out how a key is put
// together: the base, then the event type if given, then the theme's name. Generic adds no suffix.
TEST(SpecialEventHandler, TermsTakeTheThemeSuffixExceptForGeneric) {
    auto& missing = testing::UntranslatedTerms();
    missing = {"MonsterHalloween"};
    // A themed term that is missing reads as the empty text; the handler does not fall back to the
    // plain "Monster" term.
    EXPECT_EQ(H::GetTermTranslation("Monster", Theme::Halloween), "") << "a missing term";
    EXPECT_EQ(H::GetTermTranslation("Monster", Theme::Generic), "Monster");
    // The set is a static shared by the tests of this program. Left filled, it would turn the
    // "MonsterHalloween" expected by later tests into an empty text.
    missing.clear();
    EXPECT_EQ(H::GetTermTranslation("Report", "DefeatMonster", Theme::stPatrick),
              "ReportDefeatMonsterstPatrick");
    EXPECT_EQ(H::GetDynamicTermTranslation("Report", "Gather", Theme::Generic), "ReportGatherDynamic");
    EXPECT_EQ(H::GetMonsterTermTranslation("Monster", Theme::Chinese, false), "Monster");
    EXPECT_EQ(H::GetMonsterNameByType(H::MonsterType::Ogre, Theme::Chinese, false), "OgreChinese");
    // The last argument outranks the theme: with it set, "Ogre" gets the "SuperWonder" prefix and
    // loses its "Chinese" suffix.
    EXPECT_EQ(H::GetMonsterNameByType(H::MonsterType::Ogre, Theme::Chinese, true), "SuperWonderOgre");
    EXPECT_EQ(H::GetMonsterName(Theme::easter, true), "SuperWonderMonster");
    // "eventRallyMonsters" also contains "Monsters", yet it must give the fort's placeholder, so
    // the rally case has to be told apart from the plain monster case. A type with neither gives
    // an empty key.
    EXPECT_EQ(H::GetReplacementKeyMonster("eventRallyMonsters"), "{MONSTER_FORT}");
    EXPECT_EQ(H::GetReplacementKeyMonster("DefeatMonsters"), "{MONSTER}");
    EXPECT_EQ(H::GetReplacementKeyMonster("Gather"), "");
}

TEST(SpecialEventHandler, NamesAreBuiltFromTheDeclaredThemeNames) {
    struct Case {
        Theme theme;
        const char* decoration;
        const char* background;
        const char* shop;
        bool decorated;
    };
    // A theme's pictures need not share one name, so each column has to be looked up on its own:
    // gettysburg borrows "fourthofjuly" for its decoration but not its background, ThanksGiving
    // borrows "blackfriday" for its background, and Generic drops the suffix from the shop name
    // but keeps "generic" in the other two.
    const Case cases[] = {
        {Theme::Veldtrek, "veldtrek-decoration", "veldtrek-background", "shop_veldtrek", false},
        {Theme::easter, "spring-easter-decoration", "spring-easter-background", "shop_easter", true},
        {Theme::gettysburg, "fourthofjuly-decoration", "gettysburg-background", "shop_gettysburg", true},
        {Theme::ThanksGiving, "thanksgiving-decoration", "blackfriday-background", "shop_thanksgiving",
         false},
        {Theme::stPatrick, "stpatrick-decoration", "stpatrick-background", "shop_stpatrick", true},
        {Theme::Generic, "generic-decoration", "generic-background", "shop", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(H::GetDecoration(c.theme), c.decoration);
        EXPECT_EQ(H::GetShopBackground(c.theme), c.background);
        EXPECT_EQ(H::GetEventShopTypeName(c.theme), c.shop);
        EXPECT_EQ(H::CanShowDecorations(c.theme), c.decorated) << c.decoration;
    }
    // Spring shares its decoration with easter, and "-wide" goes after the complete decoration
    // name.
    EXPECT_EQ(H::GetWideDecoration(Theme::Spring), "spring-easter-decoration-wide");
}

TEST(SpecialEventHandler, TokenSpritesKeepTheGrindThemeEvenWhenGeneric) {
    // The name is a prefix by token type, the type in lower case, then the theme in lower case.
    // Grind has the prefix "grind_event_currency_", while Shop and Rare both take
    // "shop_event_currency_". Generic is written out for Grind and left off for Shop.
    EXPECT_EQ(H::GetTokenSpriteName(TokenType::Grind, Theme::Generic, "749"),
              "grind_event_currency_grind_generic");
    EXPECT_EQ(H::GetTokenSpriteName(TokenType::Shop, Theme::Generic, "12"), "shop_event_currency_shop");
    EXPECT_EQ(H::GetTokenSpriteName(TokenType::Rare, Theme::Christmas, "12"),
              "shop_event_currency_rare_christmas");
    EXPECT_TRUE(H::CheckGrindTokenIDs("2007"));
    EXPECT_FALSE(H::CheckGrindTokenIDs("2008"));
    EXPECT_TRUE(H::HasSpecialSuffix("rallyMonsters"));
    EXPECT_FALSE(H::HasSpecialSuffix("gather"));
}

TEST(SpecialEventHandler, TheReportPictureOfAMonster) {
    using M = H::MonsterType;
    using K = H::MonsterKingdomType;
    using ZOLT::GameSwitcher::GameSwitcherSettings;
    // This must be a reference: the assignments below switch the product in the settings
    // singleton, which the handler then reads. A plain copy would change nothing but the local
    // variable.
    auto& product = GameSwitcherSettings::Instance().ActiveGame;
    const auto before = product;
    product = ZOLT::GameSwitcher::Game::Ironhollow;
    // The next expectation holds for this kind of product, so the test stops here if the switch
    // did not take effect.
    ASSERT_TRUE(GameSwitcherSettings::IsBrv());
    EXPECT_EQ(H::GetReportSpriteName(Theme::Christmas, M::Ogre, K::Normal), "ogre_monster")
        << "no theme in this product";
    product = ZOLT::GameSwitcher::Game::Emberfall;
    EXPECT_EQ(H::GetReportSpriteName(Theme::Christmas, M::Ogre, K::Normal), "christmas_ogre_monster");
    // In the super kingdom the picture depends on the monster alone: Christmas leaves no trace in
    // "parrot_monster", whereas the normal kingdom gives "christmas_ogre_monster".
    EXPECT_EQ(H::GetReportSpriteName(Theme::Christmas, M::Ogre, K::Super), "parrot_monster");
    EXPECT_EQ(H::GetReportSpriteName(Theme::Generic, M::Wraith, K::Super), "heavy_coast_monster");
    EXPECT_EQ(H::GetReportSpriteName(Theme::Halloween, M::Dragon, K::Normal), "halloween_dragon_monster");
    // Puts the product back, as the singleton outlives this test and later ones read it too.
    product = before;
}

TEST(SpecialEventHandler, PlacementsAndAnimatorsWithoutAThemedGame) {
    EXPECT_EQ(H::GetOgreAnimation(true), "parrotAnimator");
    EXPECT_EQ(H::GetWraithAnimation(true), "heavyArtilleryAnimator");
    // The extra parentheses keep the commas inside the braces from being taken as separators
    // between the macro's arguments.
    EXPECT_EQ(H::GuardianPositionAndScale(), (H::Placement{70, 29, 1}));
}

}  // namespace
}  // namespace bluegray

namespace bluegray {
namespace {

using H = SpecialEventHandler;
using Theme = EventTheme;

// The map's definitions as the test sets them: level 3 is an ogre, level 9 a dragon of the super
// kingdom; the fort names are their terms.
struct FakeMapMonsters final : MapMonstersPort {
    // The level and the kingdom flag must both match. Any other pair gives None, which is how the
    // test gets a level without a monster.
    MonsterType MonsterTypeOfLevel(std::int32_t level, bool isSuperKingdom) const override {
        if (level == 3 && !isSuperKingdom) return MonsterType::Ogre;
        if (level == 9 && isSuperKingdom) return MonsterType::Dragon;
        return MonsterType::None;
    }
    // Joins its four arguments with dashes so that a test can read what the handler passed.
    // "Fort2-1-1--1" is type 2, level 1, theme 1 and type id -1, the second of the two dashes
    // being the minus sign.
    std::string FortName(std::int32_t type, std::int32_t level, EventTheme theme,
                         std::int32_t typeId) const override {
        return "Fort" + std::to_string(type) + "-" + std::to_string(level) + "-" +
               std::to_string(static_cast<int>(theme)) + "-" + std::to_string(typeId);
    }
};

TEST(SpecialEventHandler, MonsterAndFortNamesComeFromTheMapsDefinitions) {
    FakeMapMonsters map;
    // The fake is declared before the port that is given it, so it is destroyed after the port.
    testing::ScopedPort<MapMonstersPort> mapCalls{map};
    // Chinese has a name of its own here, unlike the generic monster name.
    EXPECT_EQ(H::GetMonsterNameByLevel(3, Theme::Chinese, false), "OgreChinese");
    EXPECT_EQ(H::GetMonsterNameByLevel(3, Theme::Generic, false), "Ogre");
    EXPECT_EQ(H::GetMonsterNameByLevel(9, Theme::Halloween, true), "SuperWonderDragon");
    EXPECT_EQ(H::GetMonsterNameByLevel(4, Theme::Halloween, false), "") << "a level without a monster";
    EXPECT_EQ(H::GetGenericMonster("DefeatMonsters", Theme::Halloween, false), "MonsterHalloween");
    // A rally event asks the map for fort type 2 and a fort event for type 1, both with level 1
    // and type id -1. DefeatMonsters takes the themed monster term instead.
    EXPECT_EQ(H::GetGenericMonster("RallyMonsters", Theme::Halloween, true), "Fort2-1-1--1");
    EXPECT_EQ(H::GetGenericMonster("DefeatFort", Theme::Generic, false), "Fort1-1-0--1");
    EXPECT_EQ(H::GetGenericMonster("Gather", Theme::Generic, false), "");
}

TEST(SpecialEventHandler, TheTokenReportNamesTheTokensItHas) {
    auto& texts = testing::TermTexts();
    texts["ShopEventCurrencyReceivedReportTitle"] =
        "+{AMOUNT_RARE} {CURRENCY_RARE} +{AMOUNT_COMMON} {CURRENCY_COMMON}";
    texts["ShopEventCurrencyReceivedReportSubtitleDefeatMonsterDynamic"] = "{CURRENCY_COMMON} from {MONSTER}";
    texts["ShopEventCurrencyReceivedReportSubtitleGatherHalloween"] = "{CURRENCY_COMMON} from gathering";
    JsonObject common{{"type", "Common"}, {"event", "Halloween"}};
    JsonObject rare{{"type", "Rare"}, {"event", "Halloween"}, {"tokenRarity", "Rare"}};
    const H::TokenAmount commonToken{std::make_shared<ItemToken>(JsonNode(common)), 1200};
    const H::TokenAmount rareToken{std::make_shared<ItemToken>(JsonNode(rare)), 3};
    // The titles are read from the items, so the expected texts follow however a token is named.
    const std::string commonTitle = commonToken.item->GetTitle();
    const std::string rareTitle = rareToken.item->GetTitle();

    EXPECT_EQ(H::GetShopEventReportTitle(commonToken, rareToken),
              "+3 " + rareTitle + " +" + Utils::FormatNumber(std::uint64_t{1200}) + " " + commonTitle);
    // The empty replacements would leave "+3 ... + " with a blank at the end; that blank is
    // trimmed, while the template's own plus sign stays.
    EXPECT_EQ(H::GetShopEventReportTitle(std::nullopt, rareToken), "+3 " + rareTitle + " +")
        << "no placeholder of the missing common token stays";
    // With no tokens at all the title is empty, not the template's leftover plus signs.
    EXPECT_EQ(H::GetShopEventReportTitle(std::nullopt, std::nullopt), "");
    // The shipped term's shape: a missing rare token leaves no run of blanks before "received".
    texts["ShopEventCurrencyReceivedReportTitle"] =
        "{AMOUNT_COMMON} {CURRENCY_COMMON} {AMOUNT_RARE} {CURRENCY_RARE} received";
    EXPECT_EQ(H::GetShopEventReportTitle(commonToken, std::nullopt),
              Utils::FormatNumber(std::uint64_t{1200}) + " " + commonTitle + " received");
    // Here the gap is at the front: the two emptied common placeholders leave two leading blanks,
    // which must go as well.
    EXPECT_EQ(H::GetShopEventReportTitle(std::nullopt, rareToken), "3 " + rareTitle + " received");

    // This type has a subtitle term of its own, without a theme suffix. The test gives it no text,
    // so it reads as its key.
    EXPECT_EQ(H::GetShopEventReportSubtitle("ReinforceWonder", Theme::Halloween, "Candy", false),
              "ShopEventCurrencyReceivedReportSubtitleHoldSW");
    EXPECT_EQ(H::GetShopEventReportSubtitle("Gather", Theme::Halloween, "Candy", false),
              "Candy from gathering");
    // Gather used the key ending in the theme, while a monster event uses the "Dynamic" key and
    // brings the theme in through the name that fills {MONSTER}.
    EXPECT_EQ(H::GetShopEventReportSubtitle("DefeatMonster", Theme::Halloween, "Candy", false),
              "Candy from MonsterHalloween");
    // The templates sit in a static map and would stand in for the keys in later tests.
    texts.clear();

    // The downcast is unchecked; it holds because the item was made as an ItemToken above.
    EXPECT_EQ(H::GetTokenSpriteName(*static_cast<const ItemToken*>(rareToken.item.get())),
              rareToken.item->GetIconSpriteName());
    EXPECT_EQ(H::GetTokenLocalization(*static_cast<const ItemToken*>(rareToken.item.get()), "Title"),
              rareTitle);
}

}  // namespace
}  // namespace bluegray

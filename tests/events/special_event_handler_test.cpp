// The theme's dressing: term keys with and without the theme suffix, sprite and decoration names
// from the declared theme names, and the report picture by product.
#include <gtest/gtest.h>

#include "events/special_event_handler.hpp"
#include "items/model/base_item.hpp"
#include "model/config/game_switcher_settings.hpp"
#include "term_keys_environment.hpp"

namespace bluegray {
namespace {

using H = SpecialEventHandler;
using T = EventTheme;

TEST(SpecialEventHandler, TermsTakeTheThemeSuffixExceptForGeneric) {
    auto& missing = testing::UntranslatedTerms();
    missing = {"MonsterHalloween"};
    EXPECT_EQ(H::GetTermTranslation("Monster", T::Halloween), "") << "a missing term";
    EXPECT_EQ(H::GetTermTranslation("Monster", T::Generic), "Monster");
    missing.clear();
    EXPECT_EQ(H::GetTermTranslation("Report", "DefeatMonster", T::stPatrick), "ReportDefeatMonsterstPatrick");
    EXPECT_EQ(H::GetDynamicTermTranslation("Report", "Gather", T::Generic), "ReportGatherDynamic");
    EXPECT_EQ(H::GetMonsterTermTranslation("Monster", T::Chinese, false), "Monster");
    EXPECT_EQ(H::GetMonsterNameByType(H::MonsterType::Ogre, T::Chinese, false), "OgreChinese");
    EXPECT_EQ(H::GetMonsterNameByType(H::MonsterType::Ogre, T::Chinese, true), "SuperWonderOgre");
    EXPECT_EQ(H::GetMonsterName(T::easter, true), "SuperWonderMonster");
    EXPECT_EQ(H::GetReplacementKeyMonster("eventRallyMonsters"), "{MONSTER_FORT}");
    EXPECT_EQ(H::GetReplacementKeyMonster("DefeatMonsters"), "{MONSTER}");
    EXPECT_EQ(H::GetReplacementKeyMonster("Gather"), "");
}

TEST(SpecialEventHandler, NamesAreBuiltFromTheDeclaredThemeNames) {
    struct Case {
        T theme;
        const char* decoration;
        const char* background;
        const char* shop;
        bool decorated;
    };
    const Case cases[] = {
        {T::Veldtrek, "veldtrek-decoration", "veldtrek-background", "shop_veldtrek", false},
        {T::easter, "spring-easter-decoration", "spring-easter-background", "shop_easter", true},
        {T::gettysburg, "fourthofjuly-decoration", "gettysburg-background", "shop_gettysburg", true},
        {T::ThanksGiving, "thanksgiving-decoration", "blackfriday-background", "shop_thanksgiving", false},
        {T::stPatrick, "stpatrick-decoration", "stpatrick-background", "shop_stpatrick", true},
        {T::Generic, "generic-decoration", "generic-background", "shop", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(H::GetDecoration(c.theme), c.decoration);
        EXPECT_EQ(H::GetShopBackground(c.theme), c.background);
        EXPECT_EQ(H::GetEventShopTypeName(c.theme), c.shop);
        EXPECT_EQ(H::CanShowDecorations(c.theme), c.decorated) << c.decoration;
    }
    EXPECT_EQ(H::GetWideDecoration(T::Spring), "spring-easter-decoration-wide");
}

TEST(SpecialEventHandler, TokenSpritesKeepTheGrindThemeEvenWhenGeneric) {
    EXPECT_EQ(H::GetTokenSpriteName(TokenType::Grind, T::Generic, "749"),
              "grind_event_currency_grind_generic");
    EXPECT_EQ(H::GetTokenSpriteName(TokenType::Shop, T::Generic, "12"), "shop_event_currency_shop");
    EXPECT_EQ(H::GetTokenSpriteName(TokenType::Rare, T::Christmas, "12"),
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
    auto& product = GameSwitcherSettings::Instance().ActiveGame;
    const auto before = product;
    product = ZOLT::GameSwitcher::Game::Ironhollow;
    ASSERT_TRUE(GameSwitcherSettings::IsBrv());
    EXPECT_EQ(H::GetReportSpriteName(T::Christmas, M::Ogre, K::Normal), "ogre_monster")
        << "no theme in this product";
    product = ZOLT::GameSwitcher::Game::Emberfall;
    EXPECT_EQ(H::GetReportSpriteName(T::Christmas, M::Ogre, K::Normal), "christmas_ogre_monster");
    EXPECT_EQ(H::GetReportSpriteName(T::Christmas, M::Ogre, K::Super), "parrot_monster");
    EXPECT_EQ(H::GetReportSpriteName(T::Generic, M::Wraith, K::Super), "heavy_coast_monster");
    EXPECT_EQ(H::GetReportSpriteName(T::Halloween, M::Dragon, K::Normal), "halloween_dragon_monster");
    product = before;
}

TEST(SpecialEventHandler, PlacementsAndAnimatorsWithoutAThemedGame) {
    EXPECT_EQ(H::GetOgreAnimation(true), "parrotAnimator");
    EXPECT_EQ(H::GetWraithAnimation(true), "heavyArtilleryAnimator");
    EXPECT_EQ(H::GuardianPositionAndScale(), (H::Placement{70, 29, 1}));
}

}  // namespace
}  // namespace bluegray

// The bonus type tables: names, icons, categories, the mayor, defender and global-buff lists.
#include <gtest/gtest.h>

#include "model/items/bonuses.hpp"
#include "model/state/texts.hpp"

namespace bluegray {
namespace {

using B = Bonuses;

// Type numbers have gaps: 88 and 89 are not types while 91 is, so a range check cannot replace
// IsType. The count of 90 fits the numbers 0 to 91 without those two. Numbers that are no type,
// such as 88 and -1, give an empty name instead of failing.
TEST(BonusTypesTest, NinetyTypesWithTheirNames) {
    EXPECT_EQ(B::AllTypes().size(), 90u);
    EXPECT_FALSE(B::IsType(88));
    EXPECT_FALSE(B::IsType(89));
    EXPECT_TRUE(B::IsType(91));
    const struct {
        std::int32_t type;
        const char* name;
    } rows[] = {
        {0, ""},
        {1, "ResearchTrainingSpeed"},
        {13, "HeroSkillTroopAttack"},
        {56, "FeatureUnavailable"},
        {70, ""},
        {71, "HeroSkillTroopAttack"},  // the monument types reuse their plain types' terms
        {86, "HeroSkillAllResources"},
        {87, ""},
        {88, ""},
        {90, "BonusWonderMarchSpeed"},
        {92, ""},
        {-1, ""},
    };
    for (const auto& row : rows) EXPECT_EQ(B::GetBonusLocalizedName(row.type), row.name) << row.type;
}

TEST(BonusTypesTest, AfterALanguageSwitchTheNamesAreRebuilt) {
    texts::SetTermLookup([](std::string_view key, bool) { return "fr:" + std::string(key); });
    // Names are kept once built, so replacing the lookup alone would leave the old language in
    // place until this call.
    B::RefreshBonusesNames();
    EXPECT_EQ(B::GetBonusLocalizedName(13), "fr:HeroSkillTroopAttack");
    EXPECT_EQ(B::GetBonusLocalizedName(71), "fr:HeroSkillTroopAttack");
    // A type without a term stays empty. Had the empty key gone through the lookup, the result
    // would be "fr:".
    EXPECT_EQ(B::GetBonusLocalizedName(70), "");
    // The lookup is shared by the whole process, so the plain one is put back and the names are
    // rebuilt for the tests that follow.
    texts::SetTermLookup([](std::string_view key, bool) { return std::string(key); });
    B::RefreshBonusesNames();
    EXPECT_EQ(B::GetBonusLocalizedName(13), "HeroSkillTroopAttack");
}

TEST(BonusTypesTest, IconsByTypeAndBySprite) {
    EXPECT_EQ(B::bonusImageDetails().size(), 62u);
    const auto special = B::GetBonusImageDetails(28);
    ASSERT_TRUE(special);
    EXPECT_EQ(special->Atlas, B::Atlas::GameItems);
    // Type 28 has a record with an empty image name, which differs from type 50 below, where there
    // is no record at all. Callers have to tell the two apart.
    EXPECT_EQ(special->ImageName, "");
    EXPECT_EQ(B::GetBonusImageDetails(15)->ImageName, "troopDefenseBooster_special");
    EXPECT_EQ(B::GetBonusImageDetails(73)->ImageName, "troopDefenseBooster_special");
    EXPECT_EQ(B::GetBonusImageDetails(8)->Atlas, B::Atlas::ResearchAtlas);
    EXPECT_FALSE(B::GetBonusImageDetails(50));
    EXPECT_FALSE(B::GetBonusImageDetails(87));
    EXPECT_FALSE(B::GetBonusImageDetails(-1));
    const auto flat = B::GetBonusFlatImageDetails(38);
    ASSERT_TRUE(flat);
    EXPECT_EQ(flat->ImageName, "misc-talents-cavalry-health");
    EXPECT_EQ(flat->Atlas, B::Atlas::None);
    // The flat icons form a separate table: 13 has an ordinary icon but no flat one.
    EXPECT_FALSE(B::GetBonusFlatImageDetails(13));

    // A sprite shared by two records resolves to the lower type.
    const struct {
        const char* sprite;
        std::int32_t type;
    } sprites[] = {
        {"troopAttackBooster", 13},
        {"troopHealthBooster", 14},
        {"troopDefenseBooster_special", 15},
        {"infantryHealth", 37},
        {"cavalryHealth", 38},
        {"rangedHealth", 39},
        {"marchSizeBooster", 27},
        {"suppliesActiveTime", 43},
        {"troopLoad", 8},
        {"gatheringSpeedBooster", 10},
        {"monsterMarchSpeed", 31},
        {"resourceProduction", 35},
        {"", 0},
    };
    // Types 15 and 73 share troopDefenseBooster_special, and the search gives 15. The empty sprite
    // belongs to 28 as well, yet resolves to 0.
    for (const auto& row : sprites) {
        const auto record = B::GetBonusImageDetailsBySprite(row.sprite);
        // Stops the test on a missing record, since the next line dereferences it.
        ASSERT_TRUE(record) << row.sprite;
        EXPECT_EQ(record->BonusId, row.type) << row.sprite;
    }
    // The search is case-sensitive: the same name with a small first letter finds type 13.
    EXPECT_FALSE(B::GetBonusImageDetailsBySprite("TroopAttackBooster"));
}

TEST(BonusTypesTest, CategoriesListsAndValueSlots) {
    const auto& military = B::Categories().at(B::CategoryTypes::TroopsMilitary);
    EXPECT_EQ(military.size(), 30u);
    EXPECT_EQ(military.front(), 27);
    // Compared as a vector because the order counts too: 3, 2, 1 is not sorted by number.
    EXPECT_EQ(B::Categories().at(B::CategoryTypes::EconomySpeed),
              (std::vector<std::int32_t>{3, 2, 1, 64, 55, 62, 67, 68}));
    EXPECT_EQ(B::Categories().at(B::CategoryTypes::Lord), (std::vector<std::int32_t>{42, 43}));
    // The buff list shows 44 to 46, but the value table has no slot for them.
    EXPECT_NE(std::find(military.begin(), military.end(), 44), military.end());
    for (std::int32_t type : {44, 45, 46, 88, 92}) EXPECT_FALSE(B::HasValueSlot(type)) << type;
    // 43 and 47 are the neighbours of the gap from 44 to 46, so these checks pin both of its
    // edges.
    for (std::int32_t type : {0, 43, 47, 87, 91}) EXPECT_TRUE(B::HasValueSlot(type)) << type;
    EXPECT_TRUE(B::isMayorBonus(28));
    EXPECT_FALSE(B::isMayorBonus(13));
    EXPECT_TRUE(B::isDefenderBonus(46));
    EXPECT_TRUE(B::isGlobalBuff(62));
    EXPECT_FALSE(B::isGlobalBuff(10));
    EXPECT_EQ(B::GetBonusType(9), B::Type::MarchSpeed);
}

}  // namespace
}  // namespace bluegray

// The research type tables: the key look-up with its two passes, the categories and the texts
// each type is shown and keyed by.
#include "military/research/research_types.hpp"

#include <gtest/gtest.h>

namespace bluegray::military {
namespace {

using Type = ResearchTypes::Type;
using Category = ResearchTypes::Category;

// A type can be found by two different keys: "Scout" is the name part of type 10 and "scouting"
// its string id. The whole name with its category prefix, as in "Economy_Construction", is not a
// key. Keys must match in full, since "troopAttack" and "troopAttack2" are different types, and an
// empty or unknown key gives 0.
TEST(ResearchTypesTest, KeysMatchNamePartsFirstThenStringIdsIgnoringCase) {
    const struct {
        const char* key;
        std::int32_t type;
    } cases[] = {
        {"Construction", 1},
        {"constructionSpeed", 1},
        {"CONSTRUCTIONSPEED", 1},
        {"marchSlot", 38},
        {"troopAttack", 37},
        {"troopAttack2", 49},
        {"scouting", 10},
        {"Scout", 10},
        {"gatheringSpeed", 8},
        {"Gathering", 8},
        {"siegeTier5", 70},
        {"", 0},
        {"None", 0},
        {"nothing", 0},
        {"Economy_Construction", 0},
    };
    for (const auto& c : cases) {
        // Cast to a number so that the enum can be compared with the table and a failure prints
        // the type's value.
        EXPECT_EQ(static_cast<std::int32_t>(ResearchTypes::GetResearchType(c.key)), c.type) << c.key;
    }
}

// The rows sit on both sides of each border. Military covers 10 to 33 and comes back at 61 to 70,
// after Supply, so a category cannot be found by comparing the type with one rising list of
// limits: 60 is Supply and 61 is Military again. Numbers outside the table, such as 71 and -1,
// give None.
TEST(ResearchTypesTest, CategoriesAreNotContiguous) {
    const struct {
        std::int32_t type;
        Category category;
    } cases[] = {
        {0, Category::None},      {1, Category::Economy}, {9, Category::Economy},   {10, Category::Military},
        {33, Category::Military}, {34, Category::Combat}, {46, Category::Combat},   {47, Category::Supply},
        {55, Category::Supply},   {60, Category::Supply}, {61, Category::Military}, {70, Category::Military},
        {71, Category::None},     {-1, Category::None},
    };
    for (const auto& c : cases) EXPECT_EQ(ResearchTypes::GetCategory(c.type), c.category) << c.type;
}

TEST(ResearchTypesTest, StringIdsIconsAndTerms) {
    // The rows favour types whose texts cannot be worked out from one another. Type 2 is
    // stoneProduction with a cotton icon, type 49 is troopAttack2 but shows the terms without the
    // 2, while type 60 keeps it, and type 55 uses a HeroSkill term whose details end in Tooltip.
    // Types 47, 52 and 59 share one icon, so an icon does not identify a type.
    const struct {
        std::int32_t type;
        const char* stringId;
        const char* icon;
        const char* name;
        const char* details;
    } cases[] = {
        {1, "constructionSpeed", "research_construction_speed", "ResearchConstruction",
         "ResearchConstructionDetails"},
        {2, "stoneProduction", "research_cotton_production", "ResearchStoneProduction",
         "ResearchStoneProductionDetails"},
        {10, "scouting", "research_military_scouting", "ResearchScouting", "ResearchScoutingDetails"},
        {13, "rangedAttack", "research_field_artillery_attack", "ResearchRangedAttack",
         "ResearchRangedAttackDetails"},
        {19, "longbowmen", "research_unlock_field_artillery_t2", "ResearchLongbowmen",
         "ResearchLongbowmenDetails"},
        {33, "trebuchet", "research_unlock_siege_t4", "ResearchTrebuchet", "ResearchTrebuchetDetails"},
        {40, "equipmentSkillPreset", "research_commander_preset", "ResearchEquipmentSkillPreset",
         "ResearchEquipmentSkillPresetDetails"},
        {42, "troopDefenseDebuff", "research_enemy_defense_debuff", "ResearchTroopDefenseDebuff",
         "ResearchTroopDefenseDebuffDetails"},
        {47, "unlockSupplySlot", "research_equipment_slot", "ResearchSuppliesSlot1",
         "ResearchSuppliesSlot1Details"},
        {49, "troopAttack2", "research_troop_attack", "ResearchTroopAttack", "ResearchTroopAttackDetails"},
        {52, "equipmentSlot2", "research_equipment_slot", "ResearchEquipmentSlot2",
         "ResearchEquipmentSlot2Details"},
        {55, "rallyMarchSpeedDebuff2", "research_rally_march_speed_debuff", "HeroSkillRallyMarchSpeedDebuff",
         "HeroSkillRallyMarchSpeedDebuffTooltip"},
        {56, "troopAttackDebuff2", "research_enemy_attack_debuff", "ResearchTroopAttackDebuff",
         "ResearchTroopAttackDebuffDetails"},
        {59, "unlockSupplySlot2", "research_equipment_slot", "ResearchSuppliesSlot2",
         "ResearchSuppliesSlot2Details"},
        {60, "suppliesActiveTime2", "research_supply_active_time", "ResearchSuppliesActiveTime2",
         "ResearchSuppliesActiveTime2Details"},
        {62, "cavalryHealthDebuff", "research_cavalry_health_debuff", "ResearchCavalryHealthDebuff",
         "ResearchCavalryHealthDebuffDetails"},
        {63, "cavalryTier5", "research_unlock_cavalry_t5", "ResearchCavalryTier5",
         "ResearchCavalryTier5Details"},
        {68, "rangedHealthDebuff", "research_field_artillery_health_debuff", "ResearchRangedHealthDebuff",
         "ResearchRangedHealthDebuffDetails"},
        {70, "siegeTier5", "research_unlock_siege_t5", "ResearchSiegeTier5", "ResearchSiegeTier5Details"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ResearchTypes::stringId(c.type), c.stringId) << c.type;
        EXPECT_EQ(ResearchTypes::Icons(c.type), c.icon) << c.type;
        EXPECT_EQ(ResearchTypes::names(c.type), c.name) << c.type;  // terms read as their keys here
        EXPECT_EQ(ResearchTypes::details(c.type), c.details) << c.type;
    }
    // Type 0, the first number past the end and a negative one: each must give an empty text
    // instead of reading outside the tables.
    for (std::int32_t type : {0, 71, -3}) {
        EXPECT_EQ(ResearchTypes::stringId(type), "");
        EXPECT_EQ(ResearchTypes::Icons(type), "");
        EXPECT_EQ(ResearchTypes::names(type), "");
    }
    // Every type has an icon and a string id.
    for (std::int32_t type = 1; type < ResearchTypes::Count; ++type) {
        // The loop begins at 1 because type 0 has empty texts, and runs up to Count, so a type
        // added to the enum without an icon or a string id fails here with its number, with no new
        // row needed.
        EXPECT_FALSE(ResearchTypes::Icons(type).empty()) << type;
        EXPECT_FALSE(ResearchTypes::stringId(type).empty()) << type;
    }
}

}  // namespace
}  // namespace bluegray::military

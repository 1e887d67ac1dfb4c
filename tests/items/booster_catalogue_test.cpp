// The booster catalogue's tables and the booster names the player data loader asks for.
#include <gtest/gtest.h>

#include "items/bonuses/booster_definitions.hpp"
#include "model/items/booster_catalogue.hpp"

namespace bluegray {
namespace {

// Checks chosen positions, since other code can depend on the order. Entries 14 and 15 are
// neighbours of different types, Troops and then Town.
TEST(BoosterCatalogueTest, TheCatalogueInItsOrder) {
    const auto& entries = BoosterCatalogue::BoosterItemsData();
    // Guards the indexing below, which goes up to 45. It asks for at least 46 because the table
    // can be changed at run time.
    ASSERT_GE(entries.size(), 46u);
    EXPECT_EQ(entries[0]->Name, "monumentTroopAttack");
    EXPECT_EQ(entries[16]->Kind, "kingdomPass");
    EXPECT_EQ(entries[16]->Name, "kingdomPassBooster");
    EXPECT_EQ(entries[36]->Kind, "antiScout");
    EXPECT_EQ(entries[36]->Name, "antiscoutBooster");
    EXPECT_EQ(entries[45]->Name, "allianceDonationsCapacity");
    EXPECT_EQ(entries[15]->Type, BoosterItemData::BoosterType::Town);
    EXPECT_EQ(entries[14]->Type, BoosterItemData::BoosterType::Troops);
    EXPECT_EQ(BoosterCatalogue::IndexOfName("troopAttackBooster"), 30);
    // Only a full name matches: the start of troopAttackBooster gives -1, not 30.
    EXPECT_EQ(BoosterCatalogue::IndexOfName("troopAttack"), -1);

    const auto& expertise = BoosterCatalogue::AllianceExpertiseBoosterItemsData();
    ASSERT_EQ(expertise.size(), 8u);
    EXPECT_EQ(expertise[0]->Name, "expertise_troop_attack");
    // The ids follow the positions: 45 at index 0 and 52 at index 7.
    EXPECT_EQ(expertise[0]->ExpertiseId, 45);
    EXPECT_EQ(expertise[7]->ExpertiseId, 52);
    EXPECT_EQ(expertise[7]->Type, BoosterItemData::BoosterType::Expertise);
}

TEST(BoosterCatalogueTest, TheSmallTables) {
    // Types 71 to 86 are the range's ends, 86 - 71 + 1 = 16, which is the size of
    // MonumentBoosters. Type 87 lies just past it and gives nothing.
    EXPECT_EQ(BoosterCatalogue::MonumentBoosterOf(71), std::optional<std::string>("monumentTroopAttack"));
    EXPECT_EQ(BoosterCatalogue::MonumentBoosterOf(86),
              std::optional<std::string>("monumentResourceProduction"));
    EXPECT_EQ(BoosterCatalogue::MonumentBoosterOf(87), std::nullopt);
    EXPECT_EQ(BoosterCatalogue::MonumentBoosters().size(), 16u);
    EXPECT_EQ(BoosterCatalogue::DailyTaskSprite("monster"), "rankings monsters killed");
    EXPECT_EQ(BoosterCatalogue::DailyTaskSprite("vipChest"), "GenericShopLootChestRareItem");
    // A task without a sprite gives an empty string.
    EXPECT_EQ(BoosterCatalogue::DailyTaskSprite("gold"), "");
    EXPECT_EQ(BoosterCatalogue::AvailableDailyTasks().size(), 29u);
    EXPECT_EQ(BoosterCatalogue::BoostsInVipShop().size(), 4u);
    EXPECT_EQ(BoosterCatalogue::TemporaryBoosts().size(), 8u);
    EXPECT_TRUE(BoosterCatalogue::BoostsInActiveStorePacks().empty());
    EXPECT_TRUE(BoosterCatalogue::PromoPacksWithTempBoosts().empty());
}

TEST(BoosterCatalogueTest, TheServersBoostKindNamesItsBooster) {
    const BoosterDefinitions definitions;
    // Kinds match exactly as spelled here: castelSkin finds the booster castleSkin, while the
    // booster's own name finds nothing.
    EXPECT_EQ(definitions.BoosterDefinitionName("castelSkin"), std::optional<std::string>("castleSkin"));
    EXPECT_EQ(definitions.BoosterDefinitionName("castleSkin"), std::nullopt);
    EXPECT_EQ(definitions.BoosterDefinitionName("warFrenzy"), std::optional<std::string>("warFrenzyBooster"));
    EXPECT_EQ(definitions.BoosterDefinitionName("troopAttackBooster"), std::nullopt);
}

}  // namespace
}  // namespace bluegray

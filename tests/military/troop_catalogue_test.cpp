// The troop catalogue: reading the configuration's troops, what the player's research unlocks, the
// type tables and names, and the counts of the model's troop objects.
#include "military/troops/troop_catalogue.hpp"
#include "military/troops/troop.hpp"
#include "military/troops/troop_counts.hpp"
#include "military/troops/troop_types.hpp"

#include <gtest/gtest.h>

#include "foundation/engine/ports.hpp"
#include "military/ports/military_marches_port.hpp"
#include "model/state/game.hpp"

namespace bluegray::military {
namespace {

JsonNode CatalogueJson(const char* text) {
    return boost::json::parse(text);
}

// Troops ask the shared Game instance what has been researched, so each test starts with every
// research at level 0 and has to leave both that instance and the catalogue empty for the next.
class TroopCatalogueTest : public ::testing::Test {
  protected:
    TroopCatalogueTest() {
        // Fresh objects for every slot: Researched writes through these pointers and would crash
        // on a null one.
        for (auto& research : Game::Instance().m_Researches) research = std::make_shared<Research>(0, 0);
    }
    ~TroopCatalogueTest() override {
        TroopCatalogue::Publish({});
        Game::Instance().ResetGameData();
    }
    // Only raises levels: what an earlier call in the same test researched stays researched.
    void Researched(std::initializer_list<int> types) {
        for (int type : types) Game::Instance().m_Researches[static_cast<std::size_t>(type)]->level = 1;
    }
};

TEST_F(TroopCatalogueTest, ATroopIsReadFromItsConfigurationObject) {
    const Troop troop(
        CatalogueJson(R"({"type": 3, "tier": 2, "attack": 40, "defense": 30, "health": "55", "speed": 9,
        "upkeep": 4, "power": 12, "load": 20, "realSpeed": 1.5,
        "trainRequirements": {"resources": {"food": 100, "wood": 50}, "time": 30},
        "healRequirements": {"resources": {"food": 10}, "time": 2.5}, "liberateRequirements": {"liberationPass": 3}})"));
    EXPECT_EQ(troop.Type, 3u);
    EXPECT_EQ(troop.Tier, 2u);
    EXPECT_EQ(troop.Health, 55u);
    EXPECT_FLOAT_EQ(troop.RealSpeed, 1.5f);
    EXPECT_EQ(troop.Name(), std::optional<std::string>("CavalryTroopsTier2"));
    EXPECT_EQ(troop.TypeName(), std::optional<std::string>("CavalryTroops"));
    EXPECT_EQ(troop.TimeNeededToTrain, 30u);
    EXPECT_DOUBLE_EQ(troop.TimeNeededToHeal, 2.5);
    EXPECT_EQ(troop.LiberateCost, 3u);
    // Reading the configuration does not fill this map; it stays empty until
    // CalculateTrainResources runs.
    EXPECT_TRUE(troop.ResourcesForTrain.empty());
    ASSERT_TRUE(troop.ResourcesNeededToHeal.has_value());
    // Food is resource 4 and wood is 2. A resource the configuration leaves out costs 0, and so
    // does number 6, which CalculateTrainResources does not list below.
    const struct {
        std::int32_t resource;
        std::uint32_t train, heal;
    } costs[] = {{4, 100, 10}, {2, 50, 0}, {3, 0, 0}, {1, 0, 0}, {5, 0, 0}, {6, 0, 0}};
    for (const auto& c : costs) {
        EXPECT_EQ(troop.ResourcesNeededToTrain->Of(c.resource), c.train) << c.resource;
        EXPECT_EQ(troop.ResourcesNeededToHeal->Of(c.resource), c.heal) << c.resource;
    }
    // Worked on a copy because the call writes into the troop and troop is const. The map gets all
    // of the resources 1 to 5, with zeros for those that cost nothing.
    Troop copy = troop;
    copy.CalculateTrainResources();
    EXPECT_EQ(copy.ResourcesForTrain,
              (std::map<std::int32_t, std::uint32_t>{{4, 100}, {2, 50}, {3, 0}, {1, 0}, {5, 0}}));

    // Two kinds of missing cost: resources given in the wrong shape are present and all zero,
    // while a healRequirements without any resources leaves the optional empty.
    const Troop oddCosts(CatalogueJson(
        R"({"type": 1, "tier": 1, "trainRequirements": {"resources": [5]}, "healRequirements": {"time": 1}})"));
    ASSERT_TRUE(oddCosts.ResourcesNeededToTrain.has_value()) << "costs of another shape cost nothing";
    EXPECT_EQ(oddCosts.ResourcesNeededToTrain->Of(4), 0u);
    EXPECT_FALSE(oddCosts.ResourcesNeededToHeal.has_value());

    Troop unknown(CatalogueJson(R"({"type": 5, "tier": 1})"));
    EXPECT_EQ(unknown.Name(), std::nullopt);
    EXPECT_EQ(unknown.TypeName(), std::nullopt);
    // Tier 1 needs no research, and the type is not checked, so even a troop without a name can be
    // trained.
    EXPECT_TRUE(unknown.CanTrain());
    unknown.CalculateTrainResources();
    EXPECT_TRUE(unknown.ResourcesForTrain.empty()) << "no training costs: nothing to fill";
}

TEST_F(TroopCatalogueTest, TheConfigurationReplacesTheCatalogueInOrder) {
    TroopCatalogue::LoadDataFromConfig(
        CatalogueJson(R"({"troops": [{"type": 2, "tier": 1}, {"type": 1, "tier": 1},
        {"type": 1, "tier": 2}]})"));
    ASSERT_EQ(TroopCatalogue::troops().size(), 3u);
    // troops() keeps the order of the configuration, whereas OfTier sorts its result: types 2, 1
    // come back as 1, 2.
    EXPECT_EQ(TroopCatalogue::troops()[0]->Type, 2u);
    const auto tier1 = TroopCatalogue::OfTier(1);
    ASSERT_EQ(tier1.size(), 2u);
    EXPECT_EQ(tier1[0]->Type, 1u) << "sorted by type";
    // Find takes the tier first and the type second, the reverse of Troop's constructor; the troop
    // found here is type 1 of tier 2.
    EXPECT_EQ(TroopCatalogue::Find(2, 1), TroopCatalogue::troops()[2]);
    EXPECT_EQ(TroopCatalogue::Find(2, 2), nullptr);
    TroopCatalogue::LoadDataFromConfig(CatalogueJson(R"({"buildings": {}})"));
    EXPECT_EQ(TroopCatalogue::troops().size(), 3u) << "a document without troops keeps them";
    // Troops of another shape leave the catalogue as it was, unlike the research table, which such
    // a document empties.
    TroopCatalogue::LoadDataFromConfig(CatalogueJson(R"({"troops": {"1": {}}})"));
    EXPECT_EQ(TroopCatalogue::troops().size(), 3u);
}

TEST_F(TroopCatalogueTest, TheResearchThatUnlocksATier) {
    const struct {
        // Tiers 2 to 4 follow a step of 6, so tier 3 type 2 is 18 + 6 + 1 = 25, but tier 5 has no
        // such order and needs its own entries. The answer 0 covers both tier 1, which needs
        // nothing, and tiers or types that do not exist.
        int tier, type, research;
    } cases[] = {{1, 1, 0},  {2, 1, 18}, {2, 4, 21}, {3, 2, 25}, {4, 3, 32}, {4, 4, 33}, {5, 1, 66},
                 {5, 2, 69}, {5, 3, 63}, {5, 4, 70}, {6, 1, 0},  {2, 5, 0},  {2, 0, 0},  {0, 1, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(Troop::GetResearchTypeForTier(c.tier, c.type), c.research) << c.tier << "/" << c.type;
}

TEST_F(TroopCatalogueTest, TrainUpgradeAndTheHighestUpgradeTierFollowTheResearch) {
    Troop infantry1(1, 1, 0, 0, 0, 0, 0, 0, 0, 0);
    Troop infantry2(1, 2, 0, 0, 0, 0, 0, 0, 0, 0);
    Troop infantry5(1, 5, 0, 0, 0, 0, 0, 0, 0, 0);
    Troop tier6(1, 6, 0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_TRUE(infantry1.CanTrain());
    EXPECT_FALSE(infantry2.CanTrain());
    // Tier 6 has research 0 just like tier 1, so a 0 alone must not be taken as permission to
    // train.
    EXPECT_FALSE(tier6.CanTrain());
    EXPECT_EQ(infantry1.MaxLevelForUpgrade(), 1u);

    Researched({30});  // royal guard (infantry tier 4), not pikemen (tier 2)
    EXPECT_EQ(infantry1.MaxLevelForUpgrade(), 4u) << "gaps do not stop the scan";
    // CanUpgrade looks at the next tier only. Tier 2 is still locked, so it is false even though
    // the highest reachable tier is 4.
    EXPECT_FALSE(infantry1.CanUpgrade());
    EXPECT_EQ(infantry2.MaxLevelForUpgrade(), 4u);

    Researched({18, 66});
    EXPECT_TRUE(infantry1.CanUpgrade());
    EXPECT_TRUE(infantry2.CanTrain());
    EXPECT_TRUE(infantry5.CanTrain());
    EXPECT_FALSE(infantry5.CanUpgrade()) << "tier 5 is the last";
    // Tiers 2, 4 and 5 are now open and tier 3 is not; the scan still reaches 5.
    EXPECT_EQ(infantry1.MaxLevelForUpgrade(), 5u);
}

TEST_F(TroopCatalogueTest, TypeTablesAndNames) {
    EXPECT_EQ(TroopTypes::names(2), "RangedTroops");
    EXPECT_EQ(TroopTypes::icons(4), "icon_siege");
    EXPECT_EQ(TroopTypes::GetTroopType(3), "cavalry");
    EXPECT_EQ(TroopTypes::GetTroopType(5), "");
    EXPECT_EQ(TroopTypes::GetNameFromTierAndType(3, 2), "RangedTroopsTier3");
    EXPECT_EQ(TroopTypes::GetNameFromTierAndType(3, 0), "");
    EXPECT_EQ(TroopTypes::GetTierFromName("RangedTroopsTier3"), 3);
    EXPECT_EQ(TroopTypes::GetTierFromName("rangedtroopstier3"), 0) << "case matters";
    // The name has the right form, but tier 6 does not exist, so it reads as 0, the same answer as
    // for an unknown name.
    EXPECT_EQ(TroopTypes::GetTierFromName("SiegeTroopsTier6"), 0);
}

struct OutTroops : MilitaryMarchesPort {
    std::vector<JsonNode> troops;
    // Returns pointers into troops, which stay valid only while that vector is not changed.
    std::vector<const JsonNode*> MarchAndGatheringTroops() const override {
        std::vector<const JsonNode*> out;
        for (const auto& t : troops) out.push_back(&t);
        return out;
    }
};

TEST_F(TroopCatalogueTest, CountsOfTheModelsTroopObjects) {
    // The outer key is the tier and the inner one the type, so this holds 50 of type 1 and 120 of
    // type 3, both in tier 2. A count may be a string, and a missing tier or type counts as 0.
    const JsonNode counts = CatalogueJson(R"({"2": {"1": 50, "3": "120"}})");
    const struct {
        unsigned tier, type;
        int count;
    } cases[] = {{2, 1, 50}, {2, 3, 120}, {2, 2, 0}, {1, 1, 0}};
    for (const auto& c : cases) EXPECT_EQ(TroopCounts::GetTroopsFromJson(&counts, c.tier, c.type), c.count);
    EXPECT_EQ(TroopCounts::GetTroopsFromJson(nullptr, 2, 1), 0);

    Game game;
    game.MaxTroopsTierLevel = 2;
    game.UserTroopsJson = std::make_shared<JsonNode>(CatalogueJson(R"({"1": {"1": 10}})"));
    game.m_UserInjuredTroops = std::make_shared<JsonNode>(CatalogueJson(R"({"1": {"1": 5}})"));
    OutTroops out;
    out.troops = {CatalogueJson(R"({"1": {"1": 7}})"),
                  CatalogueJson(R"({"1": {"1": 3}, "2": {"4": 2147483647}})")};
    Ports::Provide<MilitaryMarchesPort>(out);
    const TroopCounts troops(game);
    // 10 at home, 5 injured and 7 + 3 out on the two marches make 25; with true only the 10 at
    // home are counted.
    EXPECT_EQ(troops.CalculateTotalTroops(1, 1, false), 25);
    EXPECT_EQ(troops.CalculateTotalTroops(1, 1, true), 10);
    EXPECT_EQ(troops.CalculateImprisonedTroops(1, 1), 0) << "no imprisoned troops yet";
    // A total beyond 32 bits does not wrap.
    game.UserTroopsJson =
        std::make_shared<JsonNode>(CatalogueJson(R"({"1": {"1": 10}, "2": {"4": 2147483647}})"));
    // The same TroopCounts sees the new UserTroopsJson, so it reads the game on each call. Home
    // and march together hold twice 2147483647, and the sum is held at that limit.
    EXPECT_EQ(troops.CalculateTotalTroops(2, 4, false), 2147483647) << "one count stops at its limit";
    // The grand total is wider than 32 bits and adds the already limited counts: 25 from tier 1
    // and 2147483647 from tier 2.
    EXPECT_EQ(troops.CalculateTotalTroops(false), 25 + 2147483647ll);
    // out is a local object, so it has to be withdrawn before the test returns. A failing ASSERT
    // above this line would leave early and skip it, which is why the checks are EXPECTs.
    Ports::Withdraw<MilitaryMarchesPort>(out);
}

}  // namespace
}  // namespace bluegray::military

// The march slots and the attack level limit: the ±10 levels around the player's castle (a refusal
// logged as the "AttackLimit" metric), the active march capacity from the castle, research and VIP
// (waiting for the castle), and the slots left, which can go below 0.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "city/ports/city_castle_port.hpp"
#include "city/ports/city_research_port.hpp"
#include "core/game/game_manager.hpp"
#include "marches/core/march_slots.hpp"
#include "model/config/config_tables.hpp"
#include "model/state/building.hpp"
#include "model/state/game.hpp"
#include "support/scene_fixture.hpp"
#include "support/scoped_port.hpp"
#include "ui/ports/analytics_port.hpp"

namespace bluegray {
namespace {

using testing::ScopedPort;

// Asks march_slots for limits and capacities while fakes stand in for the castle table, the
// research table and the analytics. Each test sets the state it needs in the Game singleton,
// mostly by placing a castle, and the functions read that state together with the fakes. The
// capacity routine also needs steps, because it waits for a castle. The last test needs neither
// scene nor Game: it fills the counts by hand and checks the arithmetic.
struct FakeCastleTable : CityCastlePort {
    std::map<std::int32_t, std::int32_t> capacity;  // by castle level
    std::int32_t ActiveMarchesCapacity(std::int32_t level) const override {
        const auto it = capacity.find(level);
        return it != capacity.end() ? it->second : 0;
    }
};

// Any type but 38 gives 0, so a lookup of the wrong research shows up as missing slots. A level
// without an entry also gives 0.
struct FakeResearchTable : CityResearchPort {
    std::map<std::int32_t, float> marchSlots;  // research 38's total benefits by level
    float GetTotalBenefits(std::int32_t type, std::int32_t level) const override {
        if (type != 38) return 0;
        const auto it = marchSlots.find(level);
        return it != marchSlots.end() ? it->second : 0;
    }
};

// Writes each refusal as one line of text, so a whole sequence can be compared at once. Other
// events are dropped, since the scene may log some of its own.
struct FakeAnalytics : AnalyticsPort {
    std::vector<std::string> events;
    void LogEvent(const std::string& name, const MetricParameters& parameters) override {
        if (name != "AttackLimit") return;
        std::string line = name;
        for (const auto& [key, value] : parameters) line += " " + key + "=" + value;
        events.push_back(line);
    }
};

// Type 1 is the castle. The tile is also the index into m_Buildings, so it must not be negative,
// and a second call for the same tile replaces the building there.
void PlaceCastle(std::int32_t tile, std::int32_t level) {
    auto castle = std::make_shared<Building>(1, tile);
    castle->Level(level);
    Game::Instance().m_Buildings[static_cast<std::size_t>(tile)] = castle;
}

class MarchSlotsTest : public testing::SceneTest {
  protected:
    MarchSlotsTest() {
        BuildScene();
        Connect();
        MakeController();
        Steps(3);  // past the controller's start, which resets the game data
    }
    // VIPLevels is static and outlives the fixture, so levels added by one test would count in the
    // next.
    ~MarchSlotsTest() override { Game::VIPLevels.clear(); }
    // Each fake is declared before the ScopedPort that refers to it, so it exists first and is
    // destroyed last. All of them are in place before the constructor's body builds the scene.
    FakeCastleTable castles;
    ScopedPort<CityCastlePort> castlePort{castles};
    FakeResearchTable research;
    ScopedPort<CityResearchPort> researchPort{research};
    FakeAnalytics analytics;
    ScopedPort<AnalyticsPort> analyticsPort{analytics};
};

TEST_F(MarchSlotsTest, AttackLevelLimitIsTenLevelsEitherWayAndARefusalIsLogged) {
    PlaceCastle(0, 15);
    // With a castle of level 15 the range is 5 to 25, both ends included: 4 and 26 are the first
    // refused. The march type changes nothing in the answer and is only passed on to the metric.
    struct Case {
        std::int32_t target;
        March::Type type;
        bool allowed;
    } cases[] = {
        {4, March::Type::Attack, false}, {5, March::Type::Attack, true},  {15, March::Type::Scout, true},
        {25, March::Type::Rally, true},  {26, March::Type::Rally, false}, {40, March::Type::Scout, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(march_slots::CanAttackTargetBasedOnLevelLimit(Game::Instance(), c.target, c.type),
                  c.allowed)
            << "target level " << c.target;
    }
    Steps(2);
    // Three of the six calls were refused, and only those are logged, in the order of the calls.
    EXPECT_EQ(analytics.events, (std::vector<std::string>{
                                    "AttackLimit userLevel=15 targetLevel=4 marchType=Attack",
                                    "AttackLimit userLevel=15 targetLevel=26 marchType=Rally",
                                    "AttackLimit userLevel=15 targetLevel=40 marchType=Scout",
                                }));
}

TEST_F(MarchSlotsTest, TheLevelLimitReadsTheFirstCastleInTileOrder) {
    // Without a castle the player's level is 0: only castles up to level 10.
    EXPECT_TRUE(march_slots::CanAttackTargetBasedOnLevelLimit(Game::Instance(), 10, March::Type::Attack));
    EXPECT_FALSE(march_slots::CanAttackTargetBasedOnLevelLimit(Game::Instance(), 11, March::Type::Attack));
    // The castle stands on tile 3 with nothing before it, so it has to be looked for beyond tile
    // 0. Level 30 then moves the lower end of the range to 20.
    PlaceCastle(3, 30);
    EXPECT_EQ(march_slots::CastleLevel(Game::Instance()), 30);
    EXPECT_TRUE(march_slots::CanAttackTargetBasedOnLevelLimit(Game::Instance(), 20, March::Type::Attack));
}

TEST_F(MarchSlotsTest, CapacityFromCastleResearchAndVip) {
    castles.capacity = {{8, 2}, {9, 3}};
    // These are totals, not steps: research level 2 adds 2 slots, not 1 + 2.
    research.marchSlots = {{1, 1}, {2, 2}};
    // Level 4 grants slots too but lies above the player's VIP level of 3. If it were counted, the
    // third row below would give 5 instead of 3.
    for (std::uint32_t level = 1; level <= 4; ++level) {
        Game::VIPLevels.insert_or_assign(VipLevel(boost::json::parse(level == 3   ? R"({"marchSlot": 1})"
                                                                     : level == 4 ? R"({"marchSlot": 2})"
                                                                                  : "{}"),
                                                  level));
    }
    Game& game = Game::Instance();
    game.VipState = std::make_shared<VIPState>();
    game.VipState->Level = 3;
    // The capacity is a sum. In the last row castle 9 gives 3, research level 1 gives 1 and the
    // active VIP gives 1, together 5.
    struct Case {
        std::int32_t castle;
        std::uint8_t researchLevel;
        bool vipActive;
        std::int32_t capacity;
    } cases[] = {
        {8, 0, false, 2},                    // the castle's table alone
        {9, 0, false, 3}, {8, 2, false, 4},  // research level 2's total
        {8, 0, true, 3},                     // VIP levels 1 to 3: only 3 has a slot
        {9, 1, true, 5},
    };
    for (const auto& c : cases) {
        PlaceCastle(0, c.castle);
        game.m_Researches[38] = std::make_shared<Research>(c.researchLevel, 10);
        // The VIP level stays 3 throughout; while the VIP is not active, its slots add nothing.
        game.VipState->IsActive = c.vipActive;
        EXPECT_EQ(march_slots::ComputeMarchesCapacity(game), c.capacity) << "castle " << c.castle;
    }
}

TEST_F(MarchSlotsTest, TheCapacityRoutineWaitsForTheCastle) {
    castles.capacity = {{8, 2}};
    Game& game = Game::Instance();
    // 7 is a value that the castle table here cannot give, so finding it later proves that nothing
    // was written, not even a 0 for the missing castle.
    game.m_ActiveMarchesCapacity = 7;
    march_slots::UpdateMarchesCapacity(game);
    Steps(3);
    EXPECT_EQ(game.m_ActiveMarchesCapacity, 7);  // no castle yet: unchanged
    PlaceCastle(0, 8);
    Steps(2);
    // The routine is not called again: the one started before the castle existed has gone on
    // waiting and now reads its level.
    EXPECT_EQ(game.m_ActiveMarchesCapacity, 2);
}

TEST(MarchSlotCounts, SlotsLeftCanGoBelowZero) {
    using C = march_slots::SlotCounts;
    // Fields left out keep their defaults. Active is the sum of marches, gatherings,
    // reinforcements and offensive rallies. Left is capacity minus active, but no more than the
    // available commanders: 3 - 0 with one commander gives 1, and 3 - 5 gives -2, which is not
    // raised to 0. With several heroes enabled the capacity is itself cut to the unlocked
    // commanders, here from 4 to 2.
    struct Case {
        const char* what;
        C counts;
        std::int32_t active, capacity, left;
    } cases[] = {
        // capacity 3, two marches (a RallyJoin is not counted), a gathering, two idle commanders
        {"full",
         {.marchesWithoutRally = 2, .gatherings = 1, .capacity = 3, .availableCommanders = 2},
         3,
         3,
         0},
        {"free", {.marchesWithoutRally = 1, .capacity = 3, .availableCommanders = 2}, 1, 3, 2},
        {"the commanders bound it",
         {.marchesWithoutRally = 0, .capacity = 3, .availableCommanders = 1},
         0,
         3,
         1},
        {"more out than the capacity",
         {.marchesWithoutRally = 3,
          .gatherings = 1,
          .reinforcementsSent = 1,
          .capacity = 3,
          .availableCommanders = 2},
         5,
         3,
         -2},
        {"several heroes: no more than the owned commanders",
         {.marchesWithoutRally = 1,
          .capacity = 4,
          .multipleHeroesEnabled = true,
          .unlockedCommanders = 2,
          .availableCommanders = 1},
         1,
         2,
         1},
        {"offensive rallies take a slot",
         {.offensiveRalliesInvolved = 2, .capacity = 2, .availableCommanders = 3},
         2,
         2,
         0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(march_slots::NrOfActiveMarches(c.counts), c.active) << c.what;
        EXPECT_EQ(march_slots::MyActiveMarchesCapacity(c.counts), c.capacity) << c.what;
        EXPECT_EQ(march_slots::NrOfAvailableMarchesLeft(c.counts), c.left) << c.what;
    }
}

}  // namespace
}  // namespace bluegray

// The bonus values and formulas: the server part and the value table, each source of a total, the
// applied formulas with their rounding (the worked examples as a table), the set bonus, the march
// kind bonus, a refused push, readers during a publish and the floor below -100 %.
#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <map>
#include <thread>

#include "foundation/engine/ports.hpp"
#include "model/items/bonuses.hpp"
#include "model/ports/commander_bonuses_port.hpp"
#include "model/ports/global_buffs_port.hpp"
#include "model/state/game.hpp"

namespace bluegray {
namespace {

using BonusType = Bonuses::Type;
using BonusSkill = CommanderBonusesPort::Skill;

// Malformed text makes boost::json::parse throw, so a typo in a test's literal ends that test
// instead of giving an empty table.
JsonNode BonusesJson(const std::string& text) {
    return boost::json::parse(text);
}
// Builds a table of the test's own without going through Refresh. A key that is no number makes
// the constructor throw BonusObjectError, where Refresh would answer false.
Bonuses BonusesTable(const std::string& text) {
    return Bonuses(BonusesJson(text));
}

// Commanders whose every source is a number the test sets.
class BonusesTestCommanders final : public CommanderBonusesPort {
  public:
    // The port is given this very object, so the bonuses read the maps below live: a test can
    // change a number between two expectations on the same table. The destructor withdraws the
    // same object, which keeps a finished test's commanders out of the next one.
    BonusesTestCommanders() { Ports::Provide<CommanderBonusesPort>(*this); }
    ~BonusesTestCommanders() override { Ports::Withdraw<CommanderBonusesPort>(*this); }

    const Commander* GetMayor() const override { return mayor; }
    const Commander* GetDefender() const override { return defender; }
    bool IsLordCaptured() const override { return lordCaptured; }
    float GetBonusEquivalentValue(const Commander* commander, std::int32_t type) const override {
        return Find(equivalent, commander, type);
    }
    // A pair the test did not set counts as 0, as in Find, so a test lists just the sources it
    // wants in the total.
    std::int32_t GetSkillGroupBonusValue(const Commander* commander, BonusSkill skill) const override {
        const auto found = groups.find({commander, skill});
        return found == groups.end() ? 0 : found->second;
    }
    float GetCommanderBonusValue(const Commander& commander, std::int32_t type) const override {
        return Find(own, &commander, type);
    }
    // The commander is ignored: whoever is asked about wears the same list, in the order the test
    // wrote it. That order matters to the set bonus.
    std::vector<std::int32_t> EquippedSetIds(const Commander&) const override { return worn; }
    // An unknown set gives nullopt, which is distinct from a set that is defined with no tiers.
    std::optional<std::vector<SetTier>> SetBonuses(std::int32_t setId) const override {
        const auto found = sets.find(setId);
        if (found == sets.end()) return std::nullopt;
        return found->second;
    }

    const Commander* mayor = nullptr;
    const Commander* defender = nullptr;
    bool lordCaptured = false;
    std::map<std::pair<const Commander*, std::int32_t>, float> equivalent;   // K; the lord is nullptr
    std::map<std::pair<const Commander*, std::int32_t>, float> own;          // C
    std::map<std::pair<const Commander*, BonusSkill>, std::int32_t> groups;  // KG
    std::vector<std::int32_t> worn;
    std::map<std::int32_t, std::vector<SetTier>> sets;

  private:
    static float Find(const std::map<std::pair<const Commander*, std::int32_t>, float>& table,
                      const Commander* c, std::int32_t type) {
        const auto found = table.find({c, type});
        return found == table.end() ? 0.0f : found->second;
    }
};

class BonusesTestBuffs final : public GlobalBuffsPort {
  public:
    BonusesTestBuffs() { Ports::Provide<GlobalBuffsPort>(*this); }
    ~BonusesTestBuffs() override { Ports::Withdraw<GlobalBuffsPort>(*this); }
    bool CanUseGlobalBuffs() const override { return usable; }
    std::vector<Buff> GlobalBuffs() const override { return buffs; }
    // Works as an accumulator: the running value comes in and goes out with the buff added. Names
    // other than MarchSpeed pass through unchanged, so a formula that asks under a different name
    // gets no buff here.
    float GetGlobalBuffsValue(std::string_view name, float current) const override {
        return name == "MarchSpeed" ? current + marchSpeed : current;
    }
    bool usable = true;
    std::vector<Buff> buffs;
    float marchSpeed = 0;
};

// Game is a process-wide singleton and its landmark map is static, so the fixture clears what it
// uses both before and after a test. The two port members are built before the constructor body
// and destroyed after the destructor body, so both ports are in place during the whole clean-up.
class BonusesTest : public ::testing::Test {
  protected:
    BonusesTest() {
        Game& game = Game::Instance();
        game.m_User = std::make_shared<User>();
        game.AllianceBonuses.clear();
        Game::LandmarkBonuses.clear();
    }
    ~BonusesTest() override {
        Game& game = Game::Instance();
        game.m_User = nullptr;
        game.AllianceBonuses.clear();
        Game::LandmarkBonuses.clear();
        // Drops whatever table a test pushed. The test that reads Current() before any push
        // depends on this when it runs after one that called Refresh.
        Bonuses::Publish(nullptr);
    }
    // Research values have no effect until the user has an alliance id, so both are set together.
    // Existing research of other types stays, because entries are assigned one by one.
    void JoinAlliance(std::map<std::int32_t, std::int32_t> research) {
        Game::Instance().m_User->AllianceId = 5;
        for (const auto& [type, value] : research) Game::Instance().AllianceBonuses[type] = value;
    }

    BonusesTestCommanders commanders;
    BonusesTestBuffs buffs;
    // Three commanders, which the bonuses only tell apart by address: the commanders subsystem's
    // type, which this binary does not link, stays incomplete, and nothing is read through them.
    alignas(std::max_align_t) std::byte seats[3][alignof(std::max_align_t)]{};
    // The cast goes through const void* because Commander is incomplete here, and static_cast
    // cannot go directly from std::byte* to an unrelated type. Each pointer is the start of its
    // own row of seats, so the three addresses differ and work as map keys.
    const Commander* mayor = static_cast<const Commander*>(static_cast<const void*>(seats[0]));
    const Commander* defender = static_cast<const Commander*>(static_cast<const void*>(seats[1]));
    const Commander* leader = static_cast<const Commander*>(static_cast<const void*>(seats[2]));
};

// Compares the two readings of one object. S(t) looks up the text of the key, V(t) comes from a
// table indexed by the parsed number. That is why "09" gives S(9) = 0 but V(9) = 5, and why type
// 44 has a server part of 10 and a table value of 0.
TEST_F(BonusesTest, TheServerPartAndTheValueTable) {
    const struct {
        const char* object;
        std::int32_t type;
        std::int32_t server;  // S(t)
        std::int32_t value;   // V(t)
    } rows[] = {
        {R"({"9": "12.5"})", 9, 12, 12},  // ties to even
        {R"({"9": "13.5"})", 9, 14, 14},
        {R"({"9": "-5"})", 9, 0, 0},  // a sign reads as 0
        {R"({"9": -5})", 9, 0, 0},
        {R"({"9": "1e2"})", 9, 0, 0},
        {R"({"9": 99999999999})", 9, 0, 0},  // beyond the range
        {R"({"9": {"a": 1}})", 9, 0, 0},
        {R"({"44": 10})", 44, 10, 0},  // no slot for 44
        {R"({"09": 5})", 9, 0, 5},     // the server part reads the exact key
        {R"({"88": 7})", 88, 7, 0},
        {R"({"-3": 7, "1": 2})", 1, 2, 2},
        {R"({})", 9, 0, 0},
    };
    for (const auto& row : rows) {
        // A value that cannot be read costs that entry its number but does not refuse the object;
        // it is a bad key that makes the constructor throw.
        const Bonuses table = BonusesTable(row.object);
        EXPECT_EQ(table.ServerValue(row.type), row.server) << row.object;
        EXPECT_EQ(table.BonusValue(row.type), row.value) << row.object;
    }
    // A default table and one built from {} both answer 0. They differ in bonusJson(), which is
    // empty here and returns the given object for a table built from JSON.
    const Bonuses empty;
    EXPECT_FALSE(empty.bonusJson());
    EXPECT_EQ(empty.ServerValue(9), 0);
    EXPECT_EQ(BonusesTable(R"({"1": 3})").bonusJson(), std::optional<JsonNode>(BonusesJson(R"({"1": 3})")));
}

// The numbers are chosen so that a missing or doubled source shows in the sum. The two values of
// 100 sit on types their commander does not contribute to, and would lift a total far above its
// expectation if they leaked in.
TEST_F(BonusesTest, APlayersTotalSumsEverySource) {
    commanders.mayor = mayor;
    commanders.defender = defender;
    commanders.equivalent[{mayor, 1}] = 2;
    commanders.own[{mayor, 1}] = 3;
    commanders.equivalent[{defender, 13}] = 4;
    commanders.own[{defender, 13}] = 5;
    commanders.own[{mayor, 13}] = 100;    // 13 is no mayor bonus
    commanders.own[{defender, 1}] = 100;  // 1 is no defender bonus
    commanders.equivalent[{nullptr, 1}] = 0.5f;
    commanders.equivalent[{nullptr, 13}] = 0.25f;
    const Bonuses table = BonusesTable(R"({"1": 10, "13": 20, "9": 1, "44": 10})");

    // The table's 10, plus the mayor's 2 and 3. The flag is false, so the lord's 0.5 stays out.
    EXPECT_FLOAT_EQ(table.GetBonusValue(BonusType::TroopTraining, false), 15);
    EXPECT_FLOAT_EQ(table.GetBonusValue(BonusType::TroopTraining, true), 15.5f);
    // The defender's path: 20 from the table, 4 and 5 from the defender and 0.25 from the lord
    // make 29.25. The mayor's 100 for type 13 is not in it.
    EXPECT_FLOAT_EQ(table.GetBonusValue(BonusType::TroopAttack, true), 29.25f);
    // Capture removes the lord's part and nothing else: 15.5 falls back to 15 although the flag
    // still asks for the lord.
    commanders.lordCaptured = true;
    EXPECT_FLOAT_EQ(table.GetBonusValue(BonusType::TroopTraining, true), 15);
    commanders.lordCaptured = false;

    // Alliance research counts only in an alliance.
    Game::Instance().AllianceBonuses[1] = 7;
    EXPECT_FLOAT_EQ(table.GetBonusValue(BonusType::TroopTraining, false), 15);
    JoinAlliance({{1, 7}});
    EXPECT_FLOAT_EQ(table.GetBonusValue(BonusType::TroopTraining, false), 22);

    // Event-wide buffs add to their types while usable.
    buffs.buffs = {{"marchSpeedBuff", 9, 6}, {"prisonCapacityBuff", 68, 3}, {"other", 9, 2}};
    // 1 from the table plus 6 and 2 from the buffs. A buff is matched by its type number, so
    // "other" counts too, while the type 68 buff does not.
    EXPECT_FLOAT_EQ(table.GetBonusValue(BonusType::MarchSpeed, false), 9);
    buffs.usable = false;
    EXPECT_FLOAT_EQ(table.GetBonusValue(BonusType::MarchSpeed, false), 1);

    // A commander's total reads the value table, which has no slot for 44.
    EXPECT_FLOAT_EQ(table.GetBonusValue(BonusType::CavalryHealthDebuff, false), 10);
    commanders.own[{leader, 44}] = 1.5f;
    // Passing a pointer selects the commander overload. Without that overload a pointer would
    // convert to bool and quietly mean "include the lord".
    EXPECT_FLOAT_EQ(table.GetBonusValue(BonusType::CavalryHealthDebuff, leader), 1.5f);
    commanders.equivalent[{leader, 13}] = 2;
    commanders.own[{leader, 13}] = 3;
    // 20 from the table plus the leader's 2 and 3. The defender's 4 and 5 for the same type do not
    // enter a commander's total.
    EXPECT_FLOAT_EQ(table.GetBonusValue(BonusType::TroopAttack, leader), 25);
    // nullptr also picks the commander overload and means no leader, not the lord: the 0.25 stored
    // under the null key is left out and the table's 20 remains.
    EXPECT_FLOAT_EQ(table.GetBonusValue(BonusType::TroopAttack, nullptr), 20);
}

// Current() is dereferenced before anything was pushed, so it has to return a table even then. The
// lord's 4 and the buff's 6 make the 10, and the training speed, with no source at all, is 0.
TEST_F(BonusesTest, BeforeAnyPushOnlyTheOtherSourcesCount) {
    commanders.equivalent[{nullptr, 9}] = 4;
    buffs.buffs = {{"marchSpeedBuff", 9, 6}};
    EXPECT_FLOAT_EQ(Bonuses::Current()->GetBonusValue(BonusType::MarchSpeed, true), 10);
    EXPECT_FLOAT_EQ(Bonuses::Current()->GetBonusTrainingSpeed(), 0);
}

// Most sources get a number of their own size, so a wrong sum shows which part is missing or
// counted twice: a research total of 1128 splits into 6, 2, 20, 100 and 1000.
TEST_F(BonusesTest, TheSpeedAndLoadTotals) {
    commanders.mayor = mayor;
    commanders.own[{mayor, 1}] = 1;
    commanders.own[{mayor, 2}] = 2;
    commanders.own[{mayor, 3}] = 3;
    commanders.groups[{mayor, BonusSkill::Troop_Training_1}] = 10;
    commanders.groups[{mayor, BonusSkill::Research_1}] = 20;
    commanders.groups[{mayor, BonusSkill::Construction_1}] = 30;
    commanders.groups[{nullptr, BonusSkill::Research_1}] = 100;
    commanders.groups[{nullptr, BonusSkill::Construction_1}] = 200;
    commanders.groups[{nullptr, BonusSkill::Troop_Load}] = 7;
    commanders.groups[{leader, BonusSkill::Troop_Load}] = 3;
    commanders.own[{leader, 8}] = 2;
    commanders.own[{leader, 27}] = 4;
    JoinAlliance({{2, 1000}, {3, 2000}, {8, 5000}});
    const Bonuses table =
        BonusesTable(R"({"1": 5, "2": 6, "3": 7, "8": 8, "27": 9, "10": "2.5", "28": 3, "43": 25,
                                    "63": "4.9", "65": "1.5", "55": 11})");
    // Table, the mayor's own bonus and the mayor's skill group, in that order.
    EXPECT_FLOAT_EQ(table.GetBonusTrainingSpeed(), 5 + 1 + 10);
    // Research adds two sources to that pattern: the lord's skill group with 100 and the
    // alliance's 1000.
    EXPECT_FLOAT_EQ(table.GetBonusResearchSpeed(), 6 + 2 + 20 + 100 + 1000);
    EXPECT_FLOAT_EQ(table.GetBonusConstructionSpeed(), 7 + 200 + 2000 + 3 + 30);
    commanders.lordCaptured = true;
    // Capture takes the lord's 100 out of the research speed, while the mayor's 20 from the same
    // skill group stays.
    EXPECT_FLOAT_EQ(table.GetBonusResearchSpeed(), 6 + 2 + 20 + 1000);
    EXPECT_FLOAT_EQ(table.GetBonusTroopLoad(true), 8 + 7);  // the lord's status is not looked at
    EXPECT_FLOAT_EQ(table.GetBonusTroopLoad(false), 8);
    // The leader overload adds the alliance's 5000 for type 8. The bool overload above does not,
    // although the player is in the same alliance there.
    EXPECT_FLOAT_EQ(table.GetBonusTroopLoad(leader), 8 + 3 + 2 + 5000);
    // Without a leader the alliance part disappears as well, and just the table's 8 is left.
    EXPECT_FLOAT_EQ(table.GetBonusTroopLoad(nullptr), 8);
    EXPECT_FLOAT_EQ(table.GetBonusMarchSize(true), 9);
    // 9 from the table and the leader's own 4.
    EXPECT_FLOAT_EQ(table.GetBonusMarchSize(leader), 13);
    EXPECT_FLOAT_EQ(table.GetBonusGatheringSpeed(true), 2.5f);  // not rounded
    EXPECT_FLOAT_EQ(table.GetBonusTradeMarchSpeed(false), 3);
    // This one comes back as a fraction: the 25 in the object becomes 0.25, ready to be multiplied
    // with a running time.
    EXPECT_FLOAT_EQ(table.GetSuppliesActiveTimeBonus(), 0.25f);
    // The stamina bonus is an integer and 4.9 is cut to 4, while the next line keeps the 1.5 of
    // its own type whole.
    EXPECT_EQ(table.GetStaminaRecoverySpeedBonus(), 4);
    EXPECT_FLOAT_EQ(table.GetAllianceDonationsCapacityBonus(), 1.5f);
    EXPECT_FLOAT_EQ(table.GetHealTroopsBonus(), 11);
}

// The worked examples, one line each: the bonus object, the operation and its result.
TEST_F(BonusesTest, TheFormulasRoundAsWritten) {
    const struct {
        const char* object;
        // Each operation returns double so that integer and float results fit one column. Small
        // integers and 11.5 convert exactly, so the wrapper itself adds no rounding.
        std::function<double(const Bonuses&)> operation;
        double expected;
        const char* what;
    } rows[] = {
        {R"({"1": 50})", [](const Bonuses& b) { return b.GetTrainingRealTime(100); }, 66,
         "100 / 1.5 truncated"},
        {R"({"3": 50})", [](const Bonuses& b) { return b.GetConstructionRealTime(100); }, 67,
         "100 / 1.5 rounded"},
        {R"({"3": 100})", [](const Bonuses& b) { return b.GetNewConstructionRealTime(5); }, 2, "2.5 to even"},
        {R"({"3": 100})", [](const Bonuses& b) { return b.GetNewConstructionRealTime(7); }, 4, "3.5 to even"},
        {R"({"3": 100})", [](const Bonuses& b) { return b.GetConstructionRealTime(5); }, 2,
         "2.5 to even in float"},
        {R"({"2": 100})", [](const Bonuses& b) { return b.GetNewResearchRealTime(5); }, 2, "2.5 to even"},
        {R"({"2": 50})", [](const Bonuses& b) { return b.GetResearchRealTime(100); }, 66, "truncated"},
        {R"({"55": 25})", [](const Bonuses& b) { return b.GetHealingRealTime(99); }, 79, "99 / 1.25 = 79.2"},
        {R"({"27": 10})", [](const Bonuses& b) { return b.GetRealMarchSize(1005u, true); }, 1105,
         "1105.5 truncated"},
        {R"({"8": 15})", [](const Bonuses& b) { return b.GetRealTroopLoad(10, true); }, 11, "11.5 truncated"},
        {R"({"8": 15})", [](const Bonuses& b) { return b.GetRealTroopLoad(10u, true); }, 11, "unsigned"},
        {R"({"8": 15})", [](const Bonuses& b) { return b.GetRealTroopLoad(10, nullptr); }, 11.5,
         "not rounded"},
        {R"({})", [](const Bonuses& b) { return b.GetRealTroopFromLoad(1000, 7.9f, nullptr); }, 143,
         "7 x 143 >= 1000"},
        {R"({})", [](const Bonuses& b) { return b.GetRealTroopFromLoad(1000, 7.9f, true); }, 126,
         "126.58 truncated"},
        {R"({})", [](const Bonuses& b) { return b.GetRealTroopFromLoad(0, 7.9f, nullptr); }, 0,
         "nothing to carry"},
        {R"({})", [](const Bonuses& b) { return b.GetRealTroopFromLoad(1000, 0.5f, nullptr); }, 0,
         "a troop carries 0"},
        {R"({"8": 100})", [](const Bonuses& b) { return b.GetRealTroopFromLoad(1000, 7.9f, nullptr); }, 72,
         "14 x 72"},
        {R"({"10": 50})", [](const Bonuses& b) { return b.GetGatheringRealTime(100.9f, true); }, 151,
         "a multiplication"},
        {R"({"9": 50})", [](const Bonuses& b) { return b.GetMarchRealSpeed(2, true, March::Type::Attack); },
         3, "x 1.5"},
    };
    // No commander, buff or alliance is set, so the bonus in each row is the object's number
    // alone, and passing true adds a lord worth 0.
    for (const auto& row : rows) {
        // In the leader overload of GetRealTroopFromLoad the load per troop is cut before the
        // bonus: 7.9 becomes 7, +100 % makes it 14, and 1000 / 14 is rounded up to 72. Applying
        // the bonus first would give 15.8 and a count of 67. Gathering does the reverse: 100.9 x
        // 1.5 = 151.35 is cut at the end, where cutting first would give 150.
        EXPECT_DOUBLE_EQ(row.operation(BonusesTable(row.object)), row.expected)
            << row.object << ": " << row.what;
    }
}

TEST_F(BonusesTest, ASetGivesItsHighestTierReachedAndSetsReplaceOneAnother) {
    using Tier = CommanderBonusesPort::SetTier;
    // Tiers are alternatives, not steps that add up: three pieces reach tier 3 and give 12 for
    // type 13, not 12 + 5. Type 14 appears in tier 3 alone, so it needs all three pieces.
    commanders.sets[7] = {Tier{1, {{13, 1}}}, Tier{2, {{13, 5}}}, Tier{3, {{13, 12}, {14, 2}}}};
    commanders.sets[8] = {Tier{2, {{13, 4}}}};
    const struct {
        std::vector<std::int32_t> worn;
        BonusType type;
        float expected;
    } rows[] = {
        {{7, 7, 7}, BonusType::TroopAttack, 12},  // not 17
        {{7, 7}, BonusType::TroopAttack, 5},
        {{7}, BonusType::TroopAttack, 0},  // one piece gives nothing, whatever a tier asks
        {{7, 7, 7}, BonusType::TroopHealth, 2},
        {{7, 0, 7, 7, 8, 8}, BonusType::TroopAttack, 4},  // the later set replaces
        {{8, 8, 7, 7, 7}, BonusType::TroopAttack, 12},
        {{9, 9}, BonusType::TroopAttack, 0},  // no definition
        {{}, BonusType::TroopAttack, 0},
    };
    for (const auto& row : rows) {
        // Sets are taken in the order they are worn and the last one that has a value for the type
        // wins: 7 before 8 ends with 4, 8 before 7 ends with 12. The 0 in one row is an empty
        // place and does not interrupt the count of set 7.
        commanders.worn = row.worn;
        EXPECT_FLOAT_EQ(Bonuses::GetSetBonusValue(row.type, *leader), row.expected);
    }
}

// The march kind picks a further type that is added to march speed before the division by 100.
// Gather takes type 30, so 10 + 20 gives 1.3; the attack return and the monster attack take type
// 31, so 10 + 40 gives 1.5.
TEST_F(BonusesTest, TheMarchKindBonus) {
    commanders.equivalent[{nullptr, 28}] = 10;  // the lord's trade march speed
    const Bonuses table = BonusesTable(R"({"9": 10, "30": 20, "31": 40, "28": 30, "57": 5, "90": 7})");
    const struct {
        March::Type type;
        bool includeHero;
        float speed;
    } rows[] = {
        {March::Type::Gather, false, 1.3f},
        {March::Type::ReturningAttack, false, 1.5f},
        {March::Type::AttackMonster, false, 1.5f},
        {March::Type::ReturningAttackMonster, false, 1.1f},  // no kind bonus
        {March::Type::Trade, false, 1.5f},                   // the lord's trade bonus counts all the same
        {March::Type::ReturningTrade, true, 1.5f},
        {March::Type::Attack, false, 1.1f},
    };
    for (const auto& row : rows) {
        EXPECT_FLOAT_EQ(table.GetMarchRealSpeed(1, row.includeHero, row.type), row.speed)
            << static_cast<int>(row.type);
    }
    // The lord's 10 for type 28 goes with the capture, so trade falls from 1 + (10 + 30 + 10) /
    // 100 = 1.5 to 1.4.
    commanders.lordCaptured = true;
    EXPECT_FLOAT_EQ(table.GetMarchRealSpeed(1, false, March::Type::Trade), 1.4f);
}

// The commander variant differs from the player's: it adds alliance research for some kinds, knows
// rallies, and adds type 90 when the wonder flag is set. The attack return and the monster attack
// take the alliance's 2 of type 57 without the table's 5, while a rally start takes both.
TEST_F(BonusesTest, TheCommanderMarchKindBonus) {
    JoinAlliance({{31, 1}, {57, 2}, {30, 3}});
    commanders.own[{leader, 9}] = 1;
    const Bonuses table = BonusesTable(R"({"9": 10, "30": 20, "31": 40, "28": 30, "57": 5, "90": 7})");
    const struct {
        March::Type type;
        bool wonder;
        float kind;
    } rows[] = {
        {March::Type::RallyFortStart, false, 5 + 40 + 1 + 2},  // rally and monster march speed
        {March::Type::RallyStart, false, 5 + 2},
        {March::Type::Gather, false, 20 + 3},
        {March::Type::ReturningAttack, false, 40 + 1 + 2},
        {March::Type::AttackMonster, true, 40 + 1 + 2 + 7},
        {March::Type::Trade, false, 30},
        {March::Type::Attack, true, 7},
        {March::Type::ReturningAttackMonster, false, 0},
    };
    for (const auto& row : rows) {
        // 11 is the march speed shared by the rows, 10 from the table and 1 from the leader.
        // Gather is then (23 + 11 + 100) / 100 = 1.34.
        const float expected = (row.kind + 11 + 100) / 100;
        EXPECT_FLOAT_EQ(table.GetCommanderMarchRealSpeed(1, leader, row.type, row.wonder), expected)
            << static_cast<int>(row.type);
    }
    // This buff arrives through GetGlobalBuffsValue under the name MarchSpeed, not through the
    // buff list. With a base speed of 2 the result is 2 x 140 / 100 = 2.8, which is the division
    // by 50 below.
    buffs.marchSpeed = 6;
    EXPECT_FLOAT_EQ(table.GetCommanderMarchRealSpeed(2, leader, March::Type::Gather, false),
                    (23.0f + 6 + 11 + 100) / 50);
}

// One bad key refuses the entire push, valid entries included; a body that is no object, or a key
// beyond the integer range, does the same.
TEST_F(BonusesTest, APushWithABadKeyIsRefusedWhole) {
    ASSERT_TRUE(Bonuses::Refresh(BonusesJson(R"({"9": 5, "1": 2})")));
    const auto before = Bonuses::Current();
    for (const char* body : {R"({"9": 7, "x": 1})", R"({"1": 3, "": 1})", R"({"1 ": 3})", R"([1, 2])",
                             R"("text")", R"(null)", R"({"99999999999": 1})"}) {
        EXPECT_FALSE(Bonuses::Refresh(BonusesJson(body))) << body;
        // Compares the pointers, not the contents: after a refusal the very same table must still
        // be current, not an equal copy.
        EXPECT_EQ(Bonuses::Current(), before) << body;
    }
    EXPECT_EQ(Bonuses::Current()->ServerValue(9), 5);
    EXPECT_EQ(Bonuses::Current()->ServerValue(1), 2);
    // The constructor reports by exception what Refresh turns into false.
    EXPECT_THROW(Bonuses(BonusesJson(R"({"a": 1})")), BonusObjectError);
    ASSERT_TRUE(Bonuses::Refresh(BonusesJson(R"({"9": 8})")));
    EXPECT_EQ(Bonuses::Current()->ServerValue(9), 8);
    EXPECT_EQ(Bonuses::Current()->ServerValue(1), 0);  // a complete object: what it lacks is 0
}

// A torn read would show as two keys with different numbers. The reader takes one pointer and
// makes its three reads through it; calling Current() again for each read could straddle a publish
// and fail with nothing wrong.
TEST_F(BonusesTest, ReadersSeeTheWholePreviousTableOrTheWholeNewOne) {
    ASSERT_TRUE(Bonuses::Refresh(BonusesJson(R"({"1": 0, "2": 0, "9": 0})")));
    // Held across all 2000 publishes to show that replacing the current table neither changes nor
    // frees one a reader still owns.
    const auto held = Bonuses::Current();
    std::atomic<bool> done{false};
    std::atomic<int> torn{0};
    std::atomic<int> reads{0};
    // Each published table holds one number under all three keys.
    std::thread reader([&] {
        while (!done.load()) {
            const auto table = Bonuses::Current();
            const std::int32_t n = table->ServerValue(1);
            // Checks both parts of the table, the server values and the value slots, since both
            // must belong to the same publish.
            if (table->ServerValue(2) != n || table->BonusValue(9) != n) ++torn;
            ++reads;
        }
    });
    for (int n = 1; n <= 2000; ++n) {
        const std::string body = "{\"1\": " + std::to_string(n) + ", \"2\": " + std::to_string(n) +
                                 ", \"9\": " + std::to_string(n) + "}";
        ASSERT_TRUE(Bonuses::Refresh(BonusesJson(body)));
    }
    while (reads.load() == 0) std::this_thread::yield();
    // By now the reader has finished at least one read. Without that wait a slow thread start
    // could leave the loop unentered, and the check for torn reads would pass without having
    // tested anything.
    done = true;
    reader.join();
    EXPECT_EQ(torn.load(), 0);
    EXPECT_EQ(Bonuses::Current()->ServerValue(1), 2000);
    EXPECT_EQ(held->ServerValue(1), 0);  // a reader's table stays as it was
}

// At -100 % the divisor 1 + bonus / 100 would be 0 and below it negative. Totals there are
// replaced by Bonuses::LowestBonus, so times stay finite and sizes stay positive.
TEST_F(BonusesTest, ATotalAtOrBelowMinusOneHundredIsTakenJustAboveIt) {
    commanders.mayor = mayor;
    const Bonuses table = BonusesTable("{}");
    // Writes the total into each source the five formulas read, then evaluates them. The table is
    // empty, so the commander's own value is the complete total. The values stay set after the
    // call and the next one overwrites them.
    const auto at = [&](float total) {
        commanders.own[{mayor, 1}] = total;
        commanders.own[{mayor, 3}] = total;
        commanders.own[{leader, 27}] = total;
        commanders.own[{leader, 8}] = total;
        return std::vector<double>{
            static_cast<double>(table.GetTrainingRealTime(100)),
            static_cast<double>(table.GetNewConstructionRealTime(100)),
            static_cast<double>(table.GetRealMarchSize(100000u, leader)),
            static_cast<double>(table.GetRealTroopFromLoad(1000, 10.0f, leader)),
            static_cast<double>(table.GetRealTroopLoad(1000, leader)),
        };
    };
    const std::vector<double> floor = at(Bonuses::LowestBonus);
    EXPECT_GT(floor[0], 100000);  // a very long time, not a division by zero
    EXPECT_GT(floor[1], 100000);
    // 100000 shrinking to 10 means a factor of about 0.0001, which also puts the times above near
    // 100 / 0.0001, well over the 100000 asked for.
    EXPECT_EQ(floor[2], 10);  // a hundredth of a percent of the size, not a negative one
    EXPECT_GT(floor[3], 0);
    EXPECT_GT(floor[4], 0);
    // Exact equality of all five results shows that the total itself is replaced before the
    // formulas run, so -1e9 cannot be told from -100.
    for (float total : {-100.0f, -150.0f, -1e9f}) EXPECT_EQ(at(total), floor) << total;
    // Results beyond their type's range stop at its limit.
    commanders.own[{mayor, 1}] = -100;
    // The base fits the integer type, but divided by about 0.0001 it is near 2e13, far beyond it;
    // the result stops at the maximum instead of wrapping.
    EXPECT_EQ(table.GetTrainingRealTime(2000000000), std::numeric_limits<std::int32_t>::max());
    // Just above -100 % stays as it is.
    commanders.own[{mayor, 1}] = -99;
    // 100 / 0.01 = 10000: the floor must not reach up to -99.
    EXPECT_EQ(table.GetTrainingRealTime(100), 10000);
}

TEST_F(BonusesTest, TheLandmarkTileBonusText) {
    // The text is built from this static map, keyed by landmark, and not from the bonus table, so
    // a default Bonuses is enough to ask. A landmark without an entry gives an empty text.
    Game::LandmarkBonuses[3] = LandmarkBonus{13, 5};
    EXPECT_EQ(Bonuses().GetLandmarkTileBonus(3), "Bonus: +5% HeroSkillTroopAttack");
    EXPECT_EQ(Bonuses().GetLandmarkTileBonus(4), "");
}

}  // namespace
}  // namespace bluegray

/*
 * Applies JSON pushes to a Game and checks which parts of it change and what is reported back. The
 * fixture fills the five resource slots with amounts of ten times their type under a fixed clock,
 * so an unwanted write stands out. ApplyPower and ApplyGold answer whether they changed something,
 * while ApplyUser returns the alliance and side before and after. Tests of power and user data
 * install m_User first, because without a player record those pushes are refused.
 */
#include "model/state/player_pushes.hpp"

#include <gtest/gtest.h>

#include "model/state/game.hpp"
#include "platform/clock/clock.hpp"
#include "platform/standins/crash_reporter.hpp"

#include <stdexcept>
#include <string>

namespace bluegray {
namespace {

JsonNode PushJson(const std::string& text) {
    return boost::json::parse(text);
}

// Builds a full resource record. Production is 0 so that Amount() gives back exactly the number
// stored. The key updated_at has to be present, though its text need not be a date: a record
// lacking a required key is read as type 0.
std::string Snapshot(int type, int amount) {
    return R"({"type":)" + std::to_string(type) + R"(,"amount":)" + std::to_string(amount) +
           R"(,"updated_at":"x","production":0,"capacity":100000,"productionBonus":0,"capacityBonus":0})";
}

class PlayerPushTest : public ::testing::Test {
  protected:
    // The crash reporter is shared by the whole process, so records of earlier tests are cleared
    // first.
    PlayerPushTest() {
        CrashReporter::Instance().Clear();
        for (int type = 1; type <= 5; ++type)
            game_.setResource(std::make_shared<Resource>(PushJson(Snapshot(type, 10 * type))));
    }
    // The slot must be filled, as the pointer is dereferenced unchecked; the constructor sees to
    // that for types 1 to 5.
    std::uint64_t AmountOf(int type) const { return game_.getResource(type)->Amount(); }

    // Declared before game_, so the test time is already in place when the game is built and
    // remains until it is destroyed.
    ScopedTestClock clock_{UtcDateTime(2024, 6, 1, 12, 0, 0)};
    Game game_;
};

TEST_F(PlayerPushTest, ResourcesReplaceOnlyTheMembersPresentInTheSlotOfTheirOwnType) {
    PlayerPushes::ApplyResources(game_, PushJson(R"({"4":)" + Snapshot(4, 777) + "}"));
    EXPECT_EQ(AmountOf(4), 777u);
    for (int type : {1, 2, 3, 5}) EXPECT_EQ(AmountOf(type), 10u * type) << type;

    // The slot is the type inside the object, not the member's name.
    PlayerPushes::ApplyResources(game_, PushJson(R"({"1":)" + Snapshot(3, 55) + "}"));
    EXPECT_EQ(AmountOf(3), 55u);
    EXPECT_EQ(AmountOf(1), 10u);

    // A member without its required keys still makes a record: of type 0, in slot 0.
    PlayerPushes::ApplyResources(game_, PushJson(R"({"5":{"amount":9}})"));
    ASSERT_NE(game_.getResource(0), nullptr);
    EXPECT_EQ(game_.getResource(0)->Type(), 0);
    EXPECT_EQ(AmountOf(5), 50u);
}

// A negative amount makes the Resource constructor throw, and the exception leaves ApplyResources.
// Nothing is rolled back: wood keeps its new 222 although the push as a whole failed.
TEST_F(PlayerPushTest, ABadAmountStopsTheResourcesAfterItInWoodFirstOrder) {
    // Stored in the order 2, 1, 3, 4, 5: wood goes in, stone fails, iron and food are not reached.
    const JsonNode body = PushJson(R"({"1":)" + Snapshot(1, -5) + R"(,"2":)" + Snapshot(2, 222) + R"(,"3":)" +
                                   Snapshot(3, 333) + "}");
    EXPECT_ANY_THROW(PlayerPushes::ApplyResources(game_, body));
    EXPECT_EQ(AmountOf(2), 222u);
    EXPECT_EQ(AmountOf(1), 10u);
    EXPECT_EQ(AmountOf(3), 30u);
}

// Null counts as absent for all three members, and gold also needs a non-null amount inside its
// object. A body that is an array is refused without an exception.
TEST_F(PlayerPushTest, PowerGoldAndUserNeedTheirMembers) {
    game_.m_User = std::make_shared<User>(PushJson(R"({"id":1,"power":10})"));
    game_.GoldAmount() = 5;
    struct Case {
        const char* body;
        bool power;
        bool gold;
        bool user;
    };
    const Case cases[] = {
        {R"({})", false, false, false},
        {R"({"power":null,"gold":null,"user":null})", false, false, false},
        {R"({"gold":{}})", false, false, false},
        {R"({"gold":{"amount":null}})", false, false, false},
        {R"({"power":2000})", true, false, false},
        {R"({"gold":{"amount":40}})", false, true, false},
        {R"({"user":{"name":"Bo"}})", false, false, true},
        {R"([1,2])", false, false, false},
    };
    for (const Case& c : cases) {
        // Each body goes through all three calls, so a push meant for one of them must leave the
        // other two answering no.
        const JsonNode body = PushJson(c.body);
        EXPECT_EQ(PlayerPushes::ApplyPower(game_, body), c.power) << c.body;
        EXPECT_EQ(PlayerPushes::ApplyGold(game_, body), c.gold) << c.body;
        EXPECT_EQ(PlayerPushes::ApplyUser(game_, body).has_value(), c.user) << c.body;
    }
    // The cases share one game, so these are the values left by the single case that applied each
    // member. The user push came after the power push and had no power key, which is why 2000 is
    // still there.
    EXPECT_EQ(game_.m_User->Power, 2000);
    EXPECT_EQ(game_.GoldAmount(), 40u);
    EXPECT_EQ(game_.m_User->Name, "Bo");
}

// The User constructor copied power 10 into the profile. A power push then writes the user's own
// field alone, and the value here needs more than 32 bits.
TEST_F(PlayerPushTest, PowerLeavesTheProfileMirrorAlone) {
    game_.m_User = std::make_shared<User>(PushJson(R"({"id":1,"power":10})"));
    ASSERT_TRUE(PlayerPushes::ApplyPower(game_, PushJson(R"({"power":123456789012})")));
    EXPECT_EQ(game_.m_User->Power, 123456789012);
    EXPECT_EQ(game_.m_User->PlayerProfile->Power, 10);
}

// The previous alliance and side have to be taken before the new data overwrites them. Alliance 77
// to 0 means the player left, and side 1 to 2 is North to South. The pass survives and the profile
// remains the same object, so pointers held elsewhere stay current.
TEST_F(PlayerPushTest, UserRefreshReportsAllianceAndSideAndKeepsTheKingdomPass) {
    game_.m_User = std::make_shared<User>(PushJson(R"({"id":1,"allianceId":77,"side":1})"));
    game_.m_User->KingdomPass = KingdomPassData{true, 9, UtcDateTime(2024, 6, 2, 0, 0, 0)};
    const auto profile = game_.m_User->PlayerProfile;

    const auto refresh =
        PlayerPushes::ApplyUser(game_, PushJson(R"({"user":{"id":1,"allianceId":0,"side":2}})"));
    ASSERT_TRUE(refresh.has_value());
    EXPECT_EQ(refresh->previousAllianceId, 77);
    EXPECT_EQ(refresh->allianceId, 0);
    EXPECT_EQ(refresh->previousSide, PlayerSide::North);
    EXPECT_EQ(refresh->side, PlayerSide::South);
    EXPECT_TRUE(game_.m_User->KingdomPass.IsActive);
    EXPECT_EQ(game_.m_User->KingdomPass.OriginalKingdomId, 9);
    EXPECT_EQ(game_.m_User->PlayerProfile, profile);
}

// Without a player record the push is refused, and no record is created from it, even when it
// carries an id.
TEST_F(PlayerPushTest, PushesBeforeThePlayerRecordChangeNothing) {
    game_.m_User = nullptr;
    EXPECT_FALSE(PlayerPushes::ApplyPower(game_, PushJson(R"({"power":5})")));
    EXPECT_FALSE(PlayerPushes::ApplyUser(game_, PushJson(R"({"user":{"id":1}})")).has_value());
    EXPECT_EQ(game_.m_User, nullptr);
}

}  // namespace
}  // namespace bluegray

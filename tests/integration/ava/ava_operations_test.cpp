// The alliance-versus-alliance operations against the local server, as a member of alliance 77 at
// rank 4: the registration with the members picked, the server's refusals (too many members, a
// slot the event does not have, leaving a battlefield the player is not in), the player's available
// slots, and entering and leaving the battlefield.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "ava/ava_operations.hpp"
#include "integration/support/game_root_fixture.hpp"
#include "model/state/ava_event.hpp"
#include "model/state/game.hpp"

namespace bluegray::integration {
namespace {

using ava::AvAOperations;

class AvAOperationsPlayedTest : public GameRootTest {
  protected:
    AvAOperationsPlayedTest() {
        dev.Reset();
        MakeRoot([](GameRootOptions&) {});
        root->Start();
    }
    ~AvAOperationsPlayedTest() override {
        Game::Instance().RegisteredUsers.clear();
        Game::Instance().MembersPower = 0;
    }
    JsonObject Ava() { return dev.State().at("ava").as_object(); }
    ScopedFixtureFile member_{"initGame-alliance.json", "initGame-alliance.json"};
};

TEST_F(AvAOperationsPlayedTest, TheRegistrationAndTheBattlefieldAsTheServerKeepsThem) {
    ASSERT_TRUE(Pump([] { return Game::Instance().GameLoaded; }));
    Game& game = Game::Instance();
    game.AvAEvent = std::make_shared<AvAGameEvent>();
    game.RegisteredUsers.clear();
    for (std::uint64_t id : {2001u, 1001u, 2002u}) AvAOperations::RegisterUserToAvA(id, 100);
    AvAOperations::RegisterToAvA(1, 77);
    ASSERT_TRUE(Pump([&] { return Ava().at("registered").as_bool(); }));
    EXPECT_EQ(boost::json::serialize(Ava().at("members")), "[2001,1001,2002]");
    EXPECT_TRUE(Pump([&] { return game.AvAEvent->AllianceSelectedSlot == 1u; }));

    // Too many members: the server refuses and keeps the registration it has.
    for (std::uint64_t id = 3000; id < 3030; ++id) AvAOperations::AddRegisteredMember(id, 1);
    AvAOperations::RegisterToAvA(0, 0);
    ASSERT_TRUE(Pump([&] { return dev.Requests(AvAOperations::RegisterRoute).size() == 2; }));
    AvAOperations::SetAvATimeSlot(5);
    ASSERT_TRUE(Pump([&] { return dev.Requests(AvAOperations::ChooseTimeSlotRoute).size() == 1; }));
    AvAOperations::LeaveBattlefield();
    ASSERT_TRUE(Pump([&] { return dev.Requests(AvAOperations::LeaveBattlefieldRoute).size() == 1; }));
    Task<bool> available = AvAOperations::SetUserAvailableSlot(1, false);
    ASSERT_TRUE(Pump([&] { return available.IsCompleted(); }));
    EXPECT_TRUE(available.Result());
    EXPECT_EQ(game.AvAEvent->UserSelectedSlots, (std::vector<std::uint32_t>{1}));
    const JsonObject ava = Ava();
    EXPECT_EQ(boost::json::serialize(ava.at("members")), "[2001,1001,2002]");
    EXPECT_EQ(ava.at("slot").as_int64(), 1) << "the refused slot changed nothing";
    EXPECT_EQ(game.AvAEvent->AllianceSelectedSlot, 1u);
    EXPECT_FALSE(game.AvAEvent->UserHasLeftBattlefield) << "the refused leave changed nothing";
    EXPECT_EQ(boost::json::serialize(ava.at("availabilities")), "[0,1]")
        << "the event list's mark and the new one";

    AvAOperations::EnterBattlefield();
    ASSERT_TRUE(Pump([&] { return Ava().at("inBattlefield").as_bool(); }));
    AvAOperations::LeaveBattlefield();
    ASSERT_TRUE(Pump([&] { return game.AvAEvent->UserHasLeftBattlefield; }));
    EXPECT_FALSE(Ava().at("inBattlefield").as_bool());
    AvAOperations::UnregisterFromAvA();
    ASSERT_TRUE(Pump([&] { return !Ava().at("registered").as_bool(); }));
    EXPECT_EQ(boost::json::serialize(dev.Requests(AvAOperations::UnregisterRoute)), R"([{"allianceId":77}])");
    EXPECT_TRUE(dev.Violations().empty()) << boost::json::serialize(dev.Violations());
}

}  // namespace
}  // namespace bluegray::integration

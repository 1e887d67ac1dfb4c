// The alliance-versus-alliance operations against a fake server: the bodies as sent, the picked
// members and their power, the registration's toasts by the refusal's message, the time slot and
// the player's available slots, and leaving the battlefield, on which only code 200 acts.
#include "ava/ava_operations.hpp"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "core/game/game_manager.hpp"
#include "hud/ports/hud_map_port.hpp"
#include "model/state/ava_event.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "support/scene_fixture.hpp"
#include "support/scoped_port.hpp"
#include "ui/ports/map_port.hpp"

namespace bluegray {
namespace {

using ava::AvAOperations;

// Each test follows the same path: call an operation, run a step, read the body sent on its route,
// answer it, then check the game state and the toasts.
class AvAOperationsTest : public testing::SceneTest {
  protected:
    AvAOperationsTest() {
        // Terms read as their own keys, so the toasts name the terms they show.
        texts::SetTermLookup([](std::string_view key, bool) { return std::string(key); });
        BuildScene<>();
        ProvideController();
        Connect();
        Steps(1);
        Game& game = Game::Instance();
        // The game object is shared by all tests, so the picks and their power start empty, and a
        // fresh event starts with no slot chosen and no battlefield left.
        game.RegisteredUsers.clear();
        game.MembersPower = 0;
        game.AvAEvent = std::make_shared<AvAGameEvent>();
    }
    ~AvAOperationsTest() override {
        texts::SetTermLookup({});
        Game& game = Game::Instance();
        game.RegisteredUsers.clear();
        game.MembersPower = 0;
        game.AvAEvent = nullptr;
    }
    // Gives the newest body sent on the route as JSON text. When nothing was sent it gives
    // "(none)", so a comparison fails with a readable value instead of reading the back of an
    // empty list.
    std::string LastBody(const std::string& route) const {
        const auto sent = Sent(route);
        return sent.empty() ? std::string("(none)") : boost::json::serialize(sent.back().body);
    }
};

TEST_F(AvAOperationsTest, PickedMembersCountTheirPowerOnceAndTravelInPickOrder) {
    int updates = 0;
    Subscription s = GameManager::OnUpdateAvAMembers.Subscribe([&](bool) { ++updates; });
    AvAOperations::RegisterUserToAvA(30, 500);
    AvAOperations::RegisterUserToAvA(10, 200);
    AvAOperations::RegisterUserToAvA(30, 500);  // the same member again
    AvAOperations::AddRegisteredMember(20, 100);
    EXPECT_EQ(Game::Instance().RegisteredUsers, (std::vector<std::uint64_t>{30, 10, 20}));
    // 500 + 200 + 100 = 800: the second pick of member 30 adds neither an entry nor its 500.
    EXPECT_EQ(Game::Instance().MembersPower, 800u);
    AvAOperations::UnRegisterUserFromAva(99, 50);  // never picked: nothing
    AvAOperations::UnRegisterUserFromAva(10, 200);
    EXPECT_EQ(Game::Instance().MembersPower, 600u);
    // Four calls changed the list: three picks and one removal. The repeated pick and the removal
    // of a member who was never picked don't count.
    EXPECT_EQ(updates, 4);

    // The players travel in pick order with the removed 10 left out. The id 77 is sent as
    // "allianceId", while the 0 of the next call leaves that key out of the body.
    AvAOperations::RegisterToAvA(1, 77);
    Steps(1);
    EXPECT_EQ(LastBody(AvAOperations::RegisterRoute),
              R"({"registeredPlayers":[30,20],"slot":1,"allianceId":77})");
    Answer(AvAOperations::RegisterRoute, R"({"code":200,"msg":{}})");
    EXPECT_EQ(Game::Instance().AvAEvent->AllianceSelectedSlot, 1u);
    AvAOperations::RegisterToAvA(2, 0);
    Steps(1);
    EXPECT_EQ(LastBody(AvAOperations::RegisterRoute), R"({"registeredPlayers":[30,20],"slot":2})");
    Answer(AvAOperations::RegisterRoute, R"({"code":200,"msg":{}})");
    EXPECT_EQ(Game::Instance().AvAEvent->AllianceSelectedSlot, 2u)
        << "updating the members keeps the slot too";
    const auto toasts = Toasts();
    ASSERT_EQ(toasts.size(), 2u);
    EXPECT_EQ(toasts[0],
              "AvAEventRegisterSuccessNotificationTitle | AvAEventRegisterSuccessNotificationText");
    EXPECT_EQ(toasts[1], "AvAEventUpdateMembersNotificationTitle | AvAEventUpdateMembersNotificationText");
}

TEST_F(AvAOperationsTest, ARefusedRegistrationSpeaksOnlyOfTheAlliancesAge) {
    struct Case {
        const char* reply;
        std::vector<std::string> toasts;
    };
    // A refusal about the creation date gets its own toast, and one with another message shows
    // none. A reply without a message, or without a code, gets the general error. The first reply
    // needs the delimiter j because its text contains a bracket followed by a quote, which would
    // end a plain raw string.
    const Case cases[] = {
        {R"j({"code":500,"msg":{"errorMessage":"Sorry: Alliance does not meet the creation date requirements (7 days)"}})j",
         {"AvaEventRegisterAgeErrorTitle | AvaEventRegisterAgeErrorText"}},
        {R"({"code":500,"msg":{"errorMessage":"too many members"}})", {}},
        {R"({"code":500})", {"Error | PleaseTryAgainLater"}},
        {R"({"msg":{}})", {"Error | PleaseTryAgainLater"}},
    };
    for (const Case& c : cases) {
        // Toasts pile up over the loop, so only those added after this count belong to the current
        // case.
        const std::size_t before = Toasts().size();
        AvAOperations::RegisterToAvA(3, 77);
        Steps(1);
        Answer(AvAOperations::RegisterRoute, c.reply);
        const auto all = Toasts();
        EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(before), all.end()),
                  c.toasts)
            << c.reply;
        // No refusal may store the slot 3 that was asked for.
        EXPECT_EQ(Game::Instance().AvAEvent->AllianceSelectedSlot, 0u) << c.reply;
    }
}

TEST_F(AvAOperationsTest, AnAvailableSlotIsKeptOnceAndOnlyASuccessChangesThem) {
    // Runs one request to its end and returns the task's own result. The result is read only once
    // the task has completed, so an unfinished one gives false as well as a failed check.
    const auto mark = [&](std::uint32_t slot, bool remove, const char* reply) {
        Task<bool> done = AvAOperations::SetUserAvailableSlot(slot, remove);
        Steps(1);
        Answer(AvAOperations::MakeMeAvailableRoute, reply);
        EXPECT_TRUE(done.IsCompleted());
        return done.IsCompleted() && done.Result();
    };
    EXPECT_TRUE(mark(3, false, R"({"code":200})"));
    EXPECT_EQ(LastBody(AvAOperations::MakeMeAvailableRoute), R"({"slot":3})");
    // Marking slot 3 again succeeds, yet the list still holds it once.
    EXPECT_TRUE(mark(3, false, R"({"code":200})"));
    EXPECT_EQ(Game::Instance().AvAEvent->UserSelectedSlots, (std::vector<std::uint32_t>{3}));
    // A refused removal returns false and keeps the slot. Only the accepted one below empties the
    // list.
    EXPECT_FALSE(mark(3, true, R"({"code":500})"));
    EXPECT_EQ(Game::Instance().AvAEvent->UserSelectedSlots, (std::vector<std::uint32_t>{3}));
    EXPECT_TRUE(mark(3, true, R"({"code":200})"));
    EXPECT_EQ(LastBody(AvAOperations::MakeMeAvailableRoute), R"({"slot":3,"toDelete":true})");
    EXPECT_TRUE(Game::Instance().AvAEvent->UserSelectedSlots.empty());
}

TEST_F(AvAOperationsTest, TheTimeSlotAndTheBattlefieldActOnlyOnSuccess) {
    AvAOperations::SetAvATimeSlot(4);
    Steps(1);
    EXPECT_EQ(LastBody(AvAOperations::ChooseTimeSlotRoute), R"({"slot":4})");
    // A reply without a code is no success: the slot stays 0 until the same request is answered
    // with 200.
    Answer(AvAOperations::ChooseTimeSlotRoute, R"({"msg":{}})");
    EXPECT_EQ(Game::Instance().AvAEvent->AllianceSelectedSlot, 0u);
    AvAOperations::SetAvATimeSlot(4);
    Steps(1);
    Answer(AvAOperations::ChooseTimeSlotRoute, R"({"code":200})");
    EXPECT_EQ(Game::Instance().AvAEvent->AllianceSelectedSlot, 4u);

    int buttonUpdates = 0;
    Subscription s = GameManager::OnUpdateAvABattlefieldButton.Subscribe([&] { ++buttonUpdates; });
    AvAOperations::LeaveBattlefield();
    Steps(1);
    EXPECT_EQ(LastBody(AvAOperations::LeaveBattlefieldRoute), "{}");
    Answer(AvAOperations::LeaveBattlefieldRoute, R"({"code":500})");
    // The flag and the button event part ways here: the failure leaves the flag unset but still
    // fires the event, so the count reaches 1 now and 2 after the success.
    EXPECT_FALSE(Game::Instance().AvAEvent->UserHasLeftBattlefield);
    EXPECT_EQ(buttonUpdates, 1) << "the button refreshes after a failure too";
    AvAOperations::LeaveBattlefield();
    Steps(1);
    Answer(AvAOperations::LeaveBattlefieldRoute, R"({"code":200})");
    EXPECT_TRUE(Game::Instance().AvAEvent->UserHasLeftBattlefield);
    EXPECT_EQ(buttonUpdates, 2);

    AvAOperations::EnterBattlefield();
    Steps(1);
    EXPECT_EQ(LastBody(AvAOperations::EnterBattlefieldRoute), "{}");
    Answer(AvAOperations::EnterBattlefieldRoute, R"({"code":409})");
    const auto toasts = Toasts();
    // One toast for each failure in this test: the time slot's reply without a code, the 500 on
    // leaving and the 409 on entering.
    EXPECT_EQ(std::count(toasts.begin(), toasts.end(), "ActionNotCompleted | PleaseTryAgainLater"), 3);
}

// Where the player enters the battlefield decides how the map comes: from the city it opens laid
// out afresh, on the map it centres on the player's castle.
struct BattlefieldMapFake final : MapPort, HudMapPort {
    int refreshOnEnable = 0;
    std::vector<std::pair<float, float>> centred;
    // Counts only requests to turn the refresh on. A call with false leaves the count as it is.
    void SetKingdomGridRefreshOnEnable(bool value) override { refreshOnEnable += value ? 1 : 0; }
    void CenterGridPosition(float gridX, float gridY) override { centred.emplace_back(gridX, gridY); }
};

TEST_F(AvAOperationsTest, EnteringTheBattlefieldLaysTheMapOutFromTheCityAndCentresItOnTheMap) {
    // One fake stands behind both ports, so a single object shows which of the two ways was taken.
    // It is declared before them and so outlives both.
    BattlefieldMapFake map;
    testing::ScopedPort<MapPort> mapPort(map);
    testing::ScopedPort<HudMapPort> hudMapPort(map);
    // A reference to the game's own pointer: assigning to it swaps the current player, which is
    // why the old one is kept and put back at the end.
    auto& user = Game::Instance().m_User;
    const std::shared_ptr<User> before = user;
    user = std::make_shared<User>();
    user->X = 130;
    user->Y = 260;
    const bool wasInCity = GameManager::inCityView;
    struct Case {
        bool inCity;
        int refreshes;
        std::size_t centrings;
    };
    for (const Case c : {Case{true, 1, 0}, Case{false, 0, 1}}) {
        SCOPED_TRACE(c.inCity ? "from the city" : "on the map");
        // Assigning a new value clears the records but keeps the same object, the one the ports
        // were given.
        map = BattlefieldMapFake{};
        GameManager::inCityView = c.inCity;
        AvAOperations::EnterBattlefield();
        Steps(1);
        Answer(AvAOperations::EnterBattlefieldRoute, R"({"code":200,"msg":{}})");
        // Turns the delay into steps at ten to the second and adds three to get past it; a delay
        // of 2 seconds would give 23 steps.
        Steps(static_cast<int>(AvAOperations::kEnterDelaySeconds * 10) + 3);
        EXPECT_EQ(map.refreshOnEnable, c.refreshes);
        ASSERT_EQ(map.centred.size(), c.centrings);
        if (c.centrings > 0) {
            // The centre is the player's own X and Y. It is read only when a centring is expected,
            // as the list is empty in the city case.
            EXPECT_EQ(map.centred.front(), (std::pair<float, float>{130, 260}));
        }
    }
    // The view flag is static and would carry over into later tests, so its earlier value is put
    // back.
    GameManager::inCityView = wasInCity;
    user = before;
}

}  // namespace
}  // namespace bluegray

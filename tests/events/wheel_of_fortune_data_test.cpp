// The wheel of a wheel-of-fortune event: reading it (kept fields, chances in document order), the
// spin kinds with their prices and limits, the request bodies, and the replies applied to the
// listed event by code (only 200 is a success; a 409 with "wheel" corrects a stale wheel).
#include "events/variants/wheel/wheel_of_fortune_data.hpp"

#include <gtest/gtest.h>

#include "events/events_module.hpp"
#include "events/model/game_event_kinds.hpp"
#include "model/state/game.hpp"
#include "support/scene_fixture.hpp"

namespace bluegray {
namespace {

namespace wof = wheel_of_fortune;
using wof::SpinType;
using State = BasicEvent::EventState;

// The slot ids and the chances are out of numeric order on purpose of the checks, and the third
// prize has no amount. "normal" occurs twice: under "cost" it is a price, directly under "spins" a
// count.
constexpr const char* kWheel = R"({
    "items": [{"item": {"id": 301, "amount": 2}, "slotId": 1}, {"item": {"id": 302, "amount": 5}, "slotId": 3},
              {"item": {"id": 303}, "slotId": 2}],
    "spins": {"cost": {"normal": {"gold": 25}, "fiveSpin": {"gold": 110}},
              "free": 2, "discount": 3, "discountValue": 0.5, "normal": 40},
    "refreshCost": {"gold": 50},
    "chances": {"3": 25, "1": 5}})";

WheelOfFortuneSpins SpinsOf(const char* json) {
    return WheelOfFortuneSpins(boost::json::parse(json));
}

TEST(WheelOfFortuneData, ReadsItemsSpinsPriceAndChancesInDocumentOrder) {
    const WheelOfFortuneData wheel(boost::json::parse(kWheel));
    ASSERT_EQ(wheel.WheelOfFortuneItems.size(), 3u);
    EXPECT_EQ(wheel.WheelOfFortuneItems[1].Id, 302);
    EXPECT_EQ(wheel.WheelOfFortuneItems[1].Amount, 5);
    EXPECT_EQ(wheel.WheelOfFortuneItems[1].SlotId, 3);
    EXPECT_EQ(wheel.WheelOfFortuneItems[2].Amount, 0) << "a missing amount keeps 0";
    ASSERT_TRUE(wheel.Spins.has_value());
    EXPECT_EQ(wheel.Spins->SpinCost, 25);
    EXPECT_EQ(wheel.Spins->FiveSpinCost, 110);
    EXPECT_EQ(wheel.Spins->AmountOfSpinsForToday, 40) << "the top-level \"normal\" is today's allowance";
    EXPECT_FLOAT_EQ(wheel.Spins->DiscountValue, 0.5f);
    EXPECT_EQ(wheel.RefreshCost, 50);
    ASSERT_EQ(wheel.WheelOfFortuneChances.size(), 2u);
    // The JSON keys become slot ids. A container sorted by key would put slot 1 first, so this
    // pins the order of the document.
    EXPECT_EQ(wheel.WheelOfFortuneChances[0].SlotId, 3);
    EXPECT_EQ(wheel.WheelOfFortuneChances[0].Chance, 25);
    EXPECT_EQ(wheel.WheelOfFortuneChances[1].SlotId, 1);
    // Slot 2 has a prize but no entry in "chances"; the answer is then no value rather than a
    // chance of 0.
    EXPECT_EQ(wheel.ChanceOf(2), std::nullopt);

    // A null "spins" leaves the optional empty instead of filling it with zeros, so FreeSpins can
    // tell "no counters" from "no free spins left". An empty cost object reads as price 0.
    const WheelOfFortuneData bare(
        boost::json::parse(R"({"spins": null, "refreshCost": {}, "chances": null})"));
    EXPECT_FALSE(bare.Spins.has_value());
    EXPECT_EQ(bare.RefreshCost, 0);
    EXPECT_EQ(bare.FreeSpins(), std::nullopt);
}

TEST(WheelOfFortuneData, ARefreshKeepsWhatItLacksAndASpinsUpdateTouchesOnlyTheCounters) {
    WheelOfFortuneData wheel(boost::json::parse(kWheel));
    // The reply carries counters without "cost", so SpinCost falls from 25 to 0: the spins object
    // is replaced, not merged field by field. The prizes it carries are ignored.
    wheel.UpdateWheelOfFortuneSpins(boost::json::parse(
        R"({"items": [{"item": {"id": 999, "amount": 1}, "slotId": 1}], "spins": {"free": 0, "normal": 39}})"));
    EXPECT_EQ(wheel.WheelOfFortuneItems.size(), 3u) << "a spin's wheel does not change the prizes";
    EXPECT_EQ(wheel.WheelOfFortuneItems[0].Id, 301);
    EXPECT_EQ(wheel.Spins->FreeSpins, 0);
    EXPECT_EQ(wheel.Spins->AmountOfSpinsForToday, 39);
    EXPECT_EQ(wheel.Spins->SpinCost, 0) << "a new spins object replaces the counters as a whole";
    // A null "spins" counts as absent here, so the counters from the previous update survive.
    wheel.UpdateWheelOfFortuneSpins(boost::json::parse(R"({"spins": null})"));
    EXPECT_EQ(wheel.Spins->AmountOfSpinsForToday, 39);

    // Unlike a spins update, a refresh takes over prizes and chances, each list as a whole: three
    // prizes become one and two chances become one.
    wheel.RefreshWheelOfFortuneWheel(boost::json::parse(
        R"({"items": [{"item": {"id": 401, "amount": 1}, "slotId": 4}], "chances": {"4": 60}})"));
    ASSERT_EQ(wheel.WheelOfFortuneItems.size(), 1u);
    EXPECT_EQ(wheel.WheelOfFortuneItems[0].Id, 401);
    ASSERT_EQ(wheel.WheelOfFortuneChances.size(), 1u);
    EXPECT_EQ(wheel.RefreshCost, 50) << "no refreshCost keeps the old price";
    EXPECT_EQ(wheel.Spins->AmountOfSpinsForToday, 39) << "no spins keeps the old counters";
}

// A single spin is free while free spins remain, then discounted while discounts remain, then
// normal. The first case has both free and discounted spins and must come out free.
TEST(WheelOfFortuneSpinKinds, KindsPricesAndKeys) {
    struct Case {
        const char* spins;
        SpinType single;
        std::int32_t singlePrice;
    };
    // The discounted price is cost times discountValue, with halves rounded to the even number: 25
    // * 0.5 = 12.5 gives 12, while 35 * 0.5 = 17.5 gives 18. Rounding halves up would give 13 for
    // the first, and truncation 17 for the second. The 0.8 case shows that the value is the share
    // paid: 30 * 0.8 = 24, not 6.
    const Case cases[] = {
        {R"({"free": 2, "discount": 3, "discountValue": 0.5, "cost": {"normal": {"gold": 25}}})",
         SpinType::Free, 0},
        {R"({"discount": 1, "discountValue": 0.5, "cost": {"normal": {"gold": 25}}})", SpinType::Discount,
         12},
        {R"({"discount": 1, "discountValue": 0.5, "cost": {"normal": {"gold": 35}}})", SpinType::Discount,
         18},
        {R"({"discount": 1, "discountValue": 0.8, "cost": {"normal": {"gold": 30}}})", SpinType::Discount,
         24},
        {R"({"free": 0, "discount": 0, "cost": {"normal": {"gold": 30}}})", SpinType::Normal, 30},
    };
    for (const Case& c : cases) {
        const WheelOfFortuneSpins spins = SpinsOf(c.spins);
        EXPECT_EQ(wof::SingleSpinType(spins), c.single) << c.spins;
        EXPECT_EQ(wof::SpinPrice(wof::SingleSpinType(spins), spins), c.singlePrice) << c.spins;
    }
    const WheelOfFortuneSpins spins = SpinsOf(R"({"free": 2, "cost": {"fiveSpin": {"gold": 110}}})");
    EXPECT_EQ(wof::SpinPrice(SpinType::FiveSpin, spins), 110)
        << "five spins cost their price, free ones left or not";
    // The bodies are compared as text, so the order of the keys counts too: eventId first, then
    // one flag named after the spin kind.
    EXPECT_EQ(boost::json::serialize(wof::SpinWheelBody(7, SpinType::Free)), R"({"eventId":7,"free":true})");
    EXPECT_EQ(boost::json::serialize(wof::SpinWheelBody(7, SpinType::Discount)),
              R"({"eventId":7,"discount":true})");
    EXPECT_EQ(boost::json::serialize(wof::SpinWheelBody(7, SpinType::Normal)),
              R"({"eventId":7,"normal":true})");
    EXPECT_EQ(boost::json::serialize(wof::SpinWheelBody(7, SpinType::FiveSpin)),
              R"({"eventId":7,"fiveSpin":true})");
    EXPECT_EQ(boost::json::serialize(wof::RefreshWheelBody(7)), R"({"eventId":7})");
}

TEST(WheelOfFortuneSpinKinds, LimitsByTodaysAllowanceAndState) {
    struct Case {
        std::int32_t left;
        State state;
        bool single, five;
    };
    // Five spins need at least five left, so 5 and 4 sit on either side of that limit. The rows
    // with 60 left show that the state alone can forbid spinning.
    const Case cases[] = {
        {5, State::Active, true, true},      {4, State::Active, true, false},
        {0, State::Active, false, false},    {60, State::Announced, false, false},
        {60, State::Finished, false, false},
    };
    for (const Case& c : cases) {
        WheelOfFortuneSpins spins;
        spins.AmountOfSpinsForToday = c.left;
        // The last argument asks about five spins instead of one.
        EXPECT_EQ(wof::CanSpin(spins, c.state, false), c.single) << c.left;
        EXPECT_EQ(wof::CanSpin(spins, c.state, true), c.five) << c.left;
    }
    EXPECT_TRUE(wof::CanRefresh(State::Active));
    EXPECT_FALSE(wof::CanRefresh(State::Finished));
}

class WheelOfFortuneRequestsTest : public testing::SceneTest {
  protected:
    WheelOfFortuneRequestsTest() {
        BuildScene<EventsModule>();
        ProvideController();
        Connect();
        Steps(1);
        // The wheel is embedded in the event's JSON, so the event's own reading creates the wheel
        // data that the replies later change.
        auto event = std::make_shared<UserGameEvent>(boost::json::parse(
            std::string(R"({"id": 7, "type": "wheelOfFortune", "wheel": )") + kWheel + "}"));
        auto other = std::make_shared<UserGameEvent>(boost::json::parse(R"({"id": 7, "type": "grind"})"));
        // Both events have id 7 and the one without a wheel comes first, so a lookup by id alone
        // would stop at the wrong event.
        Game::Instance().m_GameEvents = {other, event};
        // A plain pointer into the event, which the game's list keeps alive after this constructor
        // returns. It must not be used once the list is cleared.
        wheel = event->WheelOfFortuneData.get();
    }
    ~WheelOfFortuneRequestsTest() override { Game::Instance().m_GameEvents.clear(); }

    // The first step lets the routine send its request, Answer supplies the reply, and the second
    // step lets the routine store it in response. The routine writes to that local variable, so it
    // has to be done before this method returns.
    wof::WheelReply Spin(SpinType type, const char* reply) {
        Response response;
        controller.host->StartRoutine(wof::ISpinWheel(response, 7, type));
        Steps(1);
        Answer(wof::SpinRoute, reply);
        Steps(1);
        return wof::ApplySpinReply(response, 7);
    }
    wof::WheelReply Refresh(const char* reply) {
        Response response;
        controller.host->StartRoutine(wof::IRefreshWheel(response, 7));
        Steps(1);
        Answer(wof::RefreshRoute, reply);
        Steps(1);
        return wof::ApplyRefreshReply(response, 7);
    }

    WheelOfFortuneData* wheel = nullptr;
};

TEST_F(WheelOfFortuneRequestsTest, OnlyCode200IsASpinAndA409CorrectsTheWheel) {
    ASSERT_NE(wheel, nullptr);
    struct Case {
        const char* reply;
        bool success;
        std::size_t rewards;
        std::int32_t firstItem;  // the wheel's first prize afterwards
        std::int32_t spinsLeft;  // today's allowance afterwards
    };
    // All cases act on the same wheel, so each row expects what the earlier ones left: 39 set by
    // the first reply stays through the two failures, until the 409 brings 12. Reordering the rows
    // changes the expected values.
    const Case cases[] = {
        {R"({"code":200,"msg":{"rewards":[{"item":{"id":302,"amount":5},"slotId":3}],
             "wheel":{"items":[{"item":{"id":999},"slotId":1}],"spins":{"normal":39}}}})",
         true, 1, 301, 39},
        {R"({"code":500,"msg":{"rewards":[{"slotId":3}],"wheel":{"spins":{"normal":1}}}})", false, 0, 301,
         39},
        {R"({"code":0,"msg":{"rewards":[{"slotId":3}],"wheel":{"spins":{"normal":1}}}})", false, 0, 301, 39},
        {R"({"code":409,"msg":{"wheel":{"items":[{"item":{"id":501,"amount":1},"slotId":1}],
             "spins":{"normal":12}}}})",
         false, 0, 501, 12},
        {R"({"code":200,"msg":{}})", true, 0, 501, 12},
    };
    // A failed reply must also yield no rewards, even where its message lists some, as those with
    // codes 500 and 0 do.
    for (const Case& c : cases) {
        const wof::WheelReply reply = Spin(SpinType::Normal, c.reply);
        EXPECT_EQ(reply.success, c.success) << c.reply;
        EXPECT_EQ(reply.rewards.size(), c.rewards) << c.reply;
        EXPECT_EQ(wheel->WheelOfFortuneItems.front().Id, c.firstItem) << c.reply;
        EXPECT_EQ(wheel->Spins->AmountOfSpinsForToday, c.spinsLeft) << c.reply;
    }
    EXPECT_EQ(boost::json::serialize(Sent(wof::SpinRoute).front().body), R"({"eventId":7,"normal":true})");
}

TEST_F(WheelOfFortuneRequestsTest, ARefreshReplacesThePrizesOnlyOn200Or409) {
    struct Case {
        const char* reply;
        bool success;
        std::int32_t firstItem;
    };
    // These cases build on each other as well: the 500 leaves prize 301, the 200 sets 2, and the
    // 409 sets 3 although it reports failure. The last reply has no wheel, which is still a
    // success and leaves 3 in place.
    const Case cases[] = {
        {R"({"code":500,"msg":{"wheel":{"items":[{"item":{"id":1},"slotId":1}]}}})", false, 301},
        {R"({"code":200,"msg":{"wheel":{"items":[{"item":{"id":2},"slotId":1}]}}})", true, 2},
        {R"({"code":409,"msg":{"wheel":{"items":[{"item":{"id":3},"slotId":1}]}}})", false, 3},
        {R"({"code":200,"msg":{}})", true, 3},
    };
    for (const Case& c : cases) {
        const wof::WheelReply reply = Refresh(c.reply);
        EXPECT_EQ(reply.success, c.success) << c.reply;
        EXPECT_EQ(wheel->WheelOfFortuneItems.front().Id, c.firstItem) << c.reply;
    }
    // No reply above carried a refreshCost, so the price read from the event's JSON still holds.
    EXPECT_EQ(wheel->RefreshCost, 50);
    EXPECT_EQ(boost::json::serialize(Sent(wof::RefreshRoute).front().body), R"({"eventId":7})");
    // A reply for an event that is not listed changes nothing.
    Game::Instance().m_GameEvents.clear();
    // The response is filled by hand, without a request, because only the applying step matters
    // here.
    Response response;
    response.Set(boost::json::parse(R"({"code":200,"msg":{"wheel":{"items":[]}}})"));
    // Success follows from the code alone, whether or not the event is found. The wheel pointer is
    // no longer read, since clearing the list released its event.
    EXPECT_TRUE(wof::ApplyRefreshReply(response, 7).success);
}

}  // namespace
}  // namespace bluegray

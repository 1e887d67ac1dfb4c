/*
 * Checks how a Response takes its code and message out of a reply, how codes are named, and how a
 * power bonus in the message reaches the player. Setting a reply changes the power in the game
 * model at once, while the UpdatePower event waits for the next engine step. The last test
 * therefore steps the engine by hand between its checks, and removes the player record from the
 * shared model when it ends.
 */
#include "core/net/response.hpp"
#include "platform/loop/engine.hpp"
#include "player_record.hpp"

#include <gtest/gtest.h>

namespace bluegray {
namespace {

TEST(Response, SetReadsCodeAndMessageTolerantly) {
    struct Case {
        const char* reply;
        std::int32_t code;
        const char* message;  // JSON text of Message()
    };
    // A code given as text is read as a number, so "1005" gives 1005. "abc", -1, a missing code
    // and a reply that is an array give 0. A missing or null msg becomes an empty object.
    const Case cases[] = {
        {R"({"code":200,"msg":{"a":1}})", 200, R"({"a":1})"},
        {R"({"code":"1005"})", 1005, "{}"},
        {R"({"msg":"plain text"})", 0, R"("plain text")"},
        {R"({"code":500,"msg":null})", 500, "{}"},
        {R"({"code":-1})", 0, "{}"},
        {R"({"code":"abc","msg":[1]})", 0, "[1]"},
        {R"([200])", 0, "{}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        Response response;
        response.Set(boost::json::parse(c.reply));
        EXPECT_EQ(response.Code(), c.code);
        EXPECT_EQ(boost::json::serialize(response.Message()), c.message);
    }
}

TEST(Response, CodeNamesFollowTheTableAndFallBackToTheNumber) {
    EXPECT_EQ(ResponseCodeName(0), "Error");
    EXPECT_EQ(ResponseCodeName(1004), "UserIsSignedOut");
    EXPECT_EQ(ResponseCodeName(2005), "NewGate");
    EXPECT_EQ(ResponseCodeName(3004), "UserNotOnline");
    EXPECT_EQ(ResponseCodeName(409), "409");
}

TEST(Response, APowerBonusIsAddedAtOnceAndAnnouncedOnceOnTheMainThread) {
    Engine engine;
    testing::SetPlayerPower(100);
    int raised = 0;
    Subscription watch = Response::UpdatePower().Subscribe([&] { ++raised; });

    Response response;
    response.Set(boost::json::parse(R"({"code":200,"msg":{"addPower":25}})"));
    EXPECT_EQ(testing::PlayerPower(), 125);
    EXPECT_EQ(raised, 0) << "raised through the main-thread queue";
    engine.Step(0.1);
    EXPECT_EQ(raised, 1);
    engine.Step(0.1);
    EXPECT_EQ(raised, 1);

    Response text;
    text.SetMessage(JsonNode("addPower"));  // a text message has no bonus
    engine.Step(0.1);
    EXPECT_EQ(testing::PlayerPower(), 125);
    EXPECT_EQ(raised, 1);
    testing::SetPlayerPower(std::nullopt);
}

}  // namespace
}  // namespace bluegray

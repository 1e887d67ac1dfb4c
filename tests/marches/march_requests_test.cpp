// The launch bodies of marches and rallies (keys in order, numbers as invariant texts where the
// server reads texts, 64-bit ids as integer numbers, flags only when set), and the six routines:
// each sends its body on its route and ends once any reply has filled the response.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "marches/core/march_requests.hpp"
#include "platform/localization/localization.hpp"
#include "support/scene_fixture.hpp"

namespace bluegray {
namespace {

namespace mr = march_requests;

// Compares request bodies as serialized text, so the order of keys and the choice between text and
// number count as much as the values. The first tests call the body builders alone, without a
// scene. The last one runs the routines on a scene's controller: a routine is started, two steps
// bring it to its send, the body is checked on its route, and the answer lets it finish with the
// response filled.
std::string MarchBodyText(const JsonObject& body) {
    return boost::json::serialize(body);
}

JsonObject Troops() {
    return boost::json::parse(R"({"1": {"1": 100, "3": 20}})").as_object();
}

// As a double this would round to 9007199254740992, so the last digit in the expected texts shows
// whether the id stayed an integer all the way.
constexpr std::uint64_t kBigId = (std::uint64_t{1} << 53) + 1;  // 9007199254740993: lost by a double

TEST(MarchRequestBodies, StartMarch) {
    mr::StartMarchArgs plain;
    plain.finish = {6462, 496};
    plain.type = March::Type::AttackMonster;
    plain.marchTime = 37;
    plain.troops = Troops();
    plain.extra = {{"useCommander", JsonNode(7)}, {"isResourceCenter", JsonNode(false)}};

    // A copy of plain, so the two cases differ only by the changes that follow.
    mr::StartMarchArgs everything = plain;
    everything.marchTime = 12.5f;
    everything.usedAutoSelect = true;
    everything.useHero = true;
    everything.onboarding = true;
    // A caller's key that the body has already takes the new value in its place.
    everything.extra.push_back({"type", JsonNode("3")});

    // usedAutoSelect is written both ways, as "True" or "False", while useHero and onboarding
    // appear only when set. useHero stands before the caller's extra keys and onboarding after
    // them. The extra "type" makes no second key: "3" stands where "9" was, between marchTime and
    // usedAutoSelect.
    struct Case {
        const char* what;
        mr::StartMarchArgs args;
        const char* body;
    } cases[] = {
        {"from the select-troops window", plain,
         R"({"troops":{"1":{"1":100,"3":20}},"finishCoordinateX":"6462","finishCoordinateY":"496","marchTime":"37",)"
         R"("type":"9","usedAutoSelect":"False","useCommander":7,"isResourceCenter":false})"},
        {"hero, auto-select, tutorial, a fractional time and a replaced key", everything,
         R"({"troops":{"1":{"1":100,"3":20}},"finishCoordinateX":"6462","finishCoordinateY":"496","marchTime":"12.5",)"
         R"("type":"3","usedAutoSelect":"True","useHero":"1","useCommander":7,"isResourceCenter":false,)"
         R"("onboarding":true})"},
    };
    for (const auto& c : cases) EXPECT_EQ(MarchBodyText(mr::StartMarchBody(c.args)), c.body) << c.what;
}

TEST(MarchRequestBodies, StartRally) {
    mr::StartRallyArgs rally;
    rally.minutes = 5;
    rally.troops = Troops();
    rally.target = {6440, 470};
    rally.extra = {{"useCommander", JsonNode(8)}};
    mr::StartRallyArgs recommended = rally;
    recommended.useHero = true;
    // Extra keys keep the order in which they were added and their own JSON type:
    // recommendedTroops stays the number 3, while minutes, x and y become texts.
    recommended.extra.push_back({"recommendedTroops", JsonNode(3)});
    EXPECT_EQ(
        MarchBodyText(mr::StartRallyBody(rally)),
        R"({"minutes":"5","troops":{"1":{"1":100,"3":20}},"x":"6440","y":"470","usedAutoSelect":"False",)"
        R"("useCommander":8})");
    EXPECT_EQ(
        MarchBodyText(mr::StartRallyBody(recommended)),
        R"({"minutes":"5","troops":{"1":{"1":100,"3":20}},"x":"6440","y":"470","usedAutoSelect":"False",)"
        R"("useHero":"1","useCommander":8,"recommendedTroops":3})");
}

TEST(MarchRequestBodies, RecallsAndPresets) {
    // The item's id is a text and the marchId a number in the same body. In a preset, slot and
    // commanderId become texts, and the troops and commander go one level down, under "preset".
    struct Case {
        JsonObject body;
        const char* text;
    } cases[] = {
        // An owned item on one's own march: neither flag.
        {mr::MarchRecallBody("2001", 501, false, false), R"({"id":"2001","marchId":501})"},
        {mr::MarchRecallBody("2001", kBigId, true, true),
         R"({"id":"2001","marchId":9007199254740993,"isAllianceMarch":true,"spendGold":true})"},
        {mr::GatheringRecallBody(kBigId), R"({"gatheringId":9007199254740993})"},
        {mr::SavePresetBody("march", "Raid", 3, Troops(), 7),
         R"({"type":"march","name":"Raid","slot":"3","preset":{"troops":{"1":{"1":100,"3":20}},"commanderId":"7"}})"},
    };
    for (const auto& c : cases) EXPECT_EQ(MarchBodyText(c.body), c.text);
}

TEST(MarchRequestBodies, NumberTextsIgnoreTheCulture) {
    // A language whose culture writes "12,5" leaves the wire's texts as they are.
    Localization::Instance().SetLanguageAndCode("German", "de");
    // Checks the precondition first: if this culture did not write a comma, the expectations below
    // would pass without proving anything.
    ASSERT_EQ(Localization::Instance().CurrentCulture().FormatN(12.5, 1), "12,5");
    EXPECT_EQ(mr::NumberText(12.5f), "12.5");
    // All seven digits have to survive; a format with six significant digits would turn this into
    // an exponent form.
    EXPECT_EQ(mr::NumberText(1234567.0f), "1234567");
    // The shortest text that names the float is wanted, not the digits that appear once 0.1f is
    // widened to a double.
    EXPECT_EQ(mr::NumberText(0.1f), "0.1");
    // The localization is a singleton, so the language would otherwise stay set for later tests.
    Localization::Instance().Clear();
}

class MarchRequestsTest : public testing::SceneTest {
  protected:
    // Provides controller.host, on which the test below starts its routines, and the connection
    // they send through.
    MarchRequestsTest() {
        BuildScene();
        ProvideController();
        Connect();
    }
};

TEST_F(MarchRequestsTest, EachRoutineSendsItsBodyAndEndsOnAnyReply) {
    // The routines take different arguments, so each is wrapped in a function that needs only the
    // response. In the item recall, "false, true" writes isAllianceMarch and leaves spendGold out,
    // so the two flags cannot be swapped unnoticed.
    struct Case {
        const char* route;
        std::function<Routine(Response&)> start;
        const char* body;
        const char* reply;
    } cases[] = {
        {mr::kStartMarch,
         [](Response& r) {
             return mr::StartMarch(JsonObject{{"type", "1"}}, r);
         },
         R"({"type":"1"})", R"({"code":200,"msg":{}})"},
        {mr::kStartRally,
         [](Response& r) {
             return mr::StartRally(JsonObject{{"minutes", "5"}}, r);
         },
         R"({"minutes":"5"})", R"({"code":500,"msg":{"errorMessage":"ER_DUP_ENTRY"}})"},
        {mr::kCancelRally, [](Response& r) { return mr::CancelStartRally(r); }, "{}",
         R"({"code":200,"msg":{}})"},
        {mr::kGoHome, [](Response& r) { return mr::StartGatheringRecall(kBigId, r); },
         R"({"gatheringId":9007199254740993})", R"({"code":500,"msg":{}})"},
        {mr::kUseItem, [](Response& r) { return mr::UseItemMarchRecall(r, "2001", 501, false, true); },
         R"({"id":"2001","marchId":501,"isAllianceMarch":true})", R"({"code":200,"msg":{}})"},
        {mr::kSavePreset, [](Response& r) { return mr::SaveMarchPreset(r, "march", "A", 1, {}, 7); },
         R"({"type":"march","name":"A","slot":"1","preset":{"troops":{},"commanderId":"7"}})",
         R"({"code":200,"msg":{}})"},
    };
    for (const auto& c : cases) {
        Response response;
        bool ended = false;
        // The lambda captures nothing and gets all it needs as parameters. Its closure is a
        // temporary that is gone when the coroutine resumes, whereas parameters live in the
        // coroutine's frame. The response and the flag are passed by reference and have to outlive
        // the routine, which ends within this pass of the loop.
        controller.host->StartRoutine(
            [](std::function<Routine(Response&)> start, Response& r, bool& done) -> Routine {
                co_await start(r);
                done = true;
            }(c.start, response, ended));
        Steps(2);
        const auto sent = Sent(c.route);
        ASSERT_FALSE(sent.empty()) << c.route;
        EXPECT_EQ(boost::json::serialize(sent.back().body), c.body) << c.route;
        EXPECT_FALSE(ended) << c.route << " ended before its reply";
        Answer(c.route, c.reply);
        // No step runs after Answer, so the reply itself has to carry the routine to its end. The
        // replies with code 500 end it the same way; the failure shows only in the response's
        // code.
        EXPECT_TRUE(ended) << c.route;
        EXPECT_EQ(response.Code(), boost::json::parse(c.reply).at("code").to_number<std::int32_t>())
            << c.route;
    }
}

}  // namespace
}  // namespace bluegray

// The claims of chests, achievements and the platform quests as sent to a fake server: one row per
// request, its route and its body as the wire carries it.
#include "quests/collection/quest_requests.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

#include "core/net/response.hpp"
#include "platform/loop/engine.hpp"
#include "quests/quests_module.hpp"
#include "support/scene_fixture.hpp"

namespace bluegray {
namespace {

using namespace std::chrono;

// Runs each request as a routine against a fake server and compares the route and the JSON text it
// sends. The fixture builds the quests scene, then connects, then steps once, so a test starts
// with the connection set up. A request is started, stepped, inspected through LastBody and
// finally answered, and the reply lands in the Response the test passed in.
class QuestRequestsTest : public testing::SceneTest {
  protected:
    QuestRequestsTest() {
        BuildScene<QuestsModule>();
        Connect();
        Steps(1);
    }
    // Gives "(none)" when nothing was sent on the route, so a wrong route shows as a readable
    // mismatch instead of calling back() on an empty list.
    std::string LastBody(const std::string& route) const {
        const auto sent = Sent(route);
        return sent.empty() ? std::string("(none)") : boost::json::serialize(sent.back().body);
    }
};

// Builds a UTC moment from calendar fields, independent of the time zone of the machine.
Clock::TimePoint At(int y, unsigned m, unsigned d, int h, int min, int s, int ms) {
    return Clock::TimePoint{sys_days{year{y} / month{m} / day{d}}.time_since_epoch() + hours{h} +
                            minutes{min} + seconds{s} + milliseconds{ms}};
}

TEST_F(QuestRequestsTest, EachClaimSendsItsBodyOnItsRoute) {
    struct Case {
        std::function<Routine(Response&)> send;
        std::string route;
        std::string body;
    };
    // Bodies are compared as serialized text, so the order of the keys counts too. The milestone
    // 16777217 is 2^24 + 1, the first whole number a 32-bit float cannot hold; passing through one
    // would send 16777216.
    const Case cases[] = {
        {[](Response& r) { return QuestRequests::CollectThresholdChest(r, 40); },
         "city.cityHandler.collectThresholdChest", R"({"threshold":40})"},
        {[](Response& r) { return QuestRequests::CollectAchievementQuest(r, 17, 3); },
         "city.cityHandler.collectAchievement", R"({"taskId":17,"type":3})"},
        // Every finished achievement at once.
        {[](Response& r) { return QuestRequests::CollectAchievementQuest(r, -1, 3); },
         "city.cityHandler.collectAchievement", "{}"},
        {[](Response& r) { return QuestRequests::CollectAchievementThreshold(r, 300, 4); },
         "city.cityHandler.collectAchievementsThreshold", R"({"threshold":300,"type":4})"},
        {[](Response& r) { return QuestRequests::CollectAchievementOverallThreshold(r, 600); },
         "city.cityHandler.collectAchievementsOverallThreshold", R"({"threshold":600})"},
        // Ids past the range a float holds exactly keep every digit.
        {[](Response& r) {
             return QuestRequests::StartGoogleQuest(r, "q-1", "e-9", At(2024, 3, 5, 7, 8, 9, 45),
                                                    At(2024, 12, 31, 23, 59, 59, 999), 16777217);
         },
         "city.googleQuestsHandler.start",
         R"({"startAt":"2024-03-05T07:08:09.045Z","finishAt":"2024-12-31T23:59:59.999Z","milestone":16777217,"questId":"q-1","eventId":"e-9"})"},
        {[](Response& r) { return QuestRequests::ClaimGoogleQuestReward(r, "q-1"); },
         "city.googleQuestsHandler.collect", R"({"questId":"q-1"})"},
    };
    for (const Case& c : cases) {
        // The routine keeps a reference to this object, so it must live until the answer has
        // arrived.
        Response response;
        Engine::Current().StartRoutine(c.send(response), {});
        // One step lets the routine send; without it LastBody would find no request to compare.
        Steps(1);
        EXPECT_EQ(LastBody(c.route), c.body) << c.route;
        Answer(c.route, R"({"code":200,"msg":{"ok":1}})");
        EXPECT_EQ(response.Code(), 200) << c.route;
    }
}

TEST_F(QuestRequestsTest, ServerDatesKeepTheirTimeAndPadEveryField) {
    // Month 1 must come out as 01 and 6 ms as 006. In the last row 999 ms plus 900 µs stays at
    // .999.
    const struct {
        Clock::TimePoint time;
        std::string text;
    } cases[] = {
        {At(2024, 1, 2, 3, 4, 5, 6), "2024-01-02T03:04:05.006Z"},
        {At(1999, 12, 31, 0, 0, 0, 0), "1999-12-31T00:00:00.000Z"},
        // Below a millisecond is dropped, never rounded into the next second.
        {At(2025, 6, 30, 23, 59, 59, 999) + microseconds{900}, "2025-06-30T23:59:59.999Z"},
    };
    for (const auto& c : cases) EXPECT_EQ(QuestRequests::ServerDateText(c.time), c.text);
}

}  // namespace
}  // namespace bluegray

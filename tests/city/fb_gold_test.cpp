// Social gold: gifts read from the player record and announced by the push, one per sender, timed
// on the server-corrected clock, with the friend's name escaped in the toast; friends read from the
// friends list.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "city/city_fixture.hpp"
#include "city/construction/fb_gold_pushes.hpp"
#include "model/state/fb_gold.hpp"
#include "platform/clock/clock.hpp"

#include "platform/json/json.hpp"

namespace bluegray {
namespace {

// Checks how gifts and friends are read from JSON and how a push changes the list of gifts.
// Parsing is tested on single objects, with missing or malformed fields falling back to defaults.
// The push tests hand a caller-owned vector to the handler and then look at both the vector and
// the recorded toasts. Expected times are built by this helper, which adds the hour as a duration
// to a calendar day in UTC.
Clock::TimePoint Utc(int year, unsigned month, unsigned day, int hour) {
    const std::chrono::sys_days date =
        std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{day};
    return Clock::TimePoint(date.time_since_epoch() + std::chrono::hours(hour));
}

TEST(FBGoldReceivedTest, AGiftOfThePlayerRecord) {
    struct Case {
        const char* json;
        const char* sender;
        std::int32_t timeLeft;
        bool collected;
        Clock::TimePoint expires;
    };
    // The expiry is the sending time plus one day, whatever timeLeft says: the first gift has 3600
    // there and still expires at 10:00 the next day. An absent or unreadable sending time gives
    // the minimum date, and a value that is no object at all gives an empty sender with the same
    // defaults.
    const Case cases[] = {
        {R"({"senderId":"42","timeLeft":3600,"sentOn":"2024-03-01T10:00:00.000Z","collected":"yes"})", "42",
         3600, true, Utc(2024, 3, 2, 10)},
        {R"({"senderId":"7","sentOn":"2024-03-01T10:00:00.000Z","collected":"no"})", "7", 0, false,
         Utc(2024, 3, 2, 10)},
        {R"({"senderId":"7","collected":true})", "7", 0, false, kMinDateTime},  // "yes" only, as text
        {R"({"senderId":"7","sentOn":"2024-03-01 10:00:00"})", "7", 0, false,
         kMinDateTime},  // another format: expired
        {R"("not a gift")", "", 0, false, kMinDateTime},
    };
    for (const Case& c : cases) {
        const FBGoldReceived gift{boost::json::parse(c.json)};
        EXPECT_EQ(gift.SenderId(), c.sender) << c.json;
        EXPECT_EQ(gift.TimeLeft(), c.timeLeft) << c.json;
        EXPECT_EQ(gift.IsCollected(), c.collected) << c.json;
        EXPECT_EQ(gift.ExpireTime(), c.expires) << c.json;
    }
}

TEST(FBUserTest, AFriendOfTheFriendsList) {
    const FBUser full{boost::json::parse(
        R"({"id":"9","name":"Ann","picture":{"data":{"url":"https://pic/9","is_silhouette":true}}})")};
    EXPECT_EQ(full.UserId(), "9");
    EXPECT_EQ(full.UserName(), "Ann");
    EXPECT_EQ(full.UserPictureURL(), "https://pic/9");
    EXPECT_TRUE(full.UserPictureIsSilhouette);
    // The friends list carries no such field; the value starts at zero.
    EXPECT_EQ(full.GoldReceivedTimeLeft, 0);

    // Without the picture object, the nested url and silhouette flag fall back to an empty string
    // and false.
    const FBUser bare{boost::json::parse(R"({"id":"9","name":"Ann"})")};
    EXPECT_EQ(bare.UserPictureURL(), "");
    EXPECT_FALSE(bare.UserPictureIsSilhouette);
}

// Adds nothing to the city fixture, which supplies the recorded toasts; it only gives these tests
// a suite name.
class FbGoldPushTest : public testing::CityTest {};

TEST_F(FbGoldPushTest, OneGiftPerSenderExpiringADayAfterTheServersNow) {
    ScopedTestClock clock{Utc(2026, 12, 28, 10)};
    // The device clock runs two hours behind the server.
    Clock::SetOffset(std::chrono::hours(2));
    // Sender 1 is listed before any push arrives, so the second push below meets a gift from the
    // player record and the third one a gift that came by push.
    std::vector<FBGoldReceived> gifts{
        FBGoldReceived{boost::json::parse(R"({"senderId":"1","sentOn":"2026-12-28T09:00:00.000Z"})")}};

    fb_gold_pushes::OnFbGoldReceived(gifts, boost::json::parse(R"({"fbSenderId":"2","fbName":"Bo"})"));
    fb_gold_pushes::OnFbGoldReceived(gifts, boost::json::parse(R"({"fbSenderId":"1","fbName":"Al"})"));
    fb_gold_pushes::OnFbGoldReceived(gifts, boost::json::parse(R"({"fbSenderId":"2","fbName":"Bo"})"));
    ASSERT_EQ(gifts.size(), 2u) << "a sender already listed adds no gift";
    EXPECT_EQ(gifts[0].SenderId(), "1");
    EXPECT_EQ(gifts[1].SenderId(), "2");
    EXPECT_EQ(gifts[1].TimeLeft(), 0);
    EXPECT_FALSE(gifts[1].IsCollected());
    // The device says 10:00 and the offset adds two hours, so the gift counts from 12:00 and lasts
    // until 12:00 the next day. Using the device clock alone would give 10:00.
    EXPECT_EQ(gifts[1].ExpireTime(), Utc(2026, 12, 29, 12));
    EXPECT_EQ(Toasts().size(), 3u) << "every push is announced";
}

// Only the opening bracket is wrapped in noparse. That is enough to keep the rest, including the
// closing bracket, as plain text, so the name appears as typed and colours nothing.
TEST_F(FbGoldPushTest, TheFriendsNameCannotOpenATagInTheToast) {
    std::vector<FBGoldReceived> gifts;
    fb_gold_pushes::OnFbGoldReceived(gifts,
                                     boost::json::parse(R"({"fbSenderId":"3","fbName":"<color=red>Eve"})"));
    ASSERT_EQ(Toasts().size(), 1u);
    EXPECT_EQ(Toasts()[0],
              "Gift received | You have received a gift from <noparse><</noparse>color=red>Eve!");
}

}  // namespace
}  // namespace bluegray

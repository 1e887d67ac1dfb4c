/*
 * Tests the web shop's token from the server's reply to storage, the waiting time between token
 * requests, and the bar that shows how much of a token's lifetime is used. A reply is read into a
 * token with an expiry, and the token store keeps both in the secure preferences and hands them
 * back only while the test clock is before that expiry. The fixture therefore gives each test its
 * own folder, fresh settings and a fixed time. The request backoff and the bar's rules take their
 * times as plain numbers and do not need that clock.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/clock/clock.hpp"
#include "platform/json/json.hpp"
#include "platform/store/secure_preferences.hpp"
#include "platform/store/settings.hpp"
#include "platform/store_temp_dir.hpp"
#include "store/webshop/ui_component_web_shop_auth_token.hpp"
#include "store/webshop/web_shop_tokens.hpp"

namespace bluegray {
namespace {

using store::RequestBackoff;
using store::WebShopAuthToken;
using store::WebShopTokens;

// 2024-05-01 10:00:00 UTC.
Clock::TimePoint MayFirst() {
    return Clock::TimePoint(std::chrono::sys_days{std::chrono::year{2024} / 5 / 1}.time_since_epoch() +
                            std::chrono::hours(10));
}

class WebShopTokensTest : public ::testing::Test {
  protected:
    // The folder comes first, then the reset, so that the settings are next opened in the test's
    // own folder.
    WebShopTokensTest() {
        SetDataFolder(dir.path());
        Settings::ResetInstance();
        SecurePreferences::Configure(std::vector<std::uint8_t>(32, 3));
    }
    // The settings are dropped while the folder still exists: members such as the directory are
    // destroyed only after this body has run.
    ~WebShopTokensTest() override {
        Settings::ResetInstance();
        SetDataFolder({});
    }
    testing::TempDir dir;
    ScopedTestClock clock{MayFirst()};
};

TEST_F(WebShopTokensTest, TheExpiryIsReadOnlyInTheServersExactFormat) {
    struct Case {
        const char* text;
        std::optional<Clock::TimePoint> expiry;
    };
    // The fraction is kept, not just accepted: .250 gives 250 ms past the second. An empty result
    // means that the text did not match.
    const Case cases[] = {
        {"2024-05-01T10:00:00.000Z", MayFirst()},
        {"2024-05-01T10:00:00.250Z", MayFirst() + std::chrono::milliseconds(250)},
        {"2024-05-01T10:00:00Z", std::nullopt},  // without the milliseconds
        {"2024-05-01 10:00:00", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(WebShopAuthToken::ParseExpiry(c.text), c.expiry) << c.text;

    // A bad expiry does not discard the token; its text is kept beside the earliest date.
    const JsonNode reply = boost::json::parse(R"({"token":"abc","expireAt":"2024-05-01T10:00:00Z"})");
    const WebShopAuthToken token = WebShopAuthToken::FromJson(&reply);
    EXPECT_EQ(token.Token, "abc");
    EXPECT_EQ(token.ExpireDate, kMinDateTime) << "an unreadable expiry counts as expired";
    // A missing reply gives an empty token that has already expired, so callers need no separate
    // check for null.
    const WebShopAuthToken none = WebShopAuthToken::FromJson(nullptr);
    EXPECT_EQ(none.Token, "");
    EXPECT_EQ(none.ExpireDate, kMinDateTime);
}

TEST_F(WebShopTokensTest, TheStoredTokenIsSecretAndValidUntilItsExpiry) {
    WebShopTokens& tokens = WebShopTokens::Instance();
    // The token holds characters with a meaning in web addresses, to show that it comes back from
    // storage unaltered.
    tokens.Store({"tok+/=&", MayFirst() + std::chrono::minutes(30)});
    EXPECT_EQ(tokens.StoredToken(), "tok+/=&");
    // The expiry is stored as text, month first and to the second: 10:00 plus 30 minutes is
    // 10:30:00.
    EXPECT_EQ(SecurePreferences::Instance().GetString(WebShopTokens::kExpirationKey), "05/01/2024 10:30:00");
    EXPECT_FALSE(Settings::Instance().HasKey(WebShopTokens::kTokenKey)) << "never in the plain settings";
    ASSERT_TRUE(tokens.ValidStored().has_value());
    EXPECT_EQ(tokens.ValidStored()->ExpireDate, MayFirst() + std::chrono::minutes(30));

    // Moves the clock exactly onto the expiry; a token is valid only strictly before it.
    Clock::Advance(std::chrono::minutes(30));
    EXPECT_FALSE(tokens.ValidStored().has_value()) << "expired at its expiry";

    SecurePreferences::Instance().SetString(WebShopTokens::kExpirationKey, "2030-01-01");
    EXPECT_FALSE(tokens.StoredExpiry().has_value()) << "an unreadable stored expiry is none";
    // Expiry and token are stored under separate keys and cleared separately.
    tokens.ClearExpiry();
    tokens.ClearToken();
    EXPECT_FALSE(SecurePreferences::Instance().HasKey(WebShopTokens::kExpirationKey));
    EXPECT_EQ(tokens.StoredToken(), "");
}

TEST_F(WebShopTokensTest, FailedRequestsWaitLongerEachTimeAndOneRunsAtATime) {
    struct Case {
        std::int32_t failures;
        double delay;
    };
    // The wait doubles from one second: the sixth failure in a row gives 32. The seventh would
    // give 64 and is held at 60, as is any later one.
    const Case delays[] = {{0, 0}, {1, 1}, {2, 2}, {3, 4}, {4, 8}, {6, 32}, {7, 60}, {20, 60}};
    for (const Case& c : delays) EXPECT_EQ(RequestBackoff::Delay(c.failures), c.delay) << c.failures;

    RequestBackoff backoff;
    EXPECT_TRUE(backoff.MayStart(100));
    backoff.Started();
    EXPECT_FALSE(backoff.MayStart(100)) << "one in flight";
    EXPECT_FALSE(backoff.MayStart(500));
    // The wait runs from the moment the request ended, so a failure at 100 blocks until 101, and
    // that second itself is free again.
    backoff.Finished(false, 100);
    EXPECT_FALSE(backoff.MayStart(100.9));
    EXPECT_TRUE(backoff.MayStart(101));
    backoff.Started();
    backoff.Finished(false, 101);
    EXPECT_FALSE(backoff.MayStart(102.9)) << "the second failure waits 2 s";
    EXPECT_TRUE(backoff.MayStart(103));
    backoff.Started();
    backoff.Finished(true, 103);
    EXPECT_TRUE(backoff.MayStart(103)) << "a success ends the wait";
    backoff.Started();
    backoff.Finished(false, 103);
    EXPECT_FALSE(backoff.MayStart(103.5)) << "counted from the first failure again";
    EXPECT_TRUE(backoff.MayStart(104));
    // 2 lies before the last failure at 103. Without this rule, a clock starting again from 0
    // would block requests until it had passed 104.
    EXPECT_TRUE(backoff.MayStart(2)) << "a clock that went back (a new frame loop) ends the wait";
}

TEST(WebShopPanelRulesTest, TheBarShowsTheUsedLifetimeFromGreenToRed) {
    using R = store::WebShopPanelRules;
    struct Case {
        double remainingSeconds;
        float used;
        Color color;
    };
    // The used part is 1 minus the remaining time over the full lifetime of 30 minutes, 1800 s: 60
    // s left give 29/30. The colour takes that part as red and the rest as green. With 2700 s left
    // the part is -0.5, which stays negative for the anchor but is held at 0 for the colour.
    const Case cases[] = {
        {900, 0.5f, {0.5f, 0.5f, 0, 1}},  // 15 of 30 minutes left
        {1800, 0.0f, {0, 1, 0, 1}},       // fresh
        {60, 29.0f / 30.0f, {29.0f / 30.0f, 1.0f / 30.0f, 0, 1}},
        {2700, -0.5f, {0, 1, 0, 1}},  // a longer server lifetime: green, anchor below 0
    };
    for (const Case& c : cases) {
        const float used = R::Used(c.remainingSeconds, 30);
        EXPECT_NEAR(used, c.used, 1e-5) << c.remainingSeconds;
        const Color color = R::BarColor(used);
        EXPECT_NEAR(color.r, c.color.r, 1e-5) << c.remainingSeconds;
        EXPECT_NEAR(color.g, c.color.g, 1e-5) << c.remainingSeconds;
        EXPECT_EQ(color.b, 0.0f);
        EXPECT_EQ(color.a, 1.0f);
    }
}

}  // namespace
}  // namespace bluegray

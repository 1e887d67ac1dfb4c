// System messages and the welcome-back letter as the server's objects build them: versions, expiry,
// links, button captions and the letter's facts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mail/mail_fixture.hpp"
#include "mail/model/system_message.hpp"
#include "platform/clock/clock.hpp"

namespace bluegray {
namespace {

using testing::Json;
using Type = MailThreadSystemMessage::SystemMessageType;

// The numeric parts that VersionAtLeast compares, so a case can be written as plain version text.
std::vector<std::uint32_t> Parts(const char* version) {
    return MailThreadSystemMessage::VersionParts(version);
}

// The first part that differs decides: 3.10.0 is below 4.0.0 because 3 is below 4, however large
// the 10 behind it. A part that is missing counts as zero, so 3.2 satisfies 3.2.0, and spaces
// around the text do not matter.
TEST(SystemMessageTest, VersionsCompareByTheirParts) {
    struct Case {
        const char* client;
        const char* required;
        bool atLeast;
    };
    const std::vector<Case> cases = {
        {"3.2.1", "3.2.0", true},   {"3.2.1", "3.3", false},   {"3.2.1", "4.0.0", false},
        {"3.10.0", "4.0.0", false}, {"4.0.0", "3.10.0", true}, {"3.2", "3.2.0", true},
        {"3.2.1", " 3.2.1 ", true}, {"3.2.1", "", true},  // no required version
    };
    for (const Case& c : cases)
        EXPECT_EQ(MailThreadSystemMessage::VersionAtLeast(Parts(c.client), Parts(c.required)), c.atLeast)
            << c.client << " >= " << c.required;
    // One part that is not a number voids the whole version; the readable 3 in front is not kept.
    EXPECT_TRUE(Parts("3.x").empty());
    // The development build is 0.1.0.
    EXPECT_TRUE(MailThreadSystemMessage(Json(R"({"clientVersionClaimRewards": "0.1.0"})")).CanClaimReward);
    // Parts are whole numbers, not decimals: 0.10 asks for a second part of 10, which the build's
    // 1 does not reach.
    EXPECT_FALSE(MailThreadSystemMessage(Json(R"({"clientVersionClaimRewards": "0.10"})")).CanClaimReward);
}

TEST(SystemMessageTest, AMessageExpiresOnlyOnceItsExpiryHasPassed) {
    // The clock is held at noon UTC on 1 May 2024, and the number below is that same moment in
    // Unix seconds. Change the two together, or the cases around the expiry second lose their
    // meaning.
    const ScopedTestClock clock(UtcDateTime(2024, 5, 1, 12));
    const std::int64_t now = 1714564800;
    struct Case {
        std::string message;
        bool expired;
    };
    // The expiry second itself already counts as expired, while an expiry of 0 means none rather
    // than a moment long past. In the last case the two spellings disagree, expireAt a minute
    // ahead and expire_at a minute ago, and the message is expired.
    const std::vector<Case> cases = {
        {R"({"timestamp": 1714000000})", false},  // no expiry
        {R"({"timestamp": 1714000000, "expireAt": 0})", false},
        {R"({"timestamp": 1714000000, "expireAt": )" + std::to_string(now - 1) + "}", true},
        {R"({"timestamp": 1714000000, "expireAt": )" + std::to_string(now) + "}", true},
        {R"({"timestamp": 1714000000, "expireAt": )" + std::to_string(now + 60) + "}", false},
        {R"({"expireAt": )" + std::to_string(now + 60) + R"(, "expire_at": )" + std::to_string(now - 60) +
             "}",
         true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MailThreadSystemMessage(Json(c.message)).IsExpired, c.expired) << c.message;
}

TEST(SystemMessageTest, OnlyAnHttpsAddressOfTheGamesOwnSitesIsALink) {
    struct Case {
        const char* link;
        Type type;
        std::int32_t packId;
    };
    // Spaces around an address or a pack number are dropped, but text after the address makes it
    // no link. The pack prefix is accepted with "id" or "Id" and a capital P; all in lower case it
    // is ordinary text. An unreadable number still gives a promotion, with pack 0, so the type
    // alone does not promise a usable pack.
    const std::vector<Case> cases = {
        {"https://www.ironhollow.example/news?c=1", Type::Link, 0},
        {" https://support.ironhollow.example/a ", Type::Link, 0},
        {"https://www.ironhollow.example/x Pack Id: 4", Type::Normal, 0},  // not one address
        {"https://elsewhere.example/", Type::Normal, 0},
        {"http://www.ironhollow.example/", Type::Normal, 0},
        {"see https://www.ironhollow.example.evil.example/", Type::Normal, 0},
        {"Pack id: 12", Type::Promotion, 12},
        {"Pack Id:  7 ", Type::Promotion, 7},
        {"pack id: 12", Type::Normal, 0},
        {"Pack id: x", Type::Promotion, 0},
        {"", Type::Normal, 0},
    };
    for (const Case& c : cases) {
        JsonObject node{{"id", 1}, {"link", c.link}};
        const MailThreadSystemMessage message(node);
        EXPECT_EQ(message.MessageType, c.type) << c.link;
        EXPECT_EQ(message.PackId, c.packId) << c.link;
        // An address that is refused is not kept either: Link stays empty for every type but Link.
        EXPECT_EQ(message.Link.empty(), c.type != Type::Link) << c.link;
    }
}

TEST(SystemMessageTest, TheButtonCaptionAndTheRewardsFollowTheMessage) {
    // The captions below are looked up among these terms. NoSuchTerm is left out on purpose, for
    // the fallback case.
    testing::MailTerms terms{{{"CrossPromoButton", "Open"},
                              {"AdminMessageHasLatestVersion", "Up to date"},
                              {"AdminMessageType2Button", "Update"},
                              {"Visit", "Visit"}}};
    // Without a buttonText the caption is the CrossPromoButton term.
    EXPECT_EQ(MailThreadSystemMessage(Json("{}")).ButtonText, "Open");
    // The update caption gives way to the up-to-date one when the client is new enough. This
    // message names no required version, which counts as met.
    EXPECT_EQ(MailThreadSystemMessage(Json(R"({"buttonText": "AdminMessageType2Button"})")).ButtonText,
              "Up to date");
    // Version 9.0 is above the build's 0.1.0, so the player still has to update and the caption
    // stays.
    EXPECT_EQ(MailThreadSystemMessage(
                  Json(R"({"buttonText": "AdminMessageType2Button", "clientVersionClaimRewards": "9.0"})"))
                  .ButtonText,
              "Update");
    EXPECT_EQ(MailThreadSystemMessage(Json(R"({"buttonText": "Visit"})")).ButtonText, "Visit");
    // A term that cannot be found falls back to the default caption instead of showing its key.
    EXPECT_EQ(MailThreadSystemMessage(Json(R"({"buttonText": "NoSuchTerm"})")).ButtonText, "Open");

    // The empty second entry still becomes an item, so the list keeps the length of the array, and
    // a caller may meet items that carry no data.
    const MailThreadSystemMessage rewards(Json(R"({"items": [{"id": "12", "amount": 3}, {}]})"));
    EXPECT_TRUE(rewards.HasRewards);
    ASSERT_EQ(rewards.Items.size(), 2u);
    EXPECT_EQ(rewards.Items[0].Id, "12");
    EXPECT_EQ(rewards.Items[0].Amount, 3u);
    // The items key alone is not enough; the array must hold something.
    EXPECT_FALSE(MailThreadSystemMessage(Json(R"({"items": []})")).HasRewards);
    EXPECT_EQ(rewards.ClientType, MailThreadReport::ReportType::SystemMessage);
    EXPECT_TRUE(rewards.IsSystemMessage);
}

TEST(SystemMessageTest, TheWelcomeBackLetterReadsItsFacts) {
    const MailThreadSystemMessage left(Json(R"({"id": 9, "details": {"type": "welcomeBackLetter",
        "previousLogin": 9, "kingdom": {"id": 12, "lastWon": "2024-03-01T12:00:00.000Z"},
        "alliance": {"past": "ABC"},
        "superWonderEvent": {"finishAt": "2024-06-01T00:00:00.000Z", "pastRun": "2024-02-20T18:00:00.000Z"}}})"));
    // These two checks stop the test at once, because the letter is dereferenced right after them.
    ASSERT_TRUE(left.IsWelcomeBack);
    ASSERT_NE(left.WelcomeBackLetter, nullptr);
    EXPECT_EQ(left.ClientType, MailThreadReport::ReportType::SystemWelcomeBackMessage);
    const WelcomeBackLetter& letter = *left.WelcomeBackLetter;
    EXPECT_EQ(letter.PreviousLogin, 9);
    EXPECT_TRUE(letter.WonKvkInPast);
    EXPECT_EQ(letter.KvkLastWon, UtcDateTime(2024, 3, 1, 12));
    // An alliance node that holds only a past acronym means the player was in an alliance once but
    // is in none now, so both flags are checked.
    EXPECT_FALSE(letter.UserWasNeverInAlliance);
    EXPECT_TRUE(letter.UserCurrentlyNotInAlliance);
    EXPECT_EQ(letter.AllianceAcronym, "ABC");
    EXPECT_FALSE(letter.IsSuperWonderCurrentlyActive);
    // The event's date comes from pastRun, not from finishAt.
    EXPECT_EQ(letter.SuperWonderEventDate, UtcDateTime(2024, 2, 20, 18));

    const MailThreadSystemMessage never(Json(R"({"details": {"type": "welcomeBackLetter",
        "kingdom": {"lastWon": 1714000000}, "alliance": "gone"}})"));
    // A lastWon of the wrong kind still counts as a win, but the date keeps its default value.
    // Code that shows the date cannot rely on this flag alone.
    EXPECT_TRUE(never.WelcomeBackLetter->WonKvkInPast);
    EXPECT_EQ(never.WelcomeBackLetter->KvkLastWon, Clock::TimePoint{});  // seconds are no letter date
    // Any alliance value, even plain text, means the player once had one; only a letter without
    // the key, as in the next check, says never.
    EXPECT_FALSE(never.WelcomeBackLetter->UserWasNeverInAlliance);
    EXPECT_TRUE(MailThreadSystemMessage(Json(R"({"details": {"type": "welcomeBackLetter"}})"))
                    .WelcomeBackLetter->UserWasNeverInAlliance);
    // The type must match exactly; a similar word leaves an ordinary system message.
    EXPECT_FALSE(MailThreadSystemMessage(Json(R"({"details": {"type": "welcomeback"}})")).IsWelcomeBack);
}

}  // namespace
}  // namespace bluegray

// The alliance records read their keys in a fixed order, a later key winning, the nested leader
// over the flat one; the recruitment record is an invitation only with an inviter's name.
#include <gtest/gtest.h>

#include <chrono>

#include "model/state/alliance_records.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"

namespace bluegray {
namespace {

// The parser throws on malformed text, so a typing error in a case ends the test with an exception
// instead of passing as a record without keys.
JsonNode Parse(std::string_view text) {
    return boost::json::parse(text);
}

// The records look at global state while they are built: the signed-in player in Game and the term
// lookup in texts. The fixture sets both before a test and puts them back afterwards, so the order
// of the suites does not matter.
class AllianceRecordsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Most terms come back as their own key. Only the inviter term has a placeholder, so a
        // test can see the name being put into it.
        texts::SetTermLookup([](std::string_view key, bool) {
            if (key == "AllianceNameOfInviter") return std::string("sent by {PLAYER_NAME}");
            return std::string(key);
        });
        previous_ = Game::Instance().m_User;
        auto user = std::make_shared<User>();
        // The id 7 and the name "Me" are what the tests below match to decide whether an alliance
        // or a member is the player's own.
        user->AllianceId = 7;
        user->Name = "Me";
        Game::Instance().m_User = user;
    }
    void TearDown() override {
        Game::Instance().m_User = previous_;
        texts::SetTermLookup([](std::string_view key, bool) { return std::string(key); });  // the suite's
    }
    // Holds on to the user that was there before, which keeps it alive while the test's own user
    // takes its place.
    std::shared_ptr<User> previous_;
};

TEST_F(AllianceRecordsTest, AnAllianceReadsItsKeysInOrderAndTheNestedLeaderWins) {
    struct Case {
        const char* json;
        std::string leader;
        std::uint64_t leaderId;
        std::uint64_t power;
        std::int32_t members;
        std::string acronym;
        std::string status;
        std::uint32_t giftLevel;
    };
    // Most cases give two sources for one field with different values, so the result names the
    // winner: power 20 beats members_power 10, and membersCount 5 beats members_count 4. A nested
    // object wins only with what it contains; an empty leader leaves "Flat" and 3, and an empty
    // allianceGiftLevel leaves 2.
    const Case cases[] = {
        {R"({"leader_name": "Flat", "leader_id": 3, "leader": {"id": 9, "name": "Nested"}})", "Nested", 9, 0,
         0, "", "", 0},
        {R"({"leader_name": "Flat", "leader_id": 3, "leader": {}})", "Flat", 3, 0, 0, "", "", 0},
        {R"({"members_power": 10, "power": 20, "members_count": 4, "membersCount": 5})", "", 0, 20, 5, "", "",
         0},
        {R"({"acronym": "ABC", "allianceAcronym": "XYZ", "status": "open", "allianceStatus": "join"})", "", 0,
         0, 0, "XYZ", "join", 0},
        {R"({"giftLevel": 2, "allianceGiftLevel": {"level": 4}})", "", 0, 0, 0, "", "", 4},
        {R"({"giftLevel": 2, "allianceGiftLevel": {}})", "", 0, 0, 0, "", "", 2},
    };
    for (const Case& c : cases) {
        const Alliance alliance(Parse(c.json));
        EXPECT_EQ(alliance.Leader, c.leader) << c.json;
        EXPECT_EQ(alliance.LeaderId, c.leaderId) << c.json;
        EXPECT_EQ(alliance.Power, c.power) << c.json;
        EXPECT_EQ(alliance.Members, c.members) << c.json;
        EXPECT_EQ(alliance.Acronym, c.acronym) << c.json;
        EXPECT_EQ(alliance.Status, c.status) << c.json;
        EXPECT_EQ(alliance.GiftLevel, c.giftLevel) << c.json;
        // None of the cases names a country, so each one has to end up with the default.
        EXPECT_EQ(alliance.CountryCode, "XX") << c.json;
        EXPECT_FALSE(alliance.IsEmpty) << c.json;
    }
}

TEST_F(AllianceRecordsTest, AnAllianceKnowsItsScoreTwiceAndWhetherItIsThePlayers) {
    const Alliance mine(Parse(R"({"id": 7, "value": 1500, "rank": 3, "countryCode": "US"})"));
    EXPECT_EQ(mine.Value, 1500);
    EXPECT_EQ(mine.AllianceEventPoints, 1500u);
    EXPECT_EQ(mine.Rank, 3u);
    EXPECT_EQ(mine.CountryCode, "US");
    // The id equals the signed-in player's AllianceId from SetUp; the alliance with id 8 below
    // does not.
    EXPECT_TRUE(mine.IsMyAlliance);
    EXPECT_FALSE(Alliance(Parse(R"({"id": 8})")).IsMyAlliance);
    // Bad values are read as 0, never thrown.
    const Alliance bad(Parse(R"({"id": "x", "power": {"a": 1}, "value": 1e40})"));
    // Three kinds of bad value: text that is no number, an object where a number belongs, and
    // 1e40, which is too large for a 64-bit integer.
    EXPECT_EQ(bad.ID, 0);
    EXPECT_EQ(bad.Power, 0u);
    EXPECT_EQ(bad.Value, 0);
    EXPECT_EQ(AllianceStatusName(Alliance::AllianceStatus::join), "join");
}

TEST_F(AllianceRecordsTest, AMemberReadsItsKeysInOrder) {
    struct Case {
        const char* json;
        std::uint64_t value;
        std::uint64_t userId;
        std::string country;
        bool avaRegistered;
        bool highlighted;
    };
    // Here power wins over value although it stands first in the text, so the reader's order
    // decides and not the document's. Of the avaRegistered values only 1 counts as registered, 2
    // does not. The last member is highlighted because its name is the signed-in player's.
    const Case cases[] = {
        {R"({"power": 10, "value": 20})", 10, 0, "XX", false, false},
        {R"({"value": 20})", 20, 0, "XX", false, false},
        {R"({"user_id": 5, "userId": 7})", 0, 7, "XX", false, false},
        {R"({"user_id": 5, "id": 6})", 0, 6, "XX", false, false},
        {R"({"countryCode": ""})", 0, 0, "XX", false, false},
        {R"({"countryCode": "FR", "avaRegistered": 1})", 0, 0, "FR", true, false},
        {R"({"avaRegistered": 2, "name": "Me"})", 0, 0, "XX", false, true},
    };
    for (const Case& c : cases) {
        const AllianceMember member(Parse(c.json));
        EXPECT_EQ(member.Value, c.value) << c.json;
        EXPECT_EQ(member.UserId, c.userId) << c.json;
        EXPECT_EQ(member.CountryCode, c.country) << c.json;
        EXPECT_EQ(member.AvARegistered, c.avaRegistered) << c.json;
        EXPECT_EQ(member.IsHighlighted, c.highlighted) << c.json;
    }
}

TEST_F(AllianceRecordsTest, AMemberKnowsItsSlotsAndWhereItsCityIs) {
    const AllianceMember member(Parse(
        R"({"availabilities": [3, 1, 2], "realK": 33, "displayedX": 10, "displayedY": 20, "points": 4})"));
    // The slots keep the order in which they were sent and are not sorted.
    EXPECT_EQ(member.AvASelectedSlots, (std::vector<std::uint32_t>{3, 1, 2}));
    // Kingdom 33 is the second of its row in the second row: 512 and 1024 units on.
    EXPECT_EQ(member.Coordinates, (GridVector{522, 1044}));
    EXPECT_EQ(member.Points, 4u);
    EXPECT_EQ(AllianceMember(5, "x").CountryCode, "") << "only the JSON form defaults the flag";
}

TEST_F(AllianceRecordsTest, AnInvitationHasAnInviterAndAnApplicationNone) {
    struct Case {
        const char* json;
        bool invitation;
        bool dated;
        std::string invitedBy;
    };
    // The inviter's name alone decides what the record is; the date has no part in it. A date
    // without milliseconds is not read, and the record stays an undated invitation. In the last
    // name each "<" is wrapped in noparse, so the tags show as text instead of styling the line.
    const Case cases[] = {
        {R"({"alliance_member_name": "Bob", "expireAt": "2026-12-30T10:00:00.000Z"})", true, true,
         "sent by Bob"},
        {R"({"alliance_member_name": "Bob", "expireAt": "2026-12-30T10:00:00Z"})", true, false,
         "sent by Bob"},
        {R"({"expireAt": "2026-12-30T10:00:00.000Z"})", false, false, ""},
        {R"({"alliance_member_name": "<b>Eve</b>"})", true, false,
         "sent by <noparse><</noparse>b>Eve<noparse><</noparse>/b>"},
    };
    for (const Case& c : cases) {
        const AllianceRecruitmentUser user(Parse(c.json));
        EXPECT_EQ(user.IsInvitation, c.invitation) << c.json;
        // A time point at its initial value means that no date was read.
        EXPECT_EQ(user.ExpireDate != Clock::TimePoint{}, c.dated) << c.json;
        EXPECT_EQ(user.InvitedBy, c.invitedBy) << c.json;
    }
}

TEST_F(AllianceRecordsTest, ARecruitmentRecordBuildsItsDisplayTextsWithTheNameEscaped) {
    const AllianceRecruitmentUser user(Parse(
        R"({"id": 12, "name": "<i>Al</i>", "power": 1500, "troopsDestroyed": 7, "coordinates": 16394})"));
    EXPECT_EQ(user.Id, 12u);
    // Checks only how the text starts; what follows the label is left open here, as it is for the
    // power and the kills below.
    EXPECT_EQ(user.Name.rfind("LordOfPlayerName: ", 0), 0u);
    // Escaping puts a closing noparse tag between "<" and "i>", so the raw tag can no longer be
    // found in one piece.
    EXPECT_EQ(user.Name.find("<i>"), std::string::npos);
    EXPECT_EQ(user.Power.rfind("Power: ", 0), 0u);
    EXPECT_EQ(user.TroopsDestroyed.rfind("Kills: ", 0), 0u);
    // Stays the single number from the record, unlike a member's position, which becomes a
    // GridVector.
    EXPECT_EQ(user.Coordinates, 16394u);
    EXPECT_FALSE(user.IsInvitation);
}

}  // namespace
}  // namespace bluegray

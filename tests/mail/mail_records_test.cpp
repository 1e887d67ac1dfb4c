// The mail records as the server's entries build them: thread entries, report types, conversations
// and their texts, group entries by day, and the dates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mail/mail_fixture.hpp"
#include "mail/model/mail_conversation.hpp"
#include "mail/model/mail_date.hpp"
#include "mail/model/mail_thread.hpp"
#include "mail/model/mail_thread_group.hpp"
#include "mail/model/report_group.hpp"
#include "platform/clock/clock.hpp"

namespace bluegray {
namespace {

using testing::Json;
using Category = MailThread::ThreadCategoryDefinition;
using ThreadType = MailThread::ThreadTypeDefinition;
using ReportType = MailThreadReport::ReportType;

// Builds mail records straight from JSON entries and checks the fields and display texts they
// derive, with no scene and no connection. The plain readers come first, for dates, thread entries
// and report types, mostly as tables of one input and its expected result. Conversations and
// report groups follow, where entries are sorted, merged by id and turned into titles and
// subtitles. Tests that read texts set up their own terms, and those whose wording depends on who
// is reading also log in a player, because both are global state that the records consult.
TEST(MailDateTest, OnlyTheFullStampOrACountOfSecondsIsADate) {
    struct Case {
        const char* value;  // JSON
        // Empty when the value must be refused as a date.
        std::optional<Clock::TimePoint> expected;
    };
    // Two expectations because a stamp keeps its 89 milliseconds while a count of seconds has
    // none: 1714558830 is 10:20:30 exactly.
    const Clock::TimePoint stamp = UtcDateTime(2024, 5, 1, 10, 20, 30, 89);
    const Clock::TimePoint second = UtcDateTime(2024, 5, 1, 10, 20, 30);
    // A count may be a number or a string of digits alone, so the leading space is refused, and so
    // is a negative count. A stamp must end in Z; an offset such as +02:00 is refused, not
    // converted.
    const std::vector<Case> cases = {
        {R"("2024-05-01T10:20:30.089Z")", stamp},
        {"1714558830", second},
        {R"("1714558830")", second},
        {"1714558829.6", second},                     // rounded to a whole second
        {R"("2024-05-01T10:20:30Z")", std::nullopt},  // no milliseconds
        {R"("2024-05-01T10:20:30.089+02:00")", std::nullopt},
        {R"("2024-04-31T10:20:30.000Z")", std::nullopt},  // no such day
        {R"("2024-05-01T24:00:00.000Z")", std::nullopt},
        {R"(" 1714558830")", std::nullopt},
        {"-5", std::nullopt},
        {"true", std::nullopt},
    };
    for (const Case& c : cases) {
        const JsonNode value = Json(c.value);
        EXPECT_EQ(mail_date::Read(&value), c.expected) << c.value;
    }
    // The way back pads the milliseconds to three digits, 89 becoming .089, so the text is one
    // that Read accepts again.
    EXPECT_EQ(mail_date::FormatStamp(stamp), "2024-05-01T10:20:30.089Z");
}

TEST(MailThreadTest, TheEntryReaderTakesIdsStatusDatesAndTypes) {
    struct Case {
        const char* entry;
        std::uint32_t id;
        bool read;
        Category category;
        ThreadType type;
        Clock::TimePoint updatedAt;
    };
    // What UpdatedAt holds when an entry has no date or one that Read refuses, as in the last
    // case, whose stamp lacks milliseconds.
    const Clock::TimePoint epoch{};
    // "id" wins over "itemId" (9, not 7); "itemId" serves only when "id" is missing, and a text
    // such as "Gather" gives 0. Types may be names, numbers or digits in a string: 3 is Alliance
    // and "2" is Report. Names are case-sensitive, so "Read" leaves the thread unread and
    // "personal" gives the zero category, as does the unknown item type 9 for the type.
    const std::vector<Case> cases = {
        {R"({"itemId": 7, "id": 9, "status": "read", "threadType": "Reports", "itemType": "Report"})", 9,
         true, Category::Reports, ThreadType::Report, epoch},
        {R"({"itemId": 7, "status": "Read", "threadType": 3, "itemType": "2"})", 7, false, Category::Alliance,
         ThreadType::Report, epoch},
        {R"({"itemId": "Gather", "status": "new", "threadType": "personal", "itemType": "Group"})", 0, false,
         Category{}, ThreadType::Group, epoch},
        {R"({"threadType": "System", "itemType": 9, "updatedAt": "2024-05-01T10:20:30.089Z"})", 0, false,
         Category::System, ThreadType{}, UtcDateTime(2024, 5, 1, 10, 20, 30, 89)},
        {R"({"updatedAt": 1714558830})", 0, false, Category{}, ThreadType{},
         UtcDateTime(2024, 5, 1, 10, 20, 30)},
        {R"({"updatedAt": "2024-05-01T10:20:30Z"})", 0, false, Category{}, ThreadType{}, epoch},
    };
    for (const Case& c : cases) {
        const MailThread thread(Json(c.entry));
        EXPECT_EQ(thread.Id, c.id) << c.entry;
        EXPECT_EQ(thread.IsRead, c.read) << c.entry;
        EXPECT_EQ(thread.ThreadCategory, c.category) << c.entry;
        EXPECT_EQ(thread.ThreadType, c.type) << c.entry;
        EXPECT_EQ(thread.UpdatedAt, c.updatedAt) << c.entry;
    }
}

TEST(MailThreadTest, TheServerTypeGivesTheClientType) {
    struct Case {
        const char* entry;
        ReportType type;
    };
    // Only "rally" looks into the details: a target of "Fort" or 3 makes it RallyFort, and another
    // target, none, or no details at all makes it RallyPlayer. Two server types share
    // BuyForAFriendResult. The match is case-sensitive, so "Attack" is None.
    const std::vector<Case> cases = {
        {R"({"type": "attack"})", ReportType::Attack},
        {R"({"type": "rally", "details": {"targetType": "Fort"}})", ReportType::RallyFort},
        {R"({"type": "rally", "details": {"targetType": 3}})", ReportType::RallyFort},
        {R"({"type": "rally", "details": {"targetType": "Wonder"}})", ReportType::RallyPlayer},
        {R"({"type": "rally", "details": {}})", ReportType::RallyPlayer},
        {R"({"type": "rally"})", ReportType::RallyPlayer},
        {R"({"type": "trade"})", ReportType::Trade},
        {R"({"type": "shopEventRewards"})", ReportType::ShopEventReward},
        {R"({"type": "buyerBuyForAFriend"})", ReportType::BuyForAFriendResult},
        {R"({"type": "buyForAFriendResult"})", ReportType::BuyForAFriendResult},
        {R"({"type": "Attack"})", ReportType::None},
        {R"({})", ReportType::None},
    };
    for (const Case& c : cases) EXPECT_EQ(MailThreadReport(Json(c.entry)).ClientType, c.type) << c.entry;
    // A missing type leaves ServerType without a value, not with an empty string.
    EXPECT_FALSE(MailThreadReport(Json("{}")).ServerType.has_value());
}

class MailConversationTest : public ::testing::Test {
  protected:
    // The keys must match what the records look up letter for letter, "Messaje" included: a key
    // that is not in this table reads as an empty text and the expected strings would come out
    // blank.
    testing::MailTerms terms{
        {{"Alliance", "Alliance"},
         {"Members", "Members"},
         {"AllianceJoinMessageSubject", "Welcome to %s"},
         {"AllianceInvitationMessajeText", "{PLAYER_NAME} invites you to {ALLIANCE_NAME}"}}};
    testing::MailPlayer player;
};

TEST_F(MailConversationTest, MessagesAreKeptOldestFirstAndAMessageIsAddedOnce) {
    // The array is out of order on purpose, and messages 1 and 2 share a time, so the result also
    // proves that the sort is stable.
    MailThreadConversation conversation(Json(R"({"threadId": 5, "subject": "hi", "messages": [
        {"id": 3, "timestamp": "2024-05-01T10:00:03.000Z", "read": true},
        {"id": 1, "timestamp": "2024-05-01T10:00:01.000Z", "read": true},
        {"id": 2, "timestamp": "2024-05-01T10:00:01.000Z", "read": true}]})"));
    std::vector<std::uint32_t> ids;
    for (const auto& m : conversation.Messages) ids.push_back(m->Id);
    EXPECT_EQ(ids, (std::vector<std::uint32_t>{1, 2, 3}));  // equal times keep the array's order
    EXPECT_EQ(conversation.LastMessage->Id, 3u);

    auto later = std::make_shared<MailConversationMessage>(
        Json(R"({"id": 4, "threadId": 5, "timestamp": "2024-05-01T11:00:00.000Z", "read": false})"), nullptr);
    conversation.UpdateConversation(later);
    // The same object twice: the second call finds id 4 already there, so three messages become
    // four and not five.
    conversation.UpdateConversation(later);
    EXPECT_EQ(conversation.Messages.size(), 4u);
    // All three loaded messages were read; the unread one that joined turns the whole conversation
    // unread and moves its date to 11:00.
    EXPECT_FALSE(conversation.IsRead);
    EXPECT_EQ(conversation.UpdatedAt, UtcDateTime(2024, 5, 1, 11, 0, 0));
    // A second object of the same id is the same message; messages without an id are all kept.
    conversation.UpdateConversation(std::make_shared<MailConversationMessage>(Json(R"({"id": 4})"), nullptr));
    EXPECT_EQ(conversation.Messages.size(), 4u);
    conversation.UpdateConversation(std::make_shared<MailConversationMessage>(Json(R"({})"), nullptr));
    conversation.UpdateConversation(std::make_shared<MailConversationMessage>(Json(R"({})"), nullptr));
    // Both empty messages are added, 4 becoming 6: without an id there is nothing to recognise a
    // repeat by.
    EXPECT_EQ(conversation.Messages.size(), 6u);
}

TEST_F(MailConversationTest, GameSendersAndAllianceNoticesCannotBeAnswered) {
    struct Case {
        const char* entry;
        bool canReply;
    };
    // A message from sender 1 or 2 closes the conversation to replies; sender 0, sender 3 and a
    // message without a sender do not. Among the details, "invite" closes it, while an unknown
    // type such as "surprise" leaves it open.
    const std::vector<Case> cases = {
        {R"({"subject": "s", "messages": [{"sender": {"id": 0}}, {"sender": {"id": 3}}, {}]})", true},
        {R"({"subject": "s", "messages": [{"sender": {"id": 1}}]})", false},
        {R"({"subject": "s", "messages": [{"sender": {"id": 2}}]})", false},
        {R"({"subject": "s", "details": {"type": "invite"}})", false},
        {R"({"subject": "s", "details": {"type": "surprise"}})", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MailThreadConversation(Json(c.entry)).CanReplyToConversation(), c.canReply) << c.entry;
}

TEST_F(MailConversationTest, TitlesSubtitlesAndBodiesEscapeWhatTheServerRelays) {
    // The last message came from the second member, who is named first.
    const MailThreadConversation two(Json(R"({"subject": "<b>plans", "members": [
        {"id": 11, "name": "Ann", "allianceId": 4, "allianceAcronym": "ACR"},
        {"id": 12, "name": "Bo<color=red>b"}],
        "messages": [{"id": 1, "body": "go <i>now</i>", "sender": {"id": 12, "name": "Bo<color=red>b"}}]})"));
    // Each "<" is wrapped in noparse so that it shows as text and starts no tag; the ">" can stay
    // as it is.
    EXPECT_EQ(two.GetTitle(), "<noparse><</noparse>b>plans");
    // Ann's acronym is shown as <ACR>, and the bracket added around it is escaped too, or the
    // acronym would be taken for a tag. Bob has none and gets no brackets.
    EXPECT_EQ(two.GetSubtitle(), "Bo<noparse><</noparse>color=red>b, <noparse><</noparse>ACR>Ann");
    EXPECT_EQ(two.LastMessage->GetMessageBody(), "go <noparse><</noparse>i>now<noparse><</noparse>/i>");
    // Unlike the subtitle, this list keeps the order of the entry: Ann first, whoever wrote last.
    EXPECT_EQ(two.GetMembersListString(),
              "Members: <noparse><</noparse>ACR>Ann, Bo<noparse><</noparse>color=red>b");

    const MailThreadConversation welcome(Json(
        R"({"subject": "x", "details": {"type": "welcome", "allianceAcronym": "BGR", "allianceName": "Grays"}})"));
    // The subject "x" is ignored: a welcome takes its title from the term, with %s replaced by the
    // acronym and the name from the details.
    EXPECT_EQ(welcome.GetTitle(), "Welcome to <noparse><</noparse>BGR>Grays");

    // An allianceId on the conversation itself makes it the alliance's: the subtitle names the
    // last sender and then the alliance, and the member list is the bare word without names.
    const MailThreadConversation alliance(Json(R"({"subject": "x", "allianceId": 7,
        "messages": [{"sender": {"id": 3, "name": "Ranger", "allianceId": 7, "allianceAcronym": "RNG"}}]})"));
    EXPECT_EQ(alliance.GetSubtitle(), "<noparse><</noparse>RNG>Ranger - Alliance");
    EXPECT_EQ(alliance.GetMembersListString(), "Members");

    const MailThreadConversation invite(Json(R"({"subject": "x", "details": {"type": "invite",
        "allianceAcronym": "BGR", "allianceName": "Grays"}, "messages": [{"sender": {"id": 3, "name": "Mira"}}]})"));
    // The message has no body; the text comes from the invitation term, with the sender as the
    // player and the alliance from the conversation's details.
    EXPECT_EQ(invite.LastMessage->GetMessageBody(), "Mira invites you to <noparse><</noparse>BGR>Grays");
}

// Three gathering returns on two days, the group read before the middle one.
TEST(MailThreadGroupTest, EntriesGroupByDayNewestFirstAndAreAddedOnce) {
    testing::MailTerms terms;
    // Given as 1, 3, 2 and kept as 3, 2, 1. Entry 2 at 08:00 lies before the read time of 09:00
    // and entry 3 at 12:00 after it, which decides what is read below.
    MailThreadGroup group(Json(R"({"threadId": 8, "itemId": "Gather", "readAt": "2024-05-02T09:00:00.000Z",
        "details": [
          {"id": 1, "timestamp": "2024-05-01T18:00:00.000Z"},
          {"id": 3, "timestamp": "2024-05-02T12:00:00.000Z"},
          {"id": 2, "timestamp": "2024-05-02T08:00:00.000Z"}]})"));
    ASSERT_EQ(group.GroupType, MailThreadGroup::GroupTypeDefinition::Gather);
    // Asserted because Reports[1] is indexed further down.
    ASSERT_EQ(group.Reports.size(), 3u);
    EXPECT_EQ(group.FirstReport->Id, 3u);
    EXPECT_EQ(group.LastReport->Id, 1u);
    EXPECT_FALSE(group.IsRead);  // the newest entry is after the read time
    EXPECT_TRUE(group.Reports[1]->IsRead);
    ASSERT_TRUE(group.ReportsByDate.has_value());
    ASSERT_EQ(group.ReportsByDate->size(), 2u);
    // The days run newest first as well, so the front one is 2 May with entries 3 and 2.
    const auto& newestDay = *group.ReportsByDate->Entries().front().second;
    EXPECT_EQ(newestDay.ReportsByDate.size(), 2u);
    EXPECT_EQ(newestDay.Timestamp, UtcDateTime(2024, 5, 2, 8, 0, 0));  // the day's oldest entry
    // The group takes its date from the newest entry, 12:00, while the day above takes its own
    // from the oldest, 08:00.
    EXPECT_EQ(group.UpdatedAt, UtcDateTime(2024, 5, 2, 12, 0, 0));

    // The same entry pushed again and a page that repeats one: each entry once.
    const JsonNode again = Json(R"([{"id": 3, "timestamp": "2024-05-02T12:00:00.000Z"},
                                    {"id": 4, "timestamp": "2024-04-30T12:00:00.000Z"}])");
    // The page is merged into the group: entry 3 is recognised by its id and dropped, and entry 4
    // of 30 April adds a third day and becomes the last report.
    group.SetGroupReportsList(&again);
    EXPECT_EQ(group.Reports.size(), 4u);
    EXPECT_EQ(group.ReportsByDate->size(), 3u);
    EXPECT_EQ(group.LastReport->Id, 4u);

    // A group of no kind takes nothing.
    MailThreadGroup none(Json(R"({"itemId": "Wagons", "details": [{"id": 1}]})"));
    // "Wagons" matches no group type, so its entry is dropped even though it has a valid id.
    EXPECT_TRUE(none.Reports.empty());
}

TEST(ReportGroupTest, GatheringAndTradeEntriesReadTheirDetails) {
    testing::MailTerms terms{{{"ResourceGatheringReportTitle", "Gathered"},
                              {"NoResourceGatheringReportText", "Nothing"},
                              {"MonumentTileFailedGatherReportText", "Monument gave nothing"},
                              {"Level", "Level"},
                              {"ResourcesDelivered", "Delivered"},
                              {"ResourcesReceivedMessage", "{PLAYER} sent you resources"}}};
    testing::MailPlayer player;
    // The zero time point; the entries here carry no timestamps, and their read state is not
    // checked.
    const Clock::TimePoint readAt{};
    const ReportGroupGather noLocation(
        Json(R"({"details": {"fromTile": {"resourceType": 3, "resourceLevel": 0},
        "resources": {}}})"),
        readAt);
    // Holds although the tile gives no location at all: a missing kingdom does not make the report
    // undefined.
    EXPECT_TRUE(noLocation.IsDefinedKingdom);
    EXPECT_EQ(noLocation.GetTitle(), "Gathered");
    EXPECT_FALSE(noLocation.HasResources());
    EXPECT_EQ(noLocation.GetSubtitle(), "Nothing");
    // An entry without a timestamp gets the minimum date and no date text, so there is a value to
    // sort by but nothing to display.
    EXPECT_EQ(noLocation.Timestamp, kMinDateTime);
    EXPECT_FALSE(noLocation.TimestampString.has_value());

    const ReportGroupGather monument(
        Json(
            R"({"details": {"fromTile": {"resourceType": 12, "resourceLevel": 0}, "booster": {"bonusType": 4}}})"),
        readAt);
    // Resource type 12 marks the tile as a monument, which changes the text for an empty result
    // from "Nothing" to the monument's own. The mere presence of a booster with a bonus type
    // counts as a tile bonus.
    EXPECT_TRUE(monument.IsMonumentReport());
    EXPECT_TRUE(monument.HasTileBonus());
    EXPECT_EQ(monument.GetSubtitle(), "Monument gave nothing");

    const ReportGroupGather resources(Json(R"({"details": {"resources": {"3": 10, "9": 20}, "points": 0}})"),
                                      readAt);
    EXPECT_TRUE(resources.HasResources());
    EXPECT_EQ(resources.ResourceAmount, 20);  // the last member wins
    EXPECT_EQ(resources.ResourceName, "");    // 9 is no resource type
    // Zero points still count: the flag tells that "points" was sent, not that it is above 0.
    EXPECT_TRUE(resources.HasPoints);

    const ReportGroupTrade trade(Json(R"({"details": {"sender": {"id": 5, "name": "<b>Eve"},
        "receiver": {"id": 1001, "name": "Commander"}, "resources": {"2": 100, "02": 300, "4": 50}}})"),
                                 readAt);
    EXPECT_EQ(trade.TradedResources.size(), 2u);
    // "2" and "02" are the same resource 2. The first amount stays, so the result is 100, not 300
    // or the sum 400, and with resource 4 there are two entries. Gathering does the opposite and
    // lets the last member win.
    EXPECT_EQ(trade.TradedResources.Get(2), 100u);
    // Player 1001 is the receiver, so the text is the one for resources received, naming the
    // sender. The outer bold tags are the report's own markup and stay active; only the "<" inside
    // Eve's name is escaped.
    EXPECT_EQ(trade.GetSubtitle(), "<b><noparse><</noparse>b>Eve</b> sent you resources");
}

}  // namespace
}  // namespace bluegray

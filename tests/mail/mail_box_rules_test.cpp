// The mail box's rules without a scene: the tab dots and the opening tab, the flat and grouped
// listing, the paging guard, the selection, a conversation's buttons, the compose popup's state and
// the map position scanner.
#include "mail/ui/mail_box_rules.hpp"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "mail/game_mail.hpp"
#include "mail/mail_fixture.hpp"
#include "mail/model/mail_conversation.hpp"
#include "mail/model/mail_thread_group.hpp"
#include "mail/model/system_message.hpp"
#include "model/state/game.hpp"

namespace bluegray {
namespace {

using mail::GameMail;
using mail_box::Category;
using mail_box::HeaderType;
using testing::Json;

// Stores a thread through the same factory as the game does, so an entry that breaks its rules is
// dropped silently and would be absent from the listings.
void AddThread(Game& game, const std::string& entryText) {
    const JsonNode entry = Json(entryText);
    GameMail::CreateNewMailThread(game, MailThread(entry), entry);
}

// The details always carry both sides and a monster, so one text serves every report type used
// here. The entry's id is the thread id plus 600, which lets a test tell the two numbers apart.
std::string Report(std::uint32_t id, const char* type, const char* targetType = "Player") {
    return "{\"threadId\": " + std::to_string(id) + ", \"id\": " + std::to_string(id + 600) +
           ", \"itemType\": \"Report\", \"threadType\": \"Reports\", " + "\"type\": \"" + type +
           "\", \"details\": {\"targetType\": \"" + targetType +
           "\", \"attacker\": {\"id\": 1}, \"defender\": {}, \"monster\": {}}}";
}

// The entry's id is the thread id plus 500, and the short subject is needed because the factory
// drops conversations without one.
std::string Conversation(std::uint32_t id) {
    return "{\"threadId\": " + std::to_string(id) + ", \"id\": " + std::to_string(id + 500) +
           ", \"itemType\": \"Conversation\", \"threadType\": \"Personal\", \"subject\": \"s\"}";
}

// What a row is, in short: "S<id>" a system message, "T<threadId>" a thread, "H<n>+" or "H<n>" an
// expanded or collapsed header, "I" the hint.
std::vector<std::string> Shape(const mail_box::Rows& rows) {
    // Reduces a mixed list to short texts, so that a whole listing can be compared at once. The
    // rows share a base pointer, and a cast finds the kind of each.
    std::vector<std::string> shape;
    for (const auto& row : rows) {
        if (const auto* m = dynamic_cast<const MailThreadSystemMessage*>(row.get()))
            shape.push_back("S" + std::to_string(m->Id));
        else if (const auto* t = dynamic_cast<const MailThread*>(row.get()))
            shape.push_back("T" + std::to_string(t->ThreadId));
        else if (const auto* h = dynamic_cast<const MailThreadHeader*>(row.get()))
            shape.push_back("H" + std::to_string(static_cast<int>(h->HeaderType)) +
                            (h->IsExpanded ? "+" : ""));
        else
            shape.push_back("I");
    }
    return shape;
}

TEST(MailBoxRulesTest, TheDotsCountTheTabAndTheWindowOpensOnTheMostUnread) {
    struct Case {
        std::unordered_map<std::int32_t, std::int32_t> counters;
        std::int32_t unreadSystemMessages;
        Category opens;
        std::string systemDot;
        std::string reportsDot;
    };
    // The system dot is the counter of category 4 plus the unread messages: 2 + 3 = 5. The limit
    // is 100, so 99 is printed as it is, while 100 and above become "99+". With nothing unread the
    // window opens on Personal.
    const std::vector<Case> cases = {
        {{}, 0, Category::Personal, "0", "0"},
        {{{2, 4}, {3, 4}}, 0, Category::Reports, "0", "4"},      // a tie: the lower category
        {{{4, 2}}, 3, Category::System, "5", "0"},               // system adds the messages
        {{{1, 1}, {2, 150}}, 0, Category::Reports, "0", "99+"},  // 99 and a plus from 100 on
        {{{1, 100}, {2, 99}}, 0, Category::Personal, "0", "99"},
    };
    for (const Case& c : cases) {
        Game game;
        game.MailsThreadUnreadCounter = c.counters;
        game.m_UnreadSystemMessages = c.unreadSystemMessages;
        EXPECT_EQ(mail_box::OpeningCategory(game), c.opens);
        EXPECT_EQ(mail_box::FormatNumberWithLimit(mail_box::TabUnreadCount(game, Category::System), 100),
                  c.systemDot);
        EXPECT_EQ(mail_box::FormatNumberWithLimit(mail_box::TabUnreadCount(game, Category::Reports), 100),
                  c.reportsDot);
    }
}

TEST(MailBoxRulesTest, TheFlatListPutsSystemMessagesFirstAndTheSectionsGroupTheReports) {
    // The hint row takes its title from this term, which the last check of the test reads back.
    testing::MailTerms terms(std::map<std::string, std::string>{{"MessageSystemSwipeUp", "Swipe up"}});
    Game game;
    AddThread(game, Conversation(1));
    AddThread(game, Report(2, "attack"));
    // The target decides where a rally belongs: this one, against a fort, goes with the monster
    // attack under PvE, and thread 5, against a player, goes under PvP.
    AddThread(game, Report(3, "rally", "Fort"));
    AddThread(game, Report(4, "monsterAttack"));
    AddThread(game, Report(5, "rally", "Player"));
    AddThread(game, Report(6, "kingTax"));
    AddThread(game, R"({"threadId": 7, "itemType": "Group", "itemId": "Gather", "details": [{"id": 9}]})");
    game.MailThreadSystemMessages.Add(80, std::make_shared<MailThreadSystemMessage>(Json(R"({"id": 80})")));
    game.MailThreadSystemMessages.Add(81, std::make_shared<MailThreadSystemMessage>(Json(R"({"id": 81})")));

    // Within each part the flat list keeps the stored order, with the system messages ahead of the
    // threads.
    EXPECT_EQ(Shape(mail_box::DefaultListing(game)),
              (std::vector<std::string>{"S80", "S81", "T1", "T2", "T3", "T4", "T5", "T6", "T7"}));
    struct Case {
        HeaderType type;
        bool expanded;
        std::vector<std::string> rows;
        std::int32_t counted;
    };
    // All four headers are listed whatever is chosen, and only the expanded one is followed by
    // rows. The count covers those rows and leaves out the headers, so a collapsed section gives
    // 0. System messages do not appear in this listing.
    const std::vector<Case> cases = {
        {HeaderType::PvP, false, {"H1", "H2", "H3", "H4"}, 0},
        {HeaderType::PvP, true, {"H1+", "T2", "T5", "H2", "H3", "H4"}, 2},
        {HeaderType::PvE, true, {"H1", "H2+", "T3", "T4", "H3", "H4"}, 2},
        {HeaderType::Scout, true, {"H1", "H2", "H3+", "I", "H4"}, 1},  // none: the hint, counted
        {HeaderType::Other,
         true,
         {"H1", "H2", "H3", "H4+", "T6", "T7"},
         2},  // groups too, never a conversation
    };
    for (const Case& c : cases) {
        // Starts at -1, a value no listing gives, so the 0 of a collapsed section proves that the
        // count was written.
        std::int32_t counted = -1;
        const auto rows = mail_box::GroupedListing(game, c.type, c.expanded, &counted);
        EXPECT_EQ(Shape(rows), c.rows) << static_cast<int>(c.type);
        EXPECT_EQ(counted, c.counted) << static_cast<int>(c.type);
    }
    // Index 3 is the row after H1, H2 and the expanded H3. The count argument is left out here, as
    // it is optional.
    const auto hint = mail_box::GroupedListing(game, HeaderType::Scout, true)[3];
    // Casting to a reference throws if the row is of another type, so a wrong row fails the test.
    EXPECT_EQ(dynamic_cast<const MailThreadInfo&>(*hint).Title, "Swipe up");
}

// Three conditions must hold together: no selection is being made, at least ten threads are
// loaded, and the number loaded differs from the number noted at the last request.
TEST(MailBoxRulesTest, OlderThreadsAreAskedForOnlyFromTenThreadsAndNotAgainAfterAnEmptyPage) {
    struct Case {
        bool inSelection;
        std::int32_t loaded;
        std::int32_t oldDataCount;
        bool loads;
    };
    // With 25 loaded and 25 noted the last request has added nothing yet, so no other is sent.
    // Once 30 are loaded against 25 noted, the next page may be asked for.
    const std::vector<Case> cases = {
        {false, 9, 0, false},  {false, 10, 0, true},
        {false, 25, 0, true},  {false, 25, 25, false},  // the page in flight, or a page that brought nothing
        {false, 30, 25, true},                          // the page added five
        {true, 25, 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mail_box::CanLoadMore(c.inSelection, c.loaded, c.oldDataCount), c.loads)
            << c.loaded << " / " << c.oldDataCount;
}

TEST(MailBoxRulesTest, SelectionTouchesOnlyThreadsAndListsThemOnceInListOrder) {
    Game game;
    AddThread(game, Report(3, "attack"));
    AddThread(game, Report(1, "scout"));
    game.MailThreadSystemMessages.Add(80, std::make_shared<MailThreadSystemMessage>(Json(R"({"id": 80})")));
    // The rows are S80, T3 and T1, in stored order, so index 2 below is thread 1.
    mail_box::Rows rows = mail_box::DefaultListing(game);
    rows.push_back(rows[2]);  // a thread listed twice
    // The system message is ignored when judging whether everything is selected; otherwise
    // selecting threads 1 and 3 could never be enough.
    EXPECT_FALSE(mail_box::IsEveryThreadSelected(rows));
    mail_box::SelectThread(rows, 1, true);
    EXPECT_FALSE(mail_box::IsEveryThreadSelected(rows));
    mail_box::SelectThread(rows, 3, true);
    EXPECT_TRUE(mail_box::IsEveryThreadSelected(rows));
    // Each pair is the thread id and the entry's id, such as 3 and 603. Thread 1 stands in two
    // rows but is returned once, and the order follows the list and not the order of selection.
    EXPECT_EQ(mail_box::GetAllSelectedThreads(rows),
              (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{3, 603}, {1, 601}}));
    mail_box::SelectAllThreads(rows, false);
    EXPECT_TRUE(mail_box::GetAllSelectedThreads(rows).empty());
    // A list without threads counts as fully selected, because no thread in it is left unselected.
    EXPECT_TRUE(mail_box::IsEveryThreadSelected(mail_box::Rows{}));
    EXPECT_TRUE(game.MailThreads.Get(3)->IsSelected == false);
}

TEST(MailBoxRulesTest, AConversationOffersTheButtonsOfItsKindAndSender) {
    testing::MailPlayer player;
    // Builds a conversation in which the given sender is both the second member and the author of
    // the only message. An alliance id other than 0 makes it an alliance conversation.
    const auto conversation = [](bool alliance, const char* detailsType, std::uint64_t senderId) {
        const std::string entry =
            std::string(
                R"({"threadId": 1, "id": 2, "itemType": "Conversation", "subject": "s", "allianceId": )") +
            (alliance ? "7" : "0") + R"(, "details": {"type": ")" + detailsType +
            R"("}, "members": [{"id": 1001, "name": "Me"}, {"id": )" + std::to_string(senderId) +
            R"(, "name": "Them"}], "messages": [{"id": 5, "body": "b", "sender": {"id": )" +
            std::to_string(senderId) + R"(, "name": "Them"}}]})";
        return MailThreadConversation(Json(entry));
    };
    struct Case {
        bool alliance;
        const char* type;
        std::uint64_t sender;
        bool blocked;
        Category tab;
        // favourite, block, unblock, leave, reply area, reply enabled, placeholder
        std::vector<bool> shown;
        const char* placeholder;
    };
    // Blocking the sender of a personal conversation swaps the block button for unblock and keeps
    // the reply area visible but disabled, with a placeholder that says why. An alliance
    // conversation offers leave in place of both block buttons and ignores the blocked flag. An
    // invite has neither leave nor a reply area, and the Favorites tab hides the favourite button.
    const std::vector<Case> cases = {
        {false,
         "default",
         2002,
         false,
         Category::Personal,
         {true, true, false, false, true, true},
         "SendReply"},
        {false,
         "default",
         2002,
         true,
         Category::Personal,
         {true, false, true, false, true, false},
         "BlockedUserFeedbackInMail"},
        {false,
         "default",
         2002,
         false,
         Category::Favorites,
         {false, true, false, false, true, true},
         "SendReply"},
        {true,
         "default",
         3003,
         true,
         Category::Alliance,
         {true, false, false, true, true, true},
         "SendReply"},
        {true,
         "invite",
         3003,
         false,
         Category::Alliance,
         {true, false, false, false, false, true},
         "SendReply"},
        {false,
         "default",
         2,
         false,
         Category::Personal,
         {true, false, false, false, false, true},
         "SendReply"},
    };
    for (const Case& c : cases) {
        const auto b = mail_box::ButtonsFor(conversation(c.alliance, c.type, c.sender), c.blocked, c.tab);
        // The order of these flags must match the expected lists above, since they are compared by
        // position.
        EXPECT_EQ((std::vector<bool>{b.favorite, b.block, b.unblock, b.leave, b.replyArea, b.replyEnabled}),
                  c.shown)
            << c.alliance << c.type << c.sender << c.blocked;
        EXPECT_EQ(b.replyPlaceholder, c.placeholder);
        // Removing is offered in every case, so it has no column of its own.
        EXPECT_TRUE(b.remove);
    }
}

// Sending needs a recipient, a subject, a body and a recipient who is not blocked.
TEST(MailBoxRulesTest, TheComposeStateNamesWhatStopsTheSend) {
    struct Case {
        const char* recipient;
        const char* subject;
        const char* body;
        bool blocked;
        bool canSend;
        const char* subjectPlaceholder;
        const char* bodyPlaceholder;
    };
    // One missing part sets both placeholders, not only that of the empty field. A body of blanks
    // and a line break counts as missing. A blocked recipient stops the send even when every field
    // is filled, and has its own text in both fields.
    const std::vector<Case> cases = {
        {"Neighbour", "Supplies", "Now", false, true, "", ""},
        {"Neighbour", "", "Now", false, false, "MessageSystemWriteSubject", "MessageSystemWriteBody"},
        {"Neighbour", "Supplies", "  \n", false, false, "MessageSystemWriteSubject",
         "MessageSystemWriteBody"},
        {"", "Supplies", "Now", false, false, "MessageSystemWriteSubject", "MessageSystemWriteBody"},
        {"Neighbour", "Supplies", "Now", true, false, "BlockedUserFeedbackInMail",
         "BlockedUserFeedbackInMail"},
    };
    for (const Case& c : cases) {
        const auto state = mail_box::CheckCompose(c.recipient, c.subject, c.body, c.blocked);
        EXPECT_EQ(state.canSend, c.canSend) << c.subject << "|" << c.body;
        EXPECT_EQ(state.subjectPlaceholder, c.subjectPlaceholder);
        EXPECT_EQ(state.bodyPlaceholder, c.bodyPlaceholder);
    }
    // A body of tags alone is empty once stripped.
    EXPECT_TRUE(mail_box::IsBlank(mail_box::StripMarkup("<b></b><color=red> </color>")));
    // The last "<" has no ">" after it, so it is kept as text and not taken for the start of a
    // tag.
    EXPECT_EQ(mail_box::StripMarkup("a <b>bold</b> 3 < 4"), "a bold 3 < 4");
}

TEST(MailBoxRulesTest, TheScannerFindsAPastedOrTypedPositionAndNothingElse) {
    struct Case {
        const char* body;
        std::optional<std::string> coordinates;
    };
    // A position between tildes is returned without them, and a bare one ends at a blank or at the
    // end of the text. An opening tilde that is never closed spoils its position, but the scan
    // goes on after a broken one, so "#4:5:6" is still found.
    const std::vector<Case> cases = {
        {"Meet at ~#12:6450:520~ now", "#12:6450:520"},
        {"Meet at #12:6450:520 now", "#12:6450:520"},
        {"Meet at #12:6450:520", "#12:6450:520"},
        {"only #12:6450 here", std::nullopt},            // one colon
        {"a ~#12:1:2 without its tilde", std::nullopt},  // no closing tilde
        {"~#1:2:3) and ~#4:5:6~", "#4:5:6"},             // a ")" before the closing tilde
        {"no position at all", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(mail_box::CoordinatesText(c.body), c.coordinates) << c.body;

    struct Parse {
        const char* text;
        bool valid;
        mail_box::MapPosition at;
    };
    // The leading "#" may be left out, but there must be exactly three parts and each must be a
    // number. An empty part, as in "#:1:2", makes the whole text invalid.
    const std::vector<Parse> parses = {
        {"#12:6450:520", true, {12, 6450, 520}},
        {"12:1:2", true, {12, 1, 2}},
        {"#12:x:2", false, {}},
        {"#12:1", false, {}},
        {"#12:1:2:3", false, {}},
        {"#:1:2", false, {}},
    };
    for (const Parse& p : parses) {
        const auto at = mail_box::ParsePosition(p.text);
        // Stops the test when validity differs, so the values are compared below only for a text
        // that should parse.
        ASSERT_EQ(at.has_value(), p.valid) << p.text;
        if (at) {
            EXPECT_EQ((std::vector<int>{at->kingdom, at->x, at->y}),
                      (std::vector<int>{p.at.kingdom, p.at.x, p.at.y}));
        }
    }
    // Every occurrence of the position is wrapped in the colour and italic tags, not just the
    // first.
    EXPECT_EQ(mail_box::HighlightCoordinates("go #1:2:3 and #1:2:3", "#1:2:3"),
              "go <color=#40E0D0><i>#1:2:3</i></color> and <color=#40E0D0><i>#1:2:3</i></color>");
}

}  // namespace
}  // namespace bluegray

// The mail part of the game model: the thread factory's drop rules, pages and order, the paging keys
// and the category the mail window opens on.
#include "mail/game_mail.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mail/mail_fixture.hpp"
#include "mail/model/mail_conversation.hpp"
#include "mail/model/mail_thread_group.hpp"
#include "model/state/game.hpp"

namespace bluegray {
namespace {

using mail::GameMail;
using testing::Json;

// Lists the thread ids in the order the table holds them, so a test can check sorting and
// membership with one comparison.
std::vector<std::uint32_t> Ids(const Game& game) {
    std::vector<std::uint32_t> ids;
    for (const auto& [id, thread] : game.MailThreads) ids.push_back(id);
    return ids;
}

// Each entry goes through the factory on its own. An entry that makes a thread must both be
// returned and be stored, and a dropped one must give null and leave the table empty.
TEST(GameMailTest, TheFactoryKeepsOnlyEntriesThatMakeAThread) {
    struct Case {
        const char* entry;
        bool kept;
    };
    // A conversation needs a subject that is not empty, a group needs at least one detail, and a
    // battle report needs both sides. A rally against a fort is held to the same rule as an
    // attack. An unknown item type is dropped even when it has a subject.
    const std::vector<Case> cases = {
        {R"({"threadId": 1, "itemType": "Conversation", "subject": "hello"})", true},
        {R"({"threadId": 1, "itemType": "Conversation", "subject": ""})", false},
        {R"({"threadId": 1, "itemType": "Conversation"})", false},
        {R"({"threadId": 1, "itemType": "Group", "itemId": "Gather", "details": [{"id": 4}]})", true},
        {R"({"threadId": 1, "itemType": "Group", "itemId": "Gather", "details": []})", false},
        {R"({"threadId": 1, "itemType": "Group", "itemId": "Gather"})", false},
        {R"({"threadId": 1, "itemType": "Report", "type": "attack", "details": {"attacker": {}, "defender": {}}})",
         true},
        {R"({"threadId": 1, "itemType": "Report", "type": "attack"})", false},  // a battle without its sides
        {R"({"threadId": 1, "itemType": "Report", "type": "rally", "details": {"targetType": "Fort",)"
         R"( "attacker": {}, "defender": {}}})",
         true},
        {R"({"threadId": 1, "itemType": "Report", "type": "rally", "details": {"targetType": "Fort"}})",
         false},  // a fort rally without its sides
        {R"({"threadId": 1, "itemType": "Report", "type": "trade"})", false},          // 18
        {R"({"threadId": 1, "itemType": "Report", "type": "unknownKind"})", false},    // 0
        {R"({"threadId": 1, "itemType": "Report", "type": "systemMessage"})", false},  // no such text: 0
        {R"({"threadId": 1, "itemType": "Letter", "subject": "x"})", false},
    };
    for (const Case& c : cases) {
        // Every entry uses thread id 1, so each case needs its own game: a thread left by an
        // earlier case would spoil the count of 0 or 1.
        Game game;
        const JsonNode entry = Json(c.entry);
        // The factory takes the entry twice, once parsed as a plain thread and once as raw JSON,
        // and both must come from the same text.
        const MailThread plain(entry);
        EXPECT_EQ(GameMail::CreateNewMailThread(game, plain, entry) != nullptr, c.kept) << c.entry;
        EXPECT_EQ(game.MailThreads.size(), c.kept ? 1u : 0u) << c.entry;
    }
    // The client types of system messages never become threads, whatever the entry says.
    Game game;
    const JsonNode entry = Json(R"({"threadId": 1, "itemType": "Report"})");
    EXPECT_EQ(GameMail::CreateNewMailThread(game, MailThread(entry), entry), nullptr);
}

TEST(GameMailTest, AStoredThreadIsNeverReplacedAndPagesReplaceOrAddAndSort) {
    Game game;
    // Thread 1 appears twice in one page, the second time with another subject and a later date.
    // Had the later entry won, thread 1 would sort before thread 2; the order 2, 1 and the subject
    // "a" show that the first one stayed.
    const JsonNode first = Json(R"([
        {"threadId": 1, "itemType": "Conversation", "subject": "a", "updatedAt": "2024-05-01T10:00:00.000Z"},
        {"threadId": 2, "itemType": "Report", "type": "scout", "updatedAt": "2024-05-01T12:00:00.000Z",
         "details": {"attacker": {"id": 1}, "defender": {}}},
        {"threadId": 1, "itemType": "Conversation", "subject": "again", "updatedAt": "2024-05-03T10:00:00.000Z"}])");
    GameMail::SetMailThreads(game, &first, false);
    // Sorting is a separate call after the page is stored, and puts the most recently updated
    // thread first.
    GameMail::SortMailThreads(game);
    EXPECT_EQ(Ids(game), (std::vector<std::uint32_t>{2, 1}));
    EXPECT_EQ(std::dynamic_pointer_cast<MailThreadConversation>(*game.MailThreads.Find(1))->Subject, "a");

    const JsonNode more = Json(R"([
        {"threadId": 3, "itemType": "Report", "type": "attack", "updatedAt": "2024-04-30T10:00:00.000Z",
         "details": {"attacker": {}, "defender": {}}},
        {"threadId": 4, "itemType": "Report", "type": "attack", "updatedAt": "2024-04-30T10:00:00.000Z",
         "details": {"attacker": {}, "defender": {}}},
        {"threadId": 5, "itemType": "Report", "type": "attack", "updatedAt": "2024-05-02T10:00:00.000Z",
         "details": {"attacker": {}, "defender": {}}}])");
    // True adds the page to the threads already held, while false replaces them.
    GameMail::SetMailThreads(game, &more, true);
    GameMail::SortMailThreads(game);
    EXPECT_EQ(Ids(game), (std::vector<std::uint32_t>{5, 2, 1, 3, 4}));  // 3 and 4 keep their order
    // The paging date is that of the oldest thread held, written month first and with its offset.
    EXPECT_EQ(GameMail::GetLastUpdatedAtDate(game), "04/30/2024 10:00:00 +00:00");
    // Threads 3 and 4 share that oldest date, so both ids are listed and not just the last one.
    EXPECT_EQ(boost::json::serialize(GameMail::GetLastUpdatedThreadIds(game)), "[3,4]");

    // A first page starts again; a missing array changes nothing.
    const JsonNode page = Json(
        R"([{"threadId": 9, "itemType": "Report", "type": "attack", "details": {"attacker": {}, "defender": {}}}])");
    GameMail::SetMailThreads(game, &page, false);
    EXPECT_EQ(Ids(game), (std::vector<std::uint32_t>{9}));
    // False would normally clear the table first, so this shows that a null page is turned away
    // before anything is removed.
    GameMail::SetMailThreads(game, nullptr, false);
    EXPECT_EQ(Ids(game), (std::vector<std::uint32_t>{9}));
}

// An empty table has no last thread to read, so the keys must come back as an empty text and an
// empty list.
TEST(GameMailTest, WithoutThreadsThePagingKeysAreEmpty) {
    Game game;
    EXPECT_EQ(GameMail::GetLastUpdatedAtDate(game), "");
    EXPECT_TRUE(GameMail::GetLastUpdatedThreadIds(game).empty());
    EXPECT_EQ(GameMail::GetThreadsAndSystemMessagesCount(game), 0);
}

// Counters are keyed by category, and unread system messages are added to category 4 before the
// largest is chosen.
TEST(GameMailTest, TheMailWindowOpensOnTheCategoryWithMostUnreadThreads) {
    struct Case {
        std::unordered_map<std::int32_t, std::int32_t> counters;
        std::int32_t unreadSystem;
        std::int32_t category;
    };
    // With {2: 1, 4: 1} and one unread system message, category 4 has 1 + 1 = 2 and beats category
    // 2. At two against two the lower category wins. When nothing is unread the result is 0, which
    // is none of the categories.
    const std::vector<Case> cases = {
        {{{1, 2}, {2, 2}}, 0, 1}, {{{2, 1}}, 3, 4}, {{{2, 1}, {4, 1}}, 1, 4},
        {{{1, 0}, {3, 0}}, 0, 0}, {{}, 0, 0},       {{}, 2, 4},
    };
    for (const Case& c : cases) {
        Game game;
        game.MailsThreadUnreadCounter = c.counters;
        game.m_UnreadSystemMessages = c.unreadSystem;
        EXPECT_EQ(GameMail::GetMailCategoryWithMostUnreadThreads(game), c.category)
            << c.counters.size() << " counters, " << c.unreadSystem << " unread system messages";
    }
}

// Both setters look the thread up by id and check its kind, so a wrong id or kind leaves the game
// as it was.
TEST(GameMailTest, HistoryAndReportsGoOnlyToAStoredThreadOfTheirKind) {
    Game game;
    const JsonNode page = Json(R"([
        {"threadId": 1, "itemType": "Conversation", "subject": "a"},
        {"threadId": 2, "itemType": "Group", "itemId": "Trade", "details": [{"id": 1}]}])");
    GameMail::SetMailThreads(game, &page, false);
    const JsonNode messages = Json(R"([{"id": 5}, {"id": 6}])");
    GameMail::SetMailThreadMessageHistory(game, 2, &messages);  // a group: nothing
    GameMail::SetMailThreadMessageHistory(game, 7, &messages);  // not stored: nothing
    GameMail::SetMailThreadMessageHistory(game, 1, &messages);
    EXPECT_EQ(std::dynamic_pointer_cast<MailThreadConversation>(*game.MailThreads.Find(1))->Messages.size(),
              2u);
    const JsonNode reports = Json(R"([{"id": 2}, {"id": 3}])");
    // Thread 1 is a conversation and takes no reports. Thread 2 already has one report from its
    // details, and the two added here make three.
    GameMail::SetMailThreadGroupReports(game, 1, &reports);
    GameMail::SetMailThreadGroupReports(game, 2, &reports);
    EXPECT_EQ(std::dynamic_pointer_cast<MailThreadGroup>(*game.MailThreads.Find(2))->Reports.size(), 3u);

    GameMail::MarkThreadAsRead(game, 2);
    // No thread 42 is stored, and the call must simply do nothing.
    GameMail::MarkThreadAsRead(game, 42);
    EXPECT_TRUE((*game.MailThreads.Find(2))->IsRead);
    GameMail::ClearMailThreads(game);
    EXPECT_EQ(GameMail::GetThreadsAndSystemMessagesCount(game), 0);
}

}  // namespace
}  // namespace bluegray

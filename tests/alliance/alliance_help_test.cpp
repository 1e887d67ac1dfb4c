// The help lists: merging a pushed request, the player's own entry following its timer, the members'
// list without the player's own, what a row shows, and the lists after a re-login.
#include <gtest/gtest.h>

#include "alliance/help/alliance_help.hpp"
#include "foundation/text/rich_text.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"

namespace bluegray {
namespace {

namespace help = alliance_help;

// Every test drives the help functions against the one shared Game, with user 77 as the player and
// both help lists empty at the start. Results are read back through Lists, so a test sees the
// game's state after a call and not just a return value.
class AllianceHelpTest : public ::testing::Test {
  protected:
    // The stub gives the building and research terms placeholders that can be filled; any other
    // key comes back as itself, so an expected text such as "HelpRequestHeal" is the bare term
    // key.
    AllianceHelpTest() {
        texts::SetTermLookup([](std::string_view key, bool) {
            if (key == "HelpRequestBuilding") return std::string("Build {Building} {Level}");
            if (key == "HelpRequestResearch") return std::string("Research {Research} {Level}");
            return std::string(key);
        });
        Game& game = Game::Instance();
        game.m_User = std::make_shared<User>();
        game.m_User->Id = 77;
        game.m_User->Name = "Me";
        game.m_UserHelpRequests = JsonArray();
        game.SetAllianceHelpsRequested(JsonArray());
    }
    // Game is a singleton that outlives the fixture, so the lists, the user and the term lookup
    // are put back here; otherwise the next test in the process would start with them.
    ~AllianceHelpTest() override {
        Game& game = Game::Instance();
        game.m_UserHelpRequests = JsonArray();
        game.SetAllianceHelpsRequested(JsonArray());
        game.m_User = nullptr;
        texts::SetTermLookup({});
    }
    static JsonNode Json(const char* text) { return boost::json::parse(text); }
    // Joins the own list, the members' list and the count into one string, so a single comparison
    // also catches an entry that landed in the wrong list. The count covers the members' list
    // alone: one own and one member's entry give 1.
    static std::string Lists() {
        const Game& game = Game::Instance();
        return boost::json::serialize(game.m_UserHelpRequests) + " | " +
               boost::json::serialize(game.GetAllianceHelpRequests()) + " | " +
               std::to_string(game.HelpRequests());
    }
};

// A push first removes the entry with the same user and type, then adds the new one only if help
// is still open. With 2 of 3 received the entry comes back updated; with 3 of 3 it is gone.
TEST_F(AllianceHelpTest, APushedRequestIsMergedByUserAndType) {
    struct Case {
        const char* what;
        const char* push;
        const char* lists;  // own | members' | count
    };
    const char* kBefore = R"([{"userId":5,"type":"upgrade","helps_received":1,"helps_requested":3}])";
    // In the third case userId is the text "5" while the stored entry has the number 5, and the
    // two still match. Its "helpers" object is keyed by user id, so key "77" means the player has
    // already helped.
    const Case cases[] = {
        {"another member's request with help left replaces the entry",
         R"({"userId":5,"type":"upgrade","helps_received":2,"helps_requested":3})",
         R"([] | [{"userId":5,"type":"upgrade","helps_received":2,"helps_requested":3}] | 1)"},
        {"a request whose helps are all received only leaves",
         R"({"userId":5,"type":"upgrade","helps_received":3,"helps_requested":3})", R"([] | [] | 0)"},
        {"a request the player helped already only leaves",
         R"({"userId":"5","type":"upgrade","helps_received":2,"helps_requested":3,"helpers":{"77":1}})",
         R"([] | [] | 0)"},
        {"another type of the same member is added",
         R"({"userId":5,"type":"research","helps_received":0,"helps_requested":3})",
         R"([] | [{"userId":5,"type":"upgrade","helps_received":1,"helps_requested":3},{"userId":5,"type":"research","helps_received":0,"helps_requested":3}] | 2)"},
        {"the player's own request goes to the own list",
         R"({"userId":77,"type":"upgrade","helps_received":1,"helps_requested":3})",
         R"([{"userId":77,"type":"upgrade","helps_received":1,"helps_requested":3}] | [{"userId":5,"type":"upgrade","helps_received":1,"helps_requested":3}] | 1)"},
    };
    for (const Case& c : cases) {
        // Both lists are set again for each case, since a push changes them and the cases must not
        // build on each other.
        Game::Instance().m_UserHelpRequests = JsonArray();
        Game::Instance().SetAllianceHelpsRequested(Json(kBefore).as_array());
        help::OnHelpRequest(Json(c.push));
        EXPECT_EQ(Lists(), c.lists) << c.what;
    }
}

TEST_F(AllianceHelpTest, TheOwnEntryFollowsItsTimerWithDefaults) {
    // An empty timer object falls back to 1 help requested and 0 received. Every value of the
    // entry is stored as text, numbers included, so 300 becomes "300".
    help::UpdateUserHelp("upgrade2", 300, 7, Json("{}"));
    EXPECT_EQ(
        boost::json::serialize(Game::Instance().m_UserHelpRequests),
        R"([{"helps_requested":"1","helps_received":"0","playerName":"Me","userId":"77","type":"upgrade2","what":"300","level":"7"}])")
        << "ids and levels above a byte are kept whole";
    // A second call for the same type updates the existing entry, so the list stays at one while
    // the counts turn to 2 of 4.
    help::UpdateUserHelp("upgrade2", 300, 7, Json(R"({"helps_requested":4,"helps_received":2})"));
    // This is a reference to the live list, so the size check after the "research" call below sees
    // that call's effect.
    const JsonArray& own = Game::Instance().m_UserHelpRequests;
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(own[0].at("helps_received"), "2");
    EXPECT_EQ(own[0].at("helps_requested"), "4");
    help::UpdateUserHelp("research", 3, 2, Json(R"({"helps_requested":0,"helps_received":0})"));
    EXPECT_EQ(own.size(), 1u) << "a timer that asks nothing adds no entry";
}

TEST_F(AllianceHelpTest, TheMembersListLeavesOutThePlayersOwnRequests) {
    // The own request is recognised although its id is the text "77". The entry without a userId
    // belongs to nobody known and stays, which leaves two.
    help::SetHelpRequests(
        Json(R"([{"userId":"77","type":"healTroops"},{"userId":5,"type":"upgrade"},{"type":"x"}])"));
    EXPECT_EQ(Lists(), R"([] | [{"userId":5,"type":"upgrade"},{"type":"x"}] | 2)");
    help::SetHelpRequests(Json(R"({"not":"a list"})"));
    EXPECT_EQ(Game::Instance().HelpRequests(), 2) << "anything but a list keeps the old one";
}

TEST_F(AllianceHelpTest, ARowShowsTheRequestsKindNameAndCounts) {
    struct Case {
        const char* entry;
        const char* description;
        const char* count;
        bool canHelp;
    };
    // The stub's research term has a name placeholder that is filled with nothing here, hence the
    // two spaces in "Research  2". Missing counts read as 0 of 5, and only the entry of user 77
    // cannot be helped.
    const Case cases[] = {
        {R"({"userId":5,"type":"research2","what":3,"level":2})", "Research  2", "HelpReceived: 0/5", true},
        {R"({"userId":77,"type":"healTroops","helps_received":"2","helps_requested":"4"})", "HelpRequestHeal",
         "HelpReceived: 2/4", false},
        {R"({"userId":5,"type":"upgrade2","what":4,"level":6})", "", "HelpReceived: 0/5", true},
        {R"({"userId":5})", "", "HelpReceived: 0/5", true},
    };
    for (const Case& c : cases) {
        const help::HelpRowTexts row = help::DescribeHelpRequest(Json(c.entry));
        EXPECT_EQ(row.description, c.description) << c.entry;
        EXPECT_EQ(row.helpCount, c.count) << c.entry;
        EXPECT_EQ(row.canHelp, c.canHelp) << c.entry;
    }
    // The player name comes from the entry and is escaped, so tags in it are shown as text and not
    // applied.
    EXPECT_EQ(help::DescribeHelpRequest(Json(R"({"playerName":"<b>Bo</b>"})")).userName,
              Utils::EscapeRichText("<b>Bo</b>"));
}

TEST_F(AllianceHelpTest, AReloginStartsWithoutTheMembersRequests) {
    help::SetHelpRequests(Json(R"([{"userId":5,"type":"upgrade"}])"));
    // Asserting one entry first makes the empty result below prove that the reset removed it.
    ASSERT_EQ(Game::Instance().HelpRequests(), 1);
    Game::Instance().ResetGameData();
    EXPECT_EQ(Lists(), "[] | [] | 0");
}

}  // namespace
}  // namespace bluegray

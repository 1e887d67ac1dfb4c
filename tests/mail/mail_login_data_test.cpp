// The login data's mail keys as the mail module reads them, and the lists of blocked players built
// from the table they fill.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game/game_manager.hpp"
#include "mail/mail_actions.hpp"
#include "mail/mail_fixture.hpp"
#include "mail/mail_module.hpp"
#include "mail/mail_requests.hpp"
#include "mail/ui/ui_blocked_users.hpp"
#include "model/state/blocked_user.hpp"
#include "model/state/game.hpp"
#include "model/state/login_data_readers.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "support/scene_fixture.hpp"
#include "ui/widgets/ui_component_dynamic_values_row.hpp"

namespace bluegray {
namespace {

using testing::Json;

// Feeds JSON to the login data readers and checks the state it leaves: the controller's table of
// blocked players, the unread thread counters in Game, and the two lists of blocked players drawn
// from that table. The fixture builds the mail scene, makes the controller and connects before
// each test body runs, so Read acts on a live controller. The last test goes further: it sends
// unblock requests and answers them, then follows the rows as they disappear.
class MailLoginDataTest : public testing::SceneTest {
  protected:
    MailLoginDataTest() {
        BuildScene<MailModule>();
        controller = MakeController();
        Steps(2);
        Connect();
    }
    // The keys the readers reported, in order.
    std::vector<std::string> Read(LoginMessage message, const char* data) {
        std::vector<std::string> reported;
        // Each callback adds one "key: error" text, so the size of the result is the number of
        // reported errors, which is what the tests compare.
        LoginDataReaders::Instance().Read(
            message, Json(data), [&](std::string_view key, std::string_view error) {
                reported.push_back(std::string(key) + ": " + std::string(error));
            });
        return reported;
    }
    std::vector<std::uint64_t> Blocked() const {
        // Ids come in the table's own iteration order, so comparing with a vector such as {9, 10}
        // checks order as well as content.
        std::vector<std::uint64_t> ids;
        for (const auto& [id, user] : controller->blockedUsers) ids.push_back(id);
        return ids;
    }

    // Initialised before the constructor body runs, so the terms are already in place when the
    // scene is built.
    testing::MailTerms terms{{{"UnblockUser", "Unblock"}, {"NoBlockedUsers", "No one"}}};
    GameManager* controller = nullptr;
};

TEST_F(MailLoginDataTest, TheBlockedPlayersReplaceTheTableAndBadElementsAreReportedAndSkipped) {
    struct Case {
        const char* data;
        std::vector<std::uint64_t> blocked;
        std::size_t reported;
    };
    // An id may be a number or a string of digits. In the third case -3, 1.5, "x", {} and 7 give
    // the five reports and only 4 is kept. A repeated id is reported once and leaves one entry.
    const std::vector<Case> cases = {
        {R"({"blockedUsers": [{"id": 9, "userName": "Ann"}, {"id": "10"}]})", {9, 10}, 0},
        {R"({"blockedUsers": []})", {}, 0},
        {R"({"blockedUsers": [{"id": -3}, {"id": 1.5}, {"id": "x"}, {}, 7, {"id": 4}]})", {4}, 5},
        {R"({"blockedUsers": [{"id": 3}, {"id": 3, "userName": "again"}]})", {3}, 1},
        {R"({"blockedUsers": {"id": 3}})", {99}, 1},  // a value of the wrong shape keeps the table
    };
    for (const Case& c : cases) {
        // Player 99 marks the old table: an empty list must remove it, while a value of the wrong
        // shape must leave it as the only entry.
        controller->blockedUsers.Clear();
        controller->blockedUsers.Set(99, std::make_shared<BlockedUser>("", "old", 99));
        const auto reported = Read(LoginMessage::Player, c.data);
        EXPECT_EQ(Blocked(), c.blocked) << c.data;
        EXPECT_EQ(reported.size(), c.reported) << c.data;
    }
    Read(LoginMessage::Player,
         R"({"blockedUsers": [{"id": 9, "userName": "Ann", "allianceAcronym": "BGR"}]})");
    // Find gives access to the stored shared pointer, hence the two dereferences.
    const BlockedUser& ann = **controller->blockedUsers.Find(9);
    EXPECT_EQ(ann.UserName(), "Ann");
    EXPECT_EQ(ann.AllianceAcronym(), "BGR");
}

TEST_F(MailLoginDataTest, TheUnreadThreadsReplaceTheCounters) {
    Game& game = Game::Instance();
    // Key 4 is in neither push, so its absence afterwards proves that the counters are replaced
    // and not merged.
    game.MailsThreadUnreadCounter = {{4, 4}};
    EXPECT_TRUE(Read(LoginMessage::Player, R"({"unreadThreads": {"1": 2, "3": "1"}})").empty());
    EXPECT_EQ(game.MailsThreadUnreadCounter,
              (std::unordered_map<std::int32_t, std::int32_t>{{1, 2}, {3, 1}}));
    // "one" is not a number and is reported, yet the table is still replaced: "2" is taken, and
    // the earlier 1 and 3 are gone.
    EXPECT_EQ(Read(LoginMessage::Player, R"({"unreadThreads": {"one": 2, "2": 5}})").size(), 1u);
    EXPECT_EQ(game.MailsThreadUnreadCounter, (std::unordered_map<std::int32_t, std::int32_t>{{2, 5}}));
}

TEST_F(MailLoginDataTest, TheBlockedListsShowTheTableAndFollowUnblocks) {
    // The acronym is itself a markup tag, so the row texts below show whether names from the
    // server are escaped.
    Read(LoginMessage::Player, R"({"blockedUsers": [{"id": 9, "userName": "Ann", "allianceAcronym": "<b>"},
                                                    {"id": 10, "userName": "Bob"}]})");
    SceneObject* host = SceneObject::Create("Host");
    UIModalBlockedUsers* canvas = UIModalBlockedUsers::Build(*host);
    UIBlockedUsers* older = UIBlockedUsers::Build(*host);
    canvas->Object().SetActive(true);
    older->Object().SetActive(true);
    Steps(1);
    ASSERT_EQ(canvas->blockedUsersGo.size(), 2u);
    const auto* row = (*canvas->blockedUsersGo.Find(9)).Get()->GetComponent<UIComponentDynamicValuesRow>();
    // The acronym is put in angle brackets, giving <<b>>; each "<" is wrapped in noparse and each
    // ">" stays. This list puts a space before the name, the older one does not.
    EXPECT_EQ(row->_itemName.Get()->text, "<noparse><</noparse><noparse><</noparse>b>> Ann");
    EXPECT_EQ(row->_buttonText.Get()->text, "Unblock");
    const auto* oldRow = (*older->blockedUsersGo.Find(9)).Get()->GetComponent<UIBlockedUser>();
    EXPECT_EQ(oldRow->userName.Get()->text, "<noparse><</noparse><noparse><</noparse>b>>Ann");
    EXPECT_EQ((*older->blockedUsersGo.Find(10)).Get()->GetComponent<UIBlockedUser>()->userName.Get()->text,
              "Bob");
    EXPECT_FALSE(canvas->_noBlockedUsers.Get()->ActiveSelf());

    // Both players unblocked from the mail controls: the rows go; only the canvas list shows its empty state.
    for (std::uint64_t id : {9u, 10u}) {
        // Each request is answered before the next one is sent; the answer with code 200 is what
        // takes the player off the lists.
        mail::MailActions::UnblockUser(id, {});
        Steps(1);
        Answer(mail::MailRequests::UnblockUserRoute, R"({"code":200,"msg":{}})");
    }
    Steps(1);
    EXPECT_EQ(canvas->blockedUsersGo.size(), 0u);
    EXPECT_EQ(older->blockedUsersGo.size(), 0u);
    EXPECT_TRUE(canvas->_noBlockedUsers.Get()->ActiveSelf());
    EXPECT_FALSE(older->noBlockedUsersStatus.Get()->ActiveSelf());

    // Shown again, the older list shows it too.
    older->Object().SetActive(false);
    older->Object().SetActive(true);
    EXPECT_TRUE(older->noBlockedUsersStatus.Get()->ActiveSelf());
}

}  // namespace
}  // namespace bluegray

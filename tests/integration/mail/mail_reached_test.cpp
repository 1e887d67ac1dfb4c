// The mail as a player meets it in the running game against the local server: after the login the
// bottom menu's mail button counts the unread threads and system messages, a pushed report raises
// the count by one; with a welcome-back letter its popup shows once the game is ready, passes the
// layout check, and its buttons, tapped, dismiss the letter or open the mail; every mail request
// the game sends matches the server's table of keys and types and changes the server's state.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/game/game_manager.hpp"
#include "integration/support/game_root_fixture.hpp"
#include "integration/support/loaded_game_fixture.hpp"
#include "mail/mail_actions.hpp"
#include "mail/mail_requests.hpp"
#include "mail/model/mail_conversation.hpp"
#include "mail/model/mail_thread_group.hpp"
#include "mail/ports/mail_windows.hpp"
#include "mail/ui/reports/ui_report_component_description.hpp"
#include "mail/ui/ui_mail_reports_view.hpp"
#include "mail/ui/ui_modal_welcome_back.hpp"
#include "mail/ui/ui_window_mail.hpp"
#include "model/state/game.hpp"
#include "platform/reactive/event.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/player_input.hpp"
#include "platform/widgets/screen.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/core/layout_check.hpp"
#include "ui/core/main_interface.hpp"
#include "ui/core/main_ui_view.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/open_canvas_ui_window_hyperlink.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/ui_component_red_dot.hpp"

namespace bluegray::integration {
namespace {

using mail::MailActions;
using mail::MailRequests;

class MailReachedTest : public LoadedGameTest {
  protected:
    void StartGame() {
        Screen::SetSize(1080, 1920);
        LoadedGameTest::StartGame();
    }
    // The mail button's badge text; empty while it is hidden.
    static std::string MailBadge() {
        SceneObject* mail = PlayerInput::Find("Interface/Main UI/Bottom Menu/Mail");
        if (mail == nullptr) return "(no mail button)";
        for (SceneObject* child : mail->Children()) {
            const auto* dot = child->GetComponent<UIComponentRedDot>();
            if (dot == nullptr) continue;
            if (!child->ActiveInHierarchy() || dot->Label() == nullptr) return {};
            return dot->Label()->text;
        }
        return "(no badge)";
    }
    static std::vector<std::string> ProblemsUnder(const std::string& name) {
        std::vector<std::string> lines;
        for (const LayoutProblem& problem : LayoutCheck::Run()) {
            if (problem.Line().find(name) != std::string::npos) lines.push_back(problem.Line());
        }
        return lines;
    }
    std::string LastBody(const char* route) const {
        const JsonArray bodies = dev.Requests(route);
        return bodies.empty() ? std::string("(none)") : boost::json::serialize(bodies.back());
    }
    JsonNode MailState() const { return dev.State().at("mail"); }
    // Runs an action with a callback until it reports.
    std::optional<bool> Await(const std::function<void(MailActions::Callback)>& start) {
        std::optional<bool> result;
        start([&result](bool ok) { result = ok; });
        Pump([&] { return result.has_value(); });
        return result;
    }
};

TEST_F(MailReachedTest, TheMailButtonCountsTheUnreadMailAndAPushedReportRaisesIt) {
    StartGame();
    ASSERT_TRUE(Loaded());
    // One unread conversation, two unread reports and three unread system messages of the fixture.
    EXPECT_TRUE(Pump([] { return MailBadge() == "6"; })) << MailBadge();
    EXPECT_TRUE(ProblemsUnder("Bottom Menu/Mail").empty()) << ProblemsUnder("Bottom Menu/Mail").front();

    JsonObject report;
    report["report"] = JsonObject{
        {"thread",
         JsonObject{
             {"threadId", 250}, {"threadType", "Reports"}, {"itemType", "Report"}, {"type", "attack"}}},
        {"details", JsonObject{{"targetType", "Player"}}}};
    ASSERT_GE(dev.Push("onNewReport", report), 1);
    EXPECT_TRUE(Pump([] { return MailBadge() == "7"; })) << MailBadge();
    EXPECT_EQ(Game::Instance().m_UnreadReports, 3);
}

class WelcomeBackReachedTest : public MailReachedTest {
  protected:
    ScopedFixtureFile letter_{"scenarios/welcome-back.json", "welcome-back.json"};

    UIModalWelcomeBack* ShownLetter() {
        if (!Pump(
                [] { return Current() == UIModalWelcomeBack::kScreenName && !Screens()->IsChangePending(); }))
            return nullptr;
        return dynamic_cast<UIModalWelcomeBack*>(Screens()->Current.Get());
    }
};

TEST_F(WelcomeBackReachedTest, TheLetterShowsAfterTheLoginAndLaterDismissesIt) {
    StartGame();
    ASSERT_TRUE(Loaded());
    UIModalWelcomeBack* modal = ShownLetter();
    ASSERT_NE(modal, nullptr) << "current: " << Current();
    ASSERT_TRUE(Pump([&] { return modal->welcomeBackLabel.Get()->text.find("9 days") != std::string::npos; }))
        << modal->welcomeBackLabel.Get()->text;
    EXPECT_TRUE(Pump([] { return !Screens()->Current.Get()->IsTransitioning(); }));
    EXPECT_TRUE(ProblemsUnder(UIModalWelcomeBack::kScreenName).empty())
        << ProblemsUnder(UIModalWelcomeBack::kScreenName).front();

    ASSERT_TRUE(PlayerInput::Tap(modal->catchUpLaterButton.Get()->Object()));
    EXPECT_TRUE(Pump([&] {
        const JsonNode letter = MailState().at("welcomeBackLetter");
        return letter.at("dismissed").as_bool();
    }));
    EXPECT_EQ(LastBody(MailRequests::DismissWelcomeBackRoute), R"({"messageId":901})");
    EXPECT_TRUE(Pump([] { return UnsettledCurrent() != UIModalWelcomeBack::kScreenName; })) << Current();
}

TEST_F(WelcomeBackReachedTest, ReadNowOpensTheMailAndKeepsTheLetter) {
    StartGame();
    ASSERT_TRUE(Loaded());
    UIModalWelcomeBack* modal = ShownLetter();
    ASSERT_NE(modal, nullptr) << "current: " << Current();
    // The letter takes taps once it has come in.
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(modal->showMeButton.Get()->Object()); }));
    EXPECT_TRUE(Pump([] { return Current() == mail_screens::Mail; })) << Current();
    EXPECT_FALSE(MailState().at("welcomeBackLetter").at("dismissed").as_bool());
    EXPECT_TRUE(dev.Requests(MailRequests::DismissWelcomeBackRoute).empty());
}

TEST_F(WelcomeBackReachedTest, ReadNowShowsTheLettersTextComposedFromItsFacts) {
    StartGame();
    ASSERT_TRUE(Loaded());
    UIModalWelcomeBack* modal = ShownLetter();
    ASSERT_NE(modal, nullptr) << "current: " << Current();
    // The letter takes taps once it has come in.
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(modal->showMeButton.Get()->Object()); }));
    // The mail box opens on the letter itself: nine days away, an alliance left behind.
    UIReportComponentDescription* description = nullptr;
    ASSERT_TRUE(Pump([&] {
        const UIWindowMail* mail = UIWindowMail::Find();
        const UIMailReportView* view =
            mail != nullptr && mail->MailReportView.Get() ? mail->MailReportView.Get()->ShownView() : nullptr;
        description = view != nullptr ? view->_description.Get() : nullptr;
        return description != nullptr && !description->_text.Get()->text.empty();
    })) << Current();
    const std::string text = description->_text.Get()->text;
    EXPECT_NE(text.find("You were away for 9 days."), std::string::npos) << text;
    EXPECT_NE(text.find("Your old alliance RNG goes on without you"), std::string::npos) << text;
    EXPECT_EQ(text.find('{'), std::string::npos) << "every placeholder is filled: " << text;
    EXPECT_FALSE(description->_genericButton.Get()->Object().ActiveSelf());
    EXPECT_TRUE(description->_copyButton.Get()->Object().ActiveSelf());
    EXPECT_TRUE(description->_hyperlink.Get()->Enabled());
    EXPECT_TRUE(Pump([] { return ProblemsUnder(mail_screens::Mail).empty(); }))
        << ProblemsUnder(mail_screens::Mail).front();
}

TEST_F(MailReachedTest, EveryMailRequestMatchesTheServersTableAndChangesItsState) {
    StartGame();
    ASSERT_TRUE(Loaded());
    Game& game = Game::Instance();

    // The personal tab, then its next page (the first page's oldest is the 19th older dispatch).
    MailActions::MailGetThreads("Personal", false);
    ASSERT_TRUE(Pump([&] { return game.MailThreads.Contains(101); }));
    EXPECT_EQ(LastBody(MailRequests::GetThreadsRoute), R"({"type":"PERSONAL"})");
    EXPECT_EQ(game.MailThreadSystemMessages.size(), 0u) << "the system messages come with their own tab";
    MailActions::MailGetThreads("Personal", true);
    ASSERT_TRUE(Pump([&] { return dev.Requests(MailRequests::GetThreadsRoute).size() == 2; }));
    const JsonNode more = dev.Requests(MailRequests::GetThreadsRoute).back();
    EXPECT_EQ(more.at("lastIds"), JsonNode(JsonArray{1119}));
    EXPECT_EQ(more.at("lastUpdatedAt").as_string().size(), std::string("MM/dd/yyyy HH:mm:ss +00:00").size());
    MailActions::MailGetThreads("System", false);
    ASSERT_TRUE(Pump([&] { return game.MailThreadSystemMessages.size() == 4u; }))
        << game.MailThreadSystemMessages.size() << ": the expired message is not kept";

    // Reading the unread conversation lowers the badge through the server's push.
    ASSERT_TRUE(Pump([] { return MailBadge() == "6"; })) << MailBadge();
    EXPECT_EQ(Await([](auto cb) { MailActions::MarkThreadsAsRead(JsonArray{101}, cb); }), true);
    EXPECT_TRUE(Pump([] { return MailBadge() == "5"; })) << MailBadge();

    // Conversations: to a neighbour, to nobody, a reply, and the history of the alliance's one.
    EXPECT_EQ(Await([](auto cb) {
                  MailActions::StartNewMailConversation(2002, "Neighbour", "Supplies", "Now", cb);
              }),
              true);
    EXPECT_EQ(MailState().at("delivered").as_array().size(), 1u);
    EXPECT_EQ(Await([](auto cb) { MailActions::StartNewMailConversation(999, "Nobody", "s", "b", cb); }),
              false);
    EXPECT_EQ(Await([](auto cb) { MailActions::MailSendReplyToConversation(501, "On my way", cb); }), true);
    EXPECT_EQ(LastBody(MailRequests::ReplyToConversationRoute),
              R"({"conversation_id":501,"body":"On my way"})");
    EXPECT_EQ(Await([](auto cb) { MailActions::MailSendReplyToConversation(12345, "lost", cb); }), false);

    // System messages: a claim once, the newer client's claim refused, a read.
    EXPECT_EQ(Await([](auto cb) { MailActions::ClaimSystemMessageRewards(801, cb); }), true);
    EXPECT_EQ(Await([](auto cb) { MailActions::ClaimSystemMessageRewards(801, cb); }), false);
    EXPECT_EQ(Await([](auto cb) { MailActions::ClaimSystemMessageRewards(805, cb); }), false);
    EXPECT_EQ(Await([](auto cb) { MailActions::MarkSystemMessageAsRead(802, false, cb); }), true);
    const JsonArray messages = MailState().at("systemMessages").as_array();
    EXPECT_TRUE(messages[0].at("claimed").as_bool());
    EXPECT_TRUE(messages[1].at("read").as_bool());

    // Favourites, deletion, blocked players.
    EXPECT_EQ(Await([](auto cb) { MailActions::AddThreadsToFavorites(202, cb); }), true);
    EXPECT_EQ(Await([](auto cb) { MailActions::DeleteThreads(JsonArray{201, 999}, cb); }), false);
    EXPECT_EQ(Await([](auto cb) { MailActions::DeleteThreads(JsonArray{201}, cb); }), true);
    EXPECT_EQ(Await([](auto cb) { MailActions::BlockUser(2002, "Neighbour", "", cb); }), true);
    EXPECT_EQ(Await([](auto cb) { MailActions::UnblockUser(3005, cb); }), true);
    EXPECT_EQ(Await([](auto cb) { MailActions::UnblockUser(3005, cb); }), false);
    EXPECT_EQ(MailState().at("blockedUsers"), JsonNode(JsonArray{2002}));
    EXPECT_TRUE(MailActions::CheckIfUserIsBlocked(2002));
    EXPECT_FALSE(MailActions::CheckIfUserIsBlocked(3005));
    EXPECT_EQ(LastBody(MailRequests::BlockUserRoute), R"({"userId":2002})");
}

TEST_F(MailReachedTest, HistoryMoreReportsAndLeavingPlayAgainstTheServer) {
    StartGame();
    ASSERT_TRUE(Loaded());
    Game& game = Game::Instance();
    int conversations = 0;
    int groups = 0;
    const Subscription conversation =
        GameManager::UpdateConversation.Subscribe([&conversations](auto) { ++conversations; });
    const Subscription group = GameManager::UpdateGroupReports.Subscribe([&groups] { ++groups; });
    const auto conversationOf = [&game](std::uint32_t threadId) {
        const auto* found = game.MailThreads.Find(threadId);
        return found != nullptr ? std::dynamic_pointer_cast<MailThreadConversation>(*found) : nullptr;
    };
    const auto groupOf = [&game](std::uint32_t threadId) {
        const auto* found = game.MailThreads.Find(threadId);
        return found != nullptr ? std::dynamic_pointer_cast<MailThreadGroup>(*found) : nullptr;
    };

    // The history before the newest message holds the older one, which the thread has already: the
    // conversation is told, nothing is doubled.
    MailActions::MailGetThreads("Personal", false);
    ASSERT_TRUE(Pump([&] { return conversationOf(101) != nullptr; }));
    MailActions::ConversationThreadGetMessageHistory(101, 501, 9002);
    EXPECT_TRUE(Pump([&] { return conversations == 1; }));
    EXPECT_EQ(LastBody(MailRequests::GetMessagesRoute), R"({"conversationId":501,"fromId":9002})");
    EXPECT_EQ(conversationOf(101)->Messages.size(), 2u);

    // The group's entries after its newest: the two it holds, not added twice; an unknown entry is
    // refused and tells no one (the next load, answered after it, is the only one told).
    MailActions::MailGetThreads("Reports", false);
    ASSERT_TRUE(Pump([&] { return groupOf(203) != nullptr; }));
    MailActions::ThreadGroupGetMoreReports(203, 7001);
    EXPECT_TRUE(Pump([&] { return groups == 1; }));
    EXPECT_EQ(LastBody(MailRequests::GetReportsRoute), R"({"threadId":203,"fromId":7001})");
    EXPECT_EQ(groupOf(203)->Reports.size(), 3u);
    MailActions::ThreadGroupGetMoreReports(203, 9999);
    MailActions::ThreadGroupGetMoreReports(203, 7002);
    EXPECT_TRUE(Pump([&] { return groups >= 2; }));
    EXPECT_EQ(groups, 2);

    // Leaving the alliance's conversation removes it from the server; a second leave is refused.
    EXPECT_EQ(Await([](auto cb) { MailActions::LeaveConversation(502, cb); }), true);
    EXPECT_EQ(Await([](auto cb) { MailActions::LeaveConversation(502, cb); }), false);
    EXPECT_EQ(LastBody(MailRequests::LeaveConversationRoute), R"({"conversationId":502})");
    const JsonNode state = MailState();
    for (const JsonNode& thread : state.at("threads").as_array())
        EXPECT_NE(thread.at("threadId"), JsonNode(102));
}

}  // namespace
}  // namespace bluegray::integration

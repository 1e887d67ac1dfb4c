// The mail as a player meets it in the running game against the local server: after the login the
// bottom menu's mail button counts the unread threads and system messages, a pushed report raises
// the count by one; with a welcome-back letter its popup shows once the game is ready, passes the
// layout check, and its buttons, tapped, dismiss the letter or open the mail; and every mail request
// the game sends matches the server's table of keys and types and changes the server's state.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "integration/game_root_fixture.hpp"
#include "mail/mail_actions.hpp"
#include "mail/mail_requests.hpp"
#include "mail/ports/mail_windows.hpp"
#include "mail/ui/ui_modal_welcome_back.hpp"
#include "model/state/game.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/player_input.hpp"
#include "platform/widgets/screen.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/core/layout_check.hpp"
#include "ui/core/main_interface.hpp"
#include "ui/core/main_ui_view.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/ui_component_red_dot.hpp"

namespace bluegray::integration {
namespace {

using mail::MailActions;
using mail::MailRequests;

// Common base of the tests here: a test calls StartGame, then Loaded, and only then uses the
// helpers that look at screens, because Screens() dereferences the current main interface without
// a check. Expectations are read from two sides, the client's widgets and models and, through
// `dev`, the requests and state of the local server.
class MailReachedTest : public GameRootTest {
  protected:
    // Starts the game without waiting for it. The screen size is set before the root is built, so
    // the interface is laid out for 1080 x 1920 from its first frame.
    void StartGame() {
        Screen::SetSize(1080, 1920);
        MakeRoot([this](GameRootOptions& options) { options.localizationOrigin = LocalizationOrigin(); });
        root->Start();
    }
    bool Loaded() {
        return Pump([] {
            const MainUIView* hud = MainUIView::Find();
            const SceneObject* splash = PlayerInput::Find("Start Scene/Splash Screen");
            // GameLoaded alone is not enough for a test that taps: the interface block must be
            // lifted, the HUD must show the city, and the splash screen must be out of the way. A
            // splash object that no longer exists counts the same as an inactive one.
            return Game::Instance().GameLoaded && !InterfaceBlocking::Instance().BlockUIActive &&
                   hud != nullptr && hud->InCityView() && (splash == nullptr || !splash->ActiveInHierarchy());
        });
    }
    static ScreenManager* Screens() { return MainInterface::Current()->screenManager.Get(); }
    // Gives an empty string when there is no screen manager or no current screen, so a wait for
    // "not this screen" also ends when nothing is open.
    static std::string Current() {
        const BaseScreen* current = Screens() ? Screens()->Current.Get() : nullptr;
        return current ? current->Object().Name() : std::string();
    }
    // The mail button's badge text; empty while it is hidden.
    static std::string MailBadge() {
        SceneObject* mail = PlayerInput::Find("Interface/Main UI/Bottom Menu/Mail");
        // The bracketed texts can never equal a count, so a missing button or badge fails the
        // comparison and names itself in the output, while a hidden badge gives an empty string.
        if (mail == nullptr) return "(no mail button)";
        for (SceneObject* child : mail->Children()) {
            const auto* dot = child->GetComponent<UIComponentRedDot>();
            if (dot == nullptr) continue;
            if (!child->ActiveInHierarchy() || dot->Label() == nullptr) return {};
            return dot->Label()->text;
        }
        return "(no badge)";
    }
    // Runs the layout check anew on each call and keeps the lines that contain `name` anywhere, so
    // problems elsewhere on the screen do not fail the caller.
    static std::vector<std::string> ProblemsUnder(const std::string& name) {
        std::vector<std::string> lines;
        for (const LayoutProblem& problem : LayoutCheck::Run()) {
            if (problem.Line().find(name) != std::string::npos) lines.push_back(problem.Line());
        }
        return lines;
    }
    // Bodies are compared as serialized text, so key order counts as well as the values. With no
    // request on the route it gives "(none)" instead of calling back() on an empty array.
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
    // GoogleTest evaluates the streamed message only after a failure, so a passing check does not
    // call front() on the empty list.
    EXPECT_TRUE(ProblemsUnder("Bottom Menu/Mail").empty()) << ProblemsUnder("Bottom Menu/Mail").front();

    JsonObject report;
    report["report"] = JsonObject{
        {"thread",
         JsonObject{
             {"threadId", 250}, {"threadType", "Reports"}, {"itemType", "Report"}, {"type", "attack"}}},
        {"details", JsonObject{{"targetType", "Player"}}}};
    ASSERT_GE(dev.Push("onNewReport", report), 1);
    EXPECT_TRUE(Pump([] { return MailBadge() == "7"; })) << MailBadge();
    // The badge is a sum, 1 + 2 + 3 = 6 before the push. This shows that the seventh came from the
    // reports, whose count went from 2 to 3.
    EXPECT_EQ(Game::Instance().m_UnreadReports, 3);
}

class WelcomeBackReachedTest : public MailReachedTest {
  protected:
    // As a member it exists before the test body runs StartGame, and it lasts as long as the
    // fixture object.
    ScopedFixtureFile letter_{"scenarios/welcome-back.json", "welcome-back.json"};

    // Waits for the name and for the end of any pending screen change, so the caller does not act
    // on a popup that is still being swapped in. Returns null on a timeout.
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
    // The layout is checked only after the opening transition, since a popup still moving would be
    // measured in a passing position.
    EXPECT_TRUE(Pump([] { return !Screens()->Current.Get()->IsTransitioning(); }));
    EXPECT_TRUE(ProblemsUnder(UIModalWelcomeBack::kScreenName).empty())
        << ProblemsUnder(UIModalWelcomeBack::kScreenName).front();

    ASSERT_TRUE(PlayerInput::Tap(modal->catchUpLaterButton.Get()->Object()));
    // The server's state is fetched again on every pass, because MailState returns a snapshot that
    // would not change by itself.
    EXPECT_TRUE(Pump([&] {
        const JsonNode letter = MailState().at("welcomeBackLetter");
        return letter.at("dismissed").as_bool();
    }));
    EXPECT_EQ(LastBody(MailRequests::DismissWelcomeBackRoute), R"({"messageId":901})");
    EXPECT_TRUE(Pump([] { return Current() != UIModalWelcomeBack::kScreenName; })) << Current();
}

TEST_F(WelcomeBackReachedTest, ReadNowOpensTheMailAndKeepsTheLetter) {
    StartGame();
    ASSERT_TRUE(Loaded());
    UIModalWelcomeBack* modal = ShownLetter();
    ASSERT_NE(modal, nullptr) << "current: " << Current();
    ASSERT_TRUE(PlayerInput::Tap(modal->showMeButton.Get()->Object()));
    EXPECT_TRUE(Pump([] { return Current() == mail_screens::Mail; })) << Current();
    EXPECT_FALSE(MailState().at("welcomeBackLetter").at("dismissed").as_bool());
    // Together with the state above, this also catches a dismissal that was sent but not yet
    // applied.
    EXPECT_TRUE(dev.Requests(MailRequests::DismissWelcomeBackRoute).empty());
}

TEST_F(MailReachedTest, EveryMailRequestMatchesTheServersTableAndChangesItsState) {
    StartGame();
    ASSERT_TRUE(Loaded());
    Game& game = Game::Instance();

    // The personal tab, then its next page (the fixture has one personal thread).
    MailActions::MailGetThreads("Personal", false);
    ASSERT_TRUE(Pump([&] { return game.MailThreads.Contains(101); }));
    EXPECT_EQ(LastBody(MailRequests::GetThreadsRoute), R"({"type":"PERSONAL"})");
    EXPECT_EQ(game.MailThreadSystemMessages.size(), 4u) << "the expired message is not kept";
    MailActions::MailGetThreads("Personal", true);
    ASSERT_TRUE(Pump([&] { return dev.Requests(MailRequests::GetThreadsRoute).size() == 2; }));
    const JsonNode more = dev.Requests(MailRequests::GetThreadsRoute).back();
    EXPECT_EQ(more.at("lastIds"), JsonNode(JsonArray{101}));
    // The time itself varies from run to run, so only its length is compared: 10 for the date, 8
    // for the time, 6 for the offset and two spaces make 26.
    EXPECT_EQ(more.at("lastUpdatedAt").as_string().size(), std::string("MM/dd/yyyy HH:mm:ss +00:00").size());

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
    // Read before the reply to 12345 below, which would become the last body on this route.
    EXPECT_EQ(LastBody(MailRequests::ReplyToConversationRoute),
              R"({"conversation_id":501,"body":"On my way"})");
    EXPECT_EQ(Await([](auto cb) { MailActions::MailSendReplyToConversation(12345, "lost", cb); }), false);

    // System messages: a claim once, the newer client's claim refused, a read.
    EXPECT_EQ(Await([](auto cb) { MailActions::ClaimSystemMessageRewards(801, cb); }), true);
    EXPECT_EQ(Await([](auto cb) { MailActions::ClaimSystemMessageRewards(801, cb); }), false);
    EXPECT_EQ(Await([](auto cb) { MailActions::ClaimSystemMessageRewards(805, cb); }), false);
    EXPECT_EQ(Await([](auto cb) { MailActions::MarkSystemMessageAsRead(802, false, cb); }), true);
    const JsonArray messages = MailState().at("systemMessages").as_array();
    // The indexes rely on the server listing 801 first and 802 second.
    EXPECT_TRUE(messages[0].at("claimed").as_bool());
    EXPECT_TRUE(messages[1].at("read").as_bool());

    // Favourites, deletion, blocked players.
    EXPECT_EQ(Await([](auto cb) { MailActions::AddThreadsToFavorites(202, cb); }), true);
    // One unknown id refuses the whole batch: 201 must still be there for the next call to delete
    // it.
    EXPECT_EQ(Await([](auto cb) { MailActions::DeleteThreads(JsonArray{201, 999}, cb); }), false);
    EXPECT_EQ(Await([](auto cb) { MailActions::DeleteThreads(JsonArray{201}, cb); }), true);
    EXPECT_EQ(Await([](auto cb) { MailActions::BlockUser(2002, "Neighbour", "", cb); }), true);
    EXPECT_EQ(Await([](auto cb) { MailActions::UnblockUser(3005, cb); }), true);
    EXPECT_EQ(Await([](auto cb) { MailActions::UnblockUser(3005, cb); }), false);
    // Exact equality covers both changes: 2002 was added and 3005 removed. The two checks after it
    // ask the client's own list, which has to agree with the server's.
    EXPECT_EQ(MailState().at("blockedUsers"), JsonNode(JsonArray{2002}));
    EXPECT_TRUE(MailActions::CheckIfUserIsBlocked(2002));
    EXPECT_FALSE(MailActions::CheckIfUserIsBlocked(3005));
    // Only the id travels; the name and the empty third argument passed to BlockUser are not in
    // the body.
    EXPECT_EQ(LastBody(MailRequests::BlockUserRoute), R"({"userId":2002})");
}

}  // namespace
}  // namespace bluegray::integration

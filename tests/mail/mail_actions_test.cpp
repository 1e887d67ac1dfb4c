// The mail and chat routines in a main scene against a fake server: the bodies as sent, and what
// each reply code does (only 200 succeeds; 0 is a request whose connection was replaced).
#include "mail/mail_actions.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/game/game_manager.hpp"
#include "core/ports/services_port.hpp"
#include "mail/game_mail.hpp"
#include "mail/mail_fixture.hpp"
#include "mail/mail_module.hpp"
#include "mail/mail_requests.hpp"
#include "mail/model/system_message.hpp"
#include "model/state/game.hpp"
#include "platform/widgets/controls.hpp"
#include "support/scene_fixture.hpp"
#include "support/scoped_port.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"

namespace bluegray {
namespace {

using mail::GameMail;
using mail::MailActions;
using mail::MailRequests;
using testing::ScopedPort;

// Stands in for the services port and keeps the names of the tracked events in order, so tests can
// tell which replies were counted as a success.
struct TrackedServices : ServicesPort {
    std::vector<std::string> tracked;
    void TrackAttributionEvent(const std::string& name) override { tracked.push_back(name); }
};

// These replies are shared pointers to constant text. One test below compares them by address, so
// its cases must use the constants themselves and not a copy of their text.
constexpr const char* kOk = R"({"code":200,"msg":{}})";
constexpr const char* kRefused = R"({"code":500,"msg":{"errorMessage":"no"}})";
constexpr const char* kNoCode = R"({"msg":{}})";  // code 0

// Runs the mail routines in a built scene that is connected to the fake server. A test starts a
// routine, steps the scene so that the request goes out, answers on its route and then looks at
// the callback, the toasts, the events and the game.
class MailActionsTest : public testing::SceneTest {
  protected:
    MailActionsTest() {
        BuildScene<MailModule>();
        controller = MakeController();
        Steps(2);
        Connect();
    }
    // The game is a single instance that outlives the fixture, so threads and counts left here
    // would show up in the next test.
    ~MailActionsTest() override {
        GameMail::ClearMailThreads(Game::Instance());
        Game::Instance().m_UnreadSystemMessages = 0;
    }

    // Gives the body of the latest request on a route. The text "(none)" makes a comparison fail
    // with a readable message when nothing was sent, where reading the last element of an empty
    // list would be undefined.
    std::string Body(const char* route) const {
        const auto sent = Sent(route);
        return sent.empty() ? std::string("(none)") : boost::json::serialize(sent.back().body);
    }
    // Searches all the toasts shown so far in the test, not just the newest. A toast reads as its
    // title, a bar and its message.
    bool HasToast(const std::string& text) const {
        const auto toasts = Toasts();
        return std::find(toasts.begin(), toasts.end(), text) != toasts.end();
    }

    // The port below refers to this object, so it must be declared first: members are destroyed in
    // reverse order, and the port is released while the object still exists.
    TrackedServices services;
    ScopedPort<ServicesPort> servicesCalls{services};
    testing::MailTerms terms{{{"Error", "Error"},
                              {"PleaseTryAgainLater", "Try again later"},
                              {"MessageNotSentNotificationTitle", "Not sent"},
                              {"MessageNotSentNotificationMessage", "Try again"},
                              {"BlockUser", "Block"},
                              {"BlockUserMessagePopUp", "Block {PLAYER_NAME}?"},
                              {"BlockedUserNotificationTitle", "Blocked"},
                              {"BlockedUserNotificationMessage", "{PLAYER_NAME} is blocked"}}};
    GameManager* controller = nullptr;
};

// Each routine's body, and its callback for the codes 200, 500 and 0.
TEST_F(MailActionsTest, EachRoutineSendsItsBodyAndSucceedsOnlyOn200) {
    // Holds a routine as a function of its callback, so that routines with different arguments can
    // run through the same loop.
    struct Case {
        const char* name;
        std::function<void(MailActions::Callback)> start;
        const char* route;
        const char* body;
    };
    const std::vector<Case> cases = {
        {"favourite", [](auto cb) { MailActions::AddThreadsToFavorites(12, cb); },
         MailRequests::AddThreadToFavoritesRoute, R"({"threadId":12})"},
        {"delete",
         [](auto cb) {
             MailActions::DeleteThreads(JsonArray{3, 4}, cb);
         },
         MailRequests::DeleteThreadsRoute, R"({"ids":[3,4]})"},
        {"read", [](auto cb) { MailActions::MarkThreadsAsRead(JsonArray{5}, cb); },
         MailRequests::ReadThreadsRoute, R"({"ids":[5]})"},
        {"leave", [](auto cb) { MailActions::LeaveConversation(77, cb); },
         MailRequests::LeaveConversationRoute, R"({"conversationId":77})"},
        {"reply", [](auto cb) { MailActions::MailSendReplyToConversation(77, "yes", cb); },
         MailRequests::ReplyToConversationRoute, R"({"conversation_id":77,"body":"yes"})"},
        {"start", [](auto cb) { MailActions::StartNewMailConversation(2002, "Neighbour", "s", "b", cb); },
         MailRequests::StartConversationRoute, R"({"recipientId":2002,"subject":"s","body":"b"})"},
        {"block", [](auto cb) { MailActions::BlockUser(3005, "Marshal", "MAR", cb); },
         MailRequests::BlockUserRoute, R"({"userId":3005})"},
        {"unblock", [](auto cb) { MailActions::UnblockUser(3005, cb); }, MailRequests::UnblockUserRoute,
         R"({"userId":3005})"},
        {"claim", [](auto cb) { MailActions::ClaimSystemMessageRewards(801, cb); },
         MailRequests::ClaimItemsRoute, R"({"messageId":801})"},
        {"dismiss", [](auto cb) { MailActions::DismissWelcomeBackMessage(901, cb); },
         MailRequests::DismissWelcomeBackRoute, R"({"messageId":901})"},
        {"read system", [](auto cb) { MailActions::MarkSystemMessageAsRead(801, false, cb); },
         MailRequests::ReadSystemMessageRoute, R"({"messageId":801})"},
        {"read letter", [](auto cb) { MailActions::MarkSystemMessageAsRead(901, true, cb); },
         MailRequests::ReadSystemMessageRoute, R"({"messageId":901,"type":"welcomeBackLetter"})"},
    };
    for (const Case& c : cases) {
        // Each routine is run again for every reply. Code 1001 is there to show that a code other
        // than 200 counts as a failure even when it is not a plain server error.
        for (const auto& [reply, success] : std::vector<std::pair<const char*, bool>>{
                 {kOk, true}, {kRefused, false}, {kNoCode, false}, {R"({"code":1001,"msg":{}})", false}}) {
            // An optional tells a callback that never ran from one that ran with false: an empty
            // result equals neither expected value. The lambda writes to it by reference, so the
            // answer has to arrive within this round of the loop.
            std::optional<bool> result;
            c.start([&result](bool ok) { result = ok; });
            // The request is on its way only after a step, so the body is read and the answer
            // given after it.
            Steps(1);
            EXPECT_EQ(Body(c.route), c.body) << c.name;
            Answer(c.route, reply);
            EXPECT_EQ(result, std::optional<bool>(success)) << c.name << " answered " << reply;
        }
    }
}

TEST_F(MailActionsTest, RepliesAndNewConversationsShowTheirToastsByCode) {
    struct Case {
        bool reply;
        const char* answer;
        std::optional<std::string> toast;
        std::vector<std::string> tracked;
    };
    // A reply that succeeds shows no toast, but a new conversation names its recipient, with the
    // "<" of "<b>Ned" escaped. Code 403 on a new conversation is the quiet failure: no toast and
    // no tracked event. The other failures share one toast.
    const std::vector<Case> cases = {
        {true, kOk, std::nullopt, {"replyConversation"}},
        {true, kRefused, "Not sent | Try again", {}},
        {true, kNoCode, "Not sent | Try again", {}},
        {false,
         kOk,
         "Message sent | Your message has been sent to <noparse><</noparse>b>Ned",
         {"startConversation"}},
        {false, kRefused, "Not sent | Try again", {}},
        {false, R"({"code":403,"msg":{}})", std::nullopt, {}},
    };
    for (const Case& c : cases) {
        // Toasts pile up over the cases, so each case compares against the count from before it
        // started.
        const std::size_t before = Toasts().size();
        services.tracked.clear();
        const char* route =
            c.reply ? MailRequests::ReplyToConversationRoute : MailRequests::StartConversationRoute;
        if (c.reply) {
            // An empty callback is passed here, so the routines must cope with having none to
            // call.
            MailActions::MailSendReplyToConversation(1, "b", {});
        } else {
            MailActions::StartNewMailConversation(2, "<b>Ned", "s", "b", {});
        }
        Steps(1);
        Answer(route, c.answer);
        const auto toasts = Toasts();
        // This check stops the test on a mismatch, so the last toast is read below only when there
        // is one.
        ASSERT_EQ(toasts.size(), before + (c.toast ? 1 : 0)) << c.answer;
        if (c.toast) {
            EXPECT_EQ(toasts.back(), *c.toast) << c.answer;
        }
        EXPECT_EQ(services.tracked, c.tracked) << c.answer;
    }
}

TEST_F(MailActionsTest, BlockingAddsThePlayerOnceAndAFailedClaimShowsNoServerText) {
    std::vector<std::uint64_t> blocked;
    // The subscription is declared after the list it writes to, so it is destroyed before that
    // list.
    const auto subscription =
        GameManager::BlockUserEvent.Subscribe([&](std::uint64_t id) { blocked.push_back(id); });
    // Blocking the same player twice leaves one entry in the table, as it is keyed by id, yet the
    // event is raised for each confirmed request.
    for (int i = 0; i < 2; ++i) {
        MailActions::BlockUser(42, "Eve", "EVL", {});
        Steps(1);
        Answer(MailRequests::BlockUserRoute, kOk);
    }
    EXPECT_EQ(controller->blockedUsers.size(), 1u);
    EXPECT_TRUE(MailActions::CheckIfUserIsBlocked(42));
    EXPECT_EQ(blocked, (std::vector<std::uint64_t>{42, 42}));
    MailActions::UnblockUser(42, {});
    Steps(1);
    // The answer has no code, which counts as 0. The player leaves the table only on 200, so this
    // one must still be blocked.
    Answer(MailRequests::UnblockUserRoute, kNoCode);
    EXPECT_TRUE(MailActions::CheckIfUserIsBlocked(42)) << "an unconfirmed unblock keeps the player";

    MailActions::ClaimSystemMessageRewards(801, {});
    Steps(1);
    // The server's error text contains markup. The toast must use the general error terms, and the
    // loop below checks that "raw" reached none of the toasts.
    Answer(MailRequests::ClaimItemsRoute, R"({"code":500,"msg":{"errorMessage":"<b>raw</b>"}})");
    EXPECT_TRUE(HasToast("Error | Try again later"));
    for (const std::string& toast : Toasts()) EXPECT_EQ(toast.find("raw"), std::string::npos) << toast;
}

TEST_F(MailActionsTest, TheConfirmedBlockAsksFirstAndToastsTheTaggedName) {
    // This overload takes the tag, the name and then the id, and opens a popup, whereas the one
    // that starts with the id sends its request directly.
    MailActions::BlockUser("<i>", "Eve", 42);
    Steps(2);
    auto* popup = dynamic_cast<UIWindowGeneralPopup*>(Screens()->Current.Get());
    // Stops the test here if another screen is open, because the lines below use the popup.
    ASSERT_NE(popup, nullptr) << CurrentScreen();
    // The popup puts the tag "<i>" directly before the name without brackets of its own, so just
    // one "<" is escaped.
    EXPECT_EQ(popup->content.Get()->text, "Block <noparse><</noparse>i>Eve?");
    EXPECT_TRUE(Sent(MailRequests::BlockUserRoute).empty()) << "nothing before the player confirms";
    popup->okButton.Get()->onClick.Invoke();
    Steps(1);
    Answer(MailRequests::BlockUserRoute, kOk);
    // The toast adds brackets around the tag: "<" + "<i>" + ">" + "Eve" is "<<i>>Eve", and each of
    // its two "<" is escaped separately.
    EXPECT_TRUE(HasToast("Blocked | <noparse><</noparse><noparse><</noparse>i>>Eve is blocked"));
    EXPECT_TRUE(MailActions::CheckIfUserIsBlocked(42));

    MailActions::BlockUser("", "Ann", 43);
    Steps(2);
    dynamic_cast<UIWindowGeneralPopup*>(Screens()->Current.Get())->okButton.Get()->onClick.Invoke();
    Steps(1);
    // Code 201 is treated as a failure, like any code but 200. The tag is empty here, and this
    // toast still prints its brackets, so "<>Ann" appears with its "<" escaped.
    Answer(MailRequests::BlockUserRoute, R"({"code":201,"msg":{}})");
    EXPECT_TRUE(HasToast("Ooops | We encountered a problem while blocking <noparse><</noparse>>Ann"));
    EXPECT_FALSE(MailActions::CheckIfUserIsBlocked(43));
}

TEST_F(MailActionsTest, AThreadPageStoresThreadsAndLiveSystemMessagesOnlyOn200) {
    // Fixes the time at noon on 1 May 2024, so that which messages have expired does not depend on
    // the day the test runs.
    const ScopedTestClock clock(UtcDateTime(2024, 5, 1, 12));
    // Message 8 expires at 1714000000, which is 24 April 2024 and so before the fixed time; it is
    // dropped. Messages 7 and 9 have no expiry, and 9 has the later timestamp, so it comes first.
    const char* page = R"({"code":200,"msg":{"threads":[
        {"threadId":1,"itemType":"Report","type":"attack","updatedAt":"2024-05-01T10:00:00.000Z",
         "details":{"attacker":{},"defender":{}}}],
        "systemMessages":{"a":{"id":7,"timestamp":1714000000},"b":{"id":8,"expireAt":1714000000},
                          "c":{"id":9,"timestamp":1714500000}}}})";
    int inbox = 0;
    const auto subscription = GameManager::UpdateInbox.Subscribe([&] { ++inbox; });
    // A failed page must store nothing and must not raise the inbox event either.
    for (const char* failure : {kRefused, kNoCode}) {
        MailActions::MailGetThreads("Reports", false);
        Steps(1);
        Answer(MailRequests::GetThreadsRoute, failure);
        EXPECT_EQ(GameMail::GetThreadsAndSystemMessagesCount(Game::Instance()), 0) << failure;
    }
    EXPECT_EQ(inbox, 0);
    MailActions::MailGetThreads("Reports", false);
    Steps(1);
    // The category is sent in capitals, and a first page carries no paging keys.
    EXPECT_EQ(Body(MailRequests::GetThreadsRoute), R"({"type":"REPORTS"})");
    Answer(MailRequests::GetThreadsRoute, page);
    Steps(1);
    Game& game = Game::Instance();
    EXPECT_EQ(game.MailThreads.size(), 1u);
    ASSERT_EQ(game.MailThreadSystemMessages.size(), 2u) << "the expired one is not kept";
    EXPECT_EQ(game.MailThreadSystemMessages.Entries().front().first, 9u) << "newest first";
    EXPECT_EQ(inbox, 1);

    // A reply without threads keeps them but loads the system messages again.
    MailActions::MailGetThreads("Reports", true);
    Steps(1);
    EXPECT_EQ(Body(MailRequests::GetThreadsRoute),
              R"({"type":"REPORTS","lastUpdatedAt":"05/01/2024 10:00:00 +00:00","lastIds":[1]})");
    // This answer succeeds with an empty message. Missing threads leave the table alone, but the
    // system messages are replaced as a whole, so they end up empty.
    Answer(MailRequests::GetThreadsRoute, kOk);
    EXPECT_EQ(game.MailThreads.size(), 1u);
    EXPECT_TRUE(game.MailThreadSystemMessages.empty());

    // Loading more with nothing loaded sends empty paging keys.
    GameMail::ClearMailThreads(game);
    MailActions::MailGetThreads("Personal", true);
    Steps(1);
    EXPECT_EQ(Body(MailRequests::GetThreadsRoute), R"({"type":"PERSONAL","lastUpdatedAt":"","lastIds":[]})");
}

TEST_F(MailActionsTest, AReadSystemMessageLowersTheCountAndTheThreadsFollowAFrameLater) {
    Game& game = Game::Instance();
    for (const auto& [reply, count] : std::vector<std::pair<const char*, int>>{{kOk, 2}, {kRefused, 2}}) {
        // The count is set again for each reply: a confirmed read takes it from 3 to 2, and a
        // refused one leaves it at 3.
        game.m_UnreadSystemMessages = 3;
        int threadsRaised = 0;
        const auto subscription = GameManager::UpdateUnreadThreads.Subscribe([&] { ++threadsRaised; });
        auto message = std::make_shared<MailThreadSystemMessage>(testing::Json(R"({"id": 801})"));
        GameMail::MarkSystemMessageAsRead(message);
        Steps(1);
        Answer(MailRequests::ReadSystemMessageRoute, reply);
        // This compares pointers, which works because the list above holds the same constants.
        EXPECT_EQ(game.m_UnreadSystemMessages, reply == kOk ? count : 3) << reply;
        EXPECT_EQ(message->IsRead, reply == kOk) << reply;
        // The threads event comes later than the reply, so more steps are run before it is
        // counted.
        Steps(2);
        EXPECT_EQ(threadsRaised, 1) << reply << ": raised whatever the code";
    }
    EXPECT_TRUE(std::find(services.tracked.begin(), services.tracked.end(), "readSystemMessage") !=
                services.tracked.end());
}

TEST_F(MailActionsTest, AThreadIsMarkedReadHalfASecondLaterAndLocallyEvenWhenTheServerRefuses) {
    Game& game = Game::Instance();
    const JsonNode page = testing::Json(R"([{"threadId": 5, "itemType": "Report", "type": "scout",)"
                                        R"( "details": {"attacker": {"id": 1}, "defender": {}}}])");
    GameMail::SetMailThreads(game, &page, false);
    // Keeps its own shared pointer to the thread, so the checks below look at the very object that
    // the game holds.
    const auto thread = *game.MailThreads.Find(5);
    GameMail::MarkThreadsAsRead(thread);
    Steps(4);  // 0.4 s
    EXPECT_TRUE(Sent(MailRequests::ReadThreadsRoute).empty());
    // Two more steps bring the wait to 0.6 s, past the half second, so exactly one request has
    // gone out.
    Steps(2);
    ASSERT_EQ(Sent(MailRequests::ReadThreadsRoute).size(), 1u);
    EXPECT_EQ(Body(MailRequests::ReadThreadsRoute), R"({"ids":[5]})");
    Answer(MailRequests::ReadThreadsRoute, kRefused);
    // The thread counts as read in the game although the server refused, and the player still gets
    // the error toast.
    EXPECT_TRUE(thread->IsRead);
    EXPECT_TRUE(HasToast("Error | We encountered a problem while reading thread"));
    GameMail::MarkThreadsAsRead(thread);  // read: nothing more is sent
    // Eight steps are 0.8 s, longer than the delay, so a second request would have been sent by
    // now.
    Steps(8);
    EXPECT_EQ(Sent(MailRequests::ReadThreadsRoute).size(), 1u);
}

}  // namespace
}  // namespace bluegray

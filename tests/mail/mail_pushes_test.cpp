// The four mail pushes through the push registry, as a connection hands them to the main
// thread: what each changes with the mail window never loaded, open on another tab and open on the
// push's tab.
#include "mail/mail_pushes.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game/game_manager.hpp"
#include "foundation/engine/service_locator.hpp"
#include "mail/game_mail.hpp"
#include "mail/mail_fixture.hpp"
#include "mail/mail_module.hpp"
#include "mail/mail_requests.hpp"
#include "mail/model/mail_conversation.hpp"
#include "mail/model/mail_thread_group.hpp"
#include "mail/ports/mail_windows.hpp"
#include "model/state/game.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "support/push_recorder.hpp"
#include "support/scene_fixture.hpp"
#include "ui/screens/screen_builders.hpp"

namespace bluegray {
namespace {

using Category = MailThread::ThreadCategoryDefinition;
using mail::GameMail;
using mail::MailRequests;

// The mail window as the pushes see it: open on a tab.
class FakeMailWindow : public BaseScreen, public MailWindowView {
  public:
    // OpenWindow sets this only after the load, so the window is on Personal while it awakes.
    Category tab = Category::Personal;
    Category SelectedCategory() const override { return tab; }

  protected:
    // Registered under the interface from Awake to OnDestroy, so the locator offers the window
    // only while it exists. A test that never calls OpenWindow therefore runs without this view.
    void Awake() override { ServiceLocator::Register<MailWindowView>(this); }
    void OnDestroy() override { ServiceLocator::Unregister<MailWindowView>(); }
};

// Counts each mail event raised.
struct EventCounts {
    int inbox = 0, groups = 0, threads = 0, conversation = 0, messages = 0;
    // Keeps the subscriptions as long as the counts. The handlers capture this, so an EventCounts
    // must stay where it was constructed and not be copied or moved.
    std::vector<Subscription> kept;
    EventCounts() {
        kept.push_back(GameManager::UpdateInbox.Subscribe([this] { ++inbox; }));
        kept.push_back(GameManager::UpdateGroupReports.Subscribe([this] { ++groups; }));
        kept.push_back(GameManager::UpdateUnreadThreads.Subscribe([this] { ++threads; }));
        // The argument is ignored here and for the unread messages: only the number of raises
        // matters, not what they carry.
        kept.push_back(GameManager::UpdateConversation.Subscribe([this](auto) { ++conversation; }));
        kept.push_back(GameManager::UpdateUnreadMessages.Subscribe([this](std::int32_t) { ++messages; }));
    }
};

// Runs each push from its route to the changed state: Push hands the body to the recorder, the
// handler defined there changes Game, and one step lets the queued events reach an EventCounts.
// Game is a singleton, so the constructor zeroes the unread totals and the destructor drops the
// stored threads, to keep one test's mail out of the next.
class MailPushesTest : public testing::SceneTest {
  protected:
    MailPushesTest() {
        BuildScene<MailModule>();
        controller = MakeController();
        Steps(2);
        Connect();
        // Has to come before the first Push: the recorder can run a route only after its handler
        // is defined on it.
        pushes.DefineAll(recorder);
        Game& game = Game::Instance();
        game.m_UnreadConversations = game.m_UnreadReports = game.m_UnreadSystemMessages = 0;
    }
    // The destructor body runs before the members go, so the threads are cleared while the player
    // is still logged in.
    ~MailPushesTest() override { GameMail::ClearMailThreads(Game::Instance()); }

    // Loads the mail window, open on `tab`: the stand-in takes the place of the module's window
    // (registered as its owner, the mail).
    FakeMailWindow* OpenWindow(Category tab) {
        ScreenBuilders::Instance().Register(
            mail_screens::Mail,
            [](SceneObject& parent) {
                SceneObject* root = SceneObject::Create(mail_screens::Mail, &parent);
                root->AddComponent<RectTransform>()->Stretch();
                root->AddComponent<CanvasGroup>();
                // A null root makes the build fail visibly if the component could not be added.
                return root->AddComponent<FakeMailWindow>() ? root : nullptr;
            },
            ScreenPlacement::LoadedOnDemand, "mail");
        // Loading is a task that needs steps to finish. If it is still running after three, or
        // yields another kind of screen, the result is null, which the callers catch with
        // ASSERT_NE.
        Task<BaseScreen*> load = Screens()->LoadAndShowScreen<BaseScreen>(mail_screens::Mail, false);
        Steps(3);
        auto* window = load.IsCompleted() ? dynamic_cast<FakeMailWindow*>(load.Result()) : nullptr;
        if (window != nullptr) window->tab = tab;
        return window;
    }
    void Push(const char* route, const char* body) {
        // ASSERT_TRUE returns from this helper only, not from the test, so a refused push skips
        // the step and the test goes on as failed.
        ASSERT_TRUE(recorder.Push(route, body)) << route;
        Steps(1);  // the queued events
    }
    std::int32_t Unread(Category category) {
        // Looks up with find so that reading a category without a counter gives 0 and adds no
        // entry to the map.
        const auto& counters = Game::Instance().MailsThreadUnreadCounter;
        const auto found = counters.find(static_cast<std::int32_t>(category));
        return found == counters.end() ? 0 : found->second;
    }

    testing::PushRecorder recorder;
    testing::MailTerms terms;
    testing::MailPlayer player;
    GameManager* controller = nullptr;
};

// Message 50 opens thread 300. Its sender 2002 is not the logged-in player 1001, so it counts as
// unread, and its conversation carries no messages of its own.
constexpr const char* kNewConversation =
    R"({"id": 50, "threadId": 300, "threadType": "Personal", "isNew": true,
    "timestamp": "2024-05-01T10:00:00.000Z", "sender": {"id": 2002, "name": "Neighbour"},
    "conversation": {"id": 77, "threadId": 300, "itemType": "Conversation", "threadType": "Personal", "subject": "hi"}})";
// Message 51 continues thread 301, and the conversation brings along only the older message 40.
// The conversation id 78 differs from the thread id, so a request that mixed them up would show.
constexpr const char* kContinued = R"({"id": 51, "threadId": 301, "threadType": "Personal", "isNew": false,
    "timestamp": "2024-05-01T10:00:00.000Z",
    "conversation": {"id": 78, "threadId": 301, "itemType": "Conversation", "subject": "old talk",
                     "messages": [{"id": 40, "timestamp": "2024-04-01T10:00:00.000Z"}]},
    "sender": {"id": 2002, "name": "Neighbour"}})";

TEST_F(MailPushesTest, AMessageChangesNothingWhileTheMailWindowWasNeverLoaded) {
    EventCounts events;
    Push("onNewMessage", kNewConversation);
    EXPECT_EQ(Unread(Category::Personal), 0);
    EXPECT_EQ(Game::Instance().m_UnreadConversations, 0);
    EXPECT_TRUE(Game::Instance().MailThreads.empty());
    // The counts only grow, so a sum of 0 means that none of the three events was raised.
    EXPECT_EQ(events.threads + events.inbox + events.messages, 0);
}

TEST_F(MailPushesTest, AMessageOfAnotherTabCountsItsNewThreadOnly) {
    // The window shows Reports while the message is Personal: the thread counter rises to 1, but
    // the conversation total stays 0 and nothing is stored.
    ASSERT_NE(OpenWindow(Category::Reports), nullptr);
    // Created after the window is open, so events raised by the loading are not counted.
    EventCounts events;
    Push("onNewMessage", kNewConversation);
    EXPECT_EQ(Unread(Category::Personal), 1);
    EXPECT_EQ(events.threads, 1);
    EXPECT_EQ(Game::Instance().m_UnreadConversations, 0);
    EXPECT_TRUE(Game::Instance().MailThreads.empty());
}

TEST_F(MailPushesTest, ANewConversationOfTheOpenTabIsStoredWithoutAHistoryRequest) {
    ASSERT_NE(OpenWindow(Category::Personal), nullptr);
    EventCounts events;
    Push("onNewMessage", kNewConversation);
    Game& game = Game::Instance();
    // Asserted rather than expected, because the Find(300) further down is dereferenced.
    ASSERT_TRUE(game.MailThreads.Contains(300));
    EXPECT_EQ(Unread(Category::Personal), 1);
    EXPECT_EQ(game.m_UnreadConversations, 1);
    EXPECT_EQ(events.inbox, 1);
    // A conversation marked as new has no earlier messages to fetch.
    EXPECT_TRUE(Sent(MailRequests::GetMessagesRoute).empty());

    // A later message of it joins the stored conversation.
    Push("onNewMessage", R"({"id": 52, "threadId": 300, "threadType": "Personal",
        "timestamp": "2024-05-01T11:00:00.000Z", "sender": {"id": 2002}})");
    auto conversation = std::dynamic_pointer_cast<MailThreadConversation>(*game.MailThreads.Find(300));
    // Message 50 was added from the first push, although its conversation listed none, and 52
    // joined it through threadId 300 alone.
    EXPECT_EQ(conversation->Messages.size(), 2u);
    // Over both pushes the conversation event came once but the inbox event twice: storing a new
    // conversation raises only the latter.
    EXPECT_EQ(events.conversation, 1);
    EXPECT_EQ(events.inbox, 2);
    EXPECT_EQ(game.m_UnreadConversations, 2);

    // The player's own new thread is read and counts nothing.
    Push("onNewMessage", R"({"id": 60, "threadId": 310, "threadType": "Personal", "isNew": true,
        "sender": {"id": 1001}, "conversation": {"id": 90, "threadId": 310, "subject": "mine"}})");
    // Still 1 after three pushes: message 52 was not a new thread, and thread 310 was started by
    // player 1001.
    EXPECT_EQ(Unread(Category::Personal), 1);
    EXPECT_EQ(game.m_UnreadConversations, 2);
    EXPECT_TRUE(std::dynamic_pointer_cast<MailThreadConversation>(*game.MailThreads.Find(310))->IsRead);
}

TEST_F(MailPushesTest, AContinuedConversationNotHeldAsksForItsHistoryFromTheOldestMessage) {
    ASSERT_NE(OpenWindow(Category::Personal), nullptr);
    Push("onNewMessage", kContinued);
    const auto sent = Sent(MailRequests::GetMessagesRoute);
    ASSERT_EQ(sent.size(), 1u);
    // The history is asked for by conversation id 78, not thread id 301, and from message 40, the
    // oldest one held, not from the pushed 51.
    EXPECT_EQ(boost::json::serialize(sent.front().body), R"({"conversationId":78,"fromId":40})");
    Answer(MailRequests::GetMessagesRoute,
           R"({"code":200,"msg":[{"id":39,"timestamp":"2024-03-01T10:00:00.000Z"}]})");
    auto conversation =
        std::dynamic_pointer_cast<MailThreadConversation>(*Game::Instance().MailThreads.Find(301));
    // Messages 39 from the answer, 40 from the conversation and 51 from the push; the answered one
    // is the oldest and so goes to the front.
    EXPECT_EQ(conversation->Messages.size(), 3u);
    EXPECT_EQ(conversation->Messages.front()->Id, 39u);
}

TEST_F(MailPushesTest, AReportCountsAlwaysAndFeedsAStoredGroupOfTheOpenTab) {
    EventCounts events;
    Game& game = Game::Instance();
    Push("onNewReport", R"({})");  // no report: one unread report all the same
    EXPECT_EQ(game.m_UnreadReports, 1);
    // An explicit null is not the same as a missing report: these two pushes leave the total at
    // the 1 that the empty object gave.
    Push("onNewReport", R"({"report": null})");
    Push("onNewReport", R"({"report": {"thread": null}})");
    EXPECT_EQ(game.m_UnreadReports, 1) << "a null report or thread ends the handling";

    // Puts group 400 with one entry into the threads directly, so that the report pushed below
    // finds a stored group to join.
    const JsonNode page = testing::Json(R"([{"threadId": 400, "itemType": "Group", "itemId": "Gather",
        "threadType": "Reports", "details": [{"id": 1, "timestamp": "2024-05-01T10:00:00.000Z"}]}])");
    GameMail::SetMailThreads(game, &page, false);
    ASSERT_NE(OpenWindow(Category::Reports), nullptr);
    // Taken after the window is open, so that inbox events raised by the setup do not pass for the
    // push's own.
    const int inboxBefore = events.inbox;
    Push("onNewReport", R"({"report": {"id": 2, "timestamp": "2024-05-01T11:00:00.000Z",
        "thread": {"threadId": 400, "threadType": "Reports", "itemType": "Group", "itemId": "Gather", "type": "gather"},
        "details": {"fromTile": {"resourceType": 3, "resourceLevel": 1}}}})");
    EXPECT_EQ(std::dynamic_pointer_cast<MailThreadGroup>(*game.MailThreads.Find(400))->Reports.size(), 2u);
    EXPECT_EQ(events.groups, 1);
    EXPECT_GE(events.inbox, inboxBefore + 1);
    // Only 1 here against 2 in m_UnreadReports: the empty report named no thread, so it added to
    // the total and to no category.
    EXPECT_EQ(Unread(Category::Reports), 1);
    EXPECT_EQ(game.m_UnreadReports, 2);

    // A single report of the open tab joins the threads.
    Push("onNewReport",
         R"({"report": {"thread": {"threadId": 401, "threadType": "Reports", "itemType": "Report",
        "type": "attack"}, "details": {"targetType": "Player", "attacker": {}, "defender": {}}}})");
    // Thread 401 was not stored before, so the report creates it, and the Reports counter rises
    // from 1 to 2.
    EXPECT_TRUE(game.MailThreads.Contains(401));
    EXPECT_EQ(Unread(Category::Reports), 2);
}

TEST_F(MailPushesTest, TheCountersFollowTheirPushes) {
    EventCounts events;
    Game& game = Game::Instance();
    // Category 1 must drop from 9 to 2 and category 2 must vanish, since the push replaces the
    // whole table. The key "x" is no number and is skipped without spoiling the rest.
    game.MailsThreadUnreadCounter = {{1, 9}, {2, 9}};
    Push("onRefreshUnreadThreads", R"({"1": 2, "3": 1, "x": 4})");
    EXPECT_EQ(game.MailsThreadUnreadCounter,
              (std::unordered_map<std::int32_t, std::int32_t>{{1, 2}, {3, 1}}));
    EXPECT_EQ(events.threads, 1);

    // A value that neither push contains, so it shows whether a missing "systemMessages" keeps the
    // old number.
    game.m_UnreadSystemMessages = 5;
    Push("onRefreshUnreadMessages", R"({"unreadConversations": 3, "unreadReports": 4})");
    EXPECT_EQ(game.m_UnreadConversations, 3);
    EXPECT_EQ(game.m_UnreadReports, 4);
    EXPECT_EQ(game.m_UnreadSystemMessages, 5) << "kept without \"systemMessages\"";
    // Still the one raise from the thread push: without "systemMessages" the message push does not
    // raise UpdateUnreadThreads.
    EXPECT_EQ(events.threads, 1);
    Push("onRefreshUnreadMessages", R"({"unreadReports": 1, "systemMessages": 2})");
    // Missing keys are not treated alike: a missing "unreadConversations" resets 3 to 0, whereas a
    // missing "systemMessages" kept its 5.
    EXPECT_EQ(game.m_UnreadConversations, 0);
    EXPECT_EQ(game.m_UnreadSystemMessages, 2);
    // This push carried "systemMessages", so it raises the thread event as well.
    EXPECT_EQ(events.threads, 2);
}

}  // namespace
}  // namespace bluegray

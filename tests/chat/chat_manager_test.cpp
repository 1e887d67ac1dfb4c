// The chat channels under their manager in a main scene, against a fake server: the room ids, the
// join queue frame by frame, the reply codes, the time-out, pushed messages and the history cap.
#include "chat/manager/chat_manager.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chat/chat_fixture.hpp"
#include "chat/manager/chat_requests.hpp"
#include "chat/model/chat_language.hpp"
#include "core/ports/services_port.hpp"
#include "platform/store/settings.hpp"
#include "support/scoped_port.hpp"
#include "ui/ports/chat_port.hpp"

namespace bluegray {
namespace {

using chat::ChatChannel;
using chat::ChatRequests;
using Status = ChatChannel::Status;
using Type = ChatChannel::Type;
using testing::FakeServer;

// Drives the chat channels from a connect call through the manager's join queue to the fake server
// and back. A connect only puts the channel in the queue; a step sends the join, the reply or the
// time-out settles its status, and a later step starts the next one. The number of steps between
// two lines therefore decides what a check can see. Checks read the channel's status, history and
// unread count on one side and the requests that reached the server on the other.
constexpr const char* kJoin = ChatRequests::JoinChannelRoute;

// The base class has already built the scene, connected and set manager, so a test body can use
// the channels from its first line.
class ChatManagerTest : public testing::ChatSceneTest {
  protected:
    // Gives the manager's own channel, so a reference kept by a test sees later changes. The
    // pointer is not checked.
    ChatChannel& Channel(Type type) { return *manager->GetChatChannel(type); }
    // Joins the channel through the queue and answers the join with `reply`.
    void JoinWith(Type type, const std::string& reply) {
        // The first step sends the join, so that there is a request to answer. The last one lets
        // the queue see the result, so that the next connect does not wait behind this join.
        manager->Connect(type, false);
        Steps(1);
        Answer(kJoin, reply);
        Steps(1);
    }
    // Ends each body with "|", so order and gaps show in one string such as "first|third|"; a
    // message without a body reads "?". Passing false leaves out the placeholder that stands in
    // for an empty history.
    std::string History(Type type) {
        std::string texts;
        for (const auto& message : Channel(type).GetHistory(false))
            texts += message->Body.value_or("?") + "|";
        return texts;
    }
};

// The alliance's room is built from the player's alliance id, 7 giving "alliance_7"; the
// language's room id is the stored setting as it stands; the kingdom's is fixed.
TEST_F(ChatManagerTest, EachKindNamesItsRoom) {
    testing::ChatPlayer player(/*allianceId=*/7);
    Settings::Instance().SetString("selectedLanguageChat", "language_French");
    manager->Connect(Type::Alliance, false);
    manager->Connect(Type::Kingdom, false);
    manager->Connect(Type::Language, false);
    EXPECT_EQ(Channel(Type::Alliance).GetChannelId(), "alliance_7");
    EXPECT_EQ(Channel(Type::Kingdom).GetChannelId(), "kingdom");
    EXPECT_EQ(Channel(Type::Language).GetChannelId(), "language_French");
}

TEST_F(ChatManagerTest, AFreshDeviceStoresItsOwnLanguageOnTheFirstRead) {
    struct Case {
        const char* device;
        const char* stored;
    };
    const Case cases[] = {{"German", "language_German"}, {"", "language_English"}};
    for (const Case& c : cases) {
        // Makes the device fresh for each round. Without it the second round would read the
        // "language_German" stored by the first and never reach the fallback to English.
        Settings::Instance().DeleteKey("selectedLanguageChat");
        chat::SetDeviceLanguageSource([&c] { return std::string(c.device); });
        EXPECT_EQ(chat::SelectedLanguageChat(), c.stored);
        EXPECT_EQ(Settings::Instance().GetString("selectedLanguageChat"), c.stored);
    }
    // The source set above refers to the local cases, so it is taken out before they go.
    chat::SetDeviceLanguageSource({});
    // The setter takes the bare name and stores it with the prefix "language_"; ActiveLanguageChat
    // gives it back without the prefix.
    chat::SetSelectedLanguageChat("Spanish");
    EXPECT_EQ(chat::SelectedLanguageChat(), "language_Spanish");
    EXPECT_EQ(chat::ActiveLanguageChat(), "Spanish");
    EXPECT_EQ(Game::Instance().ActiveLanguageChat(), "Spanish") << "the model reads the same setting";
}

// With alliance id 0 the alliance channel fails at once and sends nothing, so the language room's
// join is the single request that goes out.
TEST_F(ChatManagerTest, WithoutAnAllianceTheLanguageRoomIsJoinedAndActive) {
    testing::ChatPlayer player(/*allianceId=*/0);
    manager->TryJoinPriorityChannel();
    EXPECT_EQ(Channel(Type::Alliance).ChannelStatus(), Status::ConnectError);
    EXPECT_EQ(Channel(Type::Language).ChannelStatus(), Status::Connecting);
    EXPECT_EQ(manager->CurrentActiveChatChannel(), Type::Language);
    // Passing true gives an empty history one placeholder message. Its text follows the channel's
    // state, here the call to join an alliance, and its sender is the adviser of the player's
    // side.
    const auto placeholder = Channel(Type::Alliance).GetHistory(true);
    ASSERT_EQ(placeholder.size(), 1u);
    EXPECT_EQ(placeholder[0]->Body, "Join an alliance");
    EXPECT_EQ(placeholder[0]->SenderName, "Adviser North");
    Steps(1);
    EXPECT_EQ(JoinedRooms(), (std::vector<std::string>{"language_English"}));
}

// Traced by steps: the first sends alliance_7, the next three send nothing, the fifth takes in the
// reply, and the sixth sends kingdom.
TEST_F(ChatManagerTest, TheQueueSendsOneJoinAtATime) {
    testing::ChatPlayer player(7);
    // Two joins asked in one frame: the first goes out on the next step, the second only after a
    // step has seen the first one's reply.
    manager->Connect(Type::Alliance, false);
    manager->Connect(Type::Kingdom, false);
    manager->Connect(Type::Kingdom, false);  // queued once
    EXPECT_EQ(manager->JoinQueue().size(), 2u);
    EXPECT_TRUE(JoinedRooms().empty());
    Steps(1);
    EXPECT_EQ(JoinedRooms(), (std::vector<std::string>{"alliance_7"}));
    Steps(3);
    EXPECT_EQ(JoinedRooms().size(), 1u) << "the second waits for the first reply";
    FakeServer::Answer(server.Last(), kJoin, R"({"code":200,"msg":{"channelHistory":[]}})");
    Steps(1);  // the reply reaches the channel, and the queue's step sees it
    EXPECT_EQ(Channel(Type::Alliance).ChannelStatus(), Status::Connected);
    EXPECT_EQ(JoinedRooms().size(), 1u);
    Steps(1);  // the next join starts a frame later
    EXPECT_EQ(JoinedRooms(), (std::vector<std::string>{"alliance_7", "kingdom"}));
}

TEST_F(ChatManagerTest, AJoinSucceedsOn200And3002Only) {
    struct Case {
        const char* reply;
        Status status;
        std::size_t history;
    };
    // 3002 counts as joined although it brings no history. The 0 expected there also shows that
    // the two messages of the round before are gone.
    const Case cases[] = {
        {R"({"code":200,"msg":{"channelHistory":[)"
         "{\"id\":1,\"body\":\"a\"},{\"id\":2,\"body\":\"b\"}]}}",
         Status::Connected, 2},
        {R"({"code":3002,"msg":{}})", Status::Connected, 0},
        {R"({"code":500,"msg":{}})", Status::ConnectError, 0},
        {R"({"msg":{}})", Status::ConnectError, 0},  // code 0: the connection went
        {R"({"code":409,"msg":{}})", Status::ConnectError, 0},
    };
    for (const Case& c : cases) {
        JoinWith(Type::Kingdom, c.reply);
        EXPECT_EQ(Channel(Type::Kingdom).ChannelStatus(), c.status) << c.reply;
        EXPECT_EQ(Channel(Type::Kingdom).GetHistory(false).size(), c.history) << c.reply;
        // Puts the channel back to where a join can start; one that is still Connected would queue
        // no new join in the next round.
        manager->Disconnect(Type::Kingdom, false);
        Steps(2);
    }
}

// A playerId that is no number makes building that message throw. The failure has to stay with the
// one entry: messages 1 and 3 are kept in order and the channel is joined.
TEST_F(ChatManagerTest, OneUnreadableHistoryEntryIsSkippedNotTheJoin) {
    JoinWith(Type::Kingdom, R"({"code":200,"msg":{"channelHistory":[{"id":1,"body":"first"},)"
                            R"({"id":2,"playerId":"not a number","body":"bad"},{"id":3,"body":"third"}]}})");
    EXPECT_EQ(Channel(Type::Kingdom).ChannelStatus(), Status::Connected);
    EXPECT_EQ(History(Type::Kingdom), "first|third|");
}

TEST_F(ChatManagerTest, ASilentJoinTimesOutAndALateReplyIsDropped) {
    // The alliance id is needed for the second join to be queued; with 0 it would fail at once and
    // could not show that the queue moves on.
    testing::ChatPlayer player(7);
    manager->Connect(Type::Kingdom, false);
    manager->Connect(Type::Alliance, false);
    Steps(1);
    // A step is 0.1 s. After these 95 the join is 9.5 s old and still waits; six more make it 10.1
    // s, so the limit lies between the two.
    Steps(95);  // 9.5 s more
    EXPECT_EQ(Channel(Type::Kingdom).ChannelStatus(), Status::Connecting);
    Steps(6);
    EXPECT_EQ(Channel(Type::Kingdom).ChannelStatus(), Status::ConnectError);
    Steps(2);
    EXPECT_EQ(JoinedRooms(), (std::vector<std::string>{"kingdom", "alliance_7"})) << "the queue moved on";
    FakeServer::Answer(server.Last(), kJoin, R"({"code":200,"msg":{}})");  // the alliance's
    const auto requests = Sent(kJoin);
    // Addressed by the id of the first request, so it belongs to the kingdom's join that was given
    // up. Its 200 must not turn ConnectError into Connected.
    FakeServer::Reply(server.Last(), requests.front().id, R"({"code":200,"msg":{}})");  // the late one
    Steps(2);
    EXPECT_EQ(Channel(Type::Kingdom).ChannelStatus(), Status::ConnectError);
    EXPECT_EQ(Channel(Type::Alliance).ChannelStatus(), Status::Connected);
}

TEST_F(ChatManagerTest, AReplyAfterDisconnectLeavesTheChannelDisconnected) {
    manager->Connect(Type::Kingdom, false);
    Steps(1);
    // Passing true asks for the server to be told, but a leave goes out only for a room that was
    // joined. The 200 that follows must not bring back a room the player has left.
    manager->Disconnect(Type::Kingdom, true);
    EXPECT_TRUE(Sent(ChatRequests::LeaveChannelRoute).empty()) << "a join still under way is not left";
    Answer(kJoin, R"({"code":200,"msg":{}})");
    EXPECT_EQ(Channel(Type::Kingdom).ChannelStatus(), Status::NotJoined);
}

TEST_F(ChatManagerTest, PushedMessagesJoinTheirRoomsHistoryUpToTheCap) {
    JoinWith(Type::Kingdom, R"({"code":200,"msg":{"channelHistory":[]}})");
    ChatChannel& kingdom = Channel(Type::Kingdom);
    std::vector<std::size_t> sizesSeen;
    // Records the history's size while the event runs, which shows that a message is added first,
    // announced next, and only then is the oldest one dropped.
    const Subscription seen = kingdom.OnNewChatMessageEv.Subscribe(
        [&](const chat::ChatMessagePtr&) { sizesSeen.push_back(kingdom.GetHistory(false).size()); });
    Pushed(testing::PushJson("language_English", 1, "another room"));
    EXPECT_EQ(kingdom.UnreadMessagesCount.Value(), 0);
    EXPECT_TRUE(kingdom.GetHistory(false).empty());
    // One message more than the cap of 80: the history holds 81 during the last event, then "1"
    // goes and "2" is the oldest.
    for (int i = 1; i <= 81; ++i)
        Pushed(testing::PushJson("kingdom", static_cast<std::uint64_t>(i), std::to_string(i)));
    EXPECT_EQ(sizesSeen.back(), 81u) << "the 81st is seen before the oldest goes";
    const auto history = kingdom.GetHistory(false);
    ASSERT_EQ(history.size(), 80u);
    EXPECT_EQ(history.front()->Body, "2");
    // The count follows arrivals, not the history, so it passes the cap. Making the channel active
    // sets it to 0, and pushes to the active channel add nothing.
    EXPECT_EQ(kingdom.UnreadMessagesCount.Value(), 81) << "not the active channel";
    manager->SetCurrentActiveChatChannel(Type::Kingdom);
    EXPECT_EQ(kingdom.UnreadMessagesCount.Value(), 0);
    Pushed(testing::PushJson("kingdom", 100, "seen"));
    EXPECT_EQ(kingdom.UnreadMessagesCount.Value(), 0);
    // The room is right but the playerId is no number, so no message is added and "seen" stays the
    // last.
    Pushed(R"({"channelId":"kingdom","message":{"id":101,"playerId":"bad","body":"lost"}})");
    EXPECT_EQ(kingdom.GetHistory(false).back()->Body, "seen");
}

TEST_F(ChatManagerTest, ChannelStatesFollowConnectAndDisconnect) {
    ChatChannel& kingdom = Channel(Type::Kingdom);
    EXPECT_EQ(kingdom.ChannelStatus(), Status::NotJoined);
    EXPECT_TRUE(kingdom.Connect());
    EXPECT_EQ(kingdom.ChannelStatus(), Status::Connecting);
    // Connect returns true in all three states tried here, but only the call from NotJoined queues
    // a join; the result does not tell whether a request will follow.
    EXPECT_TRUE(kingdom.Connect()) << "Connect while Connecting";
    EXPECT_EQ(manager->JoinQueue().size(), 1u);
    Steps(1);
    Answer(kJoin, R"({"code":200,"msg":{}})");
    EXPECT_EQ(kingdom.ChannelStatus(), Status::Connected);
    EXPECT_TRUE(kingdom.Connect());
    Steps(2);
    EXPECT_EQ(Sent(kJoin).size(), 1u) << "Connect while Connected queues nothing";
    const auto placeholder = kingdom.GetHistory(true);
    ASSERT_EQ(placeholder.size(), 1u);
    EXPECT_EQ(placeholder[0]->Body, "Say hello");
    // The leave is at the server without a step in between, unlike a join, which waits in the
    // queue.
    kingdom.Disconnect(true);
    EXPECT_EQ(kingdom.ChannelStatus(), Status::NotJoined);
    ASSERT_EQ(Sent(ChatRequests::LeaveChannelRoute).size(), 1u);
    EXPECT_EQ(boost::json::serialize(Sent(ChatRequests::LeaveChannelRoute)[0].body),
              R"({"channelId":"kingdom"})");
}

TEST_F(ChatManagerTest, TextsGoOnlyToAJoinedActiveRoomAndCountOn200) {
    struct Tracked : ServicesPort {
        std::vector<std::string> events;
        void TrackAttributionEvent(const std::string& name) override { events.push_back(name); }
    } tracked;
    testing::ScopedPort<ServicesPort> services(tracked);
    // Making a room active also starts its join: nothing here calls Connect, yet one step later
    // there is a join to answer.
    manager->SetCurrentActiveChatChannel(Type::Kingdom);
    // The channel is still Connecting, so this text is dropped, not kept for later: after the join
    // the one message sent is "Hold the line".
    manager->SendChatMessage("too early");
    Steps(1);
    Answer(kJoin, R"({"code":200,"msg":{}})");
    manager->SendChatMessage("Hold the line");
    Steps(1);
    const auto sent = Sent(ChatRequests::SendMessageRoute);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(boost::json::serialize(sent[0].body), R"({"channelId":"kingdom","body":"Hold the line"})");
    // The text went out all the same, but only a 200 is tracked as a sent message.
    Answer(ChatRequests::SendMessageRoute, R"({"code":201,"msg":{}})");
    EXPECT_TRUE(tracked.events.empty());
    manager->SendChatMessage("again");
    Steps(1);
    Answer(ChatRequests::SendMessageRoute, R"({"code":200,"msg":{}})");
    EXPECT_EQ(tracked.events, std::vector<std::string>{"sendChatMessage"});
}

TEST_F(ChatManagerTest, TheTranslateBodyKeepsItsKeyOrder) {
    // The id is the largest unsigned 64-bit value, which a signed integer or a double could not
    // carry unchanged. The language comes before the channel in the body although the arguments
    // come the other way round.
    EXPECT_EQ(
        boost::json::serialize(ChatRequests::TranslateMessageBody(18446744073709551615ull, "kingdom", "de")),
        R"({"messageId":18446744073709551615,"languageCode":"de","channelId":"kingdom"})");
}

TEST_F(ChatManagerTest, TheResetForgetsEveryRoomWithoutTellingTheServer) {
    JoinWith(Type::Kingdom, R"({"code":200,"msg":{"channelHistory":[{"id":1,"body":"a"}]}})");
    // This join is still waiting in the queue, so the reset meets a joined room and a pending join
    // and has to clear both.
    manager->Connect(Type::Language, false);
    Ports::Get<ChatPort>().DisconnectedFromGameServer();
    EXPECT_EQ(Channel(Type::Kingdom).ChannelStatus(), Status::NotJoined);
    EXPECT_TRUE(Channel(Type::Kingdom).GetHistory(false).empty());
    EXPECT_TRUE(manager->JoinQueue().empty());
    EXPECT_TRUE(Sent(ChatRequests::LeaveChannelRoute).empty());
}

// The same call is made twice, and only the active room differs: with the language room active the
// kingdom's is left alone, with the kingdom's active it is left and joined again.
TEST_F(ChatManagerTest, AMoveToAnotherKingdomRejoinsOnlyAnActiveKingdomRoom) {
    JoinWith(Type::Kingdom, R"({"code":200,"msg":{}})");
    Ports::Get<ChatPort>().ReconnectKingdomChannel();
    EXPECT_TRUE(Sent(ChatRequests::LeaveChannelRoute).empty()) << "the language room is the active one";
    manager->SetCurrentActiveChatChannel(Type::Kingdom);
    Ports::Get<ChatPort>().ReconnectKingdomChannel();
    EXPECT_EQ(Sent(ChatRequests::LeaveChannelRoute).size(), 1u);
    EXPECT_EQ(Channel(Type::Kingdom).ChannelStatus(), Status::Connecting);
}

}  // namespace
}  // namespace bluegray

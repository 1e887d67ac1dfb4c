// The full chat window in a main scene against a fake server: the rows of the active room, the two
// pools, the cap, the arrow of messages arriving below a scrolled-up list, the player's own
// message recognised by its sender id, the alliance tab's unread bubble, the block while a room
// joins, the rows' sender colour, avatar frame and map link, and the strip's loading line.
#include "chat/ui/window/ui_chat_full_window.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "chat/chat_fixture.hpp"
#include "chat/ui/preview/ui_chat_preview.hpp"
#include "chat/ui/settings/chat_bubbles.hpp"
#include "chat/ui/views/chat_text_rules.hpp"
#include "chat/ui/views/ui_chat_message_views.hpp"
#include "core/net/response.hpp"
#include "map/ports/map_event_terms_port.hpp"
#include "model/config/remote_config_manager.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/json/json.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/standins/remote_config.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/event_system.hpp"
#include "support/scoped_port.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/ports/chat_port.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/open_canvas_ui_window_hyperlink.hpp"

namespace bluegray {
namespace {

using chat::ChatChannel;
using chat::ChatFullWindow;
using chat::UIBaseChatMessage;

class ChatWindowSceneTest : public testing::ChatSceneTest {
  protected:
    ChatWindowSceneTest() {
        manager->SetCurrentActiveChatChannel(ChatChannel::Type::Kingdom);
        Steps(1);
        Answer(chat::ChatRequests::JoinChannelRoute, R"({"code":200,"msg":{"channelHistory":[)" +
                                                         testing::MessageJson(1, "first") + "," +
                                                         testing::MessageJson(2, "second") + "]}}");
        Steps(1);
        Screens()->Show(ChatFullWindow::kScreenName);
        Steps(5);
        window = ChatFullWindow::Instance();
    }
    chat::ChatFullScreen& Kingdom() { return *window->ActiveScreen(); }
    static std::string Body(const UIBaseChatMessage* view) {
        return view->message != nullptr ? view->message->Body.value_or("?") : "(none)";
    }
    testing::ChatPlayer player{0};
    ChatFullWindow* window = nullptr;
};

TEST_F(ChatWindowSceneTest, TheActiveRoomsHistoryShowsAndTheCapReturnsTheOldestRowToItsPool) {
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(Kingdom().type, ChatChannel::Type::Kingdom);
    ASSERT_EQ(Kingdom().activeMessages.size(), 2u);
    EXPECT_EQ(Body(Kingdom().activeMessages.front()), "first");
    // An own message takes a row of the own kind; a message no row can show adds none.
    Pushed(testing::PushJson("kingdom", 3, "mine", /*playerId=*/1001));
    ASSERT_EQ(Kingdom().activeMessages.size(), 3u);
    EXPECT_EQ(Kingdom().activeMessages.back()->senderType, UIBaseChatMessage::SenderType::Me);
    Pushed(R"({"channelId":"kingdom","message":{"id":4,"body":"{\"type\":\"Image\",\"text\":\"p.png\"}"}})");
    EXPECT_EQ(Kingdom().activeMessages.size(), 3u);

    const UIBaseChatMessage* oldest = Kingdom().activeMessages.front();
    for (int i = 10; i < 88; ++i)
        Pushed(testing::PushJson("kingdom", static_cast<std::uint64_t>(i), std::to_string(i)));
    // The rows follow the room: its 81st message is shown while the room still holds "second", and
    // the rows never pass the cap.
    EXPECT_EQ(Kingdom().activeMessages.size(), 80u);
    EXPECT_EQ(Body(Kingdom().activeMessages.front()), "second");
    // The row of "first" went back to the others' pool and came out again for a later message.
    EXPECT_EQ(Body(oldest), "87") << "the last row made is the reused one";
    EXPECT_EQ(Kingdom().activeMessages.back(), oldest);
    EXPECT_TRUE(window->myObjects.empty()) << "the own row is still shown";
}

TEST_F(ChatWindowSceneTest, AMessageBelowAScrolledUpListCountsOnTheArrow) {
    for (int i = 10; i < 20; ++i) Pushed(testing::PushJson("kingdom", static_cast<std::uint64_t>(i), "fill"));
    ScrollRect* scroll = Kingdom().scrollRect.Get();
    ASSERT_NE(scroll, nullptr);
    scroll->SetVerticalNormalizedPosition(1);  // the player scrolled to the top
    Pushed(testing::PushJson("kingdom", 30, "below"));
    Pushed(testing::PushJson("kingdom", 31, "below again"));
    ASSERT_TRUE(window->chatArrow->Object().ActiveSelf());
    EXPECT_EQ(window->chatArrow->Count(), 2);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1) << "the list stays where the player left it";
    // The player's own message scrolls to the bottom; back at the bottom the arrow goes.
    Pushed(testing::PushJson("kingdom", 32, "mine", 1001));
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
    EXPECT_FALSE(window->chatArrow->Object().ActiveSelf());
}

TEST_F(ChatWindowSceneTest, SendingPassesTheTypedTextToTheActiveRoom) {
    InputField* input = window->messageInput.Get();
    ASSERT_NE(input, nullptr);
    input->SetText("[b][/b]");
    window->SubmitTextChatMessage();
    Steps(1);
    EXPECT_TRUE(Sent(chat::ChatRequests::SendMessageRoute).empty()) << "only codes: nothing to send";
    input->SetText("Hold [ff0000]the line");
    window->SubmitTextChatMessage();
    Steps(1);
    const auto sent = Sent(chat::ChatRequests::SendMessageRoute);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(boost::json::serialize(sent[0].body), R"({"channelId":"kingdom","body":"Hold the line"})");
    EXPECT_EQ(input->text(), "");
}

// The alliance tab counts the alliance room's unread messages, 99+ from 100 on, and shows the count
// only to a member; the count's clearing hides the bubble.
TEST_F(ChatWindowSceneTest, TheAllianceTabsBubbleCountsUnreadMessagesForAMember) {
    ChatChannel* alliance = manager->GetChatChannel(ChatChannel::Type::Alliance);
    ASSERT_NE(alliance, nullptr);
    Image* bubble = window->notificationBubble.Get();
    ASSERT_NE(bubble, nullptr);
    const struct {
        std::int32_t allianceId;
        std::int32_t unread;
        bool shown;
        const char* count;
    } kCases[] = {{7, 1, true, "1"},     {7, 99, true, "99"}, {7, 100, true, "99+"},
                  {7, 250, true, "99+"}, {7, 0, false, "0"},  {0, 5, false, "5"}};
    for (const auto& c : kCases) {
        Game::Instance().m_User->AllianceId = c.allianceId;
        alliance->UnreadMessagesCount.SetValue(c.unread);
        EXPECT_EQ(bubble->Object().ActiveSelf(), c.shown) << c.allianceId << " " << c.unread;
        EXPECT_EQ(window->notificationBubbleCountLabel.Get()->text, c.count) << c.unread;
        // The delayed reading of the label agrees with the count.
        Steps(11);
        EXPECT_EQ(bubble->Object().ActiveSelf(), c.shown) << "after the mark-as-read wait, " << c.unread;
    }
}

// A list opened while its room joins blocks the interface for at least its wait and until the join
// ends; one closed before that lifts its block, so no tap stays shut out.
TEST_F(ChatWindowSceneTest, ARoomStillJoiningBlocksTheInterfaceUntilItsRowsShow) {
    InterfaceBlocking& blocking = InterfaceBlocking::Instance();
    const int before = blocking.BlocksHeldBy("");
    window->OnTab(ChatChannel::Type::Language);
    ChatChannel* language = manager->GetChatChannel(ChatChannel::Type::Language);
    ASSERT_EQ(language->ChannelStatus(), ChatChannel::Status::Connecting);
    chat::ChatFullScreen* screen = window->ActiveScreen();
    ASSERT_EQ(screen->type, ChatChannel::Type::Language);
    EXPECT_TRUE(screen->Loading());
    EXPECT_EQ(blocking.BlocksHeldBy(""), before + 1);
    Steps(1);
    Answer(chat::ChatRequests::JoinChannelRoute,
           R"({"code":200,"msg":{"channelHistory":[)" + testing::MessageJson(5, "hola") + "]}}");
    Steps(2);
    EXPECT_EQ(language->ChannelStatus(), ChatChannel::Status::Connected);
    EXPECT_TRUE(screen->Loading()) << "the wait is not over";
    EXPECT_EQ(blocking.BlocksHeldBy(""), before + 1);
    Steps(10);
    EXPECT_FALSE(screen->Loading());
    EXPECT_EQ(blocking.BlocksHeldBy(""), before);
    ASSERT_EQ(screen->activeMessages.size(), 1u);
    EXPECT_EQ(Body(screen->activeMessages.front()), "hola");

    // Closed while the kingdom room joins again: the block goes with the window.
    manager->Disconnect(ChatChannel::Type::Kingdom, false);
    window->OnTab(ChatChannel::Type::Kingdom);
    ASSERT_TRUE(window->ActiveScreen()->Loading());
    EXPECT_EQ(blocking.BlocksHeldBy(""), before + 1);
    int closed = 0;
    const Subscription closing = window->OnChatClosed.Subscribe([&closed] { ++closed; });
    Screens()->Hide();
    Steps(5);
    EXPECT_EQ(blocking.BlocksHeldBy(""), before);
    EXPECT_EQ(closed, 1);
}

TEST_F(ChatWindowSceneTest, TheStripShowsTheActiveRoomAndFollowsTheBottomArea) {
    chat::ChatPreviewWindow* strip = chat::ChatPreviewWindow::Instance();
    ASSERT_NE(strip, nullptr) << "built with the HUD's main view";
    EXPECT_FALSE(strip->Object().ActiveSelf()) << "hidden until the game start shows it";
    Ports::Get<ChatPort>().ShowPreview();
    Steps(1);
    EXPECT_TRUE(strip->Object().ActiveSelf());
    EXPECT_EQ(strip->CurrentType(), ChatChannel::Type::Kingdom);
    // Each show plays the page's loading line first, for the loading time.
    EXPECT_TRUE(strip->Loading());
    EXPECT_EQ(strip->textDisplay.Get()->text, texts::Term("Loading"));
    Steps(11);
    EXPECT_FALSE(strip->Loading());
    EXPECT_EQ(strip->textDisplay.Get()->text, "<b>Neighbour:</b> first\n<b>Neighbour:</b> second");
    Ports::Get<ChatPort>().SetPreviewCanvasEnabled(false);
    EXPECT_FALSE(strip->Object().GetComponent<Canvas>()->Enabled());
    Ports::Get<ChatPort>().SetPreviewCanvasEnabled(true);
    EXPECT_TRUE(strip->Object().GetComponent<Canvas>()->Enabled());
    Ports::Get<ChatPort>().HidePreview();
    EXPECT_FALSE(strip->Object().ActiveSelf());
}

struct OutlanderKingdoms final : MapEventTermsPort {
    bool IsOutlander(std::int32_t realKingdomId) const override { return realKingdomId == 5; }
};

// A text row: the sender's name in the event's colour for a player from another kingdom of the
// event, and the avatar's frame by the message's frame id once the newer frames are on.
TEST_F(ChatWindowSceneTest, ATextRowColoursAnOutlanderAndFramesTheAvatar) {
    OutlanderKingdoms outlanders;
    testing::ScopedPort<MapEventTermsPort> port{outlanders};
    static LocalRemoteConfig service("");  // outlives the scene, which goes with the fixture
    auto* flags = SceneObject::Create("Remote Config")->AddComponent<RemoteConfigManager>(service);
    SceneObject* parent = SceneObject::Create("Rows");
    auto* row = dynamic_cast<chat::UITextChatMessage*>(
        chat::BuildTextRow(*parent, UIBaseChatMessage::SenderType::Others));
    ASSERT_NE(row, nullptr);
    const struct {
        int kingdom;
        bool newFrames;
        bool outlander;
        const char* frame;
    } kCases[] = {{5, true, true, "vanity_frame_3"},
                  {12, true, false, "vanity_frame_3"},
                  {5, false, true, "vanity_old_frame"}};
    for (const auto& c : kCases) {
        flags->NewPlayerAvatarEnabled = c.newFrames;
        row->SetChatMessage(std::make_shared<chat::ChatMessage>(boost::json::parse(
            R"({"id":9,"playerName":"Scout","playerId":4004,"body":"hi","playerDetails":{"k":)" +
            std::to_string(c.kingdom) + R"(,"frameId":3,"side":1,"avatarId":2}})")));
        EXPECT_EQ(row->sender.Get()->color, c.outlander ? row->senderKvKColor : row->senderDefaultColor)
            << c.kingdom;
        EXPECT_EQ(row->vanityFrame.Get()->spriteName, c.frame) << c.newFrames;
    }
}

// Only the resource-point expertise's announcement holds a map link; its row's link is on for it
// alone, also when the row is reused for another announcement.
TEST_F(ChatWindowSceneTest, OnlyTheResourcePointExpertisesAnnouncementLinksToTheMap) {
    SceneObject* parent = SceneObject::Create("Rows");
    auto* row = dynamic_cast<chat::UIUserJoinChatMessage*>(chat::BuildAnnouncementRow(*parent));
    ASSERT_NE(row, nullptr);
    parent->SetActive(true);
    row->Object().SetActive(true);
    const struct {
        const char* body;
        bool link;
    } kCases[] = {
        {R"({"type":"Announcement","text":"activatedExpertise","expertiseId":51,"coordinates":{"k":12,"x":4,"y":5}})",
         true},
        {R"({"type":"Announcement","text":"joined"})", false},
        {R"({"type":"Announcement","text":"activatedExpertise","expertiseId":3})", false},
        {R"({"type":"Announcement","text":"activatedExpertise","expertiseId":51})", true},
    };
    for (const auto& c : kCases) {
        const auto message = std::make_shared<chat::ChatMessage>(boost::json::parse(
            boost::json::serialize(JsonObject{{"id", 3}, {"playerName", "Ann"}, {"body", c.body}})));
        EXPECT_EQ(chat::HasAnnouncementMapLink(*message), c.link) << c.body;
        row->SetChatMessage(message);
        EXPECT_EQ(row->_hyperlink.Get()->Enabled(), c.link) << c.body;
    }
}

// A refusal's toast shows what the server said: the message when it is a text, else its
// "errorMessage".
TEST(ChatBubbleReplyTest, TheToastShowsTheServersText) {
    const struct {
        const char* reply;
        const char* shown;
    } kCases[] = {{R"({"code":500,"msg":"the bubble is gone"})", "the bubble is gone"},
                  {R"({"code":500,"msg":{"errorMessage":"not owned"}})", "not owned"},
                  {R"({"code":500,"msg":{"errorMessage":7}})", ""},
                  {R"({"code":500})", ""}};
    for (const auto& c : kCases) {
        Response response;
        response.Set(boost::json::parse(c.reply));
        EXPECT_EQ(chat::ReplyMessageText(response), c.shown) << c.reply;
    }
}

// The strip's language page, while its room joins and for the wait after, names the room it joins;
// then one line sits at the top, two at the bottom.
TEST_F(ChatWindowSceneTest, TheStripsLanguagePageSaysWhichRoomItJoinsAndAlignsItsLines) {
    terms.terms_["ChatLoadingLanguageChatMessage"] = "Joining the {LANGUAGE} chat";
    terms.terms_["English"] = "English";
    Game::Instance().GameLoaded = true;
    chat::ChatPreviewWindow* strip = chat::ChatPreviewWindow::Instance();
    ASSERT_NE(strip, nullptr);
    Ports::Get<ChatPort>().ShowPreview();
    Steps(11);
    EXPECT_EQ(strip->textDisplay.Get()->alignment, Text::Alignment::BottomLeft) << "two messages";
    manager->SetCurrentActiveChatChannel(ChatChannel::Type::Language);
    Steps(1);
    ASSERT_EQ(strip->CurrentType(), ChatChannel::Type::Language);
    EXPECT_TRUE(strip->Loading());
    EXPECT_EQ(strip->textDisplay.Get()->text, "Joining the English chat");
    Answer(chat::ChatRequests::JoinChannelRoute,
           R"({"code":200,"msg":{"channelHistory":[)" + testing::MessageJson(5, "hola") + "]}}");
    Steps(2);
    EXPECT_EQ(strip->textDisplay.Get()->text, "Joining the English chat") << "the wait is not over";
    Steps(10);
    EXPECT_FALSE(strip->Loading());
    EXPECT_EQ(strip->textDisplay.Get()->text, "<b>Neighbour:</b> hola");
    EXPECT_EQ(strip->textDisplay.Get()->alignment, Text::Alignment::TopLeft) << "one message";
    Game::Instance().GameLoaded = false;
}

// A drag moves the page's text with the finger; on release it slides on to the neighbour, which
// becomes the active room only when the slide ends, or back when the drag was short or no page
// lies that way. Pages: alliance, kingdom (shown), language.
TEST_F(ChatWindowSceneTest, TheStripsPageSlidesWithTheDragAndSwitchesWhenTheSlideEnds) {
    chat::ChatPreviewWindow* strip = chat::ChatPreviewWindow::Instance();
    ASSERT_NE(strip, nullptr);
    Ports::Get<ChatPort>().ShowPreview();
    Steps(1);
    ASSERT_EQ(strip->CurrentType(), ChatChannel::Type::Kingdom);
    auto drag = [&](float dx) {
        PointerEventData e;
        e.position = {500, 300};
        strip->OnBeginDrag(e);
        for (int i = 1; i <= 5; ++i) {
            e.position.x = 500 + dx * static_cast<float>(i) / 5;
            strip->OnDrag(e);
        }
        strip->OnEndDrag(e);
    };
    struct Case {
        float dx;
        ChatChannel::Type during, after;
    };
    const Case cases[] = {
        {-100, ChatChannel::Type::Kingdom, ChatChannel::Type::Kingdom},    // short: back
        {-400, ChatChannel::Type::Kingdom, ChatChannel::Type::Language},   // left: the next page
        {-400, ChatChannel::Type::Language, ChatChannel::Type::Language},  // no page beyond: back
        {400, ChatChannel::Type::Language, ChatChannel::Type::Kingdom},    // right: the previous
    };
    for (const Case& c : cases) {
        drag(c.dx);
        EXPECT_TRUE(strip->Switching()) << c.dx;
        EXPECT_EQ(strip->CurrentType(), c.during) << c.dx;
        const float released = strip->PageOffset();
        EXPECT_FLOAT_EQ(released, c.dx);
        Steps(2);  // 0.2 s of a slide of at least 0.3 s
        EXPECT_TRUE(strip->Switching()) << c.dx;
        EXPECT_EQ(strip->CurrentType(), c.during) << c.dx;
        EXPECT_NE(strip->PageOffset(), released) << "the page moves on its own";
        // A drag while the page slides changes nothing.
        drag(300);
        EXPECT_EQ(strip->CurrentType(), c.during) << c.dx;
        Steps(10);
        EXPECT_FALSE(strip->Switching()) << c.dx;
        EXPECT_EQ(strip->CurrentType(), c.after) << c.dx;
        EXPECT_EQ(strip->PageOffset(), 0) << c.dx;
        EXPECT_EQ(manager->CurrentActiveChatChannel(), c.after) << c.dx;
    }
}

}  // namespace
}  // namespace bluegray

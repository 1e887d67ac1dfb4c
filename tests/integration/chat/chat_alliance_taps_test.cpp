// The chat of an alliance member in the running game against the local server: the full window
// opens on the alliance room; while the player reads the kingdom room the alliance tab's bubble
// counts the alliance messages the server pushes, and opening the alliance tab clears it; the
// resource-point expertise's announcement carries its position as a link, and a tap on it shows
// the map there; Invite in the user menu about an untagged player closes the menu; and closing the
// window raises OnChatClosed and gives the strip back.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "chat/channels/chat_channel.hpp"
#include "chat/manager/chat_manager.hpp"
#include "chat/ui/views/ui_chat_message_views.hpp"
#include "chat/ui/window/ui_chat_full_window.hpp"
#include "integration/alliance/alliance_taps_fixture.hpp"
#include "integration/support/loaded_game_fixture.hpp"
#include "map/view/kingdom_grid_handler.hpp"
#include "model/state/game.hpp"
#include "model/state/kingdoms_handler.hpp"
#include "model/state/user.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/interface_input.hpp"
#include "platform/widgets/player_input.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/rich_text.hpp"
#include "ui/widgets/open_canvas_ui_window_hyperlink.hpp"

namespace bluegray::integration {
namespace {

using chat::ChatChannel;

constexpr const char* kWindow = "Interface/Canvas/Safe Area/Screens/Window - Chat";
constexpr const char* kStrip = "Interface/Main UI/Chat Preview";
constexpr const char* kUserMenu = "Interface/Canvas/Safe Area/Screens/Modal - User Menu";

class ChatAllianceTapsTest : public AllianceTapsTest {
  protected:
    static bool BubbleShown() {
        const SceneObject* bubble = PlayerInput::Find(std::string(kWindow) + "/Tabs/Alliance/Bubble");
        return bubble != nullptr && bubble->ActiveInHierarchy();
    }
    // A message of another member, pushed by the server to the alliance room.
    std::int64_t PushToTheAlliance(std::uint64_t id, const std::string& body) {
        const JsonObject message{{"id", id},
                                 {"playerName", "Quartermaster"},
                                 {"playerId", 5005},
                                 {"timestamp", "2026-12-30T10:00:00.000Z"},
                                 {"body", body}};
        return dev.Push("onChatMessage", JsonObject{{"channelId", "alliance_77"}, {"message", message}});
    }
    static std::string TextBody(const std::string& text) {
        return boost::json::serialize(JsonObject{{"type", "Text"}, {"text", text}});
    }
};

TEST_F(ChatAllianceTapsTest, TheAllianceTabCountsUnreadMessagesAndItsAnnouncementLinkShowsTheMap) {
    ASSERT_TRUE(CityShown());
    ASSERT_TRUE(Game::Instance().m_User->IsInAlliance());
    ASSERT_TRUE(Pump([] {
        const chat::ChatManager* manager = chat::ChatManager::Current();
        const ChatChannel* alliance =
            manager != nullptr ? manager->GetChatChannel(ChatChannel::Type::Alliance) : nullptr;
        return alliance != nullptr && alliance->ChannelStatus() == ChatChannel::Status::Connected;
    }));
    ASSERT_TRUE(TapWhenReached(kStrip));
    ASSERT_TRUE(Pump([] { return chat::ChatFullWindow::Instance()->ActiveScreen() != nullptr; }));
    EXPECT_EQ(chat::ChatFullWindow::Instance()->ActiveScreen()->type, ChatChannel::Type::Alliance);
    EXPECT_EQ(TextAt(std::string(kWindow) + "/Title"), "Chat");
    EXPECT_EQ(TextAt(std::string(kWindow) + "/Tabs/Language/Tooltip"), "Chatting in English");
    EXPECT_FALSE(BubbleShown());

    // Reading the kingdom room, the alliance's messages count on the alliance tab.
    ASSERT_TRUE(TapWhenReached(std::string(kWindow) + "/Tabs/Kingdom"));
    ASSERT_TRUE(Pump([] {
        return PlayerInput::Find(std::string(kWindow) + "/Screens/Kingdom/Scroll View/Content/40001") !=
               nullptr;
    }));
    ASSERT_GE(PushToTheAlliance(61001, TextBody("Wagons at the gate")), 1);
    ASSERT_TRUE(Pump([] { return BubbleShown(); }));
    EXPECT_EQ(TextAt(std::string(kWindow) + "/Tabs/Alliance/Bubble/Count"), "1");
    ASSERT_GE(PushToTheAlliance(61002, TextBody("Bring iron")), 1);
    ASSERT_TRUE(Pump([] { return TextAt(std::string(kWindow) + "/Tabs/Alliance/Bubble/Count") == "2"; }));
    EXPECT_EQ(LayoutProblems(), "");
    // The bubble pulses while there is something unread.
    const auto bubbleScale = [] {
        return PlayerInput::Get(std::string(kWindow) + "/Tabs/Alliance/Bubble")
            .GetComponent<RectTransform>()
            ->localScale.x;
    };
    EXPECT_TRUE(Pump([&] { return bubbleScale() > 1.05f; })) << bubbleScale();

    // Invite in the menu about an untagged player sends the invitation and closes the menu.
    ASSERT_TRUE(TapWhenReached(std::string(kWindow) + "/Screens/Kingdom/Scroll View/Content/40001/Sender"));
    ASSERT_TRUE(Pump([] { return TextAt(std::string(kUserMenu) + "/Body/Name") == "Neighbour"; }));
    ASSERT_TRUE(TapWhenReached(std::string(kUserMenu) + "/Body/Invite"));
    EXPECT_TRUE(Pump([] { return !PlayerInput::Find(kUserMenu)->ActiveInHierarchy(); }));

    // Opening the alliance tab reads the room: the count clears and stays clear after the wait.
    ASSERT_TRUE(TapWhenReached(std::string(kWindow) + "/Tabs/Alliance"));
    ASSERT_TRUE(Pump([] { return !BubbleShown(); }));
    EXPECT_EQ(bubbleScale(), 1.0f) << "the pulse stands at its start";
    EXPECT_EQ(chat::ChatManager::Current()
                  ->GetChatChannel(ChatChannel::Type::Alliance)
                  ->UnreadMessagesCount.Value(),
              0);
    EXPECT_TRUE(Pump([] {
        return PlayerInput::Find(std::string(kWindow) + "/Screens/Alliance/Scroll View/Content/61002") !=
               nullptr;
    }));
    EXPECT_FALSE(BubbleShown());

    // The expertise's announcement: its position is a link to the map.
    const std::string expertise =
        boost::json::serialize(JsonObject{{"type", "Announcement"},
                                          {"text", "activatedExpertise"},
                                          {"expertiseId", 51},
                                          {"level", 2},
                                          {"duration", 3600},
                                          {"timestamp", "2026-12-30T10:00:00.000Z"},
                                          {"coordinates", JsonObject{{"k", 12}, {"x", 60}, {"y", 90}}}});
    ASSERT_GE(PushToTheAlliance(61003, expertise), 1);
    const std::string row = std::string(kWindow) + "/Screens/Alliance/Scroll View/Content/61003";
    ASSERT_TRUE(Pump([&row] { return PlayerInput::Find(row + "/Text") != nullptr; }));
    Text* text = PlayerInput::Find(row + "/Text")->GetComponent<Text>();
    ASSERT_NE(text->text.find("<link=openMap?kingdom="), std::string::npos) << text->text;
    EXPECT_TRUE(text->Object().GetComponent<OpenCanvasUIWindowHyperlink>()->Enabled());
    EXPECT_EQ(LayoutProblems(), "");
    const std::optional<Vector2> link = TextUtilities::LinkScreenPoint(*text, 0);
    ASSERT_TRUE(link) << text->text;
    ASSERT_TRUE(Pump([&] {
        for (const SceneObject* top = PlayerInput::TopmostAt(*link); top != nullptr; top = top->Parent())
            if (top == &text->Object()) return true;
        return false;
    })) << "on top of the link: "
        << (PlayerInput::TopmostAt(*link) ? PlayerInput::TopmostAt(*link)->Path() : "");
    InterfaceInput::Tap(*link);
    const GridVector place =
        KingdomsHandler::GetGridPosition(60, 90, KingdomsHandler::GetDisplayKingdomId(12));
    EXPECT_TRUE(Pump([&place] {
        const KingdomGridHandler* grid = KingdomGridHandler::Instance.Get();
        return grid != nullptr && grid->ViewCentre().x == place.x * 192 &&
               grid->ViewCentre().y == place.y * 96;
    })) << place.x
        << "," << place.y;
}

TEST_F(ChatAllianceTapsTest, ClosingTheWindowRaisesOnChatClosedAndGivesTheStripBack) {
    ASSERT_TRUE(CityShown());
    ASSERT_TRUE(TapWhenReached(kStrip));
    ASSERT_TRUE(Pump([] { return chat::ChatFullWindow::Instance()->ActiveScreen() != nullptr; }));
    int closed = 0;
    const Subscription closing =
        chat::ChatFullWindow::Instance()->OnChatClosed.Subscribe([&closed] { ++closed; });
    ASSERT_TRUE(TapWhenReached(std::string(kWindow) + "/Close"));
    ASSERT_TRUE(Pump([] { return !PlayerInput::Find(kWindow)->ActiveInHierarchy(); }));
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(Pump([] {
        const SceneObject* top = PlayerInput::TopmostAt(PlayerInput::ScreenCenter(PlayerInput::Get(kStrip)));
        return top != nullptr && top->Path().rfind(kStrip, 0) == 0;
    }));
}

}  // namespace
}  // namespace bluegray::integration

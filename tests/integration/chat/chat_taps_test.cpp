// The chat as a player meets it in the running game against the local server: after the login the
// language room is joined and the preview strip above the bottom menu shows its newest lines; a tap
// on the strip opens the full chat window on that room; a typed message sent with the send button
// comes back as the server's push and shows as the player's own row; a message another player
// posts arrives pushed; the kingdom tab joins the kingdom room and shows its history, escaped; a
// tap on a sender's avatar opens the user menu about them; a
// translation the server refuses shows the untranslated text; and a drag on the strip switches
// its page to the next room.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "alliance/ui/ui_window_choose_alliance.hpp"
#include "chat/manager/chat_manager.hpp"
#include "chat/manager/chat_requests.hpp"
#include "chat/ui/preview/ui_chat_preview.hpp"
#include "chat/ui/views/chat_text_rules.hpp"
#include "chat/ui/views/ui_chat_message_views.hpp"
#include "chat/ui/window/ui_chat_full_window.hpp"
#include "core/game/game_manager_events.hpp"
#include "core/game/game_manager_records.hpp"
#include "integration/support/game_root_fixture.hpp"
#include "integration/support/loaded_game_fixture.hpp"
#include "mail/ui/ui_modal_compose_mail.hpp"
#include "model/state/game.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/player_input.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/screen.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/core/layout_check.hpp"
#include "ui/core/main_ui_view.hpp"
#include "ui/screens/screen_manager.hpp"

namespace bluegray::integration {
namespace {

using chat::ChatChannel;
using chat::ChatRequests;

constexpr const char* kChatWindow = "Interface/Canvas/Safe Area/Screens/Window - Chat";
constexpr const char* kChatStrip = "Interface/Main UI/Chat Preview";

class ChatTapsTest : public LoadedGameTest {
  protected:
    void StartGame() {
        Screen::SetSize(1080, 1920);
        MakeRoot([this](GameRootOptions& options) { options.localizationOrigin = LocalizationOrigin(); });
        root->Start();
    }
    // The bodies of the shown rows of the room's list, oldest first.
    static std::vector<std::string> Rows(const std::string& list) {
        std::vector<std::string> rows;
        const SceneObject* content =
            PlayerInput::Find(std::string(kChatWindow) + "/Screens/" + list + "/Scroll View/Content");
        if (content == nullptr) return rows;
        for (const SceneObject* row : content->Children()) {
            if (!row->ActiveInHierarchy()) continue;
            const SceneObject* body = row->Find("Body/Text");
            const SceneObject* line = body != nullptr ? body : row->Find("Text");
            const Text* text = line != nullptr ? line->GetComponent<Text>() : nullptr;
            rows.push_back(text != nullptr ? text->text : "?");
        }
        return rows;
    }
    static bool RowsHave(const std::string& list, const std::string& text) {
        for (const std::string& row : Rows(list)) {
            if (row.find(text) != std::string::npos) return true;
        }
        return false;
    }
    std::vector<std::string> Joined() const {
        std::vector<std::string> rooms;
        for (const JsonNode& body : dev.Requests(ChatRequests::JoinChannelRoute))
            rooms.emplace_back(body.at("channelId").as_string());
        return rooms;
    }
    static bool JoinAllianceShown() {
        const auto* join = FindObjectOfType<UIWindowChooseAlliance>();
        return join != nullptr && join->Object().ActiveInHierarchy();
    }
    static std::vector<std::string> ProblemsUnder(const std::string& name) {
        std::vector<std::string> lines;
        for (const LayoutProblem& problem : LayoutCheck::Run()) {
            if (problem.Line().find(name) != std::string::npos) lines.push_back(problem.Line());
        }
        return lines;
    }
};

TEST_F(ChatTapsTest, TheStripOpensTheChatWhereMessagesAreSentReceivedAndRoomsSwitched) {
    StartGame();
    ASSERT_TRUE(Loaded());
    // Without an alliance the language room is the one joined after the login, and the strip shows
    // its newest line.
    ASSERT_TRUE(Pump([] {
        return TextAt(std::string(kChatStrip) + "/Text").find("Good morning") != std::string::npos;
    })) << TextAt(std::string(kChatStrip) + "/Text");
    EXPECT_EQ(Joined(), std::vector<std::string>{"language_English"});
    EXPECT_TRUE(ProblemsUnder("Chat Preview").empty()) << ProblemsUnder("Chat Preview").front();

    ASSERT_TRUE(TapWhenReached(kChatStrip));
    ASSERT_TRUE(Pump([] { return RowsHave("Language", "Good morning"); })) << Rows("Language").size();
    EXPECT_TRUE(ProblemsUnder("Window - Chat").empty()) << ProblemsUnder("Window - Chat").front();

    // Sent: it shows once the server pushes it back, as the player's own row.
    ASSERT_TRUE(
        PlayerInput::Type(std::string(kChatWindow) + "/Input Row/Input", "Hold the line [ff0000]", false));
    ASSERT_TRUE(TapWhenReached(std::string(kChatWindow) + "/Input Row/Send"));
    ASSERT_TRUE(Pump([] { return RowsHave("Language", "Hold the line"); })) << Rows("Language").back();
    EXPECT_EQ(boost::json::serialize(dev.Requests(ChatRequests::SendMessageRoute).back()),
              R"({"channelId":"language_English","body":"Hold the line "})");
    // The city-view action of the sending only logs: no metric request goes out for it.
    EXPECT_TRUE(dev.Requests("city.trackingHandler.actionCityView").empty());
    const SceneObject* own =
        PlayerInput::Find(std::string(kChatWindow) + "/Screens/Language/Scroll View/Content/50000");
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->GetComponent<chat::UITextChatMessage>()->senderType,
              chat::UIBaseChatMessage::SenderType::Me);

    // Another player's message, pushed by the server.
    JsonObject message{{"id", 777},
                       {"playerName", "Scout"},
                       {"playerId", 4004},
                       {"timestamp", "2026-12-30T10:00:00.000Z"},
                       {"body", R"({"type":"Text","text":"Riders at the ford"})"}};
    ASSERT_GE(dev.Push("onChatMessage", JsonObject{{"channelId", "language_English"}, {"message", message}}),
              1);
    ASSERT_TRUE(Pump([] { return RowsHave("Language", "Riders at the ford"); }));

    // The server holds no message 777: its translation is refused and the row shows the text as it is.
    ASSERT_TRUE(
        TapWhenReached(std::string(kChatWindow) + "/Screens/Language/Scroll View/Content/777/Translate"));
    ASSERT_TRUE(Pump([] {
        return TextAt(std::string(kChatWindow) +
                      "/Screens/Language/Scroll View/Content/777/Translation/Text") == "Riders at the ford";
    }));
    ASSERT_TRUE(
        TapWhenReached(std::string(kChatWindow) + "/Screens/Language/Scroll View/Content/40101/Translate"));
    ASSERT_TRUE(Pump([] {
        return TextAt(std::string(kChatWindow) +
                      "/Screens/Language/Scroll View/Content/40101/Translation/Text") ==
               "[en] Good morning, commanders.";
    }));

    // The kingdom tab joins the kingdom room; its markup shows as typed.
    ASSERT_TRUE(TapWhenReached(std::string(kChatWindow) + "/Tabs/Kingdom"));
    ASSERT_TRUE(Pump([] { return RowsHave("Kingdom", "Wagons leave"); }));
    EXPECT_TRUE(RowsHave("Kingdom", "<noparse><</noparse>b>tonight")) << Rows("Kingdom").back();
    EXPECT_EQ(Joined(), (std::vector<std::string>{"language_English", "kingdom"}));
    EXPECT_EQ(chat::ChatManager::Current()->CurrentActiveChatChannel(), ChatChannel::Type::Kingdom);
    // The refused translation's notice may still lie over the window's top: that toast aside, no
    // problem.
    std::vector<std::string> problems = ProblemsUnder("Window - Chat");
    std::erase_if(problems, [](const std::string& line) {
        return line.find("goes to Interface/Notifications Canvas/") != std::string::npos;
    });
    EXPECT_TRUE(problems.empty()) << problems.front();
    // A tap on a sender's name opens the menu about that player.
    ASSERT_TRUE(
        TapWhenReached(std::string(kChatWindow) + "/Screens/Kingdom/Scroll View/Content/40001/Sender"));
    constexpr const char* kUserMenu = "Interface/Canvas/Safe Area/Screens/Modal - User Menu";
    ASSERT_TRUE(Pump([kUserMenu] { return TextAt(std::string(kUserMenu) + "/Body/Name") == "Neighbour"; }))
        << TextAt(std::string(kUserMenu) + "/Body/Name");
    EXPECT_TRUE(PlayerInput::Find(std::string(kUserMenu) + "/Body/Block")->ActiveSelf());
    EXPECT_TRUE(ProblemsUnder("Modal - User Menu").empty()) << ProblemsUnder("Modal - User Menu").front();
    ASSERT_TRUE(TapWhenReached(std::string(kUserMenu) + "/Body/Close"));
    ASSERT_TRUE(Pump([kUserMenu] { return !PlayerInput::Find(kUserMenu)->ActiveInHierarchy(); }));

    const JsonNode state = dev.State().at("chat");
    EXPECT_EQ(state.at("joined"), (boost::json::array{"kingdom", "language_English"}));

    // Closed, the strip follows the active room; a drag to the right moves it back a page.
    ASSERT_TRUE(TapWhenReached(std::string(kChatWindow) + "/Close"));
    ASSERT_TRUE(Pump([] {
        return TextAt(std::string(kChatStrip) + "/Text").find("tonight") != std::string::npos;
    })) << TextAt(std::string(kChatStrip) + "/Text")
        << " shown: " << PlayerInput::Find(kChatStrip)->ActiveInHierarchy();
    ASSERT_TRUE(Pump([] {
        const SceneObject* top =
            PlayerInput::TopmostAt(PlayerInput::ScreenCenter(PlayerInput::Get(kChatStrip)));
        return top != nullptr && top->Path().rfind(kChatStrip, 0) == 0;
    })) << "the window's fade still covers the strip";
    ASSERT_TRUE(PlayerInput::Drag(kChatStrip, {600, 0}));
    // The page slides first; its room changes when the slide ends.
    EXPECT_TRUE(chat::ChatPreviewWindow::Instance()->Switching());
    EXPECT_NE(chat::ChatPreviewWindow::Instance()->CurrentType(), ChatChannel::Type::Alliance);
    ASSERT_TRUE(Pump([] {
        return chat::ChatPreviewWindow::Instance()->CurrentType() == ChatChannel::Type::Alliance;
    })) << static_cast<int>(chat::ChatPreviewWindow::Instance()->CurrentType())
        << " topmost "
        << (PlayerInput::TopmostAt(PlayerInput::ScreenCenter(PlayerInput::Get(kChatStrip)))
                ? PlayerInput::TopmostAt(PlayerInput::ScreenCenter(PlayerInput::Get(kChatStrip)))->Path()
                : "none");
    // Outside an alliance its page asks the player to join one.
    EXPECT_TRUE(Pump([] {
        return TextAt(std::string(kChatStrip) + "/Text") == "Join an alliance to chat with its members";
    })) << TextAt(std::string(kChatStrip) + "/Text");
    // The swipe is reported with the page asked for, as a number.
    ASSERT_TRUE(Pump([&] { return !dev.Requests("city.trackingHandler.onSwipeToChangeChat").empty(); }));
    const JsonNode swiped = dev.Requests("city.trackingHandler.onSwipeToChangeChat").back();
    ASSERT_TRUE(swiped.is_object() && swiped.as_object().contains("chat")) << boost::json::serialize(swiped);
    EXPECT_TRUE(swiped.at("chat").is_int64()) << boost::json::serialize(swiped);

    // A tap on that page opens the join-alliance window rather than the chat.
    ASSERT_TRUE(TapWhenReached(kChatStrip));
    EXPECT_TRUE(Pump([] { return JoinAllianceShown(); }));
    EXPECT_FALSE(chat::ChatFullWindow::Instance()->Object().ActiveInHierarchy());
}

// A tap on a sender's avatar opens that player's quick profile and brings a faded row back to full
// opacity; the profile's mail button writes to the sender.
TEST_F(ChatTapsTest, ASendersAvatarOpensTheirQuickProfileWhoseMailButtonWritesToThem) {
    StartGame();
    ASSERT_TRUE(Loaded());
    ASSERT_TRUE(TapWhenReached(kChatStrip));
    ASSERT_TRUE(TapWhenReached(std::string(kChatWindow) + "/Tabs/Kingdom"));
    ASSERT_TRUE(Pump([] { return RowsHave("Kingdom", "Wagons leave"); }));
    const std::string row = std::string(kChatWindow) + "/Screens/Kingdom/Scroll View/Content/40001";
    CanvasGroup* tappedRow = PlayerInput::Get(row).GetComponent<CanvasGroup>();
    ASSERT_NE(tappedRow, nullptr);
    tappedRow->alpha = 0.5f;
    ASSERT_TRUE(TapWhenReached(row + "/Avatar"));
    constexpr const char* kQuick = "Interface/Canvas/Safe Area/Screens/Modal - Player Profile";
    ASSERT_TRUE(Pump([kQuick] {
        return LoadedGame::CurrentScreen() == "Modal - Player Profile" &&
               TextAt(std::string(kQuick) + "/Body/Player Header/Name/Text") == "Neighbour";
    })) << LoadedGame::CurrentScreen()
        << " " << TextAt(std::string(kQuick) + "/Body/Player Header/Name/Text");
    EXPECT_TRUE(Pump([&] { return tappedRow->alpha == 1.0f; })) << tappedRow->alpha;
    EXPECT_EQ(SettledLayoutProblemsUnder("/Modal - Player Profile"), "");
    ASSERT_TRUE(TapWhenReached(std::string(kQuick) + "/Body/Player Header/Player Options/Send Mail"));
    UIModalComposeMail* composer = nullptr;
    ASSERT_TRUE(Pump([&composer] {
        composer = dynamic_cast<UIModalComposeMail*>(ScreenManager::Find()->Current.Get());
        return composer != nullptr;
    })) << LoadedGame::CurrentScreen();
    ASSERT_TRUE(composer->DestinationUser.has_value());
    EXPECT_EQ(composer->DestinationUser->playerName, "Neighbour");
    EXPECT_EQ(composer->DestinationUser->ownerId,
              PlayerInput::Get(row).GetComponent<chat::UITranslatableTextChatMessage>()->message->PlayerId);
}

// A blocked sender's row says only that the player is blocked, with no translate button;
// unblocking the sender brings the body and the button back. Both go through the user menu and
// its confirmation.
TEST_F(ChatTapsTest, ABlockedSendersRowHidesItsBodyUntilTheSenderIsUnblocked) {
    StartGame();
    ASSERT_TRUE(Loaded());
    ASSERT_TRUE(Pump(
        [] { return TextAt(std::string(kChatStrip) + "/Text").find("Good morning") != std::string::npos; }));
    ASSERT_TRUE(TapWhenReached(kChatStrip));
    ASSERT_TRUE(TapWhenReached(std::string(kChatWindow) + "/Tabs/Kingdom"));
    ASSERT_TRUE(Pump([] { return RowsHave("Kingdom", "Wagons leave"); }));
    const std::string row = std::string(kChatWindow) + "/Screens/Kingdom/Scroll View/Content/40001";
    const auto translatable = [&row] {
        const SceneObject* translate = PlayerInput::Find(row + "/Translate");
        return translate != nullptr && translate->ActiveInHierarchy();
    };
    ASSERT_TRUE(Pump(translatable));
    constexpr const char* kUserMenu = "Interface/Canvas/Safe Area/Screens/Modal - User Menu";
    // Taps the menu's button about the row's sender, then the confirmation's OK.
    const auto confirm = [&](const char* button) {
        return TapWhenReached(row + "/Sender") &&
               TapWhenReached(std::string(kUserMenu) + "/Body/" + button) &&
               Pump([] { return LoadedGame::CurrentScreen().rfind("General Popup", 0) == 0; }) &&
               TapWhenReached("Interface/Canvas/Safe Area/Screens/" + LoadedGame::CurrentScreen() +
                              "/Body/Buttons/Ok");
    };
    ASSERT_TRUE(confirm("Block"));
    EXPECT_TRUE(Pump([&] {
        return TextAt(row + "/Body/Text") == "Message of a blocked player" && !translatable();
    })) << TextAt(row + "/Body/Text");
    if (PlayerInput::Find(kUserMenu)->ActiveInHierarchy()) {
        ASSERT_TRUE(TapWhenReached(std::string(kUserMenu) + "/Body/Close"));
    }
    ASSERT_TRUE(Pump([kUserMenu] { return !PlayerInput::Find(kUserMenu)->ActiveInHierarchy(); }));
    ASSERT_TRUE(confirm("Unblock"));
    EXPECT_TRUE(Pump([&] { return TextAt(row + "/Body/Text").find("Wagons leave") != std::string::npos; }))
        << TextAt(row + "/Body/Text");
    EXPECT_TRUE(Pump(translatable));
}

// Outside an alliance the window's alliance tab opens the join-alliance window instead of its room,
// and its bubble never shows.
TEST_F(ChatTapsTest, OutsideAnAllianceTheAllianceTabLeadsToJoiningOne) {
    StartGame();
    ASSERT_TRUE(Loaded());
    ASSERT_TRUE(Pump([] {
        return TextAt(std::string(kChatStrip) + "/Text").find("Good morning") != std::string::npos;
    })) << TextAt(std::string(kChatStrip) + "/Text");
    ASSERT_TRUE(TapWhenReached(kChatStrip));
    ASSERT_TRUE(Pump([] {
        const chat::ChatFullWindow* window = chat::ChatFullWindow::Instance();
        return window != nullptr && window->ActiveScreen() != nullptr;
    }));
    ASSERT_TRUE(TapWhenReached(std::string(kChatWindow) + "/Tabs/Alliance"));
    EXPECT_TRUE(Pump([] { return JoinAllianceShown(); }));
    EXPECT_NE(chat::ChatManager::Current()->CurrentActiveChatChannel(), ChatChannel::Type::Alliance);
    EXPECT_FALSE(chat::ChatFullWindow::Instance()->notificationBubble.Get()->Object().ActiveSelf());
}

// A long line another player posts wraps at the body's full size: its row grows to hold every line,
// and the row after it starts below it.
TEST_F(ChatTapsTest, ALongLineWrapsInARowThatGrowsToHoldIt) {
    StartGame();
    ASSERT_TRUE(Loaded());
    ASSERT_TRUE(TapWhenReached(kChatStrip));
    ASSERT_TRUE(Pump([] { return RowsHave("Language", "Good morning"); }));
    std::string longLine;
    while (longLine.size() < 610) longLine += "Supplies cross the river at dawn ";
    longLine.resize(610);
    JsonObject message{{"id", 778},
                       {"playerName", "Scout"},
                       {"playerId", 4004},
                       {"timestamp", "2026-12-30T10:00:00.000Z"},
                       {"body", boost::json::serialize(JsonObject{{"type", "Text"}, {"text", longLine}})}};
    ASSERT_GE(dev.Push("onChatMessage", JsonObject{{"channelId", "language_English"}, {"message", message}}),
              1);
    const std::string content = std::string(kChatWindow) + "/Screens/Language/Scroll View/Content";
    ASSERT_TRUE(Pump([&] { return PlayerInput::Find(content + "/778") != nullptr; }));
    SceneObject* row = PlayerInput::Find(content + "/778");
    const auto* view = row->GetComponent<chat::UITextChatMessage>();
    ASSERT_NE(view, nullptr);
    const Text* body = view->body.Get();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->text, longLine);
    // The body's frame holds the lines the text wraps onto at its largest size.
    const std::int32_t lines = chat::WrappedLineCount(longLine, 760, body->fontSizeMax);
    EXPECT_GE(lines, 10);
    EXPECT_GE(body->rectTransform()->sizeDelta.y, static_cast<float>(lines) * body->fontSizeMax * 1.2f);
    EXPECT_GT(view->RowHeight(), chat::kTextRowHeight);
    EXPECT_EQ(row->GetComponent<RectTransform>()->sizeDelta.y, view->RowHeight() - 10);
    // The sender's name stays above the body and the date below it.
    const float bodyTop = body->rectTransform()->GetWorldCorners()[1].y;
    const float bodyBottom = body->rectTransform()->GetWorldCorners()[3].y;
    EXPECT_GT(view->sender.Get()->rectTransform()->GetWorldCorners()[3].y, bodyTop - 1);
    EXPECT_LT(view->date.Get()->rectTransform()->GetWorldCorners()[1].y, bodyBottom + 1);
    EXPECT_TRUE(ProblemsUnder("Window - Chat/Screens/Language/Scroll View/Content/778").empty())
        << ProblemsUnder("Window - Chat/Screens/Language/Scroll View/Content/778").front();
}

// The chat's own requests against the local server: a join hands over the room's history in its
// order, an unknown room fails without a list; a message to a joined room joins its history and
// comes back pushed, one to a room not joined is refused.
TEST_F(ChatTapsTest, TheServerJoinsARoomWithItsHistoryAndPushesASentMessageBack) {
    StartGame();
    ASSERT_TRUE(Loaded());
    std::vector<std::string> pushed;
    const Subscription chat = GameManagerEvents::UpdateChatMessage.Subscribe(
        [&pushed](const std::shared_ptr<ChatMessage>& message) {
            // {"channelId", "message": {..., "body": "{\"type\":\"Text\",\"text\":...}"}}
            const JsonNode* wrapped =
                message->Data.is_object() ? message->Data.get_object().if_contains("message") : nullptr;
            const JsonNode* body = wrapped != nullptr && wrapped->is_object()
                                       ? wrapped->get_object().if_contains("body")
                                       : nullptr;
            pushed.push_back(body != nullptr && body->is_string()
                                 ? std::string(boost::json::parse(body->get_string()).at("text").as_string())
                                 : "(no body)");
        });
    struct Joined {
        std::optional<bool> ok;
        std::optional<chat::ChatHistory> history;
    };
    const auto join = [this](const char* channelId) {
        Joined joined;
        ChatRequests::JoinChannel(channelId, [&joined](bool ok, std::optional<chat::ChatHistory> history) {
            joined.ok = ok;
            joined.history = std::move(history);
        });
        Pump([&joined] { return joined.ok.has_value(); });
        return joined;
    };
    const Joined kingdom = join("kingdom");
    ASSERT_EQ(kingdom.ok, true);
    ASSERT_TRUE(kingdom.history.has_value());
    ASSERT_EQ(kingdom.history->size(), 2u);
    EXPECT_EQ(kingdom.history->front()->Body.value_or("?"), "Wagons leave the depot at dawn.");
    EXPECT_EQ(boost::json::serialize(dev.Requests(ChatRequests::JoinChannelRoute).back()),
              R"({"channelId":"kingdom"})");
    const Joined nowhere = join("nowhere");
    EXPECT_EQ(nowhere.ok, false);
    EXPECT_FALSE(nowhere.history.has_value());

    ChatRequests::SendChatMessage("language_German", "not joined");
    ChatRequests::SendChatMessage("kingdom", "Hold the line");
    EXPECT_TRUE(Pump([&pushed] { return !pushed.empty(); }));
    EXPECT_EQ(pushed, std::vector<std::string>{"Hold the line"});
    EXPECT_EQ(boost::json::serialize(dev.Requests(ChatRequests::SendMessageRoute).back()),
              R"({"channelId":"kingdom","body":"Hold the line"})");
    const JsonNode channels = dev.State().at("chat").at("channels");
    EXPECT_EQ(channels.at("kingdom").as_array().size(), 3u);
    EXPECT_EQ(channels.at("language_English").as_array().size(), 1u);
}

}  // namespace
}  // namespace bluegray::integration

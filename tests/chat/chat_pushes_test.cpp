// The chat's push through the push registry, as a connection hands it to the main thread: the chat
// module handles "onChatMessage" and hands the message on to whoever listens.
#include "chat/chat_pushes.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "chat/chat_module.hpp"
#include "core/game/game_manager.hpp"
#include "support/push_recorder.hpp"
#include "support/scene_fixture.hpp"

namespace bluegray {
namespace {

class ChatPushesTest : public testing::SceneTest {
  protected:
    ChatPushesTest() {
        BuildScene<ChatModule>();
        MakeController();
        Steps(2);
        Connect();
        pushes.DefineAll(recorder);
    }
    void Push(const char* route, const char* body) {
        ASSERT_TRUE(recorder.Push(route, body)) << route;
        Steps(1);
    }

    testing::PushRecorder recorder;
};

TEST_F(ChatPushesTest, AChatMessageReachesTheChatWhenItListens) {
    Push("onChatMessage", R"({"channelId": "k12", "message": {"id": 1}})");  // nobody listens: nothing
    std::vector<std::string> channels;
    const auto subscription =
        GameManager::UpdateChatMessage.Subscribe([&](std::shared_ptr<bluegray::ChatMessage> message) {
            channels.push_back(std::string(message->Data.at("channelId").as_string()));
        });
    Push("onChatMessage", R"({"channelId": "k12", "message": {"id": 2}})");
    EXPECT_EQ(channels, (std::vector<std::string>{"k12"}));
}

}  // namespace
}  // namespace bluegray

// What the chat's tests share: a term table of their own (a term without an entry has no text), the
// logged-in player, messages as the server writes them, and the chat module in a main scene whose
// requests go to a fake server.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "chat/chat_module.hpp"
#include "chat/manager/chat_manager.hpp"
#include "chat/manager/chat_requests.hpp"
#include "core/game/game_manager.hpp"
#include "core/game/game_manager_events.hpp"
#include "core/game/game_manager_records.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/json/json.hpp"
#include "support/scene_fixture.hpp"

namespace bluegray::testing {

class ChatTerms {
  public:
    explicit ChatTerms(std::map<std::string, std::string> terms = {}) : terms_(std::move(terms)) {
        texts::SetTermLookup([this](std::string_view key, bool) {
            const auto found = terms_.find(std::string(key));
            return found != terms_.end() ? found->second : std::string();
        });
    }
    ~ChatTerms() { texts::SetTermLookup({}); }
    ChatTerms(const ChatTerms&) = delete;
    ChatTerms& operator=(const ChatTerms&) = delete;

    std::map<std::string, std::string> terms_;
};

// The logged-in player, gone again with the object.
class ChatPlayer {
  public:
    explicit ChatPlayer(std::int32_t allianceId = 0, PlayerSide side = PlayerSide::North,
                        std::uint64_t id = 1001) {
        auto user = std::make_shared<User>();
        user->Id = id;
        user->PlayerSide = side;
        user->AllianceId = allianceId;
        Game::Instance().m_User = user;
    }
    ~ChatPlayer() { Game::Instance().m_User = nullptr; }
    ChatPlayer(const ChatPlayer&) = delete;
    ChatPlayer& operator=(const ChatPlayer&) = delete;
};

// A message object as the server writes it, with a text body.
inline std::string MessageJson(std::uint64_t id, std::string_view text, std::uint64_t playerId = 2002,
                               std::string_view name = "Neighbour") {
    JsonObject body;
    body["type"] = "Text";
    body["text"] = text;
    JsonObject message;
    message["id"] = id;
    message["playerName"] = name;
    message["playerId"] = playerId;
    message["timestamp"] = "1767000000";
    message["body"] = boost::json::serialize(body);
    return boost::json::serialize(message);
}

// The push of one message to a room.
inline std::string PushJson(std::string_view channelId, std::uint64_t id, std::string_view text,
                            std::uint64_t playerId = 2002) {
    return std::string(R"({"channelId":")") + std::string(channelId) + R"(","message":)" +
           MessageJson(id, text, playerId) + "}";
}

class ChatSceneTest : public SceneTest {
  protected:
    ChatSceneTest() {
        BuildScene<ChatModule>();
        controller = MakeController();
        Steps(3);  // past the controller's start, which resets the session state
        Connect();
        manager = &chat::ChatManager::Ensure();
    }
    // The push as the chat's handler raises it.
    static void Pushed(std::string_view json) {
        GameManagerEvents::UpdateChatMessage.Invoke(std::make_shared<ChatMessage>(boost::json::parse(json)));
    }
    std::vector<std::string> JoinedRooms() const {
        std::vector<std::string> rooms;
        for (const auto& request : Sent(chat::ChatRequests::JoinChannelRoute))
            rooms.emplace_back(request.body.at("channelId").as_string());
        return rooms;
    }

    ChatTerms terms{{{"ChatDefaultMessage", "Say hello"},
                     {"JoinAlliance", "Join an alliance"},
                     {"NorthSideAdviserName", "Adviser North"},
                     {"SouthSideAdviserName", "Adviser South"},
                     {"BlockedUserMessage", "Blocked"}}};
    GameManager* controller = nullptr;
    chat::ChatManager* manager = nullptr;
};

}  // namespace bluegray::testing

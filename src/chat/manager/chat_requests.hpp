// The chat's requests to the game server and how their replies are read. Main thread only.
//
//   "chat.chatHandler.joinChannel"       {"channelId"}
//   "chat.chatHandler.leaveChannel"      {"channelId"}
//   "chat.chatHandler.sendMessage"       {"channelId", "body"}   (the plain text typed)
//   "chat.chatHandler.translateMessage"  {"messageId", "languageCode", "channelId"}
//   "city.cityHandler.useVanityChatBubble"  {"itemId"}   (the bubble the player's messages show)
//
// Points of attention:
// - A join succeeds on 200 and 3002 and reads "channelHistory" in its order; an entry that cannot
//   be read (an "id" or "playerId" that is no number) is logged and skipped, the rest still join.
//   Every other code (0 included: the connection went first) fails without a history: a refused
//   join shown as joined would leave the player in an empty room that never receives a message.
// - A send is counted ("sendChatMessage") on 200 only; a leave's reply is not looked at.
// - Without a connection a join fails at once and the other requests are dropped, each logged.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "chat/channels/chat_channel.hpp"
#include "core/net/response.hpp"
#include "platform/json/json.hpp"

namespace bluegray::chat {

class ChatRequests {
  public:
    static constexpr const char* JoinChannelRoute = "chat.chatHandler.joinChannel";
    static constexpr const char* LeaveChannelRoute = "chat.chatHandler.leaveChannel";
    static constexpr const char* SendMessageRoute = "chat.chatHandler.sendMessage";
    static constexpr const char* TranslateMessageRoute = "chat.chatHandler.translateMessage";
    static constexpr const char* UseVanityChatBubbleRoute = "city.cityHandler.useVanityChatBubble";

    static JsonObject ChannelBody(const std::string& channelId);
    static JsonObject SendMessageBody(const std::string& channelId, const std::string& body);
    static JsonObject TranslateMessageBody(std::uint64_t messageId, const std::string& channelId,
                                           const std::string& languageCode);
    // The join reply read: success and the history, or failure without one.
    static std::pair<bool, std::optional<ChatHistory>> ReadJoinReply(const Response& response);

    static void JoinChannel(const std::string& channelId,
                            std::function<void(bool, std::optional<ChatHistory>)> onCompletion);
    static void LeaveChannel(const std::string& channelId);
    static void SendChatMessage(const std::string& channelId, const std::string& body);
    // `onResponse` runs once on the main thread; code 0 and no message without a connection.
    static void TranslateMessage(std::uint64_t messageId, const std::string& channelId,
                                 const std::string& languageCode,
                                 std::function<void(const Response&)> onResponse);
    // `onResponse` runs once on the main thread with the reply; throws, sending nothing, when the
    // request cannot be made (the request manager's refusal).
    static void UseVanityChatBubble(std::int32_t itemId, std::function<void(const Response&)> onResponse);
};

}  // namespace bluegray::chat

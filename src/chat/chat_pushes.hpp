// The chat's push, as the registry hands it to the main thread:
//   "onChatMessage"           one chat message {"channelId", "message"}
//
// Points of attention:
// - The message reaches the chat through the controller's UpdateChatMessage event, raised only while
//   someone listens (the chat manager once it exists): otherwise it is read and dropped.
// Main thread only (the push registry runs each handler there, in arrival order).
#pragma once

#include "platform/json/json.hpp"

namespace bluegray::chat {

struct ChatPushes {
    static void OnChatMessage(const JsonNode& body);
};

}  // namespace bluegray::chat

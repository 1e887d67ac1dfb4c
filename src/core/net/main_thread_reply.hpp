// Requests whose reply is handled on the main thread: the reply callback given to the protocol client
// only posts the reply to the engine's main-thread queue, where the handler runs in arrival order.
//
// Points of attention:
// - The reply reaches the handler without a copy of its tree; the handler may move from it.
// - The handler runs exactly once: with the reply, or with nullptr when no reply will come because
//   the connection ended (or was replaced) with the request still waiting. Callers treat nullptr as
//   a reply with code 0 and take their failure path.
// - Must be called on the main thread (it takes the current engine's queue); errors of the request
//   itself (a route that is too long) are raised to the caller, and then the handler never runs.
#pragma once

#include "core/net/pomelo_client.hpp"
#include "platform/json/json.hpp"

#include <functional>
#include <string_view>

namespace bluegray {

using MainThreadReply = std::function<void(JsonNode* reply)>;

// With ReplyBody::Text the reply is its body's text in one JSON string (message_protocol.hpp).
void RequestOnMainThread(PomeloClient& client, std::string_view route, const JsonNode& msg,
                         MainThreadReply onReply, ReplyBody reply = ReplyBody::Decoded);

}  // namespace bluegray

/*
 * Forwards to the template with JsonNode as the reply type and a `prepare` that only moves the
 * tree through.
 */
#include "core/net/main_thread_reply.hpp"

namespace bluegray {

void RequestOnMainThread(PomeloClient& client, std::string_view route, const JsonNode& msg,
                         MainThreadReply onReply, ReplyBody replyBody) {
    RequestOnMainThread<JsonNode>(
        client, route, msg, [](JsonNode&& reply) { return std::move(reply); }, std::move(onReply), replyBody);
}

}  // namespace bluegray

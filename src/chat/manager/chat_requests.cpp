/*
 * Sends the chat's requests through the shared request manager and turns replies into what callers
 * need. The body builders and ReadJoinReply touch no connection, so they work without one. Four
 * requests go through Send, which turns a standard exception from the manager into a logged false;
 * JoinChannel and TranslateMessage answer that false by calling their callback themselves.
 * UseVanityChatBubble bypasses Send and lets the exception reach its caller.
 */
#include "chat/manager/chat_requests.hpp"

#include <exception>
#include <memory>
#include <utility>

#include "core/net/request_manager.hpp"
#include "core/ports/services_port.hpp"
#include "foundation/engine/ports.hpp"
#include "platform/log/log.hpp"

namespace bluegray::chat {
namespace {

constexpr std::int32_t kOk = 200;
constexpr std::int32_t kAlreadyJoined = 3002;

// Sends the request; false (logged) when it could not go out.
bool Send(const char* route, const JsonObject& body, std::function<void(Response)> onResponse) {
    try {
        RequestManager::Instance().Request(route, body, std::move(onResponse));
        return true;
    } catch (const std::exception& e) {
        log::Warn("[chat] {} was not sent: {}", route, e.what());
        return false;
    }
}

}  // namespace

JsonObject ChatRequests::ChannelBody(const std::string& channelId) {
    JsonObject body;
    body["channelId"] = channelId;
    return body;
}

JsonObject ChatRequests::SendMessageBody(const std::string& channelId, const std::string& body) {
    JsonObject request = ChannelBody(channelId);
    request["body"] = body;
    return request;
}

JsonObject ChatRequests::TranslateMessageBody(std::uint64_t messageId, const std::string& channelId,
                                              const std::string& languageCode) {
    JsonObject body;
    body["messageId"] = messageId;
    body["languageCode"] = languageCode;
    body["channelId"] = channelId;
    return body;
}

std::pair<bool, std::optional<ChatHistory>> ChatRequests::ReadJoinReply(const Response& response) {
    // 3002 counts as joined, so joining a channel twice still delivers a history instead of a
    // failure.
    if (response.Code() != kOk && response.Code() != kAlreadyJoined) return {false, std::nullopt};
    ChatHistory history;
    const JsonNode& message = response.Message();
    // A successful reply whose message is no object, or has no "channelHistory" array, still gives
    // success with an empty history; nullopt is kept for failure.
    const JsonNode* kept = message.is_object() ? message.get_object().if_contains("channelHistory") : nullptr;
    if (kept != nullptr && kept->is_array()) {
        std::size_t index = 0;
        for (const JsonNode& element : kept->get_array()) {
            try {
                history.push_back(std::make_shared<ChatMessage>(element));
            } catch (const std::exception& e) {
                log::Error("[chat] history entry {} skipped: {}", index, e.what());
            }
            // Counts skipped entries too, so the logged number is the place in the server's array:
            // with entry 1 of three unreadable, the log says 1 and the history holds entries 0 and
            // 2.
            ++index;
        }
    }
    return {true, std::move(history)};
}

void ChatRequests::JoinChannel(const std::string& channelId,
                               std::function<void(bool, std::optional<ChatHistory>)> onCompletion) {
    // Shared because two places may need the callback: the reply lambda and the failure branch
    // below. Moved into the lambda alone, it would be lost to this function when the request
    // throws.
    auto completion = std::make_shared<decltype(onCompletion)>(std::move(onCompletion));
    const bool sent = Send(JoinChannelRoute, ChannelBody(channelId), [completion](const Response& response) {
        auto [success, history] = ReadJoinReply(response);
        if (*completion) (*completion)(success, std::move(history));
    });
    if (!sent && *completion) (*completion)(false, std::nullopt);
}

void ChatRequests::LeaveChannel(const std::string& channelId) {
    Send(LeaveChannelRoute, ChannelBody(channelId), [](const Response&) {});
}

void ChatRequests::SendChatMessage(const std::string& channelId, const std::string& body) {
    // The reply serves only to count the message; a refused or dropped send is not reported to the
    // caller.
    Send(SendMessageRoute, SendMessageBody(channelId, body), [](const Response& response) {
        if (response.Code() == kOk) Ports::Get<ServicesPort>().TrackAttributionEvent("sendChatMessage");
    });
}

void ChatRequests::TranslateMessage(std::uint64_t messageId, const std::string& channelId,
                                    const std::string& languageCode,
                                    std::function<void(const Response&)> onResponse) {
    auto callback = std::make_shared<decltype(onResponse)>(std::move(onResponse));
    const bool sent = Send(TranslateMessageRoute, TranslateMessageBody(messageId, channelId, languageCode),
                           [callback](const Response& response) {
                               if (*callback) (*callback)(response);
                           });
    // A default Response stands in for the reply, so the caller handles a dropped request in the
    // same callback as a real one.
    if (!sent && *callback) (*callback)(Response());
}

void ChatRequests::UseVanityChatBubble(std::int32_t itemId, std::function<void(const Response&)> onResponse) {
    JsonObject body;
    body["itemId"] = itemId;
    RequestManager::Instance().Request(UseVanityChatBubbleRoute, body, std::move(onResponse));
}

}  // namespace bluegray::chat

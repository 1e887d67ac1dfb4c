/*
 * Builds the JSON body of each mail request and hands it with its route to RequestManager, whose
 * routine is returned to the caller. The functions here are plain ones, not coroutines: the body
 * is complete before they return, and the reply goes into the caller's Response. Bodies that vary
 * with their arguments have builders of their own, so they can be had without sending anything.
 */
#include "mail/mail_requests.hpp"

#include <cctype>
#include <utility>

#include "core/net/request_manager.hpp"

namespace bluegray::mail {
namespace {

// The body is moved along, but the Response travels by reference, so it has to stay alive and in
// place until the routine ends.
Routine SendMailRequest(const char* route, JsonObject body, Response& response) {
    return RequestManager::Instance().Send(route, std::move(body), response);
}

// Taking a JsonNode lets the same helper carry ids, texts and arrays. Callers add further keys
// after it, which keeps this key first.
JsonObject OneKey(const char* key, JsonNode value) {
    JsonObject body;
    body[key] = std::move(value);
    return body;
}

}  // namespace

std::string MailRequests::TabType(std::string_view tab) {
    std::string type(tab);
    // toupper is undefined for negative values other than EOF, and a plain char may be negative,
    // hence the cast. It works byte by byte, so the length stays the same.
    for (char& c : type) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return type;
}

JsonObject MailRequests::GetThreadsBody(std::string_view tab) {
    return OneKey("type", JsonNode(TabType(tab)));
}

// Extends the first-page body instead of repeating it, so both forms name the tab in the same way.
JsonObject MailRequests::GetMoreThreadsBody(std::string_view tab, std::string lastUpdatedAt,
                                            JsonArray lastIds) {
    JsonObject body = GetThreadsBody(tab);
    body["lastUpdatedAt"] = std::move(lastUpdatedAt);
    body["lastIds"] = std::move(lastIds);
    return body;
}

// For other messages the "type" key is left out altogether, not sent as empty or false.
JsonObject MailRequests::ReadSystemMessageBody(std::uint32_t messageId, bool isWelcomeBackMessage) {
    JsonObject body = OneKey("messageId", messageId);
    if (isWelcomeBackMessage) body["type"] = "welcomeBackLetter";
    return body;
}

// The tab is copied into the body before the return, so nothing points to the parameter
// afterwards.
Routine MailRequests::MailGetThreads(Response& response, std::string tab) {
    return SendMailRequest(GetThreadsRoute, GetThreadsBody(tab), response);
}

Routine MailRequests::MailGetThreads(Response& response, std::string tab, std::string lastUpdatedAt,
                                     JsonArray lastIds) {
    return SendMailRequest(GetThreadsRoute,
                           GetMoreThreadsBody(tab, std::move(lastUpdatedAt), std::move(lastIds)), response);
}

// "fromId" is a message id here; a pushed message that continues an unknown conversation leads to
// a request from the oldest message held.
Routine MailRequests::ConversationThreadGetMessageHistory(std::uint32_t conversationId,
                                                          std::uint32_t messageId, Response& response) {
    JsonObject body = OneKey("conversationId", conversationId);
    body["fromId"] = messageId;
    return SendMailRequest(GetMessagesRoute, std::move(body), response);
}

// The same paging key as for messages, but it holds a report id, and the parent is named by its
// thread.
Routine MailRequests::ThreadGroupGetMoreReports(std::uint32_t threadId, std::uint32_t fromReportId,
                                                Response& response) {
    JsonObject body = OneKey("threadId", threadId);
    body["fromId"] = fromReportId;
    return SendMailRequest(GetReportsRoute, std::move(body), response);
}

// The JSON object is called request because body is already the letter's text.
Routine MailRequests::StartConversation(std::uint64_t recipientId, std::string subject, std::string body,
                                        Response& response) {
    JsonObject request = OneKey("recipientId", recipientId);
    request["subject"] = std::move(subject);
    request["body"] = std::move(body);
    return SendMailRequest(StartConversationRoute, std::move(request), response);
}

// The key is spelled "conversation_id" on this route only; the other conversation requests use
// "conversationId".
Routine MailRequests::ReplyToConversation(std::uint32_t conversationId, std::string body,
                                          Response& response) {
    JsonObject request = OneKey("conversation_id", conversationId);
    request["body"] = std::move(body);
    return SendMailRequest(ReplyToConversationRoute, std::move(request), response);
}

Routine MailRequests::LeaveConversation(std::uint32_t conversationId, Response& response) {
    return SendMailRequest(LeaveConversationRoute, OneKey("conversationId", conversationId), response);
}

Routine MailRequests::AddThreadToFavorites(std::uint32_t threadId, Response& response) {
    return SendMailRequest(AddThreadToFavoritesRoute, OneKey("threadId", threadId), response);
}

// An empty list is not filtered out: the request goes out with an empty "ids".
Routine MailRequests::DeleteMailThreads(JsonArray threadIds, Response& response) {
    return SendMailRequest(DeleteThreadsRoute, OneKey("ids", std::move(threadIds)), response);
}

Routine MailRequests::MarkMailThreadsAsRead(JsonArray threadIds, Response& response) {
    return SendMailRequest(ReadThreadsRoute, OneKey("ids", std::move(threadIds)), response);
}

Routine MailRequests::ReadSystemMessage(std::uint32_t messageId, bool isWelcomeBackMessage,
                                        Response& response) {
    return SendMailRequest(ReadSystemMessageRoute, ReadSystemMessageBody(messageId, isWelcomeBackMessage),
                           response);
}

Routine MailRequests::ClaimItemsFromSystemMessage(std::uint32_t messageId, Response& response) {
    return SendMailRequest(ClaimItemsRoute, OneKey("messageId", messageId), response);
}

Routine MailRequests::DismissWelcomeBackMessage(std::uint32_t messageId, Response& response) {
    return SendMailRequest(DismissWelcomeBackRoute, OneKey("messageId", messageId), response);
}

Routine MailRequests::BlockUser(std::uint64_t userId, Response& response) {
    return SendMailRequest(BlockUserRoute, OneKey("userId", userId), response);
}

// This route belongs to the city handler, not the messages handler. The action is forwarded as
// given, without a check of its value.
Routine MailRequests::ManageBuyForAFriendPack(std::uint32_t threadId, std::string action,
                                              Response& response) {
    JsonObject request;
    request["threadId"] = threadId;
    request["action"] = std::move(action);
    return SendMailRequest(ManageBuyForAFriendPackRoute, std::move(request), response);
}

Routine MailRequests::UnblockUser(std::uint64_t userId, Response& response) {
    return SendMailRequest(UnblockUserRoute, OneKey("userId", userId), response);
}

}  // namespace bluegray::mail

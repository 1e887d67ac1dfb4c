// The mail and block requests with their exact bodies (keys in this order; ids are JSON
// numbers, texts strings, id lists arrays of numbers):
//   "city.messagesHandler.getThreads"          {"type": the tab's name in capitals}, or to load more
//                                              {"type", "lastUpdatedAt", "lastIds"}
//   "city.messagesHandler.getMessages"         {"conversationId", "fromId"}
//   "city.messagesHandler.getReports"          {"threadId", "fromId"}
//   "city.messagesHandler.startConversation"   {"recipientId" (0: the whole alliance), "subject", "body"}
//   "city.messagesHandler.replyToConversation" {"conversation_id", "body"}
//   "city.messagesHandler.leaveConversation"   {"conversationId"}
//   "city.messagesHandler.addThreadToFavorites" {"threadId"}
//   "city.messagesHandler.deleteThreads", ".readThreads" {"ids"}
//   "city.messagesHandler.readSystemMessage"   {"messageId"}, plus "type": "welcomeBackLetter" for
//                                              the welcome-back letter only
//   "city.messagesHandler.claimItemsFromSystemMessage", ".dismissWelcomeBackLetter" {"messageId"}
//   "city.messagesHandler.blockUser", ".unblockUser" {"userId"}
// Each is a frame-stepped routine that fills the caller's Response (which must outlive it) and ends
// when the reply has come, or with code 0 when there is no connection or it ended first.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/net/response.hpp"
#include "platform/json/json.hpp"
#include "platform/loop/routine.hpp"

namespace bluegray::mail {

class MailRequests {
  public:
    static constexpr const char* GetThreadsRoute = "city.messagesHandler.getThreads";
    static constexpr const char* GetMessagesRoute = "city.messagesHandler.getMessages";
    static constexpr const char* GetReportsRoute = "city.messagesHandler.getReports";
    static constexpr const char* StartConversationRoute = "city.messagesHandler.startConversation";
    static constexpr const char* ReplyToConversationRoute = "city.messagesHandler.replyToConversation";
    static constexpr const char* LeaveConversationRoute = "city.messagesHandler.leaveConversation";
    static constexpr const char* AddThreadToFavoritesRoute = "city.messagesHandler.addThreadToFavorites";
    static constexpr const char* DeleteThreadsRoute = "city.messagesHandler.deleteThreads";
    static constexpr const char* ReadThreadsRoute = "city.messagesHandler.readThreads";
    static constexpr const char* ReadSystemMessageRoute = "city.messagesHandler.readSystemMessage";
    static constexpr const char* ClaimItemsRoute = "city.messagesHandler.claimItemsFromSystemMessage";
    static constexpr const char* DismissWelcomeBackRoute = "city.messagesHandler.dismissWelcomeBackLetter";
    static constexpr const char* BlockUserRoute = "city.messagesHandler.blockUser";
    static constexpr const char* ManageBuyForAFriendPackRoute = "city.cityHandler.manageBuyForAFriendPack";
    static constexpr const char* UnblockUserRoute = "city.messagesHandler.unblockUser";

    // The tab's name in capitals ("Personal" -> "PERSONAL").
    static std::string TabType(std::string_view tab);

    static JsonObject GetThreadsBody(std::string_view tab);
    static JsonObject GetMoreThreadsBody(std::string_view tab, std::string lastUpdatedAt, JsonArray lastIds);
    static JsonObject ReadSystemMessageBody(std::uint32_t messageId, bool isWelcomeBackMessage);

    static Routine MailGetThreads(Response& response, std::string tab);
    static Routine MailGetThreads(Response& response, std::string tab, std::string lastUpdatedAt,
                                  JsonArray lastIds);
    static Routine ConversationThreadGetMessageHistory(std::uint32_t conversationId, std::uint32_t messageId,
                                                       Response& response);
    static Routine ThreadGroupGetMoreReports(std::uint32_t threadId, std::uint32_t fromReportId,
                                             Response& response);
    static Routine StartConversation(std::uint64_t recipientId, std::string subject, std::string body,
                                     Response& response);
    static Routine ReplyToConversation(std::uint32_t conversationId, std::string body, Response& response);
    static Routine LeaveConversation(std::uint32_t conversationId, Response& response);
    static Routine AddThreadToFavorites(std::uint32_t threadId, Response& response);
    static Routine DeleteMailThreads(JsonArray threadIds, Response& response);
    static Routine MarkMailThreadsAsRead(JsonArray threadIds, Response& response);
    static Routine ReadSystemMessage(std::uint32_t messageId, bool isWelcomeBackMessage, Response& response);
    static Routine ClaimItemsFromSystemMessage(std::uint32_t messageId, Response& response);
    static Routine DismissWelcomeBackMessage(std::uint32_t messageId, Response& response);
    static Routine BlockUser(std::uint64_t userId, Response& response);
    // The answer to a pack a friend bought for the player: `action` "accept" or "reject".
    static Routine ManageBuyForAFriendPack(std::uint32_t threadId, std::string action, Response& response);
    static Routine UnblockUser(std::uint64_t userId, Response& response);
};

}  // namespace bluegray::mail

// The mail part of the game model: the loaded threads and system messages in Game, the factory that
// turns a server thread entry into its kind, their order (newest first), the keys for loading more
// threads, the read marks, a conversation's history, a group's further reports, the system
// messages' read and claim, and the category the mail window opens on.
//
// Points of attention:
// - A thread entry whose thread id is stored already never replaces the stored thread, on the same
//   page or a later one; a first page starts from no threads, a further page adds to them.
// - Entries the factory drops leave no trace: a conversation without a subject, a group without
//   reports, a report of a type that makes no thread (none, trade, the system message types).
// - The order is rebuilt after each load and each pushed change, by update time, latest first;
//   threads of the same time keep their order.
// - The paging time is written in one fixed form, whatever the device's language:
//   "MM/dd/yyyy HH:mm:ss +00:00" (the update time is UTC).
// - A thread is marked read locally half a second after its view opened, also when the server
//   refused the read: the counters come from the server's pushes.
// Main thread only; Game is not locked.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "mail/model/mail_thread.hpp"
#include "model/state/game.hpp"
#include "platform/json/json.hpp"

namespace bluegray {

class MailThreadConversation;
class MailThreadSystemMessage;

namespace mail {

class GameMail {
  public:
    // The threads of a loaded page; a missing array (or a node that is none) changes nothing.
    static void SetMailThreads(Game& game, const JsonNode* threads, bool loadMoreData);
    // The thread factory: builds the entry's kind (by `thread`'s ThreadType) and stores it unless
    // its id is stored; the stored thread, or none when the entry was dropped or the id was held.
    static std::shared_ptr<MailThread> CreateNewMailThread(Game& game, const MailThread& thread,
                                                           const JsonNode& entry);
    static bool AddNewMailThread(Game& game, std::uint32_t threadId, std::shared_ptr<MailThread> thread);
    static bool AddNewMailThread(Game& game, std::shared_ptr<MailThread> thread);
    static bool AddNewSystemMessageThread(Game& game, std::uint32_t messageId,
                                          std::shared_ptr<MailThreadSystemMessage> message);
    static void RemoveThreads(Game& game, std::uint32_t threadId);
    static std::int32_t GetThreadsAndSystemMessagesCount(const Game& game);
    static void ClearMailThreads(Game& game);
    static void SortMailThreads(Game& game);
    static void SortSystemMessageThreads(Game& game);
    // The oldest loaded thread's update time ("MM/dd/yyyy HH:mm:ss +00:00"); empty without threads.
    static std::string GetLastUpdatedAtDate(const Game& game);
    // The ids of the loaded threads updated at that same instant, in order; empty without threads.
    static JsonArray GetLastUpdatedThreadIds(const Game& game);
    // Tells the server the thread was read, half a second (real time) later; nothing for a read one.
    static void MarkThreadsAsRead(const std::shared_ptr<MailThread>& thread);
    static void MarkThreadAsRead(Game& game, std::uint32_t threadId);
    // The conversation view's read mark: the same request half a second later, but the thread and
    // every message turn read only on the server's success; a refusal is told and leaves them
    // unread, so that the next opening asks again.
    static void MarkConversationAsRead(const std::shared_ptr<MailThreadConversation>& conversation);
    static void SetMailThreadMessageHistory(Game& game, std::uint32_t threadId, const JsonNode* messages);
    static void SetMailThreadGroupReports(Game& game, std::uint32_t threadId, const JsonNode* reports);
    static void MarkSystemMessageAsRead(const std::shared_ptr<MailThreadSystemMessage>& message);
    static void ClaimSystemMessageRewards(const std::shared_ptr<MailThreadSystemMessage>& message);
    // The category with the most unread threads (system messages counted in System), the lower
    // number on a tie; 0 when the highest count is 0 or there are no counters.
    static std::int32_t GetMailCategoryWithMostUnreadThreads(const Game& game);
};

}  // namespace mail
}  // namespace bluegray

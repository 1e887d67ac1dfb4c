// The controller's mail actions: each starts one routine on the main-scene controller's
// object (so it finishes when the screen that started it is gone), which sends its request
// (mail_requests.hpp), waits for the reply without a time limit and then changes the mail model,
// the blocked players and the counters, shows its toast, counts its attribution event and raises
// the mail events. Also the counters' raise and the conversation event that the pushes share.
//
// Points of attention:
// - Only a reply of code 200 is a success. Any other code, 0 included (a request whose connection
//   was replaced), takes the routine's failure path; so a thread load, a history or a group's page
//   that did not arrive changes nothing, and a block, an unblock, or a reply that was not confirmed
//   reports false.
// - A failed claim shows a localised toast; the server's reply goes to the log, never to the screen.
// - A player is blocked once: a second confirmed block of the same id keeps the stored entry.
// - Events that the routines raise "on the main thread" are queued (GameManager::ScheduleTask), so
//   they fire at the next run of the queue, after the change they report.
// - Without a main-scene controller nothing is sent (logged) and no callback is called.
// - Names and tags of players are escaped before they meet the popups' and toasts' rich text.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/game/game_manager_records.hpp"
#include "mail/model/mail_thread.hpp"
#include "platform/json/json.hpp"
#include "platform/reactive/event.hpp"

namespace bluegray {

class MailThreadConversation;
class MailThreadSystemMessage;

namespace mail {

class MailActions {
  public:
    using Callback = std::function<void(bool)>;

    // ---- threads
    // The tab's first page, or with `loadMoreData` the page after the oldest loaded thread.
    static void MailGetThreads(const std::string& tab, bool loadMoreData);
    static void AddThreadsToFavorites(std::uint32_t threadId, Callback callback);
    // The model is not changed here: the mail window reloads.
    static void DeleteThreads(JsonArray threadIds, Callback callback);
    static void MarkThreadsAsRead(JsonArray threadIds, Callback callback);
    // The older messages of a stored conversation, from `messageId` on (its oldest loaded message).
    static void ConversationThreadGetMessageHistory(std::uint32_t threadId, std::uint32_t conversationId,
                                                    std::uint32_t messageId);
    // Asks for the group's reports older than `fromReportId`; `callback` (may be empty) hears
    // whether a page came, after it has joined the group.
    static void ThreadGroupGetMoreReports(std::uint32_t threadId, std::uint32_t fromReportId,
                                          Callback callback = {});

    // ---- conversations
    static void StartNewMailConversation(std::uint64_t recipientId, const std::string& recipientName,
                                         std::string subject, std::string body, Callback callback);
    static void MailSendReplyToConversation(std::uint32_t conversationId, std::string body,
                                            Callback callback);
    static void LeaveConversation(std::uint32_t conversationId, Callback callback);
    // Loads and shows "Modal - Compose Mail" over the current screen for the recipient; `showClean`
    // plays no part.
    static void ComposeMessage(const DestinationUser& destinationUser, bool showClean);

    // ---- system messages
    static void MarkSystemMessageAsRead(std::uint32_t messageId, bool isWelcomeBackMessage,
                                        Callback callback);
    static void ClaimSystemMessageRewards(std::uint32_t messageId, Callback callback);
    static void DismissWelcomeBackMessage(std::uint32_t messageId, Callback callback);
    // Accepts ("accept") or declines ("reject") a gift pack; the callback gets true on 200 only.
    static void BuyForAFriendPack(std::uint32_t threadId, std::string action, Callback callback);

    // ---- blocked players
    // Asks first ("BlockUser"); the confirmed block shows its toast.
    static void BlockUser(const std::string& allianceAcronym, const std::string& userName,
                          std::uint64_t userId);
    static void BlockUser(std::uint64_t userId, const std::string& userName,
                          const std::string& allianceAcronym, Callback callback);
    // Asks first ("UnblockUserPopUpTitle"); no toast.
    static void UnblockUser(std::uint64_t userId);
    static void UnblockUser(std::uint64_t userId, Callback callback);
    static bool CheckIfUserIsBlocked(std::uint64_t userId);
    // Puts the player in the controller's table unless the id is there; true when added.
    static bool AddBlockedUser(const std::string& allianceAcronym, const std::string& userName,
                               std::uint64_t userId);

    // ---- shared by the pushes
    // Raises UpdateConversation with the conversation on the main thread.
    static void UpdateThreadConversation(const std::shared_ptr<MailThreadConversation>& conversation);
    // The category's unread threads go up by one (1 when it had none); UpdateUnreadThreads follows on
    // the main thread.
    static void UpdateUnreadCounters(std::int32_t threadCategory);
    // Raises the event at the next run of the main thread's queue.
    static void RaiseLater(Event<>& event);
    // A toast of the interface's notifications (nothing without them).
    static void Toast(const std::string& title, const std::string& text, const std::string& icon);
};

}  // namespace mail
}  // namespace bluegray

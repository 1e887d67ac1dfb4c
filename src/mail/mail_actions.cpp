/*
 * Runs the mail screens' requests as coroutines: a public method packs its arguments into a
 * routine, StartMailRoutine hands that to the main-scene host, and the routine resumes with a
 * filled Response, which MailSucceeded judges. On success the routine may change the Game model or
 * the controller's blocked-player table, and then tells its caller through the callback and the
 * rest of the interface through events. Model changes come before the events that report them, so
 * handlers read the new state. The blocked table is reached through BlockedUsers and is absent
 * while there is no GameManager.
 */
#include "mail/mail_actions.hpp"

#include <utility>

#include "core/game/game_manager.hpp"
#include "core/net/response.hpp"
#include "core/ports/services_port.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/text/rich_text.hpp"
#include "foundation/text/string_helpers.hpp"
#include "mail/game_mail.hpp"
#include "mail/mail_requests.hpp"
#include "mail/model/mail_conversation.hpp"
#include "mail/model/system_message.hpp"
#include "mail/ports/mail_windows.hpp"
#include "model/state/blocked_user.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/routine.hpp"
#include "ui/ports/game_controller_port.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"

namespace bluegray::mail {
namespace {

bool MailSucceeded(const Response& response) {
    return response.Code() == Response::OK;
}

// Takes ownership of the routine. On the early return the routine is destroyed together with the
// callback it holds, so a caller that waits for an answer to re-enable a button gets none. `what`
// serves the log line alone.
void StartMailRoutine(Routine routine, const char* what) {
    Component* host = Ports::Get<GameControllerPort>().RoutineHost();
    if (host == nullptr) {
        log::Error("[mail] {}: no routine host (no main-scene controller)", what);
        return;
    }
    host->StartRoutine(std::move(routine));
}

void TrackMail(const char* name) {
    Ports::Get<ServicesPort>().TrackAttributionEvent(name);
}

// Calling an empty std::function throws std::bad_function_call, so callers that pass no callback
// depend on this test.
void CallBack(const MailActions::Callback& callback, bool ok) {
    if (callback) callback(ok);
}

// The player as the blocking popups and toasts name it: "<tag>name", escaped.
std::string Tagged(const std::string& allianceAcronym, const std::string& userName) {
    // Tag "ABC" and name "Bob" are joined to "<ABC>Bob" and then escaped as a whole. The angle
    // brackets need it as much as the name does, since rich text could otherwise read "<ABC>" as
    // markup.
    return Utils::EscapeRichText("<" + allianceAcronym + ">" + userName);
}

// Points into the live controller, so fetch it anew for each use rather than holding it across a
// co_await, where the controller could go away. Null means there is no controller, and callers
// must test for it.
OrderedTable<std::uint64_t, std::shared_ptr<BlockedUser>>* BlockedUsers() {
    GameManager* controller = GameManager::Instance();
    return controller != nullptr ? &controller->blockedUsers : nullptr;
}

// The unblock routines ignore the result: an id that was not stored, or a missing table, does not
// keep them from raising UnblockUserEvent.
bool RemoveBlockedUser(std::uint64_t userId) {
    auto* table = BlockedUsers();
    return table != nullptr && table->Erase(userId);
}

// ---- the routines

Routine IMailGetThreads(std::string tab, bool loadMoreData) {
    // Lives in the coroutine frame, so the reference given to the request stays valid while the
    // routine is suspended, and so do the JSON pointers taken from the reply further down.
    Response response;
    Game& game = Game::Instance();
    // The next page is asked for by the position of what is already loaded: the date and the
    // thread ids are both read from the model before the routine suspends. The first page needs
    // neither.
    if (loadMoreData) {
        co_await MailRequests::MailGetThreads(response, tab, GameMail::GetLastUpdatedAtDate(game),
                                              GameMail::GetLastUpdatedThreadIds(game));
    } else {
        co_await MailRequests::MailGetThreads(response, tab);
    }
    // Leaving here comes before the Clear below, so a failed load keeps the system messages
    // already listed, and no event is raised.
    if (!MailSucceeded(response)) {
        log::Warn("[mail] the {} threads did not load (code {})", tab, response.Code());
        co_return;
    }
    const JsonNode& message = response.Message();
    // The reply may be something other than an object or may lack "threads"; either gives a null
    // or unusable node, and the stored threads are then left alone. The loadMoreData flag goes on
    // to SetMailThreads, which has to tell a further page from a first one.
    const JsonNode* threads = message.is_object() ? message.get_object().if_contains("threads") : nullptr;
    if (threads != nullptr && threads->is_array()) GameMail::SetMailThreads(game, threads, loadMoreData);
    // System messages are rebuilt from each successful reply, further pages included. A reply
    // without "systemMessages" therefore leaves the list empty, while one without "threads" does
    // not touch the threads.
    game.MailThreadSystemMessages.Clear();
    const JsonNode* system =
        message.is_object() ? message.get_object().if_contains("systemMessages") : nullptr;
    if (system != nullptr && system->is_object()) {
        // The messages are members of an object, not elements of an array. The member's key is not
        // used; the id comes from the parsed message. Members that are no objects and messages
        // already expired are passed over without ending the loop.
        for (const auto& member : system->get_object()) {
            if (!member.value().is_object()) continue;
            auto systemMessage = std::make_shared<MailThreadSystemMessage>(member.value());
            if (systemMessage->IsExpired) continue;
            // Read before the call because the same call moves systemMessage. Argument evaluation
            // order is unspecified, so systemMessage->Id written inside the call could dereference
            // a pointer that is already empty.
            const std::uint32_t id = systemMessage->Id;
            GameMail::AddNewSystemMessageThread(game, id, std::move(systemMessage));
        }
    }
    // Sorting waits until both lists are filled, and precedes the events so that the inbox draws
    // the final order.
    GameMail::SortMailThreads(game);
    GameMail::SortSystemMessageThreads(game);
    // Both events share one queued task, which keeps the unread counters' refresh ahead of the
    // inbox's and lets nothing else from the queue run between them.
    GameManager::ScheduleTask([] {
        GameManager::UpdateUnreadThreads.Invoke();
        GameManager::UpdateInbox.Invoke();
    });
}

// Parameters of these routines are taken by value on purpose: the coroutine frame keeps its own
// copies, whereas a reference could dangle once the starting method has returned and the routine
// is still waiting.
Routine IAddThreadsToFavorites(std::uint32_t threadId, MailActions::Callback callback) {
    Response response;
    co_await MailRequests::AddThreadToFavorites(threadId, response);
    CallBack(callback, MailSucceeded(response));
}

Routine IDeleteThreads(JsonArray threadIds, MailActions::Callback callback) {
    Response response;
    co_await MailRequests::DeleteMailThreads(std::move(threadIds), response);
    CallBack(callback, MailSucceeded(response));
}

Routine IMarkThreadsAsRead(JsonArray threadIds, MailActions::Callback callback) {
    Response response;
    co_await MailRequests::MarkMailThreadsAsRead(std::move(threadIds), response);
    // The event is counted once per request, however many thread ids the array holds, and before
    // the callback runs.
    if (MailSucceeded(response)) TrackMail("readThreads");
    CallBack(callback, MailSucceeded(response));
}

// The two ids have different uses: conversationId goes to the server, while threadId is not sent
// and only tells the model which thread receives the messages.
Routine IConversationThreadGetMessageHistory(std::uint32_t threadId, std::uint32_t conversationId,
                                             std::uint32_t messageId) {
    Response response;
    co_await MailRequests::ConversationThreadGetMessageHistory(conversationId, messageId, response);
    // A successful reply that is not an array is treated like a failure. With no callback here,
    // the caller is not told of either.
    if (!MailSucceeded(response) || !response.Message().is_array()) co_return;
    GameMail::SetMailThreadMessageHistory(Game::Instance(), threadId, &response.Message());
}

Routine IThreadGroupGetMoreReports(std::uint32_t threadId, std::uint32_t fromReportId,
                                   MailActions::Callback callback) {
    Response response;
    co_await MailRequests::ThreadGroupGetMoreReports(threadId, fromReportId, response);
    // A success code alone is not enough: without a message there is no page to add, and the
    // callback gets false.
    const bool ok = MailSucceeded(response) && response.HasMessage();
    if (ok) {
        GameMail::SetMailThreadGroupReports(Game::Instance(), threadId, &response.Message());
        // The event is queued while the callback below runs at once, so the callback hears of the
        // page before the UpdateGroupReports handlers do. Both find the reports already in the
        // model.
        MailActions::RaiseLater(GameManager::UpdateGroupReports);
    }
    CallBack(callback, ok);
}

Routine IStartNewMailConversation(std::uint64_t recipientId, std::string recipientName, std::string subject,
                                  std::string body, MailActions::Callback callback) {
    Response response;
    co_await MailRequests::StartConversation(recipientId, std::move(subject), std::move(body), response);
    // There are three outcomes: FAIL shows the not-sent toast, OK shows the sent toast, and any
    // other code shows none. The callback reports false for everything but OK, so it is the
    // complete signal.
    if (response.Code() == Response::FAIL) {
        MailActions::Toast(texts::Term("MessageNotSentNotificationTitle"),
                           texts::Term("MessageNotSentNotificationMessage"), "_empty");
    } else if (MailSucceeded(response)) {
        TrackMail("startConversation");
        // The recipient's name is needed for this text alone; the request goes by recipientId. It
        // is escaped because the toast renders rich text.
        MailActions::Toast("Message sent",
                           "Your message has been sent to " + Utils::EscapeRichText(recipientName), "_empty");
    }
    CallBack(callback, MailSucceeded(response));
}

Routine IMailSendReplyToConversation(std::uint32_t conversationId, std::string body,
                                     MailActions::Callback callback) {
    Response response;
    co_await MailRequests::ReplyToConversation(conversationId, std::move(body), response);
    // A failed reply raises its toast here for any code but OK. A sent one has no toast, so the
    // callback is what tells the screen to show it.
    if (!MailSucceeded(response)) {
        MailActions::Toast(texts::Term("MessageNotSentNotificationTitle"),
                           texts::Term("MessageNotSentNotificationMessage"), "error_icon");
        CallBack(callback, false);
        co_return;
    }
    TrackMail("replyConversation");
    CallBack(callback, true);
}

// Touches no model state. Whatever has to disappear from the inbox after leaving is up to the
// callback.
Routine ILeaveConversation(std::uint32_t conversationId, MailActions::Callback callback) {
    Response response;
    co_await MailRequests::LeaveConversation(conversationId, response);
    CallBack(callback, MailSucceeded(response));
}

Routine IReadSystemMessage(std::uint32_t messageId, bool isWelcomeBackMessage,
                           MailActions::Callback callback) {
    Response response;
    co_await MailRequests::ReadSystemMessage(messageId, isWelcomeBackMessage, response);
    if (MailSucceeded(response)) {
        TrackMail("readSystemMessage");
        Game& game = Game::Instance();
        // The counter is kept at 0 or above: a message read twice, or read after the counters were
        // reset, would otherwise take it to -1. With 3 unread it becomes 2, and the delegates that
        // follow report the new value.
        if (game.m_UnreadSystemMessages > 0) --game.m_UnreadSystemMessages;
        GameManager::UpdateUnreadMessagesDelegates();
    }
    CallBack(callback, MailSucceeded(response));
    // This part runs after a failure too. The callback has finished by then, and the wait gives
    // the interface a frame before the unread-threads refresh is queued.
    co_await NextFrame{};
    MailActions::RaiseLater(GameManager::UpdateUnreadThreads);
    co_await NextFrame{};
}

Routine IClaimSystemMessageRewards(std::uint32_t messageId, MailActions::Callback callback) {
    Response response;
    co_await MailRequests::ClaimItemsFromSystemMessage(messageId, response);
    if (MailSucceeded(response)) {
        // Queued, so the callback below runs first. The claimed state is not written to the model
        // here; handlers of UpdateSystemMessage and the callback have to deal with it.
        MailActions::RaiseLater(GameManager::UpdateSystemMessage);
    } else {
        log::Warn("[mail] the rewards of system message {} were not claimed (code {}): {}", messageId,
                  response.Code(), boost::json::serialize(response.Message()));
        MailActions::Toast(texts::Term("Error"), texts::Term("PleaseTryAgainLater"), "_empty");
    }
    CallBack(callback, MailSucceeded(response));
}

Routine IDismissWelcomeBackMessage(std::uint32_t messageId, MailActions::Callback callback) {
    Response response;
    co_await MailRequests::DismissWelcomeBackMessage(messageId, response);
    CallBack(callback, MailSucceeded(response));
    // As with reading a system message, the refresh is queued a frame after the callback, whether
    // or not the dismissal succeeded.
    co_await NextFrame{};
    MailActions::RaiseLater(GameManager::UpdateUnreadThreads);
}

Routine IBuyForAFriendPack(std::uint32_t threadId, std::string action, MailActions::Callback callback) {
    Response response;
    // `action` is passed without std::move because the warning below still prints it after the
    // reply.
    co_await MailRequests::ManageBuyForAFriendPack(threadId, action, response);
    if (!MailSucceeded(response)) {
        log::Warn("[mail] the gift of thread {} was not answered \"{}\" (code {}): {}", threadId, action,
                  response.Code(), boost::json::serialize(response.Message()));
        MailActions::Toast(texts::Term("Error"), texts::Term("PleaseTryAgainLater"), "_empty");
    }
    CallBack(callback, MailSucceeded(response));
}

Routine IBlockUser(std::uint64_t userId, std::string userName, std::string allianceAcronym,
                   MailActions::Callback callback) {
    Response response;
    co_await MailRequests::BlockUser(userId, response);
    if (!MailSucceeded(response)) {
        CallBack(callback, false);
        co_return;
    }
    // The table is filled before BlockUserEvent is raised, so a handler that calls
    // CheckIfUserIsBlocked already gets true. The event fires directly instead of through the
    // queue, so its handlers finish before the callback starts.
    MailActions::AddBlockedUser(allianceAcronym, userName, userId);
    GameManager::BlockUserEvent.Invoke(userId);
    CallBack(callback, true);
}

// The variant behind the confirmation popup. It has no callback, so success and failure are both
// told to the player by toast.
Routine IBlockUserConfirmed(std::string allianceAcronym, std::string userName, std::uint64_t userId) {
    Response response;
    co_await MailRequests::BlockUser(userId, response);
    // Built once, ahead of the branch, because the failure and the success toast both name the
    // player. It is already escaped; escaping it again would show the escapes.
    const std::string tagged = Tagged(allianceAcronym, userName);
    if (!MailSucceeded(response)) {
        MailActions::Toast("Ooops", "We encountered a problem while blocking " + tagged, "error_icon");
        co_return;
    }
    // The result is ignored: when the id is already stored the server has still confirmed the
    // block, so the toast and the event follow all the same.
    MailActions::AddBlockedUser(allianceAcronym, userName, userId);
    MailActions::Toast(
        texts::Term("BlockedUserNotificationTitle"),
        Utils::ReplaceAll(texts::Term("BlockedUserNotificationMessage"), "{PLAYER_NAME}", tagged),
        "advisor_circle");
    GameManager::BlockUserEvent.Invoke(userId);
}

Routine IUnblockUserConfirmed(std::uint64_t userId) {
    Response response;
    co_await MailRequests::UnblockUser(userId, response);
    // A refusal leaves the table as it is and raises nothing. This variant has no callback, so the
    // player stays listed as blocked.
    if (MailSucceeded(response)) {
        RemoveBlockedUser(userId);
        GameManager::UnblockUserEvent.Invoke(userId);
    }
    co_await NextFrame{};
}

Routine IUnblockUser(std::uint64_t userId, MailActions::Callback callback) {
    Response response;
    co_await MailRequests::UnblockUser(userId, response);
    // Only a 200 unblocks: a refused unblock taken as done would show the player unblocked here
    // while the server still blocks them.
    if (!MailSucceeded(response)) {
        CallBack(callback, false);
        co_return;
    }
    // Removal comes before the event, so handlers that look the player up find them unblocked.
    RemoveBlockedUser(userId);
    GameManager::UnblockUserEvent.Invoke(userId);
    CallBack(callback, true);
}

}  // namespace

void MailActions::MailGetThreads(const std::string& tab, bool loadMoreData) {
    StartMailRoutine(IMailGetThreads(tab, loadMoreData), "the thread load");
}

void MailActions::AddThreadsToFavorites(std::uint32_t threadId, Callback callback) {
    StartMailRoutine(IAddThreadsToFavorites(threadId, std::move(callback)), "the favourite");
}

void MailActions::DeleteThreads(JsonArray threadIds, Callback callback) {
    StartMailRoutine(IDeleteThreads(std::move(threadIds), std::move(callback)), "the deletion");
}

void MailActions::MarkThreadsAsRead(JsonArray threadIds, Callback callback) {
    StartMailRoutine(IMarkThreadsAsRead(std::move(threadIds), std::move(callback)), "the read mark");
}

void MailActions::ConversationThreadGetMessageHistory(std::uint32_t threadId, std::uint32_t conversationId,
                                                      std::uint32_t messageId) {
    StartMailRoutine(IConversationThreadGetMessageHistory(threadId, conversationId, messageId),
                     "the history");
}

void MailActions::ThreadGroupGetMoreReports(std::uint32_t threadId, std::uint32_t fromReportId,
                                            Callback callback) {
    StartMailRoutine(IThreadGroupGetMoreReports(threadId, fromReportId, std::move(callback)),
                     "the group's reports");
}

// recipientName arrives by reference but is copied into the routine's own string parameter, so the
// caller's string need not outlive this call.
void MailActions::StartNewMailConversation(std::uint64_t recipientId, const std::string& recipientName,
                                           std::string subject, std::string body, Callback callback) {
    StartMailRoutine(IStartNewMailConversation(recipientId, recipientName, std::move(subject),
                                               std::move(body), std::move(callback)),
                     "the new conversation");
}

void MailActions::MailSendReplyToConversation(std::uint32_t conversationId, std::string body,
                                              Callback callback) {
    StartMailRoutine(IMailSendReplyToConversation(conversationId, std::move(body), std::move(callback)),
                     "the reply");
}

void MailActions::LeaveConversation(std::uint32_t conversationId, Callback callback) {
    StartMailRoutine(ILeaveConversation(conversationId, std::move(callback)), "the leave");
}

// Opens a window and sends nothing, so it needs no routine host. The message goes out later
// through StartNewMailConversation or the like.
void MailActions::ComposeMessage(const DestinationUser& destinationUser, bool /*showClean*/) {
    mail_windows::OpenComposeMail(destinationUser);
}

void MailActions::MarkSystemMessageAsRead(std::uint32_t messageId, bool isWelcomeBackMessage,
                                          Callback callback) {
    StartMailRoutine(IReadSystemMessage(messageId, isWelcomeBackMessage, std::move(callback)),
                     "the system message read");
}

void MailActions::ClaimSystemMessageRewards(std::uint32_t messageId, Callback callback) {
    StartMailRoutine(IClaimSystemMessageRewards(messageId, std::move(callback)), "the claim");
}

void MailActions::DismissWelcomeBackMessage(std::uint32_t messageId, Callback callback) {
    StartMailRoutine(IDismissWelcomeBackMessage(messageId, std::move(callback)), "the dismissal");
}

void MailActions::BuyForAFriendPack(std::uint32_t threadId, std::string action, Callback callback) {
    StartMailRoutine(IBuyForAFriendPack(threadId, std::move(action), std::move(callback)),
                     "the gift's answer");
}

// Mind the overloads: here the alliance tag comes first and the id last, while the callback
// version takes id, name, tag. Tag and name are both strings, so swapping them compiles.
void MailActions::BlockUser(const std::string& allianceAcronym, const std::string& userName,
                            std::uint64_t userId) {
    const std::string text = Utils::ReplaceAll(texts::Term("BlockUserMessagePopUp"), "{PLAYER_NAME}",
                                               Utils::EscapeRichText(allianceAcronym + userName));
    // The popup answers long after this method has returned, so the lambda captures copies of both
    // strings. Cancelling runs the empty handler: no request, no event.
    UIWindowGeneralPopup::ShowGeneral(
        [allianceAcronym, userName, userId] {
            StartMailRoutine(IBlockUserConfirmed(allianceAcronym, userName, userId), "the block");
        },
        [] {}, texts::Term("BlockUser"), text);
}

// For screens that ask the player and show the result themselves: no popup and no toast.
void MailActions::BlockUser(std::uint64_t userId, const std::string& userName,
                            const std::string& allianceAcronym, Callback callback) {
    StartMailRoutine(IBlockUser(userId, userName, allianceAcronym, std::move(callback)), "the block");
}

void MailActions::UnblockUser(std::uint64_t userId) {
    UIWindowGeneralPopup::ShowGeneral(
        [userId] { StartMailRoutine(IUnblockUserConfirmed(userId), "the unblock"); }, [] {},
        texts::Term("UnblockUserPopUpTitle"), texts::Term("UnblockUserPopUpMessage"));
}

// The second argument selects this overload, which sends at once. Leaving it out calls the version
// that asks first, so even an empty callback changes the behaviour.
void MailActions::UnblockUser(std::uint64_t userId, Callback callback) {
    StartMailRoutine(IUnblockUser(userId, std::move(callback)), "the unblock");
}

// Answers from the local table without a request. False can also mean that there is no controller
// yet.
bool MailActions::CheckIfUserIsBlocked(std::uint64_t userId) {
    const auto* table = BlockedUsers();
    return table != nullptr && table->Contains(userId);
}

bool MailActions::AddBlockedUser(const std::string& allianceAcronym, const std::string& userName,
                                 std::uint64_t userId) {
    auto* table = BlockedUsers();
    if (table == nullptr) return false;
    return table->Add(userId, std::make_shared<BlockedUser>(allianceAcronym, userName, userId));
}

void MailActions::UpdateThreadConversation(const std::shared_ptr<MailThreadConversation>& conversation) {
    // The shared pointer is captured by value and keeps the conversation alive until the task
    // runs, even if the model drops it meanwhile.
    GameManager::ScheduleTask([conversation] { GameManager::UpdateConversation.Invoke(conversation); });
}

void MailActions::UpdateUnreadCounters(std::int32_t threadCategory) {
    // operator[] creates a missing category with 0 before the increment: a first thread gives 1, a
    // category at 4 becomes 5. The event carries no category, so handlers read the map.
    ++Game::Instance().MailsThreadUnreadCounter[threadCategory];
    MailActions::RaiseLater(GameManager::UpdateUnreadThreads);
}

void MailActions::RaiseLater(Event<>& event) {
    // Captures a reference, not a copy, because the subscribers belong to the original event. Pass
    // an event that outlives the queue, such as GameManager's static ones; a local one would
    // dangle.
    GameManager::ScheduleTask([&event] { event.Invoke(); });
}

void MailActions::Toast(const std::string& title, const std::string& text, const std::string& icon) {
    if (UINotification* toasts = UINotification::Instance()) toasts->Show(title, text, icon);
}

}  // namespace bluegray::mail

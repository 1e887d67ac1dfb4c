// The four pushes of the mail box, as the registry hands them to the main thread:
//   "onRefreshUnreadThreads"  {category: count, ..}: the unread threads per category, replaced whole
//   "onNewMessage"            a conversation message, with "conversation" (its thread entry) when
//                             it opened or continues a conversation the client may not hold
//   "onNewReport"             {"report": {"thread", "details", the group entry's fields}}
//   "onRefreshUnreadMessages" {"unreadConversations", "unreadReports", "systemMessages"?}
//
// Points of attention:
// - A message changes the model only while the mail window is loaded and open: otherwise it is
//   read and dropped, and no counter moves. A message of another tab than the window's counts its
//   new thread (from another player) and stops there.
// - A report always counts one unread report; its thread, when it has one, counts one unread thread
//   of its category, joins the open tab's threads and feeds a stored group.
// - A "report" or "thread" that is present but null ends the handling at once.
// - Events raised "later" are queued on the main thread (GameManager::ScheduleTask) and fire after
//   the push's other changes.
// Main thread only (the push registry runs each handler there, in arrival order).
#pragma once

#include "platform/json/json.hpp"

namespace bluegray::mail {

struct MailPushes {
    static void OnRefreshUnreadThreads(const JsonNode& body);
    static void OnNewMessage(const JsonNode& body);
    static void OnNewReport(const JsonNode& body);
    static void OnRefreshUnreadMessages(const JsonNode& body);
};

}  // namespace bluegray::mail

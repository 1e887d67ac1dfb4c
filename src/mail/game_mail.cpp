/*
 * Turns server mail entries into typed thread objects held in Game, and carries read marks and
 * reward claims to the server and back into those objects. A page goes through SetMailThreads to
 * CreateNewMailThread, which picks the kind, with BuildReport choosing among the reports, and
 * hands the result to AddNewMailThread. Loading appends without sorting, so SortMailThreads has to
 * run before GetLastUpdatedAtDate and GetLastUpdatedThreadIds, which take the last entry as the
 * oldest. Thread and conversation read marks wait in a routine on the main-scene host, then send
 * through MailActions and change local state in the reply callback. No state is kept here:
 * everything lives in Game or in the shared thread objects.
 */
#include "mail/game_mail.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <utility>
#include <vector>

#include "core/game/game_manager.hpp"
#include "core/game/game_manager_events.hpp"
#include "foundation/engine/ports.hpp"
#include "mail/mail_actions.hpp"
#include "mail/model/mail_conversation.hpp"
#include "mail/model/mail_thread_group.hpp"
#include "mail/model/system_message.hpp"
#include "mail/reports/report_battle.hpp"
#include "mail/reports/report_fort.hpp"
#include "mail/reports/report_notices.hpp"
#include "mail/reports/report_scout.hpp"
#include "mail/reports/report_store_pack.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/routine.hpp"
#include "ui/ports/game_controller_port.hpp"
#include "ui/widgets/ui_notification.hpp"

namespace bluegray::mail {
namespace {

using ReportType = MailThreadReport::ReportType;

// The report kind of a client type; none for the types that make no single thread.
std::shared_ptr<MailThread> BuildReport(ReportType type, const JsonNode& entry) {
    // There is no default label, so a value without a case also ends at the null return below: a
    // new report type lists nothing until it gets a case here. A constructor may throw
    // ReportFormatError, which CreateNewMailThread catches.
    switch (type) {
        case ReportType::RallyPlayer:
        case ReportType::Attack:
            return std::make_shared<ReportBattle>(entry);
        case ReportType::RallyFort:
            return std::make_shared<ReportFort>(entry);
        case ReportType::MonsterAttack:
            return std::make_shared<ReportMonsterAttack>(entry);
        case ReportType::Scout:
            return std::make_shared<ReportScout>(entry);
        case ReportType::DailyAllianceResearch:
        case ReportType::WeeklyAllianceResearch:
            return std::make_shared<ReportAllianceResearchDonations>(entry);
        case ReportType::AllianceGiftLevel:
            return std::make_shared<ReportAllianceGiftLevel>(entry);
        case ReportType::AcceptedInvite:
            return std::make_shared<ReportInvite>(entry);
        case ReportType::KingTax:
            return std::make_shared<ReportKingTax>(entry);
        case ReportType::KingdomPassExpired:
            return std::make_shared<ReportKingdomPassExpired>(entry);
        case ReportType::ShieldDeactivated:
            return std::make_shared<ReportShieldExpiration>(entry);
        case ReportType::ShopEventExchange:
            return std::make_shared<ReportShopEventExchange>(entry);
        case ReportType::StaminaRefund:
            return std::make_shared<ReportStaminaRefund>(entry);
        case ReportType::SupplyExpired:
            return std::make_shared<ReportSupplyExpiration>(entry);
        case ReportType::UnlockAllianceResearch:
            return std::make_shared<ReportUnlockedAllianceResearch>(entry);
        case ReportType::AvAMatchmaking:
            return std::make_shared<ReportAvAMatchmaking>(entry);
        case ReportType::ActivatedAllianceExpertise:
            return std::make_shared<ReportActivatedAllianceExpertise>(entry);
        case ReportType::PendingBuyForAFriend:
            return std::make_shared<ReportPendingBuyForAFriend>(entry);
        case ReportType::BuyForAFriendResult:
            return std::make_shared<ReportBuyForAFriendResult>(entry);
        case ReportType::ShopEventReward:
            return std::make_shared<ReportShopEventReward>(entry);
        case ReportType::PurchasePack:
            return std::make_shared<ReportStorePack>(entry);
        case ReportType::None:
        case ReportType::Trade:
        case ReportType::SystemMessage:
        case ReportType::SystemWelcomeBackMessage:
            break;
    }
    return nullptr;
}

// The thread is taken by value because the routine suspends at once: its own shared pointer keeps
// the thread alive through the wait, even if the list is cleared meanwhile.
Routine IMarkThreadAsReadSoon(std::shared_ptr<MailThread> thread) {
    co_await WaitRealtime{0.5};
    const std::uint32_t threadId = thread->ThreadId;
    JsonArray ids;
    ids.push_back(threadId);
    // The callback holds only the id, not the thread, and looks it up when the reply comes. A
    // thread removed in between is then simply not found, and one stored again under the same id
    // is the one marked.
    MailActions::MarkThreadsAsRead(std::move(ids), [threadId](bool ok) {
        if (!ok)
            MailActions::Toast(texts::Term("Error"), "We encountered a problem while reading thread",
                               "_empty");
        GameMail::MarkThreadAsRead(Game::Instance(), threadId);
    });
}

// Holds the conversation weakly, unlike the plain thread routine: if every owner lets go of it
// during the wait, the lock fails and no request is sent.
Routine IMarkConversationAsReadSoon(std::weak_ptr<MailThreadConversation> opened) {
    co_await WaitRealtime{0.5};
    const auto conversation = opened.lock();
    if (!conversation) co_return;
    JsonArray ids;
    ids.push_back(conversation->ThreadId);
    MailActions::MarkThreadsAsRead(std::move(ids), [opened](bool ok) {
        if (!ok) {
            MailActions::Toast(texts::Term("Error"), "We encountered a problem while reading thread",
                               "_empty");
            return;
        }
        // Locked a second time because the strong pointer above ends with the routine, and the
        // conversation may be released while the request is on its way.
        const auto read = opened.lock();
        if (!read) return;
        Game& game = Game::Instance();
        // The conversation shown may no longer be the stored one (a page load replaced it): both
        // turn read, messages included.
        const auto* stored = game.MailThreads.Find(read->ThreadId);
        // The cast gives null when the id is no longer stored or now belongs to another kind of
        // thread; the loop skips that entry.
        const auto listed = stored ? std::dynamic_pointer_cast<MailThreadConversation>(*stored) : nullptr;
        // While the shown conversation is still the stored one, both elements are the same object
        // and the body runs on it twice, so each step in it must bear repeating.
        for (const auto& conversation : {read, listed}) {
            if (!conversation) continue;
            for (const auto& message : conversation->Messages)
                if (message) message->MarkMessageAsRead();
            // Comes after the message loop so that the check sees the messages already marked.
            conversation->CheckConversationIfRead();
        }
        GameMail::MarkThreadAsRead(game, read->ThreadId);
    });
}

}  // namespace

// A missing or non-array node returns before the clear, so a bad reply keeps the current list,
// while a valid empty first page does empty it. Elements that are not objects are skipped one by
// one.
void GameMail::SetMailThreads(Game& game, const JsonNode* threads, bool loadMoreData) {
    if (threads == nullptr || !threads->is_array()) return;
    if (!loadMoreData) game.MailThreads.Clear();
    for (const JsonNode& entry : threads->get_array()) {
        if (!entry.is_object()) continue;
        // Read first as a plain thread just to learn its ThreadType; the factory then parses the
        // same entry again as the concrete kind.
        const MailThread thread(entry);
        CreateNewMailThread(game, thread, entry);
    }
}

std::shared_ptr<MailThread> GameMail::CreateNewMailThread(Game& game, const MailThread& thread,
                                                          const JsonNode& entry) {
    // Stays null on each path that drops the entry, and the single check at the end turns that
    // into a null result.
    std::shared_ptr<MailThread> built;
    switch (thread.ThreadType) {
        case MailThread::ThreadTypeDefinition::Conversation: {
            auto conversation = std::make_shared<MailThreadConversation>(entry);
            if (!conversation->Subject.empty()) built = std::move(conversation);
            break;
        }
        case MailThread::ThreadTypeDefinition::Group: {
            auto group = std::make_shared<MailThreadGroup>(entry);
            if (!group->Reports.empty()) built = std::move(group);
            break;
        }
        case MailThread::ThreadTypeDefinition::Report: {
            const MailThreadReport report(entry);
            // A report whose details do not read is logged and skipped: the rest still lists.
            try {
                // Only ReportFormatError is handled here; any other exception leaves the factory
                // and ends the page load at this entry.
                built = BuildReport(report.ClientType, entry);
            } catch (const ReportFormatError& error) {
                log::Warn("[mail] report thread {}: {}; skipped", report.ThreadId, error.what());
                return nullptr;
            }
            break;
        }
    }
    // The null test comes first, so dropped entries never reach the store. The pointer is copied,
    // not moved, so the caller and Game share one object and a later read mark shows in both.
    if (!built || !AddNewMailThread(game, built)) return nullptr;
    return built;
}

// Null is refused because the sort and the paging methods dereference stored threads without a
// check. The result is that of the container's Add: false when the id is already held.
bool GameMail::AddNewMailThread(Game& game, std::uint32_t threadId, std::shared_ptr<MailThread> thread) {
    if (!thread) return false;
    return game.MailThreads.Add(threadId, std::move(thread));
}

bool GameMail::AddNewMailThread(Game& game, std::shared_ptr<MailThread> thread) {
    if (!thread) return false;
    // The id is copied before the move. With both in one call, the order in which arguments are
    // evaluated is not fixed, and the pointer could be emptied before its id is read.
    const std::uint32_t id = thread->ThreadId;
    return AddNewMailThread(game, id, std::move(thread));
}

// System messages have a container of their own, so a message and a thread may carry the same
// number without clashing.
bool GameMail::AddNewSystemMessageThread(Game& game, std::uint32_t messageId,
                                         std::shared_ptr<MailThreadSystemMessage> message) {
    if (!message) return false;
    return game.MailThreadSystemMessages.Add(messageId, std::move(message));
}

void GameMail::RemoveThreads(Game& game, std::uint32_t threadId) {
    game.MailThreads.Erase(threadId);
}

std::int32_t GameMail::GetThreadsAndSystemMessagesCount(const Game& game) {
    return static_cast<std::int32_t>(game.MailThreads.size() + game.MailThreadSystemMessages.size());
}

// Goes further than the first page of SetMailThreads, which clears only the threads and leaves the
// unread counters and system messages in place.
void GameMail::ClearMailThreads(Game& game) {
    game.MailThreads.Clear();
    game.MailsThreadUnreadCounter.clear();
    game.MailThreadSystemMessages.Clear();
}

// Puts the latest update first, which leaves the oldest thread at the back, where the paging
// methods look for it.
void GameMail::SortMailThreads(Game& game) {
    if (game.MailThreads.empty()) return;
    game.MailThreads.StableSort(
        [](const auto& a, const auto& b) { return a.second->UpdatedAt > b.second->UpdatedAt; });
}

void GameMail::SortSystemMessageThreads(Game& game) {
    if (game.MailThreadSystemMessages.empty()) return;
    game.MailThreadSystemMessages.StableSort(
        [](const auto& a, const auto& b) { return a.second->Timestamp > b.second->Timestamp; });
}

std::string GameMail::GetLastUpdatedAtDate(const Game& game) {
    if (game.MailThreads.empty()) return {};
    using namespace std::chrono;
    // The last entry is the oldest only while the list is sorted; after an unsorted append this
    // would be whichever thread came last.
    const Clock::TimePoint at = game.MailThreads.Entries().back().second->UpdatedAt;
    // Splits the instant into midnight and the time since then. For 5 March 2024, 07:08:09.750,
    // the day part gives 03/05/2024, the rest floors to 07:08:09, and the text is "03/05/2024
    // 07:08:09 +00:00".
    const auto day = floor<days>(at);
    const year_month_day date{day};
    const hh_mm_ss<seconds> time{floor<seconds>(at - day)};
    char text[40];
    const int length =
        std::snprintf(text, sizeof text, "%02u/%02u/%04d %02d:%02d:%02d +00:00",
                      static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                      static_cast<int>(date.year()), static_cast<int>(time.hours().count()),
                      static_cast<int>(time.minutes().count()), static_cast<int>(time.seconds().count()));
    // snprintf returns a negative number on an encoding error, which becomes an empty string. With
    // a four-digit year the text is 26 characters, well within the buffer; a longer format needs a
    // larger one, since the returned length is used as it is.
    return std::string(text, length > 0 ? static_cast<std::size_t>(length) : 0);
}

JsonArray GameMail::GetLastUpdatedThreadIds(const Game& game) {
    JsonArray ids;
    if (game.MailThreads.empty()) return ids;
    // Compared at the clock's full precision, finer than the whole seconds of the paging text.
    // With update times 10:02, 10:01 and 10:01, the ids of the last two threads are returned.
    const Clock::TimePoint last = game.MailThreads.Entries().back().second->UpdatedAt;
    for (const auto& [id, thread] : game.MailThreads) {
        if (thread->UpdatedAt == last) ids.push_back(thread->ThreadId);
    }
    return ids;
}

void GameMail::MarkThreadsAsRead(const std::shared_ptr<MailThread>& thread) {
    if (!thread || thread->IsRead) return;
    // The delayed mark needs a component to run on. Without one the request is not sent and the
    // thread stays unread locally, so a later call can try again.
    Component* host = Ports::Get<GameControllerPort>().RoutineHost();
    if (host == nullptr) {
        log::Error("[mail] the read mark of thread {}: no routine host (no main-scene controller)",
                   thread->ThreadId);
        return;
    }
    host->StartRoutine(IMarkThreadAsReadSoon(thread));
}

void GameMail::MarkConversationAsRead(const std::shared_ptr<MailThreadConversation>& conversation) {
    if (!conversation || conversation->IsRead) return;
    Component* host = Ports::Get<GameControllerPort>().RoutineHost();
    if (host == nullptr) {
        log::Error("[mail] the read mark of conversation {}: no routine host (no main-scene controller)",
                   conversation->ThreadId);
        return;
    }
    // The shared pointer becomes a weak one in this call, so the pending routine does not keep the
    // conversation alive.
    host->StartRoutine(IMarkConversationAsReadSoon(conversation));
}

void GameMail::MarkThreadAsRead(Game& game, std::uint32_t threadId) {
    // Find returns a pointer to the stored shared pointer, so both levels are tested. An unknown
    // id is ignored, which the late reply callbacks rely on.
    if (auto* thread = game.MailThreads.Find(threadId); thread != nullptr && *thread)
        (*thread)->IsRead = true;
}

void GameMail::SetMailThreadMessageHistory(Game& game, std::uint32_t threadId, const JsonNode* messages) {
    if (messages == nullptr || !messages->is_array()) return;
    const auto* stored = game.MailThreads.Find(threadId);
    // Ends quietly when the thread is gone or is not a conversation, since the history may arrive
    // after the list has changed.
    auto conversation = stored ? std::dynamic_pointer_cast<MailThreadConversation>(*stored) : nullptr;
    if (!conversation) return;
    for (const JsonNode& element : messages->get_array()) {
        if (!element.is_object()) continue;
        conversation->UpdateConversation(std::make_shared<MailConversationMessage>(element, nullptr));
    }
    // Called once after the whole array, not for each message, and also when the array was empty.
    MailActions::UpdateThreadConversation(conversation);
}

void GameMail::SetMailThreadGroupReports(Game& game, std::uint32_t threadId, const JsonNode* reports) {
    if (reports == nullptr || !reports->is_array()) return;
    const auto* stored = game.MailThreads.Find(threadId);
    // Only a stored group takes further reports; an unknown id or another kind of thread changes
    // nothing.
    auto group = stored ? std::dynamic_pointer_cast<MailThreadGroup>(*stored) : nullptr;
    if (group) group->SetGroupReportsList(reports);
}

void GameMail::MarkSystemMessageAsRead(const std::shared_ptr<MailThreadSystemMessage>& message) {
    if (!message || message->IsRead) return;
    // The callback owns the message, so it outlives a cleared list until the reply. IsRead changes
    // only on success, and a failed read can be sent again.
    MailActions::MarkSystemMessageAsRead(message->Id, message->IsWelcomeBack, [message](bool ok) {
        if (!ok) {
            MailActions::Toast(texts::Term("Error"), "We encountered a problem while reading this message",
                               "_empty");
            return;
        }
        message->IsRead = true;
    });
}

void GameMail::ClaimSystemMessageRewards(const std::shared_ptr<MailThreadSystemMessage>& message) {
    // An already claimed reward sends no second request. The flag is set in the reply, not when
    // the request goes out, so a refused claim can be repeated.
    if (!message || message->IsRewardClaimed) return;
    MailActions::ClaimSystemMessageRewards(message->Id, [message](bool ok) {
        if (!ok) {
            MailActions::Toast(texts::Term("Error"), "We encountered a problem while claiming rewards",
                               "_empty");
            return;
        }
        // Set before the event is raised, so that its listeners find the message already claimed.
        message->IsRewardClaimed = true;
        // The shown message's view turns its button to "collected".
        MailActions::RaiseLater(GameManagerEvents::UpdateSystemMessage);
    });
}

std::int32_t GameMail::GetMailCategoryWithMostUnreadThreads(const Game& game) {
    // Works on a copy: adding the system messages below must not change the counters kept in Game,
    // or they would grow with each call.
    std::vector<std::pair<std::int32_t, std::int64_t>> counts(game.MailsThreadUnreadCounter.begin(),
                                                              game.MailsThreadUnreadCounter.end());
    constexpr std::int32_t kSystem = static_cast<std::int32_t>(MailThread::ThreadCategoryDefinition::System);
    auto system =
        std::find_if(counts.begin(), counts.end(), [](const auto& c) { return c.first == kSystem; });
    // The server counters may hold no System entry; one is added so that unread system messages
    // still compete with the other categories.
    if (system == counts.end()) {
        counts.emplace_back(kSystem, game.m_UnreadSystemMessages);
    } else {
        system->second += game.m_UnreadSystemMessages;
    }
    std::sort(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
        // The category number decides ties because std::sort does not keep the order of equal
        // elements. If categories 2 and 5 both lead with 4 unread, 2 comes first and is returned.
        return a.second != b.second ? a.second > b.second : a.first < b.first;
    });
    // After the sort the front holds the highest count, so zero or less there means that no
    // category has unread mail.
    if (counts.empty() || counts.front().second <= 0) return 0;
    return counts.front().first;
}

}  // namespace bluegray::mail

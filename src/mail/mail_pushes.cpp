/*
 * Turns pushed mail JSON into changes of the shared Game state and raises the GameManager events
 * that announce them. The two refresh handlers overwrite counters with the pushed numbers, while
 * the two "new" handlers build model objects from the body, store or extend a thread in
 * Game::MailThreads and re-sort the list. OpenWindowView decides how far those two go: without a
 * window a message is dropped, whereas a report still counts and can still feed a stored group.
 * Within a handler, a change is made before the event that announces it.
 */
#include "mail/mail_pushes.hpp"

#include <charconv>
#include <memory>
#include <string_view>
#include <unordered_map>

#include "core/game/game_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/engine/service_locator.hpp"
#include "foundation/engine/sound_manager.hpp"
#include "mail/game_mail.hpp"
#include "mail/mail_actions.hpp"
#include "mail/model/mail_conversation.hpp"
#include "mail/model/mail_thread_group.hpp"
#include "mail/ports/mail_windows.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/ports/boosters_port.hpp"
#include "model/state/alliance_research_records.hpp"
#include "model/state/game.hpp"
#include "platform/log/log.hpp"
#include "ui/screens/screen_manager.hpp"

namespace bluegray::mail {
namespace {

void PlayTheMailSound() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayMailSound();
}

// The open mail window, when a screen of its name is loaded and the window is there.
const MailWindowView* OpenWindowView() {
    // Find may return null, and Has is asked before Get, so a missing manager, screen or window
    // all end as the same null, which callers read as "the mail is closed".
    const ScreenManager* screens = ScreenManager::Find();
    if (screens == nullptr || !screens->HasScreen(mail_screens::Mail)) return nullptr;
    if (!ServiceLocator::Has<MailWindowView>()) return nullptr;
    return ServiceLocator::Get<MailWindowView>();
}

const JsonNode* BodyMember(const JsonNode& body, std::string_view key) {
    return body.is_object() ? body.get_object().if_contains(key) : nullptr;
}

// A body that is no object, a missing key and an explicit null all give 0, so a caller can't tell
// them from a real zero.
std::int32_t BodyInt(const JsonNode& body, std::string_view key) {
    const JsonNode* value = BodyMember(body, key);
    return value != nullptr && !value->is_null() ? tolerant_json::Int(value, key) : 0;
}

// Call it after the counters are written: the second event carries m_UnreadReports as it is at
// that moment.
void RaiseBadges(Game& game) {
    GameManager::UpdateUnreadMessagesDelegates();
    GameManager::UpdateUnreadArenaReports.Invoke(game.m_UnreadReports);
}

// The alliance research that the unlock report is about ends its running progress.
void EndAllianceResearchInProgress(Game& game) {
    if (!game.AllianceResearchInProgress) return;
    // The definition is found through the type of the research now running; nothing is taken from
    // the report itself. With no research running, or no definition for its type, nothing changes
    // and no refresh is queued.
    const auto found = game.AllianceResearchDefinitions.find(game.AllianceResearchInProgress->ResearchType);
    if (found == game.AllianceResearchDefinitions.end() || !found->second) return;
    found->second->Player.EndResearchInProgress();
    // The task captures nothing and looks the controller up only when it runs, because the
    // instance may be gone by then.
    GameManager::ScheduleTask([] {
        if (GameManager* controller = GameManager::Instance())
            controller->instanceEvents.OnRefreshAllianceResearch.Invoke();
    });
}

}  // namespace

void MailPushes::OnRefreshUnreadThreads(const JsonNode& body) {
    std::unordered_map<std::int32_t, std::int32_t> counters;
    if (body.is_object()) {
        for (const auto& member : body.get_object()) {
            const std::string_view key = member.key();
            std::int32_t category = 0;
            const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), category);
            // The whole key must be a number that fits 32 bits. "12" becomes category 12; "12a"
            // stops from_chars at the "a", so end falls short of the key's end and the entry is
            // skipped. One bad key costs only its own entry, not the push.
            if (key.empty() || error != std::errc{} || end != key.data() + key.size()) {
                log::Warn("[mail] onRefreshUnreadThreads: \"{}\" is no category; skipped", key);
                continue;
            }
            counters[category] = tolerant_json::Int(&member.value(), "an unread count");
        }
    }
    // The map is built aside and swapped in whole, so a category absent from the push loses its
    // old count, and a body that is no object clears them all.
    Game::Instance().MailsThreadUnreadCounter = std::move(counters);
    GameManager::UpdateUnreadThreads.Invoke();
}

void MailPushes::OnNewMessage(const JsonNode& body) {
    if (!body.is_object()) return;
    Game& game = Game::Instance();
    // A push brings no conversation details, hence the nullptr; AllianceLabel then falls back on
    // the sender's alliance.
    auto message = std::make_shared<MailConversationMessage>(body, nullptr);
    const MailWindowView* window = OpenWindowView();
    if (window == nullptr) return;
    const auto category = message->ThreadCategory;
    const bool fromPlayer = message->Sender && message->Sender->Id == mail_json::OwnPlayerId();
    if (message->IsNewThread && !fromPlayer)
        MailActions::UpdateUnreadCounters(static_cast<std::int32_t>(category));
    // This must come before UpdateConversation, which works out the thread's read flag from its
    // messages: a thread the player has just opened would otherwise show as unread.
    if (message->IsNewThread && fromPlayer) message->MarkMessageAsRead();
    if (category != window->SelectedCategory()) return;

    const std::uint32_t threadId = message->ConversationThreadId;
    if (const auto* stored = game.MailThreads.Find(threadId)) {
        // A thread stored under this id that is no conversation fails the cast and is left alone;
        // the "conversation" entry of the body is not tried in that case.
        if (auto conversation = std::dynamic_pointer_cast<MailThreadConversation>(*stored)) {
            conversation->UpdateConversation(message);
            GameMail::SortMailThreads(game);
            PlayTheMailSound();
            GameManager::UpdateConversation.Invoke(conversation);
            GameManager::UpdateInbox.Invoke();
        }
    } else if (const JsonNode* entry = BodyMember(body, "conversation");
               entry != nullptr && entry->is_object()) {
        auto conversation = std::make_shared<MailThreadConversation>(*entry);
        // After this call Messages can't be empty, since the message was either added or found
        // there already. The front() used below for the history request relies on that.
        conversation->UpdateConversation(message);
        GameMail::AddNewMailThread(game, threadId, conversation);
        GameMail::SortMailThreads(game);
        // The older messages, from the oldest one the client holds.
        if (!message->IsNewThread)
            MailActions::ConversationThreadGetMessageHistory(threadId, message->ConversationId,
                                                             conversation->Messages.front()->Id);
        PlayTheMailSound();
        GameManager::UpdateInbox.Invoke();
    }

    // The sender is read from the raw body, and a missing or null id is not counted, so only a
    // message with a known sender other than the player raises the counter.
    if (const JsonNode* sender = BodyMember(body, "sender"); sender != nullptr && sender->is_object()) {
        const JsonNode* id = sender->get_object().if_contains("id");
        if (id != nullptr && !id->is_null() &&
            tolerant_json::Id64(id, "a sender's id") != mail_json::OwnPlayerId())
            ++game.m_UnreadConversations;
    }
    PlayTheMailSound();
    GameManager::UpdateUnreadMessagesDelegates();
}

void MailPushes::OnNewReport(const JsonNode& body) {
    Game& game = Game::Instance();
    const JsonNode* report = BodyMember(body, "report");
    // BodyMember gives nullptr for a missing key but a null node for an explicit null. Only the
    // second ends the push here; a body without "report" skips the thread work and still reaches
    // the counter at the end.
    if (report != nullptr && report->is_null()) return;
    const JsonNode* thread = report != nullptr ? BodyMember(*report, "thread") : nullptr;
    if (thread != nullptr && thread->is_null()) return;
    if (report != nullptr && report->is_object() && thread != nullptr && thread->is_object()) {
        const MailThread plain(*thread);
        MailActions::UpdateUnreadCounters(static_cast<std::int32_t>(plain.ThreadCategory));
        const JsonNode* details = BodyMember(*report, "details");
        const MailWindowView* window = OpenWindowView();
        if (window != nullptr && window->SelectedCategory() == plain.ThreadCategory) {
            // The thread node is copied because the body is const and the stored entry needs the
            // report's "details" beside the thread's own fields. The key is set in any case, to a
            // JSON null when the report has none.
            JsonObject entry = thread->get_object();
            entry["details"] = details != nullptr ? *details : JsonNode();
            GameMail::CreateNewMailThread(game, plain, entry);
            GameMail::SortMailThreads(game);
            MailActions::RaiseLater(GameManager::UpdateInbox);
        }
        // This stands outside the window check, so a stored group gets its report even while the
        // mail is closed or on another tab. SetGroupReportsList takes a list, so the single report
        // is wrapped in an array of one.
        if (const auto* stored = game.MailThreads.Find(plain.ThreadId)) {
            if (auto group = std::dynamic_pointer_cast<MailThreadGroup>(*stored)) {
                JsonArray reports;
                reports.push_back(*report);
                const JsonNode one(std::move(reports));
                group->SetGroupReportsList(&one);
                MailActions::RaiseLater(GameManager::UpdateGroupReports);
                MailActions::RaiseLater(GameManager::UpdateInbox);
            }
        }
        const JsonNode* type = BodyMember(*thread, "type");
        // The view points into the body's own string, which lives for the whole call; a missing or
        // non-text type becomes empty text and matches neither case below.
        const std::string_view typeText =
            type != nullptr && type->is_string() ? std::string_view(type->get_string()) : std::string_view();
        if (typeText == "gather" && details != nullptr) {
            if (const JsonNode* booster = BodyMember(*details, "booster");
                booster != nullptr && booster->is_object())
                Ports::Get<BoostersPort>().AddActiveBoostMonument(game, *booster);
        }
        if (typeText == "unlockedAllianceResearch") EndAllianceResearchInProgress(game);
    }
    PlayTheMailSound();
    ++game.m_UnreadReports;
    RaiseBadges(game);
}

void MailPushes::OnRefreshUnreadMessages(const JsonNode& body) {
    Game& game = Game::Instance();
    // These two counters fall to 0 when their key is missing, while the system message counter
    // below keeps its value unless a number was sent.
    game.m_UnreadConversations = BodyInt(body, "unreadConversations");
    game.m_UnreadReports = BodyInt(body, "unreadReports");
    if (const JsonNode* system = BodyMember(body, "systemMessages");
        system != nullptr && !system->is_null()) {
        game.m_UnreadSystemMessages = tolerant_json::Int(system, "systemMessages");
        GameManager::UpdateUnreadThreads.Invoke();
    }
    RaiseBadges(game);
}

}  // namespace bluegray::mail

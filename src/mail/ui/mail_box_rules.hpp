// The mail box's rules without a scene: the unread count a tab's dot shows, the rows of the flat and
// the grouped listing, the guard of loading older threads, the selection of threads, the buttons a
// conversation offers, the compose popup's send state, and the map position inside a message body.
// The mail window, its listing, its conversation view and the compose popup read these; the tests
// read them without a scene.
//
// Points of attention:
// - The flat list puts every system message above every thread, each kind in the model's order.
// - The position scanner walks the text by hand (no regular expression over a player's text): a
//   pasted position is the text between the first and the last tilde when no ")" lies between
//   them; a typed one is a "#" and what follows it up to the next space.
// - The texts typed into the compose popup are stripped of markup before they are checked and
//   sent, so that a body of tags alone counts as empty.
// Main thread only (reads Game).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "mail/model/mail_thread.hpp"

namespace bluegray {

class Game;
class MailThreadConversation;

namespace mail_box {

using Category = MailThread::ThreadCategoryDefinition;
using HeaderType = MailThreadHeader::HeaderTypeDefinition;
using Rows = std::vector<std::shared_ptr<MailThreadData>>;

// The count with group separators below `limit`; from `limit` on, limit - 1 followed by "+".
std::string FormatNumberWithLimit(std::int32_t count, std::int32_t limit);
// A tab's unread count: the category's counter (0 when absent), System adding the unread system
// messages.
std::int32_t TabUnreadCount(const Game& game, Category category);
// The category the window opens on: the one with the most unread threads, Personal when none.
Category OpeningCategory(const Game& game);

// The section of the grouped listing a report of this type belongs to.
HeaderType SectionOf(MailThreadReport::ReportType type);
// The section of a thread: its report's section, Other for a group; none for a conversation.
std::optional<HeaderType> SectionOfThread(const MailThread& thread);
// The term of a section's header.
const char* SectionTerm(HeaderType section);

// The loaded threads, newest first, after every system message.
Rows DefaultListing(const Game& game);
// The four section headers, the expanded one followed by its threads (or the hint row when it has
// none); `counted` receives the rows added under the expanded section.
Rows GroupedListing(const Game& game, HeaderType type, bool isExpanded, std::int32_t* counted = nullptr);

// Whether a drag at the bottom may ask for older threads.
bool CanLoadMore(bool inSelection, std::int32_t loadedThreads, std::int32_t oldDataCount);
inline constexpr std::int32_t kThreadsBeforeLoadingMore = 10;
inline constexpr std::int32_t kMessagesBeforeLoadingMore = 10;

// ---- selection
void SelectAllThreads(const Rows& rows, bool isSelected);
void SelectThread(const Rows& rows, std::uint32_t threadId, bool isSelected);
// ThreadId to Id of every selected thread, in list order (a repeated ThreadId keeps its first).
std::vector<std::pair<std::uint32_t, std::uint32_t>> GetAllSelectedThreads(const Rows& rows);
bool IsEveryThreadSelected(const Rows& rows);

// ---- a conversation's buttons and reply field
struct ConversationButtons {
    bool favorite = false;
    bool remove = true;
    bool block = false;
    bool unblock = false;
    bool leave = false;
    bool replyArea = false;
    bool replyEnabled = false;
    std::string replyPlaceholder;  // a term key
};
ConversationButtons ButtonsFor(const MailThreadConversation& conversation, bool senderBlocked, Category tab);
// "<tag>name" for a sender in an alliance, the name alone otherwise (plain, not escaped).
std::string SenderFullName(const MailThreadConversation& conversation);

// ---- the compose popup
struct ComposeState {
    bool hasEmptyFields = false;
    bool isRecipientBlocked = false;
    bool canSend = false;
    std::string subjectPlaceholder;  // term keys; empty: none
    std::string bodyPlaceholder;
};
ComposeState CheckCompose(std::string_view recipient, std::string_view subject, std::string_view body,
                          bool recipientBlocked);
// The text without markup tags ("<...>").
std::string StripMarkup(std::string_view text);
bool IsBlank(std::string_view text);

// ---- map positions in a message body
// The position text the body names, as the conversation row highlights it; none when it names none.
std::optional<std::string> CoordinatesText(std::string_view body);
// "#k:x:y" or "k:x:y" (tildes and a leading "#" ignored) as three whole numbers; none otherwise.
struct MapPosition {
    std::int32_t kingdom = 0;
    std::int32_t x = 0;
    std::int32_t y = 0;
};
std::optional<MapPosition> ParsePosition(std::string_view coordinates);
// Every occurrence of `coordinates` in the (escaped) body wrapped in the highlight markup.
std::string HighlightCoordinates(std::string body, std::string_view coordinates);

}  // namespace mail_box
}  // namespace bluegray

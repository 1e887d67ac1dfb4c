/*
 * Decides what the mail box shows and permits, as free functions that keep no state of their own.
 * The listing functions build rows holding the same thread objects as Game, and the selection
 * functions mark those objects, so a mark outlives the row list it was set through. The remaining
 * functions work on a conversation or on plain text: reply buttons, the compose check and map
 * positions. For a position, CoordinatesText finds a candidate in the body, ParsePosition decides
 * whether it really is three numbers, and HighlightCoordinates wraps the found text.
 */
#include "mail/ui/mail_box_rules.hpp"

#include <algorithm>
#include <charconv>
#include <set>

#include "foundation/format/number_format.hpp"
#include "mail/game_mail.hpp"
#include "mail/model/mail_conversation.hpp"
#include "mail/model/mail_thread_group.hpp"
#include "mail/model/system_message.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"

namespace bluegray::mail_box {

using ReportType = MailThreadReport::ReportType;
using ConversationTypes = MailThreadConversation::ConversationTypes;

std::string FormatNumberWithLimit(std::int32_t count, std::int32_t limit) {
    // With a limit of 100, a count of 99 shows as 99 and a count of 100 as 99+.
    if (count >= limit) return Utils::FormatNumber(limit - 1) + "+";
    return Utils::FormatNumber(count);
}

std::int32_t TabUnreadCount(const Game& game, Category category) {
    // Looked up with find because the game is const and a category without a counter has to read
    // as 0.
    const auto found = game.MailsThreadUnreadCounter.find(static_cast<std::int32_t>(category));
    std::int32_t count = found != game.MailsThreadUnreadCounter.end() ? found->second : 0;
    if (category == Category::System) count += game.m_UnreadSystemMessages;
    return count;
}

Category OpeningCategory(const Game& game) {
    const std::int32_t most = mail::GameMail::GetMailCategoryWithMostUnreadThreads(game);
    // Only 1 to 5 are cast to a category; 0, a negative number or anything from 6 up opens
    // Personal.
    if (most < 1 || most > 5) return Category::Personal;
    return static_cast<Category>(most);
}

HeaderType SectionOf(ReportType type) {
    switch (type) {
        case ReportType::RallyPlayer:
        case ReportType::Attack:
            return HeaderType::PvP;
        case ReportType::RallyFort:
        case ReportType::MonsterAttack:
            return HeaderType::PvE;
        case ReportType::Scout:
            return HeaderType::Scout;
        // A report type not named above lands in Other, so a new type is still listed before it
        // gets a section here.
        default:
            return HeaderType::Other;
    }
}

std::optional<HeaderType> SectionOfThread(const MailThread& thread) {
    if (const auto* report = dynamic_cast<const MailThreadReport*>(&thread))
        return SectionOf(report->ClientType);
    if (dynamic_cast<const MailThreadGroup*>(&thread) != nullptr) return HeaderType::Other;
    // No section means that GroupedListing leaves the thread out under every header.
    return std::nullopt;
}

const char* SectionTerm(HeaderType section) {
    switch (section) {
        case HeaderType::PvP:
            return "MessageSystemGroupPvP";
        case HeaderType::PvE:
            return "MessageSystemGroupPvE";
        case HeaderType::Scout:
            return "MessageSystemGroupScout";
        case HeaderType::Other:
            // Other leaves the switch for the shared return, which also gives a value outside the
            // enumeration a term.
            break;
    }
    return "MessageSystemGroupOther";
}

Rows DefaultListing(const Game& game) {
    Rows rows;
    // An upper bound, since null entries are skipped below.
    rows.reserve(game.MailThreadSystemMessages.size() + game.MailThreads.size());
    // System messages first: the stable order of the two kinds is kept by appending them so.
    for (const auto& [id, message] : game.MailThreadSystemMessages)
        if (message) rows.push_back(message);
    for (const auto& [id, thread] : game.MailThreads)
        if (thread) rows.push_back(thread);
    return rows;
}

Rows GroupedListing(const Game& game, HeaderType type, bool isExpanded, std::int32_t* counted) {
    Rows rows;
    std::int32_t added = 0;
    for (HeaderType section : {HeaderType::PvP, HeaderType::PvE, HeaderType::Scout, HeaderType::Other}) {
        auto header = std::make_shared<MailThreadHeader>();
        header->Title = texts::Term(SectionTerm(section));
        header->HeaderType = section;
        // With isExpanded false every header is closed, no thread is added and counted becomes 0.
        header->IsExpanded = isExpanded && section == type;
        rows.push_back(header);
        if (!header->IsExpanded) continue;
        for (const auto& [id, thread] : game.MailThreads) {
            // A thread without a section compares unequal to each section and is skipped as well.
            if (!thread || SectionOfThread(*thread) != section) continue;
            rows.push_back(thread);
            ++added;
        }
        // The total can serve as this section's own count because no other section is expanded.
        if (added == 0) {
            auto info = std::make_shared<MailThreadInfo>();
            info->Title = texts::Term("MessageSystemSwipeUp");
            rows.push_back(info);
            // The hint row counts as an added row, so counted is 1 for an expanded but empty
            // section.
            ++added;
        }
    }
    if (counted != nullptr) *counted = added;
    return rows;
}

bool CanLoadMore(bool inSelection, std::int32_t loadedThreads, std::int32_t oldDataCount) {
    // Ten loaded threads are the minimum, and a count equal to oldDataCount is turned down: 10
    // loaded against an old count of 10 gives false, 25 against 10 gives true. The test is for a
    // difference, not for growth, so a shorter list passes too.
    return !inSelection && loadedThreads >= kThreadsBeforeLoadingMore && oldDataCount != loadedThreads;
}

// Rows that are not threads fail the cast and are left alone, so a mixed listing can be passed as
// it is.
void SelectAllThreads(const Rows& rows, bool isSelected) {
    for (const auto& row : rows)
        if (auto* thread = dynamic_cast<MailThread*>(row.get())) thread->IsSelected = isSelected;
}

void SelectThread(const Rows& rows, std::uint32_t threadId, bool isSelected) {
    for (const auto& row : rows) {
        auto* thread = dynamic_cast<MailThread*>(row.get());
        // The loop goes on after a match, so rows that share a ThreadId change together.
        if (thread != nullptr && thread->ThreadId == threadId) thread->IsSelected = isSelected;
    }
}

std::vector<std::pair<std::uint32_t, std::uint32_t>> GetAllSelectedThreads(const Rows& rows) {
    std::vector<std::pair<std::uint32_t, std::uint32_t>> selected;
    std::set<std::uint32_t> seen;
    for (const auto& row : rows) {
        const auto* thread = dynamic_cast<const MailThread*>(row.get());
        // The insertion has to be the last test: an unselected row must not claim its ThreadId.
        // For ThreadId 7 unselected and then 7 selected with Id 42, the result is the pair (7,
        // 42).
        if (thread == nullptr || !thread->IsSelected || !seen.insert(thread->ThreadId).second) continue;
        selected.emplace_back(thread->ThreadId, thread->Id);
    }
    return selected;
}

// Rows other than threads do not count against the answer, and a list without threads, or an empty
// one, yields true.
bool IsEveryThreadSelected(const Rows& rows) {
    return std::all_of(rows.begin(), rows.end(), [](const auto& row) {
        const auto* thread = dynamic_cast<const MailThread*>(row.get());
        return thread == nullptr || thread->IsSelected;
    });
}

namespace {

// A conversation whose details are absent is treated as one of the default type.
ConversationTypes DetailsType(const MailThreadConversation& conversation) {
    return conversation.ConversationDetails ? conversation.ConversationDetails->Type
                                            : ConversationTypes::Default;
}

}  // namespace

// Blocking concerns only default conversations outside an alliance, and there block and unblock
// exclude each other. In an alliance, leave takes their place. The remove button keeps its default
// of true.
ConversationButtons ButtonsFor(const MailThreadConversation& conversation, bool senderBlocked, Category tab) {
    ConversationButtons buttons;
    const bool isDefault = DetailsType(conversation) == ConversationTypes::Default;
    const bool canReply = conversation.CanReplyToConversation();
    const bool alliance = conversation.IsAllianceConversation;
    buttons.favorite = tab != Category::Favorites;
    buttons.block = !alliance && isDefault && canReply && !senderBlocked;
    buttons.unblock = !alliance && isDefault && canReply && senderBlocked;
    buttons.leave = alliance && isDefault && canReply;
    buttons.replyArea = canReply;
    // A blocked sender does not disable the reply here. replyEnabled can be true while replyArea
    // is false, so the area has to be checked as well.
    if (alliance || !isDefault) {
        buttons.replyEnabled = true;
        buttons.replyPlaceholder = "SendReply";
    } else {
        buttons.replyEnabled = !senderBlocked;
        buttons.replyPlaceholder = senderBlocked ? "BlockedUserFeedbackInMail" : "SendReply";
    }
    return buttons;
}

std::string SenderFullName(const MailThreadConversation& conversation) {
    const auto sender = conversation.GetMessageSender();
    if (!sender) return {};
    // The acronym stands in angle brackets, so passing this name through StripMarkup would remove
    // it.
    if (sender->AllianceId >= 1) return "<" + sender->AllianceAcronym + ">" + sender->Name;
    return sender->Name;
}

std::string StripMarkup(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        if (text[at] == '<') {
            const std::size_t close = text.find('>', at + 1);
            // Only a bracket that is closed later starts a tag; the text "x < y" has no closing
            // one and stays whole.
            if (close != std::string_view::npos) {
                at = close + 1;
                continue;
            }
        }
        plain += text[at++];
    }
    return plain;
}

bool IsBlank(std::string_view text) {
    // Empty text counts as blank. Only space, tab, newline and carriage return are recognised, not
    // other Unicode spaces.
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
}

// Takes the texts as passed and strips nothing, so StripMarkup has to run first; otherwise a body
// made of tags alone would count as filled.
ComposeState CheckCompose(std::string_view recipient, std::string_view subject, std::string_view body,
                          bool recipientBlocked) {
    ComposeState state;
    state.hasEmptyFields = IsBlank(recipient) || IsBlank(subject) || IsBlank(body);
    state.isRecipientBlocked = recipientBlocked;
    state.canSend = !state.hasEmptyFields && !recipientBlocked;
    // The blocked notice wins over the hints for empty fields, although both flags can be true
    // together. When sending is possible, both placeholders stay empty.
    if (recipientBlocked) {
        state.subjectPlaceholder = state.bodyPlaceholder = "BlockedUserFeedbackInMail";
    } else if (state.hasEmptyFields) {
        state.subjectPlaceholder = "MessageSystemWriteSubject";
        state.bodyPlaceholder = "MessageSystemWriteBody";
    }
    return state;
}

std::optional<std::string> CoordinatesText(std::string_view body) {
    // The pair of tilde and hash marks a pasted position, and the typed form is then not tried.
    // From "go ~#1:20:30~ now" the result is "#1:20:30".
    if (body.find("~#") != std::string_view::npos) {
        // The first match of a tilde, anything but ")", then a tilde: the text between the first
        // tilde after which a tilde follows with no ")" in between, and the last such tilde.
        for (std::size_t open = body.find('~'); open != std::string_view::npos;
             open = body.find('~', open + 1)) {
            std::size_t end = std::string_view::npos;
            // A closing parenthesis ends the scan for this opening tilde, and the outer loop goes
            // on with the next one: "~a)~#1:2:3~" gives "#1:2:3".
            for (std::size_t at = open + 1; at < body.size() && body[at] != ')'; ++at)
                if (body[at] == '~') end = at;
            if (end != std::string_view::npos) return std::string(body.substr(open + 1, end - open - 1));
        }
        // A pasted mark without its closing tilde, such as "~#1:2:3", names no position.
        return std::nullopt;
    }
    const std::size_t hash = body.find('#');
    const std::size_t firstColon = body.find(':');
    // A typed position needs a hash and two different colons; equal first and last positions mean
    // there is only one. The colons may stand anywhere in the body, so the result can still be
    // text that ParsePosition turns down.
    if (hash == std::string_view::npos || firstColon == std::string_view::npos ||
        firstColon == body.rfind(':'))
        return std::nullopt;
    // Without a following space the position runs to the end of the body.
    const std::size_t space = body.find(' ', hash);
    return std::string(
        body.substr(hash, space == std::string_view::npos ? std::string_view::npos : space - hash));
}

std::optional<MapPosition> ParsePosition(std::string_view coordinates) {
    while (!coordinates.empty() && (coordinates.front() == '#' || coordinates.front() == '~'))
        coordinates.remove_prefix(1);
    while (!coordinates.empty() && coordinates.back() == '~') coordinates.remove_suffix(1);
    std::int32_t parts[3] = {};
    for (int i = 0; i < 3; ++i) {
        const std::size_t colon = coordinates.find(':');
        // The first two parts end at a colon and the third takes all that is left. For "1:20:30:4"
        // the third part is "30:4", which the whole-part check below refuses.
        const std::string_view part = i < 2 ? coordinates.substr(0, colon) : coordinates;
        if ((i < 2 && colon == std::string_view::npos) || part.empty()) return std::nullopt;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), parts[i]);
        // The number must fill its part and be zero or more; a stray letter, a leading space or a
        // value beyond 32 bits gives none.
        if (error != std::errc{} || end != part.data() + part.size() || parts[i] < 0) return std::nullopt;
        if (i < 2) coordinates.remove_prefix(colon + 1);
    }
    return MapPosition{parts[0], parts[1], parts[2]};
}

std::string HighlightCoordinates(std::string body, std::string_view coordinates) {
    // An empty search text matches at every position without moving forward, so the loop below
    // would not end.
    if (coordinates.empty()) return body;
    static constexpr std::string_view kOpen = "<color=#40E0D0><i>";
    static constexpr std::string_view kClose = "</i></color>";
    std::string out;
    std::size_t from = 0;
    // The search runs over the original body while the result grows in out, so the inserted markup
    // is not searched again.
    for (std::size_t at = body.find(coordinates); at != std::string::npos;
         at = body.find(coordinates, from)) {
        out.append(body, from, at - from);
        out.append(kOpen).append(coordinates).append(kClose);
        from = at + coordinates.size();
    }
    // Copies what follows the last match, or the whole body when there was none.
    out.append(body, from, std::string::npos);
    return out;
}

}  // namespace bluegray::mail_box

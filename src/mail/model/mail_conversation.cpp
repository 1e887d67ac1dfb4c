/*
 * Reads conversations, their messages and senders from JSON and makes the texts shown for them. A
 * conversation's details hold its type, which picks between the players' own text and a fixed
 * alliance letter in titles, subtitles and bodies. Messages are kept sorted by time with
 * LastMessage at the newest; the constructor sets this up and UpdateConversation restores it for
 * each message added later, together with the read flag and update time. Names and texts from
 * players are escaped here, so callers get finished rich text.
 */
#include "mail/model/mail_conversation.hpp"

#include <algorithm>

#include "foundation/text/rich_text.hpp"
#include "foundation/text/string_helpers.hpp"
#include "mail/model/mail_date.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"

namespace bluegray {
namespace {

using ConversationType = MailThreadConversation::ConversationTypes;

// The match is exact and case-sensitive. A missing, non-text or unknown type becomes Default, so
// the thread is treated as an ordinary conversation with its own subject and bodies.
ConversationType ConversationTypeOf(const JsonNode& node) {
    const JsonNode* value = mail_json::Member(node, "type");
    if (value == nullptr || !value->is_string()) return ConversationType::Default;
    const std::string_view text = value->get_string();
    if (text == "invite") return ConversationType::Invite;
    if (text == "accept") return ConversationType::Accept;
    if (text == "reject") return ConversationType::Reject;
    if (text == "welcome") return ConversationType::Welcome;
    return ConversationType::Default;
}

// 0 stands for "no message or no sender", so callers can compare ids without null checks.
std::uint64_t SenderId(const std::shared_ptr<MailConversationMessage>& message) {
    return message && message->Sender ? message->Sender->Id : 0;
}

// A member in a member line: its name, or "<tag>name" for a member of an alliance (escaped).
std::string MemberText(const MailConversationMessageSender& member) {
    // An alliance id below 1 means no alliance, even if an acronym was sent with it.
    if (member.AllianceId < 1) return Utils::EscapeRichText(member.Name);
    return MailAllianceLabel(member.AllianceAcronym, member.Name);
}

std::string JoinMembers(const std::vector<std::shared_ptr<MailConversationMessageSender>>& members) {
    std::string line;
    for (const auto& member : members) {
        if (!member) continue;
        // The comma depends on the text so far, not on the position, so skipped null members leave
        // no stray separator: null, Ann, Bob gives "Ann, Bob".
        if (!line.empty()) line += ", ";
        line += MemberText(*member);
    }
    return line;
}

// The label goes in as it is, so it must be escaped beforehand, as MailAllianceLabel does.
std::string WithLabel(std::string_view term, std::string_view placeholder, const std::string& label) {
    return Utils::ReplaceAll(texts::Term(term), placeholder, label);
}

}  // namespace

// Tag and name are joined first and escaped together, so the tag's own angle brackets are covered
// as well. The result must not be escaped a second time.
std::string MailAllianceLabel(const std::string& acronym, const std::string& name) {
    return Utils::EscapeRichText("<" + acronym + ">" + name);
}

// ---- details and senders

MailConversationDetails::MailConversationDetails(const JsonNode& node)
    : AllianceId(mail_json::Int(node, "allianceId")),
      AllianceName(mail_json::Text(node, "allianceName")),
      AllianceAcronym(mail_json::Text(node, "allianceAcronym")),
      Type(ConversationTypeOf(node)) {}

MailConversationMessageSender::MailConversationMessageSender(const JsonNode& node)
    : Id(mail_json::Id64(node, "id")),
      Name(mail_json::Text(node, "name")),
      AvatarId(mail_json::Int(node, "avatarId")),
      FrameId(mail_json::Int(node, "frameId")),
      AllianceAcronym(mail_json::Text(node, "allianceAcronym")),
      AllianceName(mail_json::Text(node, "allianceName")),
      AllianceId(mail_json::Int(node, "allianceId")) {
    const std::int32_t side = mail_json::Int(node, "side");
    // Only 1 and 2 are cast to the enum; with another value the member keeps its default. The type
    // needs its namespace because the member of the same name hides it here.
    if (side == 1 || side == 2) PlayerSide = static_cast<bluegray::PlayerSide>(side);
}

// ---- messages

MailConversationMessage::MailConversationMessage(const JsonNode& node,
                                                 std::shared_ptr<MailConversationDetails> details)
    : _conversationDetails(std::move(details)) {
    Id = mail_json::UInt(node, "id");
    ConversationThreadId = mail_json::UInt(node, "threadId");
    // The conversation's id sits in a nested object and differs from the thread id above: threads
    // are stored by the one, while history is requested with the other.
    if (const JsonNode* conversation = mail_json::Member(node, "conversation");
        conversation && conversation->is_object())
        ConversationId = mail_json::UInt(*conversation, "id");
    // An unreadable category leaves the member's default in place.
    if (const auto category = ThreadCategoryFrom(mail_json::Member(node, "threadType")))
        ThreadCategory = *category;
    IsRead = mail_json::Bool(node, "read");
    IsNewThread = mail_json::Bool(node, "isNew");
    const JsonNode* timestamp = mail_json::Member(node, "timestamp");
    // A missing or unreadable time becomes the clock's zero point, so the message sorts ahead of
    // those with later times instead of passing for the newest.
    Timestamp = mail_date::Read(timestamp).value_or(Clock::TimePoint{});
    TimestampString = mail_date::DisplayText(timestamp);
    Body = mail_json::Text(node, "body");
    if (const JsonNode* sender = mail_json::Member(node, "sender"); sender && sender->is_object())
        Sender = std::make_shared<MailConversationMessageSender>(*sender);
}

// Unlike MailAllianceLabel this puts a space after the tag: "<ABC> Ann" here, "<ABC>Ann" there,
// both before escaping.
std::string MailConversationMessage::GetTitle() const {
    if (!Sender) return {};
    if (Sender->AllianceId > 0)
        return Utils::EscapeRichText("<" + Sender->AllianceAcronym + "> " + Sender->Name);
    return Utils::EscapeRichText(Sender->Name);
}

// The conversation's details win over the sender's alliance, and the constructor below passes them
// only for invite, accept and reject. With neither at hand the label is an empty tag, "<>", still
// escaped.
std::string MailConversationMessage::AllianceLabel() const {
    if (_conversationDetails)
        return MailAllianceLabel(_conversationDetails->AllianceAcronym, _conversationDetails->AllianceName);
    if (Sender) return MailAllianceLabel(Sender->AllianceAcronym, Sender->AllianceName);
    return MailAllianceLabel({}, {});
}

// Only a Default message shows its own Body; the other types ignore it and fill a translated text.
// MessageType is not read from the message's JSON but set by the conversation.
std::string MailConversationMessage::GetMessageBody() const {
    switch (MessageType) {
        case ConversationType::Default:
            return Utils::EscapeRichText(Body);
        case ConversationType::Invite: {
            const std::string name = Sender ? Utils::EscapeRichText(Sender->Name) : std::string();
            const std::string text =
                Utils::ReplaceAll(texts::Term("AllianceInvitationMessajeText"), "{PLAYER_NAME}", name);
            return Utils::ReplaceAll(text, "{ALLIANCE_NAME}", AllianceLabel());
        }
        case ConversationType::Accept:
            return WithLabel("AllianceApplicationAcceptedMessageText", "{ALLIANCE_NAME}", AllianceLabel());
        case ConversationType::Reject:
            return WithLabel("AllianceApplicationRejectedMessageText", "{ALLIANCE_NAME}", AllianceLabel());
        case ConversationType::Welcome:
            // The term holds a backslash followed by the letter n as two characters; they are
            // turned into a real line break.
            return Utils::ReplaceAll(texts::Term("AllianceJoinMessageBody"), "\\n", "\n");
    }
    return {};
}

// ---- the conversation

MailThreadConversation::MailThreadConversation(const JsonNode& entry)
    : MailThread(entry), ConversationDetails(std::make_shared<MailConversationDetails>()) {
    Subject = mail_json::Text(entry, "subject");
    AllianceId = mail_json::Int(entry, "allianceId");
    MessagesCount = mail_json::Int(entry, "count");
    // The initializer list has already put empty details in place, so ConversationDetails is not
    // null when the entry has none, and the methods below use it without a check. It must be read
    // before the messages, which depend on its type.
    if (const JsonNode* details = mail_json::Member(entry, "details"); details && details->is_object())
        ConversationDetails = std::make_shared<MailConversationDetails>(*details);
    if (const JsonNode* messages = mail_json::Member(entry, "messages"); messages && messages->is_array()) {
        const bool alliance = ConversationDetails->Type == ConversationType::Invite ||
                              ConversationDetails->Type == ConversationType::Accept ||
                              ConversationDetails->Type == ConversationType::Reject;
        for (const JsonNode& element : messages->get_array()) {
            if (!element.is_object()) continue;
            // The messages share the conversation's own details object; no copy is made for each.
            Messages.push_back(
                std::make_shared<MailConversationMessage>(element, alliance ? ConversationDetails : nullptr));
        }
        OrderMessages();
    }
    if (const JsonNode* members = mail_json::Member(entry, "members"); members && members->is_array()) {
        for (const JsonNode& element : members->get_array()) {
            if (element.is_object())
                Members.push_back(std::make_shared<MailConversationMessageSender>(element));
        }
    }
    // This follows the entry's own "allianceId", not the one in the details, so an invitation from
    // an alliance doesn't become an alliance conversation through its details alone.
    IsAllianceConversation = AllianceId > 0;
    // Each loaded message takes the conversation's type, by which GetMessageBody picks its text.
    for (const auto& message : Messages) message->MessageType = ConversationDetails->Type;
}

void MailThreadConversation::OrderMessages() {
    // The sort is stable, so messages of equal time keep their order of arrival. With times 10 and
    // 20 held, a new message at 20 goes last and becomes LastMessage, while one at 15 lands in the
    // middle and LastMessage stays. The comparison dereferences both pointers, so Messages must
    // hold no null.
    std::stable_sort(Messages.begin(), Messages.end(),
                     [](const auto& a, const auto& b) { return a->Timestamp < b->Timestamp; });
    LastMessage = Messages.empty() ? nullptr : Messages.back();
}

void MailThreadConversation::UpdateConversation(const std::shared_ptr<MailConversationMessage>& message) {
    // A null message or the very same object changes nothing, not even the read flag or update
    // time.
    if (!message || std::find(Messages.begin(), Messages.end(), message) != Messages.end()) return;
    // A message the conversation holds under its id already (a history that overlaps the loaded
    // messages, a push of one it has) is not shown twice; messages without an id are all kept.
    if (message->Id != 0 && std::any_of(Messages.begin(), Messages.end(),
                                        [&message](const auto& held) { return held->Id == message->Id; }))
        return;
    Messages.push_back(message);
    // Sorting comes first because the lines below read LastMessage, which is not null now that a
    // message was just added.
    OrderMessages();
    CheckConversationIfRead();
    // Only an empty member list is filled, so there is someone to name in the subtitle; senders
    // are not added to an existing list.
    if (Members.empty() && LastMessage->Sender) Members.push_back(LastMessage->Sender);
    if (ThreadId == 0) ThreadId = message->ConversationThreadId;
    // The time comes from the newest message, not from the one just added: loading an old message
    // at 5 into a conversation with 10 and 20 leaves it at 20.
    UpdatedAt = LastMessage->Timestamp;
    UpdatedAtString = LastMessage->TimestampString;
}

void MailThreadConversation::CheckConversationIfRead() {
    // One unread message makes the whole conversation unread; with no messages at all the result
    // is true.
    IsRead = std::all_of(Messages.begin(), Messages.end(), [](const auto& m) { return m->IsRead; });
}

// Only ordinary conversations can be answered, and a single message from sender 1 or 2 anywhere in
// them rules it out. Messages without a sender count as id 0 and don't block a reply.
bool MailThreadConversation::CanReplyToConversation() const {
    if (ConversationDetails->Type != ConversationType::Default) return false;
    return std::none_of(Messages.begin(), Messages.end(), [](const auto& m) {
        const std::uint64_t id = SenderId(m);
        return id == 1 || id == 2;
    });
}

// Gives the first member who is not the player: ids own, 7, 9 yield 7. The result is null when
// there is nobody else, so callers must check it.
std::shared_ptr<MailConversationMessageSender> MailThreadConversation::GetMessageSender() const {
    const std::uint64_t own = mail_json::OwnPlayerId();
    for (const auto& member : Members) {
        if (member && member->Id != own) return member;
    }
    return nullptr;
}

// Counts among the messages held here, which may be fewer than MessagesCount, the number the entry
// states.
std::int32_t MailThreadConversation::GetUnreadMessagesCount() const {
    return static_cast<std::int32_t>(
        std::count_if(Messages.begin(), Messages.end(), [](const auto& m) { return !m->IsRead; }));
}

std::string MailThreadConversation::GetTitle() const {
    const MailConversationDetails& details = *ConversationDetails;
    const std::string label = MailAllianceLabel(details.AllianceAcronym, details.AllianceName);
    switch (details.Type) {
        case ConversationType::Default:
            // The first letter is raised on the raw subject, before escaping.
            return Utils::EscapeRichText(StringExtensions::FirstCharToUpper(Subject));
        case ConversationType::Invite:
            return WithLabel("AllianceInvitationMessajeSubject", "{ALLIANCE_NAME}", label);
        case ConversationType::Accept:
            return WithLabel("AllianceApplicationAcceptedMessageSubject", "{ALLIANCE_NAME}", label);
        case ConversationType::Reject:
            return WithLabel("AllianceApplicationRejectedMessageSubject", "{ALLIANCE_NAME}", label);
        case ConversationType::Welcome:
            // This term marks the alliance's place with "%s", unlike the three above; it is
            // replaced as plain text, not formatted.
            return WithLabel("AllianceJoinMessageSubject", "%s", label);
    }
    return {};
}

std::string MailThreadConversation::GetSubtitle() const {
    switch (ConversationDetails->Type) {
        case ConversationType::Invite:
        case ConversationType::Accept:
        case ConversationType::Reject:
        case ConversationType::Welcome:
            // The alliance letters name just their last sender, without a tag, and give an empty
            // line when there is none.
            return LastMessage && LastMessage->Sender ? Utils::EscapeRichText(LastMessage->Sender->Name)
                                                      : std::string();
        case ConversationType::Default:
            break;
        default:
            return {};
    }
    if (!LastMessage) return {};
    // An alliance conversation shows who wrote last, followed by the alliance suffix, and doesn't
    // list members. Without a known sender only the suffix remains.
    if (IsAllianceConversation) {
        const std::string alliance = " - " + texts::Term("Alliance");
        if (!LastMessage->Sender) return alliance;
        const MailConversationMessageSender& sender = *LastMessage->Sender;
        return (sender.AllianceId < 1 ? Utils::EscapeRichText(sender.Name)
                                      : MailAllianceLabel(sender.AllianceAcronym, sender.Name)) +
               alliance;
    }
    if (Members.empty()) return {};
    // The last message's sender first, the others in their order.
    const std::uint64_t last = SenderId(LastMessage);
    // Two passes keep the members' order within each part: with members 4, 7, 9 and a last message
    // from 7 the line reads 7, 4, 9. If the last message has no sender, the id is 0 and members
    // with real ids simply keep their order.
    std::vector<std::shared_ptr<MailConversationMessageSender>> ordered;
    for (const auto& member : Members) {
        if (member && member->Id == last) ordered.push_back(member);
    }
    for (const auto& member : Members) {
        if (member && member->Id != last) ordered.push_back(member);
    }
    return JoinMembers(ordered);
}

// An alliance conversation gets the bare heading in place of names. Otherwise the members are
// listed in stored order, and the player is not left out if among them.
std::string MailThreadConversation::GetMembersListString() const {
    if (IsAllianceConversation) return texts::Term("Members");
    return texts::Term("Members") + ": " + JoinMembers(Members);
}

}  // namespace bluegray

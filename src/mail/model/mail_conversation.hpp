// Conversations between players or from the alliance: the conversation thread with its messages
// (kept oldest first) and members, one message, its sender, and what an alliance conversation is
// about (an invitation, an accepted or rejected application, a welcome).
//
// Points of attention:
// - Messages are ordered by time, oldest first, with a stable order: equal times keep the order
//   they arrived in. A later message is added unless that very object is held already; messages
//   are not compared by id.
// - A message without "sender" has no sender: it counts as sender id 0 and gives empty names.
// - Sender ids 1 and 2 are the game's own senders: a conversation holding one cannot be answered.
// - The texts are rich text: names, tags, subjects and bodies from the server are escaped, the
//   alliance label "<tag>name" included, so that no relayed text opens a tag.
// Main thread only (the texts read the current language and the player's own id).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/text/player_side.hpp"
#include "mail/model/mail_thread.hpp"
#include "platform/clock/clock.hpp"
#include "platform/json/json.hpp"

namespace bluegray {

class MailConversationDetails;
class MailConversationMessage;
class MailConversationMessageSender;

class MailThreadConversation : public MailThread {
  public:
    enum class ConversationTypes : std::int32_t {
        Default = 0,
        Invite = 1,
        Accept = 2,
        Reject = 3,
        Welcome = 4
    };

    explicit MailThreadConversation(const JsonNode& entry);

    std::string GetTitle() const override;
    std::string GetSubtitle() const override;

    // Adds a message that arrived later (a push or fetched history).
    void UpdateConversation(const std::shared_ptr<MailConversationMessage>& message);
    void CheckConversationIfRead();
    bool CanReplyToConversation() const;
    // The first member who is not the player: the other party; none when there is no such member.
    std::shared_ptr<MailConversationMessageSender> GetMessageSender() const;
    std::int32_t GetUnreadMessagesCount() const;
    std::string GetMembersListString() const;

    std::string Subject;
    std::int32_t AllianceId = 0;
    std::int32_t MessagesCount = 0;  // what the server holds; not counted up
    bool IsAllianceConversation = false;
    std::shared_ptr<MailConversationDetails> ConversationDetails;
    std::vector<std::shared_ptr<MailConversationMessage>> Messages;
    std::vector<std::shared_ptr<MailConversationMessageSender>> Members;
    std::shared_ptr<MailConversationMessage> LastMessage;

  private:
    void OrderMessages();
};

// What an alliance conversation is about.
class MailConversationDetails {
  public:
    MailConversationDetails() = default;
    explicit MailConversationDetails(const JsonNode& node);

    std::int32_t AllianceId = 0;
    std::string AllianceName;
    std::string AllianceAcronym;
    MailThreadConversation::ConversationTypes Type = MailThreadConversation::ConversationTypes::Default;
};

// A sender or member of a conversation.
class MailConversationMessageSender {
  public:
    explicit MailConversationMessageSender(const JsonNode& node);

    std::uint64_t Id = 0;
    std::string Name;
    std::int32_t AvatarId = 0;
    std::int32_t FrameId = 0;
    std::string AllianceAcronym;
    std::string AllianceName;
    std::int32_t AllianceId = 0;  // 0 or less: no alliance
    bluegray::PlayerSide PlayerSide = bluegray::PlayerSide::None;
};

class MailConversationMessage {
  public:
    // `details`: the conversation's, for the messages of an invitation or an application's answer.
    MailConversationMessage(const JsonNode& node, std::shared_ptr<MailConversationDetails> details);

    // The sender's name, with "<tag> " before it when the sender is in an alliance (escaped).
    std::string GetTitle() const;
    // The text of the message by its type (escaped where it comes from the server).
    std::string GetMessageBody() const;
    void MarkMessageAsRead() { IsRead = true; }

    std::uint32_t Id = 0;
    std::uint32_t ConversationThreadId = 0;
    std::uint32_t ConversationId = 0;
    MailThread::ThreadCategoryDefinition ThreadCategory = MailThread::ThreadCategoryDefinition::Personal;
    bool IsRead = false;
    bool IsNewThread = false;
    Clock::TimePoint Timestamp{};
    std::string TimestampString;
    std::string Body;
    std::shared_ptr<MailConversationMessageSender> Sender;
    MailThreadConversation::ConversationTypes MessageType =
        MailThreadConversation::ConversationTypes::Default;

  private:
    std::string AllianceLabel() const;
    std::shared_ptr<MailConversationDetails> _conversationDetails;
};

// "<" + tag + ">" + name, escaped for rich text as a whole.
std::string MailAllianceLabel(const std::string& acronym, const std::string& name);

}  // namespace bluegray

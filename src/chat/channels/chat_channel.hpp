// One chat room the client can join: the alliance's, the kingdom's or the chosen language's. A
// channel works out its room id, queues its join with the chat manager, keeps the room's history
// (oldest first, at most the manager's cap), counts what arrives while it is not the one shown,
// sends the player's texts and leaves. Main thread only.
//
// Points of attention:
// - Connect while Connecting or Connected does nothing and answers true; the room id is worked out
//   anew on every other Connect.
// - Every join carries the channel's generation. Disconnect and a join that timed out move the
//   generation on, so a reply that arrives later is dropped instead of joining a room the channel
//   left (the channel stays NotJoined, or ConnectError).
// - Messages of another room id (exact comparison) are ignored; the history holds at most the cap
//   after each arrival: the listeners of OnNewChatMessageEv see the message that makes it one too
//   many before the oldest goes.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "chat/model/chat_message.hpp"
#include "platform/reactive/event.hpp"
#include "platform/reactive/reactive_property.hpp"

namespace bluegray::chat {

class ChatManager;

using ChatMessagePtr = std::shared_ptr<ChatMessage>;
using ChatHistory = std::vector<ChatMessagePtr>;

class ChatChannel : public std::enable_shared_from_this<ChatChannel> {
  public:
    enum class Type : std::int32_t { Alliance = 0, Kingdom = 1, Language = 2 };
    enum class Status : std::int32_t { NotJoined = 0, Connecting = 1, Connected = 2, ConnectError = 3 };

    ChatChannel(Type type, ChatManager& manager) : type(type), manager_(manager) {}
    virtual ~ChatChannel() = default;
    ChatChannel(const ChatChannel&) = delete;
    ChatChannel& operator=(const ChatChannel&) = delete;

    // The kind that a registration of `type` makes; none for an unknown type.
    static std::shared_ptr<ChatChannel> Make(Type type, ChatManager& manager);

    virtual bool Connect();
    virtual void SetGameChannelId();
    // The history, or a placeholder list when there is nothing to show and `addTemplate` is true.
    virtual ChatHistory GetHistory(bool addTemplate) const;
    virtual std::string GetChannelLocalizedName() const { return {}; }

    void Disconnect(bool leaveChannel);
    void SetAsActive(bool active);
    void JoinGameChannel();
    void OnChannelJoinResponse(bool success, std::optional<ChatHistory> history);
    // A join that got no reply in time: ConnectError, and its reply is dropped if it comes.
    void OnJoinTimedOut();
    void OnChatMessage(const ChatMessagePtr& msg);
    void SetChatMessage(const std::string& chatText);
    void LeaveGameChannel();

    const std::string& GetChannelId() const { return gameChannelId_; }
    Status ChannelStatus() const { return channelStatus_; }
    bool IsActiveScreen = false;

    Event<const ChatMessagePtr&> OnNewChatMessageEv;
    Event<> OnChannelJoinedEv;
    std::vector<std::function<void()>> OnChannelJoinedAction;
    const Type type;
    std::string baseChannelId;
    bool leaveChannelOnInactive = false;
    ReactiveProperty<std::int32_t> UnreadMessagesCount{0};

  protected:
    // The placeholder row: the adviser of the player's side saying the term's text.
    static ChatHistory Placeholder(const char* term);
    void SetStatus(Status status) { channelStatus_ = status; }
    std::string gameChannelId_;
    ChatManager& manager_;

  private:
    Status channelStatus_ = Status::NotJoined;
    std::deque<ChatMessagePtr> chatHistory_;
    std::uint64_t generation_ = 0;
};

class AllianceChat final : public ChatChannel {
  public:
    explicit AllianceChat(ChatManager& manager) : ChatChannel(Type::Alliance, manager) {}
    bool Connect() override;
    void SetGameChannelId() override;
    ChatHistory GetHistory(bool addTemplate) const override;
    std::string GetChannelLocalizedName() const override;
};

class KingdomChat final : public ChatChannel {
  public:
    explicit KingdomChat(ChatManager& manager) : ChatChannel(Type::Kingdom, manager) {}
    std::string GetChannelLocalizedName() const override;
};

class LanguageChat final : public ChatChannel {
  public:
    explicit LanguageChat(ChatManager& manager) : ChatChannel(Type::Language, manager) {}
    void SetGameChannelId() override;
    std::string GetChannelLocalizedName() const override;
};

}  // namespace bluegray::chat

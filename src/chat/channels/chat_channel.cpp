/*
 * Carries a channel from request to running room: Connect clears the history, settles the room id
 * and queues the channel, the manager later calls JoinGameChannel, and the reply or a timeout
 * settles the status. That status then decides whether arriving messages are kept, texts are sent
 * and a leave request goes out. The subclasses vary the room id and the display name, and the
 * alliance kind also refuses to connect a player who has no alliance.
 */
#include "chat/channels/chat_channel.hpp"

#include <string_view>
#include <utility>

#include "chat/manager/chat_manager.hpp"
#include "chat/model/chat_language.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"

namespace bluegray::chat {
namespace {

const User* Player() {
    return Game::Instance().m_User.get();
}

bool PlayerIsInAlliance() {
    const User* user = Player();
    return user != nullptr && user->IsInAlliance();
}

}  // namespace

std::shared_ptr<ChatChannel> ChatChannel::Make(Type type, ChatManager& manager) {
    switch (type) {
        case Type::Alliance:
            return std::make_shared<AllianceChat>(manager);
        case Type::Kingdom:
            return std::make_shared<KingdomChat>(manager);
        case Type::Language:
            return std::make_shared<LanguageChat>(manager);
    }
    return nullptr;
}

ChatHistory ChatChannel::Placeholder(const char* term) {
    const User* user = Player();
    // Without a user the northern adviser speaks.
    const bool south = user != nullptr && user->PlayerSide == PlayerSide::South;
    const std::string adviser = texts::Term(south ? "SouthSideAdviserName" : "NorthSideAdviserName");
    return {std::make_shared<ChatMessage>(adviser, texts::Term(term), "0")};
}

bool ChatChannel::Connect() {
    // True means the join was accepted or is already under way, not that the room is joined.
    if (channelStatus_ == Status::Connecting || channelStatus_ == Status::Connected) return true;
    chatHistory_.clear();
    // The manager's queue treats any status but Connecting as a finished join, so this must be set
    // before the channel's turn comes.
    channelStatus_ = Status::Connecting;
    SetGameChannelId();
    manager_.ScheduleForJoin(*this);
    // A copy: an action may add or remove actions.
    const auto actions = OnChannelJoinedAction;
    for (const auto& action : actions) {
        if (action) action();
    }
    return true;
}

void ChatChannel::SetGameChannelId() {
    gameChannelId_ = baseChannelId;
}

ChatHistory ChatChannel::GetHistory(bool addTemplate) const {
    // While the join is still pending an empty history stays empty, since the placeholder waits
    // for Connected.
    if (channelStatus_ == Status::Connected && chatHistory_.empty() && addTemplate)
        return Placeholder("ChatDefaultMessage");
    return ChatHistory(chatHistory_.begin(), chatHistory_.end());
}

void ChatChannel::Disconnect(bool leaveChannel) {
    // This runs before the status is reset, as only a joined room has something to leave.
    if (channelStatus_ == Status::Connected && leaveChannel) LeaveGameChannel();
    ++generation_;
    chatHistory_.clear();
    channelStatus_ = Status::NotJoined;
    UnreadMessagesCount.SetValue(0);
}

void ChatChannel::SetAsActive(bool active) {
    IsActiveScreen = active;
    if (active) {
        Connect();
        UnreadMessagesCount.SetValue(0);
    } else if (leaveChannelOnInactive) {
        Disconnect(true);
    }
}

void ChatChannel::JoinGameChannel() {
    // With generation_ at 4 this join carries 5. A Disconnect before the reply makes it 6, so the
    // reply no longer matches and is dropped. The weak pointer lets the channel die while its
    // request is pending.
    const std::uint64_t generation = ++generation_;
    std::weak_ptr<ChatChannel> self = weak_from_this();
    manager_.JoinChannel(gameChannelId_,
                         [self, generation](bool success, std::optional<ChatHistory> history) {
                             const auto channel = self.lock();
                             if (channel == nullptr || channel->generation_ != generation) return;
                             channel->OnChannelJoinResponse(success, std::move(history));
                         });
}

void ChatChannel::OnChannelJoinResponse(bool success, std::optional<ChatHistory> history) {
    channelStatus_ = success ? Status::Connected : Status::ConnectError;
    if (!success) return;
    // The reply replaces the history, and a success without one leaves it empty.
    chatHistory_.clear();
    if (history) chatHistory_.assign(history->begin(), history->end());
}

void ChatChannel::OnJoinTimedOut() {
    if (channelStatus_ != Status::Connecting) return;
    ++generation_;
    channelStatus_ = Status::ConnectError;
}

void ChatChannel::OnChatMessage(const ChatMessagePtr& msg) {
    if (msg == nullptr || channelStatus_ != Status::Connected || msg->Channel != gameChannelId_) return;
    // The count rises before the listeners run, so they already see the new value.
    if (!IsActiveScreen) UnreadMessagesCount.SetValue(UnreadMessagesCount.Value() + 1);
    chatHistory_.push_back(msg);
    OnNewChatMessageEv.Invoke(msg);
    // With a cap of 80, the 81st message is appended and announced, then the oldest goes and 80
    // remain.
    if (static_cast<std::int64_t>(chatHistory_.size()) > manager_.maxMessagesInHistory)
        chatHistory_.pop_front();
}

void ChatChannel::SetChatMessage(const std::string& chatText) {
    if (channelStatus_ != Status::Connected) return;
    manager_.SendMessage(gameChannelId_, chatText);
}

void ChatChannel::LeaveGameChannel() {
    manager_.LeaveChannel(gameChannelId_);
}

bool AllianceChat::Connect() {
    // The ConnectError set here is what GetHistory looks for, and false lets the manager try the
    // next kind in its join order.
    if (!PlayerIsInAlliance()) {
        SetStatus(Status::ConnectError);
        return false;
    }
    return ChatChannel::Connect();
}

void AllianceChat::SetGameChannelId() {
    const User* user = Player();
    // A base id "alliance" and an AllianceId of 42 give "alliance_42", so each alliance has its
    // own room.
    gameChannelId_ = baseChannelId + "_" + std::to_string(user != nullptr ? user->AllianceId : 0);
}

ChatHistory AllianceChat::GetHistory(bool addTemplate) const {
    // A member whose join failed gets the plain history instead, because joining an alliance would
    // not help.
    if (ChannelStatus() == Status::ConnectError && !PlayerIsInAlliance() && addTemplate)
        return Placeholder("JoinAlliance");
    return ChatChannel::GetHistory(addTemplate);
}

std::string AllianceChat::GetChannelLocalizedName() const {
    return texts::Term("AllianceUppercase");
}

std::string KingdomChat::GetChannelLocalizedName() const {
    return texts::Term("KingdomUppercase");
}

void LanguageChat::SetGameChannelId() {
    // The selected language alone names the room; baseChannelId plays no part.
    gameChannelId_ = SelectedLanguageChat();
}

std::string LanguageChat::GetChannelLocalizedName() const {
    return texts::Term(ActiveLanguageChat());
}

}  // namespace bluegray::chat

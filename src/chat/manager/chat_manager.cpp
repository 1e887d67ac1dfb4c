/*
 * Drives the channels from one place: Awake gives each registration its channel, Update advances
 * the join queue, and pushed messages are parsed once and offered to every channel. Channels call
 * back into the manager to queue themselves and to send their join, leave and text requests, which
 * go out through ChatRequests. The registrations own the channels, while the queue and the active
 * channel are plain pointers into them.
 */
#include "chat/manager/chat_manager.hpp"

#include <algorithm>
#include <exception>
#include <utility>

#include "chat/manager/chat_requests.hpp"
#include "core/game/game_manager_events.hpp"
#include "core/game/game_manager_records.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"

namespace bluegray::chat {
namespace {

ChatManager* current = nullptr;

}  // namespace

std::vector<ChatManager::ActiveChannel> ChatManager::DefaultRegistrations() {
    return {
        {ChatChannel::Type::Alliance, "alliance", false, nullptr},
        {ChatChannel::Type::Kingdom, "kingdom", false, nullptr},
        {ChatChannel::Type::Language, "language", false, nullptr},
    };
}

std::vector<ChatChannel::Type> ChatManager::DefaultJoinOrder() {
    return {ChatChannel::Type::Alliance, ChatChannel::Type::Language};
}

ChatManager* ChatManager::Current() {
    return current;
}

ChatManager& ChatManager::Ensure() {
    // This relies on AddComponent running Awake before it returns, since Awake is what sets the
    // pointer used below.
    if (current == nullptr) SceneObject::Create("ChatManager")->AddComponent<ChatManager>();
    return *current;
}

void ChatManager::Awake() {
    current = this;
    for (ActiveChannel& registration : registeredChannels) {
        // A registration that already brings a channel keeps it.
        if (registration.channel == nullptr)
            registration.channel = ChatChannel::Make(registration.type, *this);
        // Make answers null for an unknown type; the registration then stays without a channel,
        // which is why the loops below check for null.
        if (registration.channel == nullptr) continue;
        registration.channel->baseChannelId = registration.channelId;
        registration.channel->leaveChannelOnInactive = registration.leaveChannelOnInactive;
    }
    pushed_ = GameManagerEvents::UpdateChatMessage.Subscribe(
        [this](const std::shared_ptr<bluegray::ChatMessage>& message) {
            if (message != nullptr) OnPushedMessage(message->Data);
        });
}

void ChatManager::OnDestroy() {
    pushed_ = Subscription();
    // A manager that has since taken over as the current one is not cleared by the end of an older
    // one.
    if (current == this) current = nullptr;
}

void ChatManager::Update() {
    StepJoinQueue();
}

void ChatManager::StepJoinQueue() {
    if (joinChannelQueue_.empty()) return;
    if (currentJoiningChannel_ == nullptr) {
        // The channel stays at the front while its join is in flight, so ScheduleForJoin still
        // finds it and does not queue it twice.
        currentJoiningChannel_ = joinChannelQueue_.front();
        joinWaited_ = 0;
        currentJoiningChannel_->JoinGameChannel();
        return;
    }
    // Any other status ends the wait, including the NotJoined left by a Disconnect in the
    // meantime.
    if (currentJoiningChannel_->ChannelStatus() == ChatChannel::Status::Connecting) {
        const Engine* engine = Engine::TryCurrent();
        // Unscaled time keeps the limit independent of the game's speed. Frames of 0.5 s reach the
        // 10 s limit on the 20th check; without an engine the wait does not grow.
        joinWaited_ += engine != nullptr ? engine->UnscaledDeltaTime() : 0.0;
        if (joinWaited_ < kJoinTimeoutSeconds) return;
        log::Warn("[chat] the join of \"{}\" got no reply in {} s", currentJoiningChannel_->GetChannelId(),
                  kJoinTimeoutSeconds);
        // The status is now ConnectError, and the code falls through to free the queue for the
        // next channel.
        currentJoiningChannel_->OnJoinTimedOut();
    }
    currentJoiningChannel_ = nullptr;
    joinChannelQueue_.pop_front();
}

ChatChannel* ChatManager::GetChatChannel(ChatChannel::Type type) const {
    for (const ActiveChannel& registration : registeredChannels) {
        if (registration.type == type) return registration.channel.get();
    }
    return nullptr;
}

ChatChannel::Type ChatManager::CurrentActiveChatChannel() const {
    // Language is also the answer when no channel is active, so it does not prove that the
    // language room is shown.
    return currentActiveChannel_ != nullptr ? currentActiveChannel_->type : ChatChannel::Type::Language;
}

void ChatManager::SetCurrentActiveChatChannel(ChatChannel::Type type) {
    if (currentActiveChannel_ != nullptr && currentActiveChannel_->type == type) return;
    currentActiveChannel_ = GetChatChannel(type);
    // Every channel is told, so the one shown before starts counting unread messages again while
    // the new one connects and resets its count.
    for (const ActiveChannel& registration : registeredChannels) {
        if (registration.channel != nullptr) registration.channel->SetAsActive(registration.type == type);
    }
}

void ChatManager::ScheduleForJoin(ChatChannel& channel) {
    if (std::find(joinChannelQueue_.begin(), joinChannelQueue_.end(), &channel) == joinChannelQueue_.end())
        joinChannelQueue_.push_back(&channel);
}

void ChatManager::ClearJoinQueue() {
    joinChannelQueue_.clear();
    currentJoiningChannel_ = nullptr;
}

// Takes the first kind whose Connect answers true. In the default order a player without an
// alliance is refused by Alliance and gets Language. Acceptance only means queued: a join that
// fails later does not move on to the next kind. If every kind refuses, the active channel stays
// as it was.
void ChatManager::TryJoinPriorityChannel() {
    ClearJoinQueue();
    for (ChatChannel::Type type : joinChannelsOnConnectToServer) {
        ChatChannel* channel = GetChatChannel(type);
        if (channel != nullptr && channel->Connect()) {
            currentActiveChannel_ = channel;
            return;
        }
    }
}

bool ChatManager::Connect(ChatChannel::Type type, bool forceReconnect) {
    ChatChannel* channel = GetChatChannel(type);
    if (channel == nullptr) return false;
    // Disconnecting first is what makes the reconnect real, because Connect does nothing on a
    // joined channel. It also sends the leave request with the old room id, before Connect works
    // out the new one.
    if (forceReconnect) Disconnect(type, true);
    return channel->Connect();
}

void ChatManager::Disconnect(ChatChannel::Type type, bool callGameServer) {
    if (ChatChannel* channel = GetChatChannel(type)) channel->Disconnect(callGameServer);
}

void ChatManager::OnDisconnectedFromGameServer() {
    ClearJoinQueue();
    for (const ActiveChannel& registration : registeredChannels) {
        // False sends no leave requests, as the connection they would use is gone.
        if (registration.channel != nullptr) registration.channel->Disconnect(false);
    }
}

void ChatManager::SendChatMessage(const std::string& chatText) {
    if (currentActiveChannel_ != nullptr) currentActiveChannel_->SetChatMessage(chatText);
}

void ChatManager::JoinChannel(const std::string& channelId, JoinCompletion onCompletion) {
    ChatRequests::JoinChannel(channelId, std::move(onCompletion));
}

void ChatManager::LeaveChannel(const std::string& channelId) {
    ChatRequests::LeaveChannel(channelId);
}

void ChatManager::SendMessage(const std::string& channelId, const std::string& body) {
    ChatRequests::SendChatMessage(channelId, body);
}

void ChatManager::OnPushedMessage(const JsonNode& data) {
    ChatMessagePtr message;
    try {
        // All channels share this one object, and each keeps it only if the message's room id is
        // its own.
        message = std::make_shared<ChatMessage>(data);
    } catch (const std::exception& e) {
        log::Error("[chat] a pushed message could not be read and is lost: {}", e.what());
        return;
    }
    // A copy of the channel list: a listener may change the registrations' channels.
    std::vector<std::shared_ptr<ChatChannel>> channels;
    for (const ActiveChannel& registration : registeredChannels) {
        if (registration.channel != nullptr) channels.push_back(registration.channel);
    }
    for (const auto& channel : channels) channel->OnChatMessage(message);
}

}  // namespace bluegray::chat

// The chat manager: the one component that owns the chat channels (one per registered kind), joins
// the first acceptable one after login, runs the join queue (at most one join in flight, advanced
// every frame), tracks the active channel and hands the player's texts to it. It reads every pushed
// chat message once and hands it to the joined channels. Main thread only.
//
// Points of attention:
// - The queue starts a join on one frame and only looks at its outcome on a later one; the next
//   join starts on the frame after that.
// - A join without a reply within kJoinTimeoutSeconds (real time) ends in ConnectError, so that one
//   silent room never holds the queue; a reply that comes after that is dropped.
// - TryJoinPriorityChannel sets the active channel directly: no channel's SetAsActive runs.
// - A pushed message that cannot be read (an "id" or "playerId" that is no number) is logged and
//   lost; the channels see nothing of it.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "chat/channels/chat_channel.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"

namespace bluegray::chat {

class ChatManager : public Component {
  public:
    struct ActiveChannel {
        ChatChannel::Type type = ChatChannel::Type::Language;
        std::string channelId;
        bool leaveChannelOnInactive = false;
        std::shared_ptr<ChatChannel> channel;
    };
    using JoinCompletion = std::function<void(bool success, std::optional<ChatHistory> history)>;

    static constexpr double kJoinTimeoutSeconds = 10.0;

    // The game's registrations: the alliance room "alliance", the kingdom room "kingdom" and the
    // language room; joined after login Alliance first, else Language; no channel leaves its room
    // when another one is shown, so that each keeps counting what it missed.
    static std::vector<ActiveChannel> DefaultRegistrations();
    static std::vector<ChatChannel::Type> DefaultJoinOrder();

    // The manager of the running scene, or none.
    static ChatManager* Current();
    // The running scene's manager, made on its own object when there is none yet.
    static ChatManager& Ensure();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    ChatChannel* GetChatChannel(ChatChannel::Type type) const;
    ChatChannel::Type CurrentActiveChatChannel() const;
    void SetCurrentActiveChatChannel(ChatChannel::Type type);
    ChatChannel* ActiveChannelObject() const { return currentActiveChannel_; }

    void ScheduleForJoin(ChatChannel& channel);
    void ClearJoinQueue();
    void TryJoinPriorityChannel();
    bool Connect(ChatChannel::Type type, bool forceReconnect);
    void Disconnect(ChatChannel::Type type, bool callGameServer);
    void OnDisconnectedFromGameServer();
    void SendChatMessage(const std::string& chatText);

    // The chat requests the channels send.
    virtual void JoinChannel(const std::string& channelId, JoinCompletion onCompletion);
    virtual void LeaveChannel(const std::string& channelId);
    virtual void SendMessage(const std::string& channelId, const std::string& body);

    // The queue's channels in order, and the one whose join is in flight (for the views and tests).
    std::vector<ChatChannel*> JoinQueue() const {
        return {joinChannelQueue_.begin(), joinChannelQueue_.end()};
    }
    ChatChannel* CurrentJoiningChannel() const { return currentJoiningChannel_; }

    // Scene data; set before Awake (Ensure uses the defaults).
    std::vector<ActiveChannel> registeredChannels = DefaultRegistrations();
    std::vector<ChatChannel::Type> joinChannelsOnConnectToServer = DefaultJoinOrder();
    std::int32_t maxMessagesInHistory = 80;

    // Reads one pushed message and hands it to every joined channel.
    void OnPushedMessage(const JsonNode& data);

  private:
    void StepJoinQueue();

    ChatChannel* currentActiveChannel_ = nullptr;
    std::deque<ChatChannel*> joinChannelQueue_;
    ChatChannel* currentJoiningChannel_ = nullptr;
    double joinWaited_ = 0;
    Subscription pushed_;
};

}  // namespace bluegray::chat

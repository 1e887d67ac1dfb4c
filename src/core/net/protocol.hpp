// The protocol state of one connection: the state machine that decides which packages may be sent
// and which received ones are accepted, the frame parser, the handshake and the heartbeat.
//
// Points of attention:
// - processMessage runs on the receive thread, heartbeat ticks on the timer thread, send and close
//   on any thread. The state only moves forward: start, handshaking, working, closed.
// - Nothing is sent once closed; messages only while working.
// - The hooks are the owning client's: they are called on the receive thread (messages, kick,
//   handshake) and on the timer thread (heartbeat time-out).
// - What one read of the socket brings is processed as one piece: the main-thread closures its
//   messages post are handed over together at its end (MainThreadQueue::Batch), and the heartbeat's
//   time-out starts over once for the read when it held a heartbeat or a data package.
#pragma once

#include "core/net/hand_shake_service.hpp"
#include "core/net/heart_beat_service.hpp"
#include "core/net/message_protocol.hpp"
#include "core/net/net_clock.hpp"
#include "core/net/transporter.hpp"

#include <atomic>
#include <functional>
#include <memory>
#include <string>

namespace bluegray {

enum class ProtocolState { start = 1, handshaking = 2, working = 3, closed = 4 };

class Protocol {
  public:
    using HandshakeCallback = std::function<void(const JsonNode& user)>;
    struct Hooks {
        std::function<void(Message&)> onMessage;
        std::function<void()> onKick;
        std::function<void()> onHeartbeatTimeout;
        std::function<void(const std::string&)> onPackageError;
    };

    // `keepAlive` is the owner of this object; callbacks from the socket and the timer hold it for
    // their length.
    Protocol(BinarySocket& socket, NetClock& clock, Hooks hooks, std::weak_ptr<void> keepAlive);

    // Subscribes the frame parser to the socket, records the callback, sends the handshake request.
    void start(HandshakeCallback callback);
    // A request (id above 0) or notify; silently not sent unless working. Encoding errors are raised.
    void send(std::string_view route, std::uint32_t id, const JsonNode& msg,
              ReplyBody reply = ReplyBody::Decoded);
    void processMessage(ByteView wholePackage);
    void close();
    // Waits for a heartbeat tick still running on the timer's thread (see HeartBeatService).
    void waitForHeartbeatTick() { heartBeatService_.waitForTick(); }

    ProtocolState state() const { return state_; }
    // The current time before the handshake has completed.
    NetClock::TimePoint heartbeatLastTime() const;
    Transporter& transporter() { return transporter_; }

  private:
    void sendPackage(PackageType type, ByteView body = {});
    void processHandshake(ByteView body);
    // One read of the socket.
    void processRead(ByteView bytes);

    BinarySocket& socket_;
    NetClock& clock_;
    Hooks hooks_;
    std::weak_ptr<void> keepAlive_;
    std::atomic<ProtocolState> state_{ProtocolState::start};
    Transporter transporter_;
    HandshakeCallback handshakeCallback_;
    std::shared_ptr<MessageProtocol> messageProtocol_;  // published before the state turns working
    HeartBeatService heartBeatService_;
    // Receive thread: the read being processed held a heartbeat or a data package.
    bool heardFromServer_ = false;
};

}  // namespace bluegray

/*
 * Drives one connection from the handshake to its close. Bytes from the socket go through
 * processRead to the transporter, which hands each whole package back to processMessage, and the
 * atomic state decides there whether it counts. Outgoing traffic takes the opposite path through
 * send or sendPackage. The handshake reply supplies the message codec and the heartbeat interval,
 * so start must come before send has any effect.
 */
#include "core/net/protocol.hpp"

#include "platform/log/log.hpp"
#include "platform/loop/main_thread_queue.hpp"

namespace bluegray {

Protocol::Protocol(BinarySocket& socket, NetClock& clock, Hooks hooks, std::weak_ptr<void> keepAlive)
    : socket_(socket),
      clock_(clock),
      hooks_(std::move(hooks)),
      keepAlive_(std::move(keepAlive)),
      transporter_(
          &socket, [this](ByteView package) { processMessage(package); },
          [this](const std::string& what) {
              // Each hook may be left empty, and calling an empty std::function would throw.
              if (hooks_.onPackageError) hooks_.onPackageError(what);
          }),
      heartBeatService_(
          clock, [this] { sendPackage(PackageType::PKG_HEARTBEAT); },
          [this] {
              if (hooks_.onHeartbeatTimeout) hooks_.onHeartbeatTimeout();
          }) {}

void Protocol::start(HandshakeCallback callback) {
    ProtocolState expected = ProtocolState::start;
    // A failed exchange writes the state it found into expected, so a second start during the
    // handshake logs 2. A closed object cannot be started again either.
    if (!state_.compare_exchange_strong(expected, ProtocolState::handshaking)) {
        log::Warn("Protocol: connect ignored in state {}", static_cast<int>(expected));
        return;
    }
    // Stored before the request goes out, so that the reply finds it in place.
    handshakeCallback_ = std::move(callback);
    socket_.SetOnMessage([this, keepAlive = keepAlive_](ByteView bytes) {
        // When the owner is gone the bytes are dropped without touching this object; otherwise the
        // lock keeps it alive for the whole read.
        if (const auto owner = keepAlive.lock()) processRead(bytes);
    });
    sendPackage(PackageType::PKG_HANDSHAKE, HandShakeService::BuildRequest());
}

void Protocol::send(std::string_view route, std::uint32_t id, const JsonNode& msg) {
    // Also guards messageProtocol_, which is null until the handshake reply has been processed.
    if (state_ != ProtocolState::working) return;
    const Bytes message = messageProtocol_->encode(route, id, msg);
    transporter_.send(PackageProtocol::encode(PackageType::PKG_DATA, message));
}

void Protocol::sendPackage(PackageType type, ByteView body) {
    if (state_ == ProtocolState::closed) return;
    transporter_.send(PackageProtocol::encode(type, body));
}

void Protocol::processRead(ByteView bytes) {
    {
        const MainThreadQueue::Batch batch;
        transporter_.processBytes(bytes);
    }
    // Tested after the whole read: three data packages restart the time-out once, and a kick
    // behind them leaves the state closed, so it is not restarted.
    if (heardFromServer_) {
        heardFromServer_ = false;
        if (state_ == ProtocolState::working) heartBeatService_.resetTimeout();
    }
}

void Protocol::processMessage(ByteView wholePackage) {
    const Package package = PackageProtocol::decode(wholePackage);
    switch (package.type) {
        case PackageType::PKG_HANDSHAKE:
            if (state_ == ProtocolState::handshaking) processHandshake(package.body);
            return;
        case PackageType::PKG_HEARTBEAT:
            if (state_ == ProtocolState::working) heardFromServer_ = true;
            return;
        case PackageType::PKG_DATA:
            if (state_ != ProtocolState::working) return;
            // Set before decoding, so a message that decodes to nothing still counts as a sign of
            // life.
            heardFromServer_ = true;
            if (auto message = messageProtocol_->decode(package.body); message && hooks_.onMessage) {
                hooks_.onMessage(*message);
            }
            return;
        case PackageType::PKG_KICK:
            // Accepted in every state; the hook runs before close changes the state.
            if (hooks_.onKick) hooks_.onKick();
            close();
            return;
        default:
            return;  // the acknowledgement and unknown types
    }
}

void Protocol::processHandshake(ByteView body) {
    HandShakeService::Reply reply = HandShakeService::ProcessReply(body);
    messageProtocol_ = std::move(reply.messageProtocol);
    heartBeatService_.start(reply.heartbeatSeconds, keepAlive_);
    // Sent while still handshaking: send refuses messages until the exchange below, so none can go
    // ahead of the acknowledgement.
    sendPackage(PackageType::PKG_HANDSHAKE_ACK);
    // A close that came meanwhile wins: the connection does not come back to life.
    ProtocolState expected = ProtocolState::handshaking;
    if (!state_.compare_exchange_strong(expected, ProtocolState::working)) return;
    // The state is already working here, so the callback can send at once.
    if (handshakeCallback_) handshakeCallback_(JsonNode(std::move(reply.user)));
}

void Protocol::close() {
    transporter_.close();
    heartBeatService_.stop();
    state_ = ProtocolState::closed;
}

NetClock::TimePoint Protocol::heartbeatLastTime() const {
    const auto state = state_.load();
    if (state == ProtocolState::start || state == ProtocolState::handshaking) return clock_.Now();
    return heartBeatService_.lastTime();
}

}  // namespace bluegray

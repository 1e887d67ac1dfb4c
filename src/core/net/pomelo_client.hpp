// One connection to one game-server process (a gate or a connector) over secure WebSocket: the
// handshake, the heartbeat, requests with a reply callback, pushes dispatched to the handlers of
// their route, and one report of the connection's end (kick, the socket's end or heartbeat
// time-out). A client is never reused; a new connection is a new client.
//
// Threads:
// - The constructor, Connect, request, on, ReleaseCallback, disconnect and Dispose are called from
//   the main thread (request and on are safe from any thread).
// - The socket's receive thread runs the handshake callback, every reply callback, every push
//   handler and the kick's OnConnectionClosed(true). The heartbeat timer's thread runs the
//   time-out's OnConnectionClosed(false). None of them is moved to the main thread here: callers
//   that touch the game model post that work themselves.
//
// Points of attention:
// - Requests made before the handshake has completed are never sent nor answered; requests have no
//   time-out of their own.
// - OnConnectionClosed is reported at most once per client.
// - Dispose (also by the destructor, a kick or the time-out) destroys every reply callback still
//   waiting, without calling it: a caller that waits on a reply holds its state in the callback and
//   learns from its destruction that no reply will come. Reply callbacks of requests made after the
//   dispose are destroyed at once.
// - A socket that fails to open, is declined or is closed (before the handshake or once working)
//   is reported as a lost connection (OnConnectionClosed(false), on the receive thread) and the
//   client disposed: a stopped server is told at once. A connection that goes silent without
//   closing shows through the heartbeat time-out.
// - The socket's receive thread runs the socket end's OnConnectionClosed(false) as well.
// - A handshake has a time limit (HandshakeTimeout from Connect, the socket's open included): the
//   owner ends a client whose handshake is overdue, and the connection monitor counts it as absent.
#pragma once

#include "core/net/message_protocol.hpp"
#include "core/net/net_clock.hpp"
#include "platform/json/json.hpp"
#include "platform/json/transient_tree.hpp"
#include "platform/net/binary_socket.hpp"
#include "platform/net/web_socket.hpp"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace bluegray {

enum class ProtocolState;

class PomeloClient {
  public:
    using ConnectionClosed = std::function<void(bool isKicked)>;
    using Callback = std::function<void(const JsonNode&)>;
    // A reply callback that takes the reply's tree over, to hand it to another thread (EventManager).
    using Relay = std::function<void(JsonNode&& data)>;
    // A push handler that takes the push's transient tree over, to hand it to another thread.
    using PushRelay = std::function<void(TransientTree&& data)>;

    // The push route under which the client announces its own end (with JSON null as data).
    static constexpr const char* EVENT_DISCONNECT = "disconnect";
    // How long the handshake may take from Connect, the opening of the socket included.
    static constexpr std::chrono::seconds HandshakeTimeout{15};

    // Starts opening wss://host:port and returns at once. An unusable address is logged and raised
    // (std::invalid_argument); a failed open is reported as a lost connection.
    PomeloClient(const std::string& host, int port, ConnectionClosed onConnectionClosed,
                 const TlsOptions& tls = WebSocket::DefaultTlsOptions());
    // Runs on a given, already open socket and clock (tests, other transports).
    PomeloClient(std::unique_ptr<BinarySocket> socket, ConnectionClosed onConnectionClosed,
                 NetClock& clock = NetClock::System());
    ~PomeloClient();
    PomeloClient(const PomeloClient&) = delete;
    PomeloClient& operator=(const PomeloClient&) = delete;

    // Starts the handshake (sent once the socket is open); `handshakeCallback` later receives the
    // reply's "user" object (an empty object when there is none).
    void Connect(Callback handshakeCallback);
    // Connected (or opening) and waiting for the handshake reply.
    bool Handshaking() const;
    // Still shaking hands HandshakeTimeout after Connect, by the client's clock.
    bool HandshakeOverdue() const;
    // Sends a request with the next id (the first is 2). Raises ProtocolError "Route is too long!"
    // for a route of 256 bytes or more; then nothing is sent or recorded.
    void request(std::string_view route, const JsonNode& msg, Callback callback);
    // The same with a callback that takes the reply's tree over; with ReplyBody::Text the reply is
    // its body's text in one JSON string (message_protocol.hpp).
    void requestRelay(std::string_view route, const JsonNode& msg, Relay callback,
                      ReplyBody reply = ReplyBody::Decoded);
    // Appends a handler for pushes on `route`; a handler added twice is called twice.
    void on(const std::string& route, Callback handler);
    // Appends a handler that takes each push's tree over (the route's last handler gets the tree
    // itself, an earlier one a copy).
    void onRelay(const std::string& route, PushRelay handler);
    // The routes handlers were added for, in that order (what a connection listens to).
    std::vector<std::string> RegisteredRoutes() const;
    // The local time of the last heartbeat or data received (or of the heartbeat's start); the
    // current time while the handshake has not completed; the earliest time when no heartbeat runs
    // and nothing has arrived yet.
    NetClock::TimePoint getHeartbeatLastTime() const;
    // The bytes read so far of the message now arriving (see BinarySocket::BytesArriving). Any
    // thread.
    std::uint64_t BytesArriving() const;
    // Forgets OnConnectionClosed, so the end of this connection is not reported.
    void ReleaseCallback();
    // Reports OnConnectionClosed(isKicked) if set and not yet reported, then disposes.
    void disconnect(bool isKicked);
    // Closes the protocol and the socket, then dispatches EVENT_DISCONNECT. Once; later calls do nothing.
    void Dispose();

    bool disposed() const;
    ProtocolState state() const;

  private:
    // Records the reply callback under the next id (through `record`) and sends the request.
    void Send(std::string_view route, const JsonNode& msg,
              const std::function<void(std::uint32_t id)>& record, ReplyBody reply = ReplyBody::Decoded);

    struct Impl;
    std::shared_ptr<Impl> impl_;
};

}  // namespace bluegray

// One connection to one game-server process (a gate or a connector) over secure WebSocket: the
// handshake, the heartbeat, requests with a reply callback, pushes dispatched to the handlers of
// their route, and one report of the connection's end (kick or heartbeat time-out). A client is
// never reused; a new connection is a new client.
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
// - The socket's own error and close notifications are not reported: a dead connection shows
//   through the heartbeat time-out.
#pragma once

#include "core/net/net_clock.hpp"
#include "platform/json/json.hpp"
#include "platform/net/binary_socket.hpp"
#include "platform/net/web_socket.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace bluegray {

enum class ProtocolState;

class PomeloClient {
public:
    using ConnectionClosed = std::function<void(bool isKicked)>;
    using Callback = std::function<void(const JsonNode&)>;

    // The push route under which the client announces its own end (with JSON null as data).
    static constexpr const char* EVENT_DISCONNECT = "disconnect";

    // Opens wss://host:port synchronously. Errors are logged and raised (std::invalid_argument,
    // std::runtime_error naming the failed step).
    PomeloClient(const std::string& host, int port, ConnectionClosed onConnectionClosed,
                 const TlsOptions& tls = WebSocket::DefaultTlsOptions());
    // Runs on a given, already open socket and clock (tests, other transports).
    PomeloClient(std::unique_ptr<BinarySocket> socket, ConnectionClosed onConnectionClosed,
                 NetClock& clock = NetClock::System());
    ~PomeloClient();
    PomeloClient(const PomeloClient&) = delete;
    PomeloClient& operator=(const PomeloClient&) = delete;

    // Starts the handshake; `handshakeCallback` later receives the reply's "user" object (an empty
    // object when there is none).
    void Connect(Callback handshakeCallback);
    // Sends a request with the next id (the first is 2). Raises ProtocolError "Route is too long!"
    // for a route of 256 bytes or more; then nothing is sent or recorded.
    void request(std::string_view route, const JsonNode& msg, Callback callback);
    // Appends a handler for pushes on `route`; a handler added twice is called twice.
    void on(const std::string& route, Callback handler);
    // The local time of the last heartbeat or data received (or of the heartbeat's start); the
    // current time while the handshake has not completed; the earliest time when no heartbeat runs
    // and nothing has arrived yet.
    NetClock::TimePoint getHeartbeatLastTime() const;
    // Forgets OnConnectionClosed, so the end of this connection is not reported.
    void ReleaseCallback();
    // Reports OnConnectionClosed(isKicked) if set and not yet reported, then disposes.
    void disconnect(bool isKicked);
    // Closes the protocol and the socket, then dispatches EVENT_DISCONNECT. Once; later calls do nothing.
    void Dispose();

    bool disposed() const;
    ProtocolState state() const;

private:
    struct Impl;
    std::shared_ptr<Impl> impl_;
};

}  // namespace bluegray

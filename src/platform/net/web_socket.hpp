// Secure WebSocket client (wss) with binary messages and its own receive thread.
//
// Points of attention:
// - TLS 1.2 or newer only. The peer's certificate chain is verified against the system's trusted
//   store plus the optional extra CA file, and the certificate must name the host (DNS name or IP).
// - The constructor opens the connection synchronously (resolve, TCP, TLS, WebSocket handshake) and
//   throws std::runtime_error naming the failed step; it gives up after `connectTimeout`.
// - Incoming messages are delivered on the receive thread, in order. Send may be called from any
//   thread; messages leave in the order of the calls.
// - The socket does not report the peer's close or a read error to its user: it logs it, turns to
//   Closed and drops later sends.
#pragma once

#include "platform/net/binary_socket.hpp"

#include <chrono>
#include <memory>
#include <string>

namespace bluegray {

struct TlsOptions {
    // A PEM file of extra trusted certificates (the local server's own), on top of the system store.
    std::string extraCaFile;
    std::chrono::milliseconds connectTimeout{std::chrono::seconds(10)};
};

class WebSocket final : public BinarySocket {
public:
    // Opens wss://host:port/ (no subprotocols).
    WebSocket(const std::string& host, int port, const TlsOptions& tls = DefaultTlsOptions());
    // Closes (bounded wait for the close handshake) and stops the receive thread.
    ~WebSocket() override;
    WebSocket(const WebSocket&) = delete;
    WebSocket& operator=(const WebSocket&) = delete;

    void SetOnMessage(MessageHandler handler) override;
    void Send(ByteView message) override;
    SocketState GetState() const override;
    void Close() override;
    // The close handshake is bounded (about a second), so this returns soon.
    void Stop() override;

    // Waits until the receive thread of every socket has ended; false when `timeout` passed first.
    // A socket destroyed from its own receive thread finishes closing on that thread: call this before
    // the process ends.
    static bool WaitUntilAllClosed(std::chrono::milliseconds timeout);

    // The options of sockets opened without any: the application sets the extra CA file from its
    // settings once at start. Any thread.
    static TlsOptions DefaultTlsOptions();
    static void SetDefaultTlsOptions(TlsOptions tls);

private:
    struct Impl;
    std::shared_ptr<Impl> impl_;
};

}  // namespace bluegray

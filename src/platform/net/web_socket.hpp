// Secure WebSocket client (wss) with binary messages and its own receive thread.
//
// Points of attention:
// - TLS 1.2 or newer only. The peer's certificate chain is verified against the system's trusted
//   store plus the optional extra CA file, and the certificate must name the host (DNS name or IP).
// - The constructor only starts opening (resolve, TCP, TLS, WebSocket upgrade) on the socket's own
//   thread and returns at once, so the frame loop never waits for a connection. The whole open is
//   bounded by `connectTimeout`. A failed open turns the socket to Closed and reaches the end handler
//   with the failed step named; an upgrade the server declines fails as soon as its answer's head
//   has arrived, whatever its body does.
// - One TLS context per extra CA file serves every socket of the process: the system's trusted
//   certificates are loaded once, not at every connection.
// - Incoming messages are delivered on the receive thread, in order. Send may be called from any
//   thread, also while opening; messages leave in the order of the calls. At most
//   `SendQueueMaxMessages` messages or `SendQueueMaxBytes` bytes wait to leave: a send past that is
//   refused with std::runtime_error.
// - Closing and destroying never wait for the close handshake: the socket's thread finishes it
//   (bounded, about a second) and ends by itself. The process waits for those threads at exit
//   (at most 3 s); WaitUntilAllClosed waits for them earlier.
#pragma once

#include "platform/net/binary_socket.hpp"

#include <chrono>
#include <cstddef>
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
    static constexpr std::size_t SendQueueMaxMessages = 4096;
    static constexpr std::size_t SendQueueMaxBytes = std::size_t{32} << 20;

    // Starts opening wss://host:port/ (no subprotocols). Throws std::invalid_argument for an empty
    // host or a port outside 1 to 65535; every other failure arrives through the end handler.
    WebSocket(const std::string& host, int port, const TlsOptions& tls = DefaultTlsOptions());
    // Stops (see Stop); the close handshake goes on without this object.
    ~WebSocket() override;
    WebSocket(const WebSocket&) = delete;
    WebSocket& operator=(const WebSocket&) = delete;

    void SetOnMessage(MessageHandler handler) override;
    void SetOnEnd(EndHandler handler) override;
    void Send(ByteView message) override;
    SocketState GetState() const override;
    std::uint64_t BytesArriving() const override;
    void Close() override;
    void Stop() override;

    // Blocks until the open has finished or `timeout` passed: empty when open, else why it is not.
    // For tools and tests; the game never waits for a socket.
    std::string WaitForOpen(std::chrono::milliseconds timeout) const;

    // Why `caFile` cannot serve as the extra CA file (missing, unreadable, empty, no PEM certificate
    // in it), or empty when it can; it then also prepares the shared TLS context for it. Any thread.
    static std::string CheckCaFile(const std::string& caFile);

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

// The message transport the protocol client runs on: whole binary messages in both directions.
// WebSocket is the real one; tests drive the client through their own implementation.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace bluegray {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

enum class SocketState { Connecting, Open, Closing, Closed };

class BinarySocket {
  public:
    // Receives the bytes of one incoming message; runs on the socket's receive thread and must not keep
    // the view beyond the call.
    using MessageHandler = std::function<void(ByteView)>;
    // The end of a socket that this side did not close: the open failed (with the failed step in
    // `reason`), the peer closed it or reading failed. Runs once, on the receive thread, or at once on
    // the caller's thread when the socket had already ended before the handler was set.
    using EndHandler = std::function<void(const std::string& reason)>;

    virtual ~BinarySocket() = default;

    // Installs the handler; messages are read (and delivered) only from then on. Call once.
    virtual void SetOnMessage(MessageHandler handler) = 0;
    // Installs the end handler. Call once. A socket that cannot end by itself never calls it.
    virtual void SetOnEnd(EndHandler /*handler*/) {}
    // Sends one binary message. While the socket is still opening the message waits and leaves once
    // it is open; it is silently dropped once the socket is closing or closed. Throws
    // std::runtime_error, and sends nothing, when too much is already waiting to leave. Any thread.
    virtual void Send(ByteView message) = 0;
    virtual SocketState GetState() const = 0;
    // The bytes read so far of the message now arriving, counted as they come in (0 between
    // messages, and for a socket that does not count them): a reply still arriving shows here as
    // it grows, while a short message (a heartbeat) has been delivered and counts no more. Any
    // thread.
    virtual std::uint64_t BytesArriving() const { return 0; }
    // Starts closing; returns at once. Safe to call more than once and from any thread.
    virtual void Close() = 0;
    // Closes and returns once no handler runs any more and none will (a handler in flight is waited
    // for, unless called from the receive thread itself). It does not wait for the close handshake.
    virtual void Stop() = 0;
};

}  // namespace bluegray

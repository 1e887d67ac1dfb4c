// The message transport the protocol client runs on: whole binary messages in both directions.
// WebSocket is the real one; tests drive the client through their own implementation.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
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

    virtual ~BinarySocket() = default;

    // Installs the handler; messages are read (and delivered) only from then on. Call once.
    virtual void SetOnMessage(MessageHandler handler) = 0;
    // Sends one binary message; silently dropped once the socket is closing or closed. Any thread.
    virtual void Send(ByteView message) = 0;
    virtual SocketState GetState() const = 0;
    // Starts closing; returns at once. Safe to call more than once and from any thread.
    virtual void Close() = 0;
    // Closes and waits until no handler runs any more, unless called from the receive thread itself
    // (then it only closes).
    virtual void Stop() = 0;
};

}  // namespace bluegray

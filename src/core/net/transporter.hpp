// The frame parser and sender of one connection. The parser reassembles whole packages (head
// included) from any split of the byte stream into messages and hands each to `messageProcesser`.
//
// Points of attention:
// - Runs on the socket's receive thread; `close` may come from any thread.
// - A package that lies whole inside one message is handed over in place; only packages split
//   across messages are copied into the assembly buffer (which is never cleared first).
// - When processing a package raises, the error goes to `onError` once, the package is not
//   delivered again and the parser reads the next head.
#pragma once

#include "core/net/package_protocol.hpp"
#include "platform/net/binary_socket.hpp"

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <string>

namespace bluegray {

enum class TransportState { readHead = 1, readBody = 2, closed = 3 };

class Transporter {
  public:
    using MessageProcesser = std::function<void(ByteView wholePackage)>;
    using ErrorHandler = std::function<void(const std::string& what)>;

    // `socket` may be null for a parser that only reads (tests, benchmarks).
    Transporter(BinarySocket* socket, MessageProcesser messageProcesser, ErrorHandler onError);

    // The frame parser: the bytes of one incoming message.
    void processBytes(ByteView bytes);
    // Sends one whole package as one message; dropped once closed or when the socket is closing.
    void send(ByteView package);
    void close();
    TransportState transportState() const;

  private:
    void deliver(ByteView wholePackage);

    BinarySocket* socket_;
    MessageProcesser messageProcesser_;
    ErrorHandler onError_;
    std::atomic<bool> closed_{false};
    TransportState phase_ = TransportState::readHead;
    std::array<std::uint8_t, HEADER_LENGTH> headBuffer_{};
    std::unique_ptr<std::uint8_t[]> buffer_;
    std::size_t bufferCapacity_ = 0;
    std::int32_t bufferOffset_ = 0;
    std::int32_t pkgLength_ = 0;
};

}  // namespace bluegray

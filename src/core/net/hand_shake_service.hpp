// The handshake of the game-server protocol: the client's request body and the check of the
// server's reply, which yields the connection's route dictionary and heartbeat interval.
#pragma once

#include "core/net/message_protocol.hpp"
#include "platform/json/json.hpp"
#include "platform/net/binary_socket.hpp"

#include <cstdint>
#include <memory>

namespace bluegray {

inline constexpr const char* kHandshakeError = "Handshake error! Please check your handshake config.";

class HandShakeService {
  public:
    struct Reply {
        std::unique_ptr<MessageProtocol> messageProtocol;
        std::int64_t heartbeatSeconds = 0;
        JsonObject user;
    };

    // {"sys":{"version":"0.3.0","type":"canvas-socket"},"user":{...}} as UTF-8 JSON text. A given user
    // object contributes its "user" and "pwd" members as "usr" and "pwd".
    static Bytes BuildRequest(const JsonObject* user = nullptr);

    // Throws ProtocolError kHandshakeError for a reply that is not a JSON object with "code" 200 and a
    // "sys" object, and ProtocolError for a route dictionary that does not fit 16-bit codes.
    static Reply ProcessReply(ByteView body);
};

}  // namespace bluegray

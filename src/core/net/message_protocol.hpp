// The message layer inside data packages: flag byte, varint request id, route (plain or as a code of
// the route dictionary), JSON body. One MessageProtocol per connection, built from the handshake reply.
//
// Points of attention:
// - Encoding runs on the sending thread, decoding on the receive thread. The only shared mutable
//   state is reqMap (request id to route), which both sides change under its lock.
// - A response is matched to its request through reqMap and removes the entry: an unknown, answered
//   or zero id yields no message. Requests and notifies from the server yield no message either.
// - A package too short for its fields, an unknown route code, an overlong varint or a body that is
//   not JSON text raises ProtocolError for that one message.
// - Routes are UTF-8 byte strings of at most MSG_Route_Limit bytes.
// - A decoded message's route is a view: into the package for a plain route, into the route
//   dictionary for a compressed one, and into this object for a response, where it lasts until the
//   next decode. Its JSON tree outlives both: a push's is transient (read by its handlers and then
//   dropped, platform/json/transient_tree.hpp), a response's owns its memory
//   (platform/json/json_decoder.hpp), since a reply is often kept.
#pragma once

#include "platform/json/json.hpp"
#include "platform/json/json_decoder.hpp"
#include "platform/json/transient_tree.hpp"
#include "platform/net/binary_socket.hpp"

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace bluegray {

enum class MessageType : std::uint8_t {
    MSG_REQUEST = 0,
    MSG_NOTIFY = 1,
    MSG_RESPONSE = 2,
    MSG_PUSH = 3,
};

inline constexpr int MSG_Route_Limit = 255;
inline constexpr std::uint8_t MSG_Route_Mask = 1;
inline constexpr std::uint8_t MSG_Type_Mask = 7;

struct Message {
    MessageType type = MessageType::MSG_PUSH;
    std::uint32_t id = 0;
    std::string_view route;  // see the points of attention above
    TransientTree data;      // an ordinary node for a response
};

// Unsigned 32-bit base-128 varints, low group first.
struct Varint {
    static void encode(std::uint32_t value, Bytes& out);
    struct Decoded {
        std::uint32_t value;
        std::size_t consumed;
    };
    // Reads from `offset` until a byte below 128 or the end of the data; throws ProtocolError when the
    // sum does not fit 32 bits.
    static Decoded decode(ByteView data, std::size_t offset);
};

struct RouteHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};

class MessageProtocol {
  public:
    using RouteDictionary = std::unordered_map<std::string, std::uint16_t, RouteHash, std::equal_to<>>;
    using RouteAbbreviations = std::unordered_map<std::uint16_t, std::string>;

    MessageProtocol() = default;
    MessageProtocol(RouteDictionary dict, RouteAbbreviations abbrs);
    MessageProtocol(const MessageProtocol&) = delete;
    MessageProtocol& operator=(const MessageProtocol&) = delete;

    // The route dictionary of a handshake reply's "dict" object (nullptr: none). A key whose value is
    // not a whole number from 0 to 65535 raises ProtocolError.
    static std::unique_ptr<MessageProtocol> fromDictionary(const JsonNode* dict);

    // Request (id above 0) or notify (id 0). Throws ProtocolError "Route is too long!" for a route of
    // 256 bytes or more, and for a message that does not fit one package; then nothing is recorded.
    Bytes encode(std::string_view route, std::uint32_t id, const JsonNode& msg);

    // The message in a data package's body, or nothing when it is to be dropped. Receive thread:
    // one decode at a time.
    std::optional<Message> decode(ByteView buffer);

    const RouteDictionary& dict() const { return dict_; }
    const RouteAbbreviations& abbrs() const { return abbrs_; }
    std::size_t pendingRequests() const;

  private:
    RouteDictionary dict_;
    RouteAbbreviations abbrs_;
    // The routes of abbrs_ by code (none for a code without one), for pushes on compressed routes;
    // left empty when the codes are too sparse for a table.
    std::vector<const std::string*> routesByCode_;
    mutable std::mutex reqMutex_;
    std::unordered_map<std::uint32_t, std::string> reqMap_;
    // The decoding side's own state.
    JsonDecoder decoder_;
    std::string responseRoute_;
};

}  // namespace bluegray

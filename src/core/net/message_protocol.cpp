/*
 * Turns outgoing routes and JSON bodies into message bytes, and received bytes back into a
 * Message. Encoding a request stores its route and reply form under the id; decoding a response
 * takes that entry out again, since the response carries the id but no route. Both sides touch
 * this map under one lock, while the route tables are filled at construction and only read
 * afterwards. The decoder and the buffer for a response's route belong to the decoding side and
 * have no lock.
 */
#include "core/net/message_protocol.hpp"

#include "core/net/package_protocol.hpp"
#include "core/net/protocol_error.hpp"
#include "platform/json/json_text.hpp"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

namespace bluegray {

namespace {

// The type sits above the lowest bit, which tells a route code from a plain route: a push with a
// code gives (3 << 1) | 1 = 7, a plain request gives 0.
std::uint8_t Flag(MessageType type, bool compressedRoute) {
    return static_cast<std::uint8_t>((static_cast<std::uint8_t>(type) << 1) |
                                     (compressedRoute ? MSG_Route_Mask : 0));
}

std::string_view PayloadText(ByteView bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

void RequireSize(ByteView buffer, std::size_t needed) {
    if (buffer.size() < needed) throw ProtocolError("Message too short for its fields");
}

}  // namespace

// 300 becomes AC 02: its low seven bits are 44, marked with 0x80 because 2 remains, and then 2
// goes out unmarked. The test comes after the push so that 0 still yields one byte.
void Varint::encode(std::uint32_t value, Bytes& out) {
    do {
        auto group = static_cast<std::uint8_t>(value & 0x7F);
        value >>= 7;
        if (value != 0) group |= 0x80;
        out.push_back(group);
    } while (value != 0);
}

Varint::Decoded Varint::decode(ByteView data, std::size_t offset) {
    // Wider than the result: five groups carry up to 35 bits, so a too large value is seen in the
    // sum and not lost by wrapping.
    std::uint64_t sum = 0;
    std::size_t consumed = 0;
    for (std::size_t i = offset; i < data.size(); ++i) {
        const std::uint8_t byte = data[i];
        if (consumed == 5) throw ProtocolError("Varint does not fit 32 bits");
        sum |= std::uint64_t{byte & 0x7Fu} << (7 * consumed);
        ++consumed;
        if (sum > 0xFFFFFFFFu) throw ProtocolError("Varint does not fit 32 bits");
        if (byte < 0x80) break;
    }
    return {static_cast<std::uint32_t>(sum), consumed};
}

namespace {
// The server numbers its route codes one by one; a table covers them when the largest is at most this.
constexpr std::size_t kMaxTabledRouteCode = 4096;
}  // namespace

MessageProtocol::MessageProtocol(RouteDictionary dict, RouteAbbreviations abbrs)
    : dict_(std::move(dict)), abbrs_(std::move(abbrs)) {
    std::size_t largest = 0;
    for (const auto& [code, route] : abbrs_) largest = std::max<std::size_t>(largest, code);
    if (abbrs_.empty() || largest > kMaxTabledRouteCode) return;
    // Codes 1 and 3 make a table of four, with null at 0 and 2. The entries point at the strings
    // inside abbrs_, so abbrs_ must not change after this; copying the object is deleted, which
    // keeps a copy from pointing into another's map.
    routesByCode_.assign(largest + 1, nullptr);
    for (const auto& [code, route] : abbrs_) routesByCode_[code] = &route;
}

std::unique_ptr<MessageProtocol> MessageProtocol::fromDictionary(const JsonNode* dict) {
    RouteDictionary routes;
    RouteAbbreviations abbrs;
    if (dict != nullptr && !dict->is_null()) {
        const auto* object = dict->if_object();
        if (object == nullptr) throw ProtocolError("Route dictionary is not an object");
        for (const auto& [key, value] : *object) {
            boost::system::error_code ec;
            const auto code = value.to_number<std::int64_t>(ec);
            // Tested before the narrowing below, which would turn 65536 into 0.
            if (ec || code < 0 || code > 0xFFFF) {
                throw ProtocolError("Route code out of range: " + std::string(key) + " = " +
                                    boost::json::serialize(value));
            }
            const auto code16 = static_cast<std::uint16_t>(code);
            routes[std::string(key)] = code16;
            // When two routes share a code, both still encode to it, but decoding yields the one
            // visited last.
            abbrs[code16] = std::string(key);
        }
    }
    return std::make_unique<MessageProtocol>(std::move(routes), std::move(abbrs));
}

Bytes MessageProtocol::encode(std::string_view route, std::uint32_t id, const JsonNode& msg,
                              ReplyBody reply) {
    // A plain route's length goes out as one byte. The limit holds for routes with a code too, as
    // it is tested before the lookup.
    if (route.size() > static_cast<std::size_t>(MSG_Route_Limit)) throw ProtocolError("Route is too long!");
    const auto code = dict_.find(route);
    const bool compressed = code != dict_.end();
    const std::string body = boost::json::serialize(msg);

    Bytes out;
    out.reserve(1 + 5 + 1 + route.size() + body.size());
    out.push_back(Flag(id > 0 ? MessageType::MSG_REQUEST : MessageType::MSG_NOTIFY, compressed));
    if (id > 0) Varint::encode(id, out);
    if (compressed) {
        out.push_back(static_cast<std::uint8_t>(code->second >> 8));
        out.push_back(static_cast<std::uint8_t>(code->second));
    } else {
        out.push_back(static_cast<std::uint8_t>(route.size()));
        out.insert(out.end(), route.begin(), route.end());
    }
    out.insert(out.end(), body.begin(), body.end());
    if (out.size() > kMaxPackageBodyLength) {
        throw ProtocolError("Message is too long: " + std::to_string(out.size()) + " bytes");
    }
    // Recorded after the last size check, so a refused message leaves no entry, and before the
    // bytes are returned, so the reply cannot arrive ahead of its entry. An id used again while
    // waiting replaces the earlier entry.
    if (id > 0) {
        std::lock_guard lock(reqMutex_);
        reqMap_[id] = Pending{std::string(route), reply};
    }
    return out;
}

std::optional<Message> MessageProtocol::decode(ByteView buffer) {
    // Every return is of this one message, so it is filled where the caller receives it: a message
    // built aside and copied over cost a stall on every push (its route's two halves written one at
    // a time and read back as one).
    std::optional<Message> message;
    RequireSize(buffer, 1);
    const std::uint8_t flag = buffer[0];
    const auto type = static_cast<MessageType>((flag >> 1) & MSG_Type_Mask);
    std::uint32_t messageId = 0;
    std::string_view route;
    std::size_t offset = 0;
    ReplyBody body = ReplyBody::Decoded;

    if (type == MessageType::MSG_RESPONSE) {
        RequireSize(buffer, 2);
        const auto id = Varint::decode(buffer, 1);
        // Encoding records only ids above 0, so no request can match.
        if (id.value == 0) return message;
        {
            std::lock_guard lock(reqMutex_);
            const auto it = reqMap_.find(id.value);
            if (it == reqMap_.end()) return message;
            // The entry is erased below, so its route moves to a member that the returned view can
            // point into. The entry is gone before the body is parsed: a reply with a broken body
            // still uses up its request.
            responseRoute_ = std::move(it->second.route);
            body = it->second.reply;
            reqMap_.erase(it);
        }
        route = responseRoute_;
        messageId = id.value;
        offset = 1 + id.consumed;
    } else if (type == MessageType::MSG_PUSH) {
        if ((flag & MSG_Route_Mask) != 0) {
            RequireSize(buffer, 3);
            // High byte first, as encoded: 01 02 is code 258.
            const auto code = static_cast<std::uint16_t>((buffer[1] << 8) | buffer[2]);
            if (code < routesByCode_.size() && routesByCode_[code] != nullptr) {
                route = *routesByCode_[code];
            } else {
                // A filled table covers every code of abbrs_, so a miss there is final; the map is
                // searched only when no table was built.
                const auto it = routesByCode_.empty() ? abbrs_.find(code) : abbrs_.end();
                if (it == abbrs_.end()) throw ProtocolError("Unknown route code " + std::to_string(code));
                route = it->second;
            }
            offset = 3;
        } else {
            RequireSize(buffer, 2);
            const std::size_t length = buffer[1];
            // The length byte had to be present before it could be read; a length of 5 now needs 7
            // bytes in all.
            RequireSize(buffer, 2 + length);
            route = PayloadText(buffer.subspan(2, length));
            offset = 2 + length;
        }
    } else {
        return message;
    }

    boost::system::error_code ec;
    const std::string_view text = PayloadText(buffer.subspan(offset));
    // Only a response can get here, since a push keeps the Decoded default. The text is checked
    // but not built into a tree.
    if (body == ReplyBody::Text) {
        if (!json_text::IsJsonText(text, ec))
            throw ProtocolError("Message body is not valid JSON: " + ec.message());
        message.emplace(Message{type, messageId, route, JsonNode(JsonString(text))});
        return message;
    }
    TransientTree data =
        type == MessageType::MSG_PUSH ? decoder_.DecodeTransient(text, ec) : decoder_.Decode(text, ec);
    if (ec) throw ProtocolError("Message body is not valid JSON: " + ec.message());
    message.emplace();
    message->type = type;
    message->id = messageId;
    message->route = route;
    message->data = std::move(data);
    return message;
}

std::size_t MessageProtocol::pendingRequests() const {
    std::lock_guard lock(reqMutex_);
    return reqMap_.size();
}

}  // namespace bluegray

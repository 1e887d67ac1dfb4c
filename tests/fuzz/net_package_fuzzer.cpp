// libFuzzer target: arbitrary bytes through the frame parser into the package, handshake and message
// decoders, as one connection's receive thread meets them. Built by the fuzz preset, run by
// scripts/fuzz and scripts/test on the seed corpus in tests/fuzz/corpus/net_package.
//
// A push's tree is checked against a plain parse of its body: the decoder's own parse of the
// common shapes must give the very same tree, and take no body that the plain parse refuses.
//
// Input: the first byte sets the size of the messages the rest is cut into (its value modulo 17: 1
// to 16 bytes, or the whole rest for 0), so that heads and bodies split across messages are reached;
// the rest is the byte stream from the server.
#include "core/net/hand_shake_service.hpp"
#include "core/net/message_protocol.hpp"
#include "core/net/package_protocol.hpp"
#include "core/net/transporter.hpp"
#include "platform/json/json.hpp"

#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

using namespace bluegray;

namespace {

// The requests the client has in flight when the stream arrives: ids 1 to 7, on a compressed route
// (in the dictionary) or a plain one.
constexpr std::array<std::string_view, 8> kRequestRoutes = {
    "",
    "connector.entryHandler.entry",
    "area.playerHandler.initGame",
    "area.cityHandler.upgrade",
    "chat.chatHandler.send",
    "connector.entryHandler.entry",
    "area.playerHandler.postInitGame",
    "area.cityHandler.collect",
};

// The connection's message layer, built once with the route dictionary a handshake reply gives.
MessageProtocol& Connection() {
    static MessageProtocol protocol = [] {
        MessageProtocol::RouteDictionary dict;
        MessageProtocol::RouteAbbreviations abbrs;
        const std::pair<const char*, std::uint16_t> routes[] = {
            {"connector.entryHandler.entry", 1},
            {"area.playerHandler.initGame", 2},
            {"onDictPush", 3},
            {"onKick", 4},
            {"area.cityHandler.upgrade", 258},
            {"onChat", 65535},
        };
        for (const auto& [route, code] : routes) {
            dict[route] = code;
            abbrs[code] = route;
        }
        return MessageProtocol(std::move(dict), std::move(abbrs));
    }();
    return protocol;
}

// A stream that ends inside a package declared longer than this is left out. The frame parser
// sets aside the declared size at the package's head (up to 16 MB), and the sanitizer's allocator
// maps and poisons a block of that size in about half a millisecond, forty times the cost of the
// rest of an input; past the allocator's small-block sizes a longer declaration reaches no other
// code.
constexpr std::uint32_t kLongestUnfinishedBody = 64 * 1024;

bool EndsInsideALongPackage(ByteView stream) {
    std::size_t at = 0;
    while (stream.size() - at >= HEADER_LENGTH) {
        const std::uint32_t length = PackageProtocol::bodyLength(stream.data() + at);
        if (stream.size() - at - HEADER_LENGTH < length) return length > kLongestUnfinishedBody;
        at += HEADER_LENGTH + length;
    }
    return false;
}

// Equal trees of equal kinds all the way down (a node's own == takes 1 and 1u as equal, and no NaN
// as equal to itself).
bool SameTree(const JsonNode& a, const JsonNode& b) {
    if (a.kind() != b.kind()) return false;
    if (const JsonObject* x = a.if_object()) {
        const JsonObject& y = b.get_object();
        if (x->size() != y.size()) return false;
        for (auto i = x->begin(), j = y.begin(); i != x->end(); ++i, ++j) {
            if (i->key() != j->key() || !SameTree(i->value(), j->value())) return false;
        }
        return true;
    }
    if (const JsonArray* x = a.if_array()) {
        const JsonArray& y = b.get_array();
        if (x->size() != y.size()) return false;
        for (std::size_t i = 0; i < x->size(); ++i) {
            if (!SameTree((*x)[i], y[i])) return false;
        }
        return true;
    }
    // The same bits for a double (the plain parse gives NaN for a zero with a vast exponent).
    if (a.is_double())
        return std::bit_cast<std::uint64_t>(a.get_double()) == std::bit_cast<std::uint64_t>(b.get_double());
    return a == b;
}

// The body text of a push message (after its flag and route).
std::string_view PushBody(ByteView message) {
    const std::size_t offset = (message[0] & MSG_Route_Mask) != 0 ? 3 : 2 + std::size_t{message[1]};
    return {reinterpret_cast<const char*>(message.data()) + offset, message.size() - offset};
}

// Puts the requests back that the last input's responses answered.
void PendRequests(MessageProtocol& protocol) {
    if (protocol.pendingRequests() == kRequestRoutes.size() - 1) return;
    static const JsonNode empty = JsonObject{};
    for (std::uint32_t id = 1; id < kRequestRoutes.size(); ++id)
        protocol.encode(kRequestRoutes[id], id, empty);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const ByteView input(data + 1, size - 1);
    if (EndsInsideALongPackage(input)) return -1;  // not kept in the corpus either
    MessageProtocol& connection = Connection();
    PendRequests(connection);
    // A valid handshake reply in the stream gives the data packages after it its route dictionary.
    std::unique_ptr<MessageProtocol> handshaken;
    MessageProtocol* protocol = &connection;

    std::size_t delivered = 0, errors = 0;
    Transporter* transporterPtr = nullptr;
    Transporter transporter(
        nullptr,
        [&](ByteView whole) {
            ++delivered;
            const Package package = PackageProtocol::decode(whole);
            switch (package.type) {
                case PackageType::PKG_HANDSHAKE: {
                    HandShakeService::Reply reply = HandShakeService::ProcessReply(package.body);
                    handshaken = std::move(reply.messageProtocol);
                    protocol = handshaken.get();
                    return;
                }
                case PackageType::PKG_DATA: {
                    const auto message = protocol->decode(package.body);
                    // A response is matched to the route its request was sent on.
                    if (message && message->type == MessageType::MSG_RESPONSE &&
                        (protocol != &connection || message->id >= kRequestRoutes.size() ||
                         message->route != kRequestRoutes[message->id])) {
                        std::abort();
                    }
                    if (message && message->type == MessageType::MSG_PUSH) {
                        boost::system::error_code ec;
                        const JsonNode plain = boost::json::parse(PushBody(package.body), ec);
                        if (ec || !SameTree(message->data.get(), plain)) std::abort();
                    }
                    return;
                }
                case PackageType::PKG_KICK:
                    transporterPtr->close();  // the connection ends: nothing after it is read
                    return;
                default:
                    return;  // heartbeats, acknowledgements and unknown types carry nothing to read
            }
        },
        [&](const std::string&) { ++errors; });
    transporterPtr = &transporter;

    const std::size_t step = data[0] % 17 == 0 ? size : data[0] % 17;
    for (std::size_t from = 0; from < input.size(); from += step) {
        transporter.processBytes(input.subspan(from, std::min(step, input.size() - from)));
    }
    if (errors > delivered) std::abort();  // one bad package is one error at most
    return 0;
}

/*
 * Pins the bytes the client exchanges with the server, layer by layer. A package is a four-byte
 * head and a body; the body of a data package is a message made of a flag byte, an optional varint
 * id, an optional route and JSON text. MessageProtocol keeps state between calls: encoding a
 * request records its id and route, and decoding a response looks them up, so the decode tests
 * first encode the requests they expect answers to. The handshake tests cover the step that
 * produces a MessageProtocol with the server's route dictionary.
 */
#include "core/net/hand_shake_service.hpp"
#include "core/net/message_protocol.hpp"
#include "core/net/package_protocol.hpp"
#include "core/net/protocol_error.hpp"
#include "platform/json/transient_tree.hpp"

#include <gtest/gtest.h>

#include <string>

namespace bluegray {
namespace {

// Takes ints so that cases can list byte values without a cast for each one.
Bytes B(std::initializer_list<int> values) {
    Bytes out;
    for (int v : values) out.push_back(static_cast<std::uint8_t>(v));
    return out;
}

Bytes B(std::initializer_list<int> head, std::string_view tail) {
    Bytes out = B(head);
    out.insert(out.end(), tail.begin(), tail.end());
    return out;
}

// The view does not copy, so the text must outlive it. The callers pass string literals, which
// last for the whole program.
ByteView V(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::string S(const Bytes& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

TEST(PackageProtocol, EncodesTheFrame) {
    struct Case {
        PackageType type;
        std::size_t bodySize;
        Bytes head;
    };
    // The head is the type byte followed by the body length in three bytes, highest first: 300 is
    // 1 * 256 + 44, hence 0, 1, 44. The last case fills all three length bytes.
    const Case cases[] = {
        {PackageType::PKG_HEARTBEAT, 0, B({3, 0, 0, 0})},
        {PackageType::PKG_HANDSHAKE_ACK, 0, B({2, 0, 0, 0})},
        {PackageType::PKG_DATA, 1, B({4, 0, 0, 1})},
        {PackageType::PKG_DATA, 300, B({4, 0, 1, 44})},
        {PackageType::PKG_DATA, 65536, B({4, 1, 0, 0})},
        {PackageType::PKG_HANDSHAKE, 0xFFFFFF, B({1, 0xFF, 0xFF, 0xFF})},
    };
    for (const auto& c : cases) {
        const Bytes body(c.bodySize, 0x5A);
        const Bytes package = PackageProtocol::encode(c.type, body);
        ASSERT_EQ(package.size(), 4 + c.bodySize);
        EXPECT_EQ(Bytes(package.begin(), package.begin() + 4), c.head) << c.bodySize;
        const Package decoded = PackageProtocol::decode(package);
        EXPECT_EQ(decoded.type, c.type);
        EXPECT_EQ(decoded.length, static_cast<std::int32_t>(c.bodySize));
        EXPECT_TRUE(std::equal(decoded.body.begin(), decoded.body.end(), body.begin(), body.end()));
    }
}

TEST(PackageProtocol, RefusesABodyBeyondTheLengthField) {
    // One byte more than 0xFFFFFF, the largest length that three bytes can hold. The decode below
    // gets three bytes, which is less than a whole head.
    const Bytes body(0x1000000, 0);
    EXPECT_THROW(PackageProtocol::encode(PackageType::PKG_DATA, body), ProtocolError);
    EXPECT_THROW(PackageProtocol::decode(B({4, 0, 0})), ProtocolError);
}

TEST(Varint, EncodesLowGroupFirst) {
    struct Case {
        std::uint32_t value;
        Bytes bytes;
    };
    // Each byte carries seven bits, and its top bit says that another byte follows. For 300 the
    // low seven bits are 44, sent as 44 + 128 = 0xAC, and the remaining 300 / 128 = 2 follows as
    // 0x02. The cases sit on both sides of the points where a byte is added.
    const Case cases[] = {
        {0, B({0x00})},
        {2, B({0x02})},
        {127, B({0x7F})},
        {128, B({0x80, 0x01})},
        {300, B({0xAC, 0x02})},
        {16383, B({0xFF, 0x7F})},
        {16384, B({0x80, 0x80, 0x01})},
        {0xFFFFFFFF, B({0xFF, 0xFF, 0xFF, 0xFF, 0x0F})},
    };
    for (const auto& c : cases) {
        Bytes out;
        Varint::encode(c.value, out);
        EXPECT_EQ(out, c.bytes) << c.value;
        // The leading byte makes decoding start at offset 1, which shows that `consumed` counts
        // the bytes of the number and not the position reached in the buffer.
        Bytes shifted = B({0x99});
        shifted.insert(shifted.end(), c.bytes.begin(), c.bytes.end());
        shifted.push_back(0x7B);  // what follows is not read
        const auto decoded = Varint::decode(shifted, 1);
        EXPECT_EQ(decoded.value, c.value);
        EXPECT_EQ(decoded.consumed, c.bytes.size());
    }
}

TEST(Varint, DecodingStopsAtTheEndAndRefusesMoreThan32Bits) {
    // The byte announces a successor that is not there. Decoding returns the bits read so far
    // instead of failing, and an empty input gives a `consumed` of 0, by which a caller can tell
    // that there was no number at all.
    const auto truncated = Varint::decode(B({0x80 | 5}), 0);
    EXPECT_EQ(truncated.value, 5u);
    EXPECT_EQ(truncated.consumed, 1u);
    EXPECT_EQ(Varint::decode(B({}), 0).consumed, 0u);
    // Four bytes supply 28 bits, so the fifth may add only four more. 0x0F is the limit there, and
    // 0x1F would set a 33rd bit.
    EXPECT_THROW(Varint::decode(B({0xFF, 0xFF, 0xFF, 0xFF, 0x1F}), 0), ProtocolError);
    // A sixth byte is refused even though its bits are all zero and the value would still fit.
    EXPECT_THROW(Varint::decode(B({0x80, 0x80, 0x80, 0x80, 0x80, 0x00}), 0), ProtocolError);
}

// 258 needs both bytes of a route code: 1 * 256 + 2 is written as 1, 2. The code 3 checks that a
// small one still takes two bytes, as 0, 3.
MessageProtocol::RouteDictionary Dict() {
    return {{"connector.entryHandler.entry", 258}, {"onPush", 3}};
}
// The same pairs as in Dict() turned round. Encoding looks up a code by route and decoding a route
// by code, so the two must agree.
MessageProtocol::RouteAbbreviations Abbrs() {
    return {{258, "connector.entryHandler.entry"}, {3, "onPush"}};
}

TEST(MessageProtocol, EncodesRequestsAndNotifies) {
    const std::string r255(255, 'r');
    struct Case {
        const char* name;
        std::string route;
        std::uint32_t id;
        bool withDict;
        JsonNode body;
        Bytes expected;
    };
    // The flag byte is the message type shifted left by one, with the lowest bit set when a route
    // code replaces the route text: 0x00 and 0x01 for requests, 0x02 and 0x03 for notifies. An id
    // of 0 makes a notify, which carries no id byte. A plain route follows a single byte holding
    // its length.
    const Case cases[] = {
        {"request, plain route", "a.b", 2, false, JsonObject{}, B({0x00, 0x02, 3}, "a.b{}")},
        {"request, compressed route", "connector.entryHandler.entry", 2, true, JsonObject{},
         B({0x01, 0x02, 1, 2}, "{}")},
        {"same route without dictionary", "connector.entryHandler.entry", 2, false, JsonObject{},
         B({0x00, 0x02, 28}, "connector.entryHandler.entry{}")},
        {"id 127", "a", 127, false, JsonObject{}, B({0x00, 0x7F, 1}, "a{}")},
        {"id 128", "a", 128, false, JsonObject{}, B({0x00, 0x80, 0x01, 1}, "a{}")},
        {"notify", "a.b", 0, false, JsonObject{}, B({0x02, 3}, "a.b{}")},
        {"notify, compressed", "connector.entryHandler.entry", 0, true, JsonObject{}, B({0x03, 1, 2}, "{}")},
        {"body keeps member order", "a", 2, false, boost::json::parse(R"({"z":1,"a":"x","m":[true,null]})"),
         B({0x00, 0x02, 1}, R"(a{"z":1,"a":"x","m":[true,null]})")},
        {"UTF-8 route length in bytes", "\xC3\xA9", 2, false, JsonObject{},
         B({0x00, 0x02, 2, 0xC3, 0xA9}, "{}")},
        {"route of 255 bytes", r255, 2, false, JsonObject{},
         [&] {
             // 255 is the largest length that the single length byte can hold.
             Bytes b = B({0x00, 0x02, 255}, r255);
             b.push_back('{');
             b.push_back('}');
             return b;
         }()},
    };
    for (const auto& c : cases) {
        MessageProtocol protocol = c.withDict ? MessageProtocol(Dict(), Abbrs()) : MessageProtocol();
        EXPECT_EQ(protocol.encode(c.route, c.id, c.body), c.expected) << c.name;
        // A notify gets no response, so it must leave nothing waiting.
        EXPECT_EQ(protocol.pendingRequests(), c.id > 0 ? 1u : 0u) << c.name;
    }
}

TEST(MessageProtocol, ARouteOf256BytesIsRefusedEvenWithACode) {
    const std::string r256(256, 'r');
    // The route has a code, so its compressed form would take just two bytes. The length limit
    // applies to the route text all the same.
    MessageProtocol protocol(MessageProtocol::RouteDictionary{{r256, 7}}, {{7, r256}});
    try {
        protocol.encode(r256, 2, JsonObject{});
        FAIL() << "no error";
    } catch (const ProtocolError& e) {
        EXPECT_STREQ(e.what(), "Route is too long!");
    }
    // The refused request must not stay recorded, since no response to it can arrive.
    EXPECT_EQ(protocol.pendingRequests(), 0u);
}

// The fields after `yields` are compared only when a message is expected, so the cases that yield
// nothing leave them at their defaults.
struct DecodeCase {
    const char* name;
    Bytes message;
    bool yields;
    MessageType type = MessageType::MSG_PUSH;
    std::uint32_t id = 0;
    std::string route = {};
    std::string data = {};  // JSON text
};

TEST(MessageProtocol, DecodesResponsesAndPushes) {
    // Here 0x04 marks a response, 0x06 a push and 0x07 a push with a route code. In 0x17 the low
    // bit is 1 and the next three bits give 3, a push, so the extra bit 0x10 changes nothing.
    // Well-formed messages that the client has no use for yield nothing and do not throw.
    const DecodeCase cases[] = {
        {"response to request 2", B({0x04, 0x02}, R"({"code":200})"), true, MessageType::MSG_RESPONSE, 2,
         "a.b", R"({"code":200})"},
        {"response with two-byte id", B({0x04, 0x80, 0x01}, "[1]"), true, MessageType::MSG_RESPONSE, 128,
         "c.d", "[1]"},
        {"response never asked for", B({0x04, 0x09}, "{}"), false},
        {"response with id 0", B({0x04, 0x00}, "{}"), false},
        {"push, plain route", B({0x06, 6}, R"(onPush{"n":1})"), true, MessageType::MSG_PUSH, 0, "onPush",
         R"({"n":1})"},
        {"push, empty route", B({0x06, 0}, "{}"), true, MessageType::MSG_PUSH, 0, "", "{}"},
        {"push, compressed route", B({0x07, 1, 2}, "{}"), true, MessageType::MSG_PUSH, 0,
         "connector.entryHandler.entry", "{}"},
        {"push, high flag bits ignored", B({0x17, 0, 3}, "{}"), true, MessageType::MSG_PUSH, 0, "onPush",
         "{}"},
        {"request from the server", B({0x00, 0x02, 1}, "a{}"), false},
        {"notify from the server", B({0x02, 1}, "a{}"), false},
    };
    for (const auto& c : cases) {
        MessageProtocol protocol(Dict(), Abbrs());
        // A response carries an id but no route; its route comes from the request recorded here.
        // Id 128 is there for the two-byte case.
        protocol.encode("a.b", 2, JsonObject{});
        protocol.encode("c.d", 128, JsonObject{});
        const auto message = protocol.decode(c.message);
        ASSERT_EQ(message.has_value(), c.yields) << c.name;
        if (!message) continue;
        EXPECT_EQ(message->type, c.type) << c.name;
        EXPECT_EQ(message->id, c.id) << c.name;
        EXPECT_EQ(message->route, c.route) << c.name;
        EXPECT_EQ(message->data.get(), boost::json::parse(c.data)) << c.name;
        // A push is read and dropped; a reply may be kept, so its tree has memory of its own.
        EXPECT_EQ(message->data.InArena(),
                  c.type == MessageType::MSG_PUSH && TreeArena::Instance() != nullptr)
            << c.name;
    }
}

TEST(MessageProtocol, AResponseIsMatchedOnce) {
    MessageProtocol protocol;
    protocol.encode("a.b", 2, JsonObject{});
    EXPECT_TRUE(protocol.decode(B({0x04, 0x02}, "{}")).has_value());
    // The first response used up the record of request 2, so a duplicate is treated like one that
    // was never asked for.
    EXPECT_FALSE(protocol.decode(B({0x04, 0x02}, "{}")).has_value());
    EXPECT_EQ(protocol.pendingRequests(), 0u);
}

TEST(MessageProtocol, MalformedMessagesAreErrors) {
    // These inputs throw, unlike the unwanted but well-formed messages above. The code 0x12, 0x34
    // is 4660, which Dict() lacks. The 0xFF inside quotes is never valid in UTF-8.
    const std::pair<const char*, Bytes> cases[] = {
        {"empty", B({})},
        {"response without id", B({0x04})},
        {"response id beyond 32 bits", B({0x04, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}, "{}")},
        {"push without route length", B({0x06})},
        {"push route longer than the data", B({0x06, 10}, "abc")},
        {"compressed push too short", B({0x07, 1})},
        {"unknown route code", B({0x07, 0x12, 0x34}, "{}")},
        {"body not JSON", B({0x06, 0}, "{nope")},
        {"empty body", B({0x06, 0})},
        {"body not UTF-8", B({0x06, 0, '"', 0xFF, '"'})},
        {"response body not JSON", B({0x04, 0x02}, "}")},
    };
    for (const auto& [name, message] : cases) {
        MessageProtocol protocol(Dict(), Abbrs());
        // Request 2 has to be waiting, or the last case would be dropped as an unexpected response
        // before its body was parsed.
        protocol.encode("a.b", 2, JsonObject{});
        EXPECT_THROW(protocol.decode(message), ProtocolError) << name;
    }
}

TEST(HandShakeService, BuildsTheRequest) {
    EXPECT_EQ(S(HandShakeService::BuildRequest()),
              R"({"sys":{"version":"0.3.0","type":"canvas-socket"},"user":{}})");
    // The member "user" is sent under the name "usr", "pwd" keeps its name, and "other" is left
    // out.
    const JsonObject user{{"user", "u1"}, {"pwd", "p1"}, {"other", 1}};
    EXPECT_EQ(S(HandShakeService::BuildRequest(&user)),
              R"({"sys":{"version":"0.3.0","type":"canvas-socket"},"user":{"usr":"u1","pwd":"p1"}})");
}

TEST(HandShakeService, AcceptsOnlyCode200WithSys) {
    struct Case {
        const char* reply;
        bool accepted;
        std::int64_t heartbeat = 0;
        std::size_t routes = 0;
    };
    // The code may be an integer, numeric text or 200.0. An accepted reply needs "sys" as an
    // object, and a missing heartbeat reads as 0. Route codes must fit the two bytes of a
    // compressed route, so 65535 passes while 65536 and -1 reject the whole reply.
    const Case cases[] = {
        {R"({"code":200,"sys":{}})", true, 0, 0},
        {R"({"code":"200","sys":{"heartbeat":3,"dict":{"a.b":1,"c.d":65535},"protos":{"x":{}}}})", true, 3,
         2},
        {R"({"code":200.0,"sys":{"heartbeat":10}})", true, 10, 0},
        {R"({"code":500,"sys":{}})", false},
        {R"({"sys":{}})", false},
        {R"({"code":200})", false},
        {R"({"code":200,"sys":7})", false},
        {R"({"code":99999999999,"sys":{}})", false},
        {R"([200])", false},
        {R"(not json)", false},
        {"", false},
        {R"({"code":200,"sys":{"dict":{"a.b":65536}}})", false},
        {R"({"code":200,"sys":{"dict":{"a.b":-1}}})", false},
        {R"({"code":200,"sys":{"dict":{"a.b":"x"}}})", false},
    };
    for (const auto& c : cases) {
        if (!c.accepted) {
            EXPECT_THROW(HandShakeService::ProcessReply(V(c.reply)), ProtocolError) << c.reply;
            continue;
        }
        const auto reply = HandShakeService::ProcessReply(V(c.reply));
        EXPECT_EQ(reply.heartbeatSeconds, c.heartbeat) << c.reply;
        EXPECT_EQ(reply.messageProtocol->dict().size(), c.routes) << c.reply;
        EXPECT_TRUE(reply.user.empty()) << c.reply;
    }
}

TEST(HandShakeService, RejectionCarriesTheHandshakeText) {
    try {
        HandShakeService::ProcessReply(V(R"({"code":500,"sys":{}})"));
        FAIL() << "no error";
    } catch (const ProtocolError& e) {
        EXPECT_STREQ(e.what(), "Handshake error! Please check your handshake config.");
    }
}

TEST(HandShakeService, BuildsBothDictionaryDirectionsAndHandsOverTheUser) {
    const auto reply = HandShakeService::ProcessReply(
        V(R"({"code":200,"sys":{"dict":{"a.b":258,"old":7,"new":7}},"user":{"uid":"42"}})"));
    // "old" and "new" share the code 7. Decoding can give just one route for a code, so the
    // reversed table has to settle on one of them.
    EXPECT_EQ(reply.messageProtocol->dict().at("a.b"), 258);
    EXPECT_EQ(reply.messageProtocol->abbrs().at(258), "a.b");
    EXPECT_EQ(reply.messageProtocol->abbrs().at(7), "new");  // a later key with the same code wins
    EXPECT_EQ(JsonNode(reply.user), boost::json::parse(R"({"uid":"42"})"));
}

}  // namespace
}  // namespace bluegray

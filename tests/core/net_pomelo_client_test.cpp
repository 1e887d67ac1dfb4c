/*
 * Runs a PomeloClient against a fake socket and a fake clock, so that the bytes and the heartbeat
 * time come from the test. ClientFixture.Make builds the client, starts the handshake and by
 * default delivers a reply that brings it to the working state; the tests then deliver packages
 * and check what was sent, which handlers ran and what was reported. After a valid reply the
 * socket holds two sent packages, the handshake and its acknowledgement, and the tests count from
 * there. Two tests add real threads, for handlers added during dispatch and for an end during a
 * time-out.
 */
#include "core/net/pomelo_client.hpp"
#include "core/net/protocol.hpp"
#include "core/net/protocol_error.hpp"
#include "net_fakes.hpp"
#include "platform/standins/crash_reporter.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>
#include <vector>

namespace bluegray {
namespace {

using namespace std::chrono_literals;
using testing::Concat;
using testing::Deliver;
using testing::FakeClock;
using testing::FakeSocket;
using testing::Pkg;
using testing::SentTypes;

// The dictionary gives routes a number that travels as two bytes, high byte first: 258 goes as 1,
// 2 and 5 as 0, 5. A heartbeat of 10 means a tick every 10 s and a time-out above 90 s.
constexpr const char* kReply =
    R"({"code":200,"sys":{"heartbeat":10,"dict":{"area.handler.go":258,"onTick":5}},"user":{"u":1}})";

std::string Text(const Bytes& bytes, std::size_t from = 0) {
    return std::string(bytes.begin() + static_cast<long>(from), bytes.end());
}

// Builds a data package from a hand-written message head. The first byte holds the message type
// and, in its lowest bit, whether the route is a dictionary number: 0x06 is a push with a route
// length and text, 0x07 a push with two number bytes, 0x04 a reply followed by the request id,
// 0x00 and 0x01 requests with id and route.
Bytes Data(std::initializer_list<int> head, std::string_view body) {
    Bytes message;
    for (int b : head) message.push_back(static_cast<std::uint8_t>(b));
    message.insert(message.end(), body.begin(), body.end());
    return PackageProtocol::encode(PackageType::PKG_DATA, message);
}

// A client on a fake socket and clock, with its closed reports recorded.
struct ClientFixture : ::testing::Test {
    // The reporter is shared by the whole process, so reports left by an earlier test would spoil
    // the counts here.
    void SetUp() override { CrashReporter::Instance().Clear(); }

    void Make(std::string_view reply = kReply) {
        auto owned = std::make_unique<FakeSocket>();
        // The shared view has to be taken before the socket moves into the client; it also
        // outlives the client, so tests can look at the socket after the end.
        socket = owned->shared();
        client = std::make_unique<PomeloClient>(
            std::move(owned), [this](bool kicked) { closed.push_back(kicked); }, clock);
        client->Connect([this](const JsonNode& user) { handshakeUsers.push_back(user); });
        // An empty reply means none at all: the client stays handshaking, with one package sent.
        if (!reply.empty()) Deliver(*socket, Pkg(PackageType::PKG_HANDSHAKE, reply));
    }

    // Members are destroyed in reverse order: the two vectors, then the client, then the clock it
    // uses. The client thus ends after the vectors its callbacks write to, which holds only as
    // long as its destructor reports nothing, as DestroyingTheClientDisposesIt checks.
    FakeClock clock;
    std::shared_ptr<FakeSocket::Shared> socket;
    std::unique_ptr<PomeloClient> client;
    std::vector<bool> closed;
    std::vector<JsonNode> handshakeUsers;
};

TEST_F(ClientFixture, HandshakeSendsRequestThenAcknowledgesAValidReply) {
    Make("");
    ASSERT_EQ(socket->sent.size(), 1u);
    EXPECT_EQ(Text(socket->sent[0]).substr(4),
              R"({"sys":{"version":"0.3.0","type":"canvas-socket"},"user":{}})");
    EXPECT_EQ(client->state(), ProtocolState::handshaking);

    Deliver(*socket, Pkg(PackageType::PKG_HANDSHAKE, kReply));
    EXPECT_EQ(SentTypes(*socket), (std::vector{PackageType::PKG_HANDSHAKE, PackageType::PKG_HANDSHAKE_ACK}));
    EXPECT_EQ(client->state(), ProtocolState::working);
    ASSERT_EQ(handshakeUsers.size(), 1u);
    EXPECT_EQ(handshakeUsers[0], boost::json::parse(R"({"u":1})"));

    Deliver(*socket, Pkg(PackageType::PKG_HANDSHAKE, kReply));  // a second reply is ignored
    EXPECT_EQ(socket->sent.size(), 2u);
    EXPECT_EQ(handshakeUsers.size(), 1u);
}

TEST_F(ClientFixture, ARejectedHandshakeStaysHandshakingAndIsReportedOnce) {
    Make(R"({"code":500,"sys":{}})");
    EXPECT_EQ(client->state(), ProtocolState::handshaking);
    EXPECT_EQ(socket->sent.size(), 1u);  // no acknowledgement
    EXPECT_TRUE(handshakeUsers.empty());
    const auto exceptions = CrashReporter::Instance().Exceptions();
    ASSERT_EQ(exceptions.size(), 1u);
    EXPECT_NE(exceptions[0].find("Handshake error! Please check your handshake config."), std::string::npos);
}

TEST_F(ClientFixture, AHandshakeWithoutUserGivesAnEmptyObject) {
    Make(R"({"code":200,"sys":{}})");
    ASSERT_EQ(handshakeUsers.size(), 1u);
    EXPECT_EQ(handshakeUsers[0], JsonNode(JsonObject{}));
}

TEST_F(ClientFixture, RequestsCountFromTwoAndUseTheRouteDictionary) {
    Make();
    std::vector<JsonNode> replies;
    client->request("area.handler.go", JsonObject{}, [&](const JsonNode& data) { replies.push_back(data); });
    client->request("plain.route", JsonObject{{"k", "v"}},
                    [&](const JsonNode& data) { replies.push_back(data); });
    ASSERT_EQ(socket->sent.size(), 4u);
    // Id 2 is the first one, followed by the two bytes of route 258. The plain route has no
    // number, so its length 11 and its text follow id 3.
    EXPECT_EQ(socket->sent[2], Data({0x01, 0x02, 1, 2}, "{}"));
    EXPECT_EQ(socket->sent[3], Data({0x00, 0x03, 11}, R"(plain.route{"k":"v"})"));

    // The replies come in the reverse order of the requests and in one message, so only the id can
    // match them to their callbacks.
    Deliver(*socket, Concat({Data({0x04, 0x03}, R"({"code":3})"), Data({0x04, 0x02}, R"({"code":2})")}));
    Deliver(*socket, Data({0x04, 0x02}, R"({"code":"again"})"));  // already answered: dropped
    EXPECT_EQ(replies, (std::vector<JsonNode>{boost::json::parse(R"({"code":3})"),
                                              boost::json::parse(R"({"code":2})")}));
}

TEST_F(ClientFixture, RouteTooLongIsRaisedAndNothingIsSentOrKept) {
    Make();
    bool destroyed = false;
    // A shared_ptr with a null pointer still runs its deleter when the last copy goes. The copy in
    // the callback therefore keeps destroyed false for as long as the client holds that callback.
    auto guard = std::shared_ptr<void>(nullptr, [&](void*) { destroyed = true; });
    // The length of a route travels in one byte, so 255 is the largest and 256 is refused.
    EXPECT_THROW(client->request(std::string(256, 'r'), JsonObject{}, [guard](const JsonNode&) {}),
                 ProtocolError);
    guard.reset();
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(socket->sent.size(), 2u);
}

TEST_F(ClientFixture, NothingIsSentOrAcceptedBeforeTheHandshake) {
    Make("");
    int calls = 0;
    client->request("area.handler.go", JsonObject{}, [&](const JsonNode&) { ++calls; });
    client->on("onTick", [&](const JsonNode&) { ++calls; });
    Deliver(*socket, Data({0x06, 6}, "onTick{}"));
    // Only the handshake request was sent, and the push did not reach the registered handler,
    // since the client is not working yet.
    EXPECT_EQ(socket->sent.size(), 1u);
    EXPECT_EQ(calls, 0);
}

TEST_F(ClientFixture, PushesReachTheirHandlersInOrderAndAnErrorStopsThatPush) {
    Make();
    std::vector<std::string> calls;
    client->on("onTick", [&](const JsonNode& d) { calls.push_back("first " + boost::json::serialize(d)); });
    client->on("onTick", [&](const JsonNode&) {
        calls.push_back("second");
        throw std::runtime_error("handler broke");
    });
    client->on("onTick", [&](const JsonNode&) { calls.push_back("third"); });
    Deliver(*socket, Data({0x07, 0, 5}, R"({"n":1})"));
    // The throw keeps the third handler from running but does not reach the test: the client
    // catches it and reports the message with the push's body.
    EXPECT_EQ(calls, (std::vector<std::string>{R"(first {"n":1})", "second"}));
    const auto exceptions = CrashReporter::Instance().Exceptions();
    ASSERT_EQ(exceptions.size(), 1u);
    EXPECT_EQ(exceptions[0], "handler broke {\"n\":1}\n ");
}

TEST_F(ClientFixture, RelaysTakeThePushAndReadingHandlersSeeItWhole) {
    Make();
    std::vector<std::string> calls;
    JsonNode first;
    JsonNode last;
    bool lastGotTheTreeItself = false;
    // This relay takes the tree out of what it is given, so handing it the push itself would leave
    // nothing for the reading handler after it. InArena tells the copy from the push itself for
    // the last relay.
    client->onRelay("onTick", [&](TransientTree&& d) { first = std::move(d).Take(); });
    client->on("onTick", [&](const JsonNode& d) { calls.push_back("read " + boost::json::serialize(d)); });
    client->onRelay("onTick", [&](TransientTree&& d) {
        lastGotTheTreeItself = d.InArena();
        last = std::move(d).Take();
    });
    Deliver(*socket, Data({0x07, 0, 5}, R"({"n":[1,"two"]})"));
    // An earlier relay gets a copy, so the handlers after it still see the push; the last one the push
    // itself.
    EXPECT_EQ(calls, (std::vector<std::string>{R"(read {"n":[1,"two"]})"}));
    EXPECT_EQ(first, boost::json::parse(R"({"n":[1,"two"]})"));
    EXPECT_EQ(last, boost::json::parse(R"({"n":[1,"two"]})"));
    EXPECT_TRUE(lastGotTheTreeItself);
    // One entry for each registration, relays included, not one for each route.
    EXPECT_EQ(client->RegisteredRoutes(), (std::vector<std::string>{"onTick", "onTick", "onTick"}));
}

TEST_F(ClientFixture, HandlersAddedBetweenPushesGetTheNextOnesOnPlainAndCompressedRoutes) {
    // The receive thread remembers the handlers of the route it dispatched last; an added handler
    // (on that route, or on one that had none) must still be reached by the next push.
    Make();
    std::vector<std::string> calls;
    const auto record = [&](const std::string& name) {
        return [&calls, name](const JsonNode& d) { calls.push_back(name + " " + boost::json::serialize(d)); };
    };
    const Bytes compressed = Data({0x07, 0, 5}, R"({"n":1})");  // "onTick" through the dictionary
    const Bytes plain = Data({0x06, 6}, R"(onTick{"n":2})");
    const Bytes other = Data({0x06, 7}, R"(onOther{"n":3})");
    Deliver(*socket, compressed);  // no handler yet
    client->on("onTick", record("first"));
    Deliver(*socket, compressed);
    Deliver(*socket, plain);
    client->on("onTick", record("second"));
    Deliver(*socket, plain);
    Deliver(*socket, other);  // no handler yet
    client->on("onOther", record("other"));
    Deliver(*socket, other);
    Deliver(*socket, compressed);
    // The first push finds nobody. After the second addition each onTick push gives two calls in
    // order of registration, and the onOther push that came before its handler is lost, not kept
    // for later.
    EXPECT_EQ(calls, (std::vector<std::string>{R"(first {"n":1})", R"(first {"n":2})", R"(first {"n":2})",
                                               R"(second {"n":2})", R"(other {"n":3})", R"(first {"n":1})",
                                               R"(second {"n":1})"}));
}

TEST_F(ClientFixture, PushesOnRoutesInTurnReachTheHandlersOfTheMomentAfterEachAddition) {
    // The receive thread keeps every route it resolved; an added handler on a route it resolved
    // earlier (not the last one), or on one that had none, must be reached by the next push there.
    Make();
    std::vector<std::string> calls;
    const auto record = [&](const std::string& name) {
        return [&calls, name](const JsonNode& d) { calls.push_back(name + " " + boost::json::serialize(d)); };
    };
    const Bytes tick = Data({0x07, 0, 5}, R"({"n":1})");
    const Bytes other = Data({0x06, 7}, R"(onOther{"n":2})");
    const Bytes third = Data({0x06, 7}, R"(onThird{"n":3})");
    client->on("onTick", record("tick"));
    client->on("onOther", record("other"));
    for (int i = 0; i < 2; ++i) {
        Deliver(*socket, tick);
        Deliver(*socket, other);
        Deliver(*socket, third);  // no handler yet
    }
    client->on("onTick", record("tick2"));
    Deliver(*socket, other);
    Deliver(*socket, tick);
    client->on("onThird", record("third"));
    Deliver(*socket, tick);
    Deliver(*socket, third);
    // The two rounds give four calls, as onThird has no handler yet. Then come one for other, two
    // for each tick push with tick2 present, and one for third: 4 + 1 + 2 + 2 + 1 = 10.
    EXPECT_EQ(calls, (std::vector<std::string>{R"(tick {"n":1})", R"(other {"n":2})", R"(tick {"n":1})",
                                               R"(other {"n":2})", R"(other {"n":2})", R"(tick {"n":1})",
                                               R"(tick2 {"n":1})", R"(tick {"n":1})", R"(tick2 {"n":1})",
                                               R"(third {"n":3})"}));
}

TEST_F(ClientFixture, HandlersAddedWhileTheReceiveThreadDispatchesRoutesInTurnMissNoLaterPush) {
    // The receive thread dispatches pushes on two routes in turn while this thread adds handlers to
    // one of them. A handler added later never sees more pushes than one added before it, the first
    // sees them all, and once the additions are over the next push reaches every one.
    Make();
    constexpr int kPushes = 4000;
    constexpr int kAdded = 20;
    // Index 0 is the handler present from the start, k the k-th one added. The vector gets its
    // full size here, because atomics cannot be moved and the receive thread counts into them
    // while handlers are added.
    std::vector<std::atomic<int>> seen(kAdded + 1);
    std::atomic<int> others{0};
    client->on("onTick", [&](const JsonNode&) { ++seen[0]; });
    client->on("onOther", [&](const JsonNode&) { ++others; });
    const Bytes tick = Data({0x07, 0, 5}, R"({"n":1})");
    const Bytes other = Data({0x06, 7}, R"(onOther{"n":2})");
    std::thread receiver([&] {
        for (int i = 0; i < kPushes; ++i) Deliver(*socket, i % 2 == 0 ? tick : other);
    });
    // Each addition waits until the receive thread is further into its pushes, so the additions
    // fall among the dispatches.
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    for (int k = 1; k <= kAdded; ++k) {
        // Handler k waits for k * 4000 / 44 tick pushes: 90 for the first, 1818 for the twentieth,
        // still below the 2000 that come. The deadline ends the wait if pushes stop arriving, so a
        // failure shows in the expectations and not as a hang.
        while (seen[0] < k * kPushes / (2 * (kAdded + 2)) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::yield();
        client->on("onTick", [&seen, k](const JsonNode&) { ++seen[k]; });
    }
    receiver.join();
    EXPECT_EQ(seen[0], kPushes / 2);
    EXPECT_EQ(others, kPushes / 2);
    for (int k = 1; k <= kAdded; ++k) EXPECT_LE(seen[k], seen[k - 1]) << "handler " << k;
    // The threaded pushes may end before a late handler saw one, so this push, delivered after all
    // additions, is what makes one call each certain.
    Deliver(*socket, tick);
    EXPECT_EQ(seen[0], kPushes / 2 + 1);
    for (int k = 1; k <= kAdded; ++k) EXPECT_GE(seen[k], 1) << "handler " << k;
}

TEST_F(ClientFixture, ARelayedReplyIsTakenOnce) {
    Make();
    JsonNode reply;
    int calls = 0;
    client->requestRelay("area.handler.go", JsonObject{}, [&](JsonNode&& r) {
        ++calls;
        reply = std::move(r);
    });
    Deliver(*socket, Data({0x04, 0x02}, R"({"code":200,"msg":{"big":"data"}})"));
    Deliver(*socket, Data({0x04, 0x02}, R"({"code":200})"));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(reply, boost::json::parse(R"({"code":200,"msg":{"big":"data"}})"));
}

TEST_F(ClientFixture, AHandlerAddedTwiceIsCalledTwice) {
    Make();
    int calls = 0;
    const PomeloClient::Callback handler = [&](const JsonNode&) { ++calls; };
    client->on("onOther", handler);
    client->on("onOther", handler);
    Deliver(*socket, Data({0x06, 7}, "onOther{}"));
    EXPECT_EQ(calls, 2);
}

TEST_F(ClientFixture, AFailingReplyCallbackIsContained) {
    Make();
    client->request("a", JsonObject{}, [](const JsonNode&) { throw std::runtime_error("callback broke"); });
    int pushes = 0;
    client->on("onTick", [&](const JsonNode&) { ++pushes; });
    // The failing reply and the push share one message, so an exception that left the reply's
    // handling would cost the push behind it.
    Deliver(*socket, Concat({Data({0x04, 0x02}, "{}"), Data({0x07, 0, 5}, "{}")}));
    EXPECT_EQ(pushes, 1);
    EXPECT_EQ(CrashReporter::Instance().Exceptions(), std::vector<std::string>{"callback broke {}\n "});
}

TEST_F(ClientFixture, ABadPackageIsReportedAndTheNextOneStillArrives) {
    Make();
    int pushes = 0;
    client->on("onTick", [&](const JsonNode&) { ++pushes; });
    // 0x1234 is 4660, a number the dictionary lacks, so this push has no route.
    Deliver(*socket, Concat({Data({0x07, 0x12, 0x34}, "{}"), Data({0x07, 0, 5}, "{}")}));
    EXPECT_EQ(pushes, 1);
    EXPECT_EQ(CrashReporter::Instance().Exceptions().size(), 1u);
}

TEST_F(ClientFixture, HeartbeatIsSentEveryIntervalAndTimesOutAfterNineSilentIntervals) {
    Make();
    const auto heartbeats = [&] {
        const auto types = SentTypes(*socket);
        return std::count(types.begin(), types.end(), PackageType::PKG_HEARTBEAT);
    };
    clock.Advance(10s);
    EXPECT_EQ(heartbeats(), 1);
    clock.Advance(40s);
    EXPECT_EQ(heartbeats(), 5);
    // Data resets the time-out just like a heartbeat.
    Deliver(*socket, Data({0x06, 1}, "x{}"));
    clock.Advance(90s);  // exactly 90 s since the data: not yet more than 9 intervals
    EXPECT_TRUE(closed.empty());
    Deliver(*socket, Pkg(PackageType::PKG_HEARTBEAT));
    clock.Advance(90s);
    EXPECT_TRUE(closed.empty());
    // The last heartbeat arrived at 140 s. The tick at 230 s finds 90 s, which is allowed, and the
    // one at 240 s finds 100 s and ends the client; a time-out is thus noticed on a tick, not at
    // the moment the limit passes.
    clock.Advance(10s);
    EXPECT_EQ(closed, std::vector<bool>{false});
    EXPECT_TRUE(client->disposed());
    EXPECT_EQ(clock.liveTimers(), 0u);
    const auto records = CrashReporter::Instance().Records();
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records.front().text, "User timeout send heartbeat:  100000 > 90000");
    EXPECT_EQ(CrashReporter::Instance().Exceptions(),
              std::vector<std::string>{"User timeout send heartbeat:  100000 > 90000"});
    const auto sent = socket->sent.size();
    clock.Advance(100s);
    EXPECT_EQ(socket->sent.size(), sent);
    EXPECT_EQ(closed.size(), 1u);
}

TEST_F(ClientFixture, HeartbeatLastTimeFollowsTheConnection) {
    Make("");
    clock.Advance(5s);
    EXPECT_EQ(client->getHeartbeatLastTime(), clock.Now());  // before the handshake: now
    Deliver(*socket, Pkg(PackageType::PKG_HANDSHAKE, kReply));
    const auto started = clock.Now();
    clock.Advance(3s);
    EXPECT_EQ(client->getHeartbeatLastTime(), started);
    Deliver(*socket, Pkg(PackageType::PKG_HEARTBEAT));
    EXPECT_EQ(client->getHeartbeatLastTime(), clock.Now());
}

TEST_F(ClientFixture, NoHeartbeatWhenTheServerAsksForNone) {
    Make(R"({"code":200,"sys":{"heartbeat":0}})");
    // An interval of 0 starts no timer, so there is no time-out either; the last time stays at the
    // earliest value until the first data arrives.
    EXPECT_EQ(clock.liveTimers(), 0u);
    EXPECT_EQ(client->getHeartbeatLastTime(), NetClock::TimePoint::min());
    clock.Advance(1000s);
    EXPECT_EQ(socket->sent.size(), 2u);
    Deliver(*socket, Data({0x06, 1}, "x{}"));
    EXPECT_EQ(client->getHeartbeatLastTime(), clock.Now());
}

TEST_F(ClientFixture, AKickIsReportedOnceAndDisposes) {
    Make();
    std::vector<JsonNode> disconnects;
    client->on(PomeloClient::EVENT_DISCONNECT, [&](const JsonNode& d) { disconnects.push_back(d); });
    // Three kicks, two in one message and one later: the first disposes the client, and the others
    // find it closed.
    Deliver(*socket, Concat({Pkg(PackageType::PKG_KICK, R"({"reason":"x"})"), Pkg(PackageType::PKG_KICK)}));
    Deliver(*socket, Pkg(PackageType::PKG_KICK));
    EXPECT_EQ(closed, std::vector<bool>{true});
    EXPECT_TRUE(client->disposed());
    EXPECT_EQ(client->state(), ProtocolState::closed);
    EXPECT_EQ(socket->closeCalls, 1);
    EXPECT_EQ(disconnects, std::vector<JsonNode>{JsonNode()});
    EXPECT_EQ(clock.liveTimers(), 0u);
    client->disconnect(true);
    EXPECT_EQ(closed.size(), 1u);
}

// The server's end of the socket ends the client at once as a lost connection, whether the
// handshake has completed or not; after a kick it is not reported a second time.
TEST_F(ClientFixture, TheSocketsEndIsReportedOnceAsALostConnection) {
    struct Case {
        const char* name;
        std::string_view reply;  // the handshake reply delivered first (none: still handshaking)
        bool kickFirst;
        std::vector<bool> closed;
    };
    for (const Case& c :
         {Case{"before the handshake", "", false, {false}}, Case{"once working", kReply, false, {false}},
          Case{"after a kick", kReply, true, {true}}}) {
        SCOPED_TRACE(c.name);
        // Make replaces the client of the previous case, so the reports have to be cleared to
        // count only this case.
        closed.clear();
        Make(c.reply);
        if (c.kickFirst) Deliver(*socket, Pkg(PackageType::PKG_KICK));
        testing::End(*socket, "stream truncated");
        EXPECT_EQ(closed, c.closed);
        EXPECT_TRUE(client->disposed());
        EXPECT_EQ(client->state(), ProtocolState::closed);
        EXPECT_EQ(clock.liveTimers(), 0u) << "the heartbeat stops with the client";
    }
}

TEST_F(ClientFixture, AfterReleaseCallbackDisconnectReportsNothingButCloses) {
    Make();
    // From here the owner hears nothing, but the connection must still end: closing the socket
    // does not depend on the callback.
    client->ReleaseCallback();
    client->disconnect(true);
    EXPECT_TRUE(closed.empty());
    EXPECT_EQ(socket->closeCalls, 1);
    EXPECT_EQ(socket->state, SocketState::Closed);
}

TEST_F(ClientFixture, DisposeReleasesEveryWaitingReplyCallback) {
    Make("");
    int released = 0;
    const auto waiter = [&] {
        // The token's deleter counts when the last copy is gone, so released grows once the client
        // has let go of the callback, without calling it.
        auto token = std::shared_ptr<void>(nullptr, [&](void*) { ++released; });
        return [token](const JsonNode&) { FAIL() << "a disposed client answered"; };
    };
    // This request is not sent, yet its callback is kept until the client ends; after the dispose
    // a new callback is dropped at once.
    client->request("before.handshake", JsonObject{}, waiter());
    Deliver(*socket, Pkg(PackageType::PKG_HANDSHAKE, kReply));
    client->request("never.answered", JsonObject{}, waiter());
    EXPECT_EQ(released, 0);
    client->Dispose();
    EXPECT_EQ(released, 2);
    client->request("after.dispose", JsonObject{}, waiter());
    EXPECT_EQ(released, 3);
    client->Dispose();  // a second dispose does nothing
    EXPECT_EQ(socket->closeCalls, 1);
    Deliver(*socket, Data({0x04, 0x03}, "{}"));
}

TEST_F(ClientFixture, DestroyingTheClientDisposesIt) {
    Make();
    int disconnects = 0;
    client->on(PomeloClient::EVENT_DISCONNECT, [&](const JsonNode&) { ++disconnects; });
    client.reset();
    EXPECT_EQ(disconnects, 1);
    EXPECT_EQ(socket->state, SocketState::Closed);
    EXPECT_EQ(clock.liveTimers(), 0u);
    // Destroying tells the disconnect handlers but not the owner's callback, whose targets may
    // already be gone by then.
    EXPECT_TRUE(closed.empty());
}

// A heartbeat time-out disposes the client from the timer's thread. A client ended on another
// thread while that tick still runs ends there, with its connection, once the tick is over: never
// afterwards on the timer's thread, which nobody waits for.
TEST_F(ClientFixture, AClientEndedDuringItsHeartbeatTimeOutEndsOnTheThreadThatEndsIt) {
    auto owned = std::make_unique<FakeSocket>();
    socket = owned->shared();
    client = std::make_unique<PomeloClient>(
        std::move(owned), [](bool) {}, clock);
    std::promise<void> disposing;
    std::promise<void> release;
    // Two signals fix the order: disposing tells the test that the time-out has reached the
    // disconnect handler, and released holds the timer's thread there until the test lets it go
    // on.
    std::shared_future<void> released = release.get_future().share();
    // Told from the time-out's disposal, after the heartbeat has stopped: the tick runs on.
    client->on(PomeloClient::EVENT_DISCONNECT, [&disposing, released](const JsonNode&) {
        disposing.set_value();
        released.wait();
    });
    client->Connect([](const JsonNode&) {});
    Deliver(*socket, Pkg(PackageType::PKG_HANDSHAKE, kReply));

    // Ticks at 10 to 90 s find at most 90 s of silence; the one at 100 s ends the client and stays
    // in the handler above.
    std::thread timer([this] { clock.Advance(100s); });
    ASSERT_EQ(disposing.get_future().wait_for(10s), std::future_status::ready);
    std::atomic<bool> ended{false};
    std::thread ender([this, &ended] {
        client.reset();
        ended = true;
    });
    // An end that does not wait for the tick is over at once; one that waits is given a moment to
    // reach its wait before the tick goes on.
    const auto deadline = std::chrono::steady_clock::now() + 1s;
    while (!ended && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(10ms);
    // Read before the join, since a joined thread no longer has its id.
    const std::thread::id enderId = ender.get_id();
    release.set_value();
    ender.join();
    timer.join();
    EXPECT_EQ(socket->destroyedOn.load(), enderId) << "the client ended on the timer's thread";
}

}  // namespace
}  // namespace bluegray

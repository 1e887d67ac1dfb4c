// The protocol client against the local game server over TLS: handshake, heartbeats both ways,
// requests on compressed routes, pushes, kick, heartbeat time-out and an untrusted certificate.
// The socket under the client is wrapped to record the packages that cross it.
#include "core/net/pomelo_client.hpp"
#include "core/net/protocol.hpp"
#include "core/net/transporter.hpp"
#include "integration/support/devserver.hpp"
#include "platform/net/web_socket.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <mutex>
#include <thread>

namespace bluegray::integration {
namespace {

using namespace std::chrono_literals;

// Polls `condition` until it holds or `timeout` has passed.
template <typename Condition>
bool WaitFor(Condition condition, std::chrono::milliseconds timeout) {
    // The steady clock keeps the bound right even if the system time is changed during the wait.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // The condition is tested before the deadline, so it runs at least once even with a zero
    // timeout, and one that comes true during the last sleep still counts as success.
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

// What crossed the socket, as whole packages in each direction.
struct Traffic {
    // Guards both vectors: packages are appended while the test thread reads them. It is mutable
    // so that the const readers can lock it.
    mutable std::mutex mutex;
    std::vector<Bytes> sent;
    std::vector<Bytes> received;

    std::size_t Count(bool outgoing, PackageType type) const {
        std::lock_guard lock(mutex);
        const auto& packages = outgoing ? sent : received;
        // The first byte of a package is its type. at() throws on an empty package instead of
        // reading past its end.
        return static_cast<std::size_t>(std::count_if(packages.begin(), packages.end(), [&](const Bytes& p) {
            return p.at(0) == static_cast<std::uint8_t>(type);
        }));
    }
    // Returns copies, so a test can look into the packages without the lock while heartbeats are
    // still being appended. Heartbeats and handshake packages are left out, which lets the tests
    // expect exact numbers of requests and pushes.
    std::vector<Bytes> Data(bool outgoing) const {
        std::lock_guard lock(mutex);
        std::vector<Bytes> data;
        for (const auto& p : outgoing ? sent : received) {
            if (p.at(0) == static_cast<std::uint8_t>(PackageType::PKG_DATA)) data.push_back(p);
        }
        return data;
    }
};

// Sits between the client and the real socket and passes everything on unchanged. Each Send is
// stored as one package, while incoming bytes go through a parser of their own that cuts them into
// packages.
class RecordingSocket final : public BinarySocket {
  public:
    // The parameter is moved into traffic_, so the parser's callback must capture the member and
    // not the emptied parameter. That works because traffic_ is declared, and so initialised,
    // before parser_.
    RecordingSocket(std::unique_ptr<BinarySocket> inner, std::shared_ptr<Traffic> traffic)
        : inner_(std::move(inner)),
          traffic_(std::move(traffic)),
          parser_(
              nullptr,
              [traffic = traffic_](ByteView p) {
                  std::lock_guard lock(traffic->mutex);
                  traffic->received.emplace_back(p.begin(), p.end());
              },
              nullptr) {}

    void SetOnMessage(MessageHandler handler) override {
        inner_->SetOnMessage([this, handler = std::move(handler)](ByteView bytes) {
            // Recording comes before the client's handler, so once a test sees the client react to
            // a package, that package is already in the record.
            parser_.processBytes(bytes);
            handler(bytes);
        });
    }
    void Send(ByteView message) override {
        {
            // The inner block releases the lock before the real send. Recording first means a
            // request is in the record before its reply can arrive, and a slow send does not hold
            // up the receiving side.
            std::lock_guard lock(traffic_->mutex);
            traffic_->sent.emplace_back(message.begin(), message.end());
        }
        inner_->Send(message);
    }
    void SetOnEnd(EndHandler handler) override { inner_->SetOnEnd(std::move(handler)); }
    SocketState GetState() const override { return inner_->GetState(); }
    void Close() override { inner_->Close(); }
    void Stop() override { inner_->Stop(); }

  private:
    std::unique_ptr<BinarySocket> inner_;
    std::shared_ptr<Traffic> traffic_;
    Transporter parser_;  // receive thread only
};

// One client with its reports, connected and through the handshake.
struct Connection {
    // Blocks until the handshake reply is in and throws after 10 s without one, so a test that
    // gets a Connection can send at once.
    Connection(const std::string& host, int port, const std::string& caFile)
        : traffic(std::make_shared<Traffic>()) {
        auto socket = std::make_unique<RecordingSocket>(
            std::make_unique<WebSocket>(host, port, TlsOptions{caFile}), traffic);
        // The callback keeps `this`, so a Connection must stay at the address where it was built.
        // Its mutex member also rules out copying and moving.
        client = std::make_unique<PomeloClient>(std::move(socket), [this](bool kicked) {
            std::lock_guard lock(mutex);
            closedReports.push_back(kicked);
        });
        // The promise is shared with the callback, so a reply that comes after the wait has given
        // up still finds it alive.
        auto handshake = std::make_shared<std::promise<JsonNode>>();
        auto done = handshake->get_future();
        client->Connect([handshake](const JsonNode& user) { handshake->set_value(user); });
        // A bare get() would hang the whole test run if the server never answered.
        if (done.wait_for(10s) != std::future_status::ready) throw std::runtime_error("no handshake reply");
        handshakeUser = done.get();
    }

    // Sends a request and waits (bounded) for its reply.
    JsonNode Request(std::string_view route, const JsonNode& body) {
        // Shared for the same reason as the handshake promise: the callback may run after this
        // method has thrown.
        auto reply = std::make_shared<std::promise<JsonNode>>();
        auto done = reply->get_future();
        client->request(route, body, [reply](const JsonNode& data) { reply->set_value(data); });
        if (done.wait_for(10s) != std::future_status::ready)
            throw std::runtime_error("no reply on " + std::string(route));
        return done.get();
    }

    std::vector<bool> Reports() const {
        std::lock_guard lock(mutex);
        return closedReports;
    }

    std::shared_ptr<Traffic> traffic;
    std::unique_ptr<PomeloClient> client;
    JsonNode handshakeUser;
    mutable std::mutex mutex;
    // One entry for each report of a closed connection: true for a kick, false for a lost
    // connection.
    std::vector<bool> closedReports;
};

bool CompressedRoute(const Bytes& dataPackage) {
    // Bytes 0 to 3 are the package header, so byte 4 is the message's flag byte. Its route bit is
    // set when the route was sent as a dictionary code and clear when it was sent as text.
    return (dataPackage.at(4) & MSG_Route_Mask) != 0;
}

class ProtocolClientTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Sessions of an earlier test end on the server's own time, or by a kick.
        ASSERT_TRUE(server.EndSessions(30s)) << "sessions of an earlier test are still open";
        server.Reset();
    }
    void TearDown() override {
        // The locals of the test body, clients included, are destroyed before TearDown runs, so by
        // now each socket should be on its way to closing.
        EXPECT_TRUE(WebSocket::WaitUntilAllClosed(5s)) << "a socket's receive thread is still running";
    }

    // The returned object is built directly in the caller's variable. This is what allows
    // returning a type that cannot be moved and whose callback holds its own address.
    Connection ConnectToConnector() { return Connection(info.host, info.connectorPort, info.caFile); }

    DevServer server = DevServer::FromEnvironment();
    // Refers into `server`, so it must be declared after it.
    const DevServerInfo& info = server.Info();
};

TEST_F(ProtocolClientTest, HandshakeIsAcknowledgedAndHeartbeatsFlowBothWays) {
    Connection connection = ConnectToConnector();
    EXPECT_EQ(connection.client->state(), ProtocolState::working);
    EXPECT_TRUE(connection.handshakeUser.is_object());
    EXPECT_EQ(connection.traffic->Count(true, PackageType::PKG_HANDSHAKE_ACK), 1u);
    ASSERT_TRUE(server.WaitForSessions(1, 10s)) << "the server never counted the acknowledged session";

    // The server's heartbeats may already have come while the session was counted (a slow
    // machine): the last heartbeat time must move with one that comes after this reading.
    const auto afterHandshake = connection.client->getHeartbeatLastTime();
    const std::size_t receivedBefore = connection.traffic->Count(false, PackageType::PKG_HEARTBEAT);
    ASSERT_TRUE(WaitFor(
        [&] {
            // Two sent heartbeats show that the exchange repeats and does not stop after the
            // first.
            return connection.traffic->Count(true, PackageType::PKG_HEARTBEAT) >= 2 &&
                   connection.traffic->Count(false, PackageType::PKG_HEARTBEAT) > receivedBefore;
        },
        20s))
        << "sent " << connection.traffic->Count(true, PackageType::PKG_HEARTBEAT) << ", received "
        << connection.traffic->Count(false, PackageType::PKG_HEARTBEAT);
    EXPECT_GT(connection.client->getHeartbeatLastTime(), afterHandshake);
    EXPECT_TRUE(connection.Reports().empty());
}

TEST_F(ProtocolClientTest, GateThenConnectorRequestsOnCompressedRoutes) {
    Connection gate(info.host, info.gatePort, info.caFile);
    const JsonNode entry = gate.Request("gate.gateHandler.queryEntry", JsonObject{{"uid", "1001"}});
    ASSERT_TRUE(entry.is_object()) << entry;
    EXPECT_EQ(entry.at("code"), 200);
    const auto& host = entry.at("host").as_string();
    // The number is converted from whichever JSON number kind the parser chose, and a value that
    // does not fit throws.
    const auto port = static_cast<int>(entry.at("port").to_number<std::int64_t>());
    EXPECT_EQ(port, info.connectorPort);
    const auto gateRequests = gate.traffic->Data(true);
    ASSERT_EQ(gateRequests.size(), 1u);
    EXPECT_TRUE(CompressedRoute(gateRequests[0])) << "the route dictionary was not used";
    // Ends the gate connection before the next hop, as a login does. `host` stays valid because it
    // refers into `entry`, which is separate from the client.
    gate.client.reset();

    Connection connector(std::string(host), port, info.caFile);
    // Covers nesting, a fraction, null, an escaped quote and a character that takes two bytes in
    // UTF-8. A length counted in characters instead of bytes would cut this message short.
    const JsonNode body = boost::json::parse(R"({"hello":"world","n":[1,2.5,null],"text":"\u00e9\"x"})");
    const JsonNode echo = connector.Request("connector.entryHandler.echo", body);
    EXPECT_EQ(echo, JsonNode(JsonObject{{"code", 200}, {"echo", body}}));
    const JsonNode login =
        connector.Request("connector.entryHandler.entry", JsonObject{{"user", JsonObject{{"id", 1001}}}});
    EXPECT_EQ(login.at("code"), 200);
    const auto requests = connector.traffic->Data(true);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_TRUE(CompressedRoute(requests[0]) && CompressedRoute(requests[1]));
    // The request id follows the flag byte, and ids this small fit in one byte. The gate client
    // has already used an id of its own, so a 2 here also shows that the count starts anew for
    // each client.
    EXPECT_EQ(requests[0].at(5), 2) << "the first request of a connection has id 2";
    EXPECT_EQ(requests[1].at(5), 3);
}

TEST_F(ProtocolClientTest, AClientMayBeDroppedInsideItsOwnReplyCallback) {
    // The next hop's owner throws the previous client away from the receive thread.
    auto client = std::make_unique<PomeloClient>(
        info.host, info.connectorPort, [](bool) {}, TlsOptions{info.caFile});
    std::promise<void> handshake;
    client->Connect([&](const JsonNode&) { handshake.set_value(); });
    ASSERT_EQ(handshake.get_future().wait_for(10s), std::future_status::ready);
    ASSERT_TRUE(server.WaitForSessions(1, 10s));

    std::promise<JsonNode> reply;
    // The callback empties `client` from another thread, so nothing after the request on this
    // thread touches that pointer again.
    PomeloClient* raw = client.get();
    raw->request("connector.entryHandler.echo", JsonObject{{"n", 1}}, [&](const JsonNode& data) {
        // This destroys the client while its receive thread is still inside this callback, so the
        // destructor must not wait for that thread. The next line also needs `data` and the
        // captures to outlive the client.
        client.reset();
        reply.set_value(data);
    });
    auto done = reply.get_future();
    ASSERT_EQ(done.wait_for(10s), std::future_status::ready);
    EXPECT_EQ(done.get().at("code"), 200);
    EXPECT_TRUE(server.WaitForSessions(0, 10s)) << "the dropped client did not close its connection";
}

TEST_F(ProtocolClientTest, APushReachesEveryHandlerOfItsRoute) {
    Connection connection = ConnectToConnector();
    ASSERT_TRUE(server.WaitForSessions(1, 10s));
    std::mutex mutex;
    std::vector<std::string> calls;
    for (const char* name : {"first", "second", "third"}) {
        // `name` is captured by value because the loop variable changes with each round, while the
        // mutex and the list are shared by reference.
        connection.client->on("onDictPush", [&, name](const JsonNode& data) {
            std::lock_guard lock(mutex);
            calls.push_back(std::string(name) + " " + boost::json::serialize(data));
        });
    }
    connection.client->on("onPlainPush", [&](const JsonNode& data) {
        std::lock_guard lock(mutex);
        calls.push_back("plain " + boost::json::serialize(data));
    });
    // Takes the mutex itself, so it must not be called with the mutex held.
    const auto count = [&] {
        std::lock_guard lock(mutex);
        return calls.size();
    };

    EXPECT_EQ(server.Push("onDictPush", JsonObject{{"n", 1}}), 1);
    // Waiting for all three handlers before the second push fixes the order of the entries
    // compared below.
    ASSERT_TRUE(WaitFor([&] { return count() == 3; }, 10s));
    EXPECT_EQ(server.Push("onPlainPush", JsonObject{{"n", 2}}), 1);
    ASSERT_TRUE(WaitFor([&] { return count() == 4; }, 10s));
    {
        std::lock_guard lock(mutex);
        // The handlers of one route are expected in the order they were registered, each with the
        // same body.
        EXPECT_EQ(calls, (std::vector<std::string>{R"(first {"n":1})", R"(second {"n":1})",
                                                   R"(third {"n":1})", R"(plain {"n":2})"}));
    }
    // No request was sent on this connection, so the data packages received are the two pushes, in
    // the order they were made.
    const auto pushes = connection.traffic->Data(false);
    ASSERT_EQ(pushes.size(), 2u);
    EXPECT_TRUE(CompressedRoute(pushes[0])) << "a push route of the dictionary arrives as its code";
    EXPECT_FALSE(CompressedRoute(pushes[1]));
}

TEST_F(ProtocolClientTest, AKickIsReportedOnceAsKicked) {
    Connection connection = ConnectToConnector();
    ASSERT_TRUE(server.WaitForSessions(1, 10s));
    // Atomic because the handler runs on another thread than the one polling it.
    std::atomic<int> disconnects{0};
    connection.client->on(PomeloClient::EVENT_DISCONNECT, [&](const JsonNode&) { ++disconnects; });
    EXPECT_EQ(server.Kick("test"), 1);
    ASSERT_TRUE(WaitFor([&] { return !connection.Reports().empty(); }, 10s));
    // The report, the disconnect event and the disposal do not happen at one instant, so the last
    // two are polled as well.
    EXPECT_TRUE(WaitFor([&] { return connection.client->disposed() && disconnects == 1; }, 5s));
    // The server also closes its end: still exactly one report.
    ASSERT_TRUE(server.WaitForSessions(0, 10s));
    // Compared after the server has dropped the session, which gives a second, wrong report time
    // to show up. The expected list has one element, true for kicked.
    EXPECT_EQ(connection.Reports(), std::vector<bool>{true});
    EXPECT_EQ(connection.traffic->Count(false, PackageType::PKG_KICK), 1u);
}

TEST_F(ProtocolClientTest, AFrozenConnectorEndsInTheHeartbeatTimeOutNotAKick) {
    Connection connection = ConnectToConnector();
    ASSERT_TRUE(server.WaitForSessions(1, 10s));
    {
        // The freeze is tied to this object's lifetime, so the inner block thaws the connector
        // before the closing checks and before TearDown.
        const auto frozen = server.Freeze("connector");
        // Nine to ten heartbeat intervals (3 s each on the local server) after the last package.
        ASSERT_TRUE(WaitFor([&] { return !connection.Reports().empty(); }, 60s));
        // The end is reported first, then the client disposes itself.
        EXPECT_TRUE(WaitFor([&] { return connection.client->disposed(); }, 5s));
    }
    EXPECT_EQ(connection.Reports(), std::vector<bool>{false});
    const auto sent = connection.traffic->Count(true, PackageType::PKG_HEARTBEAT);
    // Some 27 to 30 s at one heartbeat every 3 s gives nine or ten; eight leaves room for one that
    // falls outside the window.
    EXPECT_GE(sent, 8u) << "the client kept sending heartbeats while the server was silent";
}

TEST_F(ProtocolClientTest, ACertificateTheClientDoesNotTrustIsRefused) {
    {
        // No TLS options are passed, so the process-wide defaults apply, and these do not include
        // the local server's CA.
        WebSocket socket(info.host, info.gatePort);
        const std::string error = socket.WaitForOpen(10s);
        EXPECT_NE(error.find("tls handshake"), std::string::npos) << error;
    }
    // The client on such a socket reports the lost connection instead of waiting for a handshake.
    auto closed = std::make_shared<std::promise<bool>>();
    // A second report would make set_value throw, so this callback also depends on the end being
    // reported once.
    PomeloClient refused(info.host, info.gatePort, [closed](bool kicked) { closed->set_value(kicked); });
    refused.Connect([](const JsonNode&) { ADD_FAILURE() << "a handshake without trust"; });
    auto report = closed->get_future();
    ASSERT_EQ(report.wait_for(10s), std::future_status::ready);
    EXPECT_FALSE(report.get()) << "lost, not kicked";
    // The end is reported first, then the client disposes itself.
    EXPECT_TRUE(WaitFor([&] { return refused.disposed(); }, 5s));
    // The same server is reached once its CA file is trusted, by address and by host name.
    EXPECT_EQ(WebSocket(info.host, info.gatePort, TlsOptions{info.caFile}).WaitForOpen(10s), "");
    // The certificate has to cover the host name as well as the address, since the name is checked
    // against what the client dialled.
    EXPECT_EQ(WebSocket("localhost", info.gatePort, TlsOptions{info.caFile}).WaitForOpen(10s), "");
    // Or once it is the process-wide default.
    WebSocket::SetDefaultTlsOptions(TlsOptions{info.caFile});
    // EXPECT and not ASSERT, so that the defaults are put back below even when this check fails.
    EXPECT_EQ(WebSocket(info.host, info.gatePort).WaitForOpen(10s), "");
    // The default outlives this test. Left in place, it would make later sockets without options
    // trust the local CA, and a repeated run of this test would fail its first check.
    WebSocket::SetDefaultTlsOptions(TlsOptions{});
}

}  // namespace
}  // namespace bluegray::integration

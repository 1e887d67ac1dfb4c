// The local game server as the client's tests rely on it: its state file, its control channel and a
// certificate that verifies only with the CA file it names and only for its own host names.
#include <openssl/x509_vfy.h>
#include <signal.h>

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/address.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <filesystem>

#include <gtest/gtest.h>

#include <chrono>

#include "integration/support/devserver.hpp"

namespace bluegray::integration {
namespace {

namespace asio = boost::asio;
namespace ssl = asio::ssl;

// Checks the state file against the running system: the CA file must be on disk, each of the three
// recorded processes must be alive, and the control channel must answer.
TEST(DevServer, StateFileNamesRunningLoopbackServer) {
    const DevServer server = DevServer::FromEnvironment();
    const DevServerInfo& info = server.Info();
    EXPECT_EQ(info.host, "127.0.0.1");
    EXPECT_NE(info.gatePort, info.connectorPort);
    EXPECT_TRUE(std::filesystem::exists(info.caFile)) << info.caFile;
    for (const char* name : {"master", "gate", "connector"}) {
        const auto pid = info.pids.find(name);
        // Stops the test when the name is missing, because the next line dereferences the
        // iterator.
        ASSERT_NE(pid, info.pids.end()) << name;
        // Signal 0 delivers nothing: kill only checks that the process exists and may be
        // signalled.
        EXPECT_EQ(::kill(pid->second, 0), 0) << name << " (pid " << pid->second << ") is not running";
    }
    const JsonObject health = server.Health();
    EXPECT_EQ(health.at("ok"), true);
    // An exact count, so it holds only while no client has a finished handshake with this server.
    EXPECT_EQ(health.at("sessions"), 0);
}

// Keeps OpenSSL's verify result beside the handshake's success, so a test can tell an unknown
// issuer from a wrong host name.
struct TlsOutcome {
    bool handshakeOk = false;
    long verifyResult = X509_V_OK;
};

// One TLS handshake with the gate as a client that checks the peer and its host name.
TlsOutcome HandshakeWithGate(const DevServerInfo& info, bool trustCaFile, const std::string& hostName) {
    asio::io_context io;
    ssl::context context(ssl::context::tls_client);
    context.set_options(ssl::context::no_tlsv1 | ssl::context::no_tlsv1_1);
    // The system's own certificates are loaded in every case, so without the CA file the gate is
    // judged as an ordinary client would judge it.
    context.set_default_verify_paths();
    if (trustCaFile) {
        context.load_verify_file(info.caFile);
    }
    ssl::stream<asio::ip::tcp::socket> stream(io, context);
    // Without this an OpenSSL client completes the handshake even when verification fails.
    stream.set_verify_mode(ssl::verify_peer);
    // OpenSSL's own name check, so that a refusal reports why in the verify result.
    boost::system::error_code notAddress;
    asio::ip::make_address(hostName, notAddress);
    // The stream's SSL object owns this pointer, so it is not freed here.
    X509_VERIFY_PARAM* param = SSL_get0_param(stream.native_handle());
    if (notAddress) {
        X509_VERIFY_PARAM_set1_host(param, hostName.c_str(), hostName.size());
        SSL_set_tlsext_host_name(stream.native_handle(), hostName.c_str());
    } else {
        X509_VERIFY_PARAM_set1_ip_asc(param, hostName.c_str());
    }

    asio::ip::tcp::resolver resolver(io);
    // Always connects to the address in the state file; hostName is only what the certificate is
    // checked against, so "game.example.com" is never looked up. A failed connection throws.
    asio::connect(stream.next_layer(), resolver.resolve(info.host, std::to_string(info.gatePort)));
    boost::system::error_code ec;
    // The error code overload lets a refused certificate come back as an outcome instead of an
    // exception.
    stream.handshake(ssl::stream_base::client, ec);
    return TlsOutcome{!ec, SSL_get_verify_result(stream.native_handle())};
}

TEST(DevServer, CertificateVerifiesOnlyWithItsCaFileAndHostName) {
    const DevServer server = DevServer::FromEnvironment();
    struct Case {
        bool trustCaFile;
        const char* hostName;
        bool handshakeOk;
        long verifyResult;
    };
    // The third case expects the error for a self-signed leaf; the last trusts the CA file,
    // leaving the name as the only reason to refuse.
    for (const Case& c : {
             Case{true, "localhost", true, X509_V_OK},
             Case{true, "127.0.0.1", true, X509_V_OK},
             Case{false, "localhost", false, X509_V_ERR_DEPTH_ZERO_SELF_SIGNED_CERT},
             Case{true, "game.example.com", false, X509_V_ERR_HOSTNAME_MISMATCH},
         }) {
        const TlsOutcome outcome = HandshakeWithGate(server.Info(), c.trustCaFile, c.hostName);
        EXPECT_EQ(outcome.handshakeOk, c.handshakeOk)
            << c.hostName << (c.trustCaFile ? " with" : " without") << " CA file";
        EXPECT_EQ(outcome.verifyResult, c.verifyResult)
            << c.hostName << ": " << X509_verify_cert_error_string(outcome.verifyResult);
    }
}

TEST(DevServer, ControlChannelRefusesMalformedCalls) {
    const DevServer server = DevServer::FromEnvironment();
    // A well-formed reply, so that the cases using it are refused for their route or their count.
    const JsonObject reply{{"code", 200}};
    struct Case {
        const char* method;
        const char* target;
        JsonObject body;
        unsigned status;
    };
    for (const Case& c : {
             Case{"POST", "/reply", {{"route", "../../etc/passwd"}, {"reply", reply}}, 400},
             Case{"POST", "/reply", {{"route", "connector.entryHandler.entry"}, {"reply", 200}}, 400},
             Case{"POST",
                  "/reply",
                  {{"route", "connector.entryHandler.entry"}, {"reply", reply}, {"times", 0}},
                  400},
             Case{"POST", "/push", {{"body", JsonObject{}}}, 400},
             Case{"POST", "/kick", {{"reason", 5}}, 400},
             Case{"POST", "/clock", {{"advance", -5}}, 400},
             Case{"POST", "/clock", {{"advance", "soon"}}, 400},
             Case{"GET", "/state?player=../1001", {}, 400},
             Case{"GET", "/nothing", {}, 404},
         }) {
        // Call hands back the status of a refused request instead of throwing, so the refusal
        // itself can be checked.
        const auto answer = server.Call(c.method, c.target, &c.body);
        EXPECT_EQ(answer.status, c.status) << c.target << " " << boost::json::serialize(c.body);
        // Must hold before the next line, since as_object throws on any other kind of value.
        ASSERT_TRUE(answer.body.is_object());
        EXPECT_TRUE(answer.body.as_object().contains("error"));
    }
}

TEST(DevServer, PushAndKickWithoutSessionsReachNobody) {
    const DevServer server = DevServer::FromEnvironment();
    // The zero counts below mean something only once earlier sessions are gone, so the test stops
    // here otherwise.
    ASSERT_TRUE(server.EndSessions(std::chrono::seconds(30))) << "sessions of an earlier test stay open";
    EXPECT_EQ(server.Push("onSomething", {{"a", 1}}), 0);
    EXPECT_EQ(server.Kick("maintenance"), 0);
    server.Reply("connector.entryHandler.entry", {{"code", 1005}}, 2);
    // Drops the two scripted replies, which no login used up, before they can answer a later
    // test's entry request.
    server.Reset();
}

}  // namespace
}  // namespace bluegray::integration

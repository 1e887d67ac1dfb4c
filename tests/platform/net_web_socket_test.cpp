// Opening failures of the secure WebSocket, its send queue's cap and the extra CA file's check; the
// working connection is covered by the integration tests against the local game server.
#include "platform/net/web_socket.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/loopback_port.hpp"
#include "platform/store_temp_dir.hpp"

namespace bluegray {
namespace {

using namespace std::chrono_literals;
using testing::FreeLoopbackPort;
using testing::SilentListener;

// Why the open failed, as the socket reports it (a real socket: the wait is bounded).
std::string OpenError(const std::string& host, int port, const TlsOptions& tls = {}) {
    // Some failures are thrown by the constructor and others arrive through the wait. Both come
    // back as plain text, so a caller can compare them in the same way; "opened" stands for
    // success and matches none of the expected errors.
    try {
        WebSocket socket(host, port, tls);
        std::string ended;
        socket.SetOnEnd([&](const std::string& reason) { ended = reason; });
        // An empty string means that the connection opened. On failure the end handler must
        // already have run when this returns, since its reason is compared right after.
        const std::string error = socket.WaitForOpen(10s);
        if (error.empty()) return "opened";
        EXPECT_EQ(socket.GetState(), SocketState::Closed);
        EXPECT_EQ(ended, error) << "the end handler hears the same reason";
        return error;
    } catch (const std::exception& e) {
        return e.what();
    }
}

TEST(WebSocket, OpeningFailuresNameTheirStep) {
    struct Case {
        const char* name;
        std::string host;
        int port;
        TlsOptions tls;
        const char* expected;
    };
    // Port 70000 is above 65535, the largest a TCP port can be. Names under .invalid are reserved
    // and never resolve, so that row does not depend on a real host being absent.
    const Case cases[] = {
        {"nothing listens", "127.0.0.1", FreeLoopbackPort(), {}, "WebSocket connect failed"},
        {"port out of range", "127.0.0.1", 70000, {}, "port out of range"},
        {"no host", "", 443, {}, "empty host"},
        {"missing CA file", "127.0.0.1", 443, TlsOptions{"/nonexistent/ca.pem"},
         "cannot load CA file /nonexistent/ca.pem"},
        {"unknown host", "no-such-host.invalid", 443, {}, "WebSocket resolve failed"},
    };
    for (const auto& c : cases) {
        const std::string error = OpenError(c.host, c.port, c.tls);
        // Looks for a part of the message only, because the system's own wording of the cause may
        // follow it.
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.name << ": " << error;
    }
}

TEST(WebSocket, TheOpenIsBoundedAsAWhole) {
    SilentListener silent;
    TlsOptions tls;
    // Far below the 10 s that the helper waits, so the error has to come from the socket's own
    // limit and not from the helper giving up.
    tls.connectTimeout = 300ms;
    const std::string error = OpenError("127.0.0.1", silent.Port(), tls);
    // Whichever step the limit finds it in (the TLS handshake, unless the machine is slow).
    EXPECT_NE(error.find("failed: timed out after 300 ms"), std::string::npos) << error;
}

TEST(WebSocket, SendsWaitWhileOpeningAndPastTheCapAreRefused) {
    SilentListener silent;
    TlsOptions tls;
    // Long enough for the socket to be still opening while the queue is filled: the listener never
    // answers the TLS handshake, so nothing can be sent and make room.
    tls.connectTimeout = 30s;
    auto socket = std::make_unique<WebSocket>("127.0.0.1", silent.Port(), tls);
    EXPECT_EQ(socket->GetState(), SocketState::Connecting) << "the constructor does not wait for the open";
    const Bytes message(8, 1);
    // Fills the queue exactly to its cap; each of these sends must be taken without an exception.
    for (std::size_t i = 0; i < WebSocket::SendQueueMaxMessages; ++i) socket->Send(message);
    try {
        socket->Send(message);
        ADD_FAILURE() << "a send past the cap was taken";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("send refused"), std::string::npos) << e.what();
    }
    const Bytes large(WebSocket::SendQueueMaxBytes, 2);
    socket->Close();
    // The queue is already full, so a send that still tried to queue would throw and fail the
    // test. Closing first is what makes the difference.
    socket->Send(large);  // closing: dropped without complaint
    socket.reset();       // returns without waiting for the open or the close
    // The connection's work may go on after its object is gone. The 5 s are well under the 30 s
    // opening limit, so closing has to cut the pending open short.
    EXPECT_TRUE(WebSocket::WaitUntilAllClosed(5s));
}

TEST(WebSocket, TheExtraCaFileMustHoldPemCertificates) {
    testing::TempDir dir;
    const auto write = [&](const char* name, const std::string& text) {
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before the path is handed out. Empty text still creates the file.
        std::ofstream(dir.path() / name) << text;
        return (dir.path() / name).string();
    };
    struct Case {
        const char* name;
        std::string file;
        const char* problem;  // empty: usable
    };
    const Case cases[] = {
        {"missing", (dir.path() / "missing.pem").string(), "does not exist"},
        {"a folder", dir.path().string(), "is not a file"},
        {"empty", write("empty.pem", ""), "is empty"},
        {"text", write("text.pem", "not a certificate\n"), "holds no PEM certificate"},
        {"truncated", write("truncated.pem", "-----BEGIN CERTIFICATE-----\nMIIB\n"),
         "holds no PEM certificate"},
        {"the system's bundle", "/etc/ssl/certs/ca-certificates.crt", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The system's bundle is not at this path on every machine; the row that expects success
        // is skipped where it is absent.
        if (std::string(c.problem).empty() && !std::filesystem::exists(c.file)) continue;
        EXPECT_EQ(WebSocket::CheckCaFile(c.file), c.problem);
    }
}

}  // namespace
}  // namespace bluegray

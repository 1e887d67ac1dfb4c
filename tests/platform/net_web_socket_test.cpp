// Opening failures of the secure WebSocket; the working connection is covered by the integration
// tests against the local game server.
#include "platform/net/web_socket.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/loopback_port.hpp"

namespace bluegray {
namespace {

using testing::FreeLoopbackPort;

std::string OpenError(const std::string& host, int port, const TlsOptions& tls = {}) {
    try {
        WebSocket socket(host, port, tls);
    } catch (const std::exception& e) {
        return e.what();
    }
    return "opened";
}

TEST(WebSocket, OpeningFailuresNameTheirStep) {
    struct Case {
        const char* name;
        std::string host;
        int port;
        TlsOptions tls;
        const char* expected;
    };
    const Case cases[] = {
        {"nothing listens", "127.0.0.1", FreeLoopbackPort(), {}, "WebSocket connect failed"},
        {"port out of range", "127.0.0.1", 70000, {}, "port out of range"},
        {"no host", "", 443, {}, "empty host"},
        {"missing CA file", "127.0.0.1", 443, TlsOptions{"/nonexistent/ca.pem"}, "cannot load CA file /nonexistent/ca.pem"},
        {"unknown host", "no-such-host.invalid", 443, {}, "WebSocket resolve failed"},
    };
    for (const auto& c : cases) {
        EXPECT_NE(OpenError(c.host, c.port, c.tls).find(c.expected), std::string::npos)
            << c.name << ": " << OpenError(c.host, c.port, c.tls);
    }
}

}  // namespace
}  // namespace bluegray

#include "platform/net/reachability.hpp"
#include "platform/loop/engine.hpp"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <thread>

namespace bluegray {
namespace {

using namespace std::chrono_literals;

// A listening TCP socket on a free loopback port.
class Listener {
  public:
    explicit Listener(int backlog = 8) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        if (::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
            ::listen(fd_, backlog) != 0 ||
            ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            throw std::runtime_error("cannot listen");
        }
        port_ = ntohs(address.sin_port);
    }
    ~Listener() { Close(); }
    void Close() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }
    int Port() const { return port_; }

  private:
    int fd_ = -1;
    int port_ = 0;
};

// A loopback port that never answers a new connection: it listens, but its queue of connections
// not yet accepted is full, so a new one's opening is dropped unanswered until its time-out.
class FullQueueListener {
  public:
    FullQueueListener() : listener_(0) {
        for (int& fd : fillers_) {
            fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            address.sin_port = htons(static_cast<std::uint16_t>(listener_.Port()));
            (void)::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        }
        std::this_thread::sleep_for(50ms);  // the queue takes them in
    }
    ~FullQueueListener() {
        for (int fd : fillers_) ::close(fd);
    }
    int Port() const { return listener_.Port(); }

  private:
    Listener listener_;
    int fillers_[3] = {-1, -1, -1};
};

// The gate's host answers: by accepting, or by refusing the connection when no server listens (the
// network is there; the stopped server is the heartbeat's to notice). A host that never answers is
// Offline.
TEST(Reachability, ProbeConnectsToTheGate) {
    Listener gate;
    EXPECT_EQ(TcpReachability::Probe("127.0.0.1", gate.Port(), 2s), ReachabilityStatus::NetVerified);
    const int port = gate.Port();
    gate.Close();
    EXPECT_EQ(TcpReachability::Probe("127.0.0.1", port, 2s), ReachabilityStatus::NetVerified);
    FullQueueListener silent;
    EXPECT_EQ(TcpReachability::Probe("127.0.0.1", silent.Port(), 500ms), ReachabilityStatus::Offline);
    EXPECT_EQ(TcpReachability::Probe("127.0.0.1", 70000, 2s), ReachabilityStatus::Error);
}

// Steps the engine until the status is `wanted` (the check runs on its own thread).
bool WaitFor(Engine& engine, const InternetReachability& reach, ReachabilityStatus wanted) {
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (reach.Status() != wanted) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(5ms);
        engine.Step(0.01);
    }
    return true;
}

TEST(Reachability, ChangesAreReportedOnTheMainThreadAndAForcedCheckStartsPending) {
    Engine engine;
    Listener gate;
    TcpReachability reach("127.0.0.1", gate.Port(), TcpReachability::Options{1s, 1h});
    std::vector<ReachabilityStatus> seen;
    Subscription watch = reach.OnStatusChanged([&](ReachabilityStatus s) {
        EXPECT_TRUE(Engine::IsMainThread());
        seen.push_back(s);
    });
    EXPECT_EQ(reach.Status(), ReachabilityStatus::PendingVerification);
    ASSERT_TRUE(WaitFor(engine, reach, ReachabilityStatus::NetVerified));

    FullQueueListener silent;
    reach.SetTarget("127.0.0.1", silent.Port());
    reach.ForceReverification();
    EXPECT_EQ(reach.Status(), ReachabilityStatus::PendingVerification);
    ASSERT_TRUE(WaitFor(engine, reach, ReachabilityStatus::Offline));
    EXPECT_EQ(seen, (std::vector{ReachabilityStatus::NetVerified, ReachabilityStatus::PendingVerification,
                                 ReachabilityStatus::Offline}));
}

TEST(Reachability, TheCheckRepeatsByItselfSoAReturningGateIsNoticed) {
    Engine engine;
    FullQueueListener silent;
    TcpReachability reach("127.0.0.1", silent.Port(), TcpReachability::Options{300ms, 50ms});
    ASSERT_TRUE(WaitFor(engine, reach, ReachabilityStatus::Offline));
    Listener back;  // a new port: the target follows the active server
    reach.SetTarget("127.0.0.1", back.Port());
    EXPECT_TRUE(WaitFor(engine, reach, ReachabilityStatus::NetVerified));
}

}  // namespace
}  // namespace bluegray

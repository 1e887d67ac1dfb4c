// Whether the game's servers can be reached: the platform's reachability check with its status,
// its change notification, a forced re-verification and a routine that waits for verified access.
// TcpReachability verifies by opening (and closing at once) a TCP connection to the gate: the
// network counts as verified when the gate's host answers, by accepting or by refusing the
// connection. A stopped game server is thus no lost network: the connection monitor's heartbeat
// check tells the player of it, as of any lost connection.
//
// Threads: Status(), the change notification and ForceReverification are main-thread only. The
// TCP check runs on a worker thread of its own and posts each result to the main-thread queue of
// the engine current at construction, so handlers run on the main thread in result order.
//
// Points of attention:
// - A connection that gets no answer within the time-out, or whose host cannot be reached at all,
//   counts as Offline; a host name that does not resolve as Error. A TCP check cannot see a captive portal,
//   so Mismatch is never reported.
// - A forced re-verification first turns the status to PendingVerification. Besides, the check
//   repeats every `recheckInterval`, so a lost or returned network is noticed without being asked.
// - Destruction stops the worker within about 100 ms (a connect in progress is abandoned).
#pragma once

#include "platform/loop/routine.hpp"
#include "platform/reactive/event.hpp"

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace bluegray {

class MainThreadQueue;

enum class ReachabilityStatus {
    Offline = 0,
    PendingVerification = 1,
    Error = 2,
    Mismatch = 3,
    NetVerified = 4
};

const char* ReachabilityStatusName(ReachabilityStatus status);

class InternetReachability {
  public:
    virtual ~InternetReachability() = default;

    virtual ReachabilityStatus Status() const = 0;
    // The handler runs on the main thread after each change of the status.
    virtual Subscription OnStatusChanged(std::function<void(ReachabilityStatus)> handler) = 0;
    virtual void ForceReverification() = 0;

    // Ends once the status is NetVerified (checked once per frame).
    Routine WaitForNetVerifiedStatus();
};

class TcpReachability final : public InternetReachability {
  public:
    struct Options {
        std::chrono::milliseconds connectTimeout{std::chrono::seconds(3)};
        std::chrono::milliseconds recheckInterval{std::chrono::seconds(10)};
    };

    // Starts verifying at once. Must be made on the main thread of a running engine.
    TcpReachability(std::string host, int port, Options options);
    TcpReachability(std::string host, int port) : TcpReachability(std::move(host), port, Options{}) {}
    ~TcpReachability() override;
    TcpReachability(const TcpReachability&) = delete;
    TcpReachability& operator=(const TcpReachability&) = delete;

    ReachabilityStatus Status() const override { return status_; }
    Subscription OnStatusChanged(std::function<void(ReachabilityStatus)> handler) override;
    void ForceReverification() override;
    // The gate to check from the next verification on (the active server may change).
    void SetTarget(std::string host, int port);

    // One check, on the calling thread: NetVerified, Offline or Error. Blocks up to `timeout`.
    static ReachabilityStatus Probe(const std::string& host, int port, std::chrono::milliseconds timeout);

  private:
    struct Worker;
    void SetStatus(ReachabilityStatus status);

    ReachabilityStatus status_ = ReachabilityStatus::PendingVerification;
    Event<ReachabilityStatus> changed_;
    std::shared_ptr<Worker> worker_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace bluegray

/*
 * Keeps a main-thread status of whether one host and port can be reached, using a background
 * thread that tries TCP connections. The worker sleeps until the recheck interval passes or a
 * check is forced, copies the target under its mutex, probes without the lock and posts the result
 * to the main-thread queue. There the result enters SetStatus, which tells the subscribers only
 * when the status differs. The status and its event belong to the main thread; target, force flag
 * and stop flag are what both threads share. A direct Probe call takes the same path without
 * worker or stop flag.
 */
#include "platform/net/reachability.hpp"

#include "platform/log/log.hpp"
#include "platform/loop/engine.hpp"

#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace bluegray {

// A value outside the listed enumerators falls through the switch and gives "Unknown", so the
// result is never null.
const char* ReachabilityStatusName(ReachabilityStatus status) {
    switch (status) {
        case ReachabilityStatus::Offline:
            return "Offline";
        case ReachabilityStatus::PendingVerification:
            return "PendingVerification";
        case ReachabilityStatus::Error:
            return "Error";
        case ReachabilityStatus::Mismatch:
            return "Mismatch";
        case ReachabilityStatus::NetVerified:
            return "NetVerified";
    }
    return "Unknown";
}

// The condition captures a bare this and reads Status() afresh at each check, so the object must
// outlive the routine.
Routine InternetReachability::WaitForNetVerifiedStatus() {
    co_await WaitUntil{[this] { return Status() == ReachabilityStatus::NetVerified; }};
}

namespace {

// Connects to one address without blocking longer than `deadline`; true once the host has answered:
// the connection stands, or the host refused it (the network is there; the server behind the port
// is not, which the connection's own heartbeat tells).
bool ConnectOne(const addrinfo& address, std::chrono::steady_clock::time_point deadline,
                const std::atomic<bool>* stop) {
    // With a non-blocking socket connect() normally returns EINPROGRESS at once, which leaves the
    // waiting to the poll loop below, where it can be bounded and stopped.
    const int fd =
        ::socket(address.ai_family, address.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, address.ai_protocol);
    if (fd < 0) return false;
    bool connected = false;
    if (::connect(fd, address.ai_addr, address.ai_addrlen) == 0) {
        connected = true;
    } else if (errno == ECONNREFUSED) {
        connected = true;
    } else if (errno == EINPROGRESS) {
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            // The time left is cut to whole milliseconds, so less than one millisecond counts as
            // expired.
            if (left.count() <= 0 || (stop != nullptr && stop->load())) break;
            pollfd pfd{fd, POLLOUT, 0};
            // Slices of at most 100 ms let the stop flag be noticed soon: with 250 ms left the
            // waits are about 100, 100 and 50 ms.
            const int ready = ::poll(&pfd, 1, static_cast<int>(std::min<long long>(left.count(), 100)));
            if (ready < 0 && errno != EINTR) break;
            if (ready > 0) {
                int error = 0;
                socklen_t length = sizeof(error);
                // A socket turns writable on failure as well as on success; only SO_ERROR tells
                // which it was.
                connected = ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 &&
                            (error == 0 || error == ECONNREFUSED);
                break;
            }
        }
    }
    ::close(fd);
    return connected;
}

ReachabilityStatus ProbeUntil(const std::string& host, int port, std::chrono::milliseconds timeout,
                              const std::atomic<bool>* stop) {
    // The deadline is fixed before the lookup and shared by all addresses: with 3 s allowed and 1
    // s spent resolving, about 2 s remain for connecting.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const std::string service = std::to_string(port);
    if (port <= 0 || port > 65535 || ::getaddrinfo(host.c_str(), service.c_str(), &hints, &found) != 0) {
        return ReachabilityStatus::Error;
    }
    bool connected = false;
    for (addrinfo* a = found; a != nullptr && !connected; a = a->ai_next)
        connected = ConnectOne(*a, deadline, stop);
    ::freeaddrinfo(found);
    return connected ? ReachabilityStatus::NetVerified : ReachabilityStatus::Offline;
}

}  // namespace

// The mutex guards host, port and forced. The options are filled in before the thread starts and
// not changed afterwards, so the worker may read them unlocked; stop is atomic because ConnectOne
// polls it without the lock.
struct TcpReachability::Worker {
    std::mutex mutex;
    std::condition_variable wake;
    std::string host;
    int port = 0;
    Options options;
    // True from the start, so the first check runs at once instead of after a whole interval.
    bool forced = true;
    std::atomic<bool> stop{false};
    std::thread thread;

    void Run(std::shared_ptr<MainThreadQueue> queue, std::function<void(ReachabilityStatus)> post) {
        std::unique_lock lock(mutex);
        while (!stop) {
            wake.wait_for(lock, options.recheckInterval, [this] { return forced || stop.load(); });
            if (stop) break;
            // Cleared before the probe, not after it: a force that arrives while probing stays set
            // and starts another check straight away.
            forced = false;
            // Copies let the lock go during the probe, so SetTarget and ForceReverification do not
            // hold up the main thread for a connect time-out.
            const std::string target = host;
            const int targetPort = port;
            lock.unlock();
            const ReachabilityStatus result = ProbeUntil(target, targetPort, options.connectTimeout, &stop);
            // A probe cut short by stop returns Offline, which says nothing about the network, so
            // it is dropped.
            if (!stop) queue->Post([post, result] { post(result); });
            lock.lock();
        }
    }
};

TcpReachability::TcpReachability(std::string host, int port, Options options)
    : worker_(std::make_shared<Worker>()) {
    worker_->host = std::move(host);
    worker_->port = port;
    worker_->options = options;
    auto queue = Engine::Current().MainThreadShared();
    // A result may still be queued when the object is destroyed; the weak pointer has then expired
    // and this is not touched.
    std::function<void(ReachabilityStatus)> post =
        [this, alive = std::weak_ptr<int>(alive_)](ReachabilityStatus s) {
            if (!alive.expired()) SetStatus(s);
        };
    // Started last, once the worker's fields are set. The raw pointer stays valid because the
    // destructor joins before worker_ is released.
    worker_->thread = std::thread([worker = worker_.get(), queue, post] { worker->Run(queue, post); });
}

TcpReachability::~TcpReachability() {
    alive_.reset();
    {
        std::lock_guard lock(worker_->mutex);
        // Set under the mutex so that the change cannot fall between the worker's test of its
        // condition and its going to sleep, where the wake-up would be lost.
        worker_->stop = true;
    }
    worker_->wake.notify_all();
    worker_->thread.join();
}

Subscription TcpReachability::OnStatusChanged(std::function<void(ReachabilityStatus)> handler) {
    return changed_.Subscribe(std::move(handler));
}

void TcpReachability::ForceReverification() {
    // Handlers run inside this call. Leaving NetVerified here also means that a renewed
    // NetVerified counts as a change and is announced again.
    SetStatus(ReachabilityStatus::PendingVerification);
    {
        std::lock_guard lock(worker_->mutex);
        worker_->forced = true;
    }
    worker_->wake.notify_all();
}

// Does not wake the worker or touch the status; follow it with ForceReverification to have the new
// target checked without waiting for the interval.
void TcpReachability::SetTarget(std::string host, int port) {
    std::lock_guard lock(worker_->mutex);
    worker_->host = std::move(host);
    worker_->port = port;
}

ReachabilityStatus TcpReachability::Probe(const std::string& host, int port,
                                          std::chrono::milliseconds timeout) {
    return ProbeUntil(host, port, timeout, nullptr);
}

void TcpReachability::SetStatus(ReachabilityStatus status) {
    if (status == status_) return;
    // Stored before the handlers run, so one that reads Status() sees the new value.
    status_ = status;
    changed_.Invoke(status);
}

}  // namespace bluegray

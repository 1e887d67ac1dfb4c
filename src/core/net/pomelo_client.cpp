/*
 * Runs one connection by wiring a socket, a Protocol and an EventManager together inside a shared
 * Impl, to which the public methods forward. A request records its callback under an id and then
 * goes out through the protocol; what arrives comes back through the protocol's hooks into
 * Dispatch, which finds the callback by id or the push handlers by route. A kick, a heartbeat
 * time-out and the socket's end meet in Impl::disconnect, which reports first and then disposes.
 * The flag isDisposing is what the threads check to agree on who ends the client.
 */
#include "core/net/pomelo_client.hpp"

#include "core/net/event_manager.hpp"
#include "core/net/protocol.hpp"
#include "platform/log/log.hpp"
#include "platform/standins/crash_reporter.hpp"

#include <atomic>
#include <mutex>

namespace bluegray {

struct PomeloClient::Impl : std::enable_shared_from_this<Impl> {
    Impl(std::unique_ptr<BinarySocket> socket_, ConnectionClosed onConnectionClosed, NetClock& clock_)
        : socket(std::move(socket_)), clock(clock_), OnConnectionClosed(std::move(onConnectionClosed)) {}

    // Separate from the constructor because weak_from_this is empty until a shared_ptr owns this
    // Impl. The protocol is made before the socket's end handler is set, since OnSocketEnded reads
    // protocol->state().
    void Init() {
        Protocol::Hooks hooks;
        hooks.onMessage = [this](Message& message) { Dispatch(message); };
        hooks.onKick = [this] {
            if (!isDisposing) disconnect(true);
        };
        hooks.onHeartbeatTimeout = [this] {
            if (!isDisposing) disconnect(false);
        };
        hooks.onPackageError = [](const std::string& what) {
            log::Error("PomeloClient: bad package from the server: {}", what);
            CrashReporter::Instance().RecordException("PomeloClient: bad package from the server: " + what);
        };
        protocol = std::make_unique<Protocol>(*socket, clock, std::move(hooks), weak_from_this());
        socket->SetOnEnd([weak = weak_from_this()](const std::string& reason) {
            if (const auto self = weak.lock()) self->OnSocketEnded(reason);
        });
    }

    // A socket that fails to open, is declined or closed ends the client as a lost connection at
    // once: before the handshake nothing else would end it (the handshake would wait for ever), and
    // after it the heartbeat would tell the player of a stopped server only nine intervals later.
    void OnSocketEnded(const std::string& reason) {
        // An end that follows from Dispose closing the socket finds the flag set, so the client's
        // own closing is not taken for a lost connection.
        if (isDisposing) return;
        const ProtocolState now = protocol->state();
        if (now == ProtocolState::start || now == ProtocolState::handshaking) {
            log::Warn("PomeloClient: the connection ended before the handshake: {}", reason);
        } else {
            log::Warn("PomeloClient: the connection ended: {}", reason);
        }
        disconnect(false);
    }

    void Dispatch(Message& message) {
        switch (message.type) {
            case MessageType::MSG_RESPONSE:
                eventManager.InvokeCallBack(message.id, std::move(message.data).Take());
                return;
            case MessageType::MSG_PUSH:
                eventManager.InvokeOnEvent(pushCursor, message.route, std::move(message.data));
                return;
            default:
                return;
        }
    }

    void disconnect(bool isKicked) {
        ConnectionClosed report;
        {
            // The report is copied under the lock and called after its release, so that the
            // owner's callback may call ReleaseCallback, which takes the same mutex. The flag is
            // set even when no callback is left. When two threads end the client together, one of
            // them reports.
            std::lock_guard lock(closedMutex);
            if (!closedReported) report = OnConnectionClosed;
            closedReported = true;
        }
        if (report) report(isKicked);
        Dispose();
    }

    void Dispose() {
        // The exchange lets one caller through; another returns at once, possibly before the first
        // has finished.
        if (isDisposing.exchange(true)) return;
        // A protocol that fails to close is logged and must not keep the socket open. The
        // disconnect handlers run before the waiting reply callbacks are destroyed.
        try {
            protocol->close();
        } catch (const std::exception& e) {
            log::Error("PomeloClient: closing the protocol failed: {}", e.what());
        }
        disposed = true;
        socket->Close();
        eventManager.InvokeOnEvent(EVENT_DISCONNECT, TransientTree());
        eventManager.ClearCallBacks();
    }

    std::unique_ptr<BinarySocket> socket;
    NetClock& clock;
    EventManager eventManager;
    // The receive thread's place among the push handlers.
    EventManager::Cursor pushCursor;
    // Declared after the socket and the event manager and so destroyed before them: it is built on
    // the socket, and its hooks reach the event manager.
    std::unique_ptr<Protocol> protocol;
    std::atomic<bool> disposed{false};
    std::atomic<bool> isDisposing{false};
    std::atomic<std::uint32_t> reqId{1};
    std::atomic<NetClock::TimePoint::rep> handshakeStartedAt{0};
    std::mutex closedMutex;
    bool closedReported = false;
    ConnectionClosed OnConnectionClosed;
};

namespace {

std::unique_ptr<BinarySocket> OpenSocket(const std::string& host, int port, const TlsOptions& tls) {
    try {
        return std::make_unique<WebSocket>(host, port, tls);
    } catch (const std::exception& e) {
        log::Error("PomeloClient: cannot open wss://{}:{}: {}", host, port, e.what());
        throw;
    }
}

}  // namespace

PomeloClient::PomeloClient(const std::string& host, int port, ConnectionClosed onConnectionClosed,
                           const TlsOptions& tls)
    : PomeloClient(OpenSocket(host, port, tls), std::move(onConnectionClosed)) {}

PomeloClient::PomeloClient(std::unique_ptr<BinarySocket> socket, ConnectionClosed onConnectionClosed,
                           NetClock& clock)
    : impl_(std::make_shared<Impl>(std::move(socket), std::move(onConnectionClosed), clock)) {
    impl_->Init();
}

PomeloClient::~PomeloClient() {
    impl_->Dispose();
    // Waits for a receive handler in flight (not for the close handshake), so that no handler of
    // this client runs once it is gone.
    impl_->socket->Stop();
    // And for a heartbeat tick in flight (a time-out disposes the client from the timer's thread),
    // so that the client and its connection end here rather than later on that thread.
    impl_->protocol->waitForHeartbeatTick();
}

void PomeloClient::Connect(Callback handshakeCallback) {
    // Stored before the protocol starts, so that HandshakeOverdue, once it sees the handshaking
    // state, measures from this call and not from the initial 0.
    impl_->handshakeStartedAt = impl_->clock.Now().time_since_epoch().count();
    impl_->protocol->start(std::move(handshakeCallback));
}

bool PomeloClient::Handshaking() const {
    return impl_->protocol->state() == ProtocolState::handshaking;
}

bool PomeloClient::HandshakeOverdue() const {
    const ProtocolState now = impl_->protocol->state();
    if (now != ProtocolState::handshaking) return false;
    const auto started = NetClock::TimePoint(NetClock::TimePoint::duration(impl_->handshakeStartedAt.load()));
    // The limit itself counts as overdue: started at 100 s, the result is false at 114 s and true
    // at 115 s.
    return impl_->clock.Now() - started >= HandshakeTimeout;
}

void PomeloClient::request(std::string_view route, const JsonNode& msg, Callback callback) {
    // The lambda refers to this call's parameters. Send runs it before returning and at most once,
    // so the callback can be moved out of it.
    Send(route, msg, [&](std::uint32_t id) { impl_->eventManager.AddCallBack(id, std::move(callback)); });
}

void PomeloClient::requestRelay(std::string_view route, const JsonNode& msg, Relay callback,
                                ReplyBody reply) {
    Send(
        route, msg, [&](std::uint32_t id) { impl_->eventManager.AddRelayCallBack(id, std::move(callback)); },
        reply);
}

void PomeloClient::Send(std::string_view route, const JsonNode& msg,
                        const std::function<void(std::uint32_t)>& record, ReplyBody reply) {
    const std::uint32_t id = impl_->reqId.fetch_add(1) + 1;
    if (impl_->isDisposing) return;
    // Recorded before sending: the reply comes in on the receive thread and may do so before send
    // returns.
    record(id);
    // A dispose that cleared the callbacks just before the line above must not leave this one behind.
    if (impl_->isDisposing) {
        impl_->eventManager.RemoveCallBack(id);
        return;
    }
    try {
        impl_->protocol->send(route, id, msg, reply);
    } catch (...) {
        // A request that could not be sent gets no reply, so its callback is taken out before the
        // error goes on to the caller.
        impl_->eventManager.RemoveCallBack(id);
        throw;
    }
}

void PomeloClient::on(const std::string& route, Callback handler) {
    impl_->eventManager.AddOnEvent(route, std::move(handler));
}

void PomeloClient::onRelay(const std::string& route, PushRelay handler) {
    impl_->eventManager.AddRelayOnEvent(route, std::move(handler));
}

std::vector<std::string> PomeloClient::RegisteredRoutes() const {
    return impl_->eventManager.Routes();
}

NetClock::TimePoint PomeloClient::getHeartbeatLastTime() const {
    return impl_->protocol->heartbeatLastTime();
}

std::uint64_t PomeloClient::BytesArriving() const {
    return impl_->socket->BytesArriving();
}

void PomeloClient::ReleaseCallback() {
    // Declared before the lock and so destroyed after it: whatever the callback holds is released
    // with the mutex already free.
    ConnectionClosed released;
    std::lock_guard lock(impl_->closedMutex);
    released.swap(impl_->OnConnectionClosed);
}

void PomeloClient::disconnect(bool isKicked) {
    impl_->disconnect(isKicked);
}

void PomeloClient::Dispose() {
    impl_->Dispose();
}

bool PomeloClient::disposed() const {
    return impl_->disposed;
}

ProtocolState PomeloClient::state() const {
    return impl_->protocol->state();
}

}  // namespace bluegray

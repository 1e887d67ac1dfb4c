// The only translation unit that includes Boost.Beast and Asio for the WebSocket. One session
// object lives on the io thread; every step of the connection is a named member, and every failure
// goes through FailOpen() or Fail(), which name the step.
#include "platform/net/web_socket.hpp"

#include "platform/log/log.hpp"
#include "platform/net/tls_context.hpp"

#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/address.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>

namespace bluegray {

namespace asio = boost::asio;
namespace ssl = boost::asio::ssl;
namespace beast = boost::beast;
namespace websocket = boost::beast::websocket;
using tcp = boost::asio::ip::tcp;

namespace {

// How long a close may wait for the peer's close frame before the TCP connection is dropped.
constexpr auto kCloseTimeout = std::chrono::seconds(1);
// Large configuration documents arrive in one message; the package frame itself allows 16 MiB bodies.
constexpr std::size_t kReadMessageMax = 64u * 1024u * 1024u;
// The head of the upgrade's answer is looked at up to this size; a longer one is left to Beast.
constexpr std::size_t kUpgradeHeadMax = 16u * 1024u;

std::mutex g_defaultsMutex;
TlsOptions g_defaults;

// Receive threads still running, for WaitUntilAllClosed.
struct RunningThreads {
    std::mutex mutex;
    std::condition_variable ended;
    int count = 0;
};
RunningThreads& Running() {
    static auto* running = new RunningThreads;  // never destroyed: threads may end during exit
    return *running;
}

bool IsIpAddress(const std::string& host) {
    boost::system::error_code ec;
    asio::ip::make_address(host, ec);
    return !ec;
}

// ---------------------------------------------------------------- the upgrade watch

// A pass-through layer between the WebSocket and the TLS stream. While the answer to the upgrade
// request is awaited it looks at the bytes read; once the answer's head is complete and its status
// is not 101 it fails that read at once. Beast would otherwise read the whole answer, and a declining
// server whose body has no length and stays open would hold the open until its time limit.
template <class Next>
class UpgradeWatch {
  public:
    using next_layer_type = Next;
    using executor_type = typename Next::executor_type;

    template <class... Args>
    explicit UpgradeWatch(Args&&... args) : next_(std::forward<Args>(args)...) {}

    next_layer_type& next_layer() { return next_; }
    const next_layer_type& next_layer() const { return next_; }
    executor_type get_executor() { return next_.get_executor(); }

    void Watch() {
        watching_ = true;
        head_.clear();
        declined_.clear();
    }
    // The declined answer's status line, or empty.
    const std::string& Declined() const { return declined_; }
    // Counts every byte read from here on into `counter` (which outlives this layer).
    void CountInto(std::atomic<std::uint64_t>* counter) { counter_ = counter; }

    template <class ConstBuffers, class Handler>
    auto async_write_some(const ConstBuffers& buffers, Handler&& handler) {
        return next_.async_write_some(buffers, std::forward<Handler>(handler));
    }

    template <class MutableBuffers, class Handler>
    auto async_read_some(const MutableBuffers& buffers, Handler&& handler) {
        return asio::async_initiate<Handler, void(beast::error_code, std::size_t)>(
            [this](auto done, const MutableBuffers& into) {
                next_.async_read_some(into, [this, into, done = std::move(done)](beast::error_code ec,
                                                                                 std::size_t size) mutable {
                    if (counter_ != nullptr) counter_->fetch_add(size, std::memory_order_relaxed);
                    if (!ec && watching_) Look(into, size, ec);
                    std::move(done)(ec, size);
                });
            },
            handler, buffers);
    }

  private:
    template <class MutableBuffers>
    void Look(const MutableBuffers& into, std::size_t size, beast::error_code& ec) {
        std::size_t left = size;
        for (auto it = asio::buffer_sequence_begin(into); it != asio::buffer_sequence_end(into) && left > 0;
             ++it) {
            const asio::const_buffer piece(*it);
            const std::size_t take = std::min(left, piece.size());
            head_.append(static_cast<const char*>(piece.data()), take);
            left -= take;
        }
        const auto end = head_.find("\r\n\r\n");
        if (end == std::string::npos) {
            if (head_.size() > kUpgradeHeadMax) watching_ = false;
            return;
        }
        watching_ = false;
        const std::string status = head_.substr(0, head_.find("\r\n"));
        // "HTTP/1.1 101 Switching Protocols": the code follows the first blank.
        const auto blank = status.find(' ');
        if (blank == std::string::npos || status.compare(blank + 1, 3, "101") != 0) {
            declined_ = status;
            ec = websocket::error::upgrade_declined;
        }
        head_.clear();
    }

    Next next_;
    std::atomic<std::uint64_t>* counter_ = nullptr;
    bool watching_ = false;
    std::string head_;
    std::string declined_;
};

template <class Next>
void teardown(beast::role_type role, UpgradeWatch<Next>& stream, beast::error_code& ec) {
    beast::teardown(role, stream.next_layer(), ec);
}

template <class Next, class Handler>
void async_teardown(beast::role_type role, UpgradeWatch<Next>& stream, Handler&& handler) {
    beast::async_teardown(role, stream.next_layer(), std::forward<Handler>(handler));
}

using TlsStream = ssl::stream<beast::tcp_stream>;
using Stream = websocket::stream<UpgradeWatch<TlsStream>>;

}  // namespace

struct WebSocket::Impl : std::enable_shared_from_this<Impl> {
    Impl(const std::string& host_, int port_, const TlsOptions& tls)
        : host(host_),
          port(port_),
          caFile(tls.extraCaFile),
          connectTimeout(tls.connectTimeout),
          resolver(ioc),
          openTimer(ioc),
          closeTimer(ioc),
          work(asio::make_work_guard(ioc)) {}

    // --- opening, on the io thread ---

    void Start() {
        asio::post(ioc, [self = shared_from_this()] { self->Open(); });
        {
            std::lock_guard lock(Running().mutex);
            ++Running().count;
        }
        thread = std::thread([self = shared_from_this()]() mutable {
            self->Run();
            self.reset();  // the session may end here, on its own thread
            // The TLS library keeps state per thread (its error queue, its random generators), which it
            // frees when the thread exits. The thread counts itself ended before it exits, and the
            // process may end in between, once the last count is gone: freed here, that state never
            // outlives the count.
            OPENSSL_thread_stop();
            auto& running = Running();
            std::lock_guard lock(running.mutex);
            --running.count;
            running.ended.notify_all();
        });
    }

    void Run() {
        ioThread = std::this_thread::get_id();
        try {
            ioc.run();
        } catch (const std::exception& e) {
            log::Error("WebSocket receive thread stopped: {}", e.what());
        }
        state = SocketState::Closed;
        SettleOpen("the receive thread ended");
    }

    void Open() {
        // The whole open has one time limit, whichever step it is in.
        openTimer.expires_after(connectTimeout);
        openTimer.async_wait([self = shared_from_this()](beast::error_code ec) {
            if (ec || self->state != SocketState::Connecting) return;
            self->openTimedOut = true;
            self->resolver.cancel();
            self->CloseTcp();
        });
        try {
            ctx = SharedTlsContext(caFile);
        } catch (const std::exception& e) {
            return FailOpen(e.what(), "tls setup");
        }
        ws.emplace(ioc, *ctx);
        ws->next_layer().CountInto(&received);
        resolver.async_resolve(
            host, std::to_string(port),
            [self = shared_from_this()](beast::error_code ec, tcp::resolver::results_type results) {
                self->OnResolve(ec, std::move(results));
            });
    }

    // A close requested while the connection is being opened ends the open at the next step, and so
    // does the open's time limit: the timer may fire between two steps (after a slow TLS set-up, say),
    // when there is nothing in flight for it to cancel.
    beast::error_code Checked(beast::error_code ec) const {
        if (!ec && openTimedOut) return asio::error::timed_out;
        if (!ec && state != SocketState::Connecting) return asio::error::operation_aborted;
        return ec;
    }

    void OnResolve(beast::error_code ec, tcp::resolver::results_type results) {
        if ((ec = Checked(ec))) return FailOpen(ec, "resolve");
        beast::get_lowest_layer(*ws).async_connect(
            results,
            [self = shared_from_this()](beast::error_code ec2, tcp::endpoint) { self->OnConnect(ec2); });
    }

    void OnConnect(beast::error_code ec) {
        if ((ec = Checked(ec))) return FailOpen(ec, "connect");
        auto& tls = Tls();
        if (!IsIpAddress(host) && !SSL_set_tlsext_host_name(tls.native_handle(), host.c_str())) {
            return FailOpen(
                beast::error_code(static_cast<int>(::ERR_get_error()), asio::error::get_ssl_category()),
                "tls server name");
        }
        tls.set_verify_callback(ssl::host_name_verification(host));
        tls.async_handshake(ssl::stream_base::client, [self = shared_from_this()](beast::error_code ec2) {
            self->OnTlsHandshake(ec2);
        });
    }

    void OnTlsHandshake(beast::error_code ec) {
        if ((ec = Checked(ec))) return FailOpen(ec, "tls handshake");
        // The open timer bounds the upgrade; the connection has no idle limit of its own.
        websocket::stream_base::timeout limits{};
        limits.handshake_timeout = websocket::stream_base::none();
        limits.idle_timeout = websocket::stream_base::none();
        limits.keep_alive_pings = false;
        ws->set_option(limits);
        ws->binary(true);
        ws->read_message_max(kReadMessageMax);
        ws->next_layer().Watch();
        ws->async_handshake(host + ":" + std::to_string(port), "/",
                            [self = shared_from_this()](beast::error_code ec2) { self->OnHandshake(ec2); });
    }

    void OnHandshake(beast::error_code ec) {
        if (ec == websocket::error::upgrade_declined && !ws->next_layer().Declined().empty()) {
            return FailOpen("the server declined the upgrade: " + ws->next_layer().Declined(),
                            "websocket handshake");
        }
        if (ec) return FailOpen(ec, "websocket handshake");
        openTimer.cancel();
        SocketState expected = SocketState::Connecting;
        state.compare_exchange_strong(expected, SocketState::Open);
        SettleOpen({});
        if (state != SocketState::Open) return DoClose();
        if (readRequested) StartReading();
        // Messages sent while opening leave now, in order.
        if (!outbox.empty()) DoWrite();
    }

    void FailOpen(beast::error_code ec, const char* what) {
        FailOpen(
            openTimedOut ? "timed out after " + std::to_string(connectTimeout.count()) + " ms" : ec.message(),
            what);
    }

    void FailOpen(const std::string& reason, const char* what) {
        const std::string text = std::string("WebSocket ") + what + " failed: " + reason;
        if (closeRequested) {
            log::Debug("{} ({}:{}), closed meanwhile", text, host, port);
        } else {
            log::Error("WebSocket {} failed ({}:{}): {}", what, host, port, reason);
        }
        Finish();
        // The end handler first: whoever waits for the open then finds it told.
        ReportEnd(text);
        SettleOpen(text);
    }

    // The open has finished, successfully (empty) or not.
    void SettleOpen(std::string error) {
        std::lock_guard lock(openMutex);
        if (openResult) return;
        openResult = std::move(error);
        openSettled.notify_all();
    }

    // --- reading ---

    // Reading starts once asked for and open, whichever comes last.
    void StartReading() {
        readRequested = true;
        if (!reading && state == SocketState::Open) {
            reading = true;
            DoRead();
        }
    }

    void DoRead() {
        ws->async_read(readBuffer, [self = shared_from_this()](beast::error_code ec, std::size_t size) {
            self->OnRead(ec, size);
        });
    }

    void OnRead(beast::error_code ec, std::size_t size) {
        if (ec) return Fail(ec, "read");
        delivered.store(received.load(std::memory_order_relaxed), std::memory_order_relaxed);
        const auto data = readBuffer.cdata();
        {
            // Stop waits for this handler; after it no handler runs.
            std::lock_guard lock(handlersMutex);
            try {
                if (!stopped && onMessage)
                    onMessage(ByteView(static_cast<const std::uint8_t*>(data.data()), size));
            } catch (const std::exception& e) {
                log::Error("WebSocket message handler failed: {}", e.what());
            }
        }
        readBuffer.consume(readBuffer.size());
        if (state != SocketState::Closed) DoRead();
    }

    // --- writing ---

    void Enqueue(std::shared_ptr<Bytes> message) {
        if (state == SocketState::Closing || state == SocketState::Closed) return Forget(message->size());
        outbox.push_back(std::move(message));
        if (outbox.size() == 1 && state == SocketState::Open) DoWrite();
    }

    void DoWrite() {
        writing = true;
        ws->async_write(
            asio::buffer(*outbox.front()),
            [self = shared_from_this()](beast::error_code ec, std::size_t) { self->OnWrite(ec); });
    }

    void OnWrite(beast::error_code ec) {
        writing = false;
        if (ec) {
            DropOutbox(0);
            return Fail(ec, "write");
        }
        Forget(outbox.front()->size());
        outbox.pop_front();
        if (!outbox.empty() && state == SocketState::Open) DoWrite();
    }

    // Drops the waiting messages from index `from` on.
    void DropOutbox(std::size_t from) {
        while (outbox.size() > from) {
            Forget(outbox.back()->size());
            outbox.pop_back();
        }
    }

    void Forget(std::size_t bytes) {
        queuedBytes -= bytes;
        --queuedMessages;
    }

    // --- closing ---

    void DoClose() {
        if (closeStarted) return;
        closeStarted = true;
        // Messages not yet on their way are dropped; one already being written finishes first.
        DropOutbox(writing ? 1 : 0);
        if (!ws || !ws->is_open()) return Finish();
        closeTimer.expires_after(kCloseTimeout);
        closeTimer.async_wait([self = shared_from_this()](beast::error_code ec) {
            if (!ec) self->CloseTcp();
        });
        ws->async_close(websocket::close_code::normal,
                        [self = shared_from_this()](beast::error_code ec) { self->OnClose(ec); });
    }

    void OnClose(beast::error_code ec) {
        if (ec && ec != asio::error::operation_aborted) log::Debug("WebSocket close: {}", ec.message());
        Finish();
    }

    void Fail(beast::error_code ec, const char* what) {
        const bool expected = ec == websocket::error::closed || ec == asio::error::operation_aborted ||
                              state != SocketState::Open;
        if (expected) {
            log::Debug("WebSocket {} ended ({}:{}): {}", what, host, port, ec.message());
        } else {
            log::Warn("WebSocket {} failed ({}:{}): {}", what, host, port, ec.message());
        }
        Finish();
        ReportEnd(ec == websocket::error::closed
                      ? "the server closed the connection"
                      : std::string("WebSocket ") + what + " failed: " + ec.message());
    }

    // The end of the connection: once the pending operations have completed, the io thread ends.
    void Finish() {
        state = SocketState::Closed;
        DropOutbox(writing ? 1 : 0);
        openTimer.cancel();
        closeTimer.cancel();
        resolver.cancel();
        CloseTcp();
        work.reset();
    }

    void CloseTcp() {
        if (!ws) return;
        beast::error_code ignored;
        beast::get_lowest_layer(*ws).socket().shutdown(tcp::socket::shutdown_both, ignored);
        beast::get_lowest_layer(*ws).socket().close(ignored);
    }

    // An end this side did not ask for reaches the end handler once.
    void ReportEnd(const std::string& reason) {
        std::lock_guard lock(handlersMutex);
        if (closeRequested || stopped || endReason) return;
        endReason = reason;
        if (onEnd) {
            endReported = true;
            onEnd(reason);
        }
    }

    TlsStream& Tls() { return ws->next_layer().next_layer(); }

    bool OnOwnThread() const { return ioThread.load() == std::this_thread::get_id(); }

    const std::string host;
    const int port;
    const std::string caFile;
    const std::chrono::milliseconds connectTimeout;
    asio::io_context ioc;
    std::shared_ptr<ssl::context> ctx;        // the process's shared one; outlives the stream below
    std::atomic<std::uint64_t> received{0};   // bytes read by the stream below
    std::atomic<std::uint64_t> delivered{0};  // of them, those of whole messages read
    tcp::resolver resolver;
    std::optional<Stream> ws;
    asio::steady_timer openTimer;
    asio::steady_timer closeTimer;
    asio::executor_work_guard<asio::io_context::executor_type> work;
    beast::flat_buffer readBuffer;
    std::deque<std::shared_ptr<Bytes>> outbox;
    std::atomic<std::size_t> queuedBytes{0};
    std::atomic<std::size_t> queuedMessages{0};
    bool readRequested = false;
    bool reading = false;
    bool writing = false;  // the front of the outbox is on its way
    bool closeStarted = false;
    bool openTimedOut = false;
    std::atomic<bool> closeRequested{false};
    std::atomic<SocketState> state{SocketState::Connecting};

    // The handlers, and whether they may still run (Stop ends that).
    std::mutex handlersMutex;
    std::atomic<bool> stopped{false};
    MessageHandler onMessage;
    EndHandler onEnd;
    std::optional<std::string> endReason;
    bool endReported = false;

    // The outcome of the open: empty when it opened, the reason when it failed.
    mutable std::mutex openMutex;
    mutable std::condition_variable openSettled;
    std::optional<std::string> openResult;

    std::thread thread;
    std::atomic<std::thread::id> ioThread{};
};

WebSocket::WebSocket(const std::string& host, int port, const TlsOptions& tls) {
    if (host.empty()) throw std::invalid_argument("WebSocket: empty host");
    if (port < 1 || port > 65535)
        throw std::invalid_argument("WebSocket: port out of range: " + std::to_string(port));
    // A socket's thread finishes its close after its owner is gone: the process waits for those
    // threads at exit (bounded), before the TLS library's own clean-up, which is registered first.
    static std::once_flag atExit;
    std::call_once(atExit, [] {
        OPENSSL_init_ssl(0, nullptr);
        std::atexit([] { WaitUntilAllClosed(std::chrono::seconds(3)); });
    });
    impl_ = std::make_shared<Impl>(host, port, tls);
    impl_->Start();
    log::Debug("WebSocket opening: wss://{}:{}", host, port);
}

WebSocket::~WebSocket() {
    Stop();
    // The thread holds the session until the close has finished; it is not waited for here.
    if (impl_->thread.joinable()) impl_->thread.detach();
}

void WebSocket::Stop() {
    Close();
    if (impl_->OnOwnThread()) {
        // Inside a handler: the handler's own lock is held; no further one will run.
        impl_->stopped = true;
        return;
    }
    MessageHandler message;
    EndHandler end;
    {
        std::lock_guard lock(impl_->handlersMutex);
        impl_->stopped = true;
        message.swap(impl_->onMessage);
        end.swap(impl_->onEnd);
    }
    // The handlers are destroyed here, on the caller's thread, outside the lock.
}

bool WebSocket::WaitUntilAllClosed(std::chrono::milliseconds timeout) {
    auto& running = Running();
    std::unique_lock lock(running.mutex);
    return running.ended.wait_for(lock, timeout, [&] { return running.count == 0; });
}

std::string WebSocket::WaitForOpen(std::chrono::milliseconds timeout) const {
    std::unique_lock lock(impl_->openMutex);
    if (!impl_->openSettled.wait_for(lock, timeout, [&] { return impl_->openResult.has_value(); })) {
        return "WebSocket open: still opening after " + std::to_string(timeout.count()) + " ms";
    }
    return *impl_->openResult;
}

void WebSocket::SetOnMessage(MessageHandler handler) {
    {
        std::lock_guard lock(impl_->handlersMutex);
        impl_->onMessage = std::move(handler);
    }
    asio::post(impl_->ioc, [weak = impl_->weak_from_this()] {
        if (auto self = weak.lock()) self->StartReading();
    });
}

void WebSocket::SetOnEnd(EndHandler handler) {
    std::lock_guard lock(impl_->handlersMutex);
    if (impl_->stopped) return;
    if (impl_->endReason && !impl_->endReported) {
        // It ended before anyone listened: told at once.
        impl_->endReported = true;
        if (handler) handler(*impl_->endReason);
        return;
    }
    impl_->onEnd = std::move(handler);
}

void WebSocket::Send(ByteView message) {
    const SocketState state = impl_->state;
    if (state == SocketState::Closing || state == SocketState::Closed) return;
    // Counted before it is queued, so that senders on several threads cannot pass the cap together.
    const std::size_t messages = impl_->queuedMessages.fetch_add(1) + 1;
    const std::size_t bytes = impl_->queuedBytes.fetch_add(message.size()) + message.size();
    if (messages > SendQueueMaxMessages || bytes > SendQueueMaxBytes) {
        impl_->Forget(message.size());
        throw std::runtime_error("WebSocket send refused: " + std::to_string(messages - 1) + " messages (" +
                                 std::to_string(bytes - message.size()) +
                                 " bytes) are still waiting to leave");
    }
    auto copy = std::make_shared<Bytes>(message.begin(), message.end());
    asio::post(impl_->ioc, [weak = impl_->weak_from_this(), copy = std::move(copy)]() mutable {
        if (auto self = weak.lock()) self->Enqueue(std::move(copy));
    });
}

TlsOptions WebSocket::DefaultTlsOptions() {
    std::lock_guard lock(g_defaultsMutex);
    return g_defaults;
}

void WebSocket::SetDefaultTlsOptions(TlsOptions tls) {
    std::lock_guard lock(g_defaultsMutex);
    g_defaults = std::move(tls);
}

std::string WebSocket::CheckCaFile(const std::string& caFile) {
    if (caFile.empty()) return "is not a file name";
    std::error_code ec;
    if (!std::filesystem::exists(caFile, ec)) return "does not exist";
    if (!std::filesystem::is_regular_file(caFile, ec)) return "is not a file";
    std::ifstream in(caFile, std::ios::binary);
    if (!in) return std::string("cannot be read: ") + std::strerror(errno);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return "cannot be read";
    if (text.empty()) return "is empty";
    // Every block must be a whole certificate, and there must be at least one.
    BIO* bio = BIO_new_mem_buf(text.data(), static_cast<int>(text.size()));
    if (bio == nullptr) return "cannot be read";
    int certificates = 0;
    while (X509* certificate = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr)) {
        X509_free(certificate);
        ++certificates;
    }
    BIO_free(bio);
    const unsigned long error = ERR_peek_last_error();
    const bool endOfFile = ERR_GET_LIB(error) == ERR_LIB_PEM && ERR_GET_REASON(error) == PEM_R_NO_START_LINE;
    ERR_clear_error();
    if (certificates == 0) return "holds no PEM certificate";
    if (!endOfFile) return "holds a damaged PEM certificate";
    try {
        SharedTlsContext(caFile);
    } catch (const std::exception& e) {
        return std::string("cannot serve as CA file: ") + e.what();
    }
    return {};
}

SocketState WebSocket::GetState() const {
    return impl_->state;
}

std::uint64_t WebSocket::BytesArriving() const {
    return impl_->received.load(std::memory_order_relaxed) - impl_->delivered.load(std::memory_order_relaxed);
}

void WebSocket::Close() {
    impl_->closeRequested = true;
    SocketState current = impl_->state.load();
    while (current == SocketState::Open || current == SocketState::Connecting) {
        if (impl_->state.compare_exchange_weak(current, SocketState::Closing)) break;
    }
    if (current == SocketState::Connecting) {
        // The open is still under way: the step in progress fails and FailOpen finishes it.
        asio::post(impl_->ioc, [weak = impl_->weak_from_this()] {
            if (auto self = weak.lock()) self->resolver.cancel(), self->CloseTcp();
        });
        return;
    }
    // Posted handlers hold the session weakly: a handler queued after the io thread has ended must
    // not keep it alive through its own io_context.
    asio::post(impl_->ioc, [weak = impl_->weak_from_this()] {
        if (auto self = weak.lock()) self->DoClose();
    });
}

}  // namespace bluegray

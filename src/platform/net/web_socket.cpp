// The only translation unit that includes Boost.Beast and Asio for the WebSocket. One session
// object lives on the io thread; every step of the connection is a named member, and every failure
// goes through Fail(), which names the step.
#include "platform/net/web_socket.hpp"

#include "platform/log/log.hpp"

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
#include <openssl/ssl.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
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

}  // namespace

struct WebSocket::Impl : std::enable_shared_from_this<Impl> {
    Impl(const std::string& host_, int port_, const TlsOptions& tls)
        : host(host_), port(port_), connectTimeout(tls.connectTimeout), ctx(ssl::context::tls_client),
          resolver(ioc), closeTimer(ioc), work(asio::make_work_guard(ioc)) {
        ctx.set_options(ssl::context::default_workarounds | ssl::context::no_sslv2 |
                        ssl::context::no_sslv3 | ssl::context::no_tlsv1 | ssl::context::no_tlsv1_1);
        if (SSL_CTX_set_min_proto_version(ctx.native_handle(), TLS1_2_VERSION) != 1) {
            throw std::runtime_error("WebSocket tls setup failed: cannot require TLS 1.2");
        }
        boost::system::error_code ec;
        ctx.set_default_verify_paths(ec);
        if (ec) log::Warn("WebSocket: the system's trusted certificates could not be loaded: {}", ec.message());
        if (!tls.extraCaFile.empty()) {
            ctx.load_verify_file(tls.extraCaFile, ec);
            if (ec) {
                throw std::runtime_error("WebSocket tls setup failed: cannot load CA file " + tls.extraCaFile +
                                         ": " + ec.message());
            }
        }
        ctx.set_verify_mode(ssl::verify_peer);
        ws.emplace(ioc, ctx);
    }

    // --- opening, on the io thread ---

    void Start() {
        asio::post(ioc, [self = shared_from_this()] { self->Resolve(); });
        {
            std::lock_guard lock(Running().mutex);
            ++Running().count;
        }
        thread = std::thread([self = shared_from_this()]() mutable {
            self->Run();
            self.reset();  // the session may end here, on its own thread
            auto& running = Running();
            std::lock_guard lock(running.mutex);
            --running.count;
            running.ended.notify_all();
        });
    }

    void Run() {
        try {
            ioc.run();
        } catch (const std::exception& e) {
            log::Error("WebSocket receive thread stopped: {}", e.what());
        }
        state = SocketState::Closed;
    }

    void Resolve() {
        resolver.async_resolve(host, std::to_string(port),
                               [self = shared_from_this()](beast::error_code ec, tcp::resolver::results_type results) {
                                   self->OnResolve(ec, std::move(results));
                               });
    }

    // A close requested while the connection is being opened ends the open at the next step.
    beast::error_code Checked(beast::error_code ec) const {
        if (!ec && state != SocketState::Connecting) return asio::error::operation_aborted;
        return ec;
    }

    void OnResolve(beast::error_code ec, tcp::resolver::results_type results) {
        if ((ec = Checked(ec))) return FailOpen(ec, "resolve");
        auto& tcpStream = beast::get_lowest_layer(*ws);
        tcpStream.expires_after(connectTimeout);
        tcpStream.async_connect(results, [self = shared_from_this()](beast::error_code ec2, tcp::endpoint) {
            self->OnConnect(ec2);
        });
    }

    void OnConnect(beast::error_code ec) {
        if ((ec = Checked(ec))) return FailOpen(ec, "connect");
        auto& tls = ws->next_layer();
        if (!IsIpAddress(host) && !SSL_set_tlsext_host_name(tls.native_handle(), host.c_str())) {
            return FailOpen(beast::error_code(static_cast<int>(::ERR_get_error()), asio::error::get_ssl_category()),
                            "tls server name");
        }
        tls.set_verify_callback(ssl::host_name_verification(host));
        beast::get_lowest_layer(*ws).expires_after(connectTimeout);
        tls.async_handshake(ssl::stream_base::client,
                            [self = shared_from_this()](beast::error_code ec2) { self->OnTlsHandshake(ec2); });
    }

    void OnTlsHandshake(beast::error_code ec) {
        if ((ec = Checked(ec))) return FailOpen(ec, "tls handshake");
        // The WebSocket layer keeps its own time limits from here on.
        beast::get_lowest_layer(*ws).expires_never();
        websocket::stream_base::timeout limits{};
        limits.handshake_timeout = connectTimeout;
        limits.idle_timeout = websocket::stream_base::none();
        limits.keep_alive_pings = false;
        ws->set_option(limits);
        ws->binary(true);
        ws->read_message_max(kReadMessageMax);
        ws->async_handshake(host + ":" + std::to_string(port), "/",
                            [self = shared_from_this()](beast::error_code ec2) { self->OnHandshake(ec2); });
    }

    void OnHandshake(beast::error_code ec) {
        if (ec) return FailOpen(ec, "websocket handshake");
        SocketState expected = SocketState::Connecting;
        state.compare_exchange_strong(expected, SocketState::Open);
        opened.set_value();
        if (state != SocketState::Open) DoClose();
    }

    void FailOpen(beast::error_code ec, const char* what) {
        log::Error("WebSocket {} failed ({}:{}): {}", what, host, port, ec.message());
        Finish();
        opened.set_exception(std::make_exception_ptr(
            std::runtime_error(std::string("WebSocket ") + what + " failed: " + ec.message())));
    }

    // --- reading ---

    void StartReading(MessageHandler handler) {
        onMessage = std::move(handler);
        if (!reading && state != SocketState::Closed) {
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
        const auto data = readBuffer.cdata();
        try {
            if (onMessage) onMessage(ByteView(static_cast<const std::uint8_t*>(data.data()), size));
        } catch (const std::exception& e) {
            log::Error("WebSocket message handler failed: {}", e.what());
        }
        readBuffer.consume(readBuffer.size());
        if (state != SocketState::Closed) DoRead();
    }

    // --- writing ---

    void Enqueue(std::shared_ptr<Bytes> message) {
        if (state != SocketState::Open) return;
        outbox.push_back(std::move(message));
        if (outbox.size() == 1) DoWrite();
    }

    void DoWrite() {
        ws->async_write(asio::buffer(*outbox.front()),
                        [self = shared_from_this()](beast::error_code ec, std::size_t) { self->OnWrite(ec); });
    }

    void OnWrite(beast::error_code ec) {
        if (ec) {
            outbox.clear();
            return Fail(ec, "write");
        }
        outbox.pop_front();
        if (!outbox.empty() && state == SocketState::Open) DoWrite();
    }

    // --- closing ---

    void DoClose() {
        if (closeStarted) return;
        closeStarted = true;
        // Messages not yet on their way are dropped; one already being written finishes first.
        if (outbox.size() > 1) outbox.erase(outbox.begin() + 1, outbox.end());
        if (!ws->is_open()) return Finish();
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
    }

    // The end of the connection: once the pending operations have completed, the io thread ends.
    void Finish() {
        state = SocketState::Closed;
        closeTimer.cancel();
        resolver.cancel();
        CloseTcp();
        work.reset();
    }

    void CloseTcp() {
        beast::error_code ignored;
        beast::get_lowest_layer(*ws).socket().shutdown(tcp::socket::shutdown_both, ignored);
        beast::get_lowest_layer(*ws).socket().close(ignored);
    }

    void Join(bool mayDetach) {
        if (!thread.joinable()) return;
        if (thread.get_id() == std::this_thread::get_id()) {
            if (!mayDetach) return;
            // Destroyed from its own receive thread (a handler dropped the last owner): the thread
            // holds the session alive and ends once the close has finished.
            thread.detach();
        } else {
            thread.join();
        }
    }

    const std::string host;
    const int port;
    const std::chrono::milliseconds connectTimeout;
    asio::io_context ioc;
    ssl::context ctx;
    tcp::resolver resolver;
    std::optional<websocket::stream<ssl::stream<beast::tcp_stream>>> ws;
    asio::steady_timer closeTimer;
    asio::executor_work_guard<asio::io_context::executor_type> work;
    beast::flat_buffer readBuffer;
    std::deque<std::shared_ptr<Bytes>> outbox;
    MessageHandler onMessage;
    bool reading = false;
    bool closeStarted = false;
    std::atomic<SocketState> state{SocketState::Connecting};
    std::promise<void> opened;
    std::thread thread;
};

WebSocket::WebSocket(const std::string& host, int port, const TlsOptions& tls) {
    if (host.empty()) throw std::invalid_argument("WebSocket: empty host");
    if (port < 1 || port > 65535) throw std::invalid_argument("WebSocket: port out of range: " + std::to_string(port));
    impl_ = std::make_shared<Impl>(host, port, tls);
    auto opened = impl_->opened.get_future();
    impl_->Start();
    try {
        if (opened.wait_for(tls.connectTimeout + std::chrono::seconds(1)) != std::future_status::ready) {
            throw std::runtime_error("WebSocket open failed: timed out");
        }
        opened.get();
    } catch (...) {
        Close();
        impl_->Join(true);
        throw;
    }
    log::Debug("WebSocket open: wss://{}:{}", host, port);
}

WebSocket::~WebSocket() {
    Close();
    impl_->Join(true);
}

void WebSocket::Stop() {
    Close();
    impl_->Join(false);
}

bool WebSocket::WaitUntilAllClosed(std::chrono::milliseconds timeout) {
    auto& running = Running();
    std::unique_lock lock(running.mutex);
    return running.ended.wait_for(lock, timeout, [&] { return running.count == 0; });
}

void WebSocket::SetOnMessage(MessageHandler handler) {
    asio::post(impl_->ioc, [weak = impl_->weak_from_this(), h = std::move(handler)]() mutable {
        if (auto self = weak.lock()) self->StartReading(std::move(h));
    });
}

void WebSocket::Send(ByteView message) {
    if (impl_->state != SocketState::Open) return;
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

SocketState WebSocket::GetState() const { return impl_->state; }

void WebSocket::Close() {
    SocketState current = impl_->state.load();
    while (current == SocketState::Open || current == SocketState::Connecting) {
        if (impl_->state.compare_exchange_weak(current, SocketState::Closing)) break;
    }
    if (current == SocketState::Connecting) {
        // The open is still under way: OnHandshake or FailOpen finishes it.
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

#include "platform/net/http_client.hpp"

#include "platform/net/tls_context.hpp"
#include "platform/net/web_address.hpp"

#include <openssl/err.h>
#include <openssl/ssl.h>
#include <unistd.h>
#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/address.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/host_name_verification.hpp>
#include <boost/asio/ssl/stream.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/buffer_body.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/http/write.hpp>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace bluegray {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = boost::beast::http;
using tcp = boost::asio::ip::tcp;
using SteadyClock = std::chrono::steady_clock;

// How often a running request looks at its limits and asks its progress callback.
constexpr auto kWatchInterval = std::chrono::milliseconds(50);
// The answer's head may be this long (status line and header fields).
constexpr std::uint32_t kHeadLimit = 100u * 1024u;
// Of an answer that is not a success, this much of the body is kept for the error's reader.
constexpr std::size_t kErrorBodyKept = 4096;
constexpr std::size_t kBodyChunk = 64u * 1024u;

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// The body's destination: a temporary file beside the target, renamed over it at the end.
class BodyFile {
  public:
    explicit BodyFile(const std::filesystem::path& target) : target_(target) {
        std::string pattern = target.string() + ".download-XXXXXX";
        const int fd = ::mkstemp(pattern.data());
        if (fd < 0) {
            error_ = "cannot create a file beside " + target.string() + ": " +
                     std::error_code(errno, std::generic_category()).message();
            return;
        }
        temp_ = pattern;
        file_ = ::fdopen(fd, "wb");
        if (file_ == nullptr) {
            ::close(fd);
            error_ = "cannot write " + temp_.string();
        }
    }
    ~BodyFile() { Discard(); }
    BodyFile(const BodyFile&) = delete;
    BodyFile& operator=(const BodyFile&) = delete;

    const std::string& Error() const { return error_; }
    bool Write(const char* data, std::size_t size) {
        if (file_ == nullptr) return false;
        return std::fwrite(data, 1, size, file_) == size;
    }
    // Flushes to disk and replaces the target; false (with Error()) when that fails.
    bool Commit() {
        if (file_ == nullptr) return false;
        const bool flushed = std::fflush(file_) == 0 && ::fsync(::fileno(file_)) == 0;
        const bool closed = std::fclose(file_) == 0;
        file_ = nullptr;
        std::error_code ec;
        if (flushed && closed) std::filesystem::rename(temp_, target_, ec);
        if (!flushed || !closed || ec) {
            error_ = "cannot replace " + target_.string() + (ec ? ": " + ec.message() : std::string());
            Discard();
            return false;
        }
        temp_.clear();
        return true;
    }
    void Discard() {
        if (file_ != nullptr) std::fclose(file_);
        file_ = nullptr;
        if (!temp_.empty()) {
            std::error_code ec;
            std::filesystem::remove(temp_, ec);
            temp_.clear();
        }
    }

  private:
    std::filesystem::path target_;
    std::filesystem::path temp_;
    std::FILE* file_ = nullptr;
    std::string error_;
};

bool IsConditional(const HttpHeaders& headers) {
    return std::any_of(headers.begin(), headers.end(), [](const auto& header) {
        return SameName(header.first, "If-None-Match") || SameName(header.first, "If-Modified-Since");
    });
}

bool IsIpHost(const std::string& host) {
    boost::system::error_code ec;
    asio::ip::make_address(host, ec);
    return !ec;
}

// A header line's name or value that would end the line or the head early.
bool BreaksHeadLine(std::string_view text) {
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

// One request on one connection, run step by step on an io_context of its own in the calling thread.
// While a step runs, a watch looks at the limits at least every kWatchInterval; when one is reached
// it closes the socket, which ends the step in flight, and names what failed.
class HttpExchange {
  public:
    HttpExchange(const HttpRequestOptions& options, const HttpProgress& progress, HttpResponse& response)
        : options_(options), progress_(progress), response_(response), resolver_(io_) {}

    void Run();

  private:
    enum class Phase { Connecting, Transferring };

    template <class Start>
    boost::system::error_code Step(Start&& start);
    void Watch();
    void Stop(std::string why);
    bool FailConnection(const boost::system::error_code& ec, const std::string& step);
    bool Connect(const WebAddress& address);
    bool Send(const WebAddress& address);
    bool ReadHead();
    bool ReadBody(bool success, BodyFile* file);
    bool Deliver(const char* data, std::size_t size, bool success, BodyFile* file);
    std::string StatusLine() const;

    const HttpRequestOptions& options_;
    const HttpProgress& progress_;
    HttpResponse& response_;
    asio::io_context io_{1};
    tcp::resolver resolver_;
    std::shared_ptr<asio::ssl::context> tls_;
    std::optional<asio::ssl::stream<tcp::socket>> stream_;
    beast::flat_buffer buffer_;
    std::optional<http::response_parser<http::buffer_body>> parser_;

    Phase phase_ = Phase::Connecting;
    SteadyClock::time_point started_ = SteadyClock::now();
    std::string stopped_;  // why the watch ended the request; empty while it runs
    bool tooLarge_ = false;
    bool writeFailed_ = false;
    std::uint64_t received_ = 0;  // body bytes
    std::optional<std::uint64_t> expected_;
    // The stall limit: the bytes at the start of the current second, and since when it is too slow.
    SteadyClock::time_point speedMark_ = started_;
    std::uint64_t speedMarkBytes_ = 0;
    std::optional<SteadyClock::time_point> slowSince_;
};

// Starts one asynchronous operation with a completion that records its error, and runs the
// io_context until it completes. A limit reached meanwhile ends it with the watch's reason.
template <class Start>
boost::system::error_code HttpExchange::Step(Start&& start) {
    boost::system::error_code result;
    bool done = false;
    io_.restart();
    start([&result, &done](const boost::system::error_code& ec, auto&&...) {
        result = ec;
        done = true;
    });
    while (!done) {
        io_.run_one_for(kWatchInterval);
        // Also after the step's own completion: a transfer whose every step ends at once still meets
        // its limits.
        if (stopped_.empty()) Watch();
    }
    if (!stopped_.empty()) return asio::error::operation_aborted;
    return result;
}

void HttpExchange::Watch() {
    const auto now = SteadyClock::now();
    if (progress_ && !progress_(received_, expected_.value_or(0))) return Stop("aborted");
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(now - started_);
    if (options_.totalTimeout > std::chrono::milliseconds::zero() && elapsed >= options_.totalTimeout) {
        return Stop("timed out after " + std::to_string(elapsed.count()) + " ms with " +
                    std::to_string(received_) + " bytes received");
    }
    if (phase_ == Phase::Connecting) {
        if (elapsed >= options_.connectTimeout)
            Stop("the connection timed out after " + std::to_string(elapsed.count()) + " ms");
        return;
    }
    if (now - speedMark_ < std::chrono::seconds(1)) return;
    const double seconds = std::chrono::duration<double>(now - speedMark_).count();
    const bool slow = static_cast<double>(received_ - speedMarkBytes_) / seconds <
                      static_cast<double>(options_.lowSpeedBytes);
    if (!slow) {
        slowSince_.reset();
    } else if (!slowSince_) {
        slowSince_ = speedMark_;
    } else if (now - *slowSince_ >= options_.lowSpeedTime) {
        return Stop("fewer than " + std::to_string(options_.lowSpeedBytes) + " bytes a second for " +
                    std::to_string(options_.lowSpeedTime.count()) + " s");
    }
    speedMark_ = now;
    speedMarkBytes_ = received_;
}

void HttpExchange::Stop(std::string why) {
    stopped_ = std::move(why);
    boost::system::error_code ignored;
    resolver_.cancel();
    if (stream_) stream_->lowest_layer().close(ignored);
}

// Records a failed step as a connection error; always false, for `return FailConnection(...)`.
bool HttpExchange::FailConnection(const boost::system::error_code& ec, const std::string& step) {
    response_.result = HttpResult::ConnectionError;
    response_.error = !stopped_.empty() ? stopped_ : step + ": " + ec.message();
    return false;
}

bool HttpExchange::Connect(const WebAddress& address) {
    // The host as the resolver and the certificate check want it: an IPv6 address without brackets.
    std::string host = address.host;
    if (host.starts_with('[')) host = host.substr(1, host.size() - 2);
    const std::string port = address.port.empty() ? "443" : address.port;
    try {
        tls_ = SharedTlsContext(options_.extraCaFile);
    } catch (const std::exception&) {
        response_.result = HttpResult::ConnectionError;
        response_.error = "cannot load the CA file " + options_.extraCaFile;
        return false;
    }
    stream_.emplace(io_, *tls_);

    tcp::resolver::results_type endpoints;
    auto ec = Step([&](auto done) {
        resolver_.async_resolve(
            host, port,
            [&endpoints, done](const boost::system::error_code& e, tcp::resolver::results_type results) {
                endpoints = std::move(results);
                done(e);
            });
    });
    if (ec) return FailConnection(ec, "cannot resolve " + host);
    ec = Step([&](auto done) { asio::async_connect(stream_->lowest_layer(), endpoints, done); });
    if (ec) return FailConnection(ec, "cannot connect to " + host + " port " + port);

    if (!IsIpHost(host) && SSL_set_tlsext_host_name(stream_->native_handle(), host.c_str()) != 1) {
        response_.result = HttpResult::ConnectionError;
        response_.error = "cannot name the TLS server " + host;
        ::ERR_clear_error();
        return false;
    }
    stream_->set_verify_callback(asio::ssl::host_name_verification(host));
    ec = Step([&](auto done) { stream_->async_handshake(asio::ssl::stream_base::client, done); });
    if (ec) return FailConnection(ec, "the TLS handshake with " + host + " failed");
    phase_ = Phase::Transferring;
    speedMark_ = SteadyClock::now();
    return true;
}

// The request's target as the URL writes it: its path ("/" when none) and query, without fragment.
std::string RequestTarget(std::string_view url) {
    std::string_view rest = url.substr(url.find("://") + 3);
    rest.remove_prefix(std::min(rest.find_first_of("/?#"), rest.size()));
    rest = rest.substr(0, rest.find('#'));
    std::string target(rest);
    if (target.empty() || target.front() == '?') target.insert(0, "/");
    return target;
}

bool HttpExchange::Send(const WebAddress& address) {
    const http::verb verb = options_.method == HttpMethod::Head  ? http::verb::head
                            : options_.method == HttpMethod::Get ? http::verb::get
                                                                 : http::verb::post;
    http::request<http::string_body> request(verb, RequestTarget(options_.url), 11);
    // A port that is the scheme's own is not part of the Host header (the request signer agrees).
    request.set(http::field::host, address.port.empty() || address.port == "443"
                                       ? address.host
                                       : address.host + ":" + address.port);
    request.set(http::field::accept, "*/*");
    if (options_.method == HttpMethod::Post) request.set(http::field::content_type, options_.contentType);
    // The caller's headers replace the defaults of the same name, and several of one name all go;
    // the body's framing stays the client's own.
    for (const auto& [name, value] : options_.headers) {
        if (name.empty() || BreaksHeadLine(name) || BreaksHeadLine(value) ||
            name.find_first_of(" \t:") != std::string::npos) {
            response_.result = HttpResult::ConnectionError;
            response_.error = "cannot send a header whose name or value is not one line";
            return false;
        }
        request.erase(name);
    }
    for (const auto& [name, value] : options_.headers) {
        if (!SameName(name, "Content-Length") && !SameName(name, "Transfer-Encoding"))
            request.insert(name, value);
    }
    if (options_.method == HttpMethod::Post) {
        request.body() = options_.body;
        request.prepare_payload();
    }
    const auto ec = Step([&](auto done) { http::async_write(*stream_, request, done); });
    if (ec) return FailConnection(ec, "cannot send the request");
    return true;
}

std::string HttpExchange::StatusLine() const {
    const auto& head = parser_->get();
    std::string line = "HTTP/" + std::to_string(head.version() / 10) + "." +
                       std::to_string(head.version() % 10) + " " + std::to_string(head.result_int());
    if (!head.reason().empty()) line += " " + std::string(head.reason());
    return line;
}

// Reads heads until the final one (informational answers such as 100 Continue are passed over).
bool HttpExchange::ReadHead() {
    for (;;) {
        parser_.emplace();
        parser_->header_limit(kHeadLimit);
        parser_->body_limit(boost::none);  // the limits are the client's own (Deliver)
        if (options_.method == HttpMethod::Head) parser_->skip(true);
        const auto ec = Step([&](auto done) { http::async_read_header(*stream_, buffer_, *parser_, done); });
        if (ec) return FailConnection(ec, "the answer could not be read");
        const unsigned status = parser_->get().result_int();
        if (status >= 200 || status == 101) break;
    }
    response_.status = static_cast<long>(parser_->get().result_int());
    response_.headers.clear();
    for (const auto& field : parser_->get()) {
        response_.headers.emplace_back(std::string(field.name_string()), std::string(field.value()));
    }
    if (parser_->content_length()) expected_ = *parser_->content_length();
    return true;
}

bool HttpExchange::Deliver(const char* data, std::size_t size, bool success, BodyFile* file) {
    received_ += size;
    std::string& body = response_.body;
    if (!success) {
        // Only a success body may reach the file or the caller: of a redirect's or an error's page
        // the start is kept for the error's reader.
        body.append(data, std::min(size, kErrorBodyKept - std::min(body.size(), kErrorBodyKept)));
        return true;
    }
    if (file != nullptr) {
        writeFailed_ = !file->Write(data, size);
        return !writeFailed_;
    }
    if (body.size() + size > options_.maxMemoryBody) {
        tooLarge_ = true;
        return false;
    }
    body.append(data, size);
    return true;
}

bool HttpExchange::ReadBody(bool success, BodyFile* file) {
    if (success && file == nullptr && expected_) {
        if (*expected_ > options_.maxMemoryBody) {
            tooLarge_ = true;
            return false;
        }
        response_.body.reserve(static_cast<std::size_t>(*expected_));
    }
    std::vector<char> chunk(parser_->is_done() ? 0 : kBodyChunk);
    while (!parser_->is_done()) {
        auto& body = parser_->get().body();
        body.data = chunk.data();
        body.size = chunk.size();
        // One read at a time, so that the progress and the stall limit see each part as it arrives.
        auto ec = Step([&](auto done) { http::async_read_some(*stream_, buffer_, *parser_, done); });
        if (ec == http::error::need_buffer) ec = {};
        const std::size_t got = chunk.size() - parser_->get().body().size;
        if (got > 0 && !Deliver(chunk.data(), got, success, file)) return false;
        if (ec) return FailConnection(ec, "the answer's body could not be read");
        if (!success && response_.body.size() >= kErrorBodyKept) break;  // enough of an error page
        if (progress_ && !progress_(received_, expected_.value_or(0))) {
            Stop("aborted");
            return FailConnection({}, {});
        }
    }
    return true;
}

void HttpExchange::Run() {
    const std::optional<WebAddress> address = ParseWebAddress(options_.url);
    if (!address || address->scheme != "https") {
        response_.error = address ? "only https addresses are requested" : "not a web address";
        return;
    }
    std::optional<BodyFile> file;
    if (!options_.bodyFile.empty() && options_.method == HttpMethod::Get) {
        file.emplace(options_.bodyFile);
        if (!file->Error().empty()) {
            response_.result = HttpResult::DataProcessingError;
            response_.error = file->Error();
            return;
        }
    }
    if (!Connect(*address) || !Send(*address) || !ReadHead()) return;

    // Only 2xx is a success, and 304 for a conditional request (then a body file stays as it was).
    const bool notModified = response_.status == 304 && IsConditional(options_.headers);
    const bool success = (response_.status >= 200 && response_.status <= 299) || notModified;
    if (!ReadBody(success, file ? &*file : nullptr)) {
        if (tooLarge_ || writeFailed_) {
            response_.result = HttpResult::DataProcessingError;
            response_.error =
                tooLarge_ ? "the body is larger than " + std::to_string(options_.maxMemoryBody) + " bytes"
                          : "cannot write " + options_.bodyFile.string();
        }
        return;
    }
    if (!success) {
        response_.result = HttpResult::ProtocolError;
        response_.error = StatusLine();
        return;
    }
    if (file && !notModified && !file->Commit()) {
        response_.result = HttpResult::DataProcessingError;
        response_.error = file->Error();
        return;
    }
    response_.result = HttpResult::Success;
}

}  // namespace

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        if (SameName(key, name)) return value;
    }
    return std::nullopt;
}

HttpResponse PerformHttpRequest(const HttpRequestOptions& options, const HttpProgress& progress) {
    HttpResponse response;
    HttpExchange(options, progress, response).Run();
    return response;
}

HttpRequest::HttpRequest(HttpRequestOptions options) {
    thread_ = std::thread([this, options = std::move(options)] {
        const HttpProgress progress = [this](std::uint64_t now, std::uint64_t total) {
            if (total > 0)
                progress_.store(static_cast<float>(static_cast<double>(now) / static_cast<double>(total)),
                                std::memory_order_relaxed);
            return !abort_.load(std::memory_order_acquire);
        };
        response_ = PerformHttpRequest(options, progress);
        if (response_.Ok()) progress_.store(1.0f, std::memory_order_relaxed);
        done_.store(true, std::memory_order_release);
    });
}

HttpRequest::~HttpRequest() {
    Abort();
    if (thread_.joinable()) thread_.join();
}

float HttpRequest::Progress() const {
    return std::clamp(progress_.load(std::memory_order_relaxed), 0.0f, 1.0f);
}

}  // namespace bluegray

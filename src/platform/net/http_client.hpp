// HTTPS requests (HEAD, GET and POST) over HTTP/1.1: headers out and in, the body kept in memory or
// written to a file, progress, and an asynchronous form whose work runs on a thread of its own.
//
// Points of attention:
// - HTTPS only, TLS 1.2 or newer; the peer's certificate chain and host name are always checked,
//   against the system's trusted store plus the optional extra CA file (the local server's own),
//   in the TLS context the WebSocket uses too (platform/net/tls_context.hpp).
// - Every request is bounded: a connect time-out (resolve, connect and TLS handshake), a stall
//   limit (too few bytes a second for too long, from the request's sending on) and, unless it is
//   zero, a total time-out (a large download over a slow link that keeps arriving needs none).
//   Redirects are not followed. A host name whose lookup hangs is bounded by the system
//   resolver's own limits, which the request waits out before it returns.
// - The answer's head may be up to 100 KiB. A body must end as the head says (length, chunks, or
//   the server's orderly TLS close): a connection cut short fails the request.
// - Only a 2xx status is a success (and 304 for a request with If-None-Match or If-Modified-Since):
//   a redirect, like an error status, fails the request and nothing of its body reaches a file.
// - A body written to a file goes to a temporary file in the same folder first and is renamed over
//   the target only when the whole body arrived with a success status; otherwise the target stays
//   as it was.
// - Errors are texts without header values, so signatures and keys never reach a log through them.
// - PerformHttpRequest blocks its caller. HttpRequest may be polled from one thread (the main
//   thread) while its own thread works; its destructor aborts and waits for that thread.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace bluegray {

enum class HttpMethod { Head, Get, Post };

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequestOptions {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    HttpHeaders headers;
    // The body of a POST, sent as it is (a form's encoded fields, say) with `contentType`.
    std::string body;
    std::string contentType = "application/x-www-form-urlencoded";
    // When set, the body goes to this file (see above) and not into the response.
    std::filesystem::path bodyFile;
    // A PEM file of extra trusted certificates, on top of the system store.
    std::string extraCaFile;
    std::chrono::milliseconds connectTimeout{std::chrono::seconds(10)};
    // Zero: no total limit, only the connect time-out and the stall limit.
    std::chrono::milliseconds totalTimeout{std::chrono::minutes(5)};
    // The request fails when fewer than lowSpeedBytes a second arrive for lowSpeedTime.
    std::chrono::seconds lowSpeedTime{30};
    long lowSpeedBytes = 1;
    // A body kept in memory longer than this fails the request (files have no limit).
    std::size_t maxMemoryBody = std::size_t{64} << 20;
};

enum class HttpResult {
    Success,
    ConnectionError,      // no answer: resolve, connect, TLS, time-out, abort
    ProtocolError,        // an answer whose status is not a success (a redirect, 400 or more)
    DataProcessingError,  // the answer could not be kept (file not writable, body too large)
};

struct HttpResponse {
    HttpResult result = HttpResult::ConnectionError;
    long status = 0;
    // The final response's headers in arrival order, names as sent.
    HttpHeaders headers;
    std::string body;
    // Empty on success; otherwise what failed, e.g. "HTTP/1.1 403 Forbidden".
    std::string error;

    bool Ok() const { return result == HttpResult::Success; }
    // The first header of that name (case ignored), or none.
    std::optional<std::string> Header(std::string_view name) const;
};

// Downloaded and expected bytes (expected is 0 while unknown); returning false aborts the request.
using HttpProgress = std::function<bool(std::uint64_t now, std::uint64_t total)>;

HttpResponse PerformHttpRequest(const HttpRequestOptions& options, const HttpProgress& progress = {});

// One request running on its own thread from construction on.
class HttpRequest {
  public:
    explicit HttpRequest(HttpRequestOptions options);
    ~HttpRequest();
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    bool IsDone() const { return done_.load(std::memory_order_acquire); }
    // The downloaded fraction of the body, 0 to 1; 0 while the size is unknown, 1 once done.
    float Progress() const;
    // Valid once IsDone() is true.
    const HttpResponse& Response() const { return response_; }
    // Ends the request within a twentieth of a second (a connection error "aborted").
    void Abort() { abort_.store(true, std::memory_order_release); }

  private:
    HttpResponse response_;
    std::atomic<bool> done_{false};
    std::atomic<bool> abort_{false};
    std::atomic<float> progress_{0.0f};
    std::thread thread_;
};

}  // namespace bluegray

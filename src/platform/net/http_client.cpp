#include "platform/net/http_client.hpp"

#include <curl/curl.h>
#include <openssl/ssl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <system_error>

namespace bluegray {
namespace {

void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

std::string_view TrimLine(std::string_view text) {
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n' || text.back() == ' '))
        text.remove_suffix(1);
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    return text;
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

// The status code of a status line ("HTTP/1.1 302 Found"), 0 when it has none.
long StatusOf(std::string_view line) {
    const auto blank = line.find(' ');
    if (blank == std::string_view::npos) return 0;
    long status = 0;
    for (std::size_t i = blank + 1; i < line.size() && i < blank + 4; ++i) {
        if (line[i] < '0' || line[i] > '9') return 0;
        status = status * 10 + (line[i] - '0');
    }
    return status;
}

bool IsConditional(const HttpHeaders& headers) {
    return std::any_of(headers.begin(), headers.end(), [](const auto& header) {
        return SameName(header.first, "If-None-Match") || SameName(header.first, "If-Modified-Since");
    });
}

struct Transfer {
    const HttpRequestOptions* options = nullptr;
    const HttpProgress* progress = nullptr;
    HttpResponse* response = nullptr;
    std::string statusLine;
    BodyFile* file = nullptr;
    bool tooLarge = false;
    bool writeFailed = false;
    bool caFailed = false;
    long status = 0;  // of the latest status line
};

std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    const std::string_view line(data, size * count);
    if (line.rfind("HTTP/", 0) == 0) {
        // A new response (after a 100 Continue, say): only the last one's headers count.
        t.statusLine = std::string(TrimLine(line));
        t.status = StatusOf(t.statusLine);
        t.response->headers.clear();
    } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
        t.response->headers.emplace_back(std::string(TrimLine(line.substr(0, colon))),
                                         std::string(TrimLine(line.substr(colon + 1))));
    }
    return size * count;
}

std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    // Only a success body may reach the file: a redirect's or an error's page never becomes the
    // cached copy, not even its temporary file. Its start is kept for the error text.
    if (t.file != nullptr && (t.status < 200 || t.status > 299)) {
        const std::size_t room = t.response->body.size() < 4096 ? 4096 - t.response->body.size() : 0;
        t.response->body.append(data, std::min(room, bytes));
        return bytes;
    }
    if (t.file != nullptr) {
        if (!t.file->Write(data, bytes)) {
            t.writeFailed = true;
            return 0;
        }
        return bytes;
    }
    if (t.response->body.size() + bytes > t.options->maxMemoryBody) {
        t.tooLarge = true;
        return 0;
    }
    t.response->body.append(data, bytes);
    return bytes;
}

int OnProgress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
    auto& t = *static_cast<Transfer*>(user);
    if (t.progress != nullptr && *t.progress &&
        !(*t.progress)(static_cast<std::uint64_t>(std::max<curl_off_t>(now, 0)),
                       static_cast<std::uint64_t>(std::max<curl_off_t>(total, 0)))) {
        return 1;  // abort
    }
    return 0;
}

CURLcode OnSslContext(CURL*, void* sslContext, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    auto* ctx = static_cast<SSL_CTX*>(sslContext);
    if (SSL_CTX_set_min_proto_version(ctx, TLS1_2_VERSION) != 1) return CURLE_SSL_CIPHER;
    if (!t.options->extraCaFile.empty() &&
        SSL_CTX_load_verify_locations(ctx, t.options->extraCaFile.c_str(), nullptr) != 1) {
        t.caFailed = true;
        return CURLE_SSL_CACERT_BADFILE;
    }
    return CURLE_OK;
}

struct EasyDeleter {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
struct ListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

}  // namespace

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        if (SameName(key, name)) return value;
    }
    return std::nullopt;
}

HttpResponse PerformHttpRequest(const HttpRequestOptions& options, const HttpProgress& progress) {
    GlobalInit();
    HttpResponse response;
    std::unique_ptr<CURL, EasyDeleter> curl(curl_easy_init());
    if (!curl) {
        response.error = "cannot start a request";
        return response;
    }
    std::optional<BodyFile> file;
    if (!options.bodyFile.empty() && options.method == HttpMethod::Get) {
        file.emplace(options.bodyFile);
        if (!file->Error().empty()) {
            response.result = HttpResult::DataProcessingError;
            response.error = file->Error();
            return response;
        }
    }

    Transfer transfer{&options, &progress, &response, {}, file ? &*file : nullptr};
    std::unique_ptr<curl_slist, ListDeleter> headers;
    HttpHeaders sent = options.headers;
    if (options.method == HttpMethod::Post) sent.emplace_back("Content-Type", options.contentType);
    for (const auto& [name, value] : sent) {
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        curl_slist* appended = curl_slist_append(headers.get(), line.c_str());
        if (appended == nullptr) {
            response.error = "cannot add a header";
            return response;
        }
        headers.release();
        headers.reset(appended);
    }
    char errorBuffer[CURL_ERROR_SIZE] = {};
    CURL* h = curl.get();
    curl_easy_setopt(h, CURLOPT_URL, options.url.c_str());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(h, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    curl_easy_setopt(h, CURLOPT_SSL_CTX_FUNCTION, &OnSslContext);
    curl_easy_setopt(h, CURLOPT_SSL_CTX_DATA, &transfer);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options.connectTimeout.count()));
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, static_cast<long>(options.totalTimeout.count()));
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, options.lowSpeedBytes);
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, static_cast<long>(options.lowSpeedTime.count()));
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(h, CURLOPT_HEADERDATA, &transfer);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, &OnProgress);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorBuffer);
    if (options.method == HttpMethod::Head) curl_easy_setopt(h, CURLOPT_NOBODY, 1L);
    if (options.method == HttpMethod::Post) {
        curl_easy_setopt(h, CURLOPT_POST, 1L);
        curl_easy_setopt(h, CURLOPT_POSTFIELDS, options.body.data());
        curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(options.body.size()));
    }

    const CURLcode code = curl_easy_perform(h);
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &response.status);

    if (code != CURLE_OK) {
        if (transfer.writeFailed || transfer.tooLarge) {
            response.result = HttpResult::DataProcessingError;
            response.error = transfer.tooLarge ? "the body is larger than " +
                                                     std::to_string(options.maxMemoryBody) + " bytes"
                                               : "cannot write " + options.bodyFile.string();
        } else {
            response.result = HttpResult::ConnectionError;
            response.error = code == CURLE_ABORTED_BY_CALLBACK ? std::string("aborted")
                             : transfer.caFailed      ? "cannot load the CA file " + options.extraCaFile
                             : errorBuffer[0] != '\0' ? std::string(errorBuffer)
                                                      : std::string(curl_easy_strerror(code));
        }
        return response;
    }
    // Only 2xx is a success, and 304 for a conditional request (then a body file stays as it was).
    const bool notModified = response.status == 304 && IsConditional(options.headers);
    if ((response.status < 200 || response.status > 299) && !notModified) {
        response.result = HttpResult::ProtocolError;
        response.error =
            transfer.statusLine.empty() ? "HTTP " + std::to_string(response.status) : transfer.statusLine;
        response.body = response.body.substr(0, 4096);
        return response;
    }
    if (file && !notModified && !file->Commit()) {
        response.result = HttpResult::DataProcessingError;
        response.error = file->Error();
        return response;
    }
    response.result = HttpResult::Success;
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

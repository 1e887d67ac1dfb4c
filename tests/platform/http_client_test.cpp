// The HTTPS client's refusals that need no server; requests against the local storage are in the
// integration tests.
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>

#include "platform/net/http_client.hpp"
#include "platform/store_temp_dir.hpp"

namespace bluegray {
namespace {

// A loopback port that nothing listens on (bound, then closed again).
int FreePort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t size = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
    ::close(fd);
    return ntohs(address.sin_port);
}

TEST(HttpClient, RequestsThatCannotBeSentFailAsConnectionErrors) {
    testing::TempDir dir;
    const std::string closed = "https://127.0.0.1:" + std::to_string(FreePort()) + "/x";
    struct Case {
        const char* name;
        std::string url;
        std::string caFile;
    };
    for (const Case& c : {Case{"plain http is refused", "http://127.0.0.1:1/x", ""},
                          Case{"nothing listens", closed, ""}, Case{"not a URL", "::", ""}}) {
        SCOPED_TRACE(c.name);
        HttpRequestOptions options;
        options.url = c.url;
        options.extraCaFile = c.caFile;
        options.connectTimeout = std::chrono::seconds(2);
        const HttpResponse response = PerformHttpRequest(options);
        EXPECT_EQ(response.result, HttpResult::ConnectionError);
        EXPECT_FALSE(response.error.empty());
        EXPECT_EQ(response.status, 0);
    }
}

TEST(HttpClient, UnwritableBodyFileIsADataProcessingErrorBeforeAnyRequest) {
    HttpRequestOptions options;
    options.url = "https://127.0.0.1:1/x";
    options.bodyFile = "/nonexistent-folder/config.json";
    const HttpResponse response = PerformHttpRequest(options);
    EXPECT_EQ(response.result, HttpResult::DataProcessingError);
    EXPECT_NE(response.error.find("/nonexistent-folder/config.json"), std::string::npos);
}

TEST(HttpClient, HeadersAreFoundWithoutRegardToCase) {
    HttpResponse response;
    response.headers = {{"ETag", "\"a\""}, {"etag", "\"b\""}};
    EXPECT_EQ(response.Header("etag"), "\"a\"");
    EXPECT_EQ(response.Header("Content-Length"), std::nullopt);
}

TEST(HttpClient, AbortedAsynchronousRequestEndsAtOnce) {
    HttpRequestOptions options;
    options.url = "https://127.0.0.1:" + std::to_string(FreePort()) + "/x";
    auto request = std::make_unique<HttpRequest>(options);
    request->Abort();
    request.reset();  // joins its thread; a hang here fails the test by its time-out
    SUCCEED();
}

}  // namespace
}  // namespace bluegray

// The HTTPS client's refusals that need no server; requests against the local storage are in the
// integration tests.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/loopback_port.hpp"
#include "platform/net/http_client.hpp"
#include "platform/store_temp_dir.hpp"

namespace bluegray {
namespace {

using testing::FreeLoopbackPort;

TEST(HttpClient, RequestsThatCannotBeSentFailAsConnectionErrors) {
    testing::TempDir dir;
    const std::string closed = "https://127.0.0.1:" + std::to_string(FreeLoopbackPort()) + "/x";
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
        // Bounds the connection attempt, so a case that is not refused at once cannot hold up the
        // test for long.
        options.connectTimeout = std::chrono::seconds(2);
        const HttpResponse response = PerformHttpRequest(options);
        // All three causes give the same result, so the error text has to tell them apart; the
        // status stays 0 because no reply came.
        EXPECT_EQ(response.result, HttpResult::ConnectionError);
        EXPECT_FALSE(response.error.empty());
        EXPECT_EQ(response.status, 0);
    }
}

// The address would give a ConnectionError if it were tried first, so getting DataProcessingError
// shows that the body file is opened before any connection is made.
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
    // Both entries match when case is ignored, and the first in the list wins. An exact comparison
    // would have skipped "ETag" and returned "b".
    EXPECT_EQ(response.Header("etag"), "\"a\"");
    EXPECT_EQ(response.Header("Content-Length"), std::nullopt);
}

TEST(HttpClient, AbortedAsynchronousRequestEndsAtOnce) {
    HttpRequestOptions options;
    options.url = "https://127.0.0.1:" + std::to_string(FreeLoopbackPort()) + "/x";
    // Held by pointer so that the test picks the moment of destruction, right after Abort.
    auto request = std::make_unique<HttpRequest>(options);
    request->Abort();
    request.reset();  // joins its thread; a hang here fails the test by its time-out
    SUCCEED();
}

}  // namespace
}  // namespace bluegray

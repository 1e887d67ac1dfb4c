// The HTTPS client and the request signer against the local storage, which checks every signature
// with an implementation of its own.
#include <gtest/gtest.h>

#include "integration/core/config_fixture.hpp"
#include "platform/crypto/digest.hpp"
#include "platform/net/aws_sigv4.hpp"
#include "platform/net/http_client.hpp"

namespace bluegray::integration {
namespace {

// Drives the HTTPS client over TLS against the local storage and checks the result kind, the
// status, the error text and what became of the target file. Signed builds a request from the
// storage's keys and the server's CA file; a test then changes one thing about it, such as the
// secret, the CA file, a header or the target, and sends it. The expected bytes are read straight
// from the storage's folder on disk, so they do not pass through the client under test. The server
// is reset before each test, which keeps one test's request log out of the next.
constexpr const char* kObject = "ironhollow/staging/devserver-config.gz.json";

class ConfigHttpTest : public ::testing::Test {
  protected:
    void SetUp() override { server.Reset(); }

    std::string Url(const std::string& key) const { return storage.Endpoint + storage.Bucket + "/" + key; }
    // A request signed as the client signs it, with `secret` in place of the real one when given.
    HttpRequestOptions Signed(HttpMethod method, const std::string& key, std::string secret = {}) const {
        // Fits HEAD and GET only: any method other than Head is signed as GET, and the hash is
        // that of an empty body.
        HttpRequestOptions request;
        request.method = method;
        request.url = Url(key);
        request.extraCaFile = server.Info().caFile;
        // The same hash goes into the header and into the signature below; the two must agree or
        // the signature does not describe the request.
        sigv4::Headers headers{{"X-Amz-Content-SHA256", std::string(sigv4::kEmptyBodySha256)}};
        const std::string authorization = sigv4::ComputeSignature(
            headers, method == HttpMethod::Head ? "HEAD" : "GET", request.url, sigv4::kEmptyBodySha256, "s3",
            "us-east-1", {storage.AWSAccessKey, secret.empty() ? storage.AWSSecretKey : secret},
            Clock::UtcNow());
        // Added after signing, since a signature cannot cover itself.
        headers.emplace_back("Authorization", authorization);
        for (auto& header : headers) {
            // The client writes its own Host line from the URL, so one in the signed list is not
            // passed on as a second.
            if (header.first != "Host") request.headers.push_back(header);
        }
        return request;
    }

    DevServer server = DevServer::FromEnvironment();
    // Must stay below server: members are initialized in declaration order, and LocalStorage reads
    // the port from it.
    ConfigStorageSettings storage = LocalStorage(server);
    ScratchDir scratch;
};

TEST_F(ConfigHttpTest, HeadGivesTheEntityTagOfTheObjectAndNoBody) {
    const std::string text =
        ReadFile(std::filesystem::path(server.Info().storageDir) / storage.Bucket / kObject);
    const HttpResponse response = PerformHttpRequest(Signed(HttpMethod::Head, kObject));
    ASSERT_TRUE(response.Ok()) << response.error;
    EXPECT_EQ(response.status, 200);
    // The tag is the MD5 of the stored bytes in hex, and the double quotes are part of the
    // header's value.
    EXPECT_EQ(response.Header("etag"), "\"" + crypto::Md5Hex(text) + "\"");
    EXPECT_TRUE(response.body.empty());
}

TEST_F(ConfigHttpTest, GetIntoAFileReplacesItWhole) {
    const auto target = scratch.path() / "configS3.json";
    // Old content makes the replacement visible: a client that appended or failed to write would
    // leave a different file.
    WriteFile(target, "old");
    HttpRequestOptions request = Signed(HttpMethod::Get, kObject);
    request.bodyFile = target;
    const HttpResponse response = PerformHttpRequest(request);
    ASSERT_TRUE(response.Ok()) << response.error;
    EXPECT_EQ(ReadFile(target),
              ReadFile(std::filesystem::path(server.Info().storageDir) / storage.Bucket / kObject));
    // With a target file set, the bytes go there and not into memory as well.
    EXPECT_TRUE(response.body.empty());
    // Nothing but the target is left in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(scratch.path()), {}), 1);
}

TEST_F(ConfigHttpTest, RefusalsLeaveTheTargetFileAsItWas) {
    struct Case {
        const char* name;
        HttpRequestOptions request;
        long status;
        const char* error;
    };
    HttpRequestOptions unsignedRequest;
    unsignedRequest.url = Url(kObject);
    unsignedRequest.extraCaFile = server.Info().caFile;
    const Case cases[] = {
        {"wrong secret", Signed(HttpMethod::Get, kObject, "wJalrXUtnFEMI/K7MDENG/bPxRfiCYEXAMPLEKEY"), 403,
         "HTTP/1.1 403 Forbidden"},
        {"no signature", unsignedRequest, 403, "HTTP/1.1 403 Forbidden"},
        {"no such object", Signed(HttpMethod::Get, "ironhollow/staging/none.gz.json"), 404,
         "HTTP/1.1 404 Not Found"},
    };
    const auto target = scratch.path() / "configS3.json";
    // Taken by value because the array is const and the loop sets the target on its own copy of
    // the request.
    for (Case c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(target, "old");
        c.request.bodyFile = target;
        const HttpResponse response = PerformHttpRequest(c.request);
        // An answer did arrive, so this is a protocol error and not a connection error, and the
        // error text is the answer's status line.
        EXPECT_EQ(response.result, HttpResult::ProtocolError);
        EXPECT_EQ(response.status, c.status);
        EXPECT_EQ(response.error, c.error);
        EXPECT_EQ(ReadFile(target), "old");
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(scratch.path()), {}), 1);
    }
}

TEST_F(ConfigHttpTest, TheLocalCertificateIsTrustedOnlyThroughTheExtraCaFile) {
    HttpRequestOptions request = Signed(HttpMethod::Head, kObject);
    // The rest of the request stays valid, so trust in the certificate is the one thing that can
    // fail here.
    request.extraCaFile.clear();
    const HttpResponse response = PerformHttpRequest(request);
    EXPECT_EQ(response.result, HttpResult::ConnectionError);
    EXPECT_FALSE(response.error.empty());
    EXPECT_TRUE(StorageRequests(server).empty());  // refused before any request was sent
}

TEST_F(ConfigHttpTest, AsynchronousRequestReportsProgressAndEnds) {
    const auto target = scratch.path() / "big.json";
    // 4 << 20 is 4,194,304 bytes, large enough to give the polling below a chance to see the
    // transfer under way.
    std::string big(4 << 20, 'x');
    WriteFile(
        std::filesystem::path(server.Info().storageDir) / storage.Bucket / "ironhollow/staging/big.gz.json",
        big);
    HttpRequestOptions options = Signed(HttpMethod::Get, "ironhollow/staging/big.gz.json");
    options.bodyFile = target;
    HttpRequest request(options);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // The deadline turns a request that hangs into a failed assertion below instead of a test that
    // never ends.
    while (!request.IsDone() && std::chrono::steady_clock::now() < deadline) {
        EXPECT_GE(request.Progress(), 0.0f);
        EXPECT_LE(request.Progress(), 1.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(request.IsDone());
    // The response is read only once IsDone holds, because the request runs while this thread
    // polls.
    ASSERT_TRUE(request.Response().Ok()) << request.Response().error;
    EXPECT_EQ(request.Progress(), 1.0f);
    EXPECT_EQ(std::filesystem::file_size(target), big.size());
}

// Only 2xx succeeds, and 304 only for a conditional request; nothing else reaches the target file.
TEST_F(ConfigHttpTest, RedirectsFailAndNotModifiedCountsOnlyForAConditionalRequest) {
    struct Case {
        const char* name;
        long status;
        bool conditional;
        bool ok;
    };
    const Case cases[] = {
        {"302 Found", 302, false, false},
        {"301 Moved Permanently", 301, false, false},
        {"304 without a condition", 304, false, false},
        {"304 for If-None-Match", 304, true, true},
    };
    const auto target = scratch.path() / "configS3.json";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(target, "cached");
        const JsonObject fail{{"method", "GET"}, {"status", c.status}};
        // Set again for each case, before the request it is meant for, so that the storage answers
        // the GET with the case's status.
        ASSERT_EQ(server.Call("POST", "/storage/fail", &fail).status, 200u);
        HttpRequestOptions request = Signed(HttpMethod::Get, kObject);
        // Added after signing and so not among the signed headers; the signature stays valid
        // because it covers only the headers it lists.
        if (c.conditional) request.headers.emplace_back("If-None-Match", "\"cached\"");
        request.bodyFile = target;
        const HttpResponse response = PerformHttpRequest(request);
        EXPECT_EQ(response.status, c.status);
        EXPECT_EQ(response.Ok(), c.ok) << response.error;
        if (!c.ok) {
            EXPECT_EQ(response.result, HttpResult::ProtocolError);
        }
        // Holds for the accepted 304 too: it succeeds without a body, so the file must not be
        // emptied or replaced.
        EXPECT_EQ(ReadFile(target), "cached") << "the cached copy stays";
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(scratch.path()), {}), 1)
            << "no temporary file left";
    }
}

}  // namespace
}  // namespace bluegray::integration

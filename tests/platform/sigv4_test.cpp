#include <gtest/gtest.h>

#include <string>

#include "platform/crypto/digest.hpp"
#include "platform/net/aws_sigv4.hpp"

namespace bluegray::sigv4 {
namespace {

// The storage service's published examples: this key pair, us-east-1, service s3, 2013-05-24 00:00 UTC.
const Credentials kExampleKeys{"AKIAIOSFODNN7EXAMPLE", "wJalrXUtnFEMI/K7MDENG/bPxRfiCYEXAMPLEKEY"};
const Clock::TimePoint kExampleTime = UtcDateTime(2013, 5, 24);

struct Example {
    const char* name;
    const char* method;
    const char* url;
    Headers headers;
    std::string payloadHash;
    const char* signedHeaders;
    const char* signature;
};

TEST(SigV4, PublishedExamplesGiveTheirSignatures) {
    const std::string body = "Welcome to Amazon S3.";
    const Example examples[] = {
        {"GET object",
         "GET",
         "https://examplebucket.s3.amazonaws.com/test.txt",
         {{"Range", "bytes=0-9"}, {"x-amz-content-sha256", std::string(kEmptyBodySha256)}},
         std::string(kEmptyBodySha256),
         "host;range;x-amz-content-sha256;x-amz-date",
         "f0e8bdb87c964420e857bd35b5d6ed310bd44f0170aba48dd91039c6036bdb41"},
        {"GET bucket lifecycle",
         "GET",
         "https://examplebucket.s3.amazonaws.com/?lifecycle",
         {{"x-amz-content-sha256", std::string(kEmptyBodySha256)}},
         std::string(kEmptyBodySha256),
         "host;x-amz-content-sha256;x-amz-date",
         "fea454ca298b7da1c68078a5d1bdbfbbe0d65c699e0f91ac7a200a0136783543"},
        {"GET bucket list (query order)",
         "GET",
         "https://examplebucket.s3.amazonaws.com/?prefix=J&max-keys=2",
         {{"x-amz-content-sha256", std::string(kEmptyBodySha256)}},
         std::string(kEmptyBodySha256),
         "host;x-amz-content-sha256;x-amz-date",
         "34b48302e7b5fa45bde8084f4b7868a86f0a534bc59db6670ed5711ef69dc6f7"},
        {"PUT object (reserved character in the key)",
         "PUT",
         "https://examplebucket.s3.amazonaws.com/test$file.text",
         {{"Date", "Fri, 24 May 2013 00:00:00 GMT"},
          {"x-amz-storage-class", "REDUCED_REDUNDANCY"},
          {"x-amz-content-sha256", crypto::Sha256Hex(body)}},
         crypto::Sha256Hex(body),
         "date;host;x-amz-content-sha256;x-amz-date;x-amz-storage-class",
         "98ad721746da40c64f1a55b78f14c238d841ea1380cd77a1b5971af0ece108bd"},
    };
    for (const auto& example : examples) {
        SCOPED_TRACE(example.name);
        Headers headers = example.headers;
        const std::string authorization =
            ComputeSignature(headers, example.method, example.url, example.payloadHash, "s3", "us-east-1",
                             kExampleKeys, kExampleTime);
        EXPECT_EQ(authorization,
                  std::string("AWS4-HMAC-SHA256 Credential=AKIAIOSFODNN7EXAMPLE/20130524/us-east-1/s3/"
                              "aws4_request, SignedHeaders=") +
                      example.signedHeaders + ", Signature=" + example.signature);
    }
}

TEST(SigV4, GetObjectExampleCanonicalRequestAndStringToSign) {
    Headers headers{{"Host", "examplebucket.s3.amazonaws.com"},
                    {"Range", "bytes=0-9"},
                    {"x-amz-content-sha256", std::string(kEmptyBodySha256)},
                    {"x-amz-date", "20130524T000000Z"}};
    const std::string canonical = CanonicalRequest(
        "GET", Url::Parse("https://examplebucket.s3.amazonaws.com/test.txt"), headers, kEmptyBodySha256);
    EXPECT_EQ(canonical,
              "GET\n/test.txt\n\nhost:examplebucket.s3.amazonaws.com\nrange:bytes=0-9\n"
              "x-amz-content-sha256:e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855\n"
              "x-amz-date:20130524T000000Z\n\nhost;range;x-amz-content-sha256;x-amz-date\n"
              "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(StringToSign("20130524T000000Z", "20130524/us-east-1/s3/aws4_request", canonical),
              "AWS4-HMAC-SHA256\n20130524T000000Z\n20130524/us-east-1/s3/aws4_request\n"
              "7344ae5b7ee6c3e7e6b0fe0640412a37625d1fbfff95c48bbb2dc43964946972");
}

TEST(SigV4, SignerAddsRequestTimeAndHostWithAPortThatIsNotTheDefault) {
    Headers headers{{"content-type", "application/json"}};
    ComputeSignature(headers, "HEAD", "https://localhost:3443/bucket/a.json", kEmptyBodySha256, "s3",
                     "us-east-1", kExampleKeys, UtcDateTime(2026, 12, 27, 9, 5, 7));
    const Headers expected{
        {"content-type", "application/json"}, {"X-Amz-Date", "20261227T090507Z"}, {"Host", "localhost:3443"}};
    EXPECT_EQ(headers, expected);
    EXPECT_EQ(Url::Parse("https://Example.com:443/x").Host, "example.com");
}

TEST(SigV4, CanonicalFormsOfPathQueryAndHeaders) {
    struct Case {
        const char* in;
        const char* out;
    };
    for (const Case& c : {Case{"", "/"}, Case{"/a b/c+d", "/a%20b/c%2Bd"},
                          Case{"/already%20done", "/already%20done"}, Case{"/x/~y_z-.", "/x/~y_z-."}}) {
        EXPECT_EQ(CanonicalUri(c.in), c.out) << c.in;
    }
    for (const Case& c : {Case{"b=2&a=1", "a=1&b=2"}, Case{"flag", "flag="},
                          Case{"k=a%2Fb&k=a", "k=a&k=a%2Fb"}, Case{"", ""}}) {
        EXPECT_EQ(CanonicalQuery(c.in), c.out) << c.in;
    }
    const Headers headers{{"X-B", "  two   words "}, {"x-a", "1"}, {"X-A", "2"}};
    EXPECT_EQ(CanonicalHeaders(headers), "x-a:1,2\nx-b:two words\n");
    EXPECT_EQ(SignedHeaders(headers), "x-a;x-b");
}

TEST(SigV4, DateForms) {
    EXPECT_EQ(HttpDate(kExampleTime), "Fri, 24 May 2013 00:00:00 GMT");
    EXPECT_EQ(HttpDate(UtcDateTime(2026, 1, 4, 23, 59, 9)), "Sun, 04 Jan 2026 23:59:09 GMT");
    EXPECT_EQ(AmzDate(UtcDateTime(2026, 1, 4, 23, 59, 9, 999)), "20260104T235909Z");
}

TEST(SigV4, UrlWithoutSchemeOrHostIsRefused) {
    EXPECT_THROW(Url::Parse("examplebucket/test.txt"), std::invalid_argument);
    EXPECT_THROW(Url::Parse("https:///test.txt"), std::invalid_argument);
}

}  // namespace
}  // namespace bluegray::sigv4

// Request signing with Signature Version 4 for the cloud storage ("AWS4-HMAC-SHA256", signature in the
// Authorization header), built on the crypto wrappers' SHA-256 and HMAC-SHA-256. Stateless; any
// thread may call.
//
// Points of attention:
// - Every header handed in is signed. Names are compared and sorted without regard to case; values
//   are trimmed and inner runs of blanks collapse to one, as the standard prescribes.
// - The path is signed the way the storage service reads it: each segment URI-encoded once
//   (unreserved characters kept, "/" kept); an already %-encoded segment is decoded first, so the
//   encoding is never doubled.
// - The secret key never leaves this module except as the derived signature; nothing here logs.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/clock/clock.hpp"
#include "platform/crypto/bytes.hpp"

namespace bluegray::sigv4 {

struct Credentials {
    std::string AccessKeyId;
    std::string SecretAccessKey;
};

// Headers in the order they were added; a name may repeat.
using Headers = std::vector<std::pair<std::string, std::string>>;

// The lower-case hex SHA-256 of the empty body.
inline constexpr std::string_view kEmptyBodySha256 =
    "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855";

// The parts of an absolute http(s) URL the signature reads. Throws std::invalid_argument for a URL
// without a scheme or a host.
struct Url {
    std::string Scheme;
    std::string Host;   // with ":port" when the URL names a port that is not the scheme's default
    std::string Path;   // "/" when the URL has none
    std::string Query;  // without "?"
    static Url Parse(std::string_view url);
};

// "20130524T000000Z" (the request-time header) and "20130524" (the scope's date).
std::string AmzDate(Clock::TimePoint time);
// The RFC 1123 date of HTTP headers: "Fri, 24 May 2013 00:00:00 GMT".
std::string HttpDate(Clock::TimePoint time);

std::string CanonicalUri(std::string_view path);
std::string CanonicalQuery(std::string_view query);
// "name:value" lines (sorted, each ended by "\n") and the ";"-joined names.
std::string CanonicalHeaders(const Headers& headers);
std::string SignedHeaders(const Headers& headers);
std::string CanonicalRequest(std::string_view method, const Url& url, const Headers& headers,
                             std::string_view payloadHash);
std::string StringToSign(std::string_view amzDate, std::string_view scope, std::string_view canonicalRequest);
crypto::Bytes SigningKey(std::string_view secretAccessKey, std::string_view date, std::string_view region,
                         std::string_view service);

// Adds "X-Amz-Date" (from `now`) and "Host" (from the URL) to `headers` unless present, signs every
// header, and returns the Authorization header's value.
std::string ComputeSignature(Headers& headers, std::string_view method, std::string_view url,
                             std::string_view payloadHash, std::string_view service, std::string_view region,
                             const Credentials& credentials, Clock::TimePoint now);

}  // namespace bluegray::sigv4

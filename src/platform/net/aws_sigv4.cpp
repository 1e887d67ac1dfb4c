/*
 * Builds AWS Signature Version 4 authorization values, and the URL, date and header forms they
 * rest on. ComputeSignature is the full path: it parses the URL, completes the headers, joins the
 * canonical request, hashes that into the string to sign, and signs it with a key derived from the
 * secret, day, region and service. Path, query and headers are each normalised first, because the
 * receiving service rebuilds the same text and a single differing byte yields another signature.
 * Nothing is kept between calls; the one thing changed outside is the caller's header list.
 */
#include "platform/net/aws_sigv4.hpp"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <stdexcept>

#include "platform/crypto/digest.hpp"
#include "platform/crypto/encoding.hpp"

namespace bluegray::sigv4 {
namespace {

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char above 0x7F can have.
std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

bool Unreserved(unsigned char c) {
    return std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~';
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// %XX sequences become their bytes; a "%" not followed by two hex digits stays as it is.
std::string PercentDecode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Both digits must lie inside the text, so a trailing "%4" is copied as it is, and
        // PercentEncode later turns its "%" into "%25".
        if (text[i] == '%' && i + 2 < text.size()) {
            const int high = HexValue(text[i + 1]);
            const int low = HexValue(text[i + 2]);
            if (high >= 0 && low >= 0) {
                out.push_back(static_cast<char>(high * 16 + low));
                i += 2;
                continue;
            }
        }
        out.push_back(text[i]);
    }
    return out;
}

// Works on bytes, not characters: a two-byte UTF-8 letter C3 A9 becomes "%C3%A9". The hex digits
// must be upper case, as Signature Version 4 requires, and the cast to unsigned keeps the table
// index within 0 to 15.
std::string PercentEncode(std::string_view text, bool keepSlash) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (Unreserved(c) || (keepSlash && c == '/')) {
            out.push_back(ch);
        } else {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 0x0F]);
        }
    }
    return out;
}

// The result is a view into the caller's text, which must outlive it.
std::string_view Trim(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// A run of blanks is only remembered, then written as one space before the next other character:
// "a \t b" becomes "a b". Trimming first means no run is left pending at the end.
std::string CollapseBlanks(std::string_view text) {
    std::string out;
    bool blank = false;
    for (const char c : Trim(text)) {
        if (c == ' ' || c == '\t') {
            blank = true;
            continue;
        }
        if (blank) out.push_back(' ');
        blank = false;
        out.push_back(c);
    }
    return out;
}

// Names lower-cased, sorted (stably, so repeated names keep their order) and repeated names joined.
std::vector<std::pair<std::string, std::string>> Canonical(const Headers& headers) {
    std::vector<std::pair<std::string, std::string>> sorted;
    sorted.reserve(headers.size());
    for (const auto& [name, value] : headers) sorted.emplace_back(Lower(Trim(name)), CollapseBlanks(value));
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::pair<std::string, std::string>> joined;
    for (auto& entry : sorted) {
        // Sorting has put equal names next to each other, so comparing with the last joined entry
        // is enough: two headers with the values "x" and "y" become one "x,y".
        if (!joined.empty() && joined.back().first == entry.first) {
            joined.back().second += "," + entry.second;
        } else {
            joined.push_back(std::move(entry));
        }
    }
    return joined;
}

bool HasHeader(const Headers& headers, std::string_view name) {
    const std::string wanted = Lower(name);
    return std::any_of(headers.begin(), headers.end(),
                       [&](const auto& h) { return Lower(h.first) == wanted; });
}

std::string TwoDigits(unsigned value) {
    char buffer[4];
    std::snprintf(buffer, sizeof buffer, "%02u", value % 100);
    return buffer;
}

struct Civil {
    int year;
    unsigned month, day, hour, minute, second, weekday;
};

Civil Split(Clock::TimePoint time) {
    using namespace std::chrono;
    // Floor rounds towards the past, so a time before 1970 still falls on the right day with a
    // non-negative time of day. The calendar fields are UTC.
    const auto seconds = floor<std::chrono::seconds>(time);
    const auto days = floor<std::chrono::days>(seconds);
    const year_month_day date{days};
    const hh_mm_ss clock{seconds - days};
    return {static_cast<int>(date.year()),
            static_cast<unsigned>(date.month()),
            static_cast<unsigned>(date.day()),
            static_cast<unsigned>(clock.hours().count()),
            static_cast<unsigned>(clock.minutes().count()),
            static_cast<unsigned>(clock.seconds().count()),
            weekday{days}.c_encoding()};
}

std::string Year(int year) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%04d", year);
    return buffer;
}

}  // namespace

Url Url::Parse(std::string_view url) {
    const auto schemeEnd = url.find("://");
    if (schemeEnd == std::string_view::npos || schemeEnd == 0) {
        throw std::invalid_argument("not an absolute URL: " + std::string(url));
    }
    Url parts;
    parts.Scheme = Lower(url.substr(0, schemeEnd));
    std::string_view rest = url.substr(schemeEnd + 3);
    const auto hostEnd = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, hostEnd);
    rest = hostEnd == std::string_view::npos ? std::string_view() : rest.substr(hostEnd);
    // Drops user information before the host; the last "@" counts, so an earlier one belongs to
    // the part dropped.
    if (const auto at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
    if (authority.empty()) throw std::invalid_argument("URL without a host: " + std::string(url));
    std::string host = Lower(authority);
    // A port that is the scheme's own is not part of the Host header.
    if (const auto colon = host.rfind(':');
        colon != std::string::npos && host.find(']', colon) == std::string::npos) {
        // The colon found starts a port only when no "]" follows it: "[::1]" stays whole, while
        // "[::1]:443" under https becomes "[::1]". Another port, such as 8443, stays in Host.
        const std::string port = host.substr(colon + 1);
        if (port.empty() || (parts.Scheme == "https" && port == "443") ||
            (parts.Scheme == "http" && port == "80")) {
            host.resize(colon);
        }
    }
    parts.Host = std::move(host);
    // The fragment goes before the query is looked for, so a "?" behind "#" does not start one.
    if (const auto hash = rest.find('#'); hash != std::string_view::npos) rest = rest.substr(0, hash);
    const auto question = rest.find('?');
    parts.Path = std::string(rest.substr(0, question));
    if (parts.Path.empty()) parts.Path = "/";
    if (question != std::string_view::npos) parts.Query = std::string(rest.substr(question + 1));
    return parts;
}

// For a four-digit year the first eight characters are the day, which ComputeSignature cuts off
// for the scope and the signing key.
std::string AmzDate(Clock::TimePoint time) {
    const Civil c = Split(time);
    return Year(c.year) + TwoDigits(c.month) + TwoDigits(c.day) + "T" + TwoDigits(c.hour) +
           TwoDigits(c.minute) + TwoDigits(c.second) + "Z";
}

std::string HttpDate(Clock::TimePoint time) {
    static constexpr const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const Civil c = Split(time);
    // The weekday counts from 0 for Sunday, matching the table, while the month counts from 1 and
    // needs the shift. The names are fixed English ones, independent of the locale.
    return std::string(kDays[c.weekday]) + ", " + TwoDigits(c.day) + " " + kMonths[c.month - 1] + " " +
           Year(c.year) + " " + TwoDigits(c.hour) + ":" + TwoDigits(c.minute) + ":" + TwoDigits(c.second) +
           " GMT";
}

std::string CanonicalUri(std::string_view path) {
    if (path.empty()) return "/";
    std::string out;
    std::size_t start = 0;
    while (true) {
        const auto slash = path.find('/', start);
        // Decoding first keeps an already encoded "%20" from turning into "%2520". Splitting at
        // "/" before decoding keeps an encoded slash inside its segment: "/a%2Fb/c d" gives
        // "/a%2Fb/c%20d". Empty and dot segments are not collapsed.
        out += PercentEncode(PercentDecode(path.substr(start, slash - start)), false);
        if (slash == std::string_view::npos) break;
        out.push_back('/');
        start = slash + 1;
    }
    return out.front() == '/' ? out : "/" + out;
}

std::string CanonicalQuery(std::string_view query) {
    std::vector<std::pair<std::string, std::string>> pairs;
    std::size_t start = 0;
    while (start <= query.size()) {
        const auto amp = query.find('&', start);
        const std::string_view piece = query.substr(start, amp - start);
        if (!piece.empty()) {
            const auto equals = piece.find('=');
            const auto decode = [](std::string_view text) {
                std::string plus(text);
                // A "+" means a space here and must be replaced before decoding, since "%2B"
                // stands for a real plus and has to come out as "%2B" again.
                std::replace(plus.begin(), plus.end(), '+', ' ');
                return PercentEncode(PercentDecode(plus), false);
            };
            // A key without "=" gets an empty value and is still written with the sign: "acl"
            // becomes "acl=".
            pairs.emplace_back(decode(piece.substr(0, equals)), equals == std::string_view::npos
                                                                    ? std::string()
                                                                    : decode(piece.substr(equals + 1)));
        }
        if (amp == std::string_view::npos) break;
        start = amp + 1;
    }
    // Sorts the encoded forms, by key and then by value, so "b=2&a=2&a=1" becomes "a=1&a=2&b=2".
    std::sort(pairs.begin(), pairs.end());
    std::string out;
    for (const auto& [key, value] : pairs) {
        if (!out.empty()) out.push_back('&');
        out += key + "=" + value;
    }
    return out;
}

std::string CanonicalHeaders(const Headers& headers) {
    std::string out;
    for (const auto& [name, value] : Canonical(headers)) out += name + ":" + value + "\n";
    return out;
}

// Uses the same Canonical list as CanonicalHeaders, so the names match the signed lines in content
// and order. Every header passed in is signed.
std::string SignedHeaders(const Headers& headers) {
    std::string out;
    for (const auto& entry : Canonical(headers)) {
        if (!out.empty()) out.push_back(';');
        out += entry.first;
    }
    return out;
}

std::string CanonicalRequest(std::string_view method, const Url& url, const Headers& headers,
                             std::string_view payloadHash) {
    // CanonicalHeaders already ends each line with a newline, so the one added after it makes the
    // empty line the format requires before the signed names. The method and the payload hash go
    // in exactly as given, so they must match what is sent.
    return std::string(method) + "\n" + CanonicalUri(url.Path) + "\n" + CanonicalQuery(url.Query) + "\n" +
           CanonicalHeaders(headers) + "\n" + SignedHeaders(headers) + "\n" + std::string(payloadHash);
}

std::string StringToSign(std::string_view amzDate, std::string_view scope,
                         std::string_view canonicalRequest) {
    return "AWS4-HMAC-SHA256\n" + std::string(amzDate) + "\n" + std::string(scope) + "\n" +
           crypto::Sha256Hex(canonicalRequest);
}

// Each HMAC result is the key of the next step, so the order of day, region, service and the fixed
// ending matters. The derived key is bound to those values: another day or region needs a new one.
crypto::Bytes SigningKey(std::string_view secretAccessKey, std::string_view date, std::string_view region,
                         std::string_view service) {
    const std::string secret = "AWS4" + std::string(secretAccessKey);
    crypto::Bytes key = crypto::HmacSha256(crypto::AsBytes(secret), crypto::AsBytes(date));
    key = crypto::HmacSha256(key, crypto::AsBytes(region));
    key = crypto::HmacSha256(key, crypto::AsBytes(service));
    return crypto::HmacSha256(key, crypto::AsBytes(std::string_view("aws4_request")));
}

// Returns the value for the Authorization header but does not add it to `headers`. The X-Amz-Date
// and Host entries it may append are signed, so the caller must send the list as it stands
// afterwards. Throws std::invalid_argument when the URL has no scheme or host.
std::string ComputeSignature(Headers& headers, std::string_view method, std::string_view url,
                             std::string_view payloadHash, std::string_view service, std::string_view region,
                             const Credentials& credentials, Clock::TimePoint now) {
    const Url parts = Url::Parse(url);
    const std::string amzDate = AmzDate(now);
    // An existing header wins over `now`, so signing the same list a second time keeps the first
    // call's time.
    if (!HasHeader(headers, "X-Amz-Date")) headers.emplace_back("X-Amz-Date", amzDate);
    if (!HasHeader(headers, "Host")) headers.emplace_back("Host", parts.Host);
    // A request-time header handed in by the caller decides the date of the scope.
    std::string signedDate = amzDate;
    for (const auto& [name, value] : headers) {
        if (Lower(name) == "x-amz-date") signedDate = std::string(Trim(value));
    }
    // The day here must equal the one given to SigningKey below; both are cut from signedDate, not
    // from `now`, so they agree also when the caller chose the time. For region "us-east-1" and
    // service "s3" the scope is the day followed by "/us-east-1/s3/aws4_request".
    const std::string scope =
        signedDate.substr(0, 8) + "/" + std::string(region) + "/" + std::string(service) + "/aws4_request";
    // Must come after the headers are completed, or the added ones would be named in SignedHeaders
    // without being covered by the hash.
    const std::string canonical = CanonicalRequest(method, parts, headers, payloadHash);
    const std::string toSign = StringToSign(signedDate, scope, canonical);
    const crypto::Bytes key =
        SigningKey(credentials.SecretAccessKey, signedDate.substr(0, 8), region, service);
    const std::string signature = crypto::HmacSha256Hex(key, crypto::AsBytes(toSign));
    return "AWS4-HMAC-SHA256 Credential=" + credentials.AccessKeyId + "/" + scope +
           ", SignedHeaders=" + SignedHeaders(headers) + ", Signature=" + signature;
}

}  // namespace bluegray::sigv4

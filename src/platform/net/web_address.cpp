/*
 * Splits an absolute web address into scheme, host, port, path, query and fragment, and refuses
 * the whole text when a checked part is malformed. ParseWebAddress first rejects unwanted bytes,
 * then cuts from the left: scheme, authority, and the rest up to the end. Scheme and host come out
 * in lower case and the port without leading zeros, so that equal addresses compare equal in these
 * parts. Nothing is percent-decoded.
 */
#include "platform/net/web_address.hpp"

#include <arpa/inet.h>

#include <algorithm>
#include <cctype>

namespace bluegray {
namespace {

// The lambda takes unsigned char because tolower is undefined for negative char values.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Characters that end, delimit or re-read a host name somewhere (a browser, a resolver, a
// percent-decoder), so a host holding one is not a host a check can trust.
constexpr std::string_view kHostRefused = "/:#?!@{}[]\\$'\"^`*<>=;,+&()%|";

bool IsIpv6Literal(std::string_view inside) {
    // INET6_ADDRSTRLEN counts the terminating null, so a text of that length is already too long.
    // inet_pton needs a null-terminated string, hence the copy.
    if (inside.empty() || inside.size() >= INET6_ADDRSTRLEN) return false;
    const std::string text(inside);
    unsigned char bytes[16];
    return ::inet_pton(AF_INET6, text.c_str(), bytes) == 1;
}

// The port's digits as a number without leading zeros; none when it is not a port.
std::optional<std::string> PortOf(std::string_view digits) {
    // An empty string means that no port was given, also for "host:"; nullopt means a bad port.
    if (digits.empty()) return std::string();
    // Five digits keep the value at 99999 or less, so the sum below cannot overflow.
    if (digits.size() > 5) return std::nullopt;
    long value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value > 65535) return std::nullopt;
    // Printing the number again drops leading zeros: "0080" becomes "80".
    return std::to_string(value);
}

}  // namespace

std::string WebAddressScheme(std::string_view text) {
    // RFC 3986: a letter, then letters, digits, "+", "-" or ".", then ":".
    if (text.empty() || !std::isalpha(static_cast<unsigned char>(text.front()))) return {};
    for (std::size_t i = 1; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == ':') return Lower(std::string(text.substr(0, i)));
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return {};
    }
    return {};
}

std::optional<WebAddress> ParseWebAddress(std::string_view text) {
    for (const char c : text) {
        const unsigned char byte = static_cast<unsigned char>(c);
        if (c == '\\' || byte <= 0x20 || byte == 0x7F) return std::nullopt;
    }
    WebAddress parts;
    parts.scheme = WebAddressScheme(text);
    // Lower-casing keeps the length, so the scheme's size is also the colon's position in `text`.
    if (parts.scheme.empty() || text.substr(parts.scheme.size() + 1, 2) != "//") return std::nullopt;

    std::string_view rest = text.substr(parts.scheme.size() + 3);
    // Without a delimiter find_first_of returns npos, which min turns into the full length.
    const std::size_t authorityEnd = std::min(rest.find_first_of("/?#"), rest.size());
    const std::string_view authority = rest.substr(0, authorityEnd);
    rest.remove_prefix(authorityEnd);
    // Only the authority is searched: "user@host" is refused here, but an "@" in the path or query
    // is allowed.
    if (authority.find('@') != std::string_view::npos) return std::nullopt;

    std::string_view host = authority;
    std::string_view port;
    // Brackets are handled first, since the colons of an IPv6 address would otherwise be taken for
    // the port's.
    if (authority.starts_with('[')) {
        const std::size_t close = authority.find(']');
        if (close == std::string_view::npos || !IsIpv6Literal(authority.substr(1, close - 1)))
            return std::nullopt;
        host = authority.substr(0, close + 1);
        const std::string_view after = authority.substr(close + 1);
        // "[::1]:8080" leaves ":8080" here, while "[::1]x" is refused.
        if (!after.empty() && !after.starts_with(':')) return std::nullopt;
        if (!after.empty()) port = after.substr(1);
    } else {
        const std::size_t colon = authority.find(':');
        host = authority.substr(0, colon);
        // Split at the first colon, so "a:1:2" yields the port "1:2", which PortOf refuses.
        if (colon != std::string_view::npos) port = authority.substr(colon + 1);
        if (host.find_first_of(kHostRefused) != std::string_view::npos) return std::nullopt;
    }
    if (host.empty()) return std::nullopt;
    const std::optional<std::string> portNumber = PortOf(port);
    if (!portNumber) return std::nullopt;
    // An IPv6 host keeps its brackets.
    parts.host = Lower(std::string(host));
    parts.port = *portNumber;

    // The fragment must be cut off before the query, as a "?" after "#" belongs to it: "/a?b#c?d"
    // gives path "/a", query "b" and fragment "c?d".
    const std::size_t hash = rest.find('#');
    if (hash != std::string_view::npos) {
        parts.fragment = std::string(rest.substr(hash + 1));
        rest = rest.substr(0, hash);
    }
    const std::size_t question = rest.find('?');
    if (question != std::string_view::npos) {
        parts.query = std::string(rest.substr(question + 1));
        rest = rest.substr(0, question);
    }
    parts.path = rest.empty() ? "/" : std::string(rest);
    return parts;
}

}  // namespace bluegray

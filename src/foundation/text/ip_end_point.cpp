/*
 * Turns an end point text into a numeric address and a port. ParseIPEndPoint splits at every colon
 * and uses the number of pieces to tell a host or IPv4 form from an IPv6 one. Address then tries
 * the text as a literal through Numeric and asks the resolver only when that fails, and the port
 * is filled in last.
 */
#include "foundation/text/ip_end_point.hpp"

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>

#include <memory>
#include <optional>
#include <vector>

#include "foundation/text/string_helpers.hpp"

namespace bluegray::Utils {

namespace {

// Keeps empty pieces, and the loop runs one step past the end to add the last one. "::1" gives "",
// "" and "1", which is what lets the caller recognise IPv6 by its piece count.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == separator) {
            pieces.emplace_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return pieces;
}

std::optional<IPEndPoint> Numeric(const std::string& text) {
    in_addr v4{};
    if (inet_pton(AF_INET, text.c_str(), &v4) == 1) return IPEndPoint{text, 0, false};
    in6_addr v6{};
    // Brackets are stripped only for the IPv6 attempt, so the stored address never carries them.
    std::string bare = text.size() >= 2 && text.front() == '[' && text.back() == ']'
                           ? text.substr(1, text.size() - 2)
                           : text;
    if (inet_pton(AF_INET6, bare.c_str(), &v6) == 1) return IPEndPoint{bare, 0, true};
    return std::nullopt;
}

IPEndPoint Address(const std::string& text) {
    if (auto numeric = Numeric(text)) return *numeric;
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(text.c_str(), nullptr, &hints, &found) != 0 || found == nullptr) {
        throw std::invalid_argument("Host not found: " + text);
    }
    // Frees the resolver's list on every way out. Only its first entry is used, whichever family
    // that is.
    std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> guard(found, &freeaddrinfo);
    char buffer[INET6_ADDRSTRLEN] = {};
    bool v6 = found->ai_family == AF_INET6;
    const void* raw =
        v6 ? static_cast<const void*>(&reinterpret_cast<sockaddr_in6*>(found->ai_addr)->sin6_addr)
           : static_cast<const void*>(&reinterpret_cast<sockaddr_in*>(found->ai_addr)->sin_addr);
    inet_ntop(found->ai_family, raw, buffer, sizeof buffer);
    return IPEndPoint{buffer, 0, v6};
}

int ReadPort(const std::string& piece) {
    auto port = IntExtensions::TryIntParse(piece);
    if (!port || *port < 0 || *port > 65535)
        throw EndPointFormatError("Invalid end point port '" + piece + "'");
    return *port;
}

}  // namespace

IPEndPoint ParseIPEndPoint(std::string_view endpointstring, int defaultport) {
    if (Utils::IsEmptyOrWhiteSpace(endpointstring)) {
        throw std::invalid_argument("Endpoint descriptor may not be empty.");
    }
    // -1 stands for "no default" and is the one value outside 0 to 65535 that passes.
    if (defaultport != -1 && (defaultport < 0 || defaultport > 65535)) {
        throw std::invalid_argument("Invalid default port '" + std::to_string(defaultport) + "'");
    }
    std::vector<std::string> pieces = Split(endpointstring, ':');
    int port = defaultport;
    IPEndPoint endpoint;
    if (pieces.size() <= 2) {
        if (pieces.size() == 2) port = ReadPort(pieces[1]);
        endpoint = Address(pieces[0]);
    } else if (pieces.front().starts_with("[") && pieces[pieces.size() - 2].ends_with("]")) {
        std::string address;
        for (std::size_t i = 0; i + 1 < pieces.size(); ++i) address += (i ? ":" : "") + pieces[i];
        port = ReadPort(pieces.back());
        endpoint = Address(address);
    } else {
        // A bare "::1" or a "[::1]" without a port: no piece is taken as a port, so the default
        // applies.
        endpoint = Address(std::string(endpointstring));
    }
    // Checked after the address, so a text without a port may still cost a host lookup before it
    // throws.
    if (port == -1) throw std::invalid_argument("No port specified: '" + std::string(endpointstring) + "'");
    endpoint.Port = port;
    return endpoint;
}

IPEndPoint Parse(std::string_view endpointstring) {
    return ParseIPEndPoint(endpointstring, -1);
}

}  // namespace bluegray::Utils

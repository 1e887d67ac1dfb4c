// One reading of web addresses for every check that looks at their parts (which host a link goes
// to, whether it is https) and for the HTTPS client, so that a check and a request agree on what
// the host is. Any thread may call.
//
// Points of attention:
// - An address is refused (none) when it holds a backslash, a blank or a control character, user
//   information ("user@", "user:pw@"), no "//" after its scheme, no host, a host with a character
//   that has a meaning in addresses or is percent-encoded, a bracketed host that is not an IPv6
//   address, or a port that is not a number up to 65535: a browser may read such an address with
//   another host than a check would, so none of them is trusted with a host at all.
// - The scheme and the host are lower-cased (an IPv6 host keeps its brackets); the port is the
//   number written, without leading zeros (empty when none or "host:"); the path is as written,
//   "/" when empty; the query and fragment are as written.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace bluegray {

struct WebAddress {
    std::string scheme;
    std::string host;
    std::string port;  // empty when the address names none
    std::string path;
    std::string query;     // without "?"
    std::string fragment;  // without "#"
};

std::optional<WebAddress> ParseWebAddress(std::string_view text);

// The scheme that the text starts with ("mailto", "javascript", "https"), lower-cased; empty when
// it starts with none (a relative address, a bare host name).
std::string WebAddressScheme(std::string_view text);

}  // namespace bluegray

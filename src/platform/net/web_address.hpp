// One reading of web addresses for every check that looks at their parts (which host a link goes
// to, whether it is https), done by libcurl's URL parser so that the check and the request agree
// on what the host is. Any thread may call.
//
// Points of attention:
// - An address is refused (none) when it holds a backslash, a blank or a control character, user
//   information ("user@", "user:pw@"), no "//" after its scheme, no host, or anything the parser
//   rejects: a browser may read such an address with another host than a check would, so none of
//   them is trusted with a host at all.
// - The scheme and the host are lower-cased; the port, path, query and fragment are as written.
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

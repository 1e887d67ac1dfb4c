// The reading of web addresses that host checks and the HTTPS client share.
#include <gtest/gtest.h>

#include "platform/net/web_address.hpp"

namespace bluegray {
namespace {

TEST(WebAddress, PartsOfAddressesThatAreRead) {
    struct Case {
        const char* text;
        WebAddress parts;
    };
    // Scheme and host come out in lower case, while path, query and fragment stay as written,
    // "/../" and "%20" included. A missing path reads as "/", a missing or empty port as "" rather
    // than a default, and "0443" loses its leading zero. A "/" after "#" belongs to the fragment.
    // The "bücher" literals are split because "c" is a hex digit and would otherwise join the
    // escape before it.
    const Case cases[] = {
        {"https://www.example.com", {"https", "www.example.com", "", "/", "", ""}},
        {"HTTPS://WWW.Example.COM:0443/A/../B?x=%20&y#Top?",
         {"https", "www.example.com", "443", "/A/../B", "x=%20&y", "Top?"}},
        {"https://example.com:/x", {"https", "example.com", "", "/x", "", ""}},
        {"https://example.com?q", {"https", "example.com", "", "/", "q", ""}},
        {"https://example.com#f/g", {"https", "example.com", "", "/", "", "f/g"}},
        {"https://[::1]:8443/p", {"https", "[::1]", "8443", "/p", "", ""}},
        {"https://[2001:DB8::A]", {"https", "[2001:db8::a]", "", "/", "", ""}},
        {"ftp://files.example/a?b", {"ftp", "files.example", "", "/a", "b", ""}},
        {"https://b\xC3\xBC"
         "cher.example/",
         {"https",
          "b\xC3\xBC"
          "cher.example",
          "", "/", "", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto parts = ParseWebAddress(c.text);
        // Must stop the test here, since the checks below dereference the optional.
        ASSERT_TRUE(parts.has_value());
        EXPECT_EQ(parts->scheme, c.parts.scheme);
        EXPECT_EQ(parts->host, c.parts.host);
        EXPECT_EQ(parts->port, c.parts.port);
        EXPECT_EQ(parts->path, c.parts.path);
        EXPECT_EQ(parts->query, c.parts.query);
        EXPECT_EQ(parts->fragment, c.parts.fragment);
    }
}

// Each is an address some reader would give another host than a check would, or none at all.
TEST(WebAddress, AddressesWithoutATrustworthyHostAreRefused) {
    // The groups are: no host or no "//" after a scheme, user information (even empty before "@"),
    // percent signs or forbidden characters in the host, malformed or zoned IPv6 brackets, ports
    // that are not digits or exceed 65535, and white space or a backslash. One such flaw refuses
    // the whole address; nothing is repaired or cut off.
    for (const char* text : {
             "https://",
             "https:///path",
             "https://:443/",
             "https:example.com",
             "example.com/x",
             "//example.com/",
             "https://user@example.com/",
             "https://a:b@example.com/",
             "https://@example.com/",
             "https://evil.example%2Fgood.example/",
             "https://evil.example%40good.example/",
             "https://a|b.example/",
             "https://a<b.example/",
             "https://a^b.example/",
             "https://a,b.example/",
             "https://[::1/",
             "https://[not-ipv6]/",
             "https://[::1]x/",
             "https://[fe80::1%25eth0]/",
             "https://example.com:65536/",
             "https://example.com:8a/",
             "https://example.com:123456/",
             "https://example.com:-1/",
             "https://exa mple.com/",
             "https://example.com\t/",
             "https://example.com\\@evil.example/",
         }) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(ParseWebAddress(text).has_value());
    }
}

}  // namespace
}  // namespace bluegray

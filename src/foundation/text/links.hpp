// Web links, the support e-mail, URL and query helpers, and the e-mail address check.
// Main thread only (reads the localisation service, the product and player context, the browser).
//
// Points of attention:
// - OpenURL appends the player's autocomplete parameter only to links of the product's own
//   website, that is to addresses whose parsed host is the website's host (and never when the
//   product has no website): with "&" when the link already has a query, before any "#fragment", and
//   percent-encoded. Its metric and crash-report line carry the address without its query and
//   fragment, which may hold a player's data.
// - IsEmailValid checks the whole text, not a part of it, and takes a top-level domain of two or
//   more letters; texts longer than 254 characters are no address.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bluegray::Utils {

void OpenURL(std::string_view url);

// The scheme and host of an address, lower-cased, without port; the host is empty where the address
// has none ("mailto:" addresses) and where the URL parser refuses it (a backslash, user information,
// blanks: platform/net/web_address.hpp), so a refused address never matches a trusted host.
struct UrlSchemeAndHost {
    std::string scheme;
    std::string host;
};
UrlSchemeAndHost GetSchemeAndHost(std::string_view url);
// The address up to its query or fragment, for log lines.
std::string WithoutQuery(std::string_view url);
// Opens a pre-filled mail to the product's support address.
void SendSupportMail(std::string_view subject);
// Percent-encoding for a query value or mail field (a blank becomes %20).
std::string EscapeURL(std::string_view url);
// The text without "-", ".", "/", ".com", "http://" and "https://", for loose comparison.
std::string CleanURL(std::string_view cleanString);
// "u=" + the player's name in URL-safe Base64 without padding.
std::string GetUsernameAutocompleteQuery();
// Percent-encoding of the UTF-8 bytes; letters, digits and "-_.~" stay (and "/", ":" when isPath).
std::string UrlEncode(std::string_view data, bool isPath);
// Name-value pairs of the query (the text after the first "?", or all of it), undecoded, in order.
std::vector<std::pair<std::string, std::string>> GetQueryParameters(std::string_view dataWithQuery);
// The digits after the first "id=" that has digits, else "0".
std::string FindIdInString(std::string_view text);
bool IsEmailValid(std::string_view email);

}  // namespace bluegray::Utils

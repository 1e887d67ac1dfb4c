/*
 * Opens links and support mails, and takes addresses, queries and ids apart. OpenURL and
 * SendSupportMail draw player and product data from ClientContext, encode it through UrlEncode and
 * hand the finished link to UrlOpener. The remaining functions work on the text they are given,
 * apart from GetUsernameAutocompleteQuery, which reads the player's name.
 */
#include "foundation/text/links.hpp"

#include <algorithm>
#include <cctype>
#include <random>
#include <regex>

#include "foundation/text/client_context.hpp"
#include "platform/crypto/encoding.hpp"
#include "platform/localization/localization.hpp"
#include "platform/log/log.hpp"
#include "platform/net/web_address.hpp"
#include "platform/standins/crash_reporter.hpp"
#include "platform/standins/device_info.hpp"
#include "platform/standins/url_opener.hpp"

namespace bluegray::Utils {

namespace {

void RemoveAll(std::string& text, std::string_view what) {
    for (auto pos = text.find(what); pos != std::string::npos; pos = text.find(what, pos))
        text.erase(pos, what.size());
}

void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
    // The search resumes behind the inserted text, so a replacement that itself contains the
    // searched text is not expanded again and can't loop for ever.
    for (auto pos = text.find(what); pos != std::string::npos; pos = text.find(what, pos + with.size())) {
        text.replace(pos, what.size(), with);
    }
}

int RandomThreeDigits() {
    static std::mt19937 generator{std::random_device{}()};
    return std::uniform_int_distribution<int>(100, 999)(generator);
}

}  // namespace

// The scheme is filled in even when the address doesn't parse; the host then stays empty, and
// OpenURL relies on that to tell that there is nothing to match.
UrlSchemeAndHost GetSchemeAndHost(std::string_view url) {
    UrlSchemeAndHost parts;
    parts.scheme = WebAddressScheme(url);
    if (const std::optional<WebAddress> address = ParseWebAddress(url)) parts.host = address->host;
    return parts;
}

std::string WithoutQuery(std::string_view url) {
    return std::string(url.substr(0, url.find_first_of("?#")));
}

void OpenURL(std::string_view url) {
    std::string link(url);
    const std::string websiteHost = GetSchemeAndHost(ClientContext::Product().Website).host;
    // The player's name goes only to the product's own host, as the one URL parser reads it: a
    // look-alike address that merely mentions the website somewhere, or one that a browser could
    // read with another host (a backslash, user information), must not receive it.
    if (!websiteHost.empty() && GetSchemeAndHost(url).host == websiteHost &&
        url.find("redirect") == std::string_view::npos) {
        // The parameter must stand before the fragment, since a browser keeps what follows "#" to
        // itself. A link ending in "/p?x=1#top" becomes "/p?x=1&auto=...#top", and one without a
        // query gets "?" as its joiner.
        auto fragment = link.find('#');
        std::string base = link.substr(0, fragment);
        std::string rest = fragment == std::string::npos ? std::string() : link.substr(fragment);
        char joiner = base.find('?') == std::string::npos ? '?' : '&';
        // Encoding the whole "u=..." pair turns its "=" into "%3D", so the pair travels as the
        // value of the single parameter "auto".
        link = base + joiner + "auto=" + UrlEncode(GetUsernameAutocompleteQuery(), false) + rest;
    }
    UrlOpener::Instance().Open(link);
    // The metric and the log are given the caller's address cut at "?" or "#", not the link that
    // was opened, so neither the added name nor other parameters reach them.
    ClientContext::SendMetric("openURL", {{"url", WithoutQuery(url)}});
    CrashReporter::Instance().Log("OpenURL: " + WithoutQuery(url));
}

void SendSupportMail(std::string_view subject) {
    PlayerInfo player = ClientContext::Player();
    ProductInfo product = ClientContext::Product();
    std::string reference = Localization::Instance().Get("ContactPlayerMessagePredefinedText");
    ReplaceAll(reference, "{PLAYER_NAME}", player.Name);
    // The player's id stands between two random three-digit numbers: id 77 might read "12377456".
    // Dropping three digits at each end gives the id back.
    reference += " ### " + std::to_string(RandomThreeDigits()) + player.Id +
                 std::to_string(RandomThreeDigits()) + "\n---\n";
    std::string body =
        reference +
        "\n\n\n\n________\n\nPlease Do Not Modify This\n\nModel: " + DeviceInfo::Instance().DeviceModel() +
        "\n\nOS: " + DeviceInfo::Instance().OperatingSystem() + "\n\nBuild: " + product.Version + "+" +
        product.BuildNumber + "\n\n________";
    // Subject and body are escaped separately, so a "&" or a line break inside them can't end the
    // field early.
    UrlOpener::Instance().Open("mailto:" + product.SupportEmail + "?subject=" + EscapeURL(subject) +
                               "&body=" + EscapeURL(body));
}

std::string EscapeURL(std::string_view url) {
    // Form escaping writes a blank as "+", which mail programs show as a plus sign: %20 instead.
    return UrlEncode(url, false);
}

std::string CleanURL(std::string_view cleanString) {
    std::string text(cleanString);
    for (std::string_view what : {"-", ".", "/", ".com", "http://", "https://"}) RemoveAll(text, what);
    return text;
}

std::string GetUsernameAutocompleteQuery() {
    return "u=" + crypto::Base64UrlNoPadding(ClientContext::Player().Name);
}

// Works byte by byte, so a UTF-8 "é" becomes "%C3%A9". With isPath set, "/" and ":" are kept as
// well, which leaves the structure of an address intact.
std::string UrlEncode(std::string_view data, bool isPath) {
    static constexpr std::string_view kKept =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_.~";
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (char c : data) {
        if (kKept.find(c) != std::string_view::npos || (isPath && (c == '/' || c == ':'))) {
            out += c;
        } else {
            // Without the unsigned cast, a byte above 127 could be negative where char is signed
            // and would index outside kHex.
            auto byte = static_cast<unsigned char>(c);
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0x0F];
        }
    }
    return out;
}

// Returns the pairs in order, repeated names included and nothing decoded. Text without "?" is
// read as a query from its start. For example, "a=1&&b&c=2=3" gives (a, 1), (b, empty) and (c, 2):
// empty pieces are skipped, and a value ends at a second "=".
std::vector<std::pair<std::string, std::string>> GetQueryParameters(std::string_view dataWithQuery) {
    std::vector<std::pair<std::string, std::string>> parameters;
    auto question = dataWithQuery.find('?');
    std::string_view query =
        question == std::string_view::npos ? dataWithQuery : dataWithQuery.substr(question + 1);
    while (!query.empty()) {
        auto amp = query.find('&');
        std::string_view piece = query.substr(0, amp);
        query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
        if (piece.empty()) continue;
        auto eq = piece.find('=');
        if (eq == std::string_view::npos) {
            parameters.emplace_back(std::string(piece), std::string());
        } else {
            std::string_view value = piece.substr(eq + 1);
            parameters.emplace_back(std::string(piece.substr(0, eq)),
                                    std::string(value.substr(0, value.find('='))));
        }
    }
    return parameters;
}

// Returns the digits after the first "id=" that has any: "id=x&id=42" gives "42". The letters may
// also end a longer word, as in "guid=7". The result stays text, so a long run of digits can't
// overflow, and "0" means none was found.
std::string FindIdInString(std::string_view text) {
    // A scan rather than a pattern: the text is the server's, and a pattern matcher's recursion
    // grows with the length of what it matches.
    for (std::size_t at = text.find("id="); at != std::string_view::npos; at = text.find("id=", at + 1)) {
        std::size_t end = at + 3;
        while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
        if (end > at + 3) return std::string(text.substr(at + 3, end - at - 3));
    }
    return "0";
}

bool IsEmailValid(std::string_view email) {
    // Any top-level domain of two or more letters: long ones such as "museum" or "travel" exist.
    static const std::regex kEmail(R"([-0-9a-zA-Z.+_]+@[-0-9a-zA-Z.+_]+\.[a-zA-Z]{2,})");
    // No address is longer (RFC 5321); the bound also keeps the matcher's recursion shallow.
    if (email.size() > 254) return false;
    // regex_match requires the whole text to fit, so blanks around an address make it invalid.
    return std::regex_match(email.begin(), email.end(), kEmail);
}

}  // namespace bluegray::Utils

#include "platform/net/web_address.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>

namespace bluegray {
namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

struct UrlDeleter {
    void operator()(CURLU* handle) const { curl_url_cleanup(handle); }
};

// The part, or empty when the address has none.
std::string Part(CURLU* handle, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(handle, part, &text, 0) != CURLUE_OK || text == nullptr) return {};
    std::string out(text);
    curl_free(text);
    return out;
}

bool HasPart(CURLU* handle, CURLUPart part) {
    char* text = nullptr;
    const bool present = curl_url_get(handle, part, &text, 0) == CURLUE_OK && text != nullptr;
    if (text != nullptr) curl_free(text);
    return present;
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
    const std::string scheme = WebAddressScheme(text);
    if (scheme.empty() || text.substr(scheme.size() + 1, 2) != "//") return std::nullopt;

    std::unique_ptr<CURLU, UrlDeleter> handle(curl_url());
    if (!handle) return std::nullopt;
    const std::string address(text);
    if (curl_url_set(handle.get(), CURLUPART_URL, address.c_str(),
                     CURLU_NON_SUPPORT_SCHEME | CURLU_DISALLOW_USER) != CURLUE_OK) {
        return std::nullopt;
    }
    if (HasPart(handle.get(), CURLUPART_USER) || HasPart(handle.get(), CURLUPART_PASSWORD))
        return std::nullopt;
    WebAddress parts;
    parts.scheme = Lower(Part(handle.get(), CURLUPART_SCHEME));
    parts.host = Lower(Part(handle.get(), CURLUPART_HOST));
    if (parts.host.empty() || parts.scheme != scheme) return std::nullopt;
    parts.port = Part(handle.get(), CURLUPART_PORT);
    parts.path = Part(handle.get(), CURLUPART_PATH);
    parts.query = Part(handle.get(), CURLUPART_QUERY);
    parts.fragment = Part(handle.get(), CURLUPART_FRAGMENT);
    return parts;
}

}  // namespace bluegray

/*
 * Passes opened links to subscribed handlers, and turns an install-referrer query into decoded
 * name and value pairs. For the referrer, Request() takes a stored answer or parses one with
 * FromQuery(), then calls the handler before it returns.
 */
#include "platform/standins/app_links.hpp"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "platform/log/log.hpp"

namespace bluegray {

AppLinks& AppLinks::Instance() {
    static AppLinks instance;
    return instance;
}

std::uint64_t AppLinks::Subscribe(Handler handler) {
    // Reset() leaves the counter alone, so an id from before a reset cannot remove a handler added
    // after it.
    const std::uint64_t id = nextId_++;
    handlers_.emplace(id, std::move(handler));
    return id;
}

void AppLinks::Unsubscribe(std::uint64_t id) {
    handlers_.erase(id);
}

void AppLinks::Activate(const std::string& url) {
    const auto scheme = url.find("://");
    // Only the scheme goes into the log, not the rest of the link.
    log::Info("[links] a link was opened ({})",
              scheme == std::string::npos ? "no scheme" : url.substr(0, scheme));
    // Because of the copy, a handler removed during this pass is still called in it, and one added
    // during it waits for the next link.
    const auto handlers = handlers_;  // a handler may unsubscribe
    for (const auto& [id, handler] : handlers)
        if (handler) handler(url);
}

void AppLinks::Reset() {
    launchUrl_.clear();
    handlers_.clear();
}

std::string InstallReferrer::Information::ToString() const {
    std::string text = "referrer=" + referrer + "; arguments={";
    for (std::size_t i = 0; i < arguments.size(); ++i)
        text += (i ? "," : "") + arguments[i].first + "=" + arguments[i].second;
    text += "}; installTime=" + std::to_string(installTime) + "; clickTime=" + std::to_string(clickTime);
    return text;
}

InstallReferrer& InstallReferrer::Instance() {
    static InstallReferrer instance;
    return instance;
}

namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A query part as a form decodes it: "+" is a space, "%XX" a byte; a broken escape stays as it is.
std::string Decoded(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 &&
                   HexValue(text[i + 2]) >= 0) {
            // Two hex digits make one byte: "%2F" gives 2 * 16 + 15 = 47, a slash. A cut-off
            // escape such as the end of "100%" is copied unchanged.
            out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace

std::optional<InstallReferrer::Information> InstallReferrer::FromQuery(std::string_view query) {
    if (query.empty()) return std::nullopt;
    Information information;
    information.referrer = std::string(query);
    std::size_t start = 0;
    // "a=1&b" gives a with "1", then b with an empty value; start becomes 6, past the size of 5,
    // and the loop ends. Empty parts are skipped, and repeated names are kept in order.
    while (start <= query.size()) {
        const std::size_t end = std::min(query.find('&', start), query.size());
        const std::string_view part = query.substr(start, end - start);
        if (!part.empty()) {
            // Splitting comes before decoding, so an encoded "%26" or "%3D" stays part of the
            // text. Only the first equals sign separates: "a=b=c" gives a with "b=c".
            const std::size_t equals = part.find('=');
            information.arguments.emplace_back(
                Decoded(part.substr(0, equals)),
                equals == std::string_view::npos ? std::string() : Decoded(part.substr(equals + 1)));
        }
        start = end + 1;
    }
    return information;
}

void InstallReferrer::Request() {
    ++requests_;
    Information information;
    if (!answer_) {
        // The local run names the referrer of its install (scripts/run: the trail's campaign).
        const char* named = std::getenv("BLUEGRAY_INSTALL_REFERRER");
        // The parsed answer is stored, so later requests reuse it without reading the environment
        // again. An empty variable yields no answer and leads to the error below.
        if (named != nullptr) answer_ = FromQuery(named);
    }
    if (answer_) {
        information = *answer_;
    } else {
        information.error = "the install-referrer service is not available on this device";
    }
    if (handler_) handler_(information);
}

void InstallReferrer::Reset() {
    *this = InstallReferrer();
}

}  // namespace bluegray

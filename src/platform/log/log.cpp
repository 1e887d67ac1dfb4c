#include "platform/log/log.hpp"

#include <spdlog/sinks/stdout_color_sinks.h>

#include <algorithm>
#include <cctype>
#include <iterator>
#include <regex>

namespace bluegray::log {
namespace {

// Field names whose values are secrets: sign-in tokens, passwords, keys and the device code ("newUid"
// and the device identifier sent at login). Compared without letter case.
constexpr std::string_view kSecretNames[] = {"password",
                                             "pas",
                                             "accesstoken",
                                             "token",
                                             "identitytoken",
                                             "refreshtoken",
                                             "idtoken",
                                             "newuid",
                                             "deviceuniqueidentifier",
                                             "pushnotificationid",
                                             "authorization",
                                             "apikey",
                                             "secret",
                                             "secretaccesskey",
                                             "sessiontoken",
                                             "x-amz-security-token",
                                             "signature"};

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

bool MayHoldSecret(std::string_view text) {
    const std::string lower = Lower(text);
    if (lower.find("bearer") != std::string::npos) return true;
    return std::any_of(std::begin(kSecretNames), std::end(kSecretNames),
                       [&lower](std::string_view name) { return lower.find(name) != std::string::npos; });
}

const std::string& NamesAlternation() {
    static const std::string names = [] {
        std::string joined;
        for (std::string_view name : kSecretNames) {
            if (!joined.empty()) joined += '|';
            for (char c : name) {
                if (c == '-')
                    joined += "\\-";
                else
                    joined += c;
            }
        }
        return joined;
    }();
    return names;
}

// "name": "value" (JSON, with escaped quotes inside the value) and "name": 123.
const std::regex& JsonField() {
    static const std::regex pattern(
        "(\"(?:" + NamesAlternation() + ")\"\\s*:\\s*)(\"(?:[^\"\\\\]|\\\\.)*\"|[^,}\\s\\]]+)",
        std::regex::icase | std::regex::ECMAScript);
    return pattern;
}
// name=value in addresses, forms and "name: value" header lines.
const std::regex& PlainField() {
    static const std::regex pattern("(\\b(?:" + NamesAlternation() + ")\\s*[=:]\\s*)([^&\\s\",;]+)",
                                    std::regex::icase | std::regex::ECMAScript);
    return pattern;
}
const std::regex& BearerValue() {
    static const std::regex pattern("(\\bBearer\\s+)([^\\s\",;]+)",
                                    std::regex::icase | std::regex::ECMAScript);
    return pattern;
}

// The shared logger filters each entry once, before its sinks see it.
class FilteringLogger final : public spdlog::logger {
  public:
    using spdlog::logger::logger;

  protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        const std::string_view payload(msg.payload.data(), msg.payload.size());
        if (!MayHoldSecret(payload)) {
            spdlog::logger::sink_it_(msg);
            return;
        }
        const std::string redacted = Redact(payload);
        spdlog::details::log_msg copy = msg;
        copy.payload = spdlog::string_view_t(redacted.data(), redacted.size());
        spdlog::logger::sink_it_(copy);
    }
};

}  // namespace

std::string Redact(std::string_view text) {
    if (!MayHoldSecret(text)) return std::string(text);
    std::string out = std::regex_replace(std::string(text), JsonField(), "$1\"***\"");
    out = std::regex_replace(out, BearerValue(), "$1***");
    out = std::regex_replace(out, PlainField(), "$1***");
    return out;
}

spdlog::logger& Get() {
    // Never destroyed: threads that end during the process's exit (a socket's, a timer's) may still
    // write a last line after the static objects have gone.
    static auto* logger = new std::shared_ptr<spdlog::logger>([] {
        auto sink = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
        auto l = std::make_shared<FilteringLogger>("bluegray", sink);
        l->set_pattern("%H:%M:%S.%e %^%l%$ %v");
        l->set_level(spdlog::level::info);
        return std::shared_ptr<spdlog::logger>(std::move(l));
    }());
    return **logger;
}

bool SetLevel(std::string_view level) {
    auto parsed = spdlog::level::from_str(std::string(level));
    // from_str answers "off" for any text it does not know.
    if (parsed == spdlog::level::off && level != "off") return false;
    Get().set_level(parsed);
    return true;
}

void Exception(std::string_view what) {
    Get().error("Exception: {}", what);
}

}  // namespace bluegray::log

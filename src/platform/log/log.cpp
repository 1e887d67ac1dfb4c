#include "platform/log/log.hpp"

#include <spdlog/sinks/stdout_color_sinks.h>

#include <algorithm>
#include <cctype>
#include <iterator>
#include <regex>

namespace bluegray::log {
namespace {

// Field names whose values are secrets, compared without letter case: every name that holds "token",
// "password", "passwd", "secret", "signature", "authorization" or "credential" anywhere
// ("facebookAccessToken", "x-amz-security-token", "AWSSecretKey"), every name that ends in "key"
// after a letter or digit ("apiKey", "privateKey", "AWSAccessKey"; a bare "key" names a table row),
// and the device code and sign-in fields that have names of their own ("uid" and "newUid", the
// device identifier and push registration sent at login, the login's "pas").
constexpr std::string_view kSecretParts[] = {"token",     "password",      "passwd",    "secret",
                                             "signature", "authorization", "credential"};
constexpr std::string_view kSecretNames[] = {"pas", "uid", "newuid", "deviceuniqueidentifier",
                                             "pushnotificationid"};

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

bool MayHoldSecret(std::string_view text) {
    const std::string lower = Lower(text);
    const auto holds = [&lower](std::string_view part) { return lower.find(part) != std::string::npos; };
    return holds("bearer") || holds("key") ||
           std::any_of(std::begin(kSecretParts), std::end(kSecretParts), holds) ||
           std::any_of(std::begin(kSecretNames), std::end(kSecretNames), holds);
}

// A field name that holds a secret (see kSecretParts), as a regular expression.
const std::string& SecretName() {
    // Built by appending: gcc 12's optimiser misreads chains of string concatenation (-Wrestrict).
    static const std::string pattern = [] {
        const std::string_view word = "[A-Za-z0-9_.\\-]*";
        std::string out;
        out.append(word).append("(?:");
        for (std::size_t i = 0; i < std::size(kSecretParts); ++i) {
            if (i > 0) out += '|';
            out.append(kSecretParts[i]);
        }
        out.append(")").append(word).append("|").append(word).append("[A-Za-z0-9]key");
        for (std::string_view name : kSecretNames) out.append("|").append(name);
        return out;
    }();
    return pattern;
}

// "name": "value" (JSON, with escaped quotes inside the value) and "name": 123.
const std::regex& JsonField() {
    static const std::regex pattern(
        "(\"(?:" + SecretName() + ")\"\\s*:\\s*)(\"(?:[^\"\\\\]|\\\\.)*\"|[^,}\\s\\]]+)",
        std::regex::icase | std::regex::ECMAScript);
    return pattern;
}
// name=value in addresses, forms and "name: value" header lines.
const std::regex& PlainField() {
    static const std::regex pattern("(\\b(?:" + SecretName() + ")\\s*[=:]\\s*)([^&\\s\",;]+)",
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

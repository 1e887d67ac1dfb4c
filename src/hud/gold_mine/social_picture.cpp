/*
 * Decides whether a picture address may be fetched, and fetches it as a frame-stepped routine.
 * LoadPictureURL takes the settings from Current, passes the address through CheckPictureUrl and
 * starts a request only when that returns an empty reason. The settings come from an override set
 * by Use or, failing that, from the product settings file, which is read once and kept for the
 * rest of the run. When a callback was given, each way out of the download calls it once, with a
 * texture or with none.
 */
#include "hud/gold_mine/social_picture.hpp"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <memory>
#include <sstream>

#include "model/config/game_switcher_settings.hpp"
#include "platform/log/log.hpp"
#include "platform/net/http_client.hpp"

namespace bluegray {
namespace {

// Holds the settings set by Use; while it is empty, Current falls back to the file.
std::optional<SocialPictureSettings>& Override() {
    static std::optional<SocialPictureSettings> settings;
    return settings;
}

std::string Lower(std::string_view text) {
    std::string out(text);
    // The character is taken as unsigned because tolower is undefined for negative values, which
    // bytes above 127 would be where char is signed.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Expects `host` in lower case already; just the list entries are lowered here. An entry ".pics"
// matches "cdn.pics" by its ending, but not "mypics", since the dot is part of the comparison, nor
// ".pics" itself, since the host must be longer than the entry. An entry without a leading dot
// must match the whole host.
bool HostAllowed(const std::string& host, const std::vector<std::string>& hosts) {
    for (const std::string& entry : hosts) {
        const std::string allowed = Lower(entry);
        if (allowed.empty()) continue;
        if (allowed.front() == '.') {
            if (host.size() > allowed.size() &&
                host.compare(host.size() - allowed.size(), allowed.size(), allowed) == 0) {
                return true;
            }
        } else if (host == allowed) {
            return true;
        }
    }
    return false;
}

}  // namespace

// Each member is read by itself: one that is missing or of the wrong type keeps its default and
// doesn't spoil the others. Host entries that aren't strings are skipped.
SocialPictureSettings SocialPictureSettings::FromJson(const JsonNode& productSettings) {
    SocialPictureSettings settings;
    const JsonObject* root = productSettings.if_object();
    const JsonNode* group = root != nullptr ? root->if_contains("SocialPictures") : nullptr;
    if (group == nullptr || !group->is_object()) return settings;
    const JsonObject& object = group->get_object();
    if (const JsonNode* hosts = object.if_contains("Hosts"); hosts != nullptr && hosts->is_array()) {
        for (const JsonNode& host : hosts->get_array()) {
            if (host.is_string()) settings.Hosts.emplace_back(host.get_string());
        }
    }
    // Zero, negative and fractional numbers are passed over, so the limit stays positive; 15.0
    // also counts as fractional, because the parser stores it as a double.
    if (const JsonNode* bytes = object.if_contains("MaxBytes");
        bytes != nullptr && bytes->is_int64() && bytes->get_int64() > 0) {
        settings.MaxBytes = static_cast<std::size_t>(bytes->get_int64());
    }
    if (const JsonNode* seconds = object.if_contains("TimeoutSeconds");
        seconds != nullptr && seconds->is_int64() && seconds->get_int64() > 0) {
        settings.Timeout = std::chrono::seconds(seconds->get_int64());
    }
    return settings;
}

const SocialPictureSettings& SocialPictureSettings::Current() {
    if (Override()) return *Override();
    // Runs on the first call that finds no override, so later edits to the file have no effect
    // until a restart. A missing file or a parse error gives the default settings, whose host list
    // is empty.
    static const SocialPictureSettings fromFile = [] {
        const auto file = ZOLT::GameSwitcher::GameSwitcherSettings::FindSettingsFile();
        if (!file) return SocialPictureSettings{};
        std::ifstream in(*file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        boost::system::error_code error;
        const JsonNode document = boost::json::parse(text.str(), error);
        return error ? SocialPictureSettings{} : FromJson(document);
    }();
    return fromFile;
}

void SocialPictureSettings::Use(std::optional<SocialPictureSettings> settings) {
    Override() = std::move(settings);
}

std::string CheckPictureUrl(std::string_view url, const SocialPictureSettings& settings) {
    constexpr std::string_view scheme = "https://";
    if (url.size() < scheme.size() || Lower(url.substr(0, scheme.size())) != scheme)
        return "not an https address";
    const std::string_view rest = url.substr(scheme.size());
    const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    // No user part and no port of its own: the host is what the list names.
    if (authority.find_first_of("@:\\") != std::string_view::npos)
        return "an address with a user or port part";
    const std::string host = Lower(authority);
    if (host.empty()) return "an address without a host";
    if (!HostAllowed(host, settings.Hosts)) return "a host the product settings do not list";
    // This looks at the whole address, path and query included, while the checks above stop at the
    // host.
    for (char c : url) {
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f)
            return "an address with blanks or control characters";
    }
    return {};
}

// The address and the callback are held by value, since the routine runs on over many frames. The
// settings are a reference, and their last use comes before the first wait, so a later call of Use
// doesn't affect a download under way.
Routine LoadPictureURL(std::string url, std::function<void(std::optional<Texture>)> callback) {
    const SocialPictureSettings& settings = SocialPictureSettings::Current();
    if (const std::string refused = CheckPictureUrl(url, settings); !refused.empty()) {
        // The address itself may carry a token of the social network: only why.
        log::Warn("gold mine: a friend's picture is not fetched: {}", refused);
        if (callback) callback(std::nullopt);
        co_return;
    }
    HttpRequestOptions options;
    options.method = HttpMethod::Get;
    // Copied, not moved, because the address is needed again to name the texture.
    options.url = url;
    options.connectTimeout = std::chrono::duration_cast<std::chrono::milliseconds>(settings.Timeout);
    options.totalTimeout = std::chrono::duration_cast<std::chrono::milliseconds>(settings.Timeout);
    options.lowSpeedTime = settings.Timeout;
    options.maxMemoryBody = settings.MaxBytes;
    auto request = std::make_shared<HttpRequest>(std::move(options));
    while (!request->IsDone()) co_await NextFrame{};
    const HttpResponse& response = request->Response();
    // An answer with an empty body counts as a failure even when its status is good.
    if (!response.Ok() || response.body.empty()) {
        log::Warn("gold mine: a friend's picture could not be fetched: {}", response.error);
        if (callback) callback(std::nullopt);
        co_return;
    }
    if (callback) callback(Texture{url, 0, 0});
}

}  // namespace bluegray

/*
 * Serves configuration values from a JSON file through three layers: defaults, fetched values and
 * active values. FetchAsync reads the file into the fetched layer and ActivateAsync copies that
 * over the active one; until then the getters do not see the new values. Lookup prefers an active
 * value to a default, and the typed getters parse the text it returns. The mutex guards the
 * layers, the fetch info and the listeners, while file reading and callbacks happen outside it.
 * The Async methods run their callback before they return.
 */
#include "platform/standins/remote_config.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/json/json.hpp"
#include "platform/log/log.hpp"

namespace bluegray {

namespace {

using Values = std::vector<std::pair<std::string, std::string>>;

// Defaults become text in the same form as the file's values, so the getters need one parser for
// both: true becomes "true" and 5 becomes "5".
std::string ValueText(const RemoteConfigValue& value) {
    if (const bool* b = std::get_if<bool>(&value)) return *b ? "true" : "false";
    if (const auto* n = std::get_if<std::int64_t>(&value)) return std::to_string(*n);
    return std::get<std::string>(value);
}

// A string loses its JSON quotes, while numbers, arrays and objects stay JSON text. Null becomes
// empty text, which still counts as a value and, once active, hides a default of the same key.
std::string NodeText(const JsonNode& node) {
    if (node.is_string()) return std::string(node.get_string());
    if (node.is_bool()) return node.get_bool() ? "true" : "false";
    if (node.is_null()) return {};
    return boost::json::serialize(node);
}

const std::string* Find(const Values& values, std::string_view key) {
    auto it =
        std::find_if(values.begin(), values.end(), [&](const auto& entry) { return entry.first == key; });
    return it == values.end() ? nullptr : &it->second;
}

std::string Lower(std::string_view text) {
    std::string out(text);
    // Taken as unsigned char because std::tolower is undefined for most negative values, which a
    // plain char can hold in non-ASCII text.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

}  // namespace

const char* ToString(FetchStatus status) {
    switch (status) {
        case FetchStatus::Success:
            return "Success";
        case FetchStatus::Failure:
            return "Failure";
        case FetchStatus::Pending:
            return "Pending";
    }
    return "Unknown";
}

const char* ToString(FetchFailureReason reason) {
    switch (reason) {
        case FetchFailureReason::Invalid:
            return "Invalid";
        case FetchFailureReason::Throttled:
            return "Throttled";
        case FetchFailureReason::Error:
            return "Error";
    }
    return "Unknown";
}

const char* ToString(RemoteConfigError error) {
    switch (error) {
        case RemoteConfigError::None:
            return "None";
        case RemoteConfigError::Unknown:
            return "Unknown";
        case RemoteConfigError::ConfigUpdateStreamError:
            return "ConfigUpdateStreamError";
        case RemoteConfigError::ConfigUpdateUnavailable:
            return "ConfigUpdateUnavailable";
    }
    return "Unknown";
}

LocalRemoteConfig::LocalRemoteConfig(std::string file) : file_(std::move(file)) {}

std::string LocalRemoteConfig::FileFromEnvironment() {
    const char* value = std::getenv("BLUEGRAY_REMOTE_CONFIG");
    return value == nullptr ? std::string() : std::string(value);
}

std::optional<Values> LocalRemoteConfig::ReadFile() const {
    if (file_.empty()) return std::nullopt;
    std::ifstream in(file_, std::ios::binary);
    if (!in) {
        // Asked again every second while it fails: the terminal hears of it once.
        if (!warned_.exchange(true)) {
            log::Warn("remote config: cannot read {}", file_);
        } else {
            log::Debug("remote config: cannot read {}", file_);
        }
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    boost::system::error_code error;
    // With an error code passed in, the parser reports malformed text through it instead of
    // throwing.
    JsonNode root = boost::json::parse(text.str(), error);
    if (error || !root.is_object()) {
        if (!warned_.exchange(true)) {
            log::Warn("remote config: {} is not a JSON object", file_);
        } else {
            log::Debug("remote config: {} is not a JSON object", file_);
        }
        return std::nullopt;
    }
    // A good read re-arms the warning, so the next failure is logged as a Warn again.
    warned_ = false;
    Values values;
    for (const auto& member : root.get_object())
        values.emplace_back(std::string(member.key()), NodeText(member.value()));
    return values;
}

void LocalRemoteConfig::SetDefaultsAsync(std::vector<std::pair<std::string, RemoteConfigValue>> defaults,
                                         std::function<void()> done) {
    {
        std::lock_guard lock(mutex_);
        defaults_.clear();
        for (auto& [key, value] : defaults) defaults_.emplace_back(key, ValueText(value));
    }
    if (done) done();
}

void LocalRemoteConfig::FetchAsync(std::chrono::seconds /*cacheExpiration*/,
                                   std::function<void(FetchTaskState)> done) {
    auto values = ReadFile();
    FetchTaskState state;
    {
        std::lock_guard lock(mutex_);
        ++fetchCount_;
        if (values) {
            fetched_ = std::move(*values);
            info_.LastFetchStatus = FetchStatus::Success;
            info_.FetchTime = Clock::UtcNow();
            state = FetchTaskState::Completed;
        } else {
            // On failure `fetched_` and FetchTime keep what the last good read left, so a later
            // activation still has those values.
            info_.LastFetchStatus = FetchStatus::Failure;
            info_.LastFetchFailureReason = FetchFailureReason::Error;
            state = FetchTaskState::Faulted;
        }
    }
    if (done) done(state);
}

void LocalRemoteConfig::ActivateAsync(std::function<void(bool)> done) {
    bool changed;
    {
        std::lock_guard lock(mutex_);
        // The comparison includes order, so the same entries in another order also count as a
        // change. A second activation with nothing newly fetched answers false.
        changed = active_ != fetched_;
        active_ = fetched_;
    }
    if (done) done(changed);
}

FetchInfo LocalRemoteConfig::Info() const {
    std::lock_guard lock(mutex_);
    return info_;
}

std::optional<std::string> LocalRemoteConfig::Lookup(std::string_view key) const {
    std::lock_guard lock(mutex_);
    if (const std::string* value = Find(active_, key)) return *value;
    if (const std::string* value = Find(defaults_, key)) return *value;
    return std::nullopt;
}

bool LocalRemoteConfig::GetBoolean(std::string_view key) const {
    auto text = Lookup(key);
    if (!text) return false;
    std::string lower = Lower(*text);
    // Other text is false, including text with spaces around it: "On" passes, "on " does not.
    return lower == "1" || lower == "true" || lower == "t" || lower == "yes" || lower == "y" || lower == "on";
}

std::int64_t LocalRemoteConfig::GetLong(std::string_view key) const {
    auto text = Lookup(key);
    if (!text || text->empty()) return 0;
    char* end = nullptr;
    long long whole = std::strtoll(text->c_str(), &end, 10);
    // Accepted only if the number reaches the end of the text: "42" returns here, while "12.7"
    // stops at the point and goes on to strtod.
    if (end != nullptr && *end == '\0') return whole;
    double number = std::strtod(text->c_str(), &end);
    // Refuses trailing text, infinities, NaN and sizes close to the 64-bit limit (about 9.22e18),
    // beyond which the cast below would be undefined. "12.7" passes and is cut to 12, "1e3" gives
    // 1000, "12px" gives 0.
    if (end == nullptr || *end != '\0' || !std::isfinite(number) || std::fabs(number) >= 9.2e18) return 0;
    return static_cast<std::int64_t>(number);
}

std::string LocalRemoteConfig::GetString(std::string_view key) const {
    return Lookup(key).value_or(std::string());
}

std::vector<std::pair<std::string, std::string>> LocalRemoteConfig::AllValues() const {
    std::lock_guard lock(mutex_);
    // The map sorts the result by key, and active values then overwrite defaults. Of a default key
    // given twice the first stays, as in Lookup.
    std::map<std::string, std::string> all(defaults_.begin(), defaults_.end());
    for (const auto& [key, value] : active_) all[key] = value;
    return {all.begin(), all.end()};
}

int LocalRemoteConfig::AddUpdateListener(UpdateListener listener) {
    std::lock_guard lock(mutex_);
    int id = nextListener_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
}

void LocalRemoteConfig::RemoveUpdateListener(int id) {
    std::lock_guard lock(mutex_);
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

void LocalRemoteConfig::NotifyUpdate(RemoteConfigError error) {
    std::vector<std::string> keys;
    // An error is passed on without reading the file. Otherwise the keys are all those in the
    // file, changed or not, and the new values wait for ActivateAsync.
    if (error == RemoteConfigError::None) {
        if (auto values = ReadFile()) {
            std::lock_guard lock(mutex_);
            fetched_ = std::move(*values);
            for (const auto& entry : fetched_) keys.push_back(entry.first);
        }
    }
    // Copied under the lock and called outside it, so a listener may activate the values or add
    // and remove listeners; one removed during the round is still called.
    std::vector<std::pair<int, UpdateListener>> listeners;
    {
        std::lock_guard lock(mutex_);
        listeners = listeners_;
    }
    for (const auto& [id, listener] : listeners) listener(error, keys);
}

int LocalRemoteConfig::FetchCount() const {
    std::lock_guard lock(mutex_);
    return fetchCount_;
}

}  // namespace bluegray

/*
 * Finds the player's country from a given code, a saved code or a geolocation service's reply,
 * then fills in names and flag from the country table. Locate drives this and publishes the
 * outcome through done and success, which other routines poll. CountryDetectionHelper wraps a
 * detector so that detection runs only while its own settings key is absent. An undetermined
 * country is "XX" throughout.
 */
#include "services/country/country_detection.hpp"

#include <chrono>
#include <memory>
#include <utility>
#include <vector>

#include "foundation/engine/http_request_manager.hpp"
#include "platform/log/log.hpp"
#include "platform/net/http_client.hpp"
#include "platform/store/settings.hpp"

namespace bluegray::services {
namespace {

constexpr const char* kUnknownCode = "XX";

// Accepts exactly two capital ASCII letters that the table knows; "us", "USA" and "XX" all fail.
bool KnownCode(std::string_view code, const CountryData& table) {
    if (code.size() != 2) return false;
    for (const char c : code) {
        if (c < 'A' || c > 'Z') return false;
    }
    return code != kUnknownCode && table.GetCountryID(code) >= 0;
}

}  // namespace

std::optional<std::size_t> FirstBalancedGroup(std::string_view body) {
    // One pass: each ')' closes the latest open '(' (a ')' with none open is plain text). The first
    // group is the earliest '(' that is closed with something inside; once nothing is open, no
    // earlier '(' can close later, so the scan stops at the first such moment with a group found.
    std::vector<std::size_t> open;
    std::optional<std::size_t> first;
    for (std::size_t i = 0; i < body.size(); ++i) {
        if (body[i] == '(') {
            open.push_back(i);
        } else if (body[i] == ')' && !open.empty()) {
            const std::size_t start = open.back();
            open.pop_back();
            // Requires content, so in "()(US)" the pair at 0 is passed over and 2 is returned. In
            // "((US) x)" the inner group at 1 closes first, but the outer one at 0 closes later
            // and replaces it.
            if (start + 1 < i && (!first || start < *first)) first = start;
            if (open.empty() && first) return first;
        }
    }
    return first;
}

std::string CountryCodeFromReply(std::string_view body, const CountryData& table) {
    const std::optional<std::size_t> start = FirstBalancedGroup(body);
    // Two characters must follow the bracket. For "x (US)" the group starts at 2, 2 + 3 fits the
    // length of 6, and the code is "US". Only the first group is tried: "(abc) (US)" gives "ab"
    // and therefore "XX".
    if (!start || *start + 3 > body.size()) return kUnknownCode;
    const std::string_view code = body.substr(*start + 1, 2);
    return KnownCode(code, table) ? std::string(code) : kUnknownCode;
}

std::string CountryDetection::Endpoint() {
    const std::string set = Settings::Instance().GetString(kEndpointSetting);
    return set.empty() ? kDefaultEndpoint : set;
}

// Returns false without touching countryCode when saving is off or nothing is stored.
bool CountryDetection::LoadSavedCountryCode() {
    if (!saveCountryCode || !Settings::Instance().HasKey(kSavedCodeSetting)) return false;
    countryCode = Settings::Instance().GetString(kSavedCodeSetting);
    return true;
}

// Fills the fields even for an unknown code; the result is true only if the code is real and both
// names were found.
bool CountryDetection::LoadData(const std::string& useCountryCode) {
    countryCode = useCountryCode;
    continentName = countryData.GetContinentName(useCountryCode);
    countryName = countryData.GetCountryName(useCountryCode);
    flagTexture = useCountryCode.empty() ? std::string(kUnknownCode) : useCountryCode;
    return !continentName.empty() && !countryName.empty() && !useCountryCode.empty() &&
           useCountryCode != kUnknownCode;
}

CountryDetection::CountryDetection(const CountryData& table, bool autoStart_)
    : countryData(table), autoStart(autoStart_) {
    if (autoStart) LocateNow();
}

void CountryDetection::LocateNow() {
    routines_.Start(Locate("", true));
}

Routine CountryDetection::Locate() {
    co_await Locate("", true);
}

Routine CountryDetection::Locate(std::string useCountryCode) {
    co_await Locate(std::move(useCountryCode), false);
}

// The code is taken by value because a coroutine keeps its parameters across waits, where a
// reference to the caller's string could dangle.
Routine CountryDetection::Locate(std::string useCountryCode, bool loadSavedData) {
    log::Info("Locate: {}, {}", countryCode.empty() ? std::string("Current Location") : countryCode,
              loadSavedData ? "allowed to load saved location" : "ignoring saved data");
    countryCode = useCountryCode;
    countryName.clear();
    continentName.clear();
    flagTexture.reset();
    statusMessage.clear();
    // Cleared before the first wait, so that a poller does not take an earlier run's result for
    // this one.
    done = false;
    success = false;
    if (!useCountryCode.empty()) {
        // The table lookup and the final result both use "GB", so both variables change together.
        if (useCountryCode == "UK") countryCode = useCountryCode = "GB";
        if (const CountryInfo* row = countryData.Find(useCountryCode)) {
            lng = row->lng;
            lat = row->lat;
        }
    }
    bool saved = false;
    if (loadSavedData && LoadSavedCountryCode()) saved = !useCountryCode.empty();
    if (!saved) {
        // The device's location service yields nothing on this platform.
        if (countryCode.empty() || countryCode == kUnknownCode) {
            // A given or loaded code other than "XX" skips the lookup, which makes this the path
            // for a player with nothing usable saved.
            statusMessage = "Locating...";
            co_await GetCountryCodeViaIP();
            statusMessage.clear();
        }
        if (countryCode.empty() || countryCode == kUnknownCode) {
            statusMessage = "Could not determine Location";
            countryCode = kUnknownCode;
        }
    }
    success = LoadData(countryCode);
    done = true;
    // Only a resolved country is saved, so a failed run leaves the earlier saved code in place.
    if (success && saveCountryCode) {
        Settings::Instance().SetString(kSavedCodeSetting, countryCode);
        Settings::Instance().TrySave();
    }
}

// Leaves its answer in countryCode, with "XX" for a timeout, a failed request or an unusable
// reply; Locate turns that into the status message.
Routine CountryDetection::GetCountryCodeViaIP() {
    HttpRequestOptions options;
    options.url = Endpoint();
    if (const HTTPRequestManager* http = HTTPRequestManager::Instance())
        options.extraCaFile = http->extraCaFile;
    options.connectTimeout = std::chrono::milliseconds(static_cast<int>(kLimitSeconds * 1000));
    options.totalTimeout = options.connectTimeout;
    // 4 << 20 is 4,194,304 bytes, the most of a reply kept in memory.
    options.maxMemoryBody = std::size_t{4} << 20;
    const double started = UnscaledNow();
    auto request = std::make_unique<HttpRequest>(std::move(options));
    // The routine keeps its own time limit beside the request's timeouts, so Locate moves on even
    // if the request is slow to end.
    while (!request->IsDone() && UnscaledNow() - started <= kLimitSeconds)
        co_await WaitRealtime{kPollSeconds};
    // Asked again because the loop ends either way: an answer that arrived during the last pause
    // is still used.
    if (!request->IsDone()) {
        // Abandoned: the request ends on its own thread once it notices.
        request->Abort();
        log::Warn("country detection: the geolocation service did not answer within {} s", kLimitSeconds);
        countryCode = kUnknownCode;
        co_return;
    }
    const HttpResponse& response = request->Response();
    if (!response.Ok()) {
        log::Warn("country detection: {}", response.error);
        countryCode = kUnknownCode;
        co_return;
    }
    countryCode =
        response.body.empty() ? std::string(kUnknownCode) : CountryCodeFromReply(response.body, countryData);
}

CountryDetectionHelper::CountryDetectionHelper() {
    // The helper stores the result under its own key. Switching this off also keeps the detector
    // from loading a saved code.
    detector_.saveCountryCode = false;
}

void CountryDetectionHelper::Start(Routines& routines) {
    Settings& settings = Settings::Instance();
    // A stored key means an earlier run has finished detection, so the result is ready at once and
    // no routine starts.
    if (settings.HasKey(countryDetectionKey)) {
        detectedCountry_ = settings.GetString(countryDetectionKey);
        freshInstall_ = false;
        return;
    }
    inProgress_ = true;
    routines.Start(Detect());
}

Routine CountryDetectionHelper::Detect() {
    // The first frame: the run's HTTPS settings (the extra trusted certificate) are in place.
    co_await NextFrame{};
    detector_.LocateNow();
    while (!detector_.done) co_await NextFrame{};
    freshInstall_ = true;
    detectedCountry_ = detector_.countryCode;
    // Stores whatever code came out, "XX" included; its presence is what makes later starts skip
    // detection.
    Settings::Instance().SetString(countryDetectionKey, detectedCountry_);
    Settings::Instance().TrySave();
    // Cleared last, once the code and the fresh-install flag are in place for whoever waits on it.
    inProgress_ = false;
}

}  // namespace bluegray::services

// Which country the player is in, for the login's "detectedCountry": a code saved by an earlier
// detection, else the device's location (none on this platform), else an IP geolocation service
// over HTTPS. The result is an ISO 3166-1 alpha-2 code of the country table, or "XX".
//
// Points of attention:
// - The service's reply is read by one rule: the two letters after the opening parenthesis of the
//   first balanced parenthesised group. Only two capital letters that the table has are taken;
//   anything else (lower case, another parenthesis, an unknown code) is "XX". The scan is linear.
// - The request goes over HTTPS with the certificate and host checked (the platform's client),
//   bounded at 8 seconds; a slow, failing or unreachable service gives "XX" and never stops the
//   game.
// - CountryDetectionHelper detects at most once per installation: once "countryDetected" is
//   stored, later runs read it and never ask again, whatever its value.
//
// Main thread; the request runs on the client's own thread and is polled every 0.2 seconds.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "model/country/country_data.hpp"
#include "platform/loop/routine.hpp"
#include "services/services_routines.hpp"

namespace bluegray::services {

// The code the reply names by the rule above, or "XX".
std::string CountryCodeFromReply(std::string_view body, const CountryData& table = CountryData::Shared());
// The start of the first balanced parenthesised group with something inside, or none.
std::optional<std::size_t> FirstBalancedGroup(std::string_view body);

class CountryDetection {
  public:
    static constexpr const char* kSavedCodeSetting = "CountryCode";
    // The geolocation service's address, a local setting; without it the built-in one.
    static constexpr const char* kEndpointSetting = "CountryLookupURL";
    static constexpr const char* kDefaultEndpoint = "https://localhost:8443/geo/country";
    static constexpr double kPollSeconds = 0.2;
    static constexpr double kLimitSeconds = 8.0;

    // With `autoStart` a detection starts at once (LocateNow).
    explicit CountryDetection(const CountryData& table = CountryData::Shared(), bool autoStart = false);
    CountryDetection(const CountryDetection&) = delete;
    CountryDetection& operator=(const CountryDetection&) = delete;

    const CountryData& countryData;
    bool autoStart = false;
    bool saveCountryCode = false;
    std::string countryCode;
    std::string countryName;
    std::string continentName;
    float lng = 0;
    float lat = 0;
    std::optional<std::string> flagTexture;
    std::string statusMessage;
    bool done = false;
    bool success = false;

    // Starts the detection of the present location (a saved code may stand in) as a routine of its
    // own and returns at once; `done` tells its end.
    void LocateNow();
    // The detection of the present location, a saved code allowed to stand in.
    Routine Locate();
    // The detection of `useCountryCode`, saved data ignored.
    Routine Locate(std::string useCountryCode);
    // The detection: `useCountryCode` (when not empty) is the code to load; `loadSavedData` lets
    // the code saved by an earlier detection stand in.
    Routine Locate(std::string useCountryCode, bool loadSavedData);
    bool LoadSavedCountryCode();
    bool LoadData(const std::string& useCountryCode);
    Routine GetCountryCodeViaIP();

  private:
    static std::string Endpoint();

    Routines routines_;  // of LocateNow
};

// Runs the detection once per installation and keeps its answer for the login.
class CountryDetectionHelper {
  public:
    static constexpr const char* countryDetectionKey = "countryDetected";

    CountryDetectionHelper();
    // Reads the stored code, or starts the detection on `routines`.
    void Start(Routines& routines);

    CountryDetection& Detector() { return detector_; }
    const std::string& DetectedCountry() const { return detectedCountry_; }
    bool FreshInstall() const { return freshInstall_; }
    bool InProgress() const { return inProgress_; }

  private:
    Routine Detect();

    CountryDetection detector_;
    std::string detectedCountry_ = "XX";
    bool freshInstall_ = false;
    bool inProgress_ = false;
};

}  // namespace bluegray::services

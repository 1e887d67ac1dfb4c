// The game configuration file from the cloud storage: a signed header request compares the file's
// entity tag with the one saved on the device; a match reads the cached copy, anything else
// downloads the file again (with its progress on the start scene's loading bar). The parsed
// document goes to the caller's callback. Main thread only: the requests run on their own threads
// and the routines poll them once per frame.
//
// Points of attention:
// - The file name comes from the gate and becomes part of the storage path: only a plain name
//   (letters, digits, ".", "-", "_"; not "." or "..") is accepted, anything else fails the check.
// - The download goes to a temporary file that replaces "configS3.json" only when the whole body
//   arrived with a success status, so a failed download leaves the cached copy as it was.
// - The setting "configS3ETag" is written only after the downloaded document was parsed and the
//   callback returned; any failure keeps the previous tag, so the next check downloads again.
// - Every check ends in exactly one call of either callback, unless the component's object is
//   destroyed first (the routine dies with it and the request is aborted).
// - The access key pair comes from the product settings and never reaches a log.
// - A request has no total time-out by default, only the connect time-out and the stall limit: a
//   configuration of several megabytes over a slow link is never cut while it still arrives.
#pragma once

#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/engine/singleton.hpp"
#include "model/config/config_document.hpp"
#include "model/config/config_storage_settings.hpp"
#include "platform/json/json.hpp"
#include "platform/net/http_client.hpp"

namespace bluegray {

class Settings;

// A scene singleton that survives scene loads: GameConfigManager::Instance().
class GameConfigManager : public ZOLT::Singleton<GameConfigManager> {
  public:
    static constexpr const char* Region = "us-east-1";
    static constexpr const char* CacheFileName = "configS3.json";
    static constexpr const char* ETagSetting = "configS3ETag";

    // The document as read, kept as text (model/config/config_document.hpp).
    using ConfigCallback = std::function<void(ConfigDocument configJSONNode)>;
    using ErrorCallback = std::function<void(const std::exception& error)>;
    using MetricParams = std::map<std::string, std::string>;

    // What the manager uses of services built elsewhere; each may be left empty.
    struct Hooks {
        // The metrics manager's timed metrics and events.
        std::function<void(std::string_view name)> StartTrackEvent;
        std::function<void(std::string_view name)> StopTrackEvent;
        std::function<void(std::string_view name, const MetricParams& parameters)> LogEvent;
        // The start scene's loading bar: its text, and its fraction when one is given.
        std::function<void(const std::string& text, std::optional<float> fraction)> SetLoadingBar;
    };

    struct Options {
        ConfigStorageSettings Storage;
        std::string ShortName;  // the active product's short name
        bool ProductionBuild = false;
        std::filesystem::path DataFolder;   // where "configS3.json" is kept
        Settings* LocalSettings = nullptr;  // where "configS3ETag" is kept; none: the process's store
        std::string ExtraCaFile;            // an extra trusted certificate (the local server's)
        std::chrono::milliseconds ConnectTimeout{std::chrono::seconds(10)};
        std::chrono::milliseconds TotalTimeout{0};  // zero: none

        // The product settings, the process's settings store and data folder.
        static Options FromProductSettings();
    };

    explicit GameConfigManager(Options options, Hooks hooks = {});
    ~GameConfigManager() override;

    // Starts the check and returns at once (see above).
    void CheckGameConfigVersion(std::string fileName, ConfigCallback configJSONNode, ErrorCallback exception);
    // Downloads the file at the address into the cache file, parses it and passes it on.
    Routine DownloadAndUpdateConfig(std::string configS3URL, ConfigCallback configJSONNode,
                                    ErrorCallback exception);
    // Adds the signature headers to a prepared request.
    void SetAuthorizationHeaders(HttpRequestOptions& request) const;

    // <endpoint><bucket>/<short name>/{production|staging}/<fileName>.gz.json; throws
    // std::invalid_argument for a file name that is not plain.
    std::string ConfigUrl(std::string_view fileName) const;
    static bool IsPlainFileName(std::string_view fileName);
    // The loading bar's percentage: rounded to the nearest whole number, halves to the even one.
    static int ProgressPercent(float progress);

    std::filesystem::path CacheFile() const { return options_.DataFolder / CacheFileName; }

    std::string _eTag;
    // None when the latest header response had no entity tag.
    std::optional<std::string> _remoteETag;

  private:
    Routine Check(std::string fileName, ConfigCallback configJSONNode, ErrorCallback exception);
    Settings& LocalSettings() const;
    HttpRequestOptions MakeRequest(HttpMethod method, std::string url) const;
    void StartTrack(std::string_view name) const;
    void StopTrack(std::string_view name) const;
    void LogEvent(std::string_view name, const MetricParams& parameters = {}) const;
    void SetLoadingBar(const std::string& text, std::optional<float> fraction = std::nullopt) const;

    Options options_;
    Hooks hooks_;
};

}  // namespace bluegray

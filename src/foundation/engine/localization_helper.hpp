// The refresh of the localisation table: once per game start, asks the server for the entity tag
// of the table published for this game version (HEAD), downloads the table when the tag changed or
// the cache file is missing, keeps it as "i18n.csv" in the data folder and imports it into the
// localisation service; the tag of the last imported download is kept in the setting "i18nETag".
//
// Threads: main thread. The requests run on threads of their own; the two steps are tasks that
// wait for them frame by frame without blocking the frame loop.
//
// Points of attention:
// - The download goes to a temporary file that replaces "i18n.csv" only once the whole table
//   arrived with a success status, so a failed download leaves the cached table as it was.
// - "i18nETag" is written only after a download that imported; any failure leaves it, so the next
//   start tries again. A server that sends no ETag makes every start download again.
// - Every import re-applies the texts on screen, the cached table's too: the interface may have
//   shown its texts before the table came in, and a text shown then would keep what it read.
// - After every import the terms that must never be missing (the interface's built-in texts) fill
//   what the table lacks (FillMissingTerms): a table that replaces the terms leaves no caption blank.
// - A table that does not import keeps the terms the service has; nothing is re-applied.
// - A host that does not answer (no connection, time-out, TLS failure) is a warning, not an error.
//   When the check or the download fails, the table kept in "i18n.csv" from an earlier download is
//   imported: the game runs on the terms it had last, and the next start tries again.
// - Certificates are always checked; the local server's is trusted through the extra CA file.
// - A debug build skips the check and imports the table of the localisation sheet that the
//   translators edit (its address in the product settings) at once, re-applying the texts; a
//   failure there is logged and fails that task.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/engine/singleton.hpp"
#include "platform/loop/task.hpp"

namespace bluegray {

// What a request of the refresh answers.
struct LocalizationReply {
    bool ok = false;
    std::string error;                // set when !ok
    std::optional<std::string> eTag;  // the "ETag" header, when the server sent one
    bool unreachable = false;         // !ok because no answer came (connection, time-out, TLS)
};

// The HTTPS requests of the refresh; the default one runs them with the platform's HTTPS client.
class LocalizationTransport {
  public:
    virtual ~LocalizationTransport() = default;
    // `extraCaFile`: a PEM file trusted beside the system's certificates (empty: none).
    virtual Task<LocalizationReply> Head(std::string url, std::string extraCaFile) = 0;
    // Writes the body to `file` (through a temporary file and a rename, see above).
    virtual Task<LocalizationReply> Download(std::string url, std::filesystem::path file,
                                             std::string extraCaFile) = 0;
    // The body in memory, into `body` (the debug build's sheet); the default uses the HTTPS client.
    virtual Task<LocalizationReply> Get(std::string url, std::shared_ptr<std::string> body,
                                        std::string extraCaFile);
};

// The metrics the refresh logs. The default writes them to the log and hands them to `Sink`, the
// metrics service that the composition root sets (timed events, named events with parameters).
class LocalizationMetrics {
  public:
    struct Hooks {
        std::function<void(const std::string& name)> StartTrackEvent;
        std::function<void(const std::string& name)> StopTrackEvent;
        std::function<void(const std::string& name, const std::map<std::string, std::string>& parameters)>
            LogEvent;
    };
    // None set: the log alone.
    static inline Hooks Sink;

    virtual ~LocalizationMetrics() = default;
    virtual void StartTimedEvent(const std::string& name);
    virtual void StopTimedEvent(const std::string& name);
    virtual void LogEvent(const std::string& name, const std::map<std::string, std::string>& parameters);
};

class LocalizationHelper : public ZOLT::Singleton<LocalizationHelper> {
  public:
    static constexpr const char* ETagSetting = "i18nETag";
    static constexpr const char* CacheFile = "i18n.csv";

    // The published table's base address and the game version (from the product settings), and
    // the extra CA file that the client trusts for the local server.
    struct Source {
        std::string LocalizationFileURL;
        std::string Version;
        std::string ExtraCaFile;
        // The debug-build switch and the address of the translators' sheet as a comma-separated table.
        bool DebugBuild = false;
        std::string SpreadsheetURL{};
    };
    static inline std::function<Source()> ProductSource;
    // Gives the terms a table lacks their built-in texts; runs after each import, before the texts
    // on screen are re-applied. None: the imported table is all there is.
    static inline std::function<void()> FillMissingTerms;
    // The requests and the metrics; none gives the defaults.
    static void SetTransport(std::shared_ptr<LocalizationTransport> transport);
    static void SetMetrics(std::shared_ptr<LocalizationMetrics> metrics);

    // Starts the refresh and returns at once.
    void UpdateLocalizations();
    Task<> CheckLocalizationVersion();
    // The debug build's forced import of the translators' sheet.
    Task<> ImportFromSpreadsheet(std::string url);
    Task<> DownloadAndUpdateLocalizations();
    // Imports a table; with `callLocalize` the texts on screen are applied again. Throws what the
    // import throws (after reporting it).
    void Localize(const std::string& content, bool callLocalize);

    // The running step (tests wait for it).
    const Task<>& Running() const {
        if (spreadsheet_.IsValid()) return spreadsheet_;
        return check_.IsValid() && !check_.IsCompleted() ? check_ : download_;
    }

    std::string _i18NFile;
    std::string _extraCaFile;
    std::string _eTag;
    std::optional<std::string> _remoteETag;
    // The version (entity tag) of the translators' sheet imported last; empty before one.
    std::string _sheetVersion;

  private:
    static std::filesystem::path CachePath();
    // The table of "i18n.csv", when there is one, imported with its texts re-applied (errors logged).
    void ImportCache();
    static LocalizationTransport& Transport();
    static LocalizationMetrics& Metrics();

    Task<> check_;
    Task<> download_;
    Task<> spreadsheet_;
};

}  // namespace bluegray

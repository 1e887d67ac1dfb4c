// The localisation table refresh: HEAD for the entity tag, GET into the cache file, import.
#include "foundation/engine/localization_helper.hpp"

#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/localization/localization.hpp"
#include "platform/log/log.hpp"
#include "platform/net/http_client.hpp"
#include "platform/standins/crash_reporter.hpp"
#include "platform/store/settings.hpp"

namespace bluegray {

namespace {

// The platform's HTTPS client, one request on its own thread, waited for frame by frame.
class HttpLocalizationTransport final : public LocalizationTransport {
  public:
    // Asks for the headers only; the caller uses the reply's entity tag to decide whether a
    // download is needed.
    Task<LocalizationReply> Head(std::string url, std::string extraCaFile) override {
        HttpRequestOptions options;
        options.method = HttpMethod::Head;
        options.url = std::move(url);
        options.extraCaFile = std::move(extraCaFile);
        return Run(std::move(options));
    }
    // The body goes to `file` through the client's bodyFile option, so the reply carries only
    // status, error and tag.
    Task<LocalizationReply> Download(std::string url, std::filesystem::path file,
                                     std::string extraCaFile) override {
        HttpRequestOptions options;
        options.url = std::move(url);
        options.bodyFile = std::move(file);
        options.extraCaFile = std::move(extraCaFile);
        return Run(std::move(options));
    }

  private:
    // Lets LocalizationTransport::Get, defined below, use the private Run.
    friend class bluegray::LocalizationTransport;
    // The shared path of Head, Download and Get. The request is owned by this coroutine's frame,
    // so the raw pointer in the wait condition stays valid until the reply has been copied out.
    static Task<LocalizationReply> Run(HttpRequestOptions options,
                                       std::shared_ptr<std::string> body = nullptr) {
        auto request = std::make_unique<HttpRequest>(std::move(options));
        HttpRequest* running = request.get();
        auto done = [running] { return running->IsDone(); };
        co_await WaitUntil(done);
        const HttpResponse& response = running->Response();
        LocalizationReply reply;
        reply.ok = response.Ok();
        reply.error = response.error;
        reply.eTag = response.Header("ETag");
        // Set only for a connection error, so the caller can tell an unreachable host from a
        // server that answered with an error.
        reply.unreachable = response.result == HttpResult::ConnectionError;
        // Filled only on success; after a failure the caller's string is left as it was. The
        // shared pointer keeps the string alive while the request runs.
        if (body && reply.ok) *body = response.body;
        co_return reply;
    }
};

}  // namespace

Task<LocalizationReply> LocalizationTransport::Get(std::string url, std::shared_ptr<std::string> body,
                                                   std::string extraCaFile) {
    HttpRequestOptions options;
    options.url = std::move(url);
    options.extraCaFile = std::move(extraCaFile);
    return HttpLocalizationTransport::Run(std::move(options), std::move(body));
}

namespace {

// Empty until a transport is set or Transport() first needs one; a function-local static is built
// at its first use, whatever the start-up order of other files.
std::shared_ptr<LocalizationTransport>& TransportSlot() {
    static std::shared_ptr<LocalizationTransport> slot;
    return slot;
}
std::shared_ptr<LocalizationMetrics>& MetricsSlot() {
    static std::shared_ptr<LocalizationMetrics> slot;
    return slot;
}

// Reads in binary mode, so the bytes reach the importer without line-end translation. Throws when
// the file cannot be opened; both callers in this file catch that.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

void LocalizationMetrics::StartTimedEvent(const std::string& name) {
    log::Debug("[metric] start {}", name);
    if (Sink.StartTrackEvent) Sink.StartTrackEvent(name);
}
void LocalizationMetrics::StopTimedEvent(const std::string& name) {
    log::Debug("[metric] stop {}", name);
    if (Sink.StopTrackEvent) Sink.StopTrackEvent(name);
}
// The log line shows only the "error" parameter, if there is one, while the sink receives the
// whole map.
void LocalizationMetrics::LogEvent(const std::string& name,
                                   const std::map<std::string, std::string>& parameters) {
    const auto error = parameters.find("error");
    log::Debug("[metric] {}{}", name, error == parameters.end() ? std::string() : " error=" + error->second);
    if (Sink.LogEvent) Sink.LogEvent(name, parameters);
}

// Passing null brings back the default: the next Transport() call finds an empty slot and creates
// the HTTPS client.
void LocalizationHelper::SetTransport(std::shared_ptr<LocalizationTransport> transport) {
    TransportSlot() = std::move(transport);
}
void LocalizationHelper::SetMetrics(std::shared_ptr<LocalizationMetrics> metrics) {
    MetricsSlot() = std::move(metrics);
}

// Creates the default on demand. The reference is guaranteed only until SetTransport replaces the
// slot's object, so swap transports between refreshes, not during one.
LocalizationTransport& LocalizationHelper::Transport() {
    auto& slot = TransportSlot();
    if (!slot) slot = std::make_shared<HttpLocalizationTransport>();
    return *slot;
}
LocalizationMetrics& LocalizationHelper::Metrics() {
    auto& slot = MetricsSlot();
    if (!slot) slot = std::make_shared<LocalizationMetrics>();
    return *slot;
}

std::filesystem::path LocalizationHelper::CachePath() {
    return DataFolder() / CacheFile;
}

// The entry point of a refresh, with two routes. A debug build imports the sheet directly, without
// tag comparison or cache file; other builds compare tags first and download only when needed.
// Both return at once, with the work going on in a task held by a member.
void LocalizationHelper::UpdateLocalizations() {
    const Source source = ProductSource ? ProductSource() : Source{};
    if (source.DebugBuild) {
        // The parts are joined without a separator, so the address must already end with one.
        // Version "1.2" gives a name ending in "1.2.gz.csv", so each version has its own file on
        // the server.
        _i18NFile = source.LocalizationFileURL + source.Version + ".gz.csv";
        _extraCaFile = source.ExtraCaFile;
        spreadsheet_ = ImportFromSpreadsheet(source.SpreadsheetURL);
        return;
    }
    // Without an address the cached table is not imported either; the terms stay untouched.
    if (source.LocalizationFileURL.empty()) {
        log::Info("[i18n] no localisation file address in the product settings; the built-in terms stay");
        return;
    }
    _i18NFile = source.LocalizationFileURL + source.Version + ".gz.csv";
    _extraCaFile = source.ExtraCaFile;
    check_ = CheckLocalizationVersion();
}

// Decides between download and cache. With "a1" stored: a remote "a1" and an existing cache file
// import the cache; a remote "b2", a reply without a tag, or a missing cache file starts a
// download. With nothing stored it downloads without looking at the cache.
Task<> LocalizationHelper::CheckLocalizationVersion() {
    LocalizationMetrics& metrics = Metrics();
    metrics.StartTimedEvent("CheckLocalizationVersion");
    const LocalizationReply head = co_await Transport().Head(_i18NFile, _extraCaFile);
    if (!head.ok) {
        if (head.unreachable) {
            log::Warn("[i18n] Localization file host not reachable, the cached or built-in terms stay: {}",
                      head.error);
        } else {
            log::Error("[i18n] Error getting localization file headers: {}", head.error);
        }
        CrashReporter::Instance().Log("Error getting localization file headers: " + head.error);
        metrics.LogEvent("error_getting_localization_file_headers", {{"error", head.error}});
        // When the server cannot be asked, a table from an earlier run is still better than the
        // built-in terms; with no cache file this does nothing.
        ImportCache();
        co_return;
    }
    // Kept in a member because DownloadAndUpdateLocalizations stores it after a successful import.
    _remoteETag = head.eTag;
    Settings& settings = Settings::Instance();
    if (!settings.HasKey(ETagSetting)) {
        // Started, not awaited: this check finishes on its own, and the "CheckLocalizationVersion"
        // timing doesn't wait for the download.
        download_ = DownloadAndUpdateLocalizations();
    } else {
        _eTag = settings.GetString(ETagSetting);
        if (!_remoteETag || *_remoteETag != _eTag) {
            download_ = DownloadAndUpdateLocalizations();
        } else if (std::filesystem::exists(CachePath())) {
            ImportCache();
        } else {
            download_ = DownloadAndUpdateLocalizations();
        }
    }
    metrics.StopTimedEvent("CheckLocalizationVersion");
}

// Fetches the sheet into memory and imports it. An empty address, a failed request and a failed
// import all end in the same catch, which logs the error and passes it on through the task.
Task<> LocalizationHelper::ImportFromSpreadsheet(std::string url) {
    try {
        if (url.empty()) throw std::runtime_error("no localisation sheet address in the product settings");
        auto body = std::make_shared<std::string>();
        const LocalizationReply reply = co_await Transport().Get(url, body, _extraCaFile);
        if (!reply.ok) throw std::runtime_error("the localisation sheet could not be read: " + reply.error);
        Localize(*body, true);
        // Set after Localize, so the version names a sheet that really was imported; a reply
        // without a tag gives an empty version.
        _sheetVersion = reply.eTag.value_or(std::string());
    } catch (const std::exception& e) {
        log::Error("[i18n] {}", e.what());
        throw;
    }
}

// Writes the table to the cache path, imports it from there and then records the tag. The file
// comes first, so a later run with an unchanged tag can import the same file without downloading.
Task<> LocalizationHelper::DownloadAndUpdateLocalizations() {
    LocalizationMetrics& metrics = Metrics();
    metrics.StartTimedEvent("DownloadAndUpdateLocalizations");
    metrics.LogEvent("downloading_localization_file", {});
    const LocalizationReply reply = co_await Transport().Download(_i18NFile, CachePath(), _extraCaFile);
    if (!reply.ok) {
        log::Warn("[i18n] Localization file not downloaded, the terms stay as they are: {}", reply.error);
        CrashReporter::Instance().Log("Error getting localization file: " + reply.error);
        metrics.LogEvent("error_getting_localization_file", {{"error", reply.error}});
        ImportCache();
        co_return;
    }
    try {
        metrics.LogEvent("downloaded_localization_file", {});
        // Localize rethrows a failed import, which skips the tag and the stop event below and goes
        // to the catch.
        Localize(ReadFile(CachePath()), true);
        log::Info("[i18n] the downloaded table imported");
        // Only a table that imported counts as current. No tag: nothing to compare next time.
        if (_remoteETag) {
            Settings& settings = Settings::Instance();
            settings.SetString(ETagSetting, *_remoteETag);
            settings.Save();
        }
        metrics.StopTimedEvent("DownloadAndUpdateLocalizations");
    } catch (const std::exception& e) {
        // The failure ends here; unlike the sheet import, this task does not pass it on.
        log::Error("[i18n] {}", e.what());
    }
}

void LocalizationHelper::ImportCache() {
    const std::filesystem::path cache = CachePath();
    std::error_code error;
    // The overload with an error code reports trouble as "not there" instead of throwing, and a
    // missing cache is a normal case on a first run.
    if (!std::filesystem::exists(cache, error)) return;
    try {
        // Re-applied: the interface has shown its texts by now, with the terms it had before.
        Localize(ReadFile(cache), true);
        log::Info("[i18n] the cached table imported");
    } catch (const std::exception& e) {
        // A damaged or unreadable cache is only logged, so ImportCache can serve as a fallback
        // without bringing a new exception to its callers.
        log::Error("[i18n] the cached table: {}", e.what());
    }
}

// The one place where a table enters the game, used for the sheet, the download and the cache
// alike. The order matters: import, then fill in missing terms, then refresh the shown texts, so
// that the refresh already sees the filled terms.
void LocalizationHelper::Localize(const std::string& content, bool callLocalize) {
    LocalizationMetrics& metrics = Metrics();
    // The flag becomes part of the event name, "Localize-True" or "Localize-False", so the two
    // kinds are timed apart.
    const std::string timed = std::string("Localize-") + (callLocalize ? "True" : "False");
    metrics.StartTimedEvent(timed);
    try {
        Localization::Instance().ImportCsv(content, true);
        if (FillMissingTerms) FillMissingTerms();
        if (callLocalize) {
            Localization::Instance().LocalizeAll();
            metrics.LogEvent("localize_all", {});
        }
    } catch (const std::exception& e) {
        CrashReporter::Instance().RecordException(std::string("Localize: ") + e.what());
        log::Error("[i18n] {}", e.what());
        // Recorded here but left to the caller to settle: a download must not store its tag, while
        // a cache import just gives up.
        throw;
    }
    metrics.StopTimedEvent(timed);
}

}  // namespace bluegray

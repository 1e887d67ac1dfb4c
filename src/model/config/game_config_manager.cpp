#include "model/config/game_config_manager.hpp"

#include <cmath>
#include <memory>
#include <stdexcept>
#include <utility>

#include "model/config/game_switcher_settings.hpp"
#include "model/state/texts.hpp"
#include "platform/clock/clock.hpp"
#include "platform/json/json_decoder.hpp"
#include "platform/log/log.hpp"
#include "platform/net/aws_sigv4.hpp"
#include "platform/standins/crash_reporter.hpp"
#include "platform/store/settings.hpp"

namespace bluegray {
namespace {

// Kept as its text, checked: a file that is not JSON throws as decoding it would.
ConfigDocument ReadConfigFile(const std::filesystem::path& file) {
    boost::system::error_code ec;
    ConfigDocument document = ConfigDocument::FromText(ReadFileText(file), ec);
    if (ec) boost::throw_exception(boost::system::system_error(ec));
    return document;
}

// An error callback that throws must not turn one failure into two reports.
void Notify(const GameConfigManager::ErrorCallback& exception, const std::exception& error) {
    if (!exception) return;
    try {
        exception(error);
    } catch (const std::exception& inner) {
        log::Error("[configS3] the error callback failed: {}", inner.what());
    }
}

bool HeaderAllowed(std::string_view text) {
    return text.find_first_of("\r\n") == std::string_view::npos;
}

}  // namespace

GameConfigManager::Options GameConfigManager::Options::FromProductSettings() {
    const auto& product = ZOLT::GameSwitcher::GameSwitcherSettings::Instance();
    Options options;
    options.Storage = ConfigStorageSettings::Load();
    try {
        options.ShortName = product.ActiveGameData().ShortName;
    } catch (const std::out_of_range& error) {
        log::Error("[configS3] {}", error.what());
    }
    options.ProductionBuild = product.ProductionBuild;
    options.DataFolder = bluegray::DataFolder();
    return options;
}

GameConfigManager::GameConfigManager(Options options, Hooks hooks)
    : options_(std::move(options)), hooks_(std::move(hooks)) {}

GameConfigManager::~GameConfigManager() = default;

bool GameConfigManager::IsPlainFileName(std::string_view fileName) {
    if (fileName.empty() || fileName.size() > 255 || fileName == "." || fileName == "..") return false;
    for (const char c : fileName) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '.' || c == '-' || c == '_';
        if (!plain) return false;
    }
    return true;
}

std::string GameConfigManager::ConfigUrl(std::string_view fileName) const {
    if (!IsPlainFileName(fileName)) {
        // The name is quoted as JSON so that control characters cannot reach the log raw.
        throw std::invalid_argument("the configuration file name " +
                                    boost::json::serialize(JsonNode(fileName)) + " is not a plain file name");
    }
    std::string endpoint = options_.Storage.Endpoint;
    if (!endpoint.empty() && endpoint.back() != '/') endpoint.push_back('/');
    return endpoint + options_.Storage.Bucket + "/" + options_.ShortName +
           (options_.ProductionBuild ? "/production/" : "/staging/") + std::string(fileName) + ".gz.json";
}

int GameConfigManager::ProgressPercent(float progress) {
    // nearbyint in the default rounding mode sends halves to the even neighbour.
    return static_cast<int>(std::nearbyint(static_cast<double>(progress) * 100.0));
}

Settings& GameConfigManager::LocalSettings() const {
    return options_.LocalSettings != nullptr ? *options_.LocalSettings : Settings::Instance();
}

HttpRequestOptions GameConfigManager::MakeRequest(HttpMethod method, std::string url) const {
    HttpRequestOptions request;
    request.method = method;
    request.url = std::move(url);
    request.extraCaFile = options_.ExtraCaFile;
    request.connectTimeout = options_.ConnectTimeout;
    request.totalTimeout = options_.TotalTimeout;
    return request;
}

void GameConfigManager::SetAuthorizationHeaders(HttpRequestOptions& request) const {
    if (options_.Storage.AWSAccessKey.empty() || options_.Storage.AWSSecretKey.empty()) {
        throw std::runtime_error(
            "the configuration storage's access key pair is not in the product settings");
    }
    sigv4::Headers headers{
        {"X-Amz-Content-SHA256", std::string(sigv4::kEmptyBodySha256)},
        {"content-type", "application/json"},
        {"Date", sigv4::HttpDate(Clock::ServerNow())},
    };
    const char* method = request.method == HttpMethod::Head ? "HEAD" : "GET";
    const std::string authorization = sigv4::ComputeSignature(
        headers, method, request.url, sigv4::kEmptyBodySha256, "s3", Region,
        {options_.Storage.AWSAccessKey, options_.Storage.AWSSecretKey}, Clock::UtcNow());
    headers.emplace_back("Authorization", authorization);
    for (auto& [name, value] : headers) {
        if (name == "Host") continue;  // the request names the host itself
        if (!HeaderAllowed(name) || !HeaderAllowed(value)) {
            // Only the name: the value may be a signature.
            CrashReporter::Instance().RecordException(
                "InvalidOperationException: the request refused the header " + name);
            continue;
        }
        request.headers.emplace_back(std::move(name), std::move(value));
    }
}

void GameConfigManager::CheckGameConfigVersion(std::string fileName, ConfigCallback configJSONNode,
                                               ErrorCallback exception) {
    StartRoutine(Check(std::move(fileName), std::move(configJSONNode), std::move(exception)));
}

Routine GameConfigManager::Check(std::string fileName, ConfigCallback configJSONNode,
                                 ErrorCallback exception) {
    StartTrack("CheckConfigVersion");
    std::unique_ptr<HttpRequest> head;
    try {
        const std::string url = ConfigUrl(fileName);
        HttpRequestOptions request = MakeRequest(HttpMethod::Head, url);
        SetAuthorizationHeaders(request);
        head = std::make_unique<HttpRequest>(std::move(request));
        co_await WaitUntil{[&head] { return head->IsDone(); }};

        const HttpResponse& response = head->Response();
        if (!response.Ok()) {
            log::Error("[configS3] Error getting config file headers: {}", response.error);
            CrashReporter::Instance().Log("Error getting config file headers: " + response.error);
            LogEvent("error_config_file_headers", {{"error", response.error}});
            Notify(exception, std::runtime_error(response.error));
        } else {
            _remoteETag = response.Header("ETag");
            bool download = true;
            Settings& settings = LocalSettings();
            if (settings.HasKey(ETagSetting)) {
                _eTag = settings.GetString(ETagSetting);
                std::error_code ec;
                if (_remoteETag && *_remoteETag == _eTag &&
                    std::filesystem::is_regular_file(CacheFile(), ec)) {
                    download = false;
                    ConfigDocument document = ReadConfigFile(CacheFile());
                    if (configJSONNode) configJSONNode(std::move(document));
                }
            }
            if (download) {
                // Made outside the co_await expression: g++ 12 may destroy its temporaries twice.
                Routine downloading = DownloadAndUpdateConfig(url, configJSONNode, exception);
                co_await std::move(downloading);
            }
        }
    } catch (const std::exception& error) {
        CrashReporter::Instance().RecordException(std::string("CheckGameConfigVersion: ") + error.what());
        log::Error("[configS3] {}", error.what());
        Notify(exception, error);
    }
    head.reset();
    StopTrack("CheckConfigVersion");
}

Routine GameConfigManager::DownloadAndUpdateConfig(std::string configS3URL, ConfigCallback configJSONNode,
                                                   ErrorCallback exception) {
    StartTrack("DownloadAndUpdateConfig");
    std::unique_ptr<HttpRequest> get;
    try {
        HttpRequestOptions request = MakeRequest(HttpMethod::Get, std::move(configS3URL));
        request.bodyFile = CacheFile();
        SetAuthorizationHeaders(request);

        LogEvent("start_download_config");
        SetLoadingBar(texts::Term("Downloading"));
        get = std::make_unique<HttpRequest>(std::move(request));
        while (!get->IsDone()) {
            const float progress = get->Progress();
            SetLoadingBar(texts::Term("Downloading") + " " + std::to_string(ProgressPercent(progress)) + "%",
                          progress);
            co_await NextFrame{};
        }

        const HttpResponse& response = get->Response();
        if (!response.Ok()) {
            SetLoadingBar(texts::Term("TryAgain"));
            CrashReporter::Instance().Log("Error getting config file: " + response.error);
            LogEvent("error_download_config", {{"error", response.error}});
            Notify(exception, std::runtime_error(response.error));
        } else {
            SetLoadingBar(texts::Term("LoadingGame"));
            LogEvent("end_download_config");
            ConfigDocument document = ReadConfigFile(CacheFile());
            if (configJSONNode) configJSONNode(std::move(document));
            Settings& settings = LocalSettings();
            settings.SetString(ETagSetting, _remoteETag.value_or(""));
            settings.Save();
        }
    } catch (const std::exception& error) {
        Notify(exception, error);
        log::Error("[configS3] {}", error.what());
    }
    get.reset();
    StopTrack("DownloadAndUpdateConfig");
}

void GameConfigManager::StartTrack(std::string_view name) const {
    if (hooks_.StartTrackEvent) hooks_.StartTrackEvent(name);
}

void GameConfigManager::StopTrack(std::string_view name) const {
    if (hooks_.StopTrackEvent) hooks_.StopTrackEvent(name);
}

void GameConfigManager::LogEvent(std::string_view name, const MetricParams& parameters) const {
    if (hooks_.LogEvent) hooks_.LogEvent(name, parameters);
}

void GameConfigManager::SetLoadingBar(const std::string& text, std::optional<float> fraction) const {
    if (hooks_.SetLoadingBar) hooks_.SetLoadingBar(text, fraction);
}

}  // namespace bluegray

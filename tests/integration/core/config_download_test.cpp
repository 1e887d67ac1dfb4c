// The configuration check and download against the local storage: entity tags, the cache file, the
// saved tag, refusals and failures.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>

#include "core/net/pomelo_manager.hpp"
#include "integration/core/config_fixture.hpp"
#include "model/config/game_config_manager.hpp"
#include "model/state/texts.hpp"
#include "platform/clock/clock.hpp"
#include "platform/crypto/digest.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/standins/crash_reporter.hpp"

namespace bluegray::integration {
namespace {

// Runs the configuration check against the local storage and compares its result with the server's
// request log, the saved entity tag, the cache file and the reported metrics. Each test prepares
// the tag, the cache or the server, creates the manager with Create and runs Check, which steps
// the engine until one of the two callbacks has fired. A check begins with a HEAD request; a GET
// follows when the tag differs from the saved one or the cache file is absent. The hooks write
// into the fixture, so the manager must be destroyed before the fixture's members.
constexpr const char* kFile = "devserver-config";
// The storage key is the short name, the staging or production folder, and the file name with
// .gz.json added.
constexpr const char* kKey = "ironhollow/staging/devserver-config.gz.json";

class ConfigDownloadTest : public ::testing::Test {
  protected:
    void SetUp() override {
        server.Reset();
        CrashReporter::Instance().Clear();
        // Terms come back as their key in angle brackets, such as <Downloading>, so the loading
        // bar can be checked without a term table.
        texts::SetTermLookup([](std::string_view key, bool) { return "<" + std::string(key) + ">"; });
        settings = std::make_unique<Settings>(scratch.path() / "settings.db");
    }
    // The manager's hooks point into this fixture and its options hold a bare pointer to the
    // settings, so it is destroyed while both still exist. The weak reference gives null if a test
    // created no manager.
    void TearDown() override {
        texts::SetTermLookup({});
        if (SceneObject* live = object.Get()) DestroyImmediate(live);
    }

    GameConfigManager::Options Options() const {
        GameConfigManager::Options options;
        options.Storage = LocalStorage(server);
        options.ShortName = "ironhollow";
        options.DataFolder = scratch.path();
        // Only lent: the fixture keeps ownership and reads the saved tag through the same object.
        options.LocalSettings = settings.get();
        options.ExtraCaFile = server.Info().caFile;
        return options;
    }
    // Takes the options by value, so a test can change the key or the folder first. All metric
    // hooks append to one list, which keeps the order between starts, stops and events.
    GameConfigManager* Create(GameConfigManager::Options options) {
        GameConfigManager::Hooks hooks;
        hooks.StartTrackEvent = [this](std::string_view name) {
            metrics.push_back("start " + std::string(name));
        };
        hooks.StopTrackEvent = [this](std::string_view name) {
            metrics.push_back("stop " + std::string(name));
        };
        hooks.LogEvent = [this](std::string_view name, const GameConfigManager::MetricParams& parameters) {
            std::string line = "event " + std::string(name);
            // Each parameter is appended as key=value, giving lines such as: event
            // error_download_config error=HTTP/1.1 503 Service Unavailable.
            for (const auto& [key, value] : parameters) line += " " + key + "=" + value;
            metrics.push_back(line);
        };
        hooks.SetLoadingBar = [this](const std::string& text, std::optional<float>) {
            loadingBar.push_back(text);
        };
        SceneObject* created = SceneObject::Create("Game Config");
        object = Weak<SceneObject>(created);
        return created->AddComponent<GameConfigManager>(std::move(options), hooks);
    }
    GameConfigManager* Create() { return Create(Options()); }

    // Runs one check to its end; the document (or the error) lands in `document` (or `error`).
    void Check(GameConfigManager& manager, const std::string& fileName = kFile) {
        bool done = false;
        // Cleared for each run, so a test that checks several times never reads the result of an
        // earlier check.
        document.reset();
        error.reset();
        manager.CheckGameConfigVersion(
            fileName,
            [&](ConfigDocument read) {
                // Leaves before done is set, so the wait below can only end if the manager turns
                // the exception into a call of the error callback.
                if (throwInCallback) throw std::runtime_error("the loader failed");
                document = read.ToNode();
                done = true;
            },
            [&](const std::exception& e) {
                // The text is copied, as the exception need not outlive the callback.
                error = e.what();
                done = true;
            });
        ASSERT_TRUE(StepUntil(engine, [&] { return done; }));
        engine.Step(0.016);  // the routine's last steps
    }

    std::filesystem::path StorageFile(const std::string& key) const {
        return std::filesystem::path(server.Info().storageDir) / "bluegray-config" / key;
    }
    // The expected tag is the MD5 of the stored file in hex, and the double quotes belong to it;
    // the saved setting is compared with them included.
    std::string ServerETag(const std::string& key) const {
        return "\"" + crypto::Md5Hex(ReadFile(StorageFile(key))) + "\"";
    }
    bool Has(const std::vector<std::string>& lines, const std::string& line) const {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    DevServer server = DevServer::FromEnvironment();
    ScratchDir scratch;
    Engine engine;
    std::unique_ptr<Settings> settings;
    Weak<SceneObject> object;
    std::vector<std::string> metrics;
    std::vector<std::string> loadingBar;
    std::optional<JsonNode> document;
    std::optional<std::string> error;
    bool throwInCallback = false;
};

TEST_F(ConfigDownloadTest, FirstStartDownloadsEvenWithACacheFileAndSavesTheTag) {
    GameConfigManager* manager = Create();
    // A cache file without a saved tag must not be used: nothing tells which object it came from.
    WriteFile(manager->CacheFile(), R"({"version":"stale cache"})");
    Check(*manager);
    ASSERT_TRUE(document) << error.value_or("");
    EXPECT_EQ(document->as_object().at("version"), "devserver-storage-1");
    // The cache holds the object's bytes exactly as the storage has them.
    EXPECT_EQ(ReadFile(manager->CacheFile()), ReadFile(StorageFile(kKey)));
    EXPECT_EQ(settings->GetString(GameConfigManager::ETagSetting), ServerETag(kKey));
    EXPECT_EQ(StorageRequests(server), (std::vector<std::string>{"HEAD " + std::string(kKey) + " 200",
                                                                 "GET " + std::string(kKey) + " 200"}));
    EXPECT_TRUE(Has(metrics, "event start_download_config"));
    EXPECT_TRUE(Has(metrics, "event end_download_config"));
    EXPECT_EQ(loadingBar.front(), "<Downloading>");
    EXPECT_EQ(loadingBar.back(), "<LoadingGame>");
    // The timed metrics open and close in order.
    const std::vector<std::string> timed = [&] {
        std::vector<std::string> out;
        for (const auto& line : metrics) {
            // A search from position 0 that does not return 0 means the line lacks the prefix, so
            // only the start and stop lines are kept.
            if (line.rfind("event ", 0) != 0) out.push_back(line);
        }
        return out;
    }();
    // The download's pair lies inside the pair of the whole check.
    EXPECT_EQ(timed, (std::vector<std::string>{"start CheckConfigVersion", "start DownloadAndUpdateConfig",
                                               "stop DownloadAndUpdateConfig", "stop CheckConfigVersion"}));
}

TEST_F(ConfigDownloadTest, SameTagAndCacheFileReadTheCacheWithoutDownloadOrLoadingBar) {
    GameConfigManager* manager = Create();
    settings->SetString(GameConfigManager::ETagSetting, ServerETag(kKey));
    // The content differs from the stored object on purpose, so the version that is read tells
    // which source was used.
    WriteFile(manager->CacheFile(), R"({"version":"from the cache"})");
    Check(*manager);
    ASSERT_TRUE(document) << error.value_or("");
    EXPECT_EQ(document->as_object().at("version"), "from the cache");
    EXPECT_EQ(StorageRequests(server), std::vector<std::string>{"HEAD " + std::string(kKey) + " 200"});
    EXPECT_TRUE(loadingBar.empty());
}

TEST_F(ConfigDownloadTest, SameTagWithoutCacheFileDownloadsAndStoresTheTagAgain) {
    GameConfigManager* manager = Create();
    settings->SetString(GameConfigManager::ETagSetting, ServerETag(kKey));
    Check(*manager);
    ASSERT_TRUE(document) << error.value_or("");
    // The tag matches, but with no cache file to read the HEAD must still be followed by a GET.
    EXPECT_EQ(StorageRequests(server).size(), 2u);
    EXPECT_TRUE(std::filesystem::exists(manager->CacheFile()));
    EXPECT_EQ(settings->GetString(GameConfigManager::ETagSetting), ServerETag(kKey));
}

TEST_F(ConfigDownloadTest, ChangedObjectIsDownloadedAgain) {
    const std::string key = "ironhollow/staging/changing.gz.json";
    WriteFile(StorageFile(key), R"({"version":1})");
    GameConfigManager* manager = Create();
    Check(*manager, "changing");
    ASSERT_TRUE(document) << error.value_or("");
    Check(*manager, "changing");  // same tag: from the cache
    // One changed digit is enough to give the object another MD5 and so another tag.
    WriteFile(StorageFile(key), R"({"version":2})");
    Check(*manager, "changing");
    ASSERT_TRUE(document) << error.value_or("");
    EXPECT_EQ(document->as_object().at("version"), 2);
    // Three checks make five requests: HEAD and GET for the first, HEAD alone for the second, HEAD
    // and GET after the change.
    EXPECT_EQ(StorageRequests(server),
              (std::vector<std::string>{"HEAD " + key + " 200", "GET " + key + " 200", "HEAD " + key + " 200",
                                        "HEAD " + key + " 200", "GET " + key + " 200"}));
    EXPECT_EQ(settings->GetString(GameConfigManager::ETagSetting), ServerETag(key));
}

TEST_F(ConfigDownloadTest, RefusedSignatureFailsTheHeaderRequestWithoutDownload) {
    struct Case {
        const char* name;
        const char* secret;  // none: the right one
        // Left empty, the round runs on the real time.
        std::optional<Clock::Ticks> clockOff;
    };
    for (const Case& c : {Case{"wrong secret", "wJalrXUtnFEMI/K7MDENG/bPxRfiCYEXAMPLEKEY", std::nullopt},
                          Case{"device clock an hour off", nullptr, Seconds(3600)}}) {
        SCOPED_TRACE(c.name);
        // Log, crash records and metrics are emptied for each round, because the exact request
        // list below would otherwise include the round before.
        server.Reset();
        CrashReporter::Instance().Clear();
        metrics.clear();
        std::optional<ScopedTestClock> clock;
        // Lives until the end of the round, so the signing and the refusal both happen under the
        // shifted time of 3600 seconds.
        if (c.clockOff) clock.emplace(Clock::UtcNow() + *c.clockOff);
        auto options = Options();
        if (c.secret != nullptr) options.Storage.AWSSecretKey = c.secret;
        // Create overwrites the weak reference, after which the manager of the first round could
        // no longer be reached for destruction.
        if (SceneObject* live = object.Get()) DestroyImmediate(live);
        GameConfigManager* manager = Create(std::move(options));
        Check(*manager);
        ASSERT_TRUE(error);
        EXPECT_EQ(*error, "HTTP/1.1 403 Forbidden");
        EXPECT_TRUE(Has(metrics, "event error_config_file_headers error=HTTP/1.1 403 Forbidden"));
        EXPECT_EQ(StorageRequests(server), std::vector<std::string>{"HEAD " + std::string(kKey) + " 403"});
        const auto records = CrashReporter::Instance().Records();
        EXPECT_TRUE(std::any_of(records.begin(), records.end(), [](const auto& r) {
            return r.text == "Error getting config file headers: HTTP/1.1 403 Forbidden";
        }));
        // Neither key reaches the crash reports.
        for (const auto& record : records) {
            // The first search covers the key set in the first round, the second the one that the
            // local storage options carry.
            EXPECT_EQ(record.text.find("EXAMPLEKEY"), std::string::npos);
            EXPECT_EQ(record.text.find(LocalStorage(server).AWSSecretKey), std::string::npos);
        }
        EXPECT_FALSE(document);
    }
}

TEST_F(ConfigDownloadTest, FailedDownloadShowsTryAgainAndKeepsTagAndCache) {
    GameConfigManager* manager = Create();
    settings->SetString(GameConfigManager::ETagSetting, "\"old tag\"");
    WriteFile(manager->CacheFile(), R"({"version":"old cache"})");
    // Only GET is made to fail. The HEAD still succeeds, and its tag differs from the saved one,
    // so the check gets as far as the download.
    JsonObject fail{{"method", "GET"}, {"status", 503}};
    ASSERT_EQ(server.Call("POST", "/storage/fail", &fail).status, 200u);
    Check(*manager);
    ASSERT_TRUE(error);
    EXPECT_EQ(*error, "HTTP/1.1 503 Service Unavailable");
    EXPECT_EQ(loadingBar.back(), "<TryAgain>");
    EXPECT_TRUE(Has(metrics, "event error_download_config error=HTTP/1.1 503 Service Unavailable"));
    // With the old tag and the old cache kept as a pair, the next check sees a difference and
    // tries the download again.
    EXPECT_EQ(settings->GetString(GameConfigManager::ETagSetting), "\"old tag\"");
    EXPECT_EQ(ReadFile(manager->CacheFile()), R"({"version":"old cache"})");
}

TEST_F(ConfigDownloadTest, ErrorInTheCallbackReachesTheErrorCallbackAndKeepsTheOldTag) {
    GameConfigManager* manager = Create();
    settings->SetString(GameConfigManager::ETagSetting, "\"old tag\"");
    throwInCallback = true;
    Check(*manager);
    ASSERT_TRUE(error);
    EXPECT_EQ(*error, "the loader failed");
    // The new tag may be saved only after the callback has taken the document. Saved earlier, it
    // would make the next check read the cache of a configuration that failed to load.
    EXPECT_EQ(settings->GetString(GameConfigManager::ETagSetting), "\"old tag\"");
}

TEST_F(ConfigDownloadTest, ProductionBuildReadsTheProductionFolder) {
    auto options = Options();
    options.ProductionBuild = true;
    GameConfigManager* manager = Create(std::move(options));
    Check(*manager);
    ASSERT_TRUE(document) << error.value_or("");
    // Both folders hold a file of the same name, so the version inside shows which one was read.
    EXPECT_EQ(document->as_object().at("version"), "devserver-storage-production-1");
}

TEST_F(ConfigDownloadTest, FileNameThatIsNotPlainFailsBeforeAnyRequest) {
    GameConfigManager* manager = Create();
    // The first name would resolve back to the existing staging object, so it can fail only
    // because the name itself is refused.
    for (const char* name : {"../staging/devserver-config", "a/b", "", "x?y", ".."}) {
        SCOPED_TRACE(name);
        Check(*manager, name);
        EXPECT_TRUE(error);
        EXPECT_FALSE(document);
    }
    // Checked after all the names, so not even a HEAD went out for one of them.
    EXPECT_TRUE(StorageRequests(server).empty());
    EXPECT_FALSE(std::filesystem::exists(manager->CacheFile()));
}

TEST_F(ConfigDownloadTest, TheSessionFetchesTheGateNamedFileThroughTheManager) {
    std::optional<JsonNode> fetched;
    int failures = 0;
    const auto fetch = [&](const JsonNode& configS3) {
        CheckAndFetchConfig(
            configS3, [&](ConfigDocument config) { fetched = config.ToNode(); }, [&] { ++failures; });
    };
    // The failure is counted within the call, before the engine makes a step.
    fetch(JsonNode("devserver-config"));  // no manager in the scene yet
    EXPECT_EQ(failures, 1);

    Create();
    fetch(JsonNode(7));  // not a file name
    EXPECT_EQ(failures, 2);
    fetch(JsonNode("devserver-config"));
    // Also ends on a third failure, so an unexpected error shows at once in the next check and not
    // as a timeout.
    ASSERT_TRUE(StepUntil(engine, [&] { return fetched.has_value() || failures > 2; }));
    ASSERT_TRUE(fetched);
    EXPECT_EQ(fetched->as_object().at("version"), "devserver-storage-1");
    fetch(JsonNode("../devserver-config"));
    // This name is a string and a manager exists, so the refusal may need engine steps to arrive,
    // unlike the first two failures.
    ASSERT_TRUE(StepUntil(engine, [&] { return failures > 2; }));
    EXPECT_EQ(failures, 3);
}

}  // namespace
}  // namespace bluegray::integration

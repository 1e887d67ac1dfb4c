/*
 * Drives RemoteConfigManager frame by frame against a LocalRemoteConfig that reads its flags from
 * a JSON file. A test usually writes the file, creates the manager, steps some frames and then
 * looks at the fields, the fetch count, the CrashReporter records and the metrics. A file that
 * does not exist plays the unreachable service, so whether WriteFlags comes before or after Create
 * decides how the first fetch ends. Fetched values reach the fields only once frames have run. Two
 * plain tests at the end pin the built-in defaults and the value conversions without a manager.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <utility>

#include <unistd.h>

#include "foundation/engine/log_capture.hpp"
#include "model/config/remote_config_manager.hpp"
#include "platform/engine_fixture.hpp"
#include "platform/standins/crash_reporter.hpp"

namespace bluegray {
namespace {

// The hooks capture this fixture and the managers hold its services by reference, so the managers
// have to be gone before the fixture's members are. CrashReporter is shared by the whole process,
// which is why its records are cleared before a test rather than assumed empty.
class RemoteConfigTest : public testing::EngineTest {
  protected:
    void SetUp() override {
        CrashReporter::Instance().Clear();
        // The process id and the test name keep test processes that run side by side from reading
        // each other's flags.
        file = std::filesystem::temp_directory_path() /
               (std::string("bluegray-remote-") + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".json");
        // A file left by an earlier run with the same process id would turn the unreachable
        // service into a reachable one. Removing a file that is not there is no error.
        std::filesystem::remove(file);
        hooks.StartTrackEvent = [this](std::string_view name) {
            metrics.push_back("start " + std::string(name));
        };
        hooks.StopTrackEvent = [this](std::string_view name) {
            metrics.push_back("stop " + std::string(name));
        };
        // The hook reads the member at the time of the call, so a test signs a player in after
        // Create just by assigning userId.
        hooks.UserId = [this] { return userId; };
    }
    void TearDown() override {
        // The managers go before the services they hold.
        for (auto& object : created) {
            // Tests destroy some managers themselves; their weak references give null here and are
            // skipped.
            if (SceneObject* live = object.Get()) DestroyImmediate(live);
        }
        std::filesystem::remove(file);
    }

    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // next fetch reads it. Opening it also empties the file, so each call replaces the flags
    // instead of adding to them.
    void WriteFlags(const std::string& json) { std::ofstream(file) << json; }
    // Each call makes a new service and a new object. The member service points at the newest one,
    // so FetchCount and NotifyUpdate in a test concern the manager created last. Hooks are handed
    // over here, so a test sets Override before calling this.
    RemoteConfigManager* Create() {
        services.push_back(std::make_unique<LocalRemoteConfig>(file.string()));
        service = services.back().get();
        SceneObject* object = SceneObject::Create("Remote Config");
        created.emplace_back(object);
        return object->AddComponent<RemoteConfigManager>(*service, hooks);
    }
    // Compares the whole text of a record, so the line passed in has to be complete, including any
    // line break inside it.
    bool Logged(const std::string& line) const {
        auto records = CrashReporter::Instance().Records();
        return std::any_of(records.begin(), records.end(), [&](const auto& r) { return r.text == line; });
    }
    long Count(const std::vector<std::string>& lines, const std::string& line) const {
        return std::count(lines.begin(), lines.end(), line);
    }

    std::filesystem::path file;
    // Owned through pointers so that a service keeps its address when the vector grows, and kept
    // until the fixture ends so that it outlives a manager destroyed in the middle of a test.
    std::vector<std::unique_ptr<LocalRemoteConfig>> services;
    LocalRemoteConfig* service = nullptr;
    std::vector<Weak<SceneObject>> created;
    RemoteConfigManager::Hooks hooks;
    std::vector<std::string> metrics;
    // While it is unset no player is signed in, and the power user check holds back its verdict.
    std::string userId;
};

TEST_F(RemoteConfigTest, UnreachableServiceKeepsConstructorValuesAndRetriesEverySecond) {
    RemoteConfigManager* flags = Create();
    Steps(3, 0.1);
    EXPECT_FALSE(flags->IsRemoteConfigReady);
    // Every flag but the tracking one starts false; the registered defaults (true for the web shop,
    // the calendar, the achievements, ...) are not copied in before a fetch.
    const std::pair<const char*, bool> constructed[] = {
        {"IsPowerUser", flags->IsPowerUser},
        {"WebShopEnabled", flags->WebShopEnabled},
        {"CalendarEnabled", flags->CalendarEnabled},
        {"ResourceTroveEnabled", flags->ResourceTroveEnabled},
        {"AchievementsEnabled", flags->AchievementsEnabled},
        {"NewPlayerAvatarEnabled", flags->NewPlayerAvatarEnabled},
        {"BacktraceEnabled", flags->BacktraceEnabled},
        {"RedeemCoupon", flags->RedeemCoupon},
        {"OldOnPauseBehaviour", flags->OldOnPauseBehaviour},
        {"IsANRSupervisorEnabled", flags->IsANRSupervisorEnabled},
        {"VeldtrekEnabled", flags->VeldtrekEnabled},
        {"NewTavernEnabled", flags->NewTavernEnabled},
        {"IntroABTestVideoEnabled", flags->IntroABTestVideoEnabled},
        {"ForceSimulateVeldDeepLink", flags->ForceSimulateVeldDeepLink},
    };
    for (const auto& [name, value] : constructed) EXPECT_FALSE(value) << name;
    // These three equal the registered defaults as well (true, 30 and 10), so it is the false
    // flags above that show the defaults were not copied in.
    EXPECT_TRUE(flags->CanSendTrackingEvents);
    EXPECT_EQ(flags->AssetsCityLoadTimeout, 30.0f);
    EXPECT_EQ(flags->ParallelMapSubscribeRequests, 10.0f);
    EXPECT_FALSE(flags->CampaignId.has_value());
    EXPECT_EQ(service->FetchCount(), 1);
    EXPECT_TRUE(Logged("[REMOTE CONFIG] Fetch encountered an error."));
    EXPECT_TRUE(Logged("ApplyRemoteSettings was unsuccessful\nLastFetchStatus: Failure"));
    EXPECT_TRUE(Logged("[REMOTE CONFIG]  Last fetch failure reason Error"));
    EXPECT_TRUE(Logged("[REMOTE CONFIG] Fetch failed for unknown reason"));

    // Each failure is seen on the frame after its fetch; the retry follows one second later.
    Steps(9, 0.1);
    // Twelve frames, 1.2 seconds, have run by here, and 24 frames, 2.4 seconds, by the next check.
    // A round takes one frame to see the failure plus the second of waiting, about 1.1 seconds,
    // which leaves room for one retry and then two.
    EXPECT_EQ(service->FetchCount(), 2);
    Steps(12, 0.1);
    EXPECT_EQ(service->FetchCount(), 3);
    EXPECT_EQ(Count(metrics, "start FetchRemoteConfigData"), 3);  // every retry restarts the metric
    // The stop is recorded only when a fetch succeeds, so a failing service leaves the metric
    // open.
    EXPECT_EQ(Count(metrics, "stop FetchRemoteConfigData"), 0);
}

TEST_F(RemoteConfigTest, AnUnreachableServiceIsOneWarningInTheTerminalHoweverOftenItIsAsked) {
    // The capture starts before the manager exists so that the warnings of the first fetch are in
    // it.
    testing::LogCapture log;
    Create();
    Steps(60, 0.1);
    // Sixty frames are six seconds. At about 1.1 seconds a round that is some six fetches, and
    // five is asked for to leave slack at the edge.
    EXPECT_GE(service->FetchCount(), 5);
    // Comparing the whole list is what catches a repeat: the two lines have to appear once each,
    // although the service failed at least five times.
    EXPECT_EQ(log.Messages(spdlog::level::warn),
              (std::vector<std::string>{
                  "remote config: cannot read " + file.string(),
                  "remote config: the service cannot be reached (Failure); the built-in flags "
                  "hold, asked again every second"}));
}

TEST_F(RemoteConfigTest, SuccessfulFetchFillsTheFieldsOnce) {
    // Mixes the forms a value may arrive in: "true" and 1 for a flag, "4" and 45 for a number.
    // Where a key has a default, the file mostly gives a different value, so a field that still
    // shows its default was not filled from the fetch.
    WriteFlags(R"({"webShop": false, "resourceTrove": "true",
                   "assets_city_load_timeout": 45, "ParallelMapSubscribeRequests": "4",
                   "VeldtrekEnabled": true, "NewTavern": 1, "CampaignId": "spring",
                   "client_metrics_tracking_handler": false, "ANRSupervisorEnabled": false})");
    RemoteConfigManager* flags = Create();
    // The file is readable already, but no frame has run, so the manager cannot have taken in the
    // result yet.
    EXPECT_FALSE(flags->IsRemoteConfigReady);
    Steps(3, 0.1);
    EXPECT_TRUE(flags->IsRemoteConfigReady);
    EXPECT_FALSE(flags->WebShopEnabled);
    EXPECT_TRUE(flags->CalendarEnabled);  // not fetched: its registered default
    EXPECT_TRUE(flags->ResourceTroveEnabled);
    EXPECT_TRUE(flags->AchievementsEnabled);      // not fetched: its registered default
    EXPECT_TRUE(flags->NewPlayerAvatarEnabled);   // default
    EXPECT_TRUE(flags->IntroABTestVideoEnabled);  // default
    EXPECT_FALSE(flags->ForceSimulateVeldDeepLink);
    EXPECT_FALSE(flags->CanSendTrackingEvents);
    EXPECT_FALSE(flags->IsANRSupervisorEnabled);
    EXPECT_EQ(flags->AssetsCityLoadTimeout, 45.0f);
    EXPECT_EQ(flags->ParallelMapSubscribeRequests, 4.0f);
    EXPECT_TRUE(flags->VeldtrekEnabled);
    EXPECT_TRUE(flags->NewTavernEnabled);
    EXPECT_EQ(flags->CampaignId, "spring");
    EXPECT_TRUE(Logged("[REMOTE CONFIG] Fetch completed successfully!"));
    EXPECT_TRUE(Logged("[REMOTE CONFIG] Updating remote config values..."));
    EXPECT_TRUE(Logged("[REMOTE CONFIG] webShop = false"));
    EXPECT_TRUE(Logged("[REMOTE CONFIG] achievements = true"));
    EXPECT_FALSE(Logged("ApplyRemoteSettings was unsuccessful\nLastFetchStatus: Failure"));
    // One start and one stop in this order, with no second start, since there was no retry.
    EXPECT_EQ(metrics,
              (std::vector<std::string>{"start FetchRemoteConfigData", "stop FetchRemoteConfigData"}));
    // Three more seconds would be enough for two retries if success did not end them.
    Steps(30, 0.1);
    EXPECT_EQ(service->FetchCount(), 1);  // no retry after success
}

TEST_F(RemoteConfigTest, RetrySucceedsOnceTheServiceAnswers) {
    RemoteConfigManager* flags = Create();
    Steps(2, 0.1);
    EXPECT_FALSE(flags->IsRemoteConfigReady);
    // The file appears after the first fetch has failed, and no update is announced, so only the
    // retry can find it.
    WriteFlags(R"({"webShop": true})");
    Steps(10, 0.1);
    // Twelve frames have run, past the retry at about 1.1 seconds. The count goes up when the
    // fetch starts, which can be before its result shows in the fields.
    EXPECT_EQ(service->FetchCount(), 2);
    Steps(2, 0.1);  // the completion and the activation reach the main thread
    EXPECT_TRUE(flags->IsRemoteConfigReady);
    EXPECT_TRUE(flags->WebShopEnabled);
    Steps(20, 0.1);
    EXPECT_EQ(service->FetchCount(), 2);
}

TEST_F(RemoteConfigTest, PowerUserCheck) {
    // The user list may come as JSON text inside a string or as a nested object. The number 1234
    // matches the player "1234", while "12345" does not, so ids are compared whole and as text.
    // Text that is not JSON, a users entry that is not a list and a missing key all give a plain
    // false.
    const struct {
        const char* flags;
        const char* user;
        bool power;
    } cases[] = {
        {R"({"power_users": "{\"users\": [1234, \"5678\"]}"})", "1234", true},
        {R"({"power_users": "{\"users\": [1234, \"5678\"]}"})", "5678", true},
        {R"({"power_users": "{\"users\": [1234, \"5678\"]}"})", "12345", false},
        {R"({"power_users": {"users": ["abc"]}})", "ABC", false},  // exact, case-sensitive
        {R"({"power_users": "not json"})", "1234", false},
        {R"({"power_users": "{\"users\": 1234}"})", "1234", false},
        {R"({})", "1234", false},
    };
    for (const auto& c : cases) {
        // Consecutive cases often expect the same verdict, so a record left by the case before
        // would satisfy the check for this one.
        CrashReporter::Instance().Clear();
        WriteFlags(c.flags);
        userId = c.user;
        RemoteConfigManager* flags = Create();
        Steps(3, 0.1);
        EXPECT_EQ(flags->IsPowerUser, c.power) << c.flags << " " << c.user;
        std::string text = c.power ? "True" : "False";
        EXPECT_TRUE(Logged("[REMOTE CONFIG] Power User = " + text)) << c.flags;
        auto records = CrashReporter::Instance().Records();
        // The verdict is also set as a custom key on the crash reports, with the same "True" or
        // "False" as the log line.
        EXPECT_TRUE(std::any_of(records.begin(), records.end(), [&](const auto& r) {
            return r.kind == CrashReporter::Kind::CustomKey && r.text == "PowerUser" && r.value == text;
        }));
        // Without this the managers of earlier cases would go on running and logging beside the
        // next one.
        DestroyImmediate(&flags->Object());
    }
}

TEST_F(RemoteConfigTest, PowerUserCheckWaitsForTheSignedInPlayer) {
    WriteFlags(R"({"power_users": "{\"users\": [\"42\"]}"})");
    RemoteConfigManager* flags = Create();
    Steps(5, 0.1);
    EXPECT_FALSE(flags->IsPowerUser);
    // Not even a negative verdict is logged while the player is unknown; "not a power user" and
    // "not checked yet" are kept apart.
    EXPECT_FALSE(Logged("[REMOTE CONFIG] Power User = False"));
    userId = "42";
    // The list was fetched during the first five frames, so one frame after the sign-in is enough.
    Steps(1, 0.1);
    EXPECT_TRUE(flags->IsPowerUser);
}

TEST_F(RemoteConfigTest, PowerUserCheckWaitsBoundedAndOneAtATime) {
    WriteFlags(R"({"power_users": "{\"users\": [\"42\"]}"})");
    RemoteConfigManager* flags = Create();
    Steps(3, 0.1);
    // Live updates while no one is signed in start no second check.
    for (int i = 0; i < 3; ++i) {
        // If each update started a check of its own, four would be waiting by the end of the loop,
        // one from the fetch and three from the updates, and all four would log once the player is
        // known.
        service->NotifyUpdate();
        Steps(2, 0.1);
    }
    userId = "42";
    Steps(2, 0.1);
    EXPECT_TRUE(flags->IsPowerUser);
    auto records = CrashReporter::Instance().Records();
    // Counts by the start of the line, so a second check would show whichever verdict it gave.
    EXPECT_EQ(
        std::count_if(records.begin(), records.end(),
                      [](const auto& r) { return r.text.starts_with("[REMOTE CONFIG] Power User = "); }),
        1);

    // Without a player the check waits as long as it takes: a player signed in ten minutes later
    // is still recognised, with no update in between.
    userId.clear();
    // The first manager has already logged its verdict; it goes and the records are cleared so
    // that the last check sees only the new manager.
    DestroyImmediate(&flags->Object());
    CrashReporter::Instance().Clear();
    flags = Create();
    // 1200 frames of half a second are the ten minutes.
    Steps(1200, 0.5);
    EXPECT_FALSE(Logged("[REMOTE CONFIG] Power User = "));
    userId = "42";
    Steps(3, 0.5);
    EXPECT_TRUE(flags->IsPowerUser);
    EXPECT_TRUE(Logged("[REMOTE CONFIG] Power User = True"));
}

TEST_F(RemoteConfigTest, PowerUserIsNeverCleared) {
    WriteFlags(R"({"power_users": "{\"users\": [\"42\"]}"})");
    userId = "42";
    RemoteConfigManager* flags = Create();
    Steps(3, 0.1);
    ASSERT_TRUE(flags->IsPowerUser);
    // The player is taken off the list and the same manager is told of the update, yet the flag
    // stays set.
    WriteFlags(R"({"power_users": "{\"users\": []}"})");
    service->NotifyUpdate();
    Steps(3, 0.1);
    EXPECT_TRUE(flags->IsPowerUser);
}

TEST_F(RemoteConfigTest, LiveUpdateRefreshesFieldsWithoutMarkingReady) {
    RemoteConfigManager* flags = Create();
    Steps(2, 0.1);
    WriteFlags(R"({"webShop": true, "redeem_coupon": true})");
    service->NotifyUpdate();
    Steps(2, 0.1);  // still before the retry
    // Still one fetch, so the values below came in through the live update and not through a
    // retry.
    EXPECT_EQ(service->FetchCount(), 1);
    EXPECT_TRUE(flags->WebShopEnabled);
    EXPECT_TRUE(flags->RedeemCoupon);
    EXPECT_FALSE(flags->IsRemoteConfigReady);

    WriteFlags(R"({"webShop": false})");
    // The file now says false. Had the update been applied despite its error, WebShopEnabled would
    // have changed. Six frames, 0.6 seconds, have run after the next step, so the retry cannot
    // have read the file either.
    service->NotifyUpdate(RemoteConfigError::ConfigUpdateStreamError);
    Steps(2, 0.1);
    EXPECT_TRUE(flags->WebShopEnabled);  // an update with an error is only logged
}

TEST_F(RemoteConfigTest, ReleaseReadsBacktraceDebugOverrideKeepsIt) {
    // The second half of the test gives the opposite of these values through the override (true
    // for the false flags, 7 for 3), so each field shows which source it was filled from.
    WriteFlags(R"({"backtraceEnabled": true, "webShop": false, "redeem_coupon": false,
                   "ParallelMapSubscribeRequests": 3, "VeldtrekEnabled": false})");
    RemoteConfigManager* release = Create();
    Steps(3, 0.1);
    EXPECT_TRUE(release->BacktraceEnabled);
    EXPECT_EQ(release->ParallelMapSubscribeRequests, 3.0f);
    DestroyImmediate(&release->Object());

    // Set after the first manager is destroyed and before the next one is created, so only the
    // second runs with an override. The file is unchanged between the two.
    hooks.Override = [] {
        return std::optional<RemoteConfigManager::ConsoleOverride>(
            RemoteConfigManager::ConsoleOverride{true, true, true, 7.0f});
    };
    RemoteConfigManager* debug = Create();
    Steps(3, 0.1);
    EXPECT_FALSE(debug->BacktraceEnabled);  // left as it was
    EXPECT_TRUE(debug->WebShopEnabled);
    EXPECT_TRUE(debug->RedeemCoupon);
    EXPECT_TRUE(debug->VeldtrekEnabled);
    EXPECT_EQ(debug->ParallelMapSubscribeRequests, 7.0f);
}

TEST_F(RemoteConfigTest, DestroyedManagerIgnoresLateCompletionsAndUpdates) {
    WriteFlags(R"({"webShop": true})");
    RemoteConfigManager* flags = Create();
    DestroyImmediate(&flags->Object());  // the fetch's completion is still queued
    Steps(3, 0.1);
    // The service lives on in the fixture and still announces updates, so the destroyed manager
    // must no longer be reached through it.
    service->NotifyUpdate();
    Steps(3, 0.1);
    // There is no result to compare; the test passes if the queued completion and the update run
    // without touching the destroyed manager.
    SUCCEED();
}

TEST(RemoteConfigDefaults, EveryBuiltInDefault) {
    using V = RemoteConfigValue;
    // The lists are compared as a whole, so the order counts as well, and a new default belongs at
    // the same place here. The checks above on keys that were not fetched, such as eventCalendar
    // and achievements, rest on these values.
    const std::vector<std::pair<std::string, V>> expected = {
        {"power_user", false},
        {"staging_new_alliance", true},
        {"webShop", true},
        {"eventCalendar", true},
        {"resourceTrove", false},
        {"achievements", true},
        {"newPlayerAvatarFrames", true},
        {"new_alliance_research", false},
        {"new_city_view", false},
        {"newMissions", true},
        {"newSendResources", true},
        {"newAlliance", true},
        {"newModals", true},
        {"newFbConnect", true},
        {"newGPlayConnect", true},
        {"newEventRewards", true},
        {"newMail", true},
        {"canUpgradeTroops", false},
        {"client_metrics_tracking_handler", true},
        {"backtraceEnabled", false},
        {"redeem_coupon", false},
        {"assets_city_load_timeout", std::int64_t{30}},
        {"oldOnPauseBehaviour", false},
        {"ANRSupervisorEnabled", true},
        {"ParallelMapSubscribeRequests", std::int64_t{10}},
        {"CampaignId", std::string()},
        {"IntroABTestVideoEnabled", true},
        {"ForceSimulateVeldDeepLink", false},
        {"UseNewStorePacksParsing", false},
    };
    EXPECT_EQ(RemoteConfigManager::Defaults(), expected);
}

TEST(LocalRemoteConfig, ValueConversions) {
    auto file = std::filesystem::temp_directory_path() /
                ("bluegray-remote-values-" + std::to_string(::getpid()) + ".json");
    // Covers one conversion per key: "YES" and "0" read as flags, 12.9 cut to 12, the number 5 as
    // text, and an object written back as compact JSON.
    std::ofstream(file) << R"({"a": "YES", "b": "0", "n": 12.9, "s": 5, "o": {"x": [1]}})";
    LocalRemoteConfig config(file.string());
    // The default for "a" is the opposite of the file's value, so the reads below show at which
    // moment the fetched value takes over.
    config.SetDefaultsAsync({{"d", true}, {"a", false}}, nullptr);
    EXPECT_FALSE(config.GetBoolean("a"));  // nothing active yet: the default
    EXPECT_TRUE(config.GetBoolean("d"));
    FetchTaskState state{};
    config.FetchAsync(std::chrono::seconds(0), [&](FetchTaskState s) { state = s; });
    // No frame is stepped here: this service calls the completion before FetchAsync returns.
    EXPECT_EQ(state, FetchTaskState::Completed);
    EXPECT_FALSE(config.GetBoolean("a"));  // fetched, not yet active
    config.ActivateAsync(nullptr);
    EXPECT_TRUE(config.GetBoolean("a"));
    EXPECT_FALSE(config.GetBoolean("b"));
    EXPECT_EQ(config.GetLong("n"), 12);
    EXPECT_EQ(config.GetString("s"), "5");
    EXPECT_EQ(config.GetString("o"), R"({"x":[1]})");
    // A key with neither a fetched value nor a default reads as an empty value of the type asked
    // for.
    EXPECT_EQ(config.GetString("missing"), "");
    EXPECT_EQ(config.GetLong("missing"), 0);
    EXPECT_EQ(config.Info().LastFetchStatus, FetchStatus::Success);
    std::filesystem::remove(file);

    LocalRemoteConfig none("");
    none.FetchAsync(std::chrono::seconds(0), [&](FetchTaskState s) { state = s; });
    // The variable still held Completed from the fetch above, so this also shows that a failed
    // fetch calls its completion.
    EXPECT_EQ(state, FetchTaskState::Faulted);
    EXPECT_EQ(none.Info().LastFetchStatus, FetchStatus::Failure);
    EXPECT_EQ(none.Info().LastFetchFailureReason, FetchFailureReason::Error);
}

}  // namespace
}  // namespace bluegray

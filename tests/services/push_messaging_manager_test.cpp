// Push messaging: the token (kept in the secure preferences, the saved one answering until the
// service gives one), the opened notification's data as a JSON object text, the permission's
// metrics, and a device without the service.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/config/debug_variables.hpp"
#include "platform/standins/developer_console.hpp"
#include "platform/standins/device_info.hpp"
#include "services/push/push_messaging_manager.hpp"
#include "services_fixture.hpp"

namespace bluegray::services {
namespace {

using testing::ServicesTest;

class PushMessagingManagerTest : public ServicesTest {
  protected:
    // Joins each metric into "name key=value", so whole lists can be compared in order.
    PushMessagingManager::StartMetric Metric() {
        return [this](const std::string& name, const std::string& key, const std::string& value) {
            metrics.push_back(name + " " + key + "=" + value);
        };
    }
    std::vector<std::string> metrics;
};

TEST_F(PushMessagingManagerTest, ANewTokenIsKeptSecurelyAndAnsweredAfterARestart) {
    {
        // The block is one run of the app; the manager built after it stands for the next start,
        // with the preferences still in place.
        PushMessagingManager manager(Metric());
        manager.Awake();
        manager.Start();
        Steps(2);
        EXPECT_FALSE(manager.Available()) << "a device without the service";
        EXPECT_EQ(manager.Token(), "");
        PushMessaging::Instance().DeliverToken("device-token-1");
        EXPECT_TRUE(manager.FirebaseFinished());
        EXPECT_EQ(manager.Token(), "device-token-1");
    }
    // Read from the stores directly, as the manager that saved the token is gone by now.
    EXPECT_EQ(SecurePreferences::Instance().GetString(PushMessagingManager::TokenKey), "device-token-1");
    EXPECT_FALSE(Settings::Instance().HasKey(PushMessagingManager::TokenKey))
        << "never in the plain settings";
    // The token must not turn up as a value in the crash reporter, so each record is searched.
    for (const auto& record : CrashReporter::Instance().Records())
        EXPECT_EQ(record.value.find("device-token-1"), std::string::npos) << record.text;

    PushMessagingManager restarted(Metric());
    // No token has been delivered to this manager, so it is not finished, yet it already answers
    // with the saved one. Callers must not take a token as a sign that the service replied.
    EXPECT_FALSE(restarted.FirebaseFinished());
    EXPECT_EQ(restarted.Token(), "device-token-1");
}

TEST_F(PushMessagingManagerTest, AnAvailableServiceFetchesAFreshTokenForANewLogin) {
    // Status and token are in place before the manager awakes, so its first look at the service
    // finds both.
    PushMessaging::Instance().SetDependencyStatus(PushMessaging::DependencyStatus::Available);
    PushMessaging::Instance().SetToken("fresh-token");
    PushMessagingManager manager(Metric());
    manager.DoAwake(true);
    Steps(2);
    EXPECT_TRUE(manager.Available());
    EXPECT_TRUE(AnalyticsService::Instance().CollectionEnabled());
    // 1800 seconds are half an hour.
    EXPECT_EQ(AnalyticsService::Instance().SessionTimeoutSeconds(), 1800);
    EXPECT_EQ(manager.Token(), "fresh-token");
}

TEST_F(PushMessagingManagerTest, OnlyAnOpenedNotificationIsKeptUntilTheLoginClearsIt) {
    PushMessagingManager manager(Metric());
    manager.Start();
    struct Case {
        PushMessaging::Message message;
        const char* kept;
    };
    // The leading flag tells whether the message was opened; data of an unopened one is dropped. A
    // key without a value is kept with an empty text. An opened message without data gives "{}",
    // which differs from the empty text meaning none was kept.
    const Case cases[] = {
        {{false, {{"screen", "mail"}}}, ""},
        {{true, {{"screen", "mail"}, {"id", std::nullopt}}}, R"({"screen":"mail","id":""})"},
        {{true, {}}, "{}"},
    };
    for (const Case& c : cases) {
        // Without this a row could pass on the message kept by the row before it.
        manager.ResetPushMessageData();
        PushMessaging::Instance().DeliverMessage(c.message);
        EXPECT_EQ(manager.PushMessage(), c.kept);
    }
    manager.ResetPushMessageData();
    EXPECT_EQ(manager.PushMessage(), "");
}

TEST_F(PushMessagingManagerTest, ThePermissionIsAskedForUnlessGrantedAndItsStatusReported) {
    struct Case {
        PushMessaging::PermissionStatus before;
        PushMessaging::PermissionStatus answer;
        std::vector<std::string> metrics;
    };
    using S = PushMessaging::PermissionStatus;
    // Where permission was not requested yet, two metrics follow in order: the request, then the
    // answer, here Denied. Where it is already granted there is no request, just the status.
    const Case cases[] = {
        {S::NotRequested,
         S::Denied,
         {"loadingScreen NotificationPermission=requestUserPermission",
          "loadingScreen NotificationPermission=Denied"}},
        {S::Allowed, S::Allowed, {"loadingScreen NotificationPermission=Allowed"}},
    };
    for (const Case& c : cases) {
        metrics.clear();
        PushMessaging::Instance().Reset();
        PushMessaging::Instance().SetPermission(c.before);
        PushMessaging::Instance().SetPermissionAnswer(c.answer);
        PushMessagingManager manager(Metric());
        manager.Start();
        Steps(2);
        EXPECT_EQ(metrics, c.metrics);
    }
}

TEST_F(PushMessagingManagerTest, ADebugBuildSetsTheServicesLogLevelFromTheConsole) {
    struct Case {
        bool debug;
        const char* verbose;
        PushMessaging::LogLevel level;
    };
    using L = PushMessaging::LogLevel;
    // The first row shows that a release build leaves the level unset even with the console on
    // "true". In a debug build the console chooses between Debug and Verbose.
    const Case cases[] = {{false, "true", L::Unset}, {true, "false", L::Debug}, {true, "true", L::Verbose}};
    for (const Case& c : cases) {
        PushMessaging::Instance().Reset();
        DeviceInfo::Instance().SetDebugBuild(c.debug);
        DebugVariables::Define();
        // Set before Start, which applies the level at once: the check below runs without a step.
        DeveloperConsole::Instance().Set(DebugVariables::VerboseLogs, c.verbose);
        PushMessagingManager manager(Metric());
        manager.Start();
        EXPECT_EQ(PushMessaging::Instance().GetLogLevel(), c.level) << c.debug << " " << c.verbose;
    }
    // Build kind and console are shared with other tests, so both go back to their defaults.
    DeviceInfo::Instance().SetDebugBuild(false);
    DeveloperConsole::Instance().Reset();
}

}  // namespace
}  // namespace bluegray::services

// What the services' tests share: a fresh data folder and settings store with the device key of the
// secure preferences, an engine stepped by hand, the outside-service stand-ins emptied, and the
// metrics each manager raised, by path.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "model/state/game.hpp"
#include "platform/json/json.hpp"
#include "platform/loop/engine.hpp"
#include "platform/standins/analytics_service.hpp"
#include "platform/standins/app_links.hpp"
#include "platform/standins/attribution_service.hpp"
#include "platform/standins/crash_reporter.hpp"
#include "platform/standins/push_messaging.hpp"
#include "platform/store/secure_preferences.hpp"
#include "platform/store/settings.hpp"
#include "platform/store_temp_dir.hpp"

namespace bluegray::testing {

class ServicesTest : public ::testing::Test {
  protected:
    ServicesTest() {
        SetDataFolder(dir.path());
        Settings::ResetInstance();
        SecurePreferences::Configure(std::vector<std::uint8_t>(32, 7));
        ResetStandIns();
        Game::Instance().ResetGameData();
    }
    ~ServicesTest() override {
        ResetStandIns();
        Game::Instance().ResetGameData();
        Settings::ResetInstance();
        SetDataFolder({});
    }
    static void ResetStandIns() {
        AnalyticsService::Instance().Clear();
        AppLinks::Instance().Reset();
        InstallReferrer::Instance().Reset();
        AttributionService::Instance().Reset();
        PushMessaging::Instance().Reset();
        CrashReporter::Instance().Clear();
    }
    void Steps(int frames, double dt = 0.1) {
        for (int i = 0; i < frames; ++i) engine.Step(dt);
    }
    // A metric path that keeps what it is handed, as "name body".
    auto Recorder(std::vector<std::string>& into) {
        return [&into](const std::string& name, const JsonObject& body) {
            into.push_back(name + " " + boost::json::serialize(body));
        };
    }

    TempDir dir;
    Engine engine;
};

}  // namespace bluegray::testing

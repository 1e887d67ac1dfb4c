// The start scene on a fresh engine: the session manager (no connection), the start scene's objects
// as the program builds them, remote flags from a file the test writes, scenes "Main", "Veldtrek"
// and "Intro Video" that only mark their load, and recording services. The test steps frames and
// the test clock by hand.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/net/pomelo_manager.hpp"
#include "core/ports/services_port.hpp"
#include "core/start/start_scene.hpp"
#include "core/start/start_scene_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "model/config/remote_config_manager.hpp"
#include "model/ports/play_games_port.hpp"
#include "model/state/game.hpp"
#include "platform/assets/assets.hpp"
#include "platform/localization/localization.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/standins/crash_reporter.hpp"
#include "platform/standins/native_popup.hpp"
#include "platform/standins/url_opener.hpp"
#include "platform/store/secure_preferences.hpp"
#include "platform/store/settings.hpp"
#include "platform/store_temp_dir.hpp"
#include "platform/widgetkit/key_input.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/player_input.hpp"
#include "support/scoped_port.hpp"
#include "ui/ports/analytics_port.hpp"
#include "ui/ports/application_port.hpp"

namespace bluegray::testing {

// What the start scene asks of the services, the analytics and the application, in call order.
struct StartServices : ServicesPort, AnalyticsPort, PlayGamesPort, ApplicationPort {
    std::vector<std::string> calls;
    std::vector<std::pair<std::string, MetricParameters>> events;
    float score = 3;
    bool deepLink = false;
    bool deferredDeepLink = false;
    bool quit = false;

    void CheckReferrerInformation() override { calls.push_back("referrer"); }
    float DeviceScore() const override { return score; }
    bool IsVeldtrekDeepLinkEnabled() const override { return deepLink; }
    Task<bool> WaitForDeferredDeepLink() override { co_return deferredDeepLink; }
    void SetMetricsUserId(const std::string& id) override { calls.push_back("metrics user " + id); }
    void LogEvent(const std::string& name, const MetricParameters& parameters) override {
        events.emplace_back(name, parameters);
    }
    void StartTrackEvent(const std::string& name) override { calls.push_back("start " + name); }
    void StopTrackEvent(const std::string& name) override { calls.push_back("stop " + name); }
    void ActivateWithSilentSignIn() override { calls.push_back("play games sign-in"); }
    void Quit() override { quit = true; }

    // The "loadingScreen" states sent, in order.
    std::vector<std::string> LoadingStates() const {
        std::vector<std::string> states;
        for (const auto& [name, parameters] : events) {
            if (name != "loadingScreen") continue;
            for (const auto& [key, value] : parameters)
                states.push_back(key == "state" ? value : key + "=" + value);
        }
        return states;
    }
};

class StartSceneTest : public ::testing::Test {
  protected:
    StartSceneTest() {
        SetDataFolder(dir.path());
        Settings::ResetInstance();
        SecurePreferences::Configure(std::vector<std::uint8_t>(32, 7));
        CrashReporter::Instance().Clear();
        NativePopups::Instance().Clear();
        UrlOpener::Instance().Clear();
        KeyInput::Reset();
        Addressables::Instance().Clear();
        Game::Instance().ChooseSideABTestType = 1;
        Localization& terms = Localization::Instance();
        terms.Clear();
        for (const auto& [key, text] : std::vector<std::pair<std::string, std::string>>{
                 {"LoadingGame", "Loading"},
                 {"UpdateAvailableTitle", "Update"},
                 {"UpdateAvailableDescription", "A new version is out"},
                 {"UpdateAvailableOk", "Go"},
                 {"InvalidLoginCredentials", "Wrong e-mail or password"},
             }) {
            terms.SetTerm(key, "English", text);
        }
    }
    ~StartSceneTest() override {
        // The objects go before the services they hold.
        for (auto it = made.rbegin(); it != made.rend(); ++it) {
            if (SceneObject* object = it->Get()) DestroyImmediate(object);
        }
        Addressables::Instance().Clear();
        Localization::Instance().Clear();
        Settings::ResetInstance();
        SetDataFolder({});
    }

    // Remote flags the service answers; with none it cannot be reached.
    void Flags(const std::string& json) {
        flagsFile = dir / "flags.json";
        std::ofstream(flagsFile) << json;
    }
    // The session manager, then the start scene.
    StartSceneManager* Build() {
        for (const std::string& scene : scenes) {
            if (engine.Scenes().IsRegistered(scene)) continue;
            engine.Scenes().RegisterScene(
                scene, [this, scene](Scene&) { loaded.push_back(scene); }, loadFrames);
        }
        SceneObject* sessionObject = SceneObject::Create("PomeloManager");
        made.emplace_back(sessionObject);
        session = sessionObject->AddComponent<PomeloManager>();
        remoteService = std::make_unique<LocalRemoteConfig>(flagsFile.string());
        StartSceneSetup setup;
        setup.remoteConfig = remoteService.get();
        setup.startClockOffsetQuery = [this] { services.calls.push_back("clock offset"); };
        const StartSceneObjects built = BuildStartScene(setup);
        made.emplace_back(&built.manager->Object());
        manager = built.manager;
        remote = built.remoteConfig;
        return manager;
    }
    void Steps(int frames, double dt = 0.1) {
        for (int i = 0; i < frames; ++i) engine.Step(dt);
    }
    // The login reply as the session publishes it, with the player id the session then knows.
    void LoginReply(const std::string& json, const std::string& userId = "1001") {
        session->UserId = userId;
        session->UserData.SetValueAndForceNotify(boost::json::parse(json));
    }
    template <typename T>
    T* Find(const std::string& path) {
        SceneObject* object = PlayerInput::Find("Start Scene/" + path);
        return object != nullptr ? object->GetComponent<T>() : nullptr;
    }
    SceneObject* Object(const std::string& path) { return PlayerInput::Find("Start Scene/" + path); }
    std::string TextAt(const std::string& path) {
        Text* text = Find<Text>(path);
        return text != nullptr ? text->text : std::string("<no text at " + path + ">");
    }
    bool Exception(const std::string& text) const {
        for (const auto& e : CrashReporter::Instance().Exceptions()) {
            if (e == text) return true;
        }
        return false;
    }
    // A line of the crash reporter's log (not an exception).
    bool CrashLogged(const std::string& text) const {
        for (const auto& record : CrashReporter::Instance().Records()) {
            if (record.kind == CrashReporter::Kind::Log && record.text == text) return true;
        }
        return false;
    }

    TempDir dir;
    int loadFrames = 1;
    std::vector<std::string> scenes{"Main", "Veldtrek", "Intro Video"};
    Engine engine;
    StartServices services;
    // The stand-ins answer these ports for the test, over a module's own answers.
    ScopedPort<ServicesPort> servicesPort{services};
    ScopedPort<AnalyticsPort> analyticsPort{services};
    ScopedPort<PlayGamesPort> playGamesPort{services};
    ScopedPort<ApplicationPort> applicationPort{services};
    std::filesystem::path flagsFile;
    std::unique_ptr<LocalRemoteConfig> remoteService;
    std::vector<Weak<SceneObject>> made;
    std::vector<std::string> loaded;
    PomeloManager* session = nullptr;
    StartSceneManager* manager = nullptr;
    RemoteConfigManager* remote = nullptr;
};

}  // namespace bluegray::testing

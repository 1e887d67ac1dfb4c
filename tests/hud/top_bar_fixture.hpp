// The HUD as the main scene builds it (the interface with its toasts, screens and widget windows,
// the HUD module installed so that the container gets its header, resources bar, gold button,
// bottom menu and help-all button), a protocol client on a fake server whose replies the test
// writes, and a test clock that moves with the frames (0.1 s each).
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/game/controller_lifecycle.hpp"
#include "core/game/domain_module.hpp"
#include "core/game/push_registry.hpp"
#include "core/net/request_manager.hpp"
#include "core/session_fakes.hpp"
#include "hud/hud_module.hpp"
#include "model/state/game.hpp"
#include "platform/clock/clock.hpp"
#include "platform/localization/localization.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/store/settings.hpp"
#include "platform/widgets/tween.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/core/main_interface.hpp"
#include "ui/screens/screen_builders.hpp"
#include "ui/toast_texts.hpp"
#include "ui/widget_layer/ui_modal.hpp"
#include "ui/widget_layer/ui_window.hpp"
#include "ui/widgets/ui_notification.hpp"

namespace bluegray::testing {

inline Clock::TimePoint TestNoon() {
    return Clock::TimePoint(std::chrono::sys_days{std::chrono::year{2026} / 12 / 28}.time_since_epoch() +
                            std::chrono::hours(12));
}

class TopBarTest : public ::testing::Test {
  protected:
    TopBarTest() : clock_(TestNoon()), context_("hud", pushes_, lifecycle_) {
        std::string pattern = (std::filesystem::temp_directory_path() / "bluegray-hud-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
        folder_ = pattern;
        SetDataFolder(folder_);
        Settings::ResetInstance();
        UIWindow::ResetState();
        UIModal::ResetState();
        Localization::Instance().Clear();
        Game::Instance().ResetGameData();
        module_.Install(context_);
        ui = MainInterface::Build();
        Connect();
        RequestManager::Instance().SetClientSource([this] { return client; });
        Steps(1);
    }
    ~TopBarTest() override {
        RequestManager::Instance().SetClientSource({});
        client.reset();
        context_.Uninstall();
        Game& game = Game::Instance();
        game.ResetGameData();
        game.m_User = nullptr;
        game.GameLoaded = false;
        game.FBGoldCollectedCount = 0;
        game.hasGoldMineBuilding = false;
        game.m_InAppPurchaseStoreItems.clear();
        game.TimersWithHelpAvailableRx.SetValue({});
        game._AllianceHelpRequests = {};
        game._helpRequests.SetValue(0);
        UIWindow::ResetState();
        UIModal::ResetState();
        ScreenBuilders::Instance().Clear();
        InterfaceBlocking::Instance().Reset();
        TweenRunner::Instance().Clear();
        Localization::Instance().Clear();
        Settings::ResetInstance();
        SetDataFolder({});
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    void Steps(int frames, double dt = 0.1) {
        for (int i = 0; i < frames; ++i) {
            clock_.Advance(SecondsF(dt));
            engine.Step(dt);
        }
    }
    std::vector<FakeServer::Request> Sent(const std::string& route) {
        return FakeServer::RequestsOn(server.Last(), route);
    }
    // Answers the last request on `route`, then lets the reply reach the routine.
    void Answer(const std::string& route, const std::string& reply) {
        FakeServer::Answer(server.Last(), route, reply);
        Steps(2);
    }
    // The connection ends: requests still waiting end with code 0. Then a new one is made.
    void LoseConnection() {
        client->Dispose();
        Steps(2);
        Connect();
    }
    void Connect() {
        client = server.Factory()("server", 1, [](bool) {});
        client->Connect([](const JsonNode&) {});
        server.Handshake(server.Last());
    }
    std::vector<std::string> Toasts() const { return bluegray::testing::QueuedToastTexts(); }

    std::filesystem::path folder_;
    Engine engine;
    ScopedTestClock clock_;
    PushRegistry pushes_;
    ControllerLifecycle lifecycle_;
    DomainContext context_;
    HudModule module_;
    MainInterface* ui = nullptr;
    FakeServer server;
    std::shared_ptr<PomeloClient> client;
};

}  // namespace bluegray::testing

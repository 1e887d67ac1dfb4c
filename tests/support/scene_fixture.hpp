// The main scene the domains' tests play in, with every reset in one place: a fresh engine, the
// game model and the controller's static tile state emptied, a settings store in a folder of its
// own, the interface's window, modal, builder, blocking and tween state cleared before and after,
// the domain modules a test names installed as the composition root installs them (before the
// interface is built, each on its own context, uninstalled last first), and on request the
// controller's port answered by a routine host and a protocol client on a fake server whose replies
// the test writes.
// A domain's fixture derives from it and adds only its neighbours' fakes and its own data.
//
//     class CityTest : public testing::SceneTest {
//       protected:
//         CityTest() { BuildScene(); ProvideController(); Connect(); Steps(1); }
//         CityNeighbours neighbours;   // the fakes of the domains around the city
//     };
//
// Main thread only.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "city/ports/city_screens.hpp"
#include "city/ports/military_screens.hpp"
#include "core/accounts/ui_modal_apple_sign_in.hpp"
#include "core/accounts/ui_modal_connect.hpp"
#include "core/game/controller_lifecycle.hpp"
#include "core/game/domain_module.hpp"
#include "core/game/game_manager.hpp"
#include "core/game/push_registry.hpp"
#include "core/net/request_manager.hpp"
#include "core/session_fakes.hpp"
#include "map/popups/ui_modal_super_kingdom_error.hpp"
#include "model/state/game.hpp"
#include "platform/clock/clock.hpp"
#include "platform/localization/localization.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/store/settings.hpp"
#include "platform/store_temp_dir.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/tween.hpp"
#include "support/scoped_port.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/core/main_interface.hpp"
#include "ui/ports/game_controller_port.hpp"
#include "ui/ports/items_screens.hpp"
#include "ui/ports/store_screens.hpp"
#include "ui/screens/placeholder_screen.hpp"
#include "ui/screens/screen_builders.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/toast_texts.hpp"
#include "ui/widget_layer/ui_modal.hpp"
#include "ui/widget_layer/ui_window.hpp"
#include "ui/widgets/ui_notification.hpp"

namespace bluegray::testing {

struct RoutineHostComponent : Component {};

// The main-scene controller as the interface asks it: it exists and hosts the routines.
struct FakeController : GameControllerPort {
    Component* host = nullptr;
    std::vector<std::string> metrics;
    bool Exists() const override { return true; }
    Component* RoutineHost() override { return host; }
};

class SceneTest : public ::testing::Test {
  protected:
    SceneTest() {
        SetDataFolder(folder_.path());
        // The builders a fixture registered before this one (its neighbours' stand-ins) stay.
        ResetAll(/*builders=*/false);
    }
    ~SceneTest() override {
        RequestManager::Instance().SetClientSource({});
        client.reset();
        while (!contexts_.empty()) contexts_.pop_back();
        modules_.clear();
        controllerPort_.reset();
        ResetAll(/*builders=*/true);
        GameManager::buildingTiles.clear();
        SetDataFolder({});
    }

    // Installs the module on a context of its own, as the composition root does.
    void Install(std::unique_ptr<DomainModule> module) {
        auto context = std::make_unique<DomainContext>(std::string(module->Name()), pushes, lifecycle);
        module->Install(*context);
        contexts_.push_back(std::move(context));
        modules_.push_back(std::move(module));
    }
    template <typename M>
    M& Install() {
        auto module = std::make_unique<M>();
        M& installed = *module;
        Install(std::move(module));
        return installed;
    }
    // The modules, then the main scene's interface (its placed screens include the modules'). The
    // screens of the built domains that no installed module builds get placeholders, as the domains
    // still to come do, so that a window opening a neighbour's screen by name finds one.
    template <typename... M>
    void BuildScene() {
        (Install<M>(), ...);
        StandInForUninstalledScreens();
        ui = MainInterface::Build();
    }
    // A protocol client after its handshake with the fake server, as the requests' connection.
    void Connect() {
        client = server.Factory()("server", 1, [](bool) {});
        client->Connect([](const JsonNode&) {});
        server.Handshake(server.Last());
        RequestManager::Instance().SetClientSource([this] { return client; });
    }
    // The stand-in of the main-scene controller answers the controller's port: it exists and hosts
    // the routines.
    void ProvideController() {
        if (controller.host == nullptr)
            controller.host = SceneObject::Create("Routine Host")->AddComponent<RoutineHostComponent>();
        controllerPort_.emplace(controller);
    }
    // The game's own controller instead of the stand-in: it answers the controller's port while it
    // lives (a port has one provider).
    GameManager* MakeController() {
        controllerPort_.reset();
        return SceneObject::Create("_Game Manager")->AddComponent<GameManager>();
    }

    // Frames of `dt` seconds; with `clockFollowsFrames` the test clock moves with them.
    void Steps(int frames, double dt = 0.1) {
        for (int i = 0; i < frames; ++i) {
            if (clockFollowsFrames != nullptr) clockFollowsFrames->Advance(SecondsF(dt));
            engine.Step(dt);
        }
    }
    // The requests sent so far on `route`.
    std::vector<FakeServer::Request> Sent(const std::string& route) const {
        return FakeServer::RequestsOn(const_cast<FakeServer&>(server).Last(), route);
    }
    // Answers the last request on `route`, then lets the reply reach the routine.
    void Answer(const std::string& route, const std::string& reply) {
        FakeServer::Answer(server.Last(), route, reply);
        Steps(2);
    }
    // The titles and texts of the toasts waiting or shown.
    std::vector<std::string> Toasts() const { return QueuedToastTexts(); }
    static ScreenManager* Screens() { return ScreenManager::Find(); }
    // The folder of the settings store and the other local files.
    const std::filesystem::path& DataFolder() const { return folder_.path(); }
    // The screen on top once three frames have run, when it is an `S`.
    template <typename S>
    S* Current() {
        Steps(3);
        ScreenManager* screens = Screens();
        return screens != nullptr ? dynamic_cast<S*>(screens->Current.Get()) : nullptr;
    }
    // The screen on top, by name; empty for none.
    static std::string CurrentScreen() {
        ScreenManager* screens = Screens();
        BaseScreen* current = screens != nullptr ? screens->Current.Get() : nullptr;
        return current != nullptr ? current->Object().Name() : std::string();
    }

    FakeServer server;
    Engine engine;
    PushRegistry pushes;
    ControllerLifecycle lifecycle;
    FakeController controller;
    MainInterface* ui = nullptr;
    std::shared_ptr<PomeloClient> client;
    // Set by a fixture whose clock moves with the frames.
    ScopedTestClock* clockFollowsFrames = nullptr;

  private:
    static void StandInForUninstalledScreens() {
        ScreenBuilders& builders = ScreenBuilders::Instance();
        const auto standIn = [&builders](const char* name, ScreenPlacement placement) {
            if (builders.Has(name)) return;
            // A placeholder, which the screen's own module replaces when a test installs it later.
            builders.RegisterPlaceholder(
                name, [name](SceneObject& parent) { return PlaceholderScreen::Build(name, parent); },
                placement);
        };
        for (const char* name :
             {city_screens::BuildingDetails, city_screens::UpgradeRequirements, city_screens::BuildMenu,
              city_screens::Stats, items_screens::SpecificInventory, items_screens::SpeedUps,
              items_screens::GetUseItemNeeded, items_screens::ItemReceived, items_screens::PlayerBuffs,
              military_screens::TroopStats, UIModalFacebookConnect::kScreenName,
              UIModalGooglePlayConnect::kScreenName, UIModalAppleSignIn::kScreenName,
              UIModalSuperKingdomError::kScreenName}) {
            standIn(name, ScreenPlacement::MainScene);
        }
        for (const char* name :
             {items_screens::Inventory, items_screens::Resources, items_screens::BlackMarket,
              items_screens::Boosters, military_screens::UpgradeTroops, store_screens::Store}) {
            standIn(name, ScreenPlacement::LoadedOnDemand);
        }
    }
    // Everything a test may leave behind in the game's singletons.
    static void ResetAll(bool builders) {
        Settings::ResetInstance();
        Localization::Instance().Clear();
        UIWindow::ResetState();
        UIModal::ResetState();
        if (builders) ScreenBuilders::Instance().Clear();
        InterfaceBlocking::Instance().Reset();
        TweenRunner::Instance().Clear();
        Game& game = Game::Instance();
        game.ResetGameData();
        game.m_User = nullptr;
        game.GameLoaded = false;
        game.m_Requirements = nullptr;
        game.m_InstantBuildCosts = nullptr;
        game.m_BuildingCapacities = nullptr;
        game.m_BuildingsMaxLevel.clear();
        game.m_TrainCapacity = 0;
        // Written by the troop pushes and, in the game, overwritten by the next login's data.
        game.m_UserInjuredTroops = nullptr;
        game.UserImprisonedTroops = nullptr;
        game.m_GoldAmount = 0;
        Game::constructionMaxLevel = 0;
        GameManager::buildingTiles = std::vector<std::shared_ptr<Building>>(GameManager::BuildingTileCount);
        GameManager::currentlyBuildingTileId.clear();
        GameManager::activeTileId = -1;
    }

    TempDir folder_;
    std::vector<std::unique_ptr<DomainModule>> modules_;
    std::vector<std::unique_ptr<DomainContext>> contexts_;
    std::optional<ScopedPort<GameControllerPort>> controllerPort_;
};

}  // namespace bluegray::testing

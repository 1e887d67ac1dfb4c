// A main scene for the city's tests: a fresh engine with the interface built (toasts, screens,
// widget windows), a routine host provided as the controller's, the city's neighbours as
// recording stand-ins, and a protocol client on a fake server whose replies the test writes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "city/city_fakes.hpp"
#include "core/game/game_manager.hpp"
#include "core/net/request_manager.hpp"
#include "core/session_fakes.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/tween.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/core/main_interface.hpp"
#include "ui/ports/game_controller_port.hpp"
#include "ui/screens/screen_builders.hpp"
#include "ui/toast_texts.hpp"
#include "ui/widget_layer/ui_modal.hpp"
#include "ui/widget_layer/ui_window.hpp"
#include "ui/widgets/ui_notification.hpp"

namespace bluegray::testing {

struct RoutineHostComponent : Component {};

struct FakeController : GameControllerPort {
    Component* host = nullptr;
    std::vector<std::string> metrics;
    bool Exists() const override { return true; }
    Component* RoutineHost() override { return host; }
};

class CityTest : public ::testing::Test {
  protected:
    CityTest() {
        UIWindow::ResetState();
        UIModal::ResetState();
        ui = MainInterface::Build();
        controller.host = SceneObject::Create("Routine Host")->AddComponent<RoutineHostComponent>();
        Ports::Provide<GameControllerPort>(controller);
        client = server.Factory()("server", 1, [](bool) {});
        client->Connect([](const JsonNode&) {});
        server.Handshake(server.Last());
        RequestManager::Instance().SetClientSource([this] { return client; });
        Game& game = Game::Instance();
        game.ResetGameData();
        game.m_BuildingsMaxLevel.clear();
        game.m_TrainCapacity = 0;
        GameManager::buildingTiles = std::vector<std::shared_ptr<Building>>(GameManager::BuildingTileCount);
        GameManager::currentlyBuildingTileId.clear();
        GameManager::activeTileId = -1;
        Steps(1);
    }
    ~CityTest() override {
        RequestManager::Instance().SetClientSource({});
        client.reset();
        Ports::Withdraw<GameControllerPort>(controller);
        Game::Instance().ResetGameData();
        Game::Instance().m_Requirements = nullptr;
        Game::Instance().m_InstantBuildCosts = nullptr;
        Game::constructionMaxLevel = 0;
        GameManager::buildingTiles.clear();
        GameManager::currentlyBuildingTileId.clear();
        GameManager::activeTileId = -1;
        UIWindow::ResetState();
        UIModal::ResetState();
        ScreenBuilders::Instance().Clear();
        InterfaceBlocking::Instance().Reset();
        TweenRunner::Instance().Clear();
    }

    void Steps(int frames, double dt = 0.1) {
        for (int i = 0; i < frames; ++i) engine.Step(dt);
    }
    // The game's own controller instead of the stand-in: it answers the controller's port while it
    // lives (a port has one provider).
    GameManager* MakeController() {
        Ports::Withdraw<GameControllerPort>(controller);
        return SceneObject::Create("_Game Manager")->AddComponent<GameManager>();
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
    std::vector<std::string> Toasts() const { return bluegray::testing::QueuedToastTexts(); }

    CityNeighbours neighbours;
    FakeServer server;
    Engine engine;
    MainInterface* ui = nullptr;
    FakeController controller;
    std::shared_ptr<PomeloClient> client;
};

}  // namespace bluegray::testing

// The scene the marches' window tests play in: after the scene is built, a connection, the game's
// own controller, and the interface free of the game start's block (the game data that lifts it
// comes in no test).
#pragma once

#include "support/scene_fixture.hpp"
#include "ui/core/interface_blocking.hpp"

namespace bluegray::testing {

class MarchesSceneTest : public SceneTest {
  protected:
    void StartGame() {
        Connect();
        MakeController();
        Steps(3);
        InterfaceBlocking::Instance().UnBlockUI("gameStart");
        Steps(1);
    }
};

}  // namespace bluegray::testing

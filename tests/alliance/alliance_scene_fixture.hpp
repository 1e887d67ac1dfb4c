// The alliance screens' tests: the alliance module installed on a scene with the controller's
// stand-in and a connection to the fake server, the player 1001 a member of alliance 77 (rank 4).
// Main thread only.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "alliance/alliance_module.hpp"
#include "model/state/game.hpp"
#include "model/state/user.hpp"
#include "support/scene_fixture.hpp"

namespace bluegray::testing {

class AllianceSceneTest : public SceneTest {
  protected:
    ~AllianceSceneTest() override { Game::Instance().m_User = nullptr; }

    // Installs the module as the composition root does and signs the player in as a member. A
    // fixture that sets up its world (terms, records) before the scene calls it after that.
    void BuildAsMember() {
        BuildScene<AllianceModule>();
        ProvideController();
        Connect();
        Steps(1);
        Game& game = Game::Instance();
        game.m_User = std::make_shared<User>();
        game.m_User->Id = 1001;
        game.m_User->AllianceId = 77;
        game.m_User->AllianceRank = 4;
    }
};

}  // namespace bluegray::testing

// The running game against the local server, for the HUD's tests: the root is started, and
// Loaded() waits until the game is loaded with the HUD on the city, no interface block and the
// start scene's splash gone, so the HUD's buttons take taps (and with the server's terms in, when the
// test asked for them).
#pragma once

#include <functional>

#include "integration/game_root_fixture.hpp"
#include "model/state/game.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/player_input.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/core/main_ui_view.hpp"

namespace bluegray::integration {

class HudGameTest : public GameRootTest {
  protected:
    HudGameTest() : HudGameTest(nullptr) {}
    // `adjust` changes the root's options before it starts (the remote flags' service, say).
    explicit HudGameTest(const std::function<void(GameRootOptions&)>& adjust) {
        MakeRoot(adjust);
        root->Start();
    }
    bool Loaded() {
        return Pump([this] {
            const MainUIView* hud = MainUIView::Find();
            const SceneObject* splash = PlayerInput::Find("Start Scene/Splash Screen");
            return Game::Instance().GameLoaded && !InterfaceBlocking::Instance().BlockUIActive &&
                   hud != nullptr && hud->InCityView() &&
                   (splash == nullptr || !splash->ActiveInHierarchy()) && TermsIn();
        });
    }
};

}  // namespace bluegray::integration

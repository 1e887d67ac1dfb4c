// The running game against the local server, as the integration tests wait for it and read it:
// LoadedGame says, one spelling each, when the loaded game takes taps (loaded, no interface block,
// the start scene's splash gone; with the HUD on the city), which screen is current, the text at a
// path and whether a path shows. HudGameTest starts the root and waits with them: Loaded() until the
// game takes taps with the HUD on the city (and with the server's terms in, when the test asked for
// them), TapWhenReached() until a control takes the tap.
#pragma once

#include <functional>
#include <string>

#include "integration/game_root_fixture.hpp"
#include "model/state/game.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/player_input.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/core/main_ui_view.hpp"
#include "ui/screens/base_screen.hpp"
#include "ui/screens/screen_manager.hpp"

namespace bluegray::integration {

struct LoadedGame {
    // The start scene's splash has faded out (or was never there): it no longer lies over the
    // screens, so their controls take taps.
    static bool SplashGone() {
        const SceneObject* splash = PlayerInput::Find("Start Scene/Splash Screen");
        return splash == nullptr || !splash->ActiveInHierarchy();
    }
    // The game is loaded and takes taps: no interface block, the splash gone.
    static bool TakesTaps() {
        return Game::Instance().GameLoaded && !InterfaceBlocking::Instance().BlockUIActive && SplashGone();
    }
    // The same with the HUD on the city.
    static bool OnTheCity() {
        const MainUIView* hud = MainUIView::Find();
        return hud != nullptr && hud->InCityView() && TakesTaps();
    }
    // The current screen's name, once it has come and settled (no transition, no change waiting);
    // empty before.
    static std::string CurrentScreen() {
        const ScreenManager* screens = ScreenManager::Find();
        const BaseScreen* current = screens != nullptr ? screens->Current.Get() : nullptr;
        return current != nullptr && !current->IsTransitioning() && !screens->IsChangePending()
                   ? current->Object().Name()
                   : std::string();
    }
    // The text of the label at `path`, or "(no text at PATH)".
    static std::string TextAt(const std::string& path) {
        const SceneObject* object = PlayerInput::Find(path);
        const Text* text = object != nullptr ? object->GetComponent<Text>() : nullptr;
        return text != nullptr ? text->text : "(no text at " + path + ")";
    }
    // Whether the object at `path` is there and active in the hierarchy.
    static bool Shown(const std::string& path) {
        const SceneObject* object = PlayerInput::Find(path);
        return object != nullptr && object->ActiveInHierarchy();
    }
    // Taps the object at `path` when it shows and takes the touch; false otherwise.
    static bool TapIfShownAndReached(const std::string& path) {
        SceneObject* object = PlayerInput::Find(path);
        return object != nullptr && object->ActiveInHierarchy() && PlayerInput::TapIfReached(*object);
    }
};

class HudGameTest : public GameRootTest {
  protected:
    HudGameTest() : HudGameTest(nullptr) {}
    // `adjust` changes the root's options before it starts (the remote flags' service, say).
    explicit HudGameTest(const std::function<void(GameRootOptions&)>& adjust) {
        MakeRoot(adjust);
        root->Start();
    }
    // The game takes taps with the HUD on the city and the terms in; with `also`, once it holds too.
    bool Loaded(const std::function<bool()>& also = {}) {
        return Pump([this, &also] { return LoadedGame::OnTheCity() && TermsIn() && (!also || also()); });
    }
    // Taps once the control shows and takes the touch (a window still opening or closing, or a
    // toast over it, lets it through until then).
    bool TapWhenReached(const std::string& path) {
        return Pump([&path] { return LoadedGame::TapIfShownAndReached(path); });
    }
};

}  // namespace bluegray::integration

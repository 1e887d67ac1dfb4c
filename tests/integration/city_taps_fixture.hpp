// A game against the local server played by taps on the city: waits until the city is on screen and
// the server's pushes after the login are in, taps a building's tile to open its details window, and
// says which screen is current. The building windows and the played game's tap tests build on it.
// Main thread only.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "city/ui/ui_window_building_details.hpp"
#include "city/view/city_view.hpp"
#include "city/view/ui_city_tile_component.hpp"
#include "integration/game_root_fixture.hpp"
#include "integration/hud_game_fixture.hpp"
#include "model/state/game.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "platform/widgets/screen.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/core/main_interface.hpp"
#include "ui/screens/screen_manager.hpp"

namespace bluegray::integration {

class CityTapsTest : public GameRootTest {
  protected:
    static UICityTileComponent* Tile(std::int32_t n) {
        CityView* view = CityView::Current();
        return view != nullptr ? view->GetCityTileScript(n) : nullptr;
    }
    // The city is on screen, the server's pushes after the login (the resources the requirements
    // are checked against, then the research levels, 0 until theirs comes) have arrived, and so
    // have the server's terms when the test asked for them.
    bool CityShown() {
        return Pump([this] {
            const auto& research = Game::Instance().m_Researches[1];
            return LoadedGame::TakesTaps() && Tile(0) != nullptr && !Tile(0)->TileIsEmpty &&
                   research != nullptr && research->level == 1 && TermsIn();
        });
    }
    static ScreenManager* Screens() { return MainInterface::Current()->screenManager.Get(); }
    static std::string Current() {
        const BaseScreen* current = Screens()->Current.Get();
        return current != nullptr ? current->Object().Name() : std::string("<none>");
    }
    // The screen is current and takes touches.
    bool Showing(const std::string& name) {
        return Pump([&] {
            const BaseScreen* current = Screens()->Current.Get();
            return current != nullptr && current->Object().Name() == name && !current->IsTransitioning();
        });
    }
    // Whether the screen comes up within `frames` steps of the engine, and then takes touches: for a
    // screen that opens a few frames after another one, or not at all, so that a test does not wait
    // the whole time-out to learn it did not come. Counted in frames, which a loaded machine does not
    // shorten.
    bool ShowsWithinFrames(const std::string& name, int frames) {
        int stepped = 0;
        bool requested = false;
        Pump([&] {
            const BaseScreen* current = Screens()->Current.Get();
            requested = current != nullptr && current->Object().Name() == name;
            return requested || ++stepped > frames;
        });
        return requested && Showing(name);
    }
    // The current screen as T once its transition has ended (until then it takes no touches).
    template <typename T>
    T* CurrentAs() {
        T* screen = nullptr;
        const bool ready = Pump([&] {
            screen = dynamic_cast<T*>(Screens()->Current.Get());
            return screen != nullptr && screen->isVisible && !screen->IsTransitioning();
        });
        return ready ? screen : nullptr;
    }
    // The object is what a finger at its centre touches (a toast over it has gone).
    bool OnTop(SceneObject& object) {
        return Pump([&] {
            for (const SceneObject* top = PlayerInput::TopmostAt(PlayerInput::ScreenCenter(object));
                 top != nullptr; top = top->Parent()) {
                if (top == &object) return true;
            }
            return false;
        });
    }
    static std::string Topmost(const SceneObject& object) {
        SceneObject* top = PlayerInput::TopmostAt(PlayerInput::ScreenCenter(object));
        return top != nullptr ? top->Path() : std::string("nothing");
    }
    // The player taps the button once it shows, takes touches and is what a finger there touches.
    ::testing::AssertionResult TapWhenReady(const Button* button) {
        if (button == nullptr) return ::testing::AssertionFailure() << "no button";
        // A button under a canvas group that takes no touches (a fading window) waits for it.
        if (!Pump([&] { return button->Object().ActiveInHierarchy() && button->IsInteractable(); }))
            return ::testing::AssertionFailure() << button->Object().Path() << " never took touches";
        if (!OnTop(button->Object()) || !PlayerInput::TapIfReached(button->Object()))
            return ::testing::AssertionFailure()
                   << "on top of " << button->Object().Path() << ": " << Topmost(button->Object());
        return ::testing::AssertionSuccess();
    }
    template <typename B>
    ::testing::AssertionResult TapWhenReady(const Weak<B>& weak) {
        return TapWhenReady(static_cast<const Button*>(weak.Get()));
    }
    // The player taps the building's tile and its details window shows.
    bool TapBuilding(std::int32_t tile) {
        // Every screen goes, as the player closes them; one still opening when they are hidden (a
        // window coming back from history) is hidden again once it is in.
        Screens()->HideAll();
        const bool closed = Pump([] {
            const BaseScreen* current = Screens()->Current.Get();
            if (current != nullptr && !current->IsTransitioning()) Screens()->HideAll();
            return current == nullptr;
        });
        if (!closed) return false;
        UICityTileComponent* target = Tile(tile);
        if (target == nullptr) return false;
        const Vector2 at = PlayerInput::ScreenCenter(target->Object());
        const bool onScreen = at.x >= 0 && at.y >= 0 && at.x <= static_cast<float>(Screen::width()) &&
                              at.y <= static_cast<float>(Screen::height());
        if (onScreen) {
            if (!PlayerInput::TapIfReached(target->Object())) return false;
        } else {
            // A tile outside the first view is reached by panning the city; its button is pressed as
            // the tap there would.
            Button* button =
                target->GetButton() != nullptr ? target->GetButton()->GetComponent<Button>() : nullptr;
            if (button == nullptr) return false;
            button->Press();
        }
        return Showing(UIWindowBuildingDetails::kScreenName);
    }
    // The content view of the kind in the open details window, once it is made and shown.
    SceneObject* ShownContent(UIWindowBuildingDetails::BuildingContentType type) {
        UIWindowBuildingDetails* window = UIWindowBuildingDetails::Find();
        SceneObject* content = nullptr;
        const bool shown = window != nullptr && Pump([&] {
                               content = window->ContentView(type);
                               return content != nullptr && content->ActiveInHierarchy();
                           });
        return shown ? content : nullptr;
    }
};

}  // namespace bluegray::integration

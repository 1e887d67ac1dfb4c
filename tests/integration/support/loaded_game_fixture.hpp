// The running game against the local server, as the integration tests wait for it and read it.
// LoadedGame says, one spelling each, when the loaded game takes taps (loaded, no interface block,
// the start scene's splash gone; with the HUD on the city), which screen is current, the text at a
// path and whether a path shows. LoadedGameTest is the one fixture the domains' fixtures and tests
// build on: it starts the root (or leaves that to the test, after the settings and fixture files it
// needs), waits with Loaded() until the game takes taps with the HUD on the city and the terms in,
// reads the settled top screen with Current() ("" for none), and taps and reads the screens as a
// player does. Main thread only.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "city/view/city_view.hpp"
#include "city/view/ui_city_tile_component.hpp"
#include "integration/support/game_root_fixture.hpp"
#include "model/state/game.hpp"
#include "platform/json/json.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/core/main_interface.hpp"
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
    // empty before, and with no screen.
    static std::string CurrentScreen() {
        const ScreenManager* screens = ScreenManager::Find();
        const BaseScreen* current = screens != nullptr ? screens->Current.Get() : nullptr;
        return current != nullptr && !current->IsTransitioning() && !screens->IsChangePending()
                   ? current->Object().Name()
                   : std::string();
    }
    // The current screen's name while it may still be opening or closing; empty with no screen.
    static std::string UnsettledScreen() {
        const ScreenManager* screens = ScreenManager::Find();
        const BaseScreen* current = screens != nullptr ? screens->Current.Get() : nullptr;
        return current != nullptr ? current->Object().Name() : std::string();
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

class LoadedGameTest : public GameRootTest {
  protected:
    // Who starts the root: the test, once it has put in place what the game is to find at
    // start-up (a fixture file, a setting, its own options), or the fixture itself, with `adjust`
    // changing the root's options first (the remote flags' service, say).
    enum class Root { ByTheTest, Started };
    explicit LoadedGameTest(Root made = Root::ByTheTest,
                            const std::function<void(GameRootOptions&)>& adjust = {}) {
        if (made == Root::Started) {
            MakeRoot(adjust);
            root->Start();
        }
    }

    // The root with this server's terms, started; `adjust` changes its options first.
    void StartGame(const std::function<void(GameRootOptions&)>& adjust = {}) {
        MakeRoot([this, &adjust](GameRootOptions& options) {
            options.localizationOrigin = LocalizationOrigin();
            if (adjust) adjust(options);
        });
        root->Start();
    }

    // The game takes taps with the HUD on the city and the terms in; with `also`, once it holds too.
    bool Loaded(const std::function<bool()>& also = {}) {
        return Pump([this, &also] { return LoadedGame::OnTheCity() && TermsIn() && (!also || also()); });
    }
    // The city's tiles are built on screen, the server's pushes after the login (the resources the
    // requirements are checked against, then the research levels, 0 until theirs comes) have
    // arrived, and so have the server's terms when the test asked for them.
    bool CityShown() {
        return Pump([this] {
            CityView* view = CityView::Current();
            const UICityTileComponent* castle = view != nullptr ? view->GetCityTileScript(0) : nullptr;
            const auto& research = Game::Instance().m_Researches[1];
            return LoadedGame::TakesTaps() && castle != nullptr && !castle->TileIsEmpty &&
                   research != nullptr && research->level == 1 && TermsIn();
        });
    }

    static ScreenManager* Screens() { return MainInterface::Current()->screenManager.Get(); }
    // The top screen's name once it has settled; "" while none is, or while it opens or closes.
    static std::string Current() { return LoadedGame::CurrentScreen(); }
    // The top screen's name as soon as it is asked for, still opening or closing; "" with none.
    // For a check that the screen is no longer (or not yet) the top one, which the settled
    // reading would answer while a screen is on its way.
    static std::string UnsettledCurrent() { return LoadedGame::UnsettledScreen(); }
    static std::string TextAt(const std::string& path) { return LoadedGame::TextAt(path); }
    static bool Shown(const std::string& path) { return LoadedGame::Shown(path); }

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
    // Taps once the control shows and takes the touch (a window still opening or closing, or a
    // toast over it, lets it through until then).
    bool TapWhenReached(const std::string& path) {
        return Pump([&path] { return LoadedGame::TapIfShownAndReached(path); });
    }
    // The player taps the button once it shows, takes touches and is what a finger there touches.
    ::testing::AssertionResult TapWhenReady(const Button* button) {
        if (button == nullptr) return ::testing::AssertionFailure() << "no button";
        // A button under a canvas group that takes no touches (a fading window) waits for it.
        if (!Pump([&] { return button->Object().ActiveInHierarchy() && button->IsInteractable(); }))
            return ::testing::AssertionFailure() << button->Object().Path() << " never took touches";
        return TapOnTop(button->Object());
    }
    template <typename B>
    ::testing::AssertionResult TapWhenReady(const Weak<B>& weak) {
        return TapWhenReady(static_cast<const Button*>(weak.Get()));
    }
    // A button or a toggle, once it takes touches (its own interactable flag).
    template <typename C>
    ::testing::AssertionResult Tap(const C* button) {
        if (button == nullptr) return ::testing::AssertionFailure() << "no button";
        if (!Pump([&] { return button->Object().ActiveInHierarchy() && button->interactable; }))
            return ::testing::AssertionFailure() << button->Object().Path() << " never took touches";
        return TapOnTop(button->Object());
    }
    // The player taps the bottom menu's or the HUD's button at `path` once the city is shown and
    // `ready` holds, and the window W it opens is current.
    template <typename W>
    W* OpenByTap(const std::string& path, const std::function<bool()>& ready = {}) {
        if (!CityShown() || (ready && !Pump(ready))) return nullptr;
        SceneObject* button = PlayerInput::Find(path);
        if (button == nullptr || !OnTop(*button) || !PlayerInput::TapIfReached(*button)) return nullptr;
        return CurrentAs<W>();
    }

    // The server's state at `path`, or null where it has none.
    JsonNode StateAt(std::initializer_list<std::string_view> path) const {
        JsonNode node = dev.State();
        for (std::string_view key : path) {
            const JsonObject* object = node.if_object();
            const JsonNode* next = object != nullptr ? object->if_contains(key) : nullptr;
            if (next == nullptr) return nullptr;
            node = *next;
        }
        return node;
    }
    // The body of the server's `index`th request on `route`, or "(not sent)".
    std::string Body(const char* route, std::size_t index = 0) const {
        const JsonArray requests = dev.Requests(route);
        return index < requests.size() ? boost::json::serialize(requests[index]) : "(not sent)";
    }
    std::string LayoutProblems() { return SettledLayoutProblems(); }

  private:
    ::testing::AssertionResult TapOnTop(SceneObject& object) {
        if (!OnTop(object) || !PlayerInput::TapIfReached(object))
            return ::testing::AssertionFailure() << "on top of " << object.Path() << ": " << Topmost(object);
        return ::testing::AssertionSuccess();
    }
};

}  // namespace bluegray::integration

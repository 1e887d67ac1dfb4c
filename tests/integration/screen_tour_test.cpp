// The screen tour: in the running game against the local server, at 1080 x 1920, every screen the
// program registers is opened where the program shows it (a content view inside the building
// details window, through its host; every other screen by its name, through the screen manager)
// and what the screen shows then passes the layout check; so do the main scene and the kingdom map
// around the castle. The names come from the registry of screen builders, so a screen registered
// later is toured without a change here.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "core/game/game_manager.hpp"
#include "foundation/engine/localization_helper.hpp"
#include "integration/hud_game_fixture.hpp"
#include "platform/display/offscreen_renderer.hpp"
#include "platform/localization/localization.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "platform/widgets/screen.hpp"
#include "ui/core/layout_check.hpp"
#include "ui/core/main_interface.hpp"
#include "ui/screens/screen_builders.hpp"
#include "ui/screens/screen_hosts.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widget_layer/ui_modal.hpp"
#include "ui/widget_layer/ui_window.hpp"

namespace bluegray::integration {
namespace {

class ScreenTourTest : public HudGameTest {
  protected:
    ScreenTourTest() {
        Screen::SetSize(1080, 1920);
        // The server's term table, from this run's server.
        LocalizationHelper::ProductSource = [info = dev.Info()] {
            return LocalizationHelper::Source{
                "https://localhost:" + std::to_string(info.i18nPort) + "/i18n/ironhollow/", "0.1.0",
                info.caFile};
        };
    }

    static ScreenManager* Screens() { return MainInterface::Current()->screenManager.Get(); }

    // Every screen, window and modal closed, as the tour leaves the main scene between stops.
    bool CloseEverything() {
        UIWindow::CloseAll();
        if (UIModal* modals = UIModal::Instance()) modals->HideAll();
        Screens()->HideAll();
        return Pump([] {
            const ScreenManager* screens = Screens();
            return screens->Current.Get() == nullptr && !screens->IsChangePending();
        });
    }

    // Steps the game for `seconds` of its time, so that tweens, delayed shows and loads end.
    void Settle(double seconds) {
        int frames = static_cast<int>(seconds / 0.02);
        Pump([&frames] { return --frames <= 0; });
    }

    // Opens one registered screen where the program shows it; the reason when it cannot.
    std::string Open(const std::string& name) {
        if (const ScreenHosts::Host* host = ScreenHosts::Instance().Find(name)) {
            if (!host->open || !host->open()) return "the fixture world holds nothing to show it with";
            // A host may switch to the map and wait for the server's zones before it taps: on a
            // loaded machine that alone has taken over five seconds.
            if (host->shown && !Pump(host->shown, std::chrono::seconds(15)))
                return "it did not show in \"" + host->container + "\"";
            return {};
        }
        ScreenManager* screens = Screens();
        BaseScreen* shown = nullptr;
        if (screens->HasScreen(name)) {
            shown = screens->ShowScreen(name, true);
        } else {
            Task<BaseScreen*> load = screens->LoadAndShowScreen<BaseScreen>(name, true);
            if (!Pump([&] { return load.IsCompleted(); }, std::chrono::seconds(5)))
                return "its load did not end";
            if (load.IsFaulted()) return "its load failed";
            shown = load.Result();
        }
        if (shown == nullptr) return "it is no screen of the screen manager and no host shows it";
        const Weak<BaseScreen> screen(shown);
        if (!Pump([&] {
                const BaseScreen* current = Screens()->Current.Get();
                return screen && current == screen.Get() && !current->IsTransitioning() &&
                       !Screens()->IsChangePending();
            }))
            return "it did not become the current screen";
        return {};
    }

    // Switches to the map (or back to the city) with the HUD's switch button, once it takes a tap
    // (it loads while the map's cells are on their way), and waits for the view.
    bool ShowMap(bool map) {
        SceneObject* button = PlayerInput::Find("Interface/Main UI/Switch View Button");
        if (button == nullptr) return false;
        const auto shown = [map] {
            const GameManager* controller = GameManager::Instance();
            const SceneObject* kingdom = controller->uiWindows.kingdomView.Get();
            const bool onMap = GameManager::ActiveView.Get() == kingdom && kingdom->ActiveInHierarchy();
            return onMap == map && GameManager::inCityView != map;
        };
        return Pump([&] {
                   return !Screens()->IsChangePending() && button->GetComponent<Button>()->IsInteractable();
               }) &&
               PlayerInput::Tap(*button) && Pump(shown) &&
               Pump([&] { return button->GetComponent<Button>()->IsInteractable(); });
    }

    std::vector<std::string> failures;

    void Check(const std::string& stop) {
        for (const LayoutProblem& problem : LayoutCheck::Run())
            failures.push_back("[" + stop + "] " + problem.Line());
        // BLUEGRAY_TOUR_SHOTS names a folder that keeps a picture of every stop, to look at.
        if (const char* folder = std::getenv("BLUEGRAY_TOUR_SHOTS")) {
            std::string error;
            if (!display::SaveScreenshot(std::string(folder) + "/" + stop + ".png", error))
                std::cout << "[tour] no picture of " << stop << ": " << error << "\n";
        }
    }
};

TEST_F(ScreenTourTest, EveryRegisteredScreenPassesTheLayoutCheckWhereTheProgramShowsIt) {
    ASSERT_TRUE(Loaded());
    // The server's terms are in once a term only its table holds is known.
    ASSERT_TRUE(Pump([] { return Localization::Instance().Has("BuildingQueueCategory"); }));
    // The tiles' names show for 3.1 s after the city appears, then fade out over 0.6 s: the check
    // waits until a fade that began before the terms arrived has ended, whenever they arrived.
    Settle(4.0);
    Check("main scene");

    // The kingdom map around the castle, with the HUD's march button and the map's battlefield
    // hospital button of the fixture world both on, each in its own place.
    ASSERT_TRUE(ShowMap(true));
    SceneObject* march = PlayerInput::Find("Interface/Main UI/March Menu Button");
    SceneObject* hospital = PlayerInput::Find("Interface/Map UI/AvA Hospital Button");
    ASSERT_NE(march, nullptr);
    ASSERT_NE(hospital, nullptr);
    EXPECT_TRUE(Pump([&] {
        const auto* marchCanvas = march->GetComponent<Canvas>();
        const auto* hospitalCanvas = hospital->GetComponent<Canvas>();
        return march->ActiveInHierarchy() && marchCanvas != nullptr && marchCanvas->IsDrawn() &&
               hospital->ActiveInHierarchy() && hospitalCanvas != nullptr && hospitalCanvas->IsDrawn();
    })) << "the march button and the hospital button are both on the map";
    Settle(0.6);
    Check("kingdom map");
    ASSERT_TRUE(ShowMap(false));

    const std::vector<std::string> names = ScreenBuilders::Instance().Names();
    ASSERT_FALSE(names.empty());
    int toured = 0;
    int notByADomain = 0;  // the interface's own screens and the placeholders of domains to come
    for (const std::string& name : names) {
        if (ScreenBuilders::Instance().Owner(name).empty()) ++notByADomain;
        SCOPED_TRACE(name);
        ASSERT_TRUE(CloseEverything()) << "before " << name;
        const std::string problem = Open(name);
        if (!problem.empty()) {
            failures.push_back("[" + name + "] not shown: " + problem);
            continue;
        }
        Settle(0.6);
        Check(name);
        ++toured;
    }
    std::cout << "[tour] " << toured << " of " << names.size() << " registered screens checked ("
              << notByADomain << " of them not built by a domain), " << failures.size() << " problems\n";
    std::string all;
    for (const std::string& line : failures) all += line + "\n";
    EXPECT_TRUE(failures.empty()) << all;
}

}  // namespace
}  // namespace bluegray::integration

// A game against the local server played by taps on the city: the loaded game's fixture with a
// tap on a building's tile that opens its details window, the content view of the kind it shows,
// and the barracks' troop cell tapped there. The building windows and the played game's tap tests
// build on it. Main thread only.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "city/ui/ui_window_building_details.hpp"
#include "city/view/city_view.hpp"
#include "city/view/ui_city_tile_component.hpp"
#include "integration/support/loaded_game_fixture.hpp"
#include "military/ui/ui_window_barracks.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "platform/widgets/screen.hpp"
#include "ui/screens/screen_manager.hpp"

namespace bluegray::integration {

class CityTapsTest : public LoadedGameTest {
  protected:
    static UICityTileComponent* Tile(std::int32_t n) {
        CityView* view = CityView::Current();
        return view != nullptr ? view->GetCityTileScript(n) : nullptr;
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
    // The player opens the barracks at `tile` and taps its first troop's cell; `barracks` is its
    // content view.
    ::testing::AssertionResult TapFirstBarracksTroop(std::int32_t tile,
                                                     military::UIWindowBarracks*& barracks) {
        if (!TapBuilding(tile)) return ::testing::AssertionFailure() << "no details window: " << Current();
        SceneObject* content = ShownContent(UIWindowBuildingDetails::BuildingContentType::Barracks);
        barracks = content != nullptr ? content->GetComponent<military::UIWindowBarracks>() : nullptr;
        if (barracks == nullptr) return ::testing::AssertionFailure() << "no barracks content";
        SceneObject* cell = nullptr;
        if (!Pump([&] { return (cell = barracks->Object().Find("Rows/Content/Cell 0/Troop 1")) != nullptr; }))
            return ::testing::AssertionFailure() << "no troop cell";
        if (!PlayerInput::Tap(*cell)) return ::testing::AssertionFailure() << "on top: " << Topmost(*cell);
        return ::testing::AssertionSuccess();
    }
};

}  // namespace bluegray::integration

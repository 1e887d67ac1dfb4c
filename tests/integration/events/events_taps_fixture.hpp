// The events played by taps against the local server: the game on a 1080 x 1920 screen with the
// product's terms from the server, and the helpers that open the events window, find an event's
// row, bring a row into reach and run the layout check.
#pragma once

#include <functional>
#include <string>

#include "events/ui/ui_event_listing.hpp"
#include "events/ui/ui_window_events.hpp"
#include "foundation/engine/localization_helper.hpp"
#include "foundation/engine/service_locator.hpp"
#include "integration/support/loaded_game_fixture.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "platform/widgets/screen.hpp"
#include "ui/core/layout_check.hpp"
#include "ui/screens/base_screen.hpp"
#include "ui/screens/screen_manager.hpp"

namespace bluegray::integration {

class EventsTapsTest : public LoadedGameTest {
  protected:
    EventsTapsTest() : EventsTapsTest(nullptr) {}
    explicit EventsTapsTest(const std::function<void(GameRootOptions&)>& adjust)
        : LoadedGameTest(Root::Started, adjust) {
        Screen::SetSize(1080, 1920);
        UseServerTerms();
    }
    // The layout check's lines once `seconds` have passed and the screen has settled.
    std::string LayoutProblems(double seconds = 0.8) {
        int frames = static_cast<int>(seconds / 0.02);
        Pump([&frames] { return --frames <= 0; });
        return SettledLayoutProblems();
    }
    // The registered screen `name`'s component M, or none.
    template <typename M>
    static M* ScreenOf(const char* name) {
        auto* screens = ServiceLocator::Get<ScreenManager>();
        const auto found = screens->Screens().find(name);
        if (found == screens->Screens().end() || found->second.Get() == nullptr) return nullptr;
        return found->second->Object().template GetComponent<M>();
    }
    // The events window, opened from the HUD.
    UIWindowEvents* OpenEvents() {
        SceneObject* button = PlayerInput::Find("Interface/Main UI/Events Button");
        if (button == nullptr) return nullptr;
        if (!Pump([&] { return PlayerInput::TapIfReached(*button); })) return nullptr;
        if (!Pump([] { return Current() == "Window - Events"; })) return nullptr;
        return ServiceLocator::Get<UIWindowEvents>();
    }
    static UIEventListing* RowOf(UIWindowEvents& window, int id) {
        for (UIEventListing* row : window.EventListings())
            if (row->ActiveEvent && row->ActiveEvent->Id == id) return row;
        return nullptr;
    }
    // Taps `target`, first dragging the events list up until it can be tapped.
    bool TapInList(UIWindowEvents& window, SceneObject& target) {
        for (int i = 0; i < 20; ++i) {
            if (PlayerInput::Tap(target)) return true;
            ScrollRect* list = window._eventDisplayScroller.Get();
            if (list == nullptr || !PlayerInput::Drag(list->Object(), {0, 350})) return false;
            int frames = 20;
            Pump([&frames] { return --frames <= 0; });
        }
        return false;
    }
};

}  // namespace bluegray::integration

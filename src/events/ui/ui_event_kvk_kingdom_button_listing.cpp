/*
 * Fills one kingdom button and answers its tap. Set stores the kingdom number and the minimap
 * choice, and the listener added in Start reads both at tap time, so the button can be refilled
 * without being wired again. The tap then goes one of two ways: to the minimap window, or out of
 * all screens to the map.
 */
#include "events/ui/ui_event_kvk_kingdom_button_listing.hpp"

#include "core/game/game_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/engine/service_locator.hpp"
#include "foundation/text/string_helpers.hpp"
#include "hud/ports/hud_map_tools.hpp"
#include "model/config/game_switcher_settings.hpp"
#include "model/state/texts.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "ui/ports/map_port.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {

namespace {
// The war zone's centre in every kingdom, in displayed coordinates.
constexpr int kKvkWarZoneX = 256;
constexpr int kKvkWarZoneY = 512;
constexpr const char* kKvkMiniMapWindow = "MiniMap Window";
}  // namespace

// A widget reference added to this class needs its own line here, otherwise a copied button would
// go on using the original's widget.
void UIEventKvkKingdomButtonListing::RetargetCopiedReferences(const SceneObject& originalRoot,
                                                              const SceneObject& copyRoot) {
    RetargetToCopy(_button, originalRoot, copyRoot);
    RetargetToCopy(_label, originalRoot, copyRoot);
}

void UIEventKvkKingdomButtonListing::Start() {
    // The listener holds a weak reference, so a tap that arrives after the listing is gone does
    // nothing.
    Weak<UIEventKvkKingdomButtonListing> self(this);
    if (Button* button = _button.Get())
        button->onClick.AddListener([self] {
            if (UIEventKvkKingdomButtonListing* listing = self.Get()) listing->GoToKingdom();
        });
}

void UIEventKvkKingdomButtonListing::Set(std::int32_t kingdomId, bool openMinimap) {
    _kingdomId = kingdomId;
    _openMinimap = openMinimap;
    views::SetText(_label, Utils::ReplaceAll(texts::Term("EventKingdom"), "{KINGDOM_NUMBER}",
                                             std::to_string(kingdomId)));
}

void UIEventKvkKingdomButtonListing::GoToKingdom() {
    auto* screens = ServiceLocator::Has<ScreenManager>() ? ServiceLocator::Get<ScreenManager>() : nullptr;
    if ((ZOLT::GameSwitcher::GameSwitcherSettings::IsBrv() ||
         ZOLT::GameSwitcher::GameSwitcherSettings::IsDsk()) &&
        _openMinimap) {
        // The products with the minimap show the kingdom there instead of moving the map.
        if (screens != nullptr) {
            const auto found = screens->Screens().find(kKvkMiniMapWindow);
            BaseScreen* minimap = found != screens->Screens().end() ? found->second.Get() : nullptr;
            // A window that is not registered, or is of another type, gives null here: nothing is
            // hidden or shown, and the map does not move either.
            if (auto* setup = dynamic_cast<UIWindowMiniMapSetup*>(minimap)) {
                // The kingdom is handed over before the window is shown, so it opens with the
                // right one.
                setup->SetKingdomId(_kingdomId);
                screens->Hide();
                screens->ShowScreen(kKvkMiniMapWindow, false);
            }
        }
        // Logged even when no minimap window was found.
        if (GameManager::HasInstance())
            GameManager::Instance()->LogMetric("tapMiniMapButton",
                                               {{"openMultiKvkModal", true}, {"kingdom", _kingdomId}});
        return;
    }
    if (screens != nullptr) screens->HideAll();
    Ports::Get<MapPort>().GoToMapCoordinates(kKvkWarZoneX, kKvkWarZoneY, _kingdomId);
}

}  // namespace bluegray

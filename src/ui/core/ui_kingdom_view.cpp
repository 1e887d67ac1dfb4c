/*
 * Reports the kingdom as the active view to the game controller and the map whenever it is
 * enabled, and closes the quick-search popup on both enabling and disabling unless a tutorial is
 * active. Awake runs first and finds the panel that OnEnable reports.
 */
#include "ui/core/ui_kingdom_view.hpp"

#include "foundation/engine/ports.hpp"
#include "model/config/game_switcher_settings.hpp"
#include "model/ports/tutorial_port.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget_panel.hpp"
#include "ui/ports/game_controller_port.hpp"
#include "ui/ports/map_port.hpp"

namespace bluegray {

void UIKingdomView::Awake() {
    kingdomPanel = GetComponent<WidgetPanel>();
    if (ZOLT::GameSwitcher::GameSwitcherSettings::IsDsk()) {
        Ports::Get<MapPort>().SetKingdomCameraBackground(0.53333336f, 0.7058824f, 0.28235295f);
    }
}

void UIKingdomView::OnEnable() {
    // Without a panel the component's own object stands as the active view.
    Ports::Get<GameControllerPort>().SetActiveView(kingdomPanel != nullptr ? &kingdomPanel->Object()
                                                                           : &Object());
    MapPort& map = Ports::Get<MapPort>();
    map.SetActiveGameViewKingdom();
    if (!Ports::Get<TutorialPort>().IsTutorialActive()) map.HideQuickSearchOnMapPopup();
}

void UIKingdomView::OnDisable() {
    const TutorialPort& tutorial = Ports::Get<TutorialPort>();
    // The shutdown test comes first, so that the map is not called while the game is closing.
    if (!Ports::Get<GameControllerPort>().IsShuttingDown() && tutorial.IsTutorialPresent() &&
        !tutorial.IsTutorialActive()) {
        Ports::Get<MapPort>().HideQuickSearchOnMapPopup();
    }
}

}  // namespace bluegray

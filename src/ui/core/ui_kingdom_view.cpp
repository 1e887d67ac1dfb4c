#include "ui/core/ui_kingdom_view.hpp"

#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget_panel.hpp"
#include "ui/core/game_port.hpp"

namespace bluegray {

void UIKingdomView::Awake() {
    kingdomPanel = GetComponent<WidgetPanel>();
    GamePort& game = GamePort::Current();
    if (game.IsDsk()) game.SetKingdomCameraBackground(0.53333336f, 0.7058824f, 0.28235295f);
}

void UIKingdomView::OnEnable() {
    GamePort& game = GamePort::Current();
    game.SetActiveView(kingdomPanel != nullptr ? &kingdomPanel->Object() : &Object());
    game.SetActiveGameViewKingdom();
    if (!game.IsGameTutorialActive()) game.HideQuickSearchOnMapPopup();
}

void UIKingdomView::OnDisable() {
    GamePort& game = GamePort::Current();
    if (!game.IsShuttingDown() && game.IsGameTutorialPresent() && !game.IsGameTutorialActive()) {
        game.HideQuickSearchOnMapPopup();
    }
}

}  // namespace bluegray

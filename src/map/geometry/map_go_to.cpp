/*
 * Copies a map position to the clipboard and moves the kingdom view to a displayed position.
 * GoToMapCoordinates checks the kingdom and the controller, then hands the jump to
 * IGoToMapCoordinates, a routine that runs on the controller over several frames. The routine
 * brings up the map, hides the screens and centres only once the grid handler is active, because a
 * view that is still being enabled has no settled tiles to centre on.
 */
#include "map/geometry/map_go_to.hpp"

#include <string>

#include "core/game/game_manager.hpp"
#include "foundation/text/string_helpers.hpp"
#include "map/cells/cell_subscription_manager.hpp"
#include "map/view/kingdom_grid_handler.hpp"
#include "model/state/kingdoms_handler.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widget_layer/ui_window.hpp"
#include "ui/widgets/ui_notification.hpp"

namespace bluegray::map_go_to {

void CopyCoordinates(GridVector gridPosition) {
    StringExtensions::CopyToClipboard(KingdomsHandler::Get3DCoordinatesForChat(gridPosition));
    if (UINotification* toasts = UINotification::Instance()) {
        toasts->Show(texts::Term("CoordinatesCopiedConfirmationTitle"),
                     texts::Term("CoordinatesCopiedConfirmationText"), "advisor_circle");
    }
}

void GoToMapCoordinates(std::int32_t displayX, std::int32_t displayY, std::int32_t displayK) {
    // Checked before anything on the screen changes: -1 means that no kingdom has this displayed
    // number, and the player gets a modal instead of a jump.
    if (KingdomsHandler::GetRealKingdomId(displayK) == -1) {
        std::string title = texts::Term("KvkGoToKingdomButton");
        const std::string placeholder = "{KINGDOM_NUMBER}";
        // There is no valid kingdom number to put in, so the placeholder is cut out; a text
        // without it stays as it is.
        if (const auto at = title.find(placeholder); at != std::string::npos)
            title.erase(at, placeholder.size());
        InterfaceBlocking::Instance().ShowGeneralModal(
            title, "", texts::Term("TeleportToNonExistentKingdomErrorMessage"), false);
        return;
    }
    GameManager* controller = GameManager::Instance();
    if (controller == nullptr) {
        log::Warn("[map] no jump to {}:{}:{}: no game controller", displayK, displayX, displayY);
        return;
    }
    controller->StartRoutine(IGoToMapCoordinates(displayX, displayY, displayK));
}

// The parameters are plain values copied into the coroutine, so they stay valid after the caller
// has returned.
Routine IGoToMapCoordinates(std::int32_t displayX, std::int32_t displayY, std::int32_t displayK) {
    co_await EndOfFrame{};
    if (GameManager::inCityView) {
        // The map comes back with every cell subscribed anew and its tiles laid again.
        CellSubscriptionManager::unsubscribeOnEnableOrDisable = true;
        // Both flags are static and are set before the view opens, so that they are already in
        // place when it is enabled.
        KingdomGridHandler::refreshOnEnable = true;
        if (GameManager* controller = GameManager::Instance()) controller->OpenKingdomView();
    } else {
        UIWindow::ShowClean(nullptr, true, true);
    }
    if (ScreenManager* screens = ScreenManager::Find()) screens->HideAll();
    co_await EndOfFrame{};
    // The grid view counts once it is shown: the view switch enables it a frame later, and it lays
    // its tiles anew on enable.
    while (KingdomGridHandler::Instance.Get() == nullptr ||
           !KingdomGridHandler::Instance->Object().ActiveInHierarchy())
        co_await EndOfFrame{};
    // One more frame after the handler turns active, so that its own work on being enabled comes
    // before the centring.
    co_await EndOfFrame{};
    KingdomGridHandler::Instance->CenterGridPosition(static_cast<float>(displayX),
                                                     static_cast<float>(displayY), displayK);
}

}  // namespace bluegray::map_go_to

/*
 * Guards a city move against losing resources. The entry point compares the two kingdoms and the
 * player's stock, then either hands the item straight to the map port or starts a routine that
 * waits briefly and opens a popup. The popup's two callbacks finish the flow: continuing logs the
 * choice and starts the teleport, cancelling hides the screen and logs. Nothing is returned to the
 * caller, so the move may begin long after the call has ended.
 */
#include "items/kinds/teleport_confirmation.hpp"

#include <string>
#include <utility>

#include "core/game/game_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/format/number_format.hpp"
#include "items/model/items_handler.hpp"
#include "items/ports/attribution_port.hpp"
#include "items/ports/item_map_port.hpp"
#include "model/state/game.hpp"
#include "model/state/resource.hpp"
#include "model/state/texts.hpp"
#include "platform/loop/engine.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"

namespace bluegray {

bool TeleportConfirmation::LosesResourcesAboveLimit(std::int32_t ownRealKingdom,
                                                    std::int32_t destinationRealKingdom) {
    if (ownRealKingdom == destinationRealKingdom) return false;
    const Game& game = Game::Instance();
    bool aboveLimit = false;
    // Walks the resource types by number, both ends included, so the enum values from STONE to
    // SILVER must stay contiguous. A type the game holds no resource for is skipped and counts as
    // not above the limit.
    for (std::int32_t type = ResourcesTypes::STONE; type <= ResourcesTypes::SILVER; ++type) {
        const std::shared_ptr<Resource> resource = game.getResource(type);
        if (resource && resource->Amount() > game.m_LimitJumpersResources) aboveLimit = true;
    }
    return aboveLimit && ItemsHandler::Instance().AreBeginnerTeleportsAvailable();
}

void TeleportConfirmation::ConfirmLimitTeleport(std::int32_t ownRealKingdom,
                                                std::int32_t destinationRealKingdom,
                                                std::shared_ptr<Item> item, bool buyAndUse) {
    if (LosesResourcesAboveLimit(ownRealKingdom, destinationRealKingdom)) {
        ShowLimitResourcesConfirmationPopup(std::move(item));
    } else {
        // Only this direct path passes buyAndUse on; the popup path carries just the item.
        Ports::Get<ItemMapPort>().StartTeleport(item, buyAndUse);
    }
}

void TeleportConfirmation::ShowLimitResourcesConfirmationPopup(std::shared_ptr<Item> itemTeleport) {
    if (GameManager* controller = Singleton<GameManager>::Instance()) {
        // The routine runs on the game manager while one exists, otherwise on the engine itself,
        // so the question is still asked without a manager.
        controller->StartRoutine(IShowLimitResourcesConfirmationPopup(std::move(itemTeleport)));
    } else {
        Engine::Current().StartRoutine(IShowLimitResourcesConfirmationPopup(std::move(itemTeleport)), {});
    }
}

// The item is taken by value so that the coroutine's own copy keeps it alive across both waits; a
// reference could dangle once the starter returns.
Routine TeleportConfirmation::IShowLimitResourcesConfirmationPopup(std::shared_ptr<Item> itemTeleport) {
    co_await EndOfFrame{};
    co_await WaitSeconds(0.1);
    std::string text = texts::Term("BeginnerTeleportResourcesErrorText1Bold");
    const std::string limit =
        Utils::FormatNumber(static_cast<std::int64_t>(Game::Instance().m_LimitJumpersResources));
    // Replaces each placeholder; 8 is the length of "{AMOUNT}". The search resumes behind the
    // inserted number: a hit at 10 with a five-character limit continues at 15, so inserted text
    // is not scanned again.
    for (std::size_t at = text.find("{AMOUNT}"); at != std::string::npos;
         at = text.find("{AMOUNT}", at + limit.size())) {
        text.replace(at, 8, limit);
    }
    text += "\n\n" + texts::Term("BeginnerTeleportResourcesErrorText2Bold");
    UIWindowGeneralPopup::ShowGeneralWithCustomButtons(
        [itemTeleport] {
            Ports::Get<AttributionPort>().LogActionKingdomView(
                {"Teleport",
                 "Continuing the teleport even this will remove all additional resources from your account! "
                 "(Limit "
                 "Kingdom Jumpers)"});
            Ports::Get<ItemMapPort>().StartTeleport(itemTeleport, false);
        },
        [] {
            if (ScreenManager* screens = ScreenManager::Instance()) screens->Hide();
            Ports::Get<AttributionPort>().LogActionKingdomView(
                {"Teleport",
                 "Canceling the teleport because this will remove all additional resources from your "
                 "account! (Limit "
                 "Kingdom Jumpers)"});
        },
        texts::Term("BeginnerTeleportResourcesErrorTitle"), text,
        texts::Term("BeginnerTeleportResourcesErrorButtonContinue"), texts::Term("Cancel"));
}

}  // namespace bluegray

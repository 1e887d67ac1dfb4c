/*
 * Spends a recall item on a march. StartMarchRecall turns the item into its id and starts a
 * routine on the game controller's host; the routine sends the request, waits for the reply and
 * tells the player only about a refusal.
 */
#include "marches/core/march_recall.hpp"

#include "core/net/response.hpp"
#include "foundation/engine/ports.hpp"
#include "items/ports/march_items_port.hpp"
#include "marches/core/march_requests.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/ports/game_controller_port.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/ui_notification.hpp"

namespace bluegray::march_recall {

void StartMarchRecall(const std::shared_ptr<Item>& item, std::uint64_t marchId, bool getAndUse,
                      bool isAllianceMarch) {
    if (item) {
        // The item's id is resolved here, so the routine works on the id and needs no hold on the
        // item.
        if (Component* host = Ports::Get<GameControllerPort>().RoutineHost()) {
            host->StartRoutine(IStartMarchRecall(Ports::Get<MarchItemsPort>().ItemId(*item), marchId,
                                                 getAndUse, isAllianceMarch));
        } else {
            log::Error("[marches] march {} not recalled: no routine host", marchId);
        }
    }
    if (ScreenManager* screens = ScreenManager::Find()) screens->Hide();
    InterfaceBlocking::Instance().UnBlockUI("");
}

// The item id is taken by value, so it lives in the coroutine's frame across the wait; a reference
// could dangle. The Response is a local of the same frame and so outlives the request that fills
// it.
Routine IStartMarchRecall(std::string itemId, std::uint64_t marchId, bool getAndUse, bool isAllianceMarch) {
    InterfaceBlocking::Instance().BlockUI("");
    Response response;
    co_await march_requests::UseItemMarchRecall(response, itemId, marchId, getAndUse, isAllianceMarch);
    if (response.Code() == Response::OK) {
        log::Debug("[marches] city view: March Recall, March Recall Started");
    } else {
        // A refused recall is told, not left silent.
        log::Warn("[marches] recall of march {} refused with code {}", marchId, response.Code());
        if (UINotification* toasts = UINotification::Instance()) {
            toasts->Show(texts::Term("ActionNotCompleted"), texts::Term("PleaseTryAgainLater"), "error_icon");
        }
    }
    // Placed after both branches, so an accepted and a refused recall both release the block.
    InterfaceBlocking::Instance().UnBlockUI("");
}

}  // namespace bluegray::march_recall

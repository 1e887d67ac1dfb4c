// The items' tour stops: the speed-ups on one of the player's running timers, as a queue row's
// button opens them, and the item information of an item the player owns, as the inventory's info
// button opens it.
#include <memory>

#include "foundation/engine/ports.hpp"
#include "foundation/engine/service_locator.hpp"
#include "integration/tour/tour_stops.hpp"
#include "items/model/items_handler.hpp"
#include "items/ports/items_windows.hpp"
#include "items/ui/ui_modal_item_information.hpp"
#include "items/ui/ui_window_speedup.hpp"
#include "model/state/game.hpp"
#include "platform/loop/engine.hpp"
#include "platform/widgets/canvas.hpp"
#include "ui/ports/items_port.hpp"
#include "ui/screens/base_screen.hpp"
#include "ui/screens/screen_manager.hpp"

namespace bluegray::integration::tour {
namespace {

// The speed-ups on the first running construction timer; false when none runs.
bool OpenSpeedUpsOnATimer() {
    for (const auto& [slot, timer] : Game::Instance().m_buildingTimers) {
        if (!timer || !ServiceLocator::Has<ScreenManager>()) continue;
        Ports::Get<ItemsPort>().SetSpeedupTimer(timer);
        return ServiceLocator::Get<ScreenManager>()->HideAllAndShow(UIWindowSpeedup::kScreenName) != nullptr;
    }
    return false;
}

// The speed-ups are the current screen and their list has faded in (half a second's wait, then a
// fifth of a second's fade): its rows are checked as the player reads them.
bool SpeedUpsShown() {
    if (!CurrentIs(UIWindowSpeedup::kScreenName)) return false;
    const ScreenManager* screens = ScreenManager::Find();
    const BaseScreen* current = screens != nullptr ? screens->Current.Get() : nullptr;
    if (current == nullptr || current->IsTransitioning()) return false;
    for (const UISpeedUpItemsHelper* list :
         current->Object().GetComponentsInChildren<UISpeedUpItemsHelper>()) {
        const CanvasGroup* group = list->_canvasGroup.Get();
        if (group != nullptr && group->alpha < 1) return false;
    }
    return true;
}

// The item information of the first item the player owns; false when the player owns none.
bool OpenInformationOfAnOwnedItem() {
    ItemsHandler& items = ItemsHandler::Instance();
    for (const auto& [id, count] : items.playerOwnedItemsDict) {
        std::shared_ptr<Item> item = count > 0 ? items.GetItem(id) : nullptr;
        if (!item || ScreenManager::Find() == nullptr) continue;
        ScreenManager::Find()->HideAll();
        Engine::Current().StartRoutine(
            [](std::shared_ptr<Item> shown) -> Routine {
                co_await UIModalItemInformation::Open(std::move(shown), InventoryWindowType::MyItems);
            }(std::move(item)),
            {});
        return true;
    }
    return false;
}

}  // namespace

std::vector<ScreenStops> ItemsStops() {
    return {
        {UIWindowSpeedup::kScreenName, {&OpenSpeedUpsOnATimer, &SpeedUpsShown}, {}},
        {UIModalItemInformation::kScreenName, {&OpenInformationOfAnOwnedItem, {}}, {}},
    };
}

const StopsRegistration kItemsStopsJoin("items", &ItemsStops);

}  // namespace bluegray::integration::tour

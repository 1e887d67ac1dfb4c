/*
 * Opens the commander item screens. Each opener does nothing without a ScreenManager, and those
 * that take a piece or a stack also refuse a null one. The rest of the work goes to screen_opener,
 * which gets the screen, a text made from the set-up's name and arguments, and a callback that
 * fills the window. These callbacks capture by value, shared pointers included, so they stay valid
 * after the opener has returned and the caller has let go of its own objects.
 */
#include "commanders/ui/commander_items_windows.hpp"

#include <utility>

#include "commanders/ui/ui_modal_commander_item_set_details.hpp"
#include "commanders/ui/ui_modal_commander_item_upgrade.hpp"
#include "commanders/ui/ui_modal_supply.hpp"
#include "commanders/ui/ui_window_commander_items.hpp"
#include "model/config/commander_item_definitions.hpp"
#include "model/state/commander_owned_items.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/screens/screen_opener.hpp"

namespace bluegray::commander_items_windows {

void OpenItemsForEquipment(const std::string& itemType, std::int32_t slotId,
                           commander_item_rules::ItemsView view) {
    if (ScreenManager::Find() == nullptr) return;
    screen_opener::Open<UIWindowCommanderItems>(
        commander_items_screens::Items, false,
        screen_opener::StepText("SetEquipment", itemType, slotId, static_cast<std::int32_t>(view)),
        [itemType, slotId, view](UIWindowCommanderItems& window) {
            window.SetEquipment(itemType, slotId, view, nullptr);
        });
}

void OpenItemsForSupplies(std::int32_t slotId) {
    if (ScreenManager::Find() == nullptr) return;
    screen_opener::Open<UIWindowCommanderItems>(
        commander_items_screens::Items, false, screen_opener::StepText("SetSupplies", slotId),
        [slotId](UIWindowCommanderItems& window) { window.SetSupplies(slotId, nullptr); });
}

// `onHide` may be empty, unlike the piece and its definition: without either of those two nothing
// opens.
void OpenEquipmentUpgrade(std::shared_ptr<CommanderEquipmentItem> piece,
                          std::shared_ptr<const EquipmentItem> definition, std::function<void()> onHide) {
    if (ScreenManager::Find() == nullptr || !piece || !definition) return;
    const std::string step = screen_opener::StepText("Set", piece->ItemId);
    screen_opener::Open<UIModalCommanderItemUpgradeSetup>(
        commander_items_screens::Upgrade, false, step,
        [piece, definition, onHide = std::move(onHide)](UIModalCommanderItemUpgradeSetup& modal) mutable {
            // The hook is in place before Set runs. Should the modal not be a BaseScreen, the cast
            // gives null, the hook is skipped and the modal is still filled.
            if (auto* screen = dynamic_cast<BaseScreen*>(&modal)) {
                // Assigned even for an empty `onHide`, so a hook from an earlier opening is
                // replaced. It takes a copy, which leaves the outer callback's own `onHide` intact
                // if it runs again.
                screen->onHide = [onHide](BaseScreen*) {
                    if (onHide) onHide();
                };
            }
            modal.Set(piece, definition);
        });
}

void OpenSupplyUpgrade(std::shared_ptr<CommanderSupplyItem> stack,
                       std::shared_ptr<const SupplyItem> definition) {
    if (ScreenManager::Find() == nullptr || !stack || !definition) return;
    screen_opener::Open<UIModalCommanderItemUpgradeSetup>(
        commander_items_screens::Upgrade, false, screen_opener::StepText("Set", stack->ItemId),
        [stack, definition](UIModalCommanderItemUpgradeSetup& modal) {
            // Equipment and supplies share the upgrade screen, so the hook is cleared here;
            // otherwise one set by OpenEquipmentUpgrade on the same modal would run when a supply
            // upgrade closes.
            if (auto* screen = dynamic_cast<BaseScreen*>(&modal)) screen->onHide = nullptr;
            modal.Set(stack, definition);
        });
}

void OpenUnequipWarning(const std::string& title, std::vector<std::shared_ptr<EquipmentItem>> items,
                        std::function<void()> okAction) {
    if (ScreenManager::Find() == nullptr) return;
    // With no title or no action to confirm, the screen opens without SetupItems being called. An
    // empty item list alone does not lead here.
    if (title.empty() || !okAction) {
        screen_opener::Open(commander_items_screens::Unequip, false);
        return;
    }
    screen_opener::Open<UIWindowCommanderUnequipWarningSetup>(
        commander_items_screens::Unequip, false, screen_opener::StepText("SetupItems", title, items),
        [title, items = std::move(items), okAction = std::move(okAction)](
            UIWindowCommanderUnequipWarningSetup& warning) { warning.SetupItems(title, items, okAction); });
}

// The null test has to come before the step text, which already reads the stack's ItemId.
void OpenEquipSupply(std::shared_ptr<CommanderSupplyItem> stack, std::int32_t slotId) {
    if (ScreenManager::Find() == nullptr || !stack) return;
    screen_opener::Open<UIModalEquipSupply>(
        commander_items_screens::EquipSupply, false, screen_opener::StepText("Set", stack->ItemId, slotId),
        [stack, slotId](UIModalEquipSupply& modal) { modal.Set(stack, slotId); });
}

void OpenSelectSupplyType(std::int32_t slotId) {
    if (ScreenManager::Find() == nullptr) return;
    screen_opener::Open<UIModalSelectSupplyType>(
        commander_items_screens::SelectSupplyType, false, screen_opener::StepText("Set", slotId),
        [slotId](UIModalSelectSupplyType& chooser) { chooser.Set(slotId); });
}

// The id goes to the modal as it is; no check here tells whether such a set exists.
void OpenSetDetails(std::int32_t setId) {
    if (ScreenManager::Find() == nullptr) return;
    screen_opener::Open<UIModalCommanderItemSetDetails>(
        commander_items_screens::SetDetails, false, screen_opener::StepText("Set", setId),
        [setId](UIModalCommanderItemSetDetails& modal) { modal.Set(setId); });
}

}  // namespace bluegray::commander_items_windows

// The commander item screens' names, their set-up interfaces and their openers, as the commanders
// screen, the item rows and the modals open one another. Each opener loads and shows its screen and
// then fills it; a screen that is not registered is logged and left. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "commanders/ui/commander_item_rules.hpp"

namespace bluegray {

class CommanderEquipmentItem;
class CommanderSupplyItem;
class EquipmentItem;
class SupplyItem;

namespace commander_items_screens {

inline constexpr const char* Items = "Commander Items";
inline constexpr const char* Unequip = "Modal - Commander Unequip";
inline constexpr const char* Upgrade = "Modal - Commander Equipment Upgrade";
inline constexpr const char* EquipSupply = "Modal - Equip Supply";
inline constexpr const char* SelectSupplyType = "Modal - Select Supply Type";
inline constexpr const char* SetDetails = "Commander Item Set Details";
// Opened by the filter button; it is built by the automatic equip's screens.
inline constexpr const char* AutoEquip = "Window - Commander AutoEquip";

}  // namespace commander_items_screens

// The set-up of the unequip warning: the pieces an action takes off other commanders (each marked
// IsEquipped with its wearer) and the action run on confirm.
class UIWindowCommanderUnequipWarningSetup {
  public:
    virtual ~UIWindowCommanderUnequipWarningSetup() = default;
    virtual void SetupItems(const std::string& title,
                            const std::vector<std::shared_ptr<EquipmentItem>>& items,
                            std::function<void()> okAction) = 0;
};

// The set-up of the item upgrade modal: an owned piece or a supply stack with its definition.
class UIModalCommanderItemUpgradeSetup {
  public:
    virtual ~UIModalCommanderItemUpgradeSetup() = default;
    virtual void Set(std::shared_ptr<CommanderEquipmentItem> piece,
                     std::shared_ptr<const EquipmentItem> definition) = 0;
    virtual void Set(std::shared_ptr<CommanderSupplyItem> stack,
                     std::shared_ptr<const SupplyItem> definition) = 0;
};

namespace commander_items_windows {

// "Commander Items" for a slot of the selected commander (or of its draft preset in the Preset view).
void OpenItemsForEquipment(const std::string& itemType, std::int32_t slotId,
                           commander_item_rules::ItemsView view);
void OpenItemsForSupplies(std::int32_t slotId);
// The upgrade modal; `onHide` runs when it hides.
void OpenEquipmentUpgrade(std::shared_ptr<CommanderEquipmentItem> piece,
                          std::shared_ptr<const EquipmentItem> definition, std::function<void()> onHide);
void OpenSupplyUpgrade(std::shared_ptr<CommanderSupplyItem> stack,
                       std::shared_ptr<const SupplyItem> definition);
// Shown always; filled only with a title, a list and an action.
void OpenUnequipWarning(const std::string& title, std::vector<std::shared_ptr<EquipmentItem>> items,
                        std::function<void()> okAction);
void OpenEquipSupply(std::shared_ptr<CommanderSupplyItem> stack, std::int32_t slotId);
void OpenSelectSupplyType(std::int32_t slotId);
void OpenSetDetails(std::int32_t setId);

}  // namespace commander_items_windows
}  // namespace bluegray

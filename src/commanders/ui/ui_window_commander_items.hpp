// The commander items window ("Commander Items"): the owned pieces that fit one slot of the
// selected commander (Equipment view) or of its draft preset (Preset view), or the supply stacks for
// a supply slot (Supply view), one expandable row each; expand all, the filter through the automatic
// equip window, and for supplies the craft button. Beside it the unequip warning ("Modal - Commander
// Unequip"), which lists the pieces an action takes off other commanders. Main thread only.
//
// Points of attention:
// - Opening an equipment list begins the pending edit of that slot; hiding the window sends its net
//   change (one request per slot that changed) once.
// - The statics keep the last view, type and slot between openings; the rows and modals read them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "commanders/ui/commander_item_rules.hpp"
#include "commanders/ui/commander_items_windows.hpp"
#include "commanders/ui/ui_commander_item_avatar.hpp"
#include "platform/loop/routine.hpp"
#include "ui/screens/base_screen.hpp"

namespace bluegray {

class Button;
class ScrollRect;
class Text;
class UICommanderItemListing;

class UIWindowCommanderItems : public BaseScreen {
  public:
    using CommanderItemType = commander_item_rules::ItemsView;
    static constexpr const char* kScreenName = commander_items_screens::Items;

    static inline CommanderItemType ViewType = CommanderItemType::Equipment;
    static inline std::string EquipmentItemType;
    static inline std::int32_t SlotId = 0;

    Weak<Text> _titleLabel, _noItemsLabel;
    Weak<ScrollRect> _scroller;
    Weak<Button> _expandAllButton;
    Weak<Text> _expandAllLabel;
    Weak<Button> _craftButton, _filterButton;
    Weak<Text> _filterButtonLabel;
    std::vector<Weak<UICommanderItemListing>> _commanderItems;
    bool _areAllExpanded = false;
    bool _isListFiltered = false;

    // Without `items` the window computes the list.
    void SetEquipment(const std::string& itemType, std::int32_t slotId, CommanderItemType viewType,
                      const commander_item_rules::Pieces* items);
    void SetSupplies(std::int32_t slotId, const commander_item_rules::Stacks* items);
    void OnExpandAll();
    void OnFilter();
    void OnCraft();
    void OnFilterEquipments(const commander_item_rules::Pieces& items);
    void OnFilterSupplies(const commander_item_rules::Stacks& items);
    // Scrolls the row into the middle of the list 0.2 s later.
    void CenterOnItemLater(UICommanderItemListing& row);
    void CenterOnItem(UICommanderItemListing& row);

    void OnShow() override;
    void OnHide() override;

    static SceneObject* Build(SceneObject& parent);

  private:
    void ClearRows();
    SceneObject* Content() const;
    void RefreshLabels();
    static Routine CenterLater(Weak<UIWindowCommanderItems> self, Weak<UICommanderItemListing> row);

    HeldSubscription filterListener_, supplyListener_;
};

class UIWindowCommanderUnequipWarning : public BaseScreen, public UIWindowCommanderUnequipWarningSetup {
  public:
    static constexpr const char* kScreenName = commander_items_screens::Unequip;

    Weak<ScrollRect> _scroller;
    Weak<Text> _title;
    Weak<Button> _confirmButton, _cancelButton;

    void SetupItems(const std::string& title, const std::vector<std::shared_ptr<EquipmentItem>>& items,
                    std::function<void()> okAction) override;

    static SceneObject* Build(SceneObject& parent);
};

}  // namespace bluegray

// The inventory ("Window - Inventory"): a grid of four cells a row with the items the player owns
// (My Items) or the items the gold store sells (Gold Shop), one of six sub-tabs at a time; a tapped
// cell is selected and the bottom menu shows it. Sub-tabs carry a dot while they list items received
// since the player last looked. Built by the items module's screen builder; once loaded it is found
// in the service registry (the cells reload it through it). Main thread only.
//
// Points of attention:
// - The start values (StartWindow, StartSubTab, the item to scroll to) are read when the screen is
//   shown and reset when it is disabled, so every showing starts from the opener's settings or from
//   My Items and Special.
// - Sorting is stable: order index, then rarity, then quantity, then the server's temporary items
//   before all others; ties keep the query's order (categories in the view's order).
// - An items refresh while shown re-reads the counts of the rows on screen; a cell whose item is no
//   longer owned reloads the sub-tab (which clears the selection).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "items/ports/items_windows.hpp"
#include "items/ui/ui_inventory_bottom_menu.hpp"
#include "model/items/item_types.hpp"
#include "platform/loop/routine.hpp"
#include "platform/loop/task.hpp"
#include "platform/reactive/subscription.hpp"
#include "ui/ports/items_screens.hpp"
#include "ui/screens/base_screen.hpp"
#include "ui/widgets/recycling_list.hpp"

namespace bluegray {

class Item;
class ItemDisplay;
class ScrollRect;
class Text;
class Toggle;
class ToggleGroup;

enum class InventoryView : std::int32_t {
    Special = 0,
    Resources = 1,
    Commanders = 2,
    SpeedUps = 3,
    War = 4,
    Chests = 5
};

// The categories a sub-tab lists and counts, in display order; an error for a value outside the table.
const std::vector<ItemCategory>& InventoryViewCategories(InventoryView view);
// The sub-tab whose categories hold the category; none for a category no sub-tab holds.
std::optional<InventoryView> InventoryViewOf(ItemCategory category);

// A sub-tab with its new-item dot.
class UITabButton : public Component {
  public:
    Weak<Toggle> _toggle;
    Weak<SceneObject> _notifier;
    Weak<Text> _notifierLabel;
    InventoryView _view = InventoryView::Special;
    InventoryWindowType _type = InventoryWindowType::MyItems;

    Toggle* GetToggle() const { return _toggle.Get(); }
    void SetItemView(InventoryView view) { _view = view; }
    void SetWindowType(InventoryWindowType type);
    void UpdateNotification();
    // How often the dot has been recounted (for the benchmarks).
    std::uint64_t Recounts() const { return recounts_; }

  protected:
    void Awake() override;

  private:
    Subscription recentItems_;
    std::uint64_t recounts_ = 0;
};

class UIWindowInventory : public BaseScreen, public UIWindowInventorySetup, public IRecyclingListSource {
  public:
    static constexpr const char* kScreenName = items_screens::Inventory;
    using WindowType = InventoryWindowType;
    // The grid's top edge below the sub-tabs, and the whole rows it shows down to the screen's foot
    // or above the bottom menu.
    static constexpr float kGridTop = 580;
    static constexpr float kRowsToFoot = 7;
    static constexpr float kRowsAboveMenu = 5;

    Weak<RecyclingList> _scroller;
    Weak<ScrollRect> _scrollRect;
    std::int32_t _cellsPerRow = 4;
    float _rowHeight = 200;
    Weak<SceneObject> _emptyState;
    Weak<ToggleGroup> _itemsToggleGroup;
    Weak<UIInventoryBottomMenu> _bottomMenu;
    Weak<ToggleGroup> _windowTypeGroup;
    Weak<Toggle> _myItemsWindowToggle, _goldShopWindowToggle;
    Weak<ToggleGroup> _toggleSubTabsGroup;
    Weak<UITabButton> _specialTabButton, _resourcesTabButton, _commandersTabButton, _speedupsTabButton,
        _warTabButton, _chestsTabButton;

    WindowType StartWindow = WindowType::MyItems;
    InventoryView StartSubTab = InventoryView::Special;
    WindowType ActiveType = WindowType::MyItems;
    std::shared_ptr<Item> itemToScrollTo;
    std::shared_ptr<Item> SelectedItem;
    std::int32_t SelectedItemIndex = -1;

    InventoryView ActiveView() const { return _activeView; }
    const std::vector<std::shared_ptr<Item>>& Data() const { return _data; }

    // The screen manager's openers set the start values through these.
    void SetStartWindow(WindowType startWindow) override { StartWindow = startWindow; }
    void ScrollToItem(std::shared_ptr<Item> item, WindowType windowType) override;
    void ForceLoadData() { LoadData(_activeView); }
    void ForceSelectItemId(std::int32_t id);
    void ForceToggleWindowType();
    void ToggleAndSelectItem(std::int32_t id);
    void SetWindowType(WindowType type);
    void LoadView();
    void SetupBottomMenu();
    // Sizes the grid to the rows that fit above the bottom menu while it shows, else to the foot.
    void FitGrid(bool menuShown);
    void ResetScrollRectContentPosition();
    void OnSelectItem(Toggle* toggle);
    void OnSelectWindowType(bool isOn);
    void OnSelectTab(bool isOn);
    void OnActiveToggleGroupChanged(bool isOn);
    void OnRefreshItems();
    void OnShow() override;

    std::int32_t GetNumberOfCells(RecyclingList& list) override;
    float GetCellViewSize(RecyclingList& list, std::int32_t dataIndex) override;
    RecyclingCellView* GetCellView(RecyclingList& list, std::int32_t dataIndex) override;
    void RegisterSubscribers(bool subscribe);
    std::vector<std::shared_ptr<Item>> GetItemsList(InventoryView view) const;
    void LoadData(InventoryView view);

    // The load and show of the screen, then its start view (None keeps My Items) or the item to
    // scroll to; none when the screen cannot be shown.
    static Task<UIWindowInventory*> OpenInventoryWindow(WindowType showWindow);
    static Task<UIWindowInventory*> OpenInventoryWindow(std::shared_ptr<Item> item, WindowType showWindow);

    static SceneObject* Build(SceneObject& parent);

  protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    std::vector<UITabButton*> TabButtons() const;
    RoutineHandle StartOnManager(Routine routine);

    InventoryView _activeView = InventoryView::Resources;
    std::map<const Toggle*, InventoryView> _subTabsToggleLinks;
    std::map<const Toggle*, WindowType> _windowTypeToggleLinks;
    std::vector<std::shared_ptr<Item>> _data;
    std::int32_t _oldDataCount = 0;
    Subscription refreshItems_;
    Subscription localize_;
    bool loading_ = false;
};

}  // namespace bluegray

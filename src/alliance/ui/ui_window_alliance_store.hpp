// "Window - Alliance Store": the items sold for alliance points, four to a row, with the player's
// balance; a selected item opens the inventory's bottom menu in its alliance-points mode, whose buy
// button sends the purchase. The list and the balance follow the items and alliance-points events.
//
// Points of attention:
// - A bookmark-slot item is left out once the bookmark capacity / 5 plus the owned bookmark slots
//   pass 9; an owned item shows the owned amount.
// - The selection lives only while shown; each load clears it. An item asked for with ScrollToItem
//   is selected a frame after the screen shows.
// Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/reactive/subscription.hpp"
#include "ui/screens/base_screen.hpp"
#include "ui/widgets/recycling_list.hpp"

namespace bluegray {

class Button;
class Item;
class ScrollRect;
class Text;
class Toggle;
class ToggleGroup;

class UIWindowAllianceStore final : public BaseScreen, public IRecyclingListSource {
  public:
    static constexpr const char* kScreenName = "Window - Alliance Store";

    Weak<RecyclingList> _scroller;
    Weak<ScrollRect> _scrollRect;
    Weak<SceneObject> _emptyState;
    Weak<ToggleGroup> _itemsToggleGroup;
    // The items' bottom menu (InventoryGridPort); none without the items.
    Weak<Component> _bottomMenu;
    Weak<Text> _alliancePointsLabel;
    Weak<Button> _closeButton;
    std::int32_t _cellsPerRow = 4;
    float _rowHeight = 200;

    // The store's items as listed now (the bookmark rule and the owned amounts applied).
    static std::vector<std::shared_ptr<Item>> GetItemsList();
    const std::vector<std::shared_ptr<Item>>& Data() const { return _data; }
    const std::shared_ptr<Item>& SelectedItem() const { return _selectedItem; }

    // The item to select once the screen shows (asked before it is shown; forgotten when it hides).
    void ScrollToItem(std::shared_ptr<Item> itm) { itemToScrollTo = std::move(itm); }
    // Selects the listed item of that id, bringing its row into view first; nothing for an item
    // not listed.
    void ForceSelectItemId(std::int32_t itemId);
    // The balance and the list again.
    void LoadView();
    void LoadData();
    void RefreshAlliancePoints();
    void OnSelectItem(Toggle* toggle);
    void SetupBottomMenu();

    std::int32_t GetNumberOfCells(RecyclingList& list) override;
    float GetCellViewSize(RecyclingList& list, std::int32_t dataIndex) override;
    RecyclingCellView* GetCellView(RecyclingList& list, std::int32_t dataIndex) override;

    void OnShow() override;

    static SceneObject* Build(SceneObject& parent);

  protected:
    void Awake() override;
    void OnDisable() override;

  private:
    void RegisterSubscribers(bool subscribe);

    // Switches on the toggle of the cell of `index` in its row's view, when the list has one.
    bool SelectCellOfIndex(std::int32_t index);

    std::shared_ptr<Item> itemToScrollTo;
    std::vector<std::shared_ptr<Item>> _data;
    std::int32_t _oldDataCount = 0;
    std::shared_ptr<Item> _selectedItem;
    std::int32_t _selectedItemIndex = -1;
    std::array<Subscription, 2> subscribers_;
};

}  // namespace bluegray

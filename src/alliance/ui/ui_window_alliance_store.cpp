/*
 * Fills the store's grid from the item catalogue and turns a toggled cell into the selection that
 * the bottom menu works on. LoadData puts the result of GetItemsList into _data and reloads the
 * recycling list, which then calls back for row count, row height and row views; InventoryGridPort
 * draws the cells and finds the item behind a toggle. OnSelectItem alone writes _selectedItem and
 * _selectedItemIndex, and refreshing the list or the balance goes through it with null. OnShow
 * loads before it subscribes to events, and OnDisable unsubscribes before it empties the list.
 */
#include "alliance/ui/ui_window_alliance_store.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "core/game/game_manager_events.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/format/number_format.hpp"
#include "items/ports/inventory_grid_port.hpp"
#include "model/items/item.hpp"
#include "model/ports/item_catalogue_port.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/loop/routine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/localized_text.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {

std::vector<std::shared_ptr<Item>> UIWindowAllianceStore::GetItemsList() {
    const ItemCataloguePort& handler = Ports::Get<ItemCataloguePort>();
    const auto bookmarkSlots = handler.GetMyItems("bookmarkSlots", false);
    const std::int64_t ownedSlots =
        bookmarkSlots.empty() || !bookmarkSlots.front() ? 0 : bookmarkSlots.front()->Amount;
    // Example: a capacity of 40 with 1 owned slot gives 8 + 1 = 9, and bookmark items stay listed;
    // with 2 owned slots it is 10 and they are left out.
    const std::int64_t bookmarks = Game::Instance().m_BookmarksCapacity / 5 + ownedSlots;
    std::vector<std::shared_ptr<Item>> items;
    for (const std::shared_ptr<Item>& item : handler.GetAllianceStoreItems()) {
        if (!item) continue;
        if (handler.IsBookmarkItem(*item) && bookmarks > 9) continue;
        // The write goes to the shared Item itself, not to a copy, so other holders of the pointer
        // see the owned amount too. An item the player has no entry for keeps the amount it came
        // with.
        if (const auto owned = handler.GetPlayerItem(item->Id())) item->Amount = owned->Amount;
        items.push_back(item);
    }
    return items;
}

void UIWindowAllianceStore::Awake() {
    BaseScreen::Awake();
    if (RecyclingList* list = _scroller.Get()) list->Delegate = this;
    // The listener holds a weak handle, since a tap may come after the window is gone; Get then
    // returns null.
    Weak<UIWindowAllianceStore> self(this);
    if (Button* close = _closeButton.Get())
        close->onClick.AddListener([self] {
            if (UIWindowAllianceStore* window = self.Get())
                if (ScreenManager* manager = window->screenManager.Get()) manager->Hide();
        });
}

void UIWindowAllianceStore::OnShow() {
    BaseScreen::OnShow();
    if (RecyclingList* list = _scroller.Get()) list->Delegate = this;
    RefreshAlliancePoints();
    LoadData();
    RegisterSubscribers(true);
    if (itemToScrollTo) {
        // A frame later: the list has laid out its rows by then.
        StartRoutine([](Weak<UIWindowAllianceStore> self, std::int32_t itemId) -> Routine {
            // The handle and the id are parameters because a coroutine copies those into its
            // frame; captures would stay in the lambda object, which is destroyed before this
            // resumes.
            co_await NextFrame{};
            if (UIWindowAllianceStore* window = self.Get()) window->ForceSelectItemId(itemId);
        }(Weak<UIWindowAllianceStore>(this), itemToScrollTo->IntegerId()));
    }
}

void UIWindowAllianceStore::LoadView() {
    RefreshAlliancePoints();
    LoadData();
}

// Index 6 with four cells a row means row 1, toggle 2. False means that nothing was switched on,
// for instance because the list has no view for that row at present; ForceSelectItemId takes it as
// the cue to scroll.
bool UIWindowAllianceStore::SelectCellOfIndex(std::int32_t index) {
    RecyclingList* list = _scroller.Get();
    if (list == nullptr || _cellsPerRow <= 0) return false;
    RecyclingCellView* row = list->GetCellViewAtDataIndex(index / _cellsPerRow);
    if (row == nullptr) return false;
    const std::vector<Toggle*> toggles = row->Object().GetComponentsInChildren<Toggle>(true);
    const auto at = static_cast<std::size_t>(index % _cellsPerRow);
    if (at >= toggles.size()) return false;
    toggles[at]->SetIsOn(true);
    return true;
}

// Tries the cell at once and jumps only if that fails; the selection is then tried again from the
// jump's callback, where a second failure is ignored.
void UIWindowAllianceStore::ForceSelectItemId(std::int32_t itemId) {
    const auto found = std::find_if(_data.begin(), _data.end(), [itemId](const auto& item) {
        return item && item->IntegerId() == itemId;
    });
    if (found == _data.end()) return;
    const auto index = static_cast<std::int32_t>(found - _data.begin());
    if (SelectCellOfIndex(index)) return;
    RecyclingList* list = _scroller.Get();
    if (list == nullptr) return;
    Weak<UIWindowAllianceStore> self(this);
    list->JumpToDataIndex(index / _cellsPerRow, [self, index] {
        // The list has no inertia, so the jump leaves nothing moving.
        if (UIWindowAllianceStore* window = self.Get()) window->SelectCellOfIndex(index);
    });
}

void UIWindowAllianceStore::OnDisable() {
    if (Component* menu = _bottomMenu.Get()) Ports::Get<InventoryGridPort>().ShowBottomMenu(*menu, false);
    // Subscriptions go before _data is cleared, so that no item event refills the list of a hidden
    // screen. _data is emptied before the reload, which then finds no rows.
    RegisterSubscribers(false);
    itemToScrollTo = nullptr;
    _data.clear();
    if (RecyclingList* list = _scroller.Get()) list->ReloadData(0);
    BaseScreen::OnDisable();
}

void UIWindowAllianceStore::RegisterSubscribers(bool subscribe) {
    // Assigning empty subscriptions drops the previous ones, so a repeated call with true does not
    // leave two handlers per event.
    subscribers_ = {};
    if (!subscribe) return;
    Weak<UIWindowAllianceStore> self(this);
    subscribers_[0] = GameManagerEvents::UpdateAlliancePoints.Subscribe([self] {
        if (UIWindowAllianceStore* window = self.Get()) window->RefreshAlliancePoints();
    });
    subscribers_[1] = GameManagerEvents::OnRefreshPlayerItems.Subscribe([self] {
        if (UIWindowAllianceStore* window = self.Get()) {
            window->LoadData();
            window->SetupBottomMenu();
        }
    });
}

void UIWindowAllianceStore::RefreshAlliancePoints() {
    views::SetText(_alliancePointsLabel, texts::Term("AlliancePoints") + ": <b>" +
                                             Utils::FormatNumber(Game::Instance().m_AlliancePoints) + "</b>");
    // Clearing here means that a change of balance also closes the bottom menu, and the player has
    // to pick the item again.
    OnSelectItem(nullptr);
}

void UIWindowAllianceStore::LoadData() {
    // Must precede the reload: GetCellView hands _selectedItemIndex to the rows, and an old index
    // could mark a cell of the new list.
    OnSelectItem(nullptr);
    _data = GetItemsList();
    views::Show(_emptyState, _data.empty());
    if (RecyclingList* list = _scroller.Get()) list->ReloadData(0);
    // Reused rows can keep a toggle that was on for the old data, so the group's toggles are
    // switched off. The silent setter avoids a selection callback for each of them.
    if (ToggleGroup* group = _itemsToggleGroup.Get()) {
        for (Toggle* toggle : Object().GetComponentsInChildren<Toggle>(true)) {
            if (toggle->group.Get() == group) toggle->SetIsOnWithoutNotify(false);
        }
    }
    _oldDataCount = static_cast<std::int32_t>(_data.size());
}

std::int32_t UIWindowAllianceStore::GetNumberOfCells(RecyclingList&) {
    const auto count = static_cast<std::int32_t>(_data.size());
    // Rounds up so that a partly filled last row counts: 9 items in rows of 4 give (9 + 3) / 4 =
    // 3, 8 give 2 and none give 0.
    return _cellsPerRow > 0 ? (count + _cellsPerRow - 1) / _cellsPerRow : 0;
}

float UIWindowAllianceStore::GetCellViewSize(RecyclingList&, std::int32_t) {
    return _rowHeight;
}

RecyclingCellView* UIWindowAllianceStore::GetCellView(RecyclingList& list, std::int32_t dataIndex) {
    const std::int32_t cells = _cellsPerRow;
    Weak<UIWindowAllianceStore> self(this);
    // The lambda builds a row when the list has none to reuse, so whatever depends on dataIndex
    // must be set after this call, on new and reused rows alike.
    RecyclingCellView* view = list.GetCellView([cells, self](SceneObject& parent) -> RecyclingCellView* {
        return Ports::Get<InventoryGridPort>().BuildInventoryRow(parent, cells, 240, 200, [self] {
            UIWindowAllianceStore* window = self.Get();
            if (window == nullptr) return;
            // Asks the group for the toggle that is on instead of the one tapped, so switching a
            // cell off yields null and clears the selection.
            ToggleGroup* group = window->_itemsToggleGroup.Get();
            window->OnSelectItem(group ? group->ActiveToggle() : nullptr);
        });
    });
    if (view == nullptr) return view;
    const std::int32_t first = dataIndex * _cellsPerRow;
    view->Object().SetName(fmt::format("Cell {} to {}", first, first + _cellsPerRow - 1));
    Ports::Get<InventoryGridPort>().ShowAllianceStoreRow(*view, _data, first, _itemsToggleGroup.Get(),
                                                         _selectedItemIndex);
    return view;
}

// Clears first, then takes over what the port finds for the toggle, so null or a cell without an
// item ends with no selected item and a hidden menu.
void UIWindowAllianceStore::OnSelectItem(Toggle* toggle) {
    _selectedItem = nullptr;
    _selectedItemIndex = -1;
    InventoryGridPort& grid = Ports::Get<InventoryGridPort>();
    if (toggle != nullptr) {
        InventoryGridPort::SelectedCell cell = grid.GetSelectedCell(*toggle);
        _selectedItem = std::move(cell.item);
        _selectedItemIndex = cell.index;
    }
    if (Component* menu = _bottomMenu.Get()) grid.ShowBottomMenu(*menu, _selectedItem != nullptr);
    SetupBottomMenu();
}

void UIWindowAllianceStore::SetupBottomMenu() {
    Component* menu = _bottomMenu.Get();
    if (menu && _selectedItem)
        Ports::Get<InventoryGridPort>().SetupAllianceStoreBottomMenu(*menu, _selectedItem);
}

SceneObject* UIWindowAllianceStore::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = SceneObject::Create(kScreenName, &parent);
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<CanvasGroup>();
    root->AddComponent<Image>()->spriteName = "window_background";
    auto* window = root->AddComponent<UIWindowAllianceStore>();
    Localize(Label("Title", root, {800, 80}, {0, 880}, 44), "AllianceStore");
    window->_closeButton = Weak<Button>(MakeButton("Close", root, {100, 100}, {470, 880}, "X"));
    window->_alliancePointsLabel = Weak<Text>(Label("Alliance Points", root, {900, 60}, {0, 770}, 32));

    SceneObject* scroll = MakeRect("Scroll", root, {1000, 1100}, {0, 130});
    auto* scrollRect = scroll->AddComponent<ScrollRect>();
    scrollRect->horizontal = false;
    window->_scrollRect = Weak<ScrollRect>(scrollRect);
    SceneObject* content = MakeRect("Content", scroll, {1000, 1100});
    scrollRect->content = Weak<RectTransform>(content->GetComponent<RectTransform>());
    auto* list = scroll->AddComponent<RecyclingList>();
    list->content = Weak<RectTransform>(content->GetComponent<RectTransform>());
    list->viewportHeight = 1100;
    window->_scroller = Weak<RecyclingList>(list);
    auto* cellGroup = content->AddComponent<ToggleGroup>();
    // Lets the player tap the chosen cell again to switch it off, leaving no active toggle.
    cellGroup->allowSwitchOff = true;
    window->_itemsToggleGroup = Weak<ToggleGroup>(cellGroup);
    SceneObject* empty = MakeRect("Empty State", root, {900, 200}, {0, 200});
    Localize(Label("Text", empty, {900, 200}, {}, 36), "NoItemsFound");
    empty->SetActive(false);
    window->_emptyState = Weak<SceneObject>(empty);

    // The menu stands on the screen's lower edge, beneath the grid, so its buttons take taps.
    if (Component* menu = Ports::Get<InventoryGridPort>().BuildBottomMenu(*root, "Bottom Menu")) {
        if (auto* rect = menu->Object().GetComponent<RectTransform>()) rect->anchoredPosition = {0, -750};
        menu->Object().SetActive(false);
        window->_bottomMenu = Weak<Component>(menu);
    }
    return root;
}

}  // namespace bluegray

/*
 * Runs the inventory screen: it builds the scene objects, gathers the items of the chosen window
 * type and sub-tab, feeds them row by row to a recycling list and keeps the selection and the
 * bottom menu in step. Control flows through toggles: their listeners set the window type or
 * sub-tab, and both end in LoadData, which rebuilds the shared _data list that the row callbacks
 * and the selection by id read. Showing the screen goes through OnShow, which consumes the start
 * values, loads the view and then subscribes to refreshes; OnDisable undoes this. Tab buttons
 * recount their dots on their own from the recent items.
 */
#include "items/ui/ui_window_inventory.hpp"

#include <algorithm>
#include <stdexcept>

#include "core/game/game_manager.hpp"
#include "foundation/engine/service_locator.hpp"
#include "foundation/text/interface_utils.hpp"
#include "items/kinds/commander_item_kinds.hpp"
#include "items/model/items_handler.hpp"
#include "items/ui/item_display.hpp"
#include "model/items/item.hpp"
#include "model/items/vanity_item_kinds.hpp"
#include "model/state/texts.hpp"
#include "platform/localization/localization.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/mask.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

using views::SetText;

// Indexed by the numeric value of InventoryView, so the rows must stay in the enum's order. The
// order inside a row matters too: GetItemsList joins the categories in this order, and the stable
// sort keeps it for ties.
const std::vector<ItemCategory> kViewCategories[] = {
    {ItemCategory::Special, ItemCategory::Token},
    {ItemCategory::Resource},
    {ItemCategory::CommanderTalentPart, ItemCategory::CommanderRankPoint, ItemCategory::Commander},
    {ItemCategory::Speedup},
    {ItemCategory::War},
    {ItemCategory::Treasure},
};

// Accepts an empty tab reference as well as a tab without a toggle; both give null, so callers
// need a single check.
Toggle* ToggleOf(const Weak<UITabButton>& button) {
    return button ? button->GetToggle() : nullptr;
}

}  // namespace

// The returned reference points into the static table, so it stays valid for the program's run.
// The range check covers values cast from plain integers: 5 (Chests) passes, while -1 and 6 throw
// before the table is indexed.
const std::vector<ItemCategory>& InventoryViewCategories(InventoryView view) {
    const auto index = static_cast<std::int32_t>(view);
    if (index < 0 || index > static_cast<std::int32_t>(InventoryView::Chests))
        throw std::out_of_range("view");
    return kViewCategories[index];
}

// Searches the table in enum order and returns the first view that holds the category.
// CommanderRankPoint, for example, is missing from rows 0 and 1 and found in row 2, which gives
// Commanders.
std::optional<InventoryView> InventoryViewOf(ItemCategory category) {
    for (std::int32_t view = 0; view <= static_cast<std::int32_t>(InventoryView::Chests); ++view) {
        const auto& categories = kViewCategories[view];
        if (std::find(categories.begin(), categories.end(), category) != categories.end())
            return static_cast<InventoryView>(view);
    }
    return std::nullopt;
}

// ---- UITabButton

void UITabButton::Awake() {
    // Notifications arrive on the main thread; a failing recount is logged and the dot keeps its state.
    Weak<UITabButton> self(this);
    // The callback holds a weak reference and looks the button up again on each event, so an event
    // that comes after the button is gone does nothing. The exception is caught here so it does
    // not leave through the notifier.
    recentItems_ = GameManager::UpdateRecentItems.Subscribe([self](const bool&) {
        try {
            if (UITabButton* button = self.Get()) button->UpdateNotification();
        } catch (const std::exception& error) {
            GameManager::LogException(error);
        }
    });
}

// The dot concerns owned items only, so the gold shop hides it. Going back to My Items needs a
// full recount, because UpdateNotification ignores changes to the recent items while the shop is
// active.
void UITabButton::SetWindowType(InventoryWindowType type) {
    _type = type;
    if (type == InventoryWindowType::GoldShop) {
        if (SceneObject* dot = _notifier.Get()) dot->SetActive(false);
    } else {
        UpdateNotification();
    }
}

void UITabButton::UpdateNotification() {
    // Without this return, an item received while the gold shop is open would switch the hidden
    // dot back on.
    if (_type == InventoryWindowType::GoldShop) return;
    ++recounts_;
    const std::vector<ItemCategory>& categories = InventoryViewCategories(_view);
    // Adds up amounts rather than entries: two recent ids of this view with amounts 3 and 2 give
    // 5. Ids without a config, or whose category belongs to another sub-tab, add nothing.
    std::int64_t count = 0;
    const ItemsHandler& items = ItemsHandler::Instance();
    for (const auto& [id, amount] : GameManager::_recentItems) {
        const std::shared_ptr<Item>& entry = items.GetItemConfig(id);
        if (entry &&
            std::find(categories.begin(), categories.end(), entry->ItemCategory()) != categories.end())
            count += amount;
    }
    SceneObject* dot = _notifier.Get();
    if (dot == nullptr) return;
    dot->SetActive(count > 0);
    // The label is cleared, so the dot appears without a number; the count only decides whether it
    // is visible.
    SetText(_notifierLabel, std::string());
}

// ---- UIWindowInventory

std::vector<UITabButton*> UIWindowInventory::TabButtons() const {
    std::vector<UITabButton*> buttons;
    // The order must match InventoryView, because Awake turns each position into a view. Leaving
    // out a missing button would shift the later ones to the wrong view, so callers test each
    // pointer instead.
    for (const Weak<UITabButton>* weak : {&_specialTabButton, &_resourcesTabButton, &_commandersTabButton,
                                          &_speedupsTabButton, &_warTabButton, &_chestsTabButton}) {
        buttons.push_back(weak->Get());
    }
    return buttons;
}

RoutineHandle UIWindowInventory::StartOnManager(Routine routine) {
    return StartRoutine(std::move(routine));
}

void UIWindowInventory::Awake() {
    BaseScreen::Awake();
    // The first window to wake takes the registry entry; a later one leaves it alone. OnDestroy
    // mirrors this by checking that the entry is its own before removing it.
    if (!ServiceLocator::Has<UIWindowInventory>()) ServiceLocator::Register<UIWindowInventory>(this);
    Weak<UIWindowInventory> self(this);
    const std::vector<UITabButton*> buttons = TabButtons();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (buttons[i] == nullptr) continue;
        // The position is the view: the button at index 3 is the speed-ups tab and gets
        // InventoryView::SpeedUps.
        const auto view = static_cast<InventoryView>(i);
        buttons[i]->SetItemView(view);
        if (Toggle* toggle = buttons[i]->GetToggle()) {
            // The listener receives only the on or off state, so this map is how OnSelectTab gets
            // from the group's active toggle to its view.
            _subTabsToggleLinks[toggle] = view;
            toggle->onValueChanged.AddListener([self](bool isOn) {
                if (UIWindowInventory* window = self.Get()) window->OnSelectTab(isOn);
            });
        }
    }
    // The same wiring for the two window types: the map lets OnSelectWindowType translate the
    // active toggle into a type.
    for (auto [weak, type] : {std::pair{&_myItemsWindowToggle, WindowType::MyItems},
                              std::pair{&_goldShopWindowToggle, WindowType::GoldShop}}) {
        Toggle* toggle = weak->Get();
        if (toggle == nullptr) continue;
        _windowTypeToggleLinks[toggle] = type;
        toggle->onValueChanged.AddListener([self](bool isOn) {
            if (UIWindowInventory* window = self.Get()) window->OnSelectWindowType(isOn);
        });
    }
}

void UIWindowInventory::Start() {
    if (RecyclingList* list = _scroller.Get()) list->Delegate = this;
}

void UIWindowInventory::OnDestroy() {
    // A second window that never got the registry entry must not remove the one that belongs to
    // another instance.
    if (ServiceLocator::Has<UIWindowInventory>() && ServiceLocator::Get<UIWindowInventory>() == this) {
        ServiceLocator::Unregister<UIWindowInventory>();
    }
}

void UIWindowInventory::OnShow() {
    BaseScreen::OnShow();
    // The list may be asked for rows before Start has run.
    if (RecyclingList* list = _scroller.Get()) list->Delegate = this;
    // Set before LoadView because GetItemsList picks the owned or the store items by ActiveType,
    // even when the window has no toggle to set it.
    ActiveType = StartWindow;
    FitGrid(false);
    LoadView();
    ResetScrollRectContentPosition();
    // Subscribed after the first load, so a refresh finds _data and the rows already set up.
    RegisterSubscribers(true);
    if (itemToScrollTo) {
        const std::int32_t id = itemToScrollTo->IntegerId();
        // The lambda captures nothing and takes its values as parameters, because parameters are
        // copied into the coroutine's frame while captures would die with the temporary lambda.
        // Passing the id also keeps the selection independent of itemToScrollTo, which OnDisable
        // clears.
        StartOnManager([](UIWindowInventory* window, std::int32_t itemId) -> Routine {
            co_await NextFrame{};
            window->ForceSelectItemId(itemId);
        }(this, id));
    }
}

void UIWindowInventory::OnDisable() {
    if (UIInventoryBottomMenu* menu = _bottomMenu.Get()) menu->Hide();
    // The refresh callbacks hold a plain pointer to this window, so they are dropped whenever it
    // is disabled and taken again by the next OnShow.
    RegisterSubscribers(false);
    // Switched off quietly: the last toggle of a group stays on, and a notification would load a
    // sub-tab into the window as it goes (also while the scene is torn down).
    for (UITabButton* button : TabButtons()) {
        if (Toggle* toggle = button ? button->GetToggle() : nullptr) toggle->SetIsOnWithoutNotify(false);
    }
    if (Toggle* toggle = _myItemsWindowToggle.Get()) toggle->SetIsOnWithoutNotify(false);
    if (Toggle* toggle = _goldShopWindowToggle.Get()) toggle->SetIsOnWithoutNotify(false);
    _activeView = InventoryView::Resources;
    // Back to the defaults, so that one opener's window type, sub-tab or item does not carry over
    // into the next showing.
    StartWindow = WindowType::MyItems;
    StartSubTab = InventoryView::Special;
    itemToScrollTo = nullptr;
}

void UIWindowInventory::RegisterSubscribers(bool subscribe) {
    if (subscribe) {
        refreshItems_ = GameManager::OnRefreshPlayerItems.Subscribe([this] { OnRefreshItems(); });
        // The cells shown before the texts arrived (a window opened right after login) take their
        // titles when the texts are applied.
        const int localize = Localization::Instance().AddLocalizeListener([this] { OnRefreshItems(); });
        // Wraps the listener's id in a Subscription, so that Dispose removes the localization
        // listener the same way as the items one.
        localize_ = Subscription([localize] { Localization::Instance().RemoveLocalizeListener(localize); });
    } else {
        refreshItems_.Dispose();
        localize_.Dispose();
    }
}

// Applies StartWindow first and StartSubTab second, since the window type decides where the
// sub-tab's items come from.
void UIWindowInventory::LoadView() {
    Toggle* viewToggle =
        (StartWindow == WindowType::MyItems ? _myItemsWindowToggle : _goldShopWindowToggle).Get();
    if (viewToggle) {
        if (viewToggle->isOn()) {
            OnSelectWindowType(true);  // already on: switching it on again would not notify
        } else {
            viewToggle->SetIsOn(true);
        }
    }
    Weak<UITabButton> tab;
    switch (StartSubTab) {
        case InventoryView::Special:
            tab = _specialTabButton;
            break;
        case InventoryView::Resources:
            tab = _resourcesTabButton;
            break;
        case InventoryView::Commanders:
            tab = _commandersTabButton;
            break;
        case InventoryView::SpeedUps:
            tab = _speedupsTabButton;
            break;
        case InventoryView::War:
            tab = _warTabButton;
            break;
        // Chests lands here, as does any value outside the enum.
        default:
            tab = _chestsTabButton;
            break;
    }
    if (Toggle* toggle = ToggleOf(tab)) toggle->SetIsOn(true);
    // Loads explicitly because a toggle that was already on does not notify, and a missing one
    // cannot. When the toggle did notify, the same view is simply loaded again, and the last load
    // is the one for StartSubTab.
    LoadData(StartSubTab);
}

void UIWindowInventory::ResetScrollRectContentPosition() {
    ScrollRect* area = _scrollRect.Get();
    // Scrolling is off while the list returns to its top and for 0.3 seconds afterwards, so a drag
    // still in progress cannot move the grid away from the first row.
    if (area) area->SetEnabled(false);
    if (RecyclingList* list = _scroller.Get()) list->SetScrollPosition(0);
    if (area == nullptr) return;
    // The wait holds only a weak reference, so a scroll area destroyed within the 0.3 seconds is
    // skipped.
    Weak<ScrollRect> weak(area);
    StartOnManager([](Weak<ScrollRect> scroll) -> Routine {
        co_await WaitSeconds{0.3};
        if (ScrollRect* s = scroll.Get()) s->SetEnabled(true);
    }(weak));
}

void UIWindowInventory::OnSelectWindowType(bool isOn) {
    if (!isOn) return;  // the toggle switched off by the group; the one switched on follows
    ToggleGroup* group = _windowTypeGroup.Get();
    Toggle* active = group ? group->ActiveToggle() : nullptr;
    // Falls back to the linked toggles themselves when the group is missing or reports no active
    // one.
    if (active == nullptr) {
        for (const auto& [toggle, type] : _windowTypeToggleLinks) {
            if (toggle->isOn()) active = const_cast<Toggle*>(toggle);
        }
    }
    if (active == nullptr) return;
    Utils::ScaleTarget(active->Object());
    // The count check keeps operator[] from adding an entry for an unknown toggle, which counts as
    // My Items.
    SetWindowType(_windowTypeToggleLinks.count(active) ? _windowTypeToggleLinks[active]
                                                       : WindowType::MyItems);
    // The sub-tab stays the same across a change of window type; only the source of its items
    // changes.
    LoadData(_activeView);
}

void UIWindowInventory::SetWindowType(WindowType type) {
    ActiveType = type;
    for (UITabButton* button : TabButtons()) {
        if (button) button->SetWindowType(type);
    }
}

void UIWindowInventory::OnSelectTab(bool isOn) {
    if (!isOn) return;
    ToggleGroup* group = _toggleSubTabsGroup.Get();
    Toggle* active = group ? group->ActiveToggle() : nullptr;
    // A toggle that Awake did not link has no view, so the current sub-tab and its data stay as
    // they are.
    if (active == nullptr || !_subTabsToggleLinks.count(active)) return;
    _activeView = _subTabsToggleLinks[active];
    if (active->targetGraphic) Utils::ScaleTarget(active->targetGraphic->Object());
    LoadData(_activeView);
}

std::vector<std::shared_ptr<Item>> UIWindowInventory::GetItemsList(InventoryView view) const {
    const std::vector<ItemCategory>& categories = InventoryViewCategories(view);
    std::vector<std::shared_ptr<Item>> items;
    const ItemsHandler& handler = ItemsHandler::Instance();
    for (ItemCategory category : categories) {
        // ActiveType alone decides the source: GoldShop reads the store, and every other value,
        // None included, reads the player's items.
        auto part = ActiveType == WindowType::GoldShop ? handler.GetStoreItems(category)
                                                       : handler.GetMyItems(category);
        items.insert(items.end(), std::make_move_iterator(part.begin()), std::make_move_iterator(part.end()));
    }
    return items;
}

void UIWindowInventory::LoadData(InventoryView view) {
    // The selection goes first, because SelectedItemIndex refers to positions in the old _data and
    // would point at a different item after the rebuild. This also hides the menu and gives the
    // grid its full height again.
    OnSelectItem(nullptr);
    _activeView = view;
    _data = GetItemsList(view);
    // Compares order index, then rarity, then quantity, all ascending. Items given as (order,
    // rarity, quantity) (2,1,9), (1,3,5), (1,1,7) come out as (1,1,7), (1,3,5), (2,1,9). The
    // comparison dereferences each entry, so the list must hold no null items.
    std::stable_sort(
        _data.begin(), _data.end(), [](const std::shared_ptr<Item>& a, const std::shared_ptr<Item>& b) {
            if (a->OrderIndex() != b->OrderIndex()) return a->OrderIndex() < b->OrderIndex();
            if (a->Rarity() != b->Rarity())
                return static_cast<std::int32_t>(a->Rarity()) < static_cast<std::int32_t>(b->Rarity());
            return a->Quantity() < b->Quantity();
        });
    // Moves temporary items to the front while both halves keep their sorted order. If (2,1,9)
    // above is temporary, it ends up first, followed by (1,1,7) and (1,3,5).
    std::stable_partition(_data.begin(), _data.end(),
                          [](const std::shared_ptr<Item>& item) { return item->IsTemporaryItem(); });
    // These two kinds are left out of both window types. They are removed before the empty state
    // is set, so a sub-tab that held nothing else shows the notice.
    std::erase_if(_data, [](const std::shared_ptr<Item>& item) {
        return dynamic_cast<const ItemBookOfWarPack*>(item.get()) != nullptr ||
               dynamic_cast<const ItemCastleSkin*>(item.get()) != nullptr;
    });
    views::Show(_emptyState, _data.empty());
    // Comes after _data has its final content, since the row callbacks compute counts and
    // positions from it.
    if (RecyclingList* list = _scroller.Get()) list->ReloadData(0);
    if (ToggleGroup* group = _itemsToggleGroup.Get()) {
        for (Toggle* toggle : Object().GetComponentsInChildren<Toggle>(true)) {
            // Limited to the cells' own group: the window-type and sub-tab toggles are also
            // children of this object, and switching those off would disturb the navigation.
            if (toggle->group.Get() == group) toggle->SetIsOn(false);
        }
    }
    _oldDataCount = static_cast<std::int32_t>(_data.size());
}

std::int32_t UIWindowInventory::GetNumberOfCells(RecyclingList&) {
    const auto count = static_cast<std::int32_t>(_data.size());
    // Rounds up so a partly filled last row still counts: 9 items at 4 per row give (9 + 3) / 4 =
    // 3 rows, and an empty list gives 0. A row width of zero or less reports no rows instead of
    // dividing by it.
    return _cellsPerRow > 0 ? (count + _cellsPerRow - 1) / _cellsPerRow : 0;
}

float UIWindowInventory::GetCellViewSize(RecyclingList&, std::int32_t) {
    return _rowHeight;
}

RecyclingCellView* UIWindowInventory::GetCellView(RecyclingList& list, std::int32_t dataIndex) {
    const std::int32_t cells = _cellsPerRow;
    Weak<UIWindowInventory> self(this);
    // The toggle listeners are attached inside the factory, where a row is built. The code after
    // this call runs for every requested row, so attaching them there would add another listener
    // each time a row is reused.
    RecyclingCellView* view = list.GetCellView([cells, self](SceneObject& parent) -> RecyclingCellView* {
        InventoryRowView* row = item_cells::BuildRow(parent, cells, 240, 200);
        for (const Weak<ItemDisplayInventory>& cell : row->_rowCellViews) {
            if (Toggle* toggle = cell ? cell->ToggleComponent() : nullptr) {
                toggle->onValueChanged.AddListener([self](bool isOn) {
                    if (UIWindowInventory* window = self.Get()) window->OnActiveToggleGroupChanged(isOn);
                });
            }
        }
        return row;
    });
    auto* row = dynamic_cast<InventoryRowView*>(view);
    if (row == nullptr) return view;
    // The list counts rows while _data counts items: row 2 at 4 per row starts at item 8 and is
    // named "Cell 8 to 11". The last row's range may reach past the end of _data.
    const std::int32_t first = dataIndex * _cellsPerRow;
    row->Object().SetName("Cell " + std::to_string(first) + " to " +
                          std::to_string(first + _cellsPerRow - 1));
    // Passes the selected index along so that a row filled again after scrolling can tell which of
    // its cells is chosen.
    row->SetData(_data, first, _itemsToggleGroup.Get(), SelectedItemIndex, ActiveType == WindowType::MyItems);
    return row;
}

// Ignores the flag and asks the group instead, because moving from one cell to another changes two
// toggles. With none active, the selection is cleared.
void UIWindowInventory::OnActiveToggleGroupChanged(bool) {
    ToggleGroup* group = _itemsToggleGroup.Get();
    OnSelectItem(group ? group->ActiveToggle() : nullptr);
}

void UIWindowInventory::OnSelectItem(Toggle* toggle) {
    // Cleared before the lookup, so a null toggle, or one without an inventory cell beside it,
    // leaves nothing selected.
    SelectedItem = nullptr;
    SelectedItemIndex = -1;
    if (toggle != nullptr) {
        if (auto* cell = toggle->Object().GetComponent<ItemDisplayInventory>()) {
            SelectedItem = cell->ItemData();
            SelectedItemIndex = cell->ItemIndex;
        }
    }
    if (UIInventoryBottomMenu* menu = _bottomMenu.Get()) {
        if (SelectedItem) {
            menu->Show();
        } else {
            menu->Hide();
        }
    }
    // Runs for an empty selection too, because it also resizes the grid to match the menu.
    SetupBottomMenu();
}

void UIWindowInventory::SetupBottomMenu() {
    UIInventoryBottomMenu* menu = _bottomMenu.Get();
    if (menu && SelectedItem)
        menu->Setup(InventoryBottomMenuData{SelectedItem, ActiveType, false, std::nullopt, false});
    FitGrid(SelectedItem != nullptr);
}

void UIWindowInventory::FitGrid(bool menuShown) {
    // The grid and the menu share the space below the sub-tabs: the grid takes whole rows down to the
    // screen's foot, or to the menu's top while it shows, so that no row stands cut at rest.
    const float rows = menuShown ? kRowsAboveMenu : kRowsToFoot;
    const float height = rows * _rowHeight;
    if (ScrollRect* area = _scrollRect.Get()) {
        if (auto* rect = area->Object().GetComponent<RectTransform>()) {
            rect->sizeDelta = {rect->sizeDelta.x, height};
            rect->anchoredPosition = {rect->anchoredPosition.x, kGridTop - height / 2};
        }
    }
    RecyclingList* list = _scroller.Get();
    if (list == nullptr) return;
    // The chosen item's row stays in sight above the menu.
    float position = list->ScrollPosition();
    if (menuShown && SelectedItemIndex >= 0 && _cellsPerRow > 0) {
        // Scrolls down only as far as the chosen row needs. Item 22 at 4 per row lies in row 5,
        // whose bottom is at 1200; with position 0 and height 1000 the new position is 200. A row
        // whose bottom is already within the height leaves the position alone.
        const float rowBottom = static_cast<float>(SelectedItemIndex / _cellsPerRow + 1) * _rowHeight;
        if (rowBottom > position + height) position = rowBottom - height;
    }
    list->SetViewportHeight(height, position);
}

void UIWindowInventory::OnRefreshItems() {
    // Refreshes the visible rows without rebuilding _data, so order and selection hold; the menu
    // is then set up again for the selected item.
    if (RecyclingList* list = _scroller.Get()) list->RefreshActiveCellViews();
    SetupBottomMenu();
}

// Only records the start values; OnShow reads them, loads the matching sub-tab and selects the
// item one frame later. Without an item, or with a category that no sub-tab holds, the Commanders
// tab is used.
void UIWindowInventory::ScrollToItem(std::shared_ptr<Item> item, WindowType windowType) {
    StartWindow = windowType;
    StartSubTab = item ? InventoryViewOf(item->ItemCategory()).value_or(InventoryView::Commanders)
                       : InventoryView::Commanders;
    itemToScrollTo = std::move(item);
}

void UIWindowInventory::ForceSelectItemId(std::int32_t id) {
    const auto found = std::find_if(_data.begin(), _data.end(), [id](const std::shared_ptr<Item>& item) {
        return item->IntegerId() == id;
    });
    // Searches only the loaded sub-tab. An id that is not in _data leaves the selection unchanged,
    // and no other tab is tried.
    if (found == _data.end()) return;
    const auto position = static_cast<std::int32_t>(found - _data.begin());
    // Position 9 at 4 per row becomes row 2, column 1.
    const std::int32_t row = position / _cellsPerRow;
    const std::int32_t column = position % _cellsPerRow;
    RecyclingList* list = _scroller.Get();
    if (list == nullptr) return;
    const auto select = [list, row, column] {
        auto* view = dynamic_cast<InventoryRowView*>(list->GetCellViewAtDataIndex(row));
        ItemDisplayInventory* cell = view ? view->GetCell(column) : nullptr;
        // Selects through the toggle rather than calling OnSelectItem, so the cell looks chosen
        // and its listener updates the selection and menu as a tap would.
        if (Toggle* toggle = cell ? cell->ToggleComponent() : nullptr) toggle->SetIsOn(true);
    };
    if (list->GetCellViewAtDataIndex(row) != nullptr) {
        select();
        return;
    }
    // A row that is not on screen has no view to switch on, so the selection is handed to the jump
    // as its callback.
    list->JumpToDataIndex(row, select);
}

void UIWindowInventory::ForceToggleWindowType() {
    // Switches the opposite toggle on and leaves the rest to its listener, which sets the type and
    // reloads the current sub-tab.
    Toggle* toggle =
        (ActiveType == WindowType::GoldShop ? _myItemsWindowToggle : _goldShopWindowToggle).Get();
    if (toggle) toggle->SetIsOn(true);
}

void UIWindowInventory::ToggleAndSelectItem(std::int32_t id) {
    ForceToggleWindowType();
    StartOnManager([](UIWindowInventory* window, std::int32_t itemId) -> Routine {
        // The search waits a frame after the toggle, so it runs against the items of the new
        // window type.
        co_await NextFrame{};
        window->ForceSelectItemId(itemId);
    }(this, id));
}

Task<UIWindowInventory*> UIWindowInventory::OpenInventoryWindow(WindowType showWindow) {
    ScreenManager* screens = ScreenManager::Find();
    // A missing screen manager and a failed load both end in null, so callers must check the
    // result before using the window.
    if (screens == nullptr) co_return nullptr;
    UIWindowInventory* window = nullptr;
    try {
        window = co_await screens->LoadAndShowScreen<UIWindowInventory>(kScreenName, false);
    } catch (const std::exception& error) {
        log::Warn("[items] the inventory did not open: {}", error.what());
        co_return nullptr;
    }
    if (window && showWindow != WindowType::None) window->StartWindow = showWindow;
    co_return window;
}

Task<UIWindowInventory*> UIWindowInventory::OpenInventoryWindow(std::shared_ptr<Item> item,
                                                                WindowType showWindow) {
    ScreenManager* screens = ScreenManager::Find();
    if (screens == nullptr) co_return nullptr;
    UIWindowInventory* window = nullptr;
    try {
        window = co_await screens->LoadAndShowScreen<UIWindowInventory>(kScreenName, false);
    } catch (const std::exception& error) {
        log::Warn("[items] the inventory did not open: {}", error.what());
        co_return nullptr;
    }
    // The item is taken by value, so the coroutine's frame keeps it alive across the wait for the
    // screen, and it can then be moved into the window.
    if (window) window->ScrollToItem(std::move(item), showWindow);
    co_return window;
}

SceneObject* UIWindowInventory::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = SceneObject::Create(kScreenName, &parent);
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<CanvasGroup>();
    root->AddComponent<Image>()->spriteName = "window_background";
    auto* window = root->AddComponent<UIWindowInventory>();
    views::Localize(Label("Title", root, {900, 80}, {0, 880}, 44), "Items");
    Button* close = MakeButton("Close", root, {100, 100}, {470, 880}, "X");
    Weak<UIWindowInventory> self(window);
    close->onClick.AddListener([self] {
        UIWindowInventory* w = self.Get();
        if (ScreenManager* manager = w ? w->screenManager.Get() : nullptr) manager->Hide();
    });

    SceneObject* views = MakeRect("Views", root, {1000, 100}, {0, 760});
    auto* viewGroup = views->AddComponent<ToggleGroup>();
    // One window type must remain on. The sub-tabs' group below follows the same rule, whereas the
    // cells' group allows none, which is how a selection can be cleared.
    viewGroup->allowSwitchOff = false;
    window->_windowTypeGroup = Weak<ToggleGroup>(viewGroup);
    Toggle* myItems = MakeToggle("My Items", views, {480, 100}, {-250, 0}, views::TermKey{"MyItems"});
    Toggle* goldShop = MakeToggle("Gold Shop", views, {480, 100}, {250, 0}, views::TermKey{"GoldShop"});
    myItems->SetGroup(viewGroup);
    goldShop->SetGroup(viewGroup);
    window->_myItemsWindowToggle = Weak<Toggle>(myItems);
    window->_goldShopWindowToggle = Weak<Toggle>(goldShop);

    SceneObject* tabs = MakeRect("Sub Tabs", root, {1000, 100}, {0, 640});
    auto* tabGroup = tabs->AddComponent<ToggleGroup>();
    tabGroup->allowSwitchOff = false;
    window->_toggleSubTabsGroup = Weak<ToggleGroup>(tabGroup);
    // These names serve as object names and as localization keys. They run parallel to the buttons
    // array below and to InventoryView, so the three orders must change together.
    static constexpr const char* kTabs[] = {"Special",  "Resources", "Commanders",
                                            "SpeedUps", "War",       "Chests"};
    Weak<UITabButton>* buttons[] = {&window->_specialTabButton,    &window->_resourcesTabButton,
                                    &window->_commandersTabButton, &window->_speedupsTabButton,
                                    &window->_warTabButton,        &window->_chestsTabButton};
    for (int i = 0; i < 6; ++i) {
        // Spaces the six tabs 168 apart around the centre: index 0 sits at -420 and index 5 at
        // 420.
        Toggle* toggle = MakeToggle(kTabs[i], tabs, {160, 100}, {-420.0f + 168.0f * static_cast<float>(i), 0},
                                    views::TermKey{kTabs[i]});
        toggle->SetGroup(tabGroup);
        auto* button = toggle->Object().AddComponent<UITabButton>();
        button->_toggle = Weak<Toggle>(toggle);
        Image* dot = Picture("Dot", &toggle->Object(), {36, 36}, {65, 35});
        dot->spriteName = "red_dot";
        button->_notifier = Weak<SceneObject>(&dot->Object());
        button->_notifierLabel = Weak<Text>(Label("Text", &dot->Object(), {36, 36}, {}, 20));
        dot->Object().SetActive(false);
        *buttons[i] = Weak<UITabButton>(button);
    }

    // The grid: whole rows of 200 from below the sub-tabs, clipped at its edges; FitGrid sizes it.
    SceneObject* scroll = MakeRect("Scroll", root, {1000, kRowsToFoot * window->_rowHeight},
                                   {0, kGridTop - kRowsToFoot * window->_rowHeight / 2});
    scroll->AddComponent<RectMask2D>();
    auto* scrollRect = scroll->AddComponent<ScrollRect>();
    scrollRect->horizontal = false;
    window->_scrollRect = Weak<ScrollRect>(scrollRect);
    SceneObject* content = MakeRect("Content", scroll, {1000, 1100});
    // The scroll area and the recycling list must share the same content object, since one moves
    // it and the other places the rows in it.
    scrollRect->content = Weak<RectTransform>(content->GetComponent<RectTransform>());
    auto* list = scroll->AddComponent<RecyclingList>();
    list->content = Weak<RectTransform>(content->GetComponent<RectTransform>());
    list->viewportHeight = kRowsToFoot * window->_rowHeight;
    window->_scroller = Weak<RecyclingList>(list);
    auto* cellGroup = content->AddComponent<ToggleGroup>();
    cellGroup->allowSwitchOff = true;
    window->_itemsToggleGroup = Weak<ToggleGroup>(cellGroup);
    SceneObject* empty = MakeRect("Empty State", root, {900, 200}, {0, 200});
    views::Localize(Label("Text", empty, {900, 200}, {}, 36), "NoItemsFound");
    empty->SetActive(false);
    window->_emptyState = Weak<SceneObject>(empty);

    // The menu stands on the screen's lower edge, beneath the grid, so its buttons take taps.
    UIInventoryBottomMenu* menu = UIInventoryBottomMenu::Build(*root, "Bottom Menu");
    if (auto* rect = menu->Object().GetComponent<RectTransform>()) rect->anchoredPosition = {0, -750};
    menu->Object().SetActive(false);
    window->_bottomMenu = Weak<UIInventoryBottomMenu>(menu);
    return root;
}

}  // namespace bluegray

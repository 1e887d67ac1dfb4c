#include "alliance/ui/ui_window_alliance_store.hpp"

#include <fmt/core.h>

#include "core/game/game_manager_events.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/format/number_format.hpp"
#include "items/kinds/map_item_kinds.hpp"
#include "items/ports/item_catalogue_port.hpp"
#include "items/ui/item_display.hpp"
#include "items/ui/ui_inventory_bottom_menu.hpp"
#include "model/items/item.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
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
    const std::int64_t bookmarks = Game::Instance().m_BookmarksCapacity / 5 + ownedSlots;
    std::vector<std::shared_ptr<Item>> items;
    for (const std::shared_ptr<Item>& item : handler.GetAllianceStoreItems()) {
        if (!item) continue;
        if (dynamic_cast<const ItemBookmark*>(item.get()) != nullptr && bookmarks > 9) continue;
        if (const auto owned = handler.GetPlayerItem(item->Id())) item->Amount = owned->Amount;
        items.push_back(item);
    }
    return items;
}

void UIWindowAllianceStore::Awake() {
    BaseScreen::Awake();
    if (RecyclingList* list = _scroller.Get()) list->Delegate = this;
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
}

void UIWindowAllianceStore::OnDisable() {
    if (UIInventoryBottomMenu* menu = _bottomMenu.Get()) menu->Hide();
    RegisterSubscribers(false);
    _data.clear();
    if (RecyclingList* list = _scroller.Get()) list->ReloadData(0);
    BaseScreen::OnDisable();
}

void UIWindowAllianceStore::RegisterSubscribers(bool subscribe) {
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
    OnSelectItem(nullptr);
}

void UIWindowAllianceStore::LoadData() {
    OnSelectItem(nullptr);
    _data = GetItemsList();
    views::Show(_emptyState, _data.empty());
    if (RecyclingList* list = _scroller.Get()) list->ReloadData(0);
    if (ToggleGroup* group = _itemsToggleGroup.Get()) {
        for (Toggle* toggle : Object().GetComponentsInChildren<Toggle>(true)) {
            if (toggle->group.Get() == group) toggle->SetIsOnWithoutNotify(false);
        }
    }
    _oldDataCount = static_cast<std::int32_t>(_data.size());
}

std::int32_t UIWindowAllianceStore::GetNumberOfCells(RecyclingList&) {
    const auto count = static_cast<std::int32_t>(_data.size());
    return _cellsPerRow > 0 ? (count + _cellsPerRow - 1) / _cellsPerRow : 0;
}

float UIWindowAllianceStore::GetCellViewSize(RecyclingList&, std::int32_t) {
    return _rowHeight;
}

RecyclingCellView* UIWindowAllianceStore::GetCellView(RecyclingList& list, std::int32_t dataIndex) {
    const std::int32_t cells = _cellsPerRow;
    Weak<UIWindowAllianceStore> self(this);
    RecyclingCellView* view = list.GetCellView([cells, self](SceneObject& parent) -> RecyclingCellView* {
        InventoryRowView* row = item_cells::BuildRow(parent, cells, 240, 200);
        for (const Weak<ItemDisplayInventory>& cell : row->_rowCellViews) {
            if (Toggle* toggle = cell ? cell->ToggleComponent() : nullptr) {
                toggle->onValueChanged.AddListener([self](bool) {
                    UIWindowAllianceStore* window = self.Get();
                    if (window == nullptr) return;
                    ToggleGroup* group = window->_itemsToggleGroup.Get();
                    window->OnSelectItem(group ? group->ActiveToggle() : nullptr);
                });
            }
        }
        return row;
    });
    auto* row = dynamic_cast<InventoryRowView*>(view);
    if (row == nullptr) return view;
    const std::int32_t first = dataIndex * _cellsPerRow;
    row->Object().SetName(fmt::format("Cell {} to {}", first, first + _cellsPerRow - 1));
    row->IsAllianceStoreItem = true;
    row->SetData(_data, first, _itemsToggleGroup.Get(), _selectedItemIndex, false);
    return row;
}

void UIWindowAllianceStore::OnSelectItem(Toggle* toggle) {
    _selectedItem = nullptr;
    _selectedItemIndex = -1;
    if (toggle != nullptr) {
        if (auto* cell = toggle->Object().GetComponent<ItemDisplayInventory>()) {
            _selectedItem = cell->ItemData();
            _selectedItemIndex = cell->ItemIndex;
        }
    }
    if (UIInventoryBottomMenu* menu = _bottomMenu.Get()) {
        if (_selectedItem)
            menu->Show();
        else
            menu->Hide();
    }
    SetupBottomMenu();
}

void UIWindowAllianceStore::SetupBottomMenu() {
    UIInventoryBottomMenu* menu = _bottomMenu.Get();
    if (menu && _selectedItem)
        menu->Setup(InventoryBottomMenuData{_selectedItem, InventoryWindowType::AllianceStore, false,
                                            std::nullopt, false});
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
    cellGroup->allowSwitchOff = true;
    window->_itemsToggleGroup = Weak<ToggleGroup>(cellGroup);
    SceneObject* empty = MakeRect("Empty State", root, {900, 200}, {0, 200});
    Localize(Label("Text", empty, {900, 200}, {}, 36), "NoItemsFound");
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

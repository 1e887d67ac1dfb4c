/*
 * Builds the shop's widgets, fills one row per offer, and keeps the rows, level panel, countdown
 * and bottom panel current while the window is shown. SetData has to run before the show: it takes
 * the offers, OnShow then goes through LoadView, which sorts them, to ReloadView, which makes the
 * rows. A change of the shop goes through ForceReloadDataView, which takes the offers again and
 * refills the rows. These paths share _data, _cells and _itemToScrollToId, and OnHide ends the
 * subscriptions, the timer and the highlight.
 */
#include "store/vip/ui_window_vip_shop_inventory.hpp"

#include <algorithm>
#include <chrono>

#include "core/game/game_manager.hpp"
#include "core/game/game_manager_events.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/format/duration_format.hpp"
#include "items/ports/inventory_grid_port.hpp"
#include "model/items/item.hpp"
#include "model/ports/item_catalogue_port.hpp"
#include "model/state/texts.hpp"
#include "platform/clock/clock.hpp"
#include "platform/loop/routine.hpp"
#include "platform/reactive/interval.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/widget_tweens.hpp"
#include "store/vip/ui_vip_my_level_helper.hpp"
#include "store/vip/ui_vip_shop_inventory_item.hpp"
#include "store/vip/vip_answers.hpp"
#include "store/vip/vip_shop_rules.hpp"
#include "ui/core/main_ui_view.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widget_layer/scroll_rect_ensure_visible.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

// Sorts ascending and keeps the catalogue's order among offers of equal position. The comparison
// dereferences both pointers, so the list must hold no null item.
void OrderByPosition(std::vector<std::shared_ptr<Item>>& items) {
    std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) {
        return a->VipShopDetails().Position < b->VipShopDetails().Position;
    });
}

// Centres the row and highlights it once the frame's layout is done.
Routine ICenterAndHighlight(Weak<UIWindowVipShopInventory> window, Weak<UIVipShopInventoryItem> row) {
    // The rows are made in the same frame that starts this routine. Waiting for the frame's end
    // also means the window or the row may be gone by then, hence the weak references and the
    // checks after the wait.
    co_await EndOfFrame{};
    UIWindowVipShopInventory* w = window.Get();
    UIVipShopInventoryItem* r = row.Get();
    if (w == nullptr || r == nullptr || !w->Object().ActiveInHierarchy()) co_return;
    auto* rect = r->Object().GetComponent<RectTransform>();
    if (rect == nullptr) co_return;
    if (ScrollRect* scroll = w->_scroller.Get()) {
        if (auto* centre = scroll->Object().GetComponent<ScrollRectEnsureVisible>())
            centre->CenterOnItem(rect);
    }
    // The highlight is a single punch of the row's scale, 0.1 on x and y over 0.5 seconds, held
    // back by 0.8 seconds. The window keeps the sequence so that OnHide can stop it, even during
    // the delay.
    auto sequence = MakeSequence();
    sequence->Append(PunchScale(*rect, {0.1f, 0.1f, 0}, 0.5f, 1, 0.2f));
    sequence->SetDelay(0.8f);
    w->_sequence = sequence;
}

}  // namespace

// Gives null in each failing case: no screen manager, no screen under that name, a screen that is
// already gone, or one of another type, which the dynamic_cast turns into null.
UIWindowVipShopInventory* UIWindowVipShopInventory::Find() {
    const ScreenManager* screens = ScreenManager::Find();
    if (screens == nullptr) return nullptr;
    const auto found = screens->Screens().find(kScreenName);
    return found != screens->Screens().end() ? dynamic_cast<UIWindowVipShopInventory*>(found->second.Get())
                                             : nullptr;
}

// The offers and the list key are replaced together, so that the key held here belongs to the
// offers in _data.
void UIWindowVipShopInventory::TakeOffers() {
    ItemCataloguePort& catalogue = Ports::Get<ItemCataloguePort>();
    _data = catalogue.GetVipShopItems();
    ListKey = catalogue.VipShopListKey();
}

// Prepares the data only and makes no rows; those come with LoadView. The old pairs in _cells are
// dropped first because they refer to the previous offers.
void UIWindowVipShopInventory::SetData() {
    _cells.clear();
    TakeOffers();
    if (UIVipMyLevelHelper* panel = _vipMyLevelHelper.Get()) {
        panel->Object().SetActive(true);
        panel->UpdateData(false);
    }
}

void UIWindowVipShopInventory::SetDataAndScroll(std::int32_t itemId) {
    SetData();
    // The id stays set until OnHide puts it back to 0, which stands for no row asked for.
    // ReloadView reads it once the rows exist.
    _itemToScrollToId = itemId;
}

// Takes no offers itself: LoadView works on what SetData or SetDataAndScroll left in _data. The
// subscriptions live from here to OnHide, so a hidden window does not react to changes.
void UIWindowVipShopInventory::OnShow() {
    if (MainUIView* hud = MainUIView::Find()) hud->SoftHide();
    shopChanged_ = GameManager::OnUpdateVipShop.Subscribe([this] { ForceReloadDataView(); });
    vipChanged_ = GameManager::UpdateVipData.Subscribe([this] { UpdateLevel(); });
    LoadView();
    SimpleTweenScreen::OnShow();
}

void UIWindowVipShopInventory::OnHide() {
    if (MainUIView* hud = MainUIView::Find()) hud->SoftShow();
    // The sequence is killed before the scales are reset below, otherwise it could go on changing
    // a row afterwards.
    if (_sequence) {
        _sequence->Kill(false);
        _sequence.reset();
    }
    // A punch stopped halfway can leave its row at a scale such as 1.05, so each row still alive
    // goes back to 1.
    for (const auto& [row, item] : _cells) {
        if (UIVipShopInventoryItem* r = row.Get())
            if (auto* rect = r->Object().GetComponent<RectTransform>()) rect->localScale = Vector3::One();
    }
    timer_.Dispose();
    shopChanged_.Dispose();
    vipChanged_.Dispose();
    // Without this the next show would centre and highlight the same row again.
    _itemToScrollToId = 0;
    if (Component* menu = _bottomMenu.Get()) Ports::Get<InventoryGridPort>().ShowBottomMenu(*menu, false);
}

// Sorting comes before ReloadView because a row's index in _data decides its place in the list. An
// inactive window is only sorted and gets no rows.
void UIWindowVipShopInventory::LoadView() {
    _cells.clear();
    OrderByPosition(_data);
    if (Object().ActiveInHierarchy()) ReloadView(false);
}

// With isForceUpdate the existing rows get new data by index and keep their objects and the scroll
// position, unless a row was asked for. Without it the content is emptied and rebuilt. Both ways
// then handle the requested row and restart the countdown.
void UIWindowVipShopInventory::ReloadView(bool isForceUpdate) {
    ScrollRect* scroll = _scroller.Get();
    RectTransform* content = scroll != nullptr ? scroll->content.Get() : nullptr;
    if (isForceUpdate) {
        // The index is bounded by both lists, since the offers may have changed in number since
        // the rows were made.
        for (std::size_t i = 0; i < _cells.size() && i < _data.size(); ++i) {
            if (UIVipShopInventoryItem* row = _cells[i].first.Get()) row->SetData(_data[i]);
        }
    } else if (content != nullptr) {
        for (SceneObject* child : content->Object().Children()) DestroyImmediate(child);
        _cells.clear();
        for (std::size_t index = 0; index < _data.size(); ++index) {
            // The row is 190 high in a pitch of 200, which leaves a gap of 10 between neighbours.
            UIVipShopInventoryItem* made =
                UIVipShopInventoryItem::Build(content->Object(), {1000, kRowHeight - 10});
            SceneObject* copy = &made->Object();
            copy->SetName("VipShopItem_" + std::to_string(_data[index]->IntegerId()));
            if (auto* rect = copy->GetComponent<RectTransform>()) {
                // Rows hang from the content's top, one under the other.
                rect->anchorMin = rect->anchorMax = {0.5f, 1};
                // The half puts the position at the middle of the row's slot: index 0 lands at
                // -100, index 1 at -300, index 2 at -500.
                rect->anchoredPosition = {0, -kRowHeight * (static_cast<float>(index) + 0.5f)};
            }
            copy->SetActive(true);
            auto* row = copy->GetComponent<UIVipShopInventoryItem>();
            _cells.emplace_back(Weak<UIVipShopInventoryItem>(row), _data[index]);
            if (row != nullptr) row->SetData(_data[index]);
        }
        // The height follows the number of offers and the width is kept: five offers give 1000,
        // more than the 900 of the scroll area made in Build.
        content->sizeDelta = {content->sizeDelta.x, kRowHeight * static_cast<float>(_data.size())};
    }
    // RowOf needs _cells, so this comes after the rows are filled. An id that is not listed starts
    // no highlight.
    if (_itemToScrollToId != 0) {
        if (scroll != nullptr) scroll->SetVerticalNormalizedPosition(0);
        if (UIVipShopInventoryItem* row = RowOf(_itemToScrollToId))
            StartRoutine(
                ICenterAndHighlight(Weak<UIWindowVipShopInventory>(this), Weak<UIVipShopInventoryItem>(row)));
    }
    // Each reload replaces the timer, so two never run side by side. The tick at the start fills
    // the label at once instead of a second later.
    timer_.Dispose();
    // The callback holds a weak reference because the interval must not reach into a window that
    // has been destroyed.
    const Weak<UIWindowVipShopInventory> self(this);
    TimerOptions options;
    options.tickAtStart = true;
    options.owner = &Object();
    options.stopOnDisable = true;
    timer_ = Interval(
        1.0,
        [self](std::int64_t) {
            if (UIWindowVipShopInventory* window = self.Get()) window->UpdateTimer();
        },
        options);
}

// Searches by the items stored in _cells and returns the first match. The result is also null when
// the pair is there but its row object no longer exists.
UIVipShopInventoryItem* UIWindowVipShopInventory::RowOf(std::int32_t itemId) const {
    for (const auto& [row, item] : _cells) {
        if (item && item->IntegerId() == itemId) return row.Get();
    }
    return nullptr;
}

// The order matters: the new offers are sorted first, since the bottom panel looks its offer up in
// _data and ReloadView matches rows to offers by index.
void UIWindowVipShopInventory::ForceReloadDataView() {
    TakeOffers();
    OrderByPosition(_data);
    UpdateLevel();
    ReloadMenuBottom();
    ReloadView(true);
}

void UIWindowVipShopInventory::UpdateLevel() {
    if (UIVipMyLevelHelper* panel = _vipMyLevelHelper.Get()) panel->UpdateData(false);
}

void UIWindowVipShopInventory::UpdateTimer() {
    const Clock::TimePoint now = Clock::ServerNow();
    const Clock::TimePoint refresh = vip::NextVipShopRefresh(now);
    if (now > refresh) {
        vip::SetVipPrefs();
        views::SetText(_timerLabel, texts::Term("VipShopDescription"));
        return;
    }
    // Fractional seconds between the refresh and the one reading of the server clock above: a
    // refresh 90 minutes ahead gives 5400.
    const double seconds = std::chrono::duration<double>(refresh - now).count();
    views::SetText(_timerLabel, texts::Term("VipShopRefreshTime") + " " + Utils::FormatTime(seconds));
}

// A null item leaves the panel and _item as they were. Otherwise _item is remembered even when
// there is no bottom panel to set up.
void UIWindowVipShopInventory::SetMenuBottom(const std::shared_ptr<Item>& itm,
                                             InventoryWindowType /*windowType*/,
                                             const VipShopDetails& vipShopDetails,
                                             std::int32_t forcedAmount) {
    if (!itm) return;
    _item = itm;
    if (Component* menu = _bottomMenu.Get())
        Ports::Get<InventoryGridPort>().SetupVipShopBottomMenu(*menu, itm, vipShopDetails, forcedAmount);
}

bool UIWindowVipShopInventory::IsMenuBottomShown() const {
    const Component* menu = _bottomMenu.Get();
    return menu != nullptr && Ports::Get<InventoryGridPort>().IsBottomMenuShown(*menu);
}

// Brings an open panel in line with the new offers. The panel knows its offer by position, so the
// offer is looked up again in _data. With position 3 and 2 pieces available the panel is set up
// anew with amount 1; with 0 available, no such position, or no position at all, it is hidden.
void UIWindowVipShopInventory::ReloadMenuBottom() {
    Component* menu = _bottomMenu.Get();
    if (menu == nullptr || !IsMenuBottomShown()) return;
    InventoryGridPort& grid = Ports::Get<InventoryGridPort>();
    const std::optional<std::uint32_t> position = grid.BottomMenuOfferPosition(*menu);
    for (const auto& item : _data) {
        if (!position || item->VipShopDetails().Position != *position) continue;
        if (item->VipShopDetails().AvailableAmount() > 0) {
            SetMenuBottom(item, InventoryWindowType::GoldShop, item->VipShopDetails(), 1);
            return;
        }
        // The offer was found but is sold out, so the search ends and the panel is hidden below.
        break;
    }
    grid.ShowBottomMenu(*menu, false);
}

namespace {

// The player's level panel without its claim part.
UIVipMyLevelHelper* BuildLevelPanel(SceneObject* root) {
    using namespace views;
    SceneObject* panel = MakeRect("My Level", root, {1000, 200}, {0, 690});
    panel->AddComponent<Image>()->color = Color{0.22f, 0.18f, 0.14f, 1};
    auto* helper = panel->AddComponent<UIVipMyLevelHelper>();
    Localize(Label("Level Caption", panel, {200, 50}, {-380, 50}, 28), "VIP");
    helper->_vipLevel = Weak<Text>(Label("Level", panel, {120, 60}, {-220, 50}, 40));
    SceneObject* glow = MakeRect("Glow", panel, {40, 40}, {-120, 50});
    glow->AddComponent<Image>()->color = Color{1, 0.85f, 0.2f, 1};
    helper->_vipGlow = Weak<SceneObject>(glow);
    helper->_progressLabel = Weak<Text>(Label("Progress", panel, {500, 50}, {200, 50}, 28));
    helper->_progressBar = Weak<Slider>(MakeSlider("Progress Bar", panel, {560, 30}, {-200, -45}));
    // The bar only displays progress: the player cannot drag it, and it takes fractions up to 1
    // instead of whole steps.
    if (Slider* bar = helper->_progressBar.Get()) {
        bar->interactable = false;
        bar->wholeNumbers = false;
        bar->maxValue = 1;
    }
    helper->_addPointsButton =
        Weak<Button>(MakeButton("Add Points", panel, {300, 90}, {320, -45}, TermKey{"VipAddPoints"}, 28));
    return helper;
}

}  // namespace

// The window component is added before the children so that its weak references can be filled as
// each part is made.
SceneObject* UIWindowVipShopInventory::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = SceneObject::Create(kScreenName, &parent);
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<CanvasGroup>();
    root->AddComponent<Image>()->color = Color{0.16f, 0.13f, 0.1f, 1};
    auto* window = root->AddComponent<UIWindowVipShopInventory>();

    Text* title = Label("Title", root, {900, 70}, {}, 40);
    Localize(title, "VipShopName");
    AnchorToTop(title->Object(), -70);
    Text* timer = Label("Timer", root, {900, 50}, {}, 28);
    AnchorToTop(timer->Object(), -135);
    window->_timerLabel = Weak<Text>(timer);
    window->_vipMyLevelHelper = Weak<UIVipMyLevelHelper>(BuildLevelPanel(root));

    ScrollRect* scroll = MakeVerticalScroll("Offers", root, {1000, 900}, {0, 110});
    // ICenterAndHighlight looks for this component on the scroll's own object. Without it the row
    // would be highlighted but not centred.
    scroll->Object().AddComponent<ScrollRectEnsureVisible>();
    window->_scroller = Weak<ScrollRect>(scroll);

    // The panel starts hidden until an offer is set up in it. If the port builds none, _bottomMenu
    // stays empty and the methods that use the panel skip it.
    if (Component* menu = Ports::Get<InventoryGridPort>().BuildBottomMenu(*root, "Bottom Menu")) {
        if (auto* rect = menu->Object().GetComponent<RectTransform>()) rect->anchoredPosition = {0, -560};
        menu->Object().SetActive(false);
        window->_bottomMenu = Weak<Component>(menu);
    }

    Button* close = MakeButton("Close", root, {110, 110}, {}, "X");
    AnchorToBottom(close->Object(), 80);
    close->onClick.AddPersistentListener([] {
        if (ScreenManager* screens = ScreenManager::Find()) screens->Hide();
    });
    return root;
}

}  // namespace bluegray

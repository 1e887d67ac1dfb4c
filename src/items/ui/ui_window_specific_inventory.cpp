/*
 * Fills and shows a scrolling list of one family of items, where each row can offer to use, buy,
 * buy and use, or go to a shop. One of the SetAs methods has to run before the window is shown: it
 * resets the shared mode, item type and asked item, then collects _data. OnShow sorts and draws
 * that data and subscribes to refreshes. The recycling list asks the window for its rows, and a
 * row picks its button from the item's kind and passes a tap on to ItemUse, a popup or the bottom
 * menu. Boost taps lock the buttons for one second.
 */
#include "items/ui/ui_window_specific_inventory.hpp"

#include <algorithm>

#include "core/game/game_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/engine/service_locator.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/rich_text.hpp"
#include "foundation/text/string_helpers.hpp"
#include "items/bonuses/item_boost.hpp"
#include "items/kinds/commander_item_kinds.hpp"
#include "items/kinds/process_item_kinds.hpp"
#include "items/kinds/reward_item_kinds.hpp"
#include "items/model/items_handler.hpp"
#include "items/ports/item_alliance_port.hpp"
#include "items/ports/item_vip_port.hpp"
#include "items/ports/items_windows.hpp"
#include "items/ui/item_display.hpp"
#include "items/ui/ui_window_boosters.hpp"
#include "items/use/item_use.hpp"
#include "model/items/booster_catalogue.hpp"
#include "model/items/item.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/engine.hpp"
#include "platform/reactive/interval.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/ports/quests_port.hpp"
#include "ui/ports/store_screens.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

using views::SetText;
using views::Show;

// Does nothing when there is no screen manager.
void HideCurrentInventory() {
    if (ScreenManager* screens = ScreenManager::Find()) screens->Hide();
}

// A name found here changes two things: which items SetAsBoosterItems collects, and what a row
// offers once the player has none of the item left.
bool SoldInVipShop(const std::string& boosterName) {
    const auto& names = BoosterCatalogue::BoostsInVipShop();
    return std::find(names.begin(), names.end(), boosterName) != names.end();
}

// The price asks first above 90 % of the gold held (gold × 90 / 100 in whole numbers).
bool NeedsConfirmation(std::int64_t price) {
    // The cast comes before the multiplication so that the product is computed in 64 bits. With
    // 1000 gold the limit is 900: a price of 900 goes straight through and 901 asks. With 55 gold
    // the limit is 4950 / 100 = 49, so a price of 50 asks.
    return price > static_cast<std::int64_t>(Game::Instance().m_GoldAmount) * 90 / 100;
}

// More than a test: when the gold falls short it also opens the go-to-store popup, so callers just
// return on false and show nothing themselves. A price equal to the gold held passes.
bool EnoughGold(std::int64_t price) {
    if (static_cast<std::int64_t>(Game::Instance().m_GoldAmount) >= price) return true;
    UIWindowGeneralPopup::ShowGoToStore();
    return false;
}

// The first callback carries out the purchase, the second one hides the current screen without
// buying. The popup outlives this call, so whatever ok needs must be captured by value.
void Confirm(std::function<void()> ok) {
    UIWindowGeneralPopup::ShowGeneral(
        std::move(ok), [] { HideCurrentInventory(); }, texts::Term("Notice"),
        texts::Term("GoldSpendConfirmationPopupText"));
}

// Gives the translated label, a space and the two counts: 3 owned of 5 needed ends in "3/5".
std::string OwnedLine(const char* key, std::int64_t owned, std::uint32_t needed) {
    return texts::Term(key) + " " + std::to_string(owned) + "/" + std::to_string(needed);
}

}  // namespace

// ---- UISpecificInventoryItem

void UISpecificInventoryItem::SetData(std::shared_ptr<Item> item, std::string boosterName, bool isBuyAndUse) {
    // The item is stored before the null check, so a row given no item holds null, and the
    // handlers that test _item then do nothing. The texts and buttons keep their last look in that
    // case.
    _item = std::move(item);
    _boostName = std::move(boosterName);
    if (!_item) return;
    if (ItemDisplay* cell = _itemDisplay.Get()) cell->SetData(_item, true, false, false);
    SetText(_itemName, _item->GetTitle());
    SetText(_itemDescription, _item->GetDescription());
    const ItemKind kind = _item->ItemKind;
    // Both buttons are built at the same spot in the row, so these two conditions must never hold
    // together. The cost label goes with the gold button.
    Show(_goldActionButton, kind == ItemKind::StoreItem);
    Show(_actionButton, kind == ItemKind::MyItem || kind == ItemKind::PromoPackItem);
    Show(_owned, false);
    Show(_itemCost, kind == ItemKind::StoreItem);
    Button* action = _actionButton.Get();
    Button* gold = _goldActionButton.Get();
    // A recycled row must not keep the handlers of the item it showed before.
    if (action) {
        action->onClick.RemoveAllListeners();
        // The promo pack branch below switches the button off when it finds no pack; a reused row
        // has to start switched on again.
        action->interactable = true;
    }
    if (gold) gold->onClick.RemoveAllListeners();
    Weak<UISpecificInventoryItem> self(this);
    // The listener holds the row weakly, so a tap that arrives after the row is destroyed does
    // nothing. A null button is skipped, which lets the branches below bind without checking.
    const auto bind = [self](Button* button, void (UISpecificInventoryItem::*handler)()) {
        if (button)
            button->onClick.AddListener([self, handler] {
                if (UISpecificInventoryItem* row = self.Get()) (row->*handler)();
            });
    };
    const ItemsHandler& items = ItemsHandler::Instance();
    const auto* boost = dynamic_cast<const ItemBoost*>(_item.get());
    const bool inVipShop = boost != nullptr && SoldInVipShop(boost->BoostName());
    // Owned items outside the VIP shop get the plain Use row with their count. The count is read
    // from ItemsHandler on every binding, which is why redrawing the list is enough to update it.
    if (kind == ItemKind::MyItem && !inVipShop) {
        Show(_owned, true);
        SetText(_owned, std::to_string(items.GetItemsNoOwned(_item->IntegerId())));
        SetText(_actionButtonLabel, texts::Term("Use"));
        bind(action, &UISpecificInventoryItem::OnUseButtonClicked);
    } else if (kind == ItemKind::MyItem) {
        // SetAsBoosterItems keeps rows with nothing owned for VIP shop boosts, so both cases occur
        // here: with 1 or more owned the button uses the item, with 0 the same button leads to the
        // VIP shop and the description says so.
        if (items.GetItemsNoOwned(_item->IntegerId()) > 0) {
            SetText(_actionButtonLabel, texts::Term("Use"));
            bind(action, &UISpecificInventoryItem::OnUseButtonClicked);
        } else {
            SetText(_itemDescription, texts::Term("BoostersVipShopRedirectText"));
            SetText(_actionButtonLabel, texts::Term("BoostersVipShopRedirectButton"));
            bind(action, &UISpecificInventoryItem::OnOpenVipShopButtonClicked);
        }
    } else if (kind == ItemKind::StoreItem) {
        SetText(_goldActionButtonLabel, texts::Term(isBuyAndUse ? "BuyAndUse" : "Purchase"));
        // GetCellView passes false for isBuyAndUse in the special items mode, where items are
        // bought and kept; in the other modes a bought item is used at once.
        bind(gold, isBuyAndUse ? &UISpecificInventoryItem::OnBuyAndUseButtonClicked
                               : &UISpecificInventoryItem::OnBuyButtonClicked);
        SetText(_itemCost, Utils::FormatNumber(static_cast<std::int64_t>(_item->GoldCost)));
    } else {
        SetText(_actionButtonLabel, texts::Term("ItemGoToStoreButton"));
        const auto& promos = BoosterCatalogue::PromoPacksWithTempBoosts();
        const auto entry = promos.find(_item->Id());
        // The pack is found in two steps, from the item's id to the catalogue entry and from that
        // entry to the store's pack. If either step finds nothing, pack stays empty and the row
        // below shows a disabled button.
        const std::optional<ItemStorePack> pack =
            entry == promos.end() ? std::nullopt : Ports::Get<ItemStorePort>().FindStorePack(entry->second);
        if (!pack) {
            SetText(_itemDescription, texts::Term("ReportInvalidCoordinatePopupTitle"));
            if (action) action->interactable = false;
        } else {
            // The pack's name comes from the store's data: it goes into the text escaped.
            SetText(_itemDescription, Utils::ReplaceAll(texts::Term("BoostersInfoGoToStore"), "{PACK_NAME}",
                                                        Utils::EscapeRichText(pack->PackName)));
            if (action) {
                // The listener needs its own copy, because the optional holding the pack ends with
                // this call while the tap comes later.
                const ItemStorePack chosen = *pack;
                action->onClick.AddListener([self, chosen] {
                    if (UISpecificInventoryItem* row = self.Get()) row->OnOpenStoreButtonClicked(chosen);
                });
            }
        }
    }
}

void UISpecificInventoryItem::OnUseButtonClicked() {
    if (!_item) return;
    // VIP items that are not boosts are not used straight from the row: the tap opens the window's
    // bottom menu for them. Without a window the tap ends here, with nothing used.
    if (dynamic_cast<const ItemBoost*>(_item.get()) == nullptr && IsVipType()) {
        if (UIWindowSpecificInventory* w = window.Get())
            w->SetMenuBottom(_item, InventoryWindowType::MyItems);
        return;
    }
    Use();
}

void UISpecificInventoryItem::Use() {
    // The local copy keeps the item alive for the whole method, even if hiding the screen or a
    // refresh gives the row another item meanwhile.
    const std::shared_ptr<Item> item = _item;
    if (!item) return;
    if (const auto* refresh = dynamic_cast<const ItemRefreshQuests*>(item.get())) {
        // A quest refresh is used directly when the missions window is shown. Otherwise the popup
        // below merely offers to go there, and the item stays unused.
        if (Ports::Get<QuestsPort>().IsMissionsWindowShown()) {
            ItemUse::Instance().UseItem(item, 1);
            HideCurrentInventory();
            return;
        }
        // Copied out of the item so that the popup's callback holds a plain value and no pointer
        // into an item that may be gone by then.
        const ItemRefreshQuests::Type type = refresh->QuestType();
        UIWindowGeneralPopup::ShowGeneral(
            [type] {
                using Tab = MissionsTab;
                // Town is the tab for a refresh type that is neither Alliance nor Vip; those two
                // first check that the player can use their tab.
                Tab tab = Tab::Town;
                if (type == ItemRefreshQuests::Type::Alliance) {
                    // Read when the player accepts, not when the popup opens, so joining or
                    // leaving an alliance in between is taken into account. A player without an
                    // alliance is sent to the alliance window instead of the missions.
                    const Game& game = Game::Instance();
                    if (!(game.m_User && game.m_User->IsInAlliance())) {
                        Ports::Get<ItemAlliancePort>().LaunchJoinAllianceOrAllianceWindow();
                        return;
                    }
                    tab = Tab::Alliance;
                } else if (type == ItemRefreshQuests::Type::Vip) {
                    // Without active VIP the player is led to activating it, and the missions
                    // window is not opened.
                    if (!Ports::Get<ItemVipPort>().IsVipActive()) {
                        HideCurrentInventory();
                        Ports::Get<ItemVipPort>().OpenActivateVip();
                        return;
                    }
                    tab = Tab::Vip;
                }
                if (ScreenManager* screens = ScreenManager::Find()) {
                    // All screens are hidden first, this window included, so that the missions
                    // window opens on its own.
                    screens->HideAll();
                    Ports::Get<QuestsPort>().OpenMissionsWindow(tab);
                }
            },
            [] { HideCurrentInventory(); }, texts::Term("refreshMissionsRedirectPopupTitle"),
            texts::Term("refreshMissionsRedirectPopupText"));
        return;
    }
    if (const auto* boost = dynamic_cast<const ItemBoost*>(item.get())) {
        // The shield tap is logged before the request is sent, so the metric counts taps and not
        // successful uses.
        if (boost->BoostName() == "peaceShield" && GameManager::HasInstance()) {
            GameManager::Instance()->LogMetric("tapUseShield", JsonObject{{"itemId", item->Id()}});
        }
        // Locks the buttons before the request goes out, so a quick second tap cannot spend a
        // second boost.
        HandleUseButton();
    }
    ItemUse::Instance().UseItem(item, 1);
}

void UISpecificInventoryItem::OnBuyButtonClicked() {
    const std::shared_ptr<Item> item = _item;
    // The gold check comes before the confirmation, so a player who cannot pay sees the store
    // popup and is not asked to confirm first.
    if (!item || !EnoughGold(item->GoldCost)) return;
    if (!NeedsConfirmation(item->GoldCost)) {
        ItemUse::Instance().BuyItem(item, 1);
        return;
    }
    // A confirmed purchase closes the window, while the direct one above leaves it open for
    // further purchases. The item is captured by value because the row may show another one when
    // the player answers.
    Confirm([item] {
        ItemUse::Instance().BuyItem(item, 1);
        HideCurrentInventory();
    });
}

void UISpecificInventoryItem::OnBuyAndUseButtonClicked() {
    const std::shared_ptr<Item> item = _item;
    if (!item) return;
    // As with owned VIP items, the bottom menu takes over. This comes before the gold check, so
    // the menu opens even when the player cannot afford one unit.
    if (IsVipType()) {
        if (UIWindowSpecificInventory* w = window.Get())
            w->SetMenuBottom(item, InventoryWindowType::GoldShop);
        return;
    }
    if (!EnoughGold(item->GoldCost)) return;
    if (auto* boost = dynamic_cast<ItemBoost*>(item.get())) {
        HandleUseButton();
        Weak<UISpecificInventoryItem> self(this);
        // The purchase sits in the callback: nothing is bought until HandleBoostIfPossible calls
        // it. The row is held weakly, and if it is gone by then the purchase is dropped.
        boost->HandleBoostIfPossible([self] {
            if (UISpecificInventoryItem* row = self.Get()) row->BuyAndUse();
        });
        return;
    }
    BuyAndUse();
}

void UISpecificInventoryItem::BuyAndUse() {
    // Does not check that the gold suffices; OnBuyAndUseButtonClicked has done so before either
    // path leads here.
    const std::shared_ptr<Item> item = _item;
    if (!item) return;
    if (NeedsConfirmation(item->GoldCost)) {
        Confirm([item] {
            ItemUse::Instance().BuyAndUseItem(item, 1);
            HideCurrentInventory();
        });
        return;
    }
    // On this direct path a quest refresh closes the window before the request, and other items
    // leave it open. On the confirmed path above the window closes for every item, after the
    // request.
    if (dynamic_cast<const ItemRefreshQuests*>(item.get()) != nullptr) HideCurrentInventory();
    ItemUse::Instance().BuyAndUseItem(item, 1);
}

void UISpecificInventoryItem::OnOpenStoreButtonClicked(const ItemStorePack& pack) {
    // For a boost the store opens from the callback, so HandleBoostIfPossible decides whether the
    // player gets there. The pack is captured by value because the reference may not last until
    // then.
    if (auto* boost = dynamic_cast<ItemBoost*>(_item.get())) {
        boost->HandleBoostIfPossible([pack] { OpenStore(pack); });
        return;
    }
    OpenStore(pack);
}

void UISpecificInventoryItem::OpenStore(const ItemStorePack& pack) {
    ScreenManager* screens = ScreenManager::Find();
    if (screens == nullptr) return;
    screens->HideAll();
    // Started on the engine and not on the window, which HideAll has just hidden. The manager and
    // the pack are passed as arguments, which are copied into the routine's frame; captures would
    // be lost with the temporary lambda at the first wait.
    Engine::Current().StartRoutine(
        [](Weak<ScreenManager> manager, ItemStorePack chosen) -> Routine {
            ScreenManager* m = manager.Get();
            if (m == nullptr) co_return;
            BaseScreen* store = nullptr;
            try {
                // A failed load is logged and leaves store null, so the exception does not leave
                // the routine.
                store = co_await m->LoadAndShowScreen<BaseScreen>(store_screens::Store, false);
            } catch (const std::exception& error) {
                log::Warn("[items] the store did not open: {}", error.what());
            }
            // The tab is chosen after the store screen has loaded, and skipped when it has not.
            if (store != nullptr) Ports::Get<ItemStorePort>().SetStoreTab(chosen);
        }(Weak<ScreenManager>(screens), pack),
        {});
}

void UISpecificInventoryItem::OnOpenVipShopButtonClicked() {
    if (!_item) return;
    // The shop is told which item to scroll to before it is shown. When the port answers false the
    // screens stay as they are.
    if (!Ports::Get<ItemVipPort>().ScrollVipShopTo(_item->IntegerId())) return;
    if (ScreenManager* screens = ScreenManager::Find()) screens->HideAndShow(store_screens::VipShopInventory);
}

void UISpecificInventoryItem::HandleUseButton() {
    UIWindowSpecificInventory* w = window.Get();
    // In a visible window all rows are locked, since a tap on a neighbouring row would send
    // another request. A row used outside such a window locks just its own action button, for the
    // same one second.
    if (w != nullptr && w->Object().ActiveInHierarchy()) {
        w->LockRows();
        return;
    }
    views::SetInteractable(_actionButton, false);
    Weak<UISpecificInventoryItem> self(this);
    TimerOptions options;
    options.owner = &Object();
    lock_ = After(
        1.0,
        [self] {
            if (UISpecificInventoryItem* row = self.Get()) views::SetInteractable(row->_actionButton, true);
        },
        options);
}

UISpecificInventoryItem* UISpecificInventoryItem::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* object = MakeRect("Cell", &parent, {1000, 240});
    object->AddComponent<Image>()->spriteName = "row_background";
    auto* row = object->AddComponent<UISpecificInventoryItem>();
    // The cell's name under its picture is wider than the cell: the cell stands far enough in for
    // that name to stay inside the list, and the row's texts start right of it.
    ItemDisplay* cell = item_cells::BuildItemDisplay(*object, "Item");
    if (auto* rect = cell->Object().GetComponent<RectTransform>()) rect->anchoredPosition = {-385, 0};
    row->_itemDisplay = Weak<ItemDisplay>(cell);
    row->_itemName = Weak<Text>(Label("Name", object, {480, 50}, {-40, 70}, 32));
    row->_itemDescription = Weak<Text>(Label("Description", object, {480, 100}, {-40, 0}, 24));
    row->_owned = Weak<Text>(Label("Owned", object, {480, 40}, {-40, -80}, 24));
    Button* action = MakeButton("Action", object, {220, 90}, {370, 0}, views::TermKey{"Use"});
    row->_actionButton = Weak<Button>(action);
    row->_actionButtonLabel = Weak<Text>(Caption(action));
    Button* gold = MakeButton("Gold Action", object, {220, 90}, {370, 0}, views::TermKey{"BuyAndUse"});
    row->_goldActionButton = Weak<Button>(gold);
    row->_goldActionButtonLabel = Weak<Text>(Caption(gold));
    row->_itemCost = Weak<Text>(Label("Cost", object, {220, 40}, {370, -70}, 24));
    // Both buttons share one place, so the gold one starts hidden until SetData picks by the
    // item's kind.
    gold->Object().SetActive(false);
    return row;
}

// ---- UIWindowSpecificInventory

UIWindowSpecificInventory* UIWindowSpecificInventory::Instance() {
    // Null before the first window has awakened and after the registered one is destroyed, so
    // callers have to check.
    return ServiceLocator::Has<UIWindowSpecificInventory>() ? ServiceLocator::Get<UIWindowSpecificInventory>()
                                                            : nullptr;
}

void UIWindowSpecificInventory::Awake() {
    BaseScreen::Awake();
    // The first window to awaken stays registered; a later one does not replace it.
    if (!ServiceLocator::Has<UIWindowSpecificInventory>())
        ServiceLocator::Register<UIWindowSpecificInventory>(this);
    if (RecyclingList* list = _scroller.Get()) list->Delegate = this;
    if (Slider* bar = _progressBar.Get()) {
        // UpdateProgressBar sets a fraction between empty and full, so whole numbers would leave
        // the bar at one end or the other.
        bar->wholeNumbers = false;
        bar->minValue = 0;
        bar->maxValue = 1;
    }
}

void UIWindowSpecificInventory::OnDestroy() {
    // Only the registered window removes itself. Without the comparison, destroying a second
    // window would unregister the first one.
    if (ServiceLocator::Has<UIWindowSpecificInventory>() &&
        ServiceLocator::Get<UIWindowSpecificInventory>() == this) {
        ServiceLocator::Unregister<UIWindowSpecificInventory>();
    }
}

// Every filling starts here, so nothing of the previous mode is left over. The flags choose the
// blocks above the list: the owned line for special items, the progress block for VIP items.
void UIWindowSpecificInventory::Reset(WindowType type, bool ownedLine, bool vipBlock) {
    _data.clear();
    _windowType = type;
    // The item type belongs to the mode: a mode without one clears what an earlier filling left.
    _itemType.clear();
    _itemToBuy = nullptr;
    _itemsNeeded = 0;
    // Stops the ticks of an earlier VIP filling, which would otherwise go on updating a hidden
    // bar.
    _timerObservable.Dispose();
    Show(_ownedTextContainer, ownedLine);
    Show(_vipItemsProgressBarContainer, vipBlock);
    Show(_progressBar, vipBlock);
}

void UIWindowSpecificInventory::SetAsBoosterItems(const std::string& boosterName) {
    Reset(WindowType::Boosters, false, false);
    // Has to follow Reset, which clears the item type. SetTitle builds the window's title key from
    // it.
    _itemType = boosterName;
    const ItemsHandler& items = ItemsHandler::Instance();
    // Boosts sold in the VIP shop list the player's items without store rows, and return before
    // the filter below: a row with amount 0 is needed there to lead to the shop.
    if (SoldInVipShop(boosterName)) {
        _data = items.GetMyItems(boosterName, true);
        return;
    }
    _data = items.GetMyAndStoreItems(boosterName);
    // Drops the owned items that have run out. Store rows stay whatever their amount.
    std::erase_if(_data, [](const std::shared_ptr<Item>& item) {
        return item->ItemKind == ItemKind::MyItem && item->Amount == 0;
    });
}

void UIWindowSpecificInventory::SetAsSpecialItems(std::uint32_t itemsNeeded, std::shared_ptr<Item> item) {
    Reset(WindowType::SpecialItems, true, false);
    _itemToBuy = std::move(item);
    _itemsNeeded = itemsNeeded;
    const Item* asked = _itemToBuy.get();
    if (asked == nullptr) return;
    // The asked item's class picks the test that store items must pass, so the list offers every
    // item of the same family and not just the one asked for.
    std::function<bool(const Item*)> family;
    // The one family with two classes: asking for the single item also lists its packs.
    if (dynamic_cast<const ItemBookOfWar*>(asked) != nullptr) {
        family = [](const Item* i) {
            return dynamic_cast<const ItemBookOfWar*>(i) || dynamic_cast<const ItemBookOfWarPack*>(i);
        };
    } else if (dynamic_cast<const ItemGoldenScroll*>(asked) != nullptr) {
        family = [](const Item* i) { return dynamic_cast<const ItemGoldenScroll*>(i) != nullptr; };
    } else if (dynamic_cast<const ItemUpgradeScroll*>(asked) != nullptr) {
        family = [](const Item* i) { return dynamic_cast<const ItemUpgradeScroll*>(i) != nullptr; };
    } else if (dynamic_cast<const ItemLiberationPassPack*>(asked) != nullptr) {
        family = [](const Item* i) { return dynamic_cast<const ItemLiberationPassPack*>(i) != nullptr; };
    } else if (dynamic_cast<const ItemInstantLiberationPassPack*>(asked) != nullptr) {
        family = [](const Item* i) {
            return dynamic_cast<const ItemInstantLiberationPassPack*>(i) != nullptr;
        };
    } else {
        // An item of another class leaves the list empty; SetTitle still shows that item's title.
        return;
    }
    // Just store items are collected. What the player already owns appears in the line above the
    // list, not as rows.
    for (auto& sold : ItemsHandler::Instance().GetStoreItems(ItemCategory::Special)) {
        if (family(sold.get())) _data.push_back(std::move(sold));
    }
}

void UIWindowSpecificInventory::SetAsVipItems(const std::string& vipItemType) {
    Reset(WindowType::VipItems, false, true);
    // RefreshVipItems comes through here too, so a bottom menu left open is closed when the VIP
    // data changes.
    if (UIInventoryBottomMenu* menu = _bottomMenu.Get()) menu->Hide();
    _itemType = vipItemType;
    Weak<UIWindowSpecificInventory> self(this);
    TimerOptions options;
    // Fills the bar and its texts at once; otherwise they would stay blank or out of date for the
    // first second.
    options.tickAtStart = true;
    options.owner = &Object();
    _timerObservable = Interval(
        1.0,
        [self](std::int64_t) {
            if (UIWindowSpecificInventory* w = self.Get()) w->UpdateProgressBar();
        },
        options);
    _data = ItemsHandler::Instance().GetMyAndStoreItems(vipItemType);
}

void UIWindowSpecificInventory::SetAsRefreshQuestsItem(std::uint32_t, std::shared_ptr<Item> item) {
    // The count in the first parameter plays no part in this mode. The list gets at most two rows:
    // the player's item of the asked refresh type and the store's.
    Reset(WindowType::RefreshQuestsItems, false, false);
    _itemToBuy = std::move(item);
    const auto* refresh = dynamic_cast<const ItemRefreshQuests*>(_itemToBuy.get());
    if (refresh == nullptr) return;
    const ItemsHandler& items = ItemsHandler::Instance();
    if (auto owned = items.GetRefreshQuestsItem(refresh->QuestType())) {
        // SetData picks the row's button by the kind, so it is set here for both rows: this one
        // offers Use, the store one buy and use.
        owned->ItemKind = ItemKind::MyItem;
        _data.push_back(std::move(owned));
    }
    if (auto sold = items.GetRefreshQuestsStoreItem(refresh->QuestType())) {
        sold->ItemKind = ItemKind::StoreItem;
        _data.push_back(std::move(sold));
    }
}

void UIWindowSpecificInventory::SetAsRefreshQuestsItems(ItemRefreshQuestsType type) {
    // The store's item serves to name the refresh type and the title. If the store has none, a
    // null item is passed on and the list stays empty.
    SetAsRefreshQuestsItem(0, ItemsHandler::Instance().GetRefreshQuestsStoreItem(type));
}

void UIWindowSpecificInventory::LoadView() {
    if (RecyclingList* list = _scroller.Get()) list->ReloadData(0);
    // Smallest quantity first. The sort is stable, so items of equal quantity keep the order they
    // were collected in: quantities 5, 1, 5 become 1, 5, 5 with the earlier 5 still ahead.
    std::stable_sort(_data.begin(), _data.end(),
                     [](const std::shared_ptr<Item>& a, const std::shared_ptr<Item>& b) {
                         return a->Quantity() < b->Quantity();
                     });
    ReloadView();
}

void UIWindowSpecificInventory::SetTitle() {
    const Item* asked = _itemToBuy.get();
    switch (_windowType) {
        case WindowType::Boosters:
            // The key is the booster's name with a suffix: "peaceShield" looks up
            // "peaceShieldTitle".
            SetText(_titleText, texts::Term(_itemType + "Title"));
            return;
        case WindowType::VipItems:
            SetText(_titleText,
                    texts::Term(_itemType == "vipPoints" ? "vipPointsDialogTitle" : "vipTimeDialogTitle"));
            return;
        case WindowType::SpecialItems:
            break;
        default:
            // Reached by the quest refresh modes; without an asked item the title is emptied so
            // that no earlier one remains.
            SetText(_titleText, asked ? asked->GetTitle() : std::string());
            return;
    }
    // Both texts are emptied, as the owned line is visible in this mode and would keep the counts
    // of an earlier filling.
    if (asked == nullptr) {
        SetText(_titleText, std::string());
        SetText(_ownedText, std::string());
        return;
    }
    SetText(_titleText, asked->GetTitle());
    const ItemsHandler& items = ItemsHandler::Instance();
    const std::int32_t owned = items.GetItemsNoOwned(asked->IntegerId());
    if (dynamic_cast<const ItemBookOfWar*>(asked) != nullptr) {
        SetText(_ownedText, OwnedLine("WarScrollsRequired", owned, _itemsNeeded));
    } else if (dynamic_cast<const ItemGoldenScroll*>(asked) != nullptr) {
        SetText(_ownedText, OwnedLine("GoldenScrollRequired", owned, _itemsNeeded));
    } else if (dynamic_cast<const ItemUpgradeScroll*>(asked) != nullptr) {
        SetText(_ownedText, OwnedLine("UpgradeScrollsRequired", owned, _itemsNeeded));
    } else if (dynamic_cast<const ItemLiberationPassPack*>(asked) != nullptr ||
               dynamic_cast<const ItemInstantLiberationPassPack*>(asked) != nullptr) {
        // The store sells passes in packs, but what counts is the single passes owned. Title and
        // count are therefore taken from the pass item and not from the pack that was asked for.
        const bool instant = dynamic_cast<const ItemInstantLiberationPassPack*>(asked) != nullptr;
        const std::shared_ptr<Item> pass =
            instant ? items.GetItemInstantLiberationPass() : items.GetItemLiberationPass();
        // Stays 0 when there is no pass item, and the title then remains the pack's.
        std::int64_t count = 0;
        if (pass) {
            SetText(_titleText, pass->GetTitle());
            count = items.GetItemsNoOwned(pass->IntegerId());
        }
        SetText(_ownedText,
                texts::Term(instant ? "PrisonCampInstantLiberationPasses" : "PrisonCampLiberationPasses") +
                    ": " + Utils::FormatNumber(count) + "/" +
                    Utils::FormatNumber(static_cast<std::int64_t>(_itemsNeeded)));
    }
}

void UIWindowSpecificInventory::ReloadView() {
    // A hidden window is skipped, since OnShow loads the view anyway. This method redraws the rows
    // already in _data: counts and texts are read afresh, but no item is added or removed.
    if (!Object().ActiveInHierarchy()) return;
    SetTitle();
    if (RecyclingList* list = _scroller.Get()) list->ReloadData(0);
}

void UIWindowSpecificInventory::SetMenuBottom(const std::shared_ptr<Item>& item,
                                              InventoryWindowType windowType) {
    // Without an item or a menu nothing changes, and a menu already open keeps its item.
    if (!item) return;
    UIInventoryBottomMenu* menu = _bottomMenu.Get();
    if (menu == nullptr) return;
    menu->Show();
    menu->Setup(InventoryBottomMenuData{item, windowType, true, std::nullopt, false});
}

void UIWindowSpecificInventory::RefreshVipItems() {
    // The copy is needed: SetAsVipItems takes a reference and Reset clears _itemType before the
    // argument is read, so passing the member itself would leave an empty type and collect the
    // wrong items.
    if (_itemType == "vipPoints" || _itemType == "vipTime") SetAsVipItems(std::string(_itemType));
    LoadView();
}

void UIWindowSpecificInventory::UpdateProgressBar() {
    const Game& game = Game::Instance();
    const ItemVipPort& port = Ports::Get<ItemVipPort>();
    // A player without a VIP record counts as level 0, so the bar shows the way to level 1.
    const std::int32_t level = game.VipState ? game.VipState->Level : 0;
    const std::int64_t points = port.VipPoints();
    const std::int64_t needed = port.VipPointsNeeded(level + 1);
    SetText(_progressBarDescription,
            Utils::ReplaceAll(texts::Term("VipDialogProgressBar"), "{LEVEL}", std::to_string(level)));
    // A need of 0 for the next level shows the points alone, and the bar below is then full.
    SetText(_progressBarValueText, Utils::FormatNumber(points) +
                                       (needed != 0 ? " / " + Utils::FormatNumber(needed) : std::string()));
    if (Slider* bar = _progressBar.Get()) {
        // 250 points of 1000 needed give 0.25. Testing for a need above 0 also keeps the division
        // from running on zero.
        bar->SetValue(needed > 0
                          ? static_cast<float>(static_cast<double>(points) / static_cast<double>(needed))
                          : 1.0f);
    }
}

void UIWindowSpecificInventory::LockRows() {
    // A copy, because the timer's callback has to unlock the very rows locked here, while OnShow
    // may clear itemCells in the meantime. The references are weak, so rows destroyed within that
    // second are skipped.
    std::vector<Weak<UISpecificInventoryItem>> rows = itemCells;
    for (const auto& weak : rows) {
        if (UISpecificInventoryItem* row = weak.Get()) {
            views::SetInteractable(row->_actionButton, false);
            views::SetInteractable(row->_goldActionButton, false);
        }
    }
    TimerOptions options;
    // Ties the timer to the window's object and not to the row that was tapped.
    options.owner = &Object();
    rowsLock_ = After(
        1.0,
        [rows] {
            for (const auto& weak : rows) {
                if (UISpecificInventoryItem* row = weak.Get()) {
                    views::SetInteractable(row->_actionButton, true);
                    views::SetInteractable(row->_goldActionButton, true);
                }
            }
        },
        options);
}

std::int32_t UIWindowSpecificInventory::GetNumberOfCells(RecyclingList&) {
    return static_cast<std::int32_t>(_data.size());
}

float UIWindowSpecificInventory::GetCellViewSize(RecyclingList&, std::int32_t) {
    return kRowHeight;
}

RecyclingCellView* UIWindowSpecificInventory::GetCellView(RecyclingList& list, std::int32_t dataIndex) {
    Weak<UIWindowSpecificInventory> self(this);
    RecyclingCellView* view = list.GetCellView([self](SceneObject& parent) -> RecyclingCellView* {
        UISpecificInventoryItem* row = UISpecificInventoryItem::Build(parent);
        // The row reaches the bottom menu and the common lock through this reference. It is set
        // once on building, as a reused row stays with the same window.
        row->window = self;
        return row;
    });
    auto* row = dynamic_cast<UISpecificInventoryItem*>(view);
    // An index outside the data, possible if _data shrinks before the list reloads, returns the
    // row without binding it.
    if (row == nullptr || dataIndex < 0 || dataIndex >= static_cast<std::int32_t>(_data.size())) return view;
    row->Object().SetName("Cell " + std::to_string(dataIndex));
    row->SetData(_data[static_cast<std::size_t>(dataIndex)], _itemType,
                 _windowType != WindowType::SpecialItems);
    // The list hands the same row out again while scrolling, so it is recorded once. Without the
    // check itemCells would grow with every scroll and LockRows would go over the same rows
    // repeatedly.
    const bool known = std::any_of(itemCells.begin(), itemCells.end(),
                                   [row](const Weak<UISpecificInventoryItem>& w) { return w.Get() == row; });
    if (!known) itemCells.emplace_back(row);
    return view;
}

void UIWindowSpecificInventory::OnShow() {
    BaseScreen::OnShow();
    if (RecyclingList* list = _scroller.Get()) list->Delegate = this;
    // Emptied before the view loads, because GetCellView records the rows again as they are bound.
    itemCells.clear();
    LoadView();
    Weak<UIWindowSpecificInventory> self(this);
    // The mode is read here, so the window has to be filled before it is shown; otherwise a VIP
    // window would miss its data updates.
    if (_windowType == WindowType::VipItems) {
        vipData_ = GameManager::UpdateVipData.Subscribe([self] {
            if (UIWindowSpecificInventory* w = self.Get()) w->RefreshVipItems();
        });
    }
    // Redraws the existing rows when the player's items change, so the owned counts and the title
    // line follow.
    refreshItems_ = GameManager::OnRefreshPlayerItems.Subscribe([self] {
        if (UIWindowSpecificInventory* w = self.Get(); w != nullptr && w->Object().ActiveInHierarchy())
            w->ReloadView();
    });
    // Binds the rows a second time one frame later, unless the window was hidden or destroyed in
    // that frame. The window goes in as an argument, since the routine outlives the temporary
    // lambda.
    StartRoutine([](Weak<UIWindowSpecificInventory> window) -> Routine {
        co_await NextFrame{};
        if (UIWindowSpecificInventory* w = window.Get(); w != nullptr && w->Object().ActiveInHierarchy()) {
            if (RecyclingList* list = w->_scroller.Get()) list->ReloadData(0);
        }
    }(self));
}

void UIWindowSpecificInventory::OnDisable() {
    if (UIInventoryBottomMenu* menu = _bottomMenu.Get()) menu->Hide();
    // OnShow does not start this timer again, SetAsVipItems does, so a VIP window should be filled
    // anew before each showing. The two subscriptions below are renewed by OnShow.
    _timerObservable.Dispose();
    vipData_.Dispose();
    refreshItems_.Dispose();
    // What the player got or used here changes the boosts the window under it lists.
    if (UIWindowBoosters* boosters = UIWindowBoosters::Instance();
        boosters != nullptr && boosters->Object().ActiveInHierarchy()) {
        boosters->LoadView();
    }
    // Sent last, when the subscriptions are gone and the boosters window is up to date, so
    // listeners find the final state. It is sent on every disabling, whichever way the window was
    // closed.
    items_windows::SpecificInventoryClosed.Invoke();
}

SceneObject* UIWindowSpecificInventory::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = SceneObject::Create(kScreenName, &parent);
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<CanvasGroup>();
    root->AddComponent<Image>()->spriteName = "window_background";
    auto* window = root->AddComponent<UIWindowSpecificInventory>();
    window->_titleText = Weak<Text>(Label("Title", root, {900, 80}, {0, 880}, 44));
    Button* close = MakeButton("Close", root, {100, 100}, {470, 880}, "X");
    Weak<UIWindowSpecificInventory> self(window);
    // The button outlives no promise about the window, so it is held weakly; a missing window or
    // manager makes the tap do nothing.
    close->onClick.AddListener([self] {
        UIWindowSpecificInventory* w = self.Get();
        if (ScreenManager* manager = w ? w->screenManager.Get() : nullptr) manager->Hide();
    });
    SceneObject* owned = MakeRect("Owned", root, {900, 60}, {0, 800});
    window->_ownedText = Weak<Text>(Label("Text", owned, {900, 60}, {}, 30));
    // Hidden until Reset shows it for the special items mode; the VIP block below is likewise left
    // to Reset.
    owned->SetActive(false);
    window->_ownedTextContainer = Weak<SceneObject>(owned);
    SceneObject* vip = MakeRect("Vip Progress", root, {900, 120}, {0, 770});
    window->_progressBarDescription = Weak<Text>(Label("Description", vip, {900, 50}, {0, 35}, 28));
    Slider* bar = MakeSlider("Progress", vip, {800, 40}, {0, -20});
    window->_progressBar = Weak<Slider>(bar);
    window->_progressBarValueText = Weak<Text>(Label("Value", vip, {800, 40}, {0, -20}, 24));
    vip->SetActive(false);
    window->_vipItemsProgressBarContainer = Weak<SceneObject>(vip);

    // The list ends above the bottom menu's place on the screen's lower edge.
    SceneObject* scroll = MakeRect("Scroll", root, {1000, 1200}, {0, 75});
    auto* scrollRect = scroll->AddComponent<ScrollRect>();
    scrollRect->horizontal = false;
    SceneObject* content = MakeRect("Content", scroll, {1000, 1200});
    scrollRect->content = Weak<RectTransform>(content->GetComponent<RectTransform>());
    auto* list = scroll->AddComponent<RecyclingList>();
    list->content = Weak<RectTransform>(content->GetComponent<RectTransform>());
    // The same 1200 as the height of the scroll object and its content; change them together.
    list->viewportHeight = 1200;
    window->_scroller = Weak<RecyclingList>(list);

    UIInventoryBottomMenu* menu = UIInventoryBottomMenu::Build(*root, "Bottom Menu");
    if (auto* rect = menu->Object().GetComponent<RectTransform>()) rect->anchoredPosition = {0, -750};
    // Starts closed; SetMenuBottom opens it when a VIP item's row is tapped.
    menu->Object().SetActive(false);
    window->_bottomMenu = Weak<UIInventoryBottomMenu>(menu);
    window->layerPriority = LayerPriority::Normal;
    return root;
}

}  // namespace bluegray

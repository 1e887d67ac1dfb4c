// The specific inventory ("Specific Inventory"): a list of only the items that serve one purpose,
// to use, buy, or buy and use on the spot: the items of one booster, the special items an upgrade or
// a liberation needs, the VIP points or VIP time items, or the item that refreshes one kind of
// missions. A caller fills it through one of the four filling operations (the window is in the
// service registry once the main scene is built) and then shows the screen by name; the list is
// sorted and drawn when the screen shows. Main thread only.
//
// Points of attention:
// - Every filling operation sets the mode's item type afresh (empty for the special-items and
//   quest-refresh modes), so a VIP filling before never sends a later purchase to the bottom panel.
// - A purchase from a row asks first when the price is above 90 % of the gold held.
// - A used boost locks the buttons of every row for one second (one row's when the window is not
//   active), so one tap cannot use two boosts.
// - While shown, an item push redraws the rows from the same list (the counts are re-read).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "items/ports/item_store_port.hpp"
#include "items/ports/items_windows.hpp"
#include "items/ui/ui_inventory_bottom_menu.hpp"
#include "platform/reactive/subscription.hpp"
#include "ui/ports/items_screens.hpp"
#include "ui/screens/base_screen.hpp"
#include "ui/widgets/recycling_list.hpp"

namespace bluegray {

class Button;
class Item;
class ItemDisplay;
class Slider;
class Text;
class UIWindowSpecificInventory;

class UISpecificInventoryItem : public RecyclingCellView {
  public:
    Weak<ItemDisplay> _itemDisplay;
    Weak<Button> _actionButton;
    Weak<Button> _goldActionButton;
    Weak<Text> _actionButtonLabel;
    Weak<Text> _goldActionButtonLabel;
    Weak<Text> _itemName;
    Weak<Text> _itemDescription;
    Weak<Text> _itemCost;
    Weak<Text> _owned;
    std::shared_ptr<Item> _item;
    std::string _boostName;
    Weak<UIWindowSpecificInventory> window;

    void SetData(std::shared_ptr<Item> item, std::string boosterName, bool isBuyAndUse);
    void OnUseButtonClicked();
    void OnBuyButtonClicked();
    void OnBuyAndUseButtonClicked();
    void OnOpenStoreButtonClicked(const ItemStorePack& pack);
    void OnOpenVipShopButtonClicked();
    void Use();
    void BuyAndUse();
    void HandleUseButton();
    static void OpenStore(const ItemStorePack& pack);

    static UISpecificInventoryItem* Build(SceneObject& parent);

  private:
    bool IsVipType() const { return _boostName == "vipPoints" || _boostName == "vipTime"; }
    Subscription lock_;
};

class UIWindowSpecificInventory : public BaseScreen,
                                  public IRecyclingListSource,
                                  public UIWindowSpecificInventorySetup {
  public:
    static constexpr const char* kScreenName = items_screens::SpecificInventory;
    static constexpr float kRowHeight = 250;
    enum class WindowType : std::int32_t {
        None = 0,
        Boosters = 1,
        SpecialItems = 2,
        VipItems = 3,
        RefreshQuestsItems = 4
    };

    Weak<Text> _titleText;
    Weak<Text> _ownedText;
    Weak<SceneObject> _ownedTextContainer;
    Weak<RecyclingList> _scroller;
    Weak<UIInventoryBottomMenu> _bottomMenu;
    Weak<SceneObject> _vipItemsProgressBarContainer;
    Weak<Slider> _progressBar;
    Weak<Text> _progressBarDescription;
    Weak<Text> _progressBarValueText;
    std::vector<Weak<UISpecificInventoryItem>> itemCells;
    std::vector<std::shared_ptr<Item>> _data;
    std::shared_ptr<Item> _itemToBuy;
    std::uint32_t _itemsNeeded = 0;
    std::string _itemType;
    WindowType _windowType = WindowType::None;

    // The window of the main scene, or none.
    static UIWindowSpecificInventory* Instance();

    void SetAsBoosterItems(const std::string& boosterName);
    void SetAsSpecialItems(std::uint32_t itemsNeeded, std::shared_ptr<Item> item) override;
    void SetAsVipItems(const std::string& vipItemType) override;
    void SetAsRefreshQuestsItem(std::uint32_t itemsNeeded, std::shared_ptr<Item> item);
    // The refresh item the store sells for that kind of missions, for none needed.
    void SetAsRefreshQuestsItems(ItemRefreshQuestsType type) override;
    void LoadView();
    void ReloadView();
    void SetMenuBottom(const std::shared_ptr<Item>& item, InventoryWindowType windowType);
    void RefreshVipItems();
    void UpdateProgressBar();
    // Locks both buttons of every row handed out since the window was shown, for one second.
    void LockRows();

    std::int32_t GetNumberOfCells(RecyclingList& list) override;
    float GetCellViewSize(RecyclingList& list, std::int32_t dataIndex) override;
    RecyclingCellView* GetCellView(RecyclingList& list, std::int32_t dataIndex) override;

    void OnShow() override;
    static SceneObject* Build(SceneObject& parent);

  protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void Reset(WindowType type, bool ownedLine, bool vipBlock);
    void SetTitle();

    Subscription _timerObservable;
    Subscription vipData_;
    Subscription refreshItems_;
    Subscription rowsLock_;
};

}  // namespace bluegray

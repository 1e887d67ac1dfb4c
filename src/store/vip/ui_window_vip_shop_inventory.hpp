// The VIP shop "Vip Shop Inventory" (UIWindowVipShopInventory): the current offers, one row each in
// the order of their positions, the player's VIP level on top, the countdown to the weekly refresh,
// and the inventory's bottom panel that buys an offer. Main thread only.
//
// Points of attention:
// - The offers are taken when an opener sets the window up and again on each change of the VIP
//   shop while it is shown (a purchase, the VIP and resources pushes); a forced reload refills the
//   rows in place.
// - An opener may ask for an item's row: it is centred and highlighted once the rows are in.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "items/ports/items_windows.hpp"
#include "model/items/vip_shop_details.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/widgets/tween.hpp"
#include "ui/ports/store_screens.hpp"
#include "ui/screens/base_screen.hpp"

namespace bluegray {

class Item;
class ScrollRect;
class SceneObject;
class Text;
class UIVipMyLevelHelper;
class UIVipShopInventoryItem;

class UIWindowVipShopInventory final : public SimpleTweenScreen {
  public:
    static constexpr const char* kScreenName = store_screens::VipShopInventory;
    static constexpr float kRowHeight = 200;

    Weak<ScrollRect> _scroller;
    Weak<Component> _bottomMenu;
    Weak<UIVipMyLevelHelper> _vipMyLevelHelper;
    Weak<Text> _timerLabel;
    std::vector<std::shared_ptr<Item>> _data;
    std::shared_ptr<Item> _item;
    std::int32_t _itemToScrollToId = 0;
    // Row to item, in the order the rows were made.
    std::vector<std::pair<Weak<UIVipShopInventoryItem>, std::shared_ptr<Item>>> _cells;
    std::shared_ptr<Tween> _sequence;
    std::string ListKey = "default";

    void SetData();
    void SetDataAndScroll(std::int32_t itemId);
    void LoadView();
    void ReloadView(bool isForceUpdate);
    void ForceReloadDataView();
    void UpdateLevel();
    void UpdateTimer();
    void SetMenuBottom(const std::shared_ptr<Item>& itm, InventoryWindowType windowType,
                       const VipShopDetails& vipShopDetails, std::int32_t forcedAmount);
    void ReloadMenuBottom();
    bool IsMenuBottomShown() const;
    // The row of the item with that id; none when it is not listed.
    UIVipShopInventoryItem* RowOf(std::int32_t itemId) const;

    // The screen registered as "Vip Shop Inventory" when it is this window; none otherwise.
    static UIWindowVipShopInventory* Find();
    static SceneObject* Build(SceneObject& parent);

    void OnShow() override;
    void OnHide() override;

  private:
    void TakeOffers();
    Subscription shopChanged_, vipChanged_, timer_;
};

}  // namespace bluegray

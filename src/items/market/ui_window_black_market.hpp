// The black-market window ("Window - Black Market Items"): one row per current offer, in slot
// order, each bought for gold or a resource; the price of the next refresh with its button; and
// the countdown to the daily change of the offers, after which it asks for new ones.
//
// Points of attention:
// - The day is counted from the UTC midnight before the window first woke; once the server-
//   corrected time passes a day from there, the window asks for new offers and counts the next
//   day from that moment (device UTC), remembering it in the local setting
//   "showBlackMarketIndicator".
// - A buy button stays disabled from the tap until the rows are redrawn (each purchase's end
//   redraws them, failed ones included), so one tap cannot buy twice. A refusal for lack of gold
//   or of a resource sends nothing; the not-enough-resources popup offers the resources window
//   for what is missing.
// - Old rows are hidden at once and destroyed at the end of the frame, since a redraw can come
//   from inside a row's own button.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "items/ports/items_windows.hpp"
#include "model/items/black_market_detail.hpp"
#include "platform/clock/clock.hpp"
#include "platform/reactive/subscription.hpp"
#include "ui/ports/items_screens.hpp"
#include "ui/screens/base_screen.hpp"

namespace bluegray {

class Button;
class Image;
class Item;
class ItemDisplayWithTooltip;
class Text;

class UIBlackMarketItem : public Component {
  public:
    Weak<Text> _itemName;
    Weak<ItemDisplayWithTooltip> _itemDisplay;
    Weak<Button> _discountButton;
    Weak<Text> _discountButtonLabel;
    Weak<Text> _oldCostLabel;
    Weak<Image> _discountCurrencyIcon;
    Weak<SceneObject> _exclusiveContainer;
    Weak<Button> _exclusiveButton;
    Weak<Text> _exclusiveButtonLabel;
    Weak<Image> _exclusiveCurrencyIcon;
    std::shared_ptr<Item> _item;
    BlackMarketDetail _itemDetail;

    void Set(std::shared_ptr<Item> item);
    void SetExclusiveButton();
    void SetDiscountButton();
    // The price as a number, in red when the player holds less of the currency.
    std::string GetPrice() const;
    void BuyItem();
    void BuyItemWithGold();
    void BuyItemWithResources();

    // A row as the window's row template makes it, under `parent`.
    static UIBlackMarketItem* Build(SceneObject& parent);

  private:
    // Both buy buttons buy.
    void WireButtons();
    Button* PressedButton() const;
    void Buy();
};

class UIWindowBlackMarket : public BaseScreen, public UIWindowBlackMarketSetup {
  public:
    static constexpr const char* kScreenName = items_screens::BlackMarket;
    static constexpr const char* kIndicatorSetting = "showBlackMarketIndicator";

    Weak<SceneObject> _scroller;  // the scroll content that holds the rows
    Weak<Text> _timerLabel;
    Weak<SceneObject> _noItemsLabel;
    Weak<Text> _refreshCost;
    Weak<Button> _refreshItemsButton;
    Clock::TimePoint _startTime{};
    Subscription _timerObservable;

    void Set() override;
    void SetRefreshCost(std::uint32_t notUsed = 0);
    void AddBlackMarketItem(const std::shared_ptr<Item>& item);
    void UpdateTimer(std::int64_t notUsed = 0);
    void RefreshItems();
    // The rows shown, in order.
    std::vector<UIBlackMarketItem*> Rows() const;

    // The text form of a date-time kept in the indicator setting, the market tile's own:
    // "yyyy-MM-ddTHH:mm:ss.SSSZ" in UTC.
    static std::string DateTimeText(Clock::TimePoint at);

    static SceneObject* Build(SceneObject& parent);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    Subscription buy_;
    Subscription gold_;
};

}  // namespace bluegray

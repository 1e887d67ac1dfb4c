// The action panel at the bottom of the item windows (UIInventoryBottomMenu): the selected item's
// title, cell and description, an amount choice, and use, buy or buy-and-use, paid with gold, with
// alliance points in the alliance store, or in the currency of a VIP-shop offer. For a resource
// pack it also lists the pack's contents (UIInventoryWagonItem rows). Beside it: the badge that
// counts newly received items (UIInventoryItemsNotificationHelper) and the icon-value-amount row
// of pack contents (IconValueAmount). Main thread only.
//
// Points of attention:
// - The purchase type is decided once per Setup: an offer makes it Resources, the alliance store
//   AlliancePoints, anything else Gold (the item's GoldCost becomes its gold-store price).
// - The amount is always between 1 and the view's maximum; a typed text that is not a number
//   disables the use and buy buttons until it is corrected or the field is left.
// - Spending gold asks first at 5,000 or more, or at 90 % or more of the gold held.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "items/ports/items_windows.hpp"
#include "model/items/vip_shop_details.hpp"
#include "platform/clock/clock.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class Button;
class Image;
class InputField;
class Item;
class ItemDisplay;
class RectTransform;
class Slider;
class Text;

// What the bottom menu shows and offers, set once by the window that makes it.
struct InventoryBottomMenuData {
    std::shared_ptr<Item> item;
    InventoryWindowType type = InventoryWindowType::None;
    // The specific inventory, the VIP-shop inventory and the tavern.
    bool isSpecificInventory = false;
    std::optional<VipShopDetails> vipShopDetails;
    bool isTavern = false;
};

// One contents row of a resource pack.
class UIInventoryWagonItem : public Component {
  public:
    Weak<Image> itemImage;
    Weak<Text> itemTitle;
    Weak<Text> itemAmount;

    void Setup(const std::shared_ptr<Item>& item, std::int32_t count);
    static UIInventoryWagonItem* Build(SceneObject& parent);
};

// A row of icon, value text and amount (the contents of packs in the item information modal).
class IconValueAmount : public Component {
  public:
    Weak<Image> _icon;
    Weak<Text> _value;
    Weak<Text> _amount;

    void Set(const std::string& spriteName, const std::string& value, std::int64_t amount);
    static IconValueAmount* Build(SceneObject& parent, const std::string& name);
};

// The badge with the number of newly received items; hidden at 0.
class UIInventoryItemsNotificationHelper : public Component {
  public:
    Weak<SceneObject> _notifier;
    Weak<Text> _notifierLabel;

    void Refresh();

  protected:
    void Awake() override;
    void OnDestroy() override { recentItems_.Dispose(); }

  private:
    Subscription recentItems_;
};

class UIInventoryBottomMenu : public Component {
  public:
    enum class PurchaseType : std::int32_t { Gold = 0, Resources = 1, AlliancePoints = 2 };
    // Gold totals from this much ask before they are spent.
    static constexpr std::int64_t kConfirmGoldFrom = 5000;

    Weak<Text> _itemTitle;
    Weak<ItemDisplay> _item;
    Weak<Text> _itemDescription;
    Weak<SceneObject> _buttonsHolder;
    Weak<Button> _useButton;
    Weak<Button> _buyButton;
    Weak<Image> _buyButtonIcon;
    Weak<Text> _buyButtonItemCost;
    Weak<Button> _getAndUseButton;
    Weak<Text> _getAndUseButtonItemCost;
    Weak<SceneObject> _sliderHolder;
    Weak<Slider> _amountSlider;
    Weak<InputField> _amountInput;
    Weak<Button> _increaseAmount;
    Weak<Button> _decreaseAmount;
    Weak<Button> _useButtonSmall;
    Weak<Button> _buyButtonSmall;
    // Opens the item information modal on the selected item (owned items and the gold shop).
    Weak<Button> _infoButton;
    Weak<RectTransform> contentTransform;
    Weak<SceneObject> wagonContent;
    Weak<SceneObject> wagonItemsRoot;

    std::shared_ptr<Item> SelectedItem;
    InventoryWindowType Type = InventoryWindowType::None;
    std::int32_t MaxBuyableAmount = 1;

    void Setup(const InventoryBottomMenuData& data);
    const InventoryBottomMenuData& Data() const { return _data; }
    PurchaseType GetPurchaseType() const { return _purchaseType; }
    std::int32_t SelectedAmount() const { return _selectedAmount; }
    void ForceSetSelectedAmount(float amount) { SetAmount(static_cast<std::int32_t>(amount), true); }
    void SetMinAmount() { SetAmount(1, true); }
    void SetMaxAmount();
    void Show();
    void Hide();

    void LoadPage();
    bool HasUseButton() const;
    void SetupButtons();
    bool HasEnoughResources(std::int32_t amount) const;
    std::string GetCost(std::int32_t amount) const;
    void OnAmountChanged(std::int32_t amount);
    void IncreaseAmount();
    void DecreaseAmount();
    void OnSliderValueChanged(float value);
    void OnValueChanged(const std::string& text);
    void OnDeselect();
    void OnBuyButtonClicked();
    void OnUseButtonClicked();
    void OnSwitchWindowType();
    void OnInfoButtonClicked();

    static UIInventoryBottomMenu* Build(SceneObject& parent, const std::string& name);

  protected:
    void Awake() override;
    // Shown, the panel is the interface's bottom panel; hidden, it is no longer (a destroyed panel
    // is disabled first, and the interface holds it weakly).
    void OnEnable() override;
    void OnDisable() override;

  private:
    void SetAmount(std::int32_t amount, bool force);
    std::int64_t UnitPrice() const;
    void BuyWithGold();
    void BuyWithResources();
    void BuyWithAlliancePoints();
    void OpenResourcesModal();
    void SetButtonsInteractable(bool interactable);
    void StartTitleRefresh(const std::string& prefix, Clock::TimePoint expiry, bool temporary);
    void FillWagon();

    InventoryBottomMenuData _data;
    PurchaseType _purchaseType = PurchaseType::Gold;
    std::int32_t _selectedAmount = 0;
    Subscription _timerObservable;
    Subscription _buttonsLock;
    bool _beginnerTeleport = false;
    Clock::TimePoint _beginnerTeleportExpireTime{};
    bool switching_ = false;
};

// The total of `price` × `amount` must be confirmed before it is spent with `gold` held: at
// 5,000 or more, or at 90 % or more of the gold (gold × 90 / 100 in whole numbers).
bool GoldSpendNeedsConfirmation(std::int64_t total, std::int64_t gold);

}  // namespace bluegray

// The item information modal ("Modal - Item Information"): one item large with its rarity, title and
// description, an amount choice, and by the item's kind its use, its purchase in the gold store, a
// pack's contents, or a button to where the item is spent. The info button of the inventory's
// bottom menu opens it on the selected item (the only opener). Main thread only.
//
// Points of attention:
// - The parent view decides: the owned view offers use, the gold shop purchase; the amount never
//   goes below 1 nor above what is owned (or what the gold pays for).
// - A purchase asks first above 4,999 gold or at 90 % or more of the gold held.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "items/ui/ui_inventory_bottom_menu.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/widgets/geometry.hpp"
#include "ui/ports/items_screens.hpp"
#include "ui/screens/base_screen.hpp"

namespace bluegray {

class Button;
class CanvasGroup;
class Image;
class InputField;
class Item;
class ItemDisplay;
class RectTransform;
class Slider;
class Text;

class UIModalItemInformation : public BaseScreen {
  public:
    static constexpr const char* kScreenName = items_screens::ItemInformation;
    enum class ItemAction : std::int32_t {
        None = 0,
        Information = 1,
        MultipleUse = 2,
        SingleUse = 3,
        Pack = 4
    };

    Weak<Text> _rarityLabel;
    Weak<Image> _rarityBackground;
    Weak<Text> _title;
    Weak<ItemDisplay> _itemCell;
    Weak<Text> _description;
    Weak<Button> _closeArea;
    Weak<InputField> _amountInput;
    Weak<Button> _increaseButton, _decreaseButton;
    Weak<Slider> _slider;
    Weak<Button> _useButton, _goToButton, _buyButton;
    Weak<Text> _buyCost, _ownedAmount;
    Weak<SceneObject> _amountSelector;
    Weak<CanvasGroup> _amountSelectorGroup;
    Weak<SceneObject> _packContents, _packContentsParent;
    Weak<RectTransform> _modalRect;
    Color commonColor{0.8f, 0.8f, 0.8f, 1}, rareColor{0.2f, 0.5f, 1, 1}, epicColor{0.6f, 0.2f, 0.9f, 1},
        legendaryColor{1, 0.7f, 0.1f, 1}, defaultColor{1, 1, 1, 1};

    std::shared_ptr<Item> _item;
    InventoryWindowType ParentWindowType = InventoryWindowType::None;
    ItemAction _itemAction = ItemAction::None;
    std::int32_t MaxBuyableAmount = 1;

    std::int32_t SelectedAmount() const { return _selectedAmount; }
    void ShowItemInfo(std::shared_ptr<Item> item, InventoryWindowType type);
    void SetMaxAmount();
    void SetMinAmount() { SetAmount(1, true); }
    void OnAmountChanged(std::int32_t amount);
    void IncreaseAmount();
    void DecreaseAmount();
    void OnValueChanged(const std::string& text);
    void UseItem();
    void BuyItem();
    void InformationAction();
    // The modal's height for its action.
    float Height() const;

    // Shows the modal on the screen stack filled with the item; none without a screen manager.
    static Task<UIModalItemInformation*> Open(std::shared_ptr<Item> item, InventoryWindowType type);
    static SceneObject* Build(SceneObject& parent);

  protected:
    void Awake() override;

  private:
    void SetAmount(std::int32_t amount, bool force);
    void SetItemAction();
    void CloseLater();

    std::int32_t _selectedAmount = 0;
    Subscription closeLater_;
};

}  // namespace bluegray

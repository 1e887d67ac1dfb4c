// One offer row of the VIP shop "Vip Shop Inventory" (UIVipShopInventoryItem): the item's cell, its
// title, how many are left (or the VIP level that unlocks it), the discount tag, the price in the
// offer's currency and the button that opens the window's buy panel on the offer. Main thread
// only.
//
// Points of attention:
// - A locked row leads to the VIP-level prompt, a sold-out row to a toast; only an unlocked row
//   with purchases left opens the buy panel.
#pragma once

#include <cstdint>
#include <memory>

#include "model/items/vip_shop_details.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/geometry.hpp"

namespace bluegray {

class Button;
class Image;
class Item;
class SceneObject;
class Text;

// The row's four colours: the button's when the offer takes a purchase or not, and its text's
// when the player can pay one or not.
struct VipShopInventoryButtonColors {
    Color Available{0.2f, 0.55f, 0.25f, 1};
    Color UnAvailable{0.35f, 0.35f, 0.35f, 1};
    Color TextAvailable{1, 1, 1, 1};
    Color TextUnavailable{1, 0.35f, 0.3f, 1};
};

// The discount tag: purple below 60 %, orange from 60 %.
struct VipShopInventoryTag {
    Weak<SceneObject> _purpleTag;
    Weak<Text> _purpleTagText;
    Weak<SceneObject> _orangeTag;
    Weak<Text> _orangeTagText;

    void SetTag(std::uint32_t discount);
};

class UIVipShopInventoryItem final : public Component {
  public:
    // The item's icon.
    Weak<Image> _itemDisplay;
    Weak<Button> _actionButton;
    Weak<Image> _currency;
    Weak<Text> _itemName, _itemsOwned, _actionButtonText;
    VipShopInventoryButtonColors _buttonColors;
    VipShopInventoryTag _vipShopInventoryTag;
    std::shared_ptr<Item> _item;
    VipShopDetails _vipShopDetails;

    // The player's VIP level reaches the offer's.
    bool IsUnlocked() const;
    void SetData(const std::shared_ptr<Item>& item);
    void SetButtonColors();
    void OnActionButtonClicked();
    void OpenVipLevelModal();
    void OpenResourcesModal();
    void OpenGoldModal();
    bool HasEnoughResources() const;

    // A row of `size` under `parent`, inactive.
    static UIVipShopInventoryItem* Build(SceneObject& parent, Vector2 size);

  protected:
    void Start() override;
};

}  // namespace bluegray

// The small item cell of the older widget kit (UIMiniItemDisplay): a rarity frame or a commander's
// talent medal, an icon, a short type label and an amount. It draws a catalogue item, an item with an
// amount given by the caller, a commander item, or one content line of a store pack; the events' prize
// headers show their prizes in it. It sends no requests and changes nothing. Main thread only.
//
// Points of attention:
// - Only the four rarities have a frame; SetBackgroundColor with any other value keeps the frame's
//   sprite and raises std::out_of_range ("rarity").
// - A talent part of a commander shows the commander's medal once it has loaded, over a hidden frame.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "model/items/item_types.hpp"
#include "model/items/store_product_display.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class Item;
class WidgetButton;
class WidgetLabel;
class WidgetSprite;

class UIMiniItemDisplay : public Component {
  public:
    std::string _itemType;
    Weak<WidgetLabel> _amount;
    Weak<WidgetLabel> _type;
    Weak<WidgetSprite> _icon;
    Weak<WidgetSprite> _background;
    Weak<WidgetSprite> _backgroundForTalentImage;
    Weak<WidgetButton> _button;

    const std::shared_ptr<Item>& ItemData() const { return _cachedItem; }
    const StoreProductDisplay& StoreLine() const { return _cachedStoreProductDisplay; }
    SceneObject* _typeHolder() const;

    void Set(const std::shared_ptr<Item>& item, bool hideAmount);
    // One content line of a store pack.
    void Set(const StoreProductDisplay& line, bool hideAmount);
    void Set(const std::shared_ptr<Item>& item, std::uint32_t amount);
    void SetCommanderItem(const std::shared_ptr<Item>& item);
    void SetBackgroundColor(ItemRarity rarity);
    // The medal at that address instead of the frame.
    void SetupTalentBackground(const std::string& talentImagePath);
    // The medal address of the commander whose talent part has that item id; none without one.
    static std::optional<std::string> GetCommander(std::uint32_t itemId);
    // The frame sprite of a rarity; empty for a value outside the four.
    static std::string FrameSprite(ItemRarity rarity);
    void OnShowItemInformations() {}

    static UIMiniItemDisplay* Build(SceneObject& parent, const std::string& name);

  protected:
    void Awake() override;
    void OnDestroy() override { medalLoad_.Dispose(); }

  private:
    // Keeps the item and sets its background and type label; without an item the plain look and
    // false.
    bool SetItemFrame(const std::shared_ptr<Item>& item);
    void SetItemBackground(const Item& item, ItemRarity rarity);
    void SetTypeLabel(const Item* item);

    std::shared_ptr<Item> _cachedItem;
    StoreProductDisplay _cachedStoreProductDisplay;
    Subscription medalLoad_;
    Weak<SceneObject> spinner_;
};

}  // namespace bluegray

// Small item lists that other windows embed: the list of the player's items of one category
// offered for use one or several at a time (UseItemsHelper with its rows UIItemForUse; the commander
// upgrade window lists lord XP and rank point items with it) and one row of a bonus list (BonusItem).
// Main thread only.
//
// Points of attention:
// - While enabled the list follows the item pushes: a row whose item is used up disappears, the
//   others are set up again with their new counts and keep their order. Disabling empties it.
// - The several-use count is the smaller of the owned count and the count offered.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/items/item_types.hpp"
#include "platform/reactive/event.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/geometry.hpp"

namespace bluegray {

class Button;
class Image;
class Item;
class Text;

// An item and a count: a row asks to use that many of its item.
using ItemUseEvent = Event<std::shared_ptr<Item>, std::int32_t>;

class UIItemForUse : public Component {
  public:
    Weak<Image> itemIcon;
    Weak<Text> itemIconLabel;
    Weak<Text> itemTitle;
    Weak<Text> itemDescription;
    Weak<Text> itemsOwned;
    Weak<Button> multipleUseButton;
    Weak<Text> multipleUseButtonLabel;
    Weak<Image> itemRarityImage;
    Color rarityCommonColor{0.8f, 0.8f, 0.8f, 1};
    Color rarityRareColor{0.2f, 0.5f, 1, 1};
    Color rarityEpicColor{0.6f, 0.2f, 0.9f, 1};
    Color rarityLegendaryColor{1, 0.7f, 0.1f, 1};
    std::function<void(std::shared_ptr<Item>, std::int32_t)> onUse;
    std::shared_ptr<Item> AttachedItem;
    std::int32_t multipleUseCount = 0;

    void Setup(std::shared_ptr<Item> item);
    void SetupRarityImage(ItemRarity rarity);
    void SetupMultipleUse(std::int32_t count);
    void OnUsePressed();
    void OnMultipleUsePressed();

    static UIItemForUse* Build(SceneObject& parent);
};

class UseItemsHelper : public Component {
  public:
    using RowFactory = std::function<UIItemForUse*(SceneObject& parent)>;

    RowFactory itemPrefab = &UIItemForUse::Build;
    Weak<SceneObject> itemsContainer;
    Weak<SceneObject> noItemsFoundContainer;
    ItemUseEvent onUseItem;
    std::vector<Weak<UIItemForUse>> displayedItems;

    void Setup(ItemCategory category, ItemRarity rarity);
    // The owned items of that server category, from the smallest quantity up.
    void Setup(std::string_view serverCategory);
    void EnableMultipleUse(const std::shared_ptr<Item>& item, std::int32_t count);
    std::int32_t DisplayedItemsCount() const { return static_cast<std::int32_t>(displayedItems.size()); }
    void Clear();

    static UseItemsHelper* Build(SceneObject& parent, const std::string& name);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Populate(const std::vector<std::shared_ptr<Item>>& items);
    void OnRefreshItems();

    Subscription refreshItems_;
};

class BonusItem : public Component {
  public:
    Weak<Text> bonusNameLabel;
    Weak<Text> bonusValueLabel;
    Weak<SceneObject> upgradeArrow;
    Weak<Text> upgradeValueLabel;
    std::string valueFomat = "{0}%";
    std::string upgradeFormat = "+{0}%";

    void SetupForPercentage(const std::string& name, std::int32_t value, std::int32_t upgrade);
    void Setup(const std::string& name, std::int32_t value, std::int32_t upgrade);
    void Setup(const std::string& bonusName, const std::string& upgradeValue);

    static BonusItem* Build(SceneObject& parent, const std::string& name);
};

}  // namespace bluegray

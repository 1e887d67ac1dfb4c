// The resources window ("Window - Resources"): adds an amount of one resource (stone, wood, iron,
// food, silver) or of an item group's quantity (bookmark slots, stamina, ...) in one action. The
// player picks the amount on the amount panel's slider (or its plus and minus); two item
// arrangers choose which owned items cover it and, for what they leave uncovered, which gold-store
// items to buy; the list shows the bought rows first, then the owned ones, and one button sends
// everything as one buy-and-use request. Also the resources bar's button component that opens it.
//
// Points of attention:
// - The screen manager's opener sets the window up (SetWindowForResources / SetWindowForItems)
//   before the screen is enabled; enabling in resources mode repeats the same computation with
//   fresh counts, so both paths must give the same rows.
// - The amount shown is what the chosen items give, which may be more or less than the amount
//   asked for.
// - The tab toggles are set up without notifying: only a player's tap on a tab forgets the
//   opener's preselected quantity.
// - After a buy-and-use (failed ones included) a window opened with a preselected quantity hides
//   itself; one opened without reloads with fresh counts.
// Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "items/model/items_arranger.hpp"
#include "items/ports/items_windows.hpp"
#include "model/items/item_types.hpp"
#include "platform/reactive/subscription.hpp"
#include "ui/ports/items_screens.hpp"
#include "ui/screens/base_screen.hpp"
#include "ui/widgets/recycling_list.hpp"

namespace bluegray {

class Button;
class Image;
class InputField;
class Item;
class ItemDisplay;
class Slider;
class Text;
class Toggle;
class ToggleGroup;
class UIWindowResources;

// One row of the list: the item, the units chosen and whether they are bought with gold.
struct SortedItem {
    std::shared_ptr<Item> Itm;
    std::int64_t AmountUsed = 0;
    bool BuyWithGold = false;
};

class UIResourceItemListing : public RecyclingCellView {
  public:
    Weak<Text> _name;
    Weak<Text> _description;
    Weak<ItemDisplay> _item;
    Weak<Text> _goldPriceLabel;
    Weak<SceneObject> _priceInGoldHolder;

    // Nothing happens without a row or without its item.
    void SetData(const SortedItem* sortedItem);
    const SortedItem& Row() const { return row_; }

    static UIResourceItemListing* Build(SceneObject& parent);

  private:
    SortedItem row_;
};

// One resource tab: its label shows the player's amount of the tab's resource.
class UIResourcesTab : public Component {
  public:
    Weak<Text> _label;
    void SetLabels(std::int32_t resourceType);
};

class UIResourcesSlider : public Component {
  public:
    enum class Kind : std::int32_t { Store = 0, Items = 1, Resources = 2 };

    Kind _kind = Kind::Store;
    std::int64_t _computedAmount = 0;
    std::int64_t _maxAmountWithGold = 0;
    std::int64_t _maxAmountWithItems = 0;
    std::int64_t _presetAmount = 0;
    std::int64_t _totalCostInGold = 0;
    std::uint32_t _minValue = 0;
    ItemCategoryTypeNames _itemCategoryName = ItemCategoryTypeNames::vipPoints;
    // What the slider adds: the item category's name or the resource's text id (not shown).
    std::string SliderKey;
    std::string SliderName;
    std::string SliderSprite;
    Weak<UIWindowResources> _windowResources;

    Weak<Text> _itemTitle;
    Weak<Text> _itemDescription;
    Weak<Text> _neededValueLabel;
    Weak<SceneObject> _neededValueHolder;
    Weak<Image> _itemIcon;
    Weak<Slider> _slider;
    Weak<InputField> _amountInput;
    Weak<Button> _increaseButton;
    Weak<Button> _decreaseButton;
    Weak<Button> _useButton;
    Weak<Button> _getAndUseButton;
    Weak<Text> _getAndUseButtonItemCost;
    Weak<Button> _buyButton;
    Weak<Image> _buyButtonIcon;
    Weak<Text> _buyButtonItemCost;

    // The set-up for a resource type or an item group; both return the preset the slider starts from.
    std::int64_t SetBasics(std::int32_t resourceType, std::int64_t preset, std::int64_t itemsMax,
                           std::int64_t goldMax, std::int64_t minimum);
    std::int64_t SetBasics(ItemCategoryTypeNames itemCategory, std::int64_t preset, std::int64_t itemsMax,
                           std::int64_t goldMax, std::int64_t minimum);
    std::int64_t SetInitialValues(std::int64_t preset, std::int64_t itemsMax, std::int64_t goldMax,
                                  std::int64_t minimum);
    void SetFinalValues(std::int64_t cost, std::int64_t amount, bool userHasNoResourceToBuyAndUse);
    void HandleButtons(bool userHasNoResourceToBuyAndUse);

    void OnSliderChanged(float value);
    void OnPlusButton();
    void OnMinusButton();
    void OnUseResourcesButton();

  protected:
    void Awake() override;

  private:
    void SetIcon();
};

class UIWindowResources : public BaseScreen, public UIWindowResourcesSetup, public IRecyclingListSource {
  public:
    static constexpr const char* kScreenName = items_screens::Resources;
    enum class WindowTypes : std::int32_t { Resources = 0, Items = 1 };

    WindowTypes _windowType = WindowTypes::Resources;
    std::int32_t _resourceType = -1;
    ItemCategoryTypeNames _itemCategoryName = ItemCategoryTypeNames::vipPoints;
    std::int64_t _preSelectedQuantity = 0;
    std::int64_t _presetQuantity = 0;
    std::vector<std::shared_ptr<Item>> _myResourceItems;
    std::vector<std::shared_ptr<Item>> _storeResourceItems;
    ItemsArranger _myArranger{std::vector<ItemsArranger::ItemState>{}};
    ItemsArranger _storeArranger{std::vector<ItemsArranger::ItemState>{}};
    ItemsArranger::Arrangement _myArrangement;
    ItemsArranger::Arrangement _storeArrangement;
    std::vector<SortedItem> _data;
    float _rowHeight = 150;

    Weak<RecyclingList> _scroller;
    Weak<UIResourcesSlider> _slider;
    Weak<SceneObject> _tabsHolder;
    Weak<ToggleGroup> _toggleTabsGroup;
    Weak<Toggle> _foodTabButton, _woodTabButton, _stoneTabButton, _ironTabButton, _silverTabButton;
    Weak<SceneObject> _staminaHolder;
    // The stamina bar in its holder: the fill and the "amount / capacity" label.
    Weak<Image> _staminaFill;
    Weak<Text> _staminaValue;
    Weak<SceneObject> _noItemsHolder;
    Weak<Text> _noItemsText;
    Weak<Button> _storeButton;
    Weak<Text> _windowTitle;

    // The screen manager's openers.
    void SetWindowForResources(std::int32_t selectedResource, std::uint32_t preselectedQuantity) override;
    void SetWindowForItems(ItemCategoryTypeNames itemCategory, std::uint32_t preselectedQuantity) override;

    void SetDataForResources();
    void SetDataForItems();
    std::int64_t GetComputedMaxItemsAmount(std::int64_t ownedSum, std::int64_t goldSum);
    void ComputeList(std::int64_t amount);
    std::string GetNoItemsText();
    void UseItems(std::int64_t amount);
    void OnUseResourcesComplete();
    void SetTabs();
    void OnSelectTab();
    void UpdateResourcesDisplay();
    void SetHeader();
    // The stamina bar holder: shown only for the stamina items while the hero has a stamina record.
    void SetStaminaBar();

    std::int32_t GetNumberOfCells(RecyclingList& list) override;
    float GetCellViewSize(RecyclingList& list, std::int32_t dataIndex) override;
    RecyclingCellView* GetCellView(RecyclingList& list, std::int32_t dataIndex) override;

    static SceneObject* Build(SceneObject& parent);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void FirstActivation();
    void ReloadKeepingPosition();
    std::vector<std::pair<Toggle*, std::int32_t>> Tabs() const;

    std::map<const Toggle*, std::int32_t> _resourceTypes;
    Subscription _resourcesObservable;
    Subscription useComplete_;
    Subscription staminaPushes_;
    bool activated_ = false;
};

// The resources bar's button: opens the resources window on its resource.
class SetResourcesItemsResourceType : public Component {
  public:
    enum class ResourceType : std::int32_t { None = 0, Food = 1, Iron = 2, Silver = 3, Stone = 4, Wood = 5 };
    ResourceType resourceType = ResourceType::None;

    void OnClick();
    // The resource type id the button opens: Iron 3, Silver 5, Stone 1, Wood 2; Food and None 4.
    static std::int32_t ResourceTypeId(ResourceType type);

  protected:
    void Awake() override;
};

}  // namespace bluegray

/*
 * Works out how a wanted amount of a resource or item is covered, first from owned items and then
 * from ones bought with gold, and drives the window in which the player picks that amount. The
 * window gathers the item lists, gives the slider panel its range and takes a starting amount back
 * from it. The plus, minus and drag handlers then call ComputeList, which fills the arrangements
 * and the row data, writes the reached amount and gold cost back to the panel and reloads the
 * list. UseItems sends the arrangements left by the last such pass, so ComputeList has to run
 * after any change of items, type or category. Resource type ids, 1 stone, 2 wood, 3 iron, 4 food
 * and 5 silver, are shared by the tabs, sprites and city button.
 */
#include "items/ui/ui_window_resources.hpp"

#include <algorithm>
#include <limits>

#include "core/game/game_manager.hpp"
#include "core/game/game_manager_events.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/engine/resources_helper.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/interface_utils.hpp"
#include "items/kinds/resource_item_kinds.hpp"
#include "items/model/items_handler.hpp"
#include "items/ports/items_windows.hpp"
#include "items/ui/item_display.hpp"
#include "items/use/item_use.hpp"
#include "model/items/item.hpp"
#include "model/state/game.hpp"
#include "model/state/resource.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/engine.hpp"
#include "platform/reactive/interval.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/ports/game_controller_port.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widget_layer/ui_window.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

using views::SetInteractable;
using views::SetText;
using views::Show;

// Has to stay equal to the food id in Tabs and ResourceSprite, because SetDataForResources uses it
// to pick the one type whose upkeep raises the starting amount.
constexpr std::int32_t kFood = 4;

// Without a GameManager the metric is dropped, so callers need no check of their own.
void LogMetric(const std::string& name, const JsonObject& parameters) {
    if (GameManager* controller = Singleton<GameManager>::Instance()) controller->LogMetric(name, parameters);
}

std::int64_t Gold() {
    return static_cast<std::int64_t>(Game::Instance().m_GoldAmount);
}

// Largest quantity first; equal quantities keep their list order.
std::vector<std::shared_ptr<Item>> ByQuantity(std::vector<std::shared_ptr<Item>> items) {
    // The list came in by value, so the caller's own list keeps its order. The SetData methods
    // rely on that: they take the minimum from the front of the unsorted list.
    std::stable_sort(items.begin(), items.end(),
                     [](const std::shared_ptr<Item>& a, const std::shared_ptr<Item>& b) {
                         return a->Quantity() > b->Quantity();
                     });
    return items;
}

// Quantity is what one item is worth and Amount is how many are held: 3 items of 1000 and 2 of
// 5000 give 3000 + 10000 = 13000. Both factors are widened before the multiplication, so the
// product is formed in 64 bits.
std::int64_t OwnedSum(const std::vector<std::shared_ptr<Item>>& items) {
    std::int64_t sum = 0;
    for (const auto& item : items) {
        sum += static_cast<std::int64_t>(item->Quantity()) *
               static_cast<std::int64_t>(static_cast<std::uint32_t>(item->Amount));
    }
    return sum;
}

// The resource items of one resource type.
std::vector<std::shared_ptr<Item>> OfResourceType(std::vector<std::shared_ptr<Item>> items,
                                                  std::int32_t type) {
    // Anything that is not an ItemResource, or has no typed data, is dropped along with the wrong
    // types, so data->Type is read only through a valid pointer.
    std::erase_if(items, [type](const std::shared_ptr<Item>& item) {
        const auto* resource = dynamic_cast<const ItemResource*>(item.get());
        const BaseItemResource* data = resource ? resource->TypedData() : nullptr;
        return data == nullptr || static_cast<std::int32_t>(data->Type) != type;
    });
    return items;
}

// Turns the id in an arrangement step back into the item to show. ComputeList skips the row when
// this returns null, while the step itself stays in the arrangement.
std::shared_ptr<Item> FirstWithId(const std::vector<std::shared_ptr<Item>>& items, std::int32_t id) {
    const auto found =
        std::find_if(items.begin(), items.end(), [id](const auto& item) { return item->IntegerId() == id; });
    return found != items.end() ? *found : nullptr;
}

// An unknown type gives an empty name, which SetIcon turns into a cleared icon.
std::string ResourceSprite(std::int32_t type) {
    switch (type) {
        case 1:
            return "stone_l";
        case 2:
            return "wood_l";
        case 3:
            return "iron_l";
        case 4:
            return "food_l";
        case 5:
            return "silver_l";
        default:
            return {};
    }
}

// Keeps the order of the steps and passes each count as an unsigned 32-bit number.
item_requests::ItemAmounts Pairs(const ItemsArranger::Arrangement& arrangement) {
    item_requests::ItemAmounts pairs;
    for (const auto& step : arrangement.Steps)
        pairs.emplace_back(step.ItemId, static_cast<std::uint32_t>(step.AmountUsed));
    return pairs;
}

}  // namespace

// ---- UIResourceItemListing

void UIResourceItemListing::SetData(const SortedItem* sortedItem) {
    // With no data or no item the row keeps whatever it showed before.
    if (sortedItem == nullptr || !sortedItem->Itm) return;
    // The row keeps a copy because the pointer leads into the window's _data, which ComputeList
    // clears and refills.
    row_ = *sortedItem;
    const Item& item = *sortedItem->Itm;
    SetText(_name, item.GetTitle());
    SetText(_description, item.GetDescription());
    if (ItemDisplay* cell = _item.Get()) {
        cell->HasAnimation = false;
        cell->SetData(sortedItem->Itm, false, true, false);
        // Shows how many of the item this arrangement uses, not how many are owned: a step that
        // uses 3 reads "x3".
        cell->UpdateAmountText("x" + Utils::FormatNumber(sortedItem->AmountUsed));
    }
    // Owned items hide the holder, so a row that showed a purchase earlier does not keep its
    // price. The label gives the cost of a single item and is not multiplied by AmountUsed.
    Show(_priceInGoldHolder, sortedItem->BuyWithGold);
    if (sortedItem->BuyWithGold)
        SetText(_goldPriceLabel, Utils::FormatNumber(static_cast<std::int64_t>(item.GoldCost)));
}

// GetCellView hands this to the list as its row builder. The row holds only Weak handles to its
// parts, which is why SetData fetches the cell and tests it before use.
UIResourceItemListing* UIResourceItemListing::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* object = MakeRect("Row", &parent, {1000, 150});
    // Built asleep, so that the cell wakes without the punch that would give it its full size
    // again; the list wakes the row.
    object->SetActive(false);
    object->AddComponent<Image>()->spriteName = "list_row";
    auto* row = object->AddComponent<UIResourceItemListing>();
    ItemDisplay* cell = item_cells::BuildItemDisplay(*object, "Item");
    cell->HasAnimation = false;
    // The cell is drawn at the row's height (150 of its 200), where its smallest letters still read;
    // the row's own label names the item.
    if (auto* rect = cell->Object().GetComponent<RectTransform>()) {
        rect->anchoredPosition = {-420, 0};
        rect->localScale = Vector3::One() * 0.75f;
    }
    if (Text* caption = cell->_itemName.Get()) caption->Object().SetActive(false);
    row->_item = Weak<ItemDisplay>(cell);
    row->_name = Weak<Text>(Label("Name", object, {560, 50}, {-20, 35}, 32));
    row->_description = Weak<Text>(Label("Description", object, {560, 70}, {-20, -30}, 24));
    SceneObject* price = MakeRect("Price", object, {200, 80}, {380, 0});
    Picture("Icon", price, {50, 50}, {-60, 0}, "gold_s");
    row->_goldPriceLabel = Weak<Text>(Label("Cost", price, {130, 60}, {35, 0}, 28));
    price->SetActive(false);
    row->_priceInGoldHolder = Weak<SceneObject>(price);
    return row;
}

// ---- UIResourcesTab

void UIResourcesTab::SetLabels(std::int32_t resourceType) {
    // A type the game does not know blanks the label instead of leaving the old text.
    const auto resource = Game::Instance().getResource(resourceType);
    SetText(_label, resource ? resource->LabelText() : std::string());
}

// ---- UIResourcesSlider

void UIResourcesSlider::Awake() {
    Weak<UIResourcesSlider> self(this);
    // Wraps a member function as a click callback that does nothing once the panel is gone, since
    // a button may still hold the callback then.
    const auto on = [self](void (UIResourcesSlider::*action)()) {
        return [self, action] {
            if (UIResourcesSlider* slider = self.Get()) (slider->*action)();
        };
    };
    if (Slider* slider = _slider.Get()) {
        // Fires for the player's drags. SetFinalValues writes the slider without notifying, so a
        // computed amount does not come back through here.
        slider->onValueChanged.AddListener([self](float value) {
            if (UIResourcesSlider* panel = self.Get()) panel->OnSliderChanged(value);
        });
    }
    if (Button* plus = _increaseButton.Get()) plus->onClick.AddListener(on(&UIResourcesSlider::OnPlusButton));
    if (Button* minus = _decreaseButton.Get())
        minus->onClick.AddListener(on(&UIResourcesSlider::OnMinusButton));
    // Use and Get And Use share one handler, which tells them apart by _totalCostInGold alone.
    if (Button* use = _useButton.Get())
        use->onClick.AddListener(on(&UIResourcesSlider::OnUseResourcesButton));
    if (Button* getAndUse = _getAndUseButton.Get())
        getAndUse->onClick.AddListener(on(&UIResourcesSlider::OnUseResourcesButton));
}

// Both names are written even when there is no helper, no sprite name or no matching sprite, so
// the icon of an earlier resource does not stay on screen.
void UIResourcesSlider::SetIcon() {
    Image* icon = _itemIcon.Get();
    if (icon == nullptr) return;
    ResourcesHelper* helper = ResourcesHelper::Instance();
    const SpritePtr sprite =
        helper != nullptr && !SliderSprite.empty()
            ? ResourcesHelper::CreateSpriteFromWidgetSpriteData(helper->GameItems, SliderSprite)
            : nullptr;
    icon->spriteName = sprite ? sprite->name : std::string();
    icon->atlasName = sprite ? sprite->texture : std::string();
}

// Sets texts, icon and range, and returns the starting amount. It does not move the slider or
// update the buttons: the caller has to pass the result on to ComputeList for that.
std::int64_t UIResourcesSlider::SetBasics(std::int32_t resourceType, std::int64_t preset,
                                          std::int64_t itemsMax, std::int64_t goldMax, std::int64_t minimum) {
    // Has to be set before SetInitialValues, which reads it to choose the starting amount.
    _kind = Kind::Resources;
    // This tests the quantity the window was asked for, before SetInitialValues may put a default
    // in its place, so a default never appears as a needed value.
    Show(_neededValueHolder, preset > 0);
    if (preset > 0) SetText(_neededValueLabel, Utils::FormatNumber(preset));
    // An id outside the name table, negative ones included, gives an empty key instead of an
    // out-of-range read.
    SliderKey = resourceType >= 0 && static_cast<std::size_t>(resourceType) < ResourcesTypes::stringId.size()
                    ? std::string(ResourcesTypes::stringId[static_cast<std::size_t>(resourceType)])
                    : std::string();
    SliderName = ResourcesTypes::GetLocalizedResourceName(resourceType);
    SliderSprite = ResourceSprite(resourceType);
    SetText(_itemTitle, SliderName);
    std::string description = texts::Term("ItemsResourcesHowManyItems");
    static constexpr std::string_view kName = "{RESOURCE_NAME}";
    // Replaces each placeholder in the translated text. The search goes on behind the inserted
    // name, so a name that itself contained the placeholder could not keep the loop running
    // forever.
    for (std::size_t at = description.find(kName); at != std::string::npos;
         at = description.find(kName, at + SliderName.size())) {
        description.replace(at, kName.size(), SliderName);
    }
    SetText(_itemDescription, description);
    SetIcon();
    return SetInitialValues(preset, itemsMax, goldMax, minimum);
}

// The same contract as the resource version, but the key comes from the category name, and the
// description has no placeholder to fill.
std::int64_t UIResourcesSlider::SetBasics(ItemCategoryTypeNames itemCategory, std::int64_t preset,
                                          std::int64_t itemsMax, std::int64_t goldMax, std::int64_t minimum) {
    _kind = Kind::Items;
    _itemCategoryName = itemCategory;
    SliderKey = std::string(ItemCategoryTypeName(itemCategory));
    Show(_neededValueHolder, preset > 0);
    if (preset > 0) SetText(_neededValueLabel, Utils::FormatNumber(preset));
    switch (itemCategory) {
        case ItemCategoryTypeNames::bookmarkSlots:
            SliderName = texts::Term("BookmarkSlots");
            SliderSprite = "bookmarkItem";
            break;
        case ItemCategoryTypeNames::heroStamina:
            SliderName = texts::Term("Stamina");
            SliderSprite = "stamina";
            break;
        // Other categories clear name and sprite, so those of the previous category are not shown
        // or sent with UseItems.
        default:
            SliderName.clear();
            SliderSprite.clear();
            break;
    }
    SetText(_itemTitle, SliderName);
    SetText(_itemDescription, texts::Term("ItemsUseSelectHowManyItems"));
    SetIcon();
    return SetInitialValues(preset, itemsMax, goldMax, minimum);
}

std::int64_t UIResourcesSlider::SetInitialValues(std::int64_t preset, std::int64_t itemsMax,
                                                 std::int64_t goldMax, std::int64_t minimum) {
    // goldMax is the upper end of the slider and the cap of the plus button. itemsMax only serves
    // as the base for the default amount, and goldMax takes that role when nothing is owned.
    _maxAmountWithGold = goldMax;
    _maxAmountWithItems = itemsMax != 0 ? itemsMax : goldMax;
    // Bookmark slots start at the minimum whatever was asked for. Other kinds keep a preset of 1
    // or more, and without one take a tenth of the base, fraction dropped: 13000 owned starts at
    // 1300, and 5 owned starts at 0.
    if (_kind == Kind::Items && _itemCategoryName == ItemCategoryTypeNames::bookmarkSlots) {
        preset = minimum;
    } else if (preset < 1) {
        const float tenth = static_cast<float>(_maxAmountWithItems) / 10.0f;
        preset = tenth <= 0
                     ? 0
                     : static_cast<std::int64_t>(static_cast<std::uint32_t>(std::min(tenth, 4294967295.0f)));
    }
    // HandleButtons reads this later: a value above 0 is its condition for enabling Use or Get And
    // Use.
    _presetAmount = preset;
    // A negative minimum becomes 0, and one beyond 32 bits becomes the largest unsigned value, so
    // the cast does not wrap.
    _minValue = static_cast<std::uint32_t>(
        std::clamp<std::int64_t>(minimum, 0, std::numeric_limits<std::uint32_t>::max()));
    if (Slider* slider = _slider.Get()) {
        // The minimum first, so that a maximum below the old minimum is not raised by it.
        slider->minValue = static_cast<float>(_minValue);
        slider->maxValue = static_cast<float>(goldMax);
    }
    return preset;
}

// Takes the amount the arrangements really reach, which may differ from the one asked for, so the
// slider and the field settle on a value that can be carried out.
void UIResourcesSlider::SetFinalValues(std::int64_t cost, std::int64_t amount,
                                       bool userHasNoResourceToBuyAndUse) {
    _computedAmount = amount;
    // Written without notifying, like the field below: a notification would lead through
    // OnSliderChanged back into ComputeList, which is the caller here.
    if (Slider* slider = _slider.Get()) slider->SetValueWithoutNotify(static_cast<float>(amount));
    if (InputField* field = _amountInput.Get()) field->SetTextWithoutNotify(Utils::FormatNumber(amount));
    _totalCostInGold = cost;
    // Comes last, because it reads the amount and cost stored just above.
    HandleButtons(userHasNoResourceToBuyAndUse);
}

// The three action buttons lie on the same spot, so visibility picks among them: Buy for the store
// kind, otherwise Use at a cost of 0 and Get And Use at a cost above 0.
void UIResourcesSlider::HandleButtons(bool userHasNoResourceToBuyAndUse) {
    const bool store = _kind == Kind::Store;
    Show(_useButton, !store && _totalCostInGold == 0);
    Show(_buyButton, store);
    Show(_getAndUseButton, !store && _totalCostInGold > 0);
    const Slider* slider = _slider.Get();
    // Without a slider the maximum counts as 0, which disables plus. The comparison is made in
    // double, which holds the slider's float exactly and whole amounts up to 2^53.
    const double maximum = slider != nullptr ? static_cast<double>(slider->maxValue) : 0.0;
    SetInteractable(_increaseButton, maximum > static_cast<double>(_computedAmount));
    // At the minimum there is nothing left to take away, as OnMinusButton does not go below it.
    SetInteractable(_decreaseButton, static_cast<std::int64_t>(_minValue) < _computedAmount);
    if (_totalCostInGold < 1) {
        if (userHasNoResourceToBuyAndUse) {
            SetInteractable(_useButton, false);
        } else if (_presetAmount > 0) {
            SetInteractable(_useButton, true);
        }
    } else {
        SetText(_getAndUseButtonItemCost, Utils::FormatNumber(_totalCostInGold));
        if (_presetAmount > 0) SetInteractable(_getAndUseButton, true);
    }
}

// The fraction is cut off and an unchanged whole amount is ignored: at 1200, a drag to 1200.7 does
// not rebuild the list.
void UIResourcesSlider::OnSliderChanged(float value) {
    const auto amount = static_cast<std::int64_t>(value);
    if (amount == _computedAmount) return;
    if (UIWindowResources* window = _windowResources.Get()) window->ComputeList(amount);
}

// Adds half of the current amount, up to the slider's maximum. With a maximum of 2000, 1000 goes
// to 1500, and the next press asks for 2250 and gets 2000.
void UIResourcesSlider::OnPlusButton() {
    if (UIWindowResources* window = _windowResources.Get()) {
        window->ComputeList(std::min(_maxAmountWithGold, _computedAmount + _computedAmount / 2));
    }
}

void UIResourcesSlider::OnMinusButton() {
    // Bookmark slots go down by one minimum at a time, so 20 with a minimum of 5 becomes 15. Other
    // kinds lose half, rounded down: 1500, 750, 375, 188. The result is then raised to the
    // minimum, so 1500 with a minimum of 1000 becomes 1000, not 750.
    const std::int64_t lower =
        _kind == Kind::Items && _itemCategoryName == ItemCategoryTypeNames::bookmarkSlots
            ? _computedAmount - static_cast<std::int64_t>(_minValue)
            : _computedAmount - _computedAmount / 2;
    if (UIWindowResources* window = _windowResources.Get()) {
        window->ComputeList(std::max(lower, static_cast<std::int64_t>(_minValue)));
    }
}

void UIResourcesSlider::OnUseResourcesButton() {
    // The popup answers later, when this panel may be gone, so the callback holds a weak window
    // and a copy of the amount and does not touch the panel.
    Weak<UIWindowResources> window = _windowResources;
    const std::int64_t amount = _computedAmount;
    // Runs at once when no gold is spent, or when the cost is at most 4999 and also below 90
    // percent of the player's gold; otherwise the popup runs it. With 1000 gold the limit is 900:
    // a cost of 899 goes straight through and 900 asks. A cost of 5000 asks however much gold
    // there is.
    const auto use = [window, amount] {
        if (UIWindowResources* w = window.Get()) w->UseItems(amount);
    };
    // Nothing to confirm when no gold is spent (a player without gold using owned items).
    if (_totalCostInGold == 0 || (_totalCostInGold <= 4999 && _totalCostInGold < Gold() * 90 / 100)) {
        use();
        return;
    }
    // The popup closes itself after either button.
    UIWindowGeneralPopup::ShowGeneral(
        use, [] {}, texts::Term("Notice"), texts::Term("GoldSpendConfirmationPopupText"));
}

// ---- UIWindowResources

std::vector<std::pair<Toggle*, std::int32_t>> UIWindowResources::Tabs() const {
    // The one place that ties each toggle to its type id. A handle that is not set gives a null
    // toggle, so callers test for it.
    return {{_foodTabButton.Get(), 4},
            {_woodTabButton.Get(), 2},
            {_stoneTabButton.Get(), 1},
            {_ironTabButton.Get(), 3},
            {_silverTabButton.Get(), 5}};
}

void UIWindowResources::Awake() {
    BaseScreen::Awake();
    Weak<UIWindowResources> self(this);
    // The toggles have to be assigned before this runs: one that is still null gets neither a
    // listener nor an entry in _resourceTypes, and OnSelectTab ignores toggles without an entry.
    for (const auto& [toggle, type] : Tabs()) {
        if (toggle == nullptr) continue;
        _resourceTypes[toggle] = type;
        // Changing tabs switches one toggle off and another on. Reacting only to the one going on
        // loads the new type once.
        toggle->onValueChanged.AddListener([self](bool isOn) {
            UIWindowResources* window = self.Get();
            if (window != nullptr && isOn) window->OnSelectTab();
        });
    }
}

void UIWindowResources::FirstActivation() {
    // OnEnable comes here each time the window is shown. Without the flag every showing would add
    // another store listener and repeat the subscriptions.
    if (activated_) return;
    activated_ = true;
    if (RecyclingList* list = _scroller.Get()) list->Delegate = this;
    Weak<UIWindowResources> self(this);
    useComplete_ = GameManager::OnBuyUseItemAmountAction.Subscribe([self] {
        if (UIWindowResources* window = self.Get()) window->OnUseResourcesComplete();
    });
    // A stamina item used here raises the stamina by the server's push: the bar follows it.
    staminaPushes_ = GameManager::OnRefreshPlayerStamina.Subscribe([self] {
        if (UIWindowResources* window = self.Get(); window != nullptr && window->Object().ActiveInHierarchy())
            window->SetStaminaBar();
    });
    if (Button* store = _storeButton.Get()) {
        store->onClick.AddListener([] {
            // The coroutine lambda captures nothing, and has to stay so: it is a temporary that is
            // gone before the coroutine ends, so a capture would dangle after the first
            // suspension.
            Engine::Current().StartRoutine(
                []() -> Routine { co_await UIWindowGeneralPopup::OpenCanvasStore(); }(), {});
        });
    }
}

void UIWindowResources::OnEnable() {
    FirstActivation();
    // An items window takes its title from the slider's name, so SetWindowForItems has to run
    // before the window is enabled for the title to be filled.
    SetHeader();
    UIResourcesSlider* slider = _slider.Get();
    LogMetric("resourcesWindowType", JsonObject{{"windowName", slider ? slider->SliderName : std::string()}});
    if (_windowType == WindowTypes::Resources) {
        Weak<UIWindowResources> self(this);
        TimerOptions options;
        // The tabs show their amounts at once instead of staying blank for the first second.
        options.tickAtStart = true;
        // Ties the timer to the tab row, so that it stops when the row is hidden. OnDisable ends
        // it as well when the window goes.
        options.owner = _tabsHolder.Get();
        options.stopOnDisable = true;
        _resourcesObservable = Interval(
            1.0,
            [self](std::int64_t) {
                if (UIWindowResources* window = self.Get()) window->UpdateResourcesDisplay();
            },
            options);
        // Owned items and gold may have changed while the window was hidden, so the figures are
        // worked out again. An items window keeps what SetWindowForItems computed.
        SetDataForResources();
    }
}

void UIWindowResources::OnDisable() {
    _resourcesObservable.Dispose();
}

// The fields are set first because SetTabs and SetDataForResources read them. A
// preselectedQuantity of 0 means no particular need: the slider chooses the start, and the window
// stays open after a use instead of hiding.
void UIWindowResources::SetWindowForResources(std::int32_t selectedResource,
                                              std::uint32_t preselectedQuantity) {
    // FirstActivation sets the delegate too, but only once the window is enabled, and the list is
    // already reloaded further down here.
    if (RecyclingList* list = _scroller.Get()) list->Delegate = this;
    _windowType = WindowTypes::Resources;
    _resourceType = selectedResource;
    _preSelectedQuantity = preselectedQuantity;
    SetTabs();
    SetDataForResources();
}

// Category and window type go in before SetDataForItems, since the category selects the items and
// both decide the text shown when there is nothing to use.
void UIWindowResources::SetWindowForItems(ItemCategoryTypeNames itemCategory,
                                          std::uint32_t preselectedQuantity) {
    if (RecyclingList* list = _scroller.Get()) list->Delegate = this;
    _itemCategoryName = itemCategory;
    _windowType = WindowTypes::Items;
    _preSelectedQuantity = preselectedQuantity;
    SetDataForItems();
}

void UIWindowResources::ReloadKeepingPosition() {
    RecyclingList* list = _scroller.Get();
    if (list == nullptr) return;
    // The position is kept as a fraction of the scroll size: 300 of 600 reloads at 0.5. When
    // nothing can scroll the size is 0, and the list starts at the top instead of dividing by 0.
    const float size = list->ScrollSize();
    list->ReloadData(size > 0 ? list->ScrollPosition() / size : 0.0f);
}

void UIWindowResources::SetDataForResources() {
    // The list is emptied before the item lists are exchanged, so rows of the former type do not
    // remain while the new figures are worked out.
    _data.clear();
    ReloadKeepingPosition();
    _presetQuantity = _preSelectedQuantity;
    const ItemsHandler& items = ItemsHandler::Instance();
    _myResourceItems = OfResourceType(items.GetMyItems(ItemCategory::Resource), _resourceType);
    _storeResourceItems = OfResourceType(items.GetStoreItems(ItemCategory::Resource), _resourceType);
    // The arrangers get copies sorted by quantity, while the member lists keep the handler's order
    // for the minimum and for looking up rows.
    _myArranger = ItemsArranger(ByQuantity(_myResourceItems), false);
    _storeArranger = ItemsArranger(ByQuantity(_storeResourceItems), true);
    const std::int64_t ownedSum = OwnedSum(_myResourceItems);
    // The handler is given the type as one byte. Without the range check 256 would wrap to 0 and
    // ask about a different type.
    const std::int64_t goldSum =
        _resourceType >= 0 && _resourceType <= 255
            ? items.GetResourceItemsForGold(static_cast<std::uint8_t>(_resourceType), Gold())
            : 0;
    // The minimum is the quantity of the first owned item, or of the first store item when nothing
    // is owned and gold can buy something. It stays 0 when neither holds.
    std::int64_t minimum = 0;
    if (!_myResourceItems.empty()) {
        minimum = _myResourceItems.front()->Quantity();
    } else if (goldSum >= 1 && !_storeResourceItems.empty()) {
        minimum = _storeResourceItems.front()->Quantity();
    }
    // This also overwrites both arrangement members as a side effect. The closing ComputeList call
    // replaces them with the ones for the chosen amount.
    const std::int64_t maximum = GetComputedMaxItemsAmount(ownedSum, goldSum);
    UIResourcesSlider* slider = _slider.Get();
    if (slider != nullptr)
        _presetQuantity = slider->SetBasics(_resourceType, _presetQuantity, ownedSum, maximum, minimum);
    std::int64_t upkeep = 0;
    // Food starts higher by the upkeep divided by 1200, fraction dropped: an upkeep of 6100 adds
    // 5. It is added after SetBasics, so the preset that HandleButtons tests does not include it.
    if (_resourceType == kFood) {
        const auto food = Game::Instance().getResource(kFood);
        if (food) upkeep = static_cast<std::uint32_t>(static_cast<float>(food->Upkeep()) / 1200.0f);
    }
    ComputeList(_presetQuantity + upkeep);
}

void UIWindowResources::SetDataForItems() {
    _data.clear();
    ReloadKeepingPosition();
    const ItemsHandler& items = ItemsHandler::Instance();
    // The category's name is the key for the owned, store and gold queries alike, and SetBasics
    // uses the same name as the slider's key.
    const std::string_view group = ItemCategoryTypeName(_itemCategoryName);
    _myResourceItems = items.GetMyItems(group, false);
    _storeResourceItems = items.GetStoreItems(group);
    _myArranger = ItemsArranger(ByQuantity(_myResourceItems), false);
    _storeArranger = ItemsArranger(ByQuantity(_storeResourceItems), true);
    const std::int64_t ownedSum = OwnedSum(_myResourceItems);
    std::int64_t goldSum = items.GetResourceItemsForGold(group, Gold());
    std::int64_t maximum = 0;
    // Stamina and bookmark slots derive their maximum from goldSum directly. Only the last branch
    // goes through GetComputedMaxItemsAmount.
    if (_itemCategoryName == ItemCategoryTypeNames::heroStamina) {
        maximum = static_cast<float>(goldSum) > 2147483648.0f ? 2147483648LL : goldSum;
        goldSum = maximum;
    } else if (_itemCategoryName == ItemCategoryTypeNames::bookmarkSlots) {
        const Game& game = Game::Instance();
        // Counts 5 slots for each owned item. With 3 owned, 40 slots free and gold for 100, b is
        // 15, the preselected quantity becomes 15 and the maximum is min(100, 40 - 15) = 25. With
        // only 10 free the preselected quantity is 10, and 10 - 15 is raised to 0.
        const std::int64_t b =
            _myResourceItems.empty() ? 0 : 5 * static_cast<std::int64_t>(_myResourceItems.front()->Amount);
        const std::int64_t free = static_cast<std::int64_t>(game.m_MaxBookmarksCapacity) -
                                  static_cast<std::int64_t>(game.m_BookmarksCapacity);
        // This replaces the caller's quantity. As a value above 0 it also makes
        // OnUseResourcesComplete hide the window after the use.
        if (!_myResourceItems.empty()) _preSelectedQuantity = std::min(b, free);
        // A maximum below 0 (more owned slots than free ones) offers nothing rather than a negative slider.
        maximum = std::max<std::int64_t>(0, static_cast<std::int64_t>(std::min(
                                                static_cast<float>(goldSum), static_cast<float>(free - b))));
        // The minimum below tests goldSum, so with nothing owned and no free slot it stays 0 even
        // if the player has gold.
        goldSum = maximum;
    } else {
        maximum = GetComputedMaxItemsAmount(ownedSum, goldSum);
    }
    _presetQuantity = _preSelectedQuantity;
    UIResourcesSlider* slider = _slider.Get();
    std::int64_t minimum = 0;
    // With nothing owned and nothing to gain from gold the minimum is 0, because a store item's
    // quantity would be one the player cannot reach.
    if (!(_myResourceItems.empty() && goldSum < 1)) {
        if (!_myResourceItems.empty()) {
            minimum = _myResourceItems.front()->Quantity();
        } else if (!_storeResourceItems.empty()) {
            minimum = _storeResourceItems.front()->Quantity();
        }
    }
    if (slider != nullptr)
        _presetQuantity = slider->SetBasics(_itemCategoryName, _presetQuantity, ownedSum, maximum, minimum);
    ComputeList(_presetQuantity);
}

// Finds the largest amount that can be put together by arranging for everything at once: owned
// items first, then the store for what is missing. It returns what the steps reach, which need not
// be the plain sum. With 13000 owned and gold for 5000 it asks for 18000, and the store is asked
// for whatever the owned items leave open.
std::int64_t UIWindowResources::GetComputedMaxItemsAmount(std::int64_t ownedSum, std::int64_t goldSum) {
    // What the gold buys is counted up to the largest number: the sum stops there too.
    std::int64_t total = 0;
    if (__builtin_add_overflow(ownedSum, goldSum, &total)) total = std::numeric_limits<std::int64_t>::max();
    // With nothing to arrange it returns before the arrangement members are touched.
    if (total == 0) return 0;
    _myArrangement = {};
    _storeArrangement = {};
    _myArrangement = _myArranger.GetArrangement(total, -1);
    if (_myArrangement.TotalQuantity < total) {
        _storeArrangement = _storeArranger.GetArrangement(total - _myArrangement.TotalQuantity, Gold());
    }
    return _myArrangement.TotalQuantity +
           (_storeArrangement.Steps.empty() ? 0 : _storeArrangement.TotalQuantity);
}

void UIWindowResources::ComputeList(std::int64_t amount) {
    _myArrangement = {};
    _storeArrangement = {};
    // The rows go in every case, so that an amount of 0 shows no rows of an earlier amount.
    _data.clear();
    // Settles the empty notice for an amount of 0. For other amounts it is hidden here and shown
    // again further down if neither source yields anything.
    Show(_noItemsHolder, amount == 0);
    UIResourcesSlider* slider = _slider.Get();
    if (amount != 0) {
        _myArrangement = _myArranger.GetArrangement(amount, -1);
        // If owned items reach 3000 of a wanted 5000, the store is asked for 2000. If they reach
        // or pass the amount, the store is not asked and no gold is spent.
        const std::int64_t shortfall = amount - _myArrangement.TotalQuantity;
        if (shortfall > 0) {
            _storeArrangement = _storeArranger.GetArrangement(shortfall, Gold());
            // Bought rows are added before owned ones, so they stand at the top of the list.
            for (const auto& step : _storeArrangement.Steps) {
                if (auto item = FirstWithId(_storeResourceItems, step.ItemId))
                    _data.push_back({item, step.AmountUsed, true});
            }
        }
        for (const auto& step : _myArrangement.Steps) {
            if (auto item = FirstWithId(_myResourceItems, step.ItemId))
                _data.push_back({item, step.AmountUsed, false});
        }
        const std::int64_t storeQuantity =
            _storeArrangement.Steps.empty() ? 0 : _storeArrangement.TotalQuantity;
        if (_myArrangement.TotalQuantity > 0 || _storeArrangement.TotalQuantity > 0) {
            // A cost of 0 makes the panel offer Use and skip the popup, so the price counts only
            // when store steps take part.
            const std::int64_t cost =
                !_storeArrangement.Steps.empty() && shortfall > 0 ? _storeArrangement.TotalPrice : 0;
            // Hands over the total reached instead of the requested amount, and the later press of
            // Use works with that total.
            if (slider != nullptr)
                slider->SetFinalValues(cost, _myArrangement.TotalQuantity + storeQuantity, false);
            ReloadKeepingPosition();
            return;
        }
        Show(_noItemsHolder, true);
    }
    // Besides giving the text this call shows or hides the store button, so it belongs to the
    // empty case only.
    SetText(_noItemsText, GetNoItemsText());
    // Nothing arranged, for no amount as for one that nothing owned or sold covers: Use would
    // send an empty list and announce a success.
    if (slider != nullptr) slider->SetFinalValues(0, 0, /*userHasNoResourceToBuyAndUse=*/true);
    ReloadKeepingPosition();
}

std::string UIWindowResources::GetNoItemsText() {
    const Game& game = Game::Instance();
    // With all bookmark slots taken, more gold would not help, so the way to the store is hidden.
    // In the other cases it is shown again, as an earlier call may have hidden it.
    if (_windowType == WindowTypes::Items && _itemCategoryName == ItemCategoryTypeNames::bookmarkSlots &&
        game.m_BookmarksCapacity == game.m_MaxBookmarksCapacity) {
        Show(_storeButton, false);
        return texts::Term("MaximumBookmarkSlotsNotificationDescription");
    }
    Show(_storeButton, true);
    return texts::Term("NotEnoughGoldGoToStoreToPurchase");
}

void UIWindowResources::UseItems(std::int64_t amount) {
    // Either list may be empty on its own: only owned items, or only bought ones, are still sent.
    if (_myArrangement.Steps.empty() && _storeArrangement.Steps.empty()) {
        log::Warn("resources window: nothing to use or buy; nothing is sent");
        return;
    }
    const UIResourcesSlider* slider = _slider.Get();
    // What is used and bought comes from the arrangement members; amount is only passed along with
    // them. It is raised to 0 before the cast, since a negative number would turn into a huge
    // unsigned one.
    ItemUse::Instance().BuyAndUseAmountItems(Pairs(_myArrangement), Pairs(_storeArrangement),
                                             static_cast<std::uint64_t>(std::max<std::int64_t>(0, amount)),
                                             slider ? slider->SliderKey : std::string(),
                                             slider ? slider->SliderName : std::string(),
                                             slider ? slider->SliderSprite : std::string());
}

void UIWindowResources::OnUseResourcesComplete() {
    // Another window's buy-and-use while this one is hidden changes nothing here.
    if (!Object().ActiveInHierarchy()) return;
    // The window was opened for a certain quantity, and that need is now met, so it hides.
    // Otherwise it stays and reloads, because the owned items and the gold have changed.
    if (_preSelectedQuantity > 0) {
        if (ScreenManager* manager = screenManager.Get()) manager->Hide(this);
        return;
    }
    _preSelectedQuantity = 0;
    if (_windowType == WindowTypes::Items) {
        SetDataForItems();
    } else {
        SetTabs();
        SetDataForResources();
    }
}

void UIWindowResources::SetTabs() {
    // All toggles go off before one goes on, so two are not on at the same time. Both passes are
    // silent: a notification would run OnSelectTab, which sets the preselected quantity to 0 and
    // loads the data a second time.
    for (const auto& [toggle, type] : Tabs()) {
        if (toggle != nullptr) toggle->SetIsOnWithoutNotify(false);
    }
    for (const auto& [toggle, type] : Tabs()) {
        if (toggle != nullptr && type == _resourceType) toggle->SetIsOnWithoutNotify(true);
    }
}

void UIWindowResources::OnSelectTab() {
    ToggleGroup* group = _toggleTabsGroup.Get();
    // With no toggle on, or one that Awake did not register, the current type and list stay as
    // they are.
    if (group == nullptr || !group->AnyTogglesOn()) return;
    Toggle* active = group->ActiveToggle();
    if (active == nullptr || !_resourceTypes.contains(active)) return;
    if (active->targetGraphic) Utils::ScaleTarget(active->targetGraphic->Object());
    _resourceType = _resourceTypes[active];
    // Choosing a tab by hand gives up the quantity the window was opened for: the slider picks its
    // own start for the new type, and the window stays open after a use.
    _preSelectedQuantity = 0;
    SetDataForResources();
    LogMetric("tapOnResourcesWindowTab",
              JsonObject{{"tab", ResourcesTypes::GetLocalizedResourceName(_resourceType)}});
}

void UIWindowResources::UpdateResourcesDisplay() {
    // Awake enters only toggles that exist, so they are used here without a null test.
    for (const auto& [toggle, type] : _resourceTypes) {
        if (auto* tab = toggle->Object().GetComponent<UIResourcesTab>()) tab->SetLabels(type);
    }
}

void UIWindowResources::SetHeader() {
    const UIResourcesSlider* slider = _slider.Get();
    SetText(_windowTitle, _windowType == WindowTypes::Items ? (slider ? slider->SliderName : std::string())
                                                            : texts::Term("Resources"));
    Show(_tabsHolder, _windowType == WindowTypes::Resources);
    SetStaminaBar();
}

void UIWindowResources::SetStaminaBar() {
    const HeroHandler* heroes = Game::Instance().HeroHandler.get();
    const HeroStamina* stamina = heroes != nullptr ? heroes->Stamina.get() : nullptr;
    // A missing hero handler or missing stamina hides the bar, and the early return below keeps
    // the null pointer from being read.
    const bool shown = _windowType == WindowTypes::Items &&
                       _itemCategoryName == ItemCategoryTypeNames::heroStamina && stamina != nullptr;
    Show(_staminaHolder, shown);
    if (!shown) return;
    const std::uint32_t amount = stamina->Amount();
    SetText(_staminaValue, Utils::FormatNumber(static_cast<std::uint64_t>(amount)) + " / " +
                               Utils::FormatNumber(static_cast<std::uint64_t>(stamina->Capacity)));
    // No capacity is a full bar, as the HUD's stamina bar shows it.
    const float ratio =
        stamina->Capacity == 0
            ? 1.0f
            : static_cast<float>(static_cast<double>(amount) / static_cast<double>(stamina->Capacity));
    // Stamina may exceed the capacity: with 120 of 100 the text reads 120 / 100, while the fill
    // stops at 1.
    if (Image* fill = _staminaFill.Get()) fill->fillAmount = std::min(ratio, 1.0f);
}

// The list's callbacks read _data directly, so each change of _data has to be followed by a
// reload. Otherwise the list works with an outdated count.
std::int32_t UIWindowResources::GetNumberOfCells(RecyclingList&) {
    return static_cast<std::int32_t>(_data.size());
}

float UIWindowResources::GetCellViewSize(RecyclingList&, std::int32_t) {
    return _rowHeight;
}

RecyclingCellView* UIWindowResources::GetCellView(RecyclingList& list, std::int32_t dataIndex) {
    // The list decides when a row is needed and calls the builder for it. The row is filled below
    // in either case, so it carries no content over from another index.
    RecyclingCellView* view = list.GetCellView(
        [](SceneObject& parent) -> RecyclingCellView* { return UIResourceItemListing::Build(parent); });
    auto* row = dynamic_cast<UIResourceItemListing*>(view);
    if (row == nullptr) return view;
    row->Object().SetName("Cell " + std::to_string(dataIndex));
    // An index outside the data leaves the row unfilled instead of reading past the end.
    if (dataIndex >= 0 && static_cast<std::size_t>(dataIndex) < _data.size())
        row->SetData(&_data[static_cast<std::size_t>(dataIndex)]);
    return row;
}

// Creates the whole window under the parent and connects it by Weak handles. Parts that depend on
// the data start hidden, and SetHeader, ComputeList and HandleButtons show them later.
SceneObject* UIWindowResources::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = SceneObject::Create(kScreenName, &parent);
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<CanvasGroup>();
    root->AddComponent<Image>()->spriteName = "window_background";
    auto* window = root->AddComponent<UIWindowResources>();
    window->_windowTitle = Weak<Text>(Label("Title", root, {900, 80}, {0, 880}, 44));
    Button* close = MakeButton("Close", root, {100, 100}, {470, 880}, "X");
    Weak<UIWindowResources> self(window);
    close->onClick.AddListener([self] {
        UIWindowResources* w = self.Get();
        if (ScreenManager* manager = w ? w->screenManager.Get() : nullptr) manager->Hide();
    });

    SceneObject* tabs = MakeRect("Tabs", root, {1000, 110}, {0, 760});
    auto* group = tabs->AddComponent<ToggleGroup>();
    // Keeps a tab from being switched off by a tap on it, so OnSelectTab finds an active one.
    group->allowSwitchOff = false;
    window->_tabsHolder = Weak<SceneObject>(tabs);
    window->_toggleTabsGroup = Weak<ToggleGroup>(group);
    const std::pair<const char*, Weak<Toggle>*> tabList[] = {{"Food", &window->_foodTabButton},
                                                             {"Wood", &window->_woodTabButton},
                                                             {"Stone", &window->_stoneTabButton},
                                                             {"Iron", &window->_ironTabButton},
                                                             {"Silver", &window->_silverTabButton}};
    // Five tabs 200 apart run from -400 to 400. Each is 190 wide, which leaves gaps of 10 and fits
    // the 1000 of the row.
    float x = -400;
    for (const auto& [name, field] : tabList) {
        Toggle* toggle = MakeToggle(name, tabs, {190, 110}, {x, 0}, "");
        toggle->SetGroup(group);
        // UpdateResourcesDisplay looks for this component on the toggle; without it the tab would
        // show no amount.
        auto* tab = toggle->Object().AddComponent<UIResourcesTab>();
        tab->_label = Weak<Text>(Label("Amount", &toggle->Object(), {180, 50}, {0, -25}, 26));
        *field = Weak<Toggle>(toggle);
        x += 200;
    }

    // Takes the same place as the tabs. The two do not appear together, since tabs belong to the
    // resources window and stamina to the items window.
    SceneObject* stamina = MakeRect("Stamina", root, {900, 60}, {0, 760});
    Image* fill = Picture("Fill", stamina, {900, 60}, {0, 0}, "stamina_fill");
    fill->raycastTarget = false;
    fill->fillAmount = 0;
    window->_staminaFill = Weak<Image>(fill);
    window->_staminaValue = Weak<Text>(Label("Value", stamina, {600, 50}, {0, 0}, 30));
    stamina->SetActive(false);
    window->_staminaHolder = Weak<SceneObject>(stamina);

    // The list: five rows of 150 on screen.
    SceneObject* scroll = MakeRect("Scroll", root, {1000, 750}, {0, 300});
    auto* scrollRect = scroll->AddComponent<ScrollRect>();
    scrollRect->horizontal = false;
    SceneObject* content = MakeRect("Content", scroll, {1000, 750});
    scrollRect->content = Weak<RectTransform>(content->GetComponent<RectTransform>());
    auto* list = scroll->AddComponent<RecyclingList>();
    list->content = Weak<RectTransform>(content->GetComponent<RectTransform>());
    // Has to match the height of the scroll area above, or the list would reckon with a different
    // visible height than the one on screen.
    list->viewportHeight = 750;
    window->_scroller = Weak<RecyclingList>(list);

    // Covers the centre of the list area and is shown only while the list has no rows.
    SceneObject* empty = MakeRect("No Items", root, {900, 400}, {0, 300});
    window->_noItemsText = Weak<Text>(Label("Text", empty, {900, 200}, {0, 80}, 34));
    window->_storeButton =
        Weak<Button>(MakeButton("Store", empty, {400, 110}, {0, -110}, views::TermKey{"GoToStore"}));
    empty->SetActive(false);
    window->_noItemsHolder = Weak<SceneObject>(empty);

    SceneObject* panelObject = MakeRect("Amount Panel", root, {1000, 700}, {0, -560});
    panelObject->AddComponent<Image>()->spriteName = "panel_background";
    auto* panel = panelObject->AddComponent<UIResourcesSlider>();
    // Panel and window refer to each other, the panel to ask for a new amount and the window to
    // write the result. Both links are weak, so neither keeps the other alive.
    panel->_windowResources = Weak<UIWindowResources>(window);
    window->_slider = Weak<UIResourcesSlider>(panel);
    panel->_itemIcon = Weak<Image>(Picture("Icon", panelObject, {140, 140}, {-400, 250}));
    panel->_itemTitle = Weak<Text>(Label("Title", panelObject, {650, 60}, {60, 290}, 36));
    panel->_itemDescription = Weak<Text>(Label("Description", panelObject, {650, 80}, {60, 210}, 26));
    SceneObject* needed = MakeRect("Needed", panelObject, {400, 60}, {0, 130});
    panel->_neededValueLabel = Weak<Text>(Label("Value", needed, {400, 60}, {}, 30));
    needed->SetActive(false);
    panel->_neededValueHolder = Weak<SceneObject>(needed);
    panel->_decreaseButton = Weak<Button>(MakeButton("Minus", panelObject, {100, 100}, {-430, 20}, "-"));
    panel->_slider = Weak<Slider>(MakeSlider("Slider", panelObject, {700, 60}, {0, 20}));
    panel->_increaseButton = Weak<Button>(MakeButton("Plus", panelObject, {100, 100}, {430, 20}, "+"));
    SceneObject* amountObject = MakeRect("Amount", panelObject, {300, 70}, {0, -80});
    amountObject->AddComponent<Image>()->spriteName = "input_background";
    auto* field = amountObject->AddComponent<InputField>();
    // The field only displays the computed amount; changes come from the slider and the two
    // buttons beside it.
    field->readOnly = true;
    Label("Text", amountObject, {300, 70}, {}, 30);
    panel->_amountInput = Weak<InputField>(field);
    panel->_useButton =
        Weak<Button>(MakeButton("Use", panelObject, {400, 120}, {0, -220}, views::TermKey{"Use"}));
    // Stands exactly where Use stands, as does Buy below. Both are built hidden, so Use is the one
    // visible until HandleButtons decides.
    Button* getAndUse =
        MakeButton("Get And Use", panelObject, {400, 120}, {0, -220}, views::TermKey{"GetAndUse"});
    panel->_getAndUseButton = Weak<Button>(getAndUse);
    panel->_getAndUseButtonItemCost =
        Weak<Text>(Label("Cost", &getAndUse->Object(), {200, 40}, {0, -35}, 26));
    getAndUse->Object().SetActive(false);
    Button* buy = MakeButton("Buy", panelObject, {400, 120}, {0, -220}, views::TermKey{"Buy"});
    panel->_buyButton = Weak<Button>(buy);
    panel->_buyButtonIcon = Weak<Image>(Picture("Icon", &buy->Object(), {40, 40}, {-60, -35}, "gold_s"));
    panel->_buyButtonItemCost = Weak<Text>(Label("Cost", &buy->Object(), {200, 40}, {20, -35}, 26));
    buy->Object().SetActive(false);
    return root;
}

// ---- SetResourcesItemsResourceType

std::int32_t SetResourcesItemsResourceType::ResourceTypeId(ResourceType type) {
    // Translates the enum into the ids used by the tabs, which are numbered differently. Food and
    // None both end in the default and give food's 4.
    switch (type) {
        case ResourceType::Iron:
            return 3;
        case ResourceType::Silver:
            return 5;
        case ResourceType::Stone:
            return 1;
        case ResourceType::Wood:
            return 2;
        default:
            return 4;
    }
}

void SetResourcesItemsResourceType::Awake() {
    // The component has to sit on the same object as the button; without one it does nothing.
    Button* button = Object().GetComponent<Button>();
    if (button == nullptr) return;
    Weak<SetResourcesItemsResourceType> self(this);
    button->onClick.AddListener([self] {
        if (SetResourcesItemsResourceType* component = self.Get()) component->OnClick();
    });
}

void SetResourcesItemsResourceType::OnClick() {
    // Indexed by the enum's numeric value, so the order has to follow ResourceType. A value
    // outside 0 to 5 is logged as "None", and None itself is logged that way too although it opens
    // food.
    static constexpr const char* kNames[] = {"None", "Food", "Iron", "Silver", "Stone", "Wood"};
    const auto index = static_cast<std::int32_t>(resourceType);
    const char* name = index >= 0 && index <= 5 ? kNames[index] : "None";
    UIWindow::ShowClean(nullptr, false, false);
    // Without a screen manager no window is opened, but the tap is still logged below.
    if (ScreenManager::Instance() != nullptr)
        items_windows::OpenResourcesWindow(ResourceTypeId(resourceType), 0u);
    LogMetric("tapCityResource",
              JsonObject{{"resource", name},
                         {"location", Ports::Get<GameControllerPort>().IsCityViewActive() ? "city" : "map"}});
}

}  // namespace bluegray

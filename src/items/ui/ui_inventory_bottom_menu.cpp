/*
 * Runs the panel that presents one item and lets the player choose an amount, then use it or pay
 * with gold, a resource or alliance points. Setup stores the item and window type, picks the
 * payment and calls LoadPage, which fills the views, works out MaxBuyableAmount and usually
 * restarts the amount at 1. Plus, minus, slider and text field all lead to SetAmount, and
 * OnAmountChanged corrects the number and writes it back to the views without notifying them. The
 * buy and use handlers read the resulting _selectedAmount. Two small row widgets and a new-item
 * badge accompany the panel.
 */
#include "items/ui/ui_inventory_bottom_menu.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

#include "core/game/game_manager.hpp"
#include "core/ports/profile_port.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/engine/resources_helper.hpp"
#include "foundation/engine/service_locator.hpp"
#include "foundation/format/duration_format.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/string_helpers.hpp"
#include "items/bonuses/item_boost.hpp"
#include "items/kinds/loot_crate_key.hpp"
#include "items/kinds/map_item_kinds.hpp"
#include "items/kinds/process_item_kinds.hpp"
#include "items/kinds/resource_item_kinds.hpp"
#include "items/model/items_handler.hpp"
#include "items/ports/item_alliance_port.hpp"
#include "items/ports/item_tavern_port.hpp"
#include "items/ports/item_vip_port.hpp"
#include "items/ui/item_display.hpp"
#include "items/ui/ui_modal_item_information.hpp"
#include "items/use/item_use.hpp"
#include "model/items/item.hpp"
#include "model/items/vanity_item_kinds.hpp"
#include "model/state/game.hpp"
#include "model/state/resource.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/log/log.hpp"
#include "platform/reactive/interval.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/tween.hpp"
#include "ui/core/ui_manager.hpp"
#include "ui/ports/quests_port.hpp"
#include "ui/ports/store_port.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widget_layer/ui_modal.hpp"
#include "ui/widget_layer/ui_window.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

using views::SetText;

constexpr Color kRed{1, 0, 0, 1};

void HideCurrent() {
    if (ScreenManager* screens = ScreenManager::Find()) screens->Hide();
}
void HideAllScreens() {
    if (ScreenManager* screens = ScreenManager::Find()) screens->HideAll();
}

// Accepts the text only if the whole of it is one number that fits 64 bits: "12" gives 12, while
// "", "12a", " 5" and "+5" give nullopt, as does a number too large. OnValueChanged and OnDeselect
// rely on this to tell a half-typed field from a real amount.
std::optional<std::int64_t> ReadInteger(const std::string& text) {
    std::int64_t value = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    const auto [at, error] = std::from_chars(begin, end, value);
    if (error != std::errc() || at != end || text.empty()) return std::nullopt;
    return value;
}

// Works byte by byte. The lambda takes unsigned char because std::toupper is undefined for
// negative values, which a plain char holding a non-ASCII byte may have.
std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}
std::string LowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Saturates instead of wrapping: 3,000,000,000 becomes 2,147,483,647, so a huge balance divided by
// a small price still gives a positive maximum.
std::int32_t Clamp32(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// Gold has its own field in Game; for other currencies the enum's number serves as the resource
// id. A resource the game does not hold counts as 0, so it reads as a shortage and not as an
// error.
std::int64_t CurrencyHeld(BlackMarketDetail::CurrencyType currency) {
    const Game& game = Game::Instance();
    if (currency == BlackMarketDetail::CurrencyType::Gold) return game.m_GoldAmount;
    const auto resource = game.getResource(static_cast<std::int32_t>(currency));
    return resource ? static_cast<std::int64_t>(resource->Amount()) : 0;
}

// The time the content takes to slide out, and again to slide back, when the view switches.
constexpr float kSwitchSlideSeconds = 0.1f;

void SetCostColour(const Weak<Text>& label, bool enough) {
    if (Text* text = label.Get()) text->color = enough ? Color::White() : kRed;
}

}  // namespace

// Asks for confirmation from a fixed total upwards, or when the purchase takes about 90% of the
// gold held. With 1000 gold the second limit is 900, so a total of 900 asks. The division drops
// the remainder: 99 gold gives 8910 / 100 = 89. With 1 gold or none the limit is 0, so even a free
// purchase asks.
bool GoldSpendNeedsConfirmation(std::int64_t total, std::int64_t gold) {
    return total >= UIInventoryBottomMenu::kConfirmGoldFrom || total >= gold * 90 / 100;
}

// ---- UIInventoryWagonItem

void UIInventoryWagonItem::Setup(const std::shared_ptr<Item>& item, std::int32_t count) {
    // Without an item the row keeps whatever it showed before.
    if (!item) return;
    if (Image* image = itemImage.Get()) {
        const std::string name = item->GetIconSpriteName();
        const WidgetAtlas* atlas = ItemDisplay::GetIconAtlas(name);
        const SpritePtr sprite =
            atlas ? ResourcesHelper::CreateSpriteFromWidgetSpriteData(*atlas, name) : nullptr;
        // A missing atlas or sprite clears both names, so a reused row does not keep the icon of
        // its former item.
        image->spriteName = sprite ? sprite->name : std::string();
        image->atlasName = sprite ? sprite->texture : std::string();
    }
    SetText(itemTitle, item->GetTitle());
    SetText(itemAmount, std::to_string(count));
}

UIInventoryWagonItem* UIInventoryWagonItem::Build(SceneObject& parent) {
    using namespace views;
    // The row starts at the parent's default place and with no item: FillWagon positions it and
    // then calls Setup.
    SceneObject* object = MakeRect("Wagon Item", &parent, {900, 70});
    auto* row = object->AddComponent<UIInventoryWagonItem>();
    row->itemImage = Weak<Image>(Picture("Icon", object, {60, 60}, {-400, 0}));
    row->itemTitle = Weak<Text>(Label("Title", object, {600, 60}, {-40, 0}, 26));
    row->itemAmount = Weak<Text>(Label("Amount", object, {150, 60}, {360, 0}, 26));
    return row;
}

// ---- IconValueAmount

void IconValueAmount::Set(const std::string& spriteName, const std::string& value, std::int64_t amount) {
    // Without a ResourcesHelper or a matching sprite the icon is cleared, while the two texts
    // below are still written.
    if (Image* icon = _icon.Get()) {
        ResourcesHelper* helper = ResourcesHelper::Instance();
        const SpritePtr sprite =
            helper ? ResourcesHelper::CreateSpriteFromWidgetSpriteData(helper->GameItems, spriteName)
                   : nullptr;
        icon->spriteName = sprite ? sprite->name : std::string();
        icon->atlasName = sprite ? sprite->texture : std::string();
    }
    // The value is ready-made text and is shown as given; only the amount goes through number
    // formatting.
    SetText(_value, value);
    SetText(_amount, Utils::FormatNumber(amount));
}

IconValueAmount* IconValueAmount::Build(SceneObject& parent, const std::string& name) {
    using namespace views;
    SceneObject* object = MakeRect(name, &parent, {800, 60});
    auto* row = object->AddComponent<IconValueAmount>();
    row->_icon = Weak<Image>(Picture("Icon", object, {50, 50}, {-360, 0}));
    row->_value = Weak<Text>(Label("Value", object, {450, 60}, {-60, 0}, 26));
    row->_amount = Weak<Text>(Label("Amount", object, {200, 60}, {290, 0}, 26));
    return row;
}

// ---- UIInventoryItemsNotificationHelper

void UIInventoryItemsNotificationHelper::Awake() {
    // A reactive property hands its value at once: the badge is right from the start.
    Weak<UIInventoryItemsNotificationHelper> self(this);
    // The flag's value is ignored, because Refresh counts the list itself. The weak reference
    // makes a late notification harmless once the helper is gone, and the catch logs a failed
    // refresh here instead of letting it travel into the code that changed the property.
    recentItems_ = GameManager::UpdateRecentItems.Subscribe([self](const bool&) {
        try {
            if (UIInventoryItemsNotificationHelper* helper = self.Get()) helper->Refresh();
        } catch (const std::exception& error) {
            GameManager::LogException(error);
        }
    });
}

// Counts the entries of the list, not the amounts behind them. At zero the badge is hidden and its
// label keeps the old text, which the next positive count overwrites before it matters.
void UIInventoryItemsNotificationHelper::Refresh() {
    const auto count = static_cast<std::int64_t>(GameManager::_recentItems.size());
    views::Show(_notifier, count > 0);
    if (count > 0) SetText(_notifierLabel, Utils::FormatNumberKiloPlus(count));
}

// ---- UIInventoryBottomMenu

void UIInventoryBottomMenu::Awake() {
    Weak<UIInventoryBottomMenu> self(this);
    // Connects a button to a member function. A view that is not set is skipped, so a layout may
    // leave out buttons, and the listener holds the menu weakly so that a click after its
    // destruction does nothing.
    const auto bind = [self](const Weak<Button>& weak, void (UIInventoryBottomMenu::*action)()) {
        if (Button* button = weak.Get()) {
            button->onClick.AddListener([self, action] {
                if (UIInventoryBottomMenu* menu = self.Get()) (menu->*action)();
            });
        }
    };
    bind(_increaseAmount, &UIInventoryBottomMenu::IncreaseAmount);
    bind(_decreaseAmount, &UIInventoryBottomMenu::DecreaseAmount);
    bind(_useButton, &UIInventoryBottomMenu::OnUseButtonClicked);
    // Both paying buttons share one handler; BuyWithGold looks at _data.isSpecificInventory to
    // decide between buying and buying with immediate use.
    bind(_buyButton, &UIInventoryBottomMenu::OnBuyButtonClicked);
    bind(_getAndUseButton, &UIInventoryBottomMenu::OnBuyButtonClicked);
    bind(_useButtonSmall, &UIInventoryBottomMenu::OnSwitchWindowType);
    bind(_buyButtonSmall, &UIInventoryBottomMenu::OnSwitchWindowType);
    bind(_infoButton, &UIInventoryBottomMenu::OnInfoButtonClicked);
    if (InputField* field = _amountInput.Get()) {
        // Each change of the text is applied while the player types; the end of editing only has
        // to repair text that is still not a number.
        field->onValueChanged.AddListener([self](const std::string& text) {
            if (UIInventoryBottomMenu* menu = self.Get()) menu->OnValueChanged(text);
        });
        field->onEndEdit.AddListener([self](const std::string&) {
            if (UIInventoryBottomMenu* menu = self.Get()) menu->OnDeselect();
        });
    }
    if (Slider* slider = _amountSlider.Get()) {
        slider->onValueChanged.AddListener([self](float value) {
            if (UIInventoryBottomMenu* menu = self.Get()) menu->OnSliderValueChanged(value);
        });
    }
}

void UIInventoryBottomMenu::OnEnable() {
    // Publishes this panel as the current bottom menu; the panel enabled last wins.
    if (UIManager* ui = UIManager::Instance()) ui->UiModalBottomMenu = Weak<SceneObject>(&Object());
}

void UIInventoryBottomMenu::OnDisable() {
    _timerObservable.Dispose();
    UIManager* ui = UIManager::Instance();
    // Clears the shared slot only while it still points here. If another menu was enabled in the
    // meantime, resetting it would wipe out that menu's entry.
    if (ui != nullptr && ui->UiModalBottomMenu.Get() == &Object()) ui->UiModalBottomMenu.Reset();
}

void UIInventoryBottomMenu::Show() {
    Object().SetActive(true);
}
void UIInventoryBottomMenu::Hide() {
    Object().SetActive(false);
}

// Takes the item's own Amount, not MaxBuyableAmount. It is forced so that the views are rewritten
// even if the number stays the same; in the gold and alliance shops OnAmountChanged may then cut
// it back.
void UIInventoryBottomMenu::SetMaxAmount() {
    SetAmount(SelectedItem ? SelectedItem->Amount : 1, true);
}

// An unchanged amount stops here unless forced. Force is for cases where the views differ from the
// stored number: with an amount of 1 and "0" typed, only a forced call puts "1" back into the
// field. The number is stored before OnAmountChanged runs, since that method may correct the field
// again.
void UIInventoryBottomMenu::SetAmount(std::int32_t amount, bool force) {
    if (!force && amount == _selectedAmount) return;
    _selectedAmount = amount;
    OnAmountChanged(amount);
}

// The payment type and the gold price must be settled before LoadPage, which derives the maximum,
// the buttons and the cost from them. An offer in vipShopDetails takes precedence over the window
// type.
void UIInventoryBottomMenu::Setup(const InventoryBottomMenuData& data) {
    _data = data;
    SelectedItem = data.item;
    Type = data.type;
    if (data.vipShopDetails) {
        _purchaseType = PurchaseType::Resources;
    } else if (data.type == InventoryWindowType::AllianceStore) {
        _purchaseType = PurchaseType::AlliancePoints;
    } else {
        _purchaseType = PurchaseType::Gold;
        // Only gold payment looks the price up anew. In the alliance store the GoldCost the item
        // arrived with is left alone, because UnitPrice reads it there as the price in points.
        if (SelectedItem)
            SelectedItem->GoldCost = ItemsHandler::Instance().GetItemCost(SelectedItem->IntegerId());
    }
    LoadPage();
    // LoadPage does not touch this button, so it also survives a switch between the owned view and
    // the gold shop, both of which show it.
    views::Show(_infoButton, SelectedItem && (Type == InventoryWindowType::MyItems ||
                                              Type == InventoryWindowType::GoldShop));
}

void UIInventoryBottomMenu::OnInfoButtonClicked() {
    if (!SelectedItem) return;
    // Item and type are passed as parameters and not captured: a coroutine copies its parameters
    // into its frame, while captures would belong to the lambda, a temporary that is gone once the
    // routine first suspends and this statement ends.
    StartRoutine([](std::shared_ptr<Item> item, InventoryWindowType type) -> Routine {
        co_await UIModalItemInformation::Open(std::move(item), type);
    }(SelectedItem, Type));
}

// A resource offer carries its own price. Gold and alliance points both use the item's GoldCost,
// so the unit depends on _purchaseType. Without an offer or an item the price is 0.
std::int64_t UIInventoryBottomMenu::UnitPrice() const {
    if (_purchaseType == PurchaseType::Resources)
        return _data.vipShopDetails ? _data.vipShopDetails->Price : 0;
    return SelectedItem ? SelectedItem->GoldCost : 0;
}

// Rewrites the title once a second, starting at once, as prefix, item title and time left. After
// expiry it writes the expired wording one last time and ends the ticking. The timer is tied to
// this object and stops when the panel is disabled.
void UIInventoryBottomMenu::StartTitleRefresh(const std::string& prefix, Clock::TimePoint expiry,
                                              bool temporary) {
    Weak<UIInventoryBottomMenu> self(this);
    TimerOptions options;
    options.tickAtStart = true;
    options.owner = &Object();
    options.stopOnDisable = true;
    _timerObservable = Interval(
        1.0,
        [self, prefix, expiry, temporary](std::int64_t) {
            UIInventoryBottomMenu* menu = self.Get();
            if (menu == nullptr || !menu->SelectedItem) return;
            // The cast drops fractions toward zero, so 0.4 s past expiry still reads as 0 and
            // shows as time left; the expired wording comes from one full second past.
            const auto remaining =
                std::chrono::duration_cast<std::chrono::seconds>(expiry - (Clock::UtcNow() + Clock::Offset()))
                    .count();
            if (remaining < 0) {
                menu->_timerObservable.Dispose();
                const std::string expired = Upper(texts::Term("ExpiredAllianceGift"));
                SetText(menu->_itemTitle, temporary ? prefix + menu->SelectedItem->GetTitle() + " " + expired
                                                    : menu->SelectedItem->GetTitle() + " " + expired);
                return;
            }
            SetText(menu->_itemTitle, prefix + menu->SelectedItem->GetTitle() + " (" +
                                          Utils::FormatTime(static_cast<double>(remaining)) + ")");
        },
        options);
}

// Rebuilds the whole page from SelectedItem, Type, _purchaseType and _data. Both Setup and the
// view switch call it, so anything that depends on those values belongs here. Without an item only
// the timer and the teleport flag are reset.
void UIInventoryBottomMenu::LoadPage() {
    // The previous page's countdown has to end first, or its next tick would overwrite the new
    // title.
    _timerObservable.Dispose();
    _beginnerTeleport = false;
    if (!SelectedItem) return;
    const Game& game = Game::Instance();
    const auto* teleport = dynamic_cast<const ItemTeleport*>(SelectedItem.get());
    // A beginner teleport counts down only once its start time has been set; until then it is
    // treated like other items by the branches below.
    if (teleport != nullptr && teleport->TeleportType() == ItemTeleport::Type::Beginner &&
        game.BeginnerTeleportStartTime != kMinDateTime) {
        _beginnerTeleport = true;
        _beginnerTeleportExpireTime = teleport->ExpireAt();
        StartTitleRefresh("", _beginnerTeleportExpireTime, false);
    } else if (ItemsHandler::Instance().IsTemporaryItem(SelectedItem->Id())) {
        const std::optional<std::string> date = SelectedItem->GetExpirationDate();
        const std::optional<Clock::TimePoint> expiry =
            date ? ItemsHandler::ParseExpiration(*date) : std::nullopt;
        if (expiry) {
            const std::string prefix = texts::Term("Temporary") + " ";
            if (*expiry < Clock::UtcNow() + Clock::Offset()) {
                // An expired temporary item shows only that: nothing below is refreshed.
                SetText(_itemTitle,
                        prefix + SelectedItem->GetTitle() + " " + Upper(texts::Term("ExpiredAllianceGift")));
                return;
            }
            StartTitleRefresh(prefix, *expiry, true);
        }
    } else {
        SetText(_itemTitle, SelectedItem->GetTitle());
    }

    if (ItemDisplay* cell = _item.Get()) cell->SetData(SelectedItem, false, false, false);
    SetText(_itemDescription, SelectedItem->GetDescription());
    // _selectedAmount may still be the previous page's here. Where SetAmount(1, true) runs further
    // down, it redoes the price, its colour and the plus and minus buttons for the new page.
    SetupButtons();

    const ItemsHandler& items = ItemsHandler::Instance();
    // Tells whether the row with slider, field, plus and minus is shown.
    bool controls = true;
    std::int64_t maximum = 1;
    switch (_purchaseType) {
        case PurchaseType::AlliancePoints: {
            const std::int64_t price = SelectedItem->GoldCost;
            // Whole units the points can pay for: 250 points at 100 each give 2. The price test
            // avoids a division by zero, and an item without a price allows 1.
            maximum = price > 0 ? game.m_AlliancePoints / price : 1;
            break;
        }
        case PurchaseType::Resources:
            maximum = _data.vipShopDetails ? _data.vipShopDetails->AvailableAmount() : 1;
            break;
        case PurchaseType::Gold:
            if (Type == InventoryWindowType::GoldShop) {
                const std::int64_t price = SelectedItem->GoldCost;
                // Works like the points above, except that an item without a price gives 0 here,
                // which the lower limit after the switch raises to 1.
                maximum = price > 0 ? static_cast<std::int64_t>(game.m_GoldAmount) / price : 0;
            } else if (Type == InventoryWindowType::MyItems) {
                maximum = items.GetItemsNoOwned(SelectedItem->IntegerId());
                // Choosing an amount makes sense only for a usable item that can be spent in bulk
                // and of which more than one is owned.
                controls = HasUseButton() && SelectedItem->CanUseMultiple() && maximum > 1;
            } else {
                controls = false;
            }
            break;
    }
    // The lower limit of 1 keeps the slider's range valid even if nothing is affordable: 50 gold
    // at a price of 80 gives 0, raised to 1. The shortage then shows through the red price and at
    // the click.
    MaxBuyableAmount = Clamp32(std::max<std::int64_t>(maximum, 1));
    views::Show(_sliderHolder, controls);
    // Hidden controls in the owned view keep the amount; the other views always restart at 1.
    if (controls || !(_purchaseType == PurchaseType::Gold && Type == InventoryWindowType::MyItems)) {
        // The range is set before the amount, so that SetAmount moves the handle within the new
        // page's limits.
        if (Slider* slider = _amountSlider.Get()) {
            slider->minValue = 1;
            slider->maxValue = static_cast<float>(MaxBuyableAmount);
        }
        SetAmount(1, true);
    }

    // At most one of the two small buttons returns below, the one leading to the other gold view.
    // Resource offers and the alliance store get neither.
    views::Show(_useButtonSmall, false);
    views::Show(_buyButtonSmall, false);
    if (_purchaseType == PurchaseType::Gold) {
        if (Type != InventoryWindowType::MyItems) {
            // The way to the owned view opens only if the player has at least one of the item and
            // could use it there. A specific inventory never offers the switch, in either
            // direction.
            views::Show(_useButtonSmall, items.HasPlayerItem(SelectedItem->IntegerId()) &&
                                             items.GetItemsNoOwned(SelectedItem->IntegerId()) > 0 &&
                                             HasUseButton() && !_data.isSpecificInventory);
        } else {
            // The way to the shop needs a price above 0 and an item that is not on the hidden
            // list.
            const bool hidden = items.HiddenStoreItems.Contains(SelectedItem->Id());
            views::Show(_buyButtonSmall, items.GetItemCost(SelectedItem->IntegerId()) > 0 &&
                                             !_data.isSpecificInventory && !hidden);
        }
    }
    FillWagon();
}

void UIInventoryBottomMenu::FillWagon() {
    // Hidden first, so that the early returns below leave no list on display for an item that is
    // not a bundle.
    views::Show(wagonContent, false);
    const auto* pack = dynamic_cast<const ItemResourcePack*>(SelectedItem.get());
    if (pack == nullptr || pack->TypedData() == nullptr) return;
    const ItemResourcePack::Type type = pack->ChestType();
    // For these three chest types the contents are not listed, even when data is present.
    if (type == ItemResourcePack::Type::CommanderPartsChest ||
        type == ItemResourcePack::Type::HeroEquipment || type == ItemResourcePack::Type::HeroSupplies) {
        return;
    }
    views::Show(wagonContent, true);
    SceneObject* root = wagonItemsRoot.Get();
    if (root == nullptr) return;
    // The old rows are switched off as well as destroyed, so they are out of sight at once,
    // whatever moment the destruction takes effect.
    for (SceneObject* child : root->Children()) {
        child->SetActive(false);
        Destroy(child);
    }
    const BaseItemResourcePack& data = *pack->TypedData();
    float y = 0;
    // The three groups form one continuous list, since y is not reset between them: the rows sit
    // at 0, -75, -150 and so on. With rows 70 high this leaves a gap of 5.
    for (const ItemCounts* counts : {&data.m_Items, &data.m_EquipmentItems, &data.m_SuppliesItems}) {
        for (const auto& [item, count] : *counts) {
            UIInventoryWagonItem* row = UIInventoryWagonItem::Build(*root);
            if (auto* rect = row->Object().GetComponent<RectTransform>()) rect->anchoredPosition = {0, y};
            y -= 75;
            row->Setup(item, count);
        }
    }
}

// True for items with a generic use and for five kinds named here. Four of these have a branch of
// their own in OnUseButtonClicked; a castle skin takes the ordinary path. A new kind that gets its
// own branch there must also pass this test, or its button is not shown.
bool UIInventoryBottomMenu::HasUseButton() const {
    if (!SelectedItem) return false;
    const Item* item = SelectedItem.get();
    return item->CanUseGeneric() || dynamic_cast<const ItemCastleSkin*>(item) != nullptr ||
           dynamic_cast<const ItemLootCrateKey*>(item) != nullptr ||
           dynamic_cast<const ItemChangeName*>(item) != nullptr ||
           dynamic_cast<const ItemChangePlayerSide*>(item) != nullptr ||
           dynamic_cast<const ItemRefreshQuests*>(item) != nullptr;
}

// Hides the three main buttons and then brings back at most one, according to the payment type.
// They share one place in the layout, so two visible at once would overlap.
void UIInventoryBottomMenu::SetupButtons() {
    views::Show(_buttonsHolder, true);
    views::Show(_useButton, false);
    views::Show(_buyButton, false);
    views::Show(_getAndUseButton, false);
    // An amount below 1 is judged as 1. With 0 the total of a resource offer would be 0 and count
    // as affordable even to a player who holds nothing.
    SetCostColour(_buyButtonItemCost, HasEnoughResources(std::max(_selectedAmount, 1)));
    const auto setIcon = [this](const std::string& name) {
        if (Image* icon = _buyButtonIcon.Get()) icon->spriteName = name;
    };
    switch (_purchaseType) {
        case PurchaseType::AlliancePoints: {
            setIcon("alliance_points");
            // Short of points the buy button stays in sight, switched off, with its price in red.
            views::Show(_buyButton, true);
            views::SetInteractable(_buyButton, HasEnoughResources(std::max(_selectedAmount, 1)));
            SetText(_buyButtonItemCost, Utils::FormatNumber(UnitPrice()));
            break;
        }
        case PurchaseType::Resources: {
            const VipShopDetails offer = _data.vipShopDetails.value_or(VipShopDetails{});
            // A negative currency number turns into a huge index, so this one comparison catches
            // values on both sides of the table; they yield an empty id.
            const auto index = static_cast<std::size_t>(offer.Currency);
            const std::string id = index < ResourcesTypes::stringId.size()
                                       ? std::string(ResourcesTypes::stringId[index])
                                       : std::string();
            setIcon(LowerCase(id) + "_s");
            views::Show(_buyButton, true);
            // Shows the price of a single unit; OnAmountChanged replaces it with the cost of the
            // chosen amount.
            SetText(_buyButtonItemCost, GetCost(1));
            views::SetInteractable(_increaseAmount,
                                   _selectedAmount < static_cast<std::int64_t>(offer.AvailableAmount()));
            // A sold-out offer stays visible but cannot be bought.
            views::SetInteractable(_buyButton, offer.AvailableAmount() != 0);
            break;
        }
        case PurchaseType::Gold:
            setIcon("gold_l");
            if (Type == InventoryWindowType::MyItems) {
                if (!HasUseButton()) {
                    // The holder built by Build also contains the small switch buttons, so for an
                    // item without a use they disappear together with the main ones.
                    views::Show(_buttonsHolder, false);
                } else {
                    views::Show(_useButton, true);
                    views::SetInteractable(_useButton, true);
                }
            } else {
                // In a specific inventory the button that buys and uses at once takes the place of
                // the plain one, together with its own price label.
                const Weak<Button>& shown = _data.isSpecificInventory ? _getAndUseButton : _buyButton;
                views::Show(shown, true);
                views::SetInteractable(shown, true);
                SetText(_data.isSpecificInventory ? _getAndUseButtonItemCost : _buyButtonItemCost,
                        Utils::FormatNumber(UnitPrice()));
            }
            break;
    }
}

// Compares the balance of the current payment type with price times amount, calculated in 64 bits.
// A resource payment without an offer is never affordable.
bool UIInventoryBottomMenu::HasEnoughResources(std::int32_t amount) const {
    const Game& game = Game::Instance();
    const std::int64_t price = UnitPrice();
    const std::int64_t total = price * amount;
    switch (_purchaseType) {
        case PurchaseType::Gold:
            // The second comparison matters for an amount of 0: with 20 gold and a price of 50 the
            // total of 0 would pass, but the single price does not.
            return static_cast<std::int64_t>(game.m_GoldAmount) >= total &&
                   static_cast<std::int64_t>(game.m_GoldAmount) >= price;
        case PurchaseType::Resources:
            return _data.vipShopDetails && CurrencyHeld(_data.vipShopDetails->Currency) >= total;
        case PurchaseType::AlliancePoints:
            return game.m_AlliancePoints >= total && game.m_AlliancePoints >= price;
    }
    return false;
}

std::string UIInventoryBottomMenu::GetCost(std::int32_t amount) const {
    return Utils::FormatNumber(static_cast<std::int64_t>(amount) * UnitPrice());
}

// Corrects a new amount and brings plus, minus, field, slider and price into line with it. Without
// an item the views stay as they are and only the number stored by SetAmount has changed.
void UIInventoryBottomMenu::OnAmountChanged(std::int32_t amount) {
    if (!SelectedItem) return;
    // Both buttons are switched on first and only then off again at the limits; otherwise a button
    // disabled at an earlier limit would stay disabled.
    views::SetInteractable(_increaseAmount, true);
    views::SetInteractable(_decreaseAmount, true);
    // Resource offers are not cut back here: IncreaseAmount, the slider's range and the cap in
    // OnValueChanged limit them beforehand.
    if (_purchaseType != PurchaseType::Resources) {
        if (Type == InventoryWindowType::MyItems) {
            if (amount >= SelectedItem->Amount) views::SetInteractable(_increaseAmount, false);
        } else if (Type == InventoryWindowType::GoldShop && amount > MaxBuyableAmount) {
            // Asking for more than the gold can pay sends the player toward the store and falls
            // back to the maximum. The local amount drives the views below and the field drives
            // the later purchase, so both have to be corrected.
            UIWindowGeneralPopup::ShowGoToStore();
            amount = MaxBuyableAmount;
            _selectedAmount = amount;
        } else if (Type == InventoryWindowType::AllianceStore && amount > MaxBuyableAmount) {
            amount = MaxBuyableAmount;
            _selectedAmount = amount;
        }
    }
    if (amount <= 1) views::SetInteractable(_decreaseAmount, false);
    if (amount == MaxBuyableAmount) views::SetInteractable(_increaseAmount, false);
    // Field and slider are set without notification. Their listeners lead back to SetAmount, so a
    // normal write would re-enter this method in the middle of its update.
    if (InputField* field = _amountInput.Get()) field->SetTextWithoutNotify(std::to_string(amount));
    if (Slider* slider = _amountSlider.Get()) slider->SetValueWithoutNotify(static_cast<float>(amount));
    const bool getAndUse = _purchaseType != PurchaseType::Resources && _data.isSpecificInventory;
    const Weak<Text>& label = getAndUse ? _getAndUseButtonItemCost : _buyButtonItemCost;
    const bool enough = HasEnoughResources(amount);
    SetCostColour(label, enough);
    // Only the points purchase locks its button when the balance is short. With gold or resources
    // it stays clickable, because the click then opens the way to the store or to the resources
    // window.
    if (_purchaseType == PurchaseType::AlliancePoints) views::SetInteractable(_buyButton, enough);
    SetText(label, GetCost(amount));
}

// Checks the limit of the payment type before changing anything. At the limit the gold shop shows
// the store popup, while the other views ignore the press.
void UIInventoryBottomMenu::IncreaseAmount() {
    if (!SelectedItem) return;
    // Widened before adding, so the step past the largest 32-bit amount is compared with the limit
    // instead of overflowing.
    const std::int64_t next = static_cast<std::int64_t>(_selectedAmount) + 1;
    switch (_purchaseType) {
        case PurchaseType::AlliancePoints:
            if (next > MaxBuyableAmount) return;
            break;
        case PurchaseType::Resources:
            if (!_data.vipShopDetails || next > _data.vipShopDetails->AvailableAmount()) return;
            break;
        case PurchaseType::Gold:
            if (Type == InventoryWindowType::GoldShop) {
                if (next > MaxBuyableAmount) {
                    UIWindowGeneralPopup::ShowGoToStore();
                    return;
                }
            } else if (next > SelectedItem->Amount) {
                return;
            }
            break;
    }
    SetAmount(Clamp32(next), false);
}

// Stops at 1: from 2 it goes to 1, and from 1 the result of 0 is refused.
void UIInventoryBottomMenu::DecreaseAmount() {
    if (_selectedAmount - 1 > 0) SetAmount(_selectedAmount - 1, false);
}

// The cast cuts off fractions, though Build sets the slider to whole numbers. Without force, a
// drag that stays on the same number does nothing.
void UIInventoryBottomMenu::OnSliderValueChanged(float value) {
    SetAmount(static_cast<std::int32_t>(value), false);
}

// Hidden buttons are left alone; SetupButtons sets the state of the one it shows.
void UIInventoryBottomMenu::SetButtonsInteractable(bool interactable) {
    for (const Weak<Button>* button : {&_useButton, &_buyButton, &_getAndUseButton}) {
        if (Button* b = button->Get(); b != nullptr && b->Object().ActiveSelf())
            b->interactable = interactable;
    }
}

// Applies the text as it is typed. With a cap of 5, "12" becomes 5, "0" becomes 1 and "3" is taken
// as it is.
void UIInventoryBottomMenu::OnValueChanged(const std::string& text) {
    const std::optional<std::int64_t> value = ReadInteger(text);
    if (!value) {
        // An empty or unreadable field locks the buttons, so that nothing is bought or used with
        // an amount the player can no longer see. The stored amount stays until the text is
        // readable or editing ends.
        SetButtonsInteractable(false);
        return;
    }
    SetButtonsInteractable(true);
    const bool byMaximum = _purchaseType != PurchaseType::Gold || Type == InventoryWindowType::GoldShop;
    // The owned view is limited by the item's own Amount, the priced shop views by what can be
    // bought. Without an item the limit is 1.
    const std::int64_t cap = byMaximum ? MaxBuyableAmount : (SelectedItem ? SelectedItem->Amount : 1);
    if (*value > cap) {
        // Forced, since the amount may already be at the cap: with 5 stored and "50" typed, an
        // unforced call would leave "50" in the field.
        SetAmount(Clamp32(cap), true);
    } else if (*value < 2) {
        SetAmount(1, true);
    } else {
        SetAmount(Clamp32(*value), false);
    }
}

// Text that is a number was already handled while typing. Anything else is replaced with 1 when
// editing ends, which also releases the buttons locked by OnValueChanged.
void UIInventoryBottomMenu::OnDeselect() {
    const InputField* field = _amountInput.Get();
    if (field == nullptr || ReadInteger(field->text())) return;
    SetButtonsInteractable(true);
    SetAmount(1, true);
}

void UIInventoryBottomMenu::OnBuyButtonClicked() {
    switch (_purchaseType) {
        case PurchaseType::Gold:
            BuyWithGold();
            break;
        case PurchaseType::Resources:
            BuyWithResources();
            break;
        case PurchaseType::AlliancePoints:
            BuyWithAlliancePoints();
            break;
    }
}

// Ends in one of three ways: the store popup if the gold is short, an immediate purchase, or a
// purchase after confirmation.
void UIInventoryBottomMenu::BuyWithGold() {
    if (!SelectedItem) return;
    const std::int64_t total = UnitPrice() * _selectedAmount;
    const std::int64_t gold = Game::Instance().m_GoldAmount;
    // The balance is tested at the click, since a gold purchase keeps its button enabled however
    // little the player holds.
    if (gold < total) {
        UIWindowGeneralPopup::ShowGoToStore();
        return;
    }
    // Item, amount and mode are copied into the callback. The confirmation may be answered later,
    // when the panel already shows another item or amount, and must still buy what was asked
    // about.
    const std::shared_ptr<Item> item = SelectedItem;
    const auto amount = static_cast<std::uint32_t>(std::max(_selectedAmount, 1));
    const bool andUse = _data.isSpecificInventory;
    const auto buy = [item, amount, andUse] {
        if (andUse) {
            ItemUse::Instance().BuyAndUseItem(item, amount);
        } else {
            ItemUse::Instance().BuyItem(item, amount);
        }
    };
    // For example, 100 of 1000 gold is bought at once if it lies below the fixed limit, and the
    // current screen closes; 950 of 1000 goes to the popup.
    if (!GoldSpendNeedsConfirmation(total, gold)) {
        buy();
        HideCurrent();
        return;
    }
    // Either answer closes all modals; only the first callback makes the purchase.
    UIWindowGeneralPopup::ShowGeneral(
        [buy] {
            buy();
            if (UIModal* modals = UIModal::Instance()) modals->HideAll();
        },
        [] {
            if (UIModal* modals = UIModal::Instance()) modals->HideAll();
        },
        texts::Term("Notice"), texts::Term("GoldSpendConfirmationPopupText"));
}

// Depending on the offer's currency, a shortage leads to different places: gold to the store
// popup, anything else to the popup that offers the resources window.
void UIInventoryBottomMenu::BuyWithResources() {
    if (!_data.vipShopDetails || !SelectedItem) return;
    const VipShopDetails& offer = *_data.vipShopDetails;
    const std::int64_t total = static_cast<std::int64_t>(offer.Price) * _selectedAmount;
    if (offer.Currency == BlackMarketDetail::CurrencyType::Gold) {
        if (static_cast<std::int64_t>(Game::Instance().m_GoldAmount) < total) {
            UIWindowGeneralPopup::ShowGoToStore();
            return;
        }
    } else if (CurrencyHeld(offer.Currency) < total) {
        OpenResourcesModal();
        return;
    }
    // Sends the price of one unit along with the amount, not the total, plus the offer's position
    // and the key of the shop list it came from.
    Ports::Get<ItemVipPort>().PurchaseVipShopItem(SelectedItem->IntegerId(), offer.Price, offer.Position,
                                                  _selectedAmount, ItemsHandler::Instance().VipShopListKey);
}

void UIInventoryBottomMenu::OpenResourcesModal() {
    const VipShopDetails offer = _data.vipShopDetails.value_or(VipShopDetails{});
    const auto type = static_cast<std::int32_t>(offer.Currency);
    const std::int64_t held = CurrencyHeld(offer.Currency);
    // What is still lacking for the chosen amount: 4 units at 300 with 500 held give 1200 - 500 =
    // 700.
    const std::int64_t missing = static_cast<std::int64_t>(offer.Price) * _selectedAmount - held;
    const auto index = static_cast<std::size_t>(type);
    // A currency outside the name table leaves the placeholder's place empty in the message.
    const std::string name =
        index < ResourcesTypes::names().size() ? ResourcesTypes::names()[index] : std::string();
    UIWindowGeneralPopup::ShowGeneral(
        [type, missing] {
            if (ScreenManager::Find() != nullptr) {
                // The shortage is limited to the unsigned 32-bit range before the cast, so neither
                // a negative nor an oversized value can wrap around.
                items_windows::OpenResourcesWindow(
                    type, static_cast<std::uint32_t>(std::clamp<std::int64_t>(
                              missing, 0, std::numeric_limits<std::uint32_t>::max())));
            }
        },
        [] { HideCurrent(); }, texts::Term("NotEnoughResources"),
        Utils::ReplaceAll(texts::Term("NotEnoughResourcesGoToPurchase"), "{RESOURCE_TYPE}", name));
}

void UIInventoryBottomMenu::BuyWithAlliancePoints() {
    if (!SelectedItem) return;
    const std::int64_t total = UnitPrice() * _selectedAmount;
    // An amount of 0 needs its own test because a total of 0 is covered by every balance that is
    // not negative. If either test fails, nothing is sent and no message appears.
    if (Game::Instance().m_AlliancePoints >= total && _selectedAmount != 0) {
        Ports::Get<ItemAlliancePort>().UseItemAllianceStore(SelectedItem, _selectedAmount);
    }
}

// The kinds that need another window are handled first and return early; what remains is used on
// the spot. The order matters: a loot crate key or a quest refresh that fell through to the end
// would be spent without its redirect.
void UIInventoryBottomMenu::OnUseButtonClicked() {
    if (!SelectedItem) return;
    const std::shared_ptr<Item> item = SelectedItem;
    // Asks before leading the player elsewhere. Declining only closes the current screen, and the
    // item is not used.
    const auto popup = [](const char* header, const char* text, std::function<void()> ok) {
        UIWindowGeneralPopup::ShowGeneral(
            std::move(ok), [] { HideCurrent(); }, texts::Term(header), texts::Term(text));
    };
    // In the tavern a key is already where it belongs, so it skips the redirect and goes on to the
    // chest opening below.
    if (dynamic_cast<const ItemLootCrateKey*>(item.get()) != nullptr && !_data.isTavern) {
        popup("LootCrateKeyTavernRedirectPopupTitle", "LootCrateKeyTavernRedirectPopupText", [] {
            HideAllScreens();
            Ports::Get<StorePort>().OpenFlaggedTavernWindow();
        });
        return;
    }
    if (dynamic_cast<const ItemChangeName*>(item.get()) != nullptr) {
        popup("changeNameRedirectPopupTitle", "changeNameRedirectPopupText", [] {
            const Game& game = Game::Instance();
            // Checked when the popup is answered, not when it opens, because screens and user may
            // have changed by then.
            if (ScreenManager::Find() != nullptr && game.m_User) {
                Ports::Get<ProfilePort>().OpenWindowPlayerProfile(game.m_User->Id,
                                                                  static_cast<PlayerProfileModal>(8));
            }
        });
        return;
    }
    if (dynamic_cast<const ItemChangePlayerSide*>(item.get()) != nullptr) {
        UIWindow::ShowClean(nullptr, true, true);
        if (GameManager::HasInstance())
            GameManager::Instance()->LogMetric("showChooseSide",
                                               JsonObject{{"location", "inventory"}, {"type", "modal"}});
        if (ScreenManager* screens = ScreenManager::Find())
            screens->ShowScreen("Choose Player Side - Modal", true);
        return;
    }
    if (const auto* refresh = dynamic_cast<const ItemRefreshQuests*>(item.get())) {
        // With the missions window open the refresh is used right away. Otherwise the popup only
        // leads the player there and the item is kept.
        if (Ports::Get<QuestsPort>().IsMissionsWindowShown()) {
            ItemUse::Instance().UseItem(item, 1);
            HideCurrent();
            return;
        }
        // The type is copied for the popup's callback, which runs later and should not depend on
        // the raw pointer into the item.
        const ItemRefreshQuests::Type type = refresh->QuestType();
        popup("refreshMissionsRedirectPopupTitle", "refreshMissionsRedirectPopupText", [type] {
            const Game& game = Game::Instance();
            ItemVipPort& vip = Ports::Get<ItemVipPort>();
            // The alliance and VIP conditions are tested before any screen is closed, so a player
            // who does not meet them is led to joining or activating instead of to a tab of
            // missions.
            if (type == ItemRefreshQuests::Type::Alliance && !(game.m_User && game.m_User->IsInAlliance())) {
                UIWindowGeneralPopup::ShowGeneral(
                    [] { Ports::Get<ItemAlliancePort>().LaunchJoinAllianceOrAllianceWindow(); },
                    [] { HideCurrent(); }, texts::Term("Warning"), texts::Term("MissionsJoinAlliance"));
                return;
            }
            if (type == ItemRefreshQuests::Type::Vip && !vip.IsVipActive()) {
                vip.OpenActivateVip();
                return;
            }
            HideAllScreens();
            using Tab = MissionsTab;
            const Tab tab = type == ItemRefreshQuests::Type::Alliance ? Tab::Alliance
                            : type == ItemRefreshQuests::Type::Vip    ? Tab::Vip
                                                                      : Tab::Town;
            if (ScreenManager::Find() != nullptr) Ports::Get<QuestsPort>().OpenMissionsWindow(tab);
        });
        return;
    }
    // There is no return here: in the tavern the chest opening starts and the panel hides, and
    // then the item is spent below like any other.
    if (_data.isTavern) {
        Ports::Get<ItemTavernPort>().StartOpenChest(item);
        Hide();
    }
    const std::int32_t owned = ItemsHandler::Instance().GetItemsNoOwned(item->IntegerId());
    // The chosen amount counts only for a usable item that can be spent in bulk and is owned at
    // least twice. With 5 still selected but a single one owned, 1 is used.
    const std::int32_t amount =
        HasUseButton() && item->CanUseMultiple() && owned >= 2 ? std::max(_selectedAmount, 1) : 1;
    if (dynamic_cast<const ItemBoost*>(item.get()) != nullptr) {
        // A boost locks the visible buttons for one second, so a quick second press does not spend
        // another one. The lock is set before UseItem and is released by time, whatever that call
        // returns.
        SetButtonsInteractable(false);
        Weak<UIInventoryBottomMenu> self(this);
        TimerOptions options;
        options.owner = &Object();
        _buttonsLock = After(
            1.0,
            [self] {
                if (UIInventoryBottomMenu* menu = self.Get()) {
                    for (const Weak<Button>* button :
                         {&menu->_useButton, &menu->_buyButton, &menu->_getAndUseButton}) {
                        views::SetInteractable(*button, true);
                    }
                }
            },
            options);
    }
    // A use refused while the item's previous use waits for its reply changes no count.
    if (ItemUse::Instance().UseItem(item, static_cast<std::uint32_t>(amount))) item->Amount -= amount;
}

void UIInventoryBottomMenu::OnSwitchWindowType() {
    // Presses during a running switch are ignored. A second routine would take the half-slid
    // position as its home and leave the content displaced for good.
    if (_purchaseType == PurchaseType::AlliancePoints || switching_) return;
    RectTransform* content = contentTransform.Get();
    const float height = content ? std::trunc(content->sizeDelta.y) : 0;
    // Remembered before anything moves, because the slide back returns to exactly this position.
    const Vector2 home = content ? content->anchoredPosition : Vector2{};
    switching_ = true;
    // The content slides out, the view flips and reloads, and it slides back: 0.1 s each way.
    StartRoutine(
        [](UIInventoryBottomMenu* menu, Weak<RectTransform> rect, Vector2 at, float distance) -> Routine {
            // Lives in the coroutine's frame, so slideTo can refer to it across both waits and
            // finish the previous slide before starting the next.
            std::shared_ptr<ValueTween<Vector2>> slide;
            // Each slide ends where it goes, also when the frames of the wait and of the tween part.
            const auto slideTo = [rect, &slide](Vector2 to) {
                if (slide) slide->Kill(true);
                slide = TweenTo([rect] { return rect ? rect->anchoredPosition : Vector2{}; },
                                [rect](Vector2 p) {
                                    if (RectTransform* r = rect.Get()) r->anchoredPosition = p;
                                },
                                to, kSwitchSlideSeconds);
            };
            slideTo({at.x, at.y - distance});
            co_await WaitSeconds{kSwitchSlideSeconds};
            // Type changes before LoadPage, which reads it to choose maximum and buttons.
            // _purchaseType is not recalculated, as both views pay with gold, and the price set by
            // Setup still applies.
            menu->Type = menu->Type == InventoryWindowType::MyItems ? InventoryWindowType::GoldShop
                                                                    : InventoryWindowType::MyItems;
            menu->LoadPage();
            slideTo(at);
            co_await WaitSeconds{kSwitchSlideSeconds};
            // The last slide is completed before switching_ is released, so the next press reads
            // the true home position.
            slide->Kill(true);
            menu->switching_ = false;
        }(this, Weak<RectTransform>(content), home, height));
}

// Creates the panel with all its views and stores weak references to them. It comes back inactive
// and without an item: Setup fills it and Show makes it visible.
UIInventoryBottomMenu* UIInventoryBottomMenu::Build(SceneObject& parent, const std::string& name) {
    using namespace views;
    SceneObject* menuObject = MakeRect(name, &parent, {1000, 420});
    // Built asleep: the panel wires its views when it first shows.
    menuObject->SetActive(false);
    menuObject->AddComponent<Image>()->spriteName = "panel_background";
    // Awake attaches listeners only to views that are already referenced, so the references below
    // have to be set before the first activation.
    auto* menu = menuObject->AddComponent<UIInventoryBottomMenu>();
    // Everything the player sees change sits under this object, so the view switch can slide it
    // while the panel's background stays in place.
    SceneObject* content = MakeRect("Content", menuObject, {1000, 420});
    menu->contentTransform = Weak<RectTransform>(content->GetComponent<RectTransform>());
    ItemDisplay* shown = item_cells::BuildItemDisplay(*content, "Item");
    shown->HasAnimation = false;
    if (auto* rect = shown->Object().GetComponent<RectTransform>()) rect->anchoredPosition = {-380, 80};
    // The title beside the cell names the item; the cell's own caption would lie under the amount row.
    if (Text* caption = shown->_itemName.Get()) caption->Object().SetActive(false);
    menu->_item = Weak<ItemDisplay>(shown);
    menu->_itemTitle = Weak<Text>(Label("Title", content, {600, 60}, {120, 160}, 36));
    menu->_itemDescription = Weak<Text>(Label("Description", content, {600, 120}, {120, 70}, 26));
    menu->_infoButton = Weak<Button>(MakeButton("Info", content, {70, 70}, {-260, 170}, "i"));
    menu->_infoButton->Object().SetActive(false);

    // One parent for all amount controls lets LoadPage show or hide them with a single call.
    SceneObject* sliderHolder = MakeRect("Amount", content, {1000, 100}, {0, -40});
    menu->_sliderHolder = Weak<SceneObject>(sliderHolder);
    menu->_decreaseAmount = Weak<Button>(MakeButton("Minus", sliderHolder, {90, 90}, {-450, 0}, "-"));
    Slider* slider = MakeSlider("Slider", sliderHolder, {500, 60}, {-130, 0});
    // Keeps the slider on whole amounts, in line with the integer cast in OnSliderValueChanged.
    slider->wholeNumbers = true;
    menu->_amountSlider = Weak<Slider>(slider);
    menu->_increaseAmount = Weak<Button>(MakeButton("Plus", sliderHolder, {90, 90}, {190, 0}, "+"));
    SceneObject* input = MakeRect("Input", sliderHolder, {200, 80}, {360, 0});
    input->AddComponent<Image>()->spriteName = "input_background";
    auto* amountInput = input->AddComponent<InputField>();
    // A fixed amount (a shop's offer) disables the field: it stays opaque, so that its dark text
    // keeps standing out from the panel beneath whether it was enabled in a shown or a hidden window.
    amountInput->colors.disabledColor = Color{0.78f, 0.78f, 0.78f, 1};
    menu->_amountInput = Weak<InputField>(amountInput);
    Label("Text", input, {200, 80}, {}, 30);

    SceneObject* buttons = MakeRect("Buttons", content, {1000, 130}, {0, -150});
    menu->_buttonsHolder = Weak<SceneObject>(buttons);
    // The three main buttons are all built at the same spot, which works because SetupButtons
    // shows no more than one of them.
    menu->_useButton = Weak<Button>(MakeButton("Use", buttons, {360, 110}, {0, 0}, views::TermKey{"Use"}));
    Button* buy = MakeButton("Buy", buttons, {360, 110}, {0, 0}, views::TermKey{"Purchase"});
    menu->_buyButton = Weak<Button>(buy);
    // The caption sits above the price, which fills the button's lower half.
    if (Text* caption = views::Caption(buy))
        caption->Object().GetComponent<RectTransform>()->anchoredPosition = {0, 22};
    menu->_buyButtonIcon = Weak<Image>(Picture("Icon", &buy->Object(), {40, 40}, {-60, -30}, "gold_l"));
    // The price starts right of its icon, on the button itself.
    menu->_buyButtonItemCost = Weak<Text>(Label("Cost", &buy->Object(), {180, 40}, {55, -30}, 26));
    Button* getAndUse = MakeButton("Get And Use", buttons, {360, 110}, {0, 0}, views::TermKey{"BuyAndUse"});
    menu->_getAndUseButton = Weak<Button>(getAndUse);
    if (Text* caption = views::Caption(getAndUse))
        caption->Object().GetComponent<RectTransform>()->anchoredPosition = {0, 22};
    menu->_getAndUseButtonItemCost =
        Weak<Text>(Label("Cost", &getAndUse->Object(), {200, 40}, {30, -30}, 26));
    // The two paying buttons have a dark face, darker still and opaque while switched off, so that a
    // price in red (more than the player holds) stands out from it as the white one does.
    for (Button* paying : {buy, getAndUse}) {
        ColorBlock& colours = paying->colors;
        colours.normalColor = colours.highlightedColor = colours.selectedColor = Color{0.4f, 0.4f, 0.4f, 1};
        colours.pressedColor = Color{0.32f, 0.32f, 0.32f, 1};
        colours.disabledColor = Color{0.25f, 0.25f, 0.25f, 1};
    }
    // The two small buttons also share a place; LoadPage hides both before it shows the one that
    // fits the view.
    menu->_useButtonSmall =
        Weak<Button>(MakeButton("To My Items", buttons, {200, 80}, {380, 0}, views::TermKey{"MyItems"}, 24));
    menu->_buyButtonSmall = Weak<Button>(
        MakeButton("To Gold Shop", buttons, {200, 80}, {380, 0}, views::TermKey{"GoldShop"}, 24));
    // These start hidden so that no price or switch button appears before SetupButtons and
    // LoadPage have chosen.
    for (Button* button : {buy, getAndUse, menu->_useButtonSmall.Get(), menu->_buyButtonSmall.Get()})
        button->Object().SetActive(false);

    // Hangs below the buttons and moves with the content. It stays hidden until FillWagon finds a
    // bundle whose contents may be listed.
    SceneObject* wagon = MakeRect("Wagon Content", content, {1000, 300}, {0, -360});
    menu->wagonContent = Weak<SceneObject>(wagon);
    menu->wagonItemsRoot = Weak<SceneObject>(MakeRect("Items", wagon, {1000, 300}));
    wagon->SetActive(false);
    return menu;
}

}  // namespace bluegray

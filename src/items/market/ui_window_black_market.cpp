/*
 * Draws the black-market offers as rows and turns taps into purchase or refresh requests. The
 * offers come from Game's shared list, and UIWindowBlackMarket::Set rebuilds the rows from it
 * whenever a purchase, a refresh or the daily request completes. A row keeps its own copy of the
 * offer's detail, so the price it drew is also the price it checks and sends. Buying passes
 * through BuyItem, which disables the button and picks the gold or the resource path, and both end
 * in Buy. A one-second timer runs the countdown while the window is enabled, and gold changes
 * redraw the refresh price alone.
 */
#include "items/market/ui_window_black_market.hpp"

#include <algorithm>
#include <chrono>

#include "core/game/game_manager.hpp"
#include "core/game/game_manager_events.hpp"
#include "foundation/engine/resources_helper.hpp"
#include "foundation/format/duration_format.hpp"
#include "foundation/format/number_format.hpp"
#include "items/market/black_market.hpp"
#include "items/ports/items_windows.hpp"
#include "items/ui/item_display.hpp"
#include "model/items/item.hpp"
#include "model/state/game.hpp"
#include "model/state/resource.hpp"
#include "model/state/texts.hpp"
#include "platform/localization/culture.hpp"
#include "platform/log/log.hpp"
#include "platform/reactive/interval.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/store/settings.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

using Currency = BlackMarketDetail::CurrencyType;
using views::SetText;
using views::Show;

// Indexed by slot position, 0 to 3. The same names serve as the rows' object names and as the
// position text sent with a purchase, so a change here also changes the request.
constexpr const char* kSlotNames[] = {"firstItem", "secondItem", "thirdItem", "fourthItem"};
constexpr const char* kRowName = "Offer";

// Widened to signed 64 bits, so that comparing with a signed price and multiplying by 90 in
// BuyItemWithGold are done in 64-bit arithmetic.
std::int64_t Gold() {
    return static_cast<std::int64_t>(Game::Instance().m_GoldAmount);
}

// What the player holds of the currency.
std::int64_t Held(Currency currency) {
    if (currency == Currency::Gold) return Gold();
    const auto resource = Game::Instance().getResource(static_cast<std::int32_t>(currency));
    // A resource the game state does not have counts as none held, so its offers show as too
    // expensive.
    const std::uint64_t amount = resource ? resource->Amount() : 0;
    // The amount is unsigned; capping it before the cast keeps a huge value from turning negative
    // and looking like an empty stock.
    return static_cast<std::int64_t>(std::min<std::uint64_t>(amount, static_cast<std::uint64_t>(INT64_MAX)));
}

std::string SlotName(BlackMarketDetail::BlackMarketPosition position) {
    const auto index = static_cast<std::int32_t>(position);
    // A position outside 0 to 3 falls back to the first slot's name instead of reading past the
    // table.
    return index >= 0 && index < 4 ? kSlotNames[index] : kSlotNames[0];
}

void SetCurrencyIcon(const Weak<Image>& image, Currency currency) {
    Image* icon = image.Get();
    if (icon == nullptr) return;
    // A negative value becomes a huge unsigned index here, so the single range test below also
    // keeps it out of the name table. Outside 1 to 6 the name stays empty and the icon is cleared.
    const auto index = static_cast<std::size_t>(currency);
    const std::string name =
        index >= 1 && index <= 6 ? std::string(ResourcesTypes::stringId[index]) + "_s" : std::string();
    ResourcesHelper* helper = ResourcesHelper::Instance();
    const SpritePtr sprite = helper != nullptr && !name.empty()
                                 ? ResourcesHelper::CreateSpriteFromWidgetSpriteData(helper->GameItems, name)
                                 : nullptr;
    // Without the atlas loaded the name still tells which icon is meant.
    icon->spriteName = sprite ? sprite->name : name;
    icon->atlasName = sprite ? sprite->texture : std::string();
}

// The localised name of a resource currency, by its term.
std::string ResourceTerm(Currency currency) {
    // Gold and unknown currencies give an empty text; the one caller is the resource path, which
    // gold does not take.
    switch (currency) {
        case Currency::Stone:
            return texts::Term("StoneResource");
        case Currency::Wood:
            return texts::Term("WoodResource");
        case Currency::Iron:
            return texts::Term("IronResource");
        case Currency::Food:
            return texts::Term("FoodResource");
        case Currency::Silver:
            return texts::Term("SilverResource");
        default:
            return {};
    }
}

// The plate under a buy button's price, which the price label is made on: right of the currency
// icon, clear of it.
SceneObject* PricePlate(SceneObject& button) {
    // Measured from the button's centre, the plate spans -64 to 130 and the 44 wide icon at -112
    // spans -134 to -90, which leaves 26 between them.
    Image* plate = views::Picture("Price Plate", &button, {196, 54}, {34, 0});
    plate->color = Color{0, 0, 0, 0.85f};
    // Lets a tap on the plate reach the button underneath.
    plate->raycastTarget = false;
    return &plate->Object();
}

}  // namespace

// ---- UIBlackMarketItem

void UIBlackMarketItem::WireButtons() {
    // The listeners hold a weak reference, so a tap handled after the row is gone does nothing.
    Weak<UIBlackMarketItem> self(this);
    for (const Weak<Button>* button : {&_discountButton, &_exclusiveButton}) {
        if (Button* b = button->Get()) {
            b->onClick.AddListener([self] {
                if (UIBlackMarketItem* row = self.Get()) row->BuyItem();
            });
        }
    }
}

void UIBlackMarketItem::Set(std::shared_ptr<Item> item) {
    _item = std::move(item);
    // A null item leaves the old texts in place, but BuyItem and Buy then return early, so the row
    // can no longer send anything.
    if (!_item) return;
    // Has to come before the calls below: the icon, the choice of button and the price text are
    // all read from this copy.
    _itemDetail = _item->BlackMarketDetail();
    if (ItemDisplayWithTooltip* cell = _itemDisplay.Get()) {
        cell->SetData(_item, false, true, false);
        cell->UpdateAmount(0);
    }
    SetText(_itemName, _item->GetTitle());
    // Just the icon of the button about to be shown is set; the other form stays hidden.
    SetCurrencyIcon(_itemDetail.IsExclusive ? _exclusiveCurrencyIcon : _discountCurrencyIcon,
                    _itemDetail.Currency);
    if (_itemDetail.IsExclusive) {
        SetExclusiveButton();
    } else {
        SetDiscountButton();
    }
}

// The exclusive form has no old price; its button, label and icon sit in one container and are
// shown together.
void UIBlackMarketItem::SetExclusiveButton() {
    Show(_exclusiveContainer, true);
    Show(_discountButton, false);
    SetText(_exclusiveButtonLabel, GetPrice());
}

void UIBlackMarketItem::SetDiscountButton() {
    Show(_exclusiveContainer, false);
    Show(_discountButton, true);
    SetText(_discountButtonLabel, GetPrice());
    SetText(_oldCostLabel, Utils::FormatNumber(_itemDetail.PreviousGoldCost));
}

std::string UIBlackMarketItem::GetPrice() const {
    const std::string price = Utils::FormatNumber(_itemDetail.Price);
    // Holding exactly the price is enough: with 500 held, a price of 500 stays plain and 501 turns
    // red. The colour is decided when the row is filled.
    if (Held(_itemDetail.Currency) < _itemDetail.Price) return "<color=#CC0000>" + price + "</color>";
    return price;
}

Button* UIBlackMarketItem::PressedButton() const {
    // Chosen by the same flag that Set uses to show a button, so this is the visible one.
    return (_itemDetail.IsExclusive ? _exclusiveButton : _discountButton).Get();
}

void UIBlackMarketItem::BuyItem() {
    if (!_item) return;
    // Disabled before either path starts, so a second tap cannot begin another purchase while a
    // popup or a request is open.
    if (Button* button = PressedButton()) button->SetInteractable(false);
    if (_itemDetail.Currency == Currency::Gold) {
        BuyItemWithGold();
    } else {
        BuyItemWithResources();
    }
}

void UIBlackMarketItem::BuyItemWithGold() {
    const std::int64_t price = _itemDetail.Price;
    const std::int64_t gold = Gold();
    if (gold < price) {
        UIWindowGeneralPopup::ShowGoToStore();
        return;
    }
    // Small purchases go through without a question: at most 4999, and below 90% of the gold held.
    // With 1000 gold the limit is 1000 * 90 / 100 = 900, so 899 is bought at once and 900 asks
    // first. A price of 5000 asks however much gold there is.
    if (price <= 4999 && price < gold * 90 / 100) {
        Buy();
        return;
    }
    // The rows may be rebuilt while the popup is open, so both answers look the row up again and
    // do nothing if it is gone.
    Weak<UIBlackMarketItem> self(this);
    // The popup closes itself after either button.
    UIWindowGeneralPopup::ShowGeneral(
        [self] {
            if (UIBlackMarketItem* row = self.Get()) row->Buy();
        },
        [self] {
            UIBlackMarketItem* row = self.Get();
            // Declining sends no request, so no redraw will follow to bring the button back; it is
            // enabled again here. After a confirmation it stays disabled until the rows are
            // rebuilt.
            if (Button* button = row ? row->PressedButton() : nullptr) button->SetInteractable(true);
        },
        texts::Term("Notice"), texts::Term("GoldSpendConfirmationPopupText"));
}

void UIBlackMarketItem::BuyItemWithResources() {
    const std::int64_t price = _itemDetail.Price;
    const std::int64_t held = Held(_itemDetail.Currency);
    if (held >= price) {
        Buy();
        return;
    }
    std::string text = texts::Term("NotEnoughResourcesGoToPurchase");
    static constexpr std::string_view kType = "{RESOURCE_TYPE}";
    const std::string name = ResourceTerm(_itemDetail.Currency);
    // Replaces each placeholder in the translated text. The search resumes after the inserted
    // name, so the name itself is not scanned again, and an empty name simply removes the
    // placeholder.
    for (std::size_t at = text.find(kType); at != std::string::npos;
         at = text.find(kType, at + name.size())) {
        text.replace(at, kType.size(), name);
    }
    const auto type = static_cast<std::int32_t>(_itemDetail.Currency);
    // Positive here, since held is below the price: a price of 5000 with 1200 held gives 3800. The
    // cap keeps the value within the unsigned 32 bits the resources window takes.
    const auto missing = static_cast<std::uint32_t>(std::min<std::int64_t>(price - held, UINT32_MAX));
    UIWindowGeneralPopup::ShowGeneral(
        [type, missing] {
            if (ScreenManager::Instance() != nullptr) items_windows::OpenResourcesWindow(type, missing);
        },
        [] {}, texts::Term("NotEnoughResources"), text);
}

void UIBlackMarketItem::Buy() {
    if (!_item) return;
    // No completion callback is passed: the redraw arrives through the OnBuyBlackMarketItem event,
    // to which the window subscribes while enabled.
    BlackMarket::BuyBlackMarketItem(_item, _itemDetail.Price, SlotName(_itemDetail.Position),
                                    static_cast<std::int32_t>(_itemDetail.Currency));
}

// Makes the views of both purchase forms and leaves both hidden; the row shows no button until Set
// fills it and picks one.
UIBlackMarketItem* UIBlackMarketItem::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* object = MakeRect(kRowName, &parent, {1000, 220});
    object->AddComponent<Image>()->spriteName = "list_row";
    auto* row = object->AddComponent<UIBlackMarketItem>();
    ItemDisplayWithTooltip* cell = item_cells::BuildTooltipCell(*object, "Item");
    cell->HasAnimation = false;
    if (auto* rect = cell->Object().GetComponent<RectTransform>()) rect->anchoredPosition = {-400, 0};
    row->_itemDisplay = Weak<ItemDisplayWithTooltip>(cell);
    Text* name = Label("Name", object, {450, 60}, {-50, 50}, 32);
    // A long item name shrinks to its frame.
    name->enableAutoSizing = true;
    name->fontSizeMax = 32;
    name->fontSizeMin = 18;
    row->_itemName = Weak<Text>(name);

    Button* discount = MakeButton("Discount", object, {280, 110}, {330, -20}, "");
    row->_discountButton = Weak<Button>(discount);
    // A price the player cannot pay is written in the dark red of the price text: on a nearly black
    // plate, where it reads as well as white.
    row->_discountButtonLabel = Weak<Text>(Label("Price", PricePlate(discount->Object()), {186, 50}, {}, 30));
    row->_discountCurrencyIcon = Weak<Image>(Picture("Currency", &discount->Object(), {44, 44}, {-112, 0}));
    row->_oldCostLabel = Weak<Text>(Label("Old Price", &discount->Object(), {200, 40}, {20, 70}, 24));
    discount->Object().SetActive(false);

    SceneObject* exclusive = MakeRect("Exclusive", object, {300, 160}, {330, 0});
    views::Localize(Label("Label", exclusive, {300, 40}, {0, 60}, 24), "Exclusive");
    Button* exclusiveButton = MakeButton("Buy", exclusive, {280, 110}, {0, -20}, "");
    row->_exclusiveButton = Weak<Button>(exclusiveButton);
    row->_exclusiveButtonLabel =
        Weak<Text>(Label("Price", PricePlate(exclusiveButton->Object()), {186, 50}, {}, 30));
    row->_exclusiveCurrencyIcon =
        Weak<Image>(Picture("Currency", &exclusiveButton->Object(), {44, 44}, {-112, 0}));
    exclusive->SetActive(false);
    // The container is kept as well as the button, because showing or hiding the exclusive form
    // has to include its "Exclusive" caption.
    row->_exclusiveContainer = Weak<SceneObject>(exclusive);
    // Rows are made under a shown window, where the component wakes before its views exist.
    row->WireButtons();
    return row;
}

// ---- UIWindowBlackMarket

void UIWindowBlackMarket::Awake() {
    BaseScreen::Awake();
    // Rounded down to midnight, so the first countdown ends at the next UTC midnight: a window
    // first woken at 15:30 starts with 8 hours 30 minutes left, if the clock offset is zero.
    _startTime = std::chrono::floor<std::chrono::days>(Clock::UtcNow());
    Weak<UIWindowBlackMarket> self(this);
    // The tap is wired once, here, so the button reference must already be set when the window
    // wakes.
    if (Button* refresh = _refreshItemsButton.Get()) {
        refresh->onClick.AddListener([self] {
            if (UIWindowBlackMarket* window = self.Get()) window->RefreshItems();
        });
    }
}

// Everything started here is stopped in OnDisable, so a hidden window neither redraws nor asks for
// offers, and reopening it does not double the subscriptions.
void UIWindowBlackMarket::OnEnable() {
    Weak<UIWindowBlackMarket> self(this);
    buy_ = GameManager::OnBuyBlackMarketItem.Subscribe([self] {
        if (UIWindowBlackMarket* window = self.Get()) window->Set();
    });
    // The amount is passed on for the event's signature; SetRefreshCost reads the gold from Game
    // instead.
    gold_ = GameManager::UpdateGoldAmount.Subscribe([self](std::uint32_t gold) {
        if (UIWindowBlackMarket* window = self.Get()) window->SetRefreshCost(gold);
    });
    TimerOptions options;
    // Fills the countdown label at once instead of after the first second.
    options.tickAtStart = true;
    options.owner = &Object();
    options.stopOnDisable = true;
    _timerObservable = Interval(
        1.0,
        [self](std::int64_t tick) {
            if (UIWindowBlackMarket* window = self.Get()) window->UpdateTimer(tick);
        },
        options);
}

void UIWindowBlackMarket::OnDisable() {
    buy_.Dispose();
    gold_.Dispose();
    _timerObservable.Dispose();
}

std::vector<UIBlackMarketItem*> UIWindowBlackMarket::Rows() const {
    std::vector<UIBlackMarketItem*> rows;
    SceneObject* content = _scroller.Get();
    if (content == nullptr) return rows;
    for (SceneObject* child : content->Children()) {
        // Skips rows that Set has hidden but that still exist until the end of the frame. Without
        // this, a redraw would place the new rows below the old ones.
        if (!child->ActiveSelf()) continue;
        if (auto* row = child->GetComponent<UIBlackMarketItem>()) rows.push_back(row);
    }
    return rows;
}

void UIWindowBlackMarket::Set() {
    if (SceneObject* content = _scroller.Get()) {
        for (SceneObject* child : content->Children()) {
            if (child->GetComponent<UIBlackMarketItem>() == nullptr) continue;
            // Hiding takes effect immediately and the destruction later, so Rows() counts from
            // zero for the new rows and the child list can still be walked here.
            child->SetActive(false);
            Destroy(child);
        }
    }
    // A copy, so that dropping nulls and sorting leave the shared list as it was received.
    std::vector<std::shared_ptr<Item>> offers = Game::Instance().BlackMarketItems;
    std::erase(offers, nullptr);
    // Slot position decides, then the item's order index; offers equal in both keep the order of
    // the list.
    std::stable_sort(offers.begin(), offers.end(),
                     [](const std::shared_ptr<Item>& a, const std::shared_ptr<Item>& b) {
                         const auto pa = static_cast<std::int32_t>(a->BlackMarketDetail().Position);
                         const auto pb = static_cast<std::int32_t>(b->BlackMarketDetail().Position);
                         if (pa != pb) return pa < pb;
                         return a->OrderIndex() < b->OrderIndex();
                     });
    // The refresh count can change together with the offers, so the price is worked out again on
    // each redraw.
    SetRefreshCost();
    Show(_noItemsLabel, offers.empty());
    for (const auto& offer : offers) AddBlackMarketItem(offer);
}

void UIWindowBlackMarket::SetRefreshCost(std::uint32_t) {
    const std::uint32_t price = BlackMarket::RefreshPrice();
    Button* button = _refreshItemsButton.Get();
    if (price == 0) {
        SetText(_refreshCost, texts::Term("Free"));
        // A free refresh is always offered, also after one that was refused or failed.
        if (button != nullptr) button->SetInteractable(true);
        return;
    }
    // Equality is enough: at a price of 200, 200 gold gives white text and an active button, 199
    // gives red text and a disabled one.
    const bool enough = Gold() >= static_cast<std::int64_t>(price);
    SetText(_refreshCost,
            std::string(enough ? "<color=#FFFFFF>" : "<color=#E5001A>") + std::to_string(price) + "</color>");
    if (button != nullptr) button->SetInteractable(enough);
}

void UIWindowBlackMarket::AddBlackMarketItem(const std::shared_ptr<Item>& item) {
    SceneObject* content = _scroller.Get();
    if (content == nullptr || !item) return;
    // Counted before Build adds the new row, so the first row gets index 0. The rows then sit at
    // 390, 160, -70 and -300, which leaves a gap of 10 between rows 220 high.
    const auto index = static_cast<float>(Rows().size());
    UIBlackMarketItem* row = UIBlackMarketItem::Build(*content);
    row->Object().SetName(SlotName(item->BlackMarketDetail().Position));
    // One under the other from the top, 230 apart.
    if (auto* rect = row->Object().GetComponent<RectTransform>())
        rect->anchoredPosition = {0, 390 - 230 * index};
    row->Set(item);
}

void UIWindowBlackMarket::UpdateTimer(std::int64_t) {
    // The device clock corrected by the offset, so the day's end is judged by corrected time.
    const Clock::TimePoint now = Clock::UtcNow() + Clock::Offset();
    const Clock::TimePoint end = _startTime + std::chrono::days(1);
    if (now > end) {
        // Moved forward before the request is sent, so the next tick sees an end one day ahead and
        // goes back to counting down instead of asking again while the reply is pending.
        _startTime = Clock::UtcNow();
        Settings& settings = Settings::Instance();
        settings.SetString(kIndicatorSetting, DateTimeText(_startTime));
        settings.TrySave();
        Weak<UIWindowBlackMarket> self(this);
        BlackMarket::RequestNewBlackMarketItem(false, [self] {
            if (UIWindowBlackMarket* window = self.Get()) window->Set();
        });
        return;
    }
    const double seconds = std::chrono::duration<double>(end - now).count();
    SetText(_timerLabel, Utils::FormatTime(seconds));
}

void UIWindowBlackMarket::RefreshItems() {
    Button* button = _refreshItemsButton.Get();
    // Blocks a second tap during the request. SetRefreshCost decides whether it becomes active
    // again, called by the redraw on completion or by a gold change; the latter also covers the
    // return below, where nothing was sent.
    if (button != nullptr) button->SetInteractable(false);
    const std::uint32_t price = BlackMarket::RefreshPrice();
    if (Gold() < static_cast<std::int64_t>(price)) {
        UIWindowGeneralPopup::ShowGoToStore();
        return;
    }
    Weak<UIWindowBlackMarket> self(this);
    // Sends the refresh count as it stands before this refresh, the same state from which the
    // price was worked out.
    BlackMarket::RefreshBlackMarketItem(Game::Instance().m_blackMarketRefreshesCount, [self] {
        if (UIWindowBlackMarket* window = self.Get()) window->Set();
    });
}

std::string UIWindowBlackMarket::DateTimeText(Clock::TimePoint at) {
    // The form the market's tile writes and reads for its visit: one form, so that the day's visit
    // this window records also hides the tile's badge.
    return Culture::Invariant().FormatDate(at, "yyyy-MM-dd'T'HH:mm:ss.SSS'Z'");
}

// Makes the fixed views and stores weak references to them; the rows, the refresh price and the
// empty notice are filled in by Set, the countdown by the timer.
SceneObject* UIWindowBlackMarket::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = SceneObject::Create(kScreenName, &parent);
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<CanvasGroup>();
    root->AddComponent<Image>()->spriteName = "window_background";
    auto* window = root->AddComponent<UIWindowBlackMarket>();
    views::Localize(Label("Title", root, {900, 80}, {0, 880}, 44), "BlackMarket");
    Button* close = MakeButton("Close", root, {100, 100}, {470, 880}, "X");
    Weak<UIWindowBlackMarket> self(window);
    close->onClick.AddListener([self] {
        UIWindowBlackMarket* w = self.Get();
        // With no screen manager attached, the tap does nothing.
        if (ScreenManager* manager = w ? w->screenManager.Get() : nullptr) manager->Hide();
    });
    window->_timerLabel = Weak<Text>(Label("Timer", root, {600, 60}, {0, 790}, 30));

    // Four rows of 220 one above the other.
    SceneObject* scroll = MakeRect("Scroll", root, {1000, 1000}, {0, 150});
    auto* scrollRect = scroll->AddComponent<ScrollRect>();
    scrollRect->horizontal = false;
    SceneObject* content = MakeRect("Content", scroll, {1000, 1000});
    scrollRect->content = Weak<RectTransform>(content->GetComponent<RectTransform>());
    // Points at the content and not at the scroll view, because Set and Rows look for rows among
    // its direct children.
    window->_scroller = Weak<SceneObject>(content);

    SceneObject* empty = MakeRect("No Items", root, {900, 200}, {0, 300});
    views::Localize(Label("Text", empty, {900, 200}, {}, 34), "BlackMarketNoItems");
    empty->SetActive(false);
    window->_noItemsLabel = Weak<SceneObject>(empty);

    SceneObject* refresh = MakeRect("Refresh", root, {1000, 160}, {0, -700});
    views::Localize(Label("Label", refresh, {400, 60}, {-250, 0}, 30), "RefreshItems");
    // The refresh button's caption is its price.
    Button* refreshButton =
        MakeButton("Refresh Button", refresh, {300, 120}, {250, 0}, views::TermKey{"Refresh"});
    window->_refreshItemsButton = Weak<Button>(refreshButton);
    window->_refreshCost = Weak<Text>(Caption(refreshButton));
    return root;
}

}  // namespace bluegray

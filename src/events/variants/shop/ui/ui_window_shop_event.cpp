/*
 * Builds the shop window and its recycled rows, fills them from a shop event and sends the trades.
 * SetShopEvent stores the event and its token kinds, starts the date line's timer and calls
 * SetData, which counts the balances, orders the offers and reloads the list. The list then asks
 * the window for cells, and each row takes its look from the rules and its balances back from the
 * window. After a trade or a push of the player's items, SetData runs again, so the rows follow
 * the state of the shared offers.
 */
#include "events/variants/shop/ui/ui_window_shop_event.hpp"

#include <fmt/format.h>

#include "core/game/game_manager_events.hpp"
#include "events/special_event_handler.hpp"
#include "events/ui/events_screens.hpp"
#include "events/variants/shop/shop_events.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/engine/service_locator.hpp"
#include "foundation/format/date_format.hpp"
#include "foundation/text/interface_utils.hpp"
#include "foundation/text/rich_text.hpp"
#include "model/items/item.hpp"
#include "model/items/token_item_kind.hpp"
#include "model/ports/item_catalogue_port.hpp"
#include "model/state/texts.hpp"
#include "platform/clock/clock.hpp"
#include "platform/log/log.hpp"
#include "platform/reactive/interval.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/tooltip.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {

namespace {

// Looks the window up afresh on every call, because a trade may finish after the window has gone.
// Null when there is no screen manager, the screen is not in its map or its object no longer
// exists, and callers then skip their refresh.
UIWindowShopEvent* LoadedShopWindow() {
    ScreenManager* screens = ScreenManager::Find();
    if (screens == nullptr) return nullptr;
    const auto found = screens->Screens().find(UIWindowShopEvent::kScreenName);
    if (found == screens->Screens().end() || found->second.Get() == nullptr) return nullptr;
    return found->second->Object().GetComponent<UIWindowShopEvent>();
}

// A null item, an item of another class and a token without data all end as Other, since the cast
// of a null pointer is null as well. Other adds to neither balance in CountBalances.
shop_window::TokenKind ShopTokenKind(const std::shared_ptr<Item>& item) {
    const auto* token = dynamic_cast<const ItemToken*>(item.get());
    const BaseItemToken* data = token != nullptr ? token->TypedData() : nullptr;
    if (data == nullptr) return shop_window::TokenKind::Other;
    if (data->TokenRarity == TokenRarity::Common) return shop_window::TokenKind::Common;
    if (data->TokenRarity == TokenRarity::Rare) return shop_window::TokenKind::Rare;
    return shop_window::TokenKind::Other;
}

}  // namespace

// ---- a row

void UIShopEventItemListing::SetData(std::shared_ptr<ShopItemDetails> shopItemDetails, std::int32_t idx) {
    _currentShopItem = std::move(shopItemDetails);
    // With no offer the widgets keep their former look, but both trade handlers test
    // _currentShopItem and so do nothing.
    if (!_currentShopItem) return;
    const shop_window::RowLook look = shop_window::LookOf(*_currentShopItem, idx);
    views::Show(_separator, look.separator);
    _remainingTrades = look.remainingTrades;
    views::SetText(_remainingText, look.remainingText);
    if (Text* text = _remainingText.Get()) text->color = look.remainingColor;
    _canTrade = look.canTrade;
    // The button stays visible when the offer cannot be traded; only its state changes, so a press
    // can still be answered with the notice from ShowErrorOnTradeButton.
    if (ScaleButton* trade = _tradeButton.Get()) trade->SetState(_canTrade, false);
    if (CanvasGroup* group = _group.Get()) group->alpha = look.alpha;
    views::Show(_multipleButton, look.multipleShown);
    views::SetText(_multipleText, look.multipleText);

    // Only the first item of the offer is pictured, and an offer without items hides icon and
    // name. The row is reused for other offers, so both are switched on or off on every fill.
    const std::shared_ptr<Item> item =
        _currentShopItem->Items.empty()
            ? nullptr
            : Ports::Get<ItemCataloguePort>().GetItem(std::to_string(_currentShopItem->Items[0].ID));
    _tradeItem = item;
    views::Show(_itemIcon, item != nullptr);
    views::Show(_itemName, item != nullptr);
    if (item) {
        if (Image* icon = _itemIcon.Get()) icon->spriteName = item->GetIconSpriteName();
        // The title is escaped because the text widget reads rich-text tags; characters of a title
        // that look like a tag would otherwise be taken as markup.
        views::SetText(_itemName, Utils::EscapeRichText(item->GetTitle()));
    }
    SetTokens();
}

// Without a price all token widgets are hidden, so that a reused row does not keep the price of
// the offer it showed before.
void UIShopEventItemListing::SetTokens() {
    if (!_currentShopItem || _currentShopItem->Tokens.empty()) {
        views::Show(_firstTokenIcon, false);
        views::Show(_firstTokenAmount, false);
        views::Show(_secondToken, false);
        return;
    }
    views::Show(_firstTokenIcon, true);
    views::Show(_firstTokenAmount, true);
    SetTokenItems(_currentShopItem->Tokens[0], _firstTokenIcon, _firstTokenAmount);
    // The second token shows for exactly two price entries. With one entry its widgets are hidden
    // and not filled, and its old picture cannot be seen or pressed.
    const bool two = _currentShopItem->Tokens.size() == 2;
    views::Show(_secondToken, two);
    if (two) SetTokenItems(_currentShopItem->Tokens[1], _secondTokenIcon, _secondTokenAmount);
}

// Takes the balance from the counts that the window's SetData stored, so those must be set before
// the list reloads. It stays 0 when the window is not loaded or the player has no such token: a
// price of 3 then shows a red 0 against 3.
void UIShopEventItemListing::SetTokenItems(const ItemDetails& token, const Weak<Image>& icon,
                                           const Weak<Text>& amount) {
    ItemCataloguePort& items = Ports::Get<ItemCataloguePort>();
    std::int32_t balance = 0;
    if (const UIWindowShopEvent* window = LoadedShopWindow()) {
        const std::shared_ptr<Item> owned = items.GetPlayerToken(token.ID);
        if (owned && dynamic_cast<const ItemToken*>(owned.get()) != nullptr)
            balance = ShopTokenKind(owned) == shop_window::TokenKind::Common ? window->CommonTokensCount
                                                                             : window->RareTokensCount;
    }
    const std::shared_ptr<Item> definition = items.GetTokenDefinition(token.ID);
    if (definition) {
        if (Image* picture = icon.Get()) picture->spriteName = definition->GetIconSpriteName();
    }
    // Kept for the tooltip of this picture. A missing definition is stored as null too, which
    // stops ShowItemTooltip from describing the token of an earlier offer.
    ShownItemOf(icon) = definition;
    views::SetText(amount, shop_window::TokenAmountText(balance, token.Amount));
}

// Finds the slot by comparing the image pointers, so it works only with the row's own pictures.
// Whatever is not one of the two token icons falls to the trade item. ShownItem repeats the same
// choice for reading and must stay in step.
std::shared_ptr<Item>& UIShopEventItemListing::ShownItemOf(const Weak<Image>& picture) {
    if (picture.Get() == _firstTokenIcon.Get()) return _firstTokenItem;
    if (picture.Get() == _secondTokenIcon.Get()) return _secondTokenItem;
    return _tradeItem;
}

const std::shared_ptr<Item>& UIShopEventItemListing::ShownItem(const Weak<Image>& picture) const {
    if (picture.Get() == _firstTokenIcon.Get()) return _firstTokenItem;
    if (picture.Get() == _secondTokenIcon.Get()) return _secondTokenItem;
    return _tradeItem;
}

// Opens nothing when the picture has no item or no trigger. The style is picked by whether there
// is a description, and BodyText is set only for the style that has a body.
void UIShopEventItemListing::ShowItemTooltip(const Weak<Image>& picture) const {
    const std::shared_ptr<Item>& item = ShownItem(picture);
    Image* shown = picture.Get();
    auto* trigger = shown != nullptr ? shown->Object().GetComponent<TooltipTrigger>() : nullptr;
    if (!item || trigger == nullptr) return;
    const std::string description = item->GetTooltipDescription();
    trigger->options.styleName = description.empty() ? "CleanSimpleJustTitle" : "CleanSimpleTitle";
    trigger->SetText("TitleText", item->GetTooltipTitle());
    if (!description.empty()) trigger->SetText("BodyText", description);
    trigger->ShowTooltip();
}

// Trades one unit. The callback captures nothing and refreshes the whole window, because by then
// this row may show another offer or be gone, and the trade can change the balances and groups of
// the other offers as well.
void UIShopEventItemListing::OnTradeButton() {
    if (!_canTrade || !_currentShopItem) return;
    shop_events::ShopEventTrade(_currentShopItem->EventID, _currentShopItem->ID, 1, [] {
        if (UIWindowShopEvent* window = LoadedShopWindow()) window->SetData();
    });
}

void UIShopEventItemListing::OnUseMultiple() {
    if (!_canTrade || !_currentShopItem) return;
    // The callback holds the offer itself rather than the row, which may have been given another
    // offer before the reply arrives.
    std::shared_ptr<ShopItemDetails> offer = _currentShopItem;
    shop_events::ShopEventTrade(offer->EventID, offer->ID, offer->TradeMultipleValue, [offer] {
        // Cleared before SetData, which reads the flag while it redraws the rows. As the callback
        // follows a failed trade too, the flag is cleared in that case as well.
        offer->TradeMultipleUnlocked = false;
        if (UIWindowShopEvent* window = LoadedShopWindow()) window->SetData();
    });
}

// Needs no row, so the button's action can call it without a weak reference. Without a
// notification instance the press has no visible effect.
void UIShopEventItemListing::ShowErrorOnTradeButton() {
    if (UINotification* toasts = UINotification::Instance())
        toasts->Show(texts::Term("Notice"), texts::Term("EventShopExchangeErrorText"), "");
}

// Creates the row's widgets and connects their handlers, but fills in no offer; SetData does that
// each time the list hands the row out.
UIShopEventItemListing* UIShopEventItemListing::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* object = MakeRect("Shop Item", &parent, {1000, shop_window::kRowHeight - 10});
    object->AddComponent<Image>()->color = Utils::HexToColor("141210");
    auto* row = object->AddComponent<UIShopEventItemListing>();
    SceneObject* separator = MakeRect("Separator", object, {1000, 4}, {0, 63});
    separator->AddComponent<Image>()->color = Utils::HexToColor("8A7A5A");
    row->_separator = Weak<SceneObject>(separator);
    // The dimmed part of a row that cannot trade: the item and the token pictures. The texts stay
    // opaque so that the red of a used-up offer and of a missing balance reads on the dark row.
    SceneObject* dimmed = Stretched("Dimmed", object);
    row->_group = Weak<CanvasGroup>(dimmed->AddComponent<CanvasGroup>());
    row->_itemIcon = Weak<Image>(Picture("Item Icon", dimmed, {100, 100}, {-430, 0}));
    Text* name = Label("Item Name", dimmed, {300, 50}, {-210, 25}, 26, Utils::HexToColor("FFCE54"));
    // A long title shrinks from size 26 down to 14 to fit its 300 wide box.
    name->enableAutoSizing = true;
    name->fontSizeMin = 14;
    name->fontSizeMax = 26;
    row->_itemName = Weak<Text>(name);
    row->_firstTokenIcon = Weak<Image>(Picture("Token Icon", dimmed, {50, 50}, {20, 25}));
    row->_remainingText = Weak<Text>(Label("Remaining", object, {300, 44}, {-210, -30}, 24));
    row->_firstTokenAmount = Weak<Text>(Label("Token Amount", object, {170, 44}, {130, 25}, 24));
    SceneObject* second = MakeRect("Second Token", object, {230, 50}, {80, -30});
    row->_secondToken = Weak<SceneObject>(second);
    row->_secondTokenIcon = Weak<Image>(Picture("Token Icon", second, {50, 50}, {-60, 0}));
    row->_secondTokenAmount = Weak<Text>(Label("Token Amount", second, {170, 44}, {50, 0}, 24));
    auto* trade = MakeButton<ScaleButton>("Trade Button", object, {200, 90}, {390, 0}, TermKey{"Trade"}, 28);
    row->_tradeButton = Weak<ScaleButton>(trade);
    // The handlers hold the row weakly and test it on each press, so none of them keeps the row
    // alive or reaches it after it is destroyed.
    Weak<UIShopEventItemListing> self(row);
    // The item's and the tokens' pictures open the tooltip of what they show.
    for (const Weak<Image>* picture : {&row->_itemIcon, &row->_firstTokenIcon, &row->_secondTokenIcon}) {
        Image* image = picture->Get();
        // The picture must take part in raycasts, or the Button added below would get no presses.
        image->raycastTarget = true;
        auto* trigger = image->Object().AddComponent<TooltipTrigger>();
        // The trigger only opens through ShowTooltip, which the press handler calls after it has
        // set the texts for the item now shown.
        trigger->options.openedByCode = true;
        trigger->options.position = TooltipPosition::Above;
        // The weak image is copied into the handler; `picture` itself is a loop variable and ends
        // with the loop.
        image->Object().AddComponent<Button>()->onClick.AddPersistentListener([self, picture = *picture] {
            if (UIShopEventItemListing* r = self.Get()) r->ShowItemTooltip(picture);
        });
    }
    // The first action trades, the second shows the notice for an offer that cannot be traded.
    trade->SetButtonActions(
        [self] {
            if (UIShopEventItemListing* r = self.Get()) r->OnTradeButton();
        },
        [] { ShowErrorOnTradeButton(); });
    Button* multiple = MakeButton("Multiple Button", object, {100, 90}, {235, 0}, std::string(), 26);
    row->_multipleButton = Weak<Button>(multiple);
    row->_multipleText = Weak<Text>(Caption(multiple));
    multiple->onClick.AddPersistentListener([self] {
        if (UIShopEventItemListing* r = self.Get()) r->OnUseMultiple();
    });
    // Hidden until SetData finds that the offer can be traded in multiples and that this is
    // unlocked.
    multiple->Object().SetActive(false);
    return row;
}

// ---- the window

void UIWindowShopEvent::Awake() {
    BaseScreen::Awake();
    // The first window to wake stays the registered one; a second does not replace it.
    if (!ServiceLocator::Has<UIWindowShopEvent>()) ServiceLocator::Register<UIWindowShopEvent>(this);
    // The list asks for its rows from the first SetShopEvent on, which may come before Start.
    if (RecyclingList* list = _list.Get()) list->Delegate = this;
}

void UIWindowShopEvent::Start() {
    Weak<UIWindowShopEvent> self(this);
    if (Button* help = _howItWorksButton.Get())
        help->onClick.AddPersistentListener([self] {
            if (UIWindowShopEvent* window = self.Get()) window->OnHowItWorks();
        });
    if (Button* close = _closeButton.Get())
        close->onClick.AddPersistentListener([self] {
            UIWindowShopEvent* window = self.Get();
            if (ScreenManager* screens = window ? window->screenManager.Get() : nullptr) screens->Hide();
        });
}

void UIWindowShopEvent::OnEnable() {
    BaseScreen::OnEnable();
    Weak<UIWindowShopEvent> self(this);
    // The handle lives in _itemsRefresh and is dropped in OnDisable, so a hidden window does not
    // react to item pushes.
    _itemsRefresh = GameManagerEvents::OnRefreshPlayerItems.Subscribe([self] {
        UIWindowShopEvent* window = self.Get();
        if (window == nullptr || !window->Object().ActiveInHierarchy()) return;
        // The catalogue's player tokens are reset before SetData, so that the rows are not drawn
        // from tokens held since before the push.
        Ports::Get<ItemCataloguePort>().ResetPlayerTokens();
        window->SetData();
    });
}

// Releases the timer and the subscription first, so neither can refresh the window while it is
// closing. The multipliers are reset here because the offers belong to the event and outlive the
// window's display; an unlocked multiple trade would otherwise still be open next time.
void UIWindowShopEvent::OnDisable() {
    _timerObservable = {};
    _itemsRefresh = {};
    ResetMultipliers();
    BaseScreen::OnDisable();
}

void UIWindowShopEvent::OnDestroy() {
    // Unregisters only itself: destroying a second window leaves the registered one in place.
    if (ServiceLocator::Has<UIWindowShopEvent>() && ServiceLocator::Get<UIWindowShopEvent>() == this)
        ServiceLocator::Unregister<UIWindowShopEvent>();
}

// A null event leaves the window as it was. The token kinds must be worked out before SetData,
// which counts the balances from them.
void UIWindowShopEvent::SetShopEvent(std::shared_ptr<ShopEvent> shopEvent,
                                     const EventDisplayStyleDefinition& style) {
    if (!shopEvent) return;
    _currentShopEvent = std::move(shopEvent);
    views::Show(_themeBackground, false);
    views::Show(_themeEffects, false);
    const EventTheme theme = _currentShopEvent->EventTheme;
    views::SetText(_description, SpecialEventHandler::GetTermTranslation("ShopEventDescription", theme));
    views::SetText(_title, SpecialEventHandler::GetTermTranslation("ShopEventTitle", theme));
    if (Image* header = _headerBackground.Get()) header->spriteName = style.Background;
    // The number is padded to eight hex digits and the last two are dropped: 0x00FF8040 becomes
    // "00FF8040" and then "00FF80". Without the padding the leading zeros would be lost and the
    // wrong six digits taken.
    const Color light = Utils::HexToColor(fmt::format("{:08X}", style.Light).substr(0, 6));
    if (Image* picture = _headerLight.Get()) picture->color = light;
    if (Image* picture = _timerLight.Get()) picture->color = light;
    _tokens = TokenKinds(*_currentShopEvent);
    DisplayTimer();
    SetData();
}

// Keeps the order of the event's token ids, on which the choice of the first owned token of a
// rarity rests. The kinds are looked up once per event, while the amounts are read again on every
// SetData.
std::vector<UIWindowShopEvent::CachedToken> UIWindowShopEvent::TokenKinds(const ShopEvent& event) {
    std::vector<CachedToken> tokens;
    tokens.reserve(event.TokenIDs.size());
    for (const std::int32_t id : event.TokenIDs)
        tokens.push_back({id, ShopTokenKind(Ports::Get<ItemCataloguePort>().GetItemConfig(id))});
    return tokens;
}

std::vector<shop_window::OwnedToken> UIWindowShopEvent::OwnedTokens(const std::vector<CachedToken>& tokens) {
    std::vector<shop_window::OwnedToken> owned;
    for (const CachedToken& token : tokens) {
        const std::int32_t amount = Ports::Get<ItemCataloguePort>().GetItemsNoOwned(token.id);
        // Tokens the player does not own are left out, so they cannot take the first place of
        // their rarity. Two common tokens with amounts 0 and 7 give a common balance of 7, not 0.
        if (amount > 0) owned.push_back({token.kind, amount});
    }
    return owned;
}

// Rebuilds everything that depends on the balances. The two counts are stored before ReloadData,
// because the rows read them back from the window while they are filled.
void UIWindowShopEvent::SetData() {
    _data.clear();
    CommonTokensCount = RareTokensCount = 0;
    if (!_currentShopEvent) return;
    const shop_window::Balances balances = shop_window::CountBalances(OwnedTokens(_tokens));
    CommonTokensCount = balances.common;
    RareTokensCount = balances.rare;
    _data = shop_window::OrderOffers(*_currentShopEvent, balances);
    // Passing the present scroll position keeps the player's place in the list after a trade.
    if (RecyclingList* list = _list.Get()) list->ReloadData(list->ScrollPosition());
}

// Works on the offers that have a row, so it must run while _data still holds them. The offers are
// shared with the event, and the change reaches the event's own records.
void UIWindowShopEvent::ResetMultipliers() {
    for (const auto& offer : _data)
        if (offer) offer->TradeMultipleUnlocked = false;
}

// Drops the timer of an earlier event, then writes the date range. For a finished event that range
// stays; otherwise the first tick replaces it with the countdown.
void UIWindowShopEvent::DisplayTimer() {
    if (!_currentShopEvent) return;
    _timerObservable = {};
    views::SetText(_time,
                   Utils::FormatTimeDayMonthYearToLocalFromDateTime(_currentShopEvent->StartDate) + " - " +
                       Utils::FormatTimeDayMonthYearToLocalFromDateTime(_currentShopEvent->FinishDate));
    if (_currentShopEvent->FinishDate < Clock::ServerNow()) return;
    // The callback uses `this` directly, which relies on the interval being tied to the window's
    // object and stopping when it is disabled. OnEnable does not start it again; that takes
    // another SetShopEvent.
    _timerObservable = Interval(1.0, [this](std::int64_t) { CheckTimeLeft(); },
                                {.tickAtStart = true, .owner = &Object(), .stopOnDisable = true});
}

void UIWindowShopEvent::CheckTimeLeft() {
    if (!_currentShopEvent) return;
    const auto text = shop_window::TimeLeftText(_currentShopEvent->StartDate, _currentShopEvent->FinishDate,
                                                Clock::ServerNow());
    if (!text) {
        // Once the event has finished the timer is dropped and the line keeps the last text it was
        // given.
        _timerObservable = {};
        return;
    }
    views::SetText(_time, *text);
}

void UIWindowShopEvent::OnHowItWorks() {
    if (_currentShopEvent)
        events_screens::OpenEventModalHowItWorks(_currentShopEvent, _currentShopEvent->Type, {}, {});
}

// Gives only the rows the list has active now, not one for each offer. Offers scrolled out of view
// may have no row.
std::vector<UIShopEventItemListing*> UIWindowShopEvent::Rows() const {
    std::vector<UIShopEventItemListing*> rows;
    if (RecyclingList* list = _list.Get())
        for (RecyclingCellView* view : list->ActiveCellViews())
            if (auto* row = dynamic_cast<UIShopEventItemListing*>(view)) rows.push_back(row);
    return rows;
}

std::int32_t UIWindowShopEvent::GetNumberOfCells(RecyclingList&) {
    return static_cast<std::int32_t>(_data.size());
}

float UIWindowShopEvent::GetCellViewSize(RecyclingList&, std::int32_t) {
    return _rowHeight;
}

// The list calls the builder when it needs a new row and otherwise hands back a used one, so
// SetData has to set every part that differs between offers.
RecyclingCellView* UIWindowShopEvent::GetCellView(RecyclingList& list, std::int32_t dataIndex) {
    RecyclingCellView* view = list.GetCellView(
        [](SceneObject& parent) -> RecyclingCellView* { return UIShopEventItemListing::Build(parent); });
    auto* row = dynamic_cast<UIShopEventItemListing*>(view);
    // An index outside _data returns the cell unfilled; the check comes before the cast to an
    // unsigned index.
    if (row == nullptr || dataIndex < 0 || static_cast<std::size_t>(dataIndex) >= _data.size()) return view;
    row->Object().SetName(fmt::format("Cell {}", dataIndex));
    row->SetData(_data[static_cast<std::size_t>(dataIndex)], dataIndex);
    return row;
}

// Creates the screen and stores weak references to the widgets that the other methods fill. Title,
// texts and header picture stay without event data until SetShopEvent.
SceneObject* UIWindowShopEvent::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = SceneObject::Create(kScreenName, &parent);
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<CanvasGroup>();
    root->AddComponent<Image>()->color = Utils::HexToColor("1E1A14");
    auto* window = root->AddComponent<UIWindowShopEvent>();
    SceneObject* theme = MakeRect("Theme Background", root, {1080, 1920});
    theme->SetActive(false);
    window->_themeBackground = Weak<SceneObject>(theme);
    SceneObject* effects = MakeRect("Theme Effects", root, {1080, 1920});
    effects->SetActive(false);
    window->_themeEffects = Weak<SceneObject>(effects);

    Image* header = Picture("Header", root, {1080, 360}, {0, 760});
    header->color = Utils::HexToColor("3A2E1E");
    window->_headerBackground = Weak<Image>(header);
    window->_headerLight = Weak<Image>(Picture("Header Light", root, {1080, 8}, {0, 576}));
    window->_title = Weak<Text>(Label("Title", root, {760, 80}, {0, 880}, 44, Utils::HexToColor("FFCE54")));
    window->_closeButton = Weak<Button>(MakeButton("Close", root, {100, 100}, {470, 880}, "X"));
    window->_description = Weak<Text>(Label("Description", root, {900, 140}, {0, 760}, 28));
    window->_howItWorksButton = Weak<Button>(MakeButton("How It Works", root, {100, 100}, {-470, 880}, "?"));
    Picture("Timer", root, {1080, 70}, {0, 630})->color = Utils::HexToColor("2A241B");
    window->_timerLight = Weak<Image>(Picture("Timer Light", root, {1080, 6}, {0, 592}));
    window->_time = Weak<Text>(Label("Time", root, {900, 60}, {0, 630}, 28));

    SceneObject* scroll = MakeRect("Scroll", root, {1020, 1400}, {0, -130});
    auto* scrollRect = scroll->AddComponent<ScrollRect>();
    scrollRect->horizontal = false;
    SceneObject* content = MakeRect("Content", scroll, {1020, 1400});
    // The scroll area and the recycling list must share this content object: one moves it, the
    // other places the rows in it.
    scrollRect->content = Weak<RectTransform>(content->GetComponent<RectTransform>());
    auto* list = scroll->AddComponent<RecyclingList>();
    list->content = Weak<RectTransform>(content->GetComponent<RectTransform>());
    // Equals the height of the Scroll object above; change both together, or the list would work
    // out the visible rows for another height.
    list->viewportHeight = 1400;
    window->_list = Weak<RecyclingList>(list);
    return root;
}

namespace shop_window {

// Shows the screen first and fills it afterwards, since the window to fill is what ShowScreen
// returns. If there is no manager, or it does not know the screen, the call only logs an error. A
// null event still opens the window, but SetShopEvent then changes nothing in it.
void OpenShopEvent(std::shared_ptr<ShopEvent> shopEvent, const EventDisplayStyleDefinition& style) {
    ScreenManager* screens = ScreenManager::Find();
    if (screens == nullptr || !screens->HasScreen(kScreenName)) {
        log::Error("[events] \"{}\" cannot show here", kScreenName);
        return;
    }
    auto* window = dynamic_cast<UIWindowShopEvent*>(screens->ShowScreen(kScreenName, false));
    if (window != nullptr) window->SetShopEvent(std::move(shopEvent), style);
}

}  // namespace shop_window
}  // namespace bluegray

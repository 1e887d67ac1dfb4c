/*
 * Shows one event of the calendar in a popup: title, period, description, possible rewards and a
 * button that leads to the event. Set fills the texts, then picks one reward source by the event's
 * type or scope; that source collects item ids and amounts in a stack, and ShowRewardList turns
 * the stack into cells. A press on the button goes through the handler added in Awake, which opens
 * the event or shows a notice, depending on the flag SetGoTo left behind. OpenEvent then chooses
 * between the store, the web shop and the events window. Build creates the widgets and links them
 * to the popup, and has to come before Set for the texts to have a place to go.
 */
#include "events/ui/ui_event_calendar_popup.hpp"

#include <algorithm>
#include <utility>

#include "core/game/game_manager.hpp"
#include "events/model/event_variant_records.hpp"
#include "events/model/game_event_kinds.hpp"
#include "events/ports/events_windows.hpp"
#include "events/ui/ui_event_details.hpp"
#include "events/ui/ui_event_listing.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/text/client_context.hpp"
#include "foundation/text/interface_utils.hpp"
#include "foundation/text/links.hpp"
#include "foundation/text/rich_text.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/log/log.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/store/settings.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/ports/reward_cells_port.hpp"
#include "ui/ports/store_port.hpp"
#include "ui/ports/store_screens.hpp"
#include "ui/ports/web_shop_port.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/screens/screen_opener.hpp"
#include "ui/widget_layer/ui_window.hpp"
#include "ui/widgets/item_cell.hpp"
#include "ui/widgets/reward_cells.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

namespace tj = tolerant_json;
using State = BasicEvent::EventState;
using ServerType = BasicEvent::EventServerType;

// Picks the part of a sub-event whose rewards are shown. Kingdom events prefer the kingdom part,
// then the alliance part, then the solo one, so an event with just alliance and solo parts gives
// the alliance part. The result is null when the wanted part is absent or the scope has no case
// here.
const GameEventComponent* PopupSubEventPart(const GameEvent& event) {
    const UIEventListing::Parts parts = UIEventListing::PartsOf(event);
    using Scope = GameEvent::EventScope;
    switch (event.GameEventScope) {
        case Scope::UserEvent:
        case Scope::AllianceEvent:
            return parts.solo;
        case Scope::KVKEvent:
            return parts.kingdom != nullptr    ? parts.kingdom
                   : parts.alliance != nullptr ? parts.alliance
                                               : parts.solo;
        case Scope::SuperWonder:
            return parts.alliance != nullptr ? parts.alliance : parts.solo;
        default:
            return nullptr;
    }
}

// Adds the items of one JSON reward list to the stack. The id is read as text first; if that is
// empty it is read as a number and written out in digits, so a numeric 42 is stacked under "42".
void PopupAddItems(event_calendar::StackedItems& stack, const JsonArray& items) {
    for (const JsonNode& item : items) {
        std::string id = tj::Text(tj::Member(item, "id"));
        if (id.empty()) id = std::to_string(tj::Int(tj::Member(item, "id"), "reward id"));
        stack.Add(id, tj::Int(tj::Member(item, "amount"), "reward amount"));
    }
}

// Without a GameManager the metric is dropped and the caller carries on. The status goes in just
// on request, and it is the calendar's state of the event.
void PopupMetric(const std::string& name, const GameEvent& event, bool withStatus) {
    GameManager* manager = GameManager::Instance();
    if (manager == nullptr) return;
    JsonObject parameters{{"eventType", event.Type},
                          {"eventTheme", event_listing::ThemeName(event.EventTheme)}};
    if (withStatus)
        parameters["status"] = std::string(event_listing::StateName(event.GetEventStateForCalendar()));
    manager->LogMetric(name, parameters);
}

}  // namespace

// An empty website gives an empty default, not a path without a host.
std::string UIEventCalendarPopup::WebShopAddress() {
    const std::string website = ClientContext::Product().Website;
    return Settings::Instance().GetString(kWebShopAddressKey,
                                          website.empty() ? "" : website + "/webshop/signin?redirect");
}

// The default host is cut from the product website. It is kept apart from the address because
// WebShopLink takes both, and the link is refused when the address is not on this host.
std::string UIEventCalendarPopup::WebShopHost() {
    return Settings::Instance().GetString(kWebShopHostKey,
                                          Utils::GetSchemeAndHost(ClientContext::Product().Website).host);
}

void UIEventCalendarPopup::Awake() {
    BaseScreen::Awake();
    // The handlers capture a weak handle instead of this, because a click can arrive after the
    // popup is gone; Get then returns null and the click does nothing.
    Weak<UIEventCalendarPopup> self(this);
    if (Button* goTo = _goToEventButton.Get())
        goTo->onClick.AddListener([self] {
            UIEventCalendarPopup* popup = self.Get();
            if (popup == nullptr || !popup->_gameEvent) return;
            // The greyed button still receives clicks, and this flag decides what a click does:
            // open the event, or tell the player why it cannot be opened.
            if (popup->_goToEnabled)
                popup->OpenEvent();
            else
                popup->ShowEventFinishedError(popup->_gameEvent->GetEventStateForCalendar());
        });
    if (Button* close = _closeButton.Get())
        close->onClick.AddListener([self] {
            UIEventCalendarPopup* popup = self.Get();
            if (popup != nullptr)
                if (ScreenManager* manager = popup->screenManager.Get()) manager->Hide();
        });
}

// Changes the flag and the tint but leaves the button interactable. Turning interaction off here
// would silence the notice that explains the grey button.
void UIEventCalendarPopup::SetGoTo(bool enabled) {
    _goToEnabled = enabled;
    if (Button* goTo = _goToEventButton.Get())
        if (auto* image = goTo->Object().GetComponent<Image>())
            image->color = enabled ? Color::White() : Utils::HexToColor("8A8A8A");
}

// Fills the popup for one event and can be called again for another. A null event returns before
// anything is touched, so the previous content stays.
void UIEventCalendarPopup::Set(std::shared_ptr<GameEvent> gameEvent,
                               const GameEventComponent* gameEventComponent, const std::string& eventIcon,
                               bool showRewards) {
    if (!gameEvent) return;
    _gameEvent = std::move(gameEvent);
    // A plain pointer that the popup does not own. The reward builders called further down read
    // it, so it has to stay valid at least until Set returns.
    _gameEventComponent = gameEventComponent;
    const GameEvent& event = *_gameEvent;
    views::SetText(_eventPossibleRewards, texts::Term("EventCalendarPossibleRewards"));
    views::SetText(_eventPossibleRewardsDisclaimer, texts::Term("EventCalendarNoRewards"));
    views::SetText(_goToEventText, texts::Term(event_calendar::GoToTerm(event)));
    // The event's own description is plain text and is escaped. Where the calendar replaces it
    // below, the new text is used as PopupDescription returns it, so markup in it is kept.
    std::string description = Utils::EscapeRichText(event.Description);
    if (Image* icon = _eventIcon.Get()) icon->spriteName = eventIcon;
    views::SetText(_eventDurationText, event_calendar::PeriodLine(event));
    views::SetText(_eventTitle, Utils::EscapeRichText(event_calendar::CalendarTitle(event)));
    if (event_calendar::ReplacesDescription(event)) {
        // The shop's rules function may be unset; the replacement is then built with empty rules.
        const std::string rules = Shop.Get().rules ? Shop.Get().rules(event) : std::string();
        description = event_calendar::PopupDescription(event, rules);
    }
    views::SetText(_eventDescription, description);
    views::Show(_bottomDescriptionHolder, !description.empty());
    // Comes before the reward builders because they add to the stack, and because the position of
    // a cell follows from the number of cells already held. Without it a second Set would mix in
    // the rewards of the event before.
    ClearCells();
    // The order of the tests matters: the event types come first, then the shop scope, and what is
    // left counts as a regular event with its rewards in the component. Without showRewards the
    // rewards area stays visible, since the disclaimer lies inside it.
    if (showRewards) {
        SetGoTo(true);
        views::Show(_eventPossibleRewardsDisclaimerHolder, false);
        views::Show(_rewardsSceneObject, true);
        if (event.Type == ServerType::Tasks || event.Type == ServerType::CrossPromo)
            AddRewardsForTasksEvent();
        else if (event.Type == ServerType::WheelOfFortune)
            AddRewardsForWofEvent();
        else if (event.Type == ServerType::MightyGeneral) {
            // A finished event has no stage worth listing, so the area is hidden without a search
            // for one.
            if (event.GetEventStateForCalendar() == State::Finished)
                views::Show(_rewardsSceneObject, false);
            else
                AddRewardsForMightyGeneral();
        } else if (event.Type == ServerType::DefeatSpecialForts)
            AddRewardsForSpecialFort();
        else if (event.GameEventScope == GameEvent::EventScope::ShopEvent)
            AddRewardsForShopEvents();
        else
            AddRewardsForRegularEvents();
    } else {
        views::Show(_rewardsSceneObject, true);
        views::Show(_eventPossibleRewardsDisclaimerHolder, true);
        SetGoTo(false);
    }
    // Has to follow the branches above, which turn the button on whenever rewards are shown. A
    // calendar event thus ends with the grey button in both cases.
    if (event.IsCalendarEvent) SetGoTo(false);
    // Also has to come last: these three types hide the rewards area whatever the branches above
    // made visible, the disclaimer included.
    if (event.Type == ServerType::PiggyBank || event.Type == ServerType::VipShop ||
        event.Type == ServerType::BlackMarket)
        views::Show(_rewardsSceneObject, false);
}

// The vector holds plain pointers, so it is emptied right after the cells are destroyed and no
// dead pointer is left in it.
void UIEventCalendarPopup::ClearCells() {
    for (SceneObject* cell : _cells) DestroyImmediate(cell);
    _cells.clear();
    _stackedItemsDict = {};
}

// sourceFound separates two cases that both end without cells. No source, such as a missing
// component, hides the whole area; a source that lists no items leaves the area and its caption in
// place.
void UIEventCalendarPopup::ShowRewardList(bool sourceFound) {
    if (!sourceFound) {
        views::Show(_rewardsSceneObject, false);
        return;
    }
    SceneObject* holder = _itemsHolderTransform.Get();
    if (holder == nullptr) return;
    // Cells stand 240 units apart from -840 on: the first at -840, the second at -600, the eighth
    // at 840, in a holder 1800 wide. The index is the number of cells made so far, so an item
    // whose cell could not be built leaves no gap, and a cell must be placed before it joins
    // _cells.
    for (const auto& [id, amount] : _stackedItemsDict.Entries()) {
        SceneObject* cell = Ports::Get<RewardCellsPort>().BuildItemCell(*holder, "Reward " + id);
        if (cell == nullptr) continue;
        // In the holder's own units: the holder draws the cells at half their size.
        if (auto* rect = cell->GetComponent<RectTransform>())
            rect->anchoredPosition = {-840.0f + 240.0f * static_cast<float>(_cells.size()), 0};
        cell->SetActive(true);
        _cells.push_back(cell);
        if (IItemCell* itemCell = cell->GetComponent<IItemCell>()) {
            // The amount is clamped at 0 before the cast, because a negative int would turn into a
            // huge number as an unsigned 64-bit value.
            ItemModel line{id, static_cast<std::uint64_t>(std::max(amount, 0)), 0};
            ShowRewardLine(*itemCell, line, GoldQuantity::FromCatalogue, false, true);
        }
    }
}

void UIEventCalendarPopup::AddRewardsForTasksEvent() {
    for (const auto& task : _gameEvent->TasksEventTasks)
        if (task) PopupAddItems(_stackedItemsDict, task->Items);
    // The list of tasks is the source, not the items in it: tasks without items keep the area
    // visible, while an empty list hides it.
    ShowRewardList(!_gameEvent->TasksEventTasks.empty());
}

void UIEventCalendarPopup::AddRewardsForWofEvent() {
    const auto& wheel = _gameEvent->WheelOfFortuneData;
    if (wheel)
        for (const WheelOfFortuneItem& item : wheel->WheelOfFortuneItems)
            _stackedItemsDict.Add(std::to_string(item.Id), item.Amount);
    ShowRewardList(wheel != nullptr);
}

// Shows the prizes of the stage that is running now. The loop does not stop at a match, so with
// several active sub-events the last one is shown. With no active stage, or a stage without a
// fitting part, the rewards area is hidden.
void UIEventCalendarPopup::AddRewardsForMightyGeneral() {
    std::shared_ptr<GameEvent> stage;
    for (const auto& sub : UIEventDetails::GetSubEventsList(*_gameEvent))
        if (sub->GetEventStateForCalendar() == State::Active) stage = sub;
    const GameEventComponent* part = stage ? PopupSubEventPart(*stage) : nullptr;
    if (part != nullptr)
        for (const GameEventPrize& prize : part->Rewards) PopupAddItems(_stackedItemsDict, prize.Items);
    ShowRewardList(part != nullptr);
}

// The loot lists items with chances and not amounts, so just the id goes into the stack, through
// AddOnce. A null component and a component without loot are treated alike: no source.
void UIEventCalendarPopup::AddRewardsForSpecialFort() {
    const auto* loot = _gameEventComponent != nullptr ? _gameEventComponent->MonsterPossibleLoot() : nullptr;
    if (loot != nullptr)
        for (const ItemWithChance& item : *loot) _stackedItemsDict.AddOnce(std::to_string(item.Id));
    ShowRewardList(loot != nullptr);
}

// The ids come from a shop function that may be unset and may itself return nothing; both hide the
// area. A list that is present but empty keeps it visible.
void UIEventCalendarPopup::AddRewardsForShopEvents() {
    const auto ids = Shop.Get().firstItems ? Shop.Get().firstItems(*_gameEvent) : std::nullopt;
    if (ids)
        for (const std::string& id : *ids) _stackedItemsDict.AddOnce(id);
    ShowRewardList(ids.has_value());
}

void UIEventCalendarPopup::AddRewardsForRegularEvents() {
    if (_gameEventComponent != nullptr)
        for (const GameEventPrize& prize : _gameEventComponent->Rewards)
            PopupAddItems(_stackedItemsDict, prize.Items);
    ShowRewardList(_gameEventComponent != nullptr);
}

// Finished has its own message; any other state gets the one for upcoming events.
void UIEventCalendarPopup::ShowEventFinishedError(BasicEvent::EventState state) {
    if (UINotification* toasts = UINotification::Instance())
        toasts->Show(texts::Term("Error"),
                     texts::Term(state == State::Finished ? "EventCalendarGoToFinishedButton"
                                                          : "EventCalendarGoToUpcomingButton"),
                     "error_icon");
}

// Relies on the click handler, which has already checked that _gameEvent is set. Store events and
// web-shop events return early, so the rest handles what the events window shows.
void UIEventCalendarPopup::OpenEvent() {
    const GameEvent& event = *_gameEvent;
    if (event.Type == ServerType::RechargeRewards || event.Type == ServerType::ChainPromo) {
        // Store events report their status along with the tap; the general path below leaves it
        // out.
        PopupMetric("tapOnEventCalendarGoToEventButton", event, true);
        Ports::Get<StorePort>().OpenCanvasStore(event.Type == ServerType::ChainPromo ? StoreTab::ChainPromo
                                                                                     : StoreTab::Event);
        return;
    }
    if (event.Type == ServerType::RechargeRewardsWebshop) return OpenWebshop();
    PopupMetric("tapOnEventCalendarGoToEventButton", event, false);
    // Windows and screens are cleared before the events window opens, so that HideAll cannot take
    // the new window down with the old ones.
    UIWindow::ShowClean(nullptr, false, false);
    if (ScreenManager* screens = ScreenManager::Find()) screens->HideAll();
    events_windows::OpenEventsWindow(event.Id);
}

// Starts the token request as a routine, so the click returns at once and the popup stays
// responsive while the answer is on its way.
void UIEventCalendarPopup::OpenWebshop() {
    StartRoutine(IOpenWebshop());
}

Routine UIEventCalendarPopup::IOpenWebshop() {
    // The button is off while the request runs, so a second tap cannot start another one. It is
    // turned on again straight after the wait and before the result is tested, so both failure
    // exits leave it usable.
    views::SetInteractable(_goToEventButton, false);
    const std::optional<WebShopToken> token = co_await Ports::Get<WebShopPort>().GetWebShopToken();
    views::SetInteractable(_goToEventButton, true);
    if (!token) {
        log::Warn("[events] no web-shop token: the web shop does not open");
        co_return;
    }
    const auto& user = Game::Instance().m_User;
    // A missing user counts as an empty name. The expiry travels with the token and is judged
    // against server time, so the device clock has no say in it.
    const std::optional<std::string> link =
        event_calendar::WebShopLink(WebShopAddress(), WebShopHost(), user ? user->Name : std::string(),
                                    {token->Token, token->ExpireAt}, Clock::ServerNow());
    if (!link) {
        log::Warn("[events] the web shop does not open: no https address on its host, or an expired token");
        co_return;
    }
    Utils::OpenURL(*link);
}

SceneObject* UIEventCalendarPopup::Build(SceneObject& parent) {
    using namespace views;
    // Created under the parent and stretched over it, so the dark shade on the root covers what
    // lies behind the frame.
    SceneObject* root = SceneObject::Create(kScreenName, &parent);
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<CanvasGroup>();
    Image* shade = root->AddComponent<Image>();
    shade->color = {0, 0, 0, 0.6f};
    auto* popup = root->AddComponent<UIEventCalendarPopup>();
    SceneObject* frame = MakeRect("Frame", root, {980, 1300}, {0, 0});
    frame->AddComponent<Image>()->color = Utils::HexToColor("2A241B");
    // The popup keeps weak handles to its widgets, which is why the methods above test Get()
    // before they use one.
    popup->_closeButton = Weak<Button>(MakeButton("Close", frame, {90, 90}, {425, 590}, "X"));
    popup->_eventIcon = Weak<Image>(Picture("Icon", frame, {140, 140}, {-380, 520}));
    popup->_eventTitle =
        Weak<Text>(Label("Title", frame, {560, 60}, {20, 560}, 34, Utils::HexToColor("FFCE54")));
    popup->_eventDurationText = Weak<Text>(Label("Period", frame, {560, 40}, {20, 500}, 24));
    SceneObject* description = MakeRect("Description Holder", frame, {900, 420}, {0, 200});
    popup->_bottomDescriptionHolder = Weak<SceneObject>(description);
    popup->_eventDescription = Weak<Text>(Label("Description", description, {900, 420}, {}, 24));
    SceneObject* rewards = MakeRect("Rewards", frame, {900, 300}, {-0, -200});
    popup->_rewardsSceneObject = Weak<SceneObject>(rewards);
    popup->_eventPossibleRewards = Weak<Text>(Label("Possible Rewards", rewards, {900, 40}, {0, 120}, 26));
    // The reward cells keep their own layout (their names and amounts under their pictures): the
    // holder draws them at half their size, between the caption and the disclaimer.
    SceneObject* items = MakeRect("Items", rewards, {1800, 260}, {0, 20});
    // At half scale the 1800 by 260 holder takes up 900 by 130, the width of the rewards area. The
    // cell positions in ShowRewardList are in the unscaled units, so a change of this scale or of
    // the holder's width has to be matched there.
    items->GetComponent<RectTransform>()->localScale = {0.5f, 0.5f, 1};
    popup->_itemsHolderTransform = Weak<SceneObject>(items);
    SceneObject* disclaimer = MakeRect("Disclaimer Holder", rewards, {900, 80}, {0, -100});
    popup->_eventPossibleRewardsDisclaimerHolder = Weak<SceneObject>(disclaimer);
    popup->_eventPossibleRewardsDisclaimer = Weak<Text>(Label("Disclaimer", disclaimer, {900, 80}, {}, 22));
    // Starts hidden; Set turns it on when the rewards are not to be shown, and off again when they
    // are.
    disclaimer->SetActive(false);
    // The caption is left empty because Set writes it for each event, through the text handle
    // taken from the button below.
    Button* goTo = MakeButton("Go To Event", frame, {360, 100}, {0, -540}, std::string(), 30);
    popup->_goToEventButton = Weak<Button>(goTo);
    popup->_goToEventText = Weak<Text>(Caption(goTo));
    return root;
}

}  // namespace bluegray

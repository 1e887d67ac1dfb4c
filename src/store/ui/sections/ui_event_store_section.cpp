/*
 * Builds the recharge event tab and redraws it from the event's data. RefreshEvent is the hub: it
 * finds the event, copies its rewards into plain facts, lets the rules' LookOf decide how
 * everything looks, and then builds new rows from that look. A row's claim runs as a routine on
 * the section; when it succeeds, the day goes into claimed_ and RefreshEvent runs again, so the
 * row that started the claim is replaced by one showing the new state. Rows and buttons are
 * reached through weak handles because they can be gone by the time a tap or a reply arrives.
 */
#include "store/ui/sections/ui_event_store_section.hpp"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <utility>

#include "events/ports/event_kinds_port.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/engine/service_locator.hpp"
#include "foundation/format/duration_format.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/string_helpers.hpp"
#include "model/items/item.hpp"
#include "model/ports/item_catalogue_port.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/clock/clock.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/routine.hpp"
#include "platform/reactive/interval.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/ease.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/widget_tweens.hpp"
#include "store/ui/cards/ui_component_store_product_listing.hpp"
#include "store/ui/sections/time_left_countdown.hpp"
#include "store/ui/window/store_offer_rules.hpp"
#include "store/ui/window/ui_window_store.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

namespace rules = store::recharge;
using Status = GameEventPrize::ClaimedStatus;

// The section that woke last, not owned. Awake sets it and OnDestroy clears it, so Find can return
// null and callers check for that.
UIEventStoreSection* g_eventSection = nullptr;

// The reward rows: two side by side in the day's row.
constexpr float kItemWidth = 370;
// Two items fill the 750 wide holder exactly: 2 * 370 plus the gap of 10.
constexpr float kItemHeight = 110;

// Replacements run one after the other on the same text, so a later one also sees what an earlier
// one put in. An empty term gives an empty text without a lookup.
std::string TextOf(const rules::TermText& text) {
    if (text.term.empty()) return {};
    std::string shown = texts::Term(text.term);
    for (const auto& [what, with] : text.replacements)
        shown = Utils::ReplaceAll(std::move(shown), what, with);
    return shown;
}

// For day 3 this joins the claim term, the day term and "3" with spaces, then passes the whole
// text through UppercaseFirst.
std::string ClaimLabel(std::int32_t day) {
    return Utils::UppercaseFirst(texts::Term("EventClaimButton") + " " + texts::Term("Day") + " " +
                                 std::to_string(day));
}

// Without a notification widget the message is dropped silently.
void EventToast(const std::string& title, const std::string& text, const std::string& icon) {
    if (UINotification* toasts = UINotification::Instance()) toasts->Show(title, text, icon);
}

// The first "recharge-rewards" event, when it is a player's own event.
std::shared_ptr<GameEvent> RechargeEvent() {
    for (const auto& event : Game::Instance().m_GameEvents) {
        // The first event of this type decides: if it has no user details the answer is null, and
        // later events are not tried.
        if (event && event->Type == GameEvent::EventServerType::RechargeRewards)
            return Ports::Get<EventKindsPort>().UserEventDetails(*event) != nullptr ? event : nullptr;
    }
    return nullptr;
}

// A reward entry's item and amount; no item for an unknown or unreadable id.
std::pair<std::shared_ptr<Item>, std::uint64_t> RewardOf(const JsonNode& entry) {
    std::shared_ptr<Item> item;
    std::uint64_t amount = 0;
    const JsonObject* object = entry.if_object();
    if (object == nullptr) return {item, amount};
    const ItemCataloguePort& catalogue = Ports::Get<ItemCataloguePort>();
    if (const JsonNode* id = object->if_contains("id")) {
        // The id may be text or a whole number, and each goes to its own lookup. An exception here
        // leaves the item null, so one bad entry is skipped by the callers instead of ending the
        // whole row.
        try {
            if (id->is_string() && !id->as_string().empty()) {
                item = catalogue.GetItem(std::string_view(id->as_string()));
            } else if (id->is_int64()) {
                item = catalogue.GetItem(static_cast<std::int32_t>(id->as_int64()));
            }
        } catch (const std::exception& error) {
            log::Warn("[store] recharge reward: item id unreadable: {}", error.what());
        }
    }
    if (const JsonNode* value = object->if_contains("amount"); value != nullptr && value->is_number()) {
        const double number = value->to_number<double>();
        // Reading the amount as a double accepts whole and fractional numbers alike. The fraction
        // is cut off (2.9 becomes 2), and zero or a negative number gives 0, which keeps the
        // unsigned cast away from negative values.
        amount = number > 0 ? static_cast<std::uint64_t>(number) : 0;
    }
    return {item, amount};
}

}  // namespace

// ---- one day

void UIComponentStoreEventRewardRow::Set(std::shared_ptr<GameEvent> event, const GameEventPrize& prize,
                                         const rules::RowLook& row, bool buyPacks) {
    _gameEvent = std::move(event);
    _gameEventPrize = prize;
    // The stored copy takes the status the rules chose, which can differ from the one in the
    // event's data, for example right after a claim.
    _gameEventPrize.Claimed = row.shown;
    look = row;
    _isBuyPacksEventType = buyPacks;
    views::SetText(_day, texts::Term("Day") + " " + std::to_string(row.day));
    // Only the current day gets a description; on the other rows the label stays as Build made it.
    if (row.current && !row.description.term.empty()) views::SetText(_description, TextOf(row.description));
    AddRewards();
    if (Image* chest = _chest.Get()) {
        chest->spriteName = row.chestSprite;
        RectTransform* rect = chest->Object().GetComponent<RectTransform>();
        // A chest that can be opened pulses: 0.7 seconds towards scale 1.1, then back, repeated
        // without end.
        if (row.canBeClaimed && rect != nullptr)
            Scale(*rect, 1.1f, 0.7f)->SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
    }
    views::Show(_glow, row.canBeClaimed);
    if (ScaleButton* button = _claimButton.Get()) {
        // Clearing first keeps a second Set on the same row from stacking listeners, which would
        // send one claim per listener on a single tap.
        button->onClick.RemoveAllListeners();
        const Weak<UIComponentStoreEventRewardRow> self(this);
        button->onClick.AddListener([self] {
            if (UIComponentStoreEventRewardRow* live = self.Get()) live->Claim();
        });
    }
}

void UIComponentStoreEventRewardRow::AddRewards() {
    RectTransform* items = _layoutGroup.Get();
    if (items == nullptr) return;
    // Whatever an earlier Set put here goes first, so the items are not shown twice.
    for (SceneObject* child : items->Object().Children()) Destroy(child);
    // A store product row per reward item, side by side.
    float x = kItemWidth * 0.5f;
    // Counts the items shown, not the entries read: with the second of three unknown, the names
    // are "Item 1" and "Item 2" and no gap is left between them.
    int index = 0;
    for (const JsonNode& entry : _gameEventPrize.Items) {
        const auto [item, amount] = RewardOf(entry);
        if (!item) {
            log::Warn("[store] recharge day {}: an item the catalogue does not know is left out", look.day);
            continue;
        }
        RecyclingCellView* view =
            UIComponentStoreProductListing::BuildOfSize(items->Object(), {kItemWidth, kItemHeight});
        // The cast relies on BuildOfSize making a UIComponentStoreProductListing, which it returns
        // as its base type.
        auto* cell = static_cast<UIComponentStoreProductListing*>(view);
        cell->Object().SetName("Item " + std::to_string(++index));
        RectTransform* rect = cell->Object().GetComponent<RectTransform>();
        // Anchored to the left edge at mid height, so x counts from the holder's left side: 185
        // for the first item, 565 for the second.
        rect->anchorMin = rect->anchorMax = {0, 0.5f};
        rect->anchoredPosition = {x, 0};
        // The cell takes a 32-bit amount. A larger one is held at 4294967295, as a plain cast
        // would wrap it round to a small number.
        cell->SetData(*item, static_cast<std::uint32_t>(
                                 std::min<std::uint64_t>(amount, std::numeric_limits<std::uint32_t>::max())));
        x += kItemWidth + 10;
    }
    // Takes back the starting half width and the last gap. Two items end with x at 945, so the
    // width is 945 - 185 - 10 = 750; with no items the sum is -10 and the width becomes 0.
    items->sizeDelta.x = std::max(x - kItemWidth * 0.5f - 10, 0.0f);
}

// Reached from the row's own chest and from the section's claim button, so the check for a
// claimable day sits here and covers both.
void UIComponentStoreEventRewardRow::Claim() {
    if (!look.canBeClaimed) {
        // A closed chest answers with a toast only and sends no request. The text stays empty when
        // the look carries no note.
        EventToast(TextOf(rules::ChestTooltipTitle(look.day, _isBuyPacksEventType)),
                   look.noteTerm.empty() ? std::string() : texts::Term(look.noteTerm), "_empty");
        return;
    }
    if (!_gameEvent) return;
    // The indicator goes on before the request and is taken off as soon as the reply is in,
    // whether the claim worked or not.
    if (ScaleButton* button = _claimButton.Get()) button->ToggleLoadingIndicator(true);
    // The claim runs on the section, which outlives the rows it rebuilds.
    UIEventStoreSection* section = UIEventStoreSection::Find();
    // With no section alive the row runs the routine itself.
    Component& runner = section != nullptr ? static_cast<Component&>(*section) : *this;
    // The lambda captures nothing and receives all it needs as parameters. A coroutine copies its
    // by-value parameters into its own frame, while captures would live in the temporary lambda
    // object and be gone after the first suspension. The row is passed weakly because a refresh
    // during the wait may destroy it; the prize is a copy, so it can still be shown afterwards.
    runner.StartRoutine([](Weak<UIComponentStoreEventRewardRow> row, std::int32_t eventId,
                           GameEventPrize prize) -> Routine {
        const bool claimed = co_await Ports::Get<EventKindsPort>().ClaimEventReward(eventId, prize.Id, "");
        if (UIComponentStoreEventRewardRow* live = row.Get()) {
            if (ScaleButton* button = live->_claimButton.Get()) button->ToggleLoadingIndicator(false);
        }
        // On failure nothing is marked, so the chest stays claimable and the player can tap again.
        if (!claimed) {
            EventToast(texts::Term("ActionNotCompleted"), texts::Term("PleaseTryAgainLater"), "error_icon");
            co_return;
        }
        UIComponentStoreEventRewardRow::ShowRewardNotification(prize);
        // The section is looked up again after the wait, since it may have been destroyed
        // meanwhile. The mark must come before the refresh: RefreshEvent reads claimed_ to draw
        // the day as claimed.
        if (UIEventStoreSection* live = UIEventStoreSection::Find()) {
            live->MarkClaimed(prize.Id);
            live->RefreshEvent();
        }
    }(Weak<UIComponentStoreEventRewardRow>(this), _gameEvent->Id, _gameEventPrize));
}

void UIComponentStoreEventRewardRow::ShowRewardNotification(const GameEventPrize& prize) {
    // Keyed by icon: of two items with one icon, the later one's amount is shown.
    std::map<std::string, std::string> rewards;
    for (const JsonNode& entry : prize.Items) {
        const auto [item, amount] = RewardOf(entry);
        if (item)
            rewards[item->GetIconSpriteName()] = Utils::FormatNumber(static_cast<std::uint64_t>(amount));
    }
    // The toast also appears when none of the items could be found, then with an empty reward
    // list.
    if (UINotification* toasts = UINotification::Instance())
        toasts->ShowWithRewards(texts::Term("DailyTasksRewards"), rewards, "_empty");
}

UIComponentStoreEventRewardRow* UIComponentStoreEventRewardRow::Build(SceneObject& parent,
                                                                      const std::string& name, float y,
                                                                      bool current) {
    using namespace views;
    SceneObject* root = MakeRect(name, &parent, {980, UIEventStoreSection::kRowStep - 20}, {0, y});
    RectTransform* rect = root->GetComponent<RectTransform>();
    // Anchored to the top centre of the parent, so y counts from the top edge and is negative for
    // rows further down. The row is 220 high in a step of 240, which leaves 20 between rows.
    rect->anchorMin = rect->anchorMax = {0.5f, 1};
    root->AddComponent<Image>()->color =
        current ? Color{0.98f, 0.86f, 0.55f, 1} : Color{0.86f, 0.8f, 0.68f, 1};
    auto* row = root->AddComponent<UIComponentStoreEventRewardRow>();
    const Color dark{0.12f, 0.1f, 0.08f, 1};
    row->_day = Weak<Text>(Label("Day", root, {200, 50}, {-370, 75}, 30, dark));
    row->_description = Weak<Text>(Label("Description", root, {560, 70}, {-20, 70}, 20, dark));
    // Left of the chest: two reward rows side by side.
    SceneObject* items = MakeRect("Rewards", root, {2 * kItemWidth + 10, kItemHeight}, {-95, -35});
    row->_layoutGroup = Weak<RectTransform>(items->GetComponent<RectTransform>());
    Image* glow = Picture("Glow", root, {190, 190}, {370, -5});
    glow->color = Color{1, 0.93f, 0.5f, 0.6f};
    // Hidden until Set finds that the chest can be claimed.
    glow->Object().SetActive(false);
    row->_glow = Weak<Image>(glow);
    // The chest is the row's button: a picture without a caption.
    SceneObject* chestObject = MakeRect("Chest", root, {150, 150}, {370, -5});
    Image* chestImage = chestObject->AddComponent<Image>();
    auto* chest = chestObject->AddComponent<ScaleButton>();
    chest->targetGraphic = Weak<Graphic>(chestImage);
    row->_claimButton = Weak<ScaleButton>(chest);
    row->_chest = Weak<Image>(chestImage);
    return row;
}

// ---- the section

UIEventStoreSection* UIEventStoreSection::Find() {
    return g_eventSection;
}

void UIEventStoreSection::Awake() {
    // Awake binds the buy button once for the section's life; the claim button gets its listener
    // in RefreshEvent, because its target row changes.
    g_eventSection = this;
    ServiceLocator::Register<UIEventStoreSection>(this);
    const Weak<UIEventStoreSection> self(this);
    if (ScaleButton* buy = _buyButton.Get()) {
        buy->onClick.AddPersistentListener([self] {
            if (UIEventStoreSection* section = self.Get()) section->OpenGoldPacks();
        });
    }
}

void UIEventStoreSection::OnDestroy() {
    // Clears the pointer only if it is still this one: a newer section may have woken before the
    // old one is destroyed, and it must stay findable.
    if (g_eventSection == this) g_eventSection = nullptr;
}

void UIEventStoreSection::OnDisable() {
    // The countdown stops while the tab is hidden. OnShown starts it again through RefreshEvent
    // and SetTimer.
    timer_.Dispose();
}

void UIEventStoreSection::OnShown() {
    RefreshEvent();
}

void UIEventStoreSection::MarkClaimed(std::int32_t prizeId) {
    // The key holds the event id too, so prize 3 of one event does not mark prize 3 of another.
    // Without an event there is nothing to mark.
    if (_gameEvent) claimed_.insert({_gameEvent->Id, prizeId});
}

void UIEventStoreSection::OpenGoldPacks() {
    UIWindowStore* window = ServiceLocator::Get<UIWindowStore>();
    if (window == nullptr) return;
    // The tab is chosen at the moment of the tap, so promotions that began or ended since the last
    // refresh are taken into account.
    window->ShowTab(store::offers::AreSmartPromosActive(store::LiveOfferFacts())
                        ? StoreTab::Promos
                        : StoreTab::ResourcesGoldPacks,
                    true);
}

void UIEventStoreSection::RefreshEvent() {
    // The old rows go before anything is checked, so an event that has ended leaves none behind
    // when the function returns early below.
    for (const auto& weak : _rewardRows) {
        if (UIComponentStoreEventRewardRow* row = weak.Get()) Destroy(&row->Object());
    }
    _rewardRows.clear();
    RectTransform* content = _scroller.Get();
    _gameEvent = RechargeEvent();
    // A borrowed pointer, used only within this call and not stored.
    const GameEventComponent* details =
        _gameEvent ? Ports::Get<EventKindsPort>().UserEventDetails(*_gameEvent) : nullptr;
    if (content == nullptr || details == nullptr) {
        timer_.Dispose();
        views::SetText(_timeLeft, std::string());
        if (content != nullptr) content->sizeDelta.y = 0;
        return;
    }
    _isBuyPacksEvent = _gameEvent->GoldRushBuyPacksEventType;
    rules::EventFacts facts;
    facts.currentDay = _gameEvent->CurrentPrizeId;
    facts.points = static_cast<std::int32_t>(details->Points());
    facts.buyPacks = _isBuyPacksEvent;
    facts.theme = _gameEvent->EventTheme;
    for (const GameEventPrize& prize : details->Rewards) {
        rules::Day day{prize.Id, prize.PointsNeeded, prize.GoldValue, prize.Claimed};
        // A day claimed here counts as claimed even while the event's data still gives the old
        // status. This happens before LookOf, so the buttons and the other rows follow from it as
        // well.
        if (claimed_.count({_gameEvent->Id, prize.Id}) != 0) day.claimed = Status::Claimed;
        facts.days.push_back(day);
    }
    const rules::SectionLook look = rules::LookOf(facts);
    views::Show(_buyButton, look.buyShown);
    if (ScaleButton* buy = _buyButton.Get()) buy->interactable = look.buyEnabled;
    views::Show(_claimButton, look.claimShown);
    // Rows sit at -120, -360, -600 and so on: half a step first, then a full step each.
    float y = -kRowStep * 0.5f;
    // Look and reward are paired by position, so LookOf has to keep the order of facts.days. The
    // second bound stops the loop if it returns more rows than there are rewards.
    for (std::size_t i = 0; i < look.rows.size() && i < details->Rewards.size(); ++i) {
        const rules::RowLook& rowLook = look.rows[i];
        UIComponentStoreEventRewardRow* row = UIComponentStoreEventRewardRow::Build(
            content->Object(), (rowLook.current ? "Current Day " : "Day ") + std::to_string(rowLook.day), y,
            rowLook.current);
        row->Set(_gameEvent, details->Rewards[i], rowLook, _isBuyPacksEvent);
        _rewardRows.emplace_back(row);
        y -= kRowStep;
        // The claim button opens the day it names.
        if (look.claimShown && rowLook.day == look.claimDay) {
            if (ScaleButton* claim = _claimButton.Get()) {
                if (Text* caption = views::Caption(claim)) caption->text = ClaimLabel(rowLook.day);
                // The button outlives the rows, so the listener of the previous refresh, which
                // points to a destroyed row, is replaced and not added to.
                claim->onClick.RemoveAllListeners();
                const Weak<UIComponentStoreEventRewardRow> target(row);
                claim->onClick.AddListener([target] {
                    if (UIComponentStoreEventRewardRow* day = target.Get()) day->Claim();
                });
            }
        }
    }
    // Tall enough for all rows to scroll: 7 days give 7 * 240 = 1680.
    content->sizeDelta.y = static_cast<float>(look.rows.size()) * kRowStep;
    if (Image* background = _background.Get()) background->spriteName = look.background;
    SetTimer();
    views::SetText(_title, texts::Term(look.titleTerm));
    views::SetText(_description, TextOf(look.description));
    if (ScaleButton* buy = _buyButton.Get())
        if (Text* caption = views::Caption(buy)) caption->text = texts::Term(look.buyLabelTerm);
}

void UIEventStoreSection::SetTimer() {
    const Weak<UIEventStoreSection> self(this);
    // The end is read through a callback from the section's present event and not copied here. It
    // answers with no date once the section or its event is gone.
    store::RestartTimeLeftCountdown(*this, timer_, _timeLeft, [self]() -> std::optional<Clock::TimePoint> {
        const UIEventStoreSection* section = self.Get();
        if (section == nullptr || !section->_gameEvent) return std::nullopt;
        return section->_gameEvent->FinishDate;
    });
}

UIEventStoreSection* UIEventStoreSection::Build(SceneObject& holder) {
    using namespace views;
    SceneObject* root = Stretched("Gold Rush", &holder);
    Image* background = root->AddComponent<Image>();
    background->color = Color{0.3f, 0.22f, 0.12f, 1};
    const Color light{0.96f, 0.93f, 0.86f, 1};
    Text* title = Label("Title", root, {940, 60}, {}, 36, light);
    AnchorToTop(title->Object(), -50);
    Text* description = Label("Description", root, {940, 70}, {}, 24, light);
    AnchorToTop(description->Object(), -120);
    Text* timeLeft = Label("Time Left", root, {600, 44}, {}, 26, light);
    AnchorToTop(timeLeft->Object(), -185);
    auto* buy = MakeButton<ScaleButton>("Buy Button", root, {420, 80}, {}, std::string(), 26);
    AnchorToTop(buy->Object(), -260);
    auto* claim = MakeButton<ScaleButton>("Claim Button", root, {420, 80}, {}, std::string(), 26);
    // Shares its place with the buy button; the look decides in RefreshEvent which of them is
    // shown.
    AnchorToTop(claim->Object(), -260);
    claim->Object().SetActive(false);
    ScrollRect* scroll = MakeVerticalScroll("Days", root, {1000, 1180}, {}, 1000);
    scroll->horizontal = false;
    RectTransform* frame = scroll->Object().GetComponent<RectTransform>();
    // Hung by its top edge 320 below the top of the tab, under the buttons; with a height of 1180
    // it reaches down to 1500.
    frame->anchorMin = frame->anchorMax = {0.5f, 1};
    frame->pivot = {0.5f, 1};
    frame->anchoredPosition = {0, -320};
    // The references are set before the component wakes, which binds the buy button.
    root->SetActive(false);
    auto* section = root->AddComponent<UIEventStoreSection>();
    section->_title = Weak<Text>(title);
    section->_description = Weak<Text>(description);
    section->_timeLeft = Weak<Text>(timeLeft);
    section->_background = Weak<Image>(background);
    section->_buyButton = Weak<ScaleButton>(buy);
    section->_claimButton = Weak<ScaleButton>(claim);
    // The scroll view's content, not the view itself, is the parent of the rows and the part whose
    // height RefreshEvent sets.
    section->_scroller = scroll->content;
    root->SetActive(true);
    return section;
}

}  // namespace bluegray

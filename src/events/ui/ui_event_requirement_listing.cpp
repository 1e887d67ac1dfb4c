/*
 * Shows one milestone row of an event, with its prize cells, progress and claim button, and sends
 * prize claims to the server one at a time for all rows together. Set stores the prize and event,
 * builds the cells, and lets ChangePrizeClaimedStatus pick the look from the prize's claim state.
 * A tap runs through ClaimReward to StartClaim, or into the queue while another claim is in
 * flight; IClaimReward then settles the outcome, and OnClaimedReward starts the next one. The gate
 * and the queue are static and shared by the rows, so a claim can outlast the row it was tapped
 * on. For that reason rows are held weakly and an outcome reaches a row only if it still shows the
 * same prize.
 */
#include "events/ui/ui_event_requirement_listing.hpp"

#include <algorithm>
#include <deque>
#include <utility>

#include "core/net/response.hpp"
#include "core/ports/services_port.hpp"
#include "events/loading/event_loading.hpp"
#include "events/loading/event_requests.hpp"
#include "events/ui/event_row_rules.hpp"
#include "events/ui/ui_event_details.hpp"
#include "events/ui/ui_window_events.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/engine/service_locator.hpp"
#include "foundation/format/duration_format.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/interface_context.hpp"
#include "foundation/text/interface_utils.hpp"
#include "foundation/text/rich_text.hpp"
#include "model/config/config_tables.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/items/item.hpp"
#include "model/state/building.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"
#include "platform/reactive/interval.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/widget_tweens.hpp"
#include "ui/ports/game_controller_port.hpp"
#include "ui/ports/reward_cells_port.hpp"
#include "ui/widgets/item_cell.hpp"
#include "ui/widgets/reward_cells.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {

namespace tj = tolerant_json;
using Claim = GameEventPrize::ClaimedStatus;
using Look = event_rows::MilestoneLook;

// One claim: what the request names, the prize it settles and the row that shows it.
struct UIEventRequirementListing::QueuedClaim {
    // ClaimReward fills this struct by position, so reordering the members means changing that
    // initializer too.
    ClaimRewardsArguments arguments;
    std::shared_ptr<GameEvent> event;  // keeps the prize's part alive
    // Points into the event held above. Its address is also the identity of the claim:
    // ClaimPending and IClaimReward compare it to find duplicates and to see whether a row still
    // shows this prize.
    GameEventPrize* prize = nullptr;
    // Weak, because the row can be destroyed while the claim waits or its request runs.
    Weak<UIEventRequirementListing> row;
};

namespace {

// The gate of all rows: the claim in flight and the claims waiting, in tap order.
struct RequirementClaimGate {
    // Set by StartClaim and cleared by OnClaimedReward; while it is true, new claims go to the
    // queue.
    bool inFlight = false;
    // Only compared by address in ClaimPending, never dereferenced.
    const GameEventPrize* claiming = nullptr;
};

// The prize cells: drawn at half their size, with room for their names between them.
constexpr float kPrizeCellScale = 0.5f;
// Both distances are in the holder's unscaled units, so at half scale 20 units take up 10 on the
// row.
constexpr float kPrizeCellMargin = 20;
constexpr float kPrizeCellGap = 20;

RequirementClaimGate& RequirementGate() {
    static RequirementClaimGate gate;
    return gate;
}

// Level of the first building of type 1, skipping null entries, or 0 when there is none.
// SetProgress passes it on to the milestone progress rule.
std::int32_t RequirementCastleLevel() {
    for (const auto& building : Game::Instance().m_Buildings)
        if (building && building->Type() == 1) return building->Level();
    return 0;
}

// Sets the button's single action. Old listeners are removed first, since a row filled twice would
// otherwise claim twice on one tap; an empty action just leaves the button without one.
void RequirementReplaceListener(const Weak<Button>& weak, std::function<void()> action) {
    Button* button = weak.Get();
    if (button == nullptr) return;
    button->onClick.RemoveAllListeners();
    if (action) button->onClick.AddListener(std::move(action));
}

bool HasPass(const GameEvent* event) {
    return event != nullptr && event->HasEventPass;
}

// A reward entry the toast can show: an item the catalogue knows and a whole amount.
bool ShowableReward(const JsonNode& entry) {
    // The id may arrive as text or as an integer, so both forms are brought to text before the
    // catalogue lookup. An id of another kind leaves the text empty and the entry is rejected.
    const JsonNode* id = tj::Member(entry, "id");
    const JsonNode* amount = tj::Member(entry, "amount");
    if (id == nullptr || amount == nullptr) return false;
    std::string text;
    if (id->is_string())
        text = std::string(id->get_string());
    else if (id->is_int64())
        text = std::to_string(id->get_int64());
    else if (id->is_uint64())
        text = std::to_string(id->get_uint64());
    if (text.empty() || !InterfaceContext::FindItem(text)) return false;
    if (amount->is_int64() || amount->is_uint64()) return true;
    if (!amount->is_string() || amount->get_string().empty()) return false;
    // A text amount must consist of digits alone: "250" passes, while "1.5" and "-5" do not.
    const auto digits = amount->get_string();
    return std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The toast of a claim the server accepted. One entry the catalogue does not know would end the
// whole rewards toast unshown, and the claim would look like nothing happened: the entries it knows
// are shown alone, and when it knows none the toast still says that the rewards were received.
void ShowClaimedRewards(const JsonArray& items) {
    // An empty claim shows nothing. Otherwise the full list is tried first, and the filtering
    // below runs only when that toast could not be shown.
    if (items.empty() || Utils::ShowRewardsInNotification(items)) return;
    JsonArray known;
    for (const JsonNode& entry : items)
        if (ShowableReward(entry)) known.push_back(entry);
    log::Warn("[events] {} of the claim's {} rewards are not in the item catalogue",
              items.size() - known.size(), items.size());
    if (!known.empty() && Utils::ShowRewardsInNotification(known)) return;
    if (UINotification* toasts = UINotification::Instance())
        toasts->Show(texts::Term("Rewards"), texts::Term("AdminMessageRewardsCollected"), "_empty");
}

}  // namespace

// ---- the claim gate

bool UIEventRequirementListing::ClaimInFlight() {
    return RequirementGate().inFlight;
}

// The claims waiting behind the one in flight, oldest first. The function-local static is built on
// first use and belongs to no row.
std::deque<UIEventRequirementListing::QueuedClaim>& UIEventRequirementListing::ClaimQueue() {
    static std::deque<QueuedClaim> queue;
    return queue;
}

// Counts only the waiting claims; the one in flight has already left the queue.
std::size_t UIEventRequirementListing::QueuedClaims() {
    return ClaimQueue().size();
}

// True while the prize's claim is in flight or queued. ClaimReward uses it to drop repeated taps,
// and ChangePrizeClaimedStatus to keep the button off when a row is redrawn meanwhile.
bool UIEventRequirementListing::ClaimPending(const GameEventPrize* prize) {
    if (prize == nullptr) return false;
    if (RequirementGate().inFlight && RequirementGate().claiming == prize) return true;
    const auto& queue = ClaimQueue();
    return std::any_of(queue.begin(), queue.end(),
                       [prize](const QueuedClaim& c) { return c.prize == prize; });
}

// Forgets both the claim in flight and the waiting ones. A routine that has already started is not
// stopped by this.
void UIEventRequirementListing::ResetClaimGate() {
    RequirementGate() = {};
    ClaimQueue().clear();
}

// Entry point of a tap. The claim is packed with shared ownership of the event and then either
// started at once or queued. It does nothing before Set has given the row a prize.
void UIEventRequirementListing::ClaimReward(std::int32_t id, std::int32_t eventId, std::string kvkType) {
    if (_prize == nullptr) return;
    QueuedClaim claim{
        {id, eventId, std::move(kvkType)}, _gameEvent, _prize, Weak<UIEventRequirementListing>(this)};
    // A second tap on the same prize ends here, so one prize never has two requests under way or
    // waiting.
    if (ClaimPending(_prize)) return;
    views::SetInteractable(_button, false);
    if (!RequirementGate().inFlight) return StartClaim(std::move(claim));
    ClaimQueue().push_back(std::move(claim));
}

// Closes the gate for this claim and runs its request. Callers must make sure that no other claim
// is in flight, as the gate remembers a single prize.
void UIEventRequirementListing::StartClaim(QueuedClaim claim) {
    RequirementGate().inFlight = true;
    RequirementGate().claiming = claim.prize;
    // The routine runs on the game controller's host where there is one, so that it is not tied to
    // a row that may go away; the row itself is only the fallback.
    Component* host = Ports::Get<GameControllerPort>().RoutineHost();
    if (host == nullptr) host = claim.row.Get();
    if (host == nullptr) {
        // With nothing to run the routine on, the gate is opened again. Left closed, it would send
        // every later claim to the queue with no request whose end could release them.
        RequirementGate() = {};
        return;
    }
    host->StartRoutine(IClaimReward(std::move(claim)));
}

// Takes the claim by value: the coroutine keeps its own copy across the wait, so the event and its
// prize stay alive even if the row and window are gone by the time the server answers.
Routine UIEventRequirementListing::IClaimReward(QueuedClaim claim) {
    if (UIEventRequirementListing* row = claim.row.Get()) views::SetInteractable(row->_button, false);
    Response response;
    co_await EventRequests::ClaimEventReward(response, claim.arguments.EventId, claim.arguments.Id,
                                             claim.arguments.KvkType);
    const bool accepted = response.Code() == static_cast<std::int32_t>(ResponseCode::Success);
    if (!accepted)
        log::Warn("[events] prize {} of event {} not claimed (code {})", claim.arguments.Id,
                  claim.arguments.EventId, response.Code());
    // The row is looked up afresh after the wait, since a pointer taken before it could dangle. A
    // living row may also have been filled with another prize, hence the comparison below.
    UIEventRequirementListing* row = claim.row.Get();
    if (row != nullptr && row->_prize == claim.prize) {
        row->ApplyClaimOutcome(accepted);
    } else if (claim.prize != nullptr) {
        // The row went (or shows another prize): the prize takes the outcome alone.
        if (!accepted) {
            // A refused claim goes back to available, so that the player can try again.
            claim.prize->Claimed = Claim::Available;
        } else {
            // True when the event has a pass that the player lacks. In that case the claim settles
            // only the free part, and the prize becomes partially claimed instead of claimed.
            const bool pass = event_rows::IsEventPass(*claim.event) && !HasPass(claim.event.get());
            // Read before the flag is overwritten two lines below, because the reward list depends
            // on whether the free part had been taken earlier.
            const bool wasPartiallyClaimed = claim.prize->IsPartiallyClaimed;
            claim.prize->Claimed = pass ? Claim::PartiallyClaimed : Claim::Claimed;
            claim.prize->IsPartiallyClaimed = claim.prize->Claimed == Claim::PartiallyClaimed;
            Ports::Get<ServicesPort>().TrackAttributionEvent("claimEventPrize");
            GameEventLoading::OnClaimedGameEventRewards();
            // The player tapped the claim: what it brought is told even with its row gone.
            ShowClaimedRewards(
                event_rows::RewardsOnClaim(*claim.prize, HasPass(claim.event.get()), wasPartiallyClaimed));
        }
    }
    // Reached after acceptance and refusal alike; without it the gate would stay closed and the
    // queue would stand still.
    OnClaimedReward();
}

// Opens the gate and hands it to the oldest waiting claim, if there is one. The gate is reset
// first because StartClaim marks it as taken again.
void UIEventRequirementListing::OnClaimedReward() {
    RequirementGate() = {};
    auto& queue = ClaimQueue();
    if (queue.empty()) return;
    // Moved out before the pop, which destroys the front element.
    QueuedClaim next = std::move(queue.front());
    queue.pop_front();
    StartClaim(std::move(next));
}

// Settles the outcome on a row that still shows the claimed prize. IClaimReward has checked that
// match, so _prize is not null here. The prize's state changes at once, while the new look follows
// when the animation ends.
void UIEventRequirementListing::ApplyClaimOutcome(bool accepted) {
    if (!accepted) {
        _prize->Claimed = Claim::Available;
        views::SetInteractable(_button, true);
        return;
    }
    Ports::Get<ServicesPort>().TrackAttributionEvent("claimEventPrize");
    if (isEventPass()) {
        if (HasPass(_gameEvent.get())) {
            // Saved before IsPartiallyClaimed is recomputed below; ShowRewardsOnClaim needs the
            // state from before this claim to tell which rewards it brought.
            _wasPartiallyClaimed = _prize->IsPartiallyClaimed;
            _prize->Claimed = Claim::Claimed;
            Animate(&UIEventRequirementListing::SetClaimed);
        } else {
            _prize->Claimed = Claim::PartiallyClaimed;
            Animate(&UIEventRequirementListing::SetPartiallyClaimed);
        }
        // Kept in step with Claimed: the flag decides whether DisplayReward puts the claimed mark
        // on the free items.
        _prize->IsPartiallyClaimed = _prize->Claimed == Claim::PartiallyClaimed;
    } else {
        _prize->Claimed = Claim::Claimed;
        Animate(&UIEventRequirementListing::SetClaimed);
    }
    GameEventLoading::OnClaimedGameEventRewards();
    // The events window may be closed when the answer arrives, so its presence is checked before
    // the effect is asked for.
    if (_gameEvent && _gameEvent->EventTheme == EventTheme::Anniversary &&
        ServiceLocator::Has<UIWindowEvents>())
        ServiceLocator::Get<UIWindowEvents>()->ActivateConfettiEffect();
    ShowRewardsOnClaim();
}

void UIEventRequirementListing::ShowRewardsOnClaim() {
    const JsonArray items =
        event_rows::RewardsOnClaim(*_prize, HasPass(_gameEvent.get()), _wasPartiallyClaimed);
    ShowClaimedRewards(items);
}

// ---- filling

bool UIEventRequirementListing::isEventPass() const {
    return _gameEvent && event_rows::IsEventPass(*_gameEvent);
}

void UIEventRequirementListing::SetHeaderText(const std::string& text) {
    views::SetText(_title, text);
}

// Fills the row, which may have shown another prize before. A missing prize or event hides the row
// and leaves its stored data alone; a missing main event is replaced by the event itself.
void UIEventRequirementListing::Set(GameEventPrize* prize, std::int32_t id,
                                    std::shared_ptr<GameEvent> gameEvent,
                                    std::shared_ptr<GameEvent> mainEvent) {
    if (prize == nullptr || !gameEvent) {
        Object().SetActive(false);
        return;
    }
    _prize = prize;
    _id = id;
    _gameEvent = std::move(gameEvent);
    // Reads _gameEvent, not the parameter, which was emptied by the move on the line before.
    _mainEvent = mainEvent ? std::move(mainEvent) : _gameEvent;
    if (Image* holder = _verticalProgressHolder.Get()) {
        const bool winter = _mainEvent->Type == BasicEvent::EventServerType::MightyGeneral &&
                            _mainEvent->EventTheme == EventTheme::Christmas;
        holder->color = winter ? Color{67 / 255.0f, 141 / 255.0f, 197 / 255.0f, 1}
                               : Color{211 / 255.0f, 201 / 255.0f, 165 / 255.0f, 1};
    }
    views::SetText(_title, event_rows::MilestoneTitle(*_gameEvent, _id, _prize->PointsNeeded));
    // An empty prize gets only the bar holder's colour and the title: no cells, claim state or
    // button action.
    if (_prize->IsEmpty) return;
    DisplayRewards();
    ChangePrizeClaimedStatus();
    Weak<UIEventRequirementListing> self(this);
    // The action holds the row weakly and reads the prize and event at tap time, so it neither
    // keeps the row alive nor carries stale ids.
    RequirementReplaceListener(_button, [self] {
        UIEventRequirementListing* row = self.Get();
        if (row == nullptr || row->_prize == nullptr || !row->_gameEvent) return;
        row->ClaimReward(row->_prize->Id, row->_gameEvent->Id,
                         event_rows::ClaimScope(*row->_gameEvent, *row->_prize));
    });
    if (isEventPass()) {
        RequirementReplaceListener(_unlockPassButton, [] {
            if (ServiceLocator::Has<UIEventDetails>())
                ServiceLocator::Get<UIEventDetails>()->AnimateUnlockButton();
        });
    }
}

// Rebuilds the cells from nothing: free items first, then, if the prize has pass items, a spacer
// and those items. They are then laid out by hand from left to right.
void UIEventRequirementListing::DisplayRewards() {
    SceneObject* holder = _prizeHolder.Get();
    if (holder == nullptr) return;
    // Destroyed immediately, so that the old cells are gone from the holder before the new ones
    // are added.
    for (SceneObject* cell : _instantiatedPrizes) DestroyImmediate(cell);
    _instantiatedPrizes.clear();
    if (_gameEvent->Type == BasicEvent::EventServerType::WelcomeBack)
        views::Show(_highlightObject, _prize->Items.size() > 2);
    const bool gift = _prize->PrizeType == GameEventPrize::EventPrizeType::Gift;
    for (const JsonNode& entry : _prize->Items) DisplayReward(entry, false, false, gift);
    if (!_prize->SeasonPassItems.empty()) {
        SceneObject* spacer = views::MakeRect("Spacer", holder, {40, 200});
        spacer->AddComponent<Image>()->spriteName = "event_pass_spacer";
        // The spacer joins the cell list so that it gets its place in the layout below and is
        // destroyed with the cells on the next fill.
        _instantiatedPrizes.push_back(spacer);
        for (const JsonNode& entry : _prize->SeasonPassItems)
            DisplayReward(entry, !_gameEvent->HasEventPass, true, gift);
    }
    // Side by side from the holder's left edge, in the holder's own (unscaled) units; a cell's name
    // reaches a little past its square on either side.
    const auto* holderRect = holder->GetComponent<RectTransform>();
    // Half the holder's width to the left of its centre: the holder made by Build is 1280 units
    // wide, so x starts at -640.
    float x = holderRect != nullptr ? -holderRect->sizeDelta.x / 2 : -600;
    for (SceneObject* cell : _instantiatedPrizes) {
        auto* rect = cell->GetComponent<RectTransform>();
        // For a cell 200 wide, width is 220, its centre lands at -640 + 110 = -530, and the next
        // cell starts at -640 + 220 + 20 = -400.
        const float width = (rect != nullptr ? rect->sizeDelta.x : 200) + kPrizeCellMargin;
        if (rect != nullptr) rect->anchoredPosition = {x + width / 2, 0};
        x += width + kPrizeCellGap;
    }
}

// Adds one prize cell. The cell enters the list before its content is read, so one left blank by
// an early return still takes its place in the layout and is cleaned up later.
void UIEventRequirementListing::DisplayReward(const JsonNode& entry, bool isLockedItem, bool isSeasonItem,
                                              bool gift) {
    SceneObject* holder = _prizeHolder.Get();
    SceneObject* cell = Ports::Get<RewardCellsPort>().BuildItemCell(
        *holder, "Prize " + std::to_string(_instantiatedPrizes.size()));
    if (cell == nullptr) return;
    cell->SetActive(true);
    _instantiatedPrizes.push_back(cell);
    IItemCell* itemCell = cell->GetComponent<IItemCell>();
    if (itemCell == nullptr) return;
    const std::int32_t amount = tj::Int(tj::Member(entry, "amount"), "prize amount");
    if (gift) {
        const AllianceGiftItem* found =
            Game::AllianceGifts.Find(tj::Int(tj::Member(entry, "type"), "prize gift type"));
        if (found == nullptr) return;  // an unknown gift: an empty cell
        const AllianceGiftItem& giftItem = *found;
        const std::string& icon = giftItem.Icon;
        const std::int32_t rarity = giftItem.Rarity;
        // For gift type 100 the formatted amount takes the place of the name and the count is 1;
        // other gifts show their escaped name with the amount as the count.
        if (giftItem.Type == 100)
            itemCell->SetDataForItemsWithNoId(Utils::FormatNumber(amount), 1, icon, rarity, false, {}, true);
        else
            itemCell->SetDataForItemsWithNoId(Utils::EscapeRichText(giftItem.Name), amount, icon, rarity,
                                              false, {}, true);
        // Gifts end here, so they get none of the pass, lock or claimed marks below.
        return;
    }
    ItemModel line;
    line.Id = tj::Text(tj::Member(entry, "id"));
    // An id that yields no text is read as a number and turned into text, as the item line needs a
    // string.
    if (line.Id.empty()) line.Id = std::to_string(tj::Int(tj::Member(entry, "id"), "prize item id"));
    // Clamped before the cast: an amount of -1 would otherwise become 18446744073709551615.
    line.Amount = static_cast<std::uint64_t>(std::max(amount, 0));
    ShowRewardLine(*itemCell, line, GoldQuantity::FromCatalogue, false, true);
    // The kind band over the picture goes: the cell's name below it names the item already, and its
    // light ground would lose the text's contrast once a claimed row is dimmed.
    if (SceneObject* details = cell->Find("Details")) details->SetActive(false);
    // The pass items wear a pass mark, and a lock while the pass is not bought.
    // The marks lie over the item's picture, clear of the details line above it and the amount below.
    if (isSeasonItem) views::Picture("Pass Mark", cell, {68, 68}, {-66, 0}, "event_pass_mark");
    if (isLockedItem && _prize->Claimed != Claim::Claimed)
        views::Picture("Lock", cell, {80, 80}, {0, 0}, "event_pass_lock");
    // After a partial claim only the free items count as taken, so the pass items go without this
    // mark.
    if (_prize->IsPartiallyClaimed && !isSeasonItem)
        views::Picture("Claimed Mark", cell, {80, 80}, {60, 0}, "event_item_claimed");
}

// ---- looks

void UIEventRequirementListing::OnPointsUpdated() {
    if (_prize != nullptr && !_prize->IsEmpty) ChangePrizeClaimedStatus();
}

// Maps the prize's claim state and the pass to a look and applies it. Set and OnPointsUpdated both
// come through here, so the two cannot disagree about a state.
void UIEventRequirementListing::ChangePrizeClaimedStatus() {
    const Look look = event_rows::LookOf(_prize->Claimed, HasPass(_gameEvent.get()));
    ClaimedStatus = event_rows::RowStatusOf(look);
    switch (look) {
        case Look::Unavailable:
            views::SetInteractable(_button, false);
            SetProgress();
            break;
        case Look::Available:
            // A prize whose claim is in flight or queued still counts as available; its button
            // must stay off when the row is redrawn.
            views::SetInteractable(_button, !ClaimPending(_prize));
            SetProgress();
            break;
        case Look::Claimed:
            SetClaimed();
            break;
        case Look::AvailableAgain:
            SetAvailable();
            break;
        case Look::PartiallyClaimed:
            SetPartiallyClaimed();
            break;
    }
}

// The look of a prize not yet claimed, reachable or not. The caller sets whether the button can be
// pressed; this method only shows it.
void UIEventRequirementListing::SetProgress() {
    if (CanvasGroup* group = _canvasGroup.Get()) group->alpha = 1;
    views::Show(_button, true);
    views::Show(_claimedStatus, false);
    if (isEventPass()) views::Show(_unlockPassButton, false);
    const std::int64_t points = _gameEventComponent != nullptr ? _gameEventComponent->Points() : 0;
    // Capped so that the line stops at the goal: 1500 points towards 1000 are shown as 1000. The
    // progress rule further down gets the uncapped points.
    const std::int64_t capped = std::min(points, _prize->PointsNeeded);
    const std::string& type = _gameEvent->Type;
    if (type == BasicEvent::EventServerType::Login || type == BasicEvent::EventServerType::WelcomeBack)
        SetLoginEventTimeLeftProgress();
    else
        views::SetText(_progress, event_rows::PercentLine(capped, _prize->PointsNeeded));
    views::Show(_progress, event_rows::ShowsProgressLine(*_gameEvent));
    // Only stored here; SetVerticalBarProgress is what turns it into the bar's fill.
    _progressValue = event_rows::MilestoneProgress(*_gameEvent, points, _prize->PointsNeeded,
                                                   _prize->Claimed == Claim::Available,
                                                   RequirementCastleLevel(), LastPrizeReq);
}

// Writes the waiting text of login milestones: nothing once the day has come, a running countdown
// during the last day, and a fixed line when a day or more is left.
void UIEventRequirementListing::SetLoginEventTimeLeftProgress() {
    const double daysLeft =
        event_rows::LoginDaysLeft(_prize->PointsNeeded, _gameEvent->StartDate, Clock::ServerNow());
    if (daysLeft <= 0) {
        views::SetText(_progress, "");
        return;
    }
    if (daysLeft < 1) {
        // The previous countdown is stopped first, otherwise two timers would write to the same
        // label after a refresh.
        _loginEventButtonTimer.Dispose();
        Weak<UIEventRequirementListing> self(this);
        // Ticks at once, so the label does not wait for the first interval, and ends with the
        // row's object or when that is disabled.
        _loginEventButtonTimer =
            Interval(1,
                     [self](std::int64_t) {
                         UIEventRequirementListing* row = self.Get();
                         if (row == nullptr || row->_prize == nullptr) return;
                         // Worked out anew from the server clock on each tick instead of counted
                         // down, so late or skipped ticks cause no drift.
                         const double left = event_rows::LoginDaysLeft(
                             row->_prize->PointsNeeded, row->_gameEvent->StartDate, Clock::ServerNow());
                         if (left <= 0) {
                             if (Button* button = row->_button.Get()) button->SetEnabled(true);
                             views::SetText(row->_progress, "");
                             row->_loginEventButtonTimer.Dispose();
                             return;
                         }
                         // Days to seconds: 0.5 days gives 43200 seconds, shown as twelve hours.
                         views::SetText(row->_progress, "<b>" + Utils::FormatTime(left * 86400.0) + "</b>");
                     },
                     {.tickAtStart = true, .owner = &Object(), .stopOnDisable = true});
        return;
    }
    const std::int64_t points = _gameEventComponent != nullptr ? _gameEventComponent->Points() : 0;
    views::SetText(_progress, event_rows::LoginWaitLine(_prize->PointsNeeded, points));
}

void UIEventRequirementListing::SetAvailable() {
    if (CanvasGroup* group = _canvasGroup.Get()) group->alpha = 1;
    views::Show(_button, true);
    views::SetInteractable(_button, true);
    views::Show(_claimedStatus, false);
    if (isEventPass()) views::Show(_unlockPassButton, false);
    views::SetText(_progress, event_rows::FullLine(*_gameEvent));
    _progressValue = 1;
    SetVerticalBarProgress();
}

// Meant for events with a pass; for others it changes nothing. With the pass owned the check is
// shown, without it the unlock button takes that place.
void UIEventRequirementListing::SetPartiallyClaimed() {
    if (!isEventPass()) return;
    if (CanvasGroup* group = _canvasGroup.Get()) group->alpha = 1;
    views::Show(_button, false);
    views::Show(_claimedStatus, HasPass(_gameEvent.get()));
    views::Show(_unlockPassButton, !HasPass(_gameEvent.get()));
    views::SetText(_progress, event_rows::FullLine(*_gameEvent));
    _progressValue = 1;
    SetVerticalBarProgress();
}

// The final look: the whole row is dimmed through its canvas group, and the check replaces the
// claim button.
void UIEventRequirementListing::SetClaimed() {
    if (CanvasGroup* group = _canvasGroup.Get()) group->alpha = 0.6f;
    views::Show(_button, false);
    views::Show(_claimedStatus, true);
    views::SetText(_progress, event_rows::FullLine(*_gameEvent));
    _progressValue = 1;
    SetVerticalBarProgress();
}

// A claimed or partially claimed prize fills the bar whatever the stored progress says. Other
// values are clamped, so 1.4 fills it just once and a negative value leaves it empty.
void UIEventRequirementListing::SetVerticalBarProgress() {
    Image* bar = _verticalProgress.Get();
    if (bar == nullptr || _prize == nullptr) return;
    const bool settled = _prize->Claimed == Claim::Claimed || _prize->Claimed == Claim::PartiallyClaimed;
    bar->fillAmount = settled ? 1.0f : std::clamp(_progressValue, 0.0f, 1.0f);
}

// Punches the row's scale and applies the given look when that ends. Without a rect there is
// nothing to animate and the look is applied directly.
void UIEventRequirementListing::Animate(void (UIEventRequirementListing::*look)()) {
    auto* rect = Object().GetComponent<RectTransform>();
    if (rect == nullptr) return (this->*look)();
    Weak<UIEventRequirementListing> self(this);
    PunchScale(*rect, {0.2f, 0.2f, 0.2f}, 0.5f, 10, 1)->SetEase(Ease::OutCirc).OnComplete([self, look] {
        // The row can be destroyed while the animation plays, so it is looked up again before use.
        UIEventRequirementListing* row = self.Get();
        if (row == nullptr) return;
        // Puts the scale back to exactly one, so that repeated punches leave no remainder on the
        // row.
        if (auto* r = row->Object().GetComponent<RectTransform>()) r->localScale = Vector3::One();
        (row->*look)();
    });
}

// Called when the pass is unlocked. The cells are rebuilt to bring their locks up to date, and a
// row whose free part was taken can be claimed again for its pass items.
void UIEventRequirementListing::OnUnlockSeasonPassItems() {
    if (_prize == nullptr || _prize->IsEmpty) return;
    DisplayRewards();
    if (_prize->Claimed != Claim::PartiallyClaimed) return;
    // Only the row's own status changes; the prize stays partially claimed until the server
    // accepts the next claim.
    ClaimedStatus = Claim::Available;
    Animate(&UIEventRequirementListing::SetAvailable);
    views::SetInteractable(_button, true);
}

// The countdown writes to this row's label, so it is stopped as soon as the row is hidden.
void UIEventRequirementListing::OnDisable() {
    _loginEventButtonTimer.Dispose();
}

void UIEventRequirementListing::OnDestroy() {
    _loginEventButtonTimer.Dispose();
}

// ---- the templates

UIEventRequirementListing* UIEventRequirementListing::Build(SceneObject& parent) {
    using namespace views;
    // Built inactive, with a title and buttons but no prize; the cells come later from Set.
    SceneObject* object = MakeRect("Milestone", &parent, {1000, 230});
    object->SetActive(false);
    object->AddComponent<Image>()->spriteName = "event_milestone_row";
    auto* row = object->AddComponent<UIEventRequirementListing>();
    row->_canvasGroup = Weak<CanvasGroup>(object->AddComponent<CanvasGroup>());
    Image* holder = Picture("Bar Holder", object, {24, 230}, {-480, 0}, "event_bar_holder");
    row->_verticalProgressHolder = Weak<Image>(holder);
    Image* bar = Picture("Bar", &holder->Object(), {16, 230}, {}, "event_bar_fill");
    bar->fillAmount = 0;
    row->_verticalProgress = Weak<Image>(bar);
    row->_title = Weak<Text>(Label("Title", object, {640, 44}, {-120, 80}, 30, Utils::HexToColor("FFCE54")));
    row->_progress = Weak<Text>(Label("Progress", object, {640, 34}, {-120, 40}, 24));
    // The prize cells keep their own size and layout (name, amount and details where the cell puts
    // them): the holder scales them down to the row, clear of the progress line and the next row.
    SceneObject* prizes =
        MakeRect("Prizes", object, {640 / kPrizeCellScale, 110 / kPrizeCellScale}, {-120, -40});
    // The holder is 640 / 0.5 = 1280 units wide and drawn at half scale, so it covers 640 units of
    // the row while the cells inside keep their full-size layout.
    prizes->GetComponent<RectTransform>()->localScale = {kPrizeCellScale, kPrizeCellScale, 1};
    row->_prizeHolder = Weak<SceneObject>(prizes);
    Image* highlight = Picture("Highlight", object, {1000, 230}, {}, "event_milestone_highlight");
    highlight->color = {1, 1, 1, 0.15f};
    highlight->Object().SetActive(false);
    row->_highlightObject = Weak<SceneObject>(&highlight->Object());
    row->_button =
        Weak<Button>(MakeButton("Claim", object, {220, 90}, {360, 0}, views::TermKey{"Claim"}, 30));
    // Shares the claim button's position, as does the check below, so both start hidden and the
    // looks switch between them.
    Button* unlock = MakeButton("Unlock Pass", object, {220, 90}, {360, 0}, views::TermKey{"Unlock"}, 30);
    unlock->Object().SetActive(false);
    row->_unlockPassButton = Weak<Button>(unlock);
    Image* claimed = Picture("Claimed", object, {90, 90}, {360, 0}, "event_claimed_check");
    claimed->Object().SetActive(false);
    row->_claimedStatus = Weak<SceneObject>(&claimed->Object());
    // Centred at -113 and 4 high, the line ends at -115, the lower edge of the 230-high row. Its
    // left end at -460 stays clear of the progress bar.
    Image* border = Picture("Border", object, {960, 4}, {20, -113}, "event_row_border");
    row->Border = Weak<SceneObject>(&border->Object());
    return row;
}

// Builds a caption row that passes for a listing, so both kinds fit in one list. Only the title is
// connected here; SetHeaderText fills it.
UIEventRequirementListing* UIEventRequirementListing::BuildHeader(SceneObject& parent) {
    using namespace views;
    SceneObject* object = MakeRect("Milestone Header", &parent, {1000, 80});
    object->SetActive(false);
    object->AddComponent<Image>()->spriteName = "event_header";
    auto* row = object->AddComponent<UIEventRequirementHeader>();
    Text* title = Label("Title", object, {900, 60}, {}, 32, Utils::HexToColor("FFCE54"));
    title->alignment = Text::Alignment::Center;
    row->_title = Weak<Text>(title);
    return row;
}

}  // namespace bluegray

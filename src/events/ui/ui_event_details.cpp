/*
 * Runs the details panel of one event: it picks a header row by event type, fills the scrolling
 * list with prizes or tasks, and keeps points and ranks current. Set stores the opened event and,
 * for staged events, chooses a stage; SetEventDetails then takes the components from the header
 * row, builds the list and finishes with ApplyKindLayouts, which shows or hides the parts a type
 * needs. _mainEvent stays the event that was opened, while _gameEvent is the stage on show.
 * Behaviour that belongs to one kind of event is reached through hooks, and a kind without a hook
 * is passed over. Widgets are held weakly, so methods check them before use.
 */
#include "events/ui/ui_event_details.hpp"

#include <algorithm>
#include <set>
#include <utility>

#include "core/game/game_manager.hpp"
#include "events/model/event_variant_records.hpp"
#include "events/model/game_event_kinds.hpp"
#include "events/ui/events_screens.hpp"
#include "events/ui/ui_event_listing.hpp"
#include "events/ui/ui_event_requirement_listing.hpp"
#include "events/ui/ui_event_requirement_task_listing.hpp"
#include "events/ui/ui_event_selector.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/engine/service_locator.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/constants.hpp"
#include "foundation/text/prefs_array.hpp"
#include "map/ports/map_view_port.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/state/alliance_records.hpp"
#include "model/state/game.hpp"
#include "model/state/kingdoms_handler.hpp"
#include "model/state/neighbour_records.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/log/log.hpp"
#include "platform/reactive/interval.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/ports/chat_port.hpp"
#include "ui/ports/map_port.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

namespace tj = tolerant_json;
using T = EventListingType;
using Scope = GameEvent::EventScope;
using State = BasicEvent::EventState;
using Claim = GameEventPrize::ClaimedStatus;

// LayOutRows adds this after each row it places, the last one included, so the content ends with
// one spare gap.
constexpr float kDetailsRowGap = 8;
// The prize list's frame under the points: 1160 high, its centre 270 below the panel's.
constexpr float kRequirementsHeight = 1160;
constexpr float kRequirementsY = -270;

// A missing user counts as being outside an alliance.
bool DetailsInAlliance() {
    const auto& user = Game::Instance().m_User;
    return user && user->IsInAlliance();
}

// Ranks count from 1, so 0 and negative values mean there is no rank to show and give a dash.
std::string DetailsRank(std::int64_t rank) {
    return rank < 1 ? std::string("-") : Utils::FormatNumber(rank);
}

// The part a kind's row shows is the event's own: the panel changes its prizes' claim states.
GameEventComponent* Mutable(const GameEventComponent* part) {
    // Writing through the result is defined only as long as the component itself was not created
    // const.
    return const_cast<GameEventComponent*>(part);
}

// In these two scopes the prizes come from the header row's solo and alliance components together,
// so a prize row must pick the component its progress is measured against.
bool IsKvkOrWonder(const GameEvent& event) {
    return event.GameEventScope == Scope::KVKEvent || event.GameEventScope == Scope::SuperWonder;
}

}  // namespace

void UIEventDetails::CallKind(KindPanel panel, const GameEventComponent* part, bool show) {
    const KindHook& hook = KindHooks.Get(panel);
    if (!hook) return;  // that kind's panel is not installed
    // The hook gets whatever _gameEvent holds at this moment, which makes the order of CallKind
    // and assignments to _gameEvent matter. The part may be null, and is in the calls that only
    // hide something.
    hook(KindCall{*this, _gameEvent, part, show});
}

void UIEventDetails::AnimateUnlockButton() {
    if (AnimateUnlock) AnimateUnlock.Get()();
}

// ---- life cycle

void UIEventDetails::Awake() {
    // The first panel to wake takes the registration; a later one leaves it alone.
    if (!ServiceLocator::Has<UIEventDetails>()) ServiceLocator::Register<UIEventDetails>(this);
}

void UIEventDetails::OnDestroy() {
    _whileEnabled.clear();
    // Only the registered panel may unregister, otherwise destroying a second panel would remove
    // the first one's entry.
    if (ServiceLocator::Has<UIEventDetails>() && ServiceLocator::Get<UIEventDetails>() == this)
        ServiceLocator::Unregister<UIEventDetails>();
}

// The callbacks capture a bare this, so the handles in _whileEnabled must not outlive the panel.
// OnDisable and OnDestroy both clear them, and clearing on disable also stops a second set from
// piling up at the next enable.
void UIEventDetails::OnEnable() {
    _currentAvailableIndex = 0;
    _whileEnabled.push_back(GameManager::UpdateEventPoints.Subscribe([this] { UpdateEventPointsDisplay(); }));
    _whileEnabled.push_back(GameManager::OnUnlockEventPass.Subscribe(
        [this](std::int32_t eventId) { OnUnlockEventPass(eventId); }));
}

void UIEventDetails::OnDisable() {
    _whileEnabled.clear();
}

void UIEventDetails::Update() {
    // Set raises the flag and the delayed callback in SetEventDetails lowers it. In between the
    // rows are placed again on each update, so rows that change size or appear late still end up
    // in the right place.
    if (_shouldUpdateLayout) LayOutRows();
}

// ---- showing an event

UIEventListing* UIEventDetails::RowFor(EventType type, Scope scope) const {
    // Scope matters only for Grind, where anything but a user event takes the alliance row. Types
    // without a case of their own, MightyGeneral among them, share the common row. The result is
    // null once the widget is gone, so callers must check it.
    switch (type) {
        case T::Grind:
            return scope == Scope::UserEvent ? _grindEventDetailsListing.Get()
                                             : _grindAllianceEventDetailsListing.Get();
        case T::Tasks:
            return _tasksEventDetailsListing.Get();
        case T::WheelOfFortune:
            return _wofEventDetailsListing.Get();
        case T::BingoWithTasks:
            return _bingoEventDetailsListing.Get();
        default:
            return _eventDetailsListing.Get();
    }
}

UIEventListing* UIEventDetails::ActiveEventComponentListing() const {
    return _currentEventComponent;
}

// Collects the stages of a main event from the game's event list. An event that names itself as
// parent is the main event and is left out. Stages starting at 300, 100 and 200 come back as 100,
// 200, 300, and the stable sort keeps list order for equal dates.
std::vector<std::shared_ptr<GameEvent>> UIEventDetails::GetSubEventsList(const GameEvent& mainEvent) {
    std::vector<std::shared_ptr<GameEvent>> stages;
    for (const auto& event : Game::Instance().m_GameEvents)
        if (event && event->ParentEventId == mainEvent.Id && event->Id != event->ParentEventId)
            stages.push_back(event);
    std::stable_sort(stages.begin(), stages.end(),
                     [](const auto& a, const auto& b) { return a->StartDate < b->StartDate; });
    return stages;
}

// Opens an event on the panel. A null event leaves the panel as it was.
void UIEventDetails::Set(std::shared_ptr<GameEvent> gameEvent, EventType type) {
    if (!gameEvent) return;
    _shouldUpdateLayout = true;
    // 1 is the top of the list and 0 the bottom, so a new event does not open at the last one's
    // scroll position.
    if (ScrollRect* scroll = _scrollRect.Get()) scroll->SetVerticalNormalizedPosition(1);
    // This has to come before the assignment below: the hide call then still carries the previous
    // event, or null the first time.
    CallKind(KindPanel::CustomActions, nullptr, false);
    // The argument is empty after the move, so the code below reads _mainEvent. Both members share
    // one event until a stage is chosen.
    _gameEvent = _mainEvent = std::move(gameEvent);
    _type = type;
    views::Show(EventSelectorHolder, false);
    views::Show(_kingdomPointsHolder, false);
    Utils::AddToPrefsIntArray(Constants::EVENTS_SEEN_ARRAY, _mainEvent->Id);

    // All six header rows go off first, because the row of the previous event may be a different
    // one from the row chosen next.
    for (const auto* weak :
         {&_eventDetailsListing, &_grindEventDetailsListing, &_grindAllianceEventDetailsListing,
          &_tasksEventDetailsListing, &_wofEventDetailsListing, &_bingoEventDetailsListing})
        views::Show(*weak, false);
    _currentEventComponent = RowFor(type, _mainEvent->GameEventScope);
    if (_currentEventComponent != nullptr) {
        _currentEventComponent->Object().SetActive(true);
        _currentEventComponent->Set(_mainEvent, false, true);
    }

    // Cleared for types without stages too, so none stay behind from an earlier event.
    _subevents.clear();
    if (type == T::MightyGeneral) {
        _subevents = GetSubEventsList(*_mainEvent);
        if (!_subevents.empty()) {
            const auto active = std::find_if(_subevents.begin(), _subevents.end(), [](const auto& stage) {
                return stage->State() == State::Active;
            });
            // The list is in start order, so this is the earliest active stage, or the very first
            // stage when none is active. With stages ended, active and announced it picks the
            // second; with all three announced, the first.
            _gameEvent = active != _subevents.end() ? *active : _subevents.front();
            if (UIEventSelector* selector = EventSelectorHolder.Get()) {
                selector->Object().SetActive(true);
                selector->Set(_mainEvent, _subevents, type);
            }
            if (_currentEventComponent != nullptr)
                _currentEventComponent->SetEventStageDetails(_gameEvent, true, false);
        }
    }
    SetEventDetails();
}

// Switches to another stage while the main event, the type and the header row stay the same. The
// check compares pointers, so a different object with the same Id still causes a rebuild.
void UIEventDetails::SetEventStage(std::shared_ptr<GameEvent> ev) {
    if (!ev || ev == _gameEvent) return;
    _gameEvent = std::move(ev);
    if (_currentEventComponent != nullptr)
        _currentEventComponent->SetEventStageDetails(_gameEvent, true, false);
    SetEventDetails();
}

// Rebuilds everything below the header for _gameEvent. The header row must already have received
// its event, since the components used for the list and the points are read from it here. For an
// empty event it returns early and leaves the members as they were.
void UIEventDetails::SetEventDetails() {
    if (!_gameEvent || _gameEvent->IsEmpty) return;
    CallKind(KindPanel::CustomActions, nullptr, true);
    UIEventListing* row = _currentEventComponent;
    // The alliance figures need both an alliance component on the row and a user who is in an
    // alliance.
    views::Show(_allianceEventDetailsHolder,
                row != nullptr && row->AllianceEventDetails != nullptr && DetailsInAlliance());
    _gameEventComponent = row != nullptr ? row->ActiveEventDetails() : nullptr;
    _soloGameEventComponent = row != nullptr ? row->SoloEventDetails : nullptr;

    if (_gameEvent->Type == BasicEvent::EventServerType::Immigrate) {
        SetImmigrateList();
    } else if (_gameEvent->Type == BasicEvent::EventServerType::CrossPromo) {
        SetCrossPromoTasksList();
    } else {
        // GetRewards throws for scopes that have no prize list here. Catching it leaves an empty
        // list, so the rest of the panel is still set up instead of the exception reaching the
        // caller.
        try {
            _data = GetRewards(*_gameEvent, row);
        } catch (const std::out_of_range& error) {
            log::Error("[events] event {} shows no prizes here: {}", _gameEvent->Id, error.what());
            _data.clear();
        }
        ListRewards();
    }
    if (row != nullptr) row->DisableInteraction();
    UpdateEventPointsDisplay();

    if (Button* howTo = _howToGetPoints.Get()) {
        // This runs again for each event and stage, so without the removal one click would open
        // the modal several times.
        howTo->onClick.RemoveAllListeners();
        Weak<UIEventDetails> self(this);
        howTo->onClick.AddListener([self] {
            if (UIEventDetails* panel = self.Get(); panel != nullptr && panel->_gameEvent)
                events_screens::OpenModalEventHowToGetPoints(panel->_gameEvent);
        });
    }
    // The timer can fire after the panel is gone, so it holds a weak reference and checks it. Once
    // it fires, the repeated layout in Update ends and scrolling to the first claimable prize is
    // scheduled.
    Weak<UIEventDetails> self(this);
    _layoutDelay = After(0.1,
                         [self] {
                             if (UIEventDetails* panel = self.Get()) {
                                 panel->_shouldUpdateLayout = false;
                                 panel->CenterOnFirstUnclaimed();
                             }
                         },
                         {.owner = &Object()});
    // Must follow the list building above: for the Tasks type it clears the prize rows and puts
    // task rows in their place. _data is kept, so GetHighestRewards still sees the prizes.
    ApplyKindLayouts();
}

// ---- the prize list

std::vector<UIEventDetails::PrizeEntry> UIEventDetails::GetRewards(GameEvent& event,
                                                                   const UIEventListing* row) {
    // The entries point into the components' Rewards, so the result is usable only until those
    // vectors are resized or destroyed.
    std::vector<PrizeEntry> list;
    auto addAll = [&list](const GameEventComponent* part) {
        if (part == nullptr) return;
        for (GameEventPrize& prize : Mutable(part)->Rewards) list.push_back({&prize, part});
    };
    switch (event.GameEventScope) {
        case Scope::None:
        case Scope::BattleRoyaleEvent:
        case Scope::Immigrate:
            break;
        case Scope::UserEvent:
            // User events of the Tasks server type get no prize entries, as ListTasks builds their
            // rows from the tasks.
            if (event.Type != BasicEvent::EventServerType::Tasks)
                if (auto* user = dynamic_cast<UserGameEvent*>(&event)) addAll(&user->Details);
            break;
        case Scope::AllianceEvent:
            if (auto* alliance = dynamic_cast<AllianceGameEvent*>(&event)) addAll(&alliance->Details);
            break;
        case Scope::KVKEvent:
        case Scope::SuperWonder:
            if (row != nullptr) {
                // Solo prizes go in before alliance prizes; the divider placed below relies on
                // that order.
                addAll(row->SoloEventDetails);
                addAll(row->AllianceEventDetails);
            }
            break;
        case Scope::ShopEvent:
        case Scope::AvA:
            throw std::out_of_range("the event's scope opens another screen");
    }
    // An entry without a prize marks where the alliance section begins. With 5 solo and 3 alliance
    // prizes the size 8 exceeds 5, so the marker lands at index 5. With alliance prizes alone it
    // lands at index 0, and with solo prizes alone there is none.
    const auto solo = static_cast<std::size_t>(std::count_if(
        list.begin(), list.end(), [](const PrizeEntry& e) { return !e.prize->IsAlliancePrize; }));
    if (list.size() > solo) list.insert(list.begin() + static_cast<std::ptrdiff_t>(solo), PrizeEntry{});
    return list;
}

// The routine is stopped before its rows are destroyed, so it cannot resume and add rows to the
// emptied list or touch a destroyed one.
void UIEventDetails::ClearRows() {
    _listRoutine.Stop();
    _building = false;
    if (SceneObject* holder = _rewardsHolder.Get())
        for (SceneObject* child : holder->Children()) DestroyImmediate(child);
    _eventRequirementListings.clear();
    _taskListings.clear();
}

void UIEventDetails::ListRewards() {
    ClearRows();
    _building = true;
    _listRoutine = StartRoutine(IListRewards());
}

Routine UIEventDetails::IListRewards() {
    SceneObject* holder = _rewardsHolder.Get();
    // The routine pauses between batches and _data may be refilled meanwhile, so it walks its own
    // copy. Only the pointers are copied; the prizes themselves must still outlive the routine.
    const std::vector<PrizeEntry> data = _data;
    // Counts without the divider, to match i, which numbers prizes only. The comparison further
    // down uses it to drop the border under the last prize.
    const std::size_t prizes = static_cast<std::size_t>(
        std::count_if(data.begin(), data.end(), [](const PrizeEntry& e) { return e.prize != nullptr; }));
    std::int32_t i = 0;
    std::int64_t lastPrizeReq = 0;
    UIEventRequirementListing* last = nullptr;
    for (const PrizeEntry& entry : data) {
        if (holder == nullptr) break;
        if (entry.prize == nullptr) {
            // The section above ends here, so its last row loses its border. The caption appears
            // only for alliance members, and the divider takes no number of its own.
            if (last != nullptr) views::Show(last->Border, false);
            if (DetailsInAlliance()) {
                UIEventRequirementListing* caption = UIEventRequirementListing::BuildHeader(*holder);
                caption->Object().SetActive(true);
                caption->SetHeaderText(texts::Term("EventAllianceRewards"));
            }
            continue;
        }
        ++i;
        // Long lists are built in batches. Rows 1 to 9 come at once, then the routine lays them
        // out and waits before building row 10, and again before row 20. A list of 25 prizes
        // therefore has two waits, one second in all.
        if (i % 10 == 0) {
            LayOutRows();
            co_await WaitSeconds(0.5);
        }
        UIEventRequirementListing* row = UIEventRequirementListing::Build(*holder);
        row->Object().SetActive(true);
        // Alliance prizes of KVK and wonder events are measured against the alliance component,
        // other prizes against the solo one.
        const bool alliancePart =
            entry.prize->IsAlliancePrize && IsKvkOrWonder(*_gameEvent) && _currentEventComponent != nullptr;
        row->_gameEventComponent =
            alliancePart ? _currentEventComponent->AllianceEventDetails : _soloGameEventComponent;
        // Falls back to the component the prize was collected from, for instance when the header
        // row has no solo details.
        if (row->_gameEventComponent == nullptr) row->_gameEventComponent = entry.part;
        // Gives the row the threshold of the prize before it: prizes needing 100, 250 and 600
        // points get 0, 100 and 250.
        row->LastPrizeReq = lastPrizeReq;
        row->Set(entry.prize, i, _gameEvent, _mainEvent);
        SetVerticalProgressForCurrentPrize(i, row);
        views::Show(row->Border, static_cast<std::size_t>(i) != prizes);
        _eventRequirementListings.emplace_back(row);
        // Without an alliance the row is switched off rather than left out. It keeps its place in
        // _eventRequirementListings, so later numbering still matches, and LayOutRows skips it.
        if (entry.prize->IsAlliancePrize && _gameEvent->GameEventScope == Scope::KVKEvent &&
            !DetailsInAlliance())
            row->Object().SetActive(false);
        lastPrizeReq = entry.prize->PointsNeeded;
        last = row;
    }
    _building = false;
    LayOutRows();
}

// Draws the bar for reached prizes and for the one right after them. Rows must be passed in order
// from 1, because _currentAvailableIndex carries the last reached index between calls. With 300
// points and thresholds 100, 250, 600 and 900, rows 1 and 2 set it to 2, row 3 is one further and
// gets its bar, and the reset to 0 leaves row 4 without one.
void UIEventDetails::SetVerticalProgressForCurrentPrize(std::int32_t index, UIEventRequirementListing* row) {
    if (row == nullptr || row->CurrentPrize() == nullptr) return;
    const GameEventComponent* part = row->CurrentGameEventComponent();
    const std::int64_t points = part != nullptr ? part->Points() : 0;
    const GameEventPrize& prize = *row->CurrentPrize();
    if (prize.Claimed == Claim::Claimed || points >= prize.PointsNeeded) {
        row->SetVerticalBarProgress();
        _currentAvailableIndex = index;
    } else if (index - _currentAvailableIndex == 1) {
        row->SetVerticalBarProgress();
        _currentAvailableIndex = 0;
    }
}

// Refreshes the figures and the rows already built, without rebuilding the list. With no solo
// component nothing is refreshed, the alliance and kingdom figures included.
void UIEventDetails::UpdateEventPointsDisplay() {
    const GameEventComponent* solo = _soloGameEventComponent;
    if (solo == nullptr) return;
    views::SetText(_myPoints, Utils::FormatNumber(solo->Points()));
    views::SetText(_myRank, DetailsRank(solo->Rank));
    UIEventListing* row = _currentEventComponent;
    if (row != nullptr && row->AllianceEventDetails != nullptr) {
        views::SetText(_alliancePoints, Utils::FormatNumber(row->AllianceEventDetails->Points()));
        views::SetText(_allianceRank, DetailsRank(row->AllianceEventDetails->Rank));
    }
    // For other scopes the kingdom holder is not touched here; Set has already hidden it.
    if (row != nullptr && row->KingdomEventDetails != nullptr && _gameEvent &&
        _gameEvent->GameEventScope == Scope::KVKEvent) {
        views::SetText(_kingdomRank, DetailsRank(row->KingdomEventDetails->Rank));
        views::SetText(_kingdomPoints, Utils::FormatNumber(row->KingdomEventDetails->Points()));
        // The kingdoms' standing counts only where more than two kingdoms take part.
        const auto* kvk = dynamic_cast<const KvKGameEvent*>(_gameEvent.get());
        views::Show(_kingdomPointsHolder, kvk != nullptr && kvk->IsMultiKvkEvent);
    }
    std::int32_t index = 0;
    for (const auto& weak : _eventRequirementListings) {
        // Counts rows that no longer exist as well, so the index stays equal to the number
        // IListRewards gave the row.
        ++index;
        if (UIEventRequirementListing* listing = weak.Get()) {
            listing->OnPointsUpdated();
            SetVerticalProgressForCurrentPrize(index, listing);
        }
    }
}

void UIEventDetails::UpdateEventPointsFromUserRankingsData(const AllianceMember& allianceMember,
                                                           const GameEvent& evt) {
    // Rankings for an event other than the one on show are ignored. Only the two texts change, not
    // the component, so the next UpdateEventPointsDisplay with a solo component writes that
    // component's own figures again.
    if (!_gameEvent || _gameEvent->Id != evt.Id) return;
    views::SetText(_myPoints, Utils::FormatNumber(static_cast<std::int64_t>(allianceMember.Value)));
    views::SetText(_myRank, DetailsRank(static_cast<std::int64_t>(allianceMember.Rank)));
}

void UIEventDetails::OnUnlockEventPass(std::int32_t eventId) {
    // The event's own HasEventPass must already be true when the notice arrives, otherwise it is
    // ignored. The action below fires only after the rows are unlocked.
    if (!_gameEvent || _gameEvent->Id != eventId || !_gameEvent->HasEventPass) return;
    for (const auto& weak : _eventRequirementListings)
        if (UIEventRequirementListing* row = weak.Get()) row->OnUnlockSeasonPassItems();
    GameManager::OnUnlockEventPassActionFire();
}

// Gathers the pass items of the last two prizes in list order, not by comparing thresholds. With
// five prizes from is 3, so the fourth and fifth are read; with one or two prizes from is 0 and
// all are read.
std::vector<ItemModel> UIEventDetails::GetHighestRewards() const {
    std::vector<const GameEventPrize*> prizes;
    for (const PrizeEntry& entry : _data)
        if (entry.prize != nullptr) prizes.push_back(entry.prize);
    const std::size_t from = prizes.size() > 2 ? prizes.size() - 2 : 0;
    std::vector<ItemModel> items;
    std::set<std::string> seen;
    for (std::size_t i = from; i < prizes.size(); ++i) {
        for (const JsonNode& entry : prizes[i]->SeasonPassItems) {
            ItemModel item;
            item.Id = tj::Text(tj::Member(entry, "id"));
            // Negative amounts become 0 before the cast, since -1 would turn into a huge unsigned
            // number.
            item.Amount =
                static_cast<std::uint64_t>(std::max(tj::Int(tj::Member(entry, "amount"), "amount"), 0));
            // Each Id is listed once with the first amount found. If the fourth prize gives 5 of
            // an item and the fifth gives 10, the result says 5; amounts are not added up.
            if (seen.insert(item.Id).second) items.push_back(item);
        }
    }
    return items;
}

// ---- the other lists

void UIEventDetails::SetCrossPromoTasksList() {
    ClearRows();
    SceneObject* holder = _rewardsHolder.Get();
    auto* user = dynamic_cast<UserGameEvent*>(_gameEvent.get());
    // Laying out the emptied holder brings its height to 0, so the scroll area does not keep the
    // size of the previous list.
    if (holder == nullptr || user == nullptr) return LayOutRows();
    const auto& tasks = user->Details.CrossPromoExternalTasks;
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        UIEventRequirementTaskListing* row = UIEventRequirementTaskListing::Build(*holder);
        row->Object().SetActive(true);
        // The last argument is true for the final task only.
        row->Set(tasks[i], _gameEvent, i + 1 == tasks.size());
        _taskListings.emplace_back(row);
    }
    LayOutRows();
}

void UIEventDetails::SetImmigrateList() {
    ClearRows();
    CallKind(KindPanel::Immigration, nullptr, true);
    // Comes after the hook, so anything it has put in the holder by then is placed too.
    LayOutRows();
}

// Replaces the prize rows with day tabs and tasks. An announced event shows its tabs but no tasks
// yet. _gameEvent must be set.
void UIEventDetails::SetTasksEventList() {
    ClearRows();
    CallKind(KindPanel::DayTabs, _soloGameEventComponent, true);
    if (_gameEvent->State() != State::Announced) ListTasks();
}

// Adds task rows without removing old ones, so ClearRows has to run first when the list is built
// again, for example for another day.
void UIEventDetails::ListTasks() {
    SceneObject* holder = _rewardsHolder.Get();
    if (holder == nullptr || !_gameEvent) return;
    // Has to precede the loop, because rows are built in the order of TasksEventTasks and are not
    // rearranged afterwards.
    OrderTasksList(*_gameEvent);
    if (_gameEvent->Type == BasicEvent::EventServerType::Tasks &&
        _gameEvent->GameEventScope == Scope::UserEvent) {
        const auto& dayHook = SelectedDay.Get();
        // Without a hook, or when it gives no day, tasks of all days are listed. If it gives 3,
        // only tasks whose m_Day is 3 remain.
        const std::optional<std::int32_t> day = dayHook ? dayHook(*_gameEvent) : std::nullopt;
        for (const auto& task : _gameEvent->TasksEventTasks) {
            if (!task || (day && task->m_Day != *day)) continue;
            UIEventRequirementTaskListing* row = UIEventRequirementTaskListing::Build(*holder);
            row->Object().SetActive(true);
            row->Set(task, _gameEvent);
            _taskListings.emplace_back(row);
        }
    }
    LayOutRows();
}

// ---- layout

std::vector<SceneObject*> UIEventDetails::Rows() const {
    SceneObject* holder = _rewardsHolder.Get();
    return holder != nullptr ? holder->Children() : std::vector<SceneObject*>{};
}

std::vector<UIEventRequirementListing*> UIEventDetails::RequirementListings() const {
    std::vector<UIEventRequirementListing*> rows;
    for (const auto& weak : _eventRequirementListings)
        if (UIEventRequirementListing* row = weak.Get()) rows.push_back(row);
    return rows;
}

std::vector<UIEventRequirementTaskListing*> UIEventDetails::TaskListings() const {
    std::vector<UIEventRequirementTaskListing*> rows;
    for (const auto& weak : _taskListings)
        if (UIEventRequirementTaskListing* row = weak.Get()) rows.push_back(row);
    return rows;
}

// Stacks the active rows from the top and sizes the holder to fit. Rows 100 and 60 high get
// centres at -50 and -138, as the second starts at 108, and the holder becomes 176 high. Inactive
// children and those without a rectangle take no space.
void UIEventDetails::LayOutRows() {
    SceneObject* holder = _rewardsHolder.Get();
    if (holder == nullptr) return;
    float y = 0;
    for (SceneObject* child : holder->Children()) {
        if (!child->ActiveSelf()) continue;
        auto* rect = child->GetComponent<RectTransform>();
        if (rect == nullptr) continue;
        // Both anchors at the top centre make positions count down from the holder's top edge, so
        // changing the holder's height below does not shift the rows.
        rect->anchorMin = rect->anchorMax = {0.5f, 1};
        rect->anchoredPosition = {0, -y - rect->sizeDelta.y / 2};
        y += rect->sizeDelta.y + kDetailsRowGap;
    }
    if (auto* rect = holder->GetComponent<RectTransform>()) rect->sizeDelta.y = y;
}

// After a delay, scrolls so that the first visible row with an available prize sits mid-frame.
// Only rows built by then are searched, and with no such row the position is left alone.
void UIEventDetails::CenterOnFirstUnclaimed() {
    Weak<UIEventDetails> self(this);
    _centre = After(1,
                    [self] {
                        UIEventDetails* panel = self.Get();
                        if (panel == nullptr) return;
                        ScrollRect* scroll = panel->_scrollRect.Get();
                        SceneObject* holder = panel->_rewardsHolder.Get();
                        auto* content = holder != nullptr ? holder->GetComponent<RectTransform>() : nullptr;
                        auto* frame =
                            scroll != nullptr ? scroll->Object().GetComponent<RectTransform>() : nullptr;
                        if (content == nullptr || frame == nullptr) return;
                        for (UIEventRequirementListing* row : panel->RequirementListings()) {
                            if (row->ClaimedStatus != Claim::Available || !row->Object().ActiveSelf())
                                continue;
                            const auto* rect = row->Object().GetComponent<RectTransform>();
                            const float overflow = content->sizeDelta.y - frame->sizeDelta.y;
                            // Content that fits the frame needs no scrolling, and an overflow of 0
                            // would be a division by zero below.
                            if (rect == nullptr || overflow <= 0) return;
                            // With content 2000 high, a frame of 1160 and a row centred at -1000,
                            // overflow is 840 and top is 1000 - 580 = 420, which gives position
                            // 0.5. The clamp keeps rows near either end from scrolling past the
                            // list.
                            const float top = -rect->anchoredPosition.y - frame->sizeDelta.y / 2;
                            scroll->SetVerticalNormalizedPosition(1 - std::clamp(top / overflow, 0.0f, 1.0f));
                            return;
                        }
                    },
                    {.owner = &Object()});
}

// Sets the parts both on and off for the current type, because one panel serves one event after
// another and would otherwise keep the previous layout. _gameEvent must not be null;
// SetEventDetails checks that before it gets here.
void UIEventDetails::ApplyKindLayouts() {
    const T type = _type;
    const Scope scope = _gameEvent->GameEventScope;
    // Special fort.
    views::Show(_specialEventHolder, type == T::SpecialFort);
    const bool hidesDetails = type == T::SpecialFort || type == T::Grind || type == T::Permanent ||
                              type == T::Login || type == T::Immigrate || type == T::MonsterProgress ||
                              type == T::WelcomeBack || type == T::Tasks || type == T::CrossPromo;
    views::Show(_eventDetailsHolder, !hidesDetails);
    views::Show(_requirementsHolder, type != T::SpecialFort);
    if (Button* fort = _specialEventButton.Get()) {
        // Cleared first for the same reason as the how-to button: this runs once per event or
        // stage shown.
        fort->onClick.RemoveAllListeners();
        Weak<UIEventDetails> self(this);
        fort->onClick.AddListener([self] {
            if (UIEventDetails* panel = self.Get()) panel->OpenMap();
        });
    }
    if (type == T::SpecialFort) CallKind(KindPanel::SpecialFortText, _soloGameEventComponent, true);
    // Grind.
    views::Show(_grindEventDetailsListing, type == T::Grind && scope == Scope::UserEvent);
    views::Show(_grindAllianceEventDetailsListing, type == T::Grind && scope == Scope::AllianceEvent);
    if (type == T::Grind)
        CallKind(scope == Scope::UserEvent ? KindPanel::Grind : KindPanel::AllianceGrind,
                 _soloGameEventComponent, true);
    // Tasks.
    views::Show(_tasksEventDetailsListing, type == T::Tasks && scope == Scope::UserEvent);
    // The actions hook runs before the list is replaced, and SetTasksEventList then clears
    // whatever prize rows ListRewards had started.
    if (type == T::Tasks) {
        CallKind(KindPanel::TasksActions, _soloGameEventComponent, true);
        SetTasksEventList();
    }
    // Wheel of fortune and bingo.
    views::Show(_scrollViewMainObject, type != T::WheelOfFortune && type != T::BingoWithTasks);
    views::Show(_wofEventDetailsListing, type == T::WheelOfFortune);
    // The wheel and the board take the whole panel: the main view's chat strip goes while they show.
    if (type == T::WheelOfFortune || type == T::BingoWithTasks) Ports::Get<ChatPort>().HidePreview();
    if (type == T::WheelOfFortune) CallKind(KindPanel::WheelOfFortune, _soloGameEventComponent, true);
    views::Show(_bingoEventDetailsListing, type == T::BingoWithTasks);
    if (type == T::BingoWithTasks) CallKind(KindPanel::Bingo, _soloGameEventComponent, true);
    views::Show(_eventDetailsListing, type != T::Grind && type != T::Tasks && type != T::WheelOfFortune &&
                                          type != T::BingoWithTasks);
    // Event-pass unlock.
    const bool unlock =
        scope == Scope::UserEvent && (type == T::Grind || type == T::BattlePass) && !_gameEvent->HasEventPass;
    // Called with false too, so an unlock offer shown for the previous event goes away when this
    // one has its pass or is of another kind.
    CallKind(KindPanel::Unlock, _soloGameEventComponent, unlock);
}

// Frees a strip of the given height above the list while the bottom edge stays put. For 200 the
// height becomes 960 and the centre -370, so the top drops from 310 to 110 and the bottom remains
// at -850. A height of 0 restores the full frame.
void UIEventDetails::ReserveTop(float height) {
    SceneObject* holder = _requirementsHolder.Get();
    auto* rect = holder != nullptr ? holder->GetComponent<RectTransform>() : nullptr;
    if (rect == nullptr) return;
    rect->sizeDelta.y = kRequirementsHeight - height;
    rect->anchoredPosition.y = kRequirementsY - height / 2;
    // The scroll view has its own size and must shrink as well; CenterOnFirstUnclaimed reads that
    // size as the visible height.
    if (SceneObject* scroll = _scrollViewMainObject.Get())
        if (auto* frame = scroll->GetComponent<RectTransform>())
            frame->sizeDelta.y = kRequirementsHeight - height;
}

void UIEventDetails::TurnOffAllDetailListing() {
    ClearRows();
    for (const auto* weak :
         {&_eventDetailsListing, &_grindEventDetailsListing, &_grindAllianceEventDetailsListing,
          &_tasksEventDetailsListing, &_wofEventDetailsListing, &_bingoEventDetailsListing})
        views::Show(*weak, false);
    views::Show(EventSelectorHolder, false);
    views::Show(_kingdomPointsHolder, false);
    views::Show(_specialEventHolder, false);
    // The unlock hook is called only when there is an event to pass along.
    if (_gameEvent) CallKind(KindPanel::Unlock, nullptr, false);
    CallKind(KindPanel::CustomActions, nullptr, false);
}

void UIEventDetails::SetWinterTheme(bool isActive) {
    views::Show(_playerDetailsWinterBg, isActive);
    views::Show(_playerProgressWinterBg, isActive);
    views::Show(_playerSubeventMenuWinterBg, isActive);
}

void UIEventDetails::ActivateRequirementsHolder(bool turn) {
    views::Show(_requirementsHolder, turn);
}

// Only the common row is concerned, since that is the one RowFor returns for MightyGeneral.
void UIEventDetails::ChangeMightyGeneralBackground(const GameEvent& activeStageEvent) {
    if (UIEventListing* row = _eventDetailsListing.Get())
        row->ChangeMightyGeneralBackground(activeStageEvent);
}

void UIEventDetails::OpenMap() {
    // Screens close before the user check, so they are hidden even when there is no user to centre
    // the map on.
    if (ScreenManager* screens = ScreenManager::Find()) screens->HideAll();
    const auto& user = Game::Instance().m_User;
    if (!user) return;
    const GridVector at = user->GridPosition;
    // The position runs across kingdoms, and the remainder is the place inside one. If a kingdom
    // were 500 wide, x 1230 would become 230. The kingdom's id is worked out from the full
    // position.
    const int x = static_cast<int>(at.x) % KingdomsHandler::KingdomWidth;
    const int y = static_cast<int>(at.y) % KingdomsHandler::KingdomHeight;
    Ports::Get<MapPort>().GoToMapCoordinates(x, y, KingdomsHandler::GetDisplayKingdomId(at));
    // The fort is found through the map's search, which opens once the map's buttons show.
    Ports::Get<MapViewPort>().ShowSearchMap();
}

// ---- the panel

UIEventDetails* UIEventDetails::Build(SceneObject& page) {
    using namespace views;
    SceneObject* root = MakeRect("Details Panel", &page, {1080, 1700});
    auto* panel = root->AddComponent<UIEventDetails>();

    auto row = [&](const char* name) {
        UIEventListing* listing = UIEventListing::Build(*root);
        listing->Object().SetName(name);
        // The six header rows share one position, so no more than one should be visible at a time.
        listing->Object().GetComponent<RectTransform>()->anchoredPosition = {0, 690};
        return Weak<UIEventListing>(listing);
    };
    panel->_eventDetailsListing = row("Event");
    panel->_grindEventDetailsListing = row("Grind Event");
    panel->_grindAllianceEventDetailsListing = row("Alliance Grind Event");
    panel->_tasksEventDetailsListing = row("Tasks Event");
    panel->_wofEventDetailsListing = row("Wheel Event");
    panel->_bingoEventDetailsListing = row("Bingo Event");

    SceneObject* points = MakeRect("Event Details Holder", root, {1000, 150}, {0, 455});
    points->AddComponent<Image>()->spriteName = "event_points_panel";
    panel->_eventDetailsHolder = Weak<SceneObject>(points);
    Localize(Label("My Rank Label", points, {220, 34}, {-380, 45}, 22), "Rank");
    panel->_myRank = Weak<Text>(Label("My Rank", points, {220, 40}, {-380, 5}, 28));
    Localize(Label("My Points Label", points, {220, 34}, {-140, 45}, 22), "Points");
    panel->_myPoints = Weak<Text>(Label("My Points", points, {220, 40}, {-140, 5}, 28));
    SceneObject* alliance = MakeRect("Alliance Details", points, {460, 150}, {100, 0});
    panel->_allianceEventDetailsHolder = Weak<SceneObject>(alliance);
    Localize(Label("Alliance Rank Label", alliance, {200, 34}, {-110, 45}, 22), "AllianceRank");
    panel->_allianceRank = Weak<Text>(Label("Alliance Rank", alliance, {200, 40}, {-110, 5}, 28));
    Localize(Label("Alliance Points Label", alliance, {200, 34}, {110, 45}, 22), "AlliancePoints");
    panel->_alliancePoints = Weak<Text>(Label("Alliance Points", alliance, {200, 40}, {110, 5}, 28));
    alliance->SetActive(false);
    SceneObject* kingdom = MakeRect("Kingdom Points", points, {1000, 40}, {0, -50});
    panel->_kingdomPointsHolder = Weak<SceneObject>(kingdom);
    panel->_kingdomRank = Weak<Text>(Label("Kingdom Rank", kingdom, {300, 36}, {-300, 0}, 24));
    panel->_kingdomPoints = Weak<Text>(Label("Kingdom Points", kingdom, {300, 36}, {0, 0}, 24));
    kingdom->SetActive(false);
    panel->_howToGetPoints = Weak<Button>(
        MakeButton("How To Get Points", points, {200, 70}, {390, 25}, views::TermKey{"HowToGetPoints"}, 22));

    UIEventSelector* selector = UIEventSelector::Build(*root);
    selector->Object().GetComponent<RectTransform>()->anchoredPosition = {0, 340};
    selector->Object().SetActive(false);
    panel->EventSelectorHolder = Weak<UIEventSelector>(selector);

    SceneObject* requirements =
        MakeRect("Requirements Holder", root, {1040, kRequirementsHeight}, {0, kRequirementsY});
    panel->_requirementsHolder = Weak<SceneObject>(requirements);
    ScrollRect* scroll =
        MakeVerticalScroll("Scroll View", requirements, {1040, kRequirementsHeight}, {}, 1000);
    panel->_scrollRect = Weak<ScrollRect>(scroll);
    panel->_scrollViewMainObject = Weak<SceneObject>(&scroll->Object());
    // The list's holder is the scroll view's content, so the height LayOutRows sets is also the
    // range that can be scrolled.
    panel->_rewardsHolder = Weak<SceneObject>(&scroll->content.Get()->Object());

    SceneObject* fort = MakeRect("Special Event Holder", root, {1000, 200}, {0, 300});
    panel->_specialEventHolder = Weak<SceneObject>(fort);
    panel->_specialEventButton = Weak<Button>(
        MakeButton("Special Event Button", fort, {300, 90}, {0, 0}, views::TermKey{"GoToMap"}, 28));
    fort->SetActive(false);

    // Each strip is a child of the part it decorates, so it disappears with that part, whatever
    // SetWinterTheme last chose.
    auto winter = [&](const char* name, SceneObject* parent) {
        Image* frost = Picture(name, parent, {1000, 20}, {0, 0}, "event_winter_frost");
        frost->Object().SetActive(false);
        return Weak<SceneObject>(&frost->Object());
    };
    panel->_playerDetailsWinterBg = winter("Winter Details", points);
    panel->_playerProgressWinterBg = winter("Winter Progress", requirements);
    panel->_playerSubeventMenuWinterBg = winter("Winter Stages", &selector->Object());
    return panel;
}

}  // namespace bluegray

/*
 * Builds and drives a two-page window: a scrolled list of event rows and a details page, of which
 * ShowEventList and ShowEventDetails switch on one and off the other. On each showing
 * DisplayActiveEvents reads the game's events, SortAndAddHeaders turns them into ordered records
 * with captions, ListEvents makes a row per record and LayOut places them. _rows runs parallel to
 * _data, and RemoveEvent edits both by the same index, while _eventListings holds the event rows
 * alone for lookups. A request that comes while the window is inactive or has no event rows waits
 * in PendingOpen until the next build.
 */
#include "events/ui/ui_window_events.hpp"

#include <algorithm>
#include <optional>
#include <utility>

#include "events/ui/ui_event_details.hpp"
#include "events/ui/ui_event_listing.hpp"
#include "events/ui/ui_window_event_calendar.hpp"
#include "foundation/engine/service_locator.hpp"
#include "foundation/text/rich_text.hpp"
#include "model/config/remote_config_manager.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"
#include "platform/reactive/interval.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/standins/crash_reporter.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/mask.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/widget_tweens.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

using State = BasicEvent::EventState;
using Scope = GameEvent::EventScope;

// LayOut gives rows these fixed heights without reading their own rects, so an event row taller
// than 300 + 16 = 316 would run into the next one.
constexpr float kRowHeight = 300;
constexpr float kHeaderHeight = 90;
constexpr float kGap = 16;

// Serves both as sort key and as index into the three caption flags of SortAndAddHeaders, so every
// result must stay within 0 to 2; a value outside the enumerators counts as announced.
int StateRank(State state) {
    switch (state) {
        case State::Active:
            return 0;
        case State::Finished:
            return 1;
        case State::Announced:
            return 2;
    }
    return 2;
}

// Applied to the game's events, not to the shop's. An event with Id 12 and ParentEventId 10 is
// left out, one with 10 and 10 stays.
bool Listed(const GameEvent& event) {
    return event.Type != "recharge-rewards" && event.Type != "chainPromo" &&
           event.Type != "recharge-rewards-webshop" && event.Id == event.ParentEventId;
}

std::string HeaderTerm(State state) {
    switch (state) {
        case State::Active:
            return "EventActiveState";
        case State::Finished:
            return "EventFinishedState";
        case State::Announced:
            return "EventUpcomingState";
    }
    return {};
}

// The pending opening of one row, by type or by id, once the list is built.
struct Pending {
    std::optional<EventListingType> type;
    std::int32_t eventId = 0;
};
// One slot shared by all instances, since it is a static and not a member: a later request
// replaces the one still waiting.
std::optional<Pending>& PendingOpen() {
    static std::optional<Pending> pending;
    return pending;
}

}  // namespace

UIWindowEvents::Events UIWindowEvents::SortAndAddHeaders(
    const Events& events, const std::vector<std::shared_ptr<ShopEvent>>* shopEvents) {
    // Null entries are dropped in both loops, because the comparator, ListEvents and RemoveEvent
    // dereference the records without a check.
    Events listed;
    for (const auto& e : events) {
        if (e && Listed(*e)) listed.push_back(e);
    }
    if (shopEvents != nullptr) {
        for (const auto& e : *shopEvents) {
            if (e) listed.push_back(e);
        }
    }
    // The states are read once: a date passing during the sort must not break its order.
    std::vector<std::pair<State, std::shared_ptr<GameEvent>>> keyed;
    keyed.reserve(listed.size());
    for (const auto& e : listed) keyed.emplace_back(e->State(), e);
    // Each key decides only between events that tie on all the keys before it, so a finished
    // cross-promotion still precedes a running shop event. On a full tie the stable sort keeps the
    // incoming order, in which the game's events come ahead of the shop's.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        const GameEvent& x = *a.second;
        const GameEvent& y = *b.second;
        const bool xc = x.Type == "cross-promo", yc = y.Type == "cross-promo";
        if (xc != yc) return xc;
        if (StateRank(a.first) != StateRank(b.first)) return StateRank(a.first) < StateRank(b.first);
        const bool xs = x.GameEventScope == Scope::ShopEvent, ys = y.GameEventScope == Scope::ShopEvent;
        if (xs != ys) return xs;
        const bool xw = x.GameEventScope == Scope::SuperWonder, yw = y.GameEventScope == Scope::SuperWonder;
        if (xw != yw) return xw;
        const bool xb = x.Type == "welcomeBack", yb = y.Type == "welcomeBack";
        // Must be false when both or neither are of this type: the sort requires that equal
        // elements compare false both ways.
        return xb && !yb;
    });
    Events data;
    // One flag per rank. Running A and B followed by finished C become five records: caption, A,
    // B, caption, C. Empty input gives no captions at all.
    bool captioned[3] = {false, false, false};
    for (const auto& [state, e] : keyed) {
        const int rank = StateRank(state);
        if (!captioned[rank]) {
            captioned[rank] = true;
            data.push_back(std::make_shared<GameEvent>(texts::Term(HeaderTerm(state))));
        }
        data.push_back(e);
    }
    return data;
}

void UIWindowEvents::Awake() {
    BaseScreen::Awake();
    // The first living window keeps the registration; a further one leaves it alone, which is why
    // OnDestroy compares the registered pointer with itself before it unregisters.
    if (!ServiceLocator::Has<UIWindowEvents>()) ServiceLocator::Register<UIWindowEvents>(this);
    Weak<UIWindowEvents> self(this);
    if (Button* close = _closeButton.Get()) {
        close->onClick.AddListener([self] {
            if (UIWindowEvents* window = self.Get()) window->Close();
        });
    }
}

void UIWindowEvents::OnDestroy() {
    // The slot is static and would otherwise carry an unanswered request over to the next window.
    PendingOpen().reset();
    if (ServiceLocator::Has<UIWindowEvents>() && ServiceLocator::Get<UIWindowEvents>() == this) {
        ServiceLocator::Unregister<UIWindowEvents>();
    }
}

void UIWindowEvents::OnShow() {
    BaseScreen::OnShow();
    // The list page comes first: DisplayActiveEvents may replay a waiting request whose row opens
    // the details, and a switch to the list after it would undo that.
    ShowEventList(false);
    DisplayActiveEvents();
    Weak<UIWindowEvents> self(this);
    _stickToTopEnd = After(0.5, [self] {
        if (UIWindowEvents* window = self.Get()) window->_stickToTop = false;
    });
}

void UIWindowEvents::OnHide() {
    ShowEventList(true);
}

// Rewrites the position each frame while the flag is up, so any scrolling in that time is
// overridden. Once OnShow's timer has lowered the flag, nothing in this class raises it again;
// later rebuilds rely on ResetScrollRectContentPosition.
void UIWindowEvents::Update() {
    if (!_stickToTop) return;
    ScrollRect* scroll = _eventDisplayScroller.Get();
    if (RectTransform* content = scroll != nullptr ? scroll->content.Get() : nullptr)
        content->anchoredPosition.y = 0;
}

void UIWindowEvents::ResetScrollRectContentPosition() {
    ScrollRect* scroll = _eventDisplayScroller.Get();
    if (scroll == nullptr) return;
    scroll->SetEnabled(false);
    if (RectTransform* content = scroll->content.Get()) content->anchoredPosition.y = 0;
    Weak<ScrollRect> weak(scroll);
    // The timer holds the scroller weakly and not the window, so a scroller destroyed within the
    // 0.3 s is simply skipped.
    _scrollPause = After(0.3, [weak] {
        if (ScrollRect* s = weak.Get()) s->SetEnabled(true);
    });
}

// Works in two steps: from the details the first press returns to the list, and a press on the
// list hides the screen.
void UIWindowEvents::Close() {
    if (_showsDetails) return ShowEventList(true);
    if (ScreenManager* manager = screenManager.Get()) manager->Hide();
}

void UIWindowEvents::DisplayActiveEvents() {
    const Game& game = Game::Instance();
    _data = SortAndAddHeaders(game.m_GameEvents, game.ShopEvents ? &*game.ShopEvents : nullptr);
    ListEvents();
    // The slot is emptied before the request is replayed. If the list has no event rows, the open
    // call parks the request again, and clearing the slot afterwards would lose it.
    if (const auto pending = std::exchange(PendingOpen(), std::nullopt)) {
        if (pending->type) {
            OpenEventView(*pending->type);
        } else {
            OpenEventViewWithEventId(pending->eventId);
        }
    }
}

// Rebuilds all rows from _data. Without scroll content both row lists stay empty, so later open
// requests are parked instead of searched.
void UIWindowEvents::ListEvents() {
    _eventListings.clear();
    _rows.clear();
    ScrollRect* scroll = _eventDisplayScroller.Get();
    RectTransform* content = scroll != nullptr ? scroll->content.Get() : nullptr;
    if (content == nullptr) return;
    for (SceneObject* child : content->Object().Children()) DestroyImmediate(child);
    // The calendar's entry leads the list while the remote flag "eventCalendar" is on (its default).
    const auto* remote = FindObjectOfType<RemoteConfigManager>(true);
    _calendarCell = {};
    // A missing config manager counts as the flag being on.
    if (remote == nullptr || remote->CalendarEnabled) {
        UIEventCalendarListing* cell = UIEventCalendarListing::Build(content->Object());
        cell->SetCalendarListing();
        _calendarCell = Weak<SceneObject>(&cell->Object());
    }
    // A row filled here may already ask to drop its event (a claim period that has just ended):
    // the list is walked on a copy, and the drop waits for the next frame.
    const Events data = _data;
    for (const auto& record : data) {
        const bool header = record->IsEmpty;
        UIEventListing* row = header ? UIEventListing::BuildHeader(content->Object())
                                     : UIEventListing::Build(content->Object());
        // Captions go in here too, so that _rows[i] is the row of _data[i]; RemoveEvent depends on
        // this. _eventListings below takes the event rows alone.
        _rows.emplace_back(row);
        // Each row by its event, so that a path names one of them.
        views::NameUniquely(row->Object(),
                            header ? std::string("Header") : "Event " + std::to_string(record->Id));
        row->Object().SetActive(true);
        if (header) {
            row->SetHeader(*record);
        } else {
            row->Set(record, true, false);
            _eventListings.emplace_back(row);
        }
    }
    LayOut();
    ResetScrollRectContentPosition();
}

// Stacks downwards from the content's top edge, placing each row by its middle. With no calendar
// cell, a caption gets y = -45 and the event row after it starts at 90 + 16 = 106 and gets y =
// -256. The content then becomes 106 + 300 + 16 = 422 high, the last gap included.
void UIWindowEvents::LayOut() {
    ScrollRect* scroll = _eventDisplayScroller.Get();
    RectTransform* content = scroll != nullptr ? scroll->content.Get() : nullptr;
    if (content == nullptr) return;
    float y = 0;
    if (SceneObject* cell = _calendarCell.Get()) {
        if (auto* rect = cell->GetComponent<RectTransform>()) {
            rect->anchorMin = rect->anchorMax = {0.5f, 1};
            rect->anchoredPosition = {0, -rect->sizeDelta.y / 2};
            y += rect->sizeDelta.y + kGap;
        }
    }
    for (const auto& weak : _rows) {
        UIEventListing* row = weak.Get();
        // A row that is gone takes no space, so the rows after it move up.
        if (row == nullptr) continue;
        // The height follows from ActiveEvent: a row without one is given the caption's height.
        const float height = row->ActiveEvent ? kRowHeight : kHeaderHeight;
        if (auto* rect = row->Object().GetComponent<RectTransform>()) {
            rect->anchorMin = rect->anchorMax = {0.5f, 1};
            rect->anchoredPosition = {0, -y - height / 2};
        }
        y += height + kGap;
    }
    content->sizeDelta.y = y;
}

// Returns the rows still alive, in list order. The pointers are for immediate use: a rebuild or
// RemoveEvent destroys rows.
std::vector<UIEventListing*> UIWindowEvents::EventListings() const {
    std::vector<UIEventListing*> rows;
    for (const auto& weak : _eventListings) {
        if (UIEventListing* row = weak.Get()) rows.push_back(row);
    }
    return rows;
}

// Parks the request while there is nothing to press, otherwise presses the first row of that type
// 0.2 s later.
void UIWindowEvents::OpenEventView(EventListingType eventType) {
    if (!Object().ActiveInHierarchy() || _eventListings.empty()) {
        PendingOpen() = Pending{eventType, 0};
        return;
    }
    Weak<UIWindowEvents> self(this);
    _openLater = After(0.2,
                       [self, eventType] {
                           UIWindowEvents* window = self.Get();
                           if (window == nullptr) return;
                           // The rows are looked up when the timer fires, so a rebuild during the
                           // delay is taken into account.
                           for (UIEventListing* row : window->EventListings()) {
                               if (row->Type() == eventType) return row->ClickButton();
                           }
                           log::Error("Event listing not found");
                           CrashReporter::Instance().Log("Event listing not found");
                       },
                       {.owner = &Object()});
}

// Unlike the search by type, this presses the row within the call, and a miss is logged as
// information without a crash report entry.
void UIWindowEvents::OpenEventViewWithEventId(std::int32_t eventId) {
    if (!Object().ActiveInHierarchy() || _eventListings.empty()) {
        PendingOpen() = Pending{std::nullopt, eventId};
        return;
    }
    for (UIEventListing* row : EventListings()) {
        if (row->ActiveEvent && row->ActiveEvent->Id == eventId) return row->ClickButton();
    }
    log::Info("Event listing not found");
}

void UIWindowEvents::ShowEventDetails(const std::shared_ptr<GameEvent>& gameEvent, EventListingType type) {
    // A null event leaves the current page as it is.
    if (!gameEvent) return;
    _showsDetails = true;
    if (CanvasGroup* list = _eventListing.Get()) {
        Fade(*list, 0, 0.3f);
        list->interactable = list->blocksRaycasts = false;
        list->Object().SetActive(false);
    }
    SetWinterTheme(gameEvent->EventTheme == EventTheme::Christmas);
    log::Info("[events] details of event {} ({})", gameEvent->Id, event_listing::EventTypeName(type));
    if (CanvasGroup* details = _eventDetailsCanvasGroup.Get()) {
        details->Object().SetActive(true);
        // The fade runs from the present alpha, so the page is set to 0 first in order to fade in
        // on each opening.
        details->alpha = 0;
        Fade(*details, 1, 0.3f);
        details->interactable = details->blocksRaycasts = true;
    }
    // The panel builds its rows in routines of its own: it fills once its page is active.
    if (UIEventDetails* panel = _eventDetailsPanel.Get()) panel->Set(gameEvent, type);
}

// Also the reset to the plain look, as the winter theme belongs to an event's details. OnShow
// passes false and leaves the panel's parts alone; Close and OnHide pass true to close them.
void UIWindowEvents::ShowEventList(bool turnOffEventDetailsSubWindows) {
    _showsDetails = false;
    SetWinterTheme(false);
    if (turnOffEventDetailsSubWindows)
        if (UIEventDetails* panel = _eventDetailsPanel.Get()) panel->TurnOffAllDetailListing();
    if (CanvasGroup* details = _eventDetailsCanvasGroup.Get()) {
        details->interactable = details->blocksRaycasts = false;
        details->Object().SetActive(false);
    }
    if (CanvasGroup* list = _eventListing.Get()) {
        list->Object().SetActive(true);
        list->alpha = 0;
        Fade(*list, 1, 0.3f);
        list->interactable = list->blocksRaycasts = true;
    }
}

// Drops the event's record and row together, and its caption if no event is left under it. An id
// that is not listed changes nothing, so a repeated call does no harm.
void UIWindowEvents::RemoveEvent(std::int32_t eventId) {
    const auto it = std::find_if(_data.begin(), _data.end(),
                                 [eventId](const auto& e) { return !e->IsEmpty && e->Id == eventId; });
    if (it == _data.end()) return;
    auto index = static_cast<std::size_t>(it - _data.begin());
    // A caption left without events goes with its last event.
    const bool captionAbove = index > 0 && _data[index - 1]->IsEmpty;
    const bool captionOrEndBelow = index + 1 == _data.size() || _data[index + 1]->IsEmpty;
    // In caption, A, caption, B, removing A (index 1) finds captions on both sides and starts at
    // 0. In caption, A, B it starts at 1 and the caption stays for B.
    std::size_t first = captionAbove && captionOrEndBelow ? index - 1 : index;
    // Runs from index down to first, so that erasing the event does not shift the caption still to
    // be erased. The test comes before the decrement, which lets the unsigned counter stop
    // properly at 0.
    for (std::size_t i = index + 1; i-- > first;) {
        _data.erase(_data.begin() + static_cast<std::ptrdiff_t>(i));
        // _rows is shorter than _data when ListEvents found no content to build in.
        if (i < _rows.size()) {
            // The row may be the one whose countdown asks: it goes at the end of the frame.
            if (UIEventListing* row = _rows[i].Get()) Destroy(&row->Object());
            _rows.erase(_rows.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    // Rows already gone are swept out along with the event's own.
    std::erase_if(_eventListings, [eventId](const Weak<UIEventListing>& weak) {
        const UIEventListing* row = weak.Get();
        return row == nullptr || (row->ActiveEvent && row->ActiveEvent->Id == eventId);
    });
    // Closes the gap without going back to the top, so the player keeps the scroll position.
    LayOut();
}

void UIWindowEvents::ActivateConfettiEffect() {
    SceneObject* parent = _confettiEffectParent.Get();
    if (parent == nullptr) return;
    Image* confetti = views::Picture("Confetti", parent, {1080, 1920}, {}, "confetti_effect");
    confetti->color = {1, 1, 1, 0.8f};
    SceneObject* effect = &confetti->Object();
    // The picture may be destroyed with the window before the 2 s are over, hence the weak handle
    // in the callback.
    Fade(*confetti, 0, 2.0f)->OnComplete([weak = Weak<SceneObject>(effect)] {
        if (SceneObject* done = weak.Get()) Destroy(done);
    });
}

// Switches the window's background, its snow and the details panel together, so that they agree on
// the theme.
void UIWindowEvents::SetWinterTheme(bool isActive) {
    views::Show(_winterThemedBackground, isActive);
    views::Show(_snowEffect, isActive);
    if (UIEventDetails* panel = _eventDetailsPanel.Get()) panel->SetWinterTheme(isActive);
}

SceneObject* UIWindowEvents::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = SceneObject::Create(kScreenName, &parent);
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<CanvasGroup>();
    root->AddComponent<Image>()->spriteName = "window_background";
    auto* window = root->AddComponent<UIWindowEvents>();
    Image* winter = Picture("Winter Background", root, {1080, 1920}, {}, "events_winter_background");
    winter->Object().SetActive(false);
    window->_winterThemedBackground = Weak<SceneObject>(&winter->Object());
    Image* snow = Picture("Snow", root, {1080, 1920}, {}, "events_snow");
    snow->color = {1, 1, 1, 0.3f};
    snow->Object().SetActive(false);
    window->_snowEffect = Weak<SceneObject>(&snow->Object());

    Localize(Label("Title", root, {800, 80}, {0, 880}, 44), "Events");
    Button* close = MakeButton("Close", root, {100, 100}, {470, 880}, "X");
    window->_closeButton = Weak<Button>(close);

    SceneObject* list = MakeRect("Event Listing", root, {1080, 1700}, {0, -70});
    window->_eventListing = Weak<CanvasGroup>(list->AddComponent<CanvasGroup>());
    window->_eventDisplayScroller =
        Weak<ScrollRect>(views::MakeVerticalScroll("Scroll", list, {1020, 1680}, {}, 1000));

    // Has the same size and place as the list, so the two pages must not be shown together; it
    // starts inactive.
    SceneObject* details = MakeRect("Event Details", root, {1080, 1700}, {0, -70});
    window->_eventDetailsCanvasGroup = Weak<CanvasGroup>(details->AddComponent<CanvasGroup>());
    UIEventDetails* panel = UIEventDetails::Build(*details);
    window->_eventDetailsPanel = Weak<UIEventDetails>(panel);
    window->_eventDetails = panel->_eventDetailsListing;
    details->SetActive(false);
    // Created after both pages, so that the effect lies over them.
    SceneObject* confetti = MakeRect("Confetti", root, {1080, 1920});
    window->_confettiEffectParent = Weak<SceneObject>(confetti);
    return root;
}

}  // namespace bluegray

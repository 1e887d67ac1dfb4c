/*
 * Builds the strip of stage buttons for an event with several stages and keeps each one's look,
 * tooltip and countdown current. The selector's Set makes one row per stage and picks the one
 * selected at first. A tap goes through the details panel, which switches to the stage and leads
 * back to the selector, so that the other rows can be reset. A row has two one-second tickers for
 * the same tooltip text: one counts to the stage's start or finish, the other to the end of
 * claiming. When a stage finishes while its ticker runs, the row has the panel set itself again.
 */
#include "events/ui/ui_event_selector.hpp"

#include <algorithm>
#include <chrono>
#include <utility>

#include "core/game/game_manager.hpp"
#include "events/ui/events_screens.hpp"
#include "events/ui/ui_event_details.hpp"
#include "foundation/engine/service_locator.hpp"
#include "foundation/format/duration_format.hpp"
#include "foundation/text/interface_utils.hpp"
#include "foundation/text/rich_text.hpp"
#include "model/state/texts.hpp"
#include "platform/reactive/interval.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/screen.hpp"
#include "platform/widgets/widget_tweens.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

using State = BasicEvent::EventState;

// Null when no panel is registered; Click, ChangeSelected and CheckTimeLeft each test for that and
// then leave out the panel's part.
UIEventDetails* SelectorPanel() {
    return ServiceLocator::Has<UIEventDetails>() ? ServiceLocator::Get<UIEventDetails>() : nullptr;
}

double SelectorSecondsUntil(Clock::TimePoint to) {
    return std::chrono::duration<double>(to - Clock::ServerNow()).count();
}

}  // namespace

// ---- the selector

void UIEventSelector::Awake() {
    Weak<UIEventSelector> self(this);
    if (Button* info = _infoButton.Get())
        info->onClick.AddListener([self] {
            if (UIEventSelector* selector = self.Get()) selector->ShowEventInformation();
        });
}

void UIEventSelector::ShowEventInformation() {
    if (MainEvent) events_screens::OpenEventModalHowItWorks(MainEvent, MainEvent->Type, {}, "");
}

// Forgets the rows of an earlier showing. Their objects stay under the holder until the next Set
// destroys them and builds new ones.
void UIEventSelector::OnEnable() {
    _eventSelectors.clear();
}

void UIEventSelector::OnDisable() {
    for (UIEventSelectorListing* row : EventSelectors()) {
        row->DisableTooltip();
        row->ResetSelection();
    }
}

// The list is in stage order and leaves out rows that no longer exist. Its plain pointers are for
// use at once: the next Set destroys the rows.
std::vector<UIEventSelectorListing*> UIEventSelector::EventSelectors() const {
    std::vector<UIEventSelectorListing*> rows;
    for (const auto& weak : _eventSelectors)
        if (UIEventSelectorListing* row = weak.Get()) rows.push_back(row);
    return rows;
}

void UIEventSelector::Set(std::shared_ptr<GameEvent> gameEvent,
                          const std::vector<std::shared_ptr<GameEvent>>& ev, EventListingType type) {
    // An empty list must not get further: front() needs an element, and size() - 1 would wrap
    // round to a huge unsigned number.
    if (!gameEvent || ev.empty()) return;
    // Stored before the holder is checked, because the information button needs the main event
    // even when no stages can be built.
    MainEvent = std::move(gameEvent);
    MainEventType = type;
    SceneObject* holder = _selectorHolder.Get();
    if (holder == nullptr) return;
    // The old stages are destroyed at once, so that they never stand beside the new ones, which
    // get the same names and places.
    for (SceneObject* child : holder->Children()) DestroyImmediate(child);
    _eventSelectors.clear();
    // The first active stage is selected at the start; if none is active, the first of the list.
    // With finished, active and announced stages in that order, it is the second.
    const auto active = std::find_if(
        ev.begin(), ev.end(), [](const auto& stage) { return stage && stage->State() == State::Active; });
    const std::int32_t defaultId = (active != ev.end() ? *active : ev.front())->Id;
    const float width = 180;
    // Centres the stages on the holder, 180 apart: three stand at -180, 0 and 180, five at -360 to
    // 360. A stage is 160 wide, which leaves a gap of 20.
    const float start = -width * static_cast<float>(ev.size() - 1) / 2;
    std::int32_t index = 0;
    for (const auto& stage : ev) {
        ++index;
        using namespace views;
        SceneObject* object = MakeRect("Stage " + std::to_string(index), holder, {160, 100},
                                       {start + width * static_cast<float>(index - 1), 0});
        // Kept inactive until its parts are in place, so that the row is not enabled half built.
        object->SetActive(false);
        auto* row = object->AddComponent<UIEventSelectorListing>();
        Image* bg = object->AddComponent<Image>();
        bg->spriteName = "event_stage";
        row->_bg = Weak<Image>(bg);
        row->_canvas = Weak<CanvasGroup>(object->AddComponent<CanvasGroup>());
        auto* button = object->AddComponent<Button>();
        button->targetGraphic = Weak<Graphic>(bg);
        row->_button = Weak<Button>(button);
        Image* activeBg = Picture("Active", object, {160, 100}, {}, "event_stage_active");
        row->_activeBg = Weak<Image>(activeBg);
        row->_glow = Weak<Image>(Picture("Glow", object, {170, 110}, {}, "event_stage_glow"));
        row->_name = Weak<Text>(Label("Name", object, {140, 60}, {}, 34, Utils::HexToColor("3A2A10")));
        row->_nameActive =
            Weak<Text>(Label("Name Active", object, {140, 60}, {}, 38, Utils::HexToColor("3A2A10")));
        row->_lock = Weak<Image>(Picture("Lock", object, {40, 40}, {55, 30}, "event_stage_lock"));
        row->_check = Weak<Image>(Picture("Check", object, {40, 40}, {55, 30}, "event_stage_check"));
        row->_notification = Weak<Image>(Picture("Notification", object, {30, 30}, {-62, 38}));
        row->_notification.Get()->color = Utils::HexToColor("C81E1E");
        // At x = 90 the arrow is halfway to the next stage's centre, in the gap between the two.
        row->_arrow = Weak<Image>(Picture("Arrow", object, {20, 30}, {90, 0}, "event_stage_arrow"));
        SceneObject* tooltip = MakeRect("Tooltip", object, {420, 120}, {0, -120});
        Image* tooltipBg = tooltip->AddComponent<Image>();
        row->_tooltipBg = Weak<Image>(tooltipBg);
        row->_tooltipText = Weak<Text>(Label("Text", tooltip, {400, 110}, {}, 22));
        row->_tooltip = Weak<SceneObject>(tooltip);
        // Has to come before the row's Set, which starts a ticker that stops when its object is
        // disabled.
        object->SetActive(true);
        row->Set(stage, index, defaultId);
        _eventSelectors.emplace_back(row);
    }
}

UIEventSelector* UIEventSelector::Build(SceneObject& parent) {
    using namespace views;
    // Of the 1000 units the stages take -500 to 400 and the information button 415 to 495, so the
    // two do not overlap.
    SceneObject* object = MakeRect("Event Selector", &parent, {1000, 120});
    auto* selector = object->AddComponent<UIEventSelector>();
    selector->_selectorHolder = Weak<SceneObject>(MakeRect("Stages", object, {900, 120}, {-50, 0}));
    selector->_infoButton = Weak<Button>(MakeButton("Information", object, {80, 80}, {455, 0}, "i"));
    return selector;
}

// ---- one stage

std::string UIEventSelectorListing::StageNumeral(std::int32_t index) {
    static const char* const kNumerals[] = {"I", "II", "III", "IV", "V"};
    // Indexes start at 1: 1 gives "I" and 5 gives "V", while 6 is past the table and comes back as
    // "6".
    if (index >= 1 && index <= 5) return kNumerals[index - 1];
    return std::to_string(index);
}

// How far a tooltip must move to be back on the screen, in screen units. On a screen 1080 wide, a
// left edge at -30 gives 30 and a right edge at 1110 gives -30. The left edge is tested first, so
// a tooltip wider than the screen is lined up with that side.
float UIEventSelectorListing::TooltipShift(float left, float right, float screenWidth) {
    if (left < 0) return -left;
    if (right > screenWidth) return screenWidth - right;
    return 0;
}

void UIEventSelectorListing::OnEnable() {
    // The lambda holds the row by a plain pointer, so the subscriptions must not outlive it;
    // OnDisable drops them. An event that comes before Set is harmless, as the refresh accepts a
    // row without a stage.
    auto refresh = [this] { RefreshNotificationBubble(); };
    _whileEnabled.push_back(GameManager::OnClaimedGameEventRewardsAction.Subscribe(refresh));
    _whileEnabled.push_back(GameManager::UpdateEventPoints.Subscribe(refresh));
}

void UIEventSelectorListing::OnDisable() {
    _whileEnabled.clear();
    _timerObservable.Dispose();
    _claimByObservable.Dispose();
}

void UIEventSelectorListing::Set(std::shared_ptr<GameEvent> ev, std::int32_t index,
                                 std::int32_t defaultEventId) {
    if (!ev) return;
    _activeEvent = std::move(ev);
    // Must be known before the ticker starts. CheckTimeLeft takes a finished stage with this flag
    // unset as one that has just finished, and would refresh the whole panel for a stage that
    // ended long ago.
    _eventHasFinised = _activeEvent->State() == State::Finished;
    _isSelected = _activeEvent->Id == defaultEventId;
    if (Image* bg = _tooltipBg.Get()) bg->color = Utils::HexToColor("364129");
    views::Show(_tooltip, _isSelected);
    if (_isSelected) CheckTooltipPosition();
    DisplayTimer();
    if (Button* button = _button.Get()) {
        button->onClick.RemoveAllListeners();
        Weak<UIEventSelectorListing> self(this);
        button->onClick.AddListener([self] {
            if (UIEventSelectorListing* row = self.Get()) row->Click();
        });
    }
    views::SetText(_name, StageNumeral(index));
    views::SetText(_nameActive, StageNumeral(index));
    // The index alone decides: stages 1 to 4 have the arrow, the fifth and later ones do not.
    views::Show(_arrow, index < 5);
    RefreshNotificationBubble();
    ChangeSelected();
}

// A stage that is only announced cannot be opened: a tap shows its tooltip, while the panel and
// the selected stage stay as they are. For any other stage the panel switches first, and then the
// selection moves.
void UIEventSelectorListing::Click() {
    if (!_activeEvent) return;
    const bool announced = _activeEvent->State() == State::Announced;
    UIEventDetails* panel = SelectorPanel();
    if (panel != nullptr && !announced) panel->SetEventStage(_activeEvent);
    if (panel != nullptr) {
        if (UIEventSelector* selector = panel->EventSelectorHolder.Get()) {
            // This row is in the list too, so its own tooltip, tickers and selection are reset as
            // well; that is why they are all set again after the loop.
            for (UIEventSelectorListing* row : selector->EventSelectors()) {
                row->DisableTooltip();
                if (!announced) row->ResetSelection();
            }
        }
    }
    ShowTooltip();
    if (!announced) _isSelected = true;
    // DisableTooltip has stopped the tickers, so the countdown has to be started anew.
    DisplayTimer();
    ChangeSelected();
}

void UIEventSelectorListing::ShowTooltip() {
    views::Show(_tooltip, true);
    CheckTooltipPosition();
}

// Derives the whole look from the selection and the stage's state, so it can be called again after
// either changes. An announced stage is dimmed and shows the lock; its numeral appears only if it
// is selected, as happens when no stage is active and it is the first.
void UIEventSelectorListing::ChangeSelected() {
    if (!_activeEvent) return;
    const bool announced = _activeEvent->State() == State::Announced;
    views::Show(_name, !_isSelected && !announced);
    views::Show(_nameActive, _isSelected);
    if (Image* bg = _bg.Get()) bg->color = Utils::HexToColor(_isSelected ? "ffb238" : "d7690f");
    views::Show(_activeBg, _isSelected);
    views::Show(_glow, _isSelected);
    if (CanvasGroup* canvas = _canvas.Get()) canvas->alpha = announced ? 0.6f : 1.0f;
    views::Show(_lock, announced);
    views::Show(_check, _activeEvent->State() == State::Finished);
    auto* rect = Object().GetComponent<RectTransform>();
    if (rect == nullptr) return;
    if (_isSelected) {
        // Growing is animated while shrinking is immediate. The selected row also gives the panel
        // its background, so selecting a row has an effect outside the strip.
        Scale(*rect, Vector3{1.2f, 1.2f, 0}, 0.1f);
        if (UIEventDetails* panel = SelectorPanel()) panel->ChangeMightyGeneralBackground(*_activeEvent);
    } else {
        rect->localScale = Vector3::One();
    }
}

void UIEventSelectorListing::ResetSelection() {
    _isSelected = false;
    ChangeSelected();
}

// The tickers exist for the tooltip's text, so they stop with it. Showing the tooltip again does
// not restart them; DisplayTimer does.
void UIEventSelectorListing::DisableTooltip() {
    views::Show(_tooltip, false);
    _timerObservable.Dispose();
    _claimByObservable.Dispose();
}

// Nothing is shown before Set has given a stage: the test for null comes first, and the rewards
// are not counted.
void UIEventSelectorListing::RefreshNotificationBubble() {
    views::Show(_notification, _activeEvent && _activeEvent->GetClaimableRewardsCount() > 0);
}

// The first tick comes at the start, so the tooltip does not wait a second for its text.
void UIEventSelectorListing::DisplayTimer() {
    Weak<UIEventSelectorListing> self(this);
    _timerObservable = Interval(1,
                                [self](std::int64_t) {
                                    if (UIEventSelectorListing* row = self.Get()) row->CheckTimeLeft();
                                },
                                {.tickAtStart = true, .owner = &Object(), .stopOnDisable = true});
}

// One tick of the countdown. It counts to the start while that is ahead and to the finish
// afterwards. Once the stage is finished it either hands over to the claim countdown, if the
// finish was known, or has the panel refreshed, if it is news.
void UIEventSelectorListing::CheckTimeLeft() {
    if (!_activeEvent) return;
    const GameEvent& stage = *_activeEvent;
    // A finish before the start (bad dates) never counts as finished here: the refresh below would
    // rebuild this row forever.
    if (SelectorSecondsUntil(stage.FinishDate) < 0 && stage.State() == State::Finished) {
        if (_eventHasFinised) {
            _timerObservable.Dispose();
            DisplayClaimTime();
            return;
        }
        // Set before the panel is refreshed, so that a row which survives the refresh goes on to
        // the claim countdown at its next tick and does not ask for another one.
        _eventHasFinised = true;
        UIEventDetails* panel = SelectorPanel();
        if (panel != nullptr && panel->MainEvent()) panel->Set(panel->MainEvent(), panel->Type());
        return;
    }
    // With a start 3600 seconds ahead the text is "StartsIn" and an hour; from the start on, the
    // same line counts to the finish under "EndsIn".
    const bool before = SelectorSecondsUntil(stage.StartDate) > 0;
    const double left = SelectorSecondsUntil(before ? stage.StartDate : stage.FinishDate);
    views::SetText(_tooltipText, "<b>" + Utils::EscapeRichText(stage.Title) + "</b><br>" +
                                     texts::Term(before ? "StartsIn" : "EndsIn") + " <b>" +
                                     Utils::FormatTime(left) + "</b>");
}

void UIEventSelectorListing::DisplayClaimTime() {
    Weak<UIEventSelectorListing> self(this);
    _claimByObservable = Interval(1,
                                  [self](std::int64_t) {
                                      if (UIEventSelectorListing* row = self.Get()) row->UpdateClaimingTime();
                                  },
                                  {.tickAtStart = true, .owner = &Object(), .stopOnDisable = true});
}

void UIEventSelectorListing::UpdateClaimingTime() {
    if (!_activeEvent) return;
    const double left = SelectorSecondsUntil(_activeEvent->ClaimByDate);
    // When the time for claiming is over the ticker ends and the tooltip keeps the text it had.
    if (left <= 0) {
        _claimByObservable.Dispose();
        return;
    }
    views::SetText(_tooltipText, "<b>" + Utils::EscapeRichText(_activeEvent->Title) + "</b><br>" +
                                     texts::Term("EventFinishedClaimTimer") + " <b>" +
                                     Utils::FormatTime(left) + "</b>");
}

// Has an effect only when the tooltip sticks out of the screen. It measures the present position
// and adds to it, so calling it again once the tooltip fits changes nothing.
void UIEventSelectorListing::CheckTooltipPosition() {
    SceneObject* tooltip = _tooltip.Get();
    auto* rect = tooltip != nullptr ? tooltip->GetComponent<RectTransform>() : nullptr;
    if (rect == nullptr) return;
    const auto corners = rect->GetWorldCorners();
    const float left = corners[0].x, right = corners[2].x;
    const float shift = TooltipShift(left, right, static_cast<float>(Screen::width()));
    // The shift is in screen units and the position in the rect's own, so it is converted by the
    // ratio of the two widths: a tooltip 420 wide that covers 210 on the screen moves 60 units for
    // a shift of 30. Testing right > left keeps the division away from zero.
    if (shift != 0 && right > left) rect->anchoredPosition.x += shift / (right - left) * rect->sizeDelta.x;
}

}  // namespace bluegray

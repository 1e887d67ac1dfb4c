/*
 * Fills the tab, countdown and preview shown for a day of a five-day tasks event. The countdown
 * keeps the event, the day and a completion, and its interval calls back into UpdateDayTimer until
 * the day's start has passed. The preview is rebuilt from nothing on each call:
 * SetLockedDetailsInfo destroys the old cells, takes the day's sums from
 * tasks_event::LockedPreview and hands the rewards to DisplayReward, which derives a cell's place
 * in the grid from the number of cells already recorded.
 */
#include "events/variants/tasks/ui/ui_tasks_event_day_views.hpp"

#include <algorithm>
#include <chrono>
#include <climits>

#include <fmt/format.h>

#include "events/ui/ui_event_listing.hpp"
#include "events/variants/tasks/tasks_event_days.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/text/string_helpers.hpp"
#include "model/state/game_event.hpp"
#include "model/state/texts.hpp"
#include "platform/clock/clock.hpp"
#include "platform/reactive/interval.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/ports/reward_cells_port.hpp"
#include "ui/widgets/item_cell.hpp"
#include "ui/widgets/reward_cells.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {

namespace {

// The locked day's reward cells: four to a row from the holder's top (in its own units).
constexpr int kPreviewColumns = 4;
constexpr float kPreviewPitch = 220;

bool TasksWelcomeBack(const GameEvent& event) {
    return event.AdditionalInfo == GameEvent::Keys::WelcomeBackEvent;
}

}  // namespace

// ---- one tab ----

void UITasksEventComponentDayTab::Set(std::int32_t day) {
    views::SetText(_dayText, fmt::format("{} {}", texts::Term("Day"), day));
}

void UITasksEventComponentDayTab::SetLockedState(bool isLocked) {
    views::Show(_locked, isLocked);
}

// ---- the countdown ----

void UITasksEventCustomTimer::OnDisable() {
    // Dropping the subscription ends the ticks. Enabling the component again does not bring them
    // back; that takes a new SetTimerText.
    _timerObservable = {};
}

void UITasksEventCustomTimer::SetTimerText(std::shared_ptr<GameEvent> gameEvent, std::int32_t daySelected,
                                           std::function<void()> onTimerDone) {
    _gameEvent = std::move(gameEvent);
    _daySelected = daySelected;
    _onTimerDone = std::move(onTimerDone);
    if (!_gameEvent) return;
    views::SetText(_unlockAtText, Utils::ReplaceAll(texts::Term(TasksWelcomeBack(*_gameEvent)
                                                                    ? "ReturnTasksEventRewardsUnlockedIn"
                                                                    : "FiveDayTasksEventRewardsUnlockedIn"),
                                                    "{number}", std::to_string(daySelected)));
    Weak<UITasksEventCustomTimer> self(this);
    // The assignment replaces a countdown still running for another day. The tick holds a weak
    // reference, so one that comes after the component is gone does nothing.
    _timerObservable = Interval(
        1,
        [self](std::int64_t) {
            if (UITasksEventCustomTimer* timer = self.Get()) timer->UpdateDayTimer();
        },
        TimerOptions{TimeMode::Unscaled, true, &Object(), true});
}

void UITasksEventCustomTimer::UpdateDayTimer() {
    if (!_gameEvent) return;
    const Clock::TimePoint now = Clock::ServerNow();
    const Clock::TimePoint start = tasks_event::DayStart(*_gameEvent, _daySelected);
    // Strictly later: at the very instant of the start the countdown still runs, with 0 seconds
    // left.
    if (now > start) {
        // The day has come: no leftover text; the completion refreshes the tabs.
        views::SetText(_timerText, "");
        // Ended before the completion runs, because the completion may call SetTimerText and a
        // reset after it would stop the new countdown. The completion runs from a copy, so
        // replacing _onTimerDone meanwhile does not destroy the function being executed.
        _timerObservable = {};
        if (std::function<void()> done = _onTimerDone) done();
        return;
    }
    // The cast drops fractions: 90.7 seconds left counts as 90.
    const auto left = std::chrono::duration_cast<std::chrono::seconds>(start - now).count();
    views::SetText(_timerText, tasks_event::CountdownText(left));
}

// ---- the preview ----

void UITasksEventCustomLockedDetails::SetLockedDetailsInfo(std::shared_ptr<GameEvent> gameEvent,
                                                           std::int32_t daySelected) {
    _gameEvent = std::move(gameEvent);
    _daySelected = daySelected;
    _maxAmountOfPoints = 0;
    // Cleared ahead of the check for an event, so a call without one leaves no cells and 0 points.
    for (SceneObject* cell : _instantiatedItemDisplays) Destroy(cell);
    _instantiatedItemDisplays.clear();
    if (!_gameEvent) return;
    const bool welcomeBack = TasksWelcomeBack(*_gameEvent);
    const std::string pointsTerm =
        _gameEvent->EventTheme == EventTheme::Generic
            ? std::string("FiveDayTasksEventPointsTitle")
            : "FiveDayTasksEventPointsTitle" + event_listing::ThemeName(_gameEvent->EventTheme);
    const tasks_event::DayPreview preview = tasks_event::LockedPreview(*_gameEvent, daySelected);
    _maxAmountOfPoints = preview.points;
    for (const auto& [id, amount] : preview.rewards) DisplayReward(id, amount);
    views::SetText(_previewPointsText,
                   texts::Term(welcomeBack ? "ReturnTasksEventPreviewPoints" : pointsTerm));
    views::SetText(_previewRewardsText, texts::Term(welcomeBack ? "ReturnTasksEventPreviewRewards"
                                                                : "FiveDayTasksEventPreviewRewards"));
    SceneObject* pointsObject = _pointsItemDisplay.Get();
    if (IItemCell* points = pointsObject != nullptr ? pointsObject->GetComponent<IItemCell>() : nullptr) {
        const std::string title = texts::Term(welcomeBack ? "ReturnTasksEventPointsTitle" : pointsTerm);
        // The cell takes an int, so the 64-bit sum is capped: 3,000,000,000 points would show as
        // 2,147,483,647.
        points->SetDataForItemsWithNoId(
            title, static_cast<int>(std::min<std::int64_t>(preview.points, INT32_MAX)),
            tasks_event::HeaderSpritesOf(*_gameEvent).tokenIcon, IItemCell::kCommonRarity, false, "", true);
    }
}

void UITasksEventCustomLockedDetails::DisplayReward(const std::string& itemId, std::int64_t amount) {
    SceneObject* holder = _itemsHolder.Get();
    if (holder == nullptr) return;
    SceneObject* cell = Ports::Get<RewardCellsPort>().BuildItemCell(*holder, "Reward " + itemId);
    if (cell == nullptr) return;
    // Read before this cell is recorded, so the first cell gets index 0.
    const std::size_t index = _instantiatedItemDisplays.size();
    if (auto* rect = cell->GetComponent<RectTransform>()) {
        rect->anchorMin = rect->anchorMax = {0.5f, 1};
        // The columns are centred on the holder: x is -330, -110, 110 or 330. Index 5 is column 1
        // of the second row, so x = (1 - 1.5) * 220 = -110 and y = -110 - 220 = -330.
        rect->anchoredPosition = {
            (static_cast<float>(index % kPreviewColumns) - (kPreviewColumns - 1) / 2.0f) * kPreviewPitch,
            -kPreviewPitch / 2 - static_cast<float>(index / kPreviewColumns) * kPreviewPitch};
    }
    cell->SetActive(true);
    // A negative amount becomes 0 before the cast, which would otherwise turn -1 into a huge
    // unsigned number.
    if (IItemCell* view = cell->GetComponent<IItemCell>())
        ShowRewardLine(*view,
                       ItemModel{itemId, static_cast<std::uint64_t>(std::max<std::int64_t>(0, amount)), 0},
                       GoldQuantity::FromCatalogue, true, true);
    // Recorded even without an IItemCell, so the next rebuild destroys it too.
    _instantiatedItemDisplays.push_back(cell);
}

}  // namespace bluegray

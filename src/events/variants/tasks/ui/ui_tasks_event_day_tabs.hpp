// The five day tabs of a five-day tasks event in the event details (each with its lock and a count
// of tasks ready to claim), and for a locked day its countdown and a preview of its points and
// rewards in place of the task rows.
//
// Points of attention:
// - A day unlocks at 00:00 UTC (tasks_event_days.hpp); when the countdown ends the tabs refresh
//   and list the day's tasks.
// - An announced event shows every tab locked and Day 1's preview without a countdown.
// - Selecting an unlocked day asks the details panel to list that day's tasks again.
// - While shown, a task's progress or a claim refreshes the tabs and the shown day.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class DomainContext;

class GameEvent;
class SceneObject;
class Toggle;
class UIEventDetails;
class UITasksEventComponentDayTab;
class UITasksEventCustomLockedDetails;
class UITasksEventCustomTimer;

class UITasksEventCustomDayTabs final : public Component {
  public:
    struct DayTab {
        Weak<Toggle> toggle;
        Weak<UITasksEventComponentDayTab> tab;
    };
    DayTab _tabs[5];
    Weak<UITasksEventCustomTimer> _tasksEventCustomTimer;
    Weak<UITasksEventCustomLockedDetails> _tasksEventLockedDetails;

    std::int32_t SelectedDay = 1;
    bool ForceTab = false;

    void SetEvent(UIEventDetails& panel, std::shared_ptr<GameEvent> gameEvent);
    void UpdateTabComponents();
    std::int32_t FindLatestUnlockedDay() const;
    void ForceAndSetSpecificTab(std::int32_t day);
    void SetTabs();
    void OnSelectTab(std::int32_t day);
    void RefreshTasks();
    void TurnOffTasksEventComponents();

    bool LockedViewShown() const;
    const std::shared_ptr<GameEvent>& ShownEvent() const { return _gameEvent; }

    // The block under the tasks row of the details panel.
    static UITasksEventCustomDayTabs* Build(SceneObject& row);
    // The details panel's day-tab, tasks-actions and selected-day hooks.
    static void InstallHooks(DomainContext& context);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void ShowDay();

    std::shared_ptr<GameEvent> _gameEvent;
    Weak<UIEventDetails> _eventDetails;
    Subscription _tasksUpdated, _claimed;
    // While a day tab has the details panel list that day's tasks again: the panel's showing of
    // the event then keeps the chosen day instead of forcing the latest unlocked one.
    bool _listingChosenDay = false;
};

}  // namespace bluegray

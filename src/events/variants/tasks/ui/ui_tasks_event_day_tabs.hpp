// The five-day tasks event in the event details: the prize bar with its milestone chests under the
// event's row, the five day tabs (each with its lock and a count of tasks ready to claim), and for a
// locked day its countdown and a preview of its points and rewards in place of the task rows.
//
// Points of attention:
// - A day unlocks at 00:00 UTC (tasks_event_days.hpp); the countdown ends with an empty text (no
//   debug "Done") and refreshes the tabs, which then list the day's tasks.
// - An announced event shows every tab locked and Day 1's preview without a countdown.
// - Selecting an unlocked day asks the details panel to list that day's tasks again.
// - The prize bar is its own component (ui_tasks_event_prizes.hpp).
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class Button;
class GameEvent;
class Image;
class GameEventComponent;
class SceneObject;
class Text;
class Toggle;
class UIEventDetails;
class UITasksEventPrizesStatus;

class UITasksEventCustomDayTabs final : public Component {
  public:
    struct DayTab {
        Weak<Toggle> toggle;
        Weak<SceneObject> locked;
        Weak<Text> dayText, redDot;
    };
    DayTab _tabs[5];
    Weak<SceneObject> _lockedView;
    Weak<Text> _unlockAtText, _timerText, _previewPointsText, _previewRewardsText;
    // The locked day's points as an item cell, and the holder of its reward cells.
    Weak<SceneObject> _pointsItemDisplay, _rewardItemsHolder;
    Weak<Image> _eventFullBackground, _tokenIcon;
    Weak<Button> _infoButton;
    Weak<UITasksEventPrizesStatus> _prizesStatus;

    std::int32_t SelectedDay = 1;
    bool ForceTab = false;

    void SetEvent(UIEventDetails& panel, std::shared_ptr<GameEvent> gameEvent);
    void UpdateTabComponents();
    void UpdateProgressBar();
    void OnSelectTab(std::int32_t day);
    void RefreshTasks();

    bool LockedViewShown() const;
    const std::vector<SceneObject*>& RewardDisplays() const { return _instantiatedItemDisplays; }
    const std::shared_ptr<GameEvent>& ShownEvent() const { return _gameEvent; }

    // The block under the tasks row of the details panel.
    static UITasksEventCustomDayTabs* Build(SceneObject& row);
    // The details panel's day-tab, tasks-actions and selected-day hooks.
    static void InstallHooks();

  protected:
    void OnDisable() override;

  private:
    void SetTabs();
    void ShowDay();
    void UpdateDayTimer();
    // One reward cell of the locked day's preview.
    void DisplayReward(const std::string& itemId, std::int64_t amount);

    std::shared_ptr<GameEvent> _gameEvent;
    Weak<UIEventDetails> _eventDetails;
    Subscription _timer, _claims;
    std::vector<SceneObject*> _instantiatedItemDisplays;
};

}  // namespace bluegray

// The five-day tasks event in the event details: the prize bar with its milestone chests under the
// event's row, the five day tabs (each with its lock and a count of tasks ready to claim), and for a
// locked day its countdown and a preview of its points and rewards in place of the task rows.
//
// Points of attention:
// - A day unlocks at 00:00 UTC (tasks_event_days.hpp); the countdown ends with an empty text (no
//   debug "Done") and refreshes the tabs, which then list the day's tasks.
// - An announced event shows every tab locked and Day 1's preview without a countdown.
// - Selecting an unlocked day asks the details panel to list that day's tasks again.
// - Chests claim through the milestone chest (one claim however often tapped).
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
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
class Slider;
class Text;
class Toggle;
class UIEventDetails;
class UIWofComponentPrizeChest;

class UITasksEventCustomDayTabs final : public Component {
  public:
    struct DayTab {
        Weak<Toggle> toggle;
        Weak<SceneObject> locked;
        Weak<Text> dayText, redDot;
    };
    DayTab _tabs[5];
    Weak<SceneObject> _lockedView;
    Weak<Text> _unlockAtText, _timerText, _previewPointsText, _pointsText, _previewRewardsText, _rewardsText;
    Weak<Image> _eventFullBackground, _tokenIcon;
    Weak<Button> _infoButton;
    Weak<Slider> _slider;
    Weak<Text> _sliderDescription;
    std::vector<Weak<UIWofComponentPrizeChest>> _prizes;

    std::int32_t SelectedDay = 1;
    bool ForceTab = false;

    void SetEvent(UIEventDetails& panel, std::shared_ptr<GameEvent> gameEvent);
    void UpdateTabComponents();
    void UpdateProgressBar();
    void OnSelectTab(std::int32_t day);
    void RefreshTasks();

    bool LockedViewShown() const;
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

    std::shared_ptr<GameEvent> _gameEvent;
    Weak<UIEventDetails> _eventDetails;
    Subscription _timer, _claims;
};

}  // namespace bluegray

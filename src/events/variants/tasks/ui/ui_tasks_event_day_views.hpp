// The parts of a five-day tasks event's day tabs: one tab (its label, lock and red dot), the
// countdown to a locked day's start, and the preview of a locked day's points and rewards.
//
// Points of attention:
// - The countdown ticks at once and then every second while it is enabled; when the day has come
//   it shows nothing (no leftover text), stops and runs its completion.
// - The preview sums the rewards of the day's tasks per item, in the order the items first
//   appear, one item cell each; its points show as an item cell of their own.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class GameEvent;
class SceneObject;
class Text;

class UITasksEventComponentDayTab final : public Component {
  public:
    Weak<Text> _redDot;
    Weak<SceneObject> _locked;
    Weak<Text> _dayText;

    void Set(std::int32_t day);
    void SetLockedState(bool isLocked);
    Text* RedDot() const { return _redDot.Get(); }
};

class UITasksEventCustomTimer final : public Component {
  public:
    Weak<Text> _unlockAtText, _timerText;

    void SetTimerText(std::shared_ptr<GameEvent> gameEvent, std::int32_t daySelected,
                      std::function<void()> onTimerDone);
    void UpdateDayTimer();

  protected:
    void OnDisable() override;

  private:
    std::shared_ptr<GameEvent> _gameEvent;
    std::int32_t _daySelected = 1;
    std::function<void()> _onTimerDone;
    Subscription _timerObservable;
};

class UITasksEventCustomLockedDetails final : public Component {
  public:
    // The day's points as an item cell, and the holder of its reward cells.
    Weak<SceneObject> _pointsItemDisplay, _itemsHolder;
    Weak<Text> _previewPointsText, _previewRewardsText;

    void SetLockedDetailsInfo(std::shared_ptr<GameEvent> gameEvent, std::int32_t daySelected);
    // One reward cell of the preview.
    void DisplayReward(const std::string& itemId, std::int64_t amount);

    const std::vector<SceneObject*>& RewardDisplays() const { return _instantiatedItemDisplays; }
    std::int64_t Points() const { return _maxAmountOfPoints; }

  private:
    std::shared_ptr<GameEvent> _gameEvent;
    std::vector<SceneObject*> _instantiatedItemDisplays;
    std::int64_t _maxAmountOfPoints = 0;
    std::int32_t _daySelected = 1;
};

}  // namespace bluegray

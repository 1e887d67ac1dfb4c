// The milestone prizes of a five-day tasks event, under its header: the points bar and one prize
// widget per prize. A prize of several items shows as a numbered chest, a prize of one item as
// that item; either claims its prize when it can be claimed and shows what it gave.
//
// Points of attention:
// - A widget keeps its event and the prize's position, and looks the prize up again each time, so
//   an event renewed in place never leaves it holding a stale prize.
// - The claim button hides at the first tap; only a claim answered 200 marks the prize claimed.
//   A refusal makes it claimable again, with no message.
// - A single item that cannot be claimed has no button; a chest keeps its button, which opens the
//   tooltip of its items.
// - With more widgets than prizes the extra widgets are hidden.
// Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/state/game_event_component.hpp"
#include "platform/json/json.hpp"
#include "platform/loop/routine.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class Button;
class GameEvent;
class Image;
class SceneObject;
class Slider;
class Text;

class UIComponentTasksPrize final : public Component {
  public:
    using Status = GameEventPrize::ClaimedStatus;

    Weak<SceneObject> _glow;
    Weak<Button> _claimButton;
    Weak<SceneObject> _tooltipStyle;
    // An item cell (IItemCell) with a lock and a claimed look.
    Weak<SceneObject> _itemDisplay;
    Weak<Text> _pointsNeededText;
    Weak<Image> _pointsNeededIcon;

    // Shows the `index`-th milestone prize of `gameEvent` as the widget numbered `chestNumber`.
    void Set(std::shared_ptr<GameEvent> gameEvent, std::size_t index, std::int32_t chestNumber);
    void ChangePrizeClaimedStatus(bool reSetPrize);
    // One reward item ({"id", "amount"}) in the item display.
    void DisplayReward(const JsonNode& rewardItem, bool isLocked, bool isClaimed);
    void ShowTooltip(bool showTooltip);
    void OnTap();
    void AfterClaim(bool status);
    void SetAvailable();
    void SetClaimed();
    // After a task change or a claim: redraws when the prize's state moved.
    void OnTaskUpdated();

    // The prize shown, or none (no event, or no prize at that position any more).
    GameEventPrize* Prize() const;
    bool IsChest() const { return _isChest; }
    std::int32_t ChestNumber() const { return _chestNumber; }

  protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    Routine IStartClaimReward();
    void Subscribe();
    void ShowClaimButton(bool shown);

    std::shared_ptr<GameEvent> _gameEvent;
    std::size_t _index = 0;
    std::int32_t _chestNumber = 0;
    bool _isChest = false;
    Status _cachedStatus = Status::Unavailable;
    RoutineHandle _claim;
    Subscription _tasksUpdated, _claimed;
};

class UITasksEventPrizesStatus final : public Component {
  public:
    Weak<Slider> _slider;
    Weak<Text> _sliderDescription;
    Weak<SceneObject> _prizeItemsHolder;
    // Every prize widget under the holder, in order, collected at creation.
    std::vector<Weak<UIComponentTasksPrize>> _tasksPrizes;
    // Where the prizes stand along the bar: at `left` + `width` x their points' share.
    float _barLeft = 0;
    float _barWidth = 0;

    void Set(std::shared_ptr<GameEvent> gameEvent);
    void UpdateProgressBar();

    // The bar and `prizes` widgets (the holder's children) under `parent`.
    static UITasksEventPrizesStatus* Build(SceneObject& parent, std::int32_t prizes, float barWidth);

  private:
    std::shared_ptr<GameEvent> _gameEvent;
};

}  // namespace bluegray

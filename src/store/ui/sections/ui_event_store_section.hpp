// The store's recharge-rewards tab "Event" (section name "GoldRush"): the first "recharge-rewards"
// event's days, each with its chest and reward items, the current day's target and progress, the
// countdown to the event's end, a button to the gold packs (or the promos while smart promotions
// run) and a claim button for the last chest that opens. A claim goes to the events; a chest that
// does not open shows its note. The section registers itself in the service locator while it
// exists; the store's purchase completion refreshes it. Main thread only.
//
// Points of attention:
// - Only a player event is shown; otherwise the rows stay empty and no countdown runs.
// - Only a 200 claims a day (the events' claim answers that): any other reply keeps the chest
//   closed and shows the failure toast.
// - A claimed day is kept claimed on this side until the event's own data says otherwise.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "model/state/game_event.hpp"
#include "model/state/game_event_component.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "store/ui/sections/recharge_rewards_rules.hpp"

namespace bluegray {

class Image;
class RectTransform;
class SceneObject;
class ScaleButton;
class Text;
class UIEventStoreSection;

// One day of the event.
class UIComponentStoreEventRewardRow final : public Component {
  public:
    Weak<Text> _day, _description;
    Weak<ScaleButton> _claimButton;
    Weak<Image> _chest, _glow;
    Weak<RectTransform> _layoutGroup;
    std::shared_ptr<GameEvent> _gameEvent;
    GameEventPrize _gameEventPrize;
    store::recharge::RowLook look;
    bool _isBuyPacksEventType = false;

    void Set(std::shared_ptr<GameEvent> event, const GameEventPrize& prize,
             const store::recharge::RowLook& row, bool buyPacks);
    void Claim();
    // The toast of a claimed day's items.
    static void ShowRewardNotification(const GameEventPrize& prize);

    static UIComponentStoreEventRewardRow* Build(SceneObject& parent, const std::string& name, float y,
                                                 bool current);

  private:
    void AddRewards();
};

class UIEventStoreSection final : public Component {
  public:
    static constexpr const char* SectionName = "GoldRush";
    static constexpr float kRowStep = 240;

    Weak<Text> _title, _description, _timeLeft;
    Weak<Image> _background;
    Weak<ScaleButton> _buyButton, _claimButton;
    Weak<RectTransform> _scroller;
    std::shared_ptr<GameEvent> _gameEvent;
    bool _isBuyPacksEvent = false;
    std::vector<Weak<UIComponentStoreEventRewardRow>> _rewardRows;

    static UIEventStoreSection* Find();
    // The tab shows.
    void OnShown();
    void RefreshEvent();
    void SetTimer();
    void OpenGoldPacks();
    // A day the claim made claimed (until the event's data changes it).
    void MarkClaimed(std::int32_t prizeId);

    static UIEventStoreSection* Build(SceneObject& holder);

  protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    std::set<std::pair<std::int32_t, std::int32_t>> claimed_;  // (event id, prize id)
    Subscription timer_;
};

}  // namespace bluegray

// A milestone chest beside the wheel's points slider: the points its prize needs, a glow while the
// prize can be claimed, the opened art once claimed; a tap on a claimable chest claims it, any
// other tap lists the prize's items.
//
// Points of attention:
// - The claim button hides at the first tap, so a second tap during the claim sends nothing.
// - Only a claim answered 200 marks the prize claimed and toasts its items (catalogue titles as
//   plain text); a refusal makes it claimable again. Either way the chest punches.
// - A tap on a chest that cannot be claimed opens the tooltip of its items.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/items/item_types.hpp"
#include "model/state/game_event_component.hpp"
#include "platform/loop/routine.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class Button;
class GameEvent;
class Image;
class Slider;
class SceneObject;
class Text;

class UIWofComponentPrizeChest final : public Component {
  public:
    Weak<SceneObject> _glow;
    Weak<Button> _claimButton;
    Weak<Image> _chestImage;
    // The chest as a prize cell: its picture on the chest's rarity frame, greyed once claimed
    // (the plain picture stands in without the items subsystem's cells).
    Weak<SceneObject> _itemDisplay;
    Weak<Text> _pointsNeededText;
    // The style of the tooltip that lists the prize's items.
    Weak<SceneObject> _tooltipStyle;

    void Set(GameEventPrize* gameEventPrize, std::shared_ptr<GameEvent> gameEvent, std::int32_t chestNumber);
    void OnTap();
    void AfterClaim(bool status);
    // Gives the button the tooltip of the prize's items (none while the prize can be claimed) and
    // opens it when asked.
    void ShowAndSetTooltip(bool showTooltip);

    static std::string GetChestSpriteName(std::int32_t chestNumber);
    static ItemRarity GetChestRarity(std::int32_t chestNumber);
    // The toast lines of a prize's items: "<amount> x <title>" above one unit or for a resource
    // (whose title is cut at its first blank), else the title.
    static std::vector<std::string> RewardLines(const JsonArray& items);

    GameEventPrize* Prize() const { return _prize; }
    std::int32_t ChestNumber() const { return _chestNumber; }
    bool ClaimInFlight() const { return _claim.IsRunning(); }

    // On a claim anywhere: redraws when the prize's state moved since it was last drawn.
    void OnPrizeChestClaimed();

  protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    Routine IStartClaimReward();
    void ShowRewards();
    // The chest's punch; at its end the scale is back at one and the button shown.
    void AnimatePunch();

    GameEventPrize* _prize = nullptr;
    std::shared_ptr<GameEvent> _gameEvent;
    std::int32_t _chestNumber = 0;
    RoutineHandle _claim;
    GameEventPrize::ClaimedStatus _cachedStatus = GameEventPrize::ClaimedStatus::Unavailable;
    Subscription _claimed;
};

// The toast of a claimed prize's items ("Rewards", one line and icon per item, RewardLines).
void ShowPrizeRewardsToast(const JsonArray& items);
// A prize widget's punch (0.2 on each axis, 0.5 s, out-circular); at its end the widget's scale is
// back at one and `completion` runs, unless the widget is gone.
void PunchPrizeWidget(Component& widget, std::function<void()> completion);

// A milestone bar's slider and points line: the slider's maximum is the last prize's points (100
// without prizes), its value the points capped there; returns that maximum.
std::int64_t FillMilestoneSlider(const Weak<Slider>& slider, const Weak<Text>& description,
                                 const GameEventComponent* pointsPart);

// A milestone bar of chests: the slider at `points`' share of the last prize's points (100 without
// prizes), the points line under it, and one chest per prize of `chestsPart` (the others hidden),
// each at `left` + `width` x its points' share of that maximum. `pointsPart` gives the points and
// the maximum; either part may be null.
struct MilestoneBar {
    const Weak<Slider>& slider;
    const Weak<Text>& description;
    const std::vector<Weak<UIWofComponentPrizeChest>>& chests;
    float left = 0;
    float width = 0;
};
void FillMilestoneBar(const MilestoneBar& bar, const GameEventComponent* pointsPart,
                      GameEventComponent* chestsPart, const std::shared_ptr<GameEvent>& gameEvent);

}  // namespace bluegray

// The duel's rewards tab in the event modal: the alliance's and the player's points and up to three
// prize groups (the alliance's milestones, the player's, the participation prizes), each with a
// title, a progress slider and one row per prize with its points, its base and winner items and a
// claim button.
//
// Points of attention:
// - Winner items unlock only with the battle's win (the event pass); a claim without it leaves the
//   prize partly claimed, claimable again once the battle-end push brings the win.
// - One claim per row is in flight: the button stays disabled until the answer; a refused claim
//   makes the prize available again.
// - A participation prize offers its claim only in the claim stage and with participation points.
// Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ava/ui/ava_screen_rules.hpp"
#include "model/state/ava_event.hpp"
#include "model/state/game_event_component.hpp"
#include "platform/loop/routine.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class Button;
class ScrollRect;
class SceneObject;
class Slider;
class Text;

class UIComponentAvAPrize final : public Component {
  public:
    using AvARewardType = ava_rules::AvARewardType;
    UIComponentAvAPrize() = default;
    UIComponentAvAPrize(const UIComponentAvAPrize&) = delete;

    Weak<SceneObject> _pointsParent;
    Weak<Text> _points;
    Weak<Button> _claimButton;
    Weak<Text> _claimButtonText;
    Weak<SceneObject> _itemsHolder;
    GameEventPrize* _prize = nullptr;  // owned by _gameEvent's prize part
    // Kept so that the prize outlives a refresh of the events list while the row shows it.
    std::shared_ptr<AvAGameEvent> _gameEvent;
    AvARewardType _rewardType = AvARewardType::Alliance;
    GameEventPrize::ClaimedStatus _cachedStatus = GameEventPrize::ClaimedStatus::Unavailable;

    void Set();
    void Set(GameEventPrize& prize, AvARewardType rewardType);
    void ChangePrizeClaimedStatus();
    void StartClaimReward(const std::string& kvkType);
    void AfterClaim(bool status);
    void OnPointsUpdated();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Draw(const ava_rules::PrizeView& view);
    void DisplayRewards();
    void Animate(GameEventPrize::ClaimedStatus look);
    Routine Claim(std::string kvkType);
    Subscription battleEnd_;
};

class UIComponentAvAReward final : public Component {
  public:
    using AvARewardType = ava_rules::AvARewardType;
    UIComponentAvAReward() = default;
    UIComponentAvAReward(const UIComponentAvAReward&) = delete;

    Weak<SceneObject> _group;
    Weak<Text> _title;
    Weak<Slider> _slider;
    std::int64_t _pointsNeeded = 0;
    AvARewardType _type = AvARewardType::Alliance;
    std::vector<Weak<UIComponentAvAPrize>> _prizes;

    void Set(GameEventComponent& component, AvARewardType type);
    void UpdatePlayerStats();
    void UpdateAllianceStats();
    // The height the group's rows take.
    float Height() const;

  protected:
    void OnDisable() override;

  private:
    void UpdateSlider();
    Subscription stats_;
};

class UIAvARewardsTabContent final : public Component {
  public:
    UIAvARewardsTabContent() = default;
    UIAvARewardsTabContent(const UIAvARewardsTabContent&) = delete;

    Weak<ScrollRect> _scrollRect;
    Weak<Text> _alliancePoints;
    Weak<Text> _playerPoints;
    std::vector<Weak<SceneObject>> _rewards;

    void UpdatePlayerPoints();
    void UpdateAlliancePoints();
    void Clear();
    std::vector<UIComponentAvAReward*> Groups() const;

    static UIAvARewardsTabContent* Build(SceneObject& parent);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    std::vector<Subscription> whileShown_;
};

}  // namespace bluegray

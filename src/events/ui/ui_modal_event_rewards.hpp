// "Modal - Event Rewards": what an event's leaderboard pays for each band of places, the band the
// player or the alliance can claim on top, and a claim button; or, opened for referrals, the
// referral rewards without a claim button. Opened from the rankings modal with the player's and the
// alliance's places; the event is the rankings modal's selected event.
//
// Points of attention:
// - A kingdom-versus-kingdom claim (and a super wonder one with an alliance part) names its
//   scope: "user" first, then "alliance" one frame later, both in flight together.
// - Only code 200 is a claim: the button stays disabled and a success toast shows; any other code
//   re-enables the button and shows nothing.
// - The rows are built before the modal shows and reloaded 0.2 s after it is enabled.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "events/ui/event_rankings_rules.hpp"
#include "events/ui/events_screens.hpp"
#include "events/ui/ui_event_ranking_rows.hpp"
#include "platform/loop/routine.hpp"
#include "platform/reactive/subscription.hpp"
#include "ui/screens/base_screen.hpp"
#include "ui/widgets/recycling_list.hpp"

namespace bluegray {

class Button;
class SceneObject;
class Text;

// A cell of the rewards list: a prize row or a header on a recycled view.
class UIEventRewardCell final : public RecyclingCellView {
  public:
    Weak<UIEventReward> row;
};

class UIModalEventRewards final : public SimpleTweenScreen,
                                  public events_screens::RewardsSetup,
                                  public IRecyclingListSource {
  public:
    static constexpr const char* kScreenName = events_screens::Rewards;
    static constexpr float kHeaderHeight = 100;
    static constexpr float kRowHeight = 210;

    Weak<RecyclingList> _scroller;
    Weak<Text> _rewardsInfo, _title;
    Weak<Button> _claimButton, _closeButton;
    Weak<SceneObject> _claimLoading;
    bool _canClaim = false;
    std::int32_t _eventId = 0;
    bool _sendKvKScope = false;
    std::vector<std::shared_ptr<EventRewardData>> _data;
    EventRewardType _rewardType = EventRewardType::Event;
    std::uint32_t _userPosition = 0;
    std::uint32_t _alliancePosition = 0;
    bool _hasUserReward = false;
    bool _hasAllianceReward = false;

    void SetAsEvent(std::uint32_t userPosition, std::uint32_t alliancePosition) override;
    void SetAsReferral() override;
    void GetRewards(const GameEvent* gameEvent);
    void GetReferralRewards();
    void OnClaim();
    void AfterClaim(bool success);

    std::int32_t GetNumberOfCells(RecyclingList& list) override;
    float GetCellViewSize(RecyclingList& list, std::int32_t dataIndex) override;
    RecyclingCellView* GetCellView(RecyclingList& list, std::int32_t dataIndex) override;

    bool ClaimsInFlight() const { return claimsInFlight_ > 0; }
    static SceneObject* Build(SceneObject& parent);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    Routine Claim(std::string scope, bool nextFrame);

    Subscription _reload;
    std::vector<RoutineHandle> claims_;
    int claimsInFlight_ = 0;
};

}  // namespace bluegray

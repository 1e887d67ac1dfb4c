// The small rows the event modals fill: one entry of a ranking (a player, an alliance or a kingdom)
// with its leaderboard claim button and profile action, the reward groups and captions of the
// rewards list, and one line of the how-to-score-points list (points per action).
//
// Points of attention:
// - Names in ranking rows come from other players and the server: they are escaped before they
//   reach the rich text.
// - Ranks alternate the row's tint: alpha 0.3 for odd ranks, 0.6 for even ones.
// - A points value below 1 that is not whole reads as points per ten, hundred, ... units (0.05:
//   5 points per 100); whole values and values from 1 read per unit.
// - A recycled row filled again keeps one action on its action button.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "events/model/game_event_kinds.hpp"
#include "model/state/alliance_records.hpp"
#include "model/state/game_event_component.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class Button;
class Image;
class SceneObject;
class Text;

class UIEventRankingListing final : public Component {
  public:
    Weak<Text> _rank, _name, _points;
    Weak<Image> _background, _flag;
    Weak<SceneObject> _backgroundMyPlayer;
    Weak<Button> _claimRewardsButton, _actionButton;
    AllianceMember _allianceMember;
    bool _hasMember = false;

    static float RankAlpha(std::uint64_t rank);

    void Set(const std::string& headerText);
    void Set(const Alliance& alliance, bool isHighlighted);
    void Set(const KingdomDataModel& kingdom, bool isHighlighted);
    void Set(const AllianceMember& allianceMember, bool isHighlighted);
    void Set(const AllianceMember& allianceMember, bool isHighlighted, bool forceHighlight);
    // A player's row of a board: an alliance-versus-alliance board shows the battle points
    // (`Points`), every other board the score (`Value`).
    void SetPlayerRanking(const AllianceMember& allianceMember, bool isAvA, bool forceHighlight = false);
    void SetMyUserHeader(const AllianceMember* allianceMember);
    void ToggleRewardButton(bool show, const std::string& kvkScope);
    void SetButtonAction();

    static UIEventRankingListing* Build(SceneObject& parent);

  protected:
    void Awake() override;

  private:
    void Tint(std::uint64_t rank);
    void ShowFlag(const std::string& countryCode);
    bool _actionBound = false;
};

// The rewards list's kinds of list.
enum class EventRewardType : std::int32_t { Event = 0, Referral = 1 };

class UIEventReward : public Component {
  public:
    const EventRewardData* _data = nullptr;
    std::string CellIdentifier;
    virtual void Set(const EventRewardData& data, EventRewardType rewardType) {
        _data = &data;
        (void)rewardType;
    }
};

class UIEventRewardListing final : public UIEventReward {
  public:
    Weak<Text> _title;
    Weak<SceneObject> _rewardsHolder, _backgroundImage;
    std::vector<SceneObject*> _rewardList;

    // Throws std::out_of_range ("rewardType") for a kind of list it does not know.
    void Set(const EventRewardData& data, EventRewardType rewardType) override;
    void DisplayDetails(const EventRewardItems& items);
    void DisplayDetails(const JsonNode& referralPrize);
    void DisplayDetails(const JsonArray& prizes);

    static UIEventRewardListing* Build(SceneObject& parent);

  private:
    void AddCell(const std::string& itemId, std::int32_t amount, std::uint64_t quantity);
};

class UIEventRewardListingHeader final : public UIEventReward {
  public:
    Weak<Text> _title;
    void Set(const EventRewardData& data, EventRewardType rewardType) override;
};

class UIEventPointsListing final : public Component {
  public:
    Weak<Text> _requirement, _points;

    // The shown points and the units they are for: {value, 1} for whole values and values from 1.
    static std::pair<double, std::int64_t> Scale(float value);
    void Set(const std::pair<std::string, float>& points, bool isKvkKillEvent, const std::string& eventType,
             bool isSuperKingdom, EventTheme eventTheme);
};

}  // namespace bluegray

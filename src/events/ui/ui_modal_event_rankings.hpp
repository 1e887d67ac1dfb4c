// "Modal - Event Rankings": the boards of one event in one recycling list (kingdoms, alliances,
// alliances by wonder hold time, players, each under its header, rows 80 high), with the player's
// own row pinned while it is out of view, the overall and stage tabs of a multi-stage event, the
// duel's own participant board, a rewards button and the red dot of a waiting leaderboard prize.
// Once loaded it stays registered in the service locator: the rewards modal reads its selected
// event, and the ranking rows' claim buttons claim through it (the events' answer to the rankings
// port passes the claim on).
//
// Points of attention:
// - The boards are fetched each time the modal is enabled and at each tab change; the player's
//   and the alliance's places are cleared at each load, so another event's boards never inherit
//   them.
// - A claim counts only code 200; any other code (0 included) leaves the button and the prize.
// - The pinned row is shown while no list cell holds the data index rank - 1 (the list's headers
//   are not counted), checked at each cell fill and once a frame.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "events/ui/event_rankings_rules.hpp"
#include "events/ui/events_screens.hpp"
#include "platform/loop/routine.hpp"
#include "platform/reactive/subscription.hpp"
#include "ui/screens/base_screen.hpp"
#include "ui/widgets/recycling_list.hpp"

namespace bluegray {

class Button;
class SceneObject;
class Text;
class Toggle;
class UIEventRankingListing;

// A cell of the rankings list: the ranking row widget on a recycled view.
class UIEventRankingCell final : public RecyclingCellView {
  public:
    Weak<UIEventRankingListing> row;
    void Fill(const event_rankings::UIEventRankingData& data);
    static UIEventRankingCell* Build(SceneObject& parent);
};

class UIModalEventRankings final : public SimpleTweenScreen,
                                   public events_screens::RankingsSetup,
                                   public events_screens::RankingsClaim,
                                   public IRecyclingListSource {
  public:
    static constexpr const char* kScreenName = events_screens::Rankings;
    static constexpr float kRowHeight = 80;
    enum class MultipleEventRankingType : std::int32_t { OverallRankings = 0, StageRankings = 1 };

    Weak<RecyclingList> _scroller;
    Weak<UIEventRankingListing> _userPosition;
    Weak<Button> _rewardsButton, _closeButton;
    Weak<Text> _rewardsButtonLabel, _description, _title, _stageNameText;
    Weak<SceneObject> _redDot, _overallAndStageElem, _stageAndRankElem, _yourPositionHolder, _stageNameElem;
    Weak<SceneObject> _headerDefaultSeparator, _headerMultipleEventSeparator;
    std::vector<Weak<Toggle>> _multipleEventsHeaderTabs, _multipleEventsStageTabs;
    std::vector<Weak<Text>> MultipleEventStagesRank;

    GameEvent::EventScope _eventScope = GameEvent::EventScope::None;
    std::shared_ptr<GameEvent> _activeEvent;
    std::vector<event_rankings::UIEventRankingData> _data;
    MultipleEventRankingType RankType = MultipleEventRankingType::OverallRankings;
    std::int32_t StageIndex = 0;
    std::vector<std::shared_ptr<GameEvent>> MultipleEventsStages;
    bool ActiveEventIsMultiple = false;
    std::uint32_t _alliancePosition = 0;
    std::shared_ptr<AllianceMember> _userInLeaderboard;

    void Setup(GameEvent::EventScope eventScope, std::shared_ptr<GameEvent> gameEvent) override {
        SetActiveEvent(eventScope, std::move(gameEvent));
    }
    void SetActiveEvent(GameEvent::EventScope eventScope, std::shared_ptr<GameEvent> gameEvent);
    GameEvent* SelectedEvent() const;
    void StartLoadRankings();
    void DisplayRankings();
    void DisplayAvARankings();
    bool HasPlayerLeaderboardPrize() const;
    bool HasAllianceLeaderboardPrize() const;
    void RefreshRedDot();
    void ClaimEventLeaderBoard(const std::string& kvkScope, SceneObject* buttonGo) override;
    void CheckIfUserIsInView(bool isAvA);
    static void ManuallySetTogglesValue(const std::vector<Weak<Toggle>>& toggles, std::int32_t selectedIndex);
    void OpenRewards();
    // Selects the overall (0) or stage (1) tab, and a stage.
    void SelectRankType(std::int32_t index);
    void SelectStage(std::int32_t index);

    std::int32_t GetNumberOfCells(RecyclingList& list) override;
    float GetCellViewSize(RecyclingList& list, std::int32_t dataIndex) override;
    RecyclingCellView* GetCellView(RecyclingList& list, std::int32_t dataIndex) override;

    bool PinnedRowShown() const;
    bool Loading() const { return loading_.IsRunning(); }
    const std::vector<event_rankings::UIEventRankingData>& Rows() const { return _data; }

    static SceneObject* Build(SceneObject& parent);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

  private:
    void EnableAndArrangePageElements();
    void BuildStageTabs();
    void SetTabBadges();
    void ShowRows(event_rankings::BuiltBoards built);
    Routine ILoadRankings(GameEvent::EventScope scope, std::int32_t eventId);
    Routine IClaimEventLeaderBoard(std::int32_t eventId, Weak<SceneObject> button, std::string kvkScope);

    Subscription _claimed;
    RoutineHandle loading_;
    Subscription _avaDelay;
    std::vector<RoutineHandle> claims_;
};

}  // namespace bluegray

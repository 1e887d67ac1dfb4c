// The details panel of one event inside the events window: the event's row at the top, the
// player's, alliance's and kingdom's points and ranks, the milestone rows (or the task rows, or the
// cross-promotion tasks), the stage selector of a multi-stage event, and the panels of the event
// kinds with rules of their own, which their domains attach through one hook each.
//
// Points of attention:
// - The prize list puts the solo prizes first and, when alliance prizes follow, a caption
//   ("EventAllianceRewards", only for players in an alliance) before them; the alliance prize rows
//   of a kingdom-versus-kingdom event are hidden for players without an alliance.
// - Long prize lists are built in batches: a 0.5 s pause before every tenth row; a new Set stops the
//   running build before the list is emptied.
// - Each milestone row gets the points needed of the milestone before it, from which a castle-level
//   milestone's bar starts.
// - A kind panel without its hook (grind, tasks, wheel, bingo, unlock, special fort, custom
//   actions, day tabs, immigration) is skipped.
// Registered in the service locator while it lives. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "events/ui/event_listing_rules.hpp"
#include "foundation/engine/process_hook.hpp"
#include "model/state/game_event_component.hpp"
#include "model/state/item_model.hpp"
#include "platform/loop/routine.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class AllianceMember;
class Button;
class ScrollRect;
class SceneObject;
class Text;
class UIEventListing;
class UIEventRequirementListing;
class UIEventRequirementTaskListing;
class UIEventSelector;

class UIEventDetails final : public Component {
  public:
    using EventType = EventListingType;

    // The kind panels of other domains.
    enum class KindPanel {
        CustomActions,    // shown (show true) and hidden for the event
        Grind,            // solo grind actions
        AllianceGrind,    // alliance grind actions
        TasksActions,     // a tasks event's actions
        WheelOfFortune,   // the wheel's actions
        Bingo,            // the bingo board
        Unlock,           // the event-pass unlock panel (show: filled and shown; else hidden)
        SpecialFortText,  // the special fort's text
        DayTabs,          // a tasks event's day tabs (shown for the event)
        Immigration,      // fills the immigration kingdoms under the rewards holder
    };
    struct KindCall {
        UIEventDetails& panel;
        std::shared_ptr<GameEvent> event;
        const GameEventComponent* part = nullptr;
        bool show = true;
    };
    using KindHook = std::function<void(const KindCall&)>;
    // The kind panels' hooks (process-wide: a module sets them through its context).
    static inline ProcessHookTable<KindPanel, KindHook> KindHooks{"UIEventDetails::KindHooks"};
    // The day the day tabs have chosen; none lists every day's tasks.
    static inline ProcessHook<std::function<std::optional<std::int32_t>(const GameEvent&)>> SelectedDay{
        "UIEventDetails::SelectedDay"};
    // The event-pass unlock panel's punch of its unlock button.
    static inline ProcessHook<std::function<void()>> AnimateUnlock{"UIEventDetails::AnimateUnlock"};

    // One entry of the prize list: a prize of a part, or the alliance prizes' caption (no prize).
    struct PrizeEntry {
        GameEventPrize* prize = nullptr;
        const GameEventComponent* part = nullptr;
    };

    Weak<ScrollRect> _scrollRect;
    Weak<SceneObject> _scrollViewMainObject, _rewardsHolder, _eventDetailsHolder, _allianceEventDetailsHolder,
        _requirementsHolder, _specialEventHolder, _kingdomPointsHolder;
    Weak<SceneObject> _playerDetailsWinterBg, _playerProgressWinterBg, _playerSubeventMenuWinterBg;
    Weak<Button> _specialEventButton, _howToGetPoints;
    Weak<Text> _myRank, _myPoints, _allianceRank, _alliancePoints, _kingdomRank, _kingdomPoints;
    Weak<UIEventListing> _eventDetailsListing, _grindEventDetailsListing, _grindAllianceEventDetailsListing,
        _tasksEventDetailsListing, _wofEventDetailsListing, _bingoEventDetailsListing;
    Weak<UIEventSelector> EventSelectorHolder;

    void Set(std::shared_ptr<GameEvent> gameEvent, EventType type);
    void SetEventStage(std::shared_ptr<GameEvent> ev);
    void SetEventDetails();
    void UpdateEventPointsDisplay();
    void UpdateEventPointsFromUserRankingsData(const AllianceMember& allianceMember, const GameEvent& evt);
    // After a gold pass purchase of the shown event: its prize rows unlock their pass items.
    void OnUnlockEventPass(std::int32_t eventId);
    std::vector<ItemModel> GetHighestRewards() const;
    void TurnOffAllDetailListing();
    void SetWinterTheme(bool isActive);
    void ActivateRequirementsHolder(bool turn);
    void ChangeMightyGeneralBackground(const GameEvent& activeStageEvent);
    void OpenMap();
    void AnimateUnlockButton();

    // The prize list of an event: the part's prizes by scope, the alliance prizes' caption before
    // the alliance prizes. Throws std::out_of_range for the shop and alliance-versus-alliance scopes.
    static std::vector<PrizeEntry> GetRewards(GameEvent& event, const UIEventListing* row);
    static std::vector<std::shared_ptr<GameEvent>> GetSubEventsList(const GameEvent& mainEvent);

    const std::shared_ptr<GameEvent>& ShownEvent() const { return _gameEvent; }
    const std::shared_ptr<GameEvent>& MainEvent() const { return _mainEvent; }
    EventType Type() const { return _type; }
    UIEventListing* ActiveEventComponentListing() const;
    const std::vector<PrizeEntry>& Data() const { return _data; }
    std::vector<UIEventRequirementListing*> RequirementListings() const;
    std::vector<UIEventRequirementTaskListing*> TaskListings() const;
    // The rows under the rewards holder, captions included, in order.
    std::vector<SceneObject*> Rows() const;
    bool ListBuilt() const { return !_building; }

    // Moves the top of the prize list down by `height` for a block shown above it (0: none).
    void ReserveTop(float height);

    // The panel under the events window's details page (1080 x 1700).
    static UIEventDetails* Build(SceneObject& page);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

  private:
    UIEventListing* RowFor(EventType type, GameEvent::EventScope scope) const;
    void ClearRows();
    void ListRewards();
    Routine IListRewards();
    void SetTasksEventList();
    void ListTasks();
    void SetCrossPromoTasksList();
    void SetImmigrateList();
    void SetVerticalProgressForCurrentPrize(std::int32_t index, UIEventRequirementListing* row);
    void CenterOnFirstUnclaimed();
    void ApplyKindLayouts();
    void LayOutRows();
    void CallKind(KindPanel panel, const GameEventComponent* part, bool show);

    std::shared_ptr<GameEvent> _gameEvent, _mainEvent;
    EventType _type = EventType::Misc;
    UIEventListing* _currentEventComponent = nullptr;
    const GameEventComponent* _gameEventComponent = nullptr;
    const GameEventComponent* _soloGameEventComponent = nullptr;
    std::vector<PrizeEntry> _data;
    std::vector<Weak<UIEventRequirementListing>> _eventRequirementListings;
    std::vector<Weak<UIEventRequirementTaskListing>> _taskListings;
    std::vector<std::shared_ptr<GameEvent>> _subevents;
    bool _shouldUpdateLayout = false;
    bool _building = false;
    std::int32_t _currentAvailableIndex = 0;
    RoutineHandle _listRoutine;
    Subscription _centre, _layoutDelay;
    std::vector<Subscription> _whileEnabled;
};

}  // namespace bluegray

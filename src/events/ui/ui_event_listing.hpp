// One event's row in the events window, and the same row at the top of an event's details page:
// the display type, icon, themed background, the look of its state (announced, running, finished),
// the countdowns, the progress bar, the top prizes' preview, the red count bubble, and what its row,
// rankings and information buttons do.
//
// Points of attention:
// - The countdowns tick at once and then every second on the server-corrected clock, and end when
//   the row is disabled; a running row turns finished on the tick after its finish date, a finished
//   one asks the events window to drop it on the tick at its claim-by date.
// - Filling the row again replaces the buttons' listeners: one press runs one action.
// - The participation parts of the kingdom-versus-kingdom, super-wonder and alliance-versus-alliance
//   kinds come through one hook per scope (SetPartsHook); without one such a row shows no prizes.
// - A caption row (SetHeader) shows only its title.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "events/ports/event_kinds_port.hpp"
#include "events/ui/event_listing_rules.hpp"
#include "foundation/engine/process_hook.hpp"
#include "platform/clock/clock.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/tooltip.hpp"

namespace bluegray {

class Button;
class CanvasGroup;
class Image;
class RectTransform;
class SceneObject;
class Text;
class GameEventComponent;
struct AvAGameEvent;

// The marker on a row's rankings button: shown while a watched event has a player or alliance
// leaderboard prize to claim; checked again when rewards are claimed and when it is enabled.
class UIEventTopRewardsNotificationHelper final : public Component {
  public:
    Weak<SceneObject> notificationBubble;
    std::vector<std::shared_ptr<GameEvent>> gameEvents;

    void AddEvent(std::shared_ptr<GameEvent> gameEvent) { gameEvents.push_back(std::move(gameEvent)); }
    void ClearAll() { gameEvents.clear(); }
    void CheckNotification();

  protected:
    void OnEnable() override;
    void OnDisable() override { claimed_.Dispose(); }

  private:
    Subscription claimed_;
};

class UIEventListing final : public Component {
  public:
    using EventType = EventListingType;
    // The participation parts of an event of a scope whose kind lives elsewhere.
    using Parts = EventRowParts;
    using PartsHook = EventKindsPort::PartsHook;
    // The parts of the scopes other domains build, one hook per scope (process-wide).
    static inline ProcessHookTable<GameEvent::EventScope, PartsHook> PartsHooks{"UIEventListing::PartsHooks"};
    // The parts of an event as its row would take them: the solo or alliance event's own part, the
    // scope hook's parts for the other scopes (none without one).
    static Parts PartsOf(const GameEvent& event);

    // Display parts.
    Weak<Image> _background, _typeIcon, _light, _vignetteMask, _winterFrost, _newStatus;
    Weak<Text> _name, _category, _date, _timeLeft, _claimTime, _eventTopRewardsLabel;
    Weak<SceneObject> _timeLeftHolder, _rewardsHolder, _shinyEffect, _notificationBubble;
    Weak<Text> _notificationLabel;
    Weak<Button> _button, _rankingsButton, _informationButton;
    Weak<RectTransform> _progress;
    Weak<Image> _progressFill;
    Weak<CanvasGroup> _fader, _informationHolder;

    std::shared_ptr<GameEvent> ActiveEvent;
    const GameEventComponent* SoloEventDetails = nullptr;
    const GameEventComponent* AllianceEventDetails = nullptr;
    const GameEventComponent* KingdomEventDetails = nullptr;
    bool HasNotificationBubble = false;

    EventType Type() const { return _type; }
    GameEvent::EventScope ActiveEventScope() const { return _activeEventScope; }
    const GameEventComponent* ActiveEventDetails() const { return _activeEventDetails; }
    bool GreyedOut() const { return _greyedOut; }
    std::int32_t BubbleCount() const { return _bubbleCount; }
    const std::string& PreparedTooltip() const { return _tooltip; }

    void Set(std::shared_ptr<GameEvent> gameEvent, bool enableNotificationBubble, bool isDetailsView);
    void SetHeader(const GameEvent& gameEvent);
    void SetEventStageDetails(const std::shared_ptr<GameEvent>& gameEvent, bool enableNotificationBubble,
                              bool isDetailsView);
    void SetEventType();
    void ChangeMightyGeneralBackground(const GameEvent& activeStageEvent);
    void DisplayDetails(const GameEventComponent* details);
    void SetStyle();
    void SetAnnounced();
    void SetFinished();
    void ResetFinishedState();
    void SetRankingsButton(bool state);
    void DisplayTimer();
    void DisplayClaimTime();
    void CheckTimeLeft(std::int64_t tick);
    void UpdateClaimingTime(std::int64_t tick);
    void SetNotification(bool active);
    void RefreshNotificationBubble() { SetNotification(HasNotificationBubble); }
    void DisableInteraction();
    void ShowInformation();
    void HideInformation();

    // The buttons' actions.
    void ClickButton();
    void ShowInformationModal();
    // The information button's tooltip: the body alone, beside the button on the given side (the
    // left, lined up with its middle, for the rows), opened by code only.
    void SetTooltip(const std::string& bodyText, bool showTooltip,
                    TooltipPosition tipPosition = TooltipPosition::Left);
    void GuideToDailyTasksWindow();
    void LogOpenEventDetails();

    // A row of the events window's list (1000 x 300) and its caption row (1000 x 90).
    static UIEventListing* Build(SceneObject& parent);
    static UIEventListing* BuildHeader(SceneObject& parent);

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void OnRowPressed();
    void SetInformationButton();
    void SetPartsForScope(const GameEvent& event, bool stageOnly);
    void ShowTimeText(const std::string& text);
    void ShowInformationButton(bool shown);
    // The running tick of an alliance-versus-alliance row: its stage's countdown or its state.
    void CheckAvATimeLeft(const AvAGameEvent& event, Clock::TimePoint now);

    EventType _type = EventType::Misc;
    GameEvent::EventScope _activeEventScope = GameEvent::EventScope::None;
    const GameEventComponent* _activeEventDetails = nullptr;
    bool _greyedOut = false;
    bool _isDetailsView = false;
    std::int32_t _bubbleCount = 0;
    std::string _tooltip;
    std::vector<SceneObject*> _rewardList;
    Subscription _timerObservable, _claimByObservable;
    std::vector<Subscription> _whileEnabled;
};

}  // namespace bluegray

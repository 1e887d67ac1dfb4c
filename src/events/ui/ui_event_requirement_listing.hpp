// The milestone row of an event's details panel: what has to be reached, the progress towards it,
// the prize's cells (the free items and, on event-pass events, the pass items after a spacer), the
// segment of the panel's vertical bar beside it, and the claim button. UIEventRequirementHeader is
// the same row used as a caption between groups of rows.
//
// Points of attention:
// - Claims of every row go one at a time: a claim tapped while another is in flight waits in a
//   queue, in tap order, and runs when the one before it has its reply; each claim updates its own
//   prize and, while it is still shown, its own row. A prize waits in the queue at most once.
// - A claim runs on the controller's routine host, so that a row rebuilt or closed meanwhile does
//   not lose the reply: the prize takes the outcome, and the next queued claim goes out.
// - Only code 200 is a claim; any other code (0 included) makes the prize claimable again.
// - A login milestone due within a day counts its seconds down and turns its claim button on when
//   the count reaches zero; the ticker ends when the row is disabled.
// Main thread only.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "model/state/game_event_component.hpp"
#include "platform/loop/routine.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class Button;
class CanvasGroup;
class Image;
class SceneObject;
class Text;

class UIEventRequirementListing : public Component {
  public:
    struct ClaimRewardsArguments {
        std::int32_t Id = 0;
        std::int32_t EventId = 0;
        std::string KvkType;
    };

    Weak<Text> _title, _progress;
    Weak<SceneObject> _prizeHolder, _claimedStatus, _highlightObject;
    Weak<Button> _button, _unlockPassButton;
    Weak<CanvasGroup> _canvasGroup;
    Weak<Image> _verticalProgress, _verticalProgressHolder;
    Weak<SceneObject> Border;
    GameEventPrize::ClaimedStatus ClaimedStatus = GameEventPrize::ClaimedStatus::Unavailable;

    // The panel sets these before Set: the part the prize belongs to, and the points needed of the
    // milestone before this one (0 for the first).
    const GameEventComponent* _gameEventComponent = nullptr;
    std::int64_t LastPrizeReq = 0;

    float Progress() const { return _progressValue; }
    GameEventPrize* CurrentPrize() const { return _prize; }
    const GameEventComponent* CurrentGameEventComponent() const { return _gameEventComponent; }
    bool isEventPass() const;
    std::int32_t CellCount() const { return static_cast<std::int32_t>(_instantiatedPrizes.size()); }

    // `prize` lives in a part of `gameEvent` (or of `mainEvent`, the event at the top of the panel).
    void Set(GameEventPrize* prize, std::int32_t id, std::shared_ptr<GameEvent> gameEvent,
             std::shared_ptr<GameEvent> mainEvent);
    void SetHeaderText(const std::string& text);
    void OnPointsUpdated();
    void SetVerticalBarProgress();
    void OnUnlockSeasonPassItems();
    void ClaimReward(std::int32_t id, std::int32_t eventId, std::string kvkType);

    // Whether a claim is in flight, and how many wait (the gate of all rows).
    static bool ClaimInFlight();
    static std::size_t QueuedClaims();
    // The prize's claim is in flight or waits.
    static bool ClaimPending(const GameEventPrize* prize);
    static void ResetClaimGate();

    // A row (1000 x 230) and a caption row (1000 x 80).
    static UIEventRequirementListing* Build(SceneObject& parent);
    static UIEventRequirementListing* BuildHeader(SceneObject& parent);

  protected:
    void OnDisable() override;
    void OnDestroy() override;

  private:
    struct QueuedClaim;
    static std::deque<QueuedClaim>& ClaimQueue();
    static Routine IClaimReward(QueuedClaim claim);
    static void StartClaim(QueuedClaim claim);
    static void OnClaimedReward();
    void ApplyClaimOutcome(bool accepted);

    void DisplayRewards();
    void DisplayReward(const JsonNode& entry, bool isLockedItem, bool isSeasonItem, bool gift);
    void ChangePrizeClaimedStatus();
    void SetProgress();
    void SetLoginEventTimeLeftProgress();
    void SetAvailable();
    void SetPartiallyClaimed();
    void SetClaimed();
    void Animate(void (UIEventRequirementListing::*look)());
    void ShowRewardsOnClaim();

    GameEventPrize* _prize = nullptr;
    std::shared_ptr<GameEvent> _gameEvent, _mainEvent;
    std::int32_t _id = 0;
    float _progressValue = 0;
    bool _wasPartiallyClaimed = false;
    std::vector<SceneObject*> _instantiatedPrizes;
    Subscription _loginEventButtonTimer;
};

class UIEventRequirementHeader final : public UIEventRequirementListing {};

}  // namespace bluegray

// The player's level panel of the VIP window: the level, the points toward the next level with
// its bar, today's points with the claim button (or the countdown to the next day), and the
// button that opens the VIP-point items. Main thread only.
//
// Points of attention:
// - The panel's day starts as today on the server-corrected clock and moves on only when the
//   countdown passes its end; the claim is possible while that day is not the last collection's.
// - A refused claim shows the server's "errorMessage" and changes nothing; the new state comes
//   by the push "onRefreshVip".
#pragma once

#include <cstdint>

#include "platform/clock/clock.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class Button;
class SceneObject;
class Slider;
class Text;

class UIVipMyLevelHelper final : public Component {
  public:
    Weak<Text> _vipLevel, _todayPoints, _claimLabel, _progressLabel;
    Weak<Button> _claimButton, _addPointsButton;
    Weak<SceneObject> _notification, _vipGlow;
    Weak<Slider> _progressBar;
    Clock::TimePoint _todayCollectDay;
    std::uint32_t _todaysPoints = 0;
    bool _canClaim = false;
    // Runs after the panel's day moved on (the VIP window refreshes).
    std::function<void()> onDayChanged;
    // Runs after a claim went through (the VIP window opens its points panel).
    std::function<void()> onClaimed;

    bool HasNotification() const;
    void UpdateData(bool canClaim);
    void UpdateClaimButton();
    void OnAddPoints();
    void OnClaimTodaysPoints();
    bool ClaimInFlight() const { return claiming_; }

  protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;

  private:
    Subscription repeat_;
    bool claiming_ = false;
};

}  // namespace bluegray

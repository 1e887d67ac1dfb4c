// The pulse of what can be claimed: while enabled, its object's scale swings between 1 and
// `peak` and back, for ever; disabled, the swing stops and the scale is 1 again. A claimable
// achievement row's reward cell and a collectable milestone chest carry one. Main thread only.
#pragma once

#include <memory>

#include "platform/scene/component.hpp"

namespace bluegray {

class Tween;

class UIAchievementPulse final : public Component {
  public:
    float peak = 1.08f;
    // Seconds from rest to the peak.
    float halfPeriod = 0.6f;

    bool Pulsing() const;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    std::shared_ptr<Tween> swing_;
};

namespace achievements {
// Switches the pulse on or off (nothing without one).
void SetPulse(UIAchievementPulse* pulse, bool on);
}  // namespace achievements

}  // namespace bluegray

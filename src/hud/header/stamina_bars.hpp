// The HUD's two commander stamina bars: the stamina bar (fill, "amount / capacity", the add-stamina
// button into the stamina items, and a tooltip with the recovery rate and the time until full) and
// the avatar's fill bar. Each refreshes on a timer only while stamina is below its capacity.
// Main thread only.
//
// Points of attention:
// - A capacity of 0 reads as a full bar: the fill is 1 and the refresh stops (the ratio would
//   otherwise be no number at all and the refresh never end).
// - A stamina push only redraws the plain bar; its timer starts again when it is shown again.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class Button;
class Image;
class Text;
struct HeroStamina;

namespace stamina_bars {

// Amount / Capacity; 1 (full) for a capacity of 0.
float Ratio(const HeroStamina& stamina);
// The time to full stamina: (capacity - amount) / (production / 3600) seconds, "00:00" when full or
// when nothing regenerates.
std::string TimeToFull(const HeroStamina& stamina);
// The tooltip's body: recovery rate a second and the time to full.
std::string TooltipBody(const HeroStamina& stamina);

}  // namespace stamina_bars

class UIComponentStaminaBar final : public Component {
  public:
    UIComponentStaminaBar() = default;
    UIComponentStaminaBar(const UIComponentStaminaBar&) = delete;

    Weak<Button> _staminaTooltipButton;
    Weak<Image> _staminaBar;
    Weak<Text> _staminaValue;
    Weak<Button> _addStaminaButton;

    void SetStaminaBarUi();
    void GetMoreStamina();
    void ShowTooltip();
    std::string CalculateStaminaTimeToFull() const;
    bool IsRefreshing() const { return _staminaObservable.IsActive(); }

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    Subscription _staminaObservable;
    Subscription pushes_;
};

class UIComponentAvatarStaminaBar final : public Component {
  public:
    UIComponentAvatarStaminaBar() = default;
    UIComponentAvatarStaminaBar(const UIComponentAvatarStaminaBar&) = delete;

    Weak<Image> _staminaBar;

    void SetAvatarStaminaBarUi();
    void RefreshStaminaAvatarBar();
    bool IsRefreshing() const { return _staminaObservable.IsActive(); }

  protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    Routine ShowAvatarStaminaBar();
    Subscription _staminaObservable;
    Subscription pushes_;
};

}  // namespace bluegray

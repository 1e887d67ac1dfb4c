// The HUD's promotion buttons: the animated button of the new-player pack with its offer's
// countdown, the special promotions button that cycles through every pack with a promotion icon
// (one pack a minute, each with its icon, colours and countdown), and the cross-promotion button
// with the event's remaining time and its badge. Main thread only.
//
// Points of attention:
// - The cycle removes a pack whose offer ended by the pack itself, not by its position: a check
//   that resets the position while a slot runs does not remove another pack.
// - A fake-timer pack's start time is read from the settings store under "loop_" and the bundle
//   name: the name is only ever a key of that store.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/clock/clock.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/geometry.hpp"

namespace bluegray {

class Button;
class Canvas;
class Image;
class ScaleButton;
class Text;
class UIComponentRedDot;
class GameEvent;
class IAPStoreProduct;

namespace promotions {

using Packs = std::vector<std::shared_ptr<IAPStoreProduct>>;

// The packs with a promotion icon, in the model's order.
Packs SpecialPromos(const Packs& packs);
// The first pack with the new layout (server pack id "4").
std::shared_ptr<IAPStoreProduct> NewPlayerPack(const Packs& packs);
// A slot's offer end: a fake-timer pack of a bundle from its stored start ("loop_" + bundle name,
// "yyyy-MM-dd'T'HH:mm:ss.fff'Z'"; none or unreadable: now) plus its minutes; any other pack its
// expiry.
Clock::TimePoint OfferEnd(const IAPStoreProduct& pack);

}  // namespace promotions

struct StorePromoIconDefinition {
    std::vector<std::pair<std::string, Color32>> entries;
};

class UIComponentAnimatedPromosButton final : public Component {
  public:
    UIComponentAnimatedPromosButton() = default;
    UIComponentAnimatedPromosButton(const UIComponentAnimatedPromosButton&) = delete;

    Weak<Text> _label;
    Weak<ScaleButton> _button;
    Weak<Image> _icon;
    std::shared_ptr<IAPStoreProduct> _promoPack;
    bool _isNewPlayerPromoAvailable = false;

    void CheckForPromos();
    void UpdateTimer(long notUsed);
    void ToggleVisibility(bool isVisible);
    void OpenStoreWindow();
    bool IsCounting() const { return _timerObservable.IsActive(); }

  protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { OnDisable(); }

  private:
    Subscription _timerObservable;
    Subscription packs_;
};

class UIComponentSpecialPromosButton final : public Component {
  public:
    UIComponentSpecialPromosButton() = default;
    UIComponentSpecialPromosButton(const UIComponentSpecialPromosButton&) = delete;

    Weak<Text> _label;
    Weak<ScaleButton> _button;
    Weak<Canvas> _canvas;
    Weak<Image> _icon, _glow, _background;
    StorePromoIconDefinition _iconDefinitions;
    std::shared_ptr<IAPStoreProduct> _promoPack;
    std::size_t _currentIndex = 0;

    void CheckForPromos();
    void ForceStartAnimation();
    void ForceCloseAnimation();
    void ToggleVisibility(bool isVisible);
    void OpenStoreWindow();
    bool HasCycle() const { return hasCycle_; }
    // The packs the running cycle still goes through.
    const promotions::Packs& CyclePacks() const { return cycle_; }

  protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override { packs_ = {}; }
    void OnDestroy() override { packs_ = {}; }

  private:
    Routine IStart();
    Routine AnimatePromos();
    void StartCycle();
    RoutineHandle _coroutineTimer;
    bool hasCycle_ = false;
    promotions::Packs cycle_;
    Subscription packs_;
};

class UIComponentCrossPromoButton final : public Component {
  public:
    Weak<Button> _button;
    Weak<Canvas> _canvas;
    Weak<Image> _icon;
    Weak<UIComponentRedDot> _notification;
    Weak<Text> _timeLeft;
    std::shared_ptr<GameEvent> _crossPromoEvent;

    // The countdown started by ForceStartTimer, none when none is stored.
    RoutineHandle _coroutineTimer;

    void CheckCrossPromoEvent();
    void RefreshNotificationBubble();
    void OpenSpecificEvent();
    // For the scene's bindings: with the event and no stored countdown, stores a new one and runs it
    // only while the button is in the scene; ForceCloseTimer stops the stored one and forgets it.
    void ForceStartTimer();
    void ForceCloseTimer();
    bool HasTimer() const { return hasTimer_; }

  protected:
    void Start() override;

  private:
    Routine IStart();
    Routine StartTimer();
    bool hasTimer_ = false;
};

}  // namespace bluegray

// The unlock button of an event's pass in the event details: shown for a player grind or
// event-pass event whose pass the player does not hold. A grind event's pass is bought with gold
// (at once, or after a question for a large price); an event-pass event's opens the pass purchase
// modal with the event's highest rewards. The prize rows' unlock buttons make it bounce.
//
// Points of attention:
// - The button hides itself when its event's pass is unlocked; a pass of another event leaves it.
// - The prize list starts under the button while it shows.
// Registered in the service locator while it lives. Main thread only.
#pragma once

#include <memory>

#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/tween.hpp"

namespace bluegray {

class DomainContext;

class Button;
class GameEvent;
class SceneObject;
class Text;
class UIEventDetails;

class UIUnlockEvent final : public Component {
  public:
    static constexpr float kHeight = 130;

    UIUnlockEvent() = default;
    UIUnlockEvent(const UIUnlockEvent&) = delete;
    UIUnlockEvent& operator=(const UIUnlockEvent&) = delete;

    Weak<Button> _unlockButton;
    Weak<Text> _priceLabel, _titleLabel, _descriptionLabel;
    Weak<SceneObject> _buttonTypeGold, _buttonTypeMoney;

    void Set(std::shared_ptr<GameEvent> gameEvent);
    void AnimateUnlockButton();
    void UnlockPremiumPrizes();
    void ShowBattlePassModal();
    void OnUnlockPremiumPrizes(std::int32_t eventId);

    const std::shared_ptr<GameEvent>& Event() const { return _gameEvent; }

    // The button above the prize list of the details panel.
    static UIUnlockEvent* Build(UIEventDetails& panel);
    // The details panel's unlock hook and its bounce hook.
    static void InstallHooks(DomainContext& context);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    std::shared_ptr<GameEvent> _gameEvent;
    std::shared_ptr<Sequence> seq;
    Weak<UIEventDetails> _details;
    Subscription _unlocked;
};

}  // namespace bluegray

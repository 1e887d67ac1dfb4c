// The city's tavern button (UITavernButton): the countdown to the next free chest while one waits,
// an indicator that shakes every 5 seconds while a chest is free, and the tap that opens the
// tavern window the remote flag picks. The store puts it on the city's tavern building. Main thread
// only.
#pragma once

#include <memory>
#include <vector>

#include "model/state/tavern_state.hpp"
#include "platform/clock/clock.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class PunchTween;
class SceneObject;
class Text;

class UITavernButton final : public Component {
  public:
    Weak<Text> timer;
    Weak<SceneObject> timerHolder;
    Weak<SceneObject> freeIndicator;
    double _timeLeft = 0;
    std::shared_ptr<PunchTween> seq;

    // The chest records still waiting at `currentTime` that will be free then: the mystery chest,
    // or the secret chest with free openings left today. None without a tavern state.
    static std::vector<TavernChestState> GetTimers(Clock::TimePoint currentTime);
    void SetTavernTimer();
    void UpdateTimer();
    void CheckForFreeChest();
    void OnOpenTavernWindow();
    void Animate();

    // Makes `building` (an object with a button) the tavern button: its timer, indicator and tap.
    static UITavernButton* Attach(SceneObject& building);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void StopIndicator();
    // The one-second ticker, and the indicator's shake every 5 seconds.
    Subscription countdown_, shaking_;
};

}  // namespace bluegray

// The kicked-from-server overlay: tells the player the server ended the session and offers a retry
// of the login. Shown by its scene bindings; while the game is re-initialising its panel waits up
// to ten ticks (seconds of game time) before it shows. Main thread only.
#pragma once

#include <cstdint>

#include "platform/loop/routine.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class UIKickedFromServer : public Component {
  public:
    static constexpr std::int32_t MaxHiddenTicks = 10;

    Weak<SceneObject> actualPanel;
    std::int32_t timerTimeOut = 0;

    void ShowKickPanel(bool isKick);
    void UpdateTimer();
    void TryAgain();

  protected:
    void OnDisable() override;

  private:
    Routine Ticks();
    RoutineHandle ticks_;
};

}  // namespace bluegray

// The arena's lava warning: shown while lava is coming or has come, with a countdown of its
// duration kept each second while the warning is coming. Nothing starts it yet: it waits for the
// arena to be played. Its text stays empty. Main thread only.
#pragma once

#include <cstdint>

#include "platform/loop/routine.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class SceneObject;
class Text;

class UILavaWarningAlert final : public Component {
  public:
    enum class LavaWarningType : std::int32_t { None = 0, ActiveWarning = 1, OccupiedByLava = 2 };

    Weak<Text> alertLabel;
    std::int32_t alertDuration = 0;  // seconds

    // Hidden without a status or for None; an active warning counts its duration down each second.
    void Init(bool status, LavaWarningType warningType);
    void setAlertText(std::int32_t remainingTime);
    Routine updateAlertTimer();

    static UILavaWarningAlert* Build(SceneObject& parent, std::int32_t duration);

  protected:
    void OnDisable() override { StopAllRoutines(); }
};

}  // namespace bluegray

// Mirrors a widget's visibility onto another object: while enabled it checks every frame and
// switches the container on or off when the visibility changed. A widget counts as visible while it
// is live on an active object and not fully transparent. Main thread only.
#pragma once

#include "platform/loop/routine.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class SceneObject;
class Widget;

class CheckWidgetStatus : public Component {
  public:
    Weak<Widget> widget;
    Weak<SceneObject> container;
    bool lastStatus = false;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    Routine Watch();
    RoutineHandle watch_;
};

}  // namespace bluegray

// A deferred re-layout of a variable-height stack: after a row's size changed, waits until the end
// of the frame, lays the row's parent out again and shows the enclosing scroll view from its start.
// A plain object that runs its routine on any live component of the scene. Main thread only.
#pragma once

#include "platform/loop/routine.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class Component;
class SceneObject;
class Widget;

// The layout of a stack whose rows differ in height; the stack's list component implements it.
class RepositionableList {
  public:
    virtual ~RepositionableList() = default;
    virtual void Reposition() = 0;
};

class WidgetAnchorsCoroutine {
  public:
    // Takes the first component on an active object of the loaded scenes as the routine's host.
    WidgetAnchorsCoroutine();

    Weak<Component> monoHelper;
    Weak<Widget> widget;

    // Schedules the re-layout for the widget's parent; without a host it is logged and skipped.
    void Start(Widget* target);
    // Cancels a re-layout still waiting for the end of the frame.
    void Stop();

  private:
    static Routine Relayout(Weak<SceneObject> parent);
    RoutineHandle routine_;
};

}  // namespace bluegray

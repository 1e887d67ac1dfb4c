// Shows a widget-kit scroll view from its start whenever the object is shown, by default at the end
// of that frame so that rows added while showing are measured. Main thread only.
#pragma once

#include "platform/loop/routine.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class WidgetScrollView;

class ResetScrollViewOnEnable : public Component {
  public:
    Weak<WidgetScrollView> scrollView;
    bool resetAtEndOfFrame = true;

    void ResetPos();

  protected:
    void OnEnable() override;

  private:
    Routine ResetAtEndOfFrame();
};

}  // namespace bluegray

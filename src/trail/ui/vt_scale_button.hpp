// The trail scene's press-scaling button: the interface's scale button (shrinks while pressed, tap
// sound, loading indicator in place of its caption, an enabled and a disabled look with a click
// action for each) without the haptic feedback, which the trail scene never plays.
// Main thread only.
#pragma once

#include "platform/widgets/event_system.hpp"
#include "ui/widgets/scale_button.hpp"

namespace bluegray::ZOLT::Veldtrek {

class VTScaleButton final : public ScaleButton {
  public:
    void OnPointerDown(PointerEventData& e) override;

  protected:
    void Awake() override;
};

}  // namespace bluegray::ZOLT::Veldtrek

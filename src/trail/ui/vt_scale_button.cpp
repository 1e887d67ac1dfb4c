#include "trail/ui/vt_scale_button.hpp"

namespace bluegray::ZOLT::Veldtrek {

void VTScaleButton::Awake() {
    HapticEffect = bluegray::HapticEffect::None;
    ScaleButton::Awake();
}

void VTScaleButton::OnPointerDown(PointerEventData& e) {
    // A pattern set after creation is dropped too: the press gives no haptics here.
    HapticEffect = bluegray::HapticEffect::None;
    ScaleButton::OnPointerDown(e);
}

}  // namespace bluegray::ZOLT::Veldtrek

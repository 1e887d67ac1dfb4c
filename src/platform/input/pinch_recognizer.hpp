// The gesture recognition of two-finger pinches: while exactly two touches are down, every frame in
// which their distance changed notifies the listeners with that change since the last notification
// (positive when the fingers move apart), in pixels and in centimetres of the display. Main thread
// only.
//
// Points of attention:
// - A pinch starts at the first frame with exactly two fingers down (that frame only records the
//   distance) and ends in any frame with another count; lifting a finger or adding a third ends it.
// - Centimetres come from the display's dots per inch; with an unknown density (0) 160 is assumed.
#pragma once

#include "platform/reactive/event.hpp"
#include "platform/scene/component.hpp"

namespace bluegray {

struct PinchGesture {
    float deltaPixels = 0;
    float deltaCentimeters = 0;
};

class PinchRecognizer final : public Component {
  public:
    Event<const PinchGesture&> OnPinch;

    bool IsPinching() const { return pinching_; }
    // Pixels to centimetres on this display.
    static float ToCentimeters(float pixels);

  protected:
    void Update() override;
    void OnDisable() override { pinching_ = false; }

  private:
    bool pinching_ = false;
    float distance_ = 0;
};

}  // namespace bluegray

#include "platform/input/pinch_recognizer.hpp"

#include <cmath>

#include "platform/input/input.hpp"
#include "platform/widgets/screen.hpp"

namespace bluegray {

float PinchRecognizer::ToCentimeters(float pixels) {
    const float dpi = Screen::dpi() > 0 ? Screen::dpi() : 160.0f;
    return pixels / dpi * 2.54f;
}

void PinchRecognizer::Update() {
    if (Input::touchCount() != 2) {
        pinching_ = false;
        return;
    }
    const Vector2 a = Input::GetTouch(0).position;
    const Vector2 b = Input::GetTouch(1).position;
    const float distance = std::hypot(a.x - b.x, a.y - b.y);
    if (!pinching_) {
        pinching_ = true;
        distance_ = distance;
        return;
    }
    const float delta = distance - distance_;
    if (delta == 0) return;
    distance_ = distance;
    OnPinch.Invoke(PinchGesture{delta, ToCentimeters(delta)});
}

}  // namespace bluegray

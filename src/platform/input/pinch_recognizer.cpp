/*
 * Compares the distance between two held fingers with the last one reported, frame by frame, and
 * sends out the difference.
 */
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
    // Fingers that are down: a lifted one still shows, as ended, for one frame.
    Vector2 down[2];
    int count = 0;
    for (int i = 0; i < Input::touchCount(); ++i) {
        const Touch touch = Input::GetTouch(i);
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) continue;
        // Counting goes on past two so that a third finger is noticed, but only two positions fit
        // the array.
        if (count < 2) down[count] = touch.position;
        ++count;
    }
    if (count != 2) {
        pinching_ = false;
        return;
    }
    const Vector2 a = down[0];
    const Vector2 b = down[1];
    const float distance = std::hypot(a.x - b.x, a.y - b.y);
    if (!pinching_) {
        pinching_ = true;
        // The first distance is only a baseline: 100 and then 130 pixels reports 30, about 0.48 cm
        // at 160 dpi.
        distance_ = distance;
        return;
    }
    const float delta = distance - distance_;
    if (delta == 0) return;
    distance_ = distance;
    OnPinch.Invoke(PinchGesture{delta, ToCentimeters(delta)});
}

}  // namespace bluegray

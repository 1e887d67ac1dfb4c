// Fades and slides a single sprite into view from a little to the left, in the widget kit
// (ShowSingle) or on the canvas layer (ShowSingleUgui). A new call stops the running slide.
// Main thread only.
#pragma once

#include <array>
#include <string>

#include "platform/loop/routine.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class Image;
class WidgetSprite;

class SpritePresenter : public Component {
  public:
    // The atlas of the castle sprites that ShowSingleUgui takes its sprites from.
    static constexpr const char* kCastleAtlas = "Castle";

    Weak<WidgetSprite> image_a;
    Weak<WidgetSprite> image_b;
    Weak<Image> _imageA;
    Weak<Image> _imageB;
    float duration = 0.5f;
    float xOffset = 15;
    std::array<Weak<WidgetSprite>, 2> images;
    int activeIndex = 0;
    RoutineHandle seq;

    void ShowSingle(const std::string& spriteName, bool animated);
    void ShowSingleUgui(const std::string& spriteName);

  protected:
    void Awake() override;

  private:
    // Fades to opaque over fadeDuration (linearly, or with the slide's overshoot when easeFade)
    // and slides local x from -xOffset to 0 over slideDuration with an overshoot, both from now;
    // `apply` writes one step.
    template <typename Apply>
    Routine Slide(float fadeDuration, float slideDuration, bool easeFade, Apply apply);
    void StopSequence();
};

}  // namespace bluegray

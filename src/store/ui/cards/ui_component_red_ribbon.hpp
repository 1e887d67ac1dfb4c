// The ribbon across a store pack card's corner: a caption ("LimitedOfferPromoText",
// "OneTimeOnlyPromoText") that fades in after a delay, whatever the game's time scale. Hidden when
// created. Main thread only.
#pragma once

#include <string>

#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/geometry.hpp"

namespace bluegray {

class CanvasGroup;
class SceneObject;
class Text;

class UIComponentRedRibbon final : public Component {
  public:
    static constexpr float kFadeSeconds = 0.3f;

    Weak<Text> _text;
    Weak<CanvasGroup> _canvasGroup;

    // Transparent, the text set and shown, then faded in over 0.3 s after `delay` seconds.
    void Show(const std::string& text, float delay);
    // Transparent and hidden.
    void Hide();
    void SetText(const std::string& text);

    // A ribbon of `size` at `at` under `parent`, its caption fitted inside, hidden.
    static UIComponentRedRibbon* Build(SceneObject& parent, Vector2 size, Vector2 at);
};

}  // namespace bluegray

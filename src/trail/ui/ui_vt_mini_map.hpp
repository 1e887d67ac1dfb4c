// The trail map's mini map: one point per map section along the page's bottom, the sections done
// marked by pins that come one after another, the current one by a bouncing arrow over a circle
// that fills. It slides in from under the page a moment after the page opens.
//
// Points of attention:
// - Its animations run on real time: the open map stops the game's clock.
// - Registered in the service locator while it exists; it reaches the page there.
// Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"

namespace bluegray::ZOLT::Veldtrek {

// One section's point.
class UIVTMiniMapPoint : public Component {
  public:
    static constexpr float kArrowLowY = -20;
    static constexpr float kArrowRestY = 24;

    Weak<SceneObject> _arrowHolder;
    Weak<RectTransform> _arrow;
    Weak<Image> _circle;
    Weak<Image> _completedPin;

    // Shows the arrow on the current section (`isActive`), fades the pin of a completed one in
    // after index / 3 s, and plays the arrow's bounce with the circle's fill and growth.
    void ToggleActive(bool isActive, bool isCompleted, std::int32_t index);
};

class UIVTMiniMap : public Component {
  public:
    // The mini map's anchored y shown and hidden.
    static constexpr float kShownY = 207;
    static constexpr float kHiddenY = -450;

    std::vector<Weak<UIVTMiniMapPoint>> _miniMapPoints;
    Weak<CanvasGroup> _canvasGroup;
    Weak<RectTransform> _rectTransform;

    void Show();
    void Hide();
    // Hidden at once, where it waits for the page's next opening.
    void HideAtOnce();
    void ShowMiniMapMarker();

    // The mini map with `sections` points, at the bottom of the page `page`.
    static UIVTMiniMap* Build(SceneObject& page, std::int32_t sections);

  protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace bluegray::ZOLT::Veldtrek

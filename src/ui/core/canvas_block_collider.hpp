// Gives a canvas element a collider of its own size, so that the widget layer's hit testing, which
// works on colliders, stops at it. The size is taken 1 s after each enable, when the element's
// layout has settled; until then widget-layer touches pass. Main thread only.
#pragma once

#include "platform/scene/component.hpp"
#include "platform/widgetkit/widget_geometry.hpp"

namespace bluegray {

class WidgetCollider;

class Canvas_BlockCollider final : public Component {
  public:
    // The element's rectangle in its own space, as its rect transform gives it.
    WidgetBounds rectTransformPanel;

    WidgetCollider* colliderPanel() const { return collider_; }
    Routine SetCollider();

  protected:
    void Awake() override;
    void OnEnable() override;

  private:
    WidgetCollider* collider_ = nullptr;
};

}  // namespace bluegray

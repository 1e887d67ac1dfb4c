// Gives a canvas element a collider of its own size, so that the widget layer's hit testing, which
// works on colliders, stops at it. The size is taken from the element's rectangle 1 s after each
// enable, when its layout has settled; until then widget-layer touches pass. Main thread only.
#pragma once

#include "platform/scene/component.hpp"

namespace bluegray {

class RectTransform;
class WidgetCollider;

class Canvas_BlockCollider final : public Component {
  public:
    WidgetCollider* colliderPanel() const { return collider_; }
    RectTransform* rectTransformPanel() const { return rect_; }
    Routine SetCollider();

  protected:
    void Awake() override;
    void OnEnable() override;

  private:
    WidgetCollider* collider_ = nullptr;
    RectTransform* rect_ = nullptr;
};

}  // namespace bluegray

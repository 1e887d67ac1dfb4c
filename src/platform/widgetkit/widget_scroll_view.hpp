// A widget-kit scroll view: a viewport of fixed size centred on its object whose `content` child is
// moved to scroll, kept so that the content never leaves a gap it could fill. Main thread only.
//
// Points of attention:
// - The content's extent is the union of the widgets below `content`, taken when asked, so a list
//   that grows is measured on the next move.
// - Drag amounts are normalised: 0 shows the content's left or top edge, 1 its right or bottom edge;
//   a content smaller than the viewport stays at its top-left.
#pragma once

#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/geometry.hpp"

namespace bluegray {

class SceneObject;

class WidgetScrollView final : public Component {
  public:
    enum class Movement { Horizontal, Vertical, Unrestricted };

    Movement movement = Movement::Vertical;
    float viewWidth = 100;
    float viewHeight = 100;
    Weak<SceneObject> content;

    // The content's extent in the viewport's space; empty at the origin without widgets.
    Rect ContentBounds() const;
    Rect ViewBounds() const;
    // Moves the content by the delta along the allowed axes, then keeps it within bounds.
    void MoveRelative(float dx, float dy);
    // Shows the content's top-left corner.
    void ResetPosition() { SetDragAmount(0, 0); }
    void SetDragAmount(float x, float y);
    float DragAmountX() const;
    float DragAmountY() const;

    // Touch input, delivered by the rows inside the view: a drag moves the content only between a
    // press and its release; the wheel and a pan move it at any time.
    bool CanMoveHorizontally() const { return movement != Movement::Vertical; }
    bool CanMoveVertically() const { return movement != Movement::Horizontal; }
    bool IsPressed() const { return pressed_; }
    void Press(bool pressed) { pressed_ = pressed; }
    void Drag(Vector2 delta);
    // Moves by `delta` along every axis the view scrolls.
    void Scroll(float delta) { MoveRelative(delta, delta); }
    void Pan(Vector2 delta) { MoveRelative(delta.x, delta.y); }

  private:
    void Restrict();

    bool pressed_ = false;
};

}  // namespace bluegray

// Centres an item of a canvas-layer scroll view: the scroll position is tweened so that the item's
// centre comes to the centre of the viewport. Main thread only.
//
// Points of attention:
// - The step is the distance to go divided by how far the content overhangs the scroll view on
//   each axis; an axis where content and scroll view are the same size cannot scroll and is left
//   where it is (the division would give no number).
// - A new call does not stop the tween of an earlier one; both write the position until they end.
#pragma once

#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/geometry.hpp"

namespace bluegray {

class RectTransform;
class ScrollRect;

class ScrollRectEnsureVisible : public Component {
  public:
    static constexpr float kDefaultDuration = 0.5f;

    // The viewport whose centre items come to; when unset at waking, the rectangle of the first
    // mask on the object or below it, else of the first rectangular mask, else the scroll
    // rectangle's viewport, else its own rectangle.
    Weak<RectTransform> maskTransform;

    void CenterOnItem(RectTransform* target) { CenterOnItem(target, kDefaultDuration); }
    void CenterOnItem(RectTransform* target, float duration);

    // The normalised position CenterOnItem tweens to, without tweening.
    Vector2 CenteredPosition(const RectTransform& target) const;

  protected:
    void Awake() override;

  private:
    Weak<ScrollRect> mScrollRect;
    Weak<RectTransform> mScrollTransform;
    Weak<RectTransform> mContent;
};

}  // namespace bluegray

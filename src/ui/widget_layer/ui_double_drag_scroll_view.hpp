// Lets nested widget-kit scroll views share one gesture: a row inside a scroll view passes a drag to
// that view only when the drag follows the view's axis, so a drag across reaches the other, nested
// view through that one's own forwarder. Presses, the wheel and pans are always passed on.
// Main thread only.
#pragma once

#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/geometry.hpp"

namespace bluegray {

class WidgetScrollView;

class UIDoubleDragScrollView : public Component {
  public:
    enum class ScrollDirection { Horizontal = 0, Vertical = 1 };

    Weak<WidgetScrollView> scrollView;
    ScrollDirection scrollDirection = ScrollDirection::Horizontal;
    Weak<WidgetScrollView> mScroll;
    bool mAutoFind = false;
    bool mStarted = false;
    bool mPressed = false;

    // Takes the scroll view from the parents (see the .cpp for when it replaces the set one) and
    // its axis; a view that moves both ways counts as Vertical.
    void FindScrollView();

    // The widget kit's touch notifications.
    void OnPress(bool pressed);
    void OnDrag(Vector2 delta);
    void OnScroll(float delta);
    void OnPan(Vector2 delta);

  protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    bool Live() const { return IsActiveAndEnabled(); }
};

}  // namespace bluegray

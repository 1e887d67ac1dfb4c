/*
 * Forwards touch notifications to scrollView while the component is live. mScroll remembers the
 * view last taken over, so a view assigned from outside shows up as a difference between the two.
 * mAutoFind tells whether the view may be looked up again among the parents. OnPress opens and
 * closes the gesture, and OnDisable closes one still open.
 */
#include "ui/widget_layer/ui_double_drag_scroll_view.hpp"

#include <cmath>

#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget_scroll_view.hpp"

namespace bluegray {

void UIDoubleDragScrollView::FindScrollView() {
    WidgetScrollView* found = Object().GetComponentInParent<WidgetScrollView>();
    // A view set by hand is kept unless mAutoFind is on; one that equals the parent's view counts
    // as found.
    if (!scrollView || (mAutoFind && found != scrollView.Get())) {
        scrollView = found;
        mAutoFind = true;
    } else if (found == scrollView.Get()) {
        mAutoFind = true;
    }
    mScroll = scrollView;
    if (const WidgetScrollView* view = scrollView.Get()) {
        // A view that moves neither way leaves the direction as it was set.
        if (view->CanMoveHorizontally()) scrollDirection = ScrollDirection::Horizontal;
        if (view->CanMoveVertically()) scrollDirection = ScrollDirection::Vertical;
    }
}

void UIDoubleDragScrollView::Start() {
    mStarted = true;
    FindScrollView();
}

void UIDoubleDragScrollView::OnEnable() {
    if (mStarted && (mAutoFind || !mScroll)) FindScrollView();
}

void UIDoubleDragScrollView::OnPress(bool pressed) {
    mPressed = pressed;
    // The view was assigned from outside since the last lookup: adopt it and stop searching, or
    // the release below would replace it.
    if (mAutoFind && mScroll.Get() != scrollView.Get()) {
        mScroll = scrollView;
        mAutoFind = false;
    }
    WidgetScrollView* view = scrollView.Get();
    if (!view || !Live()) return;
    view->Press(pressed);
    if (!pressed && mAutoFind) {
        scrollView = Object().GetComponentInParent<WidgetScrollView>();
        mScroll = scrollView;
    }
}

void UIDoubleDragScrollView::OnDrag(Vector2 delta) {
    WidgetScrollView* view = scrollView.Get();
    if (!view || !Live()) return;
    const float across = std::fabs(delta.x);
    const float along = std::fabs(delta.y);
    // Strict on both sides, so an exact diagonal is not passed on. A delta of (3, -8) compares 3
    // with 8 and reaches the view only when the direction is Vertical.
    const bool follows = scrollDirection == ScrollDirection::Horizontal ? across > along : across < along;
    if (follows) view->Drag(delta);
}

void UIDoubleDragScrollView::OnScroll(float delta) {
    if (WidgetScrollView* view = scrollView.Get(); view && Live()) view->Scroll(delta);
}

void UIDoubleDragScrollView::OnPan(Vector2 delta) {
    if (WidgetScrollView* view = scrollView.Get(); view && Live()) view->Pan(delta);
}

void UIDoubleDragScrollView::OnDisable() {
    // A release the disabled row can no longer deliver would leave the view dragging. The kit has no
    // wrapping content whose rows are recycled mid-press, so the release always goes out.
    if (!mPressed) return;
    if (WidgetScrollView* view = mScroll.Get()) view->Press(false);
    // An empty mScroll makes the next OnEnable run FindScrollView even when mAutoFind is off.
    mScroll = nullptr;
}

}  // namespace bluegray

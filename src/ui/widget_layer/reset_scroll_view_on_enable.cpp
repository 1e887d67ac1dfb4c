/*
 * Each enable either resets the scroll view at once or waits in a routine for the end of the
 * frame; a view that is gone is skipped.
 */
#include "ui/widget_layer/reset_scroll_view_on_enable.hpp"

#include "platform/widgetkit/widget_scroll_view.hpp"

namespace bluegray {

void ResetScrollViewOnEnable::ResetPos() {
    if (WidgetScrollView* view = scrollView.Get()) view->ResetPosition();
}

void ResetScrollViewOnEnable::OnEnable() {
    if (resetAtEndOfFrame) {
        StartRoutine(ResetAtEndOfFrame());
    } else {
        ResetPos();
    }
}

Routine ResetScrollViewOnEnable::ResetAtEndOfFrame() {
    co_await EndOfFrame{};
    ResetPos();
}

}  // namespace bluegray

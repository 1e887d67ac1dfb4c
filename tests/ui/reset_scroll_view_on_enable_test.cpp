/*
 * Checks that a scroll view returns to its top when its object is shown again. Each test scrolls
 * halfway, hides and reshows the list, then reads the drag amount: it drops to 0 at the end of the
 * frame by default, at once when deferral is off, and stays at 0.5 when no scroll view is
 * assigned.
 */
#include "ui/widget_layer/reset_scroll_view_on_enable.hpp"

#include <gtest/gtest.h>

#include "canvas_fixture.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgetkit/widget_scroll_view.hpp"
#include "platform/widgetkit/widget_transform.hpp"

namespace bluegray {
namespace {

class ResetScrollTest : public testing::CanvasTest {
  protected:
    ResetScrollTest() {
        SceneObject* object = SceneObject::Create("List");
        view_ = object->AddComponent<WidgetScrollView>();
        SceneObject* content = SceneObject::Create("Content", object);
        view_->content = content;
        // The tall row gives the content a height of 1000 to scroll through.
        SceneObject* row = SceneObject::Create("Rows", content);
        row->AddComponent<WidgetSprite>()->SetDimensions(100, 1000);
        object_ = object;
    }
    // Scrolls halfway down, hides the list and shows it again.
    void ScrollAndReshow() {
        // The scroll comes before the hiding, so a later 0 can only come from the reshow.
        view_->SetDragAmount(0, 0.5f);
        object_->SetActive(false);
        object_->SetActive(true);
    }
    SceneObject* object_ = nullptr;
    WidgetScrollView* view_ = nullptr;
};

TEST_F(ResetScrollTest, ShowingResetsAtTheEndOfTheFrameByDefault) {
    auto* reset = object_->AddComponent<ResetScrollViewOnEnable>();
    reset->scrollView = view_;
    ScrollAndReshow();
    EXPECT_FLOAT_EQ(view_->DragAmountY(), 0.5f);  // not yet
    Steps(1);
    EXPECT_FLOAT_EQ(view_->DragAmountY(), 0);
}

TEST_F(ResetScrollTest, WithoutDeferralShowingResetsAtOnce) {
    auto* reset = object_->AddComponent<ResetScrollViewOnEnable>();
    reset->scrollView = view_;
    reset->resetAtEndOfFrame = false;
    ScrollAndReshow();
    EXPECT_FLOAT_EQ(view_->DragAmountY(), 0);
}

TEST_F(ResetScrollTest, WithoutAScrollViewNothingHappens) {
    object_->AddComponent<ResetScrollViewOnEnable>();
    ScrollAndReshow();
    // A frame passes so that a deferred reset would have had its chance to run.
    Steps(1);
    EXPECT_FLOAT_EQ(view_->DragAmountY(), 0.5f);
}

}  // namespace
}  // namespace bluegray

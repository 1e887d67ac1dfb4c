/*
 * Checks a relayout that is started for one widget and carried out at the end of the frame. Start
 * only stores the widget and waits; the end of the frame then repositions the list above it and
 * scrolls the enclosing view back to the top. The tests watch a call counter and the drag amount
 * before and after stepping.
 */
#include "ui/widget_layer/widget_anchors_coroutine.hpp"

#include <gtest/gtest.h>

#include "canvas_fixture.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgetkit/widget_scroll_view.hpp"

namespace bluegray {
namespace {

// Counts the calls and moves nothing, so a repeated layout is visible as a number.
struct CountingList : Component, RepositionableList {
    int calls = 0;
    void Reposition() override { ++calls; }
};

// A scroll view whose content is a stack holding one tall row, scrolled half way down.
class AnchorsCoroutineTest : public testing::CanvasTest {
  protected:
    AnchorsCoroutineTest() {
        SceneObject* viewObject = SceneObject::Create("View");
        view_ = viewObject->AddComponent<WidgetScrollView>();
        SceneObject* stack = SceneObject::Create("Stack", viewObject);
        view_->content = stack;
        list_ = stack->AddComponent<CountingList>();
        row_ = SceneObject::Create("Row", stack)->AddComponent<WidgetSprite>();
        row_->SetDimensions(100, 1000);
        // Starting from 0.5 makes the reset observable, since a view already at 0 would look the
        // same either way.
        view_->SetDragAmount(0, 0.5f);
    }
    WidgetScrollView* view_ = nullptr;
    CountingList* list_ = nullptr;
    WidgetSprite* row_ = nullptr;
};

TEST_F(AnchorsCoroutineTest, TheStackIsLaidOutAndTheViewResetAtTheEndOfTheFrame) {
    WidgetAnchorsCoroutine relayout;
    ASSERT_NE(relayout.monoHelper.Get(), nullptr);
    relayout.Start(row_);
    EXPECT_EQ(relayout.widget.Get(), row_);
    EXPECT_EQ(list_->calls, 0);
    EXPECT_FLOAT_EQ(view_->DragAmountY(), 0.5f);
    Steps(1);
    EXPECT_EQ(list_->calls, 1);
    EXPECT_FLOAT_EQ(view_->DragAmountY(), 0);
    Steps(2);
    EXPECT_EQ(list_->calls, 1);  // once per Start
}

TEST_F(AnchorsCoroutineTest, StopCancelsAWaitingRelayout) {
    WidgetAnchorsCoroutine relayout;
    relayout.Start(row_);
    relayout.Stop();
    Steps(1);
    EXPECT_EQ(list_->calls, 0);
    EXPECT_FLOAT_EQ(view_->DragAmountY(), 0.5f);
}

TEST_F(AnchorsCoroutineTest, ARowDestroyedWhileWaitingEndsQuietly) {
    WidgetAnchorsCoroutine relayout;
    relayout.Start(row_);
    // Destroying the stack takes its child row with it while the relayout still waits. The test
    // passes if the next frame runs without a crash.
    DestroyImmediate(&list_->Object());
    Steps(1);
    SUCCEED();
}

}  // namespace
}  // namespace bluegray

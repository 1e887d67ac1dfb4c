/*
 * Checks how one row shares its input between two nested scroll views. The row carries two
 * forwarders, one that finds the inner strip by itself and one pointed at the outer list, and the
 * Drag and Press helpers send the same event to both. Which view took it shows in the drag
 * amounts: x for the inner strip, y for the outer list.
 */
#include "ui/widget_layer/ui_double_drag_scroll_view.hpp"

#include <gtest/gtest.h>

#include "canvas_fixture.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgetkit/widget_scroll_view.hpp"

namespace bluegray {
namespace {

// An outer vertical list whose content holds an inner horizontal strip with one wide row.
class DoubleDragTest : public testing::CanvasTest {
  protected:
    DoubleDragTest() {
        SceneObject* outer = SceneObject::Create("Outer");
        outer_ = MakeView(outer, WidgetScrollView::Movement::Vertical, 100, 1000);
        SceneObject* inner = SceneObject::Create("Inner", outer_->content.Get());
        inner_ = MakeView(inner, WidgetScrollView::Movement::Horizontal, 400, 50);
        row_ = SceneObject::Create("Row", inner_->content.Get());
        row_->AddComponent<WidgetSprite>()->SetDimensions(50, 50);
        // The row drives its strip; a second forwarder on it hands cross drags to the outer list.
        strip_ = row_->AddComponent<UIDoubleDragScrollView>();
        list_ = row_->AddComponent<UIDoubleDragScrollView>();
        // Set before the first step, so the forwarder starts with a view already assigned and does
        // not search for one; left empty, it would find the nearer strip as its twin does.
        list_->scrollView = outer_;
        // The forwarders look up their view and axis in this step, so the tests can rely on both.
        Steps(1);
        // Both views go back to their start, so the tests can compare drag amounts with 0.
        outer_->ResetPosition();
        inner_->ResetPosition();
    }
    // `w` and `h` size the filler inside the content, not the view: the outer list gets 1000 of
    // height, the inner strip 400 of width.
    static WidgetScrollView* MakeView(SceneObject* object, WidgetScrollView::Movement movement, int w,
                                      int h) {
        auto* view = object->AddComponent<WidgetScrollView>();
        view->movement = movement;
        SceneObject* content = SceneObject::Create("Content", object);
        view->content = content;
        SceneObject* filler = SceneObject::Create("Filler", content);
        filler->AddComponent<WidgetSprite>()->SetDimensions(w, h);
        return view;
    }
    void Drag(Vector2 delta) {
        strip_->OnDrag(delta);
        list_->OnDrag(delta);
    }
    void Press(bool pressed) {
        strip_->OnPress(pressed);
        list_->OnPress(pressed);
    }

    WidgetScrollView* outer_ = nullptr;
    WidgetScrollView* inner_ = nullptr;
    SceneObject* row_ = nullptr;
    UIDoubleDragScrollView* strip_ = nullptr;
    UIDoubleDragScrollView* list_ = nullptr;
};

TEST_F(DoubleDragTest, StartFindsEachViewAndItsAxis) {
    EXPECT_EQ(strip_->scrollView.Get(), inner_);
    EXPECT_TRUE(strip_->mAutoFind);
    EXPECT_EQ(strip_->scrollDirection, UIDoubleDragScrollView::ScrollDirection::Horizontal);
    EXPECT_EQ(list_->scrollView.Get(), outer_);  // set in the editor: kept
    EXPECT_FALSE(list_->mAutoFind);
    EXPECT_EQ(list_->scrollDirection, UIDoubleDragScrollView::ScrollDirection::Vertical);
}

TEST_F(DoubleDragTest, EachDragReachesOnlyTheViewOfItsAxis) {
    Press(true);
    EXPECT_TRUE(inner_->IsPressed());
    EXPECT_TRUE(outer_->IsPressed());
    // 30 across against 5 down counts as horizontal, so the list must not move even by the 5.
    Drag({-30, 5});
    EXPECT_GT(inner_->DragAmountX(), 0);
    EXPECT_FLOAT_EQ(outer_->DragAmountY(), 0);
    // Saved so that the later drags can be checked for no movement at all on this axis.
    const float across = inner_->DragAmountX();
    Drag({2, 40});
    EXPECT_FLOAT_EQ(inner_->DragAmountX(), across);
    EXPECT_GT(outer_->DragAmountY(), 0);
    const float down = outer_->DragAmountY();
    Drag({20, 20});  // a diagonal follows neither axis
    EXPECT_FLOAT_EQ(inner_->DragAmountX(), across);
    EXPECT_FLOAT_EQ(outer_->DragAmountY(), down);
    Press(false);
    EXPECT_FALSE(inner_->IsPressed());
    Drag({-30, 0});  // no press: the view does not move
    EXPECT_FLOAT_EQ(inner_->DragAmountX(), across);
}

TEST_F(DoubleDragTest, PansAndTheWheelPassWhateverTheirDirection) {
    // As a drag, 30 across and 40 down would count as vertical and miss the strip; a pan skips
    // that test and needs no press.
    strip_->OnPan({-30, 40});
    EXPECT_GT(inner_->DragAmountX(), 0);
    list_->OnScroll(40);
    EXPECT_GT(outer_->DragAmountY(), 0);
}

TEST_F(DoubleDragTest, DisablingDuringAPressReleasesTheView) {
    Press(true);
    strip_->SetEnabled(false);
    // The release comes from disabling alone, as no Press(false) is sent; otherwise the strip
    // would stay pressed with nobody to let it go.
    EXPECT_FALSE(inner_->IsPressed());
    EXPECT_EQ(strip_->mScroll.Get(), nullptr);
    strip_->OnDrag({-30, 0});  // a disabled forwarder passes nothing
    EXPECT_FLOAT_EQ(inner_->DragAmountX(), 0);
    strip_->SetEnabled(true);  // auto-found: looks its view up again
    // The view is back as soon as the forwarder is enabled, without a step in between.
    EXPECT_EQ(strip_->mScroll.Get(), inner_);
}

}  // namespace
}  // namespace bluegray

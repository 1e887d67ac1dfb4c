/*
 * Checks that a widget is scaled to cover its parent with its proportions kept, and that this
 * adjusting ends after ten frames.
 */
#include "ui/widget_layer/crop_widget_to_fit.hpp"

#include <gtest/gtest.h>

#include "canvas_fixture.hpp"
#include "platform/widgetkit/widget.hpp"

namespace bluegray {
namespace {

class CropTest : public testing::CanvasTest {};

TEST_F(CropTest, CropCoversTheParentForTenFramesOnly) {
    SceneObject* parent = SceneObject::Create("Frame");
    auto* outer = parent->AddComponent<WidgetSprite>();
    outer->SetDimensions(400, 300);
    SceneObject* child = SceneObject::Create("Picture", parent);
    auto* picture = child->AddComponent<WidgetSprite>();
    // The parent is 4 times as wide and 6 times as high as the picture; the larger factor leaves
    // no gap, giving 600 by 300.
    picture->SetDimensions(100, 50);
    auto* crop = child->AddComponent<CropWidgetToFit>();
    Steps(1);
    EXPECT_EQ(picture->Width(), 600);  // s = max(4, 6): the height fills, the width overhangs
    EXPECT_EQ(picture->Height(), 300);
    Steps(9);
    EXPECT_EQ(crop->i, 10);
    // Switching the component off and on does not restart the frame count, so the larger parent
    // set next has no effect on the picture.
    crop->SetEnabled(false);
    crop->SetEnabled(true);
    outer->SetDimensions(1200, 1200);
    Steps(3);
    EXPECT_EQ(picture->Width(), 600);  // past its ten frames: no longer adjusts
}

}  // namespace
}  // namespace bluegray

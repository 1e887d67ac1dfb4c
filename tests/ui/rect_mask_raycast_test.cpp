// A rectangle mask clips touches as it clips drawing: a scrolled list's row that lies past the
// list's viewport takes no touch there, while the part inside the viewport still does.
#include <gtest/gtest.h>

#include "canvas_fixture.hpp"
#include "platform/widgets/mask.hpp"

namespace bluegray {
namespace {

class RectMaskRaycastTest : public testing::CanvasTest {};

TEST_F(RectMaskRaycastTest, ARowPastTheViewportTakesNoTouchThere) {
    // A viewport of 400 x 400 in the screen's centre, and a row reaching 300 above it.
    SceneObject* view = MakeRect("View", canvas_, {400, 400});
    RectMask2D* mask = view->AddComponent<RectMask2D>();
    SceneObject* row = MakeRect("Row", view, {400, 200}, {0, 250});
    row->AddComponent<Image>();
    const auto top = [this](Vector2 at) {
        const auto hits = system_->RaycastAll(at);
        return hits.empty() ? nullptr : hits.front().object.Get();
    };
    const Vector2 inside{540, 960 + 180};   // the row's part in the viewport
    const Vector2 outside{540, 960 + 300};  // the row's part above it
    EXPECT_EQ(top(inside), row);
    EXPECT_EQ(top(outside), nullptr);
    // Without the mask the whole row takes touches.
    mask->SetEnabled(false);
    EXPECT_EQ(top(outside), row);
}

}  // namespace
}  // namespace bluegray

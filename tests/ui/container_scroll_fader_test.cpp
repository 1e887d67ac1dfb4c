/*
 * Checks that a container's opacity follows the vertical position of a scroll view. The first test
 * asks the fader for the opacity directly; the second lets frames run and reads the opacity that
 * the fader has written to the container.
 */
#include "ui/widget_layer/container_scroll_fader.hpp"

#include <gtest/gtest.h>

#include "canvas_fixture.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgetkit/widget_transform.hpp"
#include "platform/widgetkit/widget_tween.hpp"

namespace bluegray {
namespace {

// The default band runs from 0 to 71, so 35.5 / 71 gives 0.5, and positions outside the band are
// held at 0 or 1.
TEST(ContainerScrollFader, OpacityFollowsTheBand) {
    ContainerScrollFader fader;
    const struct {
        float y;
        float alpha;
    } cases[] = {{-10, 0}, {0, 0}, {35.5f, 0.5f}, {71, 1}, {100, 1}};
    for (const auto& c : cases) EXPECT_NEAR(fader.AlphaAt(c.y), c.alpha, 1e-6) << c.y;
    // With start and stop at the same place there is no width to divide by, and the result must be
    // fully opaque.
    fader.yStopFade = 0;  // a band of no width
    EXPECT_EQ(fader.AlphaAt(0), 1);
}

class ScrollFaderTest : public testing::CanvasTest {};

TEST_F(ScrollFaderTest, TheFaderSetsTheContainerEveryFrame) {
    SceneObject* view = SceneObject::Create("Scroll View");
    auto* transform = view->AddComponent<WidgetTransform>();
    SceneObject* container = SceneObject::Create("Container");
    container->AddComponent<WidgetSprite>();
    auto* fader = container->AddComponent<ContainerScrollFader>();
    fader->thisRect = Weak<SceneObject>(container);
    fader->scrollView = Weak<SceneObject>(view);
    transform->localPosition.y = 35.5f;
    Steps(1);
    EXPECT_NEAR(GetWidgetAlpha(*container), 0.5f, 1e-6);
    // Far beyond the band the opacity is exactly 1, and one frame is enough to pick up the new
    // position.
    transform->localPosition.y = 500;
    Steps(1);
    EXPECT_EQ(GetWidgetAlpha(*container), 1);
}

}  // namespace
}  // namespace bluegray

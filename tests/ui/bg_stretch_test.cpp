/*
 * Checks that a background sprite is rescaled every frame to fill an orthographic camera's view.
 * Each test builds a bare camera and background, steps the clock by hand and reads the scale from
 * the background's widget transform. The screen size is static state, so the fixture restores it
 * after each test.
 */
#include "ui/widgets/bg_stretch.hpp"

#include <gtest/gtest.h>

#include "canvas_fixture.hpp"
#include "platform/widgetkit/widget_transform.hpp"
#include "platform/widgets/screen.hpp"

namespace bluegray {
namespace {

class BGStretchTest : public testing::CanvasTest {
  protected:
    ~BGStretchTest() override { Screen::SetSize(1080, 1920); }
};

TEST_F(BGStretchTest, TheSpriteCoversTheViewEveryFrame) {
    Screen::SetSize(1000, 2000);
    auto* camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 10;  // view 20 high, 10 wide
    SceneObject* background = SceneObject::Create("Background");
    background->AddComponent<SpriteRenderer>()->spriteSize = {5, 8};
    auto* stretch = background->AddComponent<BGStretch>();
    stretch->camera = camera;
    WidgetTransform::Of(*background).localScale = Vector3(7, 7, 7);  // an old scale is not compounded
    Steps(1);
    // View size over sprite size on each axis: 10 / 5 = 2 and 20 / 8 = 2.5. The z scale becomes 1,
    // whatever it was.
    EXPECT_EQ(WidgetTransform::Of(*background).localScale, Vector3(2, 2.5f, 1));
    camera->orthographicSize = 20;
    Screen::SetSize(2000, 1000);  // view 40 high, 80 wide
    Steps(1);
    EXPECT_EQ(WidgetTransform::Of(*background).localScale, Vector3(16, 5, 1));
}

TEST_F(BGStretchTest, WithoutACameraOrSpriteSizeNothingChanges) {
    SceneObject* background = SceneObject::Create("Background");
    auto* sprite = background->AddComponent<SpriteRenderer>();
    auto* stretch = background->AddComponent<BGStretch>();
    Steps(1);
    // Without a camera the object is not even given a transform.
    EXPECT_EQ(background->GetComponent<WidgetTransform>(), nullptr);
    stretch->camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    // The width would be a divisor, so at 0 the scale stays at one.
    sprite->spriteSize = {0, 4};
    Steps(1);
    EXPECT_EQ(WidgetTransform::Of(*background).localScale, Vector3::One());
}

}  // namespace
}  // namespace bluegray

/*
 * Checks a presenter that shows a sprite in one of two forms, widget sprites or canvas images. A
 * show sets the sprite name, switches the second slot off and either jumps to the final look or
 * runs a fade and a slide from x = -15 to 0 over half a second. A new show has to stop the running
 * sequence, or the old slide would go on writing the position.
 */
#include "ui/widgets/sprite_presenter.hpp"

#include <gtest/gtest.h>

#include "canvas_fixture.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgetkit/widget_transform.hpp"
#include "platform/widgets/ease.hpp"

namespace bluegray {
namespace {

class SpritePresenterTest : public testing::CanvasTest {
  protected:
    SpritePresenterTest() {
        SceneObject* object = SceneObject::Create("Presenter");
        // Inactive until the four fields are set, because waking already uses them: it fills
        // images and makes both sprites transparent.
        object->SetActive(false);
        a_ = SceneObject::Create("A", object)->AddComponent<WidgetSprite>();
        b_ = SceneObject::Create("B", object)->AddComponent<WidgetSprite>();
        SceneObject* imageA = MakeRect("ImageA", canvas_, {50, 50});
        imageA_ = imageA->AddComponent<Image>();
        imageB_ = MakeRect("ImageB", canvas_, {50, 50})->AddComponent<Image>();
        presenter_ = object->AddComponent<SpritePresenter>();
        presenter_->image_a = a_;
        presenter_->image_b = b_;
        presenter_->_imageA = imageA_;
        presenter_->_imageB = imageB_;
        object->SetActive(true);
    }
    float AX() { return WidgetTransform::Of(a_->Object()).localPosition.x; }

    WidgetSprite* a_ = nullptr;
    WidgetSprite* b_ = nullptr;
    Image* imageA_ = nullptr;
    Image* imageB_ = nullptr;
    SpritePresenter* presenter_ = nullptr;
};

TEST_F(SpritePresenterTest, WakingHidesBothSprites) {
    EXPECT_EQ(a_->alpha, 0);
    EXPECT_EQ(b_->alpha, 0);
    EXPECT_EQ(presenter_->images[1].Get(), b_);
}

TEST_F(SpritePresenterTest, AnimatedFadesInHalfwayAndSlidesInWithOvershoot) {
    presenter_->ShowSingle("banner_red", true);
    EXPECT_EQ(a_->spriteName, "banner_red");
    EXPECT_FALSE(b_->Object().ActiveSelf());
    EXPECT_EQ(a_->alpha, 0);
    EXPECT_FLOAT_EQ(AX(), -15);
    Steps(15, 1.0 / 60);  // 0.25 s: the fade is done, the slide half way
    EXPECT_FLOAT_EQ(a_->alpha, 1);
    EXPECT_GT(AX(), -15);
    float furthest = AX();
    // The largest x is kept frame by frame, since the slide passes 0 and is back on it by the last
    // of these fifteen frames, where the overshoot can no longer be seen.
    for (int i = 0; i < 15; ++i) {
        Steps(1, 1.0 / 60);
        furthest = std::max(furthest, AX());
    }
    EXPECT_GT(furthest, 0);  // back-out overshoots before it settles
    EXPECT_FLOAT_EQ(AX(), 0);
    EXPECT_FALSE(presenter_->seq.IsRunning());
}

TEST_F(SpritePresenterTest, ANewCallStopsTheRunningSlide) {
    presenter_->ShowSingle("one", true);
    Steps(3);
    // Three frames in, the first slide is still under way; the call without animation must end it
    // and set alpha 1 and x 0 at once.
    presenter_->ShowSingle("two", false);
    EXPECT_EQ(a_->spriteName, "two");
    EXPECT_EQ(a_->alpha, 1);
    EXPECT_EQ(AX(), 0);
    Steps(5);
    EXPECT_EQ(AX(), 0);  // the old slide no longer writes
    EXPECT_EQ(a_->alpha, 1);
}

// The canvas form eases its fade as it eases its slide (back-out over the whole duration), held at
// opaque once the curve passes it.
TEST_F(SpritePresenterTest, TheCanvasFormTakesACastleSpriteAndFadesWithTheSlidesEase) {
    presenter_->ShowSingleUgui("keep_lvl3");
    EXPECT_FALSE(imageB_->Object().ActiveSelf());
    EXPECT_EQ(imageA_->spriteName, "keep_lvl3");
    EXPECT_EQ(imageA_->atlasName, SpritePresenter::kCastleAtlas);
    EXPECT_EQ(imageA_->color.a, 0);
    EXPECT_FLOAT_EQ(imageA_->rectTransform()->anchoredPosition.x, -15);
    Steps(5);
    // Five of the thirty frames: a linear fade would stand at about 0.17, the eased one is further
    // on.
    EXPECT_NEAR(imageA_->color.a, Evaluate(Ease::OutBack, 5.0f / 30), 1e-4);
    EXPECT_GT(imageA_->color.a, 5.0f / 30) << "eased, not linear";
    Steps(10);
    EXPECT_FLOAT_EQ(imageA_->color.a, 1) << "past opaque on the curve: held at 1";
    Steps(15);
    EXPECT_FLOAT_EQ(imageA_->color.a, 1);
    EXPECT_FLOAT_EQ(imageA_->rectTransform()->anchoredPosition.x, 0);
}

}  // namespace
}  // namespace bluegray

#include "ui/widgets/ui_image_animator.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "canvas_fixture.hpp"

namespace bluegray {
namespace {

using Changes = std::vector<std::pair<int, std::string>>;

class AnimatorTest : public testing::CanvasTest {
  protected:
    UIImageAnimator* MakeAnimator(bool active = true) {
        object_ = MakeRect("Anim", canvas_, {50, 50});
        object_->SetActive(active);
        image_ = object_->AddComponent<Image>();
        UIImageAnimator* animator = object_->AddComponent<UIImageAnimator>();
        animator->sprites = {"a", "b", "c"};
        return animator;
    }
    // The frames on which the shown sprite changed, with the sprite then shown, over `frames` frames.
    std::vector<std::pair<int, std::string>> Run(int frames, double dt = 1.0 / 60) {
        std::vector<std::pair<int, std::string>> changes;
        std::string last = image_->spriteName;
        for (int f = 1; f <= frames; ++f) {
            Steps(1, dt);
            if (image_->spriteName != last) changes.emplace_back(f, image_->spriteName);
            last = image_->spriteName;
        }
        return changes;
    }

    SceneObject* object_ = nullptr;
    Image* image_ = nullptr;
};

TEST_F(AnimatorTest, NothingPlaysBeforeRestart) {
    UIImageAnimator* animator = MakeAnimator();
    EXPECT_FALSE(animator->CanPlay);
    EXPECT_TRUE(animator->isRunning);
    EXPECT_EQ(Run(30), Changes{});
    EXPECT_EQ(animator->frame, 0);
}

TEST_F(AnimatorTest, EachSpriteStaysSpriteDurationFramesAndTheFirstTwiceAfterRestart) {
    UIImageAnimator* animator = MakeAnimator();
    animator->Restart();
    EXPECT_EQ(image_->spriteName, "a");  // Rewind shows the first sprite at once
    // A sprite is set on frames 6, 12, 18, 24; the set on frame 6 repeats "a", so it shows no change.
    EXPECT_EQ(Run(30), (Changes{{12, "b"}, {18, "c"}, {24, "a"}, {30, "b"}}));
}

TEST_F(AnimatorTest, ANonLoopingAnimationStopsOnItsLastSprite) {
    UIImageAnimator* animator = MakeAnimator();
    animator->loop = false;
    animator->spriteDuration = 2;
    animator->Restart();
    EXPECT_EQ(Run(20), (Changes{{4, "b"}, {6, "c"}}));
    EXPECT_EQ(animator->index, 3);
    EXPECT_TRUE(animator->isRunning);  // idle, not ended
}

TEST_F(AnimatorTest, DestroyOnEndDestroysOnTheStepThatShowsTheLastSprite) {
    UIImageAnimator* animator = MakeAnimator();
    animator->loop = false;
    animator->destroyOnEnd = true;
    animator->spriteDuration = 2;
    animator->Restart();
    Weak<SceneObject> object(object_);
    Steps(5);
    EXPECT_TRUE(object);
    EXPECT_EQ(image_->spriteName, "b");
    Steps(1);  // frame 6 shows "c" and destroys the object at the end of the frame
    EXPECT_FALSE(object);
}

TEST_F(AnimatorTest, LoopDelayHoldsTheLastSpriteForTheDelay) {
    UIImageAnimator* animator = MakeAnimator();
    animator->spriteDuration = 1;
    animator->loopDelay = 2;
    animator->Restart();
    // Frames of 0.1 s: "c" from frame 3 (0.3 s); the pass ends then, so "a" waits until 2.3 s.
    const Changes changes = Run(30, 0.1);
    ASSERT_GE(changes.size(), 3u);
    EXPECT_EQ(changes[0], (std::pair<int, std::string>{2, "b"}));
    EXPECT_EQ(changes[1], (std::pair<int, std::string>{3, "c"}));
    EXPECT_EQ(changes[2].second, "a");
    EXPECT_GE(changes[2].first, 23);
}

TEST_F(AnimatorTest, RePlayOnEnableShowsTheFirstSpriteAndWaitsForRestart) {
    UIImageAnimator* animator = MakeAnimator();
    animator->RePlayOnEnable = true;
    animator->Restart();
    Steps(13);
    EXPECT_EQ(image_->spriteName, "b");
    object_->SetActive(false);
    EXPECT_FALSE(animator->isRunning);
    object_->SetActive(true);
    EXPECT_EQ(image_->spriteName, "a");
    EXPECT_FALSE(animator->CanPlay);
    EXPECT_EQ(Run(30), Changes{});
    animator->Restart();
    EXPECT_EQ(Run(12), (Changes{{12, "b"}}));
}

TEST_F(AnimatorTest, ReEnablingRunsOneLoopNotTwo) {
    UIImageAnimator* animator = MakeAnimator();
    animator->Restart();
    animator->SetEnabled(false);
    animator->SetEnabled(true);  // before the old loop's next step
    animator->Restart();
    EXPECT_EQ(Run(12), (Changes{{12, "b"}}));
}

TEST_F(AnimatorTest, GoToLastShowsTheLastSprite) {
    UIImageAnimator* animator = MakeAnimator();
    animator->GoToLast();
    EXPECT_EQ(image_->spriteName, "c");
    EXPECT_EQ(animator->index, 2);
    EXPECT_EQ(animator->frame, 0);
}

}  // namespace
}  // namespace bluegray

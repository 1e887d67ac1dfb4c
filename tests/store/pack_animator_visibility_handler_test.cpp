// A pack card's animation rests while the full-screen featured pack shows: at once when the
// handler shows, then at the next check of each second; a hidden handler checks nothing.
#include "store/ui/cards/pack_animator_visibility_handler.hpp"

#include <gtest/gtest.h>

#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "store/ui/featured/ui_fullscreen_featured_store_pack.hpp"

namespace bluegray {
namespace {

TEST(PackAnimatorVisibilityHandlerTest, TheAnimationShowsExactlyWhileTheFullScreenPackDoesNot) {
    Engine engine;
    const auto steps = [&engine](int frames) {
        for (int i = 0; i < frames; ++i) engine.Step(1.0 / 60);
    };
    SceneObject* screen = SceneObject::Create("Screen");
    screen->AddComponent<RectTransform>();
    UIFullscreenFeaturedStorePack* overlay = UIFullscreenFeaturedStorePack::Build(*screen);
    // The overlay wakes (and becomes the one the store knows) when it first shows.
    overlay->Object().SetActive(true);
    ASSERT_EQ(UIFullscreenFeaturedStorePack::Instance(), overlay);
    overlay->IsVisible = true;

    SceneObject* card = SceneObject::Create("Card");
    card->SetActive(false);
    SceneObject* animation = SceneObject::Create("Pack Animation", card);
    auto* handler = card->AddComponent<PackAnimatorVisibilityHandler>();
    handler->_packAnimator = Weak<SceneObject>(animation);
    card->SetActive(true);
    EXPECT_FALSE(animation->ActiveSelf()) << "at once when shown";

    overlay->IsVisible = false;
    steps(30);
    EXPECT_FALSE(animation->ActiveSelf()) << "not before the next check";
    steps(40);
    EXPECT_TRUE(animation->ActiveSelf());

    // Hidden, the handler leaves the animation as it was.
    card->SetActive(false);
    overlay->IsVisible = true;
    steps(130);
    EXPECT_TRUE(animation->ActiveSelf());
    card->SetActive(true);
    EXPECT_FALSE(animation->ActiveSelf());
}

}  // namespace
}  // namespace bluegray

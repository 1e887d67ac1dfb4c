// The party's march and the loopable sprite on the fake clock: each of the eight orientations puts a
// marching figure at its place and order and loops its frames, a state change swaps the library and
// keeps the orientation, a figure's start ends in one loop, and a loopable sprite's own loop count
// replaces the one asked for.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/render/renderer.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget_transform.hpp"
#include "support/scene_fixture.hpp"
#include "trail/party/party_march_animation.hpp"
#include "trail/party/sprite_library.hpp"

namespace bluegray::ZOLT::Veldtrek {
namespace {

using Orientation = PartyMarchAnimation::Orientation;
using State = PartyMarchAnimation::AnimationState;

class PartyMarchTest : public testing::SceneTest {
  protected:
    // A sprite with a library of four frames in each orientation's category and one "Glow".
    static SpriteResolver* Sprite(SceneObject& object) {
        auto* renderer = object.AddComponent<SpriteRenderer>();
        auto* library = object.AddComponent<SpriteLibrary>();
        for (int o = 0; o < 8; ++o)
            library->AddCategory(PartyMarchAnimation::NameOf(static_cast<Orientation>(o)), 4);
        library->AddCategory("Glow", 4);
        auto* resolver = object.AddComponent<SpriteResolver>();
        resolver->library = Weak<SpriteLibrary>(library);
        resolver->renderer = Weak<SpriteRenderer>(renderer);
        return resolver;
    }
    // A march whose clip is `keys` over `length` seconds, and one figure with a place for every
    // orientation (x = its number, y = minus it, order 10 + it) and a library for every state.
    PartyMarchAnimationCharacter* March(std::vector<PartyMarchAnimation::Key> keys, float length) {
        SceneObject* root = SceneObject::Create("March");
        march = root->AddComponent<PartyMarchAnimation>();
        march->_animationClip = {std::move(keys), length};
        SceneObject* object = SceneObject::Create("Marcher", root);
        SpriteResolver* resolver = Sprite(*object);
        auto* figure = object->AddComponent<PartyMarchAnimationCharacter>();
        figure->_mainController = Weak<PartyMarchAnimation>(march);
        figure->_spriteLibrary = resolver->library;
        figure->_spriteResolver = Weak<SpriteResolver>(resolver);
        figure->_spriteRenderer = resolver->renderer;
        for (int o = 0; o < 8; ++o)
            figure->_positionForOrientation[static_cast<Orientation>(o)] = {
                Vector2{static_cast<float>(o), static_cast<float>(-o)}, 10 + o};
        figure->_animationStateSpriteLibrary = {{State::Idle, "vt_march_idle"},
                                                {State::StartWalking, "vt_march_start"},
                                                {State::StopWalking, "vt_march_stop"},
                                                {State::Walk, "vt_march_walk"}};
        return figure;
    }
    PartyMarchAnimation* march = nullptr;
};

TEST_F(PartyMarchTest, EachOrientationPlacesTheFigureAndLoopsItsCategoryInTheStatesLibrary) {
    for (int o = 0; o < 8; ++o) {
        const auto orientation = static_cast<Orientation>(o);
        PartyMarchAnimationCharacter* figure = March({{0, orientation, State::Walk}}, 1);
        (void)march->Play();
        Steps(20, 0.05);
        const SpriteResolver* resolver = figure->_spriteResolver.Get();
        EXPECT_EQ(resolver->GetCategory(), PartyMarchAnimation::NameOf(orientation)) << o;
        EXPECT_EQ(figure->_spriteLibrary->spritePrefix, "vt_march_walk") << o;
        EXPECT_EQ(figure->_spriteRenderer->sortingOrder, 10 + o);
        EXPECT_EQ(WidgetTransform::Of(figure->Object()).localPosition,
                  (Vector3{static_cast<float>(o), static_cast<float>(-o), 0}));
        EXPECT_EQ(resolver->GetLabel().rfind(PartyMarchAnimation::NameOf(orientation) + " ", 0), 0u) << o;
        EXPECT_EQ(figure->_spriteRenderer->spriteName, "vt_march_walk " + resolver->GetLabel());
        DestroyImmediate(&march->Object());
    }
    EXPECT_EQ(PartyMarchAnimation::NameOf(Orientation::NW), "NW");
}

TEST_F(PartyMarchTest, AFiguresStartEndsInOneLoopAndTheClipSwapsTheLibraryKeepingTheOrientation) {
    // Starting to walk facing north-east, walking from 0.5 s of the clip on (0.25 s at twice its speed).
    PartyMarchAnimationCharacter* figure =
        March({{0, Orientation::NE, State::StartWalking}, {0.5f, Orientation::NE, State::Walk}}, 2);
    Steps(1, 0.01);
    // At its start the figure takes both values at once: two starts, the second cancels the first.
    EXPECT_EQ(figure->LoopsStarted(), 2);
    EXPECT_EQ(figure->_spriteLibrary->spritePrefix, "vt_march_idle") << "N and Idle until the clip plays";
    const std::shared_ptr<const PartyMarchAnimation::Playing> playing = march->Play();
    Steps(4, 0.05);  // 0.2 s: 0.4 s of the clip
    EXPECT_EQ(figure->_spriteLibrary->spritePrefix, "vt_march_start");
    EXPECT_EQ(figure->_spriteRenderer->sortingOrder, 11);
    const std::size_t before = figure->_spriteResolver->Shown().size();
    Steps(2, 0.05);
    EXPECT_EQ(figure->_spriteLibrary->spritePrefix, "vt_march_walk");
    EXPECT_EQ(figure->_spriteRenderer->sortingOrder, 11);
    EXPECT_EQ(WidgetTransform::Of(figure->Object()).localPosition, (Vector3{1, -1, 0}));
    // One loop: 0.15 s frames, so 1.5 s shows about ten frames, twenty if two loops ran.
    Steps(30, 0.05);
    const std::size_t frames = figure->_spriteResolver->Shown().size() - before;
    EXPECT_GE(frames, 8u);
    EXPECT_LE(frames, 11u);
    EXPECT_EQ(figure->_spriteResolver->GetCategory(), "NE");
    EXPECT_TRUE(playing->IsDone());
    EXPECT_FLOAT_EQ(playing->speed, 2);
}

TEST_F(PartyMarchTest, ALoopableSpritesOwnLoopCountReplacesTheOneAskedForAndItStopsOnTheLastFrame) {
    struct Case {
        int ownCount;
        std::size_t framesAfterFiveSeconds;
    };
    // Endless when the sprite has no count of its own; three passes of four frames with one.
    for (const Case c : {Case{3, 12}, Case{-1, 0}}) {
        SceneObject* object = SceneObject::Create("Lantern");
        SpriteResolver* resolver = Sprite(*object);
        resolver->SetCategoryAndLabel("Glow", "Glow 1");
        object->SetActive(false);
        auto* loop = object->AddComponent<LoopableSpriteResolverAnimation>();
        loop->_loopCount = c.ownCount;
        object->SetActive(true);
        Steps(100, 0.05);
        if (c.ownCount > 0) {
            EXPECT_EQ(resolver->Shown().size(), c.framesAfterFiveSeconds);
            EXPECT_EQ(resolver->GetLabel(), "Glow 4");
        } else {
            EXPECT_GT(resolver->Shown().size(), 20u) << "still looping past three passes";
        }
        EXPECT_EQ(resolver->GetCategory(), "Glow");
        loop->StopAnimation();
        const std::size_t stopped = resolver->Shown().size();
        Steps(10, 0.05);
        EXPECT_EQ(resolver->Shown().size(), stopped);
        DestroyImmediate(object);
    }
}

}  // namespace
}  // namespace bluegray::ZOLT::Veldtrek

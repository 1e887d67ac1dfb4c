// The trail's landscape: a strip's picture cycle, its following and wrapping only while the party
// moves, the graves of a death, and the world's grade for a new day and a storm.
#include "trail/scene/trail_environment.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "foundation/engine/service_locator.hpp"
#include "platform/loop/engine.hpp"
#include "platform/render/renderer.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget_transform.hpp"
#include "platform/widgets/tween.hpp"
#include "trail/scene/parallax_layer.hpp"
#include "trail/scene/ui_component_day_night.hpp"
#include "trail/trail_fixture.hpp"
#include "trail/ui/ui_component_grave.hpp"

namespace bluegray::ZOLT::Veldtrek {
namespace {

// Drives the trail's landscape through real engine steps and reads the results off the scene
// objects. Each test builds its objects, sets the shared state the components read (the party's
// moving flag, the last figure, the GameData flags), lets time pass with Seconds, and then
// compares positions, pictures, alphas or grade colours. The moving flag, the figure query and the
// tween runner are shared by the whole process, so the fixture resets them around each test.
// Objects whose components need references are built switched off and switched on once those are
// set.
class TrailEnvironmentTest : public ::testing::Test {
  protected:
    TrailEnvironmentTest() { PartyMotion::IsMoving = false; }
    ~TrailEnvironmentTest() override {
        // This body runs before engine_ and fresh_ are destroyed. LastActiveFigure may hold a
        // lambda that captured a raw pointer to this test's figure, so it must not outlive the
        // test.
        PartyMotion::IsMoving = false;
        TrailEnvironment::LastActiveFigure = {};
        TweenRunner::Instance().Clear();
    }
    // Runs whole engine steps of 0.02 s: 0.1 s is 5 steps, 4.9 s is 245. The added half rounds to
    // the nearest step, so a float product just under a whole number loses none.
    void Seconds(float seconds) {
        for (int i = 0, n = static_cast<int>(seconds * 50 + 0.5f); i < n; ++i) engine_.Step(0.02);
    }
    // A strip of `length` world units on layer `layer` following `camera` at `parallax`.
    ParallaxLayer* Strip(SceneObject* parent, const char* name, std::int32_t layer, float parallax,
                         SceneObject* camera, float length = 10) {
        SceneObject* object = SceneObject::Create(name, parent);
        auto* renderer = object->AddComponent<SpriteRenderer>();
        renderer->spriteSize = {length, 2};
        renderer->spriteName = "start";
        auto* strip = object->AddComponent<ParallaxLayer>();
        strip->_layerIndex = layer;
        strip->_camera = Weak<SceneObject>(camera);
        strip->_parallaxEffect = parallax;
        strip->_spriteRenderer = Weak<SpriteRenderer>(renderer);
        return strip;
    }
    // A missing object or renderer gives "none", so a comparison fails with a readable value
    // instead of dereferencing null.
    static std::string Picture(const SceneObject* object) {
        const SpriteRenderer* renderer = object != nullptr ? object->GetComponent<SpriteRenderer>() : nullptr;
        return renderer != nullptr ? renderer->spriteName : "none";
    }

    // Declared before engine_ and so destroyed after it: the model is emptied once the engine is
    // gone.
    testing::FreshTrailModel fresh_;
    Engine engine_;
};

TEST_F(TrailEnvironmentTest, APictureCycleHandsOutTheNextPictureAndWraps) {
    TrailEnvironment& environment = *SceneObject::Create("Environment")->AddComponent<TrailEnvironment>();
    environment._environmentSprites[1].Sprites = {"a", "b", "c"};
    environment._environmentSprites[2].Sprites = {"only"};
    // Each case is {layer, current index} and the expected {picture, its index}. With three
    // pictures index 2 leads back to 0, a single picture follows itself, and layer 9, which has no
    // entry, gives an empty name and index 0.
    const std::vector<std::pair<std::pair<int, int>, std::pair<std::string, int>>> cases = {
        {{1, 0}, {"b", 1}}, {{1, 1}, {"c", 2}}, {{1, 2}, {"a", 0}}, {{2, 0}, {"only", 0}}, {{9, 0}, {"", 0}}};
    for (const auto& [in, out] : cases)
        EXPECT_EQ(environment.GetLayerSpriteData(in.first, in.second), out) << in.first << "," << in.second;
}

TEST_F(TrailEnvironmentTest, AStripFollowsTheCameraOnlyWhileThePartyMovesAndWrapsAStripWidthAway) {
    SceneObject* root = SceneObject::Create("Environment");
    // The root stays off until the pictures, the camera and the strip's fields are in place,
    // because the neighbours checked below are made from them when the strip wakes.
    root->SetActive(false);
    auto* environment = root->AddComponent<TrailEnvironment>();
    environment->_environmentSprites[1].Sprites = {"a", "b", "c"};
    SceneObject* camera = SceneObject::Create("Camera");
    ParallaxLayer* strip = Strip(root, "Layer 1", 1, 0.5f, camera);
    root->SetActive(true);
    Seconds(0.1f);
    ASSERT_NE(strip->LeftNeighbour(), nullptr);
    EXPECT_EQ(Picture(strip->LeftNeighbour()), "b") << "the left copy shows the cycle's next picture";
    EXPECT_EQ(Picture(strip->RightNeighbour()), "start") << "the right copy keeps the set-up's";
    // The left copy stands one strip width (10) away, moved 0.005 towards the strip so that the
    // two overlap slightly.
    EXPECT_NEAR(WidgetTransform::WorldPosition(*strip->LeftNeighbour()).x, -10 + 0.005f, 1e-4f);

    const auto x = [strip] { return WidgetTransform::WorldPosition(strip->Object()).x; };
    // The camera moves while the party stands. The same position then gives -8 * 0.5 = -4 as soon
    // as IsMoving is set, so the flag alone makes the difference.
    WidgetTransform::Of(*camera).localPosition.x = -8;
    Seconds(0.1f);
    EXPECT_EQ(x(), 0) << "a standing party leaves the strip standing";
    PartyMotion::IsMoving = true;
    Seconds(0.1f);
    EXPECT_NEAR(x(), -4, 1e-4f) << "half the camera's movement";

    // At -22 the strip has fallen 11 behind: one width, a new anchor and the next picture.
    WidgetTransform::Of(*camera).localPosition.x = -22;
    Seconds(0.1f);
    // Half of -22 is -11, more than one width of 10 left of the anchor at 0, so the anchor moves
    // to -10. The pictures shift along with it: the strip takes "b" and the left copy gets the one
    // after it, "c".
    EXPECT_NEAR(strip->StartPos(), -10, 1e-4f);
    EXPECT_EQ(Picture(&strip->Object()), "b") << "the strip takes the left copy's picture";
    EXPECT_EQ(Picture(strip->LeftNeighbour()), "c");
    // Right again by more than a width: the anchor moves back, the pictures stay.
    WidgetTransform::Of(*camera).localPosition.x = 2;
    Seconds(0.1f);
    // Half of 2 is 1, which is 11 to the right of the anchor at -10 and again more than a width,
    // so the anchor returns to 0.
    EXPECT_NEAR(strip->StartPos(), 0, 1e-4f);
    EXPECT_EQ(Picture(strip->LeftNeighbour()), "c");

    // An event's scene object on the strip holds it from wrapping.
    SceneObject::Create("Event", &strip->Object())->SetTag("EventAsset");
    // Half of -30 is -15, past the width of 10 that made the strip wrap before. The anchor stays
    // at 0 only because of the tagged child.
    WidgetTransform::Of(*camera).localPosition.x = -30;
    Seconds(0.1f);
    EXPECT_NEAR(strip->StartPos(), 0, 1e-4f);
}

TEST_F(TrailEnvironmentTest, ADeathLeavesAGraveOfTheOptionsKindUnderTheLastFigureFadingIn) {
    SceneObject* root = SceneObject::Create("Environment");
    root->SetActive(false);
    auto* environment = root->AddComponent<TrailEnvironment>();
    for (const char* name : {"Layer 0", "Layer 1", "Layer 2", "Layer 3", "Layer 4 Road", "Layer 5"})
        Strip(root, name, name[6] - '0', 0, nullptr);
    // The template hangs beside the strips and not under the road, so the searches below the road
    // count only graves that ShowGrave placed.
    SceneObject* proper = SceneObject::Create("Grave Proper", root);
    proper->SetActive(false);
    proper->AddComponent<SpriteRenderer>();
    proper->AddComponent<UIComponentGrave>()->_graveType = GraveTypeDefinition::Proper;
    environment->_graves.emplace_back(proper->GetComponent<UIComponentGrave>());
    root->SetActive(true);
    SceneObject* figure = SceneObject::Create("Figure");
    WidgetTransform::Of(*figure).localPosition = {3, 1, 0};
    TrailEnvironment::LastActiveFigure = [figure] { return figure; };
    Seconds(0.1f);
    SceneObject& road = environment->ParallaxLayers().at(4).Get()->Object();
    ASSERT_EQ(road.Name(), "Layer 4 Road");

    // A kind without a template must add nothing: the single grave found later belongs to the
    // second call.
    environment->ShowGrave(2);  // no plain grave in this scene
    environment->ShowGrave(1);
    // 0.9 s and then 0.2 s bracket the one-second delay, with checks at 0.9 s and 1.1 s after the
    // call.
    Seconds(0.9f);
    EXPECT_TRUE(road.GetComponentsInChildren<UIComponentGrave>(true).empty()) << "a second later";
    Seconds(0.2f);
    const auto graves = road.GetComponentsInChildren<UIComponentGrave>(true);
    ASSERT_EQ(graves.size(), 1u);
    const SpriteRenderer& sprite = *graves.front()->GetComponent<SpriteRenderer>();
    EXPECT_LT(sprite.color.a, 0.5f) << "it starts transparent";
    const Vector3 at = WidgetTransform::WorldPosition(graves.front()->Object());
    EXPECT_NEAR(at.x, 3, 1e-4f);
    EXPECT_NEAR(at.y, -1, 1e-4f) << "two units below the figure";
    // The fade is over by 2.8 s after the call. This is also the last use of sprite, whose object
    // goes with RemoveGraves.
    Seconds(1.7f);
    EXPECT_NEAR(sprite.color.a, 1, 1e-4f);

    environment->RemoveGraves();
    Seconds(4.9f);
    EXPECT_EQ(road.GetComponentsInChildren<UIComponentGrave>(true).size(), 1u);
    Seconds(0.2f);
    EXPECT_TRUE(road.GetComponentsInChildren<UIComponentGrave>(true).empty()) << "five seconds later";
}

TEST_F(TrailEnvironmentTest, ANewDayDarkensRedThenBlueAStormGreysAndEitherClears) {
    SceneObject* object = SceneObject::Create("Day Night");
    auto* renderer = object->AddComponent<SpriteRenderer>();
    object->SetActive(false);
    auto* grade = object->AddComponent<UIComponentDayNight>();
    grade->_spriteRenderer = Weak<SpriteRenderer>(renderer);
    object->SetActive(true);
    GameData& data = GameData::Instance();
    // Reads the property block back from the renderer on each call, so the check covers what is
    // handed to drawing and not just the component's own Fade value.
    const auto block = [renderer] {
        MaterialPropertyBlock b;
        renderer->GetPropertyBlock(b, 0);
        return b;
    };

    // Compares red, green and blue only; alpha is left out.
    const auto same = [](Color a, Color b) {
        return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f && std::abs(a.b - b.b) < 1e-4f;
    };
    data.SetIsDayChanged(true);
    Seconds(0.1f);
    EXPECT_TRUE(same(grade->Highlights(), grade->_highlight1)) << "red first";
    Seconds(3);
    EXPECT_NEAR(grade->Fade(), 0.8f, 1e-4f);
    EXPECT_NEAR(block().GetFloat(UIComponentDayNight::SplitToningFade), 0.8f, 1e-4f) << "on the renderer";
    Seconds(4.1f);
    EXPECT_TRUE(same(grade->Highlights(), grade->_highlight2)) << "then blue";
    EXPECT_TRUE(same(grade->Shadows(), grade->_shadow2));
    data.SetIsDayChanged(false);
    Seconds(2.1f);
    EXPECT_NEAR(grade->Fade(), 0, 1e-4f) << "the day back";

    data.SetIsStormyWeather(true);
    Seconds(3.1f);
    EXPECT_NEAR(grade->Fade(), 0.8f, 1e-4f);
    EXPECT_TRUE(same(grade->Highlights(), grade->_stormyHighlight1));
    EXPECT_TRUE(same(grade->Shadows(), grade->_stormyShadow1));
    // The flag stays set until the test ends, so the last check also shows that the grade clears
    // after the storm while the new day is still flagged.
    data.SetIsDayChanged(true);
    Seconds(4.1f);
    EXPECT_TRUE(same(grade->Highlights(), grade->_stormyHighlight1))
        << "a new day in the storm changes nothing";
    // The storm leaves with its event's scene object.
    SceneObject::Create("Environment")->AddComponent<TrailEnvironment>()->DestroyLastEventAsset();
    EXPECT_FALSE(data.IsStormyWeather());
    Seconds(2.1f);
    EXPECT_NEAR(grade->Fade(), 0, 1e-4f);
}

}  // namespace
}  // namespace bluegray::ZOLT::Veldtrek

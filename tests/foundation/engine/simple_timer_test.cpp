/*
 * Steps an engine by hand and checks small scene helpers against the time or state that results: a
 * seconds counter, a real-time clock for shaders, camera and sprite ordering, particle components,
 * optional callbacks and text translation. Where a component reads its settings as it wakes, the
 * test builds it on an inactive object, fills in the fields and activates the object last. Time
 * passes only through the `Step` calls, so expected values can be worked out from frame count,
 * frame length and time scale.
 */
#include "foundation/engine/simple_timer.hpp"
#include "foundation/engine/scene_effects.hpp"
#include "foundation/engine/text_translation.hpp"

#include "platform/loop/engine.hpp"
#include "platform/render/renderer.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget_transform.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/mask.hpp"
#include "platform/widgets/rect_transform.hpp"

#include <gtest/gtest.h>

namespace bluegray::testing {
namespace {

struct Host : Component {};

class TimingTest : public ::testing::Test {
  protected:
    Engine engine_;
};

TEST_F(TimingTest, SimpleTimerCountsGameSecondsAndStops) {
    engine_.SetTimeScale(2);
    // The timer is no component itself and needs one in the scene to run on; the next test shows
    // that without it `Start` counts nothing.
    SceneObject::Create("host")->AddComponent<Host>();
    SimpleTimer timer;
    int elapsed = 0;
    timer.Elapsed = [&] { ++elapsed; };
    timer.Start();
    EXPECT_EQ(timer.Seconds, 1) << "the first count comes at once";
    for (int i = 0; i < 10; ++i) engine_.Step(0.25);  // 2.5 s real, 5 s of game time
    // One count at the start and one for each of the 5 game seconds gives 6. Had the timer
    // followed real time, the 2.5 s would have given 3.
    EXPECT_EQ(timer.Seconds, 6);
    EXPECT_EQ(elapsed, 6);
    timer.Stop();
    for (int i = 0; i < 10; ++i) engine_.Step(0.25);
    EXPECT_EQ(timer.Seconds, 6) << "a stopped timer counts no more";
    // `Stop` keeps the count, and a new `Start` counts at once again, so 6 becomes 7 without a
    // frame being stepped.
    timer.Start();
    EXPECT_EQ(timer.Seconds, 7) << "counting on";
}

TEST_F(TimingTest, SimpleTimerWithoutAHostDoesNothing) {
    SimpleTimer timer;
    timer.Start();
    EXPECT_EQ(timer.Seconds, 0);
    EXPECT_EQ(timer.monoHelper(), nullptr);
}

TEST_F(TimingTest, UnscaledTimeFollowsRealTimeFromTheSceneLoad) {
    SceneObject* keeper = SceneObject::Create("Clock");
    // The clock's object has to survive the scene load below, or there would be no component left
    // to restart its count.
    DontDestroyOnLoad(keeper);
    engine_.Step(1);
    keeper->AddComponent<UnscaledTime>();
    engine_.SetTimeScale(0);
    for (int i = 0; i < 4; ++i) engine_.Step(0.5);
    // Four frames of 0.5 s make 2.0. The 1 s stepped before the component was added is not part of
    // it, and the time scale of 0 does not hold it back.
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("UnscaledTime"), 2.0f) << "real time, though the game is paused";
    engine_.Scenes().RegisterScene("Next", [](Scene&) {});
    engine_.Scenes().LoadScene("Next");
    for (int i = 0; i < 3; ++i) engine_.Step(0.5);
    // Three frames of 0.5 s give at most 1.5 after a restart; without one the value would have
    // gone on to 3.5.
    EXPECT_LT(Shader::GetGlobalFloat("UnscaledTime"), 1.6f) << "the clock restarts at the scene load";
}

TEST(ActionExtensions, FireCallsOnlyASetCallback) {
    std::function<void(int, const std::string&)> unset;
    // Calling an empty `std::function` throws `std::bad_function_call`, so `Fire` has to test the
    // callback before it passes the arguments on.
    ActionExtensions::Fire(unset, 1, "a");
    int sum = 0;
    std::function<void(int, int, int, int)> four = [&](int a, int b, int c, int d) { sum = a + b + c + d; };
    ActionExtensions::Fire(four, 1, 2, 3, 4);
    EXPECT_EQ(sum, 10);
    std::function<void()> none;
    ActionExtensions::Fire(none);
}

TEST_F(TimingTest, CamerasAndSpriteDepthOrder) {
    SceneObject* holder = SceneObject::Create("Cameras");
    // The holder stays inactive until the camera reference is set, because the size is applied
    // when `Cameras` wakes.
    holder->SetActive(false);
    auto* kingdom = SceneObject::Create("Kingdom Camera")->AddComponent<Camera>();
    holder->AddComponent<Cameras>()->kingdomViewCamera = kingdom;
    holder->SetActive(true);
    EXPECT_FLOAT_EQ(kingdom->orthographicSize, 1.8f);

    SceneObject* map = SceneObject::Create("Map");
    WidgetTransform::Of(*map).localPosition = {0, 0, 3};
    SceneObject* grid = SceneObject::Create("Grid", map);
    SceneObject* tile = SceneObject::Create("Tile", grid);
    WidgetTransform::Of(*tile).localPosition = {5, 5, -0.5f};
    auto* sprite = tile->AddComponent<SpriteRenderer>();
    auto* order = tile->AddComponent<SortOrderBasedOnZ>();
    order->SetSortOrder();
    EXPECT_EQ(sprite->sortingOrder, 0) << "nothing without both references";
    order->spriteRToSet = sprite;
    order->parentTransform = grid;
    order->SetSortOrder();
    // The order grows as z falls below the parent's: the tile's -0.5 relative to the grid gives
    // 50. The map's z of 3 lifts grid and tile alike and so drops out.
    EXPECT_EQ(sprite->sortingOrder, 50);
    order->granularity = 10;
    WidgetTransform::Of(*tile).localPosition.z = 0.25f;
    order->SetSortOrder();
    // With a granularity of 10, a z of 0.25 works out at -2.5, which ends as the whole number -2.
    EXPECT_EQ(sprite->sortingOrder, -2);
}

TEST_F(TimingTest, ParticleOrderCopiesTheSharedMaterial) {
    auto shared = std::make_shared<Material>(Material{"Glow", -1});
    SceneObject* a = SceneObject::Create("A");
    a->SetActive(false);
    a->AddComponent<ParticleSystem>();
    auto* renderer = a->AddComponent<ParticleSystemRenderer>();
    renderer->SetSharedMaterial(shared);
    // The queue must be set before the object is activated, since the component acts on it from
    // then on.
    a->AddComponent<ParticleSystemOrder>()->renderQueue = 3200;
    a->AddComponent<ParticleSystemSortingOrderCity>();
    a->SetActive(true);
    engine_.Step(0.1);
    // The renderer now holds a material of its own with the same name. Writing the queue into
    // `shared` would have changed every renderer that uses it.
    EXPECT_EQ(renderer->sharedMaterial()->renderQueue, 3200);
    EXPECT_EQ(renderer->sharedMaterial()->name, "Glow");
    EXPECT_EQ(shared->renderQueue, -1) << "other effects keep the shared material";
    EXPECT_EQ(renderer->sortingOrder, 3100);
    EXPECT_TRUE(a->GetComponent<ParticleSystem>()->isPlaying()) << "plays on awake";
}

TEST_F(TimingTest, ParticleSystemRecordsPlayStopAndEndsWhenNotLooping) {
    SceneObject* root = SceneObject::Create("Fx");
    root->SetActive(false);
    auto* system = root->AddComponent<ParticleSystem>();
    // Play on awake is switched off for both systems, so that the child's playing further down can
    // only come from the parent's `Play`.
    system->main.playOnAwake = false;
    system->main.loop = false;
    system->main.duration = 1;
    auto* child = SceneObject::Create("Sparks", root)->AddComponent<ParticleSystem>();
    child->main.playOnAwake = false;
    root->SetActive(true);
    EXPECT_TRUE(system->isStopped());
    system->Play();
    EXPECT_TRUE(child->isPlaying()) << "children play too";
    // Eleven frames make 1.1 s, one frame beyond the duration of 1 s, so rounding in the sum of
    // 0.1 steps cannot leave the system just short of its end.
    for (int i = 0; i < 11; ++i) engine_.Step(0.1);
    EXPECT_FALSE(system->isPlaying()) << "a system that does not loop ends";
    // The child's `loop` was left at its default, so it plays on after its parent has ended.
    EXPECT_TRUE(child->isPlaying());
    child->Stop(false, ParticleSystem::StopBehavior::StopEmittingAndClear);
    EXPECT_EQ(child->stopCount(), 1);
    EXPECT_EQ(child->clearCount(), 1);
    EXPECT_EQ(system->playCount(), 1);
}

TEST_F(TimingTest, ParticleClipFollowsTheScrollViewsMask) {
    SceneObject* view = SceneObject::Create("Scroll");
    view->AddComponent<RectTransform>();
    auto* scroll = view->AddComponent<ScrollRect>();
    SceneObject* viewport = SceneObject::Create("Viewport", view);
    auto* rect = viewport->AddComponent<RectTransform>();
    rect->sizeDelta = {200, 100};
    SceneObject* fx = SceneObject::Create("Fx", viewport);
    fx->SetActive(false);
    auto* renderer = fx->AddComponent<ParticleSystemRenderer>();
    // Clip values are kept per material, so the renderer gets two materials and the checks read
    // both index 0 and index 1.
    renderer->sharedMaterials = {std::make_shared<Material>(), std::make_shared<Material>()};
    auto* clip = fx->AddComponent<ParticleClip>();
    fx->SetActive(true);
    MaterialPropertyBlock block;
    renderer->GetPropertyBlock(block, 1);
    EXPECT_EQ(block.GetFloat("_UseClipRect"), 0) << "no mask: clipping off";

    viewport->AddComponent<RectMask2D>();
    Destroy(clip);
    // `Destroy` takes effect at the end of the frame, so a frame is stepped before the new clip is
    // added. The new one finds the mask as it wakes.
    engine_.Step(0.1);
    fx->SetActive(false);
    clip = fx->AddComponent<ParticleClip>();
    fx->SetActive(true);
    renderer->GetPropertyBlock(block, 1);
    EXPECT_EQ(block.GetFloat("_UseClipRect"), 1);
    // The viewport is 200 by 100 around the origin, so the rectangle (left, bottom, right, top)
    // runs from -100, -50 to 100, 50. Moving it by 10 in x below gives -90 and 110.
    EXPECT_EQ(block.GetVector("_ClipRect"), (Vector4{-100, -50, 100, 50}));
    rect->anchoredPosition = {10, 0};
    // No frame is stepped after the event, so the clip has to write the new rectangle while the
    // scroll callback runs.
    scroll->onValueChanged.Invoke({0, 0});
    renderer->GetPropertyBlock(block, 0);
    EXPECT_EQ(block.GetVector("_ClipRect"), (Vector4{-90, -50, 110, 50})) << "follows a scroll";
    clip->EnableClipping(false);
    renderer->GetPropertyBlock(block, 0);
    EXPECT_EQ(block.GetFloat("_UseClipRect"), 0);
}

TEST_F(TimingTest, TranslationWithoutAServiceFailsWithAnEmptyText) {
    SceneObject::Create("Translation")->AddComponent<TextTranslationManager>();
    std::vector<std::string> failures;
    // The success callback is null, which is fine here as neither request succeeds. The first has
    // no translation asset at all, the second only the base class; both report their failure
    // within the call.
    TextTranslationManager::Instance()->TryGetTranslation(
        "Hello", "DE", nullptr, [&](const std::string& e) { failures.push_back(e); });
    TextTranslationManager::Instance()->textTranslationAsset = std::make_shared<TextTranslationAsset>();
    TextTranslationManager::Instance()->TryGetTranslation(
        "Hello", "DE", nullptr, [&](const std::string& e) { failures.push_back(e); });
    EXPECT_EQ(failures, (std::vector<std::string>{"", ""}));
    const auto reply = TextTranslationAssetYandex::ParseReply(R"({"code":200,"text":["Hallo","Welt"]})");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->text, (std::vector<std::string>{"Hallo", "Welt"}));
    // Refused in turn are an empty text, an array in place of an object, a reply without `text`, a
    // number among the texts and broken JSON.
    for (const char* bad : {"", "[]", R"({"code":200})", R"({"text":[1]})", "{oops"}) {
        EXPECT_FALSE(TextTranslationAssetYandex::ParseReply(bad)) << bad;
    }
}

}  // namespace
}  // namespace bluegray::testing

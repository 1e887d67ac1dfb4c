/*
 * Checks scene loading and the binding of late sprite atlases as the engine steps through frames.
 * The fixture registers two scenes whose builders each create one probe, loads the first and
 * empties the record, so every test begins with "Start" active and no calls pending. Tests then
 * ask for loads, step, and compare progress, the loaded scenes and the recorded calls. Atlas
 * bindings live in a single shared manager, so the test that uses it clears it before and after.
 */
#include "engine_fixture.hpp"

#include <gmock/gmock.h>

#include "platform/assets/sprite_atlas_manager.hpp"

namespace bluegray::testing {
namespace {

class SceneManagerTest : public EngineTest {
  protected:
    SceneManagerTest() {
        // The builder runs when the scene is activated, not when it is registered.
        engine_.Scenes().RegisterScene("Start",
                                       [this](Scene&) { AddProbe(SceneObject::Create("splash"), "splash"); });
        engine_.Scenes().RegisterScene(
            "Main", [this](Scene&) { AddProbe(SceneObject::Create("city"), "city"); }, 3);
        engine_.Scenes().LoadScene("Start");
        engine_.Step(0.1);
        // Discards the calls recorded while the splash scene came up.
        Take();
    }
};

// Progress climbs by 0.3 a frame and stays at 0.9 while activation is held back; it reaches 1 only
// with the activation itself. Until then the old scene stays loaded.
TEST_F(SceneManagerTest, ALoadProgressesWaitsForActivationThenReplacesTheScene) {
    auto load = engine_.Scenes().LoadSceneAsync("Main");
    ASSERT_TRUE(load);
    load->SetAllowSceneActivation(false);
    std::vector<float> progress;
    for (int i = 0; i < 4; ++i) {
        engine_.Step(0.1);
        progress.push_back(load->Progress());
    }
    EXPECT_THAT(progress, ::testing::Pointwise(::testing::FloatNear(1e-6f),
                                               std::vector<float>{0.3f, 0.6f, 0.9f, 0.9f}));
    EXPECT_FALSE(load->IsDone());
    EXPECT_NE(engine_.Scenes().GetSceneByName("Start"), nullptr);
    // Drops what the splash probe recorded in the four waiting frames, so the last comparison
    // covers the activation frame alone.
    Take();

    std::vector<std::string> loaded;
    Subscription onLoaded = engine_.Scenes().sceneLoaded.Subscribe(
        [&](Scene& scene, LoadSceneMode) { loaded.push_back(scene.Name()); });
    load->SetAllowSceneActivation(true);
    engine_.Step(0.1);
    EXPECT_TRUE(load->IsDone());
    EXPECT_FLOAT_EQ(load->Progress(), 1.0f);
    EXPECT_EQ(loaded, (std::vector<std::string>{"Main"}));
    EXPECT_EQ(engine_.Scenes().ActiveScene()->Name(), "Main");
    EXPECT_EQ(engine_.Scenes().GetSceneByName("Start"), nullptr);
    // The old scene goes before the new one is built; the new objects start in the same frame.
    EXPECT_EQ(Take(), (Calls{"splash:OnDisable", "splash:OnDestroy", "city:Awake", "city:OnEnable",
                             "city:Start", "city:Update", "city:LateUpdate"}));
}

TEST_F(SceneManagerTest, ObjectsKeptAcrossLoadsSurviveAndChildrenCannotBeKeptAlone) {
    SceneObject* kept = SceneObject::Create("kept");
    // The parent is not kept. Asking to keep the child alone has no effect, so it goes with its
    // parent when "Main" replaces the scene.
    SceneObject* child = SceneObject::Create("child", SceneObject::Create("parent"));
    DontDestroyOnLoad(kept);
    DontDestroyOnLoad(child);
    // Weak handles, because the child's raw pointer dangles once the load has gone through.
    Weak<SceneObject> weakKept = kept;
    Weak<SceneObject> weakChild = child;
    engine_.Scenes().LoadScene("Main");
    Steps(3);
    EXPECT_TRUE(weakKept);
    // A kept object moves to a scene of its own and does not join the newly loaded one.
    EXPECT_EQ(kept->GetScene(), &engine_.Scenes().DontDestroyOnLoadScene());
    EXPECT_FALSE(weakChild);
}

TEST_F(SceneManagerTest, AnAdditiveLoadKeepsTheLoadedScenesAndTheActiveOne) {
    engine_.Scenes().LoadScene("Main", LoadSceneMode::Additive);
    Steps(3);
    EXPECT_EQ(engine_.Scenes().LoadedScenes().size(), 2u);
    EXPECT_EQ(engine_.Scenes().ActiveScene()->Name(), "Start");
    EXPECT_EQ(engine_.Scenes().GetSceneByName("Main")->RootCount(), 1u);
}

// Refusal is a null result, so callers must check it before use. The step shows that nothing was
// queued either.
TEST_F(SceneManagerTest, AnUnknownSceneIsRefused) {
    EXPECT_EQ(engine_.Scenes().LoadSceneAsync("Nowhere"), nullptr);
    engine_.Step(0.1);
    EXPECT_EQ(engine_.Scenes().ActiveScene()->Name(), "Start");
}

// `next` may activate by itself, yet it waits behind `held`, which was asked for first. Once that
// is released, a single step finishes both.
TEST_F(SceneManagerTest, LoadsActivateInTheOrderAskedFor) {
    auto held = engine_.Scenes().LoadSceneAsync("Main", LoadSceneMode::Additive);
    held->SetAllowSceneActivation(false);
    auto next = engine_.Scenes().LoadSceneAsync("Start", LoadSceneMode::Additive);
    Steps(5);
    EXPECT_FALSE(next->IsDone());
    held->SetAllowSceneActivation(true);
    engine_.Step(0.1);
    EXPECT_TRUE(held->IsDone());
    EXPECT_TRUE(next->IsDone());
}

// A scene holding references to late-bound atlases: its activation asks for each unbound tag once,
// the answer binds it and is announced; an unanswered or none-answered tag stays unbound; once the
// scene has gone its binding goes too, and the next scene referencing the tag asks again.
TEST_F(SceneManagerTest, ASceneAsksForItsLateAtlasesWhenItActivatesAndTheirBindingsGoWithIt) {
    SpriteAtlasManager& atlases = SpriteAtlasManager::Instance();
    // The manager is shared, so references or bindings left by other code would change which tags
    // are asked for.
    atlases.Clear();
    std::vector<LateAtlasPtr> held;
    // The builder captures locals by reference, so "Trail" must not be loaded again after this
    // test returns.
    engine_.Scenes().RegisterScene("Trail", [&](Scene&) {
        SceneObject::Create("holder");
        // Two references to one tag: one request.
        held = {atlases.Reference("Interface"), atlases.Reference("Interface"), atlases.Reference("Figures"),
                atlases.Reference("Nobody")};
    });
    std::vector<std::string> asked, announced;
    Subscription onAsked =
        atlases.atlasRequested.Subscribe([&](const std::string& tag, const SpriteAtlasManager::Binder& bind) {
            asked.push_back(tag);
            // The three tags get three kinds of answer: an atlas, an explicit none, and for
            // "Nobody" no call to the binder at all.
            if (tag == "Interface")
                bind(std::make_shared<SpriteAtlas>("Interface", std::vector<std::string>{"icon"}));
            if (tag == "Figures") bind(nullptr);
        });
    Subscription onAnnounced = atlases.atlasRegistered.Subscribe(
        [&](const std::shared_ptr<SpriteAtlas>& atlas) { announced.push_back(atlas->Name()); });

    engine_.Scenes().LoadScene("Trail");
    engine_.Step(0.1);
    // Requests come in the order of the tags' names, although "Interface" was referenced first.
    // Only the tag given an atlas is announced.
    EXPECT_EQ(asked, (std::vector<std::string>{"Figures", "Interface", "Nobody"}));
    EXPECT_EQ(announced, (std::vector<std::string>{"Interface"}));
    ASSERT_EQ(held.size(), 4u);
    EXPECT_EQ(held[0], held[1]) << "one reference per tag";
    ASSERT_NE(held[0]->GetSprite("icon"), nullptr);
    EXPECT_EQ(held[0]->GetSprite("icon")->name, "icon(Clone)");
    EXPECT_EQ(held[0]->GetSprite("other"), nullptr);
    EXPECT_FALSE(held[2]->IsBound()) << "answered with none";
    EXPECT_EQ(held[3]->GetSprite("icon"), nullptr) << "never answered";

    // Another scene activating asks only for what is still unbound.
    asked.clear();
    // An answer of none does not settle a tag: "Figures" is asked for again just like the
    // unanswered "Nobody".
    engine_.Scenes().LoadScene("Main", LoadSceneMode::Additive);
    Steps(4);
    EXPECT_EQ(asked, (std::vector<std::string>{"Figures", "Nobody"}));

    // The holders gone, the bindings go: a new reference is unbound and is asked for again.
    held.clear();
    const LateAtlasPtr again = atlases.Reference("Interface");
    EXPECT_FALSE(again->IsBound());
    asked.clear();
    engine_.Scenes().LoadScene("Start", LoadSceneMode::Additive);
    Steps(2);
    // "Figures" and "Nobody" are not asked for any more, since their references went with the
    // vector.
    EXPECT_EQ(asked, (std::vector<std::string>{"Interface"}));
    EXPECT_TRUE(again->IsBound());
    atlases.Clear();
}

}  // namespace
}  // namespace bluegray::testing

#include "engine_fixture.hpp"

#include <gmock/gmock.h>

namespace bluegray::testing {
namespace {

class SceneManagerTest : public EngineTest {
  protected:
    SceneManagerTest() {
        engine_.Scenes().RegisterScene("Start",
                                       [this](Scene&) { AddProbe(SceneObject::Create("splash"), "splash"); });
        engine_.Scenes().RegisterScene(
            "Main", [this](Scene&) { AddProbe(SceneObject::Create("city"), "city"); }, 3);
        engine_.Scenes().LoadScene("Start");
        engine_.Step(0.1);
        Take();
    }
};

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
    SceneObject* child = SceneObject::Create("child", SceneObject::Create("parent"));
    DontDestroyOnLoad(kept);
    DontDestroyOnLoad(child);
    Weak<SceneObject> weakKept = kept;
    Weak<SceneObject> weakChild = child;
    engine_.Scenes().LoadScene("Main");
    Steps(3);
    EXPECT_TRUE(weakKept);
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

TEST_F(SceneManagerTest, AnUnknownSceneIsRefused) {
    EXPECT_EQ(engine_.Scenes().LoadSceneAsync("Nowhere"), nullptr);
    engine_.Step(0.1);
    EXPECT_EQ(engine_.Scenes().ActiveScene()->Name(), "Start");
}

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

}  // namespace
}  // namespace bluegray::testing

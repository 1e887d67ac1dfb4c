/*
 * Checks two singleton bases that differ in how they treat a duplicate: one destroys the
 * newcomer's object inside its creation hook, the other lets it live to the end of the frame. The
 * instance is set by the base's `Awake`; when none is set, `Instance` searches the active objects
 * of the scene. Weak references show when an object is really gone, and frames are stepped by hand
 * to tell immediate destruction from deferred.
 */
#include "foundation/engine/singleton.hpp"

#include "log_capture.hpp"
#include "platform/loop/engine.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace bluegray::testing {

struct Manager : Singleton<Manager> {
    int id = 0;
    // Work of its own after the base's creation hook, as deriving managers do.
    void Awake() override {
        // The base hook makes this component the instance or destroys it as a duplicate. A
        // subclass that leaves it out gets neither, as the `Player` test shows.
        Singleton::Awake();
        awakeCalls++;
    }
    int awakeCalls = 0;
};

struct Session : ZOLT::Singleton<Session> {
    // The flag is set in the constructor because it must be in place before the creation hook
    // reads it.
    explicit Session(bool keep = true) { dontDestroyOnLoad = keep; }
    // Null unless a test wants the updates counted; the counter belongs to the test and has to
    // outlive the component.
    int* updates = nullptr;
    void Update() override {
        if (updates != nullptr) ++*updates;
    }
};

// A deriving class that replaces the creation hook without calling the base's.
struct Player : Singleton<Player> {
    void Awake() override {}
};

namespace {

class SingletonTest : public ::testing::Test {
  protected:
    SingletonTest() {
        engine_.Scenes().RegisterScene("Next", [](Scene&) {});
    }
    void LoadNext() {
        // The frame stepped after the request lets the scene change finish before a test looks at
        // what survived.
        engine_.Scenes().LoadScene("Next");
        engine_.Step(0.1);
    }
    Engine engine_;
};

TEST_F(SingletonTest, ASecondSingletonDestroysItsObjectAtOnce) {
    Manager* first = SceneObject::Create("first")->AddComponent<Manager>();
    SceneObject* second = SceneObject::Create("second");
    Weak<SceneObject> weakSecond = second;
    second->AddComponent<Manager>();
    EXPECT_FALSE(weakSecond);  // gone within its creation hook, before any frame
    EXPECT_EQ(Manager::Instance(), first);
    EXPECT_TRUE(Manager::HasInstance());  // the duplicate's end does not unseat the instance
    EXPECT_EQ(first->awakeCalls, 1);
}

TEST_F(SingletonTest, ASecondZoltSingletonLivesUntilTheEndOfTheFrame) {
    Session* first = SceneObject::Create("first")->AddComponent<Session>();
    SceneObject* second = SceneObject::Create("second");
    Weak<SceneObject> weakSecond = second;
    int duplicateUpdates = 0;
    second->AddComponent<Session>()->updates = &duplicateUpdates;
    EXPECT_TRUE(weakSecond);
    // The duplicate is still alive when the frame begins, gets its one `Update`, and is destroyed
    // at the end of that same frame.
    engine_.Step(0.1);
    EXPECT_EQ(duplicateUpdates, 1);  // its own code of that frame still ran
    EXPECT_FALSE(weakSecond);
    EXPECT_EQ(Session::Instance(), first);
}

TEST_F(SingletonTest, AZoltSingletonSurvivesSceneLoadsUnlessItsFlagIsCleared) {
    Weak<Session> kept = SceneObject::Create("kept")->AddComponent<Session>();
    LoadNext();
    ASSERT_TRUE(kept);
    EXPECT_EQ(Session::Instance(), kept.Get());
    // The kept instance has to go first, or the next session would be treated as its duplicate.
    DestroyImmediate(&kept->Object());

    Weak<Session> local = SceneObject::Create("local")->AddComponent<Session>(false);
    EXPECT_EQ(Session::Instance(), local.Get());
    LoadNext();
    EXPECT_FALSE(local);
}

TEST_F(SingletonTest, ADestroyedInstanceReadsAsAbsentAndInstanceSearchesAgain) {
    Manager* first = SceneObject::Create("first")->AddComponent<Manager>();
    ASSERT_EQ(Manager::Instance(), first);
    DestroyImmediate(&first->Object());
    // The destroyed instance is not handed out as a stale pointer: it reads as absent, and
    // `Instance` finds nothing in its place.
    EXPECT_FALSE(Manager::HasInstance());
    EXPECT_EQ(Manager::Instance(), nullptr);

    SceneObject* hidden = SceneObject::Create("hidden");
    hidden->SetActive(false);
    hidden->AddComponent<Manager>();  // not awake while inactive, and not found: inactive
    EXPECT_EQ(Manager::Instance(), nullptr);
    // Activation runs the postponed creation hook, so the component can now be the instance.
    hidden->SetActive(true);
    EXPECT_EQ(Manager::Instance(), hidden->GetComponent<Manager>());
}

TEST_F(SingletonTest, AMissingZoltSingletonIsLoggedWithItsTypeName) {
    LogCapture capture;
    EXPECT_EQ(Session::Instance(), nullptr);
    EXPECT_THAT(capture.Messages(spdlog::level::err),
                ::testing::ElementsAre(
                    "An instance of bluegray::testing::Session is needed in the scene, but there is none."));
}

TEST_F(SingletonTest, ASubclassThatSkipsTheBaseHookIsFoundBySearchAndKeepsItsDuplicates) {
    Player* first = SceneObject::Create("a")->AddComponent<Player>();
    SceneObject* second = SceneObject::Create("b");
    second->AddComponent<Player>();
    // `HasInstance` does not search, so it says no although two players exist. It is asked before
    // `Instance`, whose search could change the answer.
    EXPECT_FALSE(Player::HasInstance());
    EXPECT_EQ(Player::Instance(), first);
    // Without the base hook nothing compares the second player with the first, so both stay.
    EXPECT_FALSE(second->IsDestroyed());
}

}  // namespace
}  // namespace bluegray::testing

// Pools of scene objects by name: a despawned object is handed out again before a new copy is
// made, an object the scene destroyed is forgotten, and an object of no pool is destroyed.
#include "platform/scene/object_pool.hpp"
#include "platform/engine_fixture.hpp"

namespace bluegray::testing {
namespace {

class ObjectPoolTest : public EngineTest {};

TEST_F(ObjectPoolTest, DespawnedObjectsAreReusedBeforeNewCopies) {
    SceneObject* original = SceneObject::Create("Figure");
    SceneObject* holder = SceneObject::Create("Holder");
    ObjectPool& pool = ObjectPools::Get("ObjectPoolTest figures");
    pool.Clear();
    SceneObject* a = pool.Spawn(*original, holder);
    SceneObject* b = pool.Spawn(*original, holder);
    EXPECT_EQ(pool.CreatedCount(), 2u);
    EXPECT_EQ(pool.SpawnedCount(), 2u);
    pool.Despawn(a);
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_EQ(pool.FreeCount(), 1u);
    EXPECT_EQ(pool.Spawn(*original, holder), a);
    EXPECT_TRUE(a->ActiveSelf());
    EXPECT_EQ(pool.CreatedCount(), 2u);
    EXPECT_TRUE(pool.IsSpawned(b));
    EXPECT_EQ(&ObjectPools::Get("ObjectPoolTest figures"), &pool);
}

TEST_F(ObjectPoolTest, ADestroyedObjectIsNeverHandedOutAgain) {
    SceneObject* original = SceneObject::Create("Figure");
    ObjectPool& pool = ObjectPools::Get("ObjectPoolTest destroyed");
    pool.Clear();
    SceneObject* a = pool.Spawn(*original, nullptr);
    pool.Despawn(a);
    DestroyImmediate(a);
    SceneObject* fresh = pool.Spawn(*original, nullptr);
    EXPECT_NE(fresh, nullptr);
    EXPECT_EQ(pool.CreatedCount(), 2u);
    EXPECT_EQ(pool.FreeCount(), 0u);
    // An object the pool never spawned goes.
    SceneObject* stranger = SceneObject::Create("Stranger");
    const Weak<SceneObject> weak(stranger);
    pool.Despawn(stranger);
    Steps(1);
    EXPECT_EQ(weak.Get(), nullptr);
}

}  // namespace
}  // namespace bluegray::testing

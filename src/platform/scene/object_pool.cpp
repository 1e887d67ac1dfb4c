/*
 * Recycles scene objects through two lists of weak handles per pool, those handed out and those
 * waiting. Spawn takes a waiting object or makes one, and Despawn puts it back to wait. Handles
 * whose object was destroyed elsewhere are dropped by Spawn and skipped by the counts. Pools are
 * found by name in one process-wide map.
 */
#include "platform/scene/object_pool.hpp"

#include <algorithm>
#include <map>
#include <memory>

#include "platform/scene/scene_object.hpp"

namespace bluegray {
namespace {

std::map<std::string, std::unique_ptr<ObjectPool>>& AllPools() {
    static std::map<std::string, std::unique_ptr<ObjectPool>> pools;
    return pools;
}

void ForgetDead(std::vector<Weak<SceneObject>>& list) {
    std::erase_if(list, [](const Weak<SceneObject>& object) { return object.Get() == nullptr; });
}

}  // namespace

SceneObject* ObjectPool::Spawn(const SceneObject& original, SceneObject* parent) {
    return Spawn([&original](SceneObject* under) { return Instantiate(original, under); }, parent);
}

SceneObject* ObjectPool::Spawn(const std::function<SceneObject*(SceneObject*)>& make, SceneObject* parent) {
    // Must run before front() is read: afterwards the handles left have a target, so Get() below
    // does not give null.
    ForgetDead(free_);
    SceneObject* object = nullptr;
    if (!free_.empty()) {
        object = free_.front().Get();
        // The longest waiting goes first: after despawning A, then B, the next spawn returns A.
        free_.erase(free_.begin());
        if (object->Parent() != parent) object->SetParent(parent);
        object->SetActive(true);
    } else {
        object = make(parent);
        object->SetActive(true);
        ++created_;
    }
    ForgetDead(spawned_);
    spawned_.emplace_back(object);
    return object;
}

void ObjectPool::Despawn(SceneObject* object) {
    if (object == nullptr) return;
    const auto at = std::find_if(spawned_.begin(), spawned_.end(),
                                 [object](const Weak<SceneObject>& s) { return s.Get() == object; });
    if (at == spawned_.end()) {
        // An object spawned by another pool, or before Clear, also ends here.
        Destroy(object);
        return;
    }
    spawned_.erase(at);
    object->SetActive(false);
    free_.emplace_back(object);
}

bool ObjectPool::IsSpawned(const SceneObject* object) const {
    return std::any_of(spawned_.begin(), spawned_.end(), [object](const Weak<SceneObject>& s) {
        return object != nullptr && s.Get() == object;
    });
}

std::size_t ObjectPool::SpawnedCount() const {
    return static_cast<std::size_t>(std::count_if(
        spawned_.begin(), spawned_.end(), [](const Weak<SceneObject>& s) { return s.Get() != nullptr; }));
}

std::size_t ObjectPool::FreeCount() const {
    return static_cast<std::size_t>(std::count_if(
        free_.begin(), free_.end(), [](const Weak<SceneObject>& s) { return s.Get() != nullptr; }));
}

void ObjectPool::Clear() {
    // Only the handles are dropped; the objects themselves stay in their scenes.
    spawned_.clear();
    free_.clear();
    created_ = 0;
}

ObjectPool& ObjectPools::Get(const std::string& name) {
    auto& pools = AllPools();
    // A new name gets a null entry, filled on the next line.
    auto& slot = pools[name];
    if (!slot) slot = std::make_unique<ObjectPool>(name);
    return *slot;
}

bool ObjectPools::Has(const std::string& name) {
    return AllPools().contains(name);
}

}  // namespace bluegray

// Scene-object pools by name: objects spawned from a template and despawned again are kept,
// inactive, and handed out by the next spawn instead of a new copy. Main thread only.
//
// Points of attention:
// - A pool holds weak handles: an object destroyed by its scene (a reload) is forgotten, never
//   handed out again.
// - A despawned object keeps its parent and its components' state; the spawner resets what it
//   needs.
// - Pools live for the process; Clear empties one (used when a view is rebuilt).
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/engine_object.hpp"

namespace bluegray {

class SceneObject;

class ObjectPool {
  public:
    explicit ObjectPool(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    // A kept object, reparented under `parent` and activated, or a new copy of `original`.
    SceneObject* Spawn(const SceneObject& original, SceneObject* parent);
    // The same, with a new object made by `make` (given the parent) instead of a copy.
    SceneObject* Spawn(const std::function<SceneObject*(SceneObject*)>& make, SceneObject* parent);
    // Deactivates the object and keeps it for the next spawn; an object of no pool is destroyed.
    void Despawn(SceneObject* object);
    bool IsSpawned(const SceneObject* object) const;

    std::size_t SpawnedCount() const;
    std::size_t FreeCount() const;
    // Copies made from templates since the pool was made (or cleared).
    std::size_t CreatedCount() const { return created_; }
    void Clear();

  private:
    std::string name_;
    std::vector<Weak<SceneObject>> spawned_;
    std::vector<Weak<SceneObject>> free_;
    std::size_t created_ = 0;
};

class ObjectPools {
  public:
    // The pool of that name, made on first use.
    static ObjectPool& Get(const std::string& name);
    static bool Has(const std::string& name);
};

}  // namespace bluegray

// A scene object: a named node of a scene's tree that holds components. Main thread only.
//
// Points of attention:
// - Children are ordered; the sibling index is the draw order.
// - ActiveSelf is the object's own flag; ActiveInHierarchy also needs every ancestor active.
// - Destroy() is deferred to the end of the frame (the object and its code still work until then);
//   DestroyImmediate() runs the disable and destroy callbacks at once. Either way the memory is kept
//   until the end of the frame, and Weak handles read as none from the moment of destruction.
// - Objects made without a parent land in the scene being built, else in the active scene.
#pragma once

#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace bluegray {

class Engine;
class Scene;

class SceneObject final : public EngineObject {
  public:
    // Makes an active object in the current engine, as the last child of `parent` when given.
    static SceneObject* Create(std::string name = "New Object", SceneObject* parent = nullptr);
    ~SceneObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    // Destroy was called on it: it goes at the end of the frame.
    bool IsDestroyQueued() const { return destroyQueued_; }
    void SetActive(bool active);

    SceneObject* Parent() const { return parent_; }
    // Moves the object under `parent` (as its last child), or to the root of its scene for none.
    // Refused (logged) for a destroyed parent, the object itself or one of its descendants.
    void SetParent(SceneObject* parent);
    std::size_t ChildCount() const { return children_.size(); }
    SceneObject* GetChild(std::size_t index) const;
    std::vector<SceneObject*> Children() const;
    std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index);  // clamped to the last place
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A descendant by a path of child names, "Panel/Buttons/Ok"; none when a step is missing.
    SceneObject* Find(std::string_view path) const;
    // The names from the root down, "Canvas/Panel/Ok".
    std::string Path() const;
    Scene* GetScene() const { return scene_; }

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args);
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;

    // Disposed when the object is destroyed.
    void KeepUntilDestroyed(Subscription subscription);

    // Runs the creation hook (Awake) of every component of this object and its descendants that has
    // not had it yet, on inactive objects too; nothing is enabled or started. A template built
    // inactive is woken this way before code that shows it sets its fields, so the wiring of its
    // creation hooks comes first and the caller's settings last.
    void WakeTree();

  private:
    friend class Engine;
    friend class SceneManager;
    friend class Component;
    friend void Destroy(SceneObject* object);
    friend void DestroyImmediate(SceneObject* object);
    friend void Destroy(Component* component);
    friend void DestroyImmediate(Component* component);
    friend SceneObject* Instantiate(const SceneObject& original, SceneObject* parent);
    friend void DontDestroyOnLoad(SceneObject* object);

    SceneObject(Engine& engine, std::string name);
    Component* Attach(std::unique_ptr<Component> component);
    // Takes the object out of its parent's children or its scene's roots.
    std::unique_ptr<SceneObject> Detach();
    // Inserts into `parent`'s children or `scene`'s roots at `index` (or last), then refreshes activity.
    void Place(std::unique_ptr<SceneObject> self, SceneObject* parent, Scene* scene, std::size_t index);
    std::vector<std::unique_ptr<SceneObject>>& Siblings() const;
    void RefreshActive();
    void SetScene(Scene* scene);
    bool IsAncestorOf(const SceneObject* other) const;
    void CollectTree(std::vector<SceneObject*>& out);
    void DestroyNow();
    void RemoveComponentNow(Component* component);
    // The bodies of the free functions below, here for their access to the engine's bookkeeping.
    static void DestroyLater(SceneObject* object);
    static void DestroyLater(Component* component);
    static SceneObject* Copy(const SceneObject& original, SceneObject* parent);
    static void Keep(SceneObject* object);

    Engine* engine_;
    Scene* scene_ = nullptr;
    SceneObject* parent_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<Subscription> disposables_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroying_ = false;
    bool destroyQueued_ = false;
};

// Destroys the object (with its children and components) or the component at the end of the frame.
// Null is ignored.
void Destroy(SceneObject* object);
void Destroy(Component* component);
// Destroys at once: disable and destroy callbacks run before this returns.
void DestroyImmediate(SceneObject* object);
void DestroyImmediate(Component* component);
// Copies the object with its children and copy-constructible components; the copy is named with
// "(Clone)" appended and placed under `parent` or at the root of the active scene. Throws
// std::logic_error when a component cannot be copied.
SceneObject* Instantiate(const SceneObject& original, SceneObject* parent = nullptr);
// Keeps a root object (with its children) alive across scene loads; refused (logged) for a child.
void DontDestroyOnLoad(SceneObject* object);

// ---- templates ----

template <typename T, typename... Args>
T* SceneObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    if constexpr (std::is_copy_constructible_v<T>) {
        component->cloner_ = [](const Component& source) -> std::unique_ptr<Component> {
            return std::make_unique<T>(static_cast<const T&>(source));
        };
    }
    T* raw = component.get();
    Attach(std::move(component));
    return raw;
}

template <typename T>
T* SceneObject::GetComponent() const {
    for (const auto& component : components_) {
        if (auto* typed = dynamic_cast<T*>(component.get())) return typed;
    }
    return nullptr;
}

template <typename T>
std::vector<T*> SceneObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : components_) {
        if (auto* typed = dynamic_cast<T*>(component.get())) found.push_back(typed);
    }
    return found;
}

template <typename T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (const auto& child : children_) {
        if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

template <typename T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    if (!includeInactive && !activeInHierarchy_) return found;
    for (T* own : GetComponents<T>()) found.push_back(own);
    for (const auto& child : children_) {
        for (T* nested : child->GetComponentsInChildren<T>(includeInactive)) found.push_back(nested);
    }
    return found;
}

template <typename T>
T* SceneObject::GetComponentInParent() const {
    for (const SceneObject* at = this; at != nullptr; at = at->parent_) {
        if (T* found = at->GetComponent<T>()) return found;
    }
    return nullptr;
}

template <typename T>
T* Component::GetComponent() const {
    return object_->GetComponent<T>();
}

}  // namespace bluegray

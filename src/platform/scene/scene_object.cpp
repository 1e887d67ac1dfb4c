/*
 * Parents own their children and scenes own the root objects, while the back pointers to parent
 * and scene are plain. Create(), SetParent(), Copy() and Keep() all end in Place(), which inserts
 * the object, sets its parent and scene, and then lets RefreshActive() carry the activity down to
 * components and children. Destruction runs the callbacks over the whole subtree first, then marks
 * it destroyed and hands its detached top object to the engine. Callbacks may change the tree
 * while it is being walked, so the loops that run them work on copied lists and check the state
 * again as they go.
 */
#include "platform/scene/scene_object.hpp"

#include "platform/log/log.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/type_name.hpp"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace bluegray {

namespace {
// Stands for "at the end": Place() clamps the index to the size of the list, so callers need not
// know that size.
constexpr std::size_t kLast = std::numeric_limits<std::size_t>::max();
}

// The new object has no scene and no parent yet. Siblings() reads scene_ for an object without a
// parent, so Place() has to come before anything that looks at siblings.
SceneObject::SceneObject(Engine& engine, std::string name) : engine_(&engine), name_(std::move(name)) {}

SceneObject::~SceneObject() = default;

// A parent that is destroyed or being destroyed is replaced by the scene root, so the caller still
// gets a live object. With a usable parent the scene is the parent's, which keeps a subtree within
// one scene.
SceneObject* SceneObject::Create(std::string name, SceneObject* parent) {
    Engine& engine = Engine::Current();
    if (parent != nullptr && (parent->IsDestroyed() || parent->destroying_)) {
        log::Warn("'{}' made at the scene root: its parent '{}' is destroyed", name, parent->Name());
        parent = nullptr;
    }
    std::unique_ptr<SceneObject> object(new SceneObject(engine, std::move(name)));
    // Ownership moves into the tree with Place(), so the plain pointer is taken first.
    SceneObject* raw = object.get();
    Scene* scene = parent != nullptr ? parent->scene_ : &engine.Scenes().SceneForNewObjects();
    raw->Place(std::move(object), parent, scene, kLast);
    return raw;
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active || IsDestroyed()) return;
    activeSelf_ = active;
    RefreshActive();
}

void SceneObject::RefreshActive() {
    const bool active =
        activeSelf_ && !destroying_ && !IsDestroyed() && (parent_ == nullptr || parent_->activeInHierarchy_);
    // Children depend on this object only through activeInHierarchy_, so an unchanged value means
    // nothing below has to change. Example: under an inactive parent, SetActive(false) changes
    // activeSelf_, but the result stays false and no callback runs.
    if (active == activeInHierarchy_) return;
    activeInHierarchy_ = active;
    // Callbacks may add or remove components and children, or flip the activity again; a flip
    // handles the rest itself.
    std::vector<Component*> components;
    components.reserve(components_.size());
    for (auto& component : components_) components.push_back(component.get());
    for (Component* component : components) {
        if (activeInHierarchy_ != active) return;
        // An earlier callback in this pass may have removed the component; its pointer is still in
        // the copied list.
        if (component->IsDestroyed()) continue;
        if (active) {
            component->Activate();
        } else {
            component->Deactivate();
        }
    }
    for (SceneObject* child : Children()) {
        if (activeInHierarchy_ != active) return;
        // A child that a callback moved elsewhere was already refreshed by Place() against its new
        // parent.
        if (!child->IsDestroyed() && child->parent_ == this) child->RefreshActive();
    }
}

std::vector<std::unique_ptr<SceneObject>>& SceneObject::Siblings() const {
    return parent_ != nullptr ? parent_->children_ : scene_->roots_;
}

// The object must still be in its owner's list, as the search result is used unchecked. scene_ and
// activeInHierarchy_ keep their old values until Place() updates them; the caller must hold on to
// the returned pointer, which is now the sole owner.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    auto& siblings = Siblings();
    auto it =
        std::find_if(siblings.begin(), siblings.end(), [this](const auto& s) { return s.get() == this; });
    std::unique_ptr<SceneObject> self = std::move(*it);
    siblings.erase(it);
    parent_ = nullptr;
    return self;
}

// `scene` is read only when there is no parent. The parent and the scene are set before
// RefreshActive(), because that runs callbacks, and they must see the object in its final
// position.
void SceneObject::Place(std::unique_ptr<SceneObject> self, SceneObject* parent, Scene* scene,
                        std::size_t index) {
    auto& list = parent != nullptr ? parent->children_ : scene->roots_;
    index = std::min(index, list.size());
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
    parent_ = parent;
    SetScene(parent != nullptr ? parent->scene_ : scene);
    RefreshActive();
}

// Each object stores its own scene pointer, so a move has to update the whole subtree.
void SceneObject::SetScene(Scene* scene) {
    scene_ = scene;
    for (auto& child : children_) child->SetScene(scene);
}

// An object counts as its own ancestor here, which is how SetParent() also refuses to put an
// object under itself.
bool SceneObject::IsAncestorOf(const SceneObject* other) const {
    for (const SceneObject* at = other; at != nullptr; at = at->parent_) {
        if (at == this) return true;
    }
    return false;
}

void SceneObject::SetParent(SceneObject* parent) {
    if (IsDestroyed() || destroying_ || parent == parent_) return;
    // Moving an object under its own descendant would cut both off from the scene and leave them
    // owning each other.
    if (parent != nullptr && (parent->IsDestroyed() || parent->destroying_ || IsAncestorOf(parent))) {
        log::Error("'{}' cannot be moved under '{}'", Path(), parent->Path());
        return;
    }
    // Without a new parent the object stays in its present scene and becomes the last of its
    // roots.
    Scene* scene = parent != nullptr ? parent->scene_ : scene_;
    std::unique_ptr<SceneObject> self = Detach();
    Place(std::move(self), parent, scene, kLast);
}

SceneObject* SceneObject::GetChild(std::size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

// Returns a copy of the list, so a caller may add, move or remove children while looping over it.
std::vector<SceneObject*> SceneObject::Children() const {
    std::vector<SceneObject*> children;
    children.reserve(children_.size());
    for (const auto& child : children_) children.push_back(child.get());
    return children;
}

// A destroyed object gives 0, the same value as a first sibling.
std::size_t SceneObject::SiblingIndex() const {
    if (IsDestroyed()) return 0;
    const auto& siblings = Siblings();
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) return i;
    }
    return 0;
}

void SceneObject::SetSiblingIndex(std::size_t index) {
    if (IsDestroyed()) return;
    auto& siblings = Siblings();
    const std::size_t from = SiblingIndex();
    // The object is itself in the list, so the size is at least 1 and the subtraction cannot wrap.
    index = std::min(index, siblings.size() - 1);
    if (index == from) return;
    std::unique_ptr<SceneObject> self = std::move(siblings[from]);
    siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(from));
    // `index` is the final position, so it needs no correction after the erase. Example: moving B
    // to 2 in A B C D leaves A C D after the erase, and the insert gives A C B D.
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
}

void SceneObject::SetAsLastSibling() {
    if (!IsDestroyed()) SetSiblingIndex(Siblings().size() - 1);
}

// Each step takes the first child with that name and never goes back: with two children called
// "Panel", only the first is searched. "Panel/Ok" is read as "Panel" and then "Ok"; in "Panel/"
// nothing remains after the slash, so Panel itself is returned.
SceneObject* SceneObject::Find(std::string_view path) const {
    if (path.empty()) return nullptr;
    const SceneObject* at = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view step = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        const SceneObject* next = nullptr;
        for (const auto& child : at->children_) {
            if (child->name_ == step) {
                next = child.get();
                break;
            }
        }
        if (next == nullptr) return nullptr;
        at = next;
    }
    return const_cast<SceneObject*>(at);
}

std::string SceneObject::Path() const {
    std::string path = name_;
    // Walks upwards and puts each name in front: "Ok", then "Panel/Ok", then "Canvas/Panel/Ok".
    for (const SceneObject* at = parent_; at != nullptr; at = at->parent_) path = at->name_ + "/" + path;
    return path;
}

void SceneObject::KeepUntilDestroyed(Subscription subscription) {
    if (IsDestroyed()) return;  // disposed on leaving
    disposables_.push_back(std::move(subscription));
}

// The owner and engine pointers are set before registration and activation, so the component's
// callbacks can use them. On an inactive object the component is only stored; a later
// RefreshActive() activates it.
Component* SceneObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->object_ = this;
    raw->engine_ = engine_;
    components_.push_back(std::move(component));
    engine_->Register(raw);
    if (IsDestroyed() || destroying_) {
        log::Error("{} added to '{}', which is destroyed", TypeName(typeid(*raw)), Path());
        // The component is attached first and then taken out the regular way, so the caller gets a
        // non-null pointer to a component already marked destroyed.
        RemoveComponentNow(raw);
    } else if (activeInHierarchy_) {
        raw->Activate();
    }
    return raw;
}

void SceneObject::WakeTree() {
    if (IsDestroyed() || destroying_) return;
    std::vector<SceneObject*> tree;
    CollectTree(tree);
    // Weak handles are needed here because an Awake callback may destroy objects that come later
    // in the list.
    std::vector<Weak<SceneObject>> objects(tree.begin(), tree.end());
    for (const Weak<SceneObject>& object : objects) {
        if (!object || object->destroying_) continue;  // a creation hook may destroy what follows
        for (Component* component : object->GetComponents<Component>()) {
            if (component->awoken_ || component->IsDestroyed() || component->destroying_) continue;
            // Set before the call, so that a nested WakeTree() from inside Awake does not run the
            // same hook twice.
            component->awoken_ = true;
            component->Call("Awake", &Component::Awake);
        }
    }
}

// Appends parents before their children, and children in sibling order; WakeTree() and
// DestroyNow() run their callbacks in this order.
void SceneObject::CollectTree(std::vector<SceneObject*>& out) {
    out.push_back(this);
    for (auto& child : children_) child->CollectTree(out);
}

namespace {

std::vector<Component*> Snapshot(const std::vector<std::unique_ptr<Component>>& components) {
    std::vector<Component*> list;
    list.reserve(components.size());
    for (const auto& component : components) list.push_back(component.get());
    return list;
}

}  // namespace

void SceneObject::DestroyNow() {
    if (IsDestroyed() || destroying_) return;
    std::vector<SceneObject*> tree;
    CollectTree(tree);
    // The whole subtree is flagged before the first callback. From here on Create() and
    // SetParent() refuse these objects as parents, Attach() removes what is added to them, and a
    // nested DestroyNow() on one of them returns at once.
    for (SceneObject* object : tree) object->destroying_ = true;
    for (SceneObject* object : tree) {
        for (Component* c : Snapshot(object->components_)) {
            c->destroying_ = true;
            if (c->live_) {
                // Cleared before the callback, so the component already counts as not live while
                // OnDisable runs.
                c->live_ = false;
                c->Call("OnDisable", &Component::OnDisable);
            }
        }
    }
    // A separate pass, so that every OnDisable in the subtree comes before the first of these
    // OnDestroy calls. A component whose Awake never ran gets no OnDestroy.
    for (SceneObject* object : tree) {
        for (Component* c : Snapshot(object->components_)) {
            if (c->awoken_ && !c->IsDestroyed()) c->Call("OnDestroy", &Component::OnDestroy);
        }
    }
    // Children made by the callbacks go with their parent.
    tree.clear();
    CollectTree(tree);
    for (SceneObject* object : tree) {
        for (Component* c : Snapshot(object->components_)) {
            c->destroying_ = true;
            c->live_ = false;
            c->StopAllRoutines();
            engine_->Unregister(c);
            c->MarkDestroyed();
        }
        object->activeInHierarchy_ = false;
        object->destroying_ = true;
        object->MarkDestroyed();
    }
    // Subscriptions are dropped only after the whole subtree is marked destroyed. Each list is
    // swapped into a local first, so code run by the disposal finds the object's own list already
    // empty.
    for (SceneObject* object : tree) {
        std::vector<Subscription> disposables;
        disposables.swap(object->disposables_);
        disposables.clear();
    }
    // Only the top object is detached; its descendants stay in their parents' lists and go to the
    // engine with it. This comes last because Detach() clears parent_, which Path() needs to name
    // the object in callbacks.
    engine_->Bury(Detach());
}

// The flag set on entry makes a nested removal of the same component, from its own OnDisable or
// OnDestroy, return at once.
void SceneObject::RemoveComponentNow(Component* component) {
    if (component->IsDestroyed() || component->destroying_) return;
    component->destroying_ = true;
    if (component->live_) {
        component->live_ = false;
        component->Call("OnDisable", &Component::OnDisable);
    }
    if (component->awoken_) component->Call("OnDestroy", &Component::OnDestroy);
    component->StopAllRoutines();
    engine_->Unregister(component);
    component->MarkDestroyed();
    // Looked up only after the callbacks, as they may add or remove other components and so
    // invalidate an earlier iterator.
    auto it = std::find_if(components_.begin(), components_.end(),
                           [component](const auto& c) { return c.get() == component; });
    if (it != components_.end()) {
        engine_->Bury(std::move(*it));
        components_.erase(it);
    }
}

// ---- free functions ----

void Destroy(SceneObject* object) {
    SceneObject::DestroyLater(object);
}
void Destroy(Component* component) {
    SceneObject::DestroyLater(component);
}
SceneObject* Instantiate(const SceneObject& original, SceneObject* parent) {
    return SceneObject::Copy(original, parent);
}
void DontDestroyOnLoad(SceneObject* object) {
    SceneObject::Keep(object);
}

void SceneObject::DestroyLater(SceneObject* object) {
    // destroyQueued_ keeps an object from being queued twice when Destroy() is called on it
    // repeatedly.
    if (object == nullptr || object->IsDestroyed() || object->destroyQueued_) return;
    object->destroyQueued_ = true;
    object->engine_->QueueDestroy(object);
}

void SceneObject::DestroyLater(Component* component) {
    if (component == nullptr || component->IsDestroyed()) return;
    component->engine_->QueueDestroy(component);
}

void DestroyImmediate(SceneObject* object) {
    if (object != nullptr) object->DestroyNow();
}

void DestroyImmediate(Component* component) {
    if (component != nullptr && !component->IsDestroyed()) component->Object().RemoveComponentNow(component);
}

SceneObject* SceneObject::Copy(const SceneObject& original, SceneObject* parent) {
    if (original.IsDestroyed()) throw std::logic_error("a destroyed object cannot be copied");
    Engine& engine = *original.engine_;
    // Check the whole tree first, so a refusal leaves nothing half made.
    std::vector<const SceneObject*> pending{&original};
    while (!pending.empty()) {
        const SceneObject* at = pending.back();
        pending.pop_back();
        for (const auto& component : at->components_) {
            // AddComponent() sets a cloner only for copy-constructible types, so one component
            // without it refuses the whole copy.
            if (!component->IsDestroyed() && !static_cast<bool>(component->cloner_)) {
                const Component& refused = *component;
                throw std::logic_error(TypeName(typeid(refused)) + " on '" + at->Path() +
                                       "' cannot be copied");
            }
        }
        for (const auto& child : at->children_) pending.push_back(child.get());
    }
    // The copy is built detached and inactive, then placed, which runs the creation hooks in order.
    struct Copier {
        Engine& engine;
        std::unique_ptr<SceneObject> Copy(const SceneObject& source) const {
            std::unique_ptr<SceneObject> copy(new SceneObject(engine, source.name_));
            copy->tag_ = source.tag_;
            copy->layer_ = source.layer_;
            copy->activeSelf_ = source.activeSelf_;
            for (const auto& component : source.components_) {
                if (component->IsDestroyed()) continue;
                std::unique_ptr<Component> clone = component->cloner_(*component);
                // Handed on so that the copy can itself be copied.
                clone->cloner_ = component->cloner_;
                clone->object_ = copy.get();
                clone->engine_ = &engine;
                engine.Register(clone.get());
                copy->components_.push_back(std::move(clone));
            }
            for (const auto& child : source.children_) {
                std::unique_ptr<SceneObject> childCopy = Copy(*child);
                // Children are linked directly rather than through Place(), so no callback runs on
                // a half-built tree. Their scene pointers stay null until the final Place() sets
                // them for the whole copy.
                childCopy->parent_ = copy.get();
                copy->children_.push_back(std::move(childCopy));
            }
            return copy;
        }
    };
    std::unique_ptr<SceneObject> copy = Copier{engine}.Copy(original);
    // Only the top object is renamed. A copy of "Enemy" is "Enemy(Clone)", and a copy of that is
    // "Enemy(Clone)(Clone)".
    copy->name_ += "(Clone)";
    SceneObject* raw = copy.get();
    if (parent != nullptr && (parent->IsDestroyed() || parent->destroying_)) parent = nullptr;
    Scene* scene = parent != nullptr ? parent->scene_ : &engine.Scenes().SceneForNewObjects();
    raw->Place(std::move(copy), parent, scene, kLast);
    return raw;
}

void SceneObject::Keep(SceneObject* object) {
    if (object == nullptr || object->IsDestroyed()) return;
    if (object->parent_ != nullptr) {
        log::Warn("'{}' is not kept across scene loads: only root objects can be", object->Path());
        return;
    }
    Scene& keep = object->engine_->Scenes().DontDestroyOnLoadScene();
    // An object already kept stays where it is, so a repeated call does not move it to the end of
    // the roots.
    if (object->scene_ == &keep) return;
    std::unique_ptr<SceneObject> self = object->Detach();
    // A root's activity does not depend on its scene, so changing scenes does not by itself enable
    // or disable its components.
    object->Place(std::move(self), nullptr, &keep, kLast);
}

}  // namespace bluegray

/*
 * Loads scenes by name over several frames and walks the objects in them. LoadSceneAsync only
 * queues an operation; AdvanceLoads counts its frames and passes it to Activate, which changes the
 * scene list, runs the builder and reports completion. New objects land in building_ while a
 * builder runs, otherwise in active_. VisitComponents and WalkPlace must keep the same order, so a
 * change to one needs the other. Replaced scenes wait in unloaded_, because destroyed objects
 * still in memory may point at them.
 */
#include "platform/scene/scene_manager.hpp"

#include "platform/assets/sprite_atlas_manager.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/engine.hpp"

#include <algorithm>
#include <exception>

namespace bluegray {

std::vector<SceneObject*> Scene::GetRootObjects() const {
    std::vector<SceneObject*> roots;
    roots.reserve(roots_.size());
    for (const auto& root : roots_) roots.push_back(root.get());
    return roots;
}

void SceneLoadOperation::OnCompleted(std::function<void()> callback) {
    if (done_) {
        callback();
    } else {
        completed_.push_back(std::move(callback));
    }
}

SceneManager::SceneManager(Engine& engine) : engine_(engine), keep_(new Scene("DontDestroyOnLoad")) {
    // Objects made before any load land in an untitled scene, which the first Single load replaces.
    scenes_.push_back(std::unique_ptr<Scene>(new Scene("Untitled")));
    active_ = scenes_.back().get();
}

SceneManager::~SceneManager() = default;

void SceneManager::RegisterScene(std::string name, Builder builder, int loadFrames) {
    // No builder withdraws the name: a later load fails as for a name never registered.
    if (!builder) {
        registry_.erase(name);
        return;
    }
    // Registering a name again also affects loads already queued, since the entry is looked up by
    // name when they advance and activate.
    registry_[std::move(name)] = Registration{std::move(builder), std::max(0, loadFrames)};
}

bool SceneManager::IsRegistered(std::string_view name) const {
    return registry_.find(name) != registry_.end();
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    if (!IsRegistered(name)) {
        log::Error("scene '{}' cannot be loaded: no such scene", name);
        return nullptr;
    }
    auto operation = std::make_shared<SceneLoadOperation>();
    operation->sceneName_ = std::string(name);
    operation->mode_ = mode;
    // The list shares ownership, so the load goes on when the caller drops the handle, as
    // LoadScene does.
    loads_.push_back(operation);
    return operation;
}

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    (void)LoadSceneAsync(name, mode);
}

bool SceneManager::SetActiveScene(Scene* scene) {
    // Only addresses are compared, so null is refused without being read; the kept scene is
    // refused too, as it is not in scenes_.
    for (const auto& loaded : scenes_) {
        if (loaded.get() == scene) {
            active_ = scene;
            return true;
        }
    }
    return false;
}

Scene* SceneManager::GetSceneByName(std::string_view name) const {
    for (const auto& scene : scenes_) {
        // Additive loads can repeat a name; the earliest in the list wins.
        if (scene->name_ == name) return scene.get();
    }
    return nullptr;
}

std::vector<Scene*> SceneManager::LoadedScenes() const {
    std::vector<Scene*> scenes;
    for (const auto& scene : scenes_) scenes.push_back(scene.get());
    return scenes;
}

namespace {

// Returns true once visit asks to stop, which ends the walk at every level above. A skipped object
// takes its whole subtree with it.
bool VisitTree(const SceneObject& object, const std::function<bool(Component&)>& visit,
               bool includeInactive) {
    if (object.IsDestroyed() || (!includeInactive && !object.ActiveInHierarchy())) return false;
    for (Component* component : object.GetComponents<Component>()) {
        if (!component->IsDestroyed() && visit(*component)) return true;
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        if (VisitTree(*object.GetChild(i), visit, includeInactive)) return true;
    }
    return false;
}

}  // namespace

void SceneManager::VisitComponents(const std::function<bool(Component&)>& visit, bool includeInactive) const {
    auto visitScene = [&](const Scene& scene) {
        for (const auto& root : scene.roots_) {
            if (VisitTree(*root, visit, includeInactive)) return true;
        }
        return false;
    };
    for (const auto& scene : scenes_) {
        if (visitScene(*scene)) return;
    }
    // Kept objects come last; WalkPlace gives them scenes_.size() to match.
    visitScene(*keep_);
}

std::vector<std::size_t> SceneManager::WalkPlace(const Component& component) const {
    const SceneObject& object = component.Object();
    const std::vector<Component*> own = object.GetComponents<Component>();
    const auto at = std::find(own.begin(), own.end(), &component);
    if (at == own.end()) return {};
    // Built from the component up, then turned round. An object's components come before its
    // children, hence the 0 after the component's place and the children's places counted from 1.
    std::vector<std::size_t> place{static_cast<std::size_t>(at - own.begin()), 0};
    const SceneObject* level = &object;
    for (; level->Parent() != nullptr; level = level->Parent()) {
        if (level->IsDestroyed()) return {};
        place.push_back(level->SiblingIndex() + 1);
    }
    if (level->IsDestroyed()) return {};
    place.push_back(level->SiblingIndex());
    const Scene* scene = level->GetScene();
    const auto loaded = std::find_if(scenes_.begin(), scenes_.end(),
                                     [scene](const std::unique_ptr<Scene>& s) { return s.get() == scene; });
    if (loaded != scenes_.end()) {
        place.push_back(static_cast<std::size_t>(loaded - scenes_.begin()));
    } else if (scene != nullptr && scene == keep_.get()) {
        place.push_back(scenes_.size());
    } else {
        return {};
    }
    // For the second component of the third child of the second root in the first scene, place
    // holds 1, 0, 3, 1, 0 and turns into 0, 1, 3, 0, 1. The root's own first component has 0, 1,
    // 0, 0, which compares lower, as the walk meets it earlier.
    std::reverse(place.begin(), place.end());
    return place;
}

Scene& SceneManager::SceneForNewObjects() {
    // Checked first, so an Additive builder fills its own scene although another one is active.
    if (building_ != nullptr) return *building_;
    if (active_ == nullptr) {
        scenes_.push_back(std::unique_ptr<Scene>(new Scene("Untitled")));
        active_ = scenes_.back().get();
    }
    return *active_;
}

void SceneManager::AdvanceLoads() {
    // Loads progress side by side but activate in the order they were asked for.
    bool mayActivate = true;
    // Walks a copy, because callbacks run by Activate may queue further loads and grow loads_;
    // those wait for the next call.
    const std::vector<std::shared_ptr<SceneLoadOperation>> loads = loads_;
    for (const auto& operation : loads) {
        if (operation->done_) continue;
        const auto registration = registry_.find(operation->sceneName_);
        if (registration == registry_.end()) {
            // Withdrawn while it was loading: the load ends with no scene.
            log::Error("scene '{}' was withdrawn while it loaded", operation->sceneName_);
            // Marked done so that the erase below drops it. mayActivate stays as it was, so loads
            // behind it are not held up.
            operation->done_ = true;
            continue;
        }
        const int frames = registration->second.loadFrames;
        // With 3 load frames, progress goes 0.3, 0.6, 0.9 and activation can follow in the third
        // call; with 0 it can come in the first.
        if (operation->framesLoaded_ < frames) ++operation->framesLoaded_;
        operation->progress_ =
            frames == 0 ? 0.9f
                        : 0.9f * static_cast<float>(operation->framesLoaded_) / static_cast<float>(frames);
        const bool loaded = operation->framesLoaded_ >= frames;
        if (mayActivate && loaded && operation->allowSceneActivation_) {
            Activate(*operation);
        } else {
            // A load that is not ready or not allowed holds back the activation of those behind
            // it, though they keep counting frames.
            mayActivate = false;
        }
    }
    std::erase_if(loads_, [](const auto& operation) { return operation->done_; });
}

void SceneManager::DestroyRoots(Scene& scene) {
    // Destruction callbacks may make new roots here; they go too, within reason.
    for (int round = 0; round < 64 && !scene.roots_.empty(); ++round) {
        // GetRootObjects returns a separate list, so roots added by callbacks do not disturb this
        // loop; the next round takes them.
        for (SceneObject* root : scene.GetRootObjects()) root->DestroyNow();
    }
    scene.loaded_ = false;
}

void SceneManager::Activate(SceneLoadOperation& operation) {
    auto scene = std::unique_ptr<Scene>(new Scene(operation.sceneName_));
    Scene* raw = scene.get();
    if (operation.mode_ == LoadSceneMode::Single) {
        std::vector<std::unique_ptr<Scene>> old;
        // The old scenes leave the list before their objects are destroyed, so lookups from
        // destruction or unload callbacks find only the new scene.
        old.swap(scenes_);
        scenes_.push_back(std::move(scene));
        active_ = raw;  // objects made by the old scenes' destruction callbacks land in the new one
        for (auto& unloading : old) {
            DestroyRoots(*unloading);
            // Copied before the move, which leaves unloading null.
            const std::string name = unloading->name_;
            unloaded_.push_back(std::move(unloading));
            sceneUnloaded.Invoke(name);
        }
    } else {
        scenes_.push_back(std::move(scene));
        if (active_ == nullptr) active_ = raw;
    }
    // The previous value is put back after the builder, even when it fails with a standard
    // exception; later objects would otherwise still land in this scene.
    Scene* outer = std::exchange(building_, raw);
    try {
        // An unload callback may have withdrawn the name; at() then throws and is logged like a
        // failed builder. Either way the scene stays loaded with what was made.
        registry_.at(operation.sceneName_).builder(*raw);
    } catch (const std::exception& e) {
        log::Error("building scene '{}' failed: {}", operation.sceneName_, e.what());
    }
    building_ = outer;
    // The atlases the new scene references and the build left out are asked for now that its
    // objects (and their handlers) are there.
    SpriteAtlasManager::Instance().RequestLateAtlases();
    operation.progress_ = 1;
    // Set before the callbacks run, so an OnCompleted call made from one of them runs at once
    // instead of joining a list already taken.
    operation.done_ = true;
    std::vector<std::function<void()>> callbacks;
    callbacks.swap(operation.completed_);
    for (auto& callback : callbacks) {
        // Caught one by one, so a failing callback does not keep the rest from running.
        try {
            callback();
        } catch (const std::exception& e) {
            log::Error("scene '{}' load completion failed: {}", operation.sceneName_, e.what());
        }
    }
    sceneLoaded.Invoke(*raw, operation.mode_);
}

void SceneManager::DestroyEverything() {
    // Pending loads are dropped first, without running their completion callbacks.
    loads_.clear();
    for (auto& scene : scenes_) DestroyRoots(*scene);
    DestroyRoots(*keep_);
    for (auto& scene : scenes_) unloaded_.push_back(std::move(scene));
    scenes_.clear();
    // An object made after this gets a fresh untitled scene from SceneForNewObjects.
    active_ = nullptr;
}

}  // namespace bluegray

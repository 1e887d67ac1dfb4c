// Scenes: named trees of scene objects, built by registered builders and loaded by name with progress
// and an activation step. Main thread only.
//
// Points of attention:
// - A load never completes in the call that asks for it: it advances at the start of each frame by
//   the builder's load frames up to a progress of 0.9, waits there while AllowSceneActivation is false,
//   then activates: a Single load first destroys every loaded scene's objects (except those kept with
//   DontDestroyOnLoad), then the builder makes the new scene's objects, progress becomes 1 and
//   sceneLoaded fires.
// - Objects kept across loads live in the scene "DontDestroyOnLoad", which is searched by
//   FindObjectOfType but is not among LoadedScenes().
#pragma once

#include "platform/reactive/event.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/scene/scene_object.hpp"

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace bluegray {

class Engine;

class Scene {
  public:
    const std::string& Name() const { return name_; }
    bool IsLoaded() const { return loaded_; }
    std::size_t RootCount() const { return roots_.size(); }
    std::vector<SceneObject*> GetRootObjects() const;

  private:
    friend class SceneManager;
    friend class SceneObject;
    explicit Scene(std::string name) : name_(std::move(name)) {}

    std::string name_;
    std::vector<std::unique_ptr<SceneObject>> roots_;
    bool loaded_ = true;
};

enum class LoadSceneMode { Single, Additive };

class SceneLoadOperation {
  public:
    const std::string& SceneName() const { return sceneName_; }
    float Progress() const { return progress_; }
    bool IsDone() const { return done_; }
    bool AllowSceneActivation() const { return allowSceneActivation_; }
    void SetAllowSceneActivation(bool allow) { allowSceneActivation_ = allow; }
    // Runs when the scene has been activated (at once when it already has).
    void OnCompleted(std::function<void()> callback);

  private:
    friend class SceneManager;
    std::string sceneName_;
    LoadSceneMode mode_ = LoadSceneMode::Single;
    int framesLoaded_ = 0;
    float progress_ = 0;
    bool done_ = false;
    bool allowSceneActivation_ = true;
    std::vector<std::function<void()>> completed_;
};

class SceneManager {
  public:
    using Builder = std::function<void(Scene&)>;

    explicit SceneManager(Engine& engine);
    ~SceneManager();

    // The builder makes the scene's objects (SceneObject::Create lands them in that scene); loading
    // takes `loadFrames` frames before the activation step. No builder withdraws the name.
    void RegisterScene(std::string name, Builder builder, int loadFrames = 1);
    bool IsRegistered(std::string_view name) const;

    // None (logged) for a name without a builder.
    std::shared_ptr<SceneLoadOperation> LoadSceneAsync(std::string_view name,
                                                       LoadSceneMode mode = LoadSceneMode::Single);
    void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);

    Scene* ActiveScene() const { return active_; }
    bool SetActiveScene(Scene* scene);
    Scene* GetSceneByName(std::string_view name) const;
    std::vector<Scene*> LoadedScenes() const;
    Scene& DontDestroyOnLoadScene() const { return *keep_; }

    // Every component in the loaded scenes, the kept objects included, scene by scene, roots in
    // order, depth first; only objects active in the hierarchy unless includeInactive. Stops when
    // `visit` returns true.
    void VisitComponents(const std::function<bool(Component&)>& visit, bool includeInactive = false) const;
    // Where that walk meets `component`, as a key that compares as the walk goes (a greater key is
    // met later): the scene (the kept objects' last), the root, the child at each level below it,
    // then the component among its object's. Empty when the walk does not meet it: an object of
    // another engine or of a scene no longer loaded, or a destroyed object on the way up.
    std::vector<std::size_t> WalkPlace(const Component& component) const;

    Event<Scene&, LoadSceneMode> sceneLoaded;
    Event<const std::string&> sceneUnloaded;

  private:
    friend class Engine;
    friend class SceneObject;
    friend void DontDestroyOnLoad(SceneObject* object);

    struct Registration {
        Builder builder;
        int loadFrames = 1;
    };

    // Where an object made without a parent lands.
    Scene& SceneForNewObjects();
    void AdvanceLoads();
    void Activate(SceneLoadOperation& operation);
    void UnloadAll();
    void DestroyEverything();
    // Scenes are freed only after the objects that pointed at them.
    void FreeUnloaded() { unloaded_.clear(); }
    static void DestroyRoots(Scene& scene);

    Engine& engine_;
    std::map<std::string, Registration, std::less<>> registry_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> keep_;
    Scene* active_ = nullptr;
    Scene* building_ = nullptr;
    std::vector<std::shared_ptr<SceneLoadOperation>> loads_;
    std::vector<std::unique_ptr<Scene>> unloaded_;
};

// The first component of type T on an object active in the hierarchy of the loaded scenes; none when
// there is none (or no engine runs).
template <typename T>
T* FindObjectOfType(bool includeInactive = false);
template <typename T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false);
// The same for an object that lives long (a manager) and is asked for often: the one found is kept
// while it is not destroyed and still meets the search (on an active object unless
// includeInactive), so that a caller asking every frame does not walk the scenes each time. While
// it is kept, another object of the type that appears is not looked for.
template <typename T>
T* FindKeptObjectOfType(bool includeInactive = false);

}  // namespace bluegray

#include "platform/loop/engine.hpp"

namespace bluegray {

template <typename T>
T* FindObjectOfType(bool includeInactive) {
    T* found = nullptr;
    Engine* engine = Engine::TryCurrent();
    if (engine == nullptr) return nullptr;
    engine->Scenes().VisitComponents(
        [&found](Component& component) {
            found = dynamic_cast<T*>(&component);
            return found != nullptr;
        },
        includeInactive);
    return found;
}

template <typename T>
T* FindKeptObjectOfType(bool includeInactive) {
    static Weak<T> kept;
    if (T* live = kept.Get(); live != nullptr && (includeInactive || live->Object().ActiveInHierarchy()))
        return live;
    kept = Weak<T>(FindObjectOfType<T>(includeInactive));
    return kept.Get();
}

template <typename T>
std::vector<T*> FindObjectsOfType(bool includeInactive) {
    std::vector<T*> found;
    Engine* engine = Engine::TryCurrent();
    if (engine == nullptr) return found;
    engine->Scenes().VisitComponents(
        [&found](Component& component) {
            if (auto* typed = dynamic_cast<T*>(&component)) found.push_back(typed);
            return false;
        },
        includeInactive);
    return found;
}

}  // namespace bluegray

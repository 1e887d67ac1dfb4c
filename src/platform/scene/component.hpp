// The base of behaviour attached to a scene object, with the engine's life cycle:
//   Awake      when the component is created on an active object (or its object first becomes active);
//   OnEnable   right after Awake, and whenever the component or its object becomes enabled again;
//   Start      once, before the component's first Update;
//   Update, LateUpdate  every frame while enabled on an active object;
//   OnDisable  when the component or its object stops being enabled, and before OnDestroy;
//   OnDestroy  when it is destroyed (only if it had its Awake);
//   OnApplicationPause(paused), OnApplicationQuit  for components on active objects.
// Main thread only. An exception leaving a callback is logged and the frame goes on.
//
// Points of attention:
// - A component made by SceneObject::AddComponent<T>(args...) can be cloned with its object when T is
//   copy-constructible; the copy constructor copies the fields, never the engine's bookkeeping.
// - Routines started here die with the component's object (destroyed or deactivated) and with the
//   component itself.
#pragma once

#include "platform/loop/routine.hpp"
#include "platform/scene/engine_object.hpp"

#include <functional>
#include <memory>
#include <string>

namespace bluegray {

class Engine;
class SceneObject;

class Component : public EngineObject {
  public:
    ~Component() override = default;
    Component& operator=(const Component&) = delete;

    SceneObject& Object() const { return *object_; }
    const std::string& Name() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy, and not destroyed.
    bool IsActiveAndEnabled() const { return live_; }

    // Runs the routine at once up to its first wait; an inactive object starts nothing (logged).
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& routine);
    void StopAllRoutines();

    template <typename T>
    T* GetComponent() const;

  protected:
    Component() = default;
    Component(const Component& other) : EngineObject(other), enabled_(other.enabled_) {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // A kind without its own Update (or LateUpdate) is told by this base running once: the engine
    // then leaves the component out of that phase's calls for good. An override that calls this
    // base would be left out too, so overrides never do.
    virtual void Update() { withoutUpdate_ = true; }
    virtual void LateUpdate() { withoutLateUpdate_ = true; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

  private:
    friend class Engine;
    friend class SceneObject;

    // The object became active in the hierarchy (or the component was added to an active one).
    void Activate();
    // The object stopped being active in the hierarchy.
    void Deactivate();
    // Runs one life-cycle callback; an exception leaving it is logged.
    void Call(const char* what, void (Component::*callback)()) noexcept;
    void CallPause(bool paused) noexcept;
    void Fail(const char* what, const char* error) const noexcept;

    SceneObject* object_ = nullptr;
    Engine* engine_ = nullptr;
    std::function<std::unique_ptr<Component>(const Component&)> cloner_;
    std::size_t slot_ = 0;            // index in the engine's list of components
    std::size_t updateSlot_ = 0;      // index in its list of those called each Update
    std::size_t lateUpdateSlot_ = 0;  // and each LateUpdate
    bool withoutUpdate_ = false;
    bool withoutLateUpdate_ = false;
    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false;  // OnEnable delivered and not yet OnDisable
    bool started_ = false;
    bool startQueued_ = false;
    bool hadRoutines_ = false;
    bool destroying_ = false;
};

}  // namespace bluegray

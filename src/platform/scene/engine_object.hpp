// The base of everything the engine can destroy (scene objects and components) and the weak handle
// that reads as none once its target is destroyed. Main thread only.
//
// Points of attention:
// - A destroyed object stays in memory until the end of the frame (or the engine's end), so code still
//   running inside it, such as a component that destroys its own object from its creation hook, stays
//   safe; every Weak<T> to it reads as none at once.
// - Copying an object (cloning) makes a new identity: weak handles to the original never see the copy.
#pragma once

#include <cstddef>
#include <memory>

namespace bluegray {

class EngineObject {
  public:
    EngineObject() : life_(std::make_shared<char>()) {}
    EngineObject(const EngineObject&) : life_(std::make_shared<char>()) {}
    EngineObject& operator=(const EngineObject&) = delete;
    virtual ~EngineObject() = default;

    bool IsDestroyed() const { return !life_; }

  protected:
    void MarkDestroyed() { life_.reset(); }

  private:
    template <typename T>
    friend class Weak;
    std::shared_ptr<char> life_;
};

// A handle to a scene object or component that does not keep it alive and reads as none once it has
// been destroyed. Steady-state reads cost one liveness test.
template <typename T>
class Weak {
  public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* target) : target_(target) {
        if (target != nullptr) life_ = static_cast<const EngineObject*>(target)->life_;
    }
    template <typename U>
    requires std::is_convertible_v<U*, T*> Weak(const Weak<U>& other) : Weak(static_cast<T*>(other.Get())) {}

    T* Get() const { return life_.expired() ? nullptr : target_; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* other) const { return Get() == other; }
    void Reset() {
        target_ = nullptr;
        life_.reset();
    }

  private:
    T* target_ = nullptr;
    std::weak_ptr<char> life_;
};

}  // namespace bluegray

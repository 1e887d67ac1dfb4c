// Generic bases of scene components that keep one live instance per component type, reached from
// anywhere through T::Instance(). Main thread only.
//
// Points of attention:
// - Singleton<T>: a later duplicate destroys its own scene object at once, inside its creation hook.
// - ZOLT::Singleton<T>: a later duplicate's scene object is destroyed at the end of the frame, so its
//   code of that frame still runs; the instance survives scene loads unless `dontDestroyOnLoad` is
//   cleared before its creation hook (say, by the deriving class's constructor). It never clears its
//   stored instance: a destroyed one simply reads as absent.
// - A stored instance whose scene object has been destroyed counts as absent: Instance() searches the
//   loaded scenes again for the first active object of type T, and stores what it finds.
// - A deriving class that replaces Awake calls the base's Awake first.
#pragma once

#include "platform/log/log.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/scene/type_name.hpp"

namespace bluegray {

template <typename T>
class Singleton : public Component {
  public:
    // The live instance, else the first active T in the loaded scenes, else none.
    static T* Instance() {
        if (T* live = _instance.Get()) return live;
        T* found = FindObjectOfType<T>();
        _instance = found;
        return found;
    }
    // Whether a live instance is stored; never searches.
    static bool HasInstance() { return _instance.Get() != nullptr; }

  protected:
    void Awake() override {
        T* self = static_cast<T*>(this);
        T* stored = _instance.Get();
        if (stored == nullptr) {
            _instance = self;
        } else if (stored != self) {
            DestroyImmediate(&Object());
        }
    }
    void OnDestroy() override {
        // Only the instance itself gives up its place; a duplicate's end leaves it alone.
        if (_instance.Get() == static_cast<T*>(this)) _instance.Reset();
    }

  private:
    static inline Weak<T> _instance;
};

namespace ZOLT {

template <typename T>
class Singleton : public Component {
  public:
    // As bluegray::Singleton<T>::Instance, but finding nothing is logged as an error.
    static T* Instance() {
        if (T* live = instance.Get()) return live;
        if (T* found = FindObjectOfType<T>()) {
            instance = found;
            return found;
        }
        log::Error("An instance of {} is needed in the scene, but there is none.", TypeName<T>());
        return nullptr;
    }

    bool dontDestroyOnLoad = true;

  protected:
    void Awake() override {
        T* self = static_cast<T*>(this);
        T* stored = instance.Get();
        if (stored == nullptr) {
            instance = self;
            if (dontDestroyOnLoad) DontDestroyOnLoad(&Object());
        } else if (stored != self) {
            Destroy(&Object());
        }
    }

  private:
    static inline Weak<T> instance;
};

}  // namespace ZOLT
}  // namespace bluegray

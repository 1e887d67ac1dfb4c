// Type-keyed access to the interface's shared objects (one registered object per type) and the
// first-live-instance lookup of scene singletons. Main thread only.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <typeindex>

#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/type_name.hpp"

namespace bluegray {

class UiServices {
public:
    template <typename T>
    static void Register(T* service) {
        Entries()[std::type_index(typeid(T))] = Weak<Component>(service);
    }
    template <typename T>
    static void Unregister() {
        Entries().erase(std::type_index(typeid(T)));
    }
    template <typename T>
    static bool Has() {
        const auto it = Entries().find(std::type_index(typeid(T)));
        return it != Entries().end() && it->second;
    }
    template <typename T>
    static T* Get() {
        const auto it = Entries().find(std::type_index(typeid(T)));
        if (it == Entries().end() || !it->second) {
            throw std::out_of_range("Service (" + TypeName<T>() + ") not found.");
        }
        return dynamic_cast<T*>(it->second.Get());
    }

private:
    static std::map<std::type_index, Weak<Component>>& Entries() {
        static std::map<std::type_index, Weak<Component>> entries;
        return entries;
    }
};

// The live instance of a scene singleton: the cached one, else the first active one in the loaded
// scenes, else none.
template <typename T>
class SceneSingleton : public Component {
public:
    static T* Instance() {
        if (T* cached = Cached().Get()) return cached;
        if (!Engine::TryCurrent()) return nullptr;
        T* found = FindObjectOfType<T>();
        Cached() = Weak<T>(found);
        return found;
    }

protected:
    void Awake() override {
        if (!Cached()) Cached() = Weak<T>(static_cast<T*>(this));
    }

private:
    static Weak<T>& Cached() {
        static Weak<T> instance;
        return instance;
    }
};

}  // namespace bluegray

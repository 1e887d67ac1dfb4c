// A registry of one object per type: screens, views and helpers register themselves when created and
// unregister when destroyed, and anyone looks them up by type. Main thread only.
//
// Points of attention:
// - A second registration of a type is logged as an error and replaces the first; it is never an
//   error for the caller.
// - Get<T>() of a missing type throws ServiceNotFoundException naming the type; callers that may run
//   without the entry ask Has<T>() first.
// - A scene component registered and then destroyed without unregistering counts as absent (its
//   entry would otherwise point at freed memory).
#pragma once

#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/scene/type_name.hpp"

#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace bluegray {

class ServiceLocator {
  public:
    class CannotHaveTwoInstancesException : public std::logic_error {
      public:
        CannotHaveTwoInstancesException();
    };
    class ServiceAlreadyRegisteredException : public std::logic_error {
      public:
        explicit ServiceAlreadyRegisteredException(const std::type_info& type);
    };
    class ServiceNotFoundException : public std::runtime_error {
      public:
        explicit ServiceNotFoundException(const std::type_info& type);
    };

    template <typename T>
    static void Register(T* service) {
        Entry entry{const_cast<std::remove_const_t<T>*>(service), {}, false, &Describe<T>};
        if constexpr (std::is_base_of_v<EngineObject, T>) {
            if (service != nullptr) {
                entry.life = static_cast<EngineObject*>(const_cast<std::remove_const_t<T>*>(service));
                entry.tracked = true;
            }
        }
        Instance().Put(typeid(T), std::move(entry));
    }
    template <typename T>
    static T* Get() {
        const Entry* entry = Instance().Find(typeid(T));
        if (entry == nullptr) throw ServiceNotFoundException(typeid(T));
        return static_cast<T*>(entry->object);
    }
    template <typename T>
    static bool Has() {
        return Instance().Find(typeid(T)) != nullptr;
    }
    template <typename T>
    static void Unregister() {
        Instance().Remove(typeid(T));
    }
    static void Clear();
    // Logs the registered services, one line each.
    static void Debug();

  private:
    struct Entry {
        void* object;
        Weak<EngineObject> life;
        bool tracked;
        std::string (*describe)(const void* object);
    };

    ServiceLocator();
    static ServiceLocator& Instance();
    void Put(const std::type_info& type, Entry entry);
    const Entry* Find(const std::type_info& type);
    void Remove(const std::type_info& type);

    template <typename T>
    static std::string Describe(const void* object) {
        if (object == nullptr) return "null";
        if constexpr (std::is_base_of_v<Component, T>) {
            return static_cast<const T*>(object)->Name() + " (" + TypeName<T>() + ")";
        } else if constexpr (std::is_same_v<SceneObject, std::remove_const_t<T>>) {
            return static_cast<const SceneObject*>(object)->Name() + " (" + TypeName<T>() + ")";
        } else {
            return TypeName<T>();
        }
    }

    std::vector<std::pair<const std::type_info*, Entry>> services;  // in registration order
};

}  // namespace bluegray

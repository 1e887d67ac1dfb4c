// A use-counted cache of assets from the resources folder (ResourceLoader), its per-component
// companion that holds one path at a time (ResourceLoaderHelper), and the adapters that make the
// catalogue's load handles usable as streams and awaitable tasks. Main thread only.
//
// Points of attention:
// - GetObject raises the path's use count, also when the asset is of another type than asked (it
//   then answers none); each use is given back with OnRemoveActiveObjectInstance, and the asset is
//   unloaded when the last use goes.
// - A failed load is cached as none like a loaded asset, so it is not retried while uses are held.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

#include "foundation/engine/singleton.hpp"
#include "platform/assets/assets.hpp"
#include "platform/loop/task.hpp"
#include "platform/reactive/subscription.hpp"

namespace bluegray {

class ResourceLoader : public Singleton<ResourceLoader> {
  public:
    template <typename T>
    std::shared_ptr<T> GetObject(std::string_view objectPath) {
        if (objectPath.empty()) return nullptr;
        Loaded& loaded = LoadedOf<T>(objectPath);
        ++_objectsActiveInstances[std::string(objectPath)];
        if (!loaded.object || loaded.type != std::type_index(typeid(T))) return nullptr;
        return std::static_pointer_cast<T>(loaded.object);
    }
    void OnRemoveActiveObjectInstance(std::string_view _objectName);

    int UseCount(std::string_view path) const;
    bool IsLoaded(std::string_view path) const { return _loadedObjects.find(path) != _loadedObjects.end(); }

  private:
    struct Loaded {
        std::shared_ptr<void> object;
        std::type_index type = std::type_index(typeid(void));
    };
    template <typename T>
    Loaded& LoadedOf(std::string_view path) {
        auto it = _loadedObjects.find(path);
        if (it == _loadedObjects.end()) {
            Loaded loaded{Resources::Instance().Load<T>(path), std::type_index(typeid(T))};
            it = _loadedObjects.emplace(std::string(path), std::move(loaded)).first;
            _objectsActiveInstances.emplace(std::string(path), 0);
        }
        return it->second;
    }

    std::map<std::string, Loaded, std::less<>> _loadedObjects;
    std::map<std::string, int, std::less<>> _objectsActiveInstances;
};

class ResourceLoaderHelper : public Component {
  public:
    template <typename T>
    std::shared_ptr<T> GetObject(const std::string& newPath) {
        GiveBack();
        loadedObjectPath = newPath;
        ResourceLoader* loader = ResourceLoader::Instance();
        return loader ? loader->GetObject<T>(newPath) : nullptr;
    }
    std::optional<std::string> loadedObjectPath;

  protected:
    void OnDisable() override;

  private:
    void GiveBack();
};

namespace AddressableAssetAsObservable {
// Every completion of the handle goes to `onNext` until the subscription is disposed.
Subscription AsObservable(const AssetLoadHandle& handle, std::function<void(const AssetLoadHandle&)> onNext);
}  // namespace AddressableAssetAsObservable

namespace IAsyncOperationExtensions {
// Completes (on the main thread) when the handle's load has ended, with its result as T: none after a
// failed load; nothing is thrown.
template <typename T>
Task<std::shared_ptr<T>> GetAwaiter(AssetLoadHandle handle) {
    if (!handle) co_return nullptr;
    AssetLoad* load = handle.get();
    co_await WaitUntil([load] { return load->IsDone(); });
    co_return handle->Result<T>();
}
Task<> GetAwaiter(AssetLoadHandle handle);
}  // namespace IAsyncOperationExtensions

namespace AddressLoadHelper {
// Starts a load of `key` for this subscription, runs `onCompleted` with the handle when it ends,
// then emits the result once to `onNext` and completes; disposing first stops it without emitting.
template <typename T>
Subscription LoadAsset(std::string key, std::function<void(const AssetLoadHandle&)> onCompleted,
                       std::function<void(std::shared_ptr<T>)> onNext, std::function<void()> onDone = {}) {
    AssetLoadHandle handle = Addressables::Instance().LoadAssetAsync<T>(std::move(key));
    if (onCompleted) handle->AddCompleted([handle, onCompleted](AssetLoad&) { onCompleted(handle); });
    auto disposed = std::make_shared<bool>(false);
    RoutineHandle routine = Engine::Current().StartRoutine(
        [](AssetLoadHandle h, std::shared_ptr<bool> stop, std::function<void(std::shared_ptr<T>)> next,
           std::function<void()> done) -> Routine {
            while (!h->IsDone()) {
                co_await NextFrame{};
                if (*stop) co_return;
            }
            if (*stop) co_return;
            if (next) next(h->Result<T>());
            if (done) done();
        }(handle, disposed, std::move(onNext), std::move(onDone)),
        {});
    (void)routine;
    return Subscription([disposed] { *disposed = true; });
}
}  // namespace AddressLoadHelper

}  // namespace bluegray

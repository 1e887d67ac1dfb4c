/*
 * Gives back uses of cached assets and adapts load handles to subscriptions and tasks. A path's
 * count, raised by GetObject, falls here, and at zero the asset is unloaded and leaves both maps.
 * ResourceLoaderHelper gives back its one path when disabled or before taking another.
 */
#include "foundation/engine/resource_loader.hpp"

namespace bluegray {

void ResourceLoader::OnRemoveActiveObjectInstance(std::string_view _objectName) {
    if (_objectName.empty()) return;
    auto count = _objectsActiveInstances.find(_objectName);
    if (count == _objectsActiveInstances.end()) return;
    // With two uses, the first return leaves 1 and stops here; the second reaches 0 and unloads.
    if (--count->second > 0) return;
    Resources::Instance().UnloadAsset(_objectName);
    _objectsActiveInstances.erase(count);
    if (auto loaded = _loadedObjects.find(_objectName); loaded != _loadedObjects.end())
        _loadedObjects.erase(loaded);
}

int ResourceLoader::UseCount(std::string_view path) const {
    auto it = _objectsActiveInstances.find(path);
    return it == _objectsActiveInstances.end() ? 0 : it->second;
}

void ResourceLoaderHelper::GiveBack() {
    if (!loadedObjectPath) return;
    if (ResourceLoader* loader = ResourceLoader::Instance())
        loader->OnRemoveActiveObjectInstance(*loadedObjectPath);
    // Forgetting the path keeps a second GiveBack from returning the same use twice.
    loadedObjectPath.reset();
}

void ResourceLoaderHelper::OnDisable() {
    if (!ResourceLoader::HasInstance()) return;
    GiveBack();
}

namespace AddressableAssetAsObservable {

Subscription AsObservable(const AssetLoadHandle& handle, std::function<void(const AssetLoadHandle&)> onNext) {
    if (!handle || !onNext) return {};
    // Shared by the callback and the subscription, so a completion that still runs after disposal
    // finds false and emits nothing.
    auto active = std::make_shared<bool>(true);
    const int id = handle->AddCompleted([handle, onNext, active](AssetLoad&) {
        if (*active) onNext(handle);
    });
    std::weak_ptr<AssetLoad> weak = handle;
    return Subscription([weak, id, active] {
        *active = false;
        if (auto load = weak.lock()) load->RemoveCompleted(id);
    });
}

}  // namespace AddressableAssetAsObservable

namespace IAsyncOperationExtensions {

Task<> GetAwaiter(AssetLoadHandle handle) {
    if (!handle) co_return;
    // The handle is a by-value parameter kept in the coroutine's frame, so this plain pointer
    // stays valid throughout the wait.
    AssetLoad* load = handle.get();
    co_await WaitUntil([load] { return load->IsDone(); });
}

}  // namespace IAsyncOperationExtensions

}  // namespace bluegray
